// COutSyukkaView: the export of shipment slips (partners are shipping destinations), function 59.
#pragma once

#include "client/transfer/BaseView.h"

namespace transfer {

class COutSyukkaView : public CBaseView {
 public:
  int32_t GetFunctionNo() const override { return 59; }
  int32_t GetLayoutFlags() const override { return 1 | 2 | 16; }
  int32_t GetPartnerKind() const override { return 3; }
  int32_t GetExportSlipKind() const override { return 30; }
};

}  // namespace transfer
