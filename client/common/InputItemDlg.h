// CInputItemDlg: 入力項目の指定. Which fields of the sales slip stop the cursor, whether two groups
// of extra line items are shown, and where seven fields take their value from; kept in NUVO.CFG,
// section "J6360", as TABSTOP00 to TABSTOP41 and DEFAULTVAL00 to DEFAULTVAL06.
//
//   CInputItemDlg dialog;
//   dialog.SetCostFlag(...); dialog.SetOptionalItems(...); dialog.SetFurtherItems(...);
//   dialog.DoModal();                         OK writes every setting, cancel nothing
//   CInputItemDlg::LoadConfig("J6360", ...)   the settings as stored, with their defaults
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

  CInputItemDlg();

  // The settings of `programId` as stored: a tab stop is 1 exactly when its stored value is 1;
  // a missing or unreadable key takes its default.
  static void LoadConfig(std::string_view programId, TabStops& tabStops, Defaults& defaults);
  // The key of main-list item `item` (0 to 29) among the tab stops.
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
  std::array<ui::CComboBox, kDefaults> choices_;
  CNuvButton ok_;
  CNuvButton cancel_;
};

}  // namespace nuvclient
