#include "client/common/NuvDateTimeCtrl.h"

namespace nuvclient {

void CNuvDateTimeCtrl::put_Date(int32_t yyyymmdd) {
  if (!Date().SetDate(yyyymmdd))
    throw ui::COleDispatchException(com::DISP_E_TYPEMISMATCH,
                                    "the date " + std::to_string(yyyymmdd) + " is no calendar day");
}

}  // namespace nuvclient
