// The order slip server's tests: a fresh NUVO_HOME with the schema, the components module, the
// NuvNJucRegist module and the sales slip server registered, the caller "tanaka", and helpers to
// put order slips and the slips that refer to them into the tables and read them back.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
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
#include "platform/complus/TestCaller.h"
#include "platform/database/Database.h"
#include "platform/database/Session.h"
#include "platform/database/Statement.h"
#include "platform/win/Registry.h"
#include "server/order/NuvNJucRegistInterfaces.h"
#include "support/SiteUser.h"
#include "support/TempHome.h"

namespace njuc_test {

using Column = std::pair<std::string_view, com::Variant>;

inline com::Variant I2(int v) {
  return com::Variant(static_cast<int16_t>(v));
}
inline com::Variant I4(int32_t v) {
  return com::Variant(v);
}
// An amount in whole units, or as its text ("0.08").
inline com::Variant Cy(int64_t units) {
  return com::Variant(com::Currency::Int(units));
}
inline com::Variant Cy(std::string_view amount) {
  return com::Variant(com::Currency::Text(amount));
}
inline com::Variant Txt(std::string_view text) {
  return com::Variant(text);
}
// A value as a test shows it: "NULL", "EMPTY" or its text.
inline std::string Shown(const com::Variant& value) {
  return value.IsNull() ? "NULL" : value.IsEmpty() ? "EMPTY" : value.ToText();
}

// The order date of the slips the tests register, and the end of an open period.
inline constexpr int32_t kSlipDate = 20240510;
inline constexpr int32_t kOpen = 99991231;

class OrderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    database::Database::CreateSchema();
    ASSERT_EQ(com::RegisterModule(NUVO_COMPONENTS_MODULE_PATH), com::S_OK);
    ASSERT_EQ(com::RegisterModule(NUVO_NDFREGIST_MODULE_PATH), com::S_OK);
    ASSERT_EQ(com::RegisterModule(NUVO_NJUCREGIST_MODULE_PATH), com::S_OK);
    complus::testing::SetCallerAccountName("tanaka");
    nuvo_test::AddSiteUser("tanaka");
    com::GetErrorInfo();
  }
  void TearDown() override {
    complus::testing::SetCallerAccountName(std::nullopt);
    database::Database::CloseThreadSession();
  }

  // A class of the module as a client reaches it: by ProgID through the class registry. One
  // that cannot be created ends the test (as an exception) rather than handing back null.
  template <class T>
  static com::ComPtr<T> Create(const char* progId) {
    com::ComPtr<T> object;
    const com::HRESULT hr = com::CreateInstance(progId, object);
    if (com::FAILED(hr) || !object)
      throw com::ComError(hr, std::string(progId) + " cannot be created");
    return object;
  }
  static com::ComPtr<nuvnjucregist::INUVONJucRegist> Regist() {
    return Create<nuvnjucregist::INUVONJucRegist>(nuvnjucregist::kProgIdNUVONJucRegist);
  }
  static com::ComPtr<nuvnjucregist::INUVONJucRead> Reader() {
    return Create<nuvnjucregist::INUVONJucRead>(nuvnjucregist::kProgIdNUVONJucRead);
  }
  static com::ComPtr<nuvnjucregist::INUVONJucRegistWrap> Wrap() {
    return Create<nuvnjucregist::INUVONJucRegistWrap>(nuvnjucregist::kProgIdNUVONJucRegistWrap);
  }

  static database::Session& session() { return *database::Database::ThreadSession(); }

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

  // A stored order slip header: number = id, dated 2024-05-10, unreflected, unless `more` says
  // otherwise (later columns win).
  static void InsertOrder(int32_t id, int16_t kind, std::vector<Column> more = {}) {
    std::vector<Column> columns = {
        {"NJuchID", I4(id)},         {"NJuchDkbn", I2(kind)},        {"NJuchDenno", I4(id)},
        {"NJuchYmd1", I4(20240510)}, {"NJuchConditionClass", I2(0)}, {"NJuchCheckDate", I4(0)},
        {"NJuchCloseDate", I4(0)}};
    Merge(columns, std::move(more));
    Insert("NJuch", columns);
  }
  // A stored line of an order slip.
  static void InsertOrderLine(int32_t id, int32_t slipId, int16_t kind, int16_t lineNumber) {
    Insert("NJucd", {{"NJucdID", I4(id)},
                     {"NJucdNHedID", I4(slipId)},
                     {"NJucdDkbn", I2(kind)},
                     {"NJucdEda", I2(lineNumber)},
                     {"NJucdFusenFlag", I2(0)},
                     {"NJucdFusenString", com::Variant("")},
                     {"NJucdConditionClass", I2(0)}});
  }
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

  // The first column of the first row of a query (VT_EMPTY when there is no row).
  static com::Variant Value(const std::string& sql) {
    database::Statement query = session().Prepare(sql);
    return query.Step() ? query.Get(0) : com::Variant();
  }

  static void SetServerDword(std::string_view name, uint32_t value) {
    win::Registry::SetDword(win::RegistryRoot::LocalMachine, "SOFTWARE\\Nuv\\NUVO\\SERVER", name,
                            value);
  }

  // The error log's text so far ("" before the first entry).
  std::string ErrorLog() const {
    std::ifstream file(std::filesystem::path(home_.path()) / "Logs" / "error.log");
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
  }
  // The description of this thread's error information ("" without any); takes it.
  static std::string LastError() {
    const auto info = com::GetErrorInfo();
    return info ? info->description : std::string();
  }

  nuvo_test::TempHome home_;
};

}  // namespace njuc_test
