// The arrangement figures of the stock rows (NZmsZai2, NZmsHzan2) follow the lines of a purchase
// order made from an estimate (NJuchDkbn 85, NJuchNMithID not 0) whatever a take-over does to
// them. Each line of such an order holds, in its product's and warehouse's row,
//
//   open (NJuchCloseDate 0)   NZmsZai2  += NJucdSuryo2 - NJucdSuryo + NJucdRuikei
//                             NZmsHzan2 += NJucdSuryo - NJucdRuikei
//   closed                    NZmsZai2  += NJucdSuryo2
//
// whether the order is approved or not: what the estimate needs (NJucdSuryo2) is held in stock
// except what is ordered and not yet received. These are the figures the order slip server sets
// on the order's own roads (insert, update, close, delete). What a slip by arrangement consumes of
// the material (NJucdHaraiRuikei) it takes out of NZmsZai2 itself (NDfRegistStockBalance.h), so
// it is left out here.
//
// A road that takes an order's lines over, gives them back or changes them (the saving road's
// take-over, the approval and its withdrawal, a delete or a replaced version) reads what the
// order counts before it and hands the stock component the difference once done. A purchase slip
// receiving more than the order holds raises the order line to what it received; its delete puts
// the line back and so the figures: the step and its inverse move them by the same amounts.
//
// Runs inside the calling method's business call: the reads see its own writes.
#pragma once

#include <cstdint>
#include <map>
#include <utility>

#include "platform/com/Currency.h"
#include "server/sales/regist/NDfRegistFwd.h"

namespace nuvndfregist::regist {

class ArrangementFigures {
 public:
  explicit ArrangementFigures(const RegistCall& call);

  // Takes what order `orderId` counts now as the starting point (nothing for an order that is
  // not stored or not made from an estimate).
  void Read(int32_t orderId);
  // Moves the stock rows by what order `orderId` counts now less the starting point, which
  // becomes what it counts now. A component that cannot be created refuses with
  // NDFREG_E_CREATE_IF; a component's failure is raised as its COM error.
  void Move(int32_t orderId);

 private:
  struct Figures {
    com::Currency stock;    // NZmsZai2
    com::Currency backlog;  // NZmsHzan2
  };
  // Product and warehouse -> what the order's lines hold there.
  using Counted = std::map<std::pair<int32_t, int32_t>, Figures>;
  Counted ReadCounted(int32_t orderId) const;

  const RegistCall& call_;
  Counted before_;
};

}  // namespace nuvndfregist::regist
