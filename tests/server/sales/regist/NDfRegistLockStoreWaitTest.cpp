// A save that waits for the lock store (another process writing it) holds nothing of the
// database meanwhile: other writers go on writing, and the save goes through once the store is
// free.
#include <gtest/gtest.h>

#include <future>
#include <string>
#include <thread>
#include <utility>

#include "SlipInsertDeleteFixture.h"
#include "platform/components/interfaces/ComponentIds.h"
#include "platform/components/interfaces/ServiceInterfaces.h"
#include "support/ChildProcess.h"

namespace ndfregist_test {
namespace {

// The real program lock service, saying when it is first asked for a lock.
class TellingLocks : public com::Object<TellingLocks, components::IProgramLockService> {
 public:
  TellingLocks(com::ComPtr<components::IProgramLockService> real, std::promise<void>& asked)
      : real_(std::move(real)), asked_(asked) {}
  com::HRESULT RequestLock(int32_t userKey, const std::string& programId, const std::string& text,
                           com::Variant& holderInfo, com::Variant& lockNumber,
                           int16_t& answer) override {
    try {
      asked_.set_value();
    } catch (const std::future_error&) {
      // told before
    }
    return real_->RequestLock(userKey, programId, text, holderInfo, lockNumber, answer);
  }
  com::HRESULT ReleaseLock(int32_t lockNumber) override { return real_->ReleaseLock(lockNumber); }

 private:
  com::ComPtr<components::IProgramLockService> real_;
  std::promise<void>& asked_;
};

class LockStoreWait : public SlipInsertDelete {};

TEST_F(LockStoreWait, ASaveWaitingForTheLockStoreLetsOtherProcessesWriteTheDatabase) {
  Insert(50, Slip(50, sample::kCustomerOsaka));  // the store and its tables are there
  const int32_t slips = LiveSlips();
  nuvo_test::ChildProcess store(NUVO_TEST_CHILD_PATH, {"hold-write", "store"});
  ASSERT_EQ(store.ReadLine(), "holding");

  com::ComPtr<components::IProgramLockService> real;
  ASSERT_EQ(com::CreateInstance(components::kClsidProgramLockService, real), com::S_OK);
  std::promise<void> asked;
  com::ClassOverride telling(
      components::kClsidProgramLockService, [&](const com::IID& iid, void** out) -> com::HRESULT {
        return com::MakeObject<TellingLocks>(real, asked)->QueryInterface(iid, out);
      });
  com::HRESULT saved = com::E_FAIL;
  std::thread saving([&saved] {
    Insert(50, Slip(50, sample::kCustomerOsaka), &saved);
    database::Database::CloseThreadSession();
  });
  asked.get_future().wait();

  // While the save waits for the store, another process writes the database (it would wait,
  // and fail after its busy timeout, behind a save that kept the database's write lock).
  nuvo_test::ChildProcess writer(
      NUVO_TEST_CHILD_PATH,
      {"sql", "UPDATE NDen SET NDenReserve = NDenReserve WHERE NDenDkbn = -1"});
  EXPECT_EQ(writer.ReadLine(), "");
  EXPECT_EQ(writer.Finish(), 0);

  store.WriteLine("release");
  EXPECT_EQ(store.ReadLine(), "released");
  saving.join();
  EXPECT_EQ(saved, com::S_OK);
  EXPECT_EQ(LiveSlips(), slips + 1);
}

}  // namespace
}  // namespace ndfregist_test
