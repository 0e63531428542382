// The two header items of the order form that carry a master lookup of their own when the clerk
// leaves them: the direct-delivery destination (a customer; a code the master does not hold may
// be registered on the spot when the code is free at the slip date) and the staff (who brings
// the department, unless the input items keep it or the slip is a bulk purchase order).
#pragma once

#include "client/slipkit/FormTypes.h"
#include "client/slipkit/SlipPieces.h"

#include <cstdint>
#include <string>

namespace nuvclient {
class CInputChokDlg;
}

namespace j5240 {

class OrderSlip;
class MasterAccess;
class HeaderWalk;
struct ViewState;

class HeaderMasterEntry {
 public:
  // A destination to register (question), a code not free at the date, refused destinations,
  // an unknown staff code, a staff member's department missing at the date.
  static constexpr int32_t kMsgRegisterDestination = 5419, kMsgCodeInUse = 737,
                           kMsgDestinationRefused = 1797, kMsgDestinationNotAtDate = 2215,
                           kMsgUnknownStaff = 1793, kMsgNoStaffDepartment = 5034;
  static constexpr char kBulkStaffText[] = "一括発注伝票は担当者の変更はできません。";

  struct Context : slipkit::SlipPieces<OrderSlip> {
    MasterAccess& masters;
    ViewState& state;
    ui::CWnd& form;
    HeaderWalk& walk;
  };

  explicit HeaderMasterEntry(Context context) : c_(std::move(context)) {}

  // The field's code into the slip: true when it is taken (also unchanged or emptied), false
  // when the clerk is to enter it again (the input was put back into the field).
  bool CommitDirectDeliveryCode();
  bool CommitStaffCode();
  // The registration dialog while it is open, else null.
  nuvclient::CInputChokDlg* openDialog() const { return openDialog_; }

 private:
  int32_t SlipDate() const;
  bool RefuseDirect(int32_t message);
  bool RegisterDestination(const std::string& code);
  void ShowDestination();
  bool DepartmentExists(const std::string& code) const;

  Context c_;
  nuvclient::CInputChokDlg* openDialog_ = nullptr;
};

}  // namespace j5240
