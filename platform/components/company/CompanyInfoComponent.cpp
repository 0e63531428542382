#include "platform/components/company/CompanyInfoComponent.h"

#include <vector>

#include "platform/components/company/OwnCompanyRecord.h"
#include "platform/database/Database.h"
#include "platform/database/SchemaCatalogue.h"
#include "platform/database/Session.h"
#include "platform/database/TableQuery.h"

namespace components {

HRESULT CompanyInfoComponent::GetCompanyInfo(ado::RecordsetPtr& rows) {
  rows = nullptr;
  return ComponentCall::Run(kInfo, ICompanyInfo::kIid, [&] {
    const auto& catalogue = database::SchemaCatalogue::Instance();
    const database::TableDefinition& settingsTable = catalogue.Table("CompLast");
    const database::TableDefinition& namesTable = catalogue.Table("MyComp");
    auto session = database::Database::ThreadSession();
    ado::RecordsetPtr settings = database::TableQuery(settingsTable).Open(*session);
    ado::RecordsetPtr names = database::TableQuery(namesTable).Open(*session);

    std::vector<ado::FieldInfo> fields = database::SchemaCatalogue::Fields(settingsTable);
    const std::vector<ado::FieldInfo> nameFields = database::SchemaCatalogue::Fields(namesTable);
    fields.insert(fields.end(), nameFields.begin(), nameFields.end());
    ado::RecordsetPtr info = ado::MakeRecordset(fields);
    if (!(settings->IsBOF() && settings->IsEOF())) {
      info->AddNew();
      for (const database::Column& c : settingsTable.columns)
        info->SetValue(c.name, settings->GetValue(c.name));
      if (!(names->IsBOF() && names->IsEOF())) {
        for (const database::Column& c : namesTable.columns)
          info->SetValue(c.name, names->GetValue(c.name));
      }
      info->Update();
      info->MoveFirst();
    }
    rows = info;
    return com::S_OK;
  });
}

HRESULT CompanyInfoComponent::GetOwnCompany(int32_t referenceDate, int32_t /*a*/, int32_t /*b*/,
                                            const std::string& /*text*/, ado::RecordsetPtr& rows) {
  rows = nullptr;
  return ComponentCall::Run(kInfo, ICompanyInfo::kIid, [&] {
    rows = OwnCompanyRecord(referenceDate);
    return com::S_OK;
  });
}

}  // namespace components
