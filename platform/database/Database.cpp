#include "platform/database/Database.h"

#include "platform/database/SchemaCatalogue.h"
#include "platform/database/Session.h"
#include "platform/database/SqliteConnection.h"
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

}  // namespace

std::string Database::Path() {
  const std::optional<std::string> configured =
      win::Registry::GetString(win::RegistryRoot::LocalMachine, kRegistryKey, kRegistryValue);
  if (configured && !configured->empty())
    return *configured;
  return win::JoinPath(win::NuvoHome(), std::string(kDefaultFileName));
}

std::shared_ptr<Session> Database::Open() {
  return Open(Path());
}

// The one place that picks a backend. Every path names an SQLite file today; a second backend
// would be chosen here from the form of the configured value (a connection string).
std::shared_ptr<Session> Database::Open(const std::string& path) {
  return std::make_shared<Session>(SqliteConnection::Open(path));
}

std::shared_ptr<Session> Database::ThreadSession() {
  ThreadSlot& slot = Slot();
  // A call in progress keeps its session (and its transaction) to the end.
  if (slot.session && slot.session->InTransaction())
    return slot.session;
  std::string path = Path();
  if (!slot.session || slot.path != path) {
    slot.session.reset();  // close the old one before opening
    slot.session = Open(path);
    slot.path = std::move(path);
  }
  return slot.session;
}

void Database::CloseThreadSession() {
  ThreadSlot& slot = Slot();
  slot.session.reset();
  slot.path.clear();
}

void Database::SetBusyTimeout(std::chrono::milliseconds timeout) {
  SqliteConnection::SetBusyTimeout(timeout);
}

void Database::CreateSchema() {
  SchemaCatalogue::Instance().CreateSchema(*ThreadSession());
}

}  // namespace database
