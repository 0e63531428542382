/*
 * Turns a statement's condition row into the database filters and party maps that the statement
 * queries build on. SideOf picks one of two constant records of table names and slip kinds, and
 * nearly everything else takes that record so that one code path serves both sides.
 * PartyChoice::Read gathers the party criteria, ChosenBillingParties turns them into master rows,
 * and PartiesBilledTo follows the billing link from those rows' OldIDs to the parties behind them.
 * Queries run on the thread's session, and the two side records are the only data kept here.
 */
#include "platform/components/statement/StatementParties.h"

#include "platform/components/ComponentCall.h"
#include "platform/database/ConditionQuery.h"
#include "platform/database/Database.h"
#include "platform/database/SchemaCatalogue.h"
#include "platform/database/Session.h"
#include "platform/tools/TextNormalizer.h"

namespace components::statement {
namespace {

using ConditionOp = database::ConditionQuery::Op;

// The codeColumn must start with the table name, because ChosenBillingParties cuts that many
// characters off its front.
constexpr StatementSide kCustomers{true, 2, 50, 60, "NTmsm", "NTmsmTcdID", "NTmsmTcd"};
constexpr StatementSide kSuppliers{false, 0, 10, 20, "NRmsm", "NRmsmRcdID", "NRmsmRcd"};

std::string Trimmed(std::string text) {
  nuvtools::NormalizeInPlace(text, nuvtools::kNormalizeTrim);
  return text;
}

// from <= column <= to, a bound of 0 left open.
void AddRange(database::ConditionQuery& query, const database::Column& column, int32_t from,
              int32_t to) {
  if (from != 0)
    query.Compare(column, false, ConditionOp::GreaterOrEqual, com::Variant(from));
  if (to != 0)
    query.Compare(column, false, ConditionOp::LessOrEqual, com::Variant(to));
}

}  // namespace

const database::Column& ColumnOf(const database::TableDefinition& table, std::string_view name) {
  const database::Column* column = table.FindColumn(name);
  if (column == nullptr)
    ThrowFailure(com::E_FAIL, "No column " + std::string(name) + " in " + table.name);
  return *column;
}

// NULL and other types read as 0, so a caller cannot tell them from a stored 0. For the condition
// fields 0 therefore doubles as "not given".
int32_t Number(const com::Variant& value) {
  switch (value.vt()) {
    case com::VT_I2:
      return value.i2();
    case com::VT_I4:
      return value.i4();
    default:
      return 0;
  }
}

com::Currency Amount(const com::Variant& value) {
  return value.vt() == com::VT_CY ? value.cy() : com::Currency();
}

void ChooseSlipHeaders(database::ConditionQuery& query, const database::TableDefinition& table,
                       int16_t kind, bool trade, int32_t start, int32_t end) {
  query.Compare(ColumnOf(table, "NDfhDkbn"), false, ConditionOp::Equal, com::Variant(kind));
  if (trade)
    query.Compare(ColumnOf(table, "NDfhDenku"), false, ConditionOp::Equal,
                  com::Variant(int16_t{0}));
  query.Compare(ColumnOf(table, "NDfhConditionClass"), false, ConditionOp::Equal,
                com::Variant(int16_t{1}));
  // With start 0 and end 500 only column <= 500 is added; with both 0 the date is not restricted
  // at all.
  AddRange(query, ColumnOf(table, trade ? "NDfhYmd2" : "NDfhYmd1"), start, end);
}

// Any value but 2 means suppliers, including the 0 that a NULL field reads as. The result refers
// to a constant that lives as long as the program, so callers may keep its address.
const StatementSide& SideOf(int32_t dkbn) {
  return dkbn == 2 ? kCustomers : kSuppliers;
}

int32_t StatementCondition::Number(std::string_view field) const {
  // The qualifier is needed: inside the class the plain name finds this member, not the free
  // function.
  return statement::Number(row_.GetValue(field));
}

std::string StatementCondition::Text(std::string_view field) const {
  const com::Variant value = row_.GetValue(field);
  return value.vt() == com::VT_BSTR ? value.bstr() : std::string();
}

PartyChoice PartyChoice::Read(const StatementCondition& condition, const StatementSide& side,
                              int16_t requestDay) {
  PartyChoice choice;
  choice.requestDay = requestDay;
  choice.ocdOldId = condition.Number("sh_ocdoldid");
  // A party named by its OldID wins over the code range, whose fields are then not even read and
  // stay empty.
  if (choice.ocdOldId == 0) {
    // The upper bound first, as the report programs read the range.
    choice.codeTo = Trimmed(condition.Text("sh_requestcode_to"));
    choice.codeFrom = Trimmed(condition.Text("sh_requestcode_from"));
  }
  // For suppliers the test stops at the first operand, so their condition row needs no paper
  // fields.
  if (side.customers && condition.Number("sh_paper_type") != 0) {
    choice.formChosen = true;
    choice.form = static_cast<int16_t>(condition.Number("sh_paper_no"));
  }
  return choice;
}

const database::TableDefinition& MasterTable(const StatementSide& side) {
  return database::SchemaCatalogue::Instance().Table(side.table);
}

const database::Column& MasterColumn(const StatementSide& side, std::string_view suffix) {
  // Side table "NTmsm" and suffix "OldID" give "NTmsmOldID", so a suffix must exist in both
  // masters unless the caller checks the side first.
  const std::string name = std::string(side.table) + std::string(suffix);
  const database::Column* column = MasterTable(side).FindColumn(name);
  if (column == nullptr)
    ThrowFailure(com::E_FAIL, "No column " + name + " in the party master");
  return *column;
}

ado::RecordsetPtr ChosenBillingParties(const StatementSide& side, const PartyChoice& choice,
                                       int32_t date, bool ownBillingOnly) {
  database::ConditionQuery query(MasterTable(side));
  query.ValidAt(MasterColumn(side, "StartDate"), MasterColumn(side, "EndDate"), date);
  if (ownBillingOnly)
    query.ColumnPair(MasterColumn(side, "OcdOldID"), false, ConditionOp::Equal,
                     MasterColumn(side, "OldID"));
  // "NTmsmTcd" without the five characters of "NTmsm" is "Tcd", which MasterColumn puts the table
  // name in front of again.
  const database::Column& code = MasterColumn(side, side.codeColumn.substr(side.table.size()));
  if (choice.ocdOldId != 0) {
    query.Compare(MasterColumn(side, "OldID"), false, ConditionOp::Equal,
                  com::Variant(choice.ocdOldId));
  } else {
    if (!choice.codeFrom.empty())
      query.Compare(code, false, ConditionOp::GreaterOrEqual, com::Variant(choice.codeFrom));
    if (!choice.codeTo.empty())
      query.Compare(code, false, ConditionOp::LessOrEqual, com::Variant(choice.codeTo));
  }
  // This also applies to a party named by its OldID: if its Smb differs from the request day, the
  // result is empty.
  query.Compare(MasterColumn(side, "Smb"), false, ConditionOp::Equal,
                com::Variant(choice.requestDay));
  if (choice.formChosen)
    query.Compare(MasterColumn(side, "SYosi"), false, ConditionOp::Equal,
                  com::Variant(choice.form));
  query.OrderBy(code, false);
  return query.Open(*database::Database::ThreadSession());
}

std::vector<int32_t> OldIdsOf(const StatementSide& side, ado::Recordset& parties) {
  std::vector<int32_t> ids;
  const std::string oldIdColumn = std::string(side.table) + "OldID";
  // The walk leaves the recordset at its end, so a caller that reads it again must call MoveFirst.
  for (parties.MoveFirst(); !parties.IsEOF(); parties.MoveNext())
    ids.push_back(parties.GetValue(oldIdColumn).ToI4());
  return ids;
}

std::map<int32_t, int32_t> PartiesBilledTo(const StatementSide& side,
                                           const std::vector<int32_t>& billingParties,
                                           int32_t date) {
  std::map<int32_t, int32_t> parties;
  // An empty list would be no condition at all.
  if (billingParties.empty())
    return parties;
  const database::Column& oldId = MasterColumn(side, "OldID");
  const database::Column& billing = MasterColumn(side, "OcdOldID");
  database::ConditionQuery query(MasterTable(side));
  for (const int32_t party : billingParties)
    query.OneOf(billing, false, com::Variant(party));
  query.ValidAt(MasterColumn(side, "StartDate"), MasterColumn(side, "EndDate"), date);
  auto session = database::Database::ThreadSession();
  database::Statement rows = query.Prepare(*session);
  const auto& table = MasterTable(side);
  const int oldIdAt = table.ColumnIndex(oldId.name);
  const int billingAt = table.ColumnIndex(billing.name);
  while (rows.Step()) {
    const com::Variant id = rows.Get(oldIdAt);
    const com::Variant to = rows.Get(billingAt);
    // A NULL link bills to nobody and is skipped. The map holds one entry for a party, so a second
    // row with the same OldID replaces the first.
    if (id.vt() == com::VT_I4 && to.vt() == com::VT_I4)
      parties[id.i4()] = to.i4();
  }
  return parties;
}

}  // namespace components::statement
