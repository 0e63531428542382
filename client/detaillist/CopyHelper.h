// CCopyHelper: the text of one detail list row as the copy command puts it on the clipboard:
// tab-separated cells, one line ended by CR LF, the columns of the screen's grid in its order.
// One helper per screen (CCopyHelperJ6390, CCopyHelperP6390, CCopyHelperP9470); the document
// makes one per copy and sets the project items before every row.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <string>

#include "client/detaillist/J6390Doc.h"
#include "client/detaillist/NDfDetailRow.h"

namespace j6390 {

class CCopyHelper {
 public:
  // One column of the copy text: its key, its default caption and when a line has it (all
  // bits of `flags` in the display flag word, of `second` in the second word, and project item
  // `project` in use when not -1).
  struct CopyColumn {
    const char* key;
    const char* caption;
    uint32_t flags = 0;
    uint32_t second = 0;
    int project = -1;
  };
  using SlipClassTable = std::array<SlipClassEntry, CJ6390Doc::kSlipClasses>;

  explicit CCopyHelper(const SlipClassTable* slipClasses = nullptr) : slipClasses_(slipClasses) {}
  virtual ~CCopyHelper() = default;
  CCopyHelper(const CCopyHelper&) = delete;
  CCopyHelper& operator=(const CCopyHelper&) = delete;

  // Appends the line of `row` to `text` (never clears it).
  virtual void AppendRowText(std::string& text, const CNDfDetailRow& row, uint32_t displayFlags,
                             uint32_t secondFlags, int16_t gotoType,
                             int16_t betumeisaiType) const = 0;
  // 0 when the amount of column `column` is written on a line of kind `lineKind`; -1 for a
  // kind the screen has no row for; anything else leaves the cell empty.
  virtual int32_t GetCellCode(int16_t lineKind, int32_t column, int16_t lineClass) const = 0;
  virtual std::string GetSlipClassName(int16_t slipClass) const;

  // `number` with exactly `digits` decimals: missing ones become zeros, extra ones are dropped
  // (not rounded); a whole number with 0 digits stays as it is.
  static std::string FixDecimals(const std::string& number, int32_t digits);

  // The header line: the caption of every column a row line of these switches has, each
  // followed by a tab, then CR LF. `captions` holds the captions set at run time by column key
  // (names of the expansion items, the project levels, the name column).
  void AppendCopyHeader(std::string& text, uint32_t displayFlags, uint32_t secondFlags,
                        const std::map<std::string, std::string>& captions) const;

  void SetProjectItems(const std::array<bool, 3>& inUse) { projectItems_ = inUse; }

 protected:
  bool ProjectItemInUse(int index) const { return projectItems_[static_cast<size_t>(index)]; }
  virtual std::span<const CopyColumn> Columns() const = 0;

  enum class RowKind { kLabel, kSlipLine, kAmount, kTax, kSubtotal };
  // The kind of a row by its row type; `amountRows` for the screens with amount and tax rows.
  static RowKind KindOf(int32_t rowType, bool amountRows);
  // A label row's line (its text alone); false, nothing written, for any other kind.
  static bool LabelLine(std::string& text, const CNDfDetailRow& row, RowKind kind, int16_t gotoType,
                        int16_t betumeisaiType);
  // Whether subtotal rows carry their quantity for this report.
  static bool QuantityRule(int16_t gotoType, int16_t betumeisaiType);

  // The cell writers: a value followed by a tab; an empty cell is the tab alone.
  static void Cell(std::string& text, const std::string& value);
  static void Empty(std::string& text);
  static void DateCell(std::string& text, int32_t yyyymmdd);
  // A number; 0 leaves the cell empty unless `zeroShown`.
  static void NumberCell(std::string& text, int32_t value, bool zeroShown = false);
  // An amount, written whole however long it is.
  static void AmountCell(std::string& text, com::Currency value, bool zeroShown = true);
  static void FixedCell(std::string& text, com::Currency value, int32_t digits, bool zeroShown);
  static void EndLine(std::string& text);

  // The cells the three lists share, each written only on slip lines (`line`) and left empty on
  // the others: the slip's date, number and (with `kind`) line class;
  static void SlipCells(std::string& text, const CNDfDetailRow& row, bool line, bool kind);
  // the name (a slip total's only with `summaryBit`, none on tax rows), then the slip class
  // and the second date under bits 0x1 and 0x2, and the linked slip number under `linkedBit`;
  void NameCells(std::string& text, const CNDfDetailRow& row, RowKind kind, uint32_t flags,
                 uint32_t nameBit, uint32_t summaryBit, uint32_t linkedBit,
                 int16_t betumeisaiType) const;
  // the tax-included mark, the tax rate and the tax amount under the second flag word;
  static void TaxCells(std::string& text, const CNDfDetailRow& row, RowKind kind, uint32_t second);
  // the project codes 2, 3, 1 under their switches and when their items are in use;
  void ProjectCells(std::string& text, const CNDfDetailRow& row, bool line, uint32_t flags,
                    uint32_t pj1, uint32_t pj2, uint32_t pj3) const;
  // pieces per box and boxes;
  static void PieceCells(std::string& text, const CNDfDetailRow& row, bool line);
  // the quantity (subtotals carry it under the quantity rule) and the unit price, with the
  // unit between them under `unitBit`;
  static void QuantityCells(std::string& text, const CNDfDetailRow& row, RowKind kind,
                            uint32_t flags, uint32_t unitBit, int16_t gotoType,
                            int16_t betumeisaiType);
  // the expansion items of the product and of the slip (empty on tax rows);
  static void ItemCells(std::string& text, const CNDfDetailRow& row, bool tax, uint32_t flags,
                        uint32_t productBit, uint32_t slipBit);
  // the remarks, then the model number, colour and size.
  static void GoodsTextCells(std::string& text, const CNDfDetailRow& row, bool line, uint32_t flags,
                             uint32_t remarksBit, uint32_t modelBit);

 private:
  const SlipClassTable* slipClasses_;
  std::array<bool, 3> projectItems_{};
};

// The copy helper of a screen; null for a screen without one.
std::unique_ptr<CCopyHelper> MakeCopyHelper(Screen screen,
                                            const CCopyHelper::SlipClassTable& slipClasses);

}  // namespace j6390
