/*
 * Builds tab-separated copy text from detail rows and from a column table. A screen's
 * AppendRowText classifies the row with KindOf, ends early for label rows through LabelLine, and
 * otherwise calls the group writers in grid order. A cell that does not apply to a row is still
 * written as a lone tab, while a column that is switched off writes nothing. AppendCopyHeader
 * applies the same switches, so both must agree for captions to stand above their values. The
 * project items have to be set before either is used.
 */
#include "client/detaillist/CopyHelper.h"

#include <utility>

#include "client/detaillist/DetailValues.h"
#include "platform/tools/DateText.h"

namespace j6390 {

// The table is held by pointer and must outlive the helper. The loop does not stop at a match, so
// the last of several entries with the same code wins. Codes 0 and 7, an unknown code and a null
// table all give an empty name.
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
    // A column needs all of its bits, so one with masks 0 and 0 is present under any switches. The
    // test for project >= 0 keeps -1 from being used as an array index.
    if ((displayFlags & column.flags) != column.flags ||
        (secondFlags & column.second) != column.second ||
        (column.project >= 0 && !ProjectItemInUse(column.project)))
      continue;
    // A run-time caption replaces the default even when it is empty.
    auto found = captions.find(column.key);
    Cell(text, found != captions.end() ? found->second : column.caption);
  }
  EndLine(text);
}

// Works on the text, so nothing is rounded: "12.345" with 2 digits splits into "12" and ".345", is
// cut to ".34" and gives "12.34". "12" starts from "." and is filled up to "12.00".
std::string CCopyHelper::FixDecimals(const std::string& number, int32_t digits) {
  const size_t point = number.find('.');
  if (point == std::string::npos && digits <= 0)
    return number;
  std::string whole = number.substr(0, point);
  std::string decimals = point == std::string::npos ? "." : number.substr(point);
  // The field counts the decimal point too, hence the + 1; negative digits count as 0.
  const size_t field = static_cast<size_t>(digits < 0 ? 0 : digits) + 1;
  if (decimals.size() > field)
    decimals.resize(field);
  // The cut above leaves at most `field` characters, so this unsigned subtraction cannot wrap.
  decimals.append(field - decimals.size(), '0');
  return whole + decimals;
}

// True tells the caller that the line is complete, CR LF included, and that no cells may follow.
bool CCopyHelper::LabelLine(std::string& text, const CNDfDetailRow& row, RowKind kind,
                            int16_t gotoType, int16_t betumeisaiType) {
  if (kind != RowKind::kLabel)
    return false;
  text += row.GetLabelText(row.rowType, gotoType, betumeisaiType);
  EndLine(text);
  return true;
}

// With amountRows, type 8 is an amount row and 9 its tax counterpart, and so on up to 15. Without
// it, the same types count as subtotals, as does any type not named here.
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
  return !IsSlipWise(gotoType, betumeisaiType);
}

// The tab follows the value, so a line ends with a tab before its CR LF, in the header as well as
// in the rows.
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

// The zero test looks at the value before it is cut, so a small amount that loses its decimals
// still shows zeros.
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

// The run of tabs must match the number of cells written below, three with `kind` and two without,
// or later cells move to another column.
void CCopyHelper::SlipCells(std::string& text, const CNDfDetailRow& row, bool line, bool kind) {
  if (!line) {
    text += kind ? "\t\t\t" : "\t\t";
    return;
  }
  DateCell(text, row.slipDate);
  NumberCell(text, row.slipNumber, true);
  // Kind 9 leaves the cell empty; other kinds are written as numbers.
  if (kind)
    Cell(text, row.transactionKind == 9 ? std::string() : std::to_string(row.transactionKind));
}

void CCopyHelper::NameCells(std::string& text, const CNDfDetailRow& row, RowKind kind,
                            uint32_t flags, uint32_t nameBit, uint32_t summaryBit,
                            uint32_t linkedBit, int16_t betumeisaiType) const {
  const bool line = kind == RowKind::kSlipLine;
  std::string name;
  // Row type 4 has its name only under summaryBit. Tax rows have none, but their cell is still
  // written.
  if (kind != RowKind::kTax && (row.rowType != 4 || (flags & summaryBit) != 0))
    name = (flags & nameBit) != 0 ? row.GetCodeNameText(13, betumeisaiType) : row.name;
  Cell(text, name);
  if ((flags & 0x1) != 0)
    Cell(text, line ? GetSlipClassName(row.slipClass) : std::string());
  if ((flags & 0x2) != 0) {
    // The second date appears only for slip class 0 and only when it differs from the slip date,
    // so equal dates are not repeated.
    if (line && row.slipClass == 0 && row.secondDate != row.slipDate)
      DateCell(text, row.secondDate);
    else
      Empty(text);
  }
  if ((flags & linkedBit) != 0) {
    if (line)
      NumberCell(text, row.linkedNumber);
    else
      Empty(text);
  }
}

