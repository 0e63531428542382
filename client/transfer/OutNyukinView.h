// COutNyukinView: the export of receipt slips (no product rows), function 55.
#pragma once

#include "client/transfer/BaseView.h"

namespace transfer {

class COutNyukinView : public CBaseView {
 public:
  int32_t GetFunctionNo() const override { return 55; }
  int32_t GetLayoutFlags() const override { return 1 | 2 | 32; }
  int32_t GetPartnerKind() const override { return 1; }
  int32_t GetExportSlipKind() const override { return 60; }
};

}  // namespace transfer
