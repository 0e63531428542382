#include "client/order/InputItemSettings.h"

#include <algorithm>
#include <array>
#include <span>
#include <string>

#include "client/common/GuiFontInfo.h"
#include "client/common/NuvTbl2.h"
#include "client/order/HeaderWalk.h"
#include "client/order/OrderLookups.h"
#include "client/order/ViewState.h"
#include "platform/com/Text.h"
#include "platform/ui/Gdi.h"

namespace j5240 {
namespace {

// Where each setting of the form is kept in each mode (the TABSTOPnn key); the header items'
// are the walk's.
struct Keys {
  int32_t costShown, specRow, extended;
};
constexpr Keys kOrderKeys{14, 20, 28};
constexpr Keys kPurchaseKeys{-1, 12, 19};
// The cost columns' styles with the cost shown or only kept.
constexpr int32_t kCostShownStyle = 529, kCostHiddenStyle = 530;
constexpr int32_t kDepartmentChoice = 1, kOrderMarkChoice = 5;

// The detail columns of an order received that the clerk's settings make stops: the column, the
// setting that makes it one and, for a column of a shown group, the group's setting. A column
// that is no stop is passed over by Tab and Enter; a click still reaches it.
struct CellStop {
  const char* key;
  int32_t setting;
  int32_t group = -1;
};
constexpr CellStop kOrderCellStops[] = {
    {"HINMEI", 8},      {"SOUKO", 9},         {"IRISU", 10},      {"HAKOSU", 10},
    {"TANI", 11},       {"TANKA", 12},        {"GENTANKA", 13},   {"GENKA", 13},
    {"ARARI", 15},      {"RIEKIRITSU", 15},   {"BIKOU", 16},      {"HKAKAKU", 17},
    {"HACHU", 18},      {"PROJECT", 25},      {"KIKAKU", 21, 20}, {"COLOR", 22, 20},
    {"SIZE", 23, 20},   {"BAITANKA", 24, 20}, {"SITEM1", 29, 28}, {"SITEM2", 30, 28},
    {"SITEM3", 31, 28}, {"UITEM1", 32, 28},   {"UITEM2", 33, 28}, {"UITEM3", 34, 28},
    {"ZEIKUBUN", 35}};
// The same for a purchase order, by its own keys. Its settings have no cost and no order mark:
// those columns are never stops.
constexpr int32_t kNoSetting = -1;
constexpr CellStop kPurchaseCellStops[] = {{"HINMEI", 6},
                                           {"SOUKO", 7},
                                           {"IRISU", 8},
                                           {"HAKOSU", 8},
                                           {"TANI", 9},
                                           {"TANKA", 10},
                                           {"GENTANKA", kNoSetting},
                                           {"GENKA", kNoSetting},
                                           {"BIKOU", 11},
                                           {"HACHU", kNoSetting},
                                           {"PROJECT", 16},
                                           {"KIKAKU", 13, 12},
                                           {"COLOR", 14, 12},
                                           {"SIZE", 15, 12},
                                           {"SITEM1", 20, 19},
                                           {"SITEM2", 21, 19},
                                           {"SITEM3", 22, 19},
                                           {"UITEM1", 23, 19},
                                           {"UITEM2", 24, 19},
                                           {"UITEM3", 25, 19}};
constexpr int32_t kAttrTabOrder = 3;

}  // namespace

const nuvclient::CInputItemDlg::Table& InputItemSettings::table() const {
  return c_.state.orderReceived ? nuvclient::CInputItemDlg::OrderTable()
                                : nuvclient::CInputItemDlg::PurchaseTable();
}

void InputItemSettings::Apply() {
  nuvclient::CInputItemDlg::LoadConfig(table(), tabStops_, defaults_);
  const Keys& k = c_.state.orderReceived ? kOrderKeys : kPurchaseKeys;
  const auto on = [this](int32_t key) {
    return key >= 0 && tabStops_[static_cast<size_t>(key)] == 1;
  };
  c_.walk.ReadSettings(tabStops_);
  const bool specRow = on(k.specRow);
  const bool extended = on(k.extended);
  const bool projectInUse = c_.lookups.projectClasses()[0].inUse != 0;
  const int32_t rows = 2 + (specRow ? 1 : 0) + (projectInUse ? 1 : 0);
  if (rows != c_.state.gridRows || extended != c_.state.gridExtended) {
    c_.chooseGridTable(specRow, extended);
    tableOrder_.clear();
  }
  ApplyCellStops();
  if (c_.state.orderReceived && c_.lookups.grossProfitRight() == 1) {
    const com::Variant style(on(k.costShown) ? kCostShownStyle : kCostHiddenStyle);
    c_.grid.SetCellAttr(0, "GENTANKA", 1, -1, style);
    c_.grid.SetCellAttr(0, "GENKA", 1, -1, style);
    c_.grid.Redraw();
  }
  // The common department chosen: a staff change leaves the slip's department alone.
  c_.state.keepDepartment = defaults_[kDepartmentChoice] != 0;
  // The order mark of new lines: made (0) or not (1); another value keeps the document's.
  if (c_.state.orderReceived &&
      (defaults_[kOrderMarkChoice] == 0 || defaults_[kOrderMarkChoice] == 1))
    c_.setHeaderMark(static_cast<int16_t>(defaults_[kOrderMarkChoice]));
}

void InputItemSettings::ApplyCellStops() {
  const std::span<const CellStop> cellStops = c_.state.orderReceived
                                                  ? std::span<const CellStop>(kOrderCellStops)
                                                  : std::span<const CellStop>(kPurchaseCellStops);
  // The layout's own walk order of each column, read once per layout.
  if (tableOrder_.empty())
    for (const CellStop& stop : cellStops)
      tableOrder_[stop.key] = c_.grid.GetCellAttr(0, stop.key, kAttrTabOrder, -1).i4();
  const auto on = [this](int32_t key) {
    return key != kNoSetting && tabStops_[static_cast<size_t>(key)] == 1;
  };
  for (const CellStop& stop : cellStops) {
    const int32_t order = tableOrder_[stop.key];
    if (order <= 0)
      continue;
    const bool stops = on(stop.setting) && (stop.group < 0 || on(stop.group));
    c_.grid.SetCellAttr(0, stop.key, kAttrTabOrder, -1, com::Variant(stops ? order : 0));
  }
}

void InputItemSettings::OnInputItems() {
  ViewState& s = c_.state;
  int32_t row = 0;
  const bool inGrid = s.inputItem >= kItemGrid;
  if (inGrid) {
    c_.grid.GetCurCell(&row, nullptr);
    row = std::max(row, 0);
  } else {
    c_.walk.CommitHeaderItem();
  }
  {
    nuvclient::CInputItemDlg dialog(table());
    dialog.SetCostFlag(c_.lookups.grossProfitRight() == 1 ? 1 : 0);
    const auto& projects = c_.lookups.projectClasses();
    std::array<std::string, 3> names;
    std::array<bool, 3> used{};
    for (size_t i = 0; i < projects.size(); ++i) {
      names[i] = projects[i].shortName.Utf8();
      used[i] = projects[i].inUse != 0;
    }
    dialog.SetOptionalItems(names, used);
    std::array<std::string, 6> further;
    const auto& items = c_.lookups.itemNames();
    for (size_t i = 0; i < items.size() && i < further.size(); ++i)
      further[i] = com::text::FromUtf16(items[i]);
    dialog.SetFurtherItems(further);
    dialog.SetDlgFontInfo(nuvclient::GuiFontInfo(nuvclient::CInputItemDlg::kTemplateId, 19000));
    dialog.DoModal();
  }
  Apply();
  if (inGrid) {
    c_.grid.SetFocus();
    c_.grid.SetCurCell(0, "SCODE", row);
  } else if (s.inputItem == kItemSlipDate) {
    c_.walk.FocusSlipDate();
  } else {
    c_.walk.BeginHeaderItemEdit();
  }
}

}  // namespace j5240
