// The retrying front NUVONDfRegistWrap, created by ProgID from the built module: registering
// methods are tried TranRetryNum times TranRetryInterval apart (on the fake clock), each attempt
// on a new inner object, refusals that cannot change are answered at once; ApproveDenpyo3 and
// UpdateArrivalDate answer their failures as they are; reading methods are called once. The
// failures are injected by scripted inner classes put in front of the real ones' CLSIDs.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "../read/NDfReadFixture.h"
#include "platform/components/interfaces/ComponentIds.h"
#include "platform/database/DatabaseError.h"
#include "platform/win/Clock.h"
#include "server/sales/NDfRegistWrapInterface.h"

namespace {

using com::HRESULT;
using namespace ndfread_test;
using namespace nuvndfregist;

// What the inner objects do, call after call: fail `failures` times with `failure` (setting
// error information "inner failure"), then succeed with `success`.
struct Script {
  // With failures = 2 the first and second calls fail and the third succeeds. A number above the
  // attempts allowed, such as 99, means that the method never succeeds.
  int failures = 0;
  HRESULT failure = com::E_FAIL;
  HRESULT success = com::S_OK;
  // Counts every call, failed or not, on all the objects that share this script.
  int calls = 0;

  HRESULT Next() {
    ++calls;
    // The call is counted before this comparison, so failures = 0 already succeeds on call 1.
    if (calls > failures)
      return success;
    // Error information is set on failing calls only. It names the registering class as source
    // even when the scripted reader fails; the tests compare just the description.
    com::SetErrorInfo(com::ErrorInfo{kClsidNUVONDfRegist, kProgIdNUVONDfRegist, "inner failure"});
    return failure;
  }
};

// A registering class whose every method follows the script: the real one cannot be made to fail
// with a busy database or a held program lock at will.
class ScriptedRegist : public com::Object<ScriptedRegist, INUVONDfRegist> {
 public:
  // The script is held by reference because each attempt gets a new object: a count kept in the
  // object would start again at every attempt and "fail twice, then succeed" could never come
  // true. The script must outlive the object.
  explicit ScriptedRegist(Script& script) : script_(script) {}
  // Like the other methods of this class, it ignores its arguments and leaves the out parameters
  // untouched, so callers may pass null recordsets and dummy numbers, and only the result code
  // carries meaning.
  HRESULT InsertNDenpyo(int16_t, com::IDispatch*, com::IDispatch*, int16_t, std::string_view,
                        int16_t, std::string_view, com::IDispatch**) override {
    return script_.Next();
  }
  HRESULT DeleteNDenpyo(int32_t, int32_t, int16_t, int16_t, std::string_view, int16_t,
                        std::string_view, int16_t) override {
    return script_.Next();
  }
  HRESULT UpdateNFusen(int32_t, int16_t, int16_t, int16_t, std::string_view, std::string_view,
                       int16_t, std::string_view) override {
    return script_.Next();
  }
  HRESULT UpdateNDenpyo(int32_t, int32_t, int16_t, com::IDispatch*, com::IDispatch*,
                        std::string_view, int16_t, std::string_view, com::IDispatch**) override {
    return script_.Next();
  }
  HRESULT GetNDenno(int16_t, int16_t, int16_t, int32_t*) override { return script_.Next(); }
  HRESULT UpdateNDenno(int16_t, int16_t, int32_t) override { return script_.Next(); }
  HRESULT InsertTaxAdjust(com::IDispatch*, std::string_view, int16_t, std::string_view) override {
    return script_.Next();
  }
  HRESULT DeleteTaxAdjust(int16_t, int32_t, int32_t, int32_t, std::string_view, int16_t, int16_t,
                          std::string_view) override {
    return script_.Next();
  }
  HRESULT LockNDfRecord(int32_t, int32_t, int32_t, std::string_view, std::string_view,
                        com::Variant*, com::Variant*, com::Variant*, com::Variant*,
                        com::Variant*) override {
    return script_.Next();
  }
  HRESULT UnlockNDfRecord(int32_t, int32_t) override { return script_.Next(); }
  HRESULT UpdateNSumi(int32_t, int16_t, int16_t, int16_t, std::string_view, int16_t,
                      std::string_view, int32_t*) override {
    return script_.Next();
  }
  HRESULT UpdateRequestFlg(int32_t, int16_t, int16_t, std::string_view, int16_t,
                           std::string_view) override {
    return script_.Next();
  }
  HRESULT UpdateRequestFlgForRequest(int16_t, int32_t, int32_t, int32_t, int16_t, std::string_view,
                                     int16_t, std::string_view) override {
    return script_.Next();
  }
  HRESULT GetNextUnusedDenno(int32_t, int16_t, int16_t, int16_t, int32_t*) override {
    return script_.Next();
  }
  HRESULT ApproveDenpyo(std::string_view, int16_t, int16_t, int32_t, std::string_view) override {
    return script_.Next();
  }
  HRESULT ApproveDenpyo2(std::string_view, int16_t, int16_t, int32_t, std::string_view,
                         std::string_view, std::string_view, int16_t) override {
    return script_.Next();
  }
  HRESULT InsertNDenpyo2(int16_t, com::IDispatch*, com::IDispatch*, int16_t, std::string_view,
                         std::string_view, int16_t, std::string_view, com::IDispatch**) override {
    return script_.Next();
  }
  HRESULT DeleteNDenpyo2(int32_t, int32_t, int16_t, int16_t, std::string_view, std::string_view,
                         int16_t, std::string_view, int16_t) override {
    return script_.Next();
  }
  HRESULT UpdateNDenpyo2(int32_t, int32_t, int16_t, com::IDispatch*, com::IDispatch*,
                         std::string_view, std::string_view, int16_t, std::string_view,
                         com::IDispatch**) override {
    return script_.Next();
  }
  HRESULT InsertTaxAdjust2(com::IDispatch*, std::string_view, std::string_view, int16_t,
                           std::string_view) override {
    return script_.Next();
  }
  HRESULT DeleteTaxAdjust2(int16_t, int32_t, int32_t, int32_t, std::string_view, std::string_view,
                           int16_t, int16_t, std::string_view) override {
    return script_.Next();
  }
  HRESULT ApproveDenpyo3(std::string_view, int16_t, int16_t, int32_t, std::string_view,
                         std::string_view, std::string_view, int16_t, com::IDispatch**) override {
    return script_.Next();
  }
  HRESULT UpdateArrivalDate(int16_t, int32_t, int32_t, std::string_view, std::string_view, int16_t,
                            std::string_view, com::IDispatch**) override {
    return script_.Next();
  }
  HRESULT LockNDfRecord2(int32_t, int32_t, int32_t, int32_t, std::string_view, std::string_view,
                         com::Variant*, com::Variant*, com::Variant*, com::Variant*, com::Variant*,
                         com::Variant*) override {
    return script_.Next();
  }
  HRESULT UnlockNDfRecord2(int32_t, int32_t, int32_t) override { return script_.Next(); }

