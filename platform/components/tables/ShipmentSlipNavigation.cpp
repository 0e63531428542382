/*
 * Finds one shipment slip header: the last of a kind, or the nearest one on either side of a given
 * slip that meets the search conditions. Both searches collect their conditions in a `Where`,
 * which grows the SQL text and the list of values side by side, and `OpenFirst` then sorts by slip
 * ID and loads the first row. Values are bound by position, so they must be added in the order in
 * which their marks appear in the text. A condition that is empty or zero adds nothing.
 */
#include "platform/components/tables/ShipmentSlipNavigation.h"

#include <utility>
#include <vector>

#include "platform/com/Variant.h"
#include "platform/components/tables/ConditionRow.h"
#include "platform/database/Database.h"
#include "platform/database/Dialect.h"
#include "platform/database/RecordsetLoader.h"
#include "platform/database/SchemaCatalogue.h"
#include "platform/database/Session.h"
#include "platform/database/Statement.h"

namespace components {
namespace {

using com::Variant;

// The WHERE clause of one statement, condition by condition: every name is a constant of this
// file, every value a parameter.
class Where {
 public:
  explicit Where(const database::Dialect& dialect) : dialect_(dialect) {}

  // "<column> <op> ?" on the header table.
  void Compare(std::string_view column, std::string_view op, Variant value) {
    Add(Name(column) + " " + std::string(op) + " " + Bind(std::move(value)));
  }
  // Any text with `?` marks, each taking the next of `values`.
  void Add(std::string condition) {
    // The first condition opens the clause and later ones narrow it. As they are joined by AND, a
    // condition containing OR must bring its own brackets.
    sql_ += sql_.empty() ? " WHERE " : " AND ";
    sql_ += condition;
  }
  std::string Name(std::string_view name) const { return dialect_.QuoteIdentifier(name); }
  std::string Bind(Variant value) {
    values_.push_back(std::move(value));
    // The size is taken after the value is stored, so the first parameter is number 1, as
    // `OpenFirst` counts when binding.
    return dialect_.Parameter(static_cast<int>(values_.size()));
  }
  std::string Like(std::string_view column, const std::string& text) {
    return Name(column) + " LIKE " + Bind(Variant(ShipmentSlipNavigation::ContainsPattern(text))) +
           " ESCAPE '\\'";
  }

  const std::string& sql() const { return sql_; }
  const std::vector<Variant>& values() const { return values_; }

