// The retrying front NUVONJucRegistWrap: every method answers through it (created by ProgID);
// writes are tried TranRetryNum times TranRetryInterval apart (on the fake clock) on a new inner
// object each time, refusals that cannot change are answered at once, reads are called once.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "../OrderFixture.h"
#include "platform/ado/Recordset.h"
#include "platform/com/SafeArray.h"
#include "platform/components/interfaces/ComponentIds.h"
#include "platform/database/DatabaseError.h"
#include "platform/win/Clock.h"
#include "server/sales/NDfRegistResults.h"

namespace {

using com::HRESULT;
using njuc_test::I2;
using njuc_test::I4;
using namespace nuvnjucregist;

// What the inner objects do, call after call: fail `failures` times with `failure` (setting
// error information "inner failure"), then succeed with `success`.
struct Script {
  // A value of 99 exceeds every attempt count used in these tests and so means that all calls
  // fail.
  int failures = 0;
  HRESULT failure = com::E_FAIL;
  HRESULT success = com::S_OK;
  // Counts calls across all inner objects, because they share one script by reference. That is how
  // a failure count of 2 can span three objects made one after another.
  int calls = 0;

  // The count goes up before the comparison: with failures at 2, calls 1 and 2 fail and call 3
  // succeeds. Error information is set only on the failing path, so a success leaves whatever was
  // set before.
  HRESULT Next() {
    ++calls;
    if (calls > failures)
      return success;
    com::SetErrorInfo(com::ErrorInfo{kClsidNUVONJucRegist, kProgIdNUVONJucRegist, "inner failure"});
    return failure;
  }
};

// A registering class whose every method follows the script; the real one cannot be made to fail
// with a busy database or a held program lock at will.
class ScriptedRegist : public com::Object<ScriptedRegist, INUVONJucRegist> {
 public:
  // Only a reference is kept, so the script must outlive every object made from it.
  explicit ScriptedRegist(Script& script) : script_(script) {}
  HRESULT InsertNDenpyo(int16_t, com::IDispatch*, com::IDispatch*, int16_t, std::string_view,
                        int16_t, std::string_view, com::IDispatch**) override {
    return script_.Next();
  }
  HRESULT DeleteNDenpyo(int32_t, int16_t, std::string_view, int16_t, std::string_view) override {
    return script_.Next();
  }
  HRESULT UpdateNFusen(int32_t, int16_t, int16_t, int16_t, std::string_view, std::string_view,
                       int16_t, std::string_view) override {
    return script_.Next();
  }
  HRESULT UpdateNDenpyo(int32_t, int16_t, com::IDispatch*, com::IDispatch*, std::string_view,
                        int16_t, std::string_view) override {
    return script_.Next();
  }
  // The number is written whatever the script answers, so the pointer must not be null. The other
  // methods leave their out pointers alone.
  HRESULT GetNDenno(int16_t, int16_t, int32_t* number) override {
    *number = 42;
    return script_.Next();
  }
  HRESULT UpdateNDenno(int16_t, int32_t) override { return script_.Next(); }
  HRESULT ApproveDenpyo(std::string_view, int16_t, int16_t, int32_t, const com::Variant&,
                        std::string_view) override {
    return script_.Next();
  }
  HRESULT DeleteNDenpyo2(int32_t, int16_t, std::string_view, int16_t, std::string_view,
                         int16_t) override {
    return script_.Next();
  }
  HRESULT ApproveDenpyo2(std::string_view, int16_t, int16_t, int32_t, const com::Variant&,
                         std::string_view, std::string_view, std::string_view, int16_t,
                         com::IDispatch**) override {
    return script_.Next();
  }
  HRESULT CloseDenpyo(std::string_view, int16_t, int16_t, int32_t, const com::Variant&,
                      std::string_view, std::string_view, std::string_view, int16_t,
                      com::IDispatch**) override {
    return script_.Next();
  }
  HRESULT DeleteNDenpyo3(int32_t, int16_t, std::string_view, int16_t, std::string_view, int16_t,
                         int16_t) override {
    return script_.Next();
  }

 private:
  Script& script_;
};

// Puts scripted registering objects in front of the registering class, counting creations.
class Inner {
 public:
  // The creation function captures this object and the script by reference. The script therefore
  // has to be declared before the Inner in a test, and the Inner must stay where it was built.
  explicit Inner(Script& script)
      : override_(kClsidNUVONJucRegist, [this, &script](const com::IID& iid, void** out) {
          ++creations;
          // QueryInterface hands out the interface asked for with a reference of its own, which
          // keeps the new object alive after the local pointer is gone.
          return com::MakeObject<ScriptedRegist>(script)->QueryInterface(iid, out);
        }) {}
  // Declared ahead of the override so that the counter is initialised before a creation can reach
  // it and still exists while the override is being removed.
  int creations = 0;