 private:
  Script& script_;
};

// The same for the reader.
class ScriptedRead : public com::Object<ScriptedRead, INUVONDfRead> {
 public:
  // Takes the same script as the registering class, so one count covers whichever of the two the
  // front calls.
  explicit ScriptedRead(Script& script) : script_(script) {}
  HRESULT GetNDenpyo(int32_t, int32_t, int16_t, com::Variant*, com::Variant*, com::Variant*,
                     com::Variant*, com::Variant*) override {
    return script_.Next();
  }
  HRESULT GetNDfhNTmsm(int16_t, int32_t, int16_t, int16_t, int32_t, com::IDispatch**) override {
    return script_.Next();
  }
  HRESULT GetNDfNSmsm(int16_t, com::IDispatch*, int32_t, com::IDispatch**) override {
    return script_.Next();
  }
  HRESULT GetNDfhLastOldID(int16_t, int32_t*) override { return script_.Next(); }
  HRESULT GetNDfhPrevOldID(int16_t, com::IDispatch*, int32_t*) override { return script_.Next(); }
  HRESULT GetNDfhNextOldID(int16_t, com::IDispatch*, int32_t*) override { return script_.Next(); }
  HRESULT GetNDfNTaxRate(com::IDispatch**) override { return script_.Next(); }
  HRESULT GetNDfDispPrice(int16_t, int32_t, int32_t, com::IDispatch**) override {
    return script_.Next();
  }
  HRESULT GetNDfhLastYmd(int16_t, int32_t*) override { return script_.Next(); }
  HRESULT CheckLimitAmount(com::IDispatch*, com::IDispatch**) override { return script_.Next(); }
  HRESULT GetNDfDispZaiko(int32_t, int32_t, int32_t, com::IDispatch**) override {
    return script_.Next();
  }
  HRESULT GetLatestNDfMst(com::IDispatch*, com::IDispatch*, com::Variant*, com::Variant*) override {
    return script_.Next();
  }
  HRESULT CheckDenno(int16_t, int16_t, int32_t, com::Variant*) override { return script_.Next(); }
  HRESULT GetNDfNMitNJuc(int16_t, int32_t, com::IDispatch*, com::Variant*, com::Variant*) override {
    return script_.Next();
  }
  HRESULT GetNDfHKKEKmk(int32_t, int32_t, int32_t, com::IDispatch**) override {
    return script_.Next();
  }
  HRESULT GetNDfHKKEKmkEx(com::IDispatch*, int32_t, com::IDispatch**) override {
    return script_.Next();
  }
  HRESULT CheckHanyoDenno(int16_t, com::IDispatch*, int32_t, com::Variant*) override {
    return script_.Next();
  }
  HRESULT CheckLimitAmount2(int16_t, com::IDispatch*, com::IDispatch*, com::IDispatch**) override {
    return script_.Next();
  }
  HRESULT IsDeleteMeisai(int16_t, int32_t, int32_t, int16_t*) override { return script_.Next(); }
  HRESULT IsExistMotoDenp(int16_t, int32_t, int16_t*) override { return script_.Next(); }

