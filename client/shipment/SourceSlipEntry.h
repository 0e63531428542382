// A shipment slip built from an estimate or an order-received slip by its number: the number
// typed into the estimate (1012) or order (1015) field is found in the pending list of the
// customer's slips (by number), the document takes the slip over, a refusal is told by the
// table below, and for an order the clerk chooses how its lines are shipped (CShukkaDlg).
//
//   case                           estimate (90)                 order (80)
//   no slip of the number          4042                          2920
//   no longer pending (-1)         6336                          "この受注伝票はすべての明細が…"
//   the list closed without a pick (nothing said; the number typed stays)
//   take-over 3 / 4 / 5            6292 / - / 475                6293 / 2949 / 475
//   take-over 6 / 7                the unreflected estimate / order texts
//   take-over 8                    6336                          6336
//   any other refusal              4042                          2920
//
// Every refusal leaves the slip exactly as it was before the number was typed (the link ids, the
// linked number and the order's approval flag included), puts the old number back into the field
// and the input back on it; the cancel leaves the slip so too, but keeps the number typed.
#pragma once

#include <cstdint>
#include <functional>

#include "client/shipment/HeaderEntryState.h"

namespace j9460 {

class SourceSlipEntry {
 public:
  struct Callbacks {
    std::function<void(int32_t item)> returnTo;
    std::function<void()> showLoadedSlip;
    std::function<void()> registerSlip;
  };

  static constexpr char kOrderShippedText[] =
      "この受注伝票はすべての明細が出荷済、もしくは取消処理済みです。";

  SourceSlipEntry(HeaderContext& context, Callbacks callbacks)
      : c_(context), cb_(std::move(callbacks)) {}

  // The number in the field of `kind` (90 estimate, 80 order) taken over; true lets the walk
  // go on, false keeps the input on the field (or, after choice 1, ended in the registration).
  bool CommitSourceSlipNumber(int16_t kind);
  // Shows or hides the two number fields by the slip's links.
  void ShowSourceNumberField();
  // Everything taken over removed from the form and the slip.
  void ClearTakeOver();
  void SetShipInstructionAll(int16_t choice);
  // The choice of CShukkaDlg (1 to 4; 4 when it was closed another way).
  int32_t AskShipmentChoice();

 private:
  bool Refuse(int16_t kind, int32_t oldNumber, int32_t message, const char* text, uint32_t type);
  bool RefuseTakeOver(int16_t kind, int32_t oldNumber, int32_t result);
  bool FollowShipmentChoice(int32_t choice);
  void ReselectTaxPeriod();
  // The slip id of `number` in the pending list; 0 after a refusal (told) or the clerk's cancel,
  // -1 after a COM error (shown).
  int32_t FindSourceId(int16_t kind, int32_t number, int32_t oldNumber);

  HeaderContext& c_;
  Callbacks cb_;
};

}  // namespace j9460
