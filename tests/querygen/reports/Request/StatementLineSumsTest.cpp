// The line sums of the billing output: the two halves over current and archived lines, both
// sides, the period forms, the billing-party selection, and values that hold table slots.
#include <optional>
#include <string>

#include "tests/querygen/builder/GoldenText.h"
#include "tests/querygen/reports/Request/RequestFixture.h"
#include "tests/querygen/reports/common/BillingPartyText.h"

namespace qreports_test {
namespace {

using qgen_test::Fill;

// The text stops inside "FROM ( ", so the lines sub-select from kLines and kLineSumsFrom has to
// follow directly. Half closes it under the name NDFH_NDF, which these columns already use.
constexpr char kLineSumsSelect[] =
    "SELECT NDFH_NDF.NDfhDkbn, NDFH_NDF.Type, NDFH_NDF.TaxCodeKbn, NDFH_NDF.NDfhKamoku, SUM( "
    "NDFH_NDF.NDfKingaku ) AS NDfKingaku, SUM( NDFH_NDF.NDfHasu ) AS NDfHasu, "
    "SUM(NDFH_NDF.NDfUchizei) AS NDfUchizei,  SUM(NDFH_NDF.NDfUchizeiHasu) AS "
    "NDfUchizeiHasu, SUM(NDFH_NDF.NDfZeinuki) AS NDfZeinuki FROM ( ";
// The thirteen slots take only the two slip kinds, in this order: a t, m pair each for NDfhYmd,
// Type, TaxCodeKbn and NDfKingaku, then t five times. Both WHEN branches of NDfZeinuki therefore
// test the same kind, and their order decides: a line with NDfMkbn 7 gives minus NDfBaitan, and
// other lines except NDfMkbn 4 give NDfKingaku less NDfUchizei.
constexpr char kLines[] =
    "SELECT NDFH_BASE.NDfhDkbn, NDFH_BASE.NDfhDenku, NDFH_BASE.NDfhLink1OldID, "
    "NDF_BASE.NDfEda, CASE NDFH_BASE.NDfhDkbn WHEN %d THEN NDFH_BASE.NDfhYmd2 WHEN %d THEN "
    "NDFH_BASE.NDfhYmd1 ELSE 0 END AS NDfhYmd, CASE NDFH_BASE.NDfhDkbn WHEN %d THEN "
    "NDF_BASE.NDfTaxRate WHEN %d THEN CONVERT( MONEY, NDF_BASE.NDfKu ) ELSE 0 END AS Type, "
    "CASE NDFH_BASE.NDfhDkbn WHEN %d THEN RIGHT(NDF_BASE.NDfTaxCode, 1) WHEN %d THEN '0' "
    "ELSE 0 END AS TaxCodeKbn, NDFH_BASE.NDfhKamoku, CASE WHEN NDFH_BASE.NDfhDkbn = %d AND "
    "NDF_BASE.NDfMkbn = 7 AND NDF_BASE.NDfKomi = 0 THEN NDF_BASE.NDfSotozei + "
    "NDF_BASE.NDfArari  WHEN NDFH_BASE.NDfhDkbn = %d THEN NDF_BASE.NDfKingaku ELSE 0 END AS "
    "NDfKingaku,  CASE WHEN NDFH_BASE.NDfhDkbn = %d AND NDF_BASE.NDfMkbn = 7 AND "
    "NDF_BASE.NDfKomi = 0 AND NDFH_BASE.NDfhTax != 3 THEN NDF_BASE.NDfHasu ELSE 0 END AS "
    "NDfHasu, CASE WHEN NDFH_BASE.NDfhDkbn = %d AND NDF_BASE.NDfMkbn = 7 AND "
    "NDF_BASE.NDfKomi = 1 THEN NDF_BASE.NDfUchizei ELSE 0 END AS NDfUchizei,  CASE WHEN "
    "NDFH_BASE.NDfhDkbn = %d AND NDF_BASE.NDfMkbn = 7 AND NDF_BASE.NDfKomi = 1 AND "
    "NDFH_BASE.NDfhTax != 3 THEN NDF_BASE.NDfHasu ELSE 0 END AS NDfUchizeiHasu, CASE WHEN "
    "NDFH_BASE.NDfhDkbn = %d AND NDF_BASE.NDfMkbn = 7 THEN - NDF_BASE.NDfBaitan WHEN "
    "NDFH_BASE.NDfhDkbn = %d AND NDF_BASE.NDfMkbn != 4 THEN NDF_BASE.NDfKingaku - "
    "NDF_BASE.NDfUchizei ELSE 0 END AS NDfZeinuki ";
// The line table fills the first slot and the header table the second.
constexpr char kLineSumsFrom[] =
    "FROM %s NDF_BASE INNER JOIN %s NDFH_BASE ON  ( NDFH_BASE.NDfhID = NDF_BASE.NDfNHedID ) "
    "WHERE ( NDF_BASE.NDfConditionClass = 1 ) AND ( NDFH_BASE.NDfhConditionClass = 1 ) ";
// The leading bracket closes the party sub-select that Half opens with "INNER JOIN ( ". The start
// date is inclusive and the end date exclusive, so a master row ending on 20240331 no longer
// matches that day.
constexpr char kLineSumsMasterOn[] =
    ") MASTER ON  ( MASTER.MasterOldID = NDFH_NDF.NDfhLink1OldID ) AND ( "
    "MASTER.MasterStartDate <= %ld AND %ld < MASTER.MasterEndDate ) ";
constexpr char kLineSumsGroupBy[] =
    "GROUP BY NDFH_NDF.NDfhDkbn, NDFH_NDF.Type, NDFH_NDF.TaxCodeKbn, NDFH_NDF.NDfhKamoku ";
constexpr char kLineSumsOrder[] = "ORDER BY NDFH_NDF.NDfhDkbn, NDFH_NDF.Type, NDFH_NDF.NDfhKamoku ";

// One half over the line and header tables, with the period and selection texts given.
std::string Half(bool sales, const std::string& line, const std::string& head,
                 const std::string& period, const std::string& selection) {
  // Kind t (50 or 10) is dated by NDfhYmd2 and counts only with NDfhDenku 0. Kind m (60 or 20) is
  // dated by NDfhYmd1 and has no such test.
  const std::string t = sales ? "50" : "10";
  const std::string m = sales ? "60" : "20";
  // The period stands between the join condition and the kind test, which begins with AND. With a
  // "WHERE ..." period the AND extends the WHERE clause; with an empty one it extends the ON
  // condition, so the text stays valid either way.
  return std::string(kLineSumsSelect) + Fill(kLines, {t, m, t, m, t, m, t, m, t, t, t, t, t}) +
         Fill(kLineSumsFrom, {line, head}) + ") NDFH_NDF INNER JOIN ( " +
         Fill(sales ? kLineCustomers : kLineSuppliers, {"20240331", "20240331"}) +
         Fill(kLineSumsMasterOn, {"20240331", "20240331"}) + period +
         "AND ( ( ( NDFH_NDF.NDfhDkbn = " + t +
         " ) AND ( NDFH_NDF.NDfhDenku = 0 ) ) OR ( NDFH_NDF.NDfhDkbn = " + m + " ) ) " + selection +
         kLineSumsGroupBy;
}

// Each half is grouped by itself and UNION ALL merges nothing, so a group found in both current
// and archived lines comes back as two rows. The ORDER BY stands once, after both halves.
std::string SumsText(bool sales, const std::string& period, const std::string& selection) {
  return "( " + Half(sales, "NDf", "NDfh", period, selection) + ") UNION ALL ( " +
         Half(sales, "OldNDf", "OldNDfh", period, selection) + ") " + kLineSumsOrder;
}

// This is the base condition that each case varies by one or a few fields. The texts hold 20240331
// as the master date even in the "open end" case, where sh_enddate is 0, so that date does not
// come from sh_enddate.
ConditionRow LineSumsPlain(int16_t dkbn) {
  return ConditionRow()
      .Short("sh_dkbn", dkbn)
      .Long("sh_stddate", 20240331)
      .Short("sh_requestday", 20)
      .Long("sh_startdate", 20240301)
      .Long("sh_enddate", 20240331)
      .Long("sh_ocdoldid", 0)
      .Text("sh_requestcode_to", "")
      .Text("sh_requestcode_from", "")
      .Short("sh_paper_type", 0)
      .Short("sh_paper_no", 0);
}

using StatementLineSums = RequestTest;

TEST_F(StatementLineSums, SumsCurrentAndArchivedLinesApart) {
  const std::string march = "WHERE ( NDFH_NDF.NDfhYmd BETWEEN 20240301 AND 20240331 ) ";
  const std::string day20 = "AND ( MASTER.MasterSmb = 20 ) ";
  struct Row {
    const char* name;
    ConditionRow condition;
    std::string text;
  };
  // The Without calls show which fields a path leaves unread, because a field that is read but
  // absent fails with ADO_E_ITEMNOTFOUND. Suppliers need neither form field, and a fixed
  // sh_ocdoldid makes sh_requestcode_to unnecessary. Form type 2 with number 5 adds the MasterYosi
  // test, while type 0 adds nothing.
  const Row rows[] = {
      {"customers", LineSumsPlain(2), SumsText(true, march, day20)},
      {"suppliers, never the form fields",
       LineSumsPlain(0).Without("sh_paper_type").Without("sh_paper_no"),
       SumsText(false, march, day20)},
      {"one billing party with a statement form",
       LineSumsPlain(2)
           .Long("sh_ocdoldid", 77)
           .Without("sh_requestcode_to")
           .Short("sh_paper_type", 2)
           .Short("sh_paper_no", 5),
       SumsText(true, march,
                "AND ( MASTER.MasterOcdOldID = 77 ) " + day20 + "AND ( MASTER.MasterYosi = 5 ) ")},
      {"a code range",
       LineSumsPlain(2).Text("sh_requestcode_from", "K1").Text("sh_requestcode_to", "K2"),
       SumsText(true, march, "AND ( MASTER.MasterOcdCode BETWEEN 'K1' AND 'K2' ) " + day20)},
      {"one day", LineSumsPlain(2).Long("sh_startdate", 20240331),
       SumsText(true, "WHERE ( NDFH_NDF.NDfhYmd = 20240331 ) ", day20)},
      {"open start", LineSumsPlain(2).Long("sh_startdate", 0),
       SumsText(true, "WHERE ( NDFH_NDF.NDfhYmd <= 20240331 ) ", day20)},
      {"open end", LineSumsPlain(2).Long("sh_enddate", 0),
       SumsText(true, "WHERE ( NDFH_NDF.NDfhYmd >= 20240301 ) ", day20)},
      {"no period continues the join condition",
       LineSumsPlain(2).Long("sh_startdate", 0).Long("sh_enddate", 0), SumsText(true, "", day20)},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    // The comparison is exact, down to the double spaces in the constants.
    EXPECT_EQ(Build(MirrorDitl, r.condition), r.text);
  }
}

// The two table slots are filled, not the "%s" a code value brings along.
TEST_F(StatementLineSums, OnlyTheTableSlotsAreFilled) {
  // If the table names were filled in after the code values, these "%s" would take them and the
  // real slots would be left wrong.
  const std::string text =
      Build(MirrorDitl,
            LineSumsPlain(2).Text("sh_requestcode_from", "%s").Text("sh_requestcode_to", "%s'%s"));
  // The quote in the upper bound is doubled inside its literal, so the value %s'%s appears as
  // '%s''%s'.
  const std::string range = "AND ( MASTER.MasterOcdCode BETWEEN '%s' AND '%s''%s' ) ";
  EXPECT_EQ(text, SumsText(true, "WHERE ( NDFH_NDF.NDfhYmd BETWEEN 20240301 AND 20240331 ) ",
                           range + "AND ( MASTER.MasterSmb = 20 ) "));
}

TEST_F(StatementLineSums, AFieldItCannotReadFailsTheCall) {
  // A successful call first leaves a text stored, so the failures below have something to keep.
  Build(MirrorDitl, LineSumsPlain(2));
  ExpectFailureKeepsText(MirrorDitl, std::nullopt, com::E_POINTER);
  ExpectFailureKeepsText(MirrorDitl, LineSumsPlain(2).Without("sh_ocdoldid"),
                         com::ADO_E_ITEMNOTFOUND);
  // This is the customer side, which does read the form type; the supplier case above builds its
  // text without it.
  ExpectFailureKeepsText(MirrorDitl, LineSumsPlain(2).Without("sh_paper_type"),
                         com::ADO_E_ITEMNOTFOUND);
  // Byte C3 opens a two-byte UTF-8 sequence and 28 cannot continue it, so the text is not valid
  // UTF-8 and is refused as an argument.
  ExpectFailureKeepsText(MirrorDitl, LineSumsPlain(2).Text("sh_requestcode_to", "\xc3\x28"),
                         com::E_INVALIDARG);
}

}  // namespace
}  // namespace qreports_test
