// The largest-tax product and the current slip totals of the billing output.
#include <optional>
#include <string>

#include "tests/querygen/builder/DatedJoinText.h"
#include "tests/querygen/builder/GoldenText.h"
#include "tests/querygen/reports/Request/RequestFixture.h"

namespace qreports_test {
namespace {

using qgen_test::Fill;
using qgen_test::InnerJoin;

// The list ends in a comma because the two top-line sub-selects follow as further columns. Its
// three values are the group key: party link, tax rate and last character of NDfTaxCode, the same
// three that kLargestTaxGroupBy names.
constexpr char kLargestTaxSelect[] =
    "SELECT MASTER_BASE.%s AS MasterOldID, NDF_BASE.NDfTaxRate, RIGHT(NDfTaxCode,1) AS "
    "NDfTaxCodeRight, ";
// Opens a parenthesis that only kTopOrder closes, so the two must be used as a pair. UNION ALL
// puts current and archived lines into one set, so the top line can come from either.
constexpr char kTopLine[] =
    "(SELECT\tTOP 1 NDF_SUB.%s FROM\t( SELECT * FROM NDf INNER JOIN NDfh ON\t( NDfNHedID = "
    "NDfhID ) UNION ALL SELECT * FROM OldNDf INNER JOIN OldNDfh ON\t( NDfNHedID = NDfhID ) "
    ")\tNDF_SUB ";
// Ties the sub-select to the outer group. Only the last character of the code counts: at one rate,
// codes 12 and 22 fall into the same group.
constexpr char kSameGroup[] =
    "( NDF_SUB.NDfTaxRate = NDF_BASE.NDfTaxRate AND RIGHT(NDF_SUB.NDfTaxCode,1) = "
    "RIGHT(NDF_BASE.NDfTaxCode,1))";
// DESC brings the largest tax to the front, where TOP 1 picks it. The second value repeats the
// column that kTopLine selects, so the result keeps that column's name.
constexpr char kTopOrder[] = "ORDER BY ( %s )\tDESC ) AS %s ";
constexpr char kLargestTaxFrom[] =
    "FROM\t( SELECT * FROM NDf INNER JOIN NDfh ON\t( NDfNHedID = NDfhID ) UNION ALL SELECT * "
    "FROM OldNDf INNER JOIN OldNDfh ON\t( NDfNHedID = NDfhID ) ) NDF_BASE ";
constexpr char kLargestTaxGroupBy[] =
    "GROUP BY NDF_BASE.NDfTaxRate, RIGHT(NDF_BASE.NDfTaxCode, 1), MASTER_BASE.%s ORDER BY "
    "NDF_BASE.NDfTaxRate ";

// The values are strings because they are pasted into the expected text. tax is an expression over
// NDF_SUB, so it fits only inside the sub-select's ORDER BY.
struct LargestTaxSide {
  std::string kind;
  std::string table;
  std::string link;
  std::string tax;
};

// The dates argument brings its own closing parenthesis: "= 20240331 ) " becomes "AND (
// NDF_SUB.NDfhYmd2 = 20240331 ) ". An empty one must drop the whole condition, or the opening
// parenthesis would stay unmatched.
std::string Counted(const std::string& alias, const std::string& kind, const std::string& dates) {
  return "AND ( " + alias + ".NDfhDkbn = " + kind + " ) AND ( " + alias +
         ".NDfhDenku = 0 ) AND ( " + alias + ".NDfEda >= 10001 ) AND ( " + alias +
         ".NDfhConditionClass = 1 ) " +
         (dates.empty() ? "" : "AND ( " + alias + ".NDfhYmd2 " + dates);
}

// dates: the NDfhYmd2 condition after the column ("" for none); the masters are valid at end.
std::string TopLine(const LargestTaxSide& s, const std::string& column, const std::string& dates,
                    const std::string& end) {
  // Matching on the link column instead of the master's own ID lets lines of all masters under one
  // billing party compete for the top place. The missing blank between the WHERE parenthesis and
  // Counted's AND belongs to the expected text, which is compared character by character.
  return Fill(kTopLine, {column}) +
         InnerJoin(s.table, "MASTER_SUB", "NDF_SUB.NDfhLink1OldID", end) + "WHERE ( MASTER_SUB." +
         s.link + " = MASTER_BASE." + s.link + " )" + Counted("NDF_SUB", s.kind, dates) + "AND " +
         kSameGroup + Fill(kTopOrder, {s.tax, column});
}

std::string LargestTaxText(const LargestTaxSide& s, const std::string& dates,
                           const std::string& end = "20240331") {
  // Inner and outer selects get the same dates, kind and validity date, so the top line is sought
  // among the lines that form the group. The 900 is the sh_ocdoldid of LargestTaxPlain; change
  // both together.
  return Fill(kLargestTaxSelect, {s.link}) + TopLine(s, "NDfNSmsmOldID", dates, end) + ", " +
         TopLine(s, "NDfTaxCode", dates, end) + kLargestTaxFrom +
         InnerJoin(s.table, "MASTER_BASE", "NDF_BASE.NDfhLink1OldID", end) +
         "WHERE ( MASTER_BASE." + s.link + " = 900 ) " + Counted("NDF_BASE", s.kind, dates) +
         Fill(kLargestTaxGroupBy, {s.link});
}

ConditionRow LargestTaxPlain(int16_t kind) {
  return ConditionRow()
      .Short("sh_dkbn", kind)
      .Long("sh_startdate", 20240301)
      .Long("sh_enddate", 20240331)
      .Long("sh_ocdoldid", 900);
}

using LargestTaxProduct = RequestTest;

// The tax ranked depends on side and switch. For kind 50, -1 ranks by NDfSotozei, while 0 and 1
// both rank by NDfUchizei; kind 10 ranks by NDfSotozei + NDfArari for -1 and 0 alike.
TEST_F(LargestTaxProduct, NamesTheTopLineOfEachTaxGroup) {
  const std::string march = "BETWEEN 20240301 AND 20240331 ) ";
  const LargestTaxSide outside{"50", "NTmsm", "NTmsmOcdOldID", "NDF_SUB.NDfSotozei"};
  const LargestTaxSide inside{"50", "NTmsm", "NTmsmOcdOldID", "NDF_SUB.NDfUchizei"};
  const LargestTaxSide purchase{"10", "NRmsm", "NRmsmOcdOldID",
                                "NDF_SUB.NDfSotozei + NDF_SUB.NDfArari"};
  struct Row {
    const char* name;
    ConditionRow condition;
    int16_t zeikomi;
    std::string text;
  };
  // The date cases follow the two bounds: equal bounds give "=", a start of 0 gives "<=" with the
  // end alone, and two zeros give no date condition while the master joins still receive 0.
  const Row rows[] = {
      {"sales by outside tax", LargestTaxPlain(50), -1, LargestTaxText(outside, march)},
      {"sales by inside tax", LargestTaxPlain(50), 0, LargestTaxText(inside, march)},
      {"VARIANT_TRUE alone means outside tax", LargestTaxPlain(50), 1,
       LargestTaxText(inside, march)},
      {"purchases whatever the switch", LargestTaxPlain(10), -1, LargestTaxText(purchase, march)},
      {"one day", LargestTaxPlain(10).Long("sh_startdate", 20240331), 0,
       LargestTaxText(purchase, "= 20240331 ) ")},
      {"open start", LargestTaxPlain(50).Long("sh_startdate", 0), -1,
       LargestTaxText(outside, "<= 20240331 ) ")},
      {"no dates, masters valid at 0",
       LargestTaxPlain(50).Long("sh_startdate", 0).Long("sh_enddate", 0), -1,
       LargestTaxText(outside, "", "0")},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    const ado::RecordsetPtr rs = r.condition.Build();
    // A fatal check, because a failed call leaves the text of an earlier row in place and
    // comparing that would only mislead.
    ASSERT_EQ(query()->SetMaxTaxScdCondition(rs.get(), r.zeikomi), com::S_OK);
    EXPECT_EQ(Text(), r.text);
  }
}

TEST_F(LargestTaxProduct, AFieldItCannotReadFailsTheCall) {
  // Fixes the switch at -1 so that the three-argument method fits the fixture's two-argument
  // Method.
  const auto call = [](nuvqgenhan::INUVORequest* q, ado::Recordset* c) {
    return q->SetMaxTaxScdCondition(c, -1);
  };
  // Stores a text first, so that the failing calls below have something to keep.
  Build(call, LargestTaxPlain(50));
  ExpectFailureKeepsText(call, std::nullopt, com::E_POINTER);
  ExpectFailureKeepsText(call, LargestTaxPlain(50).Without("sh_ocdoldid"), com::ADO_E_ITEMNOTFOUND);
  // Another slip kind names no lines: the text would start at its FROM.
  ExpectFailureKeepsText(call, LargestTaxPlain(60), com::E_INVALIDARG);
}

// The values are side, trade kind and money kind, for example 2, 50, 60. Trade slips add both
// amounts but only for NDfhDenku 0 or 7; money slips add NDfhKingaku1 whatever their NDfhDenku.
constexpr char kLargestTaxTotals[] =
    "SELECT %d AS NSstDkbn, MasterOcdOldID AS NSstMstOldID, SUM(CASE WHEN NDfhDkbn = %d AND "
    "(NDfhDenku = 0 OR NDfhDenku = 7) THEN NDfhKingaku1 + NDfhKingaku2 ELSE 0 END) AS "
    "NSstMiuri, SUM(CASE NDfhDkbn WHEN %d THEN NDfhKingaku1 ELSE 0 END) AS NSstGonyu FROM "
    "NDfh INNER JOIN ( ";
// Joins the table to itself: TCD is any customer, OCD its billing party, recognised by naming
// itself as its own. Validity is half open, so a party whose end date is 20240331 no longer counts
// on 20240331. The customer's own period is passed on as columns and tested in
// kLargestTaxMasterOn.
constexpr char kCustomerMasters[] =
    "SELECT NTMSM_TCD.NTmsmOldID AS MasterOldID, NTMSM_TCD.NTmsmStartDate AS "
    "MasterStartDate, NTMSM_TCD.NTmsmEndDate AS MasterEndDate, NTMSM_OCD.NTmsmOldID AS "
    "MasterOcdOldID FROM NTmsm NTMSM_TCD INNER JOIN NTmsm NTMSM_OCD ON  ( "
    "NTMSM_OCD.NTmsmOldID = NTMSM_TCD.NTmsmOcdOldID ) AND ( NTMSM_OCD.NTmsmOldID = "
    "NTMSM_OCD.NTmsmOcdOldID ) AND ( NTMSM_OCD.NTmsmStartDate <= %ld AND %ld < "
    "NTMSM_OCD.NTmsmEndDate ) ";
constexpr char kSupplierMasters[] =
    "SELECT NRMSM_TCD.NRmsmOldID AS MasterOldID, NRMSM_TCD.NRmsmStartDate AS "
    "MasterStartDate, NRMSM_TCD.NRmsmEndDate AS MasterEndDate, NRMSM_OCD.NRmsmOldID AS "
    "MasterOcdOldID FROM NRmsm NRMSM_TCD INNER JOIN NRmsm NRMSM_OCD ON  ( "
    "NRMSM_OCD.NRmsmOldID = NRMSM_TCD.NRmsmOcdOldID ) AND ( NRMSM_OCD.NRmsmOldID = "
    "NRMSM_OCD.NRmsmOcdOldID ) AND ( NRMSM_OCD.NRmsmStartDate <= %ld AND %ld < "
    "NRMSM_OCD.NRmsmEndDate ) ";
// Closes the sub-select opened at the end of kLargestTaxTotals and applies the same half-open
// period to the slip's own master.
constexpr char kLargestTaxMasterOn[] =
    ") MASTER ON  ( MASTER.MasterOldID = NDfhLink1OldID ) AND ( MASTER.MasterStartDate <= "
    "%ld AND %ld < MASTER.MasterEndDate ) ";
constexpr char kTotalsEnd[] = "WHERE ( NDfhConditionClass = 1 ) GROUP BY MASTER.MasterOcdOldID";

using CurrentSlipTotals = RequestTest;

// The billing party in sh_ocdoldid never reaches the text: 5 and 0 give the same statement, which
// groups over all parties.
TEST_F(CurrentSlipTotals, TotalsEveryCurrentHeaderPerBillingParty) {
  const auto row = [](int16_t dkbn) {
    return ConditionRow()
        .Short("sh_dkbn", dkbn)
        .Long("sh_stddate", 20240331)
        .Long("sh_ocdoldid", 5);
  };
  // Both sides share this tail, since the master sub-selects give their columns the same Master
  // names.
  const std::string on = Fill(kLargestTaxMasterOn, {"20240331", "20240331"}) + kTotalsEnd;
  struct Row {
    const char* name;
    ConditionRow condition;
    std::string text;
  };
  const Row rows[] = {
      {"customers", row(2),
       Fill(kLargestTaxTotals, {"2", "50", "60"}) +
           Fill(kCustomerMasters, {"20240331", "20240331"}) + on},
      {"suppliers", row(0),
       Fill(kLargestTaxTotals, {"0", "10", "20"}) +
           Fill(kSupplierMasters, {"20240331", "20240331"}) + on},
      {"the billing party does not change the text", row(2).Long("sh_ocdoldid", 0),
       Fill(kLargestTaxTotals, {"2", "50", "60"}) +
           Fill(kCustomerMasters, {"20240331", "20240331"}) + on},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    // Build also checks for S_OK; without that, a failed call could pass unnoticed on a text left
    // by an earlier row.
    EXPECT_EQ(Build(MovedOld, r.condition), r.text);
  }
  // Read all the same: a condition without it fails.
  ExpectFailureKeepsText(MovedOld, row(2).Without("sh_ocdoldid"), com::ADO_E_ITEMNOTFOUND);
  ExpectFailureKeepsText(MovedOld, std::nullopt, com::E_POINTER);
  // Another side has no party masters: MASTER would be an empty sub-select.
  ExpectFailureKeepsText(MovedOld, row(3), com::E_INVALIDARG);
}

}  // namespace
}  // namespace qreports_test
