#include "client/common/LimitAmount.h"

#include <algorithm>

#include "platform/com/Variant.h"

namespace nuvclient {

CLimitAmount::CLimitAmount(const ui::ResourceModule* tables)
    : ui::CNUVODialog(19041, nullptr), tables_(tables) {
  OnEventDo<ui::ButtonEvents::Click>(kContinueButton, [this] { OnOK(); });
  OnEventDo<ui::ButtonEvents::Click>(kBackButton, [this] { OnCancel(); });
}

void CLimitAmount::OnCreateControls() {
  message_.Create("売上額が取引限度額を超えました。", ui::SS_LEFT, {}, this, kMessage);
  back_.Create("", 0, {}, this, kBackButton);
  continue_.Create("", 0, {}, this, kContinueButton);
  grid_.Create("", 0, {}, this, kAmountsGrid);
}

bool CLimitAmount::OnInitDialog() {
  ui::CNUVODialog::OnInitDialog();
  SetWindowText("取引限度額チェック");
  grid_.LoadTable(tables_, "IDR_TBL_LA");
  Layout();
  continue_.put_Text("続行する");
  back_.put_Text("入力に戻る");
  ShowAmounts();
  return true;
}

void CLimitAmount::Layout() {
  const ui::CSize cell = GetCharCell();
  const int32_t w = cell.cx;
  const int32_t h = cell.cy;
  // The grid's lines are as tall as its font makes them: the grid takes what its four lines need
  // (at least its 15 x 4 characters), and what lies below moves down with it.
  grid_.put_RowCount(1);
  grid_.MoveWindow(w, h, 15 * w + 1, 4 * h + 1);
  int32_t left = 0, top = 0, right = 0, bottom = 0;
  int32_t gridWidth = 15 * w + 1;
  int32_t gridHeight = 4 * h + 1;
  if (grid_.GetCellRect(0, "AMOUNT", 0, &left, &top, &right, &bottom)) {
    gridWidth = std::max(gridWidth, right + 2);
    gridHeight = std::max(gridHeight, bottom + 2);
  }
  grid_.MoveWindow(w, h, gridWidth, gridHeight);
  const int32_t grown = gridHeight - (4 * h + 1);
  const int32_t width = std::max(18 * w, gridWidth + 2 * w);
  message_.MoveWindow(w, 6 * h + grown, 16 * w, 6 * h / 5);
  continue_.MoveWindow(w, 15 * h / 2 + grown, 7 * w, 6 * h / 5);
  back_.MoveWindow(9 * w, 15 * h / 2 + grown, 7 * w, 6 * h / 5);
  SetDialogSize(width, 12 * h + grown);
  // The status line takes no room: the dialog has nothing to say in it.
  if (const int32_t statusId = GetDlgFontInfo().statusId; statusId != 0) {
    if (ui::CWnd* status = GetDlgItem(statusId); status != nullptr)
      status->MoveWindow(0, 0, 0, 0);
  }
}

void CLimitAmount::ShowAmounts() {
  grid_.put_RowCount(1);
  grid_.SetCellValue(0, "YOSIN", 0, com::Variant(amounts_.cyYosin));
  grid_.SetCellValue(0, "ZAN", 0, com::Variant(amounts_.cyZan));
  grid_.SetCellValue(0, "AMOUNT", 0, com::Variant(amounts_.cyAmount));
  grid_.SetCellValue(0, "SZAN", 0, com::Variant(amounts_.cySZan));
}

}  // namespace nuvclient
