/*
 * Fetches the one company settings row through a newly created component and copies the columns a
 * shipment call needs into a plain record. Nothing is cached here; the caller keeps the record and
 * looks at its loaded flag to decide whether to read again.
 */
#include "server/shipment/common/NSykCompanySettings.h"

#include "platform/classes/ClassRegistry.h"
#include "platform/com/ComPtr.h"
#include "platform/components/interfaces/ComponentIds.h"
#include "platform/components/interfaces/DataInterfaces.h"
#include "platform/components/interfaces/MasterQueryNumbers.h"
#include "platform/tools/NumericValues.h"
#include "server/framework/ComFailure.h"
#include "server/framework/CompanyRounding.h"
#include "server/framework/ComponentQuery.h"

namespace nuvnsykregist {

CompanySettingsRecord ReadCompanySettings(const std::string& userContext) {
  // A component that cannot be had is its COM error here, not a refusal: the settings are the
  // base's, read under whatever method first needs them.
  com::ComPtr<components::IMasterQuery> company;
  framework::CheckComResult(
      com::CreateInstance(components::kClsidCompanySettingsComponent, company));
  // A creation that reports success without handing over the interface becomes an error here,
  // because the query below dereferences the pointer.
  if (!company)
    throw framework::ComFailure(com::E_NOINTERFACE, std::nullopt);
  const ado::RecordsetPtr rows =
      framework::ComponentQuery::Master(*company, components::kQueryCompanySettings)
          .Open(userContext, 3, 3, 1);
  CompanySettingsRecord record;
  // A missing recordset and an empty one are treated alike: neither is an error, and the caller
  // gets the defaults.
  if (!rows || rows->RecordCount() <= 0)
    return record;
  rows->MoveFirst();
  // Setting the flag before the columns are read does no harm: if a read throws, this local record
  // is lost and the caller never sees it half filled.
  record.loaded = true;
  record.startDate = nuvtools::LongValue(*rows, "CompLastStartDate");
  // The stored value is converted once, here, so later steps can hand the field straight to the
  // rounding functions.
  record.fraction =
      framework::PartnerRoundingCoding(nuvtools::ShortValue(*rows, "CompLastHasuuWayHanbai"));
  record.approvalMode = nuvtools::ShortValue(*rows, "CompLastDenApproveModeSyukka");
  record.taxRateBase = nuvtools::ShortValue(*rows, "CompLastTaxRateBaseDateHan");
  record.includedTax = nuvtools::ShortValue(*rows, "CompLastUriageUchizeiTax");
  return record;
}

}  // namespace nuvnsykregist
