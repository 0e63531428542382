// Lines of the order-received record for the tests: a detail line of product P004 of the sample
// company in its main warehouse, in data version 3 unless item 1 says otherwise (items not used
// by the version are left out).
#pragma once

#include <map>
#include <string>

#include "client/transfer/HanyoItem.h"
#include "client/transfer/JucItems.h"

namespace transfer_test {

inline std::string OrderLine(int32_t number, std::map<int32_t, std::string> more = {}) {
  std::map<int32_t, std::string> items = {
      {1, "3"},     {3, "20240515"}, {5, std::to_string(number)},
      {6, "C002"},  {16, "0002"},    {18, "201"},
      {28, "P004"}, {29, "0"},       {33, "ティッシュ"},
      {37, "0000"}, {40, "2"},       {42, "400"},
      {44, "800"}};
  for (auto& [item, value] : more)
    items[item] = value;
  transfer::ItemList format;
  transfer::BuildJucItems(std::stoi(items[1]), format);
  std::string line;
  for (const transfer::ImportItem& item : format) {
    if (!item.used)
      continue;
    if (item.number > 1)
      line += ",";
    line += items.count(item.number) ? items[item.number] : "";
  }
  return line;
}

}  // namespace transfer_test
