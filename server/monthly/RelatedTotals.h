// The derived monthly totals: after WriteNMonData has written a product row (data kind 20) or a
// partner row (data kind 10), the same amounts go to the rows of the related masters.
//
//   expand type     keys read                        kinds written, in order
//   SHOHIN          the product's classes            41, 42, 43
//   TOKUI_ALL       the partner's related masters    0, 31-36, 51, 52, 60, 71, 72, 80
//   TOKUI_NOINPUT   the same                         0, 31-36, 51, 52, 71, 72
//
// RelatedKeys words: 0-2 the partner's classes, 3 its employee, 4 that employee's department,
// 5 the billing partner, 6-8 its classes, 9 its employee, 10 that employee's department. Ids by
// kind: 0 → 0; 31-33 → words 0-2; 34-36 → words 6-8; 41-43 → the product's classes; 51 → 3;
// 52 → 9; 71 → 4; 72 → 10; 60 and 80 → the condition's NMontTanOldID and NMontBmnOldID.
// Kinds 51 and 71 are written only when words 3 and 4 are both set, 52 and 72 only when words 9
// and 10 are; every other kind is written also when its id is 0.
//
// The masters are read for the condition's reference period (NMontYmd1, NMontYmd2; today when
// neither is set); a partner or product the master does not return leaves its keys 0.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/com/Currency.h"

namespace ado {
class Recordset;
}
namespace components {
class ITableQueryFactory;
class IRecordWriter;
}  // namespace components

namespace nmon {

using RelatedKeys = std::array<int32_t, 11>;
using ProductClassKeys = std::array<int32_t, 3>;

// The values of the row the caller gave WriteNMonData, which the derived rows take.
struct GivenRow {
  int16_t accountKind = 0;
  int32_t yearMonth = 0;
  com::Currency quantity;     // NMonXuris
  com::Currency amount;       // NMonXurig
  com::Currency grossProfit;  // NMonXuria
  com::Currency netAmount;    // NMonXurij
  com::Currency innerTax;     // NMonXuriz
};

// The kinds written for an expand type (empty for KEY_TYPE_EXPAND_NONE and unknown types).
std::span<const int32_t> DerivedKinds(int32_t expandType);

// One derived row's data kind and master id.
struct DerivedKey {
  int32_t kind = 0;
  int32_t id = 0;
};
// The derived rows of `kinds` that are written, in order, with their ids (rules above).
std::vector<DerivedKey> DerivedKeys(std::span<const int32_t> kinds,
                                    const ProductClassKeys& productClasses,
                                    const RelatedKeys& related, const ado::Recordset& condition);

// Nothing for KEY_TYPE_EXPAND_NONE; otherwise throws ComError E_INVALIDARG for a missing or empty
// condition, and for TOKUI_ALL also when NMontBmnOldID or NMontTanOldID is empty or null.
void CheckCondition(const ado::Recordset* condition, int32_t expandType);

// The classes of `productId` from ProductMasterComponent over the condition's period.
ProductClassKeys ReadProductClassKeys(const std::string& userContext, int32_t productId,
                                      ado::Recordset& condition);
// The related keys of a customer (account kind 2) or a supplier (other kinds).
RelatedKeys ReadRelatedKeys(const std::string& userContext, int32_t accountKind, int32_t partnerId,
                            ado::Recordset& condition);
// The department of `employee` at `date` (EmployeeMasterComponent); 0 when no row comes back.
int32_t GetEmployeeDepartment(const std::string& userContext, int32_t employee, int32_t date);

// Writes the derived row of each of `kinds`: a new row gets the given amounts (no quantity for
// partner-side kinds, no inner tax when `clearInnerTax`); a stored row gets stored + given with
// KEY_TYPE_UPDATE_ADDITION (inner tax: stored + `clearedInnerTax` when `clearInnerTax`), the given
// amounts otherwise. Throws the components' COM errors; rows written before stay to the call.
void WriteRelatedTotals(components::ITableQueryFactory& tables, components::IRecordWriter& writer,
                        const std::string& userContext, int32_t updateType, const GivenRow& given,
                        ado::Recordset& condition, const ProductClassKeys& productClasses,
                        const RelatedKeys& related, bool clearInnerTax,
                        com::Currency clearedInnerTax, std::span<const int32_t> kinds);

}  // namespace nmon
