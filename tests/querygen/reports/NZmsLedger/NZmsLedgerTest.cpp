// The stock ledger list.
#include <array>
#include <string>

#include "tests/querygen/reports/common/HostileTexts.h"
#include "tests/querygen/reports/common/QueryClassTest.h"

namespace {

using com::HRESULT;
using qgen_test::ConditionRow;

// The expected text writes this date into each validity check as "start <= date AND date < end",
// so a master row counts on its start date and no longer on its end date. The same constant goes
// into sh_stddate, which keeps the condition and the expected text in step.
constexpr int32_t kNZmsLedgerDate = 20240331;
const std::string kNZmsLedgerDateText = std::to_string(kNZmsLedgerDate);

class NZmsLedger : public qgen_test::QueryClassTest<nuvqgenhan::INUVONZmsLedger> {
 protected:
  NZmsLedger() : QueryClassTest(nuvqgenhan::kProgIdNUVONZmsLedger) {}

  // Builds the row into a recordset and hands over the raw pointer; the local smart pointer keeps
  // the recordset alive until the call returns. The HRESULT goes back unchecked because some tests
  // expect a failure.
  HRESULT Set(const ConditionRow& row) {
    const ado::RecordsetPtr rs = row.Build();
    return query()->SetCondition(rs.get());
  }
};

// Every field of the ledger's condition, all open.
ConditionRow OpenLedger() {
  ConditionRow row;
  // The width of a field is part of the condition: Short and Long are not interchangeable here.
  // Print order 0 means no class sorts the list, and then a class id is not read.
  row.Long("sh_stddate", kNZmsLedgerDate).Short("sh_prtorder", 0).Long("sh_betsuid", 0);
  // An empty text leaves its bound open. The fields must still be present, since a field that is
  // read but missing fails the call with ADO_E_ITEMNOTFOUND.
  for (const char* field :
       {"sh_skbn1from", "sh_skbn1to", "sh_skbn2from", "sh_skbn2to", "sh_skbn3from", "sh_skbn3to",
        "sh_hinmei", "sh_soukofrom", "sh_soukoto", "sh_shiirefrom", "sh_shiireto", "sh_shohinfrom",
        "sh_shohinto", "sh_locationfrom", "sh_locationto"}) {
    row.Text(field, "");
  }
  // A transfer day of 0 is not dropped from the text; it is written as "Kuri.NZkurDate = 0". The
  // id and the two NZmsHkbn bounds, in contrast, add no condition when they are 0.
  return row.Long("sh_gotoid", 0)
      .Long("sh_transferday", 0)
      .Short("sh_hkbnfrom", 0)
      .Short("sh_hkbnto", 0);
}

// The column list uses the aliases Zaiko, Souko, Object, Kbn1 to Kbn3, Shiire and Kuri, which
// NZmsLedgerText introduces in its joins, so an alias must change in both places. The trailing
// space lets the first join follow directly.
constexpr char kNZmsLedgerSelect[] =
    "SELECT Zaiko.NZmsNEmsSoOldID, Souko.NEmsCode AS NZmsSoukoCode, Souko.NEmsMei AS "
    "NZmsSoukoName, "
    "Zaiko.NZmsNSmsmOldID, Shohin.NSmsmScd AS NZmsNSmsmCode, Object.ObjectName1 AS NZmsNSmsmName, "
    "Kbn1.NEmsOldID AS NZmsKbn1OldID, Kbn1.NEmsCode AS NZmsKbn1Code, Kbn1.NEmsMei AS NZmsKbn1Name, "
    "Kbn2.NEmsOldID AS NZmsKbn2OldID, Kbn2.NEmsCode AS NZmsKbn2Code, Kbn2.NEmsMei AS NZmsKbn2Name, "
    "Kbn3.NEmsOldID AS NZmsKbn3OldID, Kbn3.NEmsCode AS NZmsKbn3Code, Kbn3.NEmsMei AS NZmsKbn3Name, "
    "Shohin.NSmsmIri AS NZmsNSmsmIri, Shohin.NSmsmTani AS NZmsNSmsmTani, Shohin.NSmsmZtan AS "
    "NZmsNSmsmZtan, "
    "Shohin.NSmsmTketa AS NZmsNSmsmTketa, Shohin.NSmsmSketa AS NZmsNSmsmSketa, "
    "ISNULL( Zaiko.NZmsNRmsmOldID, 0 ) AS NZmsNRmsmOldID, ISNULL( Shiire.NRmsmRcd, '' ) AS "
    "NZmsNRmsmCode, "
    "ISNULL( Shiire.NRmsmShortName, '' ) AS NZmsNRmsmName, "
    "Zaiko.NZmsHkbn, Zaiko.NZmsHtan, Zaiko.NZmsSai, Zaiko.NZmsChu, Zaiko.NZmsLocno, "
    "ISNULL(Kuri.NZkurKuri, CAST(0 AS money)) AS NZmsNZkurKuri "
    "FROM NSmsm AS Shohin ";

// The conditions one case adds, each as the text writes it (with its connector); empty: none.
struct NZmsLedgerConditions {
  // Index 0 belongs to Kbn1 and index 2 to Kbn3. Each entry is placed at the end of the join of
  // its class, so it needs its own leading "AND " and a trailing space.
  std::array<std::string, 3> classConditions{};
  std::string name{};
  std::string warehouseRange{};
  std::string warehouseId{};
  std::string transferDay = "0";
  // This text does two jobs: it is appended to the supplier join, and being non-empty it also
  // turns that join from LEFT OUTER into INNER.
  std::string supplier{};
  std::string productConditions{};
  // Holds the class sort with its comma but no space after it, as in "NZmsKbn1Code ASC,". Left
  // empty, it leaves two spaces before NZmsNSmsmCode, and the expected text relies on that.
  std::string sortKey{};
};

// Assembles the statement in the fixed order classes, product name, stock, warehouse, carried-over
// quantity, supplier, WHERE, ORDER BY. The result is compared character by character, so uneven
// spacing such as "EndDate)AND" and double blanks belong to the expectation and must not be
// tidied.
std::string NZmsLedgerText(const NZmsLedgerConditions& l) {
  std::string text = kNZmsLedgerSelect;
  // One pass writes one class join. For n = 2 the alias is Kbn2, the product column is
  // NSmsmNEmsS2OldID, the class number is 22 and the condition comes from classConditions[1].
  for (int n = 1; n <= 3; ++n) {
    const std::string k = "Kbn" + std::to_string(n);
    text += "INNER JOIN NEms " + k + " ON  ( " + k + ".NEmsOldID = NSmsmNEmsS" + std::to_string(n) +
            "OldID ) AND ( " + k + ".NEmsStartDate <= " + kNZmsLedgerDateText + " AND " +
            kNZmsLedgerDateText + " < " + k + ".NEmsEndDate ) AND ( " + k +
            ".NEmsDkbn = 1 ) AND ( " + k + ".NEmsSkbn = 2" + std::to_string(n) + " ) " +
            l.classConditions[n - 1];
  }
  text +=
      "INNER JOIN Hojo2  ON  ( Hojo2H2GroupCode = NSmsmGroupCode ) AND ( Hojo2MasterOldID = "
      "NSmsmOldID ) INNER JOIN Object  ON  ( ObjectOldID = Hojo2ObjectOldID ) AND ( "
      "ObjectStartDate <= " +
      kNZmsLedgerDateText + " AND " + kNZmsLedgerDateText + " < ObjectEndDate ) " + l.name;
  text += "INNER JOIN NZms AS Zaiko ON ( Shohin.NSmsmOldID = Zaiko.NZmsNSmsmOldID ) ";
  // The validity check of the warehouse appears twice in this join. The code range goes before the
  // second check and the warehouse id after it, so the two conditions cannot share one field of
  // NZmsLedgerConditions.
  text +=
      "INNER JOIN NEms Souko ON  ( Souko.NEmsOldID = NZmsNEmsSoOldID ) AND ( "
      "Souko.NEmsStartDate <= " +
      kNZmsLedgerDateText + " AND " + kNZmsLedgerDateText +
      " < Souko.NEmsEndDate ) AND ( Souko.NEmsDkbn = 1 ) AND ( Souko.NEmsSkbn = 41 ) " +
      l.warehouseRange + "AND ( Souko.NEmsStartDate <= " + kNZmsLedgerDateText + " AND " +
      kNZmsLedgerDateText + " < Souko.NEmsEndDate)" + l.warehouseId;
  // The spellings NZKur and NZkur are both used in this join. The comparison is case-sensitive, so
  // the mix has to stay as it is.
  text +=
      "LEFT OUTER JOIN NZKur Kuri ON  ( Kuri.NZKurNSmsmOldID = Zaiko.NZmsNSmsmOldID ) AND ( "
      "Kuri.NZkurNEmsSoOldID = Zaiko.NZmsNEmsSoOldID ) AND ( Kuri.NZkurDkbn = 1 ) AND ( "
      "Kuri.NZkurDate = " +
      l.transferDay + " ) ";
  // Without a supplier range the outer join keeps stock rows that have no supplier. The range
  // stands in the ON clause, where an outer join would only blank the supplier columns; the inner
  // join is what makes it filter rows.
  text += std::string(l.supplier.empty() ? "LEFT OUTER " : "INNER ") +
          "JOIN NRmsm Shiire ON  ( Shiire.NRmsmOldID = Zaiko.NZmsNRmsmOldID ) AND ( "
          "Shiire.NRmsmStartDate <= " +
          kNZmsLedgerDateText + " AND " + kNZmsLedgerDateText + " < Shiire.NRmsmEndDate ) " +
          l.supplier;
  text +=
      "WHERE ( Shohin.NSmsmSyskbn IN ( 0, 2 ) ) AND ( Shohin.NSmsmMkbn = 0 ) AND ( "
      "Shohin.NSmsmZkbn = 0 ) AND ( Shohin.NSmsmStartDate <= " +
      kNZmsLedgerDateText + " AND " + kNZmsLedgerDateText +
      " < Shohin.NSmsmEndDate)AND ( Shohin.NSmsmRealStartDate <= " + kNZmsLedgerDateText + " AND " +
      kNZmsLedgerDateText + " < Shohin.NSmsmRealEndDate)" + l.productConditions;
  text += "ORDER BY NZmsSoukoCode ASC, " + l.sortKey + " NZmsNSmsmCode ASC ";
  return text;
}

TEST_F(NZmsLedger, ConditionsAsTheReportGivesThem) {
  struct Row {
    const char* name;
    ConditionRow condition;
    NZmsLedgerConditions text;
  };
  const std::string kbn2Id = "AND ( Kbn2.NEmsOldID = 77 ) ";
  // Print orders 4, 5 and 6 act as 1, 2 and 3, and the class id is applied to the same class that
  // sorts: order 5 with id 77 gives "Kbn2.NEmsOldID = 77" and sorts by NZmsKbn2Code. An id of 0 or
  // less drops the id condition but keeps the sort. A range with one bound becomes >= or <=, two
  // different bounds become BETWEEN, and equal bounds become a plain =.
  const Row rows[] = {
      {"everything open", OpenLedger(), {}},
      {"print order 1 with a class id",
       OpenLedger().Short("sh_prtorder", 1).Long("sh_betsuid", 77),
       {.classConditions = {"AND ( Kbn1.NEmsOldID = 77 ) ", "", ""},
        .sortKey = "NZmsKbn1Code ASC,"}},
      {"print order 4 as 1",
       OpenLedger().Short("sh_prtorder", 4).Long("sh_betsuid", 77),
       {.classConditions = {"AND ( Kbn1.NEmsOldID = 77 ) ", "", ""},
        .sortKey = "NZmsKbn1Code ASC,"}},
      {"print order 2",
       OpenLedger().Short("sh_prtorder", 2).Long("sh_betsuid", 77),
       {.classConditions = {"", kbn2Id, ""}, .sortKey = "NZmsKbn2Code ASC,"}},
      {"print order 5 as 2",
       OpenLedger().Short("sh_prtorder", 5).Long("sh_betsuid", 77),
       {.classConditions = {"", kbn2Id, ""}, .sortKey = "NZmsKbn2Code ASC,"}},
      {"print order 6 as 3, a 4-byte field",
       OpenLedger().Long("sh_prtorder", 6).Long("sh_betsuid", 9),
       {.classConditions = {"", "", "AND ( Kbn3.NEmsOldID = 9 ) "},
        .sortKey = "NZmsKbn3Code ASC,"}},
      {"print order 0: no class id", OpenLedger().Long("sh_betsuid", 77), {}},
      {"class id 0 or less: none",
       OpenLedger().Short("sh_prtorder", 2).Long("sh_betsuid", -3),
       {.sortKey = "NZmsKbn2Code ASC,"}},
      {"class ranges: from only, to only, equal bounds",
       OpenLedger()
           .Text("sh_skbn1from", "A")
           .Text("sh_skbn2to", "B")
           .Text("sh_skbn3from", "C")
           .Text("sh_skbn3to", "C"),
       {.classConditions = {"AND ( Kbn1.NEmsCode >= 'A' ) ", "AND ( Kbn2.NEmsCode <= 'B' ) ",
                            "AND ( Kbn3.NEmsCode = 'C' ) "}}},
      {"name, warehouses, warehouse id and transfer day",
       OpenLedger()
           .Text("sh_hinmei", "bolt")
           .Text("sh_soukofrom", "01")
           .Text("sh_soukoto", "09")
           .Long("sh_gotoid", 5)
           .Long("sh_transferday", 20240301),
       {.name = "AND ( ObjectName1 LIKE '%bolt%' ) ",
        .warehouseRange = "AND ( Souko.NEmsCode BETWEEN '01' AND '09' ) ",
        .warehouseId = "AND ( Souko.NEmsOldID = 5 ) ",
        .transferDay = "20240301"}},
      {"a supplier range makes the supplier join inner",
       OpenLedger().Text("sh_shiirefrom", "S1"),
       {.supplier = "AND ( Shiire.NRmsmRcd >= 'S1' ) "}},
      {"product, location and NZmsHkbn ranges",
       OpenLedger()
           .Text("sh_shohinfrom", "P1")
           .Text("sh_shohinto", "P9")
           .Text("sh_locationto", "L5")
           .Short("sh_hkbnfrom", 2)
           .Short("sh_hkbnto", 5),
       {.productConditions = "AND ( Shohin.NSmsmScd BETWEEN 'P1' AND 'P9' ) AND ( Zaiko.NZmsLocno "
                             "<= 'L5' ) AND ( Zaiko.NZmsHkbn BETWEEN 2 AND 5 ) "}},
      {"NZmsHkbn bounds as 4-byte integers count as 0",
       OpenLedger().Long("sh_hkbnfrom", 2).Long("sh_hkbnto", 5),
       {}},
  };
  // The trace puts the case name into a failure message. A refused condition ends the test at
  // once, because Text() would then show the text of the case before it; a differing text lets the
  // remaining cases run.
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    ASSERT_EQ(Set(row.condition), com::S_OK);
    EXPECT_EQ(Text(), NZmsLedgerText(row.text));
  }
}

