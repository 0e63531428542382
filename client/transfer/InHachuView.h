// CInHachuView: the import of purchase-order slips, function 6.
#pragma once

#include "client/transfer/BaseView.h"

namespace transfer {

class CInHachuView : public CBaseView {
 public:
  int32_t GetFunctionNo() const override { return 6; }
  int32_t GetLayoutFlags() const override { return 1 | 2 | 4; }
};

}  // namespace transfer
