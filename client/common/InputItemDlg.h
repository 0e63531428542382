// CInputItemDlg: 入力項目の指定. Which fields of a slip screen stop the cursor, whether two groups
// of extra line items are shown, and where a few fields take their value from. One dialog for
// every slip screen: each screen's item table says its section, its settings file, its items and
// the TABSTOPnn key each one is kept under, its choices and their DEFAULTVALnn keys.
//
//   sales slip J6360      NUVO.CFG, TABSTOP00 to TABSTOP41, DEFAULTVAL00 to DEFAULTVAL06
//   order received J5240  NUVO%04d.CFG of the area, TABSTOP00 to TABSTOP35, DEFAULTVAL00 to 05
//   purchase order P5240  NUVO%04d.CFG of the area, TABSTOP00 to TABSTOP26, DEFAULTVAL00 to 03
//   shipment J9460        NUVO%04d.CFG of the area, TABSTOP00 to TABSTOP38, DEFAULTVAL00 to 05
//
//   CInputItemDlg dialog(CInputItemDlg::OrderTable());    the sales slip's without an argument
//   dialog.SetCostFlag(...); dialog.SetOptionalItems(...); dialog.SetFurtherItems(...);
//   dialog.DoModal();                         OK writes every setting, cancel nothing
//   CInputItemDlg::LoadConfig(table, ...)     the settings as stored, with their defaults
//
// User-interface thread.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "client/common/NuvButton.h"
#include "platform/ui/Button.h"
#include "platform/ui/CheckListBox.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/NuvoDialog.h"
#include "platform/ui/Static.h"

namespace nuvclient {

class CInputItemDlg : public ui::CNUVODialog {
 public:
  static constexpr int32_t kTemplateId = 19004;
  static constexpr int32_t kTabStops = 42;
  static constexpr int32_t kDefaults = 7;
  static constexpr int32_t kMainItems = 30;
  using TabStops = std::array<int32_t, kTabStops>;
  using Defaults = std::array<int32_t, kDefaults>;

  // One choice of where a field takes its value from (DEFAULTVALnn, nn its place).
  struct Choice {
    int32_t labelId;
    int32_t comboId;
    const char* label;
    std::vector<const char*> entries;  // empty: the slip classification names
    int32_t status;                    // the message of its guidance
  };
  // A screen's items. Keys are the nn of TABSTOPnn; a main entry's text "" is one of the three
  // optional names (SetOptionalItems) in order.
  struct Table {
    const char* section;
    bool areaFile;                      // the area's NUVO%04d.CFG, else NUVO.CFG
    std::vector<int32_t> defaultStops;  // one per key: the value of a key not stored
    std::vector<const char*> mainTexts;
    std::vector<int32_t> mainKeys;
    const char* group1Caption;
    int32_t group1Key;
    std::vector<const char*> group1Texts;
    std::vector<int32_t> group1Keys;
    const char* group2Caption;
    int32_t group2Key;
    std::vector<int32_t> group2Keys;   // named by SetFurtherItems
    std::vector<int32_t> costEntries;  // main entries only a user who sees costs may change
    int32_t costChoice;                // -1: none
    std::vector<Choice> choices;
    // The order the keys are written in; -1 stands for the choices.
    std::vector<int32_t> writeOrder;
  };
  static const Table& SalesTable();
  static const Table& OrderTable();
  static const Table& PurchaseTable();
  static const Table& ShipmentTable();
  // The table of `programId` ("J6360", "J5240", "P5240", "J9460"); the sales slip's for another.
  static const Table& TableOf(std::string_view programId);

  explicit CInputItemDlg(const Table& table = SalesTable());

  // The settings of `table` as stored: a tab stop is 1 exactly when its stored value is 1; a
  // missing or unreadable key takes its default. Entries past the table's keys are 0.
  static void LoadConfig(const Table& table, TabStops& tabStops, Defaults& defaults);
  static void LoadConfig(std::string_view programId, TabStops& tabStops, Defaults& defaults) {
    LoadConfig(TableOf(programId), tabStops, defaults);
  }
  // The key of the sales slip's main-list item `item` (0 to 29) among the tab stops.
  static int32_t MainItemKey(int32_t item);

  // 0 disables the cost items (their stored values are kept and written back).
  void SetCostFlag(int16_t flag) { costFlag_ = flag; }
  // The three optional line items: names (at most 6 characters kept) and whether each is used.
  void SetOptionalItems(const std::array<std::string, 3>& names, const std::array<bool, 3>& used);
  void SetFurtherItems(const std::array<std::string, 6>& names) { further_ = names; }
  // The slip classification names of the first choice, in table order.
  void SetSlipClassNames(std::vector<std::string> names) { slipClasses_ = std::move(names); }

  const TabStops& tabStops() const { return tabStops_; }
  const Defaults& defaults() const { return defaults_; }

 protected:
  void OnCreateControls() override;
  bool OnInitDialog() override;
  bool OnHelpInfo(ui::HELPINFO* info) override;

 private:
  void CreateChoices();
  void Layout();
  void FillLists();
  void ShowSettings();
  void EnableGroups();
  void OnClickOk();
  void StatusOf(int32_t number);

  const Table& table_;
  int16_t costFlag_ = 1;
  std::array<std::string, 3> optional_;
  std::array<bool, 3> optionalUsed_{};
  std::array<std::string, 6> further_;
  std::vector<std::string> slipClasses_;
  TabStops tabStops_{};
  Defaults defaults_{};

  ui::CButton mainGroup_, group1Frame_, group2Frame_, choiceGroup_;
  ui::CCheckListBox mainList_, group1List_, group2List_;
  ui::CButton group1Box_, group2Box_;
  std::array<ui::CStatic, kDefaults> choiceLabels_;
  // The choices of the table: the first choices_.size() of the controls are used.
  std::array<ui::CComboBox, kDefaults> choices_;
  CNuvButton ok_;
  CNuvButton cancel_;
};

}  // namespace nuvclient
