/*
 * Keeps a slip that is sent twice from being stored twice, by looking up the caller's key before
 * the write and inserting it afterwards. Both steps take the key from the current request and put
 * it to the same test, so within one call scope they either both act or both return without
 * touching the table. The number series call supplies the user context, the error text and the
 * refusal codes.
 */
#include "server/framework/RegistrationKeys.h"

#include <string>

#include "platform/ado/AppendRow.h"
#include "platform/complus/CallScope.h"
#include "platform/complus/RequestKey.h"
#include "platform/components/interfaces/ComponentIds.h"
#include "platform/components/interfaces/DataInterfaces.h"
#include "platform/database/TableNumbers.h"
#include "platform/schema/EmptyLayouts.h"
#include "server/framework/ComFailure.h"
#include "server/framework/ComponentCreation.h"
#include "server/framework/ComponentQuery.h"
#include "server/framework/NumberSeries.h"
#include "server/framework/StepMessages.h"

namespace framework {
namespace {

// A key the current call names its own slip by (none inside a call another server's write runs in).
bool KeyOfThisCall(std::string_view key) {
  // Without the scope test, a write made inside another one could be refused for, or store, the
  // key that names the outer slip.
  return !key.empty() && complus::CallScope::InOutermostScope();
}

}  // namespace

void RefuseStoredRegistrationKey(const NumberSeriesCall& call, com::HRESULT storedRefusal) {
  const std::string key = complus::RequestKey::Current();
  if (!KeyOfThisCall(key))
    return;
  const auto keys = CreateComponent<components::ITableQueryFactory>(
      components::kClsidSlipNumberTableComponent, call.errorText, call.createRefusal);
  const ado::RecordsetPtr stored = ComponentQuery::Rows(*keys, database::kTableRegistKey)
                                       .Equal("RegistKeyValue", com::Variant(key))
                                       .Columns({"RegistKeyValue"})
                                       .Open(call.userContext, 3, 3, 1);
  if (!stored->IsEOF())
    RaiseStep(call.errorText, storedRefusal, "この伝票は登録済みです。");
}

void StoreRegistrationKey(const NumberSeriesCall& call, std::string_view programClass,
                          int32_t slipId) {
  const std::string key = complus::RequestKey::Current();
  if (!KeyOfThisCall(key))
    return;
  ado::RecordsetPtr row;
  // A success code that leaves no row is refused too, since the row is dereferenced next.
  if (com::FAILED(nuvschema::MakeEmptyRecordset("RegistKey", row)) || !row)
    RaiseStep(call.errorText, call.schemaRefusal, kCreateSchemaMessage);
  ado::AppendRow(*row, {{"RegistKeyValue", com::Variant(key)},
                        {"RegistKeyProgramClass", com::Variant(std::string(programClass))},
                        {"RegistKeySlipID", com::Variant(slipId)}});
  // A failed insert is raised rather than ignored, so the caller does not go on as if the key had
  // been stored.
  const auto writer = CreateComponent<components::IRecordWriter>(
      components::kClsidSlipNumberTableComponent, call.errorText, call.createRefusal);
  // Two callers with the same key at once: the table's key refuses the second one's insert.
  CheckComResult(
      writer->InsertRecords(call.userContext, database::kTableRegistKey, row.get(), 0, 1, nullptr));
}

}  // namespace framework
