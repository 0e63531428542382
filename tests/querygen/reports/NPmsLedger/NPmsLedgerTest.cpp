// The price ledger with its trade partner and product sub-selects.
#include <array>
#include <string>

#include "tests/querygen/reports/KakeLedger/TradePartnerGolden.h"
#include "tests/querygen/reports/common/HostileTexts.h"
#include "tests/querygen/reports/common/QueryClassTest.h"

namespace {

using com::HRESULT;
using namespace qgen_test;

constexpr int32_t kNPmsLedgerDate = 20240401;
// The same date as it stands in the expected texts, derived from the number so that the rows and
// the texts cannot differ.
const std::string kNPmsLedgerDateText = std::to_string(kNPmsLedgerDate);

class NPmsLedger : public QueryClassTest<nuvqgenhan::INUVONPmsLedger> {
 protected:
  NPmsLedger() : QueryClassTest(nuvqgenhan::kProgIdNUVONPmsLedger) {}

  HRESULT Set(const ConditionRow& row) {
    const ado::RecordsetPtr rs = row.Build();
    return query()->SetCondition(rs.get());
  }
};

// Every field the ledger and its sub-selects read, all open.
ConditionRow NPmsLedgerRow(int16_t side, int16_t order) {
  ConditionRow row;
  row.Long("sh_stddate", kNPmsLedgerDate)
      .Short("sh_kkbn", side)
      .Short("sh_prtorder", order)
      .Long("sh_oldid", 0);
  // The text fields are set although they filter nothing: an empty text is an open bound, whereas
  // an absent field fails, as the case without sh_shohinfrom shows.
  for (const char* field :
       {"sh_skbn1from", "sh_skbn1to", "sh_skbn2from", "sh_skbn2to", "sh_skbn3from", "sh_skbn3to",
        "sh_hinmei", "sh_tokuifrom", "sh_tokuito", "sh_shohinfrom", "sh_shohinto"}) {
    row.Text(field, "");
  }
  return row;
}

// The parts of the product sub-select that vary. The defaults describe side 0 without filters;
// side 2 needs system kinds 0 and 1 instead. classRanges[0] belongs to Kbn1, [1] to Kbn2 and [2]
// to Kbn3. Designated initializers must name the members in this order.
struct NPmsLedgerProducts {
  bool classJoins = false;
  std::array<std::string, 3> classRanges{};
  std::string systemKinds = "( NSmsmSyskbn IN ( 0, 2 ) ) ";
  std::string conditions{};  // code range, id and name, each with its "AND "
};

std::string ProductText(const NPmsLedgerProducts& p) {
  std::string text =
      "SELECT NSmsmOldID, NSmsmScd AS NPmsNSmsmCode, NSmsmMkbn AS NPmsNSmsmMkbn, NSmsmTketa AS "
      "NPmsNSmsmTketa, NSmsmHyo AS NPmsNSmsmHyo, NSmsmStan AS NPmsNSmsmStan, ObjectName1 AS "
      "NPmsNSmsmName FROM NSmsm ";
  // One class bound joins all three classes. Each range follows its own join and so extends that
  // ON clause instead of the WHERE: with sh_skbn3from = C, Kbn1 and Kbn2 are joined without a
  // range and Kbn3 gets >= 'C'.
  if (p.classJoins) {
    for (int k = 1; k <= 3; ++k) {
      const std::string n = std::to_string(k);
      // Ten placeholders are filled from left to right, eight with the class number and two with
      // the date. For k = 3 the last one turns 2%s into NEmsSkbn = 23.
      text += Fill(
          "INNER JOIN NEms Kbn%s ON  ( Kbn%s.NEmsOldID = NSmsmNEmsS%sOldID ) AND ( "
          "Kbn%s.NEmsStartDate <= %ld AND %ld < Kbn%s.NEmsEndDate ) AND ( Kbn%s.NEmsDkbn = 1 ) AND "
          "( Kbn%s.NEmsSkbn = 2%s ) ",
          {n, n, n, n, kNPmsLedgerDateText, kNPmsLedgerDateText, n, n, n, n});
      text += p.classRanges[k - 1];
    }
  }
  // Validity is half open: on 20240401 a row that starts that day counts and one that ends that
  // day does not.
  text += Fill(
      "INNER JOIN Hojo2  ON  ( Hojo2H2GroupCode = NSmsmGroupCode ) AND ( Hojo2MasterOldID = "
      "NSmsmOldID ) INNER JOIN Object  ON  ( ObjectOldID = Hojo2ObjectOldID ) AND ( "
      "ObjectStartDate <= %ld AND %ld < ObjectEndDate ) ",
      {kNPmsLedgerDateText, kNPmsLedgerDateText});
  // systemKinds opens the WHERE and so has no AND; whatever follows has to bring its own.
  text += "WHERE " + p.systemKinds;
  text += Fill(
      "AND ( NSmsmStartDate <= %ld AND %ld < NSmsmEndDate ) AND ( NSmsmRealStartDate <= "
      "%ld AND %ld < NSmsmRealEndDate ) ",
      {kNPmsLedgerDateText, kNPmsLedgerDateText, kNPmsLedgerDateText, kNPmsLedgerDateText});
  return text + p.conditions;
}

// Wraps the sub-selects as Trade and Shohin and joins them to NPms by id. Missing blanks belong to
// the expected text: )AND inside the filter, and ORDER BY straight after the last parenthesis. An
// empty order ends the text at that parenthesis.
std::string NPmsLedgerText(const std::string& trade, const std::string& products, int side,
                           const std::string& order) {
  return "SELECT NPmsID, NPmsOldID, NPmsDkbn, NPmsTradeOldID, NPmsTradeCode, NPmsTradeName, "
         "NPmsTradeLongName1, NPmsTradeLongName2, NPmsNSmsmOldID, NPmsNSmsmCode, NPmsNSmsmName, "
         "NPmsNSmsmMkbn, NPmsNSmsmTketa, NPmsNSmsmHyo, NPmsNSmsmStan, NPmsCode, NPmsTanka, "
         "NPmsStartDate, NPmsEndDate FROM NPms INNER JOIN ( " +
         trade + ") AS Trade ON ( NPmsNTmsmOldID = Trade.NPmsTradeOldID ) INNER JOIN ( " +
         products + ") AS Shohin ON ( NPmsNSmsmOldID = Shohin.NSmsmOldID ) " +
         Fill(
             "WHERE ( NPmsDkbn = %d ) AND ( NPmsStartDate <= %ld AND %ld < NPmsEndDate )AND ( "
             "NPmsRealStartDate <= %ld AND %ld < NPmsRealEndDate )",
             {std::to_string(side), kNPmsLedgerDateText, kNPmsLedgerDateText, kNPmsLedgerDateText,
              kNPmsLedgerDateText}) +
         order;
}

const std::string kNPmsLedgerByPartner = "ORDER BY NPmsTradeCode ASC, NPmsNSmsmCode ASC ";
const std::string kByProduct = "ORDER BY NPmsNSmsmCode ASC, NPmsTradeCode ASC ";

// The print order decides where sh_oldid, sh_hinmei and the class bounds go: to the products for
// 0, to the partners for 1. For 3 the given id and name are dropped. The code ranges stay with
// their own sub-select, so sh_shohinto still filters products in the by-product case. The side
// picks suppliers for 0 or customers for 2, and with them the product system kinds.
TEST_F(NPmsLedger, SideAndPrintOrderChooseSubSelectsFiltersAndOrder) {
  struct Row {
    const char* name;
    ConditionRow condition;
    std::string text;
  };
  const Row rows[] = {
      {"suppliers by partner: the products are filtered by their classes, id and name",
       NPmsLedgerRow(0, 0)
           .Long("sh_oldid", 31)
           .Text("sh_hinmei", "bolt")
           .Text("sh_skbn3from", "C")
           .Text("sh_shohinfrom", "P1")
           .Text("sh_shohinto", "P9"),
       NPmsLedgerText(
           TradeText({.customer = false, .aliasPrefix = "NPms"}, kNPmsLedgerDateText),
           ProductText({.classJoins = true,
                        .classRanges = {"", "", "AND ( Kbn3.NEmsCode >= 'C' ) "},
                        .conditions = "AND ( NSmsmScd BETWEEN 'P1' AND 'P9' ) AND ( "
                                      "NSmsmOldID = 31 ) AND ( ObjectName1 LIKE '%bolt%' ) "}),
           0, kNPmsLedgerByPartner)},
      {"customers by product: the partners are filtered by the same fields",
       NPmsLedgerRow(2, 1)
           .Long("sh_oldid", 31)
           .Text("sh_hinmei", "Co")
           .Text("sh_skbn1to", "K")
           .Text("sh_tokuito", "T9")
           .Text("sh_shohinto", "P9"),
       NPmsLedgerText(TradeText({.aliasPrefix = "NPms",
                                 .classJoins = true,
                                 .classRanges = {"AND ( Kbn1.NEmsCode <= 'K' ) ", "", ""},
                                 .name = "AND ( MatchPersonLastName LIKE '%Co%' ) ",
                                 .codeRange = "AND ( NTmsmTcd <= 'T9' ) ",
                                 .id = "AND ( NTmsmOldID = 31 ) "},
                                kNPmsLedgerDateText),
                      ProductText({.systemKinds = "( NSmsmSyskbn IN ( 0, 1 ) ) ",
                                   .conditions = "AND ( NSmsmScd <= 'P9' ) "}),
                      2, kByProduct)},
      {"another print order: no order and no filters on either side",
       NPmsLedgerRow(0, 3).Long("sh_oldid", 31).Text("sh_hinmei", "x"),
       NPmsLedgerText(TradeText({.customer = false, .aliasPrefix = "NPms"}, kNPmsLedgerDateText),
                      ProductText({}), 0, "")},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    ASSERT_EQ(Set(row.condition), com::S_OK);
    EXPECT_EQ(Text(), row.text);
  }
}

TEST_F(NPmsLedger, HostileTextsStayLiterals) {
  for (const HostileLikeText& h : HostileLikeTexts()) {
    SCOPED_TRACE(h.name);
    // Side 0 with order 0 sends one value to three places: the LIKE pattern for the product name,
    // the supplier code range and the class 2 bound. h.like is expected inside the pattern,
    // h.quoted inside the plain comparisons.
    ASSERT_EQ(Set(NPmsLedgerRow(0, 0)
                      .Text("sh_hinmei", h.value)
                      .Text("sh_tokuito", h.value)
                      .Text("sh_skbn2from", h.value)),
              com::S_OK);
    EXPECT_EQ(
        Text(),
        NPmsLedgerText(
            TradeText({.customer = false,
                       .aliasPrefix = "NPms",
                       .codeRange = "AND ( NRmsmRcd <= '" + h.quoted + "' ) "},
                      kNPmsLedgerDateText),
            ProductText({.classJoins = true,
                         .classRanges = {"", "AND ( Kbn2.NEmsCode >= '" + h.quoted + "' ) ", ""},
                         .conditions = "AND ( ObjectName1 LIKE '%" + h.like + "%' ) "}),
            0, kNPmsLedgerByPartner));
  }
}

TEST_F(NPmsLedger, AFailingCallKeepsTheStoredText) {
  // A good call comes first so that there is a text to lose; the bad side, the null pointer and
  // the missing field must leave it as it was.
  ASSERT_EQ(Set(NPmsLedgerRow(2, 0)), com::S_OK);
  const std::string stored = Text();
  EXPECT_EQ(Set(NPmsLedgerRow(3, 0)), com::E_INVALIDARG);
  EXPECT_EQ(query()->SetCondition(nullptr), com::E_POINTER);
  EXPECT_EQ(Set(NPmsLedgerRow(2, 0).Without("sh_shohinfrom")), com::ADO_E_ITEMNOTFOUND);
  EXPECT_EQ(Text(), stored);
}

}  // namespace
