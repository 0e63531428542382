#include "platform/complus/ObjectContext.h"

#include <mutex>

#include "platform/complus/CallScope.h"
#include "platform/complus/ObjectControl.h"
#include "platform/complus/TestCaller.h"
#include "platform/database/Database.h"
#include "platform/win/Folders.h"

namespace complus {
namespace {

std::mutex callerMutex;
std::optional<std::string> testCaller;  // guarded by callerMutex

}  // namespace

ObjectContext::ObjectContext(ObjectControl* control) : control_(control) {}

ObjectContext::~ObjectContext() {
  if (active_ && control_ != nullptr)
    control_->Deactivate();
}

ObjectContext* ObjectContext::Current() {
  return CallScope::CurrentContext();
}

void testing::SetCallerAccountName(std::optional<std::string> name) {
  std::lock_guard lock(callerMutex);
  testCaller = std::move(name);
}

std::string ObjectContext::CallerAccountName() {
  {
    std::lock_guard lock(callerMutex);
    if (testCaller)
      return *testCaller;
  }
  // On a database server the role it authenticated is the caller, not a name the process
  // claims for itself.
  if (std::optional<std::string> account = database::Database::AuthenticatedAccount())
    return *account;
  return win::LoginAccountName();
}

std::string ObjectContext::OriginalCallerName() const {
  if (std::optional<std::string> caller = CallScope::CurrentCaller())
    return *caller;
  return CallerAccountName();
}

void ObjectContext::Enter() {
  if (depth_ == 0) {
    if (!active_) {
      if (control_ != nullptr)
        com::ThrowIfFailed(control_->Activate());
      active_ = true;
    }
    vote_ = Vote::None;
  }
  ++depth_;
}

Vote ObjectContext::Leave() {
  if (--depth_ > 0)
    return Vote::None;
  const Vote vote = vote_;
  // Done with this call: the next call finds the object freshly activated.
  if (vote != Vote::None && active_) {
    active_ = false;
    if (control_ != nullptr)
      control_->Deactivate();
  }
  return vote;
}

}  // namespace complus
