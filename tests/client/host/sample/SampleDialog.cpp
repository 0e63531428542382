/*
 * Lays out a small modal form and moves its two values between members and controls, so a caller
 * sets the members before DoModal and reads them after IDOK.
 */
#include "tests/client/host/sample/SampleDialog.h"

#include "platform/ui/DataExchange.h"
#include "tests/client/host/sample/SampleScreenIds.h"

namespace sample {

void SampleDialog::OnCreateControls() {
  SetWindowText("入力項目の指定");
  caption_.Create("初期数量(&Q)", ui::SS_LEFT, {}, this, 2000);
  quantity_.Create(ui::ES_RIGHT, {}, this, kDialogQuantity);
  skip_.Create("承認を省略する(&A)", ui::BS_AUTOCHECKBOX, {}, this, kDialogSkip);
  ok_.Create("OK", ui::BS_DEFPUSHBUTTON, {}, this, ui::IDOK);
  cancel_.Create("キャンセル", ui::BS_PUSHBUTTON, {}, this, ui::IDCANCEL);
  LayoutRows({{&caption_, &quantity_}, {&skip_}, {&ok_, &cancel_}});
}

void SampleDialog::DoDataExchange(ui::CDataExchange* dx) {
  ui::DDX_Text(dx, kDialogQuantity, quantity);
  // Checks the member the transfer above has just filled, so it has to follow that line.
  ui::DDV_MinMaxInt(dx, quantity, 1, 999);
  ui::DDX_Check(dx, kDialogSkip, skipApproval);
}

}  // namespace sample
