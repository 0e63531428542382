// What a fresh slip line takes of the product it is made for, alike on the order and shipment
// lines: the code, names, kind, unit, pieces per case, tax kind, decimals, extra items and the
// product's own tax settings. The prices, the warehouse and the tax inclusion each screen sets
// by its own rules. L is the line's column binding from the schema.
#pragma once

#include <tuple>
#include <type_traits>
#include <utility>

#include "client/slipkit/ProductRecord.h"

namespace slipkit {

// Each line column beside the product column it is copied from.
template <class L>
constexpr auto kProductLineFields = std::tuple{
    std::pair{L::NSmsmScd, &ProductRecord::NSmsmScd},
    std::pair{L::NSmsmOldID, &ProductRecord::NSmsmOldID},
    std::pair{L::Mei, &ProductRecord::ObjectName1},
    std::pair{L::Kikaku, &ProductRecord::NSmsmKikaku},
    std::pair{L::Color, &ProductRecord::NSmsmColor},
    std::pair{L::Size, &ProductRecord::NSmsmSize},
    std::pair{L::Mkbn, &ProductRecord::NSmsmMkbn},
    std::pair{L::Tani, &ProductRecord::NSmsmTani},
    std::pair{L::Iri, &ProductRecord::NSmsmIri},
    std::pair{L::Tax, &ProductRecord::NSmsmTax},
    std::pair{L::Tketa, &ProductRecord::NSmsmTketa},
    std::pair{L::Sketa, &ProductRecord::NSmsmSketa},
    std::pair{L::SItem1, &ProductRecord::NSmsmSItem1},
    std::pair{L::SItem2, &ProductRecord::NSmsmSItem2},
    std::pair{L::SItem3, &ProductRecord::NSmsmSItem3},
    std::pair{L::NSmsmKomi, &ProductRecord::NSmsmKomi2},
    std::pair{L::TaxRateShi, &ProductRecord::NSmsmTaxRateShi},
    std::pair{L::NSmsmReducedTaxHan, &ProductRecord::NSmsmReducedTaxHan},
    std::pair{L::NSmsmReducedTaxShi, &ProductRecord::NSmsmReducedTaxShi},
};

// A text is cut at the line's room.
template <class To, class From>
void CopyProductField(To& to, const From& from) {
  if constexpr (std::is_same_v<To, From>)
    to = from;
  else
    to.Assign(from.view());
}

template <class L>
void PlaceProductFields(typename L::Record& l, const ProductRecord& p) {
  std::apply([&](const auto&... f) { (CopyProductField(l.*f.first, p.*f.second), ...); },
             kProductLineFields<L>);
}

}  // namespace slipkit