 private:
  com::ClassOverride override_;
};

class OrderWrap : public njuc_test::OrderTest {
 protected:
  void SetUp() override {
    OrderTest::SetUp();
    // Installed after the base set-up; from here on the waits between attempts are recorded by the
    // fake clock and take no real time.
    win::SetClock(clock_);
  }
  void TearDown() override {
    // The fake clock is taken out before the base class cleans up, so it does not carry over into
    // another test.
    win::SetClock(nullptr);
    OrderTest::TearDown();
  }

  // One call of the front with fixed arguments, wrapped so that a test can run the same
  // expectations over every method.
  struct Method {
    const char* name;
    std::function<HRESULT(INUVONJucRegistWrap&)> call;
    bool raw = false;  // ApproveDenpyo2, CloseDenpyo: failures answered as they are
  };
  // The eleven writing and numbering methods of the front.
  static std::vector<Method> Writes() {
    // Static, because the returned functions run after this one has returned and still write
    // through these addresses. Statics also need no capture in the lambdas.
    static com::IDispatch* out = nullptr;
    static int32_t number = 0;
    return {
        {"InsertNDenpyo",
         [](auto& w) { return w.InsertNDenpyo(80, nullptr, nullptr, 0, "J5240T", 0, "", &out); }},
        {"DeleteNDenpyo", [](auto& w) { return w.DeleteNDenpyo(1, 80, "J5240T", 0, ""); }},
        {"UpdateNFusen", [](auto& w) { return w.UpdateNFusen(1, 80, 1, 1, "m", "J5240T", 0, ""); }},
        {"UpdateNDenpyo",
         [](auto& w) { return w.UpdateNDenpyo(1, 80, nullptr, nullptr, "J5240T", 0, ""); }},
        {"GetNDenno", [](auto& w) { return w.GetNDenno(80, -1, &number); }},
        {"UpdateNDenno", [](auto& w) { return w.UpdateNDenno(80, 5); }},
        {"ApproveDenpyo",
         [](auto& w) { return w.ApproveDenpyo("", 80, -1, 1, com::Variant(0.0), "tanaka"); }},
        {"DeleteNDenpyo2", [](auto& w) { return w.DeleteNDenpyo2(1, 80, "J5240T", 0, "", 0); }},
        {"ApproveDenpyo2",
         [](auto& w) {
           return w.ApproveDenpyo2("", 80, -1, 1, com::Variant(0.0), "tanaka", "PC", "J5240T", 0,
                                   &out);
         },
         true},
        {"CloseDenpyo",
         [](auto& w) {
           return w.CloseDenpyo("", 80, -1, 1, com::Variant(0.0), "tanaka", "PC", "J5240T", 0,
                                &out);
         },
         true},
        {"DeleteNDenpyo3", [](auto& w) { return w.DeleteNDenpyo3(1, 80, "J5240T", 0, "", 0, 0); }},
    };
  }

  void Settings(std::optional<uint32_t> retryNum, std::optional<uint32_t> interval) {
    // A setting without a value is deleted and not merely skipped, since the number from the case
    // before would otherwise still apply. The front then falls back to its defaults, which the
    // first retry case shows as 5 attempts 500 apart.
    for (const auto& [name, value] :
         {std::pair{"TranRetryNum", retryNum}, std::pair{"TranRetryInterval", interval}}) {
      if (value) {
        SetServerDword(name, *value);
      } else {
        win::Registry::DeleteValue(win::RegistryRoot::LocalMachine, "SOFTWARE\\Nuv\\NUVO\\SERVER",
                                   name);
      }
    }
    // A new clock starts with an empty list of sleeps, so a case sees only its own waits.
    clock_ = std::make_shared<win::FakeClock>();
    win::SetClock(clock_);
  }

