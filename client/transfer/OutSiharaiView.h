// COutSiharaiView: the export of payment slips (no product rows), function 58.
#pragma once

#include "client/transfer/BaseView.h"

namespace transfer {

class COutSiharaiView : public CBaseView {
 public:
  int32_t GetFunctionNo() const override { return 58; }
  int32_t GetLayoutFlags() const override { return 1 | 2 | 32; }
  int32_t GetPartnerKind() const override { return 2; }
  int32_t GetExportSlipKind() const override { return 20; }
};

}  // namespace transfer
