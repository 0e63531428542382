// Makes an account a user of the test's company, so that business calls made in its name get a
// user context. No rights are granted: a case that needs rights adds its UserAuthority rows.
#pragma once

#include <string>

#include "platform/com/Variant.h"
#include "platform/database/Database.h"
#include "platform/database/Session.h"
#include "platform/database/Statement.h"

namespace nuvo_test {

inline void AddSiteUser(const std::string& account) {
  auto session = database::Database::ThreadSession();
  database::Statement insert = session->Prepare(
      "INSERT INTO SysUser (SysUserID, SysUserShortName, SysUserKey) SELECT ?, ?, "
      "(SELECT COALESCE(MAX(SysUserKey), 0) + 1 FROM SysUser) WHERE NOT EXISTS "
      "(SELECT 1 FROM SysUser WHERE SysUserID = ?)");
  insert.Bind(1, com::Variant(account));
  insert.Bind(2, com::Variant(account));
  insert.Bind(3, com::Variant(account));
  insert.Execute();
}

}  // namespace nuvo_test
