/*
 * Finds slips of one kind by id across two groups, current and old. The exported functions decide
 * which group to search and when to go over to the other, while the local helpers run one search
 * or count each; the searches come back as an id, with 0 for no slip. Group membership is read
 * from the condition's NDfhOldID, so it has to be settled before SetStart overwrites that field.
 * LastSlipDate builds on the other functions and then reads the header they lead to.
 */
#include "server/sales/read/NDfReadNavigation.h"

#include <limits>

#include "platform/com/Variant.h"
#include "platform/components/interfaces/ComponentIds.h"
#include "platform/components/interfaces/DataInterfaces.h"
#include "platform/components/interfaces/SlipInterfaces.h"
#include "platform/database/TableNumbers.h"
#include "server/framework/ComFailure.h"
#include "server/framework/ComponentQuery.h"
#include "server/sales/common/SalesComponents.h"
#include "server/sales/common/SalesRowValues.h"
#include "server/sales/read/NDfReadCall.h"
#include "server/sales/read/NDfReadLookupParts.h"

namespace nuvndfregist {
namespace {

using com::Variant;

// Group numbers for the slip searches; the counts in IsInGroup take a table number instead.
constexpr int32_t kCurrent = 0;
constexpr int32_t kOld = 1;

// The sales slip table component under its two interfaces: the slip searches and the table
// queries.
struct SlipTables {
  explicit SlipTables(ReadCall& call)
      : searches(CreateComponent<components::ISlipNumberSearch>(
            components::kClsidSalesSlipTableComponent, call.errorText)),
        queries(searches.As<components::ITableQueryFactory>()) {
    if (!queries)
      RaiseStep(call.errorText, NDFREG_E_CREATE_IF, kCreateInterfaceMessage);
  }

