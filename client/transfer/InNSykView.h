// CInNSykView: the import of sales shipment slips, function 3.
#pragma once

#include "client/transfer/BaseView.h"

namespace transfer {

class CInNSykView : public CBaseView {
 public:
  int32_t GetFunctionNo() const override { return 3; }
  int32_t GetLayoutFlags() const override { return 1 | 2 | 4; }
};

}  // namespace transfer
