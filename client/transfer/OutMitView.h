// COutMitView: the export of quotation slips, function 51.
#pragma once

#include "client/transfer/BaseView.h"

namespace transfer {

class COutMitView : public CBaseView {
 public:
  int32_t GetFunctionNo() const override { return 51; }
  int32_t GetLayoutFlags() const override { return 1 | 2 | 16; }
  int32_t GetPartnerKind() const override { return 1; }
  int32_t GetExportSlipKind() const override { return 90; }
};

}  // namespace transfer
