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
    // Read as a recordset: a business call asks for its user's key more than once, and the
    // session answers the later asks from the row it read (ReadCache.h).
    const ado::RecordsetPtr rows = user.Open(*session);
    int32_t stored = 0;
    if (rows->RecordCount() > 0) {
      const com::Variant value = rows->GetValue(table.ColumnIndex("SysUserKey"));
      stored = value.IsNull() ? 0 : value.ToI4();
    }
    key = stored > 0 && stored < kMadeKeyBase ? stored : MadeKey(account);
    return com::S_OK;
  });
}

}  // namespace components
