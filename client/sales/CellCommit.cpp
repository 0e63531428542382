/*
 * Decides what happens to a detail cell the clerk has just edited. Commit resets the flags of the
 * last commit, stores plain columns at once and hands the others to a rule for their column, which
 * checks the value and updates the slip line and the cells that depend on it. Outcome tells the
 * caller whether the commit is finished, a return to the cell is due or the column is left to
 * others. A refusal goes through the shared cell steps, unless ReturnNow moves the cursor
 * immediately. Where a value reached the slip before its check, the refusing rule puts the old one
 * back.
 */
#include "client/sales/CellCommit.h"

#include <string_view>

#include "client/common/NuvTbl2.h"
#include "client/common/ValueText.h"
#include "client/sales/ExtraItems.h"
#include "client/sales/InputOrder.h"
#include "client/sales/LineArithmetic.h"
#include "client/sales/LineCalls.h"
#include "client/sales/LineEntry.h"
#include "client/sales/LineTaxCode.h"
#include "client/sales/MasterCodes.h"
#include "client/sales/RowCells.h"
#include "client/sales/SalesSlipStore.h"
#include "client/sales/SlipAmounts.h"
#include "client/slipkit/ScreenMessages.h"
#include "platform/tools/CurrencyMath.h"
#include "platform/tools/Rounding.h"
#include "platform/ui/Interaction.h"

