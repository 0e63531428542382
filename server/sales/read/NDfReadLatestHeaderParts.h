// What the header refreshes of a slip from the current masters share: the runs of columns each
// copies from the client's header row unchanged, in the order they are written; the party
// columns as pairs of a result column and a master column; the master row of a party at a date;
// and a text read with the blanks around it removed.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "platform/ado/Recordset.h"
#include "server/sales/read/NDfReadPartyColumns.h"

namespace components {
class ICustomerLookup;
class ISupplierLookup;
}  // namespace components

namespace nuvndfregist::latest {

// NDfhResult, NDfhPast, then the key columns NDfhID .. NDfhLink1OldID.
extern const std::span<const std::string_view> kHeadColumns;
// The linked slips and the person in charge: NDfhNMithID .. NDfhTanOldID.
extern const std::span<const std::string_view> kLinkColumns;
// NDfhTekmei .. NDfhProgramClass and NDfhMark.
extern const std::span<const std::string_view> kMiddleColumns;
// NDfhRequestFlg .. NDfhDfhID2.
extern const std::span<const std::string_view> kTailColumns;

// Each master column into its result column (a text cut to the column's width).
void CopyPairs(ado::Recordset& result, const ado::Recordset& master,
               std::span<const ColumnPair> pairs);

// A text column without the blanks before and after it; NULL gives "".
std::string TrimmedBoth(const ado::Recordset& row, std::string_view column);

// The party's master row valid at `date`, on its first row, or null without one. A failing
// component raises its COM error.
ado::RecordsetPtr CustomerAt(components::ICustomerLookup& customers, int32_t oldId, int32_t date);
ado::RecordsetPtr SupplierAt(components::ISupplierLookup& suppliers, int32_t oldId, int32_t date);

}  // namespace nuvndfregist::latest