TEST_F(NZmsLedger, HostileTextsStayLiterals) {
  // Each text is sent through three fields at once. The name goes into a LIKE pattern and is
  // expected as h.like, while the codes are compared directly and are expected as h.quoted, as the
  // two places need different escaping.
  for (const qgen_test::HostileLikeText& h : qgen_test::HostileLikeTexts()) {
    SCOPED_TRACE(h.name);
    ASSERT_EQ(Set(OpenLedger()
                      .Text("sh_hinmei", h.value)
                      .Text("sh_shohinfrom", h.value)
                      .Text("sh_shiireto", h.value)),
              com::S_OK);
    EXPECT_EQ(Text(), NZmsLedgerText(
                          {.name = "AND ( ObjectName1 LIKE '%" + h.like + "%' ) ",
                           .supplier = "AND ( Shiire.NRmsmRcd <= '" + h.quoted + "' ) ",
                           .productConditions = "AND ( Shohin.NSmsmScd >= '" + h.quoted + "' ) "}));
  }
}

TEST_F(NZmsLedger, AFailingCallKeepsTheStoredText) {
  ASSERT_EQ(Set(OpenLedger()), com::S_OK);
  // The failing calls below are measured against this text, so it has to come from a call that
  // succeeded.
  const std::string stored = Text();
  EXPECT_EQ(query()->SetCondition(nullptr), com::E_POINTER);
  EXPECT_EQ(Set(OpenLedger().Without("sh_transferday")), com::ADO_E_ITEMNOTFOUND);
  // The class id is read only when the print order sorts by a class.
  EXPECT_EQ(Set(OpenLedger().Short("sh_prtorder", 3).Without("sh_betsuid")),
            com::ADO_E_ITEMNOTFOUND);
  // In UTF-8 the byte E3 opens a three-byte sequence, and the quote after it cannot continue one.
  // The text is refused as a whole instead of being written with a quote whose meaning depends on
  // how the broken sequence is read.
  EXPECT_EQ(Set(OpenLedger().Text("sh_hinmei", "late\xE3'")), com::E_INVALIDARG);
  // This check has to stand before the next successful call, which stores a text of its own and
  // would hide a change made by one of the failures.
  EXPECT_EQ(Text(), stored);
  EXPECT_EQ(Set(OpenLedger().Without("sh_betsuid")), com::S_OK);
  // NULL fields read as 0 and as the empty text.
  EXPECT_EQ(Set(OpenLedger().Null("sh_gotoid").Null("sh_hinmei", ado::adVarWChar)), com::S_OK);
  // The two calls before this one succeeded and stored new text, so equality here shows that a
  // missing class id and NULL fields give the same statement as the fully open condition.
  EXPECT_EQ(Text(), stored);
}

}  // namespace
