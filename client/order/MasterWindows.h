// The reference windows of the order form that stand over the document's master reference
// objects: the partner, direct-delivery, staff and project header items (each beside its
// reference button) and the product-code and project cells of the detail grid. Each window is
// filtered to the records the slip may take; the record picked goes into the item or cell as if
// typed, is checked there as a typed code is, and the input moves on from it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "client/slipkit/FormTypes.h"
#include "client/slipkit/SlipPieces.h"
#include "platform/ui/Types.h"

namespace ado {
class Recordset;
}
namespace nuvclient {
class CNUVOMaster2;
class CNuvTbl2;
}  // namespace nuvclient
namespace j5240 {

class OrderSlip;
class MasterAccess;
class DetailCellCommit;
class HeaderWalk;
struct ViewState;

class MasterWindows {
 public:
  // No direct-delivery master; no staff master; nothing to show.
  static constexpr int32_t kMsgNoDestinations = 1792, kMsgNoStaff = 1793, kMsgNothingToShow = 1795;

  struct Context : slipkit::SlipPieces<OrderSlip> {
    MasterAccess& masters;
    ViewState& state;
    ui::CWnd& form;
    nuvclient::CNuvTbl2& grid;
    HeaderWalk& walk;
    DetailCellCommit& cells;
  };

  explicit MasterWindows(Context context) : c_(std::move(context)) {}

  // The header item whose reference button `button` is, or nullopt when the button is not one
  // of these windows'.
  static std::optional<int32_t> ItemOfButton(int32_t button);
  static int32_t ButtonOfItem(int32_t item);
  static bool ServesCell(const std::string& key) { return key == "SCODE" || key == "PROJECT"; }
  // The product window's filters: the products the order server takes for a slip of the mode
  // (and, in purchase-order mode, of a bulk order or not).
  static void FilterProducts(nuvclient::CNUVOMaster2& products, bool orderReceived, bool bulkOrder);
  // A text column of a picked record, trimmed; empty when the record has no such column.
  static std::string FieldText(const ado::Recordset& record, std::string_view column);

  // Whether the document holds the master the window of `button` lists.
  bool HasMaster(int32_t button) const;
  // The window of header reference button `button` (partner, direct delivery, staff, project 2
  // or 3).
  void OpenHeaderReference(int32_t button);
  // The window of cell `key` (product code or project) of `row`: true when it opened.
  bool OpenCellReference(const std::string& key, int32_t row);

  // The record picked in the window of `button`: 0 taken, -1 refused by the item's check.
  ui::LRESULT OnHeaderChosen(int32_t button, ado::Recordset& record);
  // The record picked in the window of cell (`key`, `row`): 0 taken, -1 refused.
  ui::LRESULT OnCellChosen(const std::string& key, int32_t row, ado::Recordset& record);

 private:
  int32_t SlipDate() const;
  bool Gate(int32_t item);
  void MoveToCell(const char* key, int32_t row);

  Context c_;
};

}  // namespace j5240
