#include "client/sales/CompanyAmountRounding.h"

#include "client/sales/SlipLookups.h"
#include "platform/ado/Recordset.h"
#include "platform/classes/ClassRegistry.h"
#include "platform/components/interfaces/ComponentIds.h"
#include "platform/components/interfaces/DataInterfaces.h"
#include "platform/components/interfaces/MasterQueryNumbers.h"
#include "platform/components/interfaces/ServiceInterfaces.h"
#include "platform/ui/UserProfile.h"

namespace j6360 {
namespace {

template <class T>
com::ComPtr<T> Make(const com::CLSID& clsid) {
  com::ComPtr<T> object;
  if (com::FAILED(com::CreateInstance(clsid, object)) || !object)
    throw com::ComError(com::E_FAIL);
  return object;
}

}  // namespace

int16_t ReadCompanyAmountRounding() {
  auto lookup = Make<components::IUserIdentityLookup>(components::kClsidUserIdentityLookup);
  std::string context;
  SlipLookups::Check(lookup->GetUserContext(ui::UserProfile::LoginUserId(), context));
  auto company = Make<components::IMasterQuery>(components::kClsidCompanySettingsComponent);
  components::QueryConditionsPtr query;
  SlipLookups::Check(company->GetQuery(components::kQueryCompanySettings, query));
  ado::RecordsetPtr rows;
  SlipLookups::Check(company->Open(query.get(), context, 3, 3, 1, rows));
  if (!rows || rows->RecordCount() == 0)
    return 0;
  rows->MoveFirst();
  const com::Variant value = rows->GetValue("CompLastHasuuWayHanbai");
  return value.IsEmpty() || value.IsNull() ? int16_t{0} : value.ToI2();
}

int16_t AmountRoundingOfCode(int16_t code, int16_t current) {
  switch (code) {
    case 0:
      return 1;
    case 1:
      return 0;
    case 2:
      return 2;
    default:
      return current;
  }
}

}  // namespace j6360
