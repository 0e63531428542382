/*
 * Turns loosely given search arguments into conditions and a sort order on a query over NMon. An
 * argument outside its valid range adds no condition instead of failing, so a caller that needs
 * exactly one row must pass valid values for all the keys.
 */
#include "server/monthly/NMonQuery.h"

#include <algorithm>

#include "platform/com/Variant.h"
#include "platform/components/interfaces/DataInterfaces.h"
#include "server/framework/ComFailure.h"

namespace nmon {
namespace {

constexpr int32_t kKeyAll = 1;
constexpr int32_t kKeyOldId = 2;
constexpr int32_t kKeyBilling = 4;
constexpr int32_t kInclusive = -1;

}  // namespace

bool IsDataKind(int32_t dataKind) {
  return dataKind == 0 || HasMasterId(dataKind);
}

bool HasMasterId(int32_t d) {
  return d == 10 || d == 20 || (d >= 31 && d <= 36) || (d >= 41 && d <= 43) || d == 51 || d == 52 ||
         d == 60 || d == 71 || d == 72 || d == 80;
}

void BuildNMonQuery(components::IQueryConditions& query, int32_t keyType, int32_t accountKind,
                    int32_t dataKind, int32_t id, int32_t firstYm, int32_t lastYm) {
  using com::Variant;
  using framework::CheckComResult;
  if (accountKind >= 0 && accountKind <= 2)
    CheckComResult(query.Equal("NMonKkbn", Variant(static_cast<int16_t>(accountKind))));
  if (IsDataKind(dataKind))
    CheckComResult(query.Equal("NMonDkbn", Variant(static_cast<int16_t>(dataKind))));
  if (id >= 0) {
    // Bit 1 wins over bit 2 for the condition, but the sort below looks at bit 2 alone: key type 3
    // filters on NMonOldID and sorts by NMonOldID2.
    if ((keyType & kKeyAll) != 0) {
      CheckComResult(query.Equal("NMonOldID", Variant(id)));
    } else if ((keyType & kKeyOldId) != 0) {
      // Data kind 0 has no master id, so the id is ignored here.
      if (HasMasterId(dataKind))
        CheckComResult(query.Equal("NMonOldID", Variant(id)));
    } else if ((keyType & kKeyBilling) != 0) {
      CheckComResult(query.Equal("NMonOldID2", Variant(id)));
    }
  }
  if (firstYm > 0 && (lastYm <= 0 || lastYm == firstYm)) {
    CheckComResult(query.Equal("NMonYm", Variant(firstYm)));
  } else if (firstYm <= 0 && lastYm > 0) {
    CheckComResult(query.Equal("NMonYm", Variant(lastYm)));
  } else if (firstYm > 0) {
    // The ends may come in either order: 202404 and 202401 give 202401 to 202404.
    CheckComResult(query.Between("NMonYm", Variant(std::min(firstYm, lastYm)),
                                 Variant(std::max(firstYm, lastYm)), kInclusive));
  }
  CheckComResult(query.SortBy((keyType & kKeyOldId) != 0 ? "NMonKkbn, NMonYm, NMonOldID2"
                                                         : "NMonKkbn, NMonYm, NMonOldID"));
}

}  // namespace nmon
