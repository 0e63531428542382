// The shipment slip server's tests: a fresh NUVO_HOME with the schema, the components module, the
// sales slip server and the NuvNSykRegist module registered, the caller "tanaka", and helpers to
// put shipment slips, the masters they name and the caller's rights into the tables.
//
// ShipmentMastersTest adds a company whose masters are open from 2020 (kOpen ends them): customer
// 1001 (billed through itself), employee 1, department 101, products 501 and 502, warehouses 101
// ("W1") and the default warehouse 100 ("0000"), tax codes "14" (kind 2) and "13" (kind 1), and
// project 8 (no class).
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/classes/ClassRegistry.h"
#include "platform/com/ComPtr.h"
#include "platform/com/Currency.h"
#include "platform/com/ErrorInfo.h"
#include "platform/database/Statement.h"
#include "server/shipment/NuvNSykRegistInterfaces.h"
#include "support/SiteFixture.h"

namespace nsyk_test {

using Column = std::pair<std::string_view, com::Variant>;

inline constexpr int32_t kSlipDate = 20240510;
inline constexpr int32_t kOpen = 99991231;

inline com::Variant I2(int v) {
  return com::Variant(static_cast<int16_t>(v));
}
inline com::Variant I4(int32_t v) {
  return com::Variant(v);
}
inline com::Variant Text(std::string_view text) {
  return com::Variant(text);
}
inline com::Variant Cy(const char* amount) {
  return com::Variant(com::Currency::Text(amount));
}
// A value of a query's row: "NULL" for NULL and EMPTY, the type's number for a value without a
// text, else its text.
inline std::string Cell(const com::Variant& value) {
  if (value.IsNull() || value.IsEmpty())
    return "NULL";
  try {
    return value.ToText();
  } catch (const com::ComError&) {
    return "vt" + std::to_string(value.vt());
  }
}
// A value as a test compares it: "NULL", "EMPTY" or its text.
inline std::string Shown(const com::Variant& value) {
  return value.IsNull() ? "NULL" : value.IsEmpty() ? "EMPTY" : value.ToText();
}

inline nuvo_test::Site ShipmentSite(bool sampleCompany = false) {
  return {.schema = true,
          .sampleCompany = sampleCompany,
          .modules = {NUVO_COMPONENTS_MODULE_PATH, NUVO_NDFREGIST_MODULE_PATH,
                      NUVO_NSYKREGIST_MODULE_PATH},
          .caller = "tanaka"};
}

class ShipmentTest : public nuvo_test::SiteFixture {
 protected:
  explicit ShipmentTest(bool sampleCompany = false) : SiteFixture(ShipmentSite(sampleCompany)) {}

  // A class of the module as a client reaches it: by ProgID through the class registry. One
  // that cannot be created ends the test (as an exception) rather than handing back null.
  template <class T>
  static com::ComPtr<T> Make(const char* progId) {
    com::ComPtr<T> object;
    const com::HRESULT hr = com::CreateInstance(progId, object);
    if (com::FAILED(hr) || !object)
      throw com::ComError(hr, std::string(progId) + " cannot be created");
    return object;
  }
  static com::ComPtr<nuvnsykregist::INUVONSykRead> Reader() {
    return Make<nuvnsykregist::INUVONSykRead>(nuvnsykregist::kProgIdNUVONSykRead);
  }
  static com::ComPtr<nuvnsykregist::INUVONSykRegistWrap> Wrap() {
    return Make<nuvnsykregist::INUVONSykRegistWrap>(nuvnsykregist::kProgIdNUVONSykRegistWrap);
  }

  // One row of `table` with the columns given (the others NULL).
  static void Insert(std::string_view table, const std::vector<Column>& columns) {
    std::string names;
    std::string marks;
    for (const Column& column : columns) {
      names += (names.empty() ? "" : ", ") + std::string(column.first);
      marks += marks.empty() ? "?" : ", ?";
    }
    database::Statement insert = session().Prepare("INSERT INTO " + std::string(table) + " (" +
                                                   names + ") VALUES (" + marks + ")");
    int index = 1;
    for (const Column& column : columns)
      insert.Bind(index++, column.second);
    insert.Execute();
  }
  static void Execute(const std::string& sql) { session().Prepare(sql).Execute(); }
  // `more` replaces the columns of `columns` it names and adds the others.
  static void Merge(std::vector<Column>& columns, std::vector<Column> more) {
    for (Column& column : more) {
      bool replaced = false;
      for (Column& existing : columns) {
        if (existing.first == column.first) {
          existing.second = column.second;
          replaced = true;
        }
      }
      if (!replaced)
        columns.push_back(std::move(column));
    }
  }

