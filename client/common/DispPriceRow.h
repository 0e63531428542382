// One earlier price of a product as the earlier-prices dialog (CDispPrice) shows it: the date,
// price, tax mark, cost, list price and product name of an earlier slip line.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "platform/com/Currency.h"

namespace nuvclient {

// One previous price. The texts keep their room: a longer text is cut to it (UTF-16 units,
// never between the halves of a pair).
struct DispPriceRow {
  static constexpr size_t kMarkUnits = 3;
  static constexpr size_t kNameUnits = 43;

  int32_t date = 0;  // yyyymmdd
  com::Currency price;
  std::array<char16_t, kMarkUnits + 1> mark{};
  com::Currency cost;
  com::Currency listPrice;
  std::array<char16_t, kNameUnits + 1> name{};

  void SetMark(std::string_view utf8);
  void SetName(std::string_view utf8);
  std::u16string_view Mark() const { return mark.data(); }
  std::u16string_view Name() const { return name.data(); }
};

}  // namespace nuvclient
