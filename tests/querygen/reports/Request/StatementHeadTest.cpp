// The statement head of the billing output: both sides, the two ways of choosing billing parties,
// the statement form, the carry-over and extended end dates, hostile code texts and failures.
#include <optional>
#include <string>
#include <vector>

#include "querygen/builder/StatementScan.h"
#include "tests/querygen/builder/DatedJoinText.h"
#include "tests/querygen/builder/GoldenText.h"
#include "tests/querygen/reports/Request/RequestFixture.h"
#include "tests/querygen/reports/common/BillingPartyText.h"
#include "tests/querygen/reports/common/ClassChecks.h"

namespace qreports_test {
namespace {

using qgen_test::Fill;
using qgen_test::InnerJoin;

// One select list serves both sides, so the alias NTMSM_NDFH appears for suppliers too. The slip
// sums come through a left outer join and are NULL for a party without slips; ISNULL turns them
// into 0. The parenthesis opened at the end is closed in HeadText by ") MASTER".
constexpr char kOuterHead[] =
    "SELECT MASTER.MasterID, MASTER.MasterOldID, MASTER.MasterCode, MASTER.MasterKeisyo, "
    "MASTER.MasterMkbn, MASTER.MasterKancyo, MASTER.MasterSmb, MASTER.MasterHasu, "
    "MASTER.MasterTax, MASTER.MasterKai1, MASTER.MasterKaik, MASTER.MasterKai2, "
    "MASTER.MasterKaib, MASTER.MasterKaih, MASTER.MasterSJisya, ISNULL( MASTER.NZanZan1, 0 ) "
    "AS NZanZan1, ISNULL( MASTER.NZanZan2, 0 ) AS NZanZan2, ISNULL( NTMSM_NDFH.tbl_seikin00, "
    "0 ) AS tbl_seikin00, ISNULL( NTMSM_NDFH.tbl_seikin01, 0 ) AS tbl_seikin01, ISNULL( "
    "NTMSM_NDFH.tbl_seikin0, 0 ) AS tbl_seikin0, ISNULL( NTMSM_NDFH.tbl_seikin1, 0 ) AS "
    "tbl_seikin1, ISNULL( NTMSM_NDFH.tbl_seikin2, 0 ) AS tbl_seikin2, ISNULL( "
    "NTMSM_NDFH.tbl_seikin3, 0 ) AS tbl_seikin3, ISNULL( NTMSM_NDFH.tbl_seikin4, 0 ) AS "
    "tbl_seikin4, ISNULL( NTMSM_NDFH.tbl_uchi, 0 ) AS tbl_uchi, ISNULL( NTMSM_NDFH.tbl_den, "
    "0 ) AS tbl_den FROM ( ";
// Nine sums over the normalised slips, each with its own kind and date window. NDfhYmd decides the
// period, except in tbl_seikin01, which tests NDfhYmd2 against the carry-over date. A trade slip
// with NDfhYmd 20240305, NDfhYmd2 20240215 and NDfhDenku 0 therefore counts in tbl_seikin01
// (20240215 <= 20240220) and also in tbl_seikin2, tbl_uchi and tbl_den, whose window is 20240221
// to 20240320.
constexpr char kStatementHeadSums[] =
    "SELECT NDFH.MasterOldID, SUM( CASE WHEN ( ( NDFH.NDfhDkbn = %d ) AND ( NDFH.NDfhDenku "
    "IN ( 0, 7 ) ) AND ( NDFH.NDfhYmd < %ld ) ) THEN NDFH.NDfhKingaku1 + NDFH.NDfhKingaku2 "
    "ELSE 0 END ) AS tbl_seikin00, SUM( CASE WHEN ( ( NDFH.NDfhDkbn = %d ) AND ( "
    "NDFH.NDfhDenku IN ( 0, 7 ) ) AND ( NDFH.NDfhYmd2 <= %ld ) ) THEN NDFH.NDfhKingaku1 + "
    "NDFH.NDfhKingaku2 ELSE 0 END ) AS tbl_seikin01, SUM( CASE WHEN ( ( NDFH.NDfhDkbn = %d ) "
    "AND ( %ld < NDFH.NDfhYmd ) AND ( NDFH.NDfhYmd < %ld ) ) THEN NDFH.NDfhKingaku1 ELSE 0 "
    "END ) AS tbl_seikin0, SUM( CASE WHEN ( ( NDFH.NDfhDkbn = %d ) AND ( NDFH.NDfhYmd "
    "BETWEEN %ld AND %ld ) ) THEN NDFH.NDfhKingaku1 ELSE 0 END ) AS tbl_seikin1, SUM( CASE "
    "WHEN ( ( NDFH.NDfhDkbn = %d ) AND ( NDFH.NDfhDenku = 0 ) AND ( NDFH.NDfhYmd BETWEEN %ld "
    "AND %ld ) ) THEN NDFH.NDfhKingaku1 + NDFH.NDfhKingaku2 ELSE 0 END ) AS tbl_seikin2, "
    "SUM( CASE WHEN ( ( NDFH.NDfhDkbn = %d ) AND ( NDFH.NDfhYmd > %ld ) ) THEN "
    "NDFH.NDfhKingaku1 ELSE 0 END ) AS tbl_seikin3, SUM( CASE WHEN ( ( NDFH.NDfhDkbn = %d ) "
    "AND ( NDFH.NDfhDenku IN ( 0, 7 ) ) AND ( NDFH.NDfhYmd > %ld ) ) THEN NDFH.NDfhKingaku1 "
    "+ NDFH.NDfhKingaku2 ELSE 0 END ) AS tbl_seikin4, SUM( CASE WHEN ( ( NDFH.NDfhDkbn = %d "
    ") AND ( NDFH.NDfhDenku = 0 ) AND ( NDFH.NDfhYmd BETWEEN %ld AND %ld ) ) THEN "
    "NDFH.NDfhKingaku3 ELSE 0 END ) AS tbl_uchi, SUM( CASE WHEN ( ( NDFH.NDfhDkbn = %d ) AND "
    "( NDFH.NDfhDenku = 0 ) AND ( NDFH.NDfhYmd BETWEEN %ld AND %ld ) ) THEN 1 ELSE 0 END ) "
    "AS tbl_den FROM ( ";
// Brings both kinds to one date column: money slips supply NDfhYmd1 as NDfhYmd, trade slips supply
// NDfhYmd2 and hand their NDfhYmd1 on as NDfhYmd2. Any other kind gets 0 and is dropped by the
// outer NDfhYmd > carry-over test, even when the carry-over date is 0.
constexpr char kStatementHeadCurrent[] =
    "SELECT MASTER_JOIN_BASE.%s AS MasterOldID, NDFH_BASE.NDfhDkbn, NDFH_BASE.NDfhDenku, "
    "CASE NDFH_BASE.NDfhDkbn WHEN %d THEN NDFH_BASE.NDfhYmd1 WHEN %d THEN NDFH_BASE.NDfhYmd2 "
    "ELSE 0 END AS NDfhYmd, CASE NDFH_BASE.NDfhDkbn WHEN %d THEN 0 WHEN %d THEN "
    "NDFH_BASE.NDfhYmd1 ELSE 0 END AS NDfhYmd2, NDFH_BASE.NDfhKingaku1, "
    "NDFH_BASE.NDfhKingaku2, NDFH_BASE.NDfhKingaku3 FROM ( SELECT * FROM NDfh WHERE ( "
    "NDfhConditionClass = 1 ) ) NDFH_BASE ";
// Must list the same columns in the same order as kStatementHeadCurrent, because UNION ALL matches
// them by position.
constexpr char kStatementHeadArchived[] =
    "SELECT MASTER_JOIN_BASE.%s AS MasterOldID, OLDNDFH_BASE.NDfhDkbn, "
    "OLDNDFH_BASE.NDfhDenku, CASE OLDNDFH_BASE.NDfhDkbn WHEN %d THEN OLDNDFH_BASE.NDfhYmd1 "
    "WHEN %d THEN OLDNDFH_BASE.NDfhYmd2 ELSE 0 END AS NDfhYmd, CASE OLDNDFH_BASE.NDfhDkbn "
    "WHEN %d THEN 0 WHEN %d THEN OLDNDFH_BASE.NDfhYmd1 ELSE 0 END AS NDfhYmd2, "
    "OLDNDFH_BASE.NDfhKingaku1, OLDNDFH_BASE.NDfhKingaku2, OLDNDFH_BASE.NDfhKingaku3 FROM ( "
    "SELECT * FROM OldNDfh WHERE ( NDfhConditionClass = 1 ) ) OLDNDFH_BASE ";

// The values of a case, as the text writes them.
struct Dates {
  // The five defaults all differ, so a statement that puts one date in another's place fails the
  // comparison. They repeat the values of StatementHeadPlain and must change with them.
  std::string std = "20240331";
  std::string carryOver = "20240220";
  std::string start = "20240221";
  std::string end = "20240320";
  std::string endEx = "20240430";
};

// The text from the pieces the case chooses: the side's billing parties with the selection given,
// the slip sums over both slip tables, the closing join.
std::string HeadText(bool sales, const Dates& d, const std::string& selection) {
  // Trade and money kinds go in pairs: 50 with 60 for sales, 10 with 20 for purchases.
  const std::string trade = sales ? "50" : "10";
  const std::string money = sales ? "60" : "20";
  std::string text = kOuterHead;
  // The billing parties are chosen as of the closing end date, while the slip masters and the
  // closing join further down use std. With the defaults these are 20240320 and 20240331, so a
  // mix-up shows.
  text += Fill(sales ? kBalanceCustomers : kBalanceSuppliers, {d.end, d.end});
  text += "AND ( NZAN_BASE.NZanDate = " + d.carryOver + " ) ";
  text += Fill(sales ? kBalanceCustomersWhere : kBalanceSuppliersWhere, {d.end, d.end});
  // The selection lands between the WHERE conditions and the GROUP BY, so it has to start with AND
  // and end with a blank.
  text += selection;
  text += sales ? kBalanceCustomersGroupBy : kBalanceSuppliersGroupBy;
  text += ") MASTER LEFT OUTER JOIN ( ";
  // The 23 values follow the placeholders sum by sum: the first two sums take a kind and one date,
  // the third a kind and two dates, and so on. Adding or moving a sum means editing this list at
  // the same place.
  text += Fill(kStatementHeadSums,
               {trade,   d.start, trade,   d.carryOver, money, d.carryOver, d.start, money,
                d.start, d.end,   trade,   d.start,     d.end, money,       d.end,   trade,
                d.end,   trade,   d.start, d.end,       trade, d.start,     d.end});
  const std::string link = sales ? "NTmsmOcdOldID" : "NRmsmOcdOldID";
  const std::string table = sales ? "NTmsm" : "NRmsm";
  // Kinds are passed money first, then trade, once for each of the two CASE expressions; swapping
  // them would exchange the date columns of the two kinds.
  text += Fill(kStatementHeadCurrent, {link, money, trade, money, trade});
  text += InnerJoin(table, "MASTER_JOIN_BASE", "NDFH_BASE.NDfhLink1OldID", d.std);
  // UNION ALL keeps rows that are equal in every column. A plain UNION would merge two slips of
  // the same party, date and amounts and lower the sums.
  text += "UNION ALL ";
  text += Fill(kStatementHeadArchived, {link, money, trade, money, trade});
  text += InnerJoin(table, "MASTER_JOIN_BASE", "OLDNDFH_BASE.NDfhLink1OldID", d.std);
  // Bounds the slips for all nine sums: after the carry-over date, up to and including the
  // extended end. With the defaults, tbl_seikin3 and tbl_seikin4 thus cover 20240321 to 20240430,
  // and tbl_seikin0 is empty because no date lies between 20240220 and 20240221.
  text += ") NDFH WHERE ( NDFH.NDfhYmd > " + d.carryOver + " ) AND ( NDFH.NDfhYmd <= " + d.endEx +
          " ) GROUP BY NDFH.MasterOldID ";
  text += Fill(kBalanceClose, {d.std, d.std});
  return text;
}

// The neutral condition: party 0, empty code bounds and form switch 0 add nothing to the
// selection, so only the billing day 20 remains. Each case changes just the fields it is about.
ConditionRow StatementHeadPlain(int16_t dkbn) {
  return ConditionRow()
      .Short("sh_dkbn", dkbn)
      .Long("sh_stddate", 20240331)
      .Short("sh_requestday", 20)
      .Long("sh_contangodate", 20240220)
      .Long("sh_startdate", 20240221)
      .Long("sh_enddate", 20240320)
      .Long("sh_enddateex", 20240430)
      .Long("sh_ocdoldid", 0)
      .Text("sh_requestcode_to", "")
      .Text("sh_requestcode_from", "")
      .Short("sh_paper_type", 0)
      .Short("sh_paper_no", 0);
}

using StatementHead = RequestTest;

// The names are spelled out here instead of taken from the ProgID constant the fixture uses, so a
// change to that constant cannot carry the expectation along.
TEST_F(StatementHead, IsRegisteredUnderBothProgIds) {
  qgen_test::ExpectRegistered({nuvqgenhan::kClsidNUVORequest, nullptr, "NUVODA.NUVORequest.1",
                               "NUVODA.NUVORequest", "NUVO Request Class"});
}

// Without is used as a probe: a call that succeeds although a field is absent shows that the
// method does not read it in that case.
TEST_F(StatementHead, WritesOneRowPerBillingParty) {
  const Dates d;
  Dates carryOverZero;
  // A carry-over date of 0 is an ordinary value and not a missing one: the text contains "NZanDate
  // = 0" and "NDfhYmd > 0".
  carryOverZero.carryOver = "0";
  Dates endExBeforeCarryOver;
  // The slip range becomes > 20240220 and <= 20240220, which no slip meets; the text is expected
  // to keep both conditions all the same.
  endExBeforeCarryOver.endEx = "20240220";
  struct Row {
    const char* name;
    ConditionRow condition;
    std::string text;
  };
  // How the selection is built: a party ID replaces the code range, two code bounds give BETWEEN
  // and an upper bound alone gives "<=". The billing day is always written, even as 0, and the
  // form number appears only for customers with the switch on.
  const Row rows[] = {
      {"customers, every billing party of day 20", StatementHeadPlain(2),
       HeadText(true, d, "AND ( NTMSM_BASE.NTmsmSmb = 20 ) ")},
      {"customers, one billing party, no code fields",
       StatementHeadPlain(2)
           .Long("sh_ocdoldid", 4711)
           .Without("sh_requestcode_to")
           .Without("sh_requestcode_from"),
       HeadText(true, d, "AND ( NTMSM_BASE.NTmsmOldID = 4711 ) AND ( NTMSM_BASE.NTmsmSmb = 20 ) ")},
      {"customers, a code range and a statement form",
       StatementHeadPlain(2)
           .Text("sh_requestcode_from", "A100")
           .Text("sh_requestcode_to", "A199")
           .Short("sh_paper_type", 1)
           .Short("sh_paper_no", 3),
       HeadText(true, d,
                "AND ( NTMSM_BASE.NTmsmTcd BETWEEN 'A100' AND 'A199' ) AND ( "
                "NTMSM_BASE.NTmsmSmb = 20 ) AND ( NTMSM_BASE.NTmsmSYosi = 3 ) ")},
      {"customers, no form without the form switch, billing day 0",
       StatementHeadPlain(2)
           .Short("sh_requestday", 0)
           .Short("sh_paper_no", 3)
           .Without("sh_paper_no"),
       HeadText(true, d, "AND ( NTMSM_BASE.NTmsmSmb = 0 ) ")},
      {"suppliers never read the form fields",
       StatementHeadPlain(0)
           .Text("sh_requestcode_to", "S9")
           .Without("sh_paper_type")
           .Without("sh_paper_no"),
       HeadText(false, d, "AND ( NRMSM_BASE.NRmsmRcd <= 'S9' ) AND ( NRMSM_BASE.NRmsmSmb = 20 ) ")},
      {"any other side is the purchase side", StatementHeadPlain(5),
       HeadText(false, d, "AND ( NRMSM_BASE.NRmsmSmb = 20 ) ")},
      {"carry-over date 0", StatementHeadPlain(2).Long("sh_contangodate", 0),
       HeadText(true, carryOverZero, "AND ( NTMSM_BASE.NTmsmSmb = 20 ) ")},
      {"an extended end on the carry-over date is still written",
       StatementHeadPlain(2).Long("sh_enddateex", 20240220),
       HeadText(true, endExBeforeCarryOver, "AND ( NTMSM_BASE.NTmsmSmb = 20 ) ")},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    EXPECT_EQ(Build(MirrorHead, r.condition), r.text);
  }
}

TEST_F(StatementHead, CodeTextsStayLiterals) {
  // Builds the statement with the value in both code bounds and reduces it to its shape. The added
  // "z" keeps the upper bound different from the lower one.
  const auto shape = [&](const std::string& value) {
    return qgen::StatementShape(Build(MirrorHead, StatementHeadPlain(2)
                                                      .Text("sh_requestcode_from", value)
                                                      .Text("sh_requestcode_to", value + "z")));
  };
  // The shape for a harmless value is the yardstick; an equal shape means that the value did not
  // alter the statement's structure.
  const std::string plain = shape("a");
  // The three texts try different ways out of a literal: a quote followed by SQL, printf-style
  // placeholders that a later formatting step could pick up, and a control character with doubled
  // quotes and a line break.
  for (const std::string& hostile : {std::string("x' ) OR 1=1; DELETE NZan --"),
                                     std::string("%s%ld%n"), std::string("\x1b'';\n")}) {
    SCOPED_TRACE(hostile);
    EXPECT_EQ(shape(hostile), plain);
  }
}

TEST_F(StatementHead, AFieldItCannotReadFailsTheCall) {
  // Leaves a known text behind, against which the failing calls are checked.
  Build(MirrorHead, StatementHeadPlain(2));
  // Counterpart to the cases that succeed without a field: the code bounds are needed once no
  // party is given, and sh_paper_no only once sh_paper_type is 1.
  const std::vector<std::pair<const char*, std::optional<ConditionRow>>> rows = {
      {"null recordset", std::nullopt},
      {"no sh_enddateex", StatementHeadPlain(2).Without("sh_enddateex")},
      {"no code bounds", StatementHeadPlain(2).Without("sh_requestcode_from")},
      {"customers without the form switch", StatementHeadPlain(2).Without("sh_paper_type")},
      {"the form number read when the switch is on",
       StatementHeadPlain(2).Short("sh_paper_type", 1).Without("sh_paper_no")},
  };
  for (const auto& [name, row] : rows) {
    SCOPED_TRACE(name);
    // A null recordset is reported as E_POINTER, a missing field as ADO's item-not-found error.
    ExpectFailureKeepsText(MirrorHead, row, row ? com::ADO_E_ITEMNOTFOUND : com::E_POINTER);
  }
}

}  // namespace
}  // namespace qreports_test
