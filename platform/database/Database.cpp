#include "platform/database/Database.h"

#include <future>
#include <map>
#include <mutex>
#include <optional>

#include "platform/database/PostgresConnection.h"
#include "platform/database/PostgresUri.h"
#include "platform/database/SchemaCatalogue.h"
#include "platform/database/ServiceTables.h"
#include "platform/database/Session.h"
#include "platform/database/SqliteConnection.h"
#include "platform/database/SqliteWriterWakeups.h"
#include "platform/database/Statement.h"
#include "platform/win/Folders.h"
#include "platform/win/Registry.h"

namespace database {
namespace {

struct ThreadSlot {
  std::string path;
  std::shared_ptr<Session> session;
};

ThreadSlot& Slot() {
  thread_local ThreadSlot slot;
  return slot;
}

// The configured value; nullopt for the default file in the home folder.
std::optional<std::string> ConfiguredPath() {
  std::optional<std::string> configured = win::Registry::GetString(
      win::RegistryRoot::LocalMachine, Database::kRegistryKey, Database::kRegistryValue);
  if (configured && configured->empty())
    return std::nullopt;
  return configured;
}

// The path the settings name now; the default file's folder made when `makeHome` says so.
std::string PathNow(bool makeHome) {
  if (std::optional<std::string> configured = ConfiguredPath())
    return std::move(*configured);
  return win::JoinPath(makeHome ? win::NuvoHome() : win::NuvoHomePath(),
                       std::string(Database::kDefaultFileName));
}

// What ThreadPath keeps: the path as worked out in a steady view of the registry, under the
// version of the store it saw then.
struct KeptPath {
  uint64_t view = 0;
  uint64_t version = 0;
  std::string path;
};

// The path the settings name now, kept on the thread until its next call. Within a steady view
// of the registry (a business call) it is worked out, and the default file's folder made, only
// when the registry store the view sees is not the one it was last worked out from (another
// version: the store reread or rewritten, or another home's), so that calls after calls on an
// unchanged store neither look the setting up again nor make the folder again; outside a view on
// every call, the folder made when `makeHome` says so (a session's path is compared at every
// call; the folder is made when a session is opened).
const std::string& ThreadPath(bool makeHome) {
  thread_local KeptPath kept;
  const uint64_t view = win::Registry::SteadyView::Current();
  if (view == 0) {
    kept.view = 0;
    kept.path = PathNow(makeHome);
    return kept.path;
  }
  const uint64_t version = win::Registry::Version();
  if (kept.view == 0 || kept.version != version) {
    kept.path = PathNow(true);
    kept.version = version;
  }
  kept.view = view;
  return kept.path;
}

}  // namespace

std::string Database::Path() {
  return ThreadPath(true);
}

std::shared_ptr<Session> Database::Open() {
  return Open(Path());
}

std::string Database::Shown(const std::string& path) {
  return IsPostgresUri(path) ? RedactPostgresUri(path) : path;
}

std::string Database::CompanionPath(const std::string& name) {
  const std::string& path = ThreadPath(true);
  if (IsPostgresUri(path))
    return SplitPostgresUri(path).conninfo + "#" + name;
  return path + "-" + name;
}

// The one place that picks a backend, from the form of the configured value.
std::shared_ptr<Session> Database::Open(const std::string& path) {
  if (IsPostgresUri(path))
    return std::make_shared<Session>(PostgresConnection::Open(path));
  return std::make_shared<Session>(SqliteConnection::Open(path));
}

std::optional<std::string> Database::AuthenticatedAccount() {
  const std::string path = Path();
  if (!IsPostgresUri(path))
    return std::nullopt;
  // The same URI authenticates the process as the same role, so it is asked once per process,
  // on a session of its own: asking must not start a transaction pending on the thread's session.
  // Threads asking at once wait for the first one's answer rather than each opening a session;
  // nobody holds the mutex while the server answers, so callers for other locations go on. A
  // failure is not kept: the next caller asks again.
  static std::mutex mutex;
  static std::map<std::string, std::shared_future<std::string>> accounts;  // guarded by mutex
  std::promise<std::string> asking;
  std::shared_future<std::string> answer;
  {
    const std::lock_guard<std::mutex> lock(mutex);
    if (const auto found = accounts.find(path); found != accounts.end())
      answer = found->second;
    else
      accounts.emplace(path, asking.get_future().share());
  }
  if (answer.valid())
    return answer.get();  // asked, or being asked by another thread; its failure is thrown
  try {
    Statement who = Open(path)->Prepare("SELECT session_user");
    who.Step();
    std::string account = who.Get(0).bstr();
    asking.set_value(account);
    return account;
  } catch (...) {
    // Forgotten before the waiters hear of it, so that any of them calling again asks anew.
    {
      const std::lock_guard<std::mutex> lock(mutex);
      accounts.erase(path);
    }
    asking.set_exception(std::current_exception());
    throw;
  }
}

std::shared_ptr<Session> Database::ThreadSession() {
  ThreadSlot& slot = Slot();
  // A call in progress keeps its session (and its transaction) to the end.
  if (slot.session && slot.session->InTransaction())
    return slot.session;
  const std::string& named = ThreadPath(false);
  // A connection the server closed (a restart, a terminated session) is replaced, not used again.
  if (!slot.session || slot.path != named || slot.session->Broken()) {
    std::string path = named;
    slot.session.reset();  // close the old one before opening
    slot.session = Open(Path());
    slot.path = std::move(path);
  }
  return slot.session;
}

void Database::CloseThreadSession() {
  ThreadSlot& slot = Slot();
  slot.session.reset();
  slot.path.clear();
}

int64_t Database::LockWaitsRunOut() {
  const std::string path = Path();
  if (IsPostgresUri(path))
    return PostgresConnection::LockWaitsRunOut();
  return SqliteWriterWakeups::For(path)->figures().Read().lockWaitsRunOut;
}

void Database::SetBusyTimeout(std::chrono::milliseconds timeout) {
  SqliteConnection::SetBusyTimeout(timeout);
  PostgresConnection::SetBusyTimeout(timeout);
}

void Database::CreateSchema() {
  SchemaCatalogue::Instance().CreateSchema(*ThreadSession());
  ServiceTables::Create(*Open(CompanionPath("service")));
}

}  // namespace database
