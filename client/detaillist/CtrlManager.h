// CCtrlManager: the band above a detail list's grid: the start-date and end-date controls of
// the period. It moves the period between the controls and the condition, and puts the focus
// back on the start date when the range is reversed.
//
// User-interface thread.
#pragma once

#include <cstdint>

#include "client/common/NuvDateTimeCtrl.h"
#include "client/detaillist/Condition.h"
#include "platform/ui/Button.h"
#include "platform/ui/Static.h"
#include "platform/ui/Wnd.h"

namespace j6390 {

class CCtrlManager {
 public:
  static constexpr int32_t kPeriodFrameId = 19000;
  static constexpr int32_t kStartDateId = 19001;
  static constexpr int32_t kEndDateId = 19002;
  static constexpr int32_t kTitleId = 19006;
  static constexpr int32_t kEarliestKnownDate = 18680908;

  CCtrlManager() = default;
  virtual ~CCtrlManager() = default;
  CCtrlManager(const CCtrlManager&) = delete;
  CCtrlManager& operator=(const CCtrlManager&) = delete;

  // Makes the controls on `view`, pairs the dates and limits the start date to `earliest`.
  virtual void Create(ui::CWnd* view, int32_t earliest, bool eraDates);
  // Places the controls by the character cell (w, h); the top of the grid.
  virtual int32_t Layout(int32_t w, int32_t h);
  // The period of the controls; a start before the earliest date is moved up to it first.
  virtual void GetRange(PeriodRecord& period);
  virtual void SetRange(const PeriodRecord& period);
  // False, with the focus on the start date, when the end lies before the start.
  virtual bool CheckRange();
  // The title band's text.
  void ShowTitle(const std::string& text);
  std::string GetTitleText() const { return title_.GetWindowText(); }

  nuvclient::CNuvDateTimeCtrl& startDate() { return start_; }
  nuvclient::CNuvDateTimeCtrl& endDate() { return end_; }

 protected:
  // The earliest date a start may be.
  int32_t earliest() const { return earliest_; }
  ui::CStatic& title() { return title_; }
  ui::CButton& periodFrame() { return periodFrame_; }

 private:
  ui::CButton periodFrame_;
  nuvclient::CNuvDateTimeCtrl start_;
  nuvclient::CNuvDateTimeCtrl end_;
  ui::CStatic title_;
  int32_t earliest_ = kEarliestKnownDate;
};

}  // namespace j6390
