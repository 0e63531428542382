/*
 * Answers two questions about an account: a print format, built in memory as a one-row recordset
 * that repeats the arguments, and the account's number, which comes from the user key lookup. Both
 * reset their output before the body runs, so a refused argument leaves null or 0 behind.
 */
#include "platform/components/services/FormatInfoProvider.h"

#include <string_view>

#include "platform/components/services/UserKeyLookup.h"
#include "platform/database/SchemaCatalogue.h"

namespace components {
namespace {

// The prefix of every user-context string (UserIdentityLookup::GetUserContext).
constexpr std::string_view kAccountPrefix = "Account=";

}  // namespace

HRESULT FormatInfoProvider::GetFormatInfo(const std::string& account, int32_t formatId,
                                          int32_t /*option*/, ado::RecordsetPtr& format) {
  format = nullptr;
  return ComponentCall::Run(kInfo, IFormatInfoProvider::kIid, [&] {
    if (account.empty())
      ThrowFailure(com::E_INVALIDARG, "No account to give a print format for");
    using database::ColumnType;
    using database::SchemaCatalogue;
    ado::RecordsetPtr row =
        ado::MakeRecordset({SchemaCatalogue::Field("FormatID", ColumnType::Int()),
                            SchemaCatalogue::Field("FormatAccount", ColumnType::NVarChar(256))});
    row->AddNew();
    row->SetValue("FormatID", com::Variant(formatId));
    row->SetValue("FormatAccount", com::Variant(account));
    row->Update();
    // The row has to be filled and updated first; this puts the cursor on it for the caller.
    row->MoveFirst();
    format = row;
    return com::S_OK;
  });
}

HRESULT FormatInfoProvider::GetCallerNumber(const std::string& userContext, int32_t& number) {
  number = 0;
  return ComponentCall::Run(kInfo, IFormatInfoProvider::kIid, [&] {
    const std::string_view context(userContext);
    // The prefix must match in case, and a bare "Account=" is refused too: "Account=clerk1"
    // passes, and the lookup is asked for "clerk1".
    if (!context.starts_with(kAccountPrefix) || context.size() == kAccountPrefix.size())
      ThrowFailure(com::E_INVALIDARG, "The user context names no account");
    // The account's user key: one number per account in every process, never 0.
    const auto keys = com::MakeObject<UserKeyLookup>();
    ComponentCall::Check(
        keys->GetUserKey(std::string(context.substr(kAccountPrefix.size())), number));
    return com::S_OK;
  });
}

}  // namespace components
