// CInMitView: the import of quotation slips, function 1.
#pragma once

#include "client/transfer/BaseView.h"

namespace transfer {

class CInMitView : public CBaseView {
 public:
  int32_t GetFunctionNo() const override { return 1; }
  int32_t GetLayoutFlags() const override { return 1 | 2 | 4; }
};

}  // namespace transfer
