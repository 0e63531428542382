// A goods order line raised to what its slips delivered, and given back when they no longer do.
//
// When more is delivered of a goods order line (sold, and of an order received shipped and not
// yet sold) than it orders, a partial delivery or an over-delivery finishing the line raises it:
// its quantity becomes what was delivered, its cases and amounts follow. The raise is the slips'
// doing, not the clerk's, and no one slip's: the line keeps its own order (the line as it stood
// before it was first raised, in NJucdImage under no slip, state kOwnOrderState) and, whenever
// what was delivered of it moves, by whichever slip in whichever order, it orders
//
//   what was delivered   while that is more than its own order (by size: a return line of -10
//                        with -12 delivered orders -12)
//   its own order        else, every figure its raise moved (NJucdRaisedFigures) as it was, and
//                        nothing is kept any more
//
// so it never orders less than the clerk did, nor more than the slips standing delivered. The
// figures of a raised line are worked out from its own ones (the server's amounts after a
// quantity change), so the same delivery gives the same line whatever road led to it.
//
// A road that sets a line's quantity itself (an instruction that finishes a line short or
// corrects it, a line released) takes its own order back first and keeps none: what the road
// makes of it is its order, and the road's images (OrderLineImages.h) keep the line as it was for
// its take-back. Those images see a raised line as its own order: a raise is not what one slip
// changed on the line, and each take-back gives back what the slips left standing no longer
// deliver. The order server forgets the own orders with the images of an order it updates or
// deletes: the clerk's order stands. A line raised by an earlier build of the system kept no own
// order: its raised quantity stays its own, as it was then.
//
// Runs inside the calling method's business call, through the order slip table component.
#pragma once

#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <vector>

#include "platform/ado/Recordset.h"
#include "platform/com/Currency.h"
#include "platform/com/Variant.h"
#include "server/framework/OrderLineImages.h"

namespace framework {

// NJucdImageState of a line's own order.
inline constexpr int16_t kOwnOrderState = 4;

// What what was delivered of a line asks of its raise.
enum class RaiseMove { None, Raise, GiveBack };

// What was delivered of an order line: sold, and of an order received (NJucdDkbn 80) shipped and
// not yet sold too.
com::Currency DeliveredOf(const ado::Recordset& line);

class OrderLineRaises {
 public:
  // Reads the own orders kept of the lines of order `orderId` (none for 0). What the caller's
  // references name must outlive the object.
  OrderLineRaises(const ImageCaller& caller, int32_t orderId);

  bool empty() const { return kept_.empty(); }
  bool Raised(int32_t lineId) const { return kept_.contains(lineId); }
  // The raised figures of line `lineId`'s own order, in NJucdRaisedFigures order; null for a
  // line not raised.
  const std::vector<com::Variant>* OwnFigures(int32_t lineId) const;
  // The own order of the line on the current row of `line` (its quantity where it is not raised).
  com::Currency OwnQuantity(const ado::Recordset& line) const;

  // What delivering `delivered` of the goods line on the current row of `line` asks (it reads
  // the line's id and quantity only): a raise (to `delivered`) where that is more than its own
  // order, for a line not raised yet only with `mayRaise`; its own order back where a raised
  // line's no longer is.
  RaiseMove Plan(const ado::Recordset& line, com::Currency delivered, bool mayRaise) const;
  // Carries `move` out on the current row of `line` (the whole line, updated), keeping its own
  // order as it stands before its first raise and forgetting it when given back; `recalc` works
  // out the amounts of the raised quantity from the own ones (OrderLineRecalc). Answers whether
  // the line's quantity or amounts changed.
  bool Apply(RaiseMove move, ado::Recordset& line, com::Currency delivered,
             const OrderLineRecalc& recalc);
  // Plan, then Apply.
  bool Follow(ado::Recordset& line, com::Currency delivered, bool mayRaise,
              const OrderLineRecalc& recalc);
  // Before a road sets the quantity of the line on the current row of `line` itself: a raised
  // line takes its own order's figures back and keeps none. Answers whether it was raised.
  bool TakeOwnBack(ado::Recordset& line);
  // Forgets the own order of line `lineId` (a line deleted), if any.
  void Forget(int32_t lineId);

  // The current row of `line` with a raised line's figures as its own order's.
  void SetOwnFigures(ado::Recordset& line) const;
  // The places of the raised figures among `columns` (-1 for one not there).
  static std::vector<int32_t> FigurePlaces(std::span<const std::string> columns);

 private:
  struct Kept {
    int32_t image = 0;
    std::vector<com::Variant> figures;  // in NJucdRaisedFigures order
  };
  void Keep(const ado::Recordset& line);
  void Drop(int32_t lineId);

  ImageCaller caller_;
  int32_t orderId_;
  std::map<int32_t, Kept> kept_;  // by line id
};

}  // namespace framework
