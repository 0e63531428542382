/*
 * Sets up the period controls above the grid and carries dates between them and a PeriodRecord.
 * Create has to run first, since it makes the windows and settles the earliest start date that
 * GetRange later enforces. Dates are whole numbers in year, month, day order, so plain comparison
 * sorts them, and 0 stands for a blank one.
 */
#include "client/detaillist/CtrlManager.h"

namespace j6390 {

void CCtrlManager::Create(ui::CWnd* view, int32_t earliest, bool eraDates) {
  // Zero or a negative value falls back to kEarliestKnownDate.
  earliest_ = earliest > 0 ? earliest : kEarliestKnownDate;
  // The frame first: the controls it holds lie over it.
  periodFrame_.Create("集計期間(&D):", ui::WS_CHILD | ui::WS_VISIBLE | ui::BS_GROUPBOX, {}, view,
                      kPeriodFrameId);
  start_.Create("", ui::WS_CHILD | ui::WS_VISIBLE | ui::WS_TABSTOP, {}, view, kStartDateId);
  end_.Create("", ui::WS_CHILD | ui::WS_VISIBLE | ui::WS_TABSTOP, {}, view, kEndDateId);
  title_.Create("", ui::WS_CHILD | ui::WS_VISIBLE | ui::SS_LEFT | ui::SS_NOPREFIX, {}, view,
                kTitleId);
  // Pairing needs both window handles, so it follows the creation of both controls.
  end_.SetPairWindow(2, start_.GetSafeHwnd());
  start_.SetPairWindow(1, end_.GetSafeHwnd());
  end_.SetOptionFlags(15);
  start_.SetOptionFlags(7);
  start_.put_DateStyle(eraDates ? 1 : 2);
  end_.put_DateStyle(eraDates ? 1 : 2);
  start_.SetRange(earliest_, nuvclient::CNuvDateTimeCtrl::kHighestDate);
}

int32_t CCtrlManager::Layout(int32_t w, int32_t h) {
  periodFrame_.MoveWindow(w, h, 24 * w, 4 * h);
  start_.MoveWindow(2 * w, 2 * h + h / 2, 10 * w, 5 * h / 3);
  end_.MoveWindow(12 * w, 2 * h + h / 2, 12 * w, 5 * h / 3);
  title_.MoveWindow(26 * w, 2 * h + h / 2, 30 * w, 5 * h / 3);
  return 6 * h;
}

void CCtrlManager::GetRange(PeriodRecord& period) {
  // A blank start is 0 and so also below the limit: it becomes the earliest date, in the control
  // as well as in the record.
  if (start_.get_Date() < earliest_)
    start_.put_Date(earliest_);
  period.dateFrom = start_.get_Date();
  period.dateTo = end_.get_Date();
}

void CCtrlManager::SetRange(const PeriodRecord& period) {
  start_.put_Date(period.dateFrom);
  end_.put_Date(period.dateTo);
}

void CCtrlManager::ShowTitle(const std::string& text) {
  title_.SetWindowText(text);
}

// Compares the dates as they stand in the controls; raising the start to the earliest date is left
// to GetRange.
bool CCtrlManager::CheckRange() {
  // A blank end is no end: the list runs to the last slip.
  if (end_.get_Date() == 0 || end_.get_Date() >= start_.get_Date())
    return true;
  start_.SetFocus();
  start_.SetFocusPart(2);
  return false;
}

}  // namespace j6390
