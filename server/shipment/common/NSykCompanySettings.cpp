#include "server/shipment/common/NSykCompanySettings.h"

#include "platform/classes/ClassRegistry.h"
#include "platform/com/ComPtr.h"
#include "platform/components/interfaces/ComponentIds.h"
#include "platform/components/interfaces/DataInterfaces.h"
#include "platform/components/interfaces/MasterQueryNumbers.h"
#include "platform/tools/NumericValues.h"
#include "server/framework/ComFailure.h"
#include "server/framework/ComponentQuery.h"

namespace nuvnsykregist {
namespace {

// The company stores down and up the other way round from the partners; the servers pass the
// partners' coding on (as framework::GetCompanyRounding answers it to the sales slip server), so
// one line prices alike on every road.
int16_t PartnerCoding(int16_t stored) {
  if (stored == 0)
    return 1;
  if (stored == 1)
    return 0;
  return stored;
}

}  // namespace

CompanySettingsRecord ReadCompanySettings(const std::string& userContext) {
  // A component that cannot be had is its COM error here, not a refusal: the settings are the
  // base's, read under whatever method first needs them.
  com::ComPtr<components::IMasterQuery> company;
  framework::CheckComResult(
      com::CreateInstance(components::kClsidCompanySettingsComponent, company));
  if (!company)
    throw framework::ComFailure(com::E_NOINTERFACE, std::nullopt);
  const ado::RecordsetPtr rows =
      framework::ComponentQuery::Master(*company, components::kQueryCompanySettings)
          .Open(userContext, 3, 3, 1);
  CompanySettingsRecord record;
  if (!rows || rows->RecordCount() <= 0)
    return record;
  rows->MoveFirst();
  record.loaded = true;
  record.startDate = nuvtools::LongValue(*rows, "CompLastStartDate");
  record.fraction = PartnerCoding(nuvtools::ShortValue(*rows, "CompLastHasuuWayHanbai"));
  record.approvalMode = nuvtools::ShortValue(*rows, "CompLastDenApproveModeSyukka");
  record.taxRateBase = nuvtools::ShortValue(*rows, "CompLastTaxRateBaseDateHan");
  return record;
}

}  // namespace nuvnsykregist
