#include "platform/components/tables/SlipLineHistory.h"

#include <vector>

#include "platform/com/Variant.h"
#include "platform/components/ComponentCall.h"
#include "platform/database/Database.h"
#include "platform/database/SchemaCatalogue.h"
#include "platform/database/TableQuery.h"

namespace components {

ado::RecordsetPtr SlipLineHistory::Read(int16_t side, int32_t partyOldId, int32_t productOldId,
                                        int32_t count) {
  if (count < 0)
    ThrowFailure(com::E_INVALIDARG, "A negative count of lines");
  const auto& catalogue = database::SchemaCatalogue::Instance();
  const database::TableDefinition& lineTable = catalogue.Table("NDf");
  const database::TableDefinition& headerTable = catalogue.Table("NDfh");

  std::vector<ado::FieldInfo> fields = database::SchemaCatalogue::Fields(lineTable);
  for (const char* column : {"NDfhYmd1", "NDfhTax"})
    fields.push_back(catalogue.Field(column, headerTable.FindColumn(column)->type));
  ado::RecordsetPtr answer = ado::MakeRecordset(fields);

  auto& session = *database::Database::ThreadSession();
  database::TableQuery slips(headerTable);
  slips.Where("NDfhDkbn", com::Variant(side))
      .Where("NDfhLink1OldID", com::Variant(partyOldId))
      .Between("NDfhConditionClass", com::Variant(int16_t{0}), com::Variant(int16_t{1}))
      .OrderBy("NDfhYmd1", true)
      .OrderBy("NDfhID", true);
  ado::RecordsetPtr headers = slips.Open(session);
  for (headers->MoveFirst(); !headers->IsEOF() && answer->RecordCount() < count;
       headers->MoveNext()) {
    database::TableQuery lineQuery(lineTable);
    lineQuery.Where("NDfNHedID", headers->GetValue("NDfhID"))
        .Where("NDfDkbn", com::Variant(side))
        .Where("NDfNSmsmOldID", com::Variant(productOldId))
        .OrderBy("NDfEda");
    ado::RecordsetPtr lines = lineQuery.Open(session);
    for (lines->MoveFirst(); !lines->IsEOF() && answer->RecordCount() < count; lines->MoveNext()) {
      answer->AddNew();
      for (size_t i = 0; i < lineTable.columns.size(); ++i)
        answer->SetValue(static_cast<int32_t>(i), lines->GetValue(static_cast<int32_t>(i)));
      answer->SetValue("NDfhYmd1", headers->GetValue("NDfhYmd1"));
      answer->SetValue("NDfhTax", headers->GetValue("NDfhTax"));
      answer->Update();
    }
  }
  if (answer->RecordCount() > 0)
    answer->MoveFirst();
  return answer;
}

}  // namespace components
