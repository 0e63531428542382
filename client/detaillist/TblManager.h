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
  // The run-time captions of the header: the expansion items' names.
  virtual void SetHeaderCaptions() = 0;
  // The text of a slip class in the slip-class cell.
  virtual std::string GetSlipKindName(int16_t code) const { return FindSlipKindName(code); }

  // Empties the items and reads them again; false when none exists or the read failed (the
  // items read before a failure stay).
  // Fills grid row `gridRow` from `row`: the heading rows their label across the name column,
  // the slip lines their slip, product and figures, the totals their name and sums. The names
  // are those of the copy text.
  void FillRow(int32_t gridRow, const CNDfDetailRow& row, int32_t previousSlipId,
               uint32_t displayFlags, int16_t gotoType, int16_t betumeisaiType);

  // Shows the columns the display option words ask for and hides the others; the columns
  // without an option bit always show.
  void ShowColumns(uint32_t displayFlags, uint32_t secondFlags);

  bool LoadExpansionItems();
  std::string GetExpansionItemName(int16_t code) const;
  int16_t GetExpansionItemDigits(int16_t code) const;
  int16_t GetExpansionItemOutput(int16_t code) const;
  // The number format (extended cell style) of the item's two cells on `row`.
  void SetExpansionItemFormat(int16_t code, int32_t row);
  std::string FindSlipKindName(int16_t code) const;
  // The extended cell style of `digits` decimals (0 to 4; more is 4, fewer 0).
  static int32_t NumberFormat(int16_t digits);

 protected:
  // A column of the layout shown by a bit of the first option word.
  struct ColumnBit {
    const char* column;
    uint32_t bit;
  };
  virtual std::span<const ColumnBit> ColumnBits() const = 0;
  nuvclient::CNuvTbl2* grid() const { return grid_; }
  // The keys of the date and amount cells of the screen's layout.
  virtual const char* DateKey() const = 0;
  virtual const char* AmountKey() const = 0;
  virtual const char* PriceKey() const { return "TANKA"; }
  // The display flag bit that shows names as code and name.
  virtual uint32_t CodeNameBit() const = 0;
  virtual bool HasSlipClass() const { return true; }
  // The captions of the items `codes` (their cells SITEMn or UITEMn) in the header.
  void SetExpansionCaptions(std::initializer_list<int16_t> codes);

 private:
  const SlipClassTable* slipClasses_;
  nuvclient::CNuvTbl2* grid_ = nullptr;
  std::map<int16_t, ExpansionItem> items_;
};

}  // namespace j6390
