/*
 * Creates the company data component for each call, asks it for the settings and hands back the
 * recordset placed on its first row.
 */
#include "client/sales/CompanySettingsRow.h"

#include "client/common/ComCheck.h"
#include "platform/classes/ClassRegistry.h"
#include "platform/components/interfaces/CompanyInterfaces.h"
#include "platform/components/interfaces/ComponentIds.h"

namespace j6360 {

ado::RecordsetPtr ReadCompanySettingsRow() {
  com::ComPtr<components::ICompanyData> company;
  if (com::FAILED(com::CreateInstance(components::kClsidCompanyDataComponent, company)) || !company)
    throw com::ComError(com::E_FAIL);
  ado::RecordsetPtr rows;
  nuvclient::Check(company->GetCompanySettings(rows));
  // An empty set becomes null here, so callers need only the null test before reading columns.
  if (!rows || rows->RecordCount() == 0)
    return {};
  rows->MoveFirst();
  return rows;
}

}  // namespace j6360
