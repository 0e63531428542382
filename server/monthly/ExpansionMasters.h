// The masters the slip expansion and the slip totals road follow, read as of the slip date
// through the master query interface: a partner and its billing partner (the side's master
// query, framework/PartnerSide.h: customers for sales, suppliers for purchases) and the
// department of an employee (entry employees, query 37).
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "platform/ado/Recordset.h"
#include "server/framework/PartnerSide.h"

namespace nmon {

// The partner-side ids of one slip.
struct PartnerKeys {
  int32_t billingId = 0;  // the billing partner's own id
  std::array<int32_t, 3> partnerClasses{};
  std::array<int32_t, 3> billingClasses{};
  int32_t partnerEmployee = 0;
  int32_t billingEmployee = 0;
};

// The partner `partnerId` of `side` at `date` through the side's master query, on its first row.
// Throws ComError E_INVALIDARG when it is not in its master then, and the components' failures
// as ComFailure.
ado::RecordsetPtr ReadPartnerRow(const framework::PartnerSide& side, int32_t partnerId,
                                 int32_t date, const std::string& userContext);

// The keys of `partnerId` of `side` and its billing partner at `date`. Throws as ReadPartnerRow
// when either is not in its master then.
PartnerKeys ReadPartnerKeys(const framework::PartnerSide& side, int32_t partnerId, int32_t date,
                            const std::string& userContext);

// The department of `employee` at `date`; 0 for no employee (no lookup is made). Throws ComError
// E_INVALIDARG when a named employee has no entry at that date.
int32_t DepartmentOf(int32_t employee, int32_t date, const std::string& userContext);

}  // namespace nmon
