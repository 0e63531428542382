/*
 * Writes the sub-select that gives a ledger its trade partners, from the customer or the supplier
 * master. The two sides differ in table, column names and class kinds, which a constant per side
 * holds, so one function serves both. Joins come first, with some filters placed in their ON
 * clauses, and the WHERE follows. Print order 1 adds the filters on classes, name and single
 * partner; dates and code range apply in each order.
 */
#include "querygen/reports/KakeLedger/TradePartnerSelect.h"

#include <cstdint>

namespace qgen {
namespace {

// classKeys and classKinds run in parallel: entry k of both describes the same class, so they must
// be kept in the same order.
struct SideStrings {
  std::string_view master;  // NTmsm or NRmsm
  std::string_view codeColumn;
  std::string_view classKeys[3];
  int16_t classKinds[3];
  std::string_view auxiliaryTable;
};

constexpr SideStrings kCustomer{"NTmsm",
                                "NTmsmTcd",
                                {"NTmsmNEmsT1OldID", "NTmsmNEmsT2OldID", "NTmsmNEmsT3OldID"},
                                {11, 12, 13},
                                "NTMS_HOJO1"};
constexpr SideStrings kSupplier{"NRmsm",
                                "NRmsmRcd",
                                {"NRmsmNEmsR1OldID", "NRmsmNEmsR2OldID", "NRmsmNEmsR3OldID"},
                                {31, 32, 33},
                                "NRMS_HOJO1"};

constexpr int32_t kByPartner = 1;  // the print order that filters the partners

std::string Column(std::string_view master, std::string_view suffix) {
  return std::string(master) + std::string(suffix);
}

}  // namespace

// Column names are put together from the master's name and a suffix, and the results are renamed
// with the ledger's prefix so that both sides deliver the same columns. For a customer and the
// prefix Kake, NTmsmTcd comes out as KakeTradeCode.
void AppendTradePartnerSelect(CQCraftman& q, const ConditionReader& condition, TradeSide side,
                              const TradeLedgerFields& ledger) {
  const SideStrings& s = side == TradeSide::kCustomer ? kCustomer : kSupplier;
  const int32_t date = condition.ReadConditionNumber("sh_stddate");
  const std::string_view m = s.master;
  const std::string_view a = ledger.aliasPrefix;
  // The blank before the second name part is doubled in the stored list.
  q.AddConditionFormat(kConnectorNone,
                       "SELECT %sOldID AS %sTradeOldID, %s AS %sTradeCode, %sShortName AS "
                       "%sTradeName, MatchPersonLastName AS %sTradeLongName1,  MatchPerson1stName "
                       "AS %sTradeLongName2 FROM %s ",
                       m, a, s.codeColumn, a, m, a, a, a, m);

  if (condition.ReadConditionNumber("sh_prtorder") == kByPartner) {
    // The conditions continue the ON clause of the join just written.
    for (int k = 0; k < 3; ++k) {
      // The same table NEms is joined three times, as Kbn1 to Kbn3, so each of its columns below
      // has to carry the alias. The joins are inner ones: in this print order a partner lacking
      // any of the three class rows is left out.
      const std::string alias = CQCraftman::Format("Kbn%d", k + 1);
      q.AddJoin(kInnerJoin, "NEms", alias, "", s.classKeys[k]);
      q.AddShortCompare(kConnectorAnd, kOpEqual, alias + ".NEmsDkbn", 1);
      q.AddShortCompare(kConnectorAnd, kOpEqual, alias + ".NEmsSkbn", s.classKinds[k]);
      std::string to = condition.ReadConditionText(ledger.classFields[k][1]);
      std::string from = condition.ReadConditionText(ledger.classFields[k][0]);
      q.AddTextRange(kConnectorAnd, alias + ".NEmsCode", from, to);
    }
  }
  // Must precede the join of Match, which starts from Hojo1MatchOldID. The alias Hojo1 hides which
  // side's table is read, so the code below it is the same for both.
  q.AddJoin(kInnerJoin, s.auxiliaryTable, "Hojo1", "", Column(m, "OldID"));
  q.AddJoin(kInnerJoin, "Match", "Match", "", "Hojo1MatchOldID");
  if (condition.ReadConditionNumber("sh_prtorder") == kByPartner) {
    std::string name = condition.ReadConditionText(ledger.nameField);
    // Continues the ON clause of Match, so no other join may come between the two.
    q.AddLike(kConnectorAnd, "MatchPersonLastName", name);
  }
  // Only the customer side has this test, and there it opens the WHERE; on the supplier side the
  // date window has to open it, hence the choice of connector in the next call. Each side thus
  // writes WHERE exactly once.
  if (side == TradeSide::kCustomer)
    q.AddShortInList(kConnectorWhere, "NTmsmMkbn", {0, 1});
  q.AddConditionFormat(side == TradeSide::kCustomer ? kConnectorAnd : kConnectorWhere,
                       "( %sStartDate <= %ld AND %ld < %sEndDate ) ", m, date, date, m);
  q.AddConditionFormat(kConnectorAnd, "( %sRealStartDate <= %ld AND %ld < %sRealEndDate ) ", m,
                       date, date, m);
  std::string codeTo = condition.ReadConditionText("sh_tokuito");
  std::string codeFrom = condition.ReadConditionText("sh_tokuifrom");
  // Both sides read their code range from the same two fields; only the column differs, NTmsmTcd
  // or NRmsmRcd.
  q.AddTextRange(kConnectorAnd, s.codeColumn, codeFrom, codeTo);
  if (condition.ReadConditionNumber("sh_prtorder") == kByPartner) {
    const int32_t partner = condition.ReadConditionNumber("sh_oldid");
    // A value of 0 or below means all partners.
    if (partner > 0)
      q.AddCompare(kConnectorAnd, kOpEqual, Column(m, "OldID"), partner);
  }
}

}  // namespace qgen
