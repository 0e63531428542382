// The slip lines of the billing output: the sales-slip builder's statement over current and
// archived slips, both sides, money-kind slips on request, the two sort orders, and failures.
#include <optional>
#include <string>

#include "querygen/builder/StatementScan.h"
#include "tests/querygen/builder/DatedJoinText.h"
#include "tests/querygen/builder/GoldenText.h"
#include "tests/querygen/reports/Request/RequestFixture.h"
#include "tests/querygen/reports/common/BillingPartyText.h"
#include "tests/querygen/reports/common/SalesCatalogueText.h"

namespace qreports_test {
namespace {

using qgen_test::Fill;
using qgen_test::LeftJoin;
using qgen_test::SalesEntry;

// Six column slots come first, then the slip kinds as two t, m pairs, for NDfKey1 and NDfKey5. For
// kind m, NDfKey5 recodes NDfKu: 10 becomes 7, 8 and 9 both become 2, and a value not listed, such
// as 3, stays as it is.
constexpr char kSlipLinesSelectList[] =
    "%s AS MasterID, %s AS MasterOldID, %s AS MasterCode, %s AS MasterOcdID, %s AS "
    "MasterOcdOldID, %s AS MasterOcdCode, CASE HEAD.NDfhDkbn WHEN %d THEN HEAD.NDfhYmd2 WHEN "
    "%d THEN HEAD.NDfhYmd1 ELSE 0 END AS NDfKey1, HEAD.NDfhDkbn AS NDfKey2, HEAD.NDfhDenno "
    "AS NDfKey3, HEAD.NDfhYmd1 AS NDfKey4, CASE HEAD.NDfhDkbn WHEN %d THEN DITL.NDfEda WHEN "
    "%d THEN (CASE DITL.NDfKu WHEN 7 THEN 9 WHEN 8 THEN 2 WHEN 9 THEN 2 WHEN 10 THEN 7 WHEN "
    "11 THEN 8 ELSE DITL.NDfKu END) ELSE 0 END AS NDfKey5, NDfhID, NDfhYmd1, NDfhYmd2, "
    "NDfhDenno, NDfhCykOldID, NDfhTekmei, NDfhKingaku1, NDfhKingaku2, NDfhKingaku3, "
    "NDfhOldID, NDfhCheckDate, NDfhCheckUserID, NDfID, NDfDkbn, NDfNHedID, NDfEda, "
    "NDfNSmsmOldID, ISNULL( NSmsmScd, ' ') AS NDfNSmsmCode, NDfMkbn, NDfTaxRate, NDfKomi, "
    "NDfTketa, NDfSketa, NDfMei, NDfKu, NDfSuryo, NDfTani, NDfTanka, NDfKingaku, NDfArari, "
    "NDfSotozei, NDfNJucdID, NDfUchizei, NDfTax, NDfTaxCode, NDfKikaku, NDfColor, NDfSize, "
    "NDfBiko, NDfSItem1, NDfSItem2, NDfSItem3, NDfUItem1, NDfUItem2, NDfUItem3, NDfPj1ID, "
    "NDfPj2ID, NDfPj3ID, NDfhInt1, NDfhInt2, NDfhInt3, NDfhInt4, NDfhInt5, NDfhMoney1, "
    "NDfhMoney2, NDfhMoney3, NDfhMoney4, NDfhMoney5, NDfhChar1, NDfhChar2, NDfhChar3, "
    "NDfInt1, NDfInt2, NDfInt3, NDfInt4, NDfInt5, NDfMoney1, NDfMoney2, NDfMoney3, "
    "NDfMoney4, NDfMoney5, NDfChar1, NDfChar2, NDfChar3, NDfBaitan ";
// This must equal sh_stddate in SlipLinesPlain, because the expected joins are written with it.
constexpr char kSlipLinesDate[] = "20240331";

// One statement over the header and line tables; kinds and the WHERE clause as the case gives.
std::string Template(bool sales, const std::string& where) {
  // The aliases p and o stand for two joins whose columns have the same names, so id, oldId and
  // code serve both. The selections in the cases below test only the o alias.
  const std::string p = sales ? "HEAD_NTMSM_TCD" : "HEAD_NRMSM_RCD";
  const std::string o = sales ? "HEAD_NTMSM_NTMSM_OCD" : "HEAD_NRMSM_NRMSM_OCD";
  const std::string id = sales ? "NTmsmTcdID" : "NRmsmRcdID";
  const std::string oldId = sales ? "NTmsmOldID" : "NRmsmOldID";
  const std::string code = sales ? "NTmsmTcd" : "NRmsmRcd";
  const std::string t = sales ? "50" : "10";
  const std::string m = sales ? "60" : "20";
  // The two "%s" after FROM and INNER JOIN are left open on purpose, for LinesText to fill. The
  // SalesEntry numbers depend on the side, because those joins have to bring in the aliases p and
  // o that the select list uses.
  return "SELECT " +
         Fill(kSlipLinesSelectList, {p + "." + id, p + "." + oldId, p + "." + code, o + "." + id,
                                     o + "." + oldId, o + "." + code, t, m, t, m}) +
         "FROM %s HEAD INNER JOIN %s DITL ON  ( HEAD.NDfhID = DITL.NDfNHedID ) AND ( "
         "DITL.NDfConditionClass = 1 ) AND ( HEAD.NDfhConditionClass = 1 ) " +
         SalesEntry(sales ? 0 : 18, kSlipLinesDate) + SalesEntry(sales ? 9 : 27, kSlipLinesDate) +
         LeftJoin("NSmsm", "", "DITL.NDfNSmsmOldID", kSlipLinesDate) + where;
}

// The same template is filled twice, header table first and line table second, so both halves
// differ only in their tables. Filling runs over the whole text, the WHERE clause included, so a
// case must not put a percent slot in its where argument. MasterOcdCode leads both sort orders.
std::string LinesText(bool sales, const std::string& where, const std::string& order) {
  const std::string t = Template(sales, where);
  return "( " + Fill(t, {"NDfh", "NDf"}) + "UNION ALL " + Fill(t, {"OldNDfh", "OldNDf"}) +
         ") ORDER BY MasterOcdCode, " + order;
}

// The base condition leaves out money-kind slips (sh_nkn 0), selects no party, code range or form,
// and uses sort order 0.
ConditionRow SlipLinesPlain(int16_t dkbn) {
  return ConditionRow()
      .Short("sh_dkbn", dkbn)
      .Long("sh_stddate", 20240331)
      .Short("sh_requestday", 20)
      .Long("sh_startdate", 20240301)
      .Long("sh_enddate", 20240331)
      .Short("sh_nkn", 0)
      .Long("sh_ocdoldid", 0)
      .Text("sh_requestcode_to", "")
      .Text("sh_requestcode_from", "")
      .Short("sh_paper_type", 0)
      .Short("sh_paper_no", 0)
      .Short("sh_order", 0);
}

using StatementSlipLines = RequestTest;

TEST_F(StatementSlipLines, ListsTheLinesOfBothSlipTables) {
  // The closing bracket belongs to the date test that each user of this fragment opens.
  const std::string march = "BETWEEN 20240301 AND 20240331 ) ";
  // One bracket, the outermost after WHERE, is still open at the end of this text. A case closes
  // it at once with ") " or first adds the second kind with "OR ( ... ) ) ".
  const std::string sales =
      "WHERE ( ( ( HEAD.NDfhDkbn = 50 ) AND ( HEAD.NDfhDenku = 0 ) AND ( "
      "HEAD.NDfhYmd2 " +
      march + ") ";
  const std::string salesDay = "AND ( HEAD_NTMSM_NTMSM_OCD.NTmsmSmb = 20 ) ";
  struct Row {
    const char* name;
    ConditionRow condition;
    std::string text;
  };
  // With sh_nkn 1 the money kind (60 or 20) joins by OR, dated by NDfhYmd1 and without the
  // NDfhDenku test. The closing-day test stays even when sh_ocdoldid names one party. A lower code
  // alone gives ">=", form type 1 tests NTmsmSYosi, and with both dates 0 only the kind and
  // NDfhDenku tests remain in the brackets.
  const Row rows[] = {
      {"sales lines, party first", SlipLinesPlain(2),
       LinesText(true, sales + ") " + salesDay, kLinesPartyFirst)},
      {"sales and receipt lines, date first",
       SlipLinesPlain(2).Short("sh_nkn", 1).Short("sh_order", 1),
       LinesText(
           true,
           sales + "OR ( ( HEAD.NDfhDkbn = 60 ) AND ( HEAD.NDfhYmd1 " + march + ") ) " + salesDay,
           kLinesDateFirst)},
      {"purchase and payment lines of one supplier, no form fields",
       SlipLinesPlain(0)
           .Short("sh_nkn", 1)
           .Long("sh_ocdoldid", 31)
           .Without("sh_requestcode_to")
           .Without("sh_paper_type"),
       LinesText(false,
                 "WHERE ( ( ( HEAD.NDfhDkbn = 10 ) AND ( HEAD.NDfhDenku = 0 ) AND ( "
                 "HEAD.NDfhYmd2 " +
                     march + ") OR ( ( HEAD.NDfhDkbn = 20 ) AND ( HEAD.NDfhYmd1 " + march +
                     ") ) AND ( HEAD_NRMSM_NRMSM_OCD.NRmsmOldID = 31 ) AND ( "
                     "HEAD_NRMSM_NRMSM_OCD.NRmsmSmb = 20 ) ",
                 kLinesPartyFirst)},
      {"a code range and a statement form",
       SlipLinesPlain(2)
           .Text("sh_requestcode_from", "B")
           .Short("sh_paper_type", 1)
           .Short("sh_paper_no", 4),
       LinesText(true,
                 sales + ") AND ( HEAD_NTMSM_NTMSM_OCD.NTmsmTcd >= 'B' ) " + salesDay +
                     "AND ( HEAD_NTMSM_NTMSM_OCD.NTmsmSYosi = 4 ) ",
                 kLinesPartyFirst)},
      {"no dates: slips of every date",
       SlipLinesPlain(2).Long("sh_startdate", 0).Long("sh_enddate", 0).Short("sh_nkn", 1),
       LinesText(true,
                 "WHERE ( ( ( HEAD.NDfhDkbn = 50 ) AND ( HEAD.NDfhDenku = 0 ) ) OR ( ( "
                 "HEAD.NDfhDkbn = 60 ) ) ) " +
                     salesDay,
                 kLinesPartyFirst)},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    // The text is compared whole, so a change of spacing or of column order in the builder shows
    // up here as well.
    EXPECT_EQ(Build(SlipLines, r.condition), r.text);
  }
}

// A code value holding "%s" or a quote stays inside its literal in both halves.
TEST_F(StatementSlipLines, CodeTextsStayLiteralsInBothHalves) {
  // Shapes are compared instead of texts, since the literals themselves differ from value to
  // value. The added "z" keeps the two bounds different, so each value is tried as a true range:
  // "a" gives the bounds 'a' and 'az'.
  const auto shape = [&](const std::string& value) {
    return qgen::StatementShape(Build(SlipLines, SlipLinesPlain(2)
                                                     .Text("sh_requestcode_from", value)
                                                     .Text("sh_requestcode_to", value + "z")));
  };
  const std::string plain = shape("a");
  // The first value would swallow a table name if slots were filled after the codes went in. The
  // second would end its literal early if the quote were not doubled, and the third joins both
  // with a control character.
  for (const std::string& hostile :
       {std::string("%s"), std::string("' UNION ALL SELECT * FROM NSst --"),
        std::string("%s') ) %s\x7f")}) {
    SCOPED_TRACE(hostile);
    EXPECT_EQ(shape(hostile), plain);
  }
}

TEST_F(StatementSlipLines, AFieldItCannotReadFailsTheCall) {
  // The failing calls below are checked against the text this call stores.
  Build(SlipLines, SlipLinesPlain(2));
  ExpectFailureKeepsText(SlipLines, std::nullopt, com::E_POINTER);
  // The plain condition holds sh_nkn as 0, yet the field must still exist: a missing switch is an
  // error and not taken as off.
  ExpectFailureKeepsText(SlipLines, SlipLinesPlain(2).Without("sh_nkn"), com::ADO_E_ITEMNOTFOUND);
  ExpectFailureKeepsText(SlipLines, SlipLinesPlain(2).Without("sh_order"), com::ADO_E_ITEMNOTFOUND);
  // An order code other than 0 and 1 would end the ORDER BY on its comma.
  ExpectFailureKeepsText(SlipLines, SlipLinesPlain(2).Short("sh_order", 2), com::E_INVALIDARG);
  // A form type of 1 makes the form number necessary; there is no fallback when it is missing.
  ExpectFailureKeepsText(SlipLines,
                         SlipLinesPlain(2).Short("sh_paper_type", 1).Without("sh_paper_no"),
                         com::ADO_E_ITEMNOTFOUND);
}

}  // namespace
}  // namespace qreports_test
