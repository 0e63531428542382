// The order in which the clerk enters a slip: the code of the item being entered and of the one
// before it, and for the detail row being entered which of its 31 enterable columns the cursor
// stops at (0 always, 1 only when not stepping column by column, 2 never).
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "client/slipkit/ItemWalk.h"

namespace j6360 {

// Header item codes; the grid columns are 29 to 60 and anything above 60 is past the last one.
enum InputItem : int32_t {
  kItemSlipClass = 0,
  kItemSalesDate = 1,
  kItemBillingDate = 2,
  kItemSlipNumber = 3,
  kItemCustomer = 4,
  kItemEstimate = 5,
  kItemOrder = 6,
  kItemShipment = 7,
  kItemDirect = 8,
  kItemContact = 9,
  kItemEmployee = 10,
  kItemDepartment = 11,
  kItemProject2 = 12,
  kItemProject3 = 13,
  kItemRemarks = 14,
  kItemClassCode = 15,
  kItemSlipKind = 16,
  kItemFirstGrid = 17,
  kItemFirstColumn = 29,
  kItemProductCode = 31,
  kItemLastColumn = 60,
  kItemArrivalDate = 71,
};

// The grid column key of item `code` (29 to 60); empty for any other code.
std::string_view ColumnKey(int32_t code);

// The column code of each entry of the skip table.
inline constexpr std::array<int32_t, 31> kSkipColumns = {30, 31, 32, 33, 34, 35, 37, 38, 39, 40, 41,
                                                         42, 43, 44, 45, 46, 47, 48, 55, 56, 57, 58,
                                                         59, 60, 36, 49, 50, 51, 52, 53, 54};

// The clerk's choice of the columns entered (the input-items settings, 0 to 3 each).
struct InputItemSettings {
  // To the entries 2, 6, 8 and 9, 11, 12, 13 and 16, 18 and 19, 20, 21, 22, 23, 24.
  std::array<int16_t, 12> main{1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
  // Specification, colour, size and sales unit price (entries 3, 4, 5, 14), when switched on.
  std::array<int16_t, 4> group1{1, 1, 1, 1};
  bool group1On = false;
  // The six extra item columns (entries 25 to 30), when switched on.
  std::array<int16_t, 6> group2{1, 1, 1, 1, 1, 1};
  bool group2On = false;
  // The quantity of a discount line.
  int16_t quantity = 1;
};

// What the skip table of a row depends on.
struct SkipRowContext {
  bool customerEmpty = false;
  bool takenOver = false;
  int32_t conditionClass = 0;  // NDfhConditionClass
  int16_t denku = 0;           // NDfhDenku
  int16_t siji = 0;            // NDfSiji: the row's shipment instruction
  int32_t shipmentLine = 0;    // NDfNSykdID
  int32_t orderLine = 0;       // NDfNJucdID
  bool quantityCellZero = false;
  bool quantityZero = false;  // NDfSuryo
  int16_t ku = 0;             // NDfKu
  int32_t gridLines = 1;
  bool extendedLayout = false;
  bool project1InUse = false;
  bool mayShowCost = true;
};

// The sales slip's walk over its header items (the header navigation's table) and its 31 columns
// (kSkipColumns), with the rules that fill the columns' entries.
class InputOrder : public slipkit::ColumnWalk<31> {
 public:
  InputOrder() : ColumnWalk(kSkipColumns) {}

  void FillSkipTable(int16_t kind, const SkipRowContext& row, const InputItemSettings& settings);
  void ApplyInputItemSettings(const InputItemSettings& settings);
  void ApplyInstructionKind(int16_t instruction);
  // 1 when the column of skip index `index` is entered now, 0 when another item was chosen
  // (in curItem/prevItem). `projectClosed`: project 1 is in use and the slip predates it.
  int NextColumn(int index, bool projectClosed);

  int32_t pendingPrev = -1;
  // The item the arrival-date box returns to.
  int32_t arrivalReturn = 0;

 private:
  void ApplyKind(int16_t kind, const SkipRowContext& row, const InputItemSettings& settings);
};

}  // namespace j6360
