// Lines of the sales and purchase slip records for the tests: a goods line of product P004 of
// the sample company in its main warehouse at the 10 % tax code, in data version 3 unless item 1
// says otherwise (items not used by the version are left out). `separator` joins the fields.
#pragma once

#include <map>
#include <string>

#include "client/transfer/DepositItems.h"
#include "client/transfer/HanyoItem.h"
#include "client/transfer/SiireItems.h"
#include "client/transfer/SyukkaItems.h"
#include "client/transfer/UriItems.h"

namespace transfer_test {

using Items = std::map<int32_t, std::string>;

inline std::string JoinItems(const transfer::ItemList& format, Items items,
                             const std::string& separator) {
  std::string line;
  bool first = true;
  for (const transfer::ImportItem& item : format) {
    if (!item.used)
      continue;
    if (!first)
      line += separator;
    first = false;
    line += items.count(item.number) ? items[item.number] : "";
  }
  return line;
}

inline std::string SalesLine(int32_t number, const Items& more = {},
                             const std::string& separator = ",") {
  Items items = {{1, "3"},    {2, "0"},           {3, "20240515"}, {5, std::to_string(number)},
                 {6, "C002"}, {18, "0002"},       {20, "201"},     {35, "P004"},
                 {36, "0"},   {40, "ティッシュ"}, {44, "0000"},    {45, "0"},
                 {48, "2"},   {50, "400"},        {52, "800"},     {63, "10"}};
  for (auto& [item, value] : more)
    items[item] = value;
  transfer::ItemList format;
  transfer::BuildUriItems(std::stoi(items[1]), format);
  return JoinItems(format, items, separator);
}

inline std::string PurchaseLine(int32_t number, const Items& more = {},
                                const std::string& separator = ",") {
  Items items = {
      {1, "3"},           {2, "0"},     {3, "0"},    {4, "20240515"}, {6, std::to_string(number)},
      {7, "S001"},        {17, "0003"}, {19, "201"}, {27, "P004"},    {28, "0"},
      {32, "ティッシュ"}, {36, "0000"}, {37, "0"},   {40, "2"},       {42, "300"},
      {43, "600"},        {49, "10"}};
  for (auto& [item, value] : more)
    items[item] = value;
  transfer::ItemList format;
  transfer::BuildSiireItems(std::stoi(items[1]), format);
  return JoinItems(format, items, separator);
}

}  // namespace transfer_test

namespace transfer_test {

inline std::string DepositLine(const transfer::DepositSide& side, Items items, const Items& more,
                               const std::string& separator) {
  for (auto& [item, value] : more)
    items[item] = value;
  transfer::ItemList format;
  transfer::BuildDepositItems(side, format);
  return JoinItems(format, items, separator);
}

// A cash receipt of 1,000 from customer C002.
inline std::string ReceiptLine(int32_t number, const Items& more = {},
                               const std::string& separator = ",") {
  return DepositLine(transfer::kReceiptSide,
                     {{1, "1"},
                      {2, "20240515"},
                      {3, std::to_string(number)},
                      {4, "C002"},
                      {12, "0002"},
                      {14, "201"},
                      {20, "1"},
                      {21, "1000"}},
                     more, separator);
}

// A payment of kind 0 of 1,000 to supplier S001.
inline std::string PaymentLine(int32_t number, const Items& more = {},
                               const std::string& separator = ",") {
  return DepositLine(transfer::kPaymentSide,
                     {{1, "1"},
                      {2, "0"},
                      {3, "20240515"},
                      {4, std::to_string(number)},
                      {5, "S001"},
                      {13, "0003"},
                      {15, "201"},
                      {21, "0"},
                      {22, "1000"}},
                     more, separator);
}

}  // namespace transfer_test

namespace transfer_test {

// A shipment of 2 boards (P008, a product without stock keeping) from the main warehouse to
// customer C002.
inline std::string ShipmentLine(int32_t number, const Items& more = {},
                                const std::string& separator = ",") {
  Items items = {{1, "1"},     {2, "20240515"}, {3, std::to_string(number)},
                 {4, "C002"},  {13, "0002"},    {15, "201"},
                 {19, "P008"}, {20, "0"},       {23, "棚板"},
                 {27, "0000"}, {30, "2"},       {32, "300"},
                 {33, "600"}};
  for (auto& [item, value] : more)
    items[item] = value;
  transfer::ItemList format;
  transfer::BuildSyukkaItems(format);
  return JoinItems(format, items, separator);
}

}  // namespace transfer_test
