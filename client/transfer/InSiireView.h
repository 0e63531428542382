// CInSiireView: the import of purchase slips, function 7.
#pragma once

#include "client/transfer/BaseView.h"

namespace transfer {

class CInSiireView : public CBaseView {
 public:
  int32_t GetFunctionNo() const override { return 7; }
  int32_t GetLayoutFlags() const override { return 1 | 2 | 4; }
};

}  // namespace transfer
