#include "client/sales/CompanyDateBounds.h"

#include <string_view>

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

int32_t DateColumn(const ado::Recordset& rows, std::string_view name) {
  if (rows.FieldIndex(name) < 0)
    return 0;
  const com::Variant value = rows.GetValue(name);
  return value.IsEmpty() || value.IsNull() ? 0 : value.ToI4();
}

}  // namespace

SlipDateBounds ReadSlipDateBounds(int32_t latestTermEnd) {
  auto lookup = Make<components::IUserIdentityLookup>(components::kClsidUserIdentityLookup);
  std::string context;
  SlipLookups::Check(lookup->GetUserContext(ui::UserProfile::LoginUserId(), context));
  auto company = Make<components::IMasterQuery>(components::kClsidCompanySettingsComponent);
  components::QueryConditionsPtr query;
  SlipLookups::Check(company->GetQuery(components::kQueryCompanySettings, query));
  ado::RecordsetPtr rows;
  SlipLookups::Check(company->Open(query.get(), context, 3, 3, 1, rows));
  SlipDateBounds bounds;
  bounds.last = latestTermEnd;
  if (!rows || rows->RecordCount() == 0)
    return bounds;
  rows->MoveFirst();
  bounds.first = DateColumn(*rows, "CompLastStartDate");
  bounds.lowest = bounds.first;
  bounds.closing = DateColumn(*rows, "CompLastDenCloseDateUri");
  bounds.project2Start = DateColumn(*rows, "CompLastIntroduceDatePj2");
  bounds.project3Start = DateColumn(*rows, "CompLastIntroduceDatePj3");
  bounds.deliveryDays = DateColumn(*rows, "CompLastDeliveryDays");
  return bounds;
}

}  // namespace j6360
