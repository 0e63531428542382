/*
 * Keeps one session per process open on a PostgreSQL lock store and hands out the token of the key
 * held on it. A call reuses the session while the store's path is the same and the session is not
 * broken; otherwise it connects anew under a fresh token. The mutex covers the whole check and
 * reconnect, so threads arriving together share one connection.
 */
#include "platform/components/services/LockConnection.h"

#include <cstdio>
#include <memory>
#include <mutex>
#include <random>

#include "platform/components/services/ServiceStore.h"
#include "platform/database/Database.h"
#include "platform/database/DatabaseError.h"
#include "platform/database/PostgresUri.h"
#include "platform/database/Session.h"

namespace components {
namespace {

struct Held {
  std::mutex mutex;
  std::string path;  // guarded by mutex, as the rest
  std::shared_ptr<database::Session> session;
  std::string token;
};

Held& Process() {
  static Held held;
  return held;
}

// 64 random bits, as 16 hex digits: no two connections ever draw the same.
std::string RandomToken() {
  std::random_device random;
  const uint64_t bits = (static_cast<uint64_t>(random()) << 32) ^ random();
  char text[24];
  // "pg:" and 16 digits make 19 characters, which leaves room for the ending zero.
  std::snprintf(text, sizeof text, "pg:%016llx", static_cast<unsigned long long>(bits));
  return text;
}

}  // namespace

std::string LockConnection::Current() {
  const std::string path = ServiceStore::Path();
  if (!database::IsPostgresUri(path))
    return {};
  Held& held = Process();
  const std::lock_guard<std::mutex> lock(held.mutex);
  if (held.session && held.path == path && !held.session->Broken())
    return held.token;
  // Dropped before the new connection is tried: if opening or taking the key throws, no stale
  // session stays behind and the next call starts over.
  held.session.reset();
  auto session = database::Database::Open(path);
  std::string token = RandomToken();
  if (!session->HoldKey(token)) {
    throw database::DatabaseError(database::DatabaseErrorKind::Other,
                                  "The lock store's connection key is taken");
  }
  held.session = std::move(session);
  held.path = path;
  held.token = std::move(token);
  return held.token;
}

std::string LockConnection::Current(const database::Session& store) {
  return database::IsPostgresUri(store.location()) ? Current() : std::string();
}

bool LockConnection::Gone(database::Session& store, const std::string& token) {
  return !token.empty() && !store.KeyHeld(token);
}

}  // namespace components
