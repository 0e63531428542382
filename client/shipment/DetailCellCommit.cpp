/*
 * Takes one changed grid cell into its slip line. The typed value is put into the cell first, a
 * table gives the line item of the column, and the column's own path stores the value or hands it
 * to the price, quantity, product or code helpers. These helpers work through one LineEntry, which
 * gives them the grid, the slip, the messages and the pending return to a refused cell. On a line
 * with an expansion formula the quantity is then worked out again. At the end the cell is read
 * back, so the caller gets whatever the commit left there.
 */
#include "client/shipment/DetailCellCommit.h"

#include <algorithm>
#include <iterator>

#include "client/common/NuvTbl2.h"
#include "client/common/ValueText.h"
#include "client/shipment/DetailGridDisplay.h"
#include "client/shipment/LineLookups.h"
#include "client/shipment/ShipmentSlip.h"
#include "client/slipkit/ScreenMessages.h"
#include "platform/com/ErrorInfo.h"
#include "platform/tools/NumericValues.h"

namespace j9460 {
namespace {

using com::Currency;
using com::Variant;

// The item each column stores into its line, and whether the typed value is stored before
// anything else (the texts and the values no other cell depends on).
struct ColumnItem {
  const char* key;
  int item;
  bool storedAtOnce;
};
// The item is the number under which LineEntry::Store files the value and which prevItem_ reports.
// HKAKAKU is listed as 57 but stored as item 70. A column without an entry here is passed over by
// Commit without a word.
constexpr ColumnItem kColumns[] = {
    {"MASTER", 29, false},   {"SHUKKA", 30, false},  {"SCODE", 31, false},
    {"HINMEI", 32, true},    {"KIKAKU", 33, true},   {"COLOR", 34, true},
    {"SIZE", 35, true},      {"PROJECT", 36, false}, {"SOUKO", 37, false},
    {"IRISU", 38, false},    {"HAKOSU", 39, false},  {"SURYO", 40, false},
    {"TANI", 41, true},      {"TANKA", 42, false},   {"GENTANKA", 43, false},
    {"BAITANKA", 44, false}, {"URIAGE", 45, false},  {"GENKA", 46, false},
    {"BAIKA", 47, true},     {"SITEM1", 48, true},   {"SITEM2", 49, true},
    {"SITEM3", 50, true},    {"UITEM1", 51, true},   {"UITEM2", 52, true},
    {"UITEM3", 53, true},    {"ARARI", 54, false},   {"RIEKIRITSU", 55, false},
    {"BIKOU", 56, true},     {"HKAKAKU", 57, true},  {"NYUKA", 58, true},
    {"ZEIKUBUN", 59, false},
};

// The columns that change what an expansion formula works out.
constexpr const char* kFormulaColumns[] = {"IRISU",  "HAKOSU", "SURYO",  "TANKA",  "SITEM1",
                                           "SITEM2", "SITEM3", "UITEM1", "UITEM2", "UITEM3"};

// Line kinds: a product line, a percentage line, a quantity-only line.
constexpr int16_t kProductLine = 0, kPercentLine = 3, kQuantityLine = 4;
// Shipment instructions of a line from an order.
constexpr int16_t kNotShipped = 9, kAll = 1, kPartial = 2, kCorrection = 3;

// A count that is 0 as a whole number.
bool WholeZero(Currency value) {
  // Fractions count as zero too: 0.5 and -0.9 are zero here, 1 and -1 are not.
  return value > Currency::Int(-1) && value < Currency::Int(1);
}

// The type must match as well as the text, so the same figure held as another type counts as a
// change.
bool SameValue(const Variant& a, const Variant& b) {
  return a.vt() == b.vt() && nuvclient::ValueText(a) == nuvclient::ValueText(b);
}

}  // namespace

int32_t DetailCellCommit::ItemOfColumn(std::string_view key) {
  const auto column =
      std::ranges::find_if(kColumns, [&](const ColumnItem& c) { return key == c.key; });
  return column == std::end(kColumns) ? 0 : column->item;
}

// The helpers are handed members built before them, and C++ builds members in the order the class
// declares them: entry_ has to stay declared first, prices_ before quantities_, and quantities_
// before products_.
DetailCellCommit::DetailCellCommit(LineEntry::Context context)
    : entry_(std::move(context)),
      prices_(entry_),
      quantities_(entry_, prices_),
      products_(entry_, quantities_),
      codes_(entry_) {}

// Leaves prevItem_, the last old value and the closing flag as they are.
void DetailCellCommit::Reset() {
  entry_.ClearReturn();
  refCommit_ = false;
  commitNoMove_ = false;
  correctionRefused_ = false;
}

// The old value is remembered and the correction flag lowered even for a commit that is then not
// taken, be it for closing or for a row outside the slip. commitNoMove_ is only raised here;
// ClearCommitNoMove or Reset lowers it.
void DetailCellCommit::OnDetailCellCommit(const std::string& key, int32_t row, const Variant& old,
                                          Variant& value, int32_t sixth, bool shift) {
  lastOld_ = old;
  correctionRefused_ = false;
  if (closing_ || row < 0 || row >= ShipmentSlip::kLines)
    return;
  if (sixth == 0)
    commitNoMove_ = true;
  // The commits read and write the row's cells: the typed value is the cell's from here on, and
  // whatever the cell holds at the end is what the grid keeps.
  entry_.grid().SetCellValue(0, key, row, value);
  try {
    Commit(key, row, old, value, sixth, shift);
  } catch (const com::ComError& error) {
    // A figure beyond the currency itself, or a component's failure: the value is refused.
    entry_.messages().ShowComError(error);
    entry_.Refuse(key, row, old);
  }
  // A refusal leaves a return pending. A commit started by the reference command goes back to the
  // cell at once and uses up its flag; any other posts the return, so that the grid can finish its
  // own move first.
  if (entry_.pending()) {
    if (refCommit_) {
      refCommit_ = false;
      entry_.TakeReturn();
    } else {
      entry_.PostReturn();
    }
  }
  value = entry_.grid().GetCellValue(0, key, row);
}

// An instruction has its own path and leaves prevItem_ untouched. Other columns go through up to
// three steps: the store at once, the code cells, then the figures. A refused store ends the
// commit before any later step can work with the value.
void DetailCellCommit::Commit(const std::string& key, int32_t row, const Variant& old,
                              const Variant& value, int32_t sixth, bool shift) {
  const auto column =
      std::ranges::find_if(kColumns, [&](const ColumnItem& c) { return key == c.key; });
  if (column == std::end(kColumns))
    return;
  if (key == "SHUKKA") {
    Instruction(row, old, value);
    return;
  }
  prevItem_ = column->item;
  if (column->storedAtOnce) {
    bool stored = false;
    if (key == "NYUKA")
      stored = entry_.Store(
          58, row, Variant(static_cast<int16_t>(nuvclient::ValueText(value) == "*" ? 1 : 0)));
    else if (key == "HKAKAKU")
      stored = entry_.Store(70, row, value);
    else
      stored = entry_.Store(column->item, row, value);
    // A value the field cannot hold is refused like any other.
    if (!stored) {
      entry_.Refuse(key, row, old);
      return;
    }
    // The note has a display copy; no layout has one of the list price, so none is written.
    if (key == "BIKOU")
      entry_.SetCell("BIKOU_DSP", row, value);
  }
  if (CodeCell(key, row, old, value))
    return;
  if (key == "IRISU") {
    PiecesPerCase(row, old, value);
  } else if (key == "HAKOSU") {
    // With an expansion formula the case count is only stored here; the quantity that follows from
    // it is left to FormulaLine below.
    if (entry_.line(row).NSykdHanExphID > 0) {
      if (!entry_.Store(39, row, value)) {
        entry_.Refuse(key, row, old);
        return;
      }
    } else {
      if (!products_.CommitCaseCount(row, value, old))
        return;
      BacklogLimit("HAKOSU", row, old, value);
    }
  } else if (key == "SURYO") {
    Quantity(row, old, value, sixth, shift);
  } else if (key == "TANKA") {
    prices_.OnUnitPriceCell(row, value, old);
  } else if (key == "GENTANKA") {
    prices_.CommitUnitCost(row, value, old);
  } else if (key == "BAITANKA") {
    prices_.OnSellingPriceCell(row, value, old);
  } else if (key == "URIAGE") {
    // Converted here because CommitAmount takes a Currency where the other price commits take the
    // cell's value.
    Currency amount;
    if (!LineEntry::ToNumber(value, amount))
      entry_.Refuse(key, row, old);
    else
      prices_.CommitAmount(row, amount, old);
  } else if (key == "GENKA") {
    prices_.CommitCostAmount(row, value, old);
  } else if (key == "ARARI" || key == "RIEKIRITSU") {
    prices_.CommitProfit(key == "ARARI" ? 0 : 1, row, value, old);
  }
  // Runs only when nothing was refused, since the formula would otherwise be worked out from a
  // value that is being put back.
  if (!entry_.pending() && entry_.line(row).NSykdHanExphID > 0 &&
      std::ranges::find(kFormulaColumns, key) != std::end(kFormulaColumns))
    FormulaLine(key, column->item, row, old);
}

// The typed number is turned into the line's instruction: 0 becomes 9, while 1, 2 and 3 stay as
// they are. Anything else, a typed 9 included, leaves -1 and is refused. The line changes only
// once InstructionCells has supplied a text for the result.
void DetailCellCommit::Instruction(int32_t row, const Variant& old, const Variant& value) {
  ShipmentSlipLine& line = entry_.line(row);
  // SIJI loses its button style before the input is judged, so a refused instruction leaves it
  // drawn as text as well.
  entry_.grid().SetCellAttr(0, "SIJI", 1, row, Variant(int32_t{0}));
  int16_t typed = -1;
  try {
    typed = nuvtools::ShortValue(value);
  } catch (const com::ComError&) {
    // Text that is no number, or a number too large for a short, falls into the refused case.
    typed = -1;
  }
  int16_t instruction = -1;
  switch (typed) {
    case 0:
      instruction = kNotShipped;
      break;
    case kAll:
      instruction = kAll;
      break;
    case kPartial:
      if (line.NSykdMkbn != kProductLine)
        entry_.Warn(kPartialNotGoods);
      else if (line.NSykdHanExphID > 0)
        entry_.Inform(kPartialFormulaText);
      else
        instruction = kPartial;
      break;
    case kCorrection:
      if (entry_.orderApproved() && line.NSykdNJucdID != 0) {
        entry_.Inform(kCorrectionApprovedText);
        // Kept until the next commit or a reset, so that callers can tell this refusal from
        // others.
        correctionRefused_ = true;
      } else {
        instruction = kCorrection;
      }
      break;
    default:
      break;
  }
  int32_t code = 0;
  std::string text;
  if (instruction >= 0 && DetailGridDisplay::InstructionCells(instruction, code, text)) {
    line.NsykdSiji = instruction;
    entry_.SetCell("SIJI", row, Variant(text));
  } else {
    entry_.Refuse("SHUKKA", row, old);
  }
  // Count and totals are brought up to date after a refusal too.
  entry_.slip().RecountUsedLines();
  entry_.ShowTotals();
  entry_.UpdateLineCount(row);
}

// True means that the column is one of the four code columns, not that the code was accepted;
// Commit stops there in either case. Warehouse and tax class are passed on even when empty,
// whereas an empty product or project code goes on only if the line has one to remove.
bool DetailCellCommit::CodeCell(const std::string& key, int32_t row, const Variant& old,
                                const Variant& value) {
  const ShipmentSlipLine& line = entry_.line(row);
  const bool empty = nuvclient::ValueText(value).empty();
  if (key == "SCODE") {
    // An empty code on a line without product is no change at all.
    if (!empty || line.NSykdNSmsmOldID != 0)
      products_.CommitProductCode(row, value, old);
    return true;
  }
  if (key == "PROJECT") {
    if (!empty || line.NSykdPj1ID != 0)
      codes_.CommitProjectCode(row, value, old);
    return true;
  }
  if (key == "SOUKO") {
    codes_.CommitWarehouseCode(row, value, old);
    return true;
  }
  if (key == "ZEIKUBUN") {
    codes_.CommitTaxClass(row, value, old);
    return true;
  }
  return false;
}

// Works out the quantity as cases times pieces: with 3 cases, typing 12 gives 36. The new pieces
// are stored last, after the quantity has passed its checks, so a refusal leaves the line's own
// count as it was. A formula line only stores the count and leaves the quantity to FormulaLine.
void DetailCellCommit::PiecesPerCase(int32_t row, const Variant& old, const Variant& value) {
  const ShipmentSlipLine& line = entry_.line(row);
  if (line.NSykdHanExphID > 0) {
    if (!entry_.Store(38, row, value))
      entry_.Refuse("IRISU", row, old);
    return;
  }
  Currency pieces;
  if (!LineEntry::ToNumber(value, pieces)) {
    entry_.Refuse("IRISU", row, old);
    return;
  }
  const Currency cases = entry_.CellMoney("HAKOSU", row);
  // The count must fit its field before anything is worked out from it.
  try {
    nuvtools::ShortValue(value);
  } catch (const com::ComError&) {
    entry_.Refuse("IRISU", row, old);
    return;
  }
  // With no whole piece or case there is nothing to multiply: the pieces are kept, the case count
  // is emptied, and the quantity stays as it is.
  if (WholeZero(pieces) || WholeZero(cases)) {
    entry_.Store(38, row, value);
    entry_.Store(39, row, Variant(int16_t{0}));
    entry_.SetCell("HAKOSU", row, Variant(""));
    return;
  }
  const Currency quantity = cases * pieces;
  // Checked before CommitQuantity, so a quantity under what has already been drawn from the line
  // never reaches it.
  if (!entry_.slip().IsQuantityNotBelowRuikei(quantity, row)) {
    entry_.RefuseWith(ProductEntry::kBelowDrawn, "IRISU", row, old);
    return;
  }
  if (!quantities_.CheckLineQuantityLimit(row, quantity) ||
      !quantities_.CommitQuantity(row, quantity, entry_.Cell("SURYO", row))) {
    entry_.Refuse("IRISU", row, old);
    return;
  }
  entry_.SetCell("SURYO", row, Variant(quantity));
  entry_.Store(38, row, value);
}

// What the figure means depends on the line kind: a quantity for kinds 0 and 4, a percentage for
// kind 3. Values that pass are committed first, and only then held against the order's backlog,
// because BacklogLimit reads the quantity from the line.
void DetailCellCommit::Quantity(int32_t row, const Variant& old, const Variant& value,
                                int32_t sixth, bool shift) {
  ShipmentSlipLine& line = entry_.line(row);
  Currency quantity;
  if (!LineEntry::ToNumber(value, quantity)) {
    entry_.Refuse("SURYO", row, old);
    return;
  }
  Currency before;
  LineEntry::ToNumber(old, before);
  const auto refuseZero = [&](bool nothingBefore) {
    // Shift held, or a program's commit over a line that never had one, puts the old value back
    // without a word.
    if (shift || (sixth != 0 && nothingBefore)) {
      entry_.SetCell("SURYO", row, old);
      return;
    }
    entry_.RefuseWith(kZeroQuantity, "SURYO", row, old);
  };
  switch (line.NSykdMkbn) {
    case kProductLine:
      if (quantity == Currency()) {
        refuseZero(line.NSykdSuryo == Currency());
        return;
      }
      if (!entry_.slip().IsQuantityNotBelowRuikei(quantity, row)) {
        entry_.RefuseWith(ProductEntry::kBelowDrawn, "SURYO", row, old);
        return;
      }
      // A quantity beyond the line's digits is refused like one beyond the amounts.
      if (!quantities_.CheckLineQuantityLimit(row, quantity)) {
        entry_.Refuse("SURYO", row, old);
        return;
      }
      if (!quantities_.CommitQuantity(row, quantity, old))
        return;
      break;
    case kPercentLine:
      quantities_.CommitDiscountPercent(row, quantity, old);
      if (entry_.pending())
        return;
      break;
    case kQuantityLine:
      // A zero is refused only when it replaces another figure; zero over zero goes on and is
      // stored.
      if (quantity == Currency() && before != Currency()) {
        refuseZero(line.NSykdSumiFlg == 0);
        return;
      }
      if (!quantities_.CheckLineQuantityLimit(row, quantity)) {
        entry_.Refuse("SURYO", row, old);
        return;
      }
      entry_.Store(40, row, Variant(quantity));
      break;
    default:
      // A line of no quantity keeps the cell as the line has it.
      entry_.SetCell("SURYO", row, old);
      return;
  }
  BacklogLimit("SURYO", row, old, value);
}

// Applies to a line from an order under a partial shipment whose quantity now exceeds the one in
// the slip's saved() copy: with 10 saved, 10 passes and 12 does not. For an unapproved order the
// clerk may accept the 12; otherwise the old figure is committed again. The new quantity must
// already be in the line when this is called.
void DetailCellCommit::BacklogLimit(const char* key, int32_t row, const Variant& old,
                                    const Variant& value) {
  const ShipmentSlipLine& line = entry_.line(row);
  const ShipmentSlipLine& saved = entry_.slip().saved().lines[row];
  if (line.NSykdNJucdID == 0 || line.NsykdSiji != kPartial || line.NSykdSuryo <= saved.NSykdSuryo)
    return;
  // An approved order is never raised; an unapproved one only when the clerk says so.
  if (!entry_.orderApproved()) {
    if (entry_.AskYes(std::string_view(kRaiseOrderQuestion)))
      return;
  } else {
    entry_.Inform(kOverBacklogText);
  }
  entry_.SetCell(key, row, old);
  if (std::string_view(key) == "HAKOSU") {
    // Old and new change places here and below: the old figure is committed as the new one, so
    // what was derived from the refused figure is worked out again.
    products_.CommitCaseCount(row, old, value);
  } else {
    Currency before;
    LineEntry::ToNumber(old, before);
    switch (line.NSykdMkbn) {
      case kProductLine:
        quantities_.CommitQuantity(row, before, value);
        break;
      case kPercentLine:
        quantities_.CommitDiscountPercent(row, before, value);
        break;
      case kQuantityLine:
        entry_.Store(40, row, Variant(before));
        break;
      default:
        break;
    }
  }
  entry_.Refuse(key, row, old);
}

// Evaluates the line's formula after one of its inputs changed and commits the quantity if it came
// out different. The input is already in the line, so each way of failing has to store the old one
// again.
void DetailCellCommit::FormulaLine(const std::string& key, int item, int32_t row,
                                   const Variant& old) {
  const Variant before = entry_.Cell("SURYO", row);
  // The old input goes back first, because the second evaluation must work from it; the row is
  // then redrawn so that its cells follow the restored line.
  const auto undo = [&] {
    entry_.Store(item, row, old);
    entry_.lookups().EvaluateLineFormula(row, key, false);
    entry_.display().ShowDetailLines(row);
    entry_.Refuse(key, row, old);
  };
  // A formula that cannot be evaluated gives no new figures to redraw, so restoring the input is
  // enough.
  if (!entry_.lookups().EvaluateLineFormula(row, key, false)) {
    entry_.Store(item, row, old);
    entry_.Refuse(key, row, old);
    return;
  }
  // Redrawing copies the line's quantity into SURYO, which is why the cell is read again only
  // afterwards. While the customer is not valid nothing is drawn, and the cell then compares as
  // unchanged.
  entry_.display().ShowDetailLines(row);
  const Variant after = entry_.Cell("SURYO", row);
  if (SameValue(after, before))
    return;
  Currency quantity;
  LineEntry::ToNumber(after, quantity);
  if (!entry_.slip().IsQuantityNotBelowRuikei(quantity, row)) {
    entry_.Warn(ProductEntry::kBelowDrawn);
    undo();
    return;
  }
  if (quantities_.CheckLineQuantityLimit(row, quantity) &&
      quantities_.CommitQuantity(row, quantity, before)) {
    entry_.SetCell("SURYO", row, after);
    return;
  }
  undo();
}

}  // namespace j9460
