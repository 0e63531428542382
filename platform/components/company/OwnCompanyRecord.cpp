/*
 * Picks the record in force by asking for those started by the date, newest first, and copying the
 * first into a recordset of its own, so the caller never sees the older ones.
 */
#include "platform/components/company/OwnCompanyRecord.h"

#include <vector>

#include "platform/com/Variant.h"
#include "platform/database/Database.h"
#include "platform/database/SchemaCatalogue.h"
#include "platform/database/Session.h"
#include "platform/database/TableQuery.h"

namespace components {

ado::RecordsetPtr OwnCompanyRecord(int32_t date) {
  using Op = database::TableQuery::Op;
  const auto& table = database::SchemaCatalogue::Instance().Table("MyComp");
  database::TableQuery names(table);
  names.Where("MyCompStartDate", Op::LessOrEqual, com::Variant(date))
      .OrderBy("MyCompStartDate", true);
  ado::RecordsetPtr started = names.Open(*database::Database::ThreadSession());
  // Made before the check, so that no match still returns MyComp's fields and not null.
  ado::RecordsetPtr found = database::SchemaCatalogue::Instance().EmptyRecordset(table);
  if (!(started->IsBOF() && started->IsEOF())) {
    started->MoveFirst();
    const auto row = started->RowValues();
    // The values are appended by position, which fits because query and target come from the same
    // table definition.
    std::vector<com::Variant> values(row.begin(), row.end());
    found->AppendRow(values);
    found->MoveFirst();
  }
  return found;
}

}  // namespace components
