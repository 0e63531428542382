// Reading and writing the rows of the lock tables of the service store (ServiceStore.h) for the
// two lock services.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/ado/Recordset.h"
#include "platform/com/HResult.h"
#include "platform/com/Variant.h"
#include "platform/components/services/ProcessIdentity.h"
#include "platform/database/DatabaseFwd.h"

namespace components {

class LockRows {
 public:
  struct Value {
    std::string column;
    com::Variant value;
  };
  // The columns of a lock table that name the holder.
  struct HolderColumns {
    const char* host;
    const char* bootId;
    const char* processId;
    const char* startToken;
    const char* owner;
    const char* leaseUntil;
    const char* connection;
  };

  // The process that holds the lock of the current row of `rows`.
  static ProcessIdentity HolderOf(ado::Recordset& rows, const HolderColumns& columns);
  // Whether the holder of the current row's lock can hold it no longer: its process is gone (its
  // own host tells), its lease has run out (a process on another host, or one frozen, renews
  // it no more; never this process's own), or the database connection it keeps its locks on is
  // gone (LockConnection.h).
  // `store` is the session the row was read on, inside its transaction.
  static bool HolderIsGone(database::Session& store, ado::Recordset& rows,
                           const HolderColumns& columns);
  // Whether the current row's lock is held by the caller: this process and `owner`.
  static bool HeldBy(ado::Recordset& rows, const HolderColumns& columns, const std::string& owner);
  // The holder columns' values for a lock taken now on `store` by this process for `owner`
  // (lease included), and starts the renewal of this process's leases.
  static std::vector<Value> NewHolder(const database::Session& store, const HolderColumns& columns,
                                      const std::string& owner);
  // Deletes lock `number` (id column `idColumn`) in its own transaction of the service store.
  // S_FALSE when there is no such lock; throws E_ACCESSDENIED, naming `what`, when another live
  // process holds it: the holding process (whoever in it has the number), or anyone once the
  // holder is gone, may release a lock. When the caller's business call holds the database's
  // write lock or row locks, or the store is busy and the call holds writes, the release is made
  // when that call ends (ServiceStore.h), and S_OK answered.
  // `table` and `columns` must outlive the call (constants).
  static com::HRESULT Release(const database::TableDefinition& table, const std::string& idColumn,
                              const HolderColumns& columns, int32_t number,
                              const std::string& what);

  // The rows `which` selects, in a disconnected recordset (empty: BOF and EOF).
  static ado::RecordsetPtr Read(database::Session& store, const database::TableQuery& which);
  // Inserts one row; returns its new id.
  static int32_t Insert(database::Session& store, const database::TableDefinition& table,
                        const std::vector<Value>& values);
  // Inserts one row only where no row of `table` has `value` in `column`, in one statement; its
  // new id, or nullopt when such a row is there (nothing written then). With `besides`, rows
  // holding its value in its column do not count (a NULL there does).
  static std::optional<int32_t> InsertWhereNone(database::Session& store,
                                                const database::TableDefinition& table,
                                                const std::vector<Value>& values,
                                                const std::string& column,
                                                const com::Variant& value,
                                                const std::optional<Value>& besides = {});
  // Deletes the row whose id is `id`.
  static void Delete(database::Session& store, const database::TableDefinition& table, int32_t id);
  // A one-row recordset of the given fields of the current row of `rows` (the holder
  // information a refused request answers).
  static ado::RecordsetPtr Describe(const database::TableDefinition& table, ado::Recordset& rows,
                                    const std::vector<std::string>& columns);
};

}  // namespace components
