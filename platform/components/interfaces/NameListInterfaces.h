// Short lists of codes and their names that the slip screens show beside a code field
// (NameList). Created by CLSID; failures come back as HRESULT with error information.
#pragma once

#include <cstdint>

#include "platform/ado/Recordset.h"
#include "platform/com/Unknown.h"

namespace components {

using com::HRESULT;

// List `list` as rows of "ListCode" (smallint) and "ListName" (nvarchar(40)), by code, as the
// company keeps them (the NameList table): list 10 the sales slip classes, 11 the purchase slip
// classes; a list the company keeps no names of has no rows. `a`, `b` and `d` are accepted and
// not used (callers pass 4, 0 and 0).
class IOutsideList : public com::IDispatch {
 public:
  static constexpr com::IID kIid = com::MakeGuid("{72686ABD-86D1-43A3-9989-9F1950F9949E}");
  static constexpr int32_t kSalesSlipClasses = 10;

  virtual HRESULT GetList(int32_t a, int32_t b, int32_t list, int32_t d,
                          ado::RecordsetPtr* rows) = 0;
};
constexpr com::CLSID kClsidNameList = com::MakeGuid("{E2342981-A506-4DF5-983B-DA7C46D5CD66}");

}  // namespace components
