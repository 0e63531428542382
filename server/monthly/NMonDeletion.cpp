/*
 * Deletes the stored total rows of one account kind, data kind and master id over a span of
 * months. DeleteNMonRows checks the condition row first, then reads the matching rows and hands
 * their key columns to the component's delete call. The delete therefore names rows that were
 * found, not the span itself.
 */
#include "server/monthly/NMonDeletion.h"

#include <algorithm>
#include <string_view>

#include "platform/ado/Recordset.h"
#include "platform/com/Variant.h"
#include "platform/components/interfaces/ComponentIds.h"
#include "platform/components/interfaces/DataInterfaces.h"
#include "platform/components/interfaces/SlipInterfaces.h"
#include "platform/database/TableNumbers.h"
#include "platform/tools/NumericValues.h"
#include "schemagen/columns/totals.h"
#include "server/framework/ComFailure.h"
#include "server/monthly/NMonQuery.h"
#include "server/monthly/NMonSupport.h"

namespace nmon {
namespace {

using com::Variant;
using framework::CheckComResult;

constexpr int32_t kInclusive = -1;

Variant RequiredKey(const ado::Recordset& condition, const char* column) {
  Variant value = condition.GetValue(column);
  if (IsMissing(value))
    throw com::ComError(com::E_INVALIDARG, std::string("The delete condition lacks ") + column);
  return value;
}

// The last two digits are the month: 202312 gives 12 and passes, while 202300 and 202313 give 0
// and 13 and fail.
bool IsRealMonth(int32_t yearMonth) {
  const int32_t month = yearMonth % 100;
  return month >= 1 && month <= 12;
}

}  // namespace

// A value of 0 or below counts as not given. 202304 with 0 gives the single month 202304; 202306
// with 202304 gives 202304 to 202306, so the two may come in either order.
MonthSpan MonthsToDelete(int32_t a, int32_t b) {
  if (a <= 0 && b <= 0)
    throw com::ComError(com::E_INVALIDARG, "The delete condition has no year-month");
  if (a > 0 && (b <= 0 || b == a))
    return {a, a};
  if (a <= 0)
    return {b, b};
  return {std::min(a, b), std::max(a, b)};
}

void DeleteNMonRows(const std::string& userContext, ado::Recordset& condition,
                    framework::ErrorText& errorText) {
  if (HasNoRows(condition))
    throw com::ComError(com::E_INVALIDARG, "The delete condition has no row");
  // A condition already standing on a row is read there; one off its rows is moved to the first.
  if (condition.IsBOF() || condition.IsEOF())
    condition.MoveFirst();
  const Variant accountKind = RequiredKey(condition, "NMontKkbn");
  const Variant dataKind = RequiredKey(condition, "NMontDkbn");
  const Variant oldId = RequiredKey(condition, "NMontOldID");
  const MonthSpan months = MonthsToDelete(nuvtools::LongValue(condition, "NMontYm1"),
                                          nuvtools::LongValue(condition, "NMontYm2"));

  auto tables =
      CreateComponent<components::ITableQueryFactory>(components::kClsidNMonTableComponent);
  // Reading and deleting go through two interfaces of the same component object.
  auto totals = tables.As<components::INMonSlipTotals>();
  if (!totals)
    throw framework::ComFailure(com::E_NOINTERFACE, std::nullopt);
  RequireUserContext(errorText, userContext);

  components::QueryConditionsPtr query;
  CheckComResult(tables->CreateQuery(database::kTableNMon, query));
  if (!query)
    throw framework::ComFailure(com::E_POINTER, std::nullopt);
  CheckComResult(query->Equal("NMonKkbn", accountKind));
  CheckComResult(query->Equal("NMonDkbn", dataKind));
  CheckComResult(query->Equal("NMonOldID", oldId));
  CheckComResult(query->Between("NMonYm", Variant(months.first), Variant(months.last), kInclusive));
  ado::RecordsetPtr stored;
  CheckComResult(tables->Open(query.get(), userContext, 3, 3, 3, stored));
  if (!stored)
    throw framework::ComFailure(com::E_POINTER, std::nullopt);

  ado::RecordsetPtr keys = EmptyNMon();
  if (!HasNoRows(*stored)) {
    for (stored->MoveFirst(); !stored->IsEOF(); stored->MoveNext()) {
      const int32_t yearMonth = nuvtools::LongValue(*stored, "NMonYm");
      // A span across a year's end, such as 202311 to 202402, also covers numbers like 202313 or
      // 202400; a row stored under one of these is left alone.
      if (!IsRealMonth(yearMonth))
        continue;
      keys->AddNew();
      for (const std::string_view column : nuvschema::columns::kNMonKey)
        keys->SetValue(column, stored->GetValue(column));
      keys->Update();
    }
  }
  // Finding no row to delete is no failure: the method returns without calling the component.
  if (HasNoRows(*keys))
    return;
  keys->MoveFirst();
  CheckComResult(totals->DeleteNMonRows(userContext, keys.get()));
}

}  // namespace nmon
