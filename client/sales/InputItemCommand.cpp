#include "client/sales/InputItemCommand.h"

#include "client/common/NuvTbl2.h"
#include "client/sales/J6360Doc.h"
#include "client/sales/J6360View.h"
#include "client/sales/LineEntry.h"
#include "client/sales/RowDisplay.h"
#include "platform/com/Text.h"
#include "platform/ui/Gdi.h"

namespace j6360 {
namespace {

constexpr int32_t kShowCostKey = 19;
// The tab stops of the detail columns, in the order of the input order's settings.
constexpr std::array<int32_t, 11> kMainKeys = {13, 14, 15, 16, 17, 18, 20, 21, 22, 23, 24};

// The tab stops of the header items (TABSTOP41 is the shipment number's, added last).
constexpr int32_t kShipmentKey = 41;
constexpr int32_t kProject2Key = 32, kProject3Key = 33;

}  // namespace

HeaderInputItems InputItemCommand::HeaderItemsOf(
    const nuvclient::CInputItemDlg::TabStops& tabStops) {
  const auto on = [&tabStops](int32_t key) { return tabStops[static_cast<size_t>(key)] == 1; };
  HeaderInputItems items;
  items.slipClassTyped = on(0);
  items.salesDate = on(1);
  items.billingDate = on(2);
  items.slipNumber = on(3);
  items.estimate = on(4);
  items.order = on(5);
  items.shipment = on(kShipmentKey);
  items.direct = on(6);
  items.contact = on(7);
  items.employee = on(8);
  items.department = on(9);
  items.remarks = on(10);
  items.classCode = on(11);
  items.slipKind = on(12);
  items.project2 = on(kProject2Key);
  items.project3 = on(kProject3Key);
  return items;
}

bool InputItemCommand::NumberOptional(const HeaderInputItems& items, int16_t defaultDenku) {
  if (items.slipClassTyped)
    return false;
  if (!items.salesDate && !items.billingDate && items.slipNumber)
    return true;
  return defaultDenku == 5 || defaultDenku == 6 || (!items.salesDate && defaultDenku != 0);
}

void InputItemCommand::ApplyToHeader() {
  HeaderState& header = view_.headerState();
  header.items = HeaderItemsOf(tabStops_);
  const auto& classes = doc_.slipDivisions().entries();
  const auto chosen = static_cast<size_t>(defaults_[0]);
  header.defaultDenku = defaults_[0] >= 0 && chosen < classes.size() ? classes[chosen].code : 0;
  header.employeeChoice = defaults_[1] != 0 ? 1 : 0;
  header.departmentChoice = defaults_[2] != 0 ? 1 : 0;
  header.numberOptional = NumberOptional(header.items, header.defaultDenku);
  LineEntry& entry = view_.lineEntry();
  entry.optName = defaults_[3] != 0 ? 1 : 0;
  entry.optTanka = defaults_[4] != 0 ? 1 : 0;
  entry.optGenka = defaults_[5];
}

InputItemSettings InputItemCommand::SettingsOf(const nuvclient::CInputItemDlg::TabStops& tabStops) {
  InputItemSettings settings;
  for (size_t i = 0; i < kMainKeys.size(); ++i)
    settings.main[i] = static_cast<int16_t>(tabStops[static_cast<size_t>(kMainKeys[i])]);
  // The project column has no item of its own: it always stops the cursor.
  settings.main[11] = 1;
  settings.group1On = tabStops[25] == 1;
  for (size_t i = 0; i < settings.group1.size(); ++i)
    settings.group1[i] = static_cast<int16_t>(tabStops[26 + i]);
  settings.quantity = static_cast<int16_t>(tabStops[30]);
  settings.group2On = tabStops[34] == 1;
  for (size_t i = 0; i < settings.group2.size(); ++i)
    settings.group2[i] = static_cast<int16_t>(tabStops[35 + i]);
  return settings;
}

void InputItemCommand::LoadInputItems() {
  nuvclient::CInputItemDlg::LoadConfig(kProgramId, tabStops_, defaults_);
  settings_ = SettingsOf(tabStops_);
  view_.inputOrder().ApplyInputItemSettings(settings_);
  FollowGridLayout();
  nuvclient::CNuvTbl2* grid = view_.detailGrid();
  if (grid == nullptr || doc_.UserAuthorityArari() != 1)
    return;
  RowDisplay::ShowColumnValues(*grid, {"GENTANKA", "GENKA"}, tabStops_[kShowCostKey] == 1);
}

// Four lines a row with the first group of items, else three, one less without project 1; the
// second group adds the line of extra items. The grid is laid out again only when that changed.
void InputItemCommand::FollowGridLayout() {
  const int16_t lines = static_cast<int16_t>((settings_.group1On ? 4 : 3) -
                                             (doc_.projectClasses()[0].inUse != 0 ? 0 : 1));
  if (lines != view_.gridLines() || settings_.group2On != view_.gridWide())
    view_.SelectGridLayout(lines, settings_.group2On);
}

void InputItemCommand::OnInputItem() {
  nuvclient::CNuvTbl2* grid = view_.detailGrid();
  int32_t row = 0;
  const bool inGrid = view_.inputOrder().curItem >= kItemFirstGrid &&
                      view_.inputOrder().curItem != kItemArrivalDate && grid != nullptr;
  if (inGrid) {
    grid->GetCurCell(&row, nullptr);
    row = std::max(row, 0);
  }
  nuvclient::CInputItemDlg dialog;
  dialog.SetCostFlag(doc_.UserAuthorityArari());
  std::array<std::string, 3> projects;
  std::array<bool, 3> used{};
  for (size_t i = 0; i < projects.size(); ++i) {
    projects[i] = doc_.projectClasses()[i].shortName.Utf8();
    used[i] = doc_.projectClasses()[i].inUse != 0;
  }
  dialog.SetOptionalItems(projects, used);
  std::array<std::string, 6> names;
  for (size_t i = 0; i < names.size(); ++i)
    names[i] = com::text::FromUtf16(doc_.itemNames()[i]);
  dialog.SetFurtherItems(names);
  dialog.SetSlipClassNames(doc_.slipDivisions().Names());
  ui::CDlgFontInfo info;
  info.dialogId = nuvclient::CInputItemDlg::kTemplateId;
  info.font = ui::GetDefaultGuiFont();
  info.statusId = 19003;
  dialog.SetDlgFontInfo(info);
  dialog.DoModal();
  LoadInputItems();
  ApplyToHeader();
  if (inGrid) {
    grid->SetFocus();
    grid->SetCurCell(0, "SCODE", row);
  }
}

}  // namespace j6360
