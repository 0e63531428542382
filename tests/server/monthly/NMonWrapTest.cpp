// The retrying front NUVONMonWrap: its writes tried TranRetryNum times TranRetryInterval apart on
// one inner object (on the fake clock), its reads called once.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <sstream>
#include <stdexcept>

#include "MonthlyTestSupport.h"
#include "platform/win/Clock.h"

namespace monthly_test {
namespace {

using nuvnmon::INUVONMon;
using nuvnmon::INUVONMonCollectionWrap;
using nuvnmon::INUVONMonRegist;
using nuvnmon::INUVONMonRegistCollection;
using nuvnmon::INUVONMonWrap;
using nuvnmon::VariantBool;

// What an inner object does on each call: fail `failures` times with `failure`, then succeed.
// With `throwing`, a failing call throws instead (a ComError of `failure`, or any other
// exception when `failure` is S_OK).
struct Script {
  // Tests that want endless failure use 99, which is far above any number of attempts they
  // configure.
  int failures = 0;
  HRESULT failure = com::E_FAIL;
  bool throwing = false;
  int calls = 0;

  HRESULT Next() {
    // The call is counted before its outcome is chosen, so with failures = 1 the first call fails
    // (1 > 1 is false) and the second succeeds.
    ++calls;
    if (calls > failures)
      return com::S_OK;
    // This case comes before the general throw, which would otherwise raise a ComError carrying
    // S_OK.
    if (throwing && failure == com::S_OK)
      throw std::runtime_error("lost");
    if (throwing)
      throw com::ComError(failure, "inner failure");
    return failure;
  }
};

// Every method ignores its arguments and draws on the one script, so the tests can pass null
// pointers and the call count runs across all methods.
class ScriptedRegist
    : public com::Object<ScriptedRegist, INUVONMonRegist, INUVONMonRegistCollection> {
 public:
  explicit ScriptedRegist(Script& script) : script_(script) {}
  HRESULT WriteNMonData(com::IDispatch*, nuvnmon::NMonUpdateTypeEnum, nuvnmon::NMonExpandTypeEnum,
                        com::IDispatch*, VariantBool) override {
    return script_.Next();
  }
  HRESULT DeleteNMonData(com::IDispatch*) override { return script_.Next(); }
  HRESULT WriteNMonFromDenpyo(int16_t, com::IDispatch*, com::IDispatch*, VariantBool) override {
    return script_.Next();
  }
  HRESULT WriteNMonFromDenpyoEX(int16_t, com::IDispatch*, com::IDispatch*, VariantBool) override {
    return script_.Next();
  }

 private:
  // Held by reference so that the test can read the count afterwards. The script must outlive the
  // object, which is why tests declare it before the Inner.
  Script& script_;
};

class ScriptedReader : public com::Object<ScriptedReader, INUVONMon> {
 public:
  explicit ScriptedReader(Script& script) : script_(script) {}
  // The out pointer is left untouched, here and in GetMonthlyDeadline, so a test using this class
  // sees only what the front itself does to it.
  HRESULT GetNMonData(nuvnmon::NMonKeyTypeEnum, int16_t, int16_t, int32_t, int32_t, int32_t,
                      ado::RecordsetPtr*) override {
    return script_.Next();
  }
  HRESULT WriteNMonData(com::IDispatch*, nuvnmon::NMonUpdateTypeEnum, nuvnmon::NMonExpandTypeEnum,
                        com::IDispatch*, VariantBool) override {
    return script_.Next();
  }
  HRESULT DeleteNMonData(com::IDispatch*) override { return script_.Next(); }
  HRESULT GetMonthlyDeadline(int16_t*) override { return script_.Next(); }

