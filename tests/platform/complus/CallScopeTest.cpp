/*
 * Checks how call scopes nested on one thread share a single database transaction, and how votes,
 * exceptions, closing order and a failed commit decide whether its rows are kept. The fixture
 * creates a schema in a temporary home and holds two object contexts, one for the outer and one
 * for the inner call. Rows go in through the running call's session and are read back through a
 * separate one, so a test sees just what was committed. Write therefore needs an open scope. Later
 * tests cover values kept for a call, the settings and home it works with, and two threads writing
 * at once.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <stdexcept>
#include <thread>

#include "platform/com/ErrorInfo.h"
#include "platform/complus/CallScope.h"
#include "platform/complus/ObjectContext.h"
#include "platform/database/Database.h"
#include "platform/database/DatabaseError.h"
#include "platform/database/Session.h"
#include "platform/win/Registry.h"
#include "support/TempHome.h"

namespace {

using complus::CallScope;
using complus::ObjectContext;
using database::Database;

class CallScopeTest : public ::testing::Test {
 protected:
  void SetUp() override { Database::CreateSchema(); }
  // Runs before home_ is destroyed, so the session is closed before its home goes away.
  void TearDown() override { Database::CloseThreadSession(); }

  // A numbering row written on the current call's session.
  static void Write(int kind) {
    // Year-month and number stay 0, so the kind alone tells the rows apart.
    CallScope::CurrentSession()->Execute(
        "INSERT INTO NDen (NDenDkbn, NDenYearMonth, NDenNumber) VALUES (" + std::to_string(kind) +
        ", 0, 0)");
  }
  // The committed kinds, read through a session of its own.
  static std::set<int> Committed() {
    auto session = Database::Open();
    auto rows = session->Prepare("SELECT NDenDkbn FROM NDen");
    // A set would hide a kind written twice, so the tests give each of their rows its own kind.
    std::set<int> kinds;
    while (rows.Step())
      kinds.insert(rows.Get(0).i2());
    return kinds;
  }

  // Declared first, so it is constructed before the two contexts and destroyed after them.
  nuvo_test::TempHome home_;
  ObjectContext outer_;
  ObjectContext inner_;
};

TEST_F(CallScopeTest, NestedScopesShareOneTransactionThatCommitsAtTheOutermostEnd) {
  {
    CallScope scope(outer_);
    Write(1);
    {
      CallScope nested(inner_);
      // Both scopes work on the thread's one session, which puts the inner write into the outer
      // transaction.
      EXPECT_EQ(CallScope::CurrentSession(), Database::ThreadSession());
      Write(2);
      inner_.SetComplete();
    }
    EXPECT_TRUE(Committed().empty());  // nothing is visible while the call runs
    outer_.SetComplete();
    // Close returns the outcome as an HRESULT; a scope that merely ends has no way to return one.
    EXPECT_EQ(scope.Close(), com::S_OK);
  }
  EXPECT_EQ(Committed(), (std::set<int>{1, 2}));
  EXPECT_FALSE(CallScope::InCall());
}

TEST_F(CallScopeTest, InnerAbortRollsBackTheOuterWrites) {
  CallScope scope(outer_);
  Write(1);
  {
    CallScope nested(inner_);
    Write(2);
    inner_.SetAbort();
  }
  EXPECT_TRUE(CallScope::IsDoomed());
  // A doomed call still accepts writes; they are discarded with the rest.
  Write(3);
  outer_.SetComplete();  // the outer object's success does not save the call
  EXPECT_EQ(scope.Close(), complus::CONTEXT_E_ABORTED);
  EXPECT_TRUE(Committed().empty());
}

TEST_F(CallScopeTest, NoVoteCommitsAndTheLastVoteOfAnObjectCounts) {
  {
    CallScope scope(outer_);
    Write(1);
    {
      CallScope nested(inner_);
      inner_.SetAbort();
      // The outer object never votes, which counts as consent. Had the earlier abort stuck, or had
      // silence meant abort, row 1 would be missing below.
      inner_.SetComplete();  // changed its mind before its call ended
    }
  }
  EXPECT_EQ(Committed(), (std::set<int>{1}));
}

TEST_F(CallScopeTest, AnExceptionLeavingAnyScopeRollsTheCallBack) {
  try {
    CallScope scope(outer_);
    Write(1);
    try {
      CallScope nested(inner_);
      Write(2);
      inner_.SetComplete();
      // Unwinding ends the nested scope after its object has voted for success; the exception
      // outweighs that vote.
      throw std::runtime_error("step failed");
    } catch (const std::runtime_error&) {
      // The outer object handles it, but the call is already doomed.
    }
    EXPECT_TRUE(CallScope::IsDoomed());
    outer_.SetComplete();
  } catch (...) {
    // A doomed call ends quietly even without Close, unlike a commit that fails; an exception from
    // the scope's end would arrive here.
    ADD_FAILURE() << "the scope's end threw";
  }
  EXPECT_TRUE(Committed().empty());

  // This time the exception passes through the outermost scope itself. Its destructor must roll
  // back without throwing, because a second exception leaving it during unwinding would terminate
  // the program.
  EXPECT_THROW(
      {
        CallScope scope(outer_);
        Write(3);
        outer_.SetComplete();
        throw std::runtime_error("leaves the outermost scope");
      },
      std::runtime_error);
  EXPECT_TRUE(Committed().empty());
  EXPECT_FALSE(CallScope::InCall());
}

TEST_F(CallScopeTest, ClosingTheOuterScopeFirstEndsTheCallUnsaved) {
  {
    CallScope scope(outer_);
    Write(1);
    // Declared in the same block as the outer scope, so it is still open when the outer one is
    // closed by hand. Plain block exit would destroy it first.
    CallScope nested(inner_);
    Write(2);
    inner_.SetComplete();
    outer_.SetComplete();
    EXPECT_EQ(scope.Close(), complus::CONTEXT_E_ABORTED);  // the inner call was still running
    EXPECT_FALSE(CallScope::InCall());
    // The call is already over; the late inner scope learns of the abort instead of getting S_OK
    // for its own vote.
    EXPECT_EQ(nested.Close(), complus::CONTEXT_E_ABORTED);
  }
  EXPECT_TRUE(Committed().empty());
  EXPECT_FALSE(inner_.IsInTransaction());
}

TEST_F(CallScopeTest, EachOutermostScopeIsATransactionOfItsOwn) {
  for (int attempt = 1; attempt <= 3; ++attempt) {
    CallScope scope(outer_);
    Write(attempt);
    // The third pass casts no vote and commits. It reuses the context that aborted twice, so an
    // old vote carried into a new call would leave the set empty.
    if (attempt < 3)
      outer_.SetAbort();  // the first two attempts fail, as a retrying front sees
  }
  EXPECT_EQ(Committed(), (std::set<int>{3}));
}

TEST_F(CallScopeTest, ValuesKeptForACallServeItsInnerScopesAndEndWithIt) {
  CallScope::KeepForCall("key", "outside");  // no call: nothing kept
  EXPECT_EQ(CallScope::CallValue("key"), nullptr);
  // Both passes use the same key: the second must start with nothing, although the first stored a
  // value.
  for (const char* value : {"first", "second"}) {
    CallScope scope(outer_);
    EXPECT_EQ(CallScope::CallValue("key"), nullptr) << "a value outlived its call";
    CallScope::KeepForCall("key", value);
    CallScope::KeepForCall("other", "o");
    {
      CallScope nested(inner_);
      ASSERT_NE(CallScope::CallValue("key"), nullptr);
      EXPECT_EQ(*CallScope::CallValue("key"), value);
      // The values belong to the call and not to the scope that set them, so the outer scope reads
      // the replacement after the nested one has ended.
      CallScope::KeepForCall("other", "replaced");
    }
    EXPECT_EQ(*CallScope::CallValue("other"), "replaced");
  }
  EXPECT_EQ(CallScope::CallValue("key"), nullptr);
}

TEST_F(CallScopeTest, AFailedCommitIsReportedAndNothingIsKept) {
  // A deferred reference is checked only at COMMIT: a real commit failure.
  Database::ThreadSession()->Execute(
      "CREATE TABLE Child (Parent int REFERENCES NDen(NDenNumber) DEFERRABLE INITIALLY DEFERRED)");
  // The column a foreign key refers to has to be unique.
  Database::ThreadSession()->Execute("CREATE UNIQUE INDEX NDenNumberUnique ON NDen(NDenNumber)");
  {
    CallScope scope(outer_);
    Write(1);
    // The one NDen row has number 0, so 42 has no parent. The insert itself succeeds and the error
    // waits for the commit.
    CallScope::CurrentSession()->Execute("INSERT INTO Child VALUES (42)");
    const com::HRESULT hr = scope.Close();
    EXPECT_TRUE(com::FAILED(hr));
    // The code differs from that of a call voted down, so a caller can tell a failed commit from
    // an abort.
    EXPECT_NE(hr, complus::CONTEXT_E_ABORTED);
    const auto info = com::GetErrorInfo();
    ASSERT_TRUE(info.has_value());
    EXPECT_NE(info->description.find("FOREIGN KEY"), std::string::npos) << info->description;
  }
  EXPECT_TRUE(Committed().empty());

  // Without Close, the scope's end throws the failure rather than let it pass.
  EXPECT_THROW(
      {
        CallScope scope(outer_);
        CallScope::CurrentSession()->Execute("INSERT INTO Child VALUES (43)");
      },
      database::DatabaseError);
  // The throwing end must still clear the call and its transaction, or the next scope on this
  // thread would join a dead call.
  EXPECT_FALSE(CallScope::InCall());
  EXPECT_FALSE(Database::ThreadSession()->InTransaction());
}

// Empty when the current home's settings hold no such value.
std::optional<uint32_t> Retries() {
  return win::Registry::GetDword(win::RegistryRoot::LocalMachine, Database::kRegistryKey,
                                 "TranRetryNum");
}

TEST_F(CallScopeTest, ACallWorksWithOneViewOfTheSettingsAndTheNextCallWithTheirChanges) {
  win::Registry::SetDword(win::RegistryRoot::LocalMachine, Database::kRegistryKey, "TranRetryNum",
                          1);
  const std::string site = Database::Path();
  const std::string moved = home_.file("moved.db");
  {
    CallScope call(outer_);
    EXPECT_EQ(Retries(), 1u);
    // Another process's editor puts a new file in place, naming another database.
    const std::string file = win::Registry::FilePath();
    std::ofstream(file + ".new") << "[HKEY_LOCAL_MACHINE\\" << Database::kRegistryKey
                                 << "]\n\"TranRetryNum\"=dword:2\n\"Database\"=\"" << moved
                                 << "\"\n";
    // The text is written beside the settings file and then renamed over it, so no reader meets a
    // half-written file.
    std::filesystem::rename(file + ".new", file);
    // The file now says 2, but the running call keeps the view it began with, for the number and
    // the database path alike.
    EXPECT_EQ(Retries(), 1u);
    EXPECT_EQ(Database::Path(), site);
    EXPECT_EQ(call.Close(), com::S_OK);
  }
  {
    CallScope call(outer_);
    EXPECT_EQ(Retries(), 2u);
    EXPECT_EQ(Database::Path(), moved);
    // This process's own write is seen at once.
    win::Registry::SetDword(win::RegistryRoot::LocalMachine, Database::kRegistryKey, "TranRetryNum",
                            3);
    EXPECT_EQ(Retries(), 3u);
    EXPECT_EQ(call.Close(), com::S_OK);
  }
}

TEST_F(CallScopeTest, ACallWorksInTheHomeNamedWhenItBeginsAndMakesItsFolder) {
  {
    nuvo_test::TempHome other;
    // Removed so that the call has to create the folder when it begins.
    std::filesystem::remove_all(other.path());
    CallScope call(outer_);
    EXPECT_EQ(Database::Path(), other.file(std::string(Database::kDefaultFileName)));
    EXPECT_TRUE(std::filesystem::is_directory(other.path()));
    EXPECT_EQ(Retries(), std::nullopt);  // nothing of the first home's settings
    EXPECT_EQ(call.Close(), com::S_OK);
  }
  // A home under a plain file: the call does not begin, and says why.
  std::ofstream(home_.file("plain")) << "x";
  // The parent of this path is a plain file, so the folder cannot be created.
  setenv("NUVO_HOME", home_.file("plain/home").c_str(), 1);
  // The constructor throws, so no destructor runs to tidy up; it must leave no call open behind
  // it.
  EXPECT_THROW(CallScope call(outer_), win::RegistryError);
  EXPECT_FALSE(CallScope::InCall());
  // Names the fixture's home again, where the last write and Committed expect the schema.
  setenv("NUVO_HOME", home_.path().c_str(), 1);
  CallScope call(outer_);
  Write(1);
  EXPECT_EQ(call.Close(), com::S_OK);
  EXPECT_EQ(Committed(), (std::set<int>{1}));
}

TEST_F(CallScopeTest, TwoThreadsWritingThroughTheirOwnScopesLoseNoRow) {
  constexpr int kRowsPerThread = 500;
  auto writer = [](int first) {
    ObjectContext context;
    for (int kind = first; kind < first + kRowsPerThread; ++kind) {
      // One scope per row makes each row a transaction of its own, so the two threads contend for
      // the database throughout.
      CallScope scope(context);
      Write(kind);
      context.SetComplete();
    }
    // A session belongs to its thread: TearDown closes the main thread's and cannot reach this
    // one.
    Database::CloseThreadSession();
  };
  std::thread a(writer, 1000);
  std::thread b(writer, 2000);
  a.join();
  b.join();
  const std::set<int> kinds = Committed();
  // The ranges 1000 to 1499 and 2000 to 2499 do not overlap, so a lost row makes the size fall
  // below 1000.
  EXPECT_EQ(kinds.size(), 2u * kRowsPerThread);
  EXPECT_EQ(*kinds.begin(), 1000);
  EXPECT_EQ(*kinds.rbegin(), 2000 + kRowsPerThread - 1);
}

}  // namespace
