#include "querygen/reports/ClaimList/ClaimListQuery.h"

#include <string_view>

#include "querygen/builder/BuilderError.h"
#include "querygen/builder/ConditionReader.h"
#include "querygen/builder/QCraftman.h"
#include "querygen/builder/StatementParties.h"

namespace qgen {

std::string MakeClaimListQuery(const ConditionReader& condition, int16_t kind) {
  const bool customers = kind == side::kCustomers;
  if (!customers && kind != side::kSuppliers) {
    ThrowInvalidArgument(CQCraftman::Format(
        "statement kind %d is neither 2 (customers) nor 0 (suppliers)", int32_t{kind}));
  }
  const PartyMaster& party = PartyMasterOf(customers);

  CQCraftman q;
  const int32_t endDate = condition.ReadConditionNumber("sh_enddate");
  q.SetStdDate(endDate);
  const KeyColumns key1 = ReadStatementKey(condition, "sh_goto_type", party);
  const KeyColumns key2 = ReadStatementKey(condition, "sh_betu_type", party);

  q.AddConditionFormat(
      kConnectorNone,
      "SELECT %s AS Key1ID, %s AS Key1Code, %s AS Key2ID, %s AS Key2Code, MST.%s AS "
      "NSstMstOldID, MST.%s AS NSstMstCode, NSST.NSstKaibi, NSST.NSstKai, NSST.NSstKaih, "
      "NSST.NSstSei, NSST.NSstNyu, NSST.NSstUri, NSST.NSstZei, NSST.NSstHakko FROM NSst NSST ",
      key1.id, key1.code, key2.id, key2.code, party.oldIdColumn, party.codeColumn);
  AddStatementPartyJoins(q, party);
  // The department hangs on the table name "SEEntry", which the database matches to the alias
  // SEENTRY.
  q.AddJoin(kInnerJoin, "Soshiki", "SOSHIKI", "SEEntry", "SEEntrySoshikiOldID");
  q.AddConditionFormat(kConnectorNone,
                       "WHERE ( NSST.NSstDkbn = %d ) AND ( ( NSST.NSstSei <> 0 ) OR ( "
                       "NSST.NSstNyu <> 0 ) OR ( NSST.NSstUri <> 0 ) ) ",
                       kind);

  // Only statements of exactly this period.
  const int32_t startDate = condition.ReadConditionNumber("sh_startdate");
  q.AddCompare(kConnectorAnd, kOpEqual, "NSST.NSstFrom", startDate);
  q.AddCompare(kConnectorAnd, kOpEqual, "NSST.NSstTo", endDate);

  if (customers) {
    q.AddShortCompare(kConnectorAnd, kOpEqual, "MST.NTmsmSmb",
                      condition.ReadConditionLowShort("sh_requestday"));
  } else if (kind == side::kSuppliers) {
    q.AddShortCompare(kConnectorAnd, kOpEqual, "MST.NRmsmSmb",
                      condition.ReadConditionLowShort("sh_paymentday"));
  }

  auto [from, to] = condition.ReadConditionTextRange("sh_hani1from_type", "sh_hani1to_type");
  q.AddTextRange(kConnectorAnd, key1.code, from, to);
  q.Append("ORDER BY Key1Code, Key2Code, NSstMstCode ");
  return q.GetText();
}

}  // namespace qgen