  // Declared ahead of queries: members are initialised in declaration order, and queries is
  // obtained from searches.
  com::ComPtr<components::ISlipNumberSearch> searches;
  com::ComPtr<components::ITableQueryFactory> queries;
};

// The NDfhOldID of a search's answer, 0 when it found no slip.
int32_t OldIdOf(const ado::RecordsetPtr& rows) {
  if (!rows)
    throw framework::ComFailure(com::E_POINTER, std::nullopt);
  if (rows->RecordCount() == 0)
    return 0;
  rows->MoveFirst();
  return LongValue(*rows, "NDfhOldID");
}

// Takes no condition row, so its answer may be a slip that the screen's search conditions exclude.
int32_t Newest(ReadCall& call, components::ISlipNumberSearch& searches, int16_t kind,
               int32_t group) {
  ado::RecordsetPtr rows;
  framework::CheckComResult(searches.ReadNewestSlip(call.userContext, kind, group, 3, 3, 1, rows));
  return OldIdOf(rows);
}

// ReadPreviousSlip or ReadNextSlip: one step from the slip `condition` names.
using NeighbourSearch = com::HRESULT (components::ISlipNumberSearch::*)(const std::string&, int16_t,
                                                                        ado::Recordset*, int32_t,
                                                                        int32_t, int32_t, int32_t,
                                                                        ado::RecordsetPtr&);

// The member pointer picks the direction, so both directions share the same arguments, failure
// check and reading of the answer.
int32_t Neighbour(ReadCall& call, components::ISlipNumberSearch& searches, NeighbourSearch search,
                  int16_t kind, ado::Recordset& condition, int32_t group) {
  ado::RecordsetPtr rows;
  framework::CheckComResult(
      (searches.*search)(call.userContext, kind, &condition, group, 3, 3, 1, rows));
  return OldIdOf(rows);
}

int32_t Previous(ReadCall& call, components::ISlipNumberSearch& searches, int16_t kind,
                 ado::Recordset& condition, int32_t group) {
  return Neighbour(call, searches, &components::ISlipNumberSearch::ReadPreviousSlip, kind,
                   condition, group);
}

int32_t Next(ReadCall& call, components::ISlipNumberSearch& searches, int16_t kind,
             ado::Recordset& condition, int32_t group) {
  return Neighbour(call, searches, &components::ISlipNumberSearch::ReadNextSlip, kind, condition,
                   group);
}

// Is the slip the condition names one of the group (2005 current, 2031 old)?
bool IsInGroup(ReadCall& call, components::ITableQueryFactory& queries, int32_t table,
               ado::Recordset& condition, int16_t kind, int32_t options) {
  // The kind is matched too: an id stored under another kind counts as absent from the group.
  return framework::ComponentQuery::Count(queries, table)
             .Equal("NDfhOldID", condition.GetValue("NDfhOldID"))
             .Equal("NDfhDkbn", Variant(kind))
             .OpenCount(call.userContext, 3, 3, options) != 0;
}

void SetStart(ado::Recordset& condition, int32_t oldId) {
  condition.SetValue("NDfhOldID", Variant(oldId));
  condition.Update();
}

// One above `oldId`, where a search below it starts; the greatest id is its own bound.
int32_t Above(int32_t oldId) {
  // With 40 as the newest old slip the search starts at 41, so that 40 itself can be found; adding
  // one to the greatest int32_t would overflow.
  return oldId == std::numeric_limits<int32_t>::max() ? oldId : oldId + 1;
}

}  // namespace

int32_t LastSlipOldId(ReadCall& call, int16_t kind) {
  auto searches = CreateComponent<components::ISlipNumberSearch>(
      components::kClsidSalesSlipTableComponent, call.errorText);
  const int32_t current = Newest(call, *searches, kind, kCurrent);
  return current != 0 ? current : Newest(call, *searches, kind, kOld);
}

int32_t PreviousSlipOldId(ReadCall& call, int16_t kind, const ado::RecordsetPtr& argument) {
  SlipTables tables(call);
  ado::Recordset& condition = Required(argument);
  // A slip in neither group is handled like a current one; LastSlipDate relies on this when it
  // starts from an id just above the newest slip.
  const bool current = IsInGroup(call, *tables.queries, database::kTableNDfh, condition, kind, 3);
  if (!current && IsInGroup(call, *tables.queries, database::kTableOldNDfh, condition, kind, 1))
    return Previous(call, *tables.searches, kind, condition, kOld);

  if (const int32_t previous = Previous(call, *tables.searches, kind, condition, kCurrent))
    return previous;
  // Before the first current slip: the newest old slip that matches.
  const int32_t newestOld = Newest(call, *tables.searches, kind, kOld);
  if (newestOld == 0)
    return 0;
  // Newest ignored the conditions, so its id serves only as a bound: with 40 newest, the search
  // from 41 gives 40 if it matches, otherwise an older match or 0.
  SetStart(condition, Above(newestOld));
  return Previous(call, *tables.searches, kind, condition, kOld);
}

int32_t NextSlipOldId(ReadCall& call, int16_t kind, const ado::RecordsetPtr& argument) {
  SlipTables tables(call);
  ado::Recordset& condition = Required(argument);
  // Only membership of the old group matters here: a current slip and an unknown id both go
  // straight to the current group, after which there is nothing to go over to.
  if (!IsInGroup(call, *tables.queries, database::kTableOldNDfh, condition, kind, 3))
    return Next(call, *tables.searches, kind, condition, kCurrent);

  if (const int32_t next = Next(call, *tables.searches, kind, condition, kOld))
    return next;
  // After the last old slip: the first current slip that matches.
  SetStart(condition, 0);
  return Next(call, *tables.searches, kind, condition, kCurrent);
}

int32_t LastSlipDate(ReadCall& call, int16_t kind) {
  const int32_t last = LastSlipOldId(call, kind);
  // A condition row that narrows nothing, starting just above the newest slip.
  ado::RecordsetPtr condition = EmptyLayout(call, "NDfhOldID");
  condition->AddNew();
  condition->SetValue("NDfhOldID", Variant(Above(last)));
  condition->Update();
  // With 57 as the newest current slip the condition holds 58; that id is normally in neither
  // group, so the current group is searched below it and gives 57.
  const int32_t previous = PreviousSlipOldId(call, kind, condition);

  auto queries = CreateComponent<components::ITableQueryFactory>(
      components::kClsidSalesSlipTableComponent, call.errorText);
  ado::RecordsetPtr header =
      framework::ComponentQuery::Rows(*queries, database::kTableNDfh)
          .Equal("NDfhOldID", Variant(previous))
          .Between("NDfhConditionClass", Variant(int16_t{0}), Variant(int16_t{1}), -1)
          .Open(call.userContext, 3, 3, 1);
  // Only the current table was read, so the id of an old slip finds no header here, nor does a
  // slip whose condition class lies outside 0 to 1.
  if (header->IsEOF())
    return -1;
  header->MoveFirst();
  return LongValue(*header, "NDfhYmd1");
}

}  // namespace nuvndfregist
