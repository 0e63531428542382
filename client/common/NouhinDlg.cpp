/*
 * Shows the stored settings for printing delivery notes, lets the clerk change them and writes
 * them back on OK. On opening, the lists are filled first, then the settings of the program id are
 * loaded and put into the controls. From then on the controls hold the choices, and ReadControls
 * collects them when OK is clicked. A change of output, style or sheet line count goes through
 * GetStyleFlags, which turns the controls into flags, and ApplyStyleFlags, which opens and closes
 * controls and print items by them. The sheet line count is also kept current in settings_,
 * because its list is rebuilt on that path.
 */
#include "client/common/NouhinDlg.h"

#include <algorithm>

#include "client/common/ButtonIcons.h"
#include "client/common/ComCheck.h"
#include "client/common/ControlMessages.h"
#include "client/common/Utility.h"
#include "platform/classes/ClassRegistry.h"
#include "platform/com/ErrorInfo.h"
#include "platform/components/interfaces/CompanyNameInterfaces.h"
#include "platform/ui/controls/ButtonControl.h"
#include "platform/ui/controls/EditControl.h"
#include "platform/win/Profile.h"

namespace nuvclient {
namespace {

constexpr char kCaption[] = "売上伝票";
// Used when the opener has set no program id. The id selects the settings that are loaded and
// saved, and it is passed to the page setup.
constexpr char kProgramId[] = "J6360";
constexpr int32_t kCommentLimit = 30;
constexpr int32_t kPageSetupIcon = 182;
// Names are asked for by the numbers 1 to 10, so the stored choices that stand for a name run from
// 2 to 11.
constexpr int32_t kCompanyNames = 10;

// The form styles: the stored code and the text, in list order. The numbers in angle brackets
// are the form ids the style prints with (the larger line count in the second).
struct Style {
  // Differs from the row's position from the seventh row on: position 6 holds code 14 and position
  // 10 holds code 6. Settings hold the code, the list box works with the position.
  int32_t code;
  const char* text;
};
// GetStyleFlags decides by position in this table, and OnSelchangeContinuousLines expects the
// continuous form at position 1. Moving or inserting a row means changing both. Row 0 is also the
// fallback for an unknown code or position.
constexpr std::array<Style, CNouhinDlg::kStyles> kStyleTable{{
    {0, "得意先で設定した様式"},
    {1, "連続紙 <2902,2903>"},
    {2, "２連単票 <2904>"},
    {3, "２連単票受領書付 <2905>"},
    {4, "３連単票請求書付 <2906>"},
    {5, "３連単票受領書付 <2907>"},
    {14, "２連単票 <2914,2918>"},
    {15, "２連単票受領書付 <2915,2919>"},
    {16, "３連単票請求書付 <2916,2920>"},
    {17, "３連単票受領書付 <2917,2921>"},
    {6, "ﾁｪｰﾝｽﾄｱ伝票 ﾀｲﾌﾟ用"},
    {7, "ﾁｪｰﾝｽﾄｱ伝票 ﾀｲﾌﾟ用1型"},
    {8, "ﾁｪｰﾝｽﾄｱ伝票 OCR用"},
    {9, "ﾁｪｰﾝｽﾄｱ伝票 ﾀｰﾝｱﾗｳﾝﾄﾞ1型"},
    {10, "ﾁｪｰﾝｽﾄｱ伝票 ﾀｰﾝｱﾗｳﾝﾄﾞ2型"},
    {11, "ﾁｪｰﾝｽﾄｱ伝票 ﾀｰﾝｱﾗｳﾝﾄﾞ3型"},
}};

// The position of a text is the item's number in the saved settings and in the lists of
// EnableItems, so the order is fixed.
constexpr std::array<const char*, DeliveryNoteSettings::kItems> kItemTexts{"直送先名",
                                                                           "先方担当者",
                                                                           "担当",
                                                                           "部門",
                                                                           "摘要",
                                                                           "商品コード",
                                                                           "入数／箱数",
                                                                           "明細の備考",
                                                                           "税込明細に「＊」印",
                                                                           "敬称",
                                                                           "チェーンストア社名",
                                                                           "伝票番号",
                                                                           "税率(品番･品名欄)",
                                                                           "税率別内訳",
                                                                           "事業者登録番号"};
// The one item whose text changes with the style; see the end of EnableItems.
constexpr int32_t kPackItem = 6;

// The choices every style case sets.
constexpr std::array<int32_t, 13> kSettingControls{
    CNouhinDlg::kPrint,       CNouhinDlg::kCustomOutput,    CNouhinDlg::kProductCode,
    CNouhinDlg::kStyle,       CNouhinDlg::kContinuousLines, CNouhinDlg::kSheetLines,
    CNouhinDlg::kCompanyName, CNouhinDlg::kLineRemark,      CNouhinDlg::kLineRemarkNew,
    CNouhinDlg::kSlipNumber,  CNouhinDlg::kAddress,         CNouhinDlg::kComment,
    CNouhinDlg::kItems};

// The status text of a control when it gets the focus, and its context help.
struct Texts {
  int32_t id;
  int32_t status;
  int32_t help;
};
// A status of 0 means the control has no status text. Both line count lists share one text, and so
// do both remark lists. Rows with id 0 are filler that TextsOf passes over.
constexpr std::array<Texts, 20> kTexts{{
    {CNouhinDlg::kIssueEachTime, 1994, 1994},
    {CNouhinDlg::kPrint, 2107, 2107},
    {CNouhinDlg::kCustomOutput, 5645, 5645},
    {CNouhinDlg::kStyle, 1995, 1995},
    {CNouhinDlg::kContinuousLines, 1996, 1996},
    {CNouhinDlg::kCompanyName, 1997, 1997},
    {CNouhinDlg::kAddress, 1998, 1998},
    {CNouhinDlg::kComment, 1999, 1999},
    {CNouhinDlg::kItems, 2000, 2000},
    {CNouhinDlg::kProductCode, 2001, 2001},
    {CNouhinDlg::kLineRemark, 2002, 2002},
    {CNouhinDlg::kSlipNumber, 2003, 2003},
    {CNouhinDlg::kOk, 0, 2004},
    {CNouhinDlg::kCancel, 0, 2005},
    {CNouhinDlg::kPageSetup, 0, 64},
    {CNouhinDlg::kSheetLines, 1996, 1996},
    {CNouhinDlg::kLineRemarkNew, 2002, 2002},
    {0, 0, 0},
    {0, 0, 0},
    {0, 0, 0},
}};

// Returns a pointer into the constant table, or nullptr for a control without a row.
// RegisterHandlers and OnStatusRefresh use the result without a test, so each control they look up
// must have a row in kTexts.
const Texts* TextsOf(int32_t id) {
  for (const Texts& t : kTexts) {
    if (t.id == id && id != 0)
      return &t;
  }
  return nullptr;
}

// Replaces the whole content of the list. A caller that refills a list already shown has to select
// an entry again afterwards.
void Fill(ui::CComboBox& box, std::initializer_list<const char*> texts) {
  box.ResetContent();
  for (const char* text : texts)
    box.AddString(text);
}

// An index the list does not have selects the first entry: in a list of two, both -1 and 2 end at
// 0. The list must therefore be filled before a stored choice is selected.
void Select(ui::CComboBox& box, int32_t index) {
  box.SetCurSel(index >= 0 && index < box.GetCount() ? index : 0);
}

// With nothing selected GetCurSel gives -1, which counts as the first entry here, so no negative
// number reaches the settings.
int32_t Selected(const ui::CComboBox& box) {
  return std::max(0, box.GetCurSel());
}

}  // namespace

// The handlers are registered before any control exists; they are tied to control ids and look at
// the controls when they run.
CNouhinDlg::CNouhinDlg() : ui::CNUVODialog(kTemplateId, nullptr) {
  RegisterHandlers();
}

// Position 6 gives code 14. A position outside the table, such as -1 for no selection, gives 0,
// the code of the first row.
int32_t CNouhinDlg::StyleIndexToCode(int32_t index) {
  return index >= 0 && index < kStyles ? kStyleTable[static_cast<size_t>(index)].code : 0;
}

// Code 14 gives position 6. A code missing from the table, such as 12, shows as the first row, and
// OK then stores 0 for it.
int32_t CNouhinDlg::StyleCodeToIndex(int32_t code) {
  for (int32_t i = 0; i < kStyles; ++i) {
    if (kStyleTable[static_cast<size_t>(i)].code == code)
      return i;
  }
  return 0;
}

void CNouhinDlg::RegisterHandlers() {
  OnControl(ui::BN_CLICKED, kIssueEachTime, [this] { OnIssueEachTime(); });
  OnControl(ui::CBN_SELCHANGE, kStyle, [this] { OnStyleChanged(); });
  OnControl(ui::CBN_SELCHANGE, kContinuousLines, [this] { OnSelchangeContinuousLines(); });
  // The new choice goes into settings_ before the style is applied, because FillSheetLines
  // rebuilds this list and selects from settings_. In the other order the list would jump back to
  // the former choice.
  OnControl(ui::CBN_SELCHANGE, kSheetLines, [this] {
    settings_.sheetLines = Selected(sheetLines_);
    OnStyleChanged();
  });
  OnControl(ui::BN_CLICKED, kPrint, [this] { OnStyleChanged(); });
  OnControl(ui::BN_CLICKED, kCustomOutput, [this] { OnStyleChanged(); });
  OnControl(ui::BN_CLICKED, kAddress, [this] { Status(1998); });
  // The id is captured by value, since the loop variable is gone when the handler runs. A control
  // added here also needs a row in kTexts.
  for (const int32_t id : {kStyle, kContinuousLines, kCompanyName, kProductCode, kLineRemark,
                           kSlipNumber, kSheetLines, kLineRemarkNew}) {
    OnControl(ui::CBN_SETFOCUS, id, [this, id] { Status(TextsOf(id)->status); });
    OnControl(ui::CBN_KILLFOCUS, id, [this] { SetStatusWindowText(""); });
  }
  OnControl(ui::LBN_SETFOCUS, kItems, [this] { Status(2000); });
  OnControl(ui::BN_KILLFOCUS, kPrint, [this] { SetStatusWindowText(""); });
  OnControl(ui::BN_KILLFOCUS, kCustomOutput, [this] { SetStatusWindowText(""); });
  OnMessage(ui::NUVM_KEYNAVIGATE, [](ui::WPARAM, ui::LPARAM) { return ui::LRESULT{0}; });
  // The message is not asked which button it concerns; OnStatusRefresh finds that out from the
  // current focus.
  OnMessage(NUVM_BUTTONFOCUS, [this](ui::WPARAM, ui::LPARAM) {
    OnStatusRefresh();
    return ui::LRESULT{0};
  });
  OnMessage(NUVM_BUTTONBLUR, [this](ui::WPARAM, ui::LPARAM) {
    SetStatusWindowText("");
    return ui::LRESULT{0};
  });
  OnEventDo<ui::ButtonEvents::Click>(kOk, [this] { OnClickOk(); });
  OnEventDo<ui::ButtonEvents::Click>(kCancel, [this] { EndDialog(ui::IDCANCEL); });
  OnEventDo<ui::ButtonEvents::Click>(kPageSetup, [this] { OnClickPageSetup(); });
  OnEventDo<ui::EditEvents::FocusGained>(kComment, [this] { Status(1999); });
  OnEventDo<ui::EditEvents::FocusLost>(kComment, [this] { SetStatusWindowText(""); });
}

// Only creates the controls. Their places come from LayOut, the list entries from FillLists and
// the captions of the three push buttons from OnInitDialog.
void CNouhinDlg::OnCreateControls() {
  issueEachTime_.Create("入力都度の発行(&A)", ui::BS_AUTOCHECKBOX, {}, this, kIssueEachTime);
  outputGroup_.Create("出力先(&B)", ui::BS_GROUPBOX, {}, this, -1);
  print_.Create("印刷", ui::BS_AUTORADIOBUTTON, {}, this, kPrint);
  custom_.Create("カスタム出力", ui::BS_AUTORADIOBUTTON, {}, this, kCustomOutput);
  formGroup_.Create("納品書の種類", ui::BS_GROUPBOX, {}, this, -1);
  styleLabel_.Create("納品書様式(&C):", ui::SS_LEFT, {}, this, -1);
  style_.Create(ui::CBS_DROPDOWNLIST, {}, this, kStyle);
  continuousLabel_.Create("連続紙行数", ui::SS_LEFT, {}, this, -1);
  continuousLines_.Create(ui::CBS_DROPDOWNLIST, {}, this, kContinuousLines);
  sheetLabel_.Create("単票新用紙印字行数", ui::SS_LEFT, {}, this, -1);
  sheetLines_.Create(ui::CBS_DROPDOWNLIST, {}, this, kSheetLines);
  companyLabel_.Create("納品書社名(&D):", ui::SS_LEFT, {}, this, -1);
  companyName_.Create(ui::CBS_DROPDOWNLIST, {}, this, kCompanyName);
  address_.Create("直送先を宛先にする(&E)", ui::BS_AUTOCHECKBOX, {}, this, kAddress);
  commentGroup_.Create("備考欄のコメント(&F):", ui::BS_GROUPBOX, {}, this, -1);
  comment_.Create("", 0, {}, this, kComment);
  itemsGroup_.Create("印字要・不要(&G):", ui::BS_GROUPBOX, {}, this, -1);
  items_.Create(0, {}, this, kItems);
  productLabel_.Create("商品コード(&H):", ui::SS_LEFT, {}, this, -1);
  productCode_.Create(ui::CBS_DROPDOWNLIST, {}, this, kProductCode);
  remarkLabel_.Create("明細の備考(&I):", ui::SS_LEFT, {}, this, -1);
  lineRemark_.Create(ui::CBS_DROPDOWNLIST, {}, this, kLineRemark);
  remarkNewLabel_.Create("明細の備考(新)(&J):", ui::SS_LEFT, {}, this, -1);
  lineRemarkNew_.Create(ui::CBS_DROPDOWNLIST, {}, this, kLineRemarkNew);
  numberLabel_.Create("伝票番号(&K):", ui::SS_LEFT, {}, this, -1);
  slipNumber_.Create(ui::CBS_DROPDOWNLIST, {}, this, kSlipNumber);
  ok_.Create("", 0, {}, this, kOk);
  cancel_.Create("", 0, {}, this, kCancel);
  pageSetup_.Create("", 0, {}, this, kPageSetup);
}

bool CNouhinDlg::OnInitDialog() {
  ui::CDlgFontInfo info = GetDlgFontInfo();
  // A status line id or program id given by the opener stays; the defaults fill the gaps before
  // the base class initialises the dialog.
  if (info.statusId == 0) {
    info.statusId = kStatusLine;
    SetDlgFontInfo(info);
  }
  if (GetProgramId().empty())
    SetProgramId(kProgramId);
  ui::CNUVODialog::OnInitDialog();
  SetWindowText("納品書の発行方法");
  // Nothing has been filled or loaded at this point, so leaving here does not touch the stored
  // settings.
  if (com::FAILED(com::CreateInstance(components::kClsidPrintSetup, printSetup_))) {
    // Without the print engine the dialog would save settings it never showed.
    ReportError(com::ComError(com::REGDB_E_CLASSNOTREG));
    EndDialog(ui::IDCANCEL);
    return false;
  }
  ButtonIcons::Set(
      {{&ok_, ButtonIcons::kOk}, {&cancel_, ButtonIcons::kCancel}, {&pageSetup_, kPageSetupIcon}});
  ok_.put_Text("OK");
  cancel_.put_Text("キャンセル");
  pageSetup_.put_Text("ページ設定...");
  comment_.put_ImeMode(3);
  comment_.put_Limit(ui::INuvEditControl::kLimitLength, kCommentLimit);
  LayOut();
  // The order matters: ShowSettings selects by position and needs full lists, and it shows what
  // Load has just put into settings_.
  FillLists();
  settings_ = DeliveryNoteSettings::Load(GetProgramId());
  ShowSettings();
  ApplyStyleFlags(GetStyleFlags());
  return true;
}

// Places and sizes are multiples of the dialog's character cell, so the layout grows with the
// font. Divisions are whole-number: with a cell 16 high, a field is 5 * 16 / 3 = 26 high.
void CNouhinDlg::LayOut() {
  const ui::CSize cell = GetCharCell();
  const int32_t w = cell.cx;
  const int32_t h = cell.cy;
  const int32_t field = 5 * h / 3;
  // One line of label and list box. The width is given in characters, and the label sits a quarter
  // cell lower than the box to line up with its text.
  const auto row = [&](ui::CStatic& label, ui::CComboBox& box, int32_t y, int32_t width) {
    label.MoveWindow(2 * w, y + h / 4, 10 * w, field);
    box.MoveWindow(13 * w, y, width * w, field);
  };
  issueEachTime_.MoveWindow(w, h, 16 * w, field);
  outputGroup_.MoveWindow(w, 3 * h, 33 * w, 3 * h + h / 2);
  print_.MoveWindow(3 * w, 4 * h + h / 2, 8 * w, field);
  custom_.MoveWindow(13 * w, 4 * h + h / 2, 10 * w, field);
  formGroup_.MoveWindow(w, 7 * h, 33 * w, 7 * h + h / 2);
  row(styleLabel_, style_, 8 * h + h / 2, 20);
  row(continuousLabel_, continuousLines_, 10 * h + h / 2, 12);
  row(sheetLabel_, sheetLines_, 12 * h + h / 2, 12);
  row(companyLabel_, companyName_, 15 * h, 20);
  address_.MoveWindow(2 * w, 17 * h, 20 * w, field);
  commentGroup_.MoveWindow(w, 19 * h, 33 * w, 3 * h + h / 2);
  comment_.MoveWindow(2 * w, 20 * h + h / 2, 31 * w, field);
  row(productLabel_, productCode_, 23 * h, 14);
  row(remarkLabel_, lineRemark_, 25 * h, 14);
  row(remarkNewLabel_, lineRemarkNew_, 27 * h, 14);
  row(numberLabel_, slipNumber_, 29 * h, 14);
  itemsGroup_.MoveWindow(35 * w, 3 * h, 19 * w, 28 * h);
  items_.MoveWindow(36 * w, 4 * h + h / 2, 17 * w, 26 * h);
  ok_.MoveWindow(56 * w, h, 10 * w, 2 * h);
  cancel_.MoveWindow(56 * w, 3 * h + h / 2, 10 * w, 2 * h);
  pageSetup_.MoveWindow(56 * w, 6 * h, 10 * w, 2 * h);
  SetDialogSize(67 * w, 34 * h);
}

// Gives every list its starting content. The lists for sheet lines and the new line remark are
// filled again by ApplyStyleFlags when the style uses them.
void CNouhinDlg::FillLists() {
  style_.ResetContent();
  for (const Style& s : kStyleTable)
    style_.AddString(s.text);
  Fill(continuousLines_, {"５行印字", "１０行印字"});
  Fill(sheetLines_, {"３、７行印字", "６、１４行印字"});
  FillCompanyNames();
  items_.ResetContent();
  for (const char* text : kItemTexts)
    items_.AddString(text);
  Fill(productCode_, {"自社コード", "先方コード", "先方コード優先"});
  Fill(lineRemark_, {"標準価格", "備考"});
  Fill(lineRemarkNew_, {"標準価格", "備考", "税率"});
  Fill(slipNumber_, {"前ゼロで印字しない", "前ゼロで印字する"});
}

// The names the company holds, each standing for its number (the stored choice is 1 + the
// number); a number without a name is no choice and not listed. After a failure the names read
// so far are listed.
void CNouhinDlg::FillCompanyNames() {
  Fill(companyName_, {"印字しない", "得意先で設定した社名"});
  // Runs parallel to the list: entry i of companyName_ stores nameChoices_[i]. Each AddString on
  // that list needs its push_back here. If only the names 1 and 3 exist, the choices are {0, 1, 2,
  // 4}, and the fourth entry stores 4.
  nameChoices_ = {0, 1};
  // The try block encloses the whole loop, so the first failure ends the reading and the clerk
  // gets one message instead of one per number.
  try {
    for (int32_t n = 1; n <= kCompanyNames; ++n) {
      if (const std::string name = CompanyName(n); !name.empty()) {
        companyName_.AddString(name);
        nameChoices_.push_back(n + 1);
      }
    }
  } catch (const com::ComError& error) {
    ReportError(error);
  }
}

// The stored choice shown: a number the list lacks (its name gone, or not read) keeps a place of
// its own, so that OK keeps what the clerk did not change.
void CNouhinDlg::SelectCompanyName(int32_t choice) {
  auto found = std::find(nameChoices_.begin(), nameChoices_.end(), choice);
  // Choices 0 and 1 are in the list from the start. If choice 5 is missing, an entry "社名4" is
  // added for it; a number outside 2 to 11 gets no entry and shows as the first one.
  if (found == nameChoices_.end() && choice >= 2 && choice <= kCompanyNames + 1) {
    companyName_.AddString("社名" + std::to_string(choice - 1));
    nameChoices_.push_back(choice);
    // The iterator is taken anew, because push_back may move the vector's storage and leave the
    // old one invalid.
    found = nameChoices_.end() - 1;
  }
  Select(companyName_,
         found == nameChoices_.end() ? 0 : static_cast<int32_t>(found - nameChoices_.begin()));
}

// An empty result means that the number has no name, which FillCompanyNames skips. Failed calls go
// through Check instead, so they are not mistaken for a missing name.
std::string CNouhinDlg::CompanyName(int32_t number) {
  com::ComPtr<components::ICompanyNames> source;
  Check(com::CreateInstance(components::kClsidCompanyNameSource, source));
  ado::RecordsetPtr rows;
  Check(source->GetCompanyName(0, 0, 1, number, &rows));
  // An empty recordset has no current row to read a field from, so this test must come before
  // GetValue.
  if (!rows || rows->IsBOF() || rows->IsEOF())
    return {};
  const com::Variant name = rows->GetValue("MyCompName1");
  return name.IsNull() || name.IsEmpty() ? std::string() : name.ToText();
}

void CNouhinDlg::ShowSettings() {
  const DeliveryNoteSettings& s = settings_;
  // Any output value other than kPrint shows as custom output, so exactly one of the two radio
  // buttons is checked.
  print_.SetCheck(s.output == DeliveryNoteSettings::kPrint ? ui::BST_CHECKED : ui::BST_UNCHECKED);
  custom_.SetCheck(s.output == DeliveryNoteSettings::kPrint ? ui::BST_UNCHECKED : ui::BST_CHECKED);
  Select(style_, StyleCodeToIndex(s.style));
  Select(continuousLines_, s.continuousLines);
  // Goes through nameChoices_ instead of Select, since the stored number is not the position in
  // the list.
  SelectCompanyName(s.companyName);
  Select(productCode_, s.productCode);
  Select(lineRemark_, s.lineRemark);
  Select(slipNumber_, s.slipNumber);
  Select(sheetLines_, s.sheetLines);
  Select(lineRemarkNew_, s.lineRemarkNew);
  address_.SetCheck(s.toDirectDelivery == 1 ? ui::BST_CHECKED : ui::BST_UNCHECKED);
  issueEachTime_.SetCheck(s.issueEachTime == 1 ? ui::BST_CHECKED : ui::BST_UNCHECKED);
  comment_.put_Text(s.comment);
  for (int32_t i = 0; i < DeliveryNoteSettings::kItems; ++i)
    items_.SetCheck(i, s.items[static_cast<size_t>(i)] == 1 ? ui::BST_CHECKED : ui::BST_UNCHECKED);
  // Comes last because GetStyleFlags reads the controls, not settings_: they must all hold their
  // values before the enabling is worked out.
  OnIssueEachTime();
}

// The print command prints by these settings too: they stay open to change whether or not a note
// is issued after every registration.
uint32_t CNouhinDlg::GetStyleFlags() const {
  // Custom output overrides the style, whose selection stays in its list and counts again once
  // printing is chosen.
  if (custom_.GetCheck() == ui::BST_CHECKED)
    return kCustom;
  const int32_t index = style_.GetCurSel();
  const uint32_t sheet = sheetLines_.GetCurSel() > 0 ? kMoreLines : kFewerLines;
  // The cases are positions in kStyleTable, not stored codes. Position 6 (code 14) with the second
  // sheet line entry gives kSingleSheet, kNewerForms, kTwoPart and kMoreLines.
  switch (index) {
    case 0:
      return kCustomerStyle | sheet;
    case 1:
      // Continuous paper takes its line count from its own list; the sheet line count plays no
      // part.
      return kContinuous | (continuousLines_.GetCurSel() > 0 ? kMoreLines : kFewerLines);
    case 2:
    case 3:
      // The older single sheets carry neither kMoreLines nor kFewerLines, as neither line count
      // list applies to them.
      return kSingleSheet | kOlderForms | kTwoPart;
    case 4:
    case 5:
      return kSingleSheet | kOlderForms | kThreePart;
    case 6:
    case 7:
      return kSingleSheet | kNewerForms | kTwoPart | sheet;
    case 8:
    case 9:
      return kSingleSheet | kNewerForms | kThreePart | sheet;
    // Positions 10 to 15 are the chain store forms. With no selection the result is 0, for which
    // ApplyStyleFlags leaves just the style list open among the controls it switches by case, and
    // EnableItems closes every print item.
    default:
      return index >= 10 && index < kStyles ? uint32_t{kChainStore} : 0u;
  }
}

void CNouhinDlg::ApplyStyleFlags(uint32_t flags) {
  // Everything is opened first, so controls without a line of their own below, such as the company
  // name or the product code, stay open for every style.
  for (const int32_t id : kSettingControls) {
    if (ui::CWnd* control = GetDlgItem(id))
      control->EnableWindow(true);
  }
  const auto enable = [this](int32_t id, bool on) {
    if (ui::CWnd* control = GetDlgItem(id))
      control->EnableWindow(on);
  };
  // The first case that holds decides, in the order of the flags below.
  const bool chain = (flags & kChainStore) != 0;
  // Each condition excludes the ones before it, so at most one of the six is true.
  const bool continuous = !chain && (flags & kContinuous) != 0;
  const bool customer = !chain && !continuous && (flags & kCustomerStyle) != 0;
  const bool older = !chain && !continuous && !customer && (flags & kSingleSheet) != 0 &&
                     (flags & kOlderForms) != 0;
  const bool newer = !chain && !continuous && !customer && !older && (flags & kSingleSheet) != 0 &&
                     (flags & kNewerForms) != 0;
  const bool custom =
      !chain && !continuous && !customer && !older && !newer && (flags & kCustom) != 0;
  enable(kStyle, !custom);
  // The customer's own style opens both line count lists and both remark lists, while a fixed
  // style opens just those that belong to its form.
  enable(kContinuousLines, continuous || customer);
  enable(kSheetLines, customer || newer);
  enable(kComment, !chain);
  enable(kLineRemark, continuous || customer || older);
  enable(kLineRemarkNew, customer || newer);
  EnableItems(flags);
  // The two lists are refilled only where they are open. For other styles they keep their last
  // content and selection, which ReadControls still saves.
  if (customer || newer) {
    FillSheetLines(flags);
    FillLineRemarkNew(flags);
  }
}

// The print items each style offers; item 6 is named for the style.
void CNouhinDlg::EnableItems(uint32_t flags) {
  // Starts with every item closed; the branches below name those that open. They must stay in step
  // with the order of cases in ApplyStyleFlags.
  std::array<bool, DeliveryNoteSettings::kItems> on{};
  const bool fewer = (flags & kFewerLines) != 0;
  const auto set = [&on](std::initializer_list<int32_t> list) {
    for (const int32_t i : list)
      on[static_cast<size_t>(i)] = true;
  };
  bool chain = false;
  if ((flags & kChainStore) != 0) {
    set({5, 6, 10, 11});
    chain = true;
  } else if ((flags & kContinuous) != 0 ||
             ((flags & kSingleSheet) != 0 && (flags & kNewerForms) != 0 &&
              (flags & kCustomerStyle) == 0)) {
    // Item 12, the tax rate in the product column, is what sets continuous paper apart from the
    // newer single sheets here.
    if ((flags & kContinuous) != 0)
      set({0, 1, 2, 3, 4, 7, 8, 9, 12, 13, 14});
    else
      set({0, 1, 2, 3, 4, 7, 8, 9, 13, 14});
    // Product code and pack quantity open only with the smaller line count: continuous paper with
    // five lines offers them, with ten lines it does not. OnSelchangeContinuousLines repeats this
    // rule.
    if (fewer)
      set({5, 6});
  } else if ((flags & kCustomerStyle) != 0) {
    set({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14});
  } else if ((flags & kSingleSheet) != 0) {
    set({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 12, 13, 14});
  } else if ((flags & kCustom) != 0) {
    set({0, 1, 2, 3, 4, 5, 6, 7, 9, 11, 12, 14});
  }
  // Only the enabling changes. The check marks stay, so trying another style and coming back loses
  // none of them, and closed items are saved with their marks as well.
  for (int32_t i = 0; i < DeliveryNoteSettings::kItems; ++i)
    items_.Enable(i, on[static_cast<size_t>(i)]);
  const std::string pack = chain ? "入数／ケース" : "入数／箱数";
  // Renaming means deleting the entry and inserting a new one, so its check mark is read
  // beforehand and put back with its enabling. The comparison avoids this when the name already
  // fits.
  if (items_.GetText(kPackItem) != pack) {
    const int32_t check = items_.GetCheck(kPackItem);
    items_.DeleteString(kPackItem);
    items_.InsertString(kPackItem, pack);
    items_.SetCheck(kPackItem, check);
    items_.Enable(kPackItem, on[kPackItem]);
  }
}

// In all three versions the first entry is the smaller count and the second the larger, so a
// stored 0 or 1 keeps its sense when the style changes. The customer style has no part count and
// is tested first.
void CNouhinDlg::FillSheetLines(uint32_t flags) {
  if ((flags & kCustomerStyle) != 0)
    Fill(sheetLines_, {"３、７行印字", "６、１４行印字"});
  else if ((flags & kTwoPart) != 0)
    Fill(sheetLines_, {"７行印字", "１４行印字"});
  else
    Fill(sheetLines_, {"３行印字", "６行印字"});
  // Selects from settings_, as refilling has dropped the list's own selection. This relies on the
  // selection handler having stored the clerk's choice first.
  Select(sheetLines_, settings_.sheetLines);
}

void CNouhinDlg::FillLineRemarkNew(uint32_t flags) {
  // Read before Fill clears the list. The first three entries keep their positions and the six
  // pairs follow as 3 to 8, with the smaller line count only. A pair at position 5 therefore falls
  // back to entry 0 when the clerk changes to the larger count.
  const int32_t kept = lineRemarkNew_.GetCurSel();
  Fill(lineRemarkNew_, {"標準価格", "備考", "税率"});
  if ((flags & kFewerLines) != 0) {
    for (const char* text : {"標準価格と備考", "標準価格と税率", "備考と標準価格", "備考と税率",
                             "税率と標準価格", "税率と備考"})
      lineRemarkNew_.AddString(text);
  }
  Select(lineRemarkNew_, kept);
}

void CNouhinDlg::OnStyleChanged() {
  ApplyStyleFlags(GetStyleFlags());
}

// The check box itself does not influence the flags. ShowSettings calls this too, so the status
// text for the check box is requested while the dialog opens.
void CNouhinDlg::OnIssueEachTime() {
  Status(1994);
  ApplyStyleFlags(GetStyleFlags());
}

void CNouhinDlg::OnSelchangeContinuousLines() {
  // Only continuous paper depends on this list. Under the customer's style it is open as well, but
  // its choice does not change which items are offered.
  if (style_.GetCurSel() != 1)
    return;
  // Must give the same items as the continuous case of EnableItems: 5 and 6 by line count, 10 and
  // 11 closed.
  const bool fewer = continuousLines_.GetCurSel() != 1;
  items_.Enable(5, fewer);
  items_.Enable(kPackItem, fewer);
  items_.Enable(10, false);
  items_.Enable(11, false);
}

void CNouhinDlg::OnStatusRefresh() {
  // The focus may be on no window of the program, which gives id 0 and leaves the status line
  // alone. Controls other than these four buttons set their text through their own focus handlers.
  ui::CWnd* focus = ui::CWnd::GetFocus();
  const int32_t id = focus != nullptr ? focus->GetDlgCtrlID() : 0;
  if (id == kIssueEachTime || id == kAddress || id == kPrint || id == kCustomOutput)
    Status(TextsOf(id)->status);
}

// Every key from the controls, whatever their state.
void CNouhinDlg::ReadControls() {
  DeliveryNoteSettings& s = settings_;
  s.toDirectDelivery = address_.GetCheck() == ui::BST_CHECKED ? 1 : 0;
  // The raw position is passed on, because StyleIndexToCode itself handles a missing selection.
  s.style = StyleIndexToCode(style_.GetCurSel());
  s.continuousLines = Selected(continuousLines_);
  // Turns the list position back into the stored number; the two differ as soon as a name in
  // between is missing.
  const auto chosen = static_cast<size_t>(Selected(companyName_));
  s.companyName = chosen < nameChoices_.size() ? nameChoices_[chosen] : 0;
  s.productCode = Selected(productCode_);
  s.lineRemark = Selected(lineRemark_);
  s.slipNumber = Selected(slipNumber_);
  s.issueEachTime = issueEachTime_.GetCheck() == ui::BST_CHECKED ? 1 : 0;
  for (int32_t i = 0; i < DeliveryNoteSettings::kItems; ++i)
    s.items[static_cast<size_t>(i)] = items_.GetCheck(i) == ui::BST_CHECKED ? 1 : 0;
  s.output = print_.GetCheck() == ui::BST_CHECKED ? DeliveryNoteSettings::kPrint
                                                  : DeliveryNoteSettings::kCustomOutput;
  s.sheetLines = Selected(sheetLines_);
  s.lineRemarkNew = Selected(lineRemarkNew_);
  s.comment = comment_.get_Text();
}

void CNouhinDlg::OnClickOk() {
  // Apart from the sheet line count, settings_ still holds the loaded values until this call, so
  // it must come before Save. After a failed save a second OK reads the controls afresh.
  ReadControls();
  try {
    settings_.Save(GetProgramId());
  } catch (const win::ProfileError& error) {
    // The clerk keeps the dialog and what was chosen.
    MessageBox(error.what(), kCaption, ui::MB_OK | ui::MB_ICONWARNING);
    return;
  }
  EndDialog(ui::IDOK);
}

void CNouhinDlg::OnClickPageSetup() {
  // Works on the program id alone; choices in the dialog that are not yet saved are not passed
  // along. A missing print engine is reported like a failed call.
  const com::HRESULT hr = printSetup_ ? printSetup_->PageSetup(GetProgramId()) : com::E_POINTER;
  if (com::SUCCEEDED(hr))
    return;
  // Fetched directly after the failed call, since COM keeps one error object per thread and
  // another call could replace it. Without a description the message is made from the HRESULT
  // alone.
  const auto info = com::GetErrorInfo();
  ReportError(info && !info->description.empty() ? com::ComError(hr, info->description)
                                                 : com::ComError(hr));
}

// Shows the message and nothing more; whether the dialog closes is up to the caller.
void CNouhinDlg::ReportError(const com::ComError& error) {
  MessageBox(error.what(), kCaption, ui::MB_OK | ui::MB_ICONWARNING);
}

void CNouhinDlg::Status(int32_t number) {
  // Number 0 clears the status line without looking up a message.
  SetStatusWindowText(number != 0 ? CUtility::LoadMessageText(number) : std::string());
}

bool CNouhinDlg::OnHelpInfo(ui::HELPINFO* info) {
  // Labels and group boxes have no row, so no help appears for them, yet the request is still
  // answered with true.
  if (const Texts* texts = TextsOf(info->iCtrlId))
    ShowContextHelp(CUtility::LoadMessageFormat(texts->help),
                    ui::CWnd::FromHandle(info->hItemHandle));
  return true;
}

}  // namespace nuvclient
