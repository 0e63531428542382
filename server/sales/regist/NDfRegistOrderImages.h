// What a slip version did to the order it was made from beyond what it sold of it, kept under the
// version's id (NJucdImageNDfhID) so that its delete, its replacement and the withdrawal of its
// approval put the order back as it was: the framework's order line images
// (server/framework/OrderLineImages.h) for a sales or purchase slip version. They take its sold
// quantities back (RevertOrderLines) and then put those lines back.
#pragma once

#include <cstdint>

#include "server/framework/OrderLineImages.h"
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
  framework::OrderLineImages images_;
};

// Puts back what slip version `slipId` changed on its order beyond what it sold, and forgets it.
// Answers whether anything was put back, and whether a line put back was raised to what is
// delivered of it since. A line put back keeps what was sold of it since. The
// order server forgets the images of an order it updates or deletes: the clerk's order stands.
framework::RestoredImages RestoreOrderImages(const RegistCall& call, int32_t slipId);

}  // namespace nuvndfregist::regist