namespace j6360 {
namespace {

using com::Currency;

using nuvclient::ValueMoney;
using nuvclient::ValueText;

int16_t ShortOf(const com::Variant& value) {
  return static_cast<int16_t>(ValueMoney(value).ToInt64());
}

int32_t ItemOfColumn(std::string_view key) {
  for (int32_t code = kItemFirstColumn; code <= kItemLastColumn; ++code)
    if (ColumnKey(code) == key)
      return code;
  return kItemFirstGrid;
}

// Columns stored as typed, by the field code they feed.
bool IsStoredAsTyped(std::string_view key) {
  for (const char* k :
       {"HINMEI", "KIKAKU", "COLOR", "SIZE", "KU", "TANI", "BAIKA", "BIKOU", "HKAKAKU"})
    if (key == k)
      return true;
  return IsExtraItemKey(key);
}

// The code the clerk types and the code the line keeps differ for one entry: 0 is kept as 9.
struct InstructionText {
  int16_t typed, stored;
  const char* text;
};
constexpr InstructionText kLineInstructions[] = {
    {0, 9, " 未"}, {1, 1, " 全数"}, {2, 2, " 一部"}, {3, 3, " 訂正"}};

constexpr char kFormulaPartial[] = "計算式が設定されているため一部出荷は指示できません。";
constexpr char kOrderCorrection[] =
    "選択した明細行は承認済みの受注伝票から作成されたため訂正出荷は出来ません。";
constexpr char kOrderRemaining[] =
    "選択した明細行は承認済みの受注伝票から作成されたため受注残以上の数の登録はできません。";
constexpr char kShipmentRemaining[] =
    "選択した明細行は承認済みの販売出荷伝票から作成されたため積送残以上の数の登録はできません。";

}  // namespace

// `store` is for a column whose typed value already went into the slip, as the line class does
// through StoreTyped. The other callers have not stored the typed value, or undo it themselves
// before they refuse.
CellCommit::Outcome CellCommit::Refuse(const std::string& key, int32_t row, const com::Variant& old,
                                       bool store) {
  p_.arithmetic.cellSteps.Refuse(key, row, old);
  if (store)
    p_.slip.SetFieldValue(ItemOfColumn(key), row, old);
  refused = true;
  return Outcome::kReturn;
}

// The refused cell made current at once instead of by a later return request.
CellCommit::Outcome CellCommit::ReturnNow(const std::string& key, int32_t row) {
  // The reference flag and the pending return are both used up here; a return left pending would
  // still be waiting after the cursor has moved.
  gridRefFlag = false;
  refused = true;
  p_.arithmetic.cellSteps.pending = false;
  p_.grid.SetCurCell(0, key, row);
  return Outcome::kDone;
}

// False means that the column has rules of its own and nothing was stored.
bool CellCommit::StoreTyped(const std::string& key, int32_t row, const com::Variant& typed) {
  if (key == "HKAKAKU") {
    // The list price feeds the second standard price (no layout has its display cell).
    p_.slip.SetFieldValue(70, row, typed);
  } else if (key == "NYUKA") {
    p_.slip.GetRowPtr(row)->NDfMark = ValueText(typed) == "*" ? 1 : 0;
  } else if (IsStoredAsTyped(key)) {
    // Relies on Commit having set prevItem to this column's item just before; with a stale item
    // the value would go to another field.
    p_.slip.SetFieldValue(p_.order.prevItem, row, typed);
    if (key == "BIKOU")
      p_.grid.SetCellValue(0, "BIKOU_DSP", row, typed);
  } else {
    return false;
  }
  return true;
}

CellCommit::Outcome CellCommit::Commit(const std::string& key, int32_t row, const com::Variant& old,
                                       const com::Variant& typed, int32_t editKey, bool shift) {
  keptCellValue = old;
  cancelRegister = false;
  refused = false;
  // A screen that is closing takes nothing more into its slip.
  if (!p_.calls.running())
    return Outcome::kDone;
  if (editKey == 0)
    forgetColumn = true;
  // This column has the fixed item 30 instead of the one looked up by its key.
  if (key == "SHUKKA") {
    p_.order.prevItem = 30;
    return Instruction(row, old, typed);
  }
  p_.order.prevItem = ItemOfColumn(key);
  // The grid keeps the typed value in the cell itself once the commit is over.
  const bool stored = StoreTyped(key, row, typed);
  // The class is already in the slip at this point, so LineClass restores it when it refuses.
  if (key == "KU")
    return LineClass(row, old, typed);
  if (stored)
    return Outcome::kDone;
  const Currency before = ValueMoney(old), now = ValueMoney(typed);
  if (key == "SCODE") {
    const std::string code = ValueText(typed);
    // Leaving an empty code on a line without a product is no entry at all.
    if (code.empty() && p_.slip.GetRowPtr(row)->NDfNSmsmOldID == 0)
      return Outcome::kDone;
    // ApplyProductCode can succeed and still leave a return pending, so both are tested.
    if (p_.entry.ApplyProductCode(row, code, ValueText(old)) && !p_.arithmetic.cellSteps.pending)
      return Outcome::kDone;
    return gridRefFlag ? ReturnNow("SCODE", row) : Outcome::kReturn;
  }
  if (key == "PROJECT" || key == "SOUKO" || key == "ZEIKUBUN")
    return MasterCode(key, row, old, typed);
  if (key == "IRISU")
    return Pieces(row, old, typed);
  if (key == "HAKOSU") {
    // A formula row's quantity follows from its expression, after the commit.
    if (p_.slip.GetRowPtr(row)->NDfHanExphID >= 1) {
      p_.slip.SetFieldValue(40, row, typed);
      return Outcome::kDone;
    }
    if (!p_.entry.EnterCases(row, now, before))
      return Outcome::kReturn;
    // Comes after the cases have been entered, because it judges the line's resulting quantity and
    // not the number of cases.
    return Remaining("HAKOSU", row, old, typed);
  }
  if (key == "SURYO")
    return Quantity(row, old, typed, editKey, shift);
  if (key == "TANKA") {
    const SalesSlipLine& line = *p_.slip.GetRowPtr(row);
    // A negative price passes on lines of class 2 or with NDfNSmsmZkbn 1. An accepted price is
    // left to the caller: nothing is stored here.
    if (ValueMoney(p_.grid.GetCellValue(0, "KU", row)) != Currency::Int(2) &&
        line.NDfNSmsmZkbn != 1 && now < Currency()) {
      p_.messages.ShowMessage(1806, slipkit::kWarningBox);
      return Refuse(key, row, old, false);
    }
    return Outcome::kOther;
  }
  if (key == "BAITANKA")
    return RetailPrice(row, old, typed);
  if (key == "ARARI" || key == "RIEKIRITSU") {
    // The first argument tells the two columns apart, and a pending return is how a refusal shows.
    p_.entry.EnterProfit(key == "ARARI" ? 0 : 1, row, now, before);
    return p_.arithmetic.cellSteps.pending ? Outcome::kReturn : Outcome::kDone;
  }
  return Outcome::kOther;
}

CellCommit::Outcome CellCommit::Instruction(int32_t row, const com::Variant& old,
                                            const com::Variant& typed) {
  SalesSlipLine& line = *p_.slip.GetRowPtr(row);
  const SalesSlipHeader& header = p_.slip.working().header;
  const int16_t v = ShortOf(typed);
  // Writes the stored code and its text together; a value not in the table changes nothing.
  const auto apply = [&](int16_t value) {
    for (const InstructionText& i : kLineInstructions)
      if (i.typed == value) {
        line.NDfSiji = i.stored;
        p_.grid.SetCellValue(0, "SIJI", row, com::Variant(i.text));
      }
  };
  if (v == 0 || v == 1) {
    apply(v);
  } else if (v == 2) {
    // Partial shipment is open to lines of kind 0 without a formula; other lines are refused with
    // a message that gives the reason.
    if (line.NDfMkbn != 0) {
      p_.messages.ShowMessage(header.NDfhNSykhID != 0 ? 6319 : 2922, slipkit::kWarningBox);
      Refuse("SHUKKA", row, old, false);
    } else if (line.NDfHanExphID >= 1) {
      p_.messages.ShowText(kFormulaPartial, slipkit::kInformationBox);
      Refuse("SHUKKA", row, old, false);
    } else {
      apply(v);
    }
  } else if (v == 3) {
    // A slip with NDfhNSykhID set refuses a correction without a message. A line from an approved
    // order explains the refusal and also raises cancelRegister, which Commit lowered at the
    // start.
    if (header.NDfhNSykhID != 0) {
      Refuse("SHUKKA", row, old, false);
    } else if (p_.slip.OrderSourceApproved() && line.NDfNJucdID != 0) {
      p_.messages.ShowText(kOrderCorrection, slipkit::kInformationBox);
      cancelRegister = true;
      Refuse("SHUKKA", row, old, false);
    } else {
      apply(v);
    }
  } else {
    Refuse("SHUKKA", row, old, false);
  }
  // A refusal here waits for the clerk's next move: nothing is posted.
  p_.slip.RecountUsedRows();
  // The callback may be unset. The refresh runs after a refusal as well.
  if (showTotals)
    showTotals();
  if (showRowCount)
    showRowCount();
  return Outcome::kDone;
}

CellCommit::Outcome CellCommit::LineClass(int32_t row, const com::Variant& old,
                                          const com::Variant& typed) {
  SalesSlipLine& line = *p_.slip.GetRowPtr(row);
  const int16_t n = ShortOf(typed), o = ShortOf(old);
  const auto clearAmounts = [&] {
    for (const char* k : {"TANKA", "GENTANKA", "URIAGE", "GENKA", "ARARI", "RIEKIRITSU"})
      p_.grid.SetCellValue(0, k, row, com::Variant(int16_t{0}));
    line.NDfTanka = line.NDfGentan = line.NDfKingaku = line.NDfGenka = line.NDfArari = Currency();
  };
  if (n == 0 || n == 1) {
    // Coming back from class 2 clears the amounts, just as entering it does below.
    if (o == 2)
      clearAmounts();
    if (p_.slip.working().header.NDfhDenku != 6 && !p_.entry.suppressArrivalMark) {
      line.NDfMark = 1;
      p_.grid.SetCellValue(0, "NYUKA", row, com::Variant("*"));
    }
  } else if (n == 2) {
    clearAmounts();
    line.NDfMark = 0;
    p_.grid.SetCellValue(0, "NYUKA", row, com::Variant(""));
  } else {
    Refuse("KU", row, old, true);
    return Outcome::kDone;
  }
  // The quantity itself is unchanged, hence the same value as new and old. This has to follow the
  // clearing above, which would otherwise wipe any amounts it sets.
  if (n != o) {
    p_.entry.EnterQuantity(row, line.NDfSuryo, line.NDfSuryo);
    p_.taxCode.SetDefaultTaxCode(row);
    p_.entry.ShowTaxCells(row);
  }
  if (showTotals)
    showTotals();
  return Outcome::kDone;
}

CellCommit::Outcome CellCommit::Pieces(int32_t row, const com::Variant& old,
                                       const com::Variant& typed) {
  SalesSlipLine& line = *p_.slip.GetRowPtr(row);
  // A formula line takes its pieces without touching the quantity here.
  if (line.NDfHanExphID >= 1) {
    p_.slip.SetFieldValue(39, row, typed);
    return Outcome::kDone;
  }
  const Currency cases = p_.cells.Number(row, "HAKOSU");
  const Currency quantityCell = p_.cells.Number(row, "SURYO");
  const Currency pieces = ValueMoney(typed);
  // With either factor 0 there is no product to form: the pieces are kept, the cases emptied and
  // the quantity left as it was.
  if (pieces.ToInt64() == 0 || cases.ToInt64() == 0) {
    p_.slip.SetFieldValue(39, row, typed);
    line.NDfHako = 0;
    p_.grid.SetCellValue(0, "HAKOSU", row, com::Variant());
    return Outcome::kDone;
  }
  Currency quantity;
  // The tests stop at the first failure. For 5 cases of 12 pieces the product 60 must fit the
  // type, then the line's limit, and then be taken by EnterQuantity before the new pieces are
  // stored.
  bool taken = com::SUCCEEDED(nuvtools::TryCurrencyMultiply(cases, pieces, quantity)) &&
               p_.arithmetic.CheckQuantityLimit(row, quantity);
  if (taken)
    taken = p_.entry.EnterQuantity(row, quantity, quantityCell);
  if (!taken) {
    if (!p_.arithmetic.cellSteps.pending)  // the product overflowed before any check spoke
      p_.messages.ShowMessage(1801, slipkit::kWarningBox);
    return Refuse("IRISU", row, old, false);
  }
  p_.cells.SetNumber(row, "SURYO", quantity);
  p_.slip.SetFieldValue(39, row, typed);
  return Outcome::kDone;
}

CellCommit::Outcome CellCommit::Quantity(int32_t row, const com::Variant& old,
                                         const com::Variant& typed, int32_t editKey, bool shift) {
  SalesSlipLine& line = *p_.slip.GetRowPtr(row);
  p_.order.prevItem = 41;
  const Currency now = ValueMoney(typed), before = ValueMoney(old);
  // With Shift held, the old quantity is put back without a message or a marked cell. Otherwise
  // the cell is marked for return when editKey is 0 or the saved line already had a quantity.
  const auto zeroRefusal = [&] {
    p_.grid.SetCellValue(0, "SURYO", row, old);
    if (!shift) {
      p_.messages.ShowMessage(1800, slipkit::kWarningBox);
      if (editKey == 0 || p_.slip.saved().lines[static_cast<size_t>(row)].NDfSuryo != Currency()) {
        p_.arithmetic.cellSteps.Mark("SURYO", row);
      }
    }
    return Outcome::kReturn;
  };
  switch (line.NDfMkbn) {
    case 0:
      if (now == Currency())
        return zeroRefusal();
      if (!p_.entry.EnterQuantity(row, now, before))
        return Outcome::kReturn;
      break;
    case 4:
      // A line of kind 4 may stay at 0, but may not be set back to 0 from another quantity.
      if (now == Currency() && before != Currency())
        return zeroRefusal();
      if (!p_.arithmetic.CheckQuantityLimit(row, now)) {
        p_.grid.SetCellValue(0, "SURYO", row, old);
        // The limit check is given the row and not the column, so the column to return to is named
        // here.
        p_.arithmetic.cellSteps.key = "SURYO";
        return Outcome::kReturn;
      }
      line.NDfSuryo = now;
      break;
    default:
      // Discount lines (kind 3) take their rate through the discount entry.
      return Outcome::kOther;
  }
  return Remaining("SURYO", row, old, typed);
}

CellCommit::Outcome CellCommit::RetailPrice(int32_t row, const com::Variant& old,
                                            const com::Variant& typed) {
  SalesSlipLine& line = *p_.slip.GetRowPtr(row);
  const Currency price = ValueMoney(typed);
  if (price == Currency()) {
    line.NDfBaitan = price;
    return Outcome::kDone;
  }
  const Currency limit = Currency::Int(SlipAmounts::kAmountLimit);
  Currency amount;
  // Amount and price are stored together or not at all. The limit is exclusive on both sides, and
  // an amount that cannot be calculated is refused like one beyond it.
  if (com::SUCCEEDED(nuvtools::TryAmountOfQuantity(p_.cells.Number(row, "SURYO"), price,
                                                   p_.arithmetic.roundingCode(), amount)) &&
      amount > -limit && amount < limit) {
    p_.cells.SetNumber(row, "BAIKA", amount);
    line.NDfBaitan = price;
    line.NDfBaika = amount;
    return Outcome::kDone;
  }
  p_.messages.ShowMessage(1804, slipkit::kWarningBox);
  return Refuse("BAITANKA", row, old, false);
}

// The project, warehouse and tax code of a line, each looked up in its master.
CellCommit::Outcome CellCommit::MasterCode(const std::string& key, int32_t row,
                                           const com::Variant& old, const com::Variant& typed) {
  if (key == "PROJECT") {
    // An empty project cell on a line without a project has nothing to take.
    if (ValueText(typed).empty() && p_.slip.GetRowPtr(row)->NDfPj1ID == 0)
      return Outcome::kDone;
    return p_.codes.EnterProjectCode(row, typed, old) ? Outcome::kDone : CodeRefused(key, row);
  }
  if (key == "SOUKO") {
    // A refusal shows in the pending return here, whereas the project code reports it by its
    // return value.
    p_.codes.EnterWarehouseCode(row, typed, old);
    return p_.arithmetic.cellSteps.pending ? CodeRefused(key, row) : Outcome::kDone;
  }
  const LineTaxCode::Result result = p_.taxCode.ApplyTaxCode(row, ValueText(typed), ValueText(old));
  if (result == LineTaxCode::Result::kRefused) {
    // The tax code puts the old code back without a message; the cursor returns to it.
    p_.arithmetic.cellSteps.Mark(key, row);
    return CodeRefused(key, row);
  }
  // Profit and totals are redrawn only if applying the code also recalculated.
  if (result == LineTaxCode::Result::kApplied && p_.taxCode.recalculated) {
    if (showRowProfit)
      showRowProfit(row);
    if (showTotals)
      showTotals();
  }
  return Outcome::kDone;
}

// A refused code returns the cursor to its cell: at once when the reference command ended the
// edit (its window follows for that cell), else through the return request.
CellCommit::Outcome CellCommit::CodeRefused(const std::string& key, int32_t row) {
  refused = true;
  return gridRefFlag ? ReturnNow(key, row) : Outcome::kReturn;
}

// An approved order-received or shipment slip's line may not take more than it has left.
CellCommit::Outcome CellCommit::Remaining(const char* key, int32_t row, const com::Variant& old,
                                          const com::Variant& typed) {
  const SalesSlipLine& line = *p_.slip.GetRowPtr(row);
  const Currency loaded = p_.slip.saved().lines[static_cast<size_t>(row)].NDfSuryo;
  // Concerns lines with instruction 2 whose quantity grew beyond the saved one: with 10 saved, 8
  // and 10 pass, while 12 goes on to the test of its source.
  if (line.NDfSiji != 2 || loaded >= line.NDfSuryo)
    return Outcome::kDone;
  const char* text = nullptr;
  if (p_.slip.OrderSourceApproved() && line.NDfNJucdID != 0)
    text = kOrderRemaining;
  else if (p_.slip.ShipmentSourceApproved() && line.NDfNSykdID != 0)
    text = kShipmentRemaining;
  if (text == nullptr)
    return Outcome::kDone;
  p_.messages.ShowText(text, slipkit::kInformationBox);
  const std::string k = key;
  // The new quantity is already in the line, so it is undone by the route it came in, with old and
  // typed swapped: a change from 10 to 12 is taken back by entering 10 over 12.
  if (k == "HAKOSU") {
    p_.entry.EnterCases(row, ValueMoney(old), ValueMoney(typed));
  } else if (line.NDfMkbn == 0) {
    p_.entry.EnterQuantity(row, ValueMoney(old), ValueMoney(typed));
  } else {
    p_.slip.GetRowPtr(row)->NDfSuryo = ValueMoney(old);
  }
  return Refuse(k, row, old, false);
}

}  // namespace j6360
