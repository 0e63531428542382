/*
 * Each lookup and each store finds the cache afresh through the running call's session, so nothing
 * is held here; without a session a lookup is a miss and a store does nothing.
 */
#include "server/framework/CallDerived.h"

#include <vector>

#include "platform/complus/CallScope.h"
#include "platform/database/ReadCache.h"
#include "platform/database/Session.h"

namespace framework {
namespace {

database::ReadCache* CallReads() {
  const std::shared_ptr<database::Session> session = complus::CallScope::CurrentSession();
  return session ? session->KeptReads() : nullptr;
}

}  // namespace

std::shared_ptr<const void> FindDerivedInCall(std::string_view key) {
  database::ReadCache* reads = CallReads();
  return reads != nullptr ? reads->FindDerived(key) : nullptr;
}

void KeepDerivedInCall(std::string key, std::initializer_list<std::string_view> tables,
                       std::shared_ptr<const void> value) {
  // The table names are copied into owned strings, since the caller's views may not outlive this
  // statement.
  if (database::ReadCache* reads = CallReads())
    reads->KeepDerived(std::move(key), std::vector<std::string>(tables.begin(), tables.end()),
                       std::move(value));
}

}  // namespace framework