 private:
  Script& script_;
};

// Puts scripted objects in front of both inner classes, counting creations.
class Inner {
 public:
  // Both overrides capture this object's address and the script, so an Inner must stay where it
  // was built and the script must be declared before it. The real classes are covered for as long
  // as the Inner lives.
  explicit Inner(Script& script)
      : regist_(kClsidNUVONDfRegist,
                [this, &script](const com::IID& iid, void** out) {
                  // Counted per object made, not per method call. Comparing it with Script::calls
                  // shows whether an attempt reused an object.
                  ++creations;
                  return com::MakeObject<ScriptedRegist>(script)->QueryInterface(iid, out);
                }),
        read_(kClsidNUVONDfRead, [this, &script](const com::IID& iid, void** out) {
          ++creations;
          return com::MakeObject<ScriptedRead>(script)->QueryInterface(iid, out);
        }) {}
  // Declared ahead of the overrides, so it is initialised before them and destroyed after them;
  // their factories write to it.
  int creations = 0;

 private:
  com::ClassOverride regist_;
  com::ClassOverride read_;
};

// What the tests expect of a method. Retried and Direct methods are both attempted again after a
// passing failure; they differ in that the front logs the final failure of a Retried method and
// not that of a Direct one. A Read method gets one attempt, and its failure is logged by the
// front.
enum class Family { Retried, Direct, Read };

// One method of the front, with a call that fills in dummy arguments, so that the tests can run
// the same checks over the whole interface. A method added to the front needs a row here to be
// covered.
struct Method {
  const char* name;
  std::function<HRESULT(INUVONDfRegistWrap&)> call;
  Family family;
};

// The front's 45 methods, in dispatch order within each family.
std::vector<Method> Methods() {
  // These four are static because the calls run after Methods() has returned; ordinary locals
  // would be gone by then. Being static, they also need no capture in the lambdas.
  static com::IDispatch* out = nullptr;
  static int32_t number = 0;
  static int16_t flag = 0;
  // One variant serves for all the variant out parameters of a call, which works because the
  // scripted classes never write to them.
  static com::Variant variant;
  return {
      {"InsertNDenpyo",
       [](auto& w) { return w.InsertNDenpyo(1, nullptr, nullptr, 1, "", 1, "", &out); },
       Family::Retried},
      {"DeleteNDenpyo", [](auto& w) { return w.DeleteNDenpyo(1, 1, 1, 1, "", 1, "", 1); },
       Family::Retried},
      {"UpdateNFusen", [](auto& w) { return w.UpdateNFusen(1, 1, 1, 1, "", "", 1, ""); },
       Family::Retried},
      {"UpdateNDenpyo",
       [](auto& w) { return w.UpdateNDenpyo(1, 1, 1, nullptr, nullptr, "", 1, "", &out); },
       Family::Retried},
      {"GetNDenno", [](auto& w) { return w.GetNDenno(1, 1, 1, &number); }, Family::Retried},
      {"UpdateNDenno", [](auto& w) { return w.UpdateNDenno(1, 1, 1); }, Family::Retried},
      {"InsertTaxAdjust", [](auto& w) { return w.InsertTaxAdjust(nullptr, "", 1, ""); },
       Family::Retried},
      {"DeleteTaxAdjust", [](auto& w) { return w.DeleteTaxAdjust(1, 1, 1, 1, "", 1, 1, ""); },
       Family::Retried},
      {"LockNDfRecord",
       [](auto& w) {
         // The same variant is passed five times. Against the real class the results would
         // overwrite one another, so these rows are meant for scripted or unavailable inner
         // classes.
         return w.LockNDfRecord(1, 1, 1, "", "", &variant, &variant, &variant, &variant, &variant);
       },
       Family::Retried},
      {"UnlockNDfRecord", [](auto& w) { return w.UnlockNDfRecord(1, 1); }, Family::Retried},
      {"UpdateNSumi", [](auto& w) { return w.UpdateNSumi(1, 1, 1, 1, "", 1, "", &number); },
       Family::Retried},
      {"UpdateRequestFlg", [](auto& w) { return w.UpdateRequestFlg(1, 1, 1, "", 1, ""); },
       Family::Retried},
      {"UpdateRequestFlgForRequest",
       [](auto& w) { return w.UpdateRequestFlgForRequest(1, 1, 1, 1, 1, "", 1, ""); },
       Family::Retried},
      {"GetNextUnusedDenno", [](auto& w) { return w.GetNextUnusedDenno(1, 1, 1, 1, &number); },
       Family::Retried},
      {"ApproveDenpyo", [](auto& w) { return w.ApproveDenpyo("", 1, 1, 1, ""); }, Family::Retried},
      {"ApproveDenpyo2", [](auto& w) { return w.ApproveDenpyo2("", 1, 1, 1, "", "", "", 1); },
       Family::Retried},
      {"InsertNDenpyo2",
       [](auto& w) { return w.InsertNDenpyo2(1, nullptr, nullptr, 1, "", "", 1, "", &out); },
       Family::Retried},
      {"DeleteNDenpyo2", [](auto& w) { return w.DeleteNDenpyo2(1, 1, 1, 1, "", "", 1, "", 1); },
       Family::Retried},
      {"UpdateNDenpyo2",
       [](auto& w) { return w.UpdateNDenpyo2(1, 1, 1, nullptr, nullptr, "", "", 1, "", &out); },
       Family::Retried},
      {"InsertTaxAdjust2", [](auto& w) { return w.InsertTaxAdjust2(nullptr, "", "", 1, ""); },
       Family::Retried},
      {"DeleteTaxAdjust2", [](auto& w) { return w.DeleteTaxAdjust2(1, 1, 1, 1, "", "", 1, 1, ""); },
       Family::Retried},
      {"ApproveDenpyo3", [](auto& w) { return w.ApproveDenpyo3("", 1, 1, 1, "", "", "", 1, &out); },
       Family::Direct},
      {"UpdateArrivalDate",
       [](auto& w) { return w.UpdateArrivalDate(1, 1, 1, "", "", 1, "", &out); }, Family::Direct},
      {"LockNDfRecord2",
       [](auto& w) {
         return w.LockNDfRecord2(1, 1, 1, 1, "", "", &variant, &variant, &variant, &variant,
                                 &variant, &variant);
       },
       Family::Retried},
      {"UnlockNDfRecord2", [](auto& w) { return w.UnlockNDfRecord2(1, 1, 1); }, Family::Retried},
      {"GetNDenpyo",
       [](auto& w) {
         return w.GetNDenpyo(1, 1, 1, &variant, &variant, &variant, &variant, &variant);
       },
       Family::Read},
      {"GetNDfhNTmsm", [](auto& w) { return w.GetNDfhNTmsm(1, 1, 1, 1, 1, &out); }, Family::Read},
      {"GetNDfNSmsm", [](auto& w) { return w.GetNDfNSmsm(1, nullptr, 1, &out); }, Family::Read},
      {"GetNDfhLastOldID", [](auto& w) { return w.GetNDfhLastOldID(1, &number); }, Family::Read},
      {"GetNDfhPrevOldID", [](auto& w) { return w.GetNDfhPrevOldID(1, nullptr, &number); },
       Family::Read},
      {"GetNDfhNextOldID", [](auto& w) { return w.GetNDfhNextOldID(1, nullptr, &number); },
       Family::Read},
      {"GetNDfNTaxRate", [](auto& w) { return w.GetNDfNTaxRate(&out); }, Family::Read},
      {"GetNDfDispPrice", [](auto& w) { return w.GetNDfDispPrice(1, 1, 1, &out); }, Family::Read},
      {"GetNDfhLastYmd", [](auto& w) { return w.GetNDfhLastYmd(1, &number); }, Family::Read},
      {"CheckLimitAmount", [](auto& w) { return w.CheckLimitAmount(nullptr, &out); }, Family::Read},
      {"GetNDfDispZaiko", [](auto& w) { return w.GetNDfDispZaiko(1, 1, 1, &out); }, Family::Read},
      {"GetLatestNDfMst",
       [](auto& w) { return w.GetLatestNDfMst(nullptr, nullptr, &variant, &variant); },
       Family::Read},
      {"CheckDenno", [](auto& w) { return w.CheckDenno(1, 1, 1, &variant); }, Family::Read},
      {"GetNDfNMitNJuc",
       [](auto& w) { return w.GetNDfNMitNJuc(1, 1, nullptr, &variant, &variant); }, Family::Read},
      {"GetNDfHKKEKmk", [](auto& w) { return w.GetNDfHKKEKmk(1, 1, 1, &out); }, Family::Read},
      {"GetNDfHKKEKmkEx", [](auto& w) { return w.GetNDfHKKEKmkEx(nullptr, 1, &out); },
       Family::Read},
      {"CheckHanyoDenno", [](auto& w) { return w.CheckHanyoDenno(1, nullptr, 1, &variant); },
       Family::Read},
      {"CheckLimitAmount2", [](auto& w) { return w.CheckLimitAmount2(1, nullptr, nullptr, &out); },
       Family::Read},
      {"IsDeleteMeisai", [](auto& w) { return w.IsDeleteMeisai(1, 1, 1, &flag); }, Family::Read},
      {"IsExistMotoDenp", [](auto& w) { return w.IsExistMotoDenp(1, 1, &flag); }, Family::Read},
  };
}

// The sales reading site with a fake clock, which records the pauses between attempts so that a
// test can compare them exactly.
class SalesWrap : public NDfReadTest {
 protected:
  void SetUp() override {
    NDfReadTest::SetUp();
    // Comes after the base fixture's SetUp; TearDown undoes the two in the opposite order.
    win::SetClock(clock_);
  }
  void TearDown() override {
    win::SetClock(nullptr);
    NDfReadTest::TearDown();
  }

