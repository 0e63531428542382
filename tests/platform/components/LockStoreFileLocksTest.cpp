// The lock store is a database file of its own, opened by many sessions of a process: the kept
// session of each thread, the lease renewal and every error-log entry. However many it opens,
// the process keeps its lock on the file, so another process that closes the store last never
// deletes the log the holder still writes its locks to, and a lock has one holder.
#include <gtest/gtest.h>

#include <unistd.h>

#include <string>

#include "ComponentsFixture.h"
#include "LockHolderProcess.h"
#include "platform/components/interfaces/ComponentIds.h"
#include "platform/components/interfaces/ServiceInterfaces.h"
#include "platform/components/services/ServiceStore.h"
#include "support/FileLocks.h"
#include "support/TempHome.h"

namespace {

using namespace components;
using com::Variant;
using nuvo_test::LockHolderProcess;

class LockStoreFileLocks : public nuvo_test::ComponentsFixture {
 protected:
  void SetUp() override {
    if (!nuvo_test::TestDatabase().empty())
      GTEST_SKIP() << "file locks are the SQLite store's";
    ComponentsFixture::SetUp();
    records_ = Create<IRecordLockService>(kClsidRecordLockService);
  }

  int16_t Lock(int32_t recordId) {
    Variant info;
    Variant number;
    int16_t result = 5;
    EXPECT_EQ(records_->LockRecord("NDfh", recordId, "J6360", "PC-A", info, number, result),
              com::S_OK)
        << LastError();
    return result;
  }

  com::ComPtr<IRecordLockService> records_;
};

TEST_F(LockStoreFileLocks, ALockHasOneHolderAfterTheProcessLoggedAnErrorAndAnotherClosedTheStore) {
  ASSERT_EQ(Lock(881), 1);
  // A call fails and is logged: the entry goes through a store session of its own.
  auto log = Create<IErrorLogWriter>(kClsidErrorLogWriter);
  ASSERT_EQ(log->WriteLog(com::E_FAIL, "NUVOSVR.NUVONDfRegist.1", "Unspecified error",
                          "A call failed.", "InsertNDenpyo"),
            com::S_OK);
  EXPECT_FALSE(nuvo_test::LocksHeld(getpid(), ServiceStore::Path()).empty())
      << "the process holds no lock on the store while its sessions are open";

  // Another process takes and releases a program lock and ends, closing the store.
  {
    LockHolderProcess other({"program", "J5240T", "7"});
    ASSERT_EQ(other.ReadLine().rfind("held ", 0), 0u);
    other.WriteLine("release");
    ASSERT_EQ(other.ReadLine(), "released");
    ASSERT_EQ(other.Finish(), 0);
  }

  ASSERT_EQ(Lock(882), 1);
  LockHolderProcess second({"record", "NDfh", "882", "J6360", "PC-B"});
  EXPECT_EQ(second.ReadLine(), "busy") << "two processes hold the lock of one record";
}

}  // namespace
