/*
 * Supplies the price ledger's fixed texts and builder functions to MakePartnerLedgerQuery, which
 * makes the statement from them and the condition. One derived table gives the trading partner and
 * another the product; both are inner joined to NPms, so a price row without a match in either is
 * left out. The column aliases set in the derived tables are the names that the outer select list
 * and the code columns refer to.
 */
#include "querygen/reports/NPmsLedger/NPmsLedger.h"

#include <cstdint>
#include <vector>

#include "querygen/reports/common/PartnerLedgerQuery.h"
#include "querygen/reports/common/TradePartnerSelect.h"

namespace qgen {
namespace {

// BuildProductQuery reads the same class and name fields when sh_prtorder is 0, so a renamed field
// must change in both places.
constexpr TradeLedgerFields kPriceLedgerFields{"NPms",
                                               {{"sh_skbn1from", "sh_skbn1to"},
                                                {"sh_skbn2from", "sh_skbn2to"},
                                                {"sh_skbn3from", "sh_skbn3to"}},
                                               "sh_hinmei"};

}  // namespace

com::HRESULT CNPmsLedger::SetCondition(ado::Recordset* pCondition) {
  // The texts fit together by their parentheses: selectList opens the first derived table,
  // tradeJoin closes it and opens the second, and secondJoin closes that. A change to one text
  // must keep this balance.
  static constexpr PartnerLedger kPriceLedger{
      .table = "NPms",
      .selectList =
          "SELECT NPmsID, NPmsOldID, NPmsDkbn, NPmsTradeOldID, NPmsTradeCode, "
          "NPmsTradeName, NPmsTradeLongName1, NPmsTradeLongName2, NPmsNSmsmOldID, "
          "NPmsNSmsmCode, NPmsNSmsmName, NPmsNSmsmMkbn, NPmsNSmsmTketa, NPmsNSmsmHyo, "
          "NPmsNSmsmStan, NPmsCode, NPmsTanka, NPmsStartDate, NPmsEndDate FROM NPms "
          "INNER JOIN ( ",
      .supplierTrade = &CNPmsLedger::BuildSupplierTradeQuery,
      .customerTrade = &CNPmsLedger::BuildCustomerTradeQuery,
      .tradeJoin = ") AS Trade ON ( NPmsNTmsmOldID = Trade.NPmsTradeOldID ) INNER JOIN ( ",
      .secondTable = &CNPmsLedger::BuildProductQuery,
      .secondJoin = ") AS Shohin ON ( NPmsNSmsmOldID = Shohin.NSmsmOldID ) ",
      .tradeCode = "NPmsTradeCode",
      .secondCode = "NPmsNSmsmCode",
  };
  return Store([&] { return MakePartnerLedgerQuery(kPriceLedger, Condition(pCondition)); });
}

void CNPmsLedger::BuildCustomerTradeQuery(const ConditionReader& condition, CQCraftman& q) {
  AppendTradePartnerSelect(q, condition, PartnerSide::kCustomer, kPriceLedgerFields);
}

void CNPmsLedger::BuildSupplierTradeQuery(const ConditionReader& condition, CQCraftman& q) {
  AppendTradePartnerSelect(q, condition, PartnerSide::kSupplier, kPriceLedgerFields);
}

void CNPmsLedger::BuildProductQuery(const ConditionReader& condition, CQCraftman& q) {
  const int32_t date = condition.ReadConditionNumber("sh_stddate");
  // NSmsmOldID keeps its own name because the Shohin join tests it; the other columns take the
  // names used in selectList.
  q.Append(
      "SELECT NSmsmOldID, NSmsmScd AS NPmsNSmsmCode, NSmsmMkbn AS NPmsNSmsmMkbn, NSmsmTketa AS "
      "NPmsNSmsmTketa, NSmsmHyo AS NPmsNSmsmHyo, NSmsmStan AS NPmsNSmsmStan, ObjectName1 AS "
      "NPmsNSmsmName FROM NSmsm ");
  // Only a sh_prtorder of 0 applies the class ranges, the single product and the name. Other
  // values leave the system kind, both validity periods and the code range.
  const bool byProduct = condition.ReadConditionNumber("sh_prtorder") == 0;
  if (byProduct) {
    // Inner joins: with this print order only products with all three classes are listed.
    for (int n = 1; n <= 3; ++n) {
      // NEms is joined three times, so each join needs its own alias. For n = 2 this is Kbn2,
      // joined through NSmsmNEmsS2OldID with NEmsSkbn 22. The AND tests extend the join condition,
      // as WHERE is not written until after the last join.
      const std::string alias = CQCraftman::Format("Kbn%d", n);
      q.AddJoin(kInnerJoin, "NEms", alias, "", CQCraftman::Format("NSmsmNEmsS%dOldID", n));
      q.AddShortCompare(kConnectorAnd, kOpEqual, alias + ".NEmsDkbn", 1);
      q.AddShortCompare(kConnectorAnd, kOpEqual, alias + ".NEmsSkbn", static_cast<int16_t>(20 + n));
      auto [from, to] = condition.ReadConditionTextRange(CQCraftman::Format("sh_skbn%dfrom", n),
                                                         CQCraftman::Format("sh_skbn%dto", n));
      q.AddTextRange(kConnectorAnd, alias + ".NEmsCode", from, to);
    }
  }
  q.AddJoin(kInnerJoin, "Hojo2", "", "", "");
  q.AddJoin(kInnerJoin, "Object", "", "", "Hojo2ObjectOldID");
  // System kinds a side may trade: 0 always, 2 with suppliers, 1 with customers.
  std::vector<int16_t> kinds{0};
  // Side 0 gives the list 0, 2 and side 2 gives 0, 1; any other side leaves only 0.
  const int32_t side = condition.ReadConditionNumber("sh_kkbn");
  if (side == 0)
    kinds.push_back(2);
  else if (side == 2)
    kinds.push_back(1);
  q.AddShortInList(kConnectorWhere, "NSmsmSyskbn", kinds);
  // Both periods must contain sh_stddate, each with an exclusive end: a product whose end date
  // equals it is no longer listed.
  q.AddConditionFormat(kConnectorAnd, "( NSmsmStartDate <= %ld AND %ld < NSmsmEndDate ) ", date,
                       date);
  q.AddConditionFormat(kConnectorAnd, "( NSmsmRealStartDate <= %ld AND %ld < NSmsmRealEndDate ) ",
                       date, date);
  auto [from, to] = condition.ReadConditionTextRange("sh_shohinfrom", "sh_shohinto");
  q.AddTextRange(kConnectorAnd, "NSmsmScd", from, to);
  if (!byProduct)
    return;
  const int32_t product = condition.ReadConditionNumber("sh_oldid");
  // Zero or a negative number means no single product was chosen and adds no test.
  if (product > 0)
    q.AddCompare(kConnectorAnd, kOpEqual, "NSmsmOldID", product);
  std::string name = condition.ReadConditionText("sh_hinmei");
  q.AddLike(kConnectorAnd, "ObjectName1", name);
}

}  // namespace qgen
