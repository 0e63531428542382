/*
 * Runs one settings dialog for several slip screens, with all that differs between the screens
 * held in a Table. The table functions build those tables, LoadConfig reads the stored values, and
 * the dialog shows them and writes them back on OK. tabStops_ is indexed by key number while the
 * lists are indexed by position, so ShowSettings and OnClickOk both translate through mainKeys,
 * group1Keys and group2Keys. OnInitDialog must fill the lists and load the settings before it
 * shows them, and the group boxes must have their checks before EnableGroups reads them.
 */
#include "client/common/InputItemDlg.h"

#include <algorithm>
#include <cstdio>

#include "client/common/AreaProfile.h"
#include "client/common/ButtonIcons.h"
#include "client/common/Utility.h"
#include "platform/com/Text.h"
#include "platform/ui/ListBox.h"
#include "platform/win/Profile.h"

namespace nuvclient {
namespace {

constexpr char kProfile[] = "NUVO.CFG";
constexpr int32_t kOkButton = 19100;
constexpr int32_t kCancelButton = 19101;
constexpr int32_t kMainList = 19103;
constexpr int32_t kGroup1List = 19104;
constexpr int32_t kGroup2List = 19105;
constexpr int32_t kGroup1Box = 19124;
constexpr int32_t kGroup2Box = 19126;
constexpr size_t kOptionalNameChars = 6;

// Pads the index to two digits, so Key("TABSTOP", 5) gives "TABSTOP05" and index 41 gives
// "TABSTOP41".
std::string Key(const char* prefix, int32_t index) {
  char key[24];
  std::snprintf(key, sizeof key, "%s%02d", prefix, static_cast<int>(index));
  return key;
}

// Both ends are included: KeyRange(26, 29) gives 26, 27, 28, 29. A first above last gives an empty
// list.
std::vector<int32_t> KeyRange(int32_t first, int32_t last) {
  std::vector<int32_t> keys;
  for (int32_t k = first; k <= last; ++k)
    keys.push_back(k);
  return keys;
}

// Keeps the order of the parts and of the keys within them. The tables rely on this, since a key's
// place in mainKeys is its row in the list and its place in writeOrder is its turn in the file.
std::vector<int32_t> Joined(std::initializer_list<std::vector<int32_t>> parts) {
  std::vector<int32_t> keys;
  for (const auto& part : parts)
    keys.insert(keys.end(), part.begin(), part.end());
  return keys;
}

// `count` keys stopping the cursor, but those in `off`.
std::vector<int32_t> StopsBut(int32_t count, const std::vector<int32_t>& off) {
  std::vector<int32_t> stops(static_cast<size_t>(count), 1);
  // A key is used directly as an index, so each one in `off` must lie between 0 and count - 1.
  for (const int32_t k : off)
    stops[static_cast<size_t>(k)] = 0;
  return stops;
}

// The name is worked out again for each key read or written, so a table with areaFile set follows
// whatever LastUsedAreaFile returns at that moment.
std::string ProfileOf(const CInputItemDlg::Table& table) {
  return table.areaFile ? LastUsedAreaFile() : std::string(kProfile);
}

int32_t ReadInt(const CInputItemDlg::Table& table, std::string_view key, int32_t defaultValue) {
  // The default covers two cases: the profile call is given it for a key it does not find, and the
  // handler returns it when the call throws.
  try {
    return win::GetPrivateProfileInt(table.section, key, defaultValue, ProfileOf(table));
  } catch (const win::ProfileError&) {
    return defaultValue;
  }
}

void WriteInt(const CInputItemDlg::Table& table, std::string_view key, int32_t value) {
  try {
    win::WritePrivateProfileString(table.section, key, std::to_string(value), ProfileOf(table));
  } catch (const win::ProfileError&) {
    // The settings are a convenience: a file that cannot be written keeps the old ones.
  }
}

// A state other than BST_CHECKED counts as 0, so only 0 and 1 reach the settings.
int32_t Checked(const ui::CCheckListBox& list, int32_t index) {
  return list.GetCheck(index) == ui::BST_CHECKED ? 1 : 0;
}

// Counts characters rather than UTF-16 units, so that a cut never splits a surrogate pair. With a
// count of 6, a text of one pair followed by eight plain characters is cut after 2 + 5 = 7 units.
// A high surrogate in the last unit counts as one, which keeps `end` within the text.
std::string FirstChars(const std::string& text, size_t count) {
  const std::u16string wide = com::text::ToUtf16(text);
  size_t end = 0;
  for (size_t n = 0; n < count && end < wide.size(); ++n)
    end += (wide[end] >= 0xD800 && wide[end] < 0xDC00 && end + 1 < wide.size()) ? 2 : 1;
  return com::text::FromUtf16(wide.substr(0, end));
}

}  // namespace

// The table is built on the first call and lives until the program ends, which lets a dialog keep
// a mere reference to it. The main list has 30 entries, and MainItemKey gives the key of each
// because keys and rows part ways from row 6 on.
const CInputItemDlg::Table& CInputItemDlg::SalesTable() {
  static const Table kTable = [] {
    Table t;
    t.section = "J6360";
    t.areaFile = false;
    // Tab stops 0 to 24, 30, 31 to 33 and 41 stop the cursor unless told otherwise.
    t.defaultStops = StopsBut(kTabStops, Joined({KeyRange(25, 29), KeyRange(34, 40)}));
    t.mainTexts = {
        "伝区",           "売上日",   "請求日",       "伝票番号", "見積番号",   "受注番号",
        "出荷番号",       "直送先",   "先方担当者名", "担当",     "部門",       "摘要",
        "分類",           "伝票区分", "品名",         "倉庫",     "入数／箱数", "単位",
        "単価",           "原価",     "原価の表示",   "粗利益",   "備考",       "標準価格",
        "＊(入荷マーク)", "税区分",   "値引率",       "",         "",           ""};
    for (int32_t i = 0; i < kMainItems; ++i)
      t.mainKeys.push_back(MainItemKey(i));
    t.group1Caption = "以下の項目を表示(&B)";
    t.group1Key = 25;
    t.group1Texts = {"規格・型番", "色", "サイズ", "売単価"};
    t.group1Keys = KeyRange(26, 29);
    t.group2Caption = "以下の項目を表示(&J)";
    t.group2Key = 34;
    t.group2Keys = KeyRange(35, 40);
    // These are rows of the main list, not keys: row 19 is 原価, whose tab stop is kept under key
    // 18.
    t.costEntries = {19, 20, 21};
    // An index into `choices` below: place 5 is the 原価 choice, stored as DEFAULTVAL05. Inserting a
    // choice before it shifts both this number and the stored keys.
    t.costChoice = 5;
    t.choices = {
        {19004, 19115, "伝区(&C)：", {}, 2009},
        {19192, 19109, "担当(&D)：", {"主担当者", "共通担当者"}, 2010},
        {19083, 19125, "部門(&E)：", {"主部門", "共通部門"}, 2011},
        {19193, 19111, "品名(&F)：", {"前回品名", "マスター品名"}, 2012},
        {19194, 19112, "単価(&G)：", {"前回売価", "適用売価"}, 2013},
        {19061, 19113, "原価(&H)：", {"前回原価", "標準原価", "仕入単価", "評価単価"}, 2014},
        {19195, 19114, "入荷マーク(&I)：", {"作成する", "作成不要"}, 2015},
    };
    // The order the stored file has always had its keys in.
    t.writeOrder = Joined({KeyRange(0, 5),
                           {41},
                           KeyRange(6, 24),
                           {25},
                           KeyRange(26, 29),
                           {30},
                           {-1},
                           KeyRange(31, 33),
                           {34},
                           KeyRange(35, 40)});
    return t;
  }();
  return kTable;
}

const CInputItemDlg::Table& CInputItemDlg::OrderTable() {
  static const Table kTable = [] {
    Table t;
    t.section = "J5240";
    t.areaFile = true;
    t.defaultStops = StopsBut(36, Joined({KeyRange(20, 24), KeyRange(28, 35)}));
    t.mainTexts = {
        "受注日",     "受注番号", "見積番号", "直送先",     "先方担当者名",   "担当",   "部門",
        "摘要",       "品名",     "倉庫",     "入数／箱数", "単位",           "単価",   "原価",
        "原価の表示", "粗利益",   "備考",     "標準価格",   "＊(発注マーク)", "税区分", "値引率",
        "",           "",         ""};
    // Two rows leave the plain sequence: row 19 (税区分) has key 35 and row 20 (値引率) has key 19. Rows
    // 21 to 23, the optional names, have keys 25 to 27. The list must stay as long as mainTexts,
    // here 24 entries.
    t.mainKeys = Joined({KeyRange(0, 18), {35}, {19}, KeyRange(25, 27)});
    t.group1Caption = "以下の項目を表示(&B)";
    t.group1Key = 20;
    t.group1Texts = {"規格・型番", "色", "サイズ", "売単価"};
    t.group1Keys = KeyRange(21, 24);
    t.group2Caption = "以下の項目を表示(&I)";
    t.group2Key = 28;
    t.group2Keys = KeyRange(29, 34);
    // The cost, its display and the gross profit.
    t.costEntries = {13, 14, 15};
    t.costChoice = 4;
    t.choices = {
        {19071, 19111, "担当(&C)：", {"主担当者", "共通担当者"}, 2010},
        {19072, 19112, "部門(&D)：", {"主部門", "共通部門"}, 2011},
        {19073, 19113, "品名(&E)：", {"前回品名", "マスター品名"}, 2012},
        {19074, 19114, "単価(&F)：", {"前回売価", "適用売価"}, 2013},
        {19075, 19115, "原価(&G)：", {"前回原価", "標準原価", "仕入単価", "評価単価"}, 2014},
        {19076, 19116, "発注マーク(&H)：", {"作成する", "作成不要"}, 2259},
    };
    t.writeOrder = Joined({KeyRange(0, 35), {-1}});
    return t;
  }();
  return kTable;
}

const CInputItemDlg::Table& CInputItemDlg::PurchaseTable() {
  static const Table kTable = [] {
    Table t;
    t.section = "P5240";
    t.areaFile = true;
    t.defaultStops = StopsBut(27, Joined({KeyRange(12, 15), KeyRange(19, 25)}));
    t.mainTexts = {"発注日", "注文番号",   "直送先", "先方担当者名", "担当", "部門", "摘要", "品名",
                   "倉庫",   "入数／箱数", "単位",   "単価",         "備考", "",     "",     ""};
    // Row 2 (直送先) has key 26, so the rows after it lag by one: row 3 has key 2 and row 12 has key
    // 11. The optional rows 13 to 15 skip the first group's keys and take 16 to 18.
    t.mainKeys = Joined({{0, 1, 26}, KeyRange(2, 11), KeyRange(16, 18)});
    t.group1Caption = "以下の項目を表示(&B)";
    t.group1Key = 12;
    t.group1Texts = {"規格・型番", "色", "サイズ"};
    t.group1Keys = KeyRange(13, 15);
    t.group2Caption = "以下の項目を表示(&I)";
    t.group2Key = 19;
    t.group2Keys = KeyRange(20, 25);
    // This screen has no cost choice, and costEntries stays empty too, so the cost flag changes
    // nothing here.
    t.costChoice = -1;
    t.choices = {
        {19071, 19111, "担当(&C)：", {"主担当者", "共通担当者"}, 2028},
        {19072, 19112, "部門(&D)：", {"主部門", "共通部門"}, 2029},
        {19073, 19113, "品名(&E)：", {"前回品名", "マスター品名"}, 2030},
        {19074, 19114, "単価(&F)：", {"前回単価", "マスター単価"}, 2031},
    };
    t.writeOrder = Joined({KeyRange(0, 26), {-1}});
    return t;
  }();
  return kTable;
}

const CInputItemDlg::Table& CInputItemDlg::ShipmentTable() {
  static const Table kTable = [] {
    Table t;
    t.section = "J9460";
    t.areaFile = true;
    t.defaultStops = StopsBut(39, Joined({KeyRange(22, 26), KeyRange(31, 38)}));
    t.mainTexts = {"出荷日", "伝票番号",   "見積番号", "受注番号",       "直送先",   "先方担当者名",
                   "担当",   "部門",       "摘要",     "分類",           "伝票区分", "品名",
                   "倉庫",   "入数／箱数", "単位",     "単価",           "原価",     "原価の表示",
                   "粗利益", "備考",       "標準価格", "＊(入荷マーク)", "税区分",   "値引率",
                   "",       "",           ""};
    // Row 22 (税区分) has key 38, which is off by default, and row 23 (値引率) has key 27. The optional
    // rows 24 to 26 follow with keys 28 to 30.
    t.mainKeys = Joined({KeyRange(0, 21), {38}, {27}, KeyRange(28, 30)});
    t.group1Caption = "以下の項目を表示(&B)";
    t.group1Key = 22;
    t.group1Texts = {"規格・型番", "色", "サイズ", "売単価"};
    t.group1Keys = KeyRange(23, 26);
    t.group2Caption = "以下の項目を表示(&C)";
    t.group2Key = 31;
    t.group2Keys = KeyRange(32, 37);
    t.costEntries = {16, 17, 18};
    t.costChoice = 4;
    t.choices = {
        {1038, 1039, "担当(&D):", {"主担当者", "共通担当者"}, 2010},
        {1040, 1041, "部門(&E):", {"主部門", "共通部門"}, 2011},
        {1042, 1043, "品名(&F):", {"前回品名", "マスター品名"}, 2012},
        {1044, 1045, "単価(&G):", {"前回売価", "適用売価"}, 2013},
        {1046, 1047, "原価(&H):", {"前回原価", "標準原価", "仕入単価", "評価単価"}, 2014},
        {1048, 1049, "入荷(&I):", {"作成する", "作成不要"}, 2015},
    };
    t.writeOrder = Joined({KeyRange(0, 38), {-1}});
    return t;
  }();
  return kTable;
}

// The match is exact, including upper and lower case.
const CInputItemDlg::Table& CInputItemDlg::TableOf(std::string_view programId) {
  if (programId == "J9460")
    return ShipmentTable();
  if (programId == "J5240")
    return OrderTable();
  if (programId == "P5240")
    return PurchaseTable();
  return SalesTable();
}

// Only a reference to the table is kept, so the table must outlive the dialog. A table built as a
// temporary would dangle once the constructor returns.
CInputItemDlg::CInputItemDlg(const Table& table)
    : ui::CNUVODialog(kTemplateId, nullptr), table_(table) {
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
  // The handler captures a reference to the element inside the table, not to a copy in the loop,
  // so it stays valid as long as the table does and its choices are not changed.
  for (const Choice& choice : table_.choices)
    OnControl(ui::CBN_SETFOCUS, choice.comboId, [this, &choice] { StatusOf(choice.status); });
}

// Rows 0 to 5 keep their number, row 6 has key 41, rows 7 to 25 have keys 6 to 24, row 26 has key
// 30 and rows 27 to 29 have keys 31 to 33. The gap from 25 to 29 belongs to the first group's box
// and entries.
int32_t CInputItemDlg::MainItemKey(int32_t item) {
  if (item < 6)
    return item;
  if (item == 6)
    return 41;
  if (item <= 25)
    return item - 1;
  return item == 26 ? 30 : item + 4;
}

void CInputItemDlg::LoadConfig(const Table& table, TabStops& tabStops, Defaults& defaults) {
  tabStops.fill(0);
  defaults.fill(0);
  // The second bound keeps a table from running past the fixed array; the number of default stops
  // decides how many keys are read.
  for (size_t i = 0; i < table.defaultStops.size() && i < tabStops.size(); ++i) {
    const auto key = static_cast<int32_t>(i);
    tabStops[i] = ReadInt(table, Key("TABSTOP", key), table.defaultStops[i]) == 1 ? 1 : 0;
  }
  // The number is handed on as stored, without comparing it with the number of entries of the
  // choice.
  for (size_t i = 0; i < table.choices.size() && i < defaults.size(); ++i)
    defaults[i] = ReadInt(table, Key("DEFAULTVAL", static_cast<int32_t>(i)), 0);
}

// Takes effect only when called before the dialog opens, since FillLists copies the names into the
// list once, during OnInitDialog.
void CInputItemDlg::SetOptionalItems(const std::array<std::string, 3>& names,
                                     const std::array<bool, 3>& used) {
  for (size_t i = 0; i < names.size(); ++i)
    optional_[i] = FirstChars(names[i], kOptionalNameChars);
  optionalUsed_ = used;
}

// The controls are created with empty rectangles; Layout gives them their place and size.
void CInputItemDlg::OnCreateControls() {
  mainGroup_.Create("入力項目(&A)：", ui::BS_GROUPBOX, {}, this, 19189);
  mainList_.Create(0, {}, this, kMainList);
  group1Frame_.Create("", ui::BS_GROUPBOX, {}, this, 19190);
  group1Box_.Create(table_.group1Caption, ui::BS_AUTOCHECKBOX, {}, this, kGroup1Box);
  group1List_.Create(0, {}, this, kGroup1List);
  group2Frame_.Create("", ui::BS_GROUPBOX, {}, this, 19196);
  group2Box_.Create(table_.group2Caption, ui::BS_AUTOCHECKBOX, {}, this, kGroup2Box);
  group2List_.Create(0, {}, this, kGroup2List);
  CreateChoices();
  ok_.Create("", 0, {}, this, kOkButton);
  cancel_.Create("", 0, {}, this, kCancelButton);
}

void CInputItemDlg::CreateChoices() {
  choiceGroup_.Create("代入される内容", ui::BS_GROUPBOX, {}, this, 19191);
  // Only as many label and combo pairs are created as the table has choices. The later loops over
  // choices_ use the same two bounds, so they never touch a control that was not created.
  for (size_t i = 0; i < table_.choices.size() && i < choices_.size(); ++i) {
    const Choice& choice = table_.choices[i];
    choiceLabels_[i].Create(choice.label, ui::SS_LEFT, {}, this, choice.labelId);
    choices_[i].Create(ui::CBS_DROPDOWNLIST, {}, this, choice.comboId);
  }
}

bool CInputItemDlg::OnInitDialog() {
  ui::CNUVODialog::OnInitDialog();
  SetWindowText("入力項目の指定");
  Layout();
  ButtonIcons::Set({{&ok_, ButtonIcons::kOk}, {&cancel_, ButtonIcons::kCancel}});
  ok_.put_Text("OK");
  cancel_.put_Text("キャンセル");
  // The order matters from here: rows must exist before ShowSettings can check or select them, the
  // values must be loaded before they are shown, and EnableGroups reads the box states that
  // ShowSettings sets.
  FillLists();
  LoadConfig(table_, tabStops_, defaults_);
  ShowSettings();
  EnableGroups();
  mainList_.SetFocus();
  // False tells the dialog that the focus has already been set, so the main list keeps it.
  return false;
}

// Positions are in character cells. Halves are written as a product divided last, since integer
// division first would lose them: with w = 9, 33 * w / 2 is 148, while w / 2 * 33 would be 132.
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
  for (size_t i = 0; i < table_.choices.size() && i < choices_.size(); ++i) {
    // Each choice takes three cell heights, so a seventh one starts at 20 * h, still inside the
    // group frame that ends at about 24 * h.
    const int32_t y = 2 * h + static_cast<int32_t>(i) * 3 * h;
    choiceLabels_[i].MoveWindow(63 * w / 2, y, 9 * w, line);
    choices_[i].MoveWindow(41 * w, y, 19 * w / 2, line);
  }
  ok_.MoveWindow(52 * w, h, 8 * w, 2 * h);
  cancel_.MoveWindow(52 * w, 7 * h / 2, 8 * w, 2 * h);
  SetDialogSize(61 * w, 27 * h);
}

