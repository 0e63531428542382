// A partner's history of sales-side slips, written as rows (as a history of registered slips
// leaves them), for the benchmarks that show a road does not grow with it.
#pragma once

#include <cstdint>

#include "platform/database/Session.h"

namespace nuvo_bench {

// Whose slips a history holds and when they are dated: by default the sample's customer Osaka's
// sales slips (kind 50) from 2019 on, four a day in years of 336 days (1,000 slips reach 2019-09,
// 10,000 reach 2026); with `date` every slip on that one day.
struct SlipHistory {
  int16_t kind = 50;
  int32_t party = 0;  // 0: the customer Osaka
  int32_t date = 0;
};

// `slips` reflected slips of `history`, ten lines each over the sample's products (the tissue,
// P004, on lines 3 and 9); the slips' ids and numbers run from `firstId` by `step` (1 for a
// history made before the run, -1 for slips kept below the ids the tables hand out). One
// transaction.
void WriteSalesSlips(database::Session& session, int32_t firstId, int slips, int32_t step = 1,
                     const SlipHistory& history = {});

}  // namespace nuvo_bench
