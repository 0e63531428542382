// What the detail list screens read through outside components: the rows of a detail list and
// the project classes that name the project items. Created by CLSID; failures come back as
// HRESULT with error information.
#pragma once

#include <cstdint>
#include <string>

#include "platform/ado/Recordset.h"
#include "platform/com/ComPtr.h"
#include "platform/com/Unknown.h"

namespace components {

using com::HRESULT;

// The rows of one detail list, already ordered, grouped and totalled, handed out in batches.
//
// `OpenDetails` runs the condition (the current row of a one-row recordset of sh_... items) for
// a screen kind (0 sales slips, 1 purchase slips, 2 shipment slips) and keeps its rows;
// `GetNextRows` hands out the next `count` of them (fewer at the end, none after it) as a
// recordset of the layout "NDfDtLockFlg"; `IsEndOfRows` answers true (-1) once every row has
// been handed out. Calls of one object come one at a time (the screens call it from one thread
// at a time).
//
// Row types (NDfDtRowType):
//   1 heading of a first-level group, 2 heading of a second-level group, 3 detail line,
//   4 slip total, 5 second-level total, 6 first-level total, 7 grand total,
//   8, 10, 12, 14 the tax-rate breakdown (one row a rate) of a slip, a second-level group, a
//   first-level group and the whole list; 9, 11, 13, 15 their tax totals.
//   Tax rows (8 to 15) come in the sales and purchase lists only.
class IDetailRowSource : public com::IDispatch {
 public:
  static constexpr com::IID kIid = com::MakeGuid("{2CF1AAB2-892F-4B54-8367-4770348C0D7E}");
  static constexpr int32_t kSalesList = 0;
  static constexpr int32_t kPurchaseList = 1;
  static constexpr int32_t kShipmentList = 2;

  virtual HRESULT OpenDetails(ado::Recordset* condition, int32_t screenKind) = 0;
  // `rows` gets an object that answers for the ADO recordset (null when none is left).
  virtual HRESULT GetNextRows(int32_t count, com::ComPtr<com::IUnknown>& rows) = 0;
  virtual HRESULT IsEndOfRows(int16_t* end) = 0;
};
constexpr com::CLSID kClsidDetailRowSource =
    com::MakeGuid("{0E036CE6-73BA-46ED-A5F2-BE6BD7AD9E57}");

// The project classes of the three project items: one row a project item in the item's order
// (PjClassCode, PjClassShortName); fewer rows when the company uses fewer. The arguments are
// accepted and not used (callers pass 1, 0, "", "").
class IOutsideProjectClasses : public com::IDispatch {
 public:
  static constexpr com::IID kIid = com::MakeGuid("{70D6988D-1710-44D8-84F3-E6366EDEA95D}");
  virtual HRESULT GetProjectClasses(int32_t a, int32_t b, const std::string& c,
                                    const std::string& d, ado::RecordsetPtr& rows) = 0;
};
constexpr com::CLSID kClsidOutsideProjectClasses =
    com::MakeGuid("{DAFD85A7-B275-4E91-A0AB-9E9334D092EE}");

// The detail lists' print output object (INUVOOutputImage): the pages of a list built from the
// rows the row source gives for the list's main conditions.
constexpr com::CLSID kClsidDetailListOutput =
    com::MakeGuid("{3283715C-802F-4480-BE17-6BFCA709B291}");

}  // namespace components
