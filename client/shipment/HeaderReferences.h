// The reference windows of the shipment form's header: the buttons beside the coded fields and
// F8 on the field that has the input. Before a window opens the header is checked as far as the
// field needs it, and the field is entered; the window lists the master's rows valid at the
// shipment date (customers of kind 0 and 1, destinations of kind 3, projects of their class that
// have started). A row chosen there (message 0x466) goes into the field as if typed, is
// checked, and the input moves on; a window closed without a choice gives the keyboard back to
// the field. The estimate and order buttons open the pending list of the customer's slips,
// whose pick (message 0x52C, SlipNumberPicks) goes in as typed and is taken over by its id.
#pragma once

#include <cstdint>

#include "client/shipment/HeaderEntryState.h"
#include "platform/ui/Types.h"

namespace ado {
class Recordset;
}

namespace j9460 {

class HeaderChecks;
class HeaderWalk;

class HeaderReferences {
 public:
  HeaderReferences(HeaderContext& context, HeaderWalk& walk, HeaderChecks& checks)
      : c_(context), walk_(walk), checks_(checks) {}

  // Reference button `button` pressed (1010 ... 1045).
  void OnButton(int32_t button);
  // F8: the reference of the item that has the input.
  void OpenForCurrentItem();
  // The window of `item` opened by itself, as the item is entered with its switch on.
  void OpenOnEnter(int32_t item);
  // Message 0x466: the row chosen in the window opened for `requester`. 0 taken (or not ours),
  // -1 when a check refused it.
  ui::LRESULT OnChosen(ui::HWND requester, ado::Recordset& row);
  // A window closed without a choice: the keyboard back to the field.
  void OnClosed();

  static int32_t ButtonOf(int32_t item);
  static int32_t ItemOfButton(int32_t button);

 private:
  bool CheckBefore(int32_t button);
  void OpenWindow(int32_t button, int32_t item);
  void OpenPendingList(int32_t item, bool automatic);
  int32_t Date() const;

  HeaderContext& c_;
  HeaderWalk& walk_;
  HeaderChecks& checks_;
};

}  // namespace j9460
