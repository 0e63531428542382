/*
 * Checks the JOIN texts that the slip query builders keep in a numbered catalogue, and how UseJoin
 * puts them into a statement. The expected texts come mainly from formats, filled with column
 * names and the reference date and compared with GetJoinEntry. BuildJoinCatalogue copies the
 * reference date into the entries, so the tests set the date first and build afterwards. The sales
 * formats serve as the pattern for the other families, which differ in their columns and in the
 * entries they leave empty. The UseJoin tests then follow the marks that keep an entry from going
 * in twice.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "GoldenText.h"
#include "platform/com/HResult.h"
#include "querygen/builder/NAzuQCraftman.h"
#include "querygen/builder/NDfQCraftman.h"
#include "querygen/builder/NJucQCraftman.h"
#include "querygen/builder/NMitQCraftman.h"
#include "querygen/builder/NSykQCraftman.h"

namespace {

using qgen::CSlipQCraftman;
using qgen_test::CatalogueRow;
using qgen_test::Fill;

void ExpectEntries(const CSlipQCraftman& q, const std::vector<CatalogueRow>& rows) {
  for (const CatalogueRow& row : rows) {
    SCOPED_TRACE(row.entry);
    EXPECT_EQ(q.GetJoinEntry(row.entry), Fill(row.format, row.args));
  }
}

struct BaseRow {
  int16_t entry;
  const char* format;
};

// Entries the slip builder fills, as the catalogue gives them; "%s" is the reference date text.
const BaseRow kBaseRows[] = {
    {1,
     "INNER JOIN Hojo1 HEAD_NTMSM_HOJO1_TMEI ON\t( HEAD_NTMSM_HOJO1_TMEI.Hojo1H1GroupCode = "
     "HEAD_NTMSM_TCD.NTmsmGroupCode ) AND ( HEAD_NTMSM_HOJO1_TMEI.Hojo1MasterOldID = "
     "HEAD_NTMSM_TCD.NTmsmOldID ) "},
    {2,
     "INNER JOIN Match HEAD_NTMSM_HOJO1_MATCH_TMEI ON\t( "
     "HEAD_NTMSM_HOJO1_MATCH_TMEI.MatchOldID = HEAD_NTMSM_HOJO1_TMEI.Hojo1MatchOldID ) AND ( "
     "HEAD_NTMSM_HOJO1_MATCH_TMEI.MatchStartDate <= %s AND %s < "
     "HEAD_NTMSM_HOJO1_MATCH_TMEI.MatchEndDate ) "},
    {3,
     "INNER JOIN NEms HEAD_NTMSM_NEMS_TKBN1 ON  ( HEAD_NTMSM_NEMS_TKBN1.NEmsOldID = "
     "HEAD_NTMSM_TCD.NTmsmNEmsT1OldID ) AND ( HEAD_NTMSM_NEMS_TKBN1.NEmsStartDate <= %s AND "
     "%s < HEAD_NTMSM_NEMS_TKBN1.NEmsEndDate ) "},
    {19,
     "INNER JOIN Hojo1 HEAD_NRMSM_HOJO1_RMEI ON\t( HEAD_NRMSM_HOJO1_RMEI.Hojo1H1GroupCode = "
     "HEAD_NRMSM_RCD.NRmsmGroupCode ) AND ( HEAD_NRMSM_HOJO1_RMEI.Hojo1MasterOldID = "
     "HEAD_NRMSM_RCD.NRmsmOldID ) "},
    {20,
     "INNER JOIN Match HEAD_NRMSM_HOJO1_MATCH_RMEI ON\t( "
     "HEAD_NRMSM_HOJO1_MATCH_RMEI.MatchOldID = HEAD_NRMSM_HOJO1_RMEI.Hojo1MatchOldID ) AND ( "
     "HEAD_NRMSM_HOJO1_MATCH_RMEI.MatchStartDate <= %s AND %s < "
     "HEAD_NRMSM_HOJO1_MATCH_RMEI.MatchEndDate ) "},
    {42,
     "INNER JOIN NZms DITL_NSMSM_NZMS ON  ( DITL_NSMSM_NZMS.NZmsNEmsSoOldID = "
     "DITL_NSMSM_SCD.NSmsmNEmsSoOldID ) AND ( DITL_NSMSM_NZMS.NZmsNSmsmOldID = "
     "DITL_NSMSM_SCD.NSmsmOldID ) "},
    {51,
     "INNER JOIN NSmsm HEAD_NSMSM_SCD ON  ( HEAD_NSMSM_SCD.NSmsmOldID = HEAD.NAzuhNSmsmOldID "
     ") AND ( HEAD_NSMSM_SCD.NSmsmStartDate <= %s AND %s < HEAD_NSMSM_SCD.NSmsmEndDate ) "},
    {52,
     "INNER JOIN Hojo2 HEAD_NSMSM_HOJO2_MEI ON\t( HEAD_NSMSM_HOJO2_MEI.Hojo2H2GroupCode = "
     "HEAD_NSMSM_SCD.NSmsmGroupCode ) AND\t( HEAD_NSMSM_HOJO2_MEI.Hojo2MasterOldID = "
     "HEAD_NSMSM_SCD.NSmsmOldID ) "},
    {53,
     "INNER JOIN Object HEAD_NSMSM_HOJO2_OBJECT_MEI ON\t( "
     "HEAD_NSMSM_HOJO2_OBJECT_MEI.ObjectOldID = HEAD_NSMSM_HOJO2_MEI.Hojo2ObjectOldID ) "
     "AND\t( HEAD_NSMSM_HOJO2_OBJECT_MEI.ObjectStartDate <= %s AND %s < "
     "HEAD_NSMSM_HOJO2_OBJECT_MEI.ObjectEndDate ) "},
    {60,
     "INNER JOIN NEms HEAD_NEMS_SOKO ON  ( HEAD_NEMS_SOKO.NEmsOldID = HEAD.NAzuhNEmsSoOldID ) "
     "AND ( HEAD_NEMS_SOKO.NEmsStartDate <= %s AND %s < HEAD_NEMS_SOKO.NEmsEndDate ) "},
    {63,
     "INNER JOIN NEms HEAD_NEMS_NYUKASOKO ON  ( HEAD_NEMS_NYUKASOKO.NEmsOldID = "
     "HEAD.NDfhNJuchID ) AND ( HEAD_NEMS_NYUKASOKO.NEmsStartDate <= %s AND %s < "
     "HEAD_NEMS_NYUKASOKO.NEmsEndDate ) "},
    {64,
     "INNER JOIN NEms HEAD_NEMS_SYUKASOKO ON  ( HEAD_NEMS_SYUKASOKO.NEmsOldID = "
     "HEAD.NDfhNMithID ) AND ( HEAD_NEMS_SYUKASOKO.NEmsStartDate <= %s AND %s < "
     "HEAD_NEMS_SYUKASOKO.NEmsEndDate ) "},
};

// The sales family's entries: the master joins on the sales columns, dated by `D` (the reference
// date text), and the project joins. The other families hang the same formats on their columns.
std::vector<CatalogueRow> SalesFamilyRows(const std::string& D) {
  // EachFamilyHangsItsEntriesOnItsOwnColumns picks these rows by position: 0 to 6 are the entries
  // of its column list, 7 is entry 49, 8 to 10 are 65 to 67 and 11 to 13 are 68 to 70. A row put
  // in between would pair formats with the wrong entries. The dated formats take the date twice,
  // for the start and the end test. Blanks count too: entry 65 has one after its opening bracket,
  // entries 66 to 70 have none.
  return {
      {0,
       "INNER JOIN NTmsm HEAD_NTMSM_TCD ON  ( HEAD_NTMSM_TCD.NTmsmOldID = HEAD.%s ) AND ( "
       "HEAD_NTMSM_TCD.NTmsmStartDate <= %s AND %s < HEAD_NTMSM_TCD.NTmsmEndDate ) ",
       {"NDfhLink1OldID", D, D}},
      {18,
       "INNER JOIN NRmsm HEAD_NRMSM_RCD ON  ( HEAD_NRMSM_RCD.NRmsmOldID = HEAD.%s ) AND ( "
       "HEAD_NRMSM_RCD.NRmsmStartDate <= %s AND %s < HEAD_NRMSM_RCD.NRmsmEndDate ) ",
       {"NDfhLink1OldID", D, D}},
      {36,
       "LEFT OUTER JOIN Employee HEAD_EMPLOYEE_TAN ON  ( HEAD_EMPLOYEE_TAN.EmployeeOldID = "
       "HEAD.%s ) AND ( HEAD_EMPLOYEE_TAN.EmployeeStartDate <= %s AND %s < "
       "HEAD_EMPLOYEE_TAN.EmployeeEndDate ) ",
       {"NDfhTanOldID", D, D}},
      {37,
       "LEFT OUTER JOIN Soshiki HEAD_SOSHIKI_BMN ON  ( HEAD_SOSHIKI_BMN.SoshikiOldID = HEAD.%s "
       ") AND ( HEAD_SOSHIKI_BMN.SoshikiStartDate <= %s AND %s < "
       "HEAD_SOSHIKI_BMN.SoshikiEndDate ) ",
       {"NDfhBmnOldID", D, D}},
      {38,
       "LEFT OUTER JOIN NTmsm HEAD_NTMSM_CCD ON  ( HEAD_NTMSM_CCD.NTmsmOldID = HEAD.%s ) AND ( "
       "HEAD_NTMSM_CCD.NTmsmStartDate <= %s AND %s < HEAD_NTMSM_CCD.NTmsmEndDate ) ",
       {"NDfhCykOldID", D, D}},
      {39,
       "INNER JOIN NSmsm DITL_NSMSM_SCD ON  ( DITL_NSMSM_SCD.NSmsmOldID = DITL.%s ) AND ( "
       "DITL_NSMSM_SCD.NSmsmStartDate <= %s AND %s < DITL_NSMSM_SCD.NSmsmEndDate ) ",
       {"NDfNSmsmOldID", D, D}},
      {48,
       "LEFT OUTER JOIN NEms DITL_NEMS_SOKO ON  ( DITL_NEMS_SOKO.NEmsOldID = DITL.%s ) AND ( "
       "DITL_NEMS_SOKO.NEmsStartDate <= %s AND %s < DITL_NEMS_SOKO.NEmsEndDate ) ",
       {"NDfNEmsSoOldID", D, D}},
      {49,
       "INNER JOIN NZms DITL_NZMS ON  ( DITL_NZMS.NZmsNEmsSoOldID = DITL.%s ) AND ( "
       "DITL_NZMS.NZmsNSmsmOldID = DITL.%s ) ",
       {"NDfNEmsSoOldID", "NDfNSmsmOldID"}},
      {65, "LEFT OUTER JOIN Pj DITL_PJ1 ON ( DITL_PJ1.PjID = DITL.%s ) ", {"NDfPj1ID"}},
      {66, "LEFT OUTER JOIN Pj DITL_PJ2 ON (DITL_PJ2.PjID = DITL.%s ) ", {"NDfPj2ID"}},
      {67, "LEFT OUTER JOIN Pj DITL_PJ3 ON (DITL_PJ3.PjID = DITL.%s ) ", {"NDfPj3ID"}},
      {68, "LEFT OUTER JOIN Pj DITL_PJ1_CODE ON (DITL_PJ1_CODE.PjID = DITL.%s ) ", {"NDfPj1ID"}},
      {69, "LEFT OUTER JOIN Pj DITL_PJ2_CODE ON (DITL_PJ2_CODE.PjID = DITL.%s ) ", {"NDfPj2ID"}},
      {70, "LEFT OUTER JOIN Pj DITL_PJ3_CODE ON (DITL_PJ3_CODE.PjID = DITL.%s ) ", {"NDfPj3ID"}},
  };
}

// The catalogue built with a reference date given as a number or as a column of each row.
void BuildWithReferenceDate(CSlipQCraftman& q, const std::string& date) {
  // Only this one column name is known here; any other text goes to std::stoi, which throws if it
  // does not begin with a number. A second column among the parameters needs its own case.
  if (date == "HEAD.NDfhYmd1") {
    q.SetStdDateColumn(date);
  } else {
    q.SetStdDate(std::stoi(date));
  }
  q.BuildJoinCatalogue();
}

class JoinCatalogue : public ::testing::TestWithParam<const char*> {};

// The same entries whether the reference date is a number or a column of each row.
TEST_P(JoinCatalogue, BaseEntriesCarryTheReferenceDateText) {
  qgen::CNDfQCraftman q;
  const std::string date = GetParam();
  BuildWithReferenceDate(q, date);
  for (const BaseRow& row : kBaseRows) {
    SCOPED_TRACE(row.entry);
    const std::string format = row.format;
    // Joins on a group or an ID alone carry no date, so their formats have no %s and get no
    // arguments. The dated ones have two, one for each end of the validity period: the start is
    // included and the end is not.
    const bool dated = format.find("%s") != std::string::npos;
    EXPECT_EQ(q.GetJoinEntry(row.entry), Fill(format, dated ? std::vector<std::string>{date, date}
                                                            : std::vector<std::string>{}));
  }
}

TEST_P(JoinCatalogue, SalesFamilyEntries) {
  qgen::CNDfQCraftman q;
  const std::string D = GetParam();
  BuildWithReferenceDate(q, D);
  ExpectEntries(q, SalesFamilyRows(D));
}

// The family entries of the other slip builders: the sales formats on their own columns.
TEST(JoinCatalogueFamilies, EachFamilyHangsItsEntriesOnItsOwnColumns) {
  // The text of the number given to SetStdDate below; the two have to agree.
  const std::string D = "20240401";
  struct Family {
    const char* name;
    // Held through the base class, as the builders are of different types. The pointer makes
    // Family movable but not copyable, which is why the list is filled by push_back and not from
    // an initializer list.
    std::unique_ptr<CSlipQCraftman> builder;
    std::vector<std::string> columns;  // entries 0, 18, 36, 37, 38, 39, 48; "" = left empty
    std::string pj;                    // project ID column with %d for 1 to 3; "" = left empty
    std::string pjCode;
  };
  std::vector<Family> families;
  families.push_back({"order received",
                      std::make_unique<qgen::CNJucQCraftman>(),
                      {"NJuchLink1OldID", "NJuchLink1OldID", "NJuchTanOldID", "NJuchBmnOldID",
                       "NJuchCykOldID", "NJucdNSmsmOldID", "NJucdNEmsSoOldID"},
                      "NJucdPj%dID",
                      "NJucdPj%dID"});
  families.push_back({"estimate",
                      std::make_unique<qgen::CNMitQCraftman>(),
                      {"NMithNTmsmOldID", "", "NMithTanOldID", "NMithBmnOldID", "",
                       "NMitdNSmsmOldID", "NMitdNEmsSoOldID"},
                      "NMitdPj%dID",
                      "NMitdPj%dID"});
  families.push_back({"shipment",
                      std::make_unique<qgen::CNSykQCraftman>(),
                      {"NSykhLink1OldID", "", "NSykhTanOldID", "NSykhBmnOldID", "NSykhCykOldID",
                       "NSykdNSmsmOldID", "NSykdNEmsSoOldID"},
                      "NSykdPj%dID",
                      "NSykdPj%dID"});
  // Of the seven listed entries custody fills only 0. Its project ID joins stay empty while the
  // project code joins are filled, which is why pj and pjCode are separate.
  families.push_back({"custody",
                      std::make_unique<qgen::CNAzuQCraftman>(),
                      {"NAzuhNTmsmOldID", "", "", "", "", "", ""},
                      "",
                      "NAzudPj%dID"});
  const std::vector<CatalogueRow> formats = SalesFamilyRows(D);
  for (Family& f : families) {
    SCOPED_TRACE(f.name);
    f.builder->SetStdDate(20240401);
    f.builder->BuildJoinCatalogue();
    const int16_t entries[] = {0, 18, 36, 37, 38, 39, 48};
    for (size_t i = 0; i < 7; ++i) {
      SCOPED_TRACE(entries[i]);
      const std::string& column = f.columns[i];
      EXPECT_EQ(f.builder->GetJoinEntry(entries[i]),
                column.empty() ? "" : Fill(formats[i].format, {column, D, D}));
    }
    // Entry 49 joins on two columns, the warehouse first and then the product, the reverse of
    // their order in the list. Custody has neither, so its entry is empty.
    const std::string& warehouse = f.columns[6];
    const std::string& product = f.columns[5];
    EXPECT_EQ(f.builder->GetJoinEntry(49),
              product.empty() ? "" : Fill(formats[7].format, {warehouse, product}));
    for (int i = 1; i <= 3; ++i) {
      SCOPED_TRACE(i);
      const std::string n = std::to_string(i);
      const std::string pj = Fill(f.pj, {n});
      const std::string pjCode = Fill(f.pjCode, {n});
      // For i = 2 in the order family the column is NJucdPj2ID: entry 66 is checked with format 9
      // and entry 69 with format 12. The second check has no empty case, as all four families name
      // a column for it.
      EXPECT_EQ(f.builder->GetJoinEntry(static_cast<int16_t>(64 + i)),
                f.pj.empty() ? "" : Fill(formats[7 + i].format, {pj}));
      EXPECT_EQ(f.builder->GetJoinEntry(static_cast<int16_t>(67 + i)),
                Fill(formats[10 + i].format, {pjCode}));
    }
    // The slip builder's own entries are the same for every family.
    EXPECT_EQ(f.builder->GetJoinEntry(1), Fill(kBaseRows[0].format, {}));
  }
}

TEST(JoinCatalogueShape, TabsDatesAndAliasesWhereTheCatalogueHasThem) {
  qgen::CNDfQCraftman q;
  q.SetStdDate(20240401);
  q.BuildJoinCatalogue();
  // These entries must not carry the date. The check for text keeps an empty entry from passing as
  // undated.
  for (const int16_t undated : {1, 10, 19, 28, 40, 42, 52, 54, 61, 71}) {
    SCOPED_TRACE(undated);
    EXPECT_EQ(q.GetJoinEntry(undated).find("20240401"), std::string::npos);
    EXPECT_FALSE(q.GetJoinEntry(undated).empty());
  }
  // Group and dated-with-tab forms: one tab after ON; 40, 41, 52, 53 one after AND as well.
  for (const int16_t tabbed : {1, 2, 10, 11, 19, 20, 28, 29, 40, 41, 52, 53, 71, 72}) {
    SCOPED_TRACE(tabbed);
    const std::string& text = q.GetJoinEntry(tabbed);
    EXPECT_NE(text.find(" ON\t( "), std::string::npos);
    // Entry 40 has to show two tabs, entry 1 just one. The count catches a stray tab anywhere else
    // in the text.
    const bool tabAfterAnd = tabbed == 40 || tabbed == 41 || tabbed == 52 || tabbed == 53;
    EXPECT_EQ(text.find(") AND\t( ") != std::string::npos, tabAfterAnd);
    EXPECT_EQ(std::count(text.begin(), text.end(), '\t'), tabAfterAnd ? 2 : 1);
  }
  for (int16_t i = 0; i < CSlipQCraftman::kCatalogueSize; ++i) {
    const std::string& text = q.GetJoinEntry(i);
    if (text.empty())
      continue;
    SCOPED_TRACE(text);
    // Entries are appended one after another with nothing in between, so the closing blank is what
    // keeps two joins apart.
    EXPECT_EQ(text.back(), ' ');
    EXPECT_TRUE(text.starts_with("INNER JOIN ") || text.starts_with("LEFT OUTER JOIN "));
  }
  // The alias has to be spelt as GetKeyAlias gives it for key 4 on the OCD side, or a column
  // qualified with it would name no table in the statement.
  EXPECT_NE(q.GetJoinEntry(15).find("HEAD_NTMAM_NTMSM_EMPLOYEE_OTAN"), std::string::npos);
  EXPECT_NE(q.GetJoinEntry(33).find("HEAD_NTMAM_NRMSM_EMPLOYEE_OTAN"), std::string::npos);
  // The department of a party is an inner join, that of its OCD master an outer one.
  EXPECT_TRUE(q.GetJoinEntry(8).starts_with("INNER JOIN Soshiki"));
  EXPECT_TRUE(q.GetJoinEntry(17).starts_with("LEFT OUTER JOIN Soshiki"));
  EXPECT_TRUE(q.GetJoinEntry(7).starts_with(
      "LEFT OUTER JOIN SEEntry HEAD_NTMSM_SEENTRY_SBMN ON  ( "
      "HEAD_NTMSM_SEENTRY_SBMN.SEEntryEmployeeOldID = HEAD_NTMSM_TCD.NTmsmEmployeeOldID ) AND ( "
      "HEAD_NTMSM_SEENTRY_SBMN.SEEntryStartDate <= 20240401"));
}

// The date is read at build time. After SetStdDateColumn the old entries still hold 20240401, and
// only the second build puts the column in its place. A caller who changes the date and goes on
// without rebuilding joins on the old one.
TEST(JoinCatalogueShape, ReferenceDateChangesNothingUntilRebuilt) {
  qgen::CNDfQCraftman q;
  q.SetStdDate(20240401);
  q.BuildJoinCatalogue();
  q.SetStdDateColumn("HEAD.NDfhYmd1");
  EXPECT_NE(q.GetJoinEntry(3).find("NEmsStartDate <= 20240401 AND 20240401 < "
                                   "HEAD_NTMSM_NEMS_TKBN1.NEmsEndDate"),
            std::string::npos);
  q.BuildJoinCatalogue();
  EXPECT_NE(q.GetJoinEntry(3).find("NEmsStartDate <= HEAD.NDfhYmd1 AND HEAD.NDfhYmd1 < "
                                   "HEAD_NTMSM_NEMS_TKBN1.NEmsEndDate"),
            std::string::npos);
}

TEST(UseJoin, AppendsEachEntryOncePerStatement) {
  qgen::CNDfQCraftman q;
  q.SetStdDate(20240401);
  q.BuildJoinCatalogue();
  q.Append("X ");
  // Asking for 0, 3 and 0 appends 0 and 3 in the order of the first requests. Callers can thus ask
  // for a join wherever they need it without tracking what is there.
  q.UseJoin(0);
  q.UseJoin(3);
  q.UseJoin(0);
  EXPECT_EQ(q.GetText(), "X " + q.GetJoinEntry(0) + q.GetJoinEntry(3));
  // Resetting frees the marks and leaves the text alone, so entry 3 now stands in it twice. It
  // belongs at the start of a new statement; in the middle of one it would let an alias be
  // repeated.
  q.ResetUsedJoins();
  q.UseJoin(3);
  EXPECT_EQ(q.GetText(), "X " + q.GetJoinEntry(0) + q.GetJoinEntry(3) + q.GetJoinEntry(3));
  // The used marks survive Init; only ResetUsedJoins (or a new FROM clause) frees them.
  q.Init();
  // Entry 3 was used just before Init, so the emptied text stays empty. A builder reused after
  // Init alone would give a statement that lacks those joins.
  q.UseJoin(3);
  EXPECT_EQ(q.GetText(), "");
}

TEST(UseJoin, AnEmptyEntryCountsAsUsed) {
  qgen::CNMitQCraftman q;
  q.SetStdDate(20240401);
  q.UseJoin(0);  // before the catalogue: the entry is empty, yet now used
  q.BuildJoinCatalogue();
  // The mark goes by the index, not by whether text was appended, so a call made too early
  // silently costs the statement its join.
  q.UseJoin(0);  // filled in between: still nothing until the marks are reset
  EXPECT_EQ(q.GetText(), "");
  q.UseJoin(18);  // estimates leave entry 18 empty
  EXPECT_EQ(q.GetText(), "");
  q.ResetUsedJoins();
  q.UseJoin(0);
  EXPECT_EQ(q.GetText(), q.GetJoinEntry(0));
}

TEST(UseJoin, RefusesAnIndexOutsideTheCatalogue) {
  qgen::CNDfQCraftman q;
  q.SetStdDate(20240401);
  q.BuildJoinCatalogue();
  for (const int16_t index : {-1, 73, 200}) {
    SCOPED_TRACE(index);
    try {
      q.UseJoin(index);
      ADD_FAILURE() << "accepted index " << index;
    } catch (const com::ComError& e) {
      EXPECT_EQ(e.hr(), com::E_INVALIDARG);
    }
    EXPECT_THROW(q.GetJoinEntry(index), com::ComError);
  }
  // A refused index leaves no text behind, and the builder goes on working: index 72, the last
  // one, is taken right after.
  EXPECT_EQ(q.GetText(), "");
  q.UseJoin(72);
  EXPECT_EQ(q.GetText(), q.GetJoinEntry(72));
}

// A plain number, a negative one that must keep its sign in the text without brackets, and a
// column. The strings are both the input to BuildWithReferenceDate and the text expected in the
// joins.
INSTANTIATE_TEST_SUITE_P(ReferenceDates, JoinCatalogue,
                         ::testing::Values("20240401", "-5", "HEAD.NDfhYmd1"));

}  // namespace
