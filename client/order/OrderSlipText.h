// The order slip's lines as text, as the copy and paste commands and the failure log write and
// read them (slipkit/SlipTextFields.h): one tab-terminated field per column of the mode (65 in
// order-received mode, 55 in purchase-order mode), CR LF at the end. Numbers are written and
// read in one fixed form, whatever the user's locale, so what one clerk copies another pastes.
//
// Pasted text is outside input: a record is taken whole or not at all. It is refused when it has
// another number of fields than the mode writes, is longer than a copied line can be, carries a
// value outside its column's range or a text longer than its field, or was copied from the other
// mode; the line is then emptied, never left partly filled.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "client/order/OrderSlipBlock.h"
#include "client/slipkit/KeptCodes.h"
#include "platform/com/Currency.h"

namespace j5240 {

// What the document remembers of a line beside its record, which the text carries too.
using LineMemo = slipkit::KeptCodes;
using LineMemos = std::array<LineMemo, OrderSlipBlock::kLines>;

struct TextMode {
  bool orderReceived = true;
  bool grossProfitRight = false;  // costs and profits are written only with the right
};

// What a paste needs of the slip it goes into.
struct PasteTarget {
  int16_t slipKind = 80;
  int32_t headerId = 0;
  int32_t slipDate = 0;
  // The kind of a tax code in the tax-rate code list.
  std::function<int16_t(std::u16string_view code)> taxCodeKind;
  // The product's cost on the date, for a paste without the gross-profit right.
  std::function<com::Currency(std::u16string_view code, int32_t date)> productCost;
};

class OrderSlipText {
 public:
  static constexpr size_t kOrderColumns = 65;
  static constexpr size_t kPurchaseColumns = 55;
  // The longest record a copied line makes room for.
  static constexpr size_t kMaxRecord = 512;

  static size_t Columns(bool orderReceived) {
    return orderReceived ? kOrderColumns : kPurchaseColumns;
  }

  // Appends the record of `line`.
  static void AppendLineText(std::u16string& out, const OrderSlipLine& line, const LineMemo& memo,
                             const TextMode& mode);
  // Appends the failure log's header line of a slip.
  static void AppendHeaderText(std::u16string& out, const OrderSlipHeader& header,
                               std::u16string_view programId, bool orderReceived);
  // Reads record `record` into `line` and `memo` (starting from their values): true when taken;
  // false when refused, `line` then the empty line `cleared` and `memo` unchanged.
  static bool PasteLine(std::u16string_view record, OrderSlipLine& line, LineMemo& memo,
                        const OrderSlipLine& cleared, const TextMode& mode,
                        const PasteTarget& target);
};

}  // namespace j5240
