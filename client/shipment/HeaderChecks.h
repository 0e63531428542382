// The checks that run when the input leaves an item of the shipment form's header: the shipment
// date, the slip number, the customer, the direct-delivery destination, the staff, the
// department and the two header projects. A check compares the field with what the slip holds,
// looks a changed code up in its master as of the shipment date and fills the slip and the
// displays from the record found, or refuses: its message shown, the slip's value back in the
// field and the input back on the item (the walk's ReturnTo), so that no unchecked code is left
// behind. A COM error of a master or service is shown and counts as a refusal.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "client/shipment/HeaderEntryState.h"
#include "platform/com/HResult.h"

namespace nuvclient {
class CInputChokDlg;
}

namespace j9460 {

class CustomerBlock;

class HeaderChecks {
 public:
  struct Callbacks {
    std::function<void(int32_t item)> returnTo;
    // The take-over of a typed estimate (90) or order (80) number; false keeps the input.
    std::function<bool(int16_t kind)> commitSourceNumber;
  };

  HeaderChecks(HeaderContext& context, CustomerBlock& customer, Callbacks callbacks)
      : c_(context), customer_(customer), cb_(std::move(callbacks)) {}

  // 3 and 4 the take-over, 5 direct delivery, 7 staff, 8 department, 9 and 10 the projects; any
  // other item passes.
  bool CheckHeaderItem(int32_t item);
  // Date, number and customer in that order; a refusal puts the input on the refused item.
  bool CheckSlipKey();
  // The product and warehouse cells of `row` (-1: every row) take input: the slip's key is set.
  void SetCodeCellStyle(int32_t row);
  bool CheckShipDate();
  bool CheckSlipNumber();
  bool CheckSlipNumberOnMove();
  // The next number into an empty slip-number field (typed numbering only).
  void FillSlipNumber();
  bool CheckCustomer();
  bool CheckDirectDest();
  bool CheckStaff();
  // With an empty code: the department field's check. With a code: whether that department
  // exists at the shipment date (nothing written).
  bool CheckDepartment(const std::string& code = {});
  bool CheckProject(int32_t item);
  void DropProjectsNotStarted();
  // The registration dialog while it is up (a clerk's test reaches it there), else null.
  nuvclient::CInputChokDlg* openDialog() const { return openDialog_; }

  // A message of its own: a typed number that a stored shipment slip already carries.
  static constexpr char kNumberTakenText[] =
      "この伝票番号は既に使用されています。別の伝票番号を入力してください。";

 private:
  int32_t Date() const;
  bool Refuse(int32_t field, const std::string& old, int32_t message, int32_t item);
  bool TakeNumber(int32_t number);
  bool RegisterDirectDest(const std::string& code);
  void ShowError(const com::ComError& error) const;

  HeaderContext& c_;
  CustomerBlock& customer_;
  Callbacks cb_;
  nuvclient::CInputChokDlg* openDialog_ = nullptr;
};

}  // namespace j9460