  // Creates the front by ProgID, anew at each call. The object is released at the end of the
  // expression unless the caller keeps the pointer.
  static com::ComPtr<INUVONDfRegistWrap> Wrap() {
    com::ComPtr<INUVONDfRegistWrap> wrap;
    EXPECT_EQ(com::CreateInstance(kProgIdNUVONDfRegistWrap, wrap), com::S_OK);
    return wrap;
  }

  // Writes the two retry settings for one case. An empty optional stands for a value missing from
  // the registry, which is how the front's defaults are tested.
  void Settings(std::optional<uint32_t> retryNum, std::optional<uint32_t> interval) {
    for (const auto& [name, value] :
         {std::pair{"TranRetryNum", retryNum}, std::pair{"TranRetryInterval", interval}}) {
      if (value) {
        SetServerDword(name, *value);
      } else {
        // Removing the value matters as well as not writing it: the cases run one after another on
        // the same site, and the previous case's setting would otherwise still be there.
        win::Registry::DeleteValue(win::RegistryRoot::LocalMachine, "SOFTWARE\\Nuv\\NUVO\\SERVER",
                                   name);
      }
    }
    // A new clock for each case, so that Sleeps() holds the pauses of that case alone.
    clock_ = std::make_shared<win::FakeClock>();
    win::SetClock(clock_);
  }

