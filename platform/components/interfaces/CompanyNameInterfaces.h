// The company names a slip print may carry in place of the customer's own choice
// (CompanyNameSource). Created by CLSID; failures come back as HRESULT with error information.
#pragma once

#include <cstdint>

#include "platform/ado/Recordset.h"
#include "platform/com/Unknown.h"

namespace components {

using com::HRESULT;

// The name set `number` (from 1) as one row of the own company's record (MyComp columns) in
// force today; no row for a number the company has no set of. The company keeps one set: number
// 1. `a`, `b` and `c` are accepted and not used (callers pass 0, 0, 1).
class ICompanyNames : public com::IDispatch {
 public:
  static constexpr com::IID kIid = com::MakeGuid("{AB3F4B12-9D2C-4740-80CA-05793F227EB9}");
  virtual HRESULT GetCompanyName(int32_t a, int32_t b, int32_t c, int32_t number,
                                 ado::RecordsetPtr* rows) = 0;
};
constexpr com::CLSID kClsidCompanyNameSource =
    com::MakeGuid("{A13D7ED0-21A7-4057-B1D5-A6DFDDAD731F}");

}  // namespace components
