/*
 * Keeps the NMon totals: rows are deleted, inserted or updated as given, or amounts are added onto
 * what is stored. Deletes and updates walk the caller's rows through EachRow in one transaction,
 * while additions are first turned into Increment entries and handed to the table writer in a
 * single call. Reading by keys runs one query for each key a parameter row fills in and collects
 * the results in one recordset. The table definition comes from the schema catalogue and the
 * session from the thread, so the component holds no state between calls.
 */
#include "platform/components/tables/NMonTableComponent.h"

#include <iterator>
#include <string_view>
#include <vector>

#include "platform/components/ArgumentRow.h"
#include "platform/components/query/RowWriter.h"
#include "platform/components/query/Stamp.h"
#include "platform/database/RecordsetLoader.h"
#include "platform/database/SchemaCatalogue.h"
#include "platform/database/Session.h"
#include "platform/database/Statement.h"
#include "platform/database/TableNumbers.h"
#include "platform/database/TableQuery.h"
#include "platform/database/TableWriter.h"
#include "platform/database/Transaction.h"
#include "schemagen/columns/totals.h"

namespace components {
namespace {

// The parameter fields of a slip's keys and the data kind each asks for.
struct KeyParameter {
  // Name of the parameter field that carries the id to look for.
  std::string_view field;
  // Value NMonDkbn must have for that id, because NMonOldID alone does not say which sort of key
  // it holds.
  int16_t dataKind;
};
// The data kinds are all different, so the queries ReadNMonByKeys makes from this table cannot
// return the same row twice.
constexpr KeyParameter kKeyParameters[] = {
    {"sh_oldid_tms", 10},   {"sh_oldid_tkbn1", 31}, {"sh_oldid_tkbn2", 32}, {"sh_oldid_tkbn3", 33},
    {"sh_oldid_okbn1", 34}, {"sh_oldid_okbn2", 35}, {"sh_oldid_okbn3", 36}, {"sh_oldid_ttan", 51},
    {"sh_oldid_otan", 52},  {"sh_oldid_tan", 60},   {"sh_oldid_tbmn", 71},  {"sh_oldid_obmn", 72},
    {"sh_oldid_bmn", 80},
};

using nuvschema::columns::kNMonAmounts;

const database::TableDefinition& NMonTable() {
  return database::SchemaCatalogue::Instance().Table(database::kTableNMon);
}

// Walks every row of `rows` (left on its first row), writing each through `write` in one
// transaction, so that all rows or none are written.
template <class Write>
void EachRow(ado::Recordset* rows, Write&& write) {
  if (rows == nullptr)
    ThrowFailure(com::E_POINTER, "No NMon rows");
  auto session = database::Database::ThreadSession();
  database::Transaction transaction(*session);
  // Scope::Caller leaves the transaction to this function, so that the rows share the one opened
  // above instead of being written one by one.
  RowWriter writer(*session, NMonTable(), RowWriter::Scope::Caller);
  // BOF and EOF together mean an empty recordset. It skips the walk and still commits, so an empty
  // set succeeds without writing.
  if (!(rows->IsBOF() && rows->IsEOF())) {
    for (rows->MoveFirst(); !rows->IsEOF(); rows->MoveNext())
      write(writer, *rows);
    rows->MoveFirst();
  }
  transaction.Commit();
}

// The change AddToNMonRow makes for the current row of `row`, a new row taking `fresh`'s values.
database::Increment Addition(const ado::Recordset& row, const ado::Recordset& fresh,
                             int32_t options) {
  database::Increment addition;
  // These four columns together pick the stored row that the addition goes to.
  for (const char* key : {"NMonKkbn", "NMonDkbn", "NMonOldID", "NMonYm"})
    addition.keys.push_back({key, row.GetValue(key)});
  const bool addProfit = (options & INMonSlipTotals::kAddProfit) != 0;
  addition.set.push_back({"NMonUpdateTime", com::Variant::Date(Stamp::NowOleDate())});
  // Amounts are normally added, but the two profit columns are overwritten unless kAddProfit is
  // given. With 100 stored and 30 in `row`, an added column ends at 130 and an overwritten one at
  // 30.
  for (const std::string_view name : kNMonAmounts) {
    const std::string column(name);
    const bool profit = column == "NMonXuria" || column == "NMonXurij";
    if (profit && !addProfit)
      addition.set.push_back({column, row.GetValue(column)});
    else
      addition.added.push_back({column, row.GetValue(column), fresh.GetValue(column)});
  }
  // Without kKeepBilling the billing partner is overwritten from `row`, for a stored row and a new
  // one alike.
  if ((options & INMonSlipTotals::kKeepBilling) == 0) {
    addition.set.push_back({"NMonOldID2", row.GetValue("NMonOldID2")});
  } else {
    // A stored row keeps its billing partner; a new one takes the one given.
    addition.added.push_back({"NMonOldID2", com::Variant(), fresh.GetValue("NMonOldID2")});
  }
  // Passes the whole amount list, the profit columns included, even when those were set rather
  // than added above.
  if ((options & INMonSlipTotals::kRemoveEmptied) != 0)
    addition.removedWhenZero.assign(std::begin(kNMonAmounts), std::end(kNMonAmounts));
  return addition;
}

}  // namespace

// A null recordset is refused with E_POINTER; an empty one deletes nothing and succeeds.
HRESULT NMonTableComponent::DeleteNMonRows(const std::string& /*userContext*/,
                                           ado::Recordset* rows) {
  return ComponentCall::Run(kInfo, INMonSlipTotals::kIid, [&] {
    EachRow(rows, [](RowWriter& writer, ado::Recordset& row) { writer.Delete(row); });
    return com::S_OK;
  });
}

HRESULT NMonTableComponent::InsertNMonRows(const std::string& /*userContext*/,
                                           ado::Recordset* rows) {
  return ComponentCall::Run(kInfo, INMonSlipTotals::kIid, [&] {
    if (rows == nullptr)
      ThrowFailure(com::E_POINTER, "No NMon rows");
    // Copies the rows at once: a key already stored fails the insert, which the transaction of
    // the insert undoes whole.
    RowWriter(*database::Database::ThreadSession(), NMonTable()).Insert(*rows);
    return com::S_OK;
  });
}

// Shares EachRow with DeleteNMonRows, so one failing row keeps the earlier ones of the same call
// from being committed.
HRESULT NMonTableComponent::UpdateNMonRows(const std::string& /*userContext*/,
                                           ado::Recordset* rows) {
  return ComponentCall::Run(kInfo, INMonSlipTotals::kIid, [&] {
    EachRow(rows, [](RowWriter& writer, ado::Recordset& row) { writer.Update(row); });
    return com::S_OK;
  });
}

// Adds the first row of `row` to its stored counterpart. `newRow` supplies the amounts and billing
// partner to start with when there is no such row yet; without it, `row` serves for both. Unlike
// AddToNMonRows, an empty `row` is an error here.
HRESULT NMonTableComponent::AddToNMonRow(const std::string& /*userContext*/, ado::Recordset* row,
                                         ado::Recordset* newRow, int32_t options) {
  return ComponentCall::Run(kInfo, INMonSlipTotals::kIid, [&] {
    if (row == nullptr)
      ThrowFailure(com::E_POINTER, "No NMon row");
    if (row->IsBOF() && row->IsEOF())
      ThrowFailure(com::E_INVALIDARG, "The NMon row is empty");
    row->MoveFirst();
    // May refer to the same recordset as `row`, in which case the MoveFirst below merely repeats
    // the one above.
    ado::Recordset& fresh = newRow != nullptr ? *newRow : *row;
    fresh.MoveFirst();
    std::vector<database::Increment> rows;
    rows.push_back(Addition(*row, fresh, options));
    database::TableWriter(*database::Database::ThreadSession(), NMonTable()).AddTo(std::move(rows));
    return com::S_OK;
  });
}

// Adds all the rows in one AddTo call, with each row also serving as its own starting values. An
// empty recordset is a success with nothing to do.
HRESULT NMonTableComponent::AddToNMonRows(const std::string& /*userContext*/, ado::Recordset* rows,
                                          int32_t options) {
  return ComponentCall::Run(kInfo, INMonSlipTotals::kIid, [&] {
    if (rows == nullptr)
      ThrowFailure(com::E_POINTER, "No NMon rows");
    if (rows->IsBOF() && rows->IsEOF())
      return com::S_OK;
    std::vector<database::Increment> additions;
    // Addition reads the current row, so the entry has to be built while the cursor stands on it.
    for (rows->MoveFirst(); !rows->IsEOF(); rows->MoveNext())
      additions.push_back(Addition(*rows, *rows, options));
    rows->MoveFirst();
    database::TableWriter(*database::Database::ThreadSession(), NMonTable())
        .AddTo(std::move(additions));
    return com::S_OK;
  });
}

// Collects the stored rows of one account kind and month for the keys filled in. If sh_oldid_tms
// is 5, sh_oldid_ttan is 7 and the other keys are NULL, two queries run: data kind 10 with id 5,
// and data kind 51 with id 7. The cursor, lock and options arguments are ignored.
HRESULT NMonTableComponent::ReadNMonByKeys(const std::string& /*userContext*/,
                                           ado::Recordset* parameters, int32_t, int32_t, int32_t,
                                           ado::RecordsetPtr& rows) {
  rows = nullptr;
  return ComponentCall::Run(kInfo, INMonKeyReader::kIid, [&] {
    ArgumentRow(parameters, "No key parameters", "The key parameters have no row");
    const com::Variant accountKind = parameters->GetValue("sh_kkbn");
    const com::Variant yearMonth = parameters->GetValue("sh_ym");

    auto session = database::Database::ThreadSession();
    const database::TableDefinition& table = NMonTable();
    // Starts from the empty table layout, so a call that finds nothing still answers with a
    // recordset that has the NMon columns.
    ado::RecordsetPtr found = database::SchemaCatalogue::Instance().EmptyRecordset(table.name);
    for (const KeyParameter& key : kKeyParameters) {
      const int32_t field = parameters->FieldIndex(key.field);
      if (field < 0)
        continue;
      // A missing field, NULL or EMPTY means the key is not asked for. An id of 0 is a value like
      // any other and is searched.
      const com::Variant id = parameters->GetValue(field);
      if (id.IsNull() || id.IsEmpty())
        continue;
      database::TableQuery query(table);
      query.Where("NMonKkbn", accountKind)
          .Where("NMonYm", yearMonth)
          .Where("NMonDkbn", com::Variant(key.dataKind))
          .Where("NMonOldID", id);
      // Read to be rewritten: locked to the end of a writing call (ConditionQuery::Prepare).
      database::Statement statement = query.Prepare(*session, true);
      database::RecordsetLoader::Append(statement, *found);
    }
    if (found->RecordCount() > 0)
      found->MoveFirst();
    // Assigned last, so `rows` stays null when one of the queries fails.
    rows = found;
    return com::S_OK;
  });
}

}  // namespace components