// The tax amount goes out for every row kind, the rate for slip lines and amount rows, and the
// mark for slip lines alone.
void CCopyHelper::TaxCells(std::string& text, const CNDfDetailRow& row, RowKind kind,
                           uint32_t second) {
  const bool line = kind == RowKind::kSlipLine;
  if ((second & 0x4) != 0)
    Cell(text, line ? row.taxIncludedMark : std::string());
  if ((second & 0x1) != 0)
    Cell(text, line || kind == RowKind::kAmount ? row.taxRate : std::string());
  if ((second & 0x2) != 0)
    Cell(text, row.taxAmount);
}

void CCopyHelper::ProjectCells(std::string& text, const CNDfDetailRow& row, bool line,
                               uint32_t flags, uint32_t pj1, uint32_t pj2, uint32_t pj3) const {
  // The order 2, 3, 1 follows the column table; the index is zero-based, so pj2 goes with
  // projectCodes[1].
  const std::pair<uint32_t, int> order[] = {{pj2, 1}, {pj3, 2}, {pj1, 0}};
  for (const auto& [bit, index] : order)
    if ((flags & bit) != 0 && ProjectItemInUse(index))
      Cell(text, line ? row.projectCodes[index] : std::string());
}

void CCopyHelper::PieceCells(std::string& text, const CNDfDetailRow& row, bool line) {
  if (!line) {
    text += "\t\t";
    return;
  }
  NumberCell(text, row.piecesPerBox);
  NumberCell(text, row.boxes);
}

void CCopyHelper::QuantityCells(std::string& text, const CNDfDetailRow& row, RowKind kind,
                                uint32_t flags, uint32_t unitBit, int16_t gotoType,
                                int16_t betumeisaiType) {
  const bool line = kind == RowKind::kSlipLine;
  // A zero quantity is empty on a slip line but written on a subtotal. Row type 7 has no quantity
  // even where the quantity rule allows it.
  if (line)
    FixedCell(text, row.quantity, row.quantityDigits, false);
  else if (kind == RowKind::kSubtotal && QuantityRule(gotoType, betumeisaiType) && row.rowType != 7)
    FixedCell(text, row.quantity, row.quantityDigits, true);
  else
    Empty(text);
  if ((flags & unitBit) != 0)
    Cell(text, line ? row.unit : std::string());
  if (line)
    FixedCell(text, row.price, row.priceDigits, false);
  else
    Empty(text);
}

// The three bits of each group must be adjacent: productBit 0x4000 covers 0x4000, 0x8000 and
// 0x10000.
void CCopyHelper::ItemCells(std::string& text, const CNDfDetailRow& row, bool tax, uint32_t flags,
                            uint32_t productBit, uint32_t slipBit) {
  for (int i = 0; i < 3; ++i)
    if ((flags & (productBit << i)) != 0) {
      if (tax)
        Empty(text);
      else
        AmountCell(text, row.productItems[i]);
    }
  for (int i = 0; i < 3; ++i)
    if ((flags & (slipBit << i)) != 0) {
      if (tax)
        Empty(text);
      else
        AmountCell(text, row.slipItems[i]);
    }
}

void CCopyHelper::GoodsTextCells(std::string& text, const CNDfDetailRow& row, bool line,
                                 uint32_t flags, uint32_t remarksBit, uint32_t modelBit) {
  if ((flags & remarksBit) != 0)
    Cell(text, line ? row.remarks : std::string());
  // One switch governs three cells, so the column table needs three entries with this bit.
  if ((flags & modelBit) != 0)
    for (const std::string* value : {&row.modelNumber, &row.colour, &row.size})
      Cell(text, line ? *value : std::string());
}

}  // namespace j6390
