// The arguments of a business class's COM methods as their bodies take them. A client hands a
// recordset as a DISPATCH object; a body asks for the recordset it carries here, once for every
// server class.
#pragma once

#include <initializer_list>
#include <utility>

#include "platform/ado/Recordset.h"
#include "platform/com/Unknown.h"
#include "platform/com/Variant.h"

namespace framework {

// The recordset `argument` carries: null for a null argument and for an object that is no
// recordset (E_NOINTERFACE); any other failure of QueryInterface is raised as a COM error with
// its code (CheckComResult).
ado::RecordsetPtr RecordsetArgument(com::IDispatch* argument);

// Empties the in-out VARIANTs (a null one is passed over): they read as empty whatever the caller
// passed in, and stay so after a failure.
void ClearAll(std::initializer_list<com::Variant*> outs);

// A method that hands back one value through `out`: E_POINTER for a null `out`, without running
// `call`; `call(T*)` fills a value of the method's own, and `out` is written only when the call
// ended well, so that a call that fails late hands out nothing. The answer is the call's.
template <class T, class Call>
com::HRESULT HandOutOnSuccess(T* out, Call&& call) {
  if (out == nullptr)
    return com::E_POINTER;
  T value{};
  const com::HRESULT hr = std::forward<Call>(call)(&value);
  if (com::SUCCEEDED(hr))
    *out = std::move(value);
  return hr;
}

// The same for a method whose `out` reads as empty (a null reference, 0) from the start: after a
// failure it holds nothing, whatever the caller passed in.
template <class T, class Call>
com::HRESULT ClearedUntilSuccess(T* out, Call&& call) {
  if (out == nullptr)
    return com::E_POINTER;
  *out = T{};
  return HandOutOnSuccess(out, std::forward<Call>(call));
}

}  // namespace framework
