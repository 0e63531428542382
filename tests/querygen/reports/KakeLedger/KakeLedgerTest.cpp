// The rate ledger with its trade partner and rate group sub-selects.
#include <string>

#include "tests/querygen/reports/KakeLedger/TradePartnerGolden.h"
#include "tests/querygen/reports/common/HostileTexts.h"
#include "tests/querygen/reports/common/QueryClassTest.h"

namespace {

using com::HRESULT;
using namespace qgen_test;

// Checks the exact SQL text that the rate ledger query builds from one condition row. The tests
// start from the open row of KakeLedgerRow, change single fields, pass it to Set and compare
// Text() with golden text. KakeLedgerText assembles that golden text from a partner sub-select
// (TradeText) and a rate group sub-select (GroupText), and side and print order decide which of
// the two carries the filters. The query object keeps the text of its last successful call, so the
// failure test has to store one before it makes the failing calls.
constexpr int32_t kKakeLedgerDate = 20240401;
const std::string kKakeLedgerDateText = std::to_string(kKakeLedgerDate);

class KakeLedger : public QueryClassTest<nuvqgenhan::INUVOKakeLedger> {
 protected:
  KakeLedger() : QueryClassTest(nuvqgenhan::kProgIdNUVOKakeLedger) {}

  // Returns the raw HRESULT so that tests can expect failures as well as success. The local
  // pointer holds the recordset until SetCondition has returned.
  HRESULT Set(const ConditionRow& row) {
    const ado::RecordsetPtr rs = row.Build();
    return query()->SetCondition(rs.get());
  }
};

// Every field the ledger and its sub-selects read, all open.
ConditionRow KakeLedgerRow(int16_t side, int16_t order) {
  ConditionRow row;
  row.Long("sh_stddate", kKakeLedgerDate)
      .Short("sh_kkbn", side)
      .Short("sh_prtorder", order)
      .Long("sh_oldid", 0);
  // An empty text leaves a bound or pattern open: no condition for it appears in the golden text.
  // The fields still have to exist, because a field that is read but missing fails the call.
  for (const char* field :
       {"sh_tkbn1from", "sh_tkbn1to", "sh_tkbn2from", "sh_tkbn2to", "sh_tkbn3from", "sh_tkbn3to",
        "sh_kakegroupmei", "sh_tokuifrom", "sh_tokuito", "sh_kakegroupfrom", "sh_kakegroupto"}) {
    row.Text(field, "");
  }
  return row;
}

std::string GroupText(const std::string& conditions) {
  // The four placeholders take the date once for each end of the two date windows. The conditions
  // are appended after Fill, not passed through it, because they may hold percent signs of their
  // own, as in LIKE '%x%'.
  return Fill(
             "SELECT KakeGroupOldID, KakeGroupCode, KakeGroupMei FROM KakeGroup WHERE ( "
             "KakeGroupStartDate <= %ld AND %ld < KakeGroupEndDate ) AND ( KakeGroupRealStartDate "
             "<= %ld AND %ld < KakeGroupRealEndDate ) ",
             {kKakeLedgerDateText, kKakeLedgerDateText, kKakeLedgerDateText, kKakeLedgerDateText}) +
         conditions;
}

std::string KakeLedgerText(const std::string& trade, const std::string& group, int side,
                           const std::string& order) {
  // Both sub-selects are inner joined to the rates, so a filter in either one also removes the
  // ledger rows of what it drops. The comparison is character for character, so spacing such as
  // ")AND (" must stay as it is.
  return "SELECT KakeID, KakeOldID, KakeDkbn, KakeTradeOldID, KakeTradeCode, KakeTradeName, "
         "KakeTradeLongName1, KakeTradeLongName2, KakeGroupOldID, KakeGroupCode, KakeGroupMei, "
         "KakeRate, KakeStartDate, KakeEndDate FROM Kake INNER JOIN ( " +
         trade + ") AS Trade ON ( KakeNTmsmOldID = Trade.KakeTradeOldID ) INNER JOIN ( " + group +
         ") AS KakeGroup ON ( KakeKakeGroupOldID = KakeGroup.KakeGroupOldID ) " +
         Fill(
             "WHERE ( KakeDkbn = %d ) AND ( KakeStartDate <= %ld AND %ld < KakeEndDate )AND ( "
             "KakeRealStartDate <= %ld AND %ld < KakeRealEndDate )",
             {std::to_string(side), kKakeLedgerDateText, kKakeLedgerDateText, kKakeLedgerDateText,
              kKakeLedgerDateText}) +
         order;
}

// Print order 0 sorts by partner first and 1 by rate group first; the case with print order 2
// passes an empty string, as no ORDER BY is written.
const std::string kKakeLedgerByPartner = "ORDER BY KakeTradeCode ASC, KakeGroupCode ASC ";
const std::string kByGroup = "ORDER BY KakeGroupCode ASC, KakeTradeCode ASC ";

TEST_F(KakeLedger, SideAndPrintOrderChooseSubSelectsFiltersAndOrder) {
  struct Row {
    const char* name;
    ConditionRow condition;
    std::string text;
  };
  // The same fields change their target with the print order. In the first case sh_oldid 12
  // becomes KakeGroupOldID = 12 and the partner class "A" is ignored; in the second sh_oldid 7
  // becomes NRmsmOldID = 7 and the name pattern moves to the partner. Equal bounds such as G1 to
  // G1 become one "=" condition.
  const Row rows[] = {
      {"customers by partner: the groups are filtered",
       KakeLedgerRow(2, 0)
           .Long("sh_oldid", 12)
           .Text("sh_kakegroupmei", "x")
           .Text("sh_tkbn1from", "A"),
       KakeLedgerText(TradeText({}, kKakeLedgerDateText),
                      GroupText("AND ( KakeGroupOldID = 12 ) AND ( KakeGroupMei LIKE '%x%' ) "), 2,
                      kKakeLedgerByPartner)},
      {"suppliers by group: the partners are filtered",
       KakeLedgerRow(0, 1)
           .Long("sh_oldid", 7)
           .Text("sh_kakegroupmei", "Co")
           .Text("sh_tkbn2to", "K")
           .Text("sh_tokuifrom", "S1")
           .Text("sh_kakegroupfrom", "G1")
           .Text("sh_kakegroupto", "G1"),
       KakeLedgerText(TradeText({.customer = false,
                                 .classJoins = true,
                                 .classRanges = {"", "AND ( Kbn2.NEmsCode <= 'K' ) ", ""},
                                 .name = "AND ( MatchPersonLastName LIKE '%Co%' ) ",
                                 .codeRange = "AND ( NRmsmRcd >= 'S1' ) ",
                                 .id = "AND ( NRmsmOldID = 7 ) "},
                                kKakeLedgerDateText),
                      GroupText("AND ( KakeGroupCode = 'G1' ) "), 0, kByGroup)},
      {"customers by group, class joins without ranges", KakeLedgerRow(2, 1),
       KakeLedgerText(TradeText({.classJoins = true}, kKakeLedgerDateText), GroupText(""), 2,
                      kByGroup)},
      {"another print order: no order and no filters on either side",
       KakeLedgerRow(2, 2)
           .Long("sh_oldid", 5)
           .Text("sh_kakegroupmei", "x")
           .Text("sh_tokuito", "T9"),
       KakeLedgerText(TradeText({.codeRange = "AND ( NTmsmTcd <= 'T9' ) "}, kKakeLedgerDateText),
                      GroupText(""), 2, "")},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // ASSERT ends the test here because after a failed call Text() would still be that of the row
    // before.
    ASSERT_EQ(Set(row.condition), com::S_OK);
    EXPECT_EQ(Text(), row.text);
  }
}

// Removing a field is the probe: reading a missing field gives ADO_E_ITEMNOTFOUND, so S_OK shows
// that the field was not needed for that print order.
TEST_F(KakeLedger, TheFiltersOfTheOtherPrintOrderAreNotRead) {
  // By partner the partners' classes are not read; with another print order neither the classes
  // nor the name pattern nor the one id.
  EXPECT_EQ(Set(KakeLedgerRow(0, 0).Without("sh_tkbn1to").Without("sh_tkbn3from")), com::S_OK);
  EXPECT_EQ(
      Set(KakeLedgerRow(0, 2).Without("sh_kakegroupmei").Without("sh_oldid").Without("sh_tkbn1to")),
      com::S_OK);
  // By group the partners' name pattern is read.
  EXPECT_EQ(Set(KakeLedgerRow(0, 1).Without("sh_kakegroupmei")), com::ADO_E_ITEMNOTFOUND);
}

TEST_F(KakeLedger, HostileTextsStayLiterals) {
  for (const HostileLikeText& h : HostileLikeTexts()) {
    SCOPED_TRACE(h.name);
    ASSERT_EQ(Set(KakeLedgerRow(2, 1)
                      .Text("sh_kakegroupmei", h.value)
                      .Text("sh_tokuifrom", h.value)
                      .Text("sh_kakegroupto", h.value)),
              com::S_OK);
    // One raw value goes into three fields but is expected in two forms: h.like inside the LIKE
    // pattern, h.quoted in the plain code comparisons.
    EXPECT_EQ(Text(), KakeLedgerText(
                          TradeText({.classJoins = true,
                                     .name = "AND ( MatchPersonLastName LIKE '%" + h.like + "%' ) ",
                                     .codeRange = "AND ( NTmsmTcd >= '" + h.quoted + "' ) "},
                                    kKakeLedgerDateText),
                          GroupText("AND ( KakeGroupCode <= '" + h.quoted + "' ) "), 2, kByGroup));
  }
}

TEST_F(KakeLedger, AFailingCallKeepsTheStoredText) {
  ASSERT_EQ(Set(KakeLedgerRow(2, 0)), com::S_OK);
  // Kept as the reference for the three failing calls below: a side that is neither 0 nor 2, a
  // null recordset and a missing field.
  const std::string stored = Text();
  // Another side would leave the partner table empty: no query.
  EXPECT_EQ(Set(KakeLedgerRow(1, 0)), com::E_INVALIDARG);
  EXPECT_EQ(query()->SetCondition(nullptr), com::E_POINTER);
  EXPECT_EQ(Set(KakeLedgerRow(2, 0).Without("sh_tokuito")), com::ADO_E_ITEMNOTFOUND);
  EXPECT_EQ(Text(), stored);
  // A reference date of another type is 0.
  ASSERT_EQ(Set(KakeLedgerRow(2, 0).Text("sh_stddate", "20240401")), com::S_OK);
  // The date was passed as text here, so its digits are not used. This call succeeds and replaces
  // the stored text, which is why it comes after the comparison with it.
  EXPECT_NE(Text().find("( KakeStartDate <= 0 AND 0 < KakeEndDate )"), std::string::npos);
}

}  // namespace