  // A stored shipment slip header of kind 25: number = id, dated kSlipDate, reflected, neither
  // approved nor closed, unless `more` says otherwise.
  static void InsertShipment(int32_t id, std::vector<Column> more = {}) {
    std::vector<Column> columns = {{"NSykhID", I4(id)},
                                   {"NSykhDkbn", I2(25)},
                                   {"NSykhDenno", I4(id)},
                                   {"NSykhYmd1", I4(kSlipDate)},
                                   {"NSykhConditionClass", I2(1)},
                                   {"NSykhCheckDate", I4(0)},
                                   {"NSykhCheckUserID", Text("")},
                                   {"NSykhCloseUserID", Text("")},
                                   {"NSykhInputDate", I4(0)},
                                   {"NSykhInputUserID", Text("")}};
    Merge(columns, std::move(more));
    Insert("NSykh", columns);
  }
  // A stored line of shipment slip `slipId`: a goods line (kind 0), changed by `more`.
  static void InsertShipmentLine(int32_t id, int32_t slipId, int16_t lineNumber,
                                 std::vector<Column> more = {}) {
    std::vector<Column> columns = {
        {"NSykdID", I4(id)},          {"NSykdNHedID", I4(slipId)}, {"NSykdDkbn", I2(25)},
        {"NSykdEda", I2(lineNumber)}, {"NSykdMkbn", I2(0)},        {"NSykdConditionClass", I2(1)},
        {"NSykdNSmsmOldID", I4(0)},   {"NSykdNEmsSoOldID", I4(0)}, {"NSykdPj1ID", I4(0)},
        {"NSykdPj2ID", I4(0)},        {"NSykdPj3ID", I4(0)}};
    Merge(columns, std::move(more));
    Insert("NSykd", columns);
  }
  // The caller's rights on shipment slips (program 14): 0x1 change, 0x2 approve, 0x4 close.
  static void Grant(int32_t rights) {
    Execute("DELETE FROM UserAuthority WHERE UserAuthorityProgram = 14");
    Insert("UserAuthority", {{"UserAuthorityUserID", Text("tanaka")},
                             {"UserAuthorityProgram", I4(14)},
                             {"UserAuthorityRights", I4(rights)}});
  }

  // The error log's text so far ("" before the first entry).
  std::string ErrorLog() const {
    std::ifstream file(std::filesystem::path(home_.path()) / "Logs" / "error.log");
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
  }
};

class ShipmentMastersTest : public ShipmentTest {
 protected:
  void SetUp() override {
    ShipmentTest::SetUp();
    Insert("CompLast", {{"CompLastID", I4(1)},
                        {"CompLastStartDate", I4(20240401)},
                        {"CompLastHasuuWayHanbai", I2(0)},
                        {"CompLastHasuuWayShiire", I2(0)},
                        {"CompLastDenApproveModeSyukka", I2(0)}});
    Customer(1001, {});
    Insert("Employee", {{"EmployeeID", I4(1)},
                        {"EmployeeOldID", I4(1)},
                        {"EmployeeCode", Text("E1")},
                        {"EmployeeLastName", Text(" 山田 ")},
                        {"Employee1stName", Text("太郎")},
                        {"EmployeeRealStartDate", I4(20200101)},
                        {"EmployeeRealEndDate", I4(kOpen)}});
    Insert("Soshiki", {{"SoshikiID", I4(1)},
                       {"SoshikiOldID", I4(101)},
                       {"SoshikiCode", Text("S101")},
                       {"SoshikiName", Text("営業部")},
                       {"SoshikiRealStartDate", I4(20200101)},
                       {"SoshikiRealEndDate", I4(kOpen)}});
    Product(501, {{"NSmsmScd", Text("P501")}, {"NSmsmZkbn", I2(1)}, {"NSmsmKomi", I2(1)}});
    Product(502, {{"NSmsmScd", Text("P502")}, {"NSmsmZkbn", I2(2)}, {"NSmsmReducedTaxHan", I2(1)}});
    Warehouse(100, "0000", kOpen);
    Warehouse(101, "W1", kOpen);
    Insert("TaxRate",
           {{"TaxRateID", I4(1)}, {"TaxRateCode", Text("14")}, {"TaxRateCodeKbn", I2(2)}});
    Insert("TaxRate",
           {{"TaxRateID", I4(2)}, {"TaxRateCode", Text("13")}, {"TaxRateCodeKbn", I2(1)}});
    Insert("Pj", {{"PjID", I4(8)},
                  {"PjCode", Text("PJ8")},
                  {"PjName", Text("橋梁")},
                  {"PjStartDate", I4(20240101)},
                  {"PjEndDate", I4(kOpen)}});
  }

  // A customer open from 2020, billed through itself unless `more` says otherwise.
  static void Customer(int32_t id, std::vector<Column> more) {
    std::vector<Column> columns = {{"NTmsmID", I4(id)},
                                   {"NTmsmOldID", I4(id)},
                                   {"NTmsmOcdOldID", I4(id)},
                                   {"NTmsmTcd", Text("C" + std::to_string(id))},
                                   {"NTmsmRealStartDate", I4(20200101)},
                                   {"NTmsmRealEndDate", I4(kOpen)}};
    Merge(columns, std::move(more));
    Insert("NTmsm", columns);
  }
  static void Product(int32_t id, std::vector<Column> more) {
    std::vector<Column> columns = {{"NSmsmID", I4(id)},
                                   {"NSmsmOldID", I4(id)},
                                   {"NSmsmMkbn", I2(0)},
                                   {"NSmsmRealStartDate", I4(20200101)},
                                   {"NSmsmRealEndDate", I4(kOpen)},
                                   {"NSmsmKbnRealStartDate1", I4(20200101)},
                                   {"NSmsmKbnRealEndDate1", I4(kOpen)},
                                   {"NSmsmKbnRealStartDate2", I4(20200101)},
                                   {"NSmsmKbnRealEndDate2", I4(kOpen)},
                                   {"NSmsmKbnRealStartDate3", I4(20200101)},
                                   {"NSmsmKbnRealEndDate3", I4(kOpen)}};
    Merge(columns, std::move(more));
    Insert("NSmsm", columns);
  }
  // A warehouse (classification 1, kind 41) from 2020 until `end`.
  static void Warehouse(int32_t id, const char* code, int32_t end) {
    Insert("NEms", {{"NEmsID", I4(id)},
                    {"NEmsDkbn", I2(1)},
                    {"NEmsSkbn", I2(41)},
                    {"NEmsOldID", I4(id)},
                    {"NEmsCode", Text(code)},
                    {"NEmsRealStartDate", I4(20200101)},
                    {"NEmsRealEndDate", I4(end)}});
  }
};

}  // namespace nsyk_test
