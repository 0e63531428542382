/*
 * Serves the order slips, with headers in NJuch and lines in NJucd tied to them by NJucdNHedID.
 * Notes, approval and closing are written as updates over a condition, and the count of changed
 * rows tells whether the addressed slip or line exists. Where a header and its lines both change,
 * the header goes first, so an unknown slip fails before any line is touched. Closing marks the
 * lines it settles, and withdrawing the close relies on that mark to find them again. Paging
 * builds its queries from the shared neighbour conditions.
 */
#include "platform/components/tables/OrderSlipTableComponent.h"

#include <optional>
#include <string>
#include <string_view>

#include "platform/com/Currency.h"
#include "platform/components/query/RowWriter.h"
#include "platform/components/query/RowsUpdate.h"
#include "platform/components/tables/NeighbourConditions.h"
#include "platform/database/Database.h"
#include "platform/database/SchemaCatalogue.h"
#include "platform/database/Session.h"
#include "platform/database/TableQuery.h"

namespace components {
namespace {

using database::TableQuery;

const database::TableDefinition& Headers() {
  return database::SchemaCatalogue::Instance().Table("NJuch");
}

// Closing and its withdrawal stamp the header's close date and user; E_FAIL for a slip that is
// not there.
void StampClose(database::Session& session, int32_t slipId, com::Variant closeDate,
                com::Variant closer, const std::string& programClass) {
  TableQuery header(Headers());
  header.Where("NJuchID", com::Variant(slipId));
  // The update doubles as the existence check: 0 changed rows means there is no header with this
  // id.
  if (UpdateRowsWhere(session, Headers(), header,
                      {{"NJuchCloseDate", std::move(closeDate)},
                       {"NJuchCloseUserID", std::move(closer)},
                       {"NJuchProgramClass", com::Variant(programClass)}}) == 0) {
    ThrowFailure(com::E_FAIL, "No order slip " + std::to_string(slipId));
  }
}

// These arrays are named constants because the spans in kNeighbourColumns only point at them and
// do not hold a copy.
constexpr std::string_view kEqualConditions[] = {"NJuchInputUserID", "NJuchConditionClass"};
// Names of fields outside the header table: a navigation row that fills one of them is refused
// instead of being answered as if the condition had not been given.
constexpr std::string_view kUnservedOrderConditions[] = {"NTmsmTcd", "NJuchTmei", "NSmsmScd",
                                                         "NJucdMei"};
// The ranged names are stems: NJuchYmd1 is looked up in the navigation row as NJuchYmd1F for the
// lower bound and NJuchYmd1T for the upper.
constexpr NeighbourColumns kNeighbourColumns{
    .kind = "NJuchDkbn",
    .id = "NJuchID",
    .ranged = {"NJuchYmd1", "NJuchDenno", "NJuchInputDate"},
    .equal = kEqualConditions,
    .unserved = kUnservedOrderConditions,
};

}  // namespace

// Hands out the query object that Open later runs. Number 1 is the one query there is; any other
// number gives E_INVALIDARG and leaves `query` null.
HRESULT OrderSlipTableComponent::GetQuery(int32_t queryNumber, QueryConditionsPtr& query) {
  query = nullptr;
  return ComponentCall::Run(kInfo, IOrderLineQuery::kIid, [&] {
    if (queryNumber != 1)
      ThrowFailure(com::E_INVALIDARG, "No order line query " + std::to_string(queryNumber));
    // Lines of purchase orders (kind 85); the caller names the arrangement by NJuchNMithID.
    QuerySource source = QuerySource::ForTable("NJucd");
    // Joins each line to its header through NJucdNHedID = NJuchID, so that conditions can name
    // header columns such as NJuchNMithID.
    source.parent = &database::SchemaCatalogue::Instance().Table("NJuch");
    source.parentKey = "NJuchID";
    source.link = "NJucdNHedID";
    // A fixed condition belongs to the source itself and applies whatever the caller adds to the
    // query.
    source.fixed.push_back({"NJuchDkbn", com::Variant(int16_t{85})});
    query = com::MakeObject<QueryConditions>(kInfo, std::move(source), false);
    return com::S_OK;
  });
}

HRESULT OrderSlipTableComponent::Open(IQueryConditions* query, const std::string& userContext,
                                      int32_t cursor, int32_t lock, int32_t options,
                                      ado::RecordsetPtr& rows) {
  // The same object makes both kinds of query; each carries its own source.
  return TableQueries<OrderSlipTableComponent>::Open(query, userContext, cursor, lock, options,
                                                     rows);
}

// Writes flag and text to one line, found by slip, line number and kind together. A line that
// exists under another kind is left alone and the call fails with E_FAIL. Both values are
// overwritten, so an empty text replaces the stored one.
HRESULT OrderSlipTableComponent::SetStickyNote(const std::string& /*userContext*/, int16_t kind,
                                               int32_t slipId, int16_t lineNumber, int16_t flag,
                                               const std::string& text,
                                               const std::string& programClass) {
  return ComponentCall::Run(kInfo, IOrderSlipNotes::kIid, [&] {
    const database::TableDefinition& lines = database::SchemaCatalogue::Instance().Table("NJucd");
    TableQuery line(lines);
    line.Where("NJucdNHedID", com::Variant(slipId))
        .Where("NJucdEda", com::Variant(lineNumber))
        .Where("NJucdDkbn", com::Variant(kind));
    const int64_t changed = UpdateRowsWhere(*database::Database::ThreadSession(), lines, line,
                                            {{"NJucdFusenFlag", com::Variant(flag)},
                                             {"NJucdFusenString", com::Variant(text)},
                                             {"NJucdProgramClass", com::Variant(programClass)}});
    if (changed == 0) {
      ThrowFailure(com::E_FAIL, "No line " + std::to_string(lineNumber) + " of kind " +
                                    std::to_string(kind) + " in order slip " +
                                    std::to_string(slipId));
    }
    return com::S_OK;
  });
}

// Stamps approver, date and condition class on the header, then carries the class over to the
// lines. The same call serves both directions, as the class to set comes from the caller.
HRESULT OrderSlipTableComponent::SetApprovalStamp(const std::string& /*userContext*/,
                                                  int32_t slipId, const std::string& approver,
                                                  int32_t checkDate, int16_t conditionClass) {
  return ComponentCall::Run(kInfo, IOrderSlipApproval::kIid, [&] {
    database::Session& session = *database::Database::ThreadSession();
    TableQuery header(Headers());
    header.Where("NJuchID", com::Variant(slipId));
    const int64_t changed =
        UpdateRowsWhere(session, Headers(), header,
                        {{"NJuchCheckUserID", com::Variant(approver)},
                         {"NJuchCheckDate", com::Variant(checkDate)},
                         {"NJuchConditionClass", com::Variant(conditionClass)}});
    if (changed == 0)
      ThrowFailure(com::E_FAIL, "No order slip " + std::to_string(slipId));
    // Lines follow their header between unreflected and reflected.
    const database::TableDefinition& lines = database::SchemaCatalogue::Instance().Table("NJucd");
    // Lines in class 0 or 1 take the new class; others, say one in class 2, keep theirs. For a new
    // class of 1 the first pass turns 0 into 1 and the second rewrites those with the same value,
    // so the result does not depend on the order.
    for (const int16_t current : {int16_t{0}, int16_t{1}}) {
      TableQuery line(lines);
      line.Where("NJucdNHedID", com::Variant(slipId))
          .Where("NJucdConditionClass", com::Variant(current));
      // The count is not checked here: a slip with no line in this class is an ordinary case.
      UpdateRowsWhere(session, lines, line,
                      {{"NJucdConditionClass", com::Variant(conditionClass)}});
    }
    return com::S_OK;
  });
}

// Stamps the header as closed, then settles the lines that are still open. An unknown slip throws
// in StampClose, before the lines are reached.
HRESULT OrderSlipTableComponent::CloseSlip(const std::string& /*userContext*/, int32_t slipId,
                                           int32_t closeDate, const std::string& closer,
                                           const std::string& programClass,
                                           int16_t /*vendorType*/) {
  return ComponentCall::Run(kInfo, IOrderSlipApproval::kIid, [&] {
    database::Session& session = *database::Database::ThreadSession();
    StampClose(session, slipId, com::Variant(closeDate), com::Variant(closer), programClass);
    const database::TableDefinition& lines = database::SchemaCatalogue::Instance().Table("NJucd");
    TableQuery open(lines);
    // Lines with NJucdSumiFlg already set, or with another NJucdMkbn than 0, are passed over and
    // keep their NJucdZan.
    open.Where("NJucdNHedID", com::Variant(slipId))
        .Where("NJucdMkbn", com::Variant(int16_t{0}))
        .Where("NJucdSumiFlg", com::Variant(int16_t{0}));
    // NJucdSumiFlgType 1 is the mark WithdrawClose searches for. NJucdZan is overwritten with zero
    // and its old value is not kept here, so whoever withdraws the close has to supply it.
    UpdateRowsWhere(session, lines, open,
                    {{"NJucdSumiFlgType", com::Variant(int16_t{1})},
                     {"NJucdZan", com::Variant(com::Currency())}});
    return com::S_OK;
  });
}

// Undoes CloseSlip: clears the close date and user, writes back the NJucdZan values given in
// `restored`, and takes the mark off the lines. `restored` needs the columns NJucdID and NJucdZan.
// When it is null or empty, NJucdZan stays as it is and just the stamp and the marks are reset.
HRESULT OrderSlipTableComponent::WithdrawClose(const std::string& /*userContext*/, int32_t slipId,
                                               ado::Recordset* restored,
                                               const std::string& programClass,
                                               int16_t /*vendorType*/) {
  return ComponentCall::Run(kInfo, IOrderSlipApproval::kIid, [&] {
    database::Session& session = *database::Database::ThreadSession();
    StampClose(session, slipId, com::Variant(int32_t{0}), com::Variant(""), programClass);
    const database::TableDefinition& lines = database::SchemaCatalogue::Instance().Table("NJucd");
    if (restored != nullptr && restored->RecordCount() > 0) {
      for (restored->MoveFirst(); !restored->IsEOF(); restored->MoveNext()) {
        TableQuery line(lines);
        // The slip id is part of the condition, so a restored row whose NJucdID belongs to another
        // slip changes nothing. Such a miss is not reported.
        line.Where("NJucdNHedID", com::Variant(slipId))
            .Where("NJucdID", restored->GetValue("NJucdID"));
        UpdateRowsWhere(session, lines, line, {{"NJucdZan", restored->GetValue("NJucdZan")}});
      }
    }
    TableQuery closed(lines);
    // Picks the lines by the mark, not by `restored`, so a closed line missing from that recordset
    // is unmarked too.
    closed.Where("NJucdNHedID", com::Variant(slipId))
        .Where("NJucdSumiFlgType", com::Variant(int16_t{1}));
    UpdateRowsWhere(session, lines, closed, {{"NJucdSumiFlgType", com::Variant(int16_t{0})}});
    return com::S_OK;
  });
}

// Descending by id, so the first row is the slip of this kind with the highest id. Neither this
// method nor NeighbourSlips uses ComponentCall::Run, so a failure leaves them as an exception.
ado::RecordsetPtr OrderSlipTableComponent::LastSlips(int16_t kind) {
  TableQuery slips(Headers());
  slips.Where("NJuchDkbn", com::Variant(kind)).OrderBy("NJuchID", true);
  return slips.Open(*database::Database::ThreadSession());
}

// The nearest slip comes first in either direction. Without a starting id, `forward` begins at the
// lowest matching id and backward at the highest.
ado::RecordsetPtr OrderSlipTableComponent::NeighbourSlips(int16_t kind,
                                                          const ado::Recordset& conditions,
                                                          bool forward) {
  TableQuery slips(Headers());
  NarrowToNeighbours(slips, conditions, kNeighbourColumns, kind, forward);
  return slips.Open(*database::Database::ThreadSession());
}

}  // namespace components
