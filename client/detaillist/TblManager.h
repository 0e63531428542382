// CTblManager: what the detail list grids share: the grid, the document's slip-class table and
// the company's expansion items (names, decimals, whether totals show them), with the helpers
// that give an item's caption and number format. The per-screen managers (CTblManagerJ6390,
// CTblManagerP6390, CTblManagerP9470) know their layouts.
//
// User-interface thread.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>

#include "client/common/NuvTbl2.h"
#include "client/detaillist/J6390Doc.h"
#include "client/detaillist/NDfDetailRow.h"
#include "platform/ui/Resources.h"

namespace j6390 {

struct ExpansionItem {
  std::string name;    // at most 12 characters
  int16_t digits = 0;  // decimals, 0 to 4
  int16_t output = 0;  // 1: the totals show the item's values
};

class CTblManager {
 public:
  static constexpr size_t kNameLength = 12;
  static constexpr int16_t kMaxDigits = 4;

  using SlipClassTable = std::array<SlipClassEntry, CJ6390Doc::kSlipClasses>;

  explicit CTblManager(const SlipClassTable* slipClasses) : slipClasses_(slipClasses) {}
  virtual ~CTblManager() = default;
  CTblManager(const CTblManager&) = delete;
  CTblManager& operator=(const CTblManager&) = delete;

  // Keeps the grid and reads the expansion items; false when none could be read.
  bool Attach(nuvclient::CNuvTbl2* grid);
  // Loads the screen's grid layout from the plug-in's resources.
  virtual bool LoadLayout(const ui::ResourceModule& module) = 0;
  // The run-time captions of the header: the name column by the name kind, the project
  // levels' names and the expansion items' names.
  virtual void SetHeaderCaptions(int16_t nameKind,
                                 const std::array<std::string, 3>& projectNames) = 0;
  // The text of a slip class in the slip-class cell.
  virtual std::string GetSlipKindName(int16_t code) const { return FindSlipKindName(code); }
  // Fills grid row `gridRow` from `row` by the cell rules of its row kind; the row's earlier
  // values and colours are dropped first. Nothing when the company data is not loaded.
  virtual void SetRow(int32_t gridRow, const CNDfDetailRow& row, int32_t previousSlipId,
                      uint32_t displayFlags, uint32_t secondFlags, int16_t gotoType,
                      int16_t nameKind) = 0;
  // Non-zero when item `item` stays blank on a detail line of `lineKind` (the screen's table;
  // a screen without one blanks nothing).
  virtual int32_t IsItemBlank(int16_t /*lineKind*/, int32_t /*item*/,
                              int16_t /*transactionKind*/) const {
    return 0;
  }

  // Shows the columns the display option words ask for and hides the others; a project column
  // shows only while its level is in use. The columns without an option bit always show.
  void ShowColumns(uint32_t displayFlags, uint32_t secondFlags,
                   const std::array<bool, 3>& projectInUse);

  // Empties the items and reads them again; false when none exists or the read failed (the
  // items read before a failure stay).
  bool LoadExpansionItems();
  std::string GetExpansionItemName(int16_t code) const;
  int16_t GetExpansionItemDigits(int16_t code) const;
  int16_t GetExpansionItemOutput(int16_t code) const;
  // The number format (extended cell style) of the item's two cells on `row`.
  void SetExpansionItemFormat(int16_t code, int32_t row);
  std::string FindSlipKindName(int16_t code) const;
  // The extended cell style of `digits` decimals (0 to 4; more is 4, fewer 0).
  static int32_t NumberFormat(int16_t digits);
  // The colour id of a row kind's text (20 first-level, 21 second-level, 22 grand total and
  // first-level under grouping 15); 0 for a row without colour. Tax rows (8 to 15) only where
  // `taxRows`.
  static int32_t RowColourId(int32_t rowType, int16_t gotoType, bool taxRows);

