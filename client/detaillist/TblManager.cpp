/*
 * Does the work the detail list grids share: it reads the expansion items, sets captions and
 * column visibility, and writes the cells of rows. Attach must come first, since it stores the
 * grid and loads the items that captions, formats and totals look up by code. A row is filled by
 * calling BeginRow, which empties it and returns a RowCells writer, and then passing that writer
 * to LineCells, Heading or TotalRow. The writers leave out zero values rather than clearing cells,
 * so they depend on that reset.
 */
#include "client/detaillist/TblManager.h"

#include <algorithm>

#include "client/detaillist/CompDataCache.h"
#include "client/detaillist/DetailValues.h"
#include "platform/classes/ClassRegistry.h"
#include "platform/com/ErrorInfo.h"
#include "platform/com/Text.h"
#include "platform/components/interfaces/SalesScreenInterfaces.h"
#include "platform/tools/DateText.h"
#include "platform/ui/UserProfile.h"
#include "platform/ui/controls/GridLayout.h"

namespace j6390 {
namespace {

// The cells of an item code: SITEMn for 11 to 13, UITEMn for 21 to 23 and 31 to 33; "" else.
std::string CellOf(int16_t code) {
  // The last digit is the item number and the tens choose the family: 12 gives SITEM2, 33 gives
  // UITEM3, 14 gives "". Codes 21 and 31 share the cell UITEM1.
  const int n = code % 10;
  if (n < 1 || n > 3)
    return {};
  switch (code / 10) {
    case 1:
      return "SITEM" + std::to_string(n);
    case 2:
    case 3:
      return "UITEM" + std::to_string(n);
    default:
      return {};
  }
}

}  // namespace

bool CTblManager::Attach(nuvclient::CNuvTbl2* grid) {
  grid_ = grid;
  return LoadExpansionItems();
}

bool CTblManager::LoadExpansionItems() {
  // Emptied before the read, so after a failed reload the lookups find no names from an earlier
  // load, only the items read up to the failure.
  items_.clear();
  try {
    com::ComPtr<components::IExpansionItems> reader;
    com::ThrowIfFailedWithInfo(com::CreateInstance(components::kClsidExpansionItems, reader));
    if (!reader)
      throw com::ComError(com::E_NOINTERFACE);
    ado::RecordsetPtr rows;
    com::ThrowIfFailedWithInfo(reader->GetItems(1, 0, 0, rows));
    if (!rows || (rows->IsBOF() && rows->IsEOF()))
      return false;
    for (rows->MoveFirst(); !rows->IsEOF(); rows->MoveNext()) {
      const int16_t code = FieldValue(*rows, com::VT_I2, "HanExpItemSkbn").ToI2();
      ExpansionItem item;
      // The stored record holds 12 characters: a longer name is cut there.
      item.name = com::text::Left(TrimmedText(FieldValue(*rows, com::VT_BSTR, "HanExpItemName")),
                                  kNameLength);
      // A stored 7 becomes 4 and a negative value 0, which keeps the digits within what
      // NumberFormat can index.
      item.digits = std::clamp<int16_t>(FieldValue(*rows, com::VT_I2, "HanExpItemKeta").ToI2(), 0,
                                        kMaxDigits);
      // A reader without this column leaves output at 0, so the totals do not show the item.
      if (rows->FieldIndex("HanExpItemOutput") >= 0)
        item.output = FieldValue(*rows, com::VT_I2, "HanExpItemOutput").ToI2();
      items_.emplace(code, std::move(item));  // a repeated code keeps its first item
    }
    return true;
  } catch (const com::ComError&) {
    // The grid goes on without the items it could not read.
    return false;
  }
}

std::string CTblManager::GetExpansionItemName(int16_t code) const {
  const auto item = items_.find(code);
  return item == items_.end() ? std::string() : item->second.name;
}

int16_t CTblManager::GetExpansionItemDigits(int16_t code) const {
  const auto item = items_.find(code);
  // An unknown code counts as 0 decimals, so its cells get the format for whole numbers.
  return item == items_.end() ? int16_t{0} : item->second.digits;
}

int16_t CTblManager::GetExpansionItemOutput(int16_t code) const {
  const auto item = items_.find(code);
  return item == items_.end() ? int16_t{0} : item->second.output;
}

int32_t CTblManager::NumberFormat(int16_t digits) {
  static constexpr int32_t kFormats[] = {0x208000, 0x210000, 0x220000, 0x240000, 0x280000};
  // The table is indexed by the number of decimals: 2 gives 0x220000, and 7 is clamped to 4 and
  // gives 0x280000.
  return kFormats[std::clamp<int16_t>(digits, 0, kMaxDigits)];
}

void CTblManager::SetExpansionItemFormat(int16_t code, int32_t row) {
  const std::string cell = CellOf(code);
  if (cell.empty() || grid_ == nullptr)
    return;
  const com::Variant format(NumberFormat(GetExpansionItemDigits(code)));
  // Both cells get the format because a row may carry the item's value in either: a slip total
  // uses the plain cell, a group total the "_TOTAL" one.
  grid_->SetCellAttr(0, cell, ui::kAttrExStyle, row, format);
  grid_->SetCellAttr(0, cell + "_TOTAL", ui::kAttrExStyle, row, format);
}

void CTblManager::SetExpansionCaptions(std::initializer_list<int16_t> codes) {
  if (grid_ == nullptr)
    return;
  for (const int16_t code : codes) {
    const std::string cell = CellOf(code);
    if (!cell.empty())
      grid_->SetCellValue(1, cell, 0, com::Variant(GetExpansionItemName(code)));
  }
}

void CTblManager::ShowColumns(uint32_t displayFlags, uint32_t secondFlags,
                              const std::array<bool, 3>& projectInUse) {
  if (grid_ == nullptr)
    return;
  for (const ColumnBit& column : ColumnBits()) {
    // Each mask must be present in full: a mask of 0x30 against flags 0x10 leaves 0x10, so the
    // column is hidden. A mask of 0 is met by any flags. The test for a negative project comes
    // before the array is indexed.
    const bool shown = (displayFlags & column.bit) == column.bit &&
                       (secondFlags & column.second) == column.second &&
                       (column.project < 0 || projectInUse[static_cast<size_t>(column.project)]);
    grid_->SetColumnVisible(-1, column.column, shown);
  }
}

void CTblManager::SetNameCaptions(const std::string& name,
                                  const std::array<std::string, 3>& projectNames) {
  if (grid_ == nullptr)
    return;
  grid_->SetCellValue(1, "NAME", 0, com::Variant(name));
  for (size_t level = 0; level < projectNames.size(); ++level)
    grid_->SetCellValue(1, "PJ" + std::to_string(level + 1) + "CODE", 0,
                        com::Variant(projectNames[level]));
}

// Writes through grid_ without a check, so it belongs after a successful BeginRow. Codes must end
// in 1 to 3, because the last digit indexes the row's three-element arrays: 22 reads slipItems[1]
// and writes UITEM2 plus the suffix.
void CTblManager::ItemTotals(int32_t gridRow, const CNDfDetailRow& row,
                             std::span<const int16_t> codes, const char* suffix) {
  for (const int16_t code : codes) {
    // A code that was not loaded has output 0 and is skipped as well.
    if (GetExpansionItemOutput(code) != 1)
      continue;
    const int n = code % 10 - 1;
    const com::Currency value = code / 10 == 1 ? row.productItems[n] : row.slipItems[n];
    grid_->SetCellValue(0, CellOf(code) + suffix, gridRow, com::Variant(value));
  }
}

// The row type decides which set of cells is filled. Even tax types (8, 10, 12, 14) and the slip
// total (4) write the plain cells, odd tax types (9, 11, 13, 15) write only ZEI_TOTAL, and the
// remaining totals write the "_TOTAL" cells. So type 10 shows its name, amount, rate and tax,
// while type 11 shows the tax alone.
void CTblManager::TotalRow(RowCells& c, int32_t gridRow, const CNDfDetailRow& row, uint32_t flags,
                           bool slipWise, int32_t colour, const TotalColumns& columns) {
  const std::string amountTotal = std::string(columns.amount) + "_TOTAL";
  if (row.rowType >= 8 && row.rowType <= 15) {
    if (row.rowType % 2 == 0) {
      c.Text("NAME", row.name);
      c.Amount(columns.amount, row.amount);
      c.Text("ZEIRITSU", row.taxRate);
      c.Text("ZEI", row.taxAmount);
      ItemTotals(gridRow, row, columns.itemCodes, "");
      c.Colour({"NAME", columns.amount, "ZEIRITSU", "ZEI", "SITEM1", "SITEM2", "SITEM3", "UITEM1",
                "UITEM2", "UITEM3"},
               colour);
    } else {
      c.Colour({"ZEI_TOTAL"}, colour);
      c.Text("ZEI_TOTAL", row.taxAmount);
    }
    // Tax rows end here and so never show a quantity.
    return;
  }
  // The grand total (7) leaves the quantity out even when the list does not go slip by slip.
  const bool quantityShown = !slipWise && row.rowType != 7;
  if (row.rowType == 4) {
    if ((flags & columns.summaryBit) != 0)
      c.Text("NAME", row.name);
    c.Amount(columns.amount, row.amount);
    c.Text("ZEI", row.taxAmount);
    if (quantityShown)
      c.Amount("SURYO", row.quantity);
    ItemTotals(gridRow, row, columns.itemCodes, "");
    return;
  }
  c.Colour({"TOTAL", amountTotal.c_str(), "SURYO_TOTAL", "ZEI_TOTAL", "SITEM1_TOTAL",
            "SITEM2_TOTAL", "SITEM3_TOTAL", "UITEM1_TOTAL", "UITEM2_TOTAL", "UITEM3_TOTAL"},
           colour);
  // While product names are shown, the total's name is moved 15 spaces to the right.
  c.Text("TOTAL", (flags & columns.productBit) != 0 ? std::string(15, ' ') + row.name : row.name);
  c.Amount(amountTotal.c_str(), row.amount);
  c.Text("ZEI_TOTAL", row.taxAmount);
  if (quantityShown)
    c.Amount("SURYO_TOTAL", row.quantity);
  ItemTotals(gridRow, row, columns.itemCodes, "_TOTAL");
}

// Types not listed, such as 4, 8 and 9, have no colour. Under go-to type 15 the first level takes
// the id of the grand total, so a type 13 row gives 22 there and 20 elsewhere, or 0 when tax rows
// are off.
int32_t CTblManager::RowColourId(int32_t rowType, int16_t gotoType, bool taxRows) {
  const int32_t firstLevel = gotoType == 15 ? 22 : 20;
  switch (rowType) {
    case 1:
    case 6:
      return firstLevel;
    case 2:
    case 5:
      return 21;
    case 7:
      return 22;
    case 10:
    case 11:
      return taxRows ? 21 : 0;
    case 12:
    case 13:
      return taxRows ? firstLevel : 0;
    case 14:
    case 15:
      return taxRows ? 22 : 0;
    default:
      return 0;
  }
}

int32_t CTblManager::RowColour(int32_t rowType, int16_t gotoType, bool taxRows) {
  const int32_t id = RowColourId(rowType, gotoType, taxRows);
  // Id 0 never reaches the user's profile; the 0 returned makes RowCells::Colour leave the cells
  // alone.
  return id == 0 ? 0 : static_cast<int32_t>(ui::UserProfile::Color(id));
}

int32_t CTblManager::PriceFormat(int16_t digits) {
  // Values out of range fall back to no decimals instead of being clamped: 3 gives the format of
  // 0, not of 2.
  return NumberFormat(digits == 1 || digits == 2 ? digits : int16_t{0});
}

int32_t CTblManager::QuantityFormat(int16_t digits) {
  // Quantities allow one decimal more than prices: 3 is kept, 4 falls back to 0.
  return NumberFormat(digits >= 1 && digits <= 3 ? digits : int16_t{0});
}

void CTblManager::LineCells(RowCells& c, const CNDfDetailRow& row, const std::string& name,
                            bool warehouse, bool unit, bool items) {
  c.Text("NAME", name);
  c.Text("PJ1CODE", row.projectCodes[0]);
  if (warehouse)
    c.Text("SOUKO", row.warehouseCode);
  // Pieces, boxes, quantity and price stay blank at zero, whereas the item values below are
  // written even when they are 0.
  c.Number("NYUSU", row.piecesPerBox, true);
  c.Number("HAKOSU", row.boxes, true);
  c.Amount("SURYO", row.quantity, true);
  if (unit)
    c.Text("TANI", row.unit);
  c.Amount("TANKA", row.price, true);
  if (items)
    for (int i = 0; i < 3; ++i) {
      c.Amount(("SITEM" + std::to_string(i + 1)).c_str(), row.productItems[i]);
      c.Amount(("UITEM" + std::to_string(i + 1)).c_str(), row.slipItems[i]);
    }
  c.Text("BIKOU", row.remarks);
  c.Text("KIKAKU", row.modelNumber);
  c.Text("COLOR", row.colour);
  c.Text("SIZE", row.size);
}

void CTblManager::Heading(RowCells& c, const CNDfDetailRow& row, int16_t gotoType, int16_t nameKind,
                          int32_t colour, std::initializer_list<const char*> spanned) {
  c.Colour({"DIFFERENT"}, colour);
  c.Unruled(spanned, true);
  // These two lose only the left line; their right border stays as it is.
  c.Unruled({"NAME", "TOTAL"}, false);
  c.Text("DIFFERENT", row.GetLabelText(row.rowType, gotoType, nameKind));
}

void CTblManager::PriceAndQuantityFormats(RowCells& c, const CNDfDetailRow& row) {
  c.Format("TANKA", PriceFormat(row.priceDigits));
  c.Format("SURYO", QuantityFormat(row.quantityDigits));
  // The total cell gets the same decimals as the line cell, so a quantity looks alike in both.
  c.Format("SURYO_TOTAL", QuantityFormat(row.quantityDigits));
}

std::optional<CTblManager::RowCells> CTblManager::BeginRow(int32_t gridRow) {
  CCompDataCache* cache = CCompDataCache::GetInstance();
  // Checked once here, so the RowCells returned can hold the grid by reference and write without
  // further checks. It must not outlive the grid.
  if (grid_ == nullptr || cache == nullptr)
    return std::nullopt;
  // A grid row shows another record after each new list: nothing of the last one stays.
  grid_->ResetRow(0, gridRow);
  return RowCells(*grid_, gridRow, cache->GetDateStyle());
}

void CTblManager::RowCells::Text(const char* key, const std::string& value) {
  grid_.SetCellValue(0, key, row_, com::Variant(value));
}

void CTblManager::RowCells::Number(const char* key, int32_t value, bool blankWhenZero) {
  if (value != 0 || !blankWhenZero)
    grid_.SetCellValue(0, key, row_, com::Variant(value));
}

void CTblManager::RowCells::Amount(const char* key, com::Currency value, bool blankWhenZero) {
  if (value != com::Currency() || !blankWhenZero)
    grid_.SetCellValue(0, key, row_, com::Variant(value));
}

void CTblManager::RowCells::Date(const char* key, int32_t yyyymmdd) {
  // A date of 0 writes nothing, and the cell stays as BeginRow left it.
  if (yyyymmdd != 0)
    Text(key, nuvtools::FormatDate(dateStyle_ != 0 ? "%n/%2M/%2D" : "%02y/%2M/%2D", yyyymmdd));
}

void CTblManager::RowCells::Format(const char* key, int32_t format) {
  grid_.SetCellAttr(0, key, ui::kAttrExStyle, row_, com::Variant(format));
}

void CTblManager::RowCells::Colour(std::initializer_list<const char*> keys, int32_t colour) {
  // Colour 0 means none: the cells keep the colours they have after the reset.
  if (colour == 0)
    return;
  for (const char* key : keys) {
    // Both text colour attributes are set to the same value.
    grid_.SetCellAttr(0, key, ui::kAttrTextColor1, row_, com::Variant(colour));
    grid_.SetCellAttr(0, key, ui::kAttrTextColor2, row_, com::Variant(colour));
  }
}

void CTblManager::RowCells::Unruled(std::initializer_list<const char*> keys, bool right) {
  for (const char* key : keys) {
    grid_.SetCellAttr(0, key, ui::kAttrLeftBorder, row_, com::Variant(std::string("BS_NON")));
    if (right)
      grid_.SetCellAttr(0, key, ui::kAttrRightBorder, row_, com::Variant(std::string("BS_NON")));
  }
}

std::string CTblManager::FindSlipKindName(int16_t code) const {
  // Codes 0 and 7 give an empty text without a look at the table, as does a manager made without a
  // table.
  if (code == 0 || code == 7 || slipClasses_ == nullptr)
    return {};
  std::string name;
  for (const SlipClassEntry& entry : *slipClasses_) {
    if (entry.code == code)
      name = entry.name;
  }
  return name;
}

}  // namespace j6390
