/*
 * Copies the own company's nine name lines into a recordset with neutral field names, MyCompName1
 * to NComString1 and so on up to 9. The empty recordset is made first and filled only if the
 * selection names the set and a record has started by the date, so an unknown selection gives no
 * row and no error.
 */
#include "platform/components/company/CompanyTextComponent.h"

#include <string>
#include <vector>

#include "platform/database/Database.h"
#include "platform/database/SchemaCatalogue.h"
#include "platform/database/Session.h"
#include "platform/database/TableQuery.h"

namespace components {
namespace {

constexpr int kLines = 9;

// The selections that name the company's one set of texts.
bool NamesTheSet(int32_t kind, int32_t index) {
  // Kind 2 needs index 1, while kind 6 matches with any index: (2, 1) and (6, 5) pass, (2, 2) does
  // not.
  return (kind == 2 && index == 1) || kind == 6;
}

// These names must agree with those GetCompanyText writes, since it sets the values by name;
// kLines bounds both loops.
ado::RecordsetPtr EmptyTexts() {
  std::vector<ado::FieldInfo> fields;
  for (int n = 1; n <= kLines; ++n) {
    fields.push_back(database::SchemaCatalogue::Field("NComString" + std::to_string(n),
                                                      database::ColumnType::NVarChar(64)));
  }
  return ado::MakeRecordset(fields);
}

}  // namespace

HRESULT CompanyTextComponent::GetCompanyText(int32_t date, int32_t /*one*/, int32_t kind,
                                             int32_t index, ado::RecordsetPtr& rows) {
  rows = nullptr;
  return ComponentCall::Run(kInfo, ICompanyText::kIid, [&] {
    ado::RecordsetPtr texts = EmptyTexts();
    if (NamesTheSet(kind, index)) {
      using Op = database::TableQuery::Op;
      database::TableQuery names(database::SchemaCatalogue::Instance().Table("MyComp"));
      names.Where("MyCompStartDate", Op::LessOrEqual, com::Variant(date))
          .OrderBy("MyCompStartDate", true);
      ado::RecordsetPtr started = names.Open(*database::Database::ThreadSession());
      // The record in force: the latest that started by the date.
      if (!(started->IsBOF() && started->IsEOF())) {
        // The query sorts by start date, newest first, so with starts at 10, 20 and 30 a date of
        // 25 puts the record of 20 here.
        started->MoveFirst();
        texts->AddNew();
        for (int n = 1; n <= kLines; ++n) {
          texts->SetValue("NComString" + std::to_string(n),
                          started->GetValue("MyCompName" + std::to_string(n)));
        }
        texts->Update();
        texts->MoveFirst();
      }
    }
    rows = texts;
    return com::S_OK;
  });
}

}  // namespace components
