/*
 * Collects the stored total rows whose amounts are all zero and deletes them in one call. For each
 * data kind, RemoveEmptiedRows queries the rows of the given ids, tests them with HoldsNoAmount
 * and copies the empty ones into a recordset from EmptyNMon. The amounts are read from the table
 * at that moment, so the take-back has to be written before this runs.
 */
#include "server/monthly/EmptiedTotals.h"

#include <string_view>

#include "platform/com/Variant.h"
#include "platform/components/interfaces/ComponentIds.h"
#include "platform/components/interfaces/DataInterfaces.h"
#include "platform/components/interfaces/SlipInterfaces.h"
#include "platform/database/TableNumbers.h"
#include "platform/schema/RecordRows.h"
#include "platform/tools/NumericValues.h"
#include "schemagen/columns/totals.h"
#include "server/framework/ComFailure.h"
#include "server/monthly/NMonQuery.h"
#include "server/monthly/NMonSupport.h"

namespace nmon {
namespace {

using com::Variant;
using framework::CheckComResult;

constexpr int32_t kOrValue = 1;

}  // namespace

bool HoldsNoAmount(const ado::Recordset& row) {
  for (const std::string_view column : nuvschema::columns::kNMonAmounts) {
    // Amounts are tested one by one and not summed: 500 in one column and -500 in another keep the
    // row.
    if (nuvtools::AmountValue(row, column) != com::Currency())
      return false;
  }
  return true;
}

void RemoveEmptiedRows(const std::string& userContext, int16_t accountKind, int32_t yearMonth,
                       const KeysByKind& keys) {
  auto tables =
      CreateComponent<components::ITableQueryFactory>(components::kClsidNMonTableComponent);
  auto totals = CreateComponent<components::INMonSlipTotals>(components::kClsidNMonTableComponent);

  ado::RecordsetPtr emptied = EmptyNMon();
  for (const auto& [kind, ids] : keys) {
    // Without ids the query would carry no NMonOldID condition and so would not be narrowed to the
    // slip's masters.
    if (ids.empty())
      continue;
    components::QueryConditionsPtr query;
    CheckComResult(tables->CreateQuery(database::kTableNMon, query));
    if (!query)
      throw framework::ComFailure(com::E_POINTER, std::nullopt);
    CheckComResult(query->Equal("NMonKkbn", Variant(accountKind)));
    CheckComResult(query->Equal("NMonDkbn", Variant(static_cast<int16_t>(kind))));
    // The ids are alternatives for one column: 3 and 8 select the rows of either.
    for (const int32_t id : ids)
      CheckComResult(query->AddOrValue("NMonOldID", Variant(id), kOrValue));
    CheckComResult(query->Equal("NMonYm", Variant(yearMonth)));
    ado::RecordsetPtr stored;
    CheckComResult(tables->Open(query.get(), userContext, 3, 3, 3, stored));
    if (!stored)
      throw framework::ComFailure(com::E_POINTER, std::nullopt);
    if (HasNoRows(*stored))
      continue;
    for (stored->MoveFirst(); !stored->IsEOF(); stored->MoveNext()) {
      if (!HoldsNoAmount(*stored))
        continue;
      nuvschema::NMonRecord record;
      nuvschema::ReadNMonRecord(record, *stored);
      nuvschema::AppendNMonRecord(*emptied, record);
    }
  }
  if (HasNoRows(*emptied))
    return;
  emptied->MoveFirst();
  CheckComResult(totals->DeleteNMonRows(userContext, emptied.get()));
}

}  // namespace nmon
