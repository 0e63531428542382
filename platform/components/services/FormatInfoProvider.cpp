#include "platform/components/services/FormatInfoProvider.h"

#include <string_view>

#include "platform/components/services/UserKeyLookup.h"

namespace components {
namespace {

// The prefix of every user-context string (UserIdentityLookup::GetUserContext).
constexpr std::string_view kAccountPrefix = "Account=";

}  // namespace

HRESULT FormatInfoProvider::GetCallerNumber(const std::string& userContext, int32_t& number) {
  number = 0;
  return ComponentCall::Run(kInfo, IFormatInfoProvider::kIid, [&] {
    const std::string_view context(userContext);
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
