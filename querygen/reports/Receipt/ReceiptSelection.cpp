/*
 * Keeps the branches alike in their Key1 columns, key joins and selection. Columns and joins must
 * decide alike whether a branch can carry Key1, since a column without its join would name an
 * unknown alias. The joins go in before the selection, whose ranges refer to them.
 */
#include "querygen/reports/Receipt/ReceiptSelection.h"

#include "platform/com/HResult.h"
#include "querygen/builder/ConditionReader.h"
#include "querygen/builder/ReportKeys.h"
#include "querygen/builder/SlipQCraftman.h"

namespace qgen {
Key1Columns ReadKey1Columns(const CSlipQCraftman& builder, const ConditionReader& condition) {
  const int16_t kind = condition.ReadConditionLowShort("sh_goto_type");
  return NamingKeyField("sh_goto_type", [&] {
    return Key1Columns{builder.GetOldIdColumn(kind), builder.GetIdColumn(kind),
                       builder.GetCodeColumn(kind)};
  });
}

Key1Columns ReadLaterBranchKey1Columns(const CSlipQCraftman& builder,
                                       const ConditionReader& condition) {
  // Asks about the joins first; a key that can be joined may still lack a column, which the
  // handler below turns into the same NULLs.
  if (!builder.CanJoinKey(condition.ReadConditionLowShort("sh_goto_type")))
    return Key1Columns{"NULL", "NULL", "NULL"};
  try {
    return ReadKey1Columns(builder, condition);
  } catch (const com::ComError& e) {
    // The first branch resolved the key already, or the call failed there.
    if (e.hr() != com::E_INVALIDARG)
      throw;
    return Key1Columns{"NULL", "NULL", "NULL"};
  }
}

void AddReceiptKeyJoins(CSlipQCraftman& branch, const ConditionReader& condition,
                        bool laterBranch) {
  // With laterBranch false, a key that cannot be joined still reaches AddKeyJoins, which refuses
  // it instead of skipping it.
  const int16_t key1 = condition.ReadConditionLowShort("sh_goto_type");
  // A later branch selects NULL for a Key1 it cannot carry (ReadLaterBranchKey1Columns).
  if (key1 != key::kProduct && !(laterBranch && !branch.CanJoinKey(key1)))
    NamingKeyField("sh_goto_type", [&] { branch.AddKeyJoins(key1); });
  // Joined without regard to sh_selectcreatemode, so also when the selection goes by OldIDs.
  for (const char* field : {"sh_koumoku1_type", "sh_koumoku2_type", "sh_koumoku3_type"}) {
    if (condition.ReadConditionLowShort(field) != key::kProduct)
      AddKeyJoinsOf(branch, condition, {field});
  }
}

void AddReceiptSelection(CSlipQCraftman& branch, const ConditionReader& condition,
                         std::string_view warehouseOldId, std::string_view productOldId) {
  // Values 3 and 7 give warehouse = 3 and product = 7; the return leaves the range fields out of
  // the selection.
  if (condition.ReadConditionNumber("sh_selectcreatemode") == 0) {
    branch.AppendCondition(1,
                           CQCraftman::MakeCompare(kOpEqual, warehouseOldId,
                                                   condition.ReadConditionNumber("sh_soukooldid")));
    branch.AppendCondition(
        1, CQCraftman::MakeCompare(kOpEqual, productOldId,
                                   condition.ReadConditionNumber("sh_shohinoldid")));
    return;
  }
  AppendKeyRanges(branch, condition, {.projectGroups = false, .equalityForEqualBounds = true});
}

}  // namespace qgen
