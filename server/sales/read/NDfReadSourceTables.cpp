/*
 * Maps a source kind to its component, tables, column prefixes and project family, so that queries
 * can be written once and get their column names by joining prefix and suffix, as in "NJuch" +
 * "Denno" = "NJuchDenno".
 */
#include "server/sales/read/NDfReadSourceTables.h"

#include "platform/components/interfaces/ComponentIds.h"
#include "platform/database/TableNumbers.h"
#include "server/sales/common/SalesSlipKinds.h"
#include "server/sales/read/NDfReadProjects.h"

namespace nuvndfregist {

SourceTables TablesOf(int16_t kind) {
  if (kind == kEstimate) {
    // SourceTables holds the component id by reference, so what is bound here must outlive the
    // returned struct.
    return {components::kClsidEstimateSlipTableComponent,
            database::kTableNMith,
            database::kTableNMitd,
            "NMith",
            "NMitd",
            "NDfhNMithID",
            kFamilyEstimate};
  }
  if (kind == kShipmentSlip) {
    return {components::kClsidShipmentSlipTableComponent,
            database::kTableNSykh,
            database::kTableNSykd,
            "NSykh",
            "NSykd",
            "NDfhNSykhID",
            kFamilyShipment};
  }
  // No kind is refused: 80, 85 or an unknown value ends here, and the caller's query has to filter
  // by kind.
  return {components::kClsidOrderSlipTableComponent,
          database::kTableNJuch,
          database::kTableNJucd,
          "NJuch",
          "NJucd",
          "NDfhNJuchID",
          kFamilyOrder};
}

std::string SourceColumn(const char* prefix, const char* suffix) {
  return std::string(prefix) + suffix;
}

}  // namespace nuvndfregist
