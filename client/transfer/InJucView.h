// CInJucView: the import of order-received slips, function 2.
#pragma once

#include "client/transfer/BaseView.h"

namespace transfer {

class CInJucView : public CBaseView {
 public:
  int32_t GetFunctionNo() const override { return 2; }
  int32_t GetLayoutFlags() const override { return 1 | 2 | 4; }
};

}  // namespace transfer
