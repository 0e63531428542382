/*
 * Builds the company information by joining a row of CompLast and a row of MyComp side by side in
 * a new recordset, and passes the dated question on to OwnCompanyRecord. The joined layout comes
 * from InfoFields and the values from CopyColumns; both follow the catalogue's column order, which
 * is what keeps each value under its own field.
 */
#include "platform/components/company/CompanyInfoComponent.h"

#include <string>
#include <vector>

#include "platform/ado/Recordset.h"
#include "platform/components/company/OwnCompanyRecord.h"
#include "platform/database/Database.h"
#include "platform/database/SchemaCatalogue.h"
#include "platform/database/Session.h"
#include "platform/database/TableQuery.h"

namespace components {
namespace {

// The answer's fields, the settings' then the names': the same layout for every call, built once.
const ado::SharedFields& InfoFields(const database::TableDefinition& settings,
                                    const database::TableDefinition& names) {
  // Initialised by the first call, whose two tables fix the layout for the life of the process;
  // later arguments are not looked at, so every caller must pass the same pair.
  static const ado::SharedFields fields = [&] {
    std::vector<ado::FieldInfo> all = database::SchemaCatalogue::Fields(settings);
    const std::vector<ado::FieldInfo> nameFields = database::SchemaCatalogue::Fields(names);
    all.insert(all.end(), nameFields.begin(), nameFields.end());
    return ado::MakeFields(all);
  }();
  return fields;
}

// The table's columns of `from`'s current row into `to`'s fields from `first` on, in order.
void CopyColumns(const database::TableDefinition& table, const ado::Recordset& from,
                 ado::Recordset& to, int32_t first) {
  for (size_t i = 0; i < table.columns.size(); ++i) {
    const auto at = static_cast<int32_t>(i);
    const std::string& name = table.columns[i].name;
    // Columns are matched by name, with the position passed along for the lookup; a negative index
    // falls back to reading by name. The target is purely positional: with first at 40, column 2
    // lands in field 42.
    const int32_t field = ado::FieldIndexNear(from, name, at);
    to.SetValue(first + at, field >= 0 ? from.ValueRef(field) : from.GetValue(name));
  }
}

}  // namespace

HRESULT CompanyInfoComponent::GetCompanyInfo(ado::RecordsetPtr& rows) {
  rows = nullptr;
  return ComponentCall::Run(kInfo, ICompanyInfo::kIid, [&] {
    const auto& catalogue = database::SchemaCatalogue::Instance();
    const database::TableDefinition& settingsTable = catalogue.Table("CompLast");
    const database::TableDefinition& namesTable = catalogue.Table("MyComp");
    auto session = database::Database::ThreadSession();
    ado::RecordsetPtr settings = database::TableQuery(settingsTable).Open(*session);
    ado::RecordsetPtr names = database::TableQuery(namesTable).Open(*session);

    ado::RecordsetPtr info = ado::MakeRecordset(InfoFields(settingsTable, namesTable));
    // BOF and EOF together mean an empty recordset. Without a settings row the answer has fields
    // but no row, even if MyComp has one.
    if (!(settings->IsBOF() && settings->IsEOF())) {
      info->AddNew();
      CopyColumns(settingsTable, *settings, *info, 0);
      // Without a names row the settings are still returned, and the name fields stay as AddNew
      // left them.
      if (!(names->IsBOF() && names->IsEOF())) {
        CopyColumns(namesTable, *names, *info, static_cast<int32_t>(settingsTable.columns.size()));
      }
      // Update completes the new row before MoveFirst makes it the current one for the caller.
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
