// The rows of an order-received slip under construction: the header row built from the slip's
// first line, the defaults every detail row starts from, the values a line copies into its row by
// the product's master kind, and the tax of one line.
//
// Master kind K of the product decides which detail columns a line fills; each group applies to
// every smaller K too (a kind-0 line fills all of them, kind 4 only the last group):
//   K = 0   standard, colour, size, warehouse, pack, boxes, prices, order mark, expansion items
//   K <= 1  cost amount, margin
//   K <= 2  selling amount, list price
//   K <= 3  amount, note, project level 1
//   K <= 4  product, name, open amount, projects 2 and 3, spare items
// Kinds 0 and 3 carry a quantity; a kind-3 line (discount) with a quantity gets the unit "％ﾚｽ".
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "client/transfer/MasterLookup.h"
#include "platform/ado/Recordset.h"
#include "platform/com/ComPtr.h"
#include "platform/com/Currency.h"
#include "platform/rs/CWrapRs.h"

namespace nuvnjucregist {
class INUVONJucRegistWrap;
}

namespace transfer::jucrows {

// The slip kind of an order-received slip, and the program classes of the sales and the purchase
// side the slips are registered under.
inline constexpr int16_t kOrderReceivedKind = 80;
inline constexpr std::string_view kSalesProgramClass = "JX500";
inline constexpr std::string_view kPurchaseProgramClass = "PX500";

// The order-received slip front; ComError (E_FAIL) when it cannot be created.
com::ComPtr<nuvnjucregist::INUVONJucRegistWrap> OrderFront();

// Item n of the line ("" when the line has fewer values).
const std::string& Item(const std::vector<std::string>& values, int32_t n);

// Adds the header row and writes its columns (the row is not yet stored).
void WriteHeader(nuvrs::CWrapRs& header, const std::vector<std::string>& values,
                 const LookupResults& found, int32_t directDelivery);

// Adds a detail row and gives it every default: the slip kind, program class and tax code those
// of an order-received slip unless the caller gives others.
void AddDetailRow(nuvrs::CWrapRs& details, int16_t kind = kOrderReceivedKind,
                  std::string_view programClass = kSalesProgramClass,
                  std::string_view taxCode = "00");

// Copies the product row's terms and the line's values into the current detail row.
void CopyLineValues(nuvrs::CWrapRs& details, const ado::Recordset& product,
                    const std::vector<std::string>& values, const LookupResults& found,
                    int32_t version);

// The tax of an amount at a rate: unrounded by the tax-included flag `komi` (0 excluded, 1
// included, else none), rounded to whole units by the customer rounding (0, 1, 2; any other
// gives 0) and the remainder.
struct LineTax {
  com::Currency tax;
  com::Currency remainder;
};
LineTax ComputeLineTax(com::Currency amount, int16_t komi, com::Currency rate, int16_t rounding);

// A tax sum rounded to whole units by the customer rounding.
com::Currency RoundTax(com::Currency value, int16_t rounding);

}  // namespace transfer::jucrows
