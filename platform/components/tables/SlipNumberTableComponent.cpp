#include "platform/components/tables/SlipNumberTableComponent.h"

#include <charconv>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>

#include "platform/components/tables/SlipNumberUpdate.h"
#include "platform/database/Database.h"
#include "platform/database/Dialect.h"
#include "platform/database/Session.h"
#include "platform/database/Statement.h"

namespace components {
namespace {

// The series row's columns, quoted by the session's dialect (names are this file's constants;
// every value is a parameter).
struct Names {
  std::string table, kind, month, number, reserve;
  std::string p1, p2, p3;  // the parameters
};

Names NamesOn(const database::Dialect& dialect) {
  return {dialect.QuoteIdentifier("NDen"),
          dialect.QuoteIdentifier("NDenDkbn"),
          dialect.QuoteIdentifier("NDenYearMonth"),
          dialect.QuoteIdentifier("NDenNumber"),
          dialect.QuoteIdentifier("NDenReserve"),
          dialect.Parameter(1),
          dialect.Parameter(2),
          dialect.Parameter(3)};
}

// INSERT of the series row (kind, number: parameters 1 and 2), whose conflict with the stored
// row is settled by `onConflict`.
std::string Upsert(const Names& n, const std::string& onConflict) {
  return "INSERT INTO " + n.table + " (" + n.kind + ", " + n.month + ", " + n.number + ", " +
         n.reserve + ") VALUES (" + n.p1 + ", 0, " + n.p2 + ", 0) ON CONFLICT (" + n.kind + ", " +
         n.month + ") DO UPDATE SET " + onConflict;
}

// The statement that stores and answers the series' next number (kind, start, largest number:
// parameters 1 to 3).
std::string NextNumber(const Names& n) {
  const std::string stored = n.table + "." + n.number;
  return Upsert(n, n.number + " = CASE WHEN " + stored + " < 0 OR " + stored + " >= " + n.p3 +
                       " THEN 1 " + "ELSE " + stored + " + 1 END") +
         " RETURNING " + n.number;
}

// NextNumber on the session's kind of database: the text depends on nothing else (the names are
// this file's, the values parameters), so each thread builds it once per kind.
const std::string& NextNumberOn(const database::Dialect& dialect) {
  thread_local std::map<std::type_index, std::string> texts;
  auto found = texts.find(typeid(dialect));
  if (found == texts.end())
    found = texts.emplace(typeid(dialect), NextNumber(NamesOn(dialect))).first;
  return found->second;
}

int32_t TakeNext(database::Session& session, int16_t seriesKind, int32_t maxNumber) {
  database::Statement next = session.Prepare(NextNumberOn(session.dialect()));
  next.Bind(1, com::Variant(seriesKind)).Bind(2, com::Variant(int32_t{1}));
  next.Bind(3, com::Variant(maxNumber));
  if (!next.Step())
    ThrowFailure(com::E_FAIL, "The numbering series answered no number");
  const int32_t number = next.Get(0).ToI4();
  next.Reset();
  return number;
}

// The statement that takes the series' next number and stores it as the header's, answering it
// (kind, start, largest number, slip id, slip kind: parameters 1 to 5). Run with the commit, it
// fails when no header matches, so that no number is taken for nothing.
std::string NumberSlipWith(const database::Dialect& dialect, bool failsWithoutSlip,
                           int16_t slipKind, const std::string& alsoWith = {}) {
  const Names n = NamesOn(dialect);
  const std::string taken = dialect.QuoteIdentifier("taken");
  const std::string denno = dialect.QuoteIdentifier(SlipNumberColumn(slipKind));
  const std::string update =
      SlipNumberUpdateFrom(dialect, slipKind, taken + "." + n.number, taken, 4) + " RETURNING " +
      denno;
  if (!failsWithoutSlip)
    return "WITH " + taken + " AS (" + NextNumber(n) + ") " + update;
  const std::string slip = dialect.QuoteIdentifier("slip");
  return "WITH " + taken + " AS (" + NextNumber(n) + "), " + slip + " AS (" + update + ")" +
         alsoWith + " SELECT " + denno + " FROM " + slip + " WHERE 1 / (SELECT COUNT(*) FROM " +
         slip + ") = 1";
}

// The WITH clause (after NumberSlipWith's own) that writes the taken number into the notes of the
// lines of the arrangement's purchase orders, their ids a list in parameter 6. The note is the one
// the arrangement writes ("No." and the number in eight digits); a data-modifying WITH clause runs
// whether or not the statement reads it. The list is made an array once, by a subquery of its
// own: written in the condition, it would be read again for every line the scan meets (a kept
// plan's parameter is no constant), and could not pick the lines by their index.
std::string ArrangementNotesWith(const database::Dialect& dialect) {
  const std::string taken = dialect.QuoteIdentifier("taken");
  const std::string lines = dialect.QuoteIdentifier("NJucd");
  return ", " + dialect.QuoteIdentifier("notes") + " AS (UPDATE " + lines + " SET " +
         dialect.QuoteIdentifier("NJucdBiko") + " = 'No.' || LPAD(CAST(" + taken + "." +
         dialect.QuoteIdentifier("NDenNumber") + " AS TEXT), 8, '0') FROM " + taken + " WHERE " +
         dialect.QuoteIdentifier("NJucdNHedID") +
         " = ANY (ARRAY(SELECT UNNEST(CAST(STRING_TO_ARRAY(" + dialect.Parameter(6) +
         ", ',') AS INTEGER[])))) AND " + dialect.QuoteIdentifier("NJucdDkbn") + " = 85)";
}

database::Statement PrepareNumberSlip(database::Session& session, bool failsWithoutSlip,
                                      int16_t seriesKind, int32_t maxNumber, int16_t slipKind,
                                      int32_t slipId, const std::string& alsoWith = {}) {
  database::Statement both =
      session.Prepare(NumberSlipWith(session.dialect(), failsWithoutSlip, slipKind, alsoWith));
  both.Bind(1, com::Variant(seriesKind)).Bind(2, com::Variant(int32_t{1}));
  both.Bind(3, com::Variant(maxNumber)).Bind(4, com::Variant(slipId));
  both.Bind(5, com::Variant(slipKind));
  return both;
}

// Numbers the header `slip` names with the commit of the thread's call (an arrangement's
// purchase-order notes too), `slip` read then; S_FALSE where the database cannot send writes with
// the commit.
HRESULT NumberAtCommit(int16_t seriesKind, int32_t maxNumber, int16_t slipKind,
                       std::shared_ptr<const ArrangementToNumber> slip,
                       std::function<void(int32_t)> numbered) {
  auto session = database::Database::ThreadSession();
  if (!session->dialect().WritesInWith() || !session->LocksReadRows())
    return com::S_FALSE;
  session->AtCommit(
      [=](database::Session& last) {
        std::string orderIds;
        for (const int32_t id : slip->orderIds)
          orderIds += (orderIds.empty() ? "" : ",") + std::to_string(id);
        database::Statement both = PrepareNumberSlip(
            last, true, seriesKind, maxNumber, slipKind, slip->slipId,
            orderIds.empty() ? std::string() : ArrangementNotesWith(last.dialect()));
        if (!orderIds.empty())
          both.Bind(6, com::Variant(orderIds));
        both.RunAnswering([numbered](std::optional<std::string> value) {
          int32_t number = 0;
          if (value)
            std::from_chars(value->data(), value->data() + value->size(), number);
          numbered(number);
        });
      },
      "NDen|" + std::to_string(seriesKind) + "|0");
  return com::S_OK;
}

[[noreturn]] void NoSlip(int16_t slipKind, int32_t slipId) {
  ThrowFailure(com::E_FAIL,
               "No slip " + std::to_string(slipId) + " of kind " + std::to_string(slipKind));
}

}  // namespace

HRESULT SlipNumberTableComponent::TakeNextNumber(const std::string& /*userContext*/,
                                                 int16_t seriesKind, int32_t maxNumber,
                                                 int32_t& number) {
  number = 0;
  return ComponentCall::Run(kInfo, ISlipNumberSeries::kIid, [&] {
    auto session = database::Database::ThreadSession();
    number = TakeNext(*session, seriesKind, maxNumber);
    return com::S_OK;
  });
}

HRESULT SlipNumberTableComponent::TakeNumberForSlip(const std::string& /*userContext*/,
                                                    int16_t seriesKind, int32_t maxNumber,
                                                    int16_t slipKind, int32_t slipId,
                                                    int32_t& number) {
  number = 0;
  return ComponentCall::Run(kInfo, ISlipNumberSeries::kIid, [&] {
    auto session = database::Database::ThreadSession();
    const database::Dialect& dialect = session->dialect();
    if (!dialect.WritesInWith()) {
      // One writer at a time holds the whole database: two statements lock nothing longer.
      const int32_t taken = TakeNext(*session, seriesKind, maxNumber);
      database::Statement set = session->Prepare(SlipNumberUpdate(dialect, slipKind, 1));
      set.Bind(1, com::Variant(taken))
          .Bind(2, com::Variant(slipId))
          .Bind(3, com::Variant(slipKind));
      set.Execute();
      if (session->ChangedRows() == 0)
        NoSlip(slipKind, slipId);
      number = taken;
      return com::S_OK;
    }
    // The header takes the number the series stores, in the same statement.
    database::Statement both =
        PrepareNumberSlip(*session, false, seriesKind, maxNumber, slipKind, slipId);
    if (!both.Step())
      NoSlip(slipKind, slipId);
    number = both.Get(0).ToI4();
    both.Reset();
    return com::S_OK;
  });
}

HRESULT SlipNumberTableComponent::TakeNumberForSlipAtCommit(const std::string& /*userContext*/,
                                                            int16_t seriesKind, int32_t maxNumber,
                                                            int16_t slipKind, int32_t slipId,
                                                            std::function<void(int32_t)> numbered) {
  return ComponentCall::Run(kInfo, ISlipNumberSeries::kIid, [&] {
    auto slip = std::make_shared<ArrangementToNumber>();
    slip->slipId = slipId;
    return NumberAtCommit(seriesKind, maxNumber, slipKind, std::move(slip), std::move(numbered));
  });
}

HRESULT SlipNumberTableComponent::TakeArrangementNumberAtCommit(
    const std::string& /*userContext*/, int16_t seriesKind, int32_t maxNumber,
    std::shared_ptr<const ArrangementToNumber> slip, std::function<void(int32_t)> numbered) {
  return ComponentCall::Run(kInfo, ISlipNumberSeries::kIid, [&] {
    if (!slip)
      return com::E_POINTER;
    return NumberAtCommit(seriesKind, maxNumber, kArrangementSlipKind, std::move(slip),
                          std::move(numbered));
  });
}

HRESULT SlipNumberTableComponent::RaiseNumber(const std::string& /*userContext*/,
                                              int16_t seriesKind, int32_t number) {
  return ComponentCall::Run(kInfo, ISlipNumberSeries::kIid, [&] {
    auto session = database::Database::ThreadSession();
    const Names n = NamesOn(session->dialect());
    database::Statement raise = session->Prepare(
        Upsert(n, n.number + " = excluded." + n.number + " WHERE " + n.table + "." + n.number +
                      " < excluded." + n.number + " OR " + n.table + "." + n.number + " IS NULL"));
    raise.Bind(1, com::Variant(seriesKind)).Bind(2, com::Variant(number));
    raise.Execute();
    return com::S_OK;
  });
}

}  // namespace components