  // Also set here for the tests that write the registry value directly and do not go through
  // Settings.
  std::shared_ptr<win::FakeClock> clock_ = std::make_shared<win::FakeClock>();
};

TEST_F(OrderWrap, WritesAreTriedAgainEachOnANewInnerObject) {
  // There is one wait between two attempts and none after the last, so 5 calls give 4 sleeps and a
  // single call gives none. Busy, conflict and a held program lock are tried again; a stale slip,
  // a missing master and a method that is not built are not, even with 5 attempts allowed. The
  // count 0xFFFFFFFF is read as -1, and like 0 it still yields one attempt.
  struct Case {
    const char* name;
    std::optional<uint32_t> retryNum;
    std::optional<uint32_t> interval;
    int failures;
    HRESULT failure;
    int calls;
    std::vector<uint32_t> sleeps;
    bool fails;
  } cases[] = {
      {"defaults, always busy", {}, {}, 99, database::DB_E_BUSY, 5, {500, 500, 500, 500}, true},
      {"one attempt", 1, 20, 99, database::DB_E_BUSY, 1, {}, true},
      {"busy twice, then done", 5, 20, 2, database::DB_E_BUSY, 3, {20, 20}, false},
      {"overtaken once", 3, 20, 1, database::DB_E_CONFLICT, 2, {20}, false},
      {"program lock held elsewhere", 3, 20, 1, NJUCREG_E_PRG_LOCK, 2, {20}, false},
      {"no attempts asked: still one", 0, 20, 0, database::DB_E_BUSY, 1, {}, false},
      {"negative count: one attempt", 0xFFFFFFFF, 20, 99, database::DB_E_BUSY, 1, {}, true},
      {"a stale slip is answered at once", 5, 20, 99, NJUCREG_E_HEAD_INFO, 1, {}, true},
      {"a missing master is answered at once", 5, 20, 99, NJUCREG_E_MST_NOT_EXIST, 1, {}, true},
      {"not built is answered at once", 5, 20, 99, com::E_NOTIMPL, 1, {}, true},
  };
  for (const Method& method : Writes()) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(method.name) + ": " + c.name);
      // The settings come first, then the script and the override, and the front is created last,
      // inside the call.
      Settings(c.retryNum, c.interval);
      Script script{c.failures, c.failure};
      Inner inner(script);
      EXPECT_EQ(method.call(*Wrap()), c.fails ? c.failure : com::S_OK);
      EXPECT_EQ(script.calls, c.calls);
      // As many creations as calls means that no inner object is used for a second attempt.
      EXPECT_EQ(inner.creations, c.calls);
      EXPECT_EQ(clock_->Sleeps(), c.sleeps);
      if (c.fails) {
        // The inner object's message must survive the front, also for the two methods whose
        // failures are answered as they are.
        EXPECT_EQ(LastError(), "inner failure");
      }
    }
  }
}

TEST_F(OrderWrap, AFailedWriteIsLoggedOnceMoreExceptTheTwoThatAnswerAsTheyAre) {
  Settings(2, 10);
  for (const Method& method : Writes()) {
    SCOPED_TRACE(method.name);
    // The log keeps growing over the loop, so the length before the call marks where this method's
    // entries start.
    const size_t before = ErrorLog().size();
    Script script{99, database::DB_E_BUSY};
    Inner inner(script);
    EXPECT_EQ(method.call(*Wrap()), database::DB_E_BUSY);
    const std::string added = ErrorLog().substr(before);
    // Compares two truth values: the message must be in the new part of the log for nine methods
    // and must be absent for the two marked raw.
    EXPECT_EQ(added.find("inner failure") != std::string::npos, !method.raw) << added;
  }
}

// A success code the client reads (S_FALSE) passes unchanged, whether or not the method hands
// out a value.
TEST_F(OrderWrap, SuccessIsTheInnerMethodsOwnCode) {
  for (const Method& method : Writes()) {
    SCOPED_TRACE(method.name);
    // With no failures scripted the middle value is not used; S_FALSE is the answer of the first
    // call.
    Script script{0, com::E_FAIL, com::S_FALSE};
    Inner inner(script);
    EXPECT_EQ(method.call(*Wrap()), com::S_FALSE);
  }
}

TEST_F(OrderWrap, AWriteWhoseInnerClassCannotBeMadeIsNotTried) {
  // Five attempts are allowed, yet the clock shows no wait at the end: failing to create the inner
  // object ends the call before any retry.
  SetServerDword("TranRetryNum", 5);
  com::ClassOverride missing(kClsidNUVONJucRegist, [](const com::IID&, void** out) {
    *out = nullptr;
    return com::REGDB_E_CLASSNOTREG;
  });
  for (const Method& method : Writes()) {
    SCOPED_TRACE(method.name);
    EXPECT_EQ(method.call(*Wrap()), com::REGDB_E_CLASSNOTREG);
  }
  EXPECT_TRUE(clock_->Sleeps().empty());
}

