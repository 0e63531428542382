/*
 * Reads stored slips and turns them into lines of the import record. ReadSlips binds the date and
 * number limits into the query, lets the slip type's lineOf build a line from each joined row, and
 * gathers consecutive rows with the same id into one slip. LineFill helps to build such a line by
 * walking the columns in order, while MasterCodes translates ids to codes. The code ranges are
 * compared here, after that translation, and not in the SQL.
 */
#include "client/transfer/SlipExport.h"

#include "platform/com/Text.h"
#include "platform/database/Database.h"
#include "platform/database/Session.h"
#include "platform/database/Statement.h"

namespace transfer::slipexport {

namespace {

constexpr int32_t kTaxLine = 7;

// Within [from, to], an empty end leaving that side open.
bool InRange(const std::string& code, const std::string& from, const std::string& to) {
  // Compares as text, so "0100" lies before "0200" but "9" lies after "10".
  return (from.empty() || code >= from) && (to.empty() || code <= to);
}

// Zero or a negative value means the limit was not given.
int32_t Bound(int32_t value, int32_t open) {
  return value > 0 ? value : open;
}

}  // namespace

std::string TextOf(const com::Variant& value) {
  if (value.IsNull() || value.IsEmpty())
    return {};
  return com::text::TrimRightBlanks(value.ToText());
}

std::string NumberOf(const com::Variant& value) {
  return value.IsNull() || value.IsEmpty() ? std::string("0") : value.ToText();
}

std::string NumberOrEmpty(const com::Variant& value) {
  const std::string text = NumberOf(value);
  // Null and empty have already become "0", so they end up empty too.
  return text == "0" ? std::string() : text;
}

std::string Codes::Of(int32_t id) {
  if (id == 0)
    return {};
  const auto found = known_.find(id);
  if (found != known_.end())
    return found->second;
  database::Statement query = session_.Prepare(sql_);
  query.Bind(1, com::Variant(id));
  // A missing row is remembered as an empty code, so the same id is not queried again.
  std::string code = query.Step() ? TextOf(query.Get(0)) : std::string();
  return known_.emplace(id, std::move(code)).first->second;
}

LineFill::LineFill(const database::Statement& row, int32_t itemCount, std::string version)
    : row_(row), values_(static_cast<size_t>(itemCount)) {
  // Item 1 is the data version, so itemCount must be at least 1. The row is held by reference and
  // has to stay on its current record while the line is filled.
  values_[0] = std::move(version);
}

com::Variant LineFill::Next() {
  // Counts up before reading, so the first call gives column 1; column 0 holds the slip's id.
  return row_.Get(++column_);
}

// The list follows the column order: as the first call, Numbers({4, 5}) puts column 1 into item 4
// and column 2 into item 5.
void LineFill::Numbers(std::initializer_list<int32_t> items) {
  for (const int32_t item : items)
    Set(item, NumberOf(Next()));
}

void LineFill::Texts(std::initializer_list<int32_t> items) {
  for (const int32_t item : items)
    Set(item, TextOf(Next()));
}

void LineFill::Code(int32_t item, Codes& codes) {
  Set(item, codes.Of(Next().ToI4()));
}

// Where several rows share an old id, the ordering makes the one with the lowest own id count.
// Projects are looked up by their own id and need no order.
MasterCodes::MasterCodes(database::Session& s)
    : customers(s, "SELECT NTmsmTcd FROM NTmsm WHERE NTmsmOldID = ? ORDER BY NTmsmID"),
      suppliers(s, "SELECT NRmsmRcd FROM NRmsm WHERE NRmsmOldID = ? ORDER BY NRmsmID"),
      employees(s, "SELECT EmployeeCode FROM Employee WHERE EmployeeOldID = ? ORDER BY EmployeeID"),
      departments(s, "SELECT SoshikiCode FROM Soshiki WHERE SoshikiOldID = ? ORDER BY SoshikiID"),
      products(s, "SELECT NSmsmScd FROM NSmsm WHERE NSmsmOldID = ? ORDER BY NSmsmID"),
      warehouses(s, "SELECT NEmsCode FROM NEms WHERE NEmsOldID = ? ORDER BY NEmsID"),
      projects(s, "SELECT PjCode FROM Pj WHERE PjID = ?"),
      accounts(s, "SELECT AccountCode FROM Account WHERE AccountOldID = ? ORDER BY AccountID") {}

std::vector<ExportImageProducer::Slip> ReadSlips(const SlipQuery& query,
                                                 const ExportImageProducer::Conditions& c) {
  database::Session& session = *database::Database::ThreadSession();
  MasterCodes codes(session);
  database::Statement rows = session.Prepare(query.sql);
  rows.Bind(1, com::Variant(query.kind));
  rows.Bind(2, com::Variant(Bound(c.dateFrom, 0)));
  rows.Bind(3, com::Variant(Bound(c.dateTo, 99'991'231)));
  rows.Bind(4, com::Variant(Bound(c.slipFrom, 0)));
  rows.Bind(5, com::Variant(Bound(c.slipTo, 99'999'999)));
  std::vector<ExportImageProducer::Slip> slips;
  int32_t lastId = 0;
  bool taking = false;
  bool productMatched = false;
  // Closes the slip just read and drops it again if a product range was given and no line matched.
  // It must run at each change of id and once more after the loop, or the last slip would escape
  // the test.
  const auto finish = [&] {
    const bool productRange =
        query.product != 0 && (!c.productFrom.empty() || !c.productTo.empty());
    if (taking && (slips.back().lines.empty() || (productRange && !productMatched)))
      slips.pop_back();
  };
  static const std::string kNoItem;
  const auto code = [](const std::vector<std::string>& line, int32_t item) -> const std::string& {
    return item > 0 ? line[static_cast<size_t>(item) - 1] : kNoItem;
  };
  while (rows.Step()) {
    // Skipped before a slip is opened, so a slip made up of tax lines alone never appears.
    if (rows.Get(query.lineKindColumn).ToI4() == kTaxLine)
      continue;
    const int32_t id = rows.Get(0).ToI4();
    std::vector<std::string> line = query.lineOf(rows, codes);
    // Relies on the query keeping a slip's rows together. The header codes repeat on each line, so
    // testing the first one is enough.
    if (id != lastId) {
      finish();
      lastId = id;
      productMatched = false;
      taking = InRange(code(line, query.department), c.departmentFrom, c.departmentTo) &&
               InRange(code(line, query.employee), c.employeeFrom, c.employeeTo) &&
               InRange(code(line, query.partner), c.partnerFrom, c.partnerTo);
      if (taking)
        slips.push_back({rows.Get(query.numberColumn).ToI4(), {}});
    }
    if (!taking)
      continue;
    // One matching line is enough to keep the whole slip. This has to come before the line is
    // moved away below.
    productMatched =
        productMatched || InRange(code(line, query.product), c.productFrom, c.productTo);
    slips.back().lines.push_back(std::move(line));
  }
  finish();
  return slips;
}

// The header part fills columns 0 to 22, so lineColumns starts at column 23. It is spliced in
// after a comma and must not be empty. SlipQuery keeps just a view of its SQL, so the returned
// string has to outlive the query.
std::string OrderSlipQuery(std::string_view lineColumns) {
  constexpr std::string_view kHeader =
      "SELECT h.NJuchID, h.NJuchYmd1, h.NJuchYmd2, h.NJuchDenno, h.NJuchLink1OldID, h.NJuchTanmei, "
      "h.NJuchTanOldID, h.NJuchBmnOldID, h.NJuchCykOldID, h.NJuchTekmei, "
      "h.NJuchInt1, h.NJuchInt2, h.NJuchInt3, h.NJuchInt4, h.NJuchInt5, "
      "h.NJuchMoney1, h.NJuchMoney2, h.NJuchMoney3, h.NJuchMoney4, h.NJuchMoney5, "
      "h.NJuchChar1, h.NJuchChar2, h.NJuchChar3, ";
  // Retired and replaced slips are not exported.
  constexpr std::string_view kFrom =
      " FROM NJuch h JOIN NJucd d ON d.NJucdNHedID = h.NJuchID "
      "WHERE h.NJuchDkbn = ? AND h.NJuchConditionClass NOT IN (9, 10) "
      "AND h.NJuchYmd1 >= ? AND h.NJuchYmd1 <= ? AND h.NJuchDenno >= ? AND h.NJuchDenno <= ? "
      "ORDER BY h.NJuchDenno, h.NJuchID, d.NJucdEda, d.NJucdID";
  return std::string(kHeader) + std::string(lineColumns) + std::string(kFrom);
}

}  // namespace transfer::slipexport
