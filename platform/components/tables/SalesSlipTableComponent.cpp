/*
 * Stamps state onto sales slips and their lines, and answers searches for free slip numbers,
 * earlier lines and neighbouring slips. A public method runs its body through `ComponentCall::Run`
 * under the ID of the interface it serves, and the body reports a failure by throwing. Most stamps
 * build a `TableQuery` that picks the rows and pass it to `WriteStamp`; the slip number has a
 * statement of its own. Stamps that write in several steps, by period and on approval, open a
 * transaction on the thread's session first, and `WriteStamp` fetches that session itself. The
 * searches clear their result before they start, so a failed call hands back no rows.
 */
#include "platform/components/tables/SalesSlipTableComponent.h"

#include <set>

#include "platform/components/ArgumentRow.h"
#include "platform/components/masters/MasterVersions.h"
#include "platform/components/query/RowWriter.h"
#include "platform/components/query/RowsUpdate.h"
#include "platform/components/tables/SlipLineHistory.h"
#include "platform/components/tables/SlipNavigation.h"
#include "platform/components/tables/SlipNumberUpdate.h"
#include "platform/database/Database.h"
#include "platform/database/Dialect.h"
#include "platform/database/SchemaCatalogue.h"
#include "platform/database/Session.h"
#include "platform/database/Statement.h"
#include "platform/database/TableQuery.h"
#include "platform/database/Transaction.h"

