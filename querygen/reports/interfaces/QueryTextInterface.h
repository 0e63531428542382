// The methods every query interface of NuvQGenHan begins with, in the type library's order after
// IUnknown's: Clear and GetQueryString over the stored text. Each query interface derives from
// this base (one vtable, its own methods after these two) and adds its kIid and its
// text-building methods. The base has no IID of its own: no object answers for it.
#pragma once

#include <string>

#include "platform/com/HResult.h"
#include "platform/com/Unknown.h"

namespace nuvqgenhan {

class QueryTextInterface : public com::IUnknown {
 public:
  // Empties the stored text. Cannot fail.
  virtual com::HRESULT Clear() = 0;
  // A copy of the stored text. E_POINTER for a null pbstrQuery.
  virtual com::HRESULT GetQueryString(std::string* pbstrQuery) = 0;
};

}  // namespace nuvqgenhan