void CInputItemDlg::FillLists() {
  size_t optional = 0;
  std::vector<int32_t> optionalEntries;
  for (size_t i = 0; i < table_.mainTexts.size(); ++i) {
    const char* text = table_.mainTexts[i];
    // An empty text takes the next optional name, and its row is remembered so that it can be
    // enabled or disabled below. Once the three names are used up, a further empty text would be
    // added as it stands.
    if (*text == '\0' && optional < optional_.size()) {
      optionalEntries.push_back(static_cast<int32_t>(i));
      mainList_.AddString(optional_[optional++]);
    } else {
      mainList_.AddString(text);
    }
  }
  // The n-th remembered row belongs to the n-th optional name, so the same index reads
  // optionalUsed_. For the sales slip the rows are 27, 28 and 29.
  for (size_t i = 0; i < optionalEntries.size(); ++i)
    mainList_.Enable(optionalEntries[i], optionalUsed_[i]);
  for (const int32_t item : table_.costEntries)
    mainList_.Enable(item, costFlag_ != 0);
  for (const char* text : table_.group1Texts)
    group1List_.AddString(text);
  for (size_t i = 0; i < table_.group2Keys.size() && i < further_.size(); ++i)
    group2List_.AddString(further_[i]);
  for (size_t i = 0; i < table_.choices.size() && i < choices_.size(); ++i) {
    // Without fixed entries the combo box gets the slip classification names instead. If none were
    // set it stays empty, the case OnClickOk allows for.
    if (table_.choices[i].entries.empty())
      for (const std::string& name : slipClasses_)
        choices_[i].AddString(name);
    for (const char* entry : table_.choices[i].entries)
      choices_[i].AddString(entry);
  }
  // The test must come before the cast, as -1 would turn into a huge index.
  if (table_.costChoice >= 0)
    choices_[static_cast<size_t>(table_.costChoice)].EnableWindow(costFlag_ != 0);
}

