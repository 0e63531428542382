// The shipment form after a slip was loaded, and emptied for a new slip: the header's fields,
// the partner and direct-delivery blocks, the detail lines, the line count and the totals from
// the slip in the document, and back to a truly empty form (every block, the customer and the
// direct delivery included) with the document's slip cleared.
#pragma once

#include <functional>

namespace j9460 {

struct FormControls;
class DetailGridDisplay;
class ShipmentSlip;

class SlipFormDisplay {
 public:
  struct Context {
    FormControls& controls;
    ShipmentSlip& slip;
    DetailGridDisplay& grid;
    // Clears the document's slip for a new one (the saved copy too).
    std::function<void()> clearSlip;
    // The slip number field keeps its caption (automatic numbering of a slip not registered).
    std::function<bool()> autoNumber;
    // Whether project class 2 (index 1) or 3 (index 2) is in use; the fields of a class not in
    // use stay empty whatever the slip carries.
    std::function<bool(int index)> projectClassUsed;
    // The totals block worked out from the slip's lines.
    std::function<void()> showTotals;
  };

  explicit SlipFormDisplay(Context context) : c_(std::move(context)) {}

  // Every block from the slip on screen; the loaded slip has a valid customer.
  void ShowLoadedSlip();
  // The header's fields and the partner and direct-delivery blocks from the slip: the fitted
  // texts, the tax method and the billing destination's names, the spare edit over the number
  // field a source number shuts (the order's last, when both are set).
  void ShowLoadedHeader();
  // The document's slip cleared and every field, block and line emptied; the lines keep their
  // numbers.
  void ResetForm();

 private:
  void ClearBlocks();

  Context c_;
};

}  // namespace j9460
