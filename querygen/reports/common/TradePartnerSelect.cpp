/*
 * Writes the select of customers or suppliers that a ledger joins as its trade partner. One code
 * path serves both sides: a constant per side supplies table, columns and class kinds, and the
 * ledger's fields supply the output aliases and filter names. Joins are written first, with some
 * filters in their ON clauses, and the WHERE conditions follow.
 */
#include "querygen/reports/common/TradePartnerSelect.h"

#include <cstdint>

#include "querygen/builder/PartyMasters.h"

namespace qgen {
namespace {

struct SideStrings {
  const PartyMaster& party;
  int16_t classKinds[3];  // NEmsSkbn of the party's classes 1 to 3
  std::string_view auxiliaryTable;
};

constexpr SideStrings kCustomer{kCustomerMaster, {11, 12, 13}, "NTMS_HOJO1"};
constexpr SideStrings kSupplier{kSupplierMaster, {31, 32, 33}, "NRMS_HOJO1"};

constexpr int32_t kByPartner = 1;  // the print order that filters the partners

}  // namespace

// Conditions attach to whatever clause was written last, so the order of the calls decides where
// each one lands.
void AppendTradePartnerSelect(CQCraftman& q, const ConditionReader& condition, PartnerSide side,
                              const TradeLedgerFields& ledger) {
  const SideStrings& s = side == PartnerSide::kCustomer ? kCustomer : kSupplier;
  const int32_t date = condition.ReadConditionNumber("sh_stddate");
  const std::string_view m = s.party.table;
  const std::string_view a = ledger.aliasPrefix;
  // The blank before the second name part is doubled in the stored list.
  q.AddConditionFormat(kConnectorNone,
                       "SELECT %sOldID AS %sTradeOldID, %s AS %sTradeCode, %sShortName AS "
                       "%sTradeName, MatchPersonLastName AS %sTradeLongName1,  MatchPerson1stName "
                       "AS %sTradeLongName2 FROM %s ",
                       m, a, s.party.codeColumn, a, m, a, a, a, m);

  if (condition.ReadConditionNumber("sh_prtorder") == kByPartner) {
    // The conditions continue the ON clause of the join just written.
    for (int k = 0; k < 3; ++k) {
      // NEms is joined three times and needs an alias for each. For a customer, k = 0 gives Kbn1
      // with NEmsSkbn 11. The join is written even when the class has no bounds, so in this print
      // order a partner without a matching class row drops out.
      const std::string alias = CQCraftman::Format("Kbn%d", k + 1);
      q.AddJoin(kInnerJoin, "NEms", alias, "", s.party.classColumns[k]);
      q.AddShortCompare(kConnectorAnd, kOpEqual, alias + ".NEmsDkbn", 1);
      q.AddShortCompare(kConnectorAnd, kOpEqual, alias + ".NEmsSkbn", s.classKinds[k]);
      auto [from, to] =
          condition.ReadConditionTextRange(ledger.classFields[k][0], ledger.classFields[k][1]);
      q.AddTextRange(kConnectorAnd, alias + ".NEmsCode", from, to);
    }
  }
  q.AddJoin(kInnerJoin, s.auxiliaryTable, "Hojo1", "", s.party.oldIdColumn);
  q.AddJoin(kInnerJoin, "Match", "Match", "", "Hojo1MatchOldID");
  // The name pattern continues the ON clause of the Match join, so it must come directly after
  // that join.
  if (condition.ReadConditionNumber("sh_prtorder") == kByPartner) {
    std::string name = condition.ReadConditionText(ledger.nameField);
    q.AddLike(kConnectorAnd, "MatchPersonLastName", name);
  }
  // The customer's kind test opens the WHERE clause. Suppliers have no such test, so for them the
  // date condition below opens it, which is why its connector depends on the side.
  if (side == PartnerSide::kCustomer)
    q.AddShortInList(kConnectorWhere, "NTmsmMkbn", {0, 1});
  q.AddConditionFormat(side == PartnerSide::kCustomer ? kConnectorAnd : kConnectorWhere,
                       "( %sStartDate <= %ld AND %ld < %sEndDate ) ", m, date, date, m);
  q.AddConditionFormat(kConnectorAnd, "( %sRealStartDate <= %ld AND %ld < %sRealEndDate ) ", m,
                       date, date, m);
  auto [codeFrom, codeTo] = condition.ReadConditionTextRange("sh_tokuifrom", "sh_tokuito");
  q.AddTextRange(kConnectorAnd, s.party.codeColumn, codeFrom, codeTo);
  if (condition.ReadConditionNumber("sh_prtorder") == kByPartner) {
    // An id of 0 or less means no single partner is chosen, and the list is not narrowed.
    const int32_t partner = condition.ReadConditionNumber("sh_oldid");
    if (partner > 0)
      q.AddCompare(kConnectorAnd, kOpEqual, s.party.oldIdColumn, partner);
  }
}

}  // namespace qgen
