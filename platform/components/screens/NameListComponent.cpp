/*
 * Copies the names stored under one list number into a new recordset with the columns ListCode and
 * ListName. The rows come in code order with the cursor on the first, and an unknown list gives an
 * empty recordset rather than a failure.
 */
#include "platform/components/screens/NameListComponent.h"

#include <limits>
#include <vector>

#include "platform/database/Database.h"
#include "platform/database/SchemaCatalogue.h"
#include "platform/database/TableQuery.h"

namespace components {

HRESULT NameListComponent::GetList(int32_t, int32_t, int32_t list, int32_t,
                                   ado::RecordsetPtr* rows) {
  if (rows == nullptr)
    return ComponentCall::Report(kInfo, kIid, com::E_POINTER, "No place for the list");
  *rows = nullptr;
  return ComponentCall::Run(kInfo, kIid, [&] {
    ado::RecordsetPtr answer =
        ado::MakeRecordset({{"ListCode", ado::adSmallInt, 2}, {"ListName", ado::adVarWChar, 40}});
    // A list number no short list has finds no row.
    if (list >= std::numeric_limits<int16_t>::min() &&
        list <= std::numeric_limits<int16_t>::max()) {
      database::TableQuery names(database::SchemaCatalogue::Instance().Table("NameList"));
      // The range test above keeps this cast exact; without it list 65537 would wrap to 1 and
      // return the names of another list.
      names.Where("NameListKind", com::Variant(static_cast<int16_t>(list))).OrderBy("NameListCode");
      const ado::RecordsetPtr stored = names.Open(*database::Database::ThreadSession());
      // BOF and EOF together mean an empty recordset, on which ADO's MoveFirst is an error.
      if (!(stored->IsBOF() && stored->IsEOF())) {
        for (stored->MoveFirst(); !stored->IsEOF(); stored->MoveNext()) {
          std::vector<com::Variant> values{stored->GetValue("NameListCode"),
                                           stored->GetValue("NameListName")};
          answer->AppendRow(values);
        }
      }
    }
    if (!(answer->IsBOF() && answer->IsEOF()))
      answer->MoveFirst();
    *rows = answer;
    return com::S_OK;
  });
}

}  // namespace components
