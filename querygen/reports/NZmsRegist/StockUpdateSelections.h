// The selections of stock rows for update: whole rows of NZms, NZkkn or NZkur by product and
// warehouse ids. Pair i of the two arrays is (product[i], warehouse[i]); a pair condition reads
//   ( ( <product column> = p ) AND ( <warehouse column> = w ) ) OR ( ... ) ...
// The valuation and carried-over tables hold rows of two kinds (column …Dkbn): 1 per product and
// warehouse, 0 per product over all warehouses.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace qgen {

struct StockRowTable {
  std::string_view table;
  std::string_view productColumn;
  std::string_view warehouseColumn;
  std::string_view kindColumn;
};

inline constexpr StockRowTable kNZkknRows{"NZkkn", "NZkknNSmsmOldID", "NZkknNEmsSoOldID",
                                          "NZkknDkbn"};
inline constexpr StockRowTable kNZkurRows{"NZkur", "NZkurNSmsmOldID", "NZkurNEmsSoOldID",
                                          "NZkurDkbn"};

// "SELECT * FROM NZms " and the pairs; every row for a count of 0 or less. Throws E_POINTER when
// nCount > 0 and an array is null.
std::string MakeStockRowSelection(int32_t nCount, const int32_t* products,
                                  const int32_t* warehouses);

// The kind-1 rows of the pairs when the warehouse array is given and its first id is not 0 (every
// later pair with its own warehouse id, 0 included); otherwise the kind-0 rows of the products.
// A count of 0 or less reads neither array and selects every kind-0 row. Throws E_POINTER when
// nCount > 0 and the product array is null.
std::string MakeValuationRowSelection(const StockRowTable& table, int32_t nCount,
                                      const int32_t* products, const int32_t* warehouses);

}  // namespace qgen
