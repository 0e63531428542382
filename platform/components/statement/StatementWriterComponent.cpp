/*
 * Registers and deletes statements together with their rate rows. Registering checks the input
 * first, then removes any statement with the same kind, party and period end, inserts the new one
 * and hangs its rate rows on the id the insert returned. Deleting removes the statements of a
 * whole period. Both go through RemoveStatements, and each runs its database changes in one
 * transaction that is committed last, so that a statement and its rates change together.
 */
#include "platform/components/statement/StatementWriterComponent.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "platform/components/query/Stamp.h"
#include "platform/components/services/CallerCheck.h"
#include "platform/database/Database.h"
#include "platform/database/SchemaCatalogue.h"
#include "platform/database/Session.h"
#include "platform/database/TableQuery.h"
#include "platform/database/TableWriter.h"
#include "platform/database/Transaction.h"
#include "schemagen/columns/totals.h"

namespace components {
namespace {

using com::Variant;

using nuvschema::columns::kNSstKept;

// The rate columns of a summary row, and the NSstRate column each goes to.
struct RateColumn {
  std::string_view summary;
  std::string_view stored;
};
// InsertRates copies exactly these pairs; a rate column not listed here is not stored.
constexpr RateColumn kRateColumns[] = {
    {"NSstTaxRate", "NSstRateTaxRate"},
    {"NSstRateZei", "NSstRateZei"},
    {"NSstRateHasu", "NSstRateHasu"},
    {"NSstRateZeinuki", "NSstRateZeinuki"},
    {"NSstRateUchiZei", "NSstRateUchiZei"},
    {"NSstRateUchiHasu", "NSstRateUchiHasu"},
    {"NSstTaxCodeKbnRight", "NSstRateTaxCodeKbnRight"},
};

// Throws for anything but 0 and 2. Both entry points call it before they open a transaction.
void CheckKind(int16_t kind) {
  if (kind != 0 && kind != 2)
    ThrowFailure(com::E_INVALIDARG, "Unknown statement kind " + std::to_string(kind));
}

// Both ends are true at once only when there are no rows; a cursor that has merely run past the
// last row reports EOF alone.
bool IsEmpty(const ado::Recordset& rows) {
  return rows.IsBOF() && rows.IsEOF();
}

// The summary rows spell this column NSstNMstOldID, while the stored table has NSstMstOldID.
int32_t PartyOf(const ado::Recordset& row) {
  return row.GetValue("NSstNMstOldID").ToI4();
}

// The party of a statement handed in whole: one statement row, rate rows of its party only.
int32_t CheckedParty(ado::Recordset& statement, ado::Recordset& rates) {
  if (statement.RecordCount() != 1)
    ThrowFailure(com::E_INVALIDARG, "A statement is registered from exactly one summary row");
  // Leaves the cursor on the single row, which InsertStatement later reads without moving it.
  statement.MoveFirst();
  const int32_t party = PartyOf(statement);
  if (IsEmpty(rates))
    ThrowFailure(com::E_INVALIDARG, "A statement is registered with its rate rows");
  for (rates.MoveFirst(); !rates.IsEOF(); rates.MoveNext()) {
    // One foreign row rejects the whole registration, before anything in the database has been
    // touched.
    if (PartyOf(rates) != party)
      ThrowFailure(com::E_INVALIDARG, "A rate row names another party than its statement");
  }
  rates.MoveFirst();
  return party;
}

// The month must be 1 to 12, as it indexes the table directly. Century years are leap only when
// divisible by 400: 2000 has 29 days in February, 1900 has 28.
int32_t DaysInMonth(int32_t year, int32_t month) {
  constexpr int32_t kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  return month == 2 && leap ? 29 : kDays[month - 1];
}

// The collection (payment) date: `months` after the period end's month, on `day`; a day of 0 or
// past that month's end is its last day. A period end that is no date gives 0.
int32_t CollectionDate(int32_t end, int16_t months, int16_t day) {
  // Dates are numbers of the form yyyymmdd, so 20241130 gives year 2024 and month 11. The day part
  // of the period end plays no role.
  const int32_t year = end / 10000;
  const int32_t month = end / 100 % 100;
  if (year < 1 || month < 1 || month > 12)
    return 0;
  // Counts in whole months so that the year carries over by itself. For 20241130 and 2 months the
  // index is 24288 + 10 + 2 = 24300, which is year 2025, month 1. Negative months count as 0.
  const int32_t index = year * 12 + (month - 1) + std::max<int32_t>(months, 0);
  const int32_t y = index / 12;
  const int32_t m = index % 12 + 1;
  const int32_t last = DaysInMonth(y, m);
  // For 20240131 with 1 month and day 30, February 2024 ends on the 29th, so the result is
  // 20240229.
  const int32_t d = day <= 0 || day > last ? last : day;
  return y * 10000 + m * 100 + d;
}

// A missing value reads as 0, which CollectionDate takes as the same month for the months and as
// the month's last day for the day.
int16_t ShortOf(const ado::Recordset& row, std::string_view column) {
  const Variant value = row.GetValue(column);
  return value.IsNull() || value.IsEmpty() ? int16_t{0} : value.ToI2();
}

// Removes the statements the query names with their rate rows.
void RemoveStatements(database::Session& session, const database::TableQuery& statements) {
  // The ids are collected first because rate rows are found only through their statement's id,
  // which is gone once the statements are deleted. The function does not commit, so the caller
  // must hold the transaction that keeps the deletes together.
  const auto& catalogue = database::SchemaCatalogue::Instance();
  std::vector<int32_t> ids;
  database::Statement found = statements.Prepare(session);
  const int idAt = catalogue.Table("NSst").ColumnIndex("NSstID");
  while (found.Step())
    ids.push_back(found.Get(idAt).ToI4());
  for (const int32_t id : ids) {
    database::TableQuery rates(catalogue.Table("NSstRate"));
    rates.Where("NSstRateNSstID", Variant(id));
    rates.Delete(session);
  }
  // Runs the same conditions that chose the ids above, after the rate rows are gone.
  statements.Delete(session);
}

// Holds the user name by reference, so a Registration must not outlive the string it was built
// from. It is filled by position, and the three leading 16-bit fields could be swapped without a
// type error.
struct Registration {
  int16_t kind;
  int16_t printed;
  int16_t closingDay;
  int32_t start;
  int32_t end;
  int32_t party;
  const std::string& user;
};

// Builds a one-row recordset in the table's shape and returns the id of the inserted row. The
// summary row's cursor must already stand on the statement.
int32_t InsertStatement(database::Session& session, const Registration& r,
                        const ado::Recordset& row) {
  const auto& table = database::SchemaCatalogue::Instance().Table("NSst");
  ado::RecordsetPtr stored = database::SchemaCatalogue::Instance().EmptyRecordset(table);
  stored->AddNew();
  // Rate rows must use the id that Insert returns, not this 0.
  stored->SetValue("NSstID", Variant(int32_t{0}));
  stored->SetValue("NSstDkbn", Variant(r.kind));
  stored->SetValue("NSstMstOldID", Variant(r.party));
  stored->SetValue("NSstFrom", Variant(r.start));
  stored->SetValue("NSstTo", Variant(r.end));
  stored->SetValue("NSstSmb", Variant(r.closingDay));
  stored->SetValue("NSstHakko", Variant(r.printed));
  stored->SetValue("NSstKaisyu", Variant(int32_t{0}));
  // These columns have the same name in the summary row and in the table, so they are copied
  // unchanged; the ones after them are renamed or computed.
  for (const std::string_view column : kNSstKept)
    stored->SetValue(column, row.GetValue(column));
  stored->SetValue("NSstKai", Variant(ShortOf(row, "NSstKai1")));
  // NSstKai2 gives the months to add and NSstKaib the day of the month. The column holds the
  // finished date, or 0 when the period end has no valid year and month.
  stored->SetValue("NSstKaibi", Variant(CollectionDate(r.end, ShortOf(row, "NSstKai2"),
                                                       ShortOf(row, "NSstKaib"))));
  stored->SetValue("NSstUpdateTime", Variant::Date(Stamp::NowOleDate()));
  stored->SetValue("NSstInputUserID", Variant(r.user));
  stored->Update();
  return database::TableWriter(session, table).Insert(*stored).at(0);
}

// Collects all rate rows in one recordset and writes them with a single insert.
void InsertRates(database::Session& session, int32_t statementId, ado::Recordset& rates) {
  const auto& table = database::SchemaCatalogue::Instance().Table("NSstRate");
  ado::RecordsetPtr stored = database::SchemaCatalogue::Instance().EmptyRecordset(table);
  int16_t number = 0;
  for (rates.MoveFirst(); !rates.IsEOF(); rates.MoveNext()) {
    stored->AddNew();
    stored->SetValue("NSstRateNSstID", Variant(statementId));
    // Numbers the rates from 0 in the order the caller handed them in.
    stored->SetValue("NSstRateNo", Variant(number++));
    for (const RateColumn& c : kRateColumns)
      stored->SetValue(c.stored, rates.GetValue(c.summary));
    stored->Update();
  }
  // Ids::Keep is passed because the rows already carry their statement id and number, set above.
  database::TableWriter(session, table).Insert(*stored, database::TableWriter::Ids::Keep);
}

}  // namespace

HRESULT StatementWriterComponent::Execute(int16_t kind, int16_t /*keitai*/, int16_t printed,
                                          int16_t closingDay, int32_t start, int32_t end,
                                          const std::string& user,
                                          const std::string& /*computerName*/,
                                          const std::string& /*program*/, int16_t /*vendorType*/,
                                          const std::string& /*identity*/,
                                          ado::Recordset* statement, ado::Recordset* rates) {
  // The checks inside throw rather than return, so they belong within this call, which yields the
  // method's HRESULT.
  return ComponentCall::Run(kInfo, IStatementWriter::kIid, [&] {
    CheckKind(kind);
    // Must come before CheckedParty, which takes both recordsets by reference.
    if (statement == nullptr || rates == nullptr)
      ThrowFailure(com::E_POINTER, "No statement to register");
    // The registering user is kept with the statement: only the caller's own name may stand
    // there.
    if (user != CallerAccount())
      ThrowFailure(com::E_ACCESSDENIED, "A statement is registered only in the caller's name");
    const int32_t party = CheckedParty(*statement, *rates);

    auto session = database::Database::ThreadSession();
    // Covers the removal as well as the inserts, so a failure between them must not leave the
    // party without its earlier statement.
    database::Transaction transaction(*session);
    database::TableQuery same(database::SchemaCatalogue::Instance().Table("NSst"));
    // Start date and closing day are not compared: registering a party again for the same kind and
    // period end replaces its statement even if the period began on another day.
    same.Where("NSstDkbn", Variant(kind))
        .Where("NSstMstOldID", Variant(party))
        .Where("NSstTo", Variant(end));
    RemoveStatements(*session, same);
    const Registration registration{kind, printed, closingDay, start, end, party, user};
    const int32_t id = InsertStatement(*session, registration, *statement);
    InsertRates(*session, id, *rates);
    // Reached only after the statement and all its rates are written, since a failure before it
    // throws past this line.
    transaction.Commit();
    return com::S_OK;
  });
}

// Works on a period, not on one party, and also succeeds when no statement matches.
HRESULT StatementWriterComponent::Delete(int16_t kind, int16_t closingDay, int32_t start,
                                         int32_t end, const std::string& /*computerName*/,
                                         const std::string& /*program*/, int16_t /*vendorType*/,
                                         const std::string& /*identity*/) {
  return ComponentCall::Run(kInfo, IStatementWriter::kIid, [&] {
    CheckKind(kind);
    auto session = database::Database::ThreadSession();
    database::Transaction transaction(*session);
    database::TableQuery period(database::SchemaCatalogue::Instance().Table("NSst"));
    // Here closing day and start must match as well, unlike when registering. No party is named,
    // so the statements of all parties for this period go.
    period.Where("NSstDkbn", Variant(kind))
        .Where("NSstSmb", Variant(closingDay))
        .Where("NSstFrom", Variant(start))
        .Where("NSstTo", Variant(end));
    RemoveStatements(*session, period);
    transaction.Commit();
    return com::S_OK;
  });
}

}  // namespace components
