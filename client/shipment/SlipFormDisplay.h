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
  };

  explicit SlipFormDisplay(Context context) : c_(std::move(context)) {}

  // Every block from the slip on screen; the loaded slip has a valid customer.
  void ShowLoadedSlip();
  // The document's slip cleared and every field, block and line emptied; the lines keep their
  // numbers.
  void ResetForm();
  // The totals captions from the slip's header.
  void ShowTotals();

 private:
  void ShowHeader();
  void ClearBlocks();

  Context c_;
};

}  // namespace j9460
