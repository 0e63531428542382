#include "platform/components/tables/SlipNumberUpdate.h"

#include "platform/database/Dialect.h"

namespace components {
namespace {

struct HeaderNames {
  const char* table;
  const char* id;
  const char* kind;
  const char* number;
};

// A shipment's and an arrangement's header are their own tables'; every other kind numbered here
// is a sales slip's.
HeaderNames HeaderOfKind(int16_t slipKind) {
  if (slipKind == kShipmentSlipKind)
    return {"NSykh", "NSykhID", "NSykhDkbn", "NSykhDenno"};
  if (slipKind == kArrangementSlipKind)
    return {"HanTehai", "HanTehaiID", "HanTehaiDkbn", "HanTehaiDenno"};
  return {"NDfh", "NDfhID", "NDfhDkbn", "NDfhDenno"};
}

// The header is found by its id alone; its kind is only compared (the unary plus keeps the
// kind's index out of it). A plan PostgreSQL made and kept while the table was small could
// otherwise walk every header of the kind to find the one, and does so holding the series row
// that every writer of the kind waits for.
std::string Update(const database::Dialect& dialect, int16_t slipKind, const std::string& number,
                   const std::string& from, int first) {
  const HeaderNames h = HeaderOfKind(slipKind);
  return "UPDATE " + dialect.QuoteIdentifier(h.table) + " SET " +
         dialect.QuoteIdentifier(h.number) + " = " + number + from + " WHERE " +
         dialect.QuoteIdentifier(h.id) + " = " + dialect.Parameter(first) + " AND +" +
         dialect.QuoteIdentifier(h.kind) + " = " + dialect.Parameter(first + 1);
}

}  // namespace

std::string SlipNumberUpdate(const database::Dialect& dialect, int16_t slipKind, int first) {
  return Update(dialect, slipKind, dialect.Parameter(first), "", first + 1);
}

std::string SlipNumberUpdateFrom(const database::Dialect& dialect, int16_t slipKind,
                                 const std::string& value, const std::string& from, int first) {
  return Update(dialect, slipKind, value, " FROM " + from, first);
}

std::string SlipNumberColumn(int16_t slipKind) {
  return HeaderOfKind(slipKind).number;
}

}  // namespace components
