/*
 * Reads the whole user table in SysUserID order, through the calling thread's database session,
 * into a recordset for the caller.
 */
#include "platform/components/services/SystemUserComponent.h"

#include "platform/database/Database.h"
#include "platform/database/SchemaCatalogue.h"
#include "platform/database/TableQuery.h"

namespace components {

HRESULT SystemUserComponent::GetUsers(ado::RecordsetPtr& rows) {
  // Cleared first, so a failed read leaves null, not an earlier result.
  rows = nullptr;
  return ComponentCall::Run(kInfo, ISystemUser::kIid, [&] {
    database::TableQuery users(database::SchemaCatalogue::Instance().Table("SysUser"));
    users.OrderBy("SysUserID");
    rows = users.Open(*database::Database::ThreadSession());
    return com::S_OK;
  });
}

}  // namespace components
