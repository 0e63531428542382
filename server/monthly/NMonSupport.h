// Small helpers shared by the monthly totals classes: creating outside components, taking
// recordset arguments, copying recordsets, reading amounts and ids from variants, and refusing a
// step with the server's own result code and text.
//
// Failures of outside components travel as framework::ComFailure (a com::ComError carrying the
// component's error information): the method frame logs and publishes them. A refusal of the
// server's own (Refuse) stores its text and throws framework::StepFailure: published, not logged.
#pragma once

#include <cstdint>
#include <source_location>
#include <string>
#include <string_view>

#include "platform/ado/Recordset.h"
#include "platform/classes/ClassRegistry.h"
#include "platform/com/ComPtr.h"
#include "platform/com/Currency.h"
#include "platform/com/HResult.h"
#include "platform/com/Variant.h"
#include "server/framework/ComFailure.h"
#include "server/framework/ErrorText.h"
#include "server/framework/MethodArguments.h"

namespace nmon {

// Stores `message` as the method's error text and throws StepFailure(hr).
[[noreturn]] void Refuse(framework::ErrorText& errorText, com::HRESULT hr, std::string_view message,
                         std::source_location where = std::source_location::current());
// Refuses with NMON_E_NO_USER_CONTEXT and message text 815 when `userContext` is empty.
void RequireUserContext(framework::ErrorText& errorText, const std::string& userContext);

// The interface T of a new instance of `clsid`. Throws ComFailure with the creation's code (and
// the error information it left) when it fails, E_POINTER when it hands back nothing.
template <class T>
com::ComPtr<T> CreateComponent(const com::CLSID& clsid) {
  com::ComPtr<T> object;
  framework::CheckComResult(com::CreateInstance(clsid, object));
  if (!object)
    throw framework::ComFailure(com::E_POINTER, std::nullopt);
  return object;
}

// The recordset behind a recordset argument (framework/MethodArguments.h).
using framework::RecordsetArgument;
// Throws ComError E_POINTER for a null recordset and E_INVALIDARG for one without rows.
void RequireRows(const ado::Recordset* recordset);
inline bool HasNoRows(const ado::Recordset& recordset) {
  return recordset.IsBOF() && recordset.IsEOF();
}

// A new, open recordset with the fields (name, type, size, attributes) and the rows of `source`,
// its cursor on the first row; the source's cursor ends on its first row too.
ado::RecordsetPtr CopyRecordset(ado::Recordset& source);
// An empty recordset of the NMon layout; throws the schema library's code.
ado::RecordsetPtr EmptyNMon();

inline bool IsMissing(const com::Variant& value) {
  return value.IsEmpty() || value.IsNull();
}

}  // namespace nmon
