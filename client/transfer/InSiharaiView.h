// CInSiharaiView: the import of payment slips, function 8.
#pragma once

#include "client/transfer/BaseView.h"

namespace transfer {

class CInSiharaiView : public CBaseView {
 public:
  int32_t GetFunctionNo() const override { return 8; }
  int32_t GetLayoutFlags() const override { return 1 | 2 | 4; }
};

}  // namespace transfer
