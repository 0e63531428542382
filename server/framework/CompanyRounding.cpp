/*
 * Creates the company component, opens its settings query, reads one of two columns by slip kind
 * and recodes the stored number for the caller. A failed creation leaves as the module's refusal,
 * while a failing query leaves as a COM error.
 */
#include "server/framework/CompanyRounding.h"

#include "platform/components/interfaces/ComponentIds.h"
#include "platform/components/interfaces/DataInterfaces.h"
#include "platform/components/interfaces/MasterQueryNumbers.h"
#include "platform/tools/NumericValues.h"
#include "server/framework/ComponentCreation.h"
#include "server/framework/ComponentQuery.h"

namespace framework {
namespace {

// Kind 60 reads the Hanbai column; an unlisted kind such as 70 falls to the Shiire column.
bool IsSalesSide(int16_t slipKind) {
  return slipKind == 50 || slipKind == 60 || slipKind == 80 || slipKind == 90;
}

}  // namespace

int16_t GetCompanyRounding(const std::string& userContext, ErrorText& errorText,
                           com::HRESULT createRefusal, int16_t slipKind) {
  const auto company = CreateComponent<components::IMasterQuery>(
      components::kClsidCompanySettingsComponent, errorText, createRefusal);
  const ado::RecordsetPtr settings =
      ComponentQuery::Master(*company, components::kQueryCompanySettings)
          .Open(userContext, 3, 3, 1);
  const int16_t stored = nuvtools::ShortValue(
      *settings, IsSalesSide(slipKind) ? "CompLastHasuuWayHanbai" : "CompLastHasuuWayShiire");
  return PartnerRoundingCoding(stored);
}

}  // namespace framework
