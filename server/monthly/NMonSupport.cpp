/*
 * Turns missing input into coded errors and builds recordsets for the monthly totals classes.
 * RequireUserContext raises its error through Refuse, while RequireRows throws plain COM errors
 * and sets no error text. CopyRecordset moves the source's cursor, so a caller in the middle of a
 * row loop loses its place.
 */
#include "server/monthly/NMonSupport.h"

#include "platform/resource/MessageCatalogue.h"
#include "platform/schema/EmptyLayouts.h"
#include "server/framework/StepFailure.h"
#include "server/monthly/NuvNMonInterfaces.h"

namespace nmon {
namespace {

constexpr int32_t kNoUserContextMessage = 815;
constexpr int32_t kMessageCapacity = 512;  // UTF-16 units, the terminator included

}  // namespace

void Refuse(framework::ErrorText& errorText, com::HRESULT hr, std::string_view message,
            std::source_location where) {
  // The default of `where` is taken at the call, so the stored file and line are those of the code
  // that refuses; for RequireUserContext that is this file, not its caller.
  throw framework::StepFailure(
      errorText.Set(message, hr, where.file_name(), static_cast<int32_t>(where.line())));
}

void RequireUserContext(framework::ErrorText& errorText, const std::string& userContext) {
  if (!userContext.empty())
    return;
  std::string text;
  nvoresource::LoadMessageText(kNoUserContextMessage, kMessageCapacity, text);
  Refuse(errorText, nuvnmon::NMON_E_NO_USER_CONTEXT, text);
}

void RequireRows(const ado::Recordset* recordset) {
  if (recordset == nullptr)
    throw com::ComError(com::E_POINTER);
  if (HasNoRows(*recordset))
    throw com::ComError(com::E_INVALIDARG);
}

ado::RecordsetPtr CopyRecordset(ado::Recordset& source) {
  ado::RecordsetPtr copy = ado::Recordset::Create();
  const int32_t fieldCount = source.FieldCount();
  for (int32_t i = 0; i < fieldCount; ++i)
    copy->AppendField(source.Field(i));
  copy->Open();
  // An empty source returns here with the fields copied and no rows, before either cursor is
  // moved.
  if (HasNoRows(source))
    return copy;
  for (source.MoveFirst(); !source.IsEOF(); source.MoveNext()) {
    copy->AddNew();
    for (int32_t i = 0; i < fieldCount; ++i)
      copy->SetValue(i, source.GetValue(i));
    copy->Update();
  }
  source.MoveFirst();
  copy->MoveFirst();
  return copy;
}

ado::RecordsetPtr EmptyNMon() {
  ado::RecordsetPtr rows;
  framework::CheckComResult(nuvschema::MakeNMonRecordset(rows));
  return rows;
}

}  // namespace nmon
