#include "client/detaillist/CopyHelper.h"

#include "platform/tools/DateText.h"

namespace j6390 {

std::string CCopyHelper::GetSlipClassName(int16_t slipClass) const {
  if (slipClasses_ == nullptr)
    return {};
  const SlipClassEntry* found = nullptr;
  for (const SlipClassEntry& entry : *slipClasses_)
    if (entry.code == slipClass)
      found = &entry;
  if (found == nullptr || found->code == 0 || found->code == 7)
    return {};
  return found->name;
}

void CCopyHelper::AppendCopyHeader(std::string& text, uint32_t displayFlags, uint32_t secondFlags,
                                   const std::map<std::string, std::string>& captions) const {
  for (const CopyColumn& column : Columns()) {
    if ((displayFlags & column.flags) != column.flags ||
        (secondFlags & column.second) != column.second ||
        (column.project >= 0 && !ProjectItemInUse(column.project)))
      continue;
    auto found = captions.find(column.key);
    Cell(text, found != captions.end() ? found->second : column.caption);
  }
  EndLine(text);
}

std::string CCopyHelper::FixDecimals(const std::string& number, int32_t digits) {
  const size_t point = number.find('.');
  if (point == std::string::npos && digits <= 0)
    return number;
  std::string whole = number.substr(0, point);
  std::string decimals = point == std::string::npos ? "." : number.substr(point);
  const size_t field = static_cast<size_t>(digits < 0 ? 0 : digits) + 1;
  if (decimals.size() > field)
    decimals.resize(field);
  decimals.append(field - decimals.size(), '0');
  return whole + decimals;
}

CCopyHelper::RowKind CCopyHelper::KindOf(int32_t rowType, bool amountRows) {
  if (rowType == 1 || rowType == 2)
    return RowKind::kLabel;
  if (rowType == 3)
    return RowKind::kSlipLine;
  if (amountRows && rowType >= 8 && rowType <= 15)
    return rowType % 2 == 0 ? RowKind::kAmount : RowKind::kTax;
  return RowKind::kSubtotal;
}

bool CCopyHelper::QuantityRule(int16_t gotoType, int16_t betumeisaiType) {
  switch (gotoType) {
    case 11:
    case 12:
    case 13:
    case 14:
    case 20:
    case 44:
    case 45:
    case 46:
      return true;
    default:
      return betumeisaiType == 20;
  }
}

void CCopyHelper::Cell(std::string& text, const std::string& value) {
  text += value;
  text += '\t';
}

void CCopyHelper::Empty(std::string& text) {
  text += '\t';
}

void CCopyHelper::DateCell(std::string& text, int32_t yyyymmdd) {
  Cell(text, yyyymmdd == 0 ? std::string() : nuvtools::FormatDate("%Y/%02M/%02D", yyyymmdd));
}

void CCopyHelper::NumberCell(std::string& text, int32_t value, bool zeroShown) {
  Cell(text, value == 0 && !zeroShown ? std::string() : std::to_string(value));
}

void CCopyHelper::AmountCell(std::string& text, com::Currency value, bool zeroShown) {
  Cell(text, value == com::Currency() && !zeroShown ? std::string() : value.ToText());
}

void CCopyHelper::FixedCell(std::string& text, com::Currency value, int32_t digits,
                            bool zeroShown) {
  if (value == com::Currency() && !zeroShown)
    Empty(text);
  else
    Cell(text, FixDecimals(value.ToText(), digits));
}

void CCopyHelper::EndLine(std::string& text) {
  text += "\r\n";
}

}  // namespace j6390
