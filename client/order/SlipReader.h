// Reading a stored slip's two recordsets into a slip block: the header row, then every detail row
// into the line its NJucdEda names or, for a tax row (line number 10001 on, or product kind 7),
// into the summary record of the tax-code entry of its rate and kind. The caller reads into a
// block of its own and takes it only when the read succeeded, so a refused or failed read never
// leaves the slip on screen half replaced.
//
// A slip the screen cannot hold is refused whole before anything is read: a line row outside the
// 200 lines would be written past the block. A tax row matching no entry is passed over (the
// totals come from the lines). Texts longer than their field are cut at the field.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "client/order/OrderSlipBlock.h"
#include "client/order/TaxTables.h"
#include "platform/ado/Recordset.h"
#include "platform/com/Currency.h"
#include "platform/com/HResult.h"

namespace j5240 {

// A stored slip the screen cannot hold: nothing of it was read.
class SlipRefused : public com::ComError {
 public:
  explicit SlipRefused(const std::string& text) : com::ComError(com::E_INVALIDARG, text) {}
};

class SlipReader {
 public:
  // What the lines gave besides the block: which lines are in use, and each entry's tax.
  struct Lines {
    std::array<bool, OrderSlipBlock::kLines> used{};
    std::array<com::Currency, TaxTables::kEntries> entryTaxes{};
  };

  // The refusal of a slip whose line lies outside the screen's lines.
  static std::string LineOutsideText(int32_t slipNumber);

  // The header row into `header`: the columns of both modes, then the mode's own; the source
  // slip's date only when the recordset has the column. A header recordset without a row
  // leaves the header as it is (the slip was deleted meanwhile).
  static void ReadSlipHeader(ado::Recordset& rows, OrderSlipHeader& header, bool orderReceived);
  // "" when every line row has a line to go to, else the refusal's text.
  static std::string CheckDetailRows(ado::Recordset& rows, int32_t slipNumber);
  // Every detail row into `block` (after CheckDetailRows); no rows is a slip without lines.
  static Lines ReadSlipLines(ado::Recordset& rows, OrderSlipBlock& block, const TaxTables& tax,
                             bool orderReceived);
};

}  // namespace j5240
