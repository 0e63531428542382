/*
 * Loads a stored slip in a fixed sequence: header, lines, state words, projects, and then the two
 * output recordsets. Each step feeds a later one: the header row gives the id for the lines, the
 * state gives the mode for the header readers, the project cache must be loaded before the readers
 * write projects, and the finished header is an input of the line reader. Failures leave by
 * exception, so a result that is returned has been through all steps.
 */
#include "server/sales/read/NDfReadSlip.h"

#include <string>

#include "platform/com/Variant.h"
#include "platform/components/interfaces/ComponentIds.h"
#include "platform/components/interfaces/DataInterfaces.h"
#include "platform/components/interfaces/JournalInterfaces.h"
#include "platform/components/interfaces/ServiceInterfaces.h"
#include "platform/database/TableNumbers.h"
#include "platform/schema/EmptyLayouts.h"
#include "server/framework/ComponentQuery.h"
#include "server/sales/NDfRegistResults.h"
#include "server/sales/common/SalesComponents.h"
#include "server/sales/read/NDfReadCall.h"
#include "server/sales/read/NDfReadCustomerHeader.h"
#include "server/sales/read/NDfReadHeaderParts.h"
#include "server/sales/read/NDfReadLines.h"
#include "server/sales/read/NDfReadLookupParts.h"
#include "server/sales/read/NDfReadProjects.h"
#include "server/sales/read/NDfReadSupplierHeader.h"
#include "server/sales/read/NDfReadWarehouseHeader.h"

namespace nuvndfregist {
namespace {

using com::Variant;

// The kind is part of both searches, so the id of a slip of another kind finds nothing. When both
// ids are given, oldId decides and id is ignored.
ado::RecordsetPtr FindHeader(ReadCall& call, components::ITableQueryFactory& slips, int32_t table,
                             int32_t oldId, int32_t id, int16_t kind) {
  framework::ComponentQuery query = framework::ComponentQuery::Rows(slips, table);
  if (oldId != 0) {
    // The slip's current version: deleted and corrected versions are left out.
    query.Equal("NDfhOldID", Variant(oldId))
        .Equal("NDfhDkbn", Variant(kind))
        .Between("NDfhConditionClass", Variant(int16_t{0}), Variant(int16_t{1}), -1);
  } else {
    // No condition class is asked for, so a deleted version can be opened by its id;
    // JudgeSlipState then cuts its rights to viewing.
    query.Equal("NDfhID", Variant(id)).Equal("NDfhDkbn", Variant(kind));
  }
  return query.Open(call.userContext, 3, 3, 3);
}

// The line kind comes from the rules of the slip kind and can differ from the kind itself.
ado::RecordsetPtr FindLines(ReadCall& call, components::ITableQueryFactory& slips, int32_t table,
                            int16_t lineKind, int32_t headerId) {
  return framework::ComponentQuery::Rows(slips, table)
      .Equal("NDfDkbn", Variant(lineKind))
      .Equal("NDfNHedID", Variant(headerId))
      .SortBy("NDfEda")
      .Open(call.userContext, 3, 3, 3);
}

// Does not return, so the caller may use the header's first row afterwards. The message names the
// id that was searched by: for kind 50 with oldId 0 and id 15 it ends in "50, ID:15)".
[[noreturn]] void RaiseNotFound(ReadCall& call, int32_t oldId, int32_t id, int16_t kind) {
  // Built by parts: nothing here is a format.
  std::string message = "伝票が見つかりません。(伝票区分:";
  message += std::to_string(kind);
  message += oldId != 0 ? ", OldID:" : ", ID:";
  message += std::to_string(oldId != 0 ? oldId : id);
  message += ")";
  RaiseStep(call.errorText, NDFREG_E_RSCOUNT, message);
}

}  // namespace

ReadSlipResult ReadSlip(ReadCall& call, int32_t oldId, int32_t id, int16_t kind) {
  auto identity = CreateComponent<components::IUserIdentityLookup>(
      components::kClsidUserIdentityLookup, call.errorText);
  auto slips = CreateComponent<components::ITableQueryFactory>(
      components::kClsidSalesSlipTableComponent, call.errorText);
  auto journal = CreateComponent<components::IJournalStatus>(
      components::kClsidJournalStatusComponent, call.errorText);
  const SlipKindRules rules = RulesOf(kind);

  bool past = false;
  ado::RecordsetPtr header = FindHeader(call, *slips, database::kTableNDfh, oldId, id, kind);
  if (header->RecordCount() == 0) {
    // Set from the header search alone; lines found in the past table do not make the slip a past
    // one.
    past = true;
    header = FindHeader(call, *slips, database::kTableOldNDfh, oldId, id, kind);
  }
  // The state words and everything after them read the header's first row: a slip that is
  // in neither table is refused here rather than read past the empty answer.
  if (header->RecordCount() == 0)
    RaiseNotFound(call, oldId, id, kind);
  header->MoveFirst();

  // Taken from the row found, because a search by oldId does not know the id of the current
  // version.
  const int32_t headerId = LongValue(*header, "NDfhID");
  // Lines may have been moved to the past table apart from their header.
  ado::RecordsetPtr lines = FindLines(call, *slips, database::kTableNDf, rules.lineKind, headerId);
  if (lines->RecordCount() == 0)
    lines = FindLines(call, *slips, database::kTableOldNDf, rules.lineKind, headerId);

  ReadSlipResult read;
  read.state = JudgeSlipState(call, *header, kind, past, *identity, *journal);

  // An end date of 0 keeps ended projects in the cache, so a stored slip can still show them.
  CheckSlipProjects(call, *header, *lines, kFamilySales, 0);

  read.header = EmptyLayout(call, "NDfhResult");
  com::HRESULT hr = com::S_OK;
  switch (rules.reader) {
    case HeaderReaderKind::Supplier:
      hr = ReadSupplierHeader(call, *read.header, *header, kind, read.state.mode);
      break;
    case HeaderReaderKind::Customer:
      hr = ReadCustomerHeader(call, *read.header, *header, kind, read.state.mode);
      break;
    case HeaderReaderKind::Warehouse:
      hr = ReadWarehouseHeader(call, *read.header, *header, read.state.mode);
      break;
  }
  // Whatever failure code the reader answers, the caller sees the one header error; exceptions
  // from the reader pass unchanged.
  if (com::FAILED(hr))
    RaiseStep(call.errorText, NDFREG_E_HEAD_INFO, kHeaderInfoMessage);
  read.header->MoveFirst();

  read.lines = EmptyLayout(call, "NDfID");
  SlipLineReader lineReader(call);
  if (com::FAILED(lineReader.Read(*read.lines, *lines, *read.header)))
    RaiseStep(call.errorText, NDFREG_E_DITL_INFO, kDetailInfoMessage);
  read.lines->MoveFirst();
  return read;
}

}  // namespace nuvndfregist