  // Made with the fixture itself, so SetUp already has a clock to install for tests that never
  // call Settings.
  std::shared_ptr<win::FakeClock> clock_ = std::make_shared<win::FakeClock>();
};

// Runs every method through every case. A case that ends after n attempts has n - 1 pauses, since
// there is none after the last: the default of 5 attempts gives four of 500. Counts of 0 and
// 0xFFFFFFFF (-1 when read as signed) both come down to one attempt. The later cases fail 99 times
// with 5 attempts allowed and still expect one call, because their codes are not worth repeating.
TEST_F(SalesWrap, AttemptsAndResultsFollowTheMethodsFamily) {
  struct Case {
    const char* name;
    std::optional<uint32_t> retryNum;
    std::optional<uint32_t> interval;
    int failures;
    HRESULT failure;
    // The pauses expected between attempts, in order; empty when there is only one attempt.
    int calls;  // of a registering method; a reading method is called once
    std::vector<uint32_t> sleeps;
  } cases[] = {
      {"defaults, always busy", {}, {}, 99, database::DB_E_BUSY, 5, {500, 500, 500, 500}},
      {"one attempt", 1, 20, 99, database::DB_E_BUSY, 1, {}},
      {"busy twice, then done", 5, 20, 2, database::DB_E_BUSY, 3, {20, 20}},
      {"overtaken once", 3, 20, 1, database::DB_E_CONFLICT, 2, {20}},
      {"program lock held elsewhere", 3, 20, 1, NDFREG_E_PRG_LOCK, 2, {20}},
      {"a component's failure", 3, 20, 1, com::E_FAIL, 2, {20}},
      {"no attempts asked: still one", 0, 20, 0, database::DB_E_BUSY, 1, {}},
      {"negative count: one attempt", 0xFFFFFFFF, 20, 99, database::DB_E_BUSY, 1, {}},
      {"a slip no longer current", 5, 20, 99, NDFREG_E_HEAD_INFO, 1, {}},
      {"a missing master", 5, 20, 99, NDFREG_E_MST_NOT_EXIST, 1, {}},
      {"a missing right", 5, 20, 99, NDFREG_E_APPROVE_RIGHT, 1, {}},
      {"bad input", 5, 20, 99, NDFREG_E_REQUESTFLG, 1, {}},
      {"not built", 5, 20, 99, com::E_NOTIMPL, 1, {}},
      {"a null pointer", 5, 20, 99, com::E_POINTER, 1, {}},
      {"an invalid argument", 5, 20, 99, com::E_INVALIDARG, 1, {}},
      {"a total beyond the currency's range", 5, 20, 99, com::DISP_E_OVERFLOW, 1, {}},
  };
  for (const Method& method : Methods()) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(method.name) + ": " + c.name);
      // The settings are in the registry before the front is created and called.
      Settings(c.retryNum, c.interval);
      // The third member keeps its default, so a call that does not fail answers S_OK.
      Script script{c.failures, c.failure};
      // Built anew for each case, so creations starts at 0; it is destroyed before the script it
      // refers to.
      Inner inner(script);
      const bool read = method.family == Family::Read;
      const int calls = read ? 1 : c.calls;
      // True when the failures use up all the attempts. In "busy twice, then done" a registering
      // method has 3 calls against 2 failures and ends in S_OK; a reading method has only 1 call,
      // so the same case fails for it.
      const bool fails = c.failures >= calls;
      const int64_t logged = ErrorLogCount();
      EXPECT_EQ(method.call(*Wrap()), fails ? c.failure : com::S_OK);
      EXPECT_EQ(script.calls, calls);
      // As many objects as calls: each attempt must work on a new inner object.
      EXPECT_EQ(inner.creations, calls);
      // A reading method must not pause in any case, whatever the retry settings say.
      EXPECT_EQ(clock_->Sleeps(), read ? std::vector<uint32_t>{} : c.sleeps);
      if (fails) {
        // The inner object's error text must survive the front's own handling, its logging
        // included.
        EXPECT_EQ(LastError(), "inner failure");
        // Logged once more by the front, but for the two that answer as they are.
        EXPECT_EQ(ErrorLogCount(), logged + (method.family == Family::Direct ? 0 : 1));
      } else {
        // Attempts that failed on the way to a success leave no entry: "busy twice, then done"
        // adds nothing to the log.
        EXPECT_EQ(ErrorLogCount(), logged);
      }
    }
  }
}