 private:
  // Held by reference, so the session that owns the dialect must outlive this object.
  const database::Dialect& dialect_;
  std::string sql_;
  std::vector<Variant> values_;
};

void Bounds(Where& where, const ado::Recordset& row, std::string_view column, std::string_view from,
            std::string_view to) {
  // Both ends are included, and 0 leaves an end open: from 100 to 0 gives just ">= 100".
  if (const int32_t low = ConditionNumber(row, from); low != 0)
    where.Compare(column, ">=", Variant(low));
  if (const int32_t high = ConditionNumber(row, to); high != 0)
    where.Compare(column, "<=", Variant(high));
}

void HeaderConditions(Where& where, const ado::Recordset& row) {
  Bounds(where, row, "NSykhYmd1", "NSykhYmd1F", "NSykhYmd1T");
  Bounds(where, row, "NSykhDenno", "NSykhDennoF", "NSykhDennoT");
  Bounds(where, row, "NSykhInputDate", "NSykhInputDateF", "NSykhInputDateT");
  if (const std::string user = ConditionText(row, "NSykhInputUserID"); !user.empty())
    where.Compare("NSykhInputUserID", "=", Variant(user));
  // The search codes are not the stored values: 1 looks for class 1, but 2 looks for class 0,
  // because a 0 in the search row means no filter.
  switch (ConditionNumber(row, "NSykhConditionClass")) {
    case 1:
      where.Compare("NSykhConditionClass", "=", Variant(int16_t{1}));
      break;
    case 2:
      where.Compare("NSykhConditionClass", "=", Variant(int16_t{0}));
      break;
    default:
      break;
  }
  // Approval is read from the check date: 1 finds slips that have one, 2 those where it is 0.
  switch (ConditionNumber(row, "NSykhApprovalType")) {
    case 1:
      where.Compare("NSykhCheckDate", "<>", Variant(int32_t{0}));
      break;
    case 2:
      where.Compare("NSykhCheckDate", "=", Variant(int32_t{0}));
      break;
    default:
      break;
  }
}

// The customer's code and name, over every version of the customer.
void CustomerConditions(Where& where, const ado::Recordset& row) {
  // Code and name each get their own subquery, so one version of a customer may match the code and
  // another the name.
  const std::string customers =
      "SELECT " + where.Name("NTmsmOldID") + " FROM " + where.Name("NTmsm") + " WHERE ";
  if (const std::string code = ConditionText(row, "NTmsmTcd"); !code.empty()) {
    where.Add(where.Name("NSykhLink1OldID") + " IN (" + customers + where.Name("NTmsmTcd") + " = " +
              where.Bind(Variant(code)) + ")");
  }
  if (const std::string name = ConditionText(row, "NSykhTmei"); !name.empty()) {
    // Bound in separate statements because C++ does not fix the order in which the operands of one
    // `+` chain are evaluated, and the values must follow the order of their marks.
    const std::string byName = where.Like("NTmsmPersonLastName", name);
    const std::string byShortName = where.Like("NTmsmShortName", name);
    where.Add(where.Name("NSykhLink1OldID") + " IN (" + customers + byName + " OR " + byShortName +
              ")");
  }
}

// A line's product code and a line's name.
void LineConditions(Where& where, const ado::Recordset& row) {
  // As with customers, the two conditions are tested apart: one line of the slip may carry the
  // product code and another the name.
  const std::string lines =
      "SELECT " + where.Name("NSykdNHedID") + " FROM " + where.Name("NSykd") + " WHERE ";
  if (const std::string code = ConditionText(row, "NSmsmScd"); !code.empty()) {
    where.Add(where.Name("NSykhID") + " IN (" + lines + where.Name("NSykdNSmsmOldID") +
              " IN (SELECT " + where.Name("NSmsmOldID") + " FROM " + where.Name("NSmsm") +
              " WHERE " + where.Name("NSmsmScd") + " = " + where.Bind(Variant(code)) + "))");
  }
  if (const std::string name = ConditionText(row, "NSykdMei"); !name.empty())
    where.Add(where.Name("NSykhID") + " IN (" + lines + where.Like("NSykdMei", name) + ")");
}

ado::RecordsetPtr OpenFirst(database::Session& session, const Where& where, bool descending) {
  const database::Dialect& dialect = session.dialect();
  const auto& headers = database::SchemaCatalogue::Instance().Table("NSykh");
  database::Statement statement = session.Prepare(
      "SELECT " + dialect.ColumnList(headers) + " FROM " + dialect.QuoteIdentifier(headers.name) +
      where.sql() + " ORDER BY " + dialect.QuoteIdentifier("NSykhID") +
      (descending ? " DESC" : " ASC") + " LIMIT 1");
  // Follows the order in which `Where` stored the values.
  int index = 1;
  for (const Variant& value : where.values())
    statement.Bind(index++, value);
  return database::RecordsetLoader::Load(statement, headers.name);
}

}  // namespace

std::string ShipmentSlipNavigation::ContainsPattern(std::string_view text) {
  std::string pattern = "%";
  for (const char c : text) {
    // Escapes the LIKE wildcards and the escape character itself, so they match literally: `5%_a`
    // becomes `%5\%\_a%`. `Like` names the same escape character in its SQL.
    if (c == '%' || c == '_' || c == '\\')
      pattern += '\\';
    pattern += c;
  }
  pattern += '%';
  return pattern;
}

ado::RecordsetPtr ShipmentSlipNavigation::Last(int16_t kind) {
  auto session = database::Database::ThreadSession();
  Where where(session->dialect());
  where.Compare("NSykhDkbn", "=", Variant(kind));
  return OpenFirst(*session, where, true);
}

ado::RecordsetPtr ShipmentSlipNavigation::Neighbour(int16_t kind, const ado::Recordset& conditions,
                                                    bool forward) {
  auto session = database::Database::ThreadSession();
  Where where(session->dialect());
  where.Compare("NSykhDkbn", "=", Variant(kind));
  // With slips 3, 5 and 9 and a start of 5, forward finds 9 and backward 3. Without a start,
  // forward begins at 3 and backward at 9.
  if (const int32_t from = ConditionNumber(conditions, "NSykhID"); from != 0)
    where.Compare("NSykhID", forward ? ">" : "<", Variant(from));
  HeaderConditions(where, conditions);
  CustomerConditions(where, conditions);
  LineConditions(where, conditions);
  // Forward sorts ascending and backward descending, so the first row is the nearest slip; the
  // opposite order would give the farthest.
  return OpenFirst(*session, where, !forward);
}

}  // namespace components
