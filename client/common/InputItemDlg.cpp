#include "client/common/InputItemDlg.h"

#include <algorithm>
#include <cstdio>

#include "client/common/ButtonIcons.h"
#include "client/common/Utility.h"
#include "platform/com/Text.h"
#include "platform/ui/ListBox.h"
#include "platform/win/Profile.h"

namespace nuvclient {
namespace {

constexpr char kProfile[] = "NUVO.CFG";
constexpr char kSection[] = "J6360";
constexpr int32_t kOkButton = 19100;
constexpr int32_t kCancelButton = 19101;
constexpr int32_t kMainList = 19103;
constexpr int32_t kGroup1List = 19104;
constexpr int32_t kGroup2List = 19105;
constexpr int32_t kGroup1Box = 19124;
constexpr int32_t kGroup2Box = 19126;
constexpr int32_t kGroup1Key = 25;
constexpr int32_t kGroup2Key = 34;
constexpr size_t kOptionalNameChars = 6;

constexpr std::array<const char*, CInputItemDlg::kMainItems> kMainTexts = {
    "伝区",           "売上日",   "請求日",       "伝票番号", "見積番号",   "受注番号",
    "出荷番号",       "直送先",   "先方担当者名", "担当",     "部門",       "摘要",
    "分類",           "伝票区分", "品名",         "倉庫",     "入数／箱数", "単位",
    "単価",           "原価",     "原価の表示",   "粗利益",   "備考",       "標準価格",
    "＊(入荷マーク)", "税区分",   "値引率",       "",         "",           ""};
constexpr std::array<const char*, 4> kGroup1Texts = {"規格・型番", "色", "サイズ", "売単価"};
// Main-list items that only a user who sees costs may change.
constexpr std::array<int32_t, 3> kCostItems = {19, 20, 21};
constexpr int32_t kCostChoice = 5;

struct Choice {
  int32_t labelId;
  int32_t comboId;
  const char* label;
  std::vector<const char*> entries;
  int32_t status;
};
const std::array<Choice, CInputItemDlg::kDefaults>& Choices() {
  static const std::array<Choice, CInputItemDlg::kDefaults> kChoices = {{
      {19004, 19115, "伝区(&C)：", {}, 2009},
      {19192, 19109, "担当(&D)：", {"主担当者", "共通担当者"}, 2010},
      {19083, 19125, "部門(&E)：", {"主部門", "共通部門"}, 2011},
      {19193, 19111, "品名(&F)：", {"前回品名", "マスター品名"}, 2012},
      {19194, 19112, "単価(&G)：", {"前回売価", "適用売価"}, 2013},
      {19061, 19113, "原価(&H)：", {"前回原価", "標準原価", "仕入単価", "評価単価"}, 2014},
      {19195, 19114, "入荷マーク(&I)：", {"作成する", "作成不要"}, 2015},
  }};
  return kChoices;
}

std::string Key(const char* prefix, int32_t index) {
  char key[24];
  std::snprintf(key, sizeof key, "%s%02d", prefix, static_cast<int>(index));
  return key;
}

// Tab stops 0 to 24, 31 to 33 and 41 stop the cursor unless told otherwise.
int32_t DefaultTabStop(int32_t index) {
  return index <= 24 || index == 30 || (index >= 31 && index <= 33) || index == 41 ? 1 : 0;
}

int32_t ReadInt(std::string_view section, std::string_view key, int32_t defaultValue) {
  try {
    return win::GetPrivateProfileInt(section, key, defaultValue, kProfile);
  } catch (const win::ProfileError&) {
    return defaultValue;
  }
}

void WriteInt(std::string_view key, int32_t value) {
  try {
    win::WritePrivateProfileString(kSection, key, std::to_string(value), kProfile);
  } catch (const win::ProfileError&) {
    // The settings are a convenience: a file that cannot be written keeps the old ones.
  }
}

int32_t Checked(const ui::CCheckListBox& list, int32_t index) {
  return list.GetCheck(index) == ui::BST_CHECKED ? 1 : 0;
}

std::string FirstChars(const std::string& text, size_t count) {
  const std::u16string wide = com::text::ToUtf16(text);
  size_t end = 0;
  for (size_t n = 0; n < count && end < wide.size(); ++n)
    end += (wide[end] >= 0xD800 && wide[end] < 0xDC00 && end + 1 < wide.size()) ? 2 : 1;
  return com::text::FromUtf16(wide.substr(0, end));
}

}  // namespace

CInputItemDlg::CInputItemDlg() : ui::CNUVODialog(kTemplateId, nullptr) {
  OnEventDo<ui::ButtonEvents::Click>(kOkButton, [this] { OnClickOk(); });
  OnEventDo<ui::ButtonEvents::Click>(kCancelButton, [this] { EndDialog(ui::IDCANCEL); });
  for (const int32_t box : {kGroup1Box, kGroup2Box})
    OnCommand(box, [this] {
      StatusOf(2007);
      EnableGroups();
    });
  OnControl(ui::LBN_SETFOCUS, kMainList, [this] { StatusOf(2006); });
  for (const int32_t list : {kGroup1List, kGroup2List})
    OnControl(ui::LBN_SETFOCUS, list, [this] { StatusOf(2008); });
  for (const Choice& choice : Choices())
    OnControl(ui::CBN_SETFOCUS, choice.comboId, [this, &choice] { StatusOf(choice.status); });
}

int32_t CInputItemDlg::MainItemKey(int32_t item) {
  if (item < 6)
    return item;
  if (item == 6)
    return 41;
  if (item <= 25)
    return item - 1;
  return item == 26 ? 30 : item + 4;
}

void CInputItemDlg::LoadConfig(std::string_view programId, TabStops& tabStops, Defaults& defaults) {
  for (int32_t i = 0; i < kTabStops; ++i)
    tabStops[i] = ReadInt(programId, Key("TABSTOP", i), DefaultTabStop(i)) == 1 ? 1 : 0;
  for (int32_t i = 0; i < kDefaults; ++i)
    defaults[i] = ReadInt(programId, Key("DEFAULTVAL", i), 0);
}

void CInputItemDlg::SetOptionalItems(const std::array<std::string, 3>& names,
                                     const std::array<bool, 3>& used) {
  for (size_t i = 0; i < names.size(); ++i)
    optional_[i] = FirstChars(names[i], kOptionalNameChars);
  optionalUsed_ = used;
}

void CInputItemDlg::OnCreateControls() {
  mainGroup_.Create("入力項目(&A)：", ui::BS_GROUPBOX, {}, this, 19189);
  mainList_.Create(0, {}, this, kMainList);
  group1Frame_.Create("", ui::BS_GROUPBOX, {}, this, 19190);
  group1Box_.Create("以下の項目を表示(&B)", ui::BS_AUTOCHECKBOX, {}, this, kGroup1Box);
  group1List_.Create(0, {}, this, kGroup1List);
  group2Frame_.Create("", ui::BS_GROUPBOX, {}, this, 19196);
  group2Box_.Create("以下の項目を表示(&J)", ui::BS_AUTOCHECKBOX, {}, this, kGroup2Box);
  group2List_.Create(0, {}, this, kGroup2List);
  CreateChoices();
  ok_.Create("", 0, {}, this, kOkButton);
  cancel_.Create("", 0, {}, this, kCancelButton);
}

void CInputItemDlg::CreateChoices() {
  choiceGroup_.Create("代入される内容", ui::BS_GROUPBOX, {}, this, 19191);
  for (size_t i = 0; i < Choices().size(); ++i) {
    choiceLabels_[i].Create(Choices()[i].label, ui::SS_LEFT, {}, this, Choices()[i].labelId);
    choices_[i].Create(ui::CBS_DROPDOWNLIST, {}, this, Choices()[i].comboId);
  }
}

bool CInputItemDlg::OnInitDialog() {
  ui::CNUVODialog::OnInitDialog();
  SetWindowText("入力項目の指定");
  Layout();
  ButtonIcons::Set({{&ok_, ButtonIcons::kOk}, {&cancel_, ButtonIcons::kCancel}});
  ok_.put_Text("OK");
  cancel_.put_Text("キャンセル");
  FillLists();
  LoadConfig(kSection, tabStops_, defaults_);
  ShowSettings();
  EnableGroups();
  mainList_.SetFocus();
  return false;
}

void CInputItemDlg::Layout() {
  const ui::CSize cell = GetCharCell();
  const int32_t w = cell.cx, h = cell.cy;
  const int32_t line = 3 * h / 2;
  mainGroup_.MoveWindow(w / 2, h / 2, 15 * w, 24 * h);
  mainList_.MoveWindow(w, 2 * h, 14 * w, 22 * h);
  group1Frame_.MoveWindow(16 * w, h / 2, 14 * w, 9 * h);
  group1Box_.MoveWindow(33 * w / 2, h, 13 * w, line);
  group1List_.MoveWindow(33 * w / 2, 3 * h, 13 * w, 6 * h);
  group2Frame_.MoveWindow(16 * w, 10 * h, 14 * w, 14 * h + h / 2);
  group2Box_.MoveWindow(33 * w / 2, 21 * h / 2, 13 * w, line);
  group2List_.MoveWindow(33 * w / 2, 25 * h / 2, 13 * w, 11 * h);
  choiceGroup_.MoveWindow(31 * w, h / 2, 20 * w, 24 * h);
  for (size_t i = 0; i < choices_.size(); ++i) {
    const int32_t y = 2 * h + static_cast<int32_t>(i) * 3 * h;
    choiceLabels_[i].MoveWindow(63 * w / 2, y, 9 * w, line);
    choices_[i].MoveWindow(41 * w, y, 19 * w / 2, line);
  }
  ok_.MoveWindow(52 * w, h, 8 * w, 2 * h);
  cancel_.MoveWindow(52 * w, 7 * h / 2, 8 * w, 2 * h);
  SetDialogSize(61 * w, 27 * h);
}

void CInputItemDlg::FillLists() {
  for (int32_t i = 0; i < kMainItems; ++i)
    mainList_.AddString(i >= 27 ? optional_[static_cast<size_t>(i - 27)] : kMainTexts[i]);
  for (size_t i = 0; i < optional_.size(); ++i)
    mainList_.Enable(27 + static_cast<int32_t>(i), optionalUsed_[i]);
  for (const int32_t item : kCostItems)
    mainList_.Enable(item, costFlag_ != 0);
  for (const char* text : kGroup1Texts)
    group1List_.AddString(text);
  for (const std::string& name : further_)
    group2List_.AddString(name);
  for (const std::string& name : slipClasses_)
    choices_[0].AddString(name);
  for (size_t i = 1; i < choices_.size(); ++i)
    for (const char* entry : Choices()[i].entries)
      choices_[i].AddString(entry);
  choices_[kCostChoice].EnableWindow(costFlag_ != 0);
}

void CInputItemDlg::ShowSettings() {
  auto check = [](int32_t flag) { return flag == 1 ? ui::BST_CHECKED : ui::BST_UNCHECKED; };
  for (int32_t i = 0; i < kMainItems; ++i)
    mainList_.SetCheck(i, check(tabStops_[MainItemKey(i)]));
  group1Box_.SetCheck(check(tabStops_[kGroup1Key]));
  group2Box_.SetCheck(check(tabStops_[kGroup2Key]));
  for (int32_t i = 0; i < 4; ++i)
    group1List_.SetCheck(i, check(tabStops_[26 + i]));
  for (int32_t i = 0; i < 6; ++i)
    group2List_.SetCheck(i, check(tabStops_[35 + i]));
  for (size_t i = 0; i < choices_.size(); ++i)
    choices_[i].SetCurSel(defaults_[i]);
}

void CInputItemDlg::EnableGroups() {
  const bool on1 = group1Box_.GetCheck() == ui::BST_CHECKED;
  const bool on2 = group2Box_.GetCheck() == ui::BST_CHECKED;
  for (int32_t i = 0; i < 4; ++i)
    group1List_.Enable(i, on1);
  for (int32_t i = 0; i < 6; ++i)
    group2List_.Enable(i, on2);
}

void CInputItemDlg::OnClickOk() {
  auto write = [this](int32_t key, int32_t value) {
    tabStops_[key] = value;
    WriteInt(Key("TABSTOP", key), value);
  };
  for (int32_t i = 0; i <= 25; ++i)
    write(MainItemKey(i), Checked(mainList_, i));
  write(kGroup1Key, group1Box_.GetCheck() == ui::BST_CHECKED ? 1 : 0);
  for (int32_t i = 0; i < 4; ++i)
    write(26 + i, Checked(group1List_, i));
  write(30, Checked(mainList_, 26));
  for (size_t i = 0; i < choices_.size(); ++i) {
    // A choice with no entry (the classification names could not be read) keeps its value.
    if (const int32_t selected = choices_[i].GetCurSel(); selected >= 0)
      defaults_[i] = selected;
    WriteInt(Key("DEFAULTVAL", static_cast<int32_t>(i)), defaults_[i]);
  }
  for (int32_t i = 27; i < kMainItems; ++i)
    write(MainItemKey(i), Checked(mainList_, i));
  write(kGroup2Key, group2Box_.GetCheck() == ui::BST_CHECKED ? 1 : 0);
  for (int32_t i = 0; i < 6; ++i)
    write(35 + i, Checked(group2List_, i));
  EndDialog(ui::IDOK);
}

void CInputItemDlg::StatusOf(int32_t number) {
  const std::string text = CUtility::LoadMessageText(number);
  SetStatusWindowText(text.substr(0, text.find('\n')));
}

bool CInputItemDlg::OnHelpInfo(ui::HELPINFO* info) {
  const int32_t id = info->iCtrlId;
  int32_t number = 0;
  if (id == kMainList)
    number = 2006;
  else if (id == kGroup1Box)
    number = 2007;
  else if (id == kGroup1List || id == kGroup2List)
    number = 2008;
  else if (id == kOkButton)
    number = 2016;
  else if (id == kCancelButton)
    number = 2017;
  for (const Choice& choice : Choices())
    if (id == choice.comboId)
      number = choice.status;
  if (number != 0)
    ShowContextHelp(CUtility::LoadMessageFormat(number), ui::CWnd::FromHandle(info->hItemHandle));
  return true;
}

}  // namespace nuvclient
