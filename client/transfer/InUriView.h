// CInUriView: the import of sales slips, function 4.
#pragma once

#include "client/transfer/BaseView.h"

namespace transfer {

class CInUriView : public CBaseView {
 public:
  int32_t GetFunctionNo() const override { return 4; }
  int32_t GetLayoutFlags() const override { return 1 | 2 | 4; }
};

}  // namespace transfer
