// COutJucView: the export of order-received slips, function 52.
#pragma once

#include "client/transfer/BaseView.h"

namespace transfer {

class COutJucView : public CBaseView {
 public:
  int32_t GetFunctionNo() const override { return 52; }
  int32_t GetLayoutFlags() const override { return 1 | 2 | 16; }
  int32_t GetPartnerKind() const override { return 1; }
  int32_t GetExportSlipKind() const override { return 80; }
};

}  // namespace transfer
