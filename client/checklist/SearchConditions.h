// The checklist's search conditions: one row of the layout "sh_checklist", kept by the condition
// store per program id (condition kind 0) and handed whole to the checklist reader; and the test
// of whether a changed row asks for the list to be read again.
#pragma once

#include <cstdint>

#include "platform/ado/Recordset.h"
#include "platform/rs/CWrapRs.h"

namespace j6361 {

// The highest slip number a condition takes.
inline constexpr int32_t kLastSlipNumber = 99999999;

// What a new screen starts with where the store has no value yet.
struct ConditionDefaults {
  int32_t periodFrom = 0;
  int32_t periodTo = 0;
};

// A row of the layout "sh_checklist" holding the values of `stored` (the store's row; its fields
// of other names are dropped, a value of another type is converted, one that does not convert
// keeps the default) and the defaults elsewhere: the period of `defaults`, slip numbers 1 to
// 99999999, every other key 0 or empty.
ado::RecordsetPtr MakeConditionRow(ado::Recordset* stored, const ConditionDefaults& defaults);

// Whether the store's row already has every key of the layout.
bool HasConditionLayout(ado::Recordset& stored);

// True when the list must be read again: either set without a current row, or one of the 17
// compared keys different (the slip-user text trimmed and compared exactly). The keys the
// reader only carries are not looked at. A compared key that does not convert to its type throws
// com::ComError.
bool IsConditionChanged(const nuvrs::CWrapRs& current, const nuvrs::CWrapRs& previous);

}  // namespace j6361