// Rows are looked up through the key lists: for the order table, row 19 shows tabStops_[35].
void CInputItemDlg::ShowSettings() {
  auto check = [](int32_t flag) { return flag == 1 ? ui::BST_CHECKED : ui::BST_UNCHECKED; };
  const auto stop = [this](int32_t key) { return tabStops_[static_cast<size_t>(key)]; };
  for (size_t i = 0; i < table_.mainKeys.size(); ++i)
    mainList_.SetCheck(static_cast<int32_t>(i), check(stop(table_.mainKeys[i])));
  group1Box_.SetCheck(check(stop(table_.group1Key)));
  group2Box_.SetCheck(check(stop(table_.group2Key)));
  for (size_t i = 0; i < table_.group1Keys.size(); ++i)
    group1List_.SetCheck(static_cast<int32_t>(i), check(stop(table_.group1Keys[i])));
  for (size_t i = 0; i < table_.group2Keys.size(); ++i)
    group2List_.SetCheck(static_cast<int32_t>(i), check(stop(table_.group2Keys[i])));
  for (size_t i = 0; i < table_.choices.size() && i < choices_.size(); ++i)
    choices_[i].SetCurSel(defaults_[i]);
}

// Runs once at the start and again after each click on a group box. It changes only whether the
// entries can be used, and OnClickOk stores their checks whether their group is on or off.
void CInputItemDlg::EnableGroups() {
  const bool on1 = group1Box_.GetCheck() == ui::BST_CHECKED;
  const bool on2 = group2Box_.GetCheck() == ui::BST_CHECKED;
  for (size_t i = 0; i < table_.group1Keys.size(); ++i)
    group1List_.Enable(static_cast<int32_t>(i), on1);
  for (size_t i = 0; i < table_.group2Keys.size(); ++i)
    group2List_.Enable(static_cast<int32_t>(i), on2);
}

