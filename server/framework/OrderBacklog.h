// The order backlog of the stock rows follows the order slips' lines, whatever a step does to
// them. An order slip counts while it is reflected (NJuchConditionClass 1) and not closed
// (NJuchCloseDate 0): each of its goods lines (line kind 0, with a product) that is not finished
// (NJucdSumiFlg 0) holds what it still has open in its product's and warehouse's row,
//
//   order received (80)   NZmsJzan += NJucdSuryo - NJucdRuikei - NJucdHaraiRuikei
//   purchase order (85)   NZmsHzan += NJucdSuryo - NJucdRuikei
//
// A finished line holds nothing, also when more was delivered than it ordered (the clerk cut its
// quantity afterwards): it is not a negative remainder that other orders' backlog pays for.
//
// A step that changes an order's lines or state (a slip taking lines over or giving them back,
// an approval, a close, an update or a delete of the order) reads what the order counted before
// it and, once done, hands the stock component the difference from what it counts now. So
// approval and its withdrawal, close and reopening, a take-over and its reversal move the
// backlog by the same amounts in opposite directions, and a road that changes nothing moves
// nothing.
//
// Runs inside the calling method's business call: the reads see its own writes, and the stock
// component's writes join its transaction.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/com/Currency.h"
#include "platform/com/HResult.h"
#include "server/framework/ErrorText.h"

namespace ado {
class Recordset;
}

namespace framework {

class OrderBacklog {
 public:
  // `refusal` is the module's code for a component that cannot be created.
  OrderBacklog(const std::string& userContext, ErrorText& errorText, com::HRESULT refusal);

  // Takes what order `orderId` counts now as the starting point (nothing for an order not
  // stored, or for a new order not read at all).
  void Read(int32_t orderId);
  // Moves the stock rows by what order `orderId` counts now less the starting point, which
  // becomes what it counts now. Answers the stock component's last result (S_OK when nothing
  // moved); a failure is raised as its COM error.
  com::HRESULT Move(int32_t orderId, std::string_view programClass, int16_t vendorType);
  // Read and Move for an order whose stored rows the caller holds (`header` at its row, all of
  // `lines`, left at their end): what it counts is taken from them instead of being read.
  void Read(const ado::Recordset& header, ado::Recordset& lines);
  com::HRESULT Move(const ado::Recordset& header, ado::Recordset& lines,
                    std::string_view programClass, int16_t vendorType);
  // Product and warehouse -> the open quantity.
  using Counted = std::map<std::pair<int32_t, int32_t>, com::Currency>;
  // Kind -> what a run of orders moves, summed.
  using Gathered = std::map<int16_t, Counted>;
  // For a run of new orders made in one call (an arrangement's purchase orders): Gather adds
  // what the new order of `header` and `lines` counts (what Move would move for it) to `run`,
  // summed per kind, product and warehouse; MoveGathered hands the sums to the stock component,
  // one slip per kind. The starting point is neither used nor changed. A sum beyond the
  // currency's range is refused (DISP_E_OVERFLOW): the stock row could not take it.
  static void Gather(const ado::Recordset& header, ado::Recordset& lines, Gathered& run);
  com::HRESULT MoveGathered(const Gathered& run, std::string_view programClass, int16_t vendorType);

 private:
  // Product and warehouse -> the open quantity, in their order, each once: an order's few
  // places counted on every save, without a tree node apiece.
  using Place = std::pair<int32_t, int32_t>;
  using Open = std::vector<std::pair<Place, com::Currency>>;
  struct Reading {
    int16_t kind = 0;
    Open open;
  };
  Reading ReadCounted(int32_t orderId) const;
  // What the order of `header` (none: an empty recordset) and `lines` counts (`lines` left at
  // EOF).
  static Reading Count(const ado::Recordset& header, ado::Recordset& lines);
  com::HRESULT MoveTo(Reading after, std::string_view programClass, int16_t vendorType);
  // Hands `moved` to the stock component as a reflected slip of `kind` (nothing when empty).
  com::HRESULT Hand(int16_t kind, const Open& moved, std::string_view programClass,
                    int16_t vendorType) const;

  const std::string& userContext_;
  ErrorText& errorText_;
  com::HRESULT refusal_;
  Reading before_;
};

}  // namespace framework
