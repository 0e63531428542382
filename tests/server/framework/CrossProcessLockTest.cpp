// The program lock against the real lock service: a grant is released exactly once, and a lock
// held by another process makes the wait poll until that process frees it.
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "FrameworkTestSupport.h"
#include "platform/classes/ClassRegistry.h"
#include "platform/components/interfaces/ComponentIds.h"
#include "platform/components/interfaces/ServiceInterfaces.h"
#include "platform/win/Clock.h"
#include "server/framework/ProgramLock.h"

extern char** environ;

namespace {

using framework::CProgramLock;
using framework_test::SetServerDword;

// The lock holder program, talked to through its standard input and output.
class HolderProcess {
 public:
  // Sets up one pipe for each direction. The child gets toChild's read end as standard input and
  // fromChild's write end as standard output, and the parent keeps the opposite ends as in_ and
  // out_.
  HolderProcess(const std::string& account, const std::string& programId) {
    int toChild[2];
    int fromChild[2];
    if (pipe(toChild) != 0 || pipe(fromChild) != 0)
      throw std::runtime_error("pipe failed");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, toChild[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, fromChild[1], STDOUT_FILENO);
    // The child must not keep the parent's ends. With its own copy of toChild's write end open, it
    // would see no end of file on its standard input when the parent closes in_.
    posix_spawn_file_actions_addclose(&actions, toChild[1]);
    posix_spawn_file_actions_addclose(&actions, fromChild[0]);
    // argv holds pointers into these strings, so args must stay alive and unchanged until
    // posix_spawn has returned. The list has to end with a null pointer.
    std::vector<std::string> args = {NUVO_LOCK_HOLDER_PATH, account, programId};
    std::vector<char*> argv;
    for (std::string& arg : args)
      argv.push_back(arg.data());
    argv.push_back(nullptr);
    const int spawned =
        posix_spawn(&pid_, NUVO_LOCK_HOLDER_PATH, &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent drops the child's ends. If it kept fromChild's write end, ReadLine would block
    // after the holder had ended instead of seeing end of file.
    close(toChild[0]);
    close(fromChild[1]);
    if (spawned != 0)
      throw std::runtime_error("spawn failed");
    in_ = fdopen(toChild[1], "w");
    out_ = fdopen(fromChild[0], "r");
  }
  // Closing in_ comes before waitpid, so a holder still reading its standard input gets end of
  // file rather than both sides waiting for each other. After Wait, pid_ is 0 and the child is not
  // waited for again.
  ~HolderProcess() {
    if (in_ != nullptr)
      std::fclose(in_);
    if (out_ != nullptr)
      std::fclose(out_);
    if (pid_ > 0)
      waitpid(pid_, nullptr, 0);
  }

  // The next line the holder says ("" when it ended).
  std::string ReadLine() {
    // One call returns at most 127 characters. A longer line would come back in pieces over
    // several calls.
    char line[128];
    if (std::fgets(line, sizeof line, out_) == nullptr)
      return std::string();
    std::string text(line);
    if (!text.empty() && text.back() == '\n')
      text.pop_back();
    return text;
  }
  void SayRelease() {
    std::fputs("release\n", in_);
    // A stdio stream on a pipe is normally fully buffered. Without the flush the word would stay
    // in this process, and the ReadLine that follows would wait for an answer to a request not yet
    // sent.
    std::fflush(in_);
  }
  // Gives the holder's exit code, or -1 if it did not exit normally, for example when a signal
  // ended it. Clearing pid_ tells the destructor that the child has been collected.
  int Wait() {
    int status = 0;
    waitpid(pid_, &status, 0);
    pid_ = 0;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

 private:
  pid_t pid_ = 0;
  std::FILE* in_ = nullptr;
  std::FILE* out_ = nullptr;
};

// The fake clock, except that at the pause numbered `releaseAt` the holder is told to let go,
// and the pause ends only once it has: the wait is on the other process, never on time.
class ReleasingClock : public win::FakeClock {
 public:
  ReleasingClock(HolderProcess& holder, size_t releaseAt)
      : holder_(holder), releaseAt_(releaseAt) {}
  void Sleep(uint32_t milliseconds) override {
    // The base call records the pause first, so the size checked below includes the current one:
    // with releaseAt 3, the holder is told during the third Sleep.
    FakeClock::Sleep(milliseconds);
    if (Sleeps().size() == releaseAt_) {
      holder_.SayRelease();
      // Blocks until the holder has answered, so the next lock request cannot overtake the
      // release.
      released_ = holder_.ReadLine();
    }
  }
  const std::string& released() const { return released_; }

 private:
  HolderProcess& holder_;
  size_t releaseAt_;
  std::string released_;
};

// Counts what reaches the real lock service.
class CountingService : public com::Object<CountingService, components::IProgramLockService> {
 public:
  explicit CountingService(com::ComPtr<components::IProgramLockService> inner)
      : inner_(std::move(inner)) {}
  com::HRESULT RequestLock(int32_t userKey, const std::string& programId, const std::string& text,
                           com::Variant& holderInfo, com::Variant& lockNumber,
                           int16_t& answer) override {
    ++requests;
    return inner_->RequestLock(userKey, programId, text, holderInfo, lockNumber, answer);
  }
  com::HRESULT ReleaseLock(int32_t lockNumber) override {
    ++releases;
    return inner_->ReleaseLock(lockNumber);
  }
  int requests = 0;
  int releases = 0;

 private:
  com::ComPtr<components::IProgramLockService> inner_;
};

class RealProgramLock : public framework_test::FrameworkTest {
 protected:
  void SetUp() override {
    FrameworkTest::SetUp();
    ASSERT_EQ(com::RegisterModule(NUVO_COMPONENTS_MODULE_PATH), com::S_OK);
  }
  void TearDown() override {
    // A ReleasingClock refers to a HolderProcess local to the test body, which is gone by the time
    // TearDown runs, so the clock must not stay installed beyond this point.
    win::SetClock(nullptr);
    FrameworkTest::TearDown();
  }
};

TEST_F(RealProgramLock, GrantIsReleasedExactlyOnceOnEveryWayOut) {
  com::ComPtr<components::IProgramLockService> real;
  // The real service is created before the override below takes over its class id. Created later,
  // the same request would lead to the counting object itself.
  ASSERT_EQ(com::CreateInstance(components::kClsidProgramLockService, real), com::S_OK);
  auto counting = com::MakeObject<CountingService>(real);
  com::ClassOverride service(
      components::kClsidProgramLockService,
      [&](const com::IID& iid, void** out) { return counting->QueryInterface(iid, out); });
  // The exception leaves the block with the lock still held and without an Unlock. Unwinding
  // destroys the lock, and its destructor has to make the one release counted below.
  try {
    CProgramLock lock;
    lock.SetOwner("tanaka", "J6360T");
    ASSERT_TRUE(lock.Lock());
    EXPECT_TRUE(lock.IsHeld());
    throw std::runtime_error("the save failed");
  } catch (const std::runtime_error&) {
  }
  EXPECT_EQ(counting->releases, 1);
  {
    CProgramLock lock;
    lock.SetOwner("suzuki", "J6360T");
    ASSERT_TRUE(lock.Lock());  // freed for everyone
    lock.Unlock();
    EXPECT_FALSE(lock.IsHeld());
  }  // the destructor finds nothing to release
  // Two grants make two releases, one from unwinding and one from Unlock. A destructor that
  // released again after Unlock would make it 3.
  EXPECT_EQ(counting->releases, 2);
}

TEST_F(RealProgramLock, HeldByAnotherProcessBlocksUntilItIsFreed) {
  HolderProcess holder("suzuki", "J6360T");
  // Waiting for this line makes sure the other process has the lock before this one asks for it.
  ASSERT_EQ(holder.ReadLine(), "locked");
  auto clock = std::make_shared<ReleasingClock>(holder, 3);
  win::SetClock(clock);

  CProgramLock lock;
  lock.SetOwner("tanaka", "J6360T");
  EXPECT_TRUE(lock.Lock());
  EXPECT_EQ(clock->released(), "released");
  EXPECT_EQ(clock->Sleeps(), std::vector<uint32_t>(3, 500));  // three busy answers, then granted
  EXPECT_EQ(holder.Wait(), 0);
}

TEST_F(RealProgramLock, LockHeldByAnotherProcessTimesOut) {
  // A retry number of 4 ends in five pauses, as the check below shows: Lock sleeps 250 five times,
  // then returns false.
  SetServerDword("PlockRetryNum", 4);
  SetServerDword("PlockRetryInterval", 250);
  HolderProcess holder("suzuki", "J6360T");
  ASSERT_EQ(holder.ReadLine(), "locked");
  auto clock = std::make_shared<win::FakeClock>();
  win::SetClock(clock);

  CProgramLock lock;
  lock.SetOwner("tanaka", "J6360T");
  EXPECT_FALSE(lock.Lock());
  EXPECT_EQ(clock->Sleeps(), std::vector<uint32_t>(5, 250));

  CProgramLock other;
  other.SetOwner("tanaka", "J5240T");  // another program's lock is free
  EXPECT_TRUE(other.Lock());

  // The holder kept its lock through the whole timeout, so it still has to be told to let go
  // before its exit code can be collected.
  holder.SayRelease();
  EXPECT_EQ(holder.ReadLine(), "released");
  EXPECT_EQ(holder.Wait(), 0);
}

TEST_F(RealProgramLock, SaversOfAProgramShareItsLockThatAHolderAloneKeepsOut) {
  SetServerDword("PlockRetryNum", 1);
  // The refused Lock calls below go through their retries on the fake clock instead of the real
  // one.
  win::SetClock(std::make_shared<win::FakeClock>());
  const auto saver = [](const char* account) {
    auto lock = std::make_unique<CProgramLock>();
    lock->SetOwner(account, "J6360T");
    lock->ShareWithSavers();
    return lock;
  };
  auto first = saver("tanaka");
  auto second = saver("suzuki");
  ASSERT_TRUE(first->Lock());
  EXPECT_TRUE(second->Lock());
  CProgramLock alone;  // a master deletion
  alone.SetOwner("sato", "J6360T");
  // Both savers hold the lock at this point, so a lock without ShareWithSavers is refused. It is
  // granted further down, once both have unlocked.
  EXPECT_FALSE(alone.Lock());
  first->Unlock();
  second->Unlock();
  ASSERT_TRUE(alone.Lock());
  // Exclusion works the other way too: a saver is refused while the lone holder has the lock. The
  // temporary saver is destroyed at the end of the statement, so nothing of it remains for the
  // next step.
  EXPECT_FALSE(saver("tanaka")->Lock());
  alone.Unlock();
  EXPECT_TRUE(saver("tanaka")->Lock());
}

}  // namespace
