// The line calculator: works out a slip line's quantity from the sales expression its product
// names (HanExph), from the line's pieces per case, cases and six quantity items.
// Created by CLSID; failures come back as HRESULT with error information.
#pragma once

#include <cstdint>
#include <string>

#include "platform/ado/Recordset.h"
#include "platform/com/Unknown.h"

namespace components {

using com::HRESULT;

class ILineCalculator : public com::IDispatch {
 public:
  static constexpr com::IID kIid = com::MakeGuid("{369589C3-BCC0-476D-A7D6-6DEA1F6DF157}");
  static constexpr int16_t kSalesKind = 50;
  static constexpr int16_t kOrderReceivedKind = 80;
  static constexpr int16_t kPurchaseOrderKind = 85;
  static constexpr int16_t kShipmentKind = 25;

  // `line`'s current row is a line of slip kind `kind` (50: layout "NDfID"; 80 and 85: layout
  // "NJucdID", the same columns named NJucd...; 25: layout "NSykdID", named NSykd...; any other
  // kind is refused); `column` names the
  // line's column the clerk changed ("" for none); `firstEntry` is set when a product was just
  // put on the line. The answer holds one row with NDfIri, NDfHako, NDfSuryo, NDfSItem1-3 and
  // NDfUItem1-3 (NJucd... for order lines, NSykd... for shipment lines) worked out, or no row when
  // the line has no sales expression (NDfHanExphID 0). The quantity is worked out on a first entry,
  // with no column, or when the expression reads the changed column; otherwise (a typed quantity, a
  // price) it comes back as sent. An expression that is missing or cannot be worked out (unknown
  // name, division by 0, overflow) is a failure.
  virtual HRESULT Calculate(int16_t kind, ado::Recordset* line, const std::string& column,
                            bool firstEntry, ado::RecordsetPtr& answer) = 0;
};
constexpr com::CLSID kClsidLineCalculator = com::MakeGuid("{FE2E963A-EDB1-46F0-95B4-FF7121A9CCD8}");

}  // namespace components
