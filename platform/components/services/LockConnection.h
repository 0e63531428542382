// The database connection a process keeps its locks on, so that its locks end with it. On
// PostgreSQL the lock store is shared by every client machine: a process whose connection the
// server dropped (a server restart, a machine that fell off the network) may still run, renew its
// leases and believe it holds its locks, though it can no longer release them. So each process
// holds a key of its own on a connection of its own (Session::HoldKey) for as long as it runs,
// and every lock it takes carries that key's token: a lock whose key nobody holds any more is
// gone, whatever its process does. A lost connection is replaced by a new one with a new key on
// the next lock taken or renewed; the locks taken under the old one stay gone.
//
// On SQLite a lock store is a file of one machine and a lock's process says whether it is held:
// the token is "".
#pragma once

#include <string>

namespace database {
class Session;
}

namespace components {

class LockConnection {
 public:
  // The token of the connection this process keeps its locks on now ("" on SQLite), connecting
  // (again) when it has none or lost it. Throws DatabaseError when the store cannot be reached.
  static std::string Current();
  // The same for a lock taken on `store`, a session on the lock store: "" at once on SQLite,
  // without looking the store's path up again.
  static std::string Current(const database::Session& store);
  // Inside a transaction on `store`: whether the connection `token` names is gone. A lock
  // without a token ("", or one made before locks had them) is never gone by this test.
  static bool Gone(database::Session& store, const std::string& token);
};

}  // namespace components
