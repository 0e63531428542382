// The key a caller names the write it asks for by, so that a write server stores one request
// once: a client that may send the same request again (its journal replayed after a crash)
// opens a RequestKey on its thread around the call, and a server that keeps keys stores it in
// the transaction of its write (server/framework/RegistrationKeys.h). Calls made with no key open
// are not touched.
//
// Threads: each thread has its own keys; a scope is opened and closed on one thread.
#pragma once

#include <string>

namespace complus {

class RequestKey {
 public:
  // `key` (may be "": no key) names the calls this thread makes until the scope ends.
  explicit RequestKey(std::string key);
  // The key open before this one names the thread's calls again.
  ~RequestKey();
  RequestKey(const RequestKey&) = delete;
  RequestKey& operator=(const RequestKey&) = delete;

  // The key of the innermost scope open on this thread; "" when none.
  static std::string Current();

 private:
  std::string key_;
  std::string outer_;
};

}  // namespace complus
