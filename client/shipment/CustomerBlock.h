// The customer of a shipment slip on the form: the partner block (name lines, address, phone,
// tax unit, billing destination), the customer's defaults copied into the slip header with the
// contact, staff and department that follow the customer, and, when the customer replaced
// another, every line with a product taxed again for the new customer. Emptied whenever the
// customer code is.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "client/shipment/HeaderEntryState.h"

namespace j9460 {

class CustomerBlock {
 public:
  // `departmentExists`: whether a department of that code exists at the shipment date.
  CustomerBlock(HeaderContext& context, std::function<bool(const std::string&)> departmentExists)
      : c_(context), departmentExists_(std::move(departmentExists)) {}

  // The document's customer record shown and copied into the header. A department the test
  // does not find gives message 2186: the customer is taken without a department.
  void ShowCustomerInfo();
  // The block and the customer's displays emptied, the customer's header fields cleared.
  void ClearCustomerInfo();

  // The text of the tax unit NTmsmTax (0 to 3), "" for any other.
  static std::string TaxUnitText(int16_t tax);

 private:
  void RetaxLines();

  HeaderContext& c_;
  std::function<bool(const std::string&)> departmentExists_;
};

}  // namespace j9460
