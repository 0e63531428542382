// Lines of the slip records that register through the order-received, shipment and estimate
// fronts (besides the order-received record of OrderLines.h), as comma lines: a goods line of
// product P004 of the sample company from or into its main warehouse.
#pragma once

#include <string>

#include "ImportSite.h"
#include "client/transfer/HachuItems.h"
#include "client/transfer/MitItems.h"
#include "client/transfer/NSykItems.h"

namespace transfer_test {

// A sales shipment to customer C002, data version 2 unless item 1 says otherwise.
inline std::string SalesShipmentLine(int32_t number, ItemValues more = {}) {
  ItemValues items = {{1, "2"},     {2, "20240515"}, {4, std::to_string(number)},
                      {5, "C002"},  {16, "0002"},    {18, "201"},
                      {31, "P004"}, {32, "0"},       {36, "ティッシュ"},
                      {40, "0000"}, {43, "2"},       {45, "400"},
                      {47, "800"},  {57, "10"}};
  for (auto& [item, value] : more)
    items[item] = value;
  return CommaLine(transfer::BuildNSykItems, items);
}

// A quotation to customer C002, data version 4 unless item 1 says otherwise.
inline std::string QuotationLine(int32_t number, ItemValues more = {}) {
  ItemValues items = {
      {1, "4"},     {2, "0"},         {3, "20240515"},    {5, std::to_string(number)},
      {6, "C002"},  {15, "20240510"}, {17, "0002"},       {19, "201"},
      {32, "P004"}, {33, "0"},        {37, "ティッシュ"}, {41, "0000"},
      {44, "2"},    {46, "400"},      {48, "800"},        {51, "0"},
      {58, "10"}};
  for (auto& [item, value] : more)
    items[item] = value;
  return CommaLine(transfer::BuildMitItems, items);
}

// A purchase order from supplier S001, data version 2 unless item 1 says otherwise.
inline std::string PurchaseOrderLine(int32_t number, ItemValues more = {}) {
  ItemValues items = {{1, "2"},     {4, "20240515"}, {6, std::to_string(number)},
                      {7, "S001"},  {16, "0003"},    {18, "201"},
                      {27, "P004"}, {28, "0"},       {32, "ティッシュ"},
                      {36, "0000"}, {39, "2"},       {41, "300"},
                      {42, "600"}};
  for (auto& [item, value] : more)
    items[item] = value;
  return CommaLine(transfer::BuildHachuItems, items);
}

}  // namespace transfer_test
