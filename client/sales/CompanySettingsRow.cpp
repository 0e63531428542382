#include "client/sales/CompanySettingsRow.h"

#include <string>

#include "client/sales/SlipLookups.h"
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

ado::RecordsetPtr ReadCompanySettingsRow() {
  auto lookup = Make<components::IUserIdentityLookup>(components::kClsidUserIdentityLookup);
  std::string context;
  SlipLookups::Check(lookup->GetUserContext(ui::UserProfile::LoginUserId(), context));
  auto company = Make<components::IMasterQuery>(components::kClsidCompanySettingsComponent);
  components::QueryConditionsPtr query;
  SlipLookups::Check(company->GetQuery(components::kQueryCompanySettings, query));
  ado::RecordsetPtr rows;
  SlipLookups::Check(company->Open(query.get(), context, 3, 3, 1, rows));
  if (!rows || rows->RecordCount() == 0)
    return {};
  rows->MoveFirst();
  return rows;
}

}  // namespace j6360
