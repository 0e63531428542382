#include "platform/components/services/UserKeyLookup.h"

#include "platform/database/Database.h"
#include "platform/database/SchemaCatalogue.h"
#include "platform/database/Session.h"
#include "platform/database/Statement.h"
#include "platform/database/TableQuery.h"

namespace components {
namespace {

// FNV-1a over the UTF-8 bytes: the same name gives the same key in every process and release.
int32_t MadeKey(const std::string& account) {
  uint32_t hash = 2166136261u;
  for (const unsigned char c : account) {
    hash ^= c;
    hash *= 16777619u;
  }
  return UserKeyLookup::kMadeKeyBase | static_cast<int32_t>(hash & 0x3FFFFFFFu);
}

}  // namespace

HRESULT UserKeyLookup::GetUserKey(const std::string& account, int32_t& key) {
  key = 0;
  return ComponentCall::Run(kInfo, IUserKeyLookup::kIid, [&] {
    if (account.empty())
      ThrowFailure(com::E_INVALIDARG, "No account name for a user key");
    const database::TableDefinition& table = database::SchemaCatalogue::Instance().Table("SysUser");
    database::TableQuery user(table);
    user.Where("SysUserID", com::Variant(account));
    auto session = database::Database::ThreadSession();
    database::Statement rows = user.Prepare(*session);
    int32_t stored = 0;
    if (rows.Step()) {
      const com::Variant value = rows.Get(table.ColumnIndex("SysUserKey"));
      stored = value.IsNull() ? 0 : value.ToI4();
    }
    key = stored > 0 && stored < kMadeKeyBase ? stored : MadeKey(account);
    return com::S_OK;
  });
}

}  // namespace components
