#include "client/host/LoginUser.h"

#include "platform/complus/ObjectContext.h"
#include "platform/ui/UserProfile.h"
#include "platform/win/Folders.h"

namespace host {

std::string SessionUser() {
  return win::LoginAccountName();
}

void StartSession(const std::string& user) {
  ui::UserProfile::SetLoginUserId(user);
  complus::ObjectContext::SetCallerAccountName(user);
}

}  // namespace host
