/*
 * Describes the rate ledger to the common ledger builder and supplies the sub-selects it joins.
 * The ledger is the table Kake joined to two derived tables, one of trade partners and one of rate
 * groups. The description holds the fixed pieces of text and pointers to the functions that write
 * the sub-selects between them, all working from the same condition.
 */
#include "querygen/reports/KakeLedger/KakeLedger.h"

#include <cstdint>

#include "querygen/reports/common/PartnerLedgerQuery.h"
#include "querygen/reports/common/TradePartnerSelect.h"

namespace qgen {
namespace {

// Names the condition fields of the partner sub-select: three pairs, each with its from field
// before its to field, and the field with a part of the partner's name.
constexpr TradeLedgerFields kRateLedgerFields{"Kake",
                                              {{"sh_tkbn1from", "sh_tkbn1to"},
                                               {"sh_tkbn2from", "sh_tkbn2to"},
                                               {"sh_tkbn3from", "sh_tkbn3to"}},
                                              "sh_kakegroupmei"};

}  // namespace

// The pieces fit together by their brackets: selectList ends with an open one for the partners,
// tradeJoin closes it and opens the next for the groups, secondJoin closes that. The outer list
// reads columns such as KakeTradeCode and KakeGroupMei from the sub-selects, so a column renamed
// there must be renamed here too.
com::HRESULT CKakeLedger::SetCondition(ado::Recordset* pCondition) {
  static constexpr PartnerLedger kRateLedger{
      .table = "Kake",
      .selectList =
          "SELECT KakeID, KakeOldID, KakeDkbn, KakeTradeOldID, KakeTradeCode, "
          "KakeTradeName, KakeTradeLongName1, KakeTradeLongName2, KakeGroupOldID, "
          "KakeGroupCode, KakeGroupMei, KakeRate, KakeStartDate, KakeEndDate FROM Kake "
          "INNER JOIN ( ",
      .supplierTrade = &CKakeLedger::BuildSupplierTradeQuery,
      .customerTrade = &CKakeLedger::BuildCustomerTradeQuery,
      .tradeJoin = ") AS Trade ON ( KakeNTmsmOldID = Trade.KakeTradeOldID ) INNER JOIN ( ",
      .secondTable = &CKakeLedger::BuildKakeGroupQuery,
      .secondJoin = ") AS KakeGroup ON ( KakeKakeGroupOldID = KakeGroup.KakeGroupOldID ) ",
      .tradeCode = "KakeTradeCode",
      .secondCode = "KakeGroupCode",
  };
  return Store([&] { return MakePartnerLedgerQuery(kRateLedger, Condition(pCondition)); });
}

void CKakeLedger::BuildCustomerTradeQuery(const ConditionReader& condition, CQCraftman& q) {
  AppendTradePartnerSelect(q, condition, PartnerSide::kCustomer, kRateLedgerFields);
}

void CKakeLedger::BuildSupplierTradeQuery(const ConditionReader& condition, CQCraftman& q) {
  AppendTradePartnerSelect(q, condition, PartnerSide::kSupplier, kRateLedgerFields);
}

// Writes a complete SELECT without its brackets, which the description in SetCondition supplies.
// The windows and the code range hold for each print order.
void CKakeLedger::BuildKakeGroupQuery(const ConditionReader& condition, CQCraftman& q) {
  const int32_t date = condition.ReadConditionNumber("sh_stddate");
  q.Append("SELECT KakeGroupOldID, KakeGroupCode, KakeGroupMei FROM KakeGroup ");
  // Kind 3 writes the sub-select's WHERE without touching the ledger's WHERE flag.
  q.AddConditionFormat(kConnectorWhere, "( KakeGroupStartDate <= %ld AND %ld < KakeGroupEndDate ) ",
                       date, date);
  q.AddConditionFormat(kConnectorAnd,
                       "( KakeGroupRealStartDate <= %ld AND %ld < KakeGroupRealEndDate ) ", date,
                       date);
  auto [from, to] = condition.ReadConditionTextRange("sh_kakegroupfrom", "sh_kakegroupto");
  q.AddTextRange(kConnectorAnd, "KakeGroupCode", from, to);
  // The group's own filters belong to print order 0; print order 1 filters the partners instead.
  if (condition.ReadConditionNumber("sh_prtorder") != 0)
    return;
  // In print order 0 this field holds a group; 0 or a negative value sets no limit. Because of the
  // return above it is not taken for a group in another print order.
  const int32_t group = condition.ReadConditionNumber("sh_oldid");
  if (group > 0)
    q.AddCompare(kConnectorAnd, kOpEqual, "KakeGroupOldID", group);
  std::string name = condition.ReadConditionText("sh_kakegroupmei");
  q.AddLike(kConnectorAnd, "KakeGroupMei", name);
}

}  // namespace qgen
