/*
 * Reads the users and one user's rights through the calling thread's database session and hands
 * each result back as a recordset. Both methods refuse a null out-pointer, clear the pointer
 * before the body runs and fill it as the body's last act, so a body that throws leaves it null.
 * The user list is the query's own recordset, while the rights are copied into a new one of a
 * fixed shape.
 */
#include "platform/components/screens/UserMasterComponent.h"

#include "platform/components/query/QueryConditions.h"
#include "platform/database/Database.h"

namespace components {

HRESULT UserMasterComponent::GetUsers(ado::RecordsetPtr* users) {
  if (users == nullptr)
    return ComponentCall::Report(kInfo, kIid, com::E_POINTER, "No place for the users");
  *users = nullptr;
  return ComponentCall::Run(kInfo, kIid, [&] {
    auto query = com::MakeObject<QueryConditions>(kInfo, QuerySource::ForTable("SysUser"), false);
    ComponentCall::Check(query->SortBy("SysUserID"));
    *users = query->Open(*database::Database::ThreadSession());
    return com::S_OK;
  });
}

HRESULT UserMasterComponent::GetUserAuthority(const std::string& userId, int32_t,
                                              ado::RecordsetPtr* authority) {
  if (authority == nullptr)
    return ComponentCall::Report(kInfo, kIid, com::E_POINTER, "No place for the rights");
  *authority = nullptr;
  return ComponentCall::Run(kInfo, kIid, [&] {
    // The user's row of program 0 (the rights of every program without a row of its own).
    auto query =
        com::MakeObject<QueryConditions>(kInfo, QuerySource::ForTable("UserAuthority"), false);
    ComponentCall::Check(query->Equal("UserAuthorityUserID", com::Variant(userId)));
    ComponentCall::Check(query->Equal("UserAuthorityProgram", com::Variant(int32_t{0})));
    ado::RecordsetPtr rows = query->Open(*database::Database::ThreadSession());
    // The caller gets exactly one row even when the user has none stored: a missing row, or a NULL
    // in it, answers 0, and a stored 2 answers 2.
    ado::RecordsetPtr answer =
        ado::MakeRecordset({ado::FieldInfo{"UserAuthorityArari", ado::adSmallInt, 2}});
    com::Variant arari(int16_t{0});
    if (rows->RecordCount() > 0) {
      rows->MoveFirst();
      const com::Variant stored = rows->GetValue("UserAuthorityArari");
      if (!stored.IsNull() && !stored.IsEmpty())
        (void)stored.ChangeType(com::VT_I2, arari);
    }
    std::vector<com::Variant> values{arari};
    answer->AppendRow(values);
    answer->MoveFirst();
    *authority = answer;
    return com::S_OK;
  });
}

}  // namespace components
