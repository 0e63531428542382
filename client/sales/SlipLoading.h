// Reading a stored slip's rows into the slip image: detail rows into the detail line their
// NDfEda names, the server's consumption-tax rows into the tax line of the matching rate and
// code. A slip is checked whole before any line is touched, so a slip the screen cannot hold is
// refused with nothing changed: a detail row outside the screen's lines would be written past
// the slip, and a tax row matching no rate of the screen would overwrite another tax line.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "client/sales/SalesSlipRecords.h"
#include "client/sales/SlipAmounts.h"
#include "platform/ado/Recordset.h"

namespace j6360 {

// Refusals of a stored slip the screen cannot hold.
inline constexpr char kLoadLineOutside[] =
    "明細行の行番号が画面の行数を超えているため、伝票を読み込めません。";
inline constexpr char kLoadTaxRowUnmatched[] =
    "消費税行の税率と税区分が税率表にないため、伝票を読み込めません。";

// The words a stored slip comes with.
struct SlipWords {
  int32_t rights = 0;
  int32_t status = 0;
  int32_t journal = 0;
};

// How far a stored slip may be changed: 1 changeable under its record locks, 2 held by another
// clerk, 3 deleted or its journal deleted, 4 its journal cleared, 5 only its arrival date
// (under its record locks), 6 no right to change, 7 no right to view, 8 entered by another
// program, 9 approved.
struct EditState {
  int16_t state = 0;
  uint8_t arrivalDateLocked = 0;  // 1 forbids registering the arrival date alone
};

class SlipLoading {
 public:
  // What the rows gave: the used flags of the detail lines and the tax of each rate entry.
  struct Result {
    std::array<int32_t, SalesSlip::kLines> used{};
    int usedCount = 0;
    std::array<Currency, SlipAmounts::kMaxTaxEntries> taxValues{};
  };

  // "" when every row has a place in the slip, else the refusal's text. Rates compare as
  // currency values.
  static std::string CheckDetailRows(ado::Recordset& rows,
                                     std::span<const SlipAmounts::TaxEntry> entries);
  // The edit state of a stored slip; `lock` takes its record locks, false when another holds
  // them. It is asked only for a slip that may change, if only its arrival date.
  static EditState DecideEditState(SlipWords words, std::u16string_view programClass, bool approved,
                                   const std::function<bool()>& lock);

  // Reads every row into `slip` after CheckDetailRows; a refusal throws com::ComError with its
  // text before anything is changed.
  static Result ReadDetailRows(ado::Recordset& rows, SalesSlip& slip,
                               std::span<const SlipAmounts::TaxEntry> entries);

 private:
  // The tax entry of a tax row, -1 for none.
  static int MatchTaxEntry(const ado::Recordset& rows,
                           std::span<const SlipAmounts::TaxEntry> entries);
  static bool IsTaxRow(const ado::Recordset& rows);
};

}  // namespace j6360
