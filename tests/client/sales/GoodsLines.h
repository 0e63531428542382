// A goods line put straight into the working slip of a sales slip document, as the product
// entry leaves it: product, quantity, price and amount, the main warehouse, outside tax.
#pragma once

#include <cstdint>

#include "client/sales/J6360Doc.h"
#include "platform/com/Currency.h"
#include "platform/sample/SampleCompany.h"

namespace sales_test {

struct GoodsLine {
  int32_t product = 0;
  const char* code = "";
  // The line's text; the code when none.
  const char* name = nullptr;
  int64_t quantity = 0;
  int64_t price = 0;
  const char* rate = "0.1";
  const char* taxCode = "10";
};

// The header as the header entry leaves it for customer C001: clerk Yamada of the sales
// department, tax per line.
inline void PutCustomerC001(j6360::SalesSlipHeader& header) {
  namespace sample = components::sample;
  header.NDfhLink1OldID = sample::kCustomerTokyo;
  header.NDfhNTmsmTcd.AssignUtf8("C001");
  header.NDfhTanOldID = sample::kEmployeeYamada;
  header.NDfhBmnOldID = sample::kDepartmentSales;
  header.NDfhTax = 1;
}

inline void PutGoodsLine(j6360::CJ6360Doc& doc, int n, const GoodsLine& goods) {
  using com::Currency;
  j6360::SalesSlipLine* line = doc.GetRowPtr(n);
  line->NDfNSmsmOldID = goods.product;
  line->NDfNSmsmScd.AssignUtf8(goods.code);
  line->NDfMei.AssignUtf8(goods.name != nullptr ? goods.name : goods.code);
  line->NDfNEmsSoOldID = components::sample::kWarehouseMain;
  line->NDfSuryo = Currency::Int(goods.quantity);
  line->NDfTanka = Currency::Int(goods.price);
  line->NDfKingaku = Currency::Int(goods.quantity * goods.price);
  // Without a cost, the whole amount is the line's gross profit, as the form works it out.
  line->NDfArari = line->NDfKingaku;
  line->NDfTaxRate = Currency::Text(goods.rate);
  line->NDfTax = 1;
  line->NDfTaxCode.AssignUtf8(goods.taxCode);
  line->NDfTaxCodeKbn = 2;
  doc.UpdateRowUsed(n);
}

}  // namespace sales_test