 private:
  Script& script_;
};

// Puts a scripted object in front of `clsid`, counting creations; `refuse` fails them instead.
template <class Scripted>
class Inner {
 public:
  // The callback captures this and the script by reference, so both must stay in place while the
  // override is active. The refusal code is copied.
  Inner(const com::CLSID& clsid, Script& script, std::optional<HRESULT> refuse = std::nullopt)
      : override_(clsid, [this, &script, refuse](const com::IID& iid, void** out) {
          // Counted before the refusal, so an attempt to create that is turned down shows up too.
          ++creations;
          *out = nullptr;
          if (refuse)
            return *refuse;
          // Each creation makes a new object on the shared script. The reference taken by
          // QueryInterface keeps the object alive once the temporary pointer is gone.
          return com::MakeObject<Scripted>(script)->QueryInterface(iid, out);
        }) {}
  int creations = 0;

 private:
  com::ClassOverride override_;
};

class NMonWrap : public MonthlyTest {
 protected:
  void SetUp() override {
    MonthlyTest::SetUp();
    // With the fake clock in place the waits between attempts are recorded instead of slept, so
    // tests can compare them exactly.
    win::SetClock(clock_);
  }
  void TearDown() override {
    win::SetClock(nullptr);
    MonthlyTest::TearDown();
  }

  // Makes a new front on each call, so no state of one write carries over into the next.
  static com::ComPtr<INUVONMonWrap> Wrap() {
    return Create<INUVONMonWrap>(nuvnmon::kProgIdNUVONMonWrap);
  }

  // The four writing methods of the front, by name.
  struct WriteMethod {
    const char* name;
    // The arguments are mostly null because the scripted object ignores them. Each call makes its
    // own front, so an entry can be run repeatedly.
    std::function<HRESULT()> call;
  };
  static std::vector<WriteMethod> WriteMethods() {
    return {
        {"WriteNMonData",
         [] {
           return Wrap()->WriteNMonData(nullptr, nuvnmon::KEY_TYPE_UPDATE_ADDITION,
                                        nuvnmon::KEY_TYPE_EXPAND_NONE, nullptr, 0);
         }},
        {"DeleteNMonData", [] { return Wrap()->DeleteNMonData(nullptr); }},
        {"WriteNMonFromDenpyo",
         [] {
           return Wrap().As<INUVONMonCollectionWrap>()->WriteNMonFromDenpyo(50, nullptr, nullptr,
                                                                            -1);
         }},
        {"WriteNMonFromDenpyoEX",
         [] {
           return Wrap().As<INUVONMonCollectionWrap>()->WriteNMonFromDenpyoEX(50, nullptr, nullptr,
                                                                              -1);
         }},
    };
  }

