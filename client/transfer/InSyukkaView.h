// CInSyukkaView: the import of shipment slips, function 9.
#pragma once

#include "client/transfer/BaseView.h"

namespace transfer {

class CInSyukkaView : public CBaseView {
 public:
  int32_t GetFunctionNo() const override { return 9; }
  int32_t GetLayoutFlags() const override { return 1 | 2 | 4; }
};

}  // namespace transfer
