/*
 * Runs the dialog from creation to OK: the constructor binds the events, OnCreateControls makes
 * the controls, and OnInitDialog fills the lists, lays them out, creates the print setup component
 * and loads the stored settings. UpdateControlStates derives what is enabled from the issue check
 * box and the two output buttons, so it runs after each change of that check box and again once
 * the settings are in. The flag loaded_ is set last and decides whether OK writes anything. Page
 * setup goes straight to the component and does not depend on OK.
 */
#include "client/order/ChumonDlg.h"

#include <array>
#include <string>

#include "client/common/AreaProfile.h"
#include "client/common/ButtonIcons.h"
#include "client/common/ControlMessages.h"
#include "client/common/Utility.h"
#include "client/order/OrderFormSettings.h"
#include "platform/classes/ClassRegistry.h"
#include "platform/com/ErrorInfo.h"
#include "platform/ui/controls/ButtonControl.h"
#include "platform/win/Profile.h"

namespace j5240 {
namespace {

constexpr int32_t kPageSetupIcon = 182;
constexpr char kCaption[] = "発注伝票";
// The position of a text is its index in the check list, and LoadSettings and SaveSettings use
// that same index for the stored items and OrderFormSettings::kItemKeys. The order here must
// therefore match the order of the keys.
constexpr std::array<const char*, 9> kItemTexts{"自社名欄",   "先方担当者名",       "担当",
                                                "部門",       "伝票備考欄／摘要欄", "商品コード",
                                                "入数／箱数", "明細の備考",         "敬称"};

// The help text of each control (F1).
int32_t HelpOf(int32_t id) {
  // An id without a case gives 0, which OnHelpInfo takes as nothing to show.
  switch (id) {
    case CChumonDlg::kIssueEachTime:
      return 2261;
    case CChumonDlg::kPrint:
      return 2107;
    case CChumonDlg::kCustomOutput:
      return 5645;
    case CChumonDlg::kStyle:
      return 2262;
    case CChumonDlg::kItems:
      return 2000;
    case CChumonDlg::kProductCode:
      return 2263;
    case CChumonDlg::kOk:
      return 2004;
    case CChumonDlg::kCancel:
      return 2005;
    case CChumonDlg::kPageSetup:
      return 64;
    default:
      return 0;
  }
}

void WriteInt(const std::string& file, const char* key, int32_t value) {
  win::WritePrivateProfileString(OrderFormSettings::kSection, key, std::to_string(value), file);
}

}  // namespace

CChumonDlg::CChumonDlg(ui::CWnd* parent) : ui::CNUVODialog(kTemplateId, parent) {
  OnControl(ui::BN_CLICKED, kIssueEachTime, [this] { UpdateControlStates(); });
  // The two output buttons switch the style list directly. They can be clicked only while issuing
  // is checked, because UpdateControlStates disables them otherwise, so the check box need not be
  // asked here.
  OnControl(ui::BN_CLICKED, kPrint, [this] { style_.EnableWindow(true); });
  OnControl(ui::BN_CLICKED, kCustomOutput, [this] { style_.EnableWindow(false); });
  OnControl(ui::CBN_SETFOCUS, kStyle, [this] { Status(2262); });
  OnControl(ui::LBN_SETFOCUS, kItems, [this] { Status(2000); });
  OnControl(ui::CBN_SETFOCUS, kProductCode, [this] { Status(2263); });
  OnMessage(nuvclient::NUVM_BUTTONFOCUS, [this](ui::WPARAM, ui::LPARAM) {
    // The message is handled without looking at its parameters, so the focused window tells which
    // of the three buttons it concerns; another window leaves the status text as it is.
    const ui::CWnd* focus = ui::CWnd::GetFocus();
    if (focus == &print_)
      Status(2107);
    else if (focus == &custom_)
      Status(5645);
    else if (focus == &issueEachTime_)
      Status(2261);
    return ui::LRESULT{0};
  });
  OnEventDo<ui::ButtonEvents::Click>(kOk, [this] { OnClickOk(); });
  OnEventDo<ui::ButtonEvents::Click>(kCancel, [this] { EndDialog(ui::IDCANCEL); });
  OnEventDo<ui::ButtonEvents::Click>(kPageSetup, [this] { OnPageSetup(); });
}

void CChumonDlg::OnCreateControls() {
  issueEachTime_.Create("入力都度の発行(&A)", ui::BS_AUTOCHECKBOX, {}, this, kIssueEachTime);
  outputGroup_.Create("出力先(&B)", ui::BS_GROUPBOX, {}, this, -1);
  print_.Create("印刷", ui::BS_AUTORADIOBUTTON, {}, this, kPrint);
  custom_.Create("カスタム出力", ui::BS_AUTORADIOBUTTON, {}, this, kCustomOutput);
  styleGroup_.Create("注文書様式(&C)", ui::BS_GROUPBOX, {}, this, -1);
  style_.Create(ui::CBS_DROPDOWNLIST, {}, this, kStyle);
  itemsGroup_.Create("印字要・不要(&D)", ui::BS_GROUPBOX, {}, this, -1);
  items_.Create(0, {}, this, kItems);
  productLabel_.Create("商品コード(&E):", ui::SS_LEFT, {}, this, -1);
  productCode_.Create(ui::CBS_DROPDOWNLIST, {}, this, kProductCode);
  ok_.Create("", 0, {}, this, kOk);
  cancel_.Create("", 0, {}, this, kCancel);
  pageSetup_.Create("", 0, {}, this, kPageSetup);
}

bool CChumonDlg::OnInitDialog() {
  ui::CNUVODialog::OnInitDialog();
  SetWindowText("注文書の発行方法");
  // Reset before anything can fail, so an initialisation that stops early leaves OK with nothing
  // to save.
  loaded_ = false;
  printSetup_ = nullptr;
  // The stored style is the position in this list, so a new text belongs at the end; one put in
  // the middle would shift the meaning of settings already saved. The product code list below
  // works the same way.
  for (const char* text : {"連続紙<361>", "汎用単票<1008>", "応用用紙"})
    style_.AddString(text);
  for (const char* text : {"自社コード", "先方コード", "先方コード優先"})
    productCode_.AddString(text);
  LayOut();
  if (com::FAILED(com::CreateInstance(components::kClsidPrintSetup, printSetup_))) {
    // Nothing loaded: OK will close without writing over the stored settings.
    printSetup_ = nullptr;
    return false;
  }
  for (const char* text : kItemTexts)
    items_.AddString(text);
  nuvclient::ButtonIcons::Set({{&ok_, nuvclient::ButtonIcons::kOk},
                               {&cancel_, nuvclient::ButtonIcons::kCancel},
                               {&pageSetup_, kPageSetupIcon}});
  ok_.put_Text("OK");
  cancel_.put_Text("キャンセル");
  pageSetup_.put_Text("ページ設定...");
  UpdateControlStates();
  // The lists must be filled by now, since the settings select and check their entries by index.
  LoadSettings();
  loaded_ = true;
  return true;
}

// Places everything in multiples of the character cell, so the dialog grows with its font.
// Multiplying before dividing keeps the fraction: a cell height of 16 gives a field of 80 / 3 =
// 26, where 5 / 3 taken first would give only 16.
void CChumonDlg::LayOut() {
  const ui::CSize cell = GetCharCell();
  const int32_t w = cell.cx;
  const int32_t h = cell.cy;
  const int32_t field = 5 * h / 3;
  issueEachTime_.MoveWindow(w, h, 16 * w, field);
  outputGroup_.MoveWindow(w, 3 * h, 22 * w, 3 * h + h / 2);
  print_.MoveWindow(3 * w, 4 * h + h / 2, 8 * w, field);
  custom_.MoveWindow(12 * w, 4 * h + h / 2, 10 * w, field);
  styleGroup_.MoveWindow(w, 7 * h, 22 * w, 3 * h + h / 2);
  style_.MoveWindow(2 * w, 8 * h + h / 2, 20 * w, field);
  itemsGroup_.MoveWindow(w, 11 * h, 22 * w, 14 * h);
  items_.MoveWindow(2 * w, 12 * h + h / 2, 20 * w, 12 * h);
  productLabel_.MoveWindow(w, 26 * h + h / 4, 9 * w, field);
  productCode_.MoveWindow(10 * w, 26 * h, 13 * w, field);
  ok_.MoveWindow(25 * w, h, 10 * w, 2 * h);
  cancel_.MoveWindow(25 * w, 3 * h + h / 2, 10 * w, 2 * h);
  pageSetup_.MoveWindow(25 * w, 6 * h, 10 * w, 2 * h);
  SetDialogSize(36 * w, 30 * h);
}

// With issuing off, every choice below the check box is disabled but keeps its value. With it on,
// the style list is open for the printer and closed for the custom output.
void CChumonDlg::UpdateControlStates() {
  Status(2261);
  const bool issuing = issueEachTime_.GetCheck() == ui::BST_CHECKED;
  productCode_.EnableWindow(issuing);
  if (issuing) {
    // With neither output button checked, the style list stays as it was.
    if (print_.GetCheck() == ui::BST_CHECKED)
      style_.EnableWindow(true);
    else if (custom_.GetCheck() == ui::BST_CHECKED)
      style_.EnableWindow(false);
  } else {
    style_.EnableWindow(false);
  }
  items_.EnableWindow(issuing);
  print_.EnableWindow(issuing);
  custom_.EnableWindow(issuing);
}

void CChumonDlg::LoadSettings() {
  const OrderFormSettings s = OrderFormSettings::Load();
  style_.SetCurSel(s.style);
  productCode_.SetCurSel(s.codeMode);
  issueEachTime_.SetCheck(s.eachTime == 1 ? ui::BST_CHECKED : ui::BST_UNCHECKED);
  for (size_t i = 0; i < s.items.size(); ++i)
    items_.SetCheck(static_cast<int32_t>(i), s.items[i] == 1 ? ui::BST_CHECKED : ui::BST_UNCHECKED);
  print_.SetCheck(s.output == OrderFormSettings::kPrinterOutput ? ui::BST_CHECKED
                                                                : ui::BST_UNCHECKED);
  custom_.SetCheck(s.output == OrderFormSettings::kCustomOutput ? ui::BST_CHECKED
                                                                : ui::BST_UNCHECKED);
  // Setting the checks from code is followed by an explicit update, because the enabled states
  // depend on the check box and output buttons just loaded.
  UpdateControlStates();
}

// Writes each setting under its own key in the last used area's file. Disabled controls are
// written too, so switching issuing off and on again later finds the earlier choices.
void CChumonDlg::SaveSettings() {
  const std::string file = nuvclient::LastUsedAreaFile();
  // Nothing selected: the stored style stays, never -1.
  if (const int32_t style = style_.GetCurSel(); style >= 0)
    WriteInt(file, "c_cmb_yousiki", style);
  if (const int32_t code = productCode_.GetCurSel(); code >= 0)
    WriteInt(file, "c_cmb_scode", code);
  WriteInt(file, "c_tsudo", issueEachTime_.GetCheck() == ui::BST_CHECKED ? 1 : 0);
  // With neither output button checked, the stored output is left alone.
  if (print_.GetCheck() == ui::BST_CHECKED)
    WriteInt(file, "n_output", OrderFormSettings::kPrinterOutput);
  else if (custom_.GetCheck() == ui::BST_CHECKED)
    WriteInt(file, "n_output", OrderFormSettings::kCustomOutput);
  for (size_t i = 0; i < OrderFormSettings::kItemKeys.size(); ++i)
    WriteInt(file, OrderFormSettings::kItemKeys[i],
             items_.GetCheck(static_cast<int32_t>(i)) == ui::BST_CHECKED ? 1 : 0);
}

void CChumonDlg::OnClickOk() {
  if (loaded_)
    SaveSettings();
  EndDialog(ui::IDOK);
}

void CChumonDlg::OnPageSetup() {
  try {
    // A missing component is turned into the same COM error as a failed call, so both end in the
    // one message box below.
    if (!printSetup_)
      com::ThrowIfFailedWithInfo(com::E_POINTER);
    com::ThrowIfFailedWithInfo(printSetup_->PageSetup(OrderFormSettings::kSection));
  } catch (const com::ComError& error) {
    ShowComError(error);
  }
}

void CChumonDlg::ShowComError(const com::ComError& error) {
  MessageBox(error.what(), kCaption, ui::MB_OK | ui::MB_ICONWARNING);
}

void CChumonDlg::Status(int32_t number) {
  SetStatusWindowText(nuvclient::CUtility::LoadMessageText(number));
}

bool CChumonDlg::OnHelpInfo(ui::HELPINFO* info) {
  // Help goes by the control's id and is shown at the control's own window; the request counts as
  // handled even when there is no text.
  if (const int32_t help = HelpOf(info->iCtrlId); help != 0)
    ShowContextHelp(nuvclient::CUtility::LoadMessageFormat(help),
                    ui::CWnd::FromHandle(info->hItemHandle));
  return true;
}

}  // namespace j5240