// A success code the client reads (S_FALSE: GetNDfDispPrice found no earlier price) passes
// unchanged, whether or not the method hands out a value.
TEST_F(SalesWrap, SuccessIsTheInnerMethodsOwnCode) {
  for (const Method& method : Methods()) {
    SCOPED_TRACE(method.name);
    // With no failures scripted, E_FAIL is never returned and the first call already answers
    // S_FALSE. S_FALSE is a success code, so a front that tested for S_OK alone would take it for
    // a failure or change it.
    Script script{0, com::E_FAIL, com::S_FALSE};
    Inner inner(script);
    EXPECT_EQ(method.call(*Wrap()), com::S_FALSE);
  }
}

// When the inner object cannot be created at all, the creation error goes straight to the caller:
// no further attempt and no log entry, for registering and reading methods alike.
TEST_F(SalesWrap, AnInnerClassThatCannotBeMadeIsNotTried) {
  // Several attempts are allowed on purpose; with only one, the missing pauses would prove
  // nothing.
  SetServerDword("TranRetryNum", 5);
  // Both inner classes are made unavailable, so every method in the table meets the error
  // whichever class it uses.
  com::ClassOverride noRegist(kClsidNUVONDfRegist, [](const com::IID&, void** out) {
    *out = nullptr;
    return com::REGDB_E_CLASSNOTREG;
  });
  com::ClassOverride noRead(kClsidNUVONDfRead, [](const com::IID&, void** out) {
    *out = nullptr;
    return com::REGDB_E_CLASSNOTREG;
  });
  const int64_t logged = ErrorLogCount();
  for (const Method& method : Methods()) {
    SCOPED_TRACE(method.name);
    EXPECT_EQ(method.call(*Wrap()), com::REGDB_E_CLASSNOTREG);
  }
  // The clock and the log count are not reset inside the loop, so these two checks cover all the
  // methods at once.
  EXPECT_TRUE(clock_->Sleeps().empty());
  EXPECT_EQ(ErrorLogCount(), logged);
}

