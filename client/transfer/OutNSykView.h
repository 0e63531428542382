// COutNSykView: the export of sales shipment slips, function 53.
#pragma once

#include "client/transfer/BaseView.h"

namespace transfer {

class COutNSykView : public CBaseView {
 public:
  int32_t GetFunctionNo() const override { return 53; }
  int32_t GetLayoutFlags() const override { return 1 | 2 | 16; }
  int32_t GetPartnerKind() const override { return 1; }
  int32_t GetExportSlipKind() const override { return 25; }
};

}  // namespace transfer