TEST_F(OrderWrap, EveryMethodAnswersThroughTheRealClasses) {
  // The real inner classes, by ProgID through the front: the numbering and a sticky note are
  // written, the reads answer, a slip is read back.
  SetServerDword("TranRetryNum", 5);
  // The slip carries number 77, but the series of kind 80 has no row yet. The first number taken
  // is therefore 1: the series does not look at the slips already stored.
  InsertOrder(1, 80, {{"NJuchDenno", I4(77)}, {"NJuchYmd1", I4(20240601)}});
  InsertOrderLine(11, 1, 80, 1);
  auto wrap = Wrap();
  int32_t number = 0;
  EXPECT_EQ(wrap->GetNDenno(80, -1, &number), com::S_OK);
  EXPECT_EQ(number, 1);
  EXPECT_EQ(wrap->UpdateNDenno(80, 10), com::S_OK);
  // A read-only request after the series was set to 10 answers 11 and leaves 10 stored.
  EXPECT_EQ(wrap->GetNDenno(80, 0, &number), com::S_OK);
  EXPECT_EQ(number, 11);
  EXPECT_EQ(wrap->UpdateNFusen(1, 80, 1, 2, "memo", "J5240T", 0, ""), com::S_OK);
  EXPECT_EQ(Value("SELECT NJucdFusenString FROM NJucd WHERE NJucdID = 11").ToText(), "memo");

  int32_t id = 0;
  EXPECT_EQ(wrap->GetNJuchLastID(80, &id), com::S_OK);
  EXPECT_EQ(id, 1);
  int32_t date = 0;
  EXPECT_EQ(wrap->GetNJuchLastYmd(80, &date), com::S_OK);
  EXPECT_EQ(date, 20240601);
  com::Variant taken;
  EXPECT_EQ(wrap->CheckHanyoDenno(80, 77, &taken), com::S_OK);
  EXPECT_EQ(taken.i4(), 1);
  com::SafeArray ids(com::VT_I4, 2);
  int16_t mayDelete = 0;
  EXPECT_EQ(wrap->IsDeleteMeisai(80, &ids, &mayDelete), com::S_OK);
  // The flag is a COM boolean in a 16-bit integer, where true is -1 and not 1.
  EXPECT_EQ(mayDelete, -1);

  com::Variant a, b, c, d;
  // The third variant holds the slip header and the fourth its lines, both as recordsets.
  EXPECT_EQ(wrap->GetNDenpyo(1, 80, &a, &b, &c, &d), com::S_OK);
  EXPECT_EQ(ado::Recordset::FromVariant(c)->GetValue("NJuchDenno").ToI4(), 77);
  EXPECT_EQ(ado::Recordset::FromVariant(d)->RecordCount(), 1);
  Insert("CompLast", {{"CompLastID", I4(1)}});
  // Slip 99 does not exist, so the real class refuses with the code that the front does not retry,
  // and slip 1 is still there afterwards.
  EXPECT_EQ(wrap->DeleteNDenpyo(99, 80, "J5240T", 0, ""), NJUCREG_E_HEAD_INFO);
  EXPECT_EQ(LastError(), "対象の伝票は既に削除されています。");
  EXPECT_TRUE(clock_->Sleeps().empty());  // a refusal that cannot change is not tried again
  EXPECT_EQ(Value("SELECT COUNT(*) FROM NJuch").ToI4(), 1);
}

TEST_F(OrderWrap, AFailingReadIsCalledOnce) {
  // Nine attempts are configured so that a read going through the retry path would show up as
  // waits on the clock.
  SetServerDword("TranRetryNum", 9);
  auto wrap = Wrap();
  com::IDispatch* out = nullptr;
  // The sales slip reader cannot make its tax-rate component: the failure comes back once.
  {
    com::ClassOverride noRates(components::kClsidTaxRatePeriodComponent,
                               [](const com::IID&, void** made) {
                                 *made = nullptr;
                                 return com::REGDB_E_CLASSNOTREG;
                               });
    EXPECT_EQ(wrap->GetNJucNTaxRate(&out), nuvndfregist::NDFREG_E_CREATE_IF);
  }
  const std::string failure = LastError();
  // An empty message has to be ruled out first, because searching for an empty text matches at
  // every position and would make the count below meaningless.
  ASSERT_FALSE(failure.empty());
  EXPECT_TRUE(clock_->Sleeps().empty());
  // Logged by the order slip reader with its call context, and once more by the front.
  const std::string log = ErrorLog();
  size_t entries = 0;
  // The search resumes one character after the last match, so every occurrence of the message is
  // counted.
  for (size_t at = log.find(failure); at != std::string::npos; at = log.find(failure, at + 1))
    ++entries;
  EXPECT_EQ(entries, 2u) << log;

  com::ClassOverride missing(kClsidNUVONJucRead, [](const com::IID&, void** out) {
    *out = nullptr;
    return com::REGDB_E_CLASSNOTREG;
  });
  int32_t id = 5;
  // When the reading class itself cannot be created, its creation code comes back unchanged, as it
  // does for the writing methods.
  EXPECT_EQ(wrap->GetNJuchLastID(80, &id), com::REGDB_E_CLASSNOTREG);
}

TEST_F(OrderWrap, SupportsErrorInfoForItsInterfaceOnly) {
  auto support = Wrap().As<com::ISupportErrorInfo>();
  ASSERT_TRUE(support);
  EXPECT_EQ(support->InterfaceSupportsErrorInfo(INUVONJucRegistWrap::kIid), com::S_OK);
  // The front answers for its own interface only, although it passes its calls on to the
  // registering one.
  EXPECT_EQ(support->InterfaceSupportsErrorInfo(INUVONJucRegist::kIid), com::S_FALSE);
}

}  // namespace
