/*
 * Adds a slip number range to the period band and keeps the base class in charge of the dates.
 * Create, GetRange, SetRange and CheckRange run the base version first and then deal with the
 * numbers; Layout replaces the base version altogether. A number of 0 means that end of the range
 * is open.
 */
#include "client/detaillist/CtrlManagerP9470.h"

namespace j6390 {

void CCtrlManagerP9470::Create(ui::CWnd* view, int32_t earliest, bool eraDates) {
  // The base call creates the date controls that the tab order below refers to.
  CCtrlManager::Create(view, earliest, eraDates);
  slipFrame_.Create("伝票番号(&N):", ui::WS_CHILD | ui::WS_VISIBLE | ui::BS_GROUPBOX, {}, view,
                    kSlipFrameId);
  numbers_.Create("", ui::WS_CHILD | ui::WS_VISIBLE | ui::WS_TABSTOP, {}, view, kSlipNumbersId);
  numbers_.put_Min(com::Currency::Int(1));
  numbers_.put_Max(com::Currency::Int(kHighestSlipNumber));
  numbers_.put_Digits(8);
  // The clerk goes from the end date on to the slip numbers.
  ui::CWnd::SetTabOrder({&startDate(), &endDate(), &numbers_});
}

// The number frame takes the place where the base layout puts the title, so the title moves from
// 26 to 44 cells across and narrows from 30 to 14. The returned grid top is the same 6 * h.
int32_t CCtrlManagerP9470::Layout(int32_t w, int32_t h) {
  periodFrame().MoveWindow(w, h, 24 * w, 4 * h);
  slipFrame_.MoveWindow(26 * w, h, 17 * w, 4 * h);
  startDate().MoveWindow(2 * w, 2 * h + h / 2, 10 * w, 5 * h / 3);
  endDate().MoveWindow(12 * w, 2 * h + h / 2, 12 * w, 5 * h / 3);
  numbers_.MoveWindow(27 * w, 2 * h + h / 2, 15 * w, 5 * h / 3);
  title().MoveWindow(44 * w, 2 * h + h / 2, 14 * w, 5 * h / 3);
  return 6 * h;
}

void CCtrlManagerP9470::GetRange(PeriodRecord& period) {
  CCtrlManager::GetRange(period);
  period.numberFrom = static_cast<int32_t>(numbers_.get_Value(0).ToInt64());
  period.numberTo = static_cast<int32_t>(numbers_.get_Value(1).ToInt64());
}

void CCtrlManagerP9470::SetRange(const PeriodRecord& period) {
  CCtrlManager::SetRange(period);
  // A stored number outside the control's range (0: never set) leaves that end as it is.
  const int32_t ends[2] = {period.numberFrom, period.numberTo};
  for (int32_t i = 0; i < 2; ++i) {
    // Each end is judged alone: with 0 and 500 stored, the first is left untouched and the second
    // becomes 500.
    if (ends[i] >= 1 && ends[i] <= kHighestSlipNumber)
      numbers_.put_Value(i, com::Currency::Int(ends[i]));
  }
}

bool CCtrlManagerP9470::CheckRange() {
  if (!CCtrlManager::CheckRange())
    return false;
  const com::Currency from = numbers_.get_Value(0);
  const com::Currency to = numbers_.get_Value(1);
  // Only two filled ends can be reversed: 200 to 100 is refused, while 200 to 0 and 200 to 200
  // pass.
  if (from != com::Currency() && to != com::Currency() && to < from) {
    numbers_.SetFocus();
    return false;
  }
  return true;
}

}  // namespace j6390
