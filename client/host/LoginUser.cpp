#include "client/host/LoginUser.h"

#include "platform/ui/UserProfile.h"
#include "platform/win/Folders.h"

namespace host {

std::string SessionUser() {
  return win::LoginAccountName();
}

void StartSession(const std::string& user) {
  // The servers need not be told: a business call's caller is the process's own account
  // (complus::ObjectContext::CallerAccountName), which is this user.
  ui::UserProfile::SetLoginUserId(user);
}

}  // namespace host