  std::shared_ptr<win::FakeClock> clock_ = std::make_shared<win::FakeClock>();
};

TEST_F(NMonWrap, WritesAreTriedAgainOnTheSameInnerObject) {
  struct RetryCase {
    const char* name;
    // Without a value the registry entry is deleted, which tests the default of 5 attempts; the
    // same goes for the interval and its default of 500.
    std::optional<uint32_t> retryNum;
    std::optional<uint32_t> interval;
    int failures;
    int calls;
    // Waits lie only between attempts, so n attempts give n - 1 entries: five failures wait four
    // times, and a single attempt does not wait.
    std::vector<uint32_t> sleeps;
    HRESULT result;
  } cases[] = {
      {"defaults, always failing", {}, {}, 99, 5, {500, 500, 500, 500}, com::E_ACCESSDENIED},
      {"one attempt", 1, 20, 99, 1, {}, com::E_ACCESSDENIED},
      {"fails once, then succeeds", 3, 20, 1, 2, {20}, com::S_OK},
      {"succeeds at once", 3, 20, 0, 1, {}, com::S_OK},
      {"no attempts asked: still one", 0, 20, 0, 1, {}, com::S_OK},
      {"no attempts asked, failing", 0, 20, 99, 1, {}, com::E_ACCESSDENIED},
      {"negative count: still one", 0xFFFFFFFF, 20, 99, 1, {}, com::E_ACCESSDENIED},
  };
  for (const WriteMethod& method : WriteMethods()) {
    for (const RetryCase& c : cases) {
      SCOPED_TRACE(std::string(method.name) + ": " + c.name);
      for (const auto& [name, value] :
           {std::pair{"TranRetryNum", c.retryNum}, std::pair{"TranRetryInterval", c.interval}}) {
        if (value) {
          SetServerDword(name, *value);
        } else {
          // Needed because the loop starts over for each method: the last case leaves 0xFFFFFFFF
          // behind, which the next method's defaults case would otherwise read.
          win::Registry::DeleteValue(win::RegistryRoot::LocalMachine, "SOFTWARE\\Nuv\\NUVO\\SERVER",
                                     name);
        }
      }
      // A new clock for each case starts with an empty list of sleeps.
      clock_ = std::make_shared<win::FakeClock>();
      win::SetClock(clock_);
      Script script{c.failures, com::E_ACCESSDENIED};
      Inner<ScriptedRegist> inner(nuvnmon::kClsidNUVONMonRegist, script);

      EXPECT_EQ(method.call(), c.result);
      // One creation however many calls follow shows that the attempts share the inner object
      // instead of making a new one each time.
      EXPECT_EQ(inner.creations, 1);
      EXPECT_EQ(script.calls, c.calls);
      EXPECT_EQ(clock_->Sleeps(), c.sleeps);
    }
  }
}

// An exception counts as a failed attempt and does not end the retrying, hence two calls each. A
// ComError keeps its own code, while any other exception turns into E_FAIL.
TEST_F(NMonWrap, ExceptionsOfTheLastAttemptBecomeItsResult) {
  SetServerDword("TranRetryNum", 2);
  struct ThrowCase {
    const char* name;
    HRESULT thrown;  // S_OK: an exception that is no COM error
    HRESULT result;
  } cases[] = {
      {"COM error", com::E_ACCESSDENIED, com::E_ACCESSDENIED},
      {"any other exception", com::S_OK, com::E_FAIL},
  };
  for (const ThrowCase& c : cases) {
    SCOPED_TRACE(c.name);
    Script script{99, c.thrown, true};
    Inner<ScriptedRegist> inner(nuvnmon::kClsidNUVONMonRegist, script);
    EXPECT_EQ(WriteMethods().front().call(), c.result);
    EXPECT_EQ(script.calls, 2);
  }
  // The COM error is reported under the front's name.
  Script script{99, com::E_ACCESSDENIED, true};
  Inner<ScriptedRegist> inner(nuvnmon::kClsidNUVONMonRegist, script);
  // Clears error information left by the loop above, so that the text checked below can only come
  // from this call.
  com::GetErrorInfo();
  EXPECT_EQ(WriteMethods().front().call(), com::E_ACCESSDENIED);
  EXPECT_EQ(LastError(), "inner failure");
  std::ifstream file(home_.file("Logs/error.log"));
  std::stringstream log;
  log << file.rdbuf();
  // The log entry must name the front and the calling user, although the exception was thrown by
  // the inner object.
  EXPECT_NE(log.str().find("呼び出しユーザーID:tanaka, コンポーネント名:NUVONMonWrap\n"),
            std::string::npos)
      << log.str();
}

// Only the call on the inner object is retried, not its creation: the refusal is returned at once,
// after one creation and no wait.
TEST_F(NMonWrap, AWriteWhoseInnerObjectCannotBeMadeIsNotTried) {
  for (const WriteMethod& method : WriteMethods()) {
    SCOPED_TRACE(method.name);
    Script script;
    Inner<ScriptedRegist> inner(nuvnmon::kClsidNUVONMonRegist, script, com::E_OUTOFMEMORY);
    EXPECT_EQ(method.call(), com::E_OUTOFMEMORY);
    EXPECT_EQ(inner.creations, 1);
    EXPECT_EQ(script.calls, 0);
    EXPECT_TRUE(clock_->Sleeps().empty());
  }
}

// No retry count is set, so the default would allow five attempts if reads were retried. The
// script's count is cumulative: 1 after the first read and 2 after the second.
TEST_F(NMonWrap, ReadsAreCalledOnceEvenWhenTheyFail) {
  Script script{99, com::E_ACCESSDENIED};
  Inner<ScriptedReader> inner(nuvnmon::kClsidNUVONMon, script);
  auto wrap = Wrap();
  ado::RecordsetPtr rows;
  EXPECT_EQ(wrap->GetNMonData(nuvnmon::KEY_TYPE_NMON_ALL, 2, 10, 1003, 202405, 0, &rows),
            com::E_ACCESSDENIED);
  EXPECT_EQ(script.calls, 1);
  int16_t day = 0;
  EXPECT_EQ(wrap->GetMonthlyDeadline(&day), com::E_ACCESSDENIED);
  EXPECT_EQ(script.calls, 2);
  EXPECT_TRUE(clock_->Sleeps().empty());

  // The second override takes over from the first for the same class. The front made earlier meets
  // it, so it creates its reader on each call, and the count stays at 2.
  Inner<ScriptedReader> refused(nuvnmon::kClsidNUVONMon, script, com::E_OUTOFMEMORY);
  EXPECT_EQ(wrap->GetMonthlyDeadline(&day), com::E_OUTOFMEMORY);
  EXPECT_EQ(script.calls, 2);
}

// Both out values hold something beforehand, so the checks show that the front clears them itself
// when there is no reader to do so.
TEST_F(NMonWrap, AReadWhoseReaderCannotBeMadeLeavesNoOldOutValue) {
  Script script;
  Inner<ScriptedReader> refused(nuvnmon::kClsidNUVONMon, script, com::E_OUTOFMEMORY);
  auto wrap = Wrap();
  Slip slip;
  ado::RecordsetPtr rows = slip.Header();  // what the caller's variable held before
  EXPECT_EQ(wrap->GetNMonData(nuvnmon::KEY_TYPE_NMON_ALL, 2, 10, 1003, 202405, 0, &rows),
            com::E_OUTOFMEMORY);
  EXPECT_FALSE(rows);
  int16_t day = 77;
  EXPECT_EQ(wrap->GetMonthlyDeadline(&day), com::E_OUTOFMEMORY);
  EXPECT_EQ(day, 0);
  EXPECT_EQ(script.calls, 0);
}

// No class is replaced here, so the calls run through the front into the real reader and writer,
// and only the clock is fake.
TEST_F(NMonWrap, ReachesTheRealServer) {
  auto wrap = Wrap();
  int16_t day = 0;
  ASSERT_EQ(wrap->GetMonthlyDeadline(&day), com::S_OK) << LastError();
  EXPECT_EQ(day, 31);

  Slip slip;
  slip.amount = "10";
  slip.lines = {{3001, 0, 0, "1", "10", "0", "0"}};
  const ado::RecordsetPtr header = slip.Header();
  const ado::RecordsetPtr detail = slip.Detail();
  ASSERT_EQ(
      wrap.As<INUVONMonCollectionWrap>()->WriteNMonFromDenpyoEX(50, header.get(), detail.get(), -1),
      com::S_OK)
      << LastError();
  // The key reads as account kind 2, data kind 10, partner 1003 and May 2024, which the slip gets
  // from its default fields.
  EXPECT_EQ(ReadTotals().at({2, 10, 1003, 202405}).amount, Cy("10"));

  // A write that keeps failing (a refused row) is tried TranRetryNum times, then refused.
  SetServerDword("TranRetryNum", 3);
  EXPECT_EQ(
      wrap.As<INUVONMonCollectionWrap>()->WriteNMonFromDenpyoEX(50, nullptr, detail.get(), -1),
      com::E_POINTER);
  // Three attempts leave two waits of the default length. The list covers the whole test, so it
  // also shows that the successful write did not wait.
  EXPECT_EQ(clock_->Sleeps(), (std::vector<uint32_t>{500, 500}));
}

}  // namespace
}  // namespace monthly_test
