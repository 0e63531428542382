// The registering class's tests: a fresh NUVO_HOME with the schema, the components module and
// the NuvNDfRegist module registered, the caller "tanaka", and helpers to put the rows a case
// needs into the tables and read them back.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "RegistSteps.h"
#include "platform/classes/ClassRegistry.h"
#include "platform/com/ComPtr.h"
#include "platform/com/ErrorInfo.h"
#include "platform/complus/ObjectContext.h"
#include "platform/complus/TestCaller.h"
#include "platform/database/Database.h"
#include "platform/database/Session.h"
#include "platform/database/Statement.h"
#include "platform/win/Registry.h"
#include "server/sales/NDfRegistInterface.h"
#include "server/sales/regist/NDfRegist.h"
#include "support/SiteFixture.h"
#include "support/SiteUser.h"
#include "support/TempHome.h"

namespace ndfregist_test {

using Column = std::pair<std::string_view, com::Variant>;

inline com::Variant I2(int v) {
  return com::Variant(static_cast<int16_t>(v));
}
inline com::Variant I4(int32_t v) {
  return com::Variant(v);
}
inline com::Variant Cy(double v) {
  return com::Variant(com::Currency::Double(v));
}

class RegistTest : public nuvo_test::SiteFixture {
 protected:
  RegistTest()
      : SiteFixture(
            nuvo_test::Site{.modules = {NUVO_COMPONENTS_MODULE_PATH, NUVO_NDFREGIST_MODULE_PATH},
                            .caller = "tanaka"}) {}

  // The registering class as a client reaches it: by ProgID through the class registry.
  // A class that cannot be created ends the test (as an exception) rather than handing back null.
  static com::ComPtr<nuvndfregist::INUVONDfRegist> CreateRegist() {
    com::ComPtr<nuvndfregist::INUVONDfRegist> regist;
    const com::HRESULT hr = com::CreateInstance("NUVOSVR.NUVONDfRegist.1", regist);
    if (com::FAILED(hr) || !regist)
      throw com::ComError(hr, "NUVOSVR.NUVONDfRegist.1 cannot be created");
    return regist;
  }
  // The registering steps, for a case that calls them one by one.
  static std::unique_ptr<RegistSteps> Services() { return std::make_unique<RegistSteps>(); }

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

  // A stored slip header: reflected, class 0, number = id, dated 2024-05-10, unless `more` says
  // otherwise (later columns win).
  static void InsertHeader(int32_t id, int16_t kind, std::vector<Column> more = {}) {
    std::vector<Column> columns = {
        {"NDfhID", I4(id)},        {"NDfhOldID", I4(id)},      {"NDfhDkbn", I2(kind)},
        {"NDfhDenku", I2(0)},      {"NDfhDenno", I4(id)},      {"NDfhConditionClass", I2(1)},
        {"NDfhRequestFlg", I2(0)}, {"NDfhYmd1", I4(20240510)}, {"NDfhYmd2", I4(20240510)}};
    Merge(columns, std::move(more));
    Insert("NDfh", columns);
  }
  // A stored line of a slip (line kind = the slip's kind unless `more` says otherwise).
  static void InsertLine(int32_t id, int32_t slipId, int16_t kind, int16_t lineNumber,
                         std::vector<Column> more = {}) {
    std::vector<Column> columns = {{"NDfID", I4(id)},       {"NDfNHedID", I4(slipId)},
                                   {"NDfDkbn", I2(kind)},   {"NDfEda", I2(lineNumber)},
                                   {"NDfFusenFlag", I2(0)}, {"NDfFusenString", com::Variant("")},
                                   {"NDfSumiFlg", I2(0)},   {"NDfConditionClass", I2(1)}};
    Merge(columns, std::move(more));
    Insert("NDf", columns);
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

  // The error log's text so far ("" before the first entry).
  std::string ErrorLog() const {
    std::ifstream file(std::filesystem::path(home_.path()) / "Logs" / "error.log");
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
  }

  // The company settings row: the journal closing date and the two fraction settings.
  static void InsertCompany(int32_t journalClose = 0, int16_t salesRounding = 0,
                            int16_t purchaseRounding = 0) {
    Insert("CompLast", {{"CompLastID", com::Variant(int32_t{1})},
                        {"CompLastSiwakeCloseDate", com::Variant(journalClose)},
                        {"CompLastHasuuWayHanbai", com::Variant(salesRounding)},
                        {"CompLastHasuuWayShiire", com::Variant(purchaseRounding)}});
  }
};

}  // namespace ndfregist_test
