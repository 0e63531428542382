// A fresh NUVO_HOME with the schema created, the NuvoComponents module registered there, and
// helpers to create components by CLSID and to read rows back.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "platform/classes/ClassRegistry.h"
#include "platform/com/ErrorInfo.h"
#include "platform/database/Database.h"
#include "platform/database/SchemaCatalogue.h"
#include "platform/database/Session.h"
#include "platform/database/Statement.h"
#include "support/TempHome.h"

namespace nuvo_test {

class ComponentsFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    database::Database::CreateSchema();
    ASSERT_EQ(com::RegisterModule(NUVO_COMPONENTS_MODULE_PATH), com::S_OK);
  }
  void TearDown() override { database::Database::CloseThreadSession(); }

  // The component's interface T, created through the class registry.
  template <class T>
  com::ComPtr<T> Create(const com::CLSID& clsid) {
    com::ComPtr<T> object;
    const com::HRESULT hr = com::CreateInstance(clsid, object);
    EXPECT_EQ(hr, com::S_OK) << "creating " << clsid;
    return object;
  }

  database::Session& session() { return *database::Database::ThreadSession(); }

  // One value of a query without parameters on the thread's session.
  com::Variant Scalar(const std::string& sql) {
    database::Statement statement = session().Prepare(sql);
    EXPECT_TRUE(statement.Step()) << sql;
    return statement.Get(0);
  }
  int64_t Count(const std::string& table, const std::string& where = "") {
    const com::Variant n =
        Scalar("SELECT COUNT(*) FROM " + table + (where.empty() ? "" : " WHERE " + where));
    return n.vt() == com::VT_I4 ? n.i4() : n.integer();
  }
  // Rows as committed, seen through a session of its own.
  int64_t CommittedCount(const std::string& table) {
    auto other = database::Database::Open();
    auto count = other->Prepare("SELECT COUNT(*) FROM " + table);
    count.Step();
    return count.Get(0).i4();
  }

  // The description the last failing call left (taken).
  static std::string LastError() {
    const auto info = com::GetErrorInfo();
    return info ? info->description : std::string();
  }

  TempHome home_;
};

}  // namespace nuvo_test
