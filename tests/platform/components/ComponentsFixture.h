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
#include "support/SiteFixture.h"

namespace nuvo_test {

class ComponentsFixture : public SiteFixture {
 protected:
  ComponentsFixture() : SiteFixture(Site{.modules = {NUVO_COMPONENTS_MODULE_PATH}}) {}

  // One value of a query without parameters on the thread's session.
  com::Variant Scalar(const std::string& sql) {
    database::Statement statement = session().Prepare(sql);
    EXPECT_TRUE(statement.Step()) << sql;
    return statement.Get(0);
  }
  // Rows as committed, seen through a session of its own.
  int64_t CommittedCount(const std::string& table) {
    auto other = database::Database::Open();
    auto count = other->Prepare("SELECT COUNT(*) FROM " + table);
    count.Step();
    return count.Get(0).i4();
  }
};

}  // namespace nuvo_test
