// What a slip version did to the order it was made from beyond what it sold of it: taking order
// lines over may raise, cut or correct their quantities, release (cut or delete) the lines it left
// out, number the lines anew and make the tax lines anew. None of that follows from the version's
// own lines, so its delete could not undo it from them. Before the version's take-over changes an
// order, the order's lines are read; after it, every line changed beyond what was sold (its
// quantity, amounts, number ...), deleted or made is kept in NJucdImage under the version's id.
// The version's delete, its replacement and the withdrawal of its approval take its sold
// quantities back (RevertOrderLines) and then put those lines back as they were.
//
//   image state   the version             the image holds    put back by
//   0             changed the line        the line before     its columns but what was sold since
//   1             deleted the line        the line before     inserting it under its own id
//   2             made the line           the line as made    deleting it
//
// Sold and shipped quantities (NJucdRuikei, NJucdHaraiRuikei), the finished flags and remaining
// amount that follow from them, and the writers' stamps are not what an image keeps: they follow
// the live slips. Runs inside the calling method's business call.
#pragma once

#include <cstdint>
#include <map>

#include "platform/ado/Recordset.h"
#include "server/sales/regist/NDfRegistFwd.h"

namespace nuvndfregist::regist {

class OrderImages {
 public:
  // Reads the lines of order `orderId` as they stand before a take-over changes them.
  OrderImages(const RegistCall& call, int32_t orderId);
  // After the take-over: keeps the lines it changed beyond what was sold, deleted or made, for
  // slip version `slipId`.
  void Keep(int32_t slipId);

 private:
  const RegistCall& call_;
  int32_t orderId_;
  std::map<int32_t, ado::RecordsetPtr> before_;  // order line id -> a one-row copy
};

// Puts back what slip version `slipId` changed on its order beyond what it sold, and forgets it.
// Answers whether anything was put back. A line put back keeps what was sold of it since. The
// order server forgets the images of an order it updates or deletes: the clerk's order stands.
bool RestoreOrderImages(const RegistCall& call, int32_t slipId);

}  // namespace nuvndfregist::regist
