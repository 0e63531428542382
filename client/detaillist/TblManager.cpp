#include "client/detaillist/TblManager.h"

#include <algorithm>

#include "client/detaillist/DetailValues.h"
#include "platform/classes/ClassRegistry.h"
#include "platform/com/ErrorInfo.h"
#include "platform/com/Text.h"
#include "platform/components/interfaces/SalesScreenInterfaces.h"
#include "platform/tools/DateText.h"
#include "platform/ui/controls/GridLayout.h"

namespace j6390 {
namespace {

// The cells of an item code: SITEMn for 11 to 13, UITEMn for 21 to 23 and 31 to 33; "" else.
std::string CellOf(int16_t code) {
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
      item.digits = std::clamp<int16_t>(FieldValue(*rows, com::VT_I2, "HanExpItemKeta").ToI2(), 0,
                                        kMaxDigits);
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
  return item == items_.end() ? int16_t{0} : item->second.digits;
}

int16_t CTblManager::GetExpansionItemOutput(int16_t code) const {
  const auto item = items_.find(code);
  return item == items_.end() ? int16_t{0} : item->second.output;
}

int32_t CTblManager::NumberFormat(int16_t digits) {
  static constexpr int32_t kFormats[] = {0x208000, 0x210000, 0x220000, 0x240000, 0x280000};
  return kFormats[std::clamp<int16_t>(digits, 0, kMaxDigits)];
}

void CTblManager::SetExpansionItemFormat(int16_t code, int32_t row) {
  const std::string cell = CellOf(code);
  if (cell.empty() || grid_ == nullptr)
    return;
  const com::Variant format(NumberFormat(GetExpansionItemDigits(code)));
  grid_->SetCellAttr(0, cell, ui::kAttrExStyle, row, format);
  grid_->SetCellAttr(0, cell + "_TOTAL", ui::kAttrExStyle, row, format);
}

void CTblManager::SetExpansionCaptions(std::initializer_list<int16_t> codes) {
  if (grid_ == nullptr)
    return;
  for (const int16_t code : codes) {
    const std::string cell = CellOf(code);
    if (!cell.empty())
      grid_->SetCellValue(1, "H_" + cell, 0, com::Variant(GetExpansionItemName(code)));
  }
}

void CTblManager::ShowColumns(uint32_t displayFlags, uint32_t) {
  if (grid_ == nullptr)
    return;
  for (const ColumnBit& column : ColumnBits())
    grid_->SetColumnVisible(-1, column.column, (displayFlags & column.bit) != 0);
}

std::string CTblManager::FindSlipKindName(int16_t code) const {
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

namespace j6390 {

void CTblManager::FillRow(int32_t gridRow, const CNDfDetailRow& row, int32_t previousSlipId,
                          uint32_t displayFlags, int16_t gotoType, int16_t betumeisaiType) {
  nuvclient::CNuvTbl2* table = grid();
  if (table == nullptr)
    return;
  auto text = [&](const char* key, const std::string& value) {
    if (*key != '\0')
      table->SetCellValue(0, key, gridRow, com::Variant(value));
  };
  auto money = [&](const char* key, com::Currency value, bool blankWhenZero) {
    if (*key == '\0')
      return;
    if (blankWhenZero && value == com::Currency())
      table->SetCellValue(0, key, gridRow, com::Variant(std::string()));
    else
      table->SetCellValue(0, key, gridRow, com::Variant(value));
  };
  for (const char* key : {DateKey(), "DENNO", "DIFFERENT", "TANI"})
    text(key, {});
  if (HasSlipClass())
    text("DENKU", {});
  money("SURYO", {}, true);
  money(PriceKey(), {}, true);
  money(AmountKey(), {}, true);

  if (row.rowType == 1 || row.rowType == 2) {
    text("DIFFERENT", row.GetLabelText(row.rowType, gotoType, betumeisaiType));
    return;
  }
  const bool codeNames = (displayFlags & CodeNameBit()) != 0;
  const std::string name =
      codeNames && row.rowType != 4 ? row.GetCodeNameText(13, betumeisaiType) : row.name;
  if (row.rowType == 3) {
    // The slip's own cells show on its first line only.
    if (row.slipId != previousSlipId) {
      text(DateKey(),
           row.slipDate == 0 ? std::string() : nuvtools::FormatDate("%Y/%02M/%02D", row.slipDate));
      text("DENNO", std::to_string(row.slipNumber));
      if (HasSlipClass())
        text("DENKU", GetSlipKindName(row.slipClass));
    }
    text("DIFFERENT", codeNames ? row.GetCodeNameText(13, betumeisaiType) : row.name);
    money("SURYO", row.quantity, true);
    text("TANI", row.unit);
    money(PriceKey(), row.price, true);
    money(AmountKey(), row.amount, false);
    return;
  }
  // Tax rows name nothing; every other total shows its name and sums.
  const bool tax = HasSlipClass() && row.rowType >= 9 && row.rowType <= 15 && row.rowType % 2;
  if (!tax)
    text("DIFFERENT", name);
  money(AmountKey(), row.amount, false);
}

}  // namespace j6390
