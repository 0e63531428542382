#include "client/sales/InputItemCommand.h"

#include <vector>

#include "client/common/GuiFontInfo.h"
#include "client/common/NuvTbl2.h"
#include "client/sales/CellMoves.h"
#include "client/sales/MasterLists.h"
#include "client/sales/RowDisplay.h"
#include "client/sales/SalesSlipStore.h"
#include "client/sales/ScreenConstants.h"
#include "client/sales/SlipDivisions.h"
#include "platform/com/Text.h"
#include "platform/ui/Gdi.h"

namespace j6360 {
namespace {

constexpr int32_t kShowCostKey = 19;
constexpr size_t kProject1Key = 31;
// The tab stops of the detail columns, in the order of the input order's settings.
constexpr std::array<int32_t, 11> kMainKeys = {13, 14, 15, 16, 17, 18, 20, 21, 22, 23, 24};

}  // namespace

InputItemSettings InputItemCommand::SettingsOf(const nuvclient::CInputItemDlg::TabStops& tabStops) {
  InputItemSettings settings;
  for (size_t i = 0; i < kMainKeys.size(); ++i)
    settings.main[i] = static_cast<int16_t>(tabStops[static_cast<size_t>(kMainKeys[i])]);
  // The project column follows the dialog's first optional item, project 1.
  settings.main[11] = static_cast<int16_t>(tabStops[kProject1Key]);
  settings.group1On = tabStops[25] == 1;
  for (size_t i = 0; i < settings.group1.size(); ++i)
    settings.group1[i] = static_cast<int16_t>(tabStops[26 + i]);
  settings.quantity = static_cast<int16_t>(tabStops[30]);
  settings.group2On = tabStops[34] == 1;
  for (size_t i = 0; i < settings.group2.size(); ++i)
    settings.group2[i] = static_cast<int16_t>(tabStops[35 + i]);
  return settings;
}

InputChoices InputItemCommand::ChoicesOf(const nuvclient::CInputItemDlg::TabStops& tabStops,
                                         const nuvclient::CInputItemDlg::Defaults& defaults,
                                         const std::vector<int16_t>& classCodes) {
  InputChoices c;
  // A choice beyond the classes read keeps class 0.
  if (defaults[0] >= 0 && static_cast<size_t>(defaults[0]) < classCodes.size())
    c.defaultDenku = classCodes[static_cast<size_t>(defaults[0])];
  c.employeeChoice = defaults[1] != 0 ? 1 : 0;
  c.departmentChoice = defaults[2] != 0 ? 1 : 0;
  c.optName = defaults[3] != 0 ? 1 : 0;
  c.optTanka = defaults[4] != 0 ? 1 : 0;
  c.optGenka = static_cast<int16_t>(defaults[5]);
  c.arrivalMarkMade = defaults[6] == 0;
  // The slip class, the sales and billing dates and the number as the clerk's walk stops at them.
  const auto on = [&](size_t key) { return tabStops[key] == 1; };
  if (on(0))
    c.numberOptional = false;
  else if (!on(1) && !on(2) && on(3))
    c.numberOptional = true;
  else
    c.numberOptional =
        c.defaultDenku == 5 || c.defaultDenku == 6 || (!on(1) && c.defaultDenku != 0);
  return c;
}

void InputItemCommand::LoadInputItems() {
  nuvclient::CInputItemDlg::LoadConfig(kProgramId, tabStops_, defaults_);
  settings_ = SettingsOf(tabStops_);
  c_.order.ApplyInputItemSettings(settings_);
  // Every row's skip table is filled from them again as the cursor moves.
  c_.cellMoves->settings = settings_;
  FollowGridLayout();
  if (nuvclient::CNuvTbl2* grid = c_.grid; grid != nullptr && lists_.userAuthorityArari == 1)
    RowDisplay::ShowColumnValues(*grid, {"GENTANKA", "GENKA"}, tabStops_[kShowCostKey] == 1);
  std::vector<int16_t> classCodes;
  for (const SlipDivisions::Entry& entry : lists_.slipDivisions.entries())
    classCodes.push_back(entry.code);
  // The header items the walk stops at.
  c_.order.ReadSettings(tabStops_);
  choices_ = ChoicesOf(tabStops_, defaults_, classCodes);
  if (apply)
    apply(choices_);
}

// Four lines a row with the first group of items, else three, one less without project 1; the
// second group adds the line of extra items. The grid is laid out again only when that changed.
void InputItemCommand::FollowGridLayout() {
  const int16_t lines = static_cast<int16_t>((settings_.group1On ? 4 : 3) -
                                             (lists_.projectClasses[0].inUse != 0 ? 0 : 1));
  if (lines != c_.gridLines || settings_.group2On != c_.gridWide)
    c_.selectGridLayout(lines, settings_.group2On);
}

void InputItemCommand::OnInputItem() {
  nuvclient::CNuvTbl2* grid = c_.grid;
  int32_t row = 0;
  const bool inGrid =
      c_.order.curItem >= kItemFirstGrid && c_.order.curItem != kItemArrivalDate && grid != nullptr;
  if (inGrid) {
    grid->GetCurCell(&row, nullptr);
    row = std::max(row, 0);
  }
  nuvclient::CInputItemDlg dialog;
  dialog.SetCostFlag(lists_.userAuthorityArari);
  std::array<std::string, 3> projects;
  std::array<bool, 3> used{};
  for (size_t i = 0; i < projects.size(); ++i) {
    projects[i] = lists_.projectClasses[i].shortName.Utf8();
    used[i] = lists_.projectClasses[i].inUse != 0;
  }
  dialog.SetOptionalItems(projects, used);
  std::array<std::string, 6> names;
  for (size_t i = 0; i < names.size(); ++i)
    names[i] = com::text::FromUtf16(lists_.itemNames[i]);
  dialog.SetFurtherItems(names);
  dialog.SetSlipClassNames(lists_.slipDivisions.Names());
  dialog.SetDlgFontInfo(nuvclient::GuiFontInfo(nuvclient::CInputItemDlg::kTemplateId, 19003));
  dialog.DoModal();
  LoadInputItems();
  if (inGrid) {
    grid->SetFocus();
    grid->SetCurCell(0, "SCODE", row);
  }
}

}  // namespace j6360
