/*
 * Prepares a COM method's arguments for its body, asking an object for its recordset interface and
 * resetting out VARIANTs.
 */
#include "server/framework/MethodArguments.h"

#include "server/framework/ComFailure.h"

namespace framework {

ado::RecordsetPtr RecordsetArgument(com::IDispatch* argument) {
  ado::RecordsetPtr recordset;
  if (argument == nullptr)
    return recordset;
  const com::HRESULT hr = argument->QueryInterface(ado::Recordset::kIid, recordset.put_void());
  // Answered before CheckComResult, so an object of another kind reads as no recordset.
  if (hr == com::E_NOINTERFACE)
    return nullptr;
  CheckComResult(hr);
  return recordset;
}

void ClearAll(std::initializer_list<com::Variant*> outs) {
  for (com::Variant* out : outs) {
    if (out != nullptr)
      *out = com::Variant();
  }
}

}  // namespace framework
