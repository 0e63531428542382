// CInNyukinView: the import of receipt slips, function 5.
#pragma once

#include "client/transfer/BaseView.h"

namespace transfer {

class CInNyukinView : public CBaseView {
 public:
  int32_t GetFunctionNo() const override { return 5; }
  int32_t GetLayoutFlags() const override { return 1 | 2 | 4; }
};

}  // namespace transfer
