#include "client/transfer/JucExport.h"

#include <map>
#include <string_view>

#include "client/transfer/JucItems.h"
#include "platform/com/Text.h"
#include "platform/com/Variant.h"
#include "platform/database/Database.h"
#include "platform/database/Session.h"
#include "platform/database/Statement.h"

namespace transfer {

namespace {

constexpr int16_t kOrderReceived = 80;
constexpr int32_t kTaxLine = 7;
constexpr int32_t kNewestVersion = 4;

// Retired and replaced slips are not exported.
constexpr std::string_view kSlipQuery =
    "SELECT h.NJuchID, h.NJuchYmd1, h.NJuchYmd2, h.NJuchDenno, h.NJuchLink1OldID, h.NJuchTanmei, "
    "h.NJuchTanOldID, h.NJuchBmnOldID, h.NJuchCykOldID, h.NJuchTekmei, "
    "h.NJuchInt1, h.NJuchInt2, h.NJuchInt3, h.NJuchInt4, h.NJuchInt5, "
    "h.NJuchMoney1, h.NJuchMoney2, h.NJuchMoney3, h.NJuchMoney4, h.NJuchMoney5, "
    "h.NJuchChar1, h.NJuchChar2, h.NJuchChar3, "
    "d.NJucdEda, d.NJucdNSmsmOldID, d.NJucdMkbn, d.NJucdTax, d.NJucdTaxRate, d.NJucdKomi, "
    "d.NJucdMei, d.NJucdKikaku, d.NJucdColor, d.NJucdSize, d.NJucdNEmsSoOldID, d.NJucdIri, "
    "d.NJucdHako, d.NJucdSuryo, d.NJucdTani, d.NJucdTanka, d.NJucdGentan, d.NJucdKingaku, "
    "d.NJucdGenka, d.NJucdBiko, d.NJucdBaitan, d.NJucdBaika, d.NJucdMark, d.NJucdHyo2, "
    "d.NJucdArari, d.NJucdSotozei, d.NJucdUchizei, d.NJucdTaxCode, d.NJucdTaxRateShi, "
    "d.NJucdSumiFlg, d.NJucdSItem1, d.NJucdSItem2, d.NJucdSItem3, d.NJucdUItem1, d.NJucdUItem2, "
    "d.NJucdUItem3, d.NJucdPj1ID, d.NJucdPj2ID, d.NJucdPj3ID, "
    "d.NJucdInt1, d.NJucdInt2, d.NJucdInt3, d.NJucdInt4, d.NJucdInt5, "
    "d.NJucdMoney1, d.NJucdMoney2, d.NJucdMoney3, d.NJucdMoney4, d.NJucdMoney5, "
    "d.NJucdChar1, d.NJucdChar2, d.NJucdChar3 "
    "FROM NJuch h JOIN NJucd d ON d.NJucdNHedID = h.NJuchID "
    "WHERE h.NJuchDkbn = ? AND h.NJuchConditionClass NOT IN (9, 10) "
    "AND h.NJuchYmd1 >= ? AND h.NJuchYmd1 <= ? AND h.NJuchDenno >= ? AND h.NJuchDenno <= ? "
    "ORDER BY h.NJuchDenno, h.NJuchID, d.NJucdEda, d.NJucdID";

// A stored text as the file holds it: the blank of an unfilled column is no value.
std::string TextOf(const com::Variant& value) {
  if (value.IsNull() || value.IsEmpty())
    return {};
  return com::text::TrimRightBlanks(value.ToText());
}

// A number; 0 stays "0".
std::string NumberOf(const com::Variant& value) {
  return value.IsNull() || value.IsEmpty() ? std::string("0") : value.ToText();
}

// The code of a master row by its id, read once a run.
class Codes {
 public:
  Codes(database::Session& session, std::string_view sql) : session_(session), sql_(sql) {}
  std::string Of(int32_t id) {
    if (id == 0)
      return {};
    const auto found = known_.find(id);
    if (found != known_.end())
      return found->second;
    database::Statement query = session_.Prepare(sql_);
    query.Bind(1, com::Variant(id));
    std::string code = query.Step() ? TextOf(query.Get(0)) : std::string();
    return known_.emplace(id, std::move(code)).first->second;
  }

