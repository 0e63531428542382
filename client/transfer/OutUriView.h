// COutUriView: the export of sales slips, function 54.
#pragma once

#include "client/transfer/BaseView.h"

namespace transfer {

class COutUriView : public CBaseView {
 public:
  int32_t GetFunctionNo() const override { return 54; }
  int32_t GetLayoutFlags() const override { return 1 | 2 | 16; }
  int32_t GetPartnerKind() const override { return 1; }
  int32_t GetExportSlipKind() const override { return 50; }
};

}  // namespace transfer