// No scripted classes here: the front works with the real registering class and reader on a stored
// sales slip, which shows that arguments, out values and error texts get through in both
// directions.
TEST_F(SalesWrap, TheRealClassesAnswerThroughTheFront) {
  SetServerDword("TranRetryNum", 5);
  auto header = NewHeader(50, 20240215, sample::kCustomerOsaka, {{"NDfhConditionClass", S(1)}});
  auto lines = NewLines();
  AddLine(*lines, 50, sample::kProductTea, {{"NDfConditionClass", S(1)}});
  // The id ties the later calls together: the memo is written to this slip, and it must come back
  // as the last slip of kind 50.
  const int32_t id = WriteSlip(*header, *lines);
  auto wrap = Wrap();

  int32_t number = 0;
  // The series of kind 50 starts at 1. After UpdateNDenno sets it to 10, the next number asked for
  // is 11, which shows that the update reached the same series.
  EXPECT_EQ(wrap->GetNDenno(50, 0, -1, &number), com::S_OK);
  EXPECT_EQ(number, 1);
  EXPECT_EQ(wrap->UpdateNDenno(50, 0, 10), com::S_OK);
  EXPECT_EQ(wrap->GetNDenno(50, 0, 0, &number), com::S_OK);
  EXPECT_EQ(number, 11);
  EXPECT_EQ(wrap->UpdateNFusen(id, 50, 1, 2, "memo", "J6360", 0, ""), com::S_OK);
  // Read from the table itself, so the memo is known to have been stored and not just accepted.
  EXPECT_EQ(
      Value("SELECT NDfFusenString FROM NDf WHERE NDfNHedID = " + std::to_string(id)).ToText(),
      "memo");

  int32_t last = 0;
  EXPECT_EQ(wrap->GetNDfhLastOldID(50, &last), com::S_OK);
  EXPECT_EQ(last, id);
  com::Variant taken;
  EXPECT_EQ(wrap->CheckDenno(50, 0, 1, &taken), com::S_OK);
  EXPECT_EQ(taken.i4(), 1);

  // A refusal that cannot change comes back at once with the inner text.
  EXPECT_EQ(wrap->UpdateRequestFlg(999, 50, 1, "J6360", 0, ""), NDFREG_E_HEAD_INFO);
  EXPECT_FALSE(LastError().empty());
  // The business result of a direct method reaches the caller through the front.
  com::IDispatch* out = nullptr;
  // The call itself answers S_OK; the refusal travels in the returned recordset. Kind 10 is
  // passed, and the message says that the arrival date can be updated for sales slips only.
  EXPECT_EQ(wrap->UpdateArrivalDate(10, id, 20240220, "PC1", "J6360", 0, "", &out), com::S_OK);
  const ado::RecordsetPtr result = Adopt(out);
  ASSERT_TRUE(result);
  // The column holds the code as a signed 32-bit number, hence the cast before comparing.
  EXPECT_EQ(result->GetValue("HResult").ToI4(), static_cast<int32_t>(NDFREG_E_HEAD_INFO));
  EXPECT_EQ(result->GetValue("Message").ToText(), "着荷日の更新ができるのは売上伝票のみです。");
  // Covers every call above: none of them was attempted a second time.
  EXPECT_TRUE(clock_->Sleeps().empty());
}