 protected:
  // A column shown while every bit of `bit` is set in the first option word and of `second`
  // in the second, and (`project` not -1) that project level is in use.
  struct ColumnBit {
    const char* column;
    uint32_t bit;
    uint32_t second = 0;
    int project = -1;
  };
  virtual std::span<const ColumnBit> ColumnBits() const = 0;
  nuvclient::CNuvTbl2* grid() const { return grid_; }
  // The captions of the items `codes` (their cells SITEMn or UITEMn) in the header.
  void SetExpansionCaptions(std::initializer_list<int16_t> codes);
  // The header's name and project captions.
  void SetNameCaptions(const std::string& name, const std::array<std::string, 3>& projectNames);
  // The item cells of `codes` on a total or tax row: their values only where the item's
  // output flag is 1; `suffix` "_TOTAL" for the total cells.
  void ItemTotals(int32_t gridRow, const CNDfDetailRow& row, std::span<const int16_t> codes,
                  const char* suffix);

  // The writers of one grid row's cells.
  class RowCells {
   public:
    RowCells(nuvclient::CNuvTbl2& grid, int32_t row, int16_t dateStyle)
        : grid_(grid), row_(row), dateStyle_(dateStyle) {}
    void Text(const char* key, const std::string& value);
    // A number; 0 leaves the cell empty when `blankWhenZero`.
    void Number(const char* key, int32_t value, bool blankWhenZero);
    void Amount(const char* key, com::Currency value, bool blankWhenZero = false);
    // A yyyymmdd date in the company's date style; 0 leaves the cell empty.
    void Date(const char* key, int32_t yyyymmdd);
    void Format(const char* key, int32_t format);
    void Colour(std::initializer_list<const char*> keys, int32_t colour);
    // The cells a heading lies across: no ruled line on their left (and with `right` on their
    // right), so the heading reads as one.
    void Unruled(std::initializer_list<const char*> keys, bool right);

   private:
    nuvclient::CNuvTbl2& grid_;
    int32_t row_;
    int16_t dateStyle_;
  };
  // The cells every list's detail line has: the name, project 1, warehouse (with
  // `warehouse`), pieces, boxes, quantity, unit (with `unit`), price, the goods texts, and with
  // `items` the expansion items' values.
  static void LineCells(RowCells& c, const CNDfDetailRow& row, const std::string& name,
                        bool warehouse, bool unit, bool items);
  // A heading row: its label across the first columns (`spanned` unruled under it), in the
  // row's colour.
  static void Heading(RowCells& c, const CNDfDetailRow& row, int16_t gotoType, int16_t nameKind,
                      int32_t colour, std::initializer_list<const char*> spanned);
  // The number formats of the unit price and of the quantity cells by the row's decimals.
  static void PriceAndQuantityFormats(RowCells& c, const CNDfDetailRow& row);
  // What the total and tax rows of the sales and purchase lists differ in.
  struct TotalColumns {
    const char* amount;                // the amount cell ("URIAGE", "KINGAKU"; "_TOTAL" after it)
    uint32_t productBit;               // display bit: product names (a total's name indented)
    uint32_t summaryBit;               // display bit: the summary (a slip total named)
    std::array<int16_t, 6> itemCodes;  // the list's expansion items
  };
  // The cells of a slip total (row type 4), a group or grand total (5 to 7) or a tax-rate or
  // tax row (8 to 15) that the sales and purchase lists share: names, amount, quantity, tax
  // and expansion items, in the row's colour. The quantity shows on group totals except where
  // the list goes slip by slip.
  void TotalRow(RowCells& c, int32_t gridRow, const CNDfDetailRow& row, uint32_t flags,
                bool slipWise, int32_t colour, const TotalColumns& columns);
  // The writers of `gridRow`, emptied; null when there is no grid or no company data.
  std::optional<RowCells> BeginRow(int32_t gridRow);
  // The colour of a row kind as the user's profile gives it; 0 for none.
  static int32_t RowColour(int32_t rowType, int16_t gotoType, bool taxRows);
  // The format of a price (1 or 2 decimals, else none) and of a quantity (1 to 3, else none).
  static int32_t PriceFormat(int16_t digits);
  static int32_t QuantityFormat(int16_t digits);

 private:
  const SlipClassTable* slipClasses_;
  nuvclient::CNuvTbl2* grid_ = nullptr;
  std::map<int16_t, ExpansionItem> items_;
};

}  // namespace j6390
