#include "platform/components/tables/SlipNumberTableComponent.h"

#include <string>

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

}  // namespace

HRESULT SlipNumberTableComponent::TakeNextNumber(const std::string& /*userContext*/,
                                                 int16_t seriesKind, int32_t maxNumber,
                                                 int32_t& number) {
  number = 0;
  return ComponentCall::Run(kInfo, ISlipNumberSeries::kIid, [&] {
    auto session = database::Database::ThreadSession();
    const Names n = NamesOn(session->dialect());
    const std::string stored = n.table + "." + n.number;
    database::Statement next =
        session->Prepare(Upsert(n, n.number + " = CASE WHEN " + stored + " < 0 OR " + stored +
                                       " >= " + n.p3 + " THEN 1 " + "ELSE " + stored + " + 1 END") +
                         " RETURNING " + n.number);
    next.Bind(1, com::Variant(seriesKind)).Bind(2, com::Variant(int32_t{1}));
    next.Bind(3, com::Variant(maxNumber));
    if (!next.Step())
      ThrowFailure(com::E_FAIL, "The numbering series answered no number");
    number = next.Get(0).ToI4();
    next.Reset();
    return com::S_OK;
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
