// The totals below the detail grid and the consumption-tax area beside them: what each total
// shows, when the tax-rate box and the tax editor are offered for correcting the slip's tax,
// and the correction itself. The document computes; this decides what the form shows.
#pragma once

#include <cstdint>
#include <string>

#include "platform/com/Currency.h"

namespace slipkit {
class ScreenMessages;
}

namespace j6360 {

class SalesSlipStore;
class SlipFigures;
struct MasterLists;

// Money as the form shows it: grouped by thousands; 0 gives the empty text.
std::string FormatCurrencyText(com::Currency value);

struct TotalsView {
  std::string amount;     // 19059
  std::string cost;       // 19061
  std::string profit;     // 19062
  std::string rate;       // 19063
  std::string tax;        // 19091
  std::string inclusive;  // 19060
  std::string editor;     // 19080
  bool taxBoxOn = false;
  bool boxEnabled = false;
  bool editorEnabled = false;
  // The amount total lies beyond what a slip may hold (message 1805 is shown).
  bool amountOverflow = false;
};

class SlipTotals {
 public:
  SlipTotals(SalesSlipStore& slip, SlipFigures& figures, const MasterLists& lists,
             const slipkit::ScreenMessages& messages)
      : slip_(slip), figures_(figures), lists_(lists), messages_(messages) {}
  // Over the pieces a document hands out.
  template <class Document>
  explicit SlipTotals(Document& doc)
      : SlipTotals(doc.store(), doc.figures(), doc.lists(), doc.messages()) {}

  // All totals, after a change of a line or when a slip is shown. `selected`: the tax-rate
  // box's selection.
  TotalsView ShowTotals(bool savedSlip, bool formLocked, int32_t selected);
  // The tax area alone (the other texts stay empty).
  TotalsView ShowTax(bool savedSlip, bool formLocked, int32_t selected);
  // The clerk's tax for the selected rate (or for the slip without rates), as typed or as the
  // editor showed it (grouped by thousands; empty is 0); answers the texts of the tax total and
  // the tax-inclusive total. A text that is no amount, or a tax the slip's totals cannot hold,
  // is refused with message 1805 and changes nothing.
  std::pair<std::string, std::string> CommitTaxEditor(std::string_view typed, int32_t selected);
  // The tax of rate entry `selected` as the editor shows it.
  std::string EntryTaxText(int32_t selected) const;

  // Set by the refresh command: the next tax display of a saved slip keeps the document's sums.
  bool refreshFlag = false;

 private:
  void TaxArea(TotalsView& view, bool savedSlip, bool formLocked, int32_t selected);

  SalesSlipStore& slip_;
  SlipFigures& figures_;
  const MasterLists& lists_;
  const slipkit::ScreenMessages& messages_;
};

}  // namespace j6360
