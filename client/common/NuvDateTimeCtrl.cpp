/*
 * Reads a date field through its form and turns a refused date into an exception.
 */
#include "client/common/NuvDateTimeCtrl.h"

namespace nuvclient {

int32_t CNuvDateTimeCtrl::DateOfField(const ui::CWnd& form, int32_t id) {
  // A control of another class gives null here too, so it reads as 0.
  const auto* date = dynamic_cast<const CNuvDateTimeCtrl*>(form.GetDlgItem(id));
  return date != nullptr ? date->get_Date() : 0;
}

void CNuvDateTimeCtrl::put_Date(int32_t yyyymmdd) {
  if (!Date().SetDate(yyyymmdd))
    throw ui::COleDispatchException(com::DISP_E_TYPEMISMATCH,
                                    "the date " + std::to_string(yyyymmdd) + " is no calendar day");
}

}  // namespace nuvclient
