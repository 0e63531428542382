// The fields of a slip record named in a column list of the schema back to their empty value (0,
// an empty text), over the record's field walk: what a copied slip forgets of the stored one is
// one list per record, not a line per field in each screen.
#pragma once

#include <algorithm>
#include <span>
#include <string_view>
#include <type_traits>

namespace slipkit {

template <class Record>
void ForgetFields(Record& record, std::span<const std::string_view> names) {
  VisitFields(record, [names](std::string_view name, auto& field) {
    if (std::ranges::find(names, name) != names.end())
      field = std::remove_reference_t<decltype(field)>{};
  });
}

}  // namespace slipkit
