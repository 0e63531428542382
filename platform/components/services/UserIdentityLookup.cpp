#include "platform/components/services/UserIdentityLookup.h"

#include "platform/ado/Recordset.h"
#include "platform/database/Database.h"
#include "platform/database/SchemaCatalogue.h"
#include "platform/database/Session.h"
#include "platform/database/Statement.h"
#include "platform/database/TableQuery.h"

namespace components {

HRESULT UserIdentityLookup::GetRights(const std::string& account, int32_t programNumber,
                                      const std::string& /*text*/, int32_t& flags) {
  flags = 0;
  return ComponentCall::Run(kInfo, IUserIdentityLookup::kIid, [&] {
    const database::TableDefinition& table =
        database::SchemaCatalogue::Instance().Table("UserAuthority");
    const int programColumn = table.ColumnIndex("UserAuthorityProgram");
    const int rightsColumn = table.ColumnIndex("UserAuthorityRights");
    database::TableQuery rights(table);
    rights.Where("UserAuthorityUserID", com::Variant(account));
    auto session = database::Database::ThreadSession();
    database::Statement rows = rights.Prepare(*session);
    // The program's own row wins over the row of program 0, which stands for every program.
    bool ownRow = false;
    while (rows.Step()) {
      const int32_t program = rows.Get(programColumn).ToI4();
      const com::Variant value = rows.Get(rightsColumn);
      const int32_t granted = value.IsNull() ? 0 : value.ToI4();
      if (program == programNumber) {
        flags = granted;
        ownRow = true;
      } else if (program == 0 && !ownRow) {
        flags = granted;
      }
    }
    return com::S_OK;
  });
}

HRESULT UserIdentityLookup::GetUserContext(const std::string& account, std::string& userContext) {
  userContext.clear();
  return ComponentCall::Run(kInfo, IUserIdentityLookup::kIid, [&] {
    if (account.empty())
      ThrowFailure(com::E_INVALIDARG, "No account name for a user context");
    // Only the company's users work in it: an account that is no user gets no context, and so
    // no business call (every one begins with its user context).
    database::TableQuery user(database::SchemaCatalogue::Instance().Table("SysUser"));
    user.Where("SysUserID", com::Variant(account));
    auto session = database::Database::ThreadSession();
    // Read as a recordset: the call's later asks for its user's row (the user key) are answered
    // from it (ReadCache.h).
    if (user.Open(*session)->RecordCount() == 0) {
      ThrowFailure(com::E_ACCESSDENIED,
                   "ログインアカウント「" + account + "」は利用者として登録されていません。");
    }
    userContext = "Account=" + account;
    return com::S_OK;
  });
}

}  // namespace components
