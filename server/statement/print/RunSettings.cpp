/*
 * Fills the tables in the print state that the item rows are later written from: expansion item
 * digits, project names and tax codes. LoadRunSettings empties all three, looks at the condition
 * record, and reads the masters when the output is the form engine's with an item form. The
 * condition record, the output type and the billing state must therefore be set before the call. A
 * COM failure part way leaves the tables loaded up to then in place.
 */
#include "server/statement/print/RunSettings.h"

#include <string_view>

#include "platform/components/interfaces/ComponentIds.h"
#include "platform/components/interfaces/DataInterfaces.h"
#include "platform/components/interfaces/MasterQueryNumbers.h"
#include "platform/components/interfaces/SalesScreenInterfaces.h"
#include "server/statement/common/FieldReading.h"
#include "server/statement/common/StatementCall.h"
#include "server/statement/common/TaxCodeKinds.h"

namespace nsst {
namespace {

using framework::CheckComResult;

constexpr int32_t kPaymentOutput = 1059;

// With neither a row before nor after the cursor the recordset holds none, and ADO raises an error
// on MoveFirst there; callers test this before they loop.
bool Empty(const ado::RecordsetPtr& rows) {
  return !rows || (rows->IsBOF() && rows->IsEOF());
}

// The digit count a row of kind `kind` sets (0 to 5), or -1.
int DigitSlot(const PrintState& state, int16_t kind) {
  // Slots 0 to 2 are the S items, 3 to 5 the U items: kind 22 on a billing statement gives 3 + 22
  // - 21 = 4, the second U item.
  if (kind >= 11 && kind <= 13)
    return kind - 11;
  if (state.IsBilling() && kind >= 21 && kind <= 23)
    return 3 + kind - 21;
  if (state.outputType == kPaymentOutput && kind >= 31 && kind <= 33)
    return 3 + kind - 31;
  return -1;
}

void LoadItemDigits(PrintState& state) {
  auto items = CreateOutside<components::IExpansionItems>(components::kClsidExpansionItems);
  ado::RecordsetPtr rows;
  CheckComResult(Use(items).GetItems(1, 0, 0, rows));
  if (Empty(rows))
    return;
  for (rows->MoveFirst(); !rows->IsEOF(); rows->MoveNext()) {
    const int slot = DigitSlot(state, Flag(*rows, "HanExpItemSkbn"));
    if (slot >= 0)
      state.itemDigits[static_cast<size_t>(slot)] = Flag(*rows, "HanExpItemKeta");
  }
}

void LoadProjects(PrintState& state, const std::string& userContext) {
  auto master = CreateOutside<components::IMasterQuery>(components::kClsidProjectMasterComponent);
  components::QueryConditionsPtr query;
  CheckComResult(Use(master).CreateQuery(components::kQueryProjects, query));
  ado::RecordsetPtr rows;
  CheckComResult(master->OpenRecordset(query.get(), userContext, 3, 0, 1, rows));
  if (Empty(rows))
    return;
  for (rows->MoveFirst(); !rows->IsEOF(); rows->MoveNext()) {
    // emplace leaves an ID already in the map alone, so a later duplicate cannot replace the first
    // name.
    state.projects.emplace(ToLong(*rows, "PjID"),
                           ProjectName{Trimmed(*rows, "PjCode"), Trimmed(*rows, "PjName")});
  }
}

}  // namespace

void LoadRunSettings(PrintState& state, const std::string& userContext) {
  // The clearing stands before the early return, so a run that needs none of the tables does not
  // keep those of the run before.
  state.itemDigits = {};
  state.projects.clear();
  state.taxCodes.clear();
  const ado::Recordset& condition = *state.condition.get();
  const int16_t paper = Flag(condition, "SH_Yosi");
  if (Flag(condition, "SH_Out") != kFormEngineOutput || (paper != 0 && paper != 3 && paper != 6))
    return;
  LoadItemDigits(state);
  LoadProjects(state, userContext);
  state.taxCodes = ReadTaxCodeMaster(userContext);
}

}  // namespace nsst
