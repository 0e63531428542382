#include "platform/components/services/LockLeases.h"

#include <chrono>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <string>
#include <thread>

#include "platform/components/query/Stamp.h"
#include "platform/components/services/LockConnection.h"
#include "platform/components/services/ProcessIdentity.h"
#include "platform/components/services/ServiceStore.h"
#include "platform/database/Session.h"
#include "platform/database/Statement.h"
#include "platform/database/Transaction.h"
#include "platform/tools/RegistrySettings.h"

namespace components {
namespace {

uint32_t LeaseSeconds() {
  const uint32_t seconds =
      nuvtools::RegistryDword(win::RegistryRoot::LocalMachine, "SOFTWARE\\Nuv\\NUVO\\SERVER",
                              "LockLeaseSeconds", LockLeases::kDefaultSeconds);
  return seconds == 0 ? LockLeases::kDefaultSeconds : seconds;
}

// The thread that renews the leases until the process ends. Its object lives as long as the
// process; the destructor (at exit) stops the thread and waits for it.
class Renewer {
 public:
  Renewer() : thread_([this] { Run(); }) {}
  ~Renewer() {
    {
      const std::lock_guard<std::mutex> lock(mutex_);
      stopping_ = true;
    }
    wake_.notify_all();
    thread_.join();
  }

 private:
  void Run() {
    std::unique_lock<std::mutex> lock(mutex_);
    while (!stopping_) {
      const auto period = std::chrono::seconds(std::max<uint32_t>(1, LeaseSeconds() / 3));
      if (wake_.wait_for(lock, period, [this] { return stopping_; }))
        break;
      lock.unlock();
      try {
        LockLeases::RenewNow();
      } catch (const std::exception&) {
        // The store is busy or gone for a moment: the next round renews, well within the lease.
      }
      lock.lock();
    }
  }

  std::mutex mutex_;  // guards stopping_
  std::condition_variable wake_;
  bool stopping_ = false;
  std::thread thread_;
};

}  // namespace

double LockLeases::Until() {
  return Stamp::NowOleDate() + LeaseSeconds() / Stamp::kSecondsPerDay;
}

bool LockLeases::HasRunOut(const com::Variant& leaseUntil) {
  if (leaseUntil.IsNull() || leaseUntil.IsEmpty())
    return true;
  return leaseUntil.ToR8() < Stamp::NowOleDate();
}

void LockLeases::KeepRenewing() {
  static Renewer renewer;
}

void LockLeases::RenewNow() {
  const ProcessIdentity& self = ProcessIdentity::Current();
  // Only the locks of the connection this process keeps them on now: those of a lost one are
  // gone and stay so.
  const std::string connection = LockConnection::Current();
  auto store = ServiceStore::Open();
  database::Transaction transaction(*store);
  ServiceStore::Start(*store, ServiceStore::WhenBusy::Fail);
  const double until = Until();
  // Table and column names are this file's own constants; every value is bound.
  // A program lock request's mark of waiting to hold an id alone is renewed by its request only
  // (ProgramLockService): one that stopped asking must not keep savers out.
  for (const auto& [table, lease, host, boot, process, start, held, locks] :
       {std::tuple{"ProgramLock", "PlockLeaseUntil", "PlockComputerName", "PlockBootID",
                   "PlockProcessID", "PlockStartToken", "PlockConnection",
                   " AND COALESCE(PlockShared, 0) <> 2"},
        std::tuple{"RecordLock", "RlockLeaseUntil", "RlockHost", "RlockBootID", "RlockProcessID",
                   "RlockStartToken", "RlockConnection", ""}}) {
    database::Statement renew = store->Prepare(
        std::string("UPDATE ") + table + " SET " + lease + " = ? WHERE " + host + " = ? AND " +
        boot + " = ? AND " + process + " = ? AND " + start + " = ? AND " + held + " = ?" + locks);
    renew.Bind(1, com::Variant(until));
    renew.Bind(2, com::Variant(self.host));
    renew.Bind(3, com::Variant(self.bootId));
    renew.Bind(4, com::Variant(self.processId));
    renew.Bind(5, com::Variant(self.startToken));
    renew.Bind(6, com::Variant(connection));
    renew.Execute();
  }
  transaction.Commit();
}

}  // namespace components
