// A product's prices and default quantity set into a fresh slip line by the product's kind, as
// the sales and shipment lines take them: goods get the selling, cost and unit price and the
// quantity; a priced service and a discount the price as the line's amount; a note with a
// quantity (kind 4) only the quantity. L is the line's column binding from the schema.
#pragma once

#include <cstdint>

#include "platform/com/Currency.h"

namespace slipkit {

struct ProductPrices {
  int16_t kind = 0;  // the product's line kind (NSmsmMkbn)
  com::Currency standard, cost, selling;
  int16_t cases = 0;
  com::Currency quantity;
  int16_t stockClass = 0;
};

template <class L>
void PlaceProductPrices(typename L::Record& l, const ProductPrices& p) {
  if (p.kind >= 0 && p.kind <= 2)
    l.*L::Hyo = l.*L::Hyo2 = p.standard;
  switch (p.kind) {
    case 0:
      l.*L::Baitan = p.standard;
      l.*L::Gentan = p.cost;
      l.*L::Tanka = p.selling;
      l.*L::Hako = p.cases;
      l.*L::Suryo = p.quantity;
      l.*L::NSmsmZkbn = p.stockClass;
      break;
    case 1:
      l.*L::Baika = p.standard;
      l.*L::Genka = p.cost;
      l.*L::Kingaku = p.selling;
      break;
    case 2:
      l.*L::Baika = p.standard;
      l.*L::Kingaku = p.selling;
      break;
    case 4:
      l.*L::Hako = p.cases;
      l.*L::Suryo = p.quantity;
      break;
    default:
      break;
  }
}

}  // namespace slipkit
