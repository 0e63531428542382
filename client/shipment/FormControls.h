// The controls of the shipment form, by their control ids: the header captions and read-only
// fields, the shipment date, the reference and command buttons, the partner, direct-delivery and
// detail grids, the totals captions and the slip-level tax row. Made once when the form is
// created; the layout places them.
#pragma once

#include <array>
#include <cstdint>

#include "client/common/NuvButton.h"
#include "client/common/NuvDateTimeCtrl.h"
#include "client/common/NuvEdit.h"
#include "client/common/NuvTbl2.h"
#include "client/common/StaticCaption.h"
#include "client/common/StaticEx.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Static.h"

namespace j9460 {

struct FormControls {
  // The totals captions 1050 to 1063: a label and its value in turn.
  static constexpr int32_t kFirstTotal = 1050;
  static constexpr int kTotals = 14;

  // Creates every control in `parent` (at the origin; the layout moves them).
  void Create(ui::CWnd* parent);
  nuvclient::CStaticCaption& total(int32_t id) {
    return totals[static_cast<size_t>(id - kFirstTotal)];
  }
  // The disabled spare edit laid over `field`, the number field that cannot be used; parked
  // off the form again.
  void PutSpareOver(nuvclient::CStaticEx& field);
  void ParkSpare();
  // Where the keyboard goes on a slip the clerk may not change, in the order Tab walks them:
  // those the clerk can use of 検索終了, リセット (opened for one slip) and the lines.
  std::array<ui::CWnd*, 3> ReadOnlyStops() { return {&btnEndSearch, &btnReset, &gridDetail}; }

  ui::CStatic autoNumber;  // 1000: the note after a registration
  nuvclient::CStaticCaption capShipDate, capSlipNo, capCustomer, capEstimateNo, capOrderNo,
      capDirectDest, capContact, capStaff, capStaffName, capDept, capDeptName, capProject2,
      capProject2Name, capProject3, capProject3Name, capMemo, capClassCode, capSlipClass,
      capTaxKind;
  std::array<nuvclient::CStaticCaption, kTotals> totals;
  nuvclient::CStaticEx editSlipNo, editCustomer, editEstimateNo, editOrderNo, editDirectDest,
      editContact, editStaff, editDept, editProject2, editProject3, editMemo, editClassCode,
      editSlipClass, editSpare;
  nuvclient::CNuvDateTimeCtrl dateShip;
  nuvclient::CNuvButton btnCustomerRef, btnEstimateRef, btnOrderRef, btnDirectDestRef, btnStaffRef,
      btnDeptRef, btnProject2Ref, btnProject3Ref, btnMemoRef, btnEndSearch, btnRegister, btnReset,
      btnHidden;
  nuvclient::CNuvEdit editTaxAmount, editHelper1, editHelper2;
  nuvclient::CNuvTbl2 gridPartner, gridDirectDest, gridDetail;
  ui::CComboBox comboTax;
};

}  // namespace j9460
