// A sales slip of the sample company as the sales slip entry screen hands it to the sales slip
// server: a credit sale to customer C001, clerk Yamada of the sales department, goods lines
// whose amounts and costs follow from their quantities and prices, and a consumption tax line
// per rate carrying the tax outside the prices, which the header's tax adds up. The main job
// registers one; the shared-site benchmark registers many.
#pragma once

#include <cstdint>
#include <span>

#include "platform/ado/Recordset.h"
#include "platform/com/Currency.h"

namespace components::sample {

inline constexpr int16_t kSalesSlipKind = 50;
// The program the slip is registered as: the sales slip entry screen.
inline constexpr char kSalesSlipProgram[] = "J6360";

// One goods line: what the clerk enters (product, warehouse, quantity, unit price) and what the
// screen takes from the product master (name, unit, cost price, tax code and rate).
struct SalesSlipLine {
  int32_t product;
  const char* name;
  const char* unit;
  int32_t warehouse;
  int64_t quantity;
  int64_t price;
  int64_t cost;
  const char* taxCode;
  const char* taxRate;
};

// One consumption tax line (line kind 7): the tax of the slip's lines of one rate, worked out
// on their whole amount as the screen does.
struct SalesTaxLine {
  const char* taxCode;
  const char* taxRate;
  int64_t tax;
};

struct SalesSlipRows {
  ado::RecordsetPtr header;
  ado::RecordsetPtr lines;  // on its first row
};

// The slip of `date` with `lines` numbered from 1 and then `taxLines`, the header's amount and
// tax their sums, entered in the name of the account that calls.
SalesSlipRows MakeSalesSlip(int32_t date, std::span<const SalesSlipLine> lines,
                            std::span<const SalesTaxLine> taxLines = {});

}  // namespace components::sample