TEST_F(SalesWrap, AFailingReadIsCalledOnceAndLoggedByTheReaderAndTheFront) {
  // A high count, so that a reading method wrongly put through the retry loop would show up as
  // recorded pauses.
  SetServerDword("TranRetryNum", 9);
  auto wrap = Wrap();
  com::IDispatch* out = nullptr;
  const int64_t logged = ErrorLogCount();
  {
    // The fault lies one level deeper than in the tests above: the real reader is created, but the
    // tax rate component it needs is not. The reader answers with its own code,
    // NDFREG_E_CREATE_IF, in place of the creation error. The block ends the override before the
    // results are checked.
    com::ClassOverride noRates(components::kClsidTaxRatePeriodComponent,
                               [](const com::IID&, void** made) {
                                 *made = nullptr;
                                 return com::REGDB_E_CLASSNOTREG;
                               });
    EXPECT_EQ(wrap->GetNDfNTaxRate(&out), NDFREG_E_CREATE_IF);
  }
  // A failed read must leave the caller's pointer null, so there is nothing to release.
  EXPECT_EQ(out, nullptr);
  EXPECT_EQ(LastError(), "インターフェースの取得に失敗しました。");
  EXPECT_TRUE(clock_->Sleeps().empty());
  EXPECT_EQ(ErrorLogCount(), logged + 1) << "a refusal of the reader is logged by the front only";
}

// Two threads share one front and draw numbers from the same series through the real class, so
// their transactions can collide. The retries must hide this from both callers: no call may fail,
// and no number may be given twice.
TEST_F(SalesWrap, TwoThreadsRegisteringAtOnceBothComplete) {
  // Many attempts are allowed, so that a thread that keeps losing to the other still gets its
  // turn.
  SetServerDword("TranRetryNum", 50);
  SetServerDword("TranRetryInterval", 1);
  constexpr int kEach = 40;
  auto wrap = Wrap();
  // One list for each thread, so neither needs a lock to add to its own.
  std::vector<int32_t> taken[2];
  std::vector<std::thread> threads;
  for (int t = 0; t < 2; ++t) {
    // The thread number is copied because the loop variable changes; the front and the lists are
    // shared by reference and stay alive until both threads are joined.
    threads.emplace_back([&wrap, &taken, t] {
      for (int i = 0; i < kEach; ++i) {
        int32_t number = 0;
        // A failed call adds nothing, so it shows up below as a list shorter than kEach.
        if (wrap->GetNDenno(50, 0, -1, &number) == com::S_OK)
          taken[t].push_back(number);
      }
      // The session belongs to the calling thread, so each worker has to close its own before it
      // ends; TearDown runs on another thread and cannot do it.
      database::Database::CloseThreadSession();
    });
  }
  for (std::thread& thread : threads)
    thread.join();
  // A set drops duplicates: if both threads had been given the same number, it would hold fewer
  // than 80.
  std::set<int32_t> numbers;
  for (const auto& list : taken) {
    EXPECT_EQ(list.size(), static_cast<size_t>(kEach));
    numbers.insert(list.begin(), list.end());
  }
  EXPECT_EQ(numbers.size(), static_cast<size_t>(2 * kEach));
  // With 80 different numbers starting from 1, a highest value of 80 means there are no gaps
  // either: an attempt that failed and was repeated did not use up a number.
  EXPECT_EQ(*numbers.rbegin(), 2 * kEach);
}

// Clients may create the front by the versioned or the version-independent ProgID; both must lead
// to the same class.
TEST_F(SalesWrap, IsRegisteredUnderBothProgIdsAndSupportsErrorInfoForItsInterfaceOnly) {
  for (const char* progId :
       {kProgIdNUVONDfRegistWrap, kVersionIndependentProgIdNUVONDfRegistWrap}) {
    SCOPED_TRACE(progId);
    // Starts zeroed, so a lookup that left it unset would fail the comparison below.
    com::CLSID clsid{};
    ASSERT_EQ(com::ClsidFromProgId(progId, clsid), com::S_OK);
    EXPECT_EQ(clsid, kClsidNUVONDfRegistWrap);
    com::ComPtr<INUVONDfRegistWrap> wrap;
    EXPECT_EQ(com::CreateInstance(progId, wrap), com::S_OK);
    ASSERT_TRUE(wrap);
  }
  auto support = Wrap().As<com::ISupportErrorInfo>();
  ASSERT_TRUE(support);
  EXPECT_EQ(support->InterfaceSupportsErrorInfo(INUVONDfRegistWrap::kIid), com::S_OK);
  // The registering interface belongs to the inner class. The front answers S_FALSE for it, so a
  // client relies on its error information only for calls made through the front's own interface.
  EXPECT_EQ(support->InterfaceSupportsErrorInfo(INUVONDfRegist::kIid), com::S_FALSE);
}

}  // namespace
