// CCtrlManagerP9470: the band of the shipment detail list: the period and, beside it, the range
// of slip numbers, moved together between the controls and the condition. A reversed number
// range puts the focus on the range.
//
// User-interface thread.
#pragma once

#include "client/common/NuvNumSet.h"
#include "client/detaillist/CtrlManager.h"

namespace j6390 {

class CCtrlManagerP9470 : public CCtrlManager {
 public:
  static constexpr int32_t kSlipNumbersId = 19004;
  static constexpr int32_t kSlipFrameId = 19005;
  static constexpr int32_t kHighestSlipNumber = 99999999;

  void Create(ui::CWnd* view, int32_t earliest, bool eraDates) override;
  int32_t Layout(int32_t w, int32_t h) override;
  void GetRange(PeriodRecord& period) override;
  void SetRange(const PeriodRecord& period) override;
  bool CheckRange() override;

  nuvclient::CNuvNumSet& slipNumbers() { return numbers_; }

 private:
  ui::CButton slipFrame_;
  nuvclient::CNuvNumSet numbers_;
};

}  // namespace j6390