namespace components {
namespace {

using database::TableQuery;
using ColumnValue = RowWriter::ColumnValue;

const database::TableDefinition& SalesHeaders() {
  return database::SchemaCatalogue::Instance().Table("NDfh");
}
const database::TableDefinition& Lines() {
  return database::SchemaCatalogue::Instance().Table("NDf");
}

// Writes `sets` on the rows `which` selects; with `required`, no row is a failure naming what.
int64_t WriteStamp(const database::TableDefinition& table, const TableQuery& which,
                   const std::vector<ColumnValue>& sets, bool required, const std::string& what) {
  const int64_t changed = UpdateRowsWhere(*database::Database::ThreadSession(), table, which, sets);
  // A stamp aimed at one named slip or line has to hit something, so zero rows means that the
  // caller's key is wrong. Bulk stamps pass false, because a slip without lines or a partner
  // without slips in a period is an ordinary case.
  if (required && changed == 0)
    ThrowFailure(com::E_FAIL, "No " + what);
  return changed;
}

std::string LineName(int16_t lineKind, int32_t slipId, int16_t lineNumber) {
  return "line " + std::to_string(lineNumber) + " of kind " + std::to_string(lineKind) +
         " in slip " + std::to_string(slipId);
}

// Slip ID, line number and kind are needed together to pick one line. Without the line number, a
// note or done mark meant for one line would spread over the slip.
TableQuery LineQuery(int16_t lineKind, int32_t slipId, int16_t lineNumber) {
  TableQuery query(Lines());
  query.Where("NDfNHedID", com::Variant(slipId))
      .Where("NDfEda", com::Variant(lineNumber))
      .Where("NDfDkbn", com::Variant(lineKind));
  return query;
}

// The kind is checked along with the ID, so a slip ID passed with the wrong kind matches nothing
// and the stamp fails instead of changing a slip of another kind.
TableQuery HeaderQuery(int16_t kind, int32_t slipId) {
  TableQuery query(SalesHeaders());
  query.Where("NDfhID", com::Variant(slipId)).Where("NDfhDkbn", com::Variant(kind));
  return query;
}

// The partners a statement bills: the billed party and those billed through it, valid on the
// statement's end date.
std::vector<int32_t> BilledPartners(int16_t side, int32_t billed, int32_t endDate) {
  // Side 2 reads the customers, anything else the other partner table. The caller turns away sides
  // other than 0 and 2 before it gets here.
  const bool customers = side == 2;
  const std::string table = customers ? "NTmsm" : "NRmsm";
  const std::string prefix = table;
  TableQuery query(database::SchemaCatalogue::Instance().Table(table));
  // The validity range includes its start and excludes its end. A version starting at 100 and
  // ending at 200 counts for an end date of 199 but not for 200, where the following version takes
  // over.
  query.Where(prefix + "OcdOldID", com::Variant(billed))
      .Where(prefix + "RealStartDate", TableQuery::Op::LessOrEqual, com::Variant(endDate))
      .Where(prefix + "RealEndDate", TableQuery::Op::Greater, com::Variant(endDate));
  // The set starts with the billed party, so that party is billed even if the query returns no row
  // for it. It also folds repeated IDs into one, which keeps the caller from stamping the same
  // slips twice.
  std::set<int32_t> partners{billed};
  auto session = database::Database::ThreadSession();
  database::Statement rows = query.Prepare(*session);
  // This position comes from the table definition, so it holds as long as the prepared query
  // returns the columns in the definition's order.
  const int idColumn =
      database::SchemaCatalogue::Instance().Table(table).ColumnIndex(prefix + "OldID");
  while (rows.Step())
    partners.insert(rows.Get(idColumn).ToI4());
  return {partners.begin(), partners.end()};
}

}  // namespace

// Flag, text and program class are written in one update, so the flag cannot change without its
// text. Both are stored as passed; to remove a note the caller passes the cleared values itself.
HRESULT SalesSlipTableComponent::SetStickyNote(const std::string& /*userContext*/, int16_t lineKind,
                                               int32_t slipId, int16_t lineNumber, int16_t flag,
                                               const std::string& text,
                                               const std::string& programClass) {
  return ComponentCall::Run(kInfo, ISlipState::kIid, [&] {
    WriteStamp(Lines(), LineQuery(lineKind, slipId, lineNumber),
               {{"NDfFusenFlag", com::Variant(flag)},
                {"NDfFusenString", com::Variant(text)},
                {"NDfProgramClass", com::Variant(programClass)}},
               true, LineName(lineKind, slipId, lineNumber));
    return com::S_OK;
  });
}

// `done` is stored as given, so the same call sets the mark and takes it back.
HRESULT SalesSlipTableComponent::SetLineDone(const std::string& /*userContext*/, int16_t lineKind,
                                             int32_t slipId, int16_t lineNumber, int16_t done,
                                             const std::string& programClass) {
  return ComponentCall::Run(kInfo, ISlipState::kIid, [&] {
    WriteStamp(
        Lines(), LineQuery(lineKind, slipId, lineNumber),
        {{"NDfSumiFlg", com::Variant(done)}, {"NDfProgramClass", com::Variant(programClass)}}, true,
        LineName(lineKind, slipId, lineNumber));
    return com::S_OK;
  });
}

// Changes the header alone. The lines carry a condition class of their own, which
// `SetLineConditionClass` writes in a separate call, so a caller that wants both to agree has to
// make both calls.
HRESULT SalesSlipTableComponent::SetSlipConditionClass(const std::string& /*userContext*/,
                                                       int16_t kind, int32_t slipId,
                                                       int16_t conditionClass,
                                                       const std::string& programClass) {
  return ComponentCall::Run(kInfo, ISlipState::kIid, [&] {
    WriteStamp(SalesHeaders(), HeaderQuery(kind, slipId),
               {{"NDfhConditionClass", com::Variant(conditionClass)},
                {"NDfhProgramClass", com::Variant(programClass)}},
               true, "slip " + std::to_string(slipId) + " of kind " + std::to_string(kind));
    return com::S_OK;
  });
}

HRESULT SalesSlipTableComponent::SetSlipNumber(const std::string& /*userContext*/, int16_t kind,
                                               int32_t slipId, int32_t number) {
  return ComponentCall::Run(kInfo, ISlipState::kIid, [&] {
    auto session = database::Database::ThreadSession();
    const database::Dialect& dialect = session->dialect();
    // Names are this file's constants; values are parameters only.
    database::Statement set = session->Prepare(SlipNumberUpdate(dialect, kind, 1));
    // The order must match the parameters in the text from `SlipNumberUpdate`: the new number
    // first, then the slip ID and the kind that select the row. Swapping the first two would still
    // run, as both are 32-bit numbers, but would renumber the wrong slip.
    set.Bind(1, com::Variant(number)).Bind(2, com::Variant(slipId)).Bind(3, com::Variant(kind));
    set.Execute();
    // The count belongs to the statement just executed, so it has to be read before the session
    // runs another one.
    if (session->ChangedRows() == 0)
      ThrowFailure(com::E_FAIL,
                   "No slip " + std::to_string(slipId) + " of kind " + std::to_string(kind));
    return com::S_OK;
  });
}

HRESULT SalesSlipTableComponent::SetLineConditionClass(const std::string& /*userContext*/,
                                                       int16_t lineKind, int32_t slipId,
                                                       int16_t conditionClass,
                                                       const std::string& programClass) {
  return ComponentCall::Run(kInfo, ISlipState::kIid, [&] {
    TableQuery lines(Lines());
    // No line number in the filter: the slip's lines of this kind change together, whatever class
    // they had before.
    lines.Where("NDfNHedID", com::Variant(slipId)).Where("NDfDkbn", com::Variant(lineKind));
    WriteStamp(Lines(), lines,
               {{"NDfConditionClass", com::Variant(conditionClass)},
                {"NDfProgramClass", com::Variant(programClass)}},
               false, {});
    return com::S_OK;
  });
}

HRESULT SalesSlipTableComponent::SetRequestFlag(const std::string& /*userContext*/, int16_t kind,
                                                int32_t slipId, int16_t requestFlag,
                                                const std::string& programClass, int16_t vendorType,
                                                const std::string& /*identity*/) {
  // Marks one slip by its ID and kind, without looking at its dates or condition class;
  // `SetRequestFlagByPeriod` finds its slips by those instead.
  return ComponentCall::Run(kInfo, ISlipState::kIid, [&] {
    WriteStamp(SalesHeaders(), HeaderQuery(kind, slipId),
               {{"NDfhRequestFlg", com::Variant(requestFlag)},
                {"NDfhProgramClass", com::Variant(programClass)},
                {"NDfhVendorType", com::Variant(vendorType)}},
               true, "slip " + std::to_string(slipId) + " of kind " + std::to_string(kind));
    return com::S_OK;
  });
}

HRESULT SalesSlipTableComponent::SetRequestFlagByPeriod(const std::string& /*userContext*/,
                                                        ado::Recordset* period, int16_t requestFlag,
                                                        const std::string& programClass,
                                                        int16_t vendorType,
                                                        const std::string& /*identity*/) {
  return ComponentCall::Run(kInfo, ISlipState::kIid, [&] {
    // Has to come before the reads below, which need a recordset that exists and has a row.
    ArgumentRow(period, "No statement period", "The statement period has no row");
    const int16_t side = period->GetValue("sh_kkbn").ToI2();
    const int32_t from = period->GetValue("sh_startdate").ToI4();
    const int32_t to = period->GetValue("sh_enddate").ToI4();
    const int32_t billed = period->GetValue("sh_oldid").ToI4();
    // Each kind of the side is billed by the date its statement counts it by: a sale (purchase)
    // of the ordinary class by its billing date, a receipt (payment) by its slip date.
    struct BilledKind {
      int16_t kind;
      const char* date;
      bool ordinaryOnly;
    };
    // For side 2 and a period from 100 to 130, this gives slips of kind 50 whose `NDfhYmd2` lies
    // in the period and whose `NDfhDenku` is 0, and slips of kind 60 whose `NDfhYmd1` lies in it,
    // whatever their `NDfhDenku`. Side 0 does the same with kinds 10 and 20. An unknown side fails
    // here, before the transaction opens.
    std::vector<BilledKind> kinds;
    if (side == 2)
      kinds = {{50, "NDfhYmd2", true}, {60, "NDfhYmd1", false}};
    else if (side == 0)
      kinds = {{10, "NDfhYmd2", true}, {20, "NDfhYmd1", false}};
    else
      ThrowFailure(com::E_INVALIDARG, "Unknown statement side " + std::to_string(side));

    auto session = database::Database::ThreadSession();
    // The period is stamped by many separate updates. `Commit` is reached after the last of them,
    // so a failure on the way does not commit a statement with part of its slips marked.
    database::Transaction transaction(*session);
    // A statement sums the period's archived slips with the current ones, so both are billed.
    const std::vector<int32_t> partners = BilledPartners(side, billed, to);
    for (const char* tableName : {"NDfh", "OldNDfh"}) {
      const database::TableDefinition& table =
          database::SchemaCatalogue::Instance().Table(tableName);
      // One update runs per table, partner and kind: three partners make 2 x 3 x 2 = 12 updates.
      // The partners are distinct, so no update repeats another.
      for (const int32_t partner : partners) {
        for (const BilledKind& billedKind : kinds) {
          // A new query is built on each pass, since conditions add up on a query and those of the
          // previous partner or kind would otherwise still apply. Slips whose condition class is
          // not 1 keep their request flag.
          TableQuery slips(table);
          slips.Where("NDfhDkbn", com::Variant(billedKind.kind))
              .Where("NDfhLink1OldID", com::Variant(partner))
              .Where("NDfhConditionClass", com::Variant(int16_t{1}))
              .Between(billedKind.date, com::Variant(from), com::Variant(to));
          if (billedKind.ordinaryOnly)
            slips.Where("NDfhDenku", com::Variant(int16_t{0}));
          // Finding no slips is accepted here, as few partners need have slips of both kinds in
          // both tables.
          WriteStamp(table, slips,
                     {{"NDfhRequestFlg", com::Variant(requestFlag)},
                      {"NDfhProgramClass", com::Variant(programClass)},
                      {"NDfhVendorType", com::Variant(vendorType)}},
                     false, {});
        }
      }
    }
    transaction.Commit();
    return com::S_OK;
  });
}

HRESULT SalesSlipTableComponent::SetApprovalStamp(const std::string& /*userContext*/,
                                                  int32_t slipId, const std::string& approver,
                                                  int32_t checkDate, int16_t conditionClass) {
  return ComponentCall::Run(kInfo, ISlipState::kIid, [&] {
    auto session = database::Database::ThreadSession();
    // Header and lines must change together. The header goes first and is required, so an unknown
    // slip ID fails before any line is touched.
    database::Transaction transaction(*session);
    TableQuery header(SalesHeaders());
    header.Where("NDfhID", com::Variant(slipId));
    WriteStamp(SalesHeaders(), header,
               {{"NDfhCheckUserID", com::Variant(approver)},
                {"NDfhCheckDate", com::Variant(checkDate)},
                {"NDfhConditionClass", com::Variant(conditionClass)}},
               true, "slip " + std::to_string(slipId));
    // Lines follow their header between unreflected and reflected; retired lines stay retired.
    for (const int16_t current : {int16_t{0}, int16_t{1}}) {
      // With a new class of 1, the pass for 0 moves lines from 0 to 1 and the pass for 1 writes 1
      // over 1. With a new class of 0, the first pass changes nothing and the second moves lines
      // from 1 to 0. Lines holding another class match neither pass. The line kind is not tested.
      TableQuery lines(Lines());
      lines.Where("NDfNHedID", com::Variant(slipId))
          .Where("NDfConditionClass", com::Variant(current));
      WriteStamp(Lines(), lines, {{"NDfConditionClass", com::Variant(conditionClass)}}, false, {});
    }
    transaction.Commit();
    return com::S_OK;
  });
}

HRESULT SalesSlipTableComponent::FindUnusedNumber(const std::string& /*userContext*/, int32_t start,
                                                  int16_t kind, int16_t slipClass, int32_t, int32_t,
                                                  int32_t, ado::RecordsetPtr& rows) {
  // Cleared outside the call body, so the caller sees null and not an old recordset if anything
  // below throws.
  rows = nullptr;
  return ComponentCall::Run(kInfo, ISlipNumberSearch::kIid, [&] {
    // Slip numbers start at 1, so a zero or negative start searches from there.
    const int32_t first = start < 1 ? 1 : start;
    std::set<int32_t> used;
    auto session = database::Database::ThreadSession();
    // Numbers of every version, current and past: a number once given stays given.
    for (const char* table : {"NDfh", "OldNDfh"}) {
      const database::TableDefinition& definition =
          database::SchemaCatalogue::Instance().Table(table);
      TableQuery numbers(definition);
      // Numbers are counted separately for each pair of kind and slip class, so the same number
      // may be in use under another pair. Numbers below the start cannot affect the answer and are
      // left in the database.
      numbers.Where("NDfhDkbn", com::Variant(kind))
          .Where("NDfhDenku", com::Variant(slipClass))
          .Where("NDfhDenno", TableQuery::Op::GreaterOrEqual, com::Variant(first));
      database::Statement statement = numbers.Prepare(*session);
      const int column = definition.ColumnIndex("NDfhDenno");
      while (statement.Step())
        used.insert(statement.Get(column).ToI4());
    }
    // Walks up to the first gap: from 5 with 5, 6 and 8 used, the answer is 7. The counter is 64
    // bits wide so that it can step past `INT32_MAX` without overflowing, and the limit is tested
    // before the narrowing cast.
    int64_t number = first;
    while (number <= INT32_MAX && used.count(static_cast<int32_t>(number)) != 0)
      ++number;
    if (number > INT32_MAX)
      ThrowFailure(com::E_FAIL, "No unused slip number from " + std::to_string(first));

    const auto& catalogue = database::SchemaCatalogue::Instance();
    const database::TableDefinition& headers = SalesHeaders();
    // The answer is a recordset built in memory, with field types taken from the header table. The
    // lookups are dereferenced directly, so the three columns must exist in the catalogue's
    // definition.
    ado::RecordsetPtr answer =
        ado::MakeRecordset({catalogue.Field("NDfhDenno", headers.FindColumn("NDfhDenno")->type),
                            catalogue.Field("NDfhDkbn", headers.FindColumn("NDfhDkbn")->type),
                            catalogue.Field("NDfhDenku", headers.FindColumn("NDfhDenku")->type)});
    answer->AddNew();
    answer->SetValue("NDfhDenno", com::Variant(static_cast<int32_t>(number)));
    answer->SetValue("NDfhDkbn", com::Variant(kind));
    answer->SetValue("NDfhDenku", com::Variant(slipClass));
    answer->Update();
    // Puts the cursor on the row just added, so the caller can read it at once. The number is only
    // reported; nothing is written to the slip tables here.
    answer->MoveFirst();
    rows = answer;
    return com::S_OK;
  });
}

HRESULT SalesSlipTableComponent::ReadPartyProductLines(const std::string& /*userContext*/,
                                                       int16_t side, int32_t partyOldId,
                                                       int32_t productOldId, int32_t /*selection*/,
                                                       int32_t lineCount, int32_t, int32_t, int32_t,
                                                       ado::RecordsetPtr& rows) {
  rows = nullptr;
  return ComponentCall::Run(kInfo, ISlipNumberSearch::kIid, [&] {
    // `SlipLineHistory` does the reading; `lineCount` is handed on as passed, and `selection` has
    // no effect on the result.
    rows = SlipLineHistory::Read(side, partyOldId, productOldId, lineCount);
    return com::S_OK;
  });
}

HRESULT SalesSlipTableComponent::ReadNewestSlip(const std::string& /*userContext*/, int16_t kind,
                                                int32_t past, int32_t, int32_t, int32_t,
                                                ado::RecordsetPtr& rows) {
  rows = nullptr;
  return ComponentCall::Run(kInfo, ISlipNumberSearch::kIid, [&] {
    rows = SlipNavigation::Newest(kind, past != 0);
    return com::S_OK;
  });
}

HRESULT SalesSlipTableComponent::ReadNextSlip(const std::string& /*userContext*/, int16_t kind,
                                              ado::Recordset* condition, int32_t past, int32_t,
                                              int32_t, int32_t, ado::RecordsetPtr& rows) {
  // Differs from `ReadPreviousSlip` in the direction flag alone; checks and failure handling are
  // shared in `Neighbour`.
  return Neighbour(kind, condition, past, true, rows);
}

HRESULT SalesSlipTableComponent::ReadPreviousSlip(const std::string& /*userContext*/, int16_t kind,
                                                  ado::Recordset* condition, int32_t past, int32_t,
                                                  int32_t, int32_t, ado::RecordsetPtr& rows) {
  return Neighbour(kind, condition, past, false, rows);
}

HRESULT SalesSlipTableComponent::Neighbour(int16_t kind, ado::Recordset* condition, int32_t past,
                                           bool next, ado::RecordsetPtr& rows) {
  rows = nullptr;
  // The test for null has to run inside this body, because the condition is dereferenced for the
  // navigation call and the failure is thrown for `ComponentCall::Run` to handle.
  return ComponentCall::Run(kInfo, ISlipNumberSearch::kIid, [&] {
    if (condition == nullptr)
      ThrowFailure(com::E_POINTER, "No search condition");
    rows = SlipNavigation::Neighbour(kind, *condition, past != 0, next);
    return com::S_OK;
  });
}

}  // namespace components