// First collects the controls into tabStops_ and defaults_, then writes, so callers can read the
// new values through the accessors after DoModal. A profile error while writing is swallowed in
// WriteInt, and the dialog still ends with IDOK.
void CInputItemDlg::OnClickOk() {
  for (size_t i = 0; i < table_.mainKeys.size(); ++i)
    tabStops_[static_cast<size_t>(table_.mainKeys[i])] =
        Checked(mainList_, static_cast<int32_t>(i));
  tabStops_[static_cast<size_t>(table_.group1Key)] =
      group1Box_.GetCheck() == ui::BST_CHECKED ? 1 : 0;
  tabStops_[static_cast<size_t>(table_.group2Key)] =
      group2Box_.GetCheck() == ui::BST_CHECKED ? 1 : 0;
  for (size_t i = 0; i < table_.group1Keys.size(); ++i)
    tabStops_[static_cast<size_t>(table_.group1Keys[i])] =
        Checked(group1List_, static_cast<int32_t>(i));
  for (size_t i = 0; i < table_.group2Keys.size(); ++i)
    tabStops_[static_cast<size_t>(table_.group2Keys[i])] =
        Checked(group2List_, static_cast<int32_t>(i));
  for (size_t i = 0; i < table_.choices.size() && i < choices_.size(); ++i)
    // A choice with no entry (the classification names could not be read) keeps its value.
    if (const int32_t selected = choices_[i].GetCurSel(); selected >= 0)
      defaults_[i] = selected;
  // Every key of the table is written, changed or not. The -1 marks where the choices go: for the
  // sales slip, DEFAULTVAL00 to DEFAULTVAL06 come between TABSTOP30 and TABSTOP31.
  for (const int32_t key : table_.writeOrder) {
    if (key >= 0) {
      WriteInt(table_, Key("TABSTOP", key), tabStops_[static_cast<size_t>(key)]);
      continue;
    }
    for (size_t i = 0; i < table_.choices.size() && i < defaults_.size(); ++i)
      WriteInt(table_, Key("DEFAULTVAL", static_cast<int32_t>(i)), defaults_[i]);
  }
  EndDialog(ui::IDOK);
}

// Shows the message only up to its first line break. Without one, find returns npos and substr
// takes the whole text.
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
  // The combo ids differ from table to table, so they are looked up here, and the help reuses the
  // number shown in the status line.
  for (const Choice& choice : table_.choices)
    if (id == choice.comboId)
      number = choice.status;
  if (number != 0)
    ShowContextHelp(CUtility::LoadMessageFormat(number), ui::CWnd::FromHandle(info->hItemHandle));
  // Also true for a control without a message, where no help is shown.
  return true;
}

}  // namespace nuvclient
