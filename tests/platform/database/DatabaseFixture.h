// A fresh NUVO_HOME with the schema created in its database, and this thread's session on it.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "platform/database/Database.h"
#include "platform/database/SchemaCatalogue.h"
#include "platform/database/Session.h"
#include "support/TempHome.h"

namespace nuvo_test {

class DatabaseFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    database::Database::CreateSchema();
    session_ = database::Database::ThreadSession();
  }
  void TearDown() override {
    session_.reset();
    database::Database::CloseThreadSession();
  }

  database::Session& session() { return *session_; }
  const database::SchemaCatalogue& catalogue() { return database::SchemaCatalogue::Instance(); }

  // Rows of a table, counted through a session of its own (sees only what was committed).
  int64_t CommittedRows(const std::string& table) {
    auto other = database::Database::Open();
    auto count = other->Prepare("SELECT COUNT(*) FROM " + table);
    count.Step();
    return count.Get(0).i4();
  }

  TempHome home_;
  std::shared_ptr<database::Session> session_;
};

}  // namespace nuvo_test