 private:
  database::Session& session_;
  std::string sql_;
  std::map<int32_t, std::string> known_;
};

struct MasterCodes {
  explicit MasterCodes(database::Session& s)
      : customers(s, "SELECT NTmsmTcd FROM NTmsm WHERE NTmsmOldID = ? ORDER BY NTmsmID"),
        employees(s,
                  "SELECT EmployeeCode FROM Employee WHERE EmployeeOldID = ? ORDER BY EmployeeID"),
        departments(s, "SELECT SoshikiCode FROM Soshiki WHERE SoshikiOldID = ? ORDER BY SoshikiID"),
        products(s, "SELECT NSmsmScd FROM NSmsm WHERE NSmsmOldID = ? ORDER BY NSmsmID"),
        warehouses(s, "SELECT NEmsCode FROM NEms WHERE NEmsOldID = ? ORDER BY NEmsID"),
        projects(s, "SELECT PjCode FROM Pj WHERE PjID = ?") {}
  Codes customers, employees, departments, products, warehouses, projects;
};

// Within [from, to], an empty end leaving that side open.
bool InRange(const std::string& code, const std::string& from, const std::string& to) {
  return (from.empty() || code >= from) && (to.empty() || code <= to);
}

int32_t Bound(int32_t value, int32_t open) {
  return value > 0 ? value : open;
}

// The row's values in the item order of the record (item n at index n - 1).
std::vector<std::string> LineOf(const database::Statement& row, MasterCodes& codes) {
  std::vector<std::string> v(juc::kItemCount);
  int column = 0;
  const auto next = [&]() { return row.Get(++column); };
  const auto set = [&](int32_t item, std::string value) { v[item - 1] = std::move(value); };
  v[0] = std::to_string(kNewestVersion);
  set(2, "0");
  set(juc::kOrderDate, NumberOf(next()));
  const int32_t delivery = next().ToI4();
  set(juc::kDeliveryDate, delivery != 0 ? std::to_string(delivery) : std::string());
  set(juc::kOrderNumber, NumberOf(next()));
  set(juc::kCustomer, codes.customers.Of(next().ToI4()));
  set(juc::kContactName, TextOf(next()));
  set(juc::kEmployee, codes.employees.Of(next().ToI4()));
  set(juc::kDepartment, codes.departments.Of(next().ToI4()));
  set(juc::kDirectDelivery, codes.customers.Of(next().ToI4()));
  set(juc::kRemark, TextOf(next()));
  for (int32_t i = 0; i < 5; ++i)
    set(juc::kHeaderInt1 + i, NumberOf(next()));
  for (int32_t i = 0; i < 5; ++i)
    set(juc::kHeaderMoney1 + i, NumberOf(next()));
  for (int32_t i = 0; i < 3; ++i)
    set(juc::kHeaderChar1 + i, TextOf(next()));
  set(27, NumberOf(next()));
  set(juc::kProduct, codes.products.Of(next().ToI4()));
  set(juc::kLineKind, NumberOf(next()));
  set(30, NumberOf(next()));
  set(31, NumberOf(next()));
  set(32, NumberOf(next()));
  for (const int32_t item : {juc::kProductName, juc::kSpec, juc::kColor, juc::kSize})
    set(item, TextOf(next()));
  set(juc::kWarehouse, codes.warehouses.Of(next().ToI4()));
  for (const int32_t item : {juc::kPack, juc::kBoxes, juc::kQuantity})
    set(item, NumberOf(next()));
  set(juc::kUnit, TextOf(next()));
  for (const int32_t item : {juc::kUnitPrice, juc::kCostPrice, juc::kAmount, juc::kCostAmount})
    set(item, NumberOf(next()));
  set(juc::kNote, TextOf(next()));
  for (const int32_t item : {juc::kSellingPrice, juc::kSellingAmount, juc::kOrderMark,
                             juc::kListPrice, juc::kMargin, 52, 53})
    set(item, NumberOf(next()));
  set(juc::kTaxCode, TextOf(next()));
  set(juc::kTaxCode + 1, NumberOf(next()));
  set(56, NumberOf(next()));
  for (int32_t i = 0; i < 6; ++i)
    set(juc::kProductItem1 + i, NumberOf(next()));
  for (const int32_t item : {juc::kProject1, juc::kProject2, juc::kProject3})
    set(item, codes.projects.Of(next().ToI4()));
  for (int32_t i = 0; i < 5; ++i)
    set(juc::kLineInt1 + i, NumberOf(next()));
  for (int32_t i = 0; i < 5; ++i)
    set(juc::kLineMoney1 + i, NumberOf(next()));
  for (int32_t i = 0; i < 3; ++i)
    set(juc::kLineChar1 + i, TextOf(next()));
  return v;
}

}  // namespace

std::vector<ExportImageProducer::Slip> ReadJucSlips(const ExportImageProducer::Conditions& c) {
  database::Session& session = *database::Database::ThreadSession();
  MasterCodes codes(session);
  database::Statement rows = session.Prepare(kSlipQuery);
  rows.Bind(1, com::Variant(kOrderReceived));
  rows.Bind(2, com::Variant(Bound(c.dateFrom, 0)));
  rows.Bind(3, com::Variant(Bound(c.dateTo, 99'991'231)));
  rows.Bind(4, com::Variant(Bound(c.slipFrom, 0)));
  rows.Bind(5, com::Variant(Bound(c.slipTo, 99'999'999)));
  std::vector<ExportImageProducer::Slip> slips;
  int32_t lastId = 0;
  bool taking = false;
  bool productMatched = false;
  const auto finish = [&] {
    const bool productRange = !c.productFrom.empty() || !c.productTo.empty();
    if (taking && (slips.back().lines.empty() || (productRange && !productMatched)))
      slips.pop_back();
  };
  while (rows.Step()) {
    if (rows.Get(25).ToI4() == kTaxLine)
      continue;
    const int32_t id = rows.Get(0).ToI4();
    std::vector<std::string> line = LineOf(rows, codes);
    if (id != lastId) {
      finish();
      lastId = id;
      productMatched = false;
      taking = InRange(line[juc::kDepartment - 1], c.departmentFrom, c.departmentTo) &&
               InRange(line[juc::kEmployee - 1], c.employeeFrom, c.employeeTo) &&
               InRange(line[juc::kCustomer - 1], c.partnerFrom, c.partnerTo);
      if (taking)
        slips.push_back({rows.Get(3).ToI4(), {}});
    }
    if (!taking)
      continue;
    productMatched = productMatched || InRange(line[juc::kProduct - 1], c.productFrom, c.productTo);
    slips.back().lines.push_back(std::move(line));
  }
  finish();
  return slips;
}

}  // namespace transfer
