// COutHachuView: the export of purchase-order slips, function 56.
#pragma once

#include "client/transfer/BaseView.h"

namespace transfer {

class COutHachuView : public CBaseView {
 public:
  int32_t GetFunctionNo() const override { return 56; }
  int32_t GetLayoutFlags() const override { return 1 | 2 | 16; }
  int32_t GetPartnerKind() const override { return 2; }
  int32_t GetExportSlipKind() const override { return 85; }
};

}  // namespace transfer
