// COutSiireView: the export of purchase slips, function 57.
#pragma once

#include "client/transfer/BaseView.h"

namespace transfer {

class COutSiireView : public CBaseView {
 public:
  int32_t GetFunctionNo() const override { return 57; }
  int32_t GetLayoutFlags() const override { return 1 | 2 | 16; }
  int32_t GetPartnerKind() const override { return 2; }
  int32_t GetExportSlipKind() const override { return 10; }
};

}  // namespace transfer
