// Arrangement numbers over the framework's numbering series (framework/NumberSeries.h: why a
// number cannot repeat, and why a series only moves forward): one series per kind (86), read and
// written inside the calling method's business call.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

namespace components {
struct ArrangementToNumber;
}

namespace nuvhantehai {

struct ArrangementCall;

namespace write {

// The number after the series' last one (1 after 99,999,999); with `store` the series is set to
// it. HANTEHAI_E_GET_DENNO "伝票番号自動付番に失敗しました。" when the kind has no numbering row:
// a series is never started by a number handed out.
int32_t NextSlipNumber(const ArrangementCall& call, int16_t kind, bool store);
// Moves the series up to `number` (creating its row when missing); a number at or below the
// stored one changes nothing. HANTEHAI_E_GET_DENNO "伝票番号は0から99999999までの範囲で指定して
// ください。" outside 0 to 99,999,999, nothing changed.
void StoreSlipNumber(const ArrangementCall& call, int16_t kind, int32_t number);
// NextSlipNumber with `store`, taken at the commit of the call where the database allows
// (framework::TakeArrangementNumberAtCommit): the series row every arrangement saver needs is then
// held for the commit only, not from the header's write through its purchase orders'. False,
// nothing taken, where it cannot; refused as NextSlipNumber when the kind has no numbering row.
bool NumberSlipAtCommit(const ArrangementCall& call, int16_t kind,
                        std::shared_ptr<const components::ArrangementToNumber> slip,
                        std::function<void(int32_t)> numbered);

}  // namespace write
}  // namespace nuvhantehai
