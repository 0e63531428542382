// The retrying front NUVOHanTehaiWrap: every method, reading and writing, is tried TranRetryNum
// times TranRetryInterval apart (on the fake clock), each attempt on a new inner object; a call
// is always tried at least once; the last failure is reported once; a refused approval's business
// result reaches the client.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ArrangementFixture.h"
#include "platform/database/DatabaseError.h"

namespace {

using namespace hantehai_test;
using namespace nuvhantehai;
using com::HRESULT;

// What the inner objects do, call after call: fail `failures` times with `failure` (setting
// error information "inner failure"), then succeed.
struct Script {
  // Counts the leading calls that fail. The tests use 99 for "always fails", which is more than
  // the largest number of attempts in any case.
  int failures = 0;
  HRESULT failure = com::E_FAIL;
  int calls = 0;

  // Counts first and compares afterwards: with `failures` 2, calls 1 and 2 fail and call 3
  // succeeds; with 0 the first call already succeeds.
  HRESULT Next() {
    ++calls;
    if (calls > failures)
      return com::S_OK;
    // Only a failing call sets error information, so this text in the last error or the log marks
    // a failure of the inner object.
    com::SetErrorInfo(com::ErrorInfo{kClsidNUVOHanTehaiW, kProgIdNUVOHanTehaiW, "inner failure"});
    return failure;
  }
};

// Holds the script by reference, so the call count carries on from one inner object to the next
// although each attempt gets a new one. The script must outlive the objects.
class ScriptedWriter : public com::Object<ScriptedWriter, INUVOHanTehaiW> {
 public:
  explicit ScriptedWriter(Script& script) : script_(script) {}
  HRESULT InsertDenpyo(int16_t, com::IDispatch*, com::IDispatch*, int16_t, std::string_view,
                       int16_t, std::string_view, com::IDispatch**) override {
    return script_.Next();
  }
  HRESULT DeleteDenpyo(int32_t, int16_t, std::string_view, int16_t, std::string_view,
                       int16_t) override {
    return script_.Next();
  }
  HRESULT UpdateDenpyo(int32_t, int16_t, com::IDispatch*, com::IDispatch*, std::string_view,
                       int16_t, std::string_view) override {
    return script_.Next();
  }
  // The number is written before the outcome is known. A failed attempt therefore leaves 42
  // behind, and the tests can see whether the front lets it through.
  HRESULT GetNDenno(int16_t, int16_t, int32_t* number) override {
    *number = 42;
    return script_.Next();
  }
  HRESULT UpdateNDenno(int16_t, int32_t) override { return script_.Next(); }
  HRESULT ApproveDenpyo(std::string_view, int16_t, int16_t, int32_t, const com::Variant&,
                        com::IDispatch*, std::string_view, std::string_view, std::string_view,
                        int16_t, com::IDispatch** result) override {
    // Done or refused, the business result goes out.
    ado::RecordsetPtr row = ado::Recordset::Create();
    row->AppendField("HResult", ado::adInteger, 4);
    row->Open();
    // The script is asked once per approval and its answer kept, because the row and the return
    // value must carry the same code and a second call would count as another attempt.
    const HRESULT hr = script_.Next();
    row->AddNew();
    row->SetValue("HResult", com::Variant(static_cast<int32_t>(hr)));
    row->Update();
    *result = row.Detach();
    return hr;
  }

 private:
  Script& script_;
};

class ScriptedReader : public com::Object<ScriptedReader, INUVOHanTehaiR> {
 public:
  explicit ScriptedReader(Script& script) : script_(script) {}
  HRESULT GetDenpyo(int32_t, int16_t, com::Variant*, com::Variant*, com::Variant*,
                    com::Variant*) override {
    return script_.Next();
  }
  // Like GetNDenno, writes its value even when the call then fails.
  HRESULT GetHanTehaiLastID(int16_t, int32_t* id) override {
    *id = 7;
    return script_.Next();
  }
  // This method, the next ID and the last date leave their out value untouched, so whatever a
  // client receives from them was put there by the front.
  HRESULT GetHanTehaiPrevID(int16_t, com::IDispatch*, int32_t*) override { return script_.Next(); }
  HRESULT GetHanTehaiNextID(int16_t, com::IDispatch*, int32_t*) override { return script_.Next(); }
  HRESULT GetHanTehaiLastYmd(int16_t, int32_t*) override { return script_.Next(); }
  HRESULT GetLatestHanTehaiMst(com::IDispatch*, com::IDispatch*, com::Variant*,
                               com::Variant*) override {
    return script_.Next();
  }

 private:
  Script& script_;
};

// Puts scripted inner objects in front of both inner classes, counting creations.
class Inner {
 public:
  // Both factories capture this object and the script, so the two must stay in place for as long
  // as the overrides do.
  explicit Inner(Script& script)
      : writer_(kClsidNUVOHanTehaiW,
                [this, &script](const com::IID& iid, void** out) {
                  // Counted apart from the script's calls: equal totals show that no inner object
                  // served two attempts and none was made without being called.
                  ++creations;
                  // The temporary pointer lets go at the end of the statement; the reference given
                  // out by QueryInterface keeps the new object alive for the front.
                  return com::MakeObject<ScriptedWriter>(script)->QueryInterface(iid, out);
                }),
        reader_(kClsidNUVOHanTehaiR, [this, &script](const com::IID& iid, void** out) {
          ++creations;
          return com::MakeObject<ScriptedReader>(script)->QueryInterface(iid, out);
        }) {}
  int creations = 0;

 private:
  com::ClassOverride writer_;
  com::ClassOverride reader_;
};

class ArrangementWrap : public ArrangementTest {
 protected:
  struct Method {
    const char* name;
    std::function<HRESULT(INUVOHanTehaiWrap&)> call;
  };
  // The twelve methods of the front.
  static std::vector<Method> Methods() {
    // The lambdas run after this function has returned, so their out arguments need static
    // storage. The values are overwritten from call to call and no test reads them.
    static com::IDispatch* out = nullptr;
    static int32_t number = 0;
    static com::Variant a, b, c, d;
    return {
        {"InsertDenpyo",
         [](auto& w) { return w.InsertDenpyo(86, nullptr, nullptr, 0, kProgram, 0, "", &out); }},
        {"DeleteDenpyo", [](auto& w) { return w.DeleteDenpyo(1, 86, kProgram, 0, "", 0); }},
        {"UpdateDenpyo",
         [](auto& w) { return w.UpdateDenpyo(1, 86, nullptr, nullptr, kProgram, 0, ""); }},
        {"GetNDenno", [](auto& w) { return w.GetNDenno(86, -1, &number); }},
        {"UpdateNDenno", [](auto& w) { return w.UpdateNDenno(86, 5); }},
        {"GetDenpyo", [](auto& w) { return w.GetDenpyo(1, 86, &a, &b, &c, &d); }},
        {"GetHanTehaiLastID", [](auto& w) { return w.GetHanTehaiLastID(86, &number); }},
        {"GetHanTehaiPrevID", [](auto& w) { return w.GetHanTehaiPrevID(86, nullptr, &number); }},
        {"GetHanTehaiNextID", [](auto& w) { return w.GetHanTehaiNextID(86, nullptr, &number); }},
        {"GetHanTehaiLastYmd", [](auto& w) { return w.GetHanTehaiLastYmd(86, &number); }},
        {"GetLatestHanTehaiMst",
         [](auto& w) { return w.GetLatestHanTehaiMst(nullptr, nullptr, &a, &b); }},
        {"ApproveDenpyo",
         [](auto& w) {
           return w.ApproveDenpyo("", 86, -1, 1, com::Variant(0.0), nullptr, "tanaka", "PC",
                                  kProgram, 0, &out);
         }},
    };
  }

  // An absent setting is deleted rather than skipped, because the value of the previous case would
  // otherwise stay and the front's defaults would never be tried.
  void Settings(std::optional<uint32_t> retryNum, std::optional<uint32_t> interval) {
    for (const auto& [name, value] :
         {std::pair{"TranRetryNum", retryNum}, std::pair{"TranRetryInterval", interval}}) {
      // Tests for presence, not for the number: a count of 0 is written to the registry as 0.
      if (value) {
        SetServerDword(name, *value);
      } else {
        win::Registry::DeleteValue(win::RegistryRoot::LocalMachine, "SOFTWARE\\Nuv\\NUVO\\SERVER",
                                   name);
      }
    }
    // A new clock starts with no sleeps recorded; with a shared one the waits of earlier cases
    // would add up in the comparison.
    clock_ = std::make_shared<win::FakeClock>();
    win::SetClock(clock_);
  }
};

TEST_F(ArrangementWrap, EveryMethodIsTriedAgainEachTimeOnANewInnerObject) {
  const struct {
    const char* name;
    // The registry value is unsigned: 0xFFFFFFFF is -1 as a signed 32-bit number, and the case
    // expects a single attempt from it.
    std::optional<uint32_t> retryNum;
    std::optional<uint32_t> interval;
    int failures;
    HRESULT failure;
    int calls;
    // Waits lie between attempts, with none after the last: five attempts give four sleeps of 500,
    // and one attempt gives none.
    std::vector<uint32_t> sleeps;
    bool fails;
  } cases[] = {
      {"defaults, always busy", {}, {}, 99, database::DB_E_BUSY, 5, {500, 500, 500, 500}, true},
      {"one attempt", 1, 20, 99, database::DB_E_BUSY, 1, {}, true},
      {"busy twice, then done", 5, 20, 2, database::DB_E_BUSY, 3, {20, 20}, false},
      {"no attempts asked: still one", 0, 20, 0, database::DB_E_BUSY, 1, {}, false},
      {"negative count: one attempt", 0xFFFFFFFF, 20, 99, database::DB_E_BUSY, 1, {}, true},
      {"a refusal is tried like any failure",
       3,
       20,
       99,
       HANTEHAI_E_MST_NOT_EXIST,
       3,
       {20, 20},
       true},
  };
  // Twelve methods by six cases make 72 runs, each with its own settings, clock, script and inner
  // classes.
  for (const Method& method : Methods()) {
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(method.name) + ": " + c.name);
      Settings(c.retryNum, c.interval);
      // Declared before the inner classes, so it is destroyed after the factories that refer to
      // it.
      Script script{c.failures, c.failure};
      Inner inner(script);
      // The log grows through the whole test, so its length is noted here and only the text beyond
      // it is judged.
      const size_t logged = ErrorLog().size();
      const HRESULT hr = method.call(*Wrap());
      EXPECT_EQ(hr, c.fails ? c.failure : com::S_OK);
      EXPECT_EQ(script.calls, c.calls);
      EXPECT_EQ(inner.creations, c.calls);
      EXPECT_EQ(clock_->Sleeps(), c.sleeps);
      // The call's end is reported once; failures that a later attempt made good are not.
      const std::string added = ErrorLog().substr(logged);
      if (c.fails) {
        EXPECT_EQ(LastError(), "inner failure");
        EXPECT_NE(added.find("inner failure"), std::string::npos);
        // The first and last occurrence are the same, so the text was logged once. The check
        // before it rules out that both searches merely found nothing.
        EXPECT_EQ(added.find("inner failure"), added.rfind("inner failure"));
      } else {
        EXPECT_EQ(added, "");
      }
    }
  }
}

TEST_F(ArrangementWrap, OutValuesComeOnlyFromASuccessButARefusedApprovalsResultGoesOut) {
  // One attempt makes the first refusal final.
  Settings(1, 20);
  Script failing{99, HANTEHAI_E_APPROVE};
  {
    // The block ends these overrides before the succeeding ones are installed further down.
    Inner inner(failing);
    // No scripted object answers -5, so finding it afterwards proves the variable was not written.
    int32_t number = -5;
    EXPECT_EQ(Wrap()->GetNDenno(86, -1, &number), HANTEHAI_E_APPROVE);
    EXPECT_EQ(number, -5);
    com::IDispatch* result = nullptr;
    EXPECT_EQ(Wrap()->ApproveDenpyo("", 86, -1, 1, com::Variant(0.0), nullptr, "tanaka", "PC",
                                    kProgram, 0, &result),
              HANTEHAI_E_APPROVE);
    ASSERT_NE(result, nullptr);
    // Takes over the reference the call handed out, so the row is released at the end of the
    // block.
    const ado::RecordsetPtr row = ado::RecordsetPtr::Attach(static_cast<ado::Recordset*>(result));
    EXPECT_EQ(row->GetValue("HResult").ToI4(), static_cast<int32_t>(HANTEHAI_E_APPROVE));
  }
  Script done{0};
  Inner inner(done);
  int32_t number = -5;
  EXPECT_EQ(Wrap()->GetNDenno(86, -1, &number), com::S_OK);
  EXPECT_EQ(number, 42);
}

TEST_F(ArrangementWrap, ANumberIdOrDateNeedsAPlaceToGoAndGoesOutOnlyWithASuccess) {
  const struct {
    const char* name;
    std::function<HRESULT(INUVOHanTehaiWrap&, int32_t*)> call;
    int32_t answered;  // what the scripted inner object hands back
  } methods[] = {
      {"GetNDenno", [](auto& w, int32_t* out) { return w.GetNDenno(86, -1, out); }, 42},
      {"GetHanTehaiLastID", [](auto& w, int32_t* out) { return w.GetHanTehaiLastID(86, out); }, 7},
      {"GetHanTehaiPrevID",
       [](auto& w, int32_t* out) { return w.GetHanTehaiPrevID(86, nullptr, out); }, 0},
      {"GetHanTehaiNextID",
       [](auto& w, int32_t* out) { return w.GetHanTehaiNextID(86, nullptr, out); }, 0},
      {"GetHanTehaiLastYmd", [](auto& w, int32_t* out) { return w.GetHanTehaiLastYmd(86, out); },
       0},
  };
  // Two attempts, so the failing run below also covers a value left over from a first attempt.
  Settings(2, 20);
  for (const auto& m : methods) {
    SCOPED_TRACE(m.name);
    {
      // This script would succeed, so the pointer error can only come from the front itself.
      Script script{0};
      Inner inner(script);
      EXPECT_EQ(m.call(*Wrap(), nullptr), com::E_POINTER);
      // The missing pointer is noticed before an inner object exists, so no number is taken that
      // could not be handed back.
      EXPECT_EQ(inner.creations, 0);
    }
    {
      // The inner object writes its value and then fails, twice: nothing of it goes out.
      Script failing{99, database::DB_E_BUSY};
      Inner inner(failing);
      int32_t value = -5;
      EXPECT_EQ(m.call(*Wrap(), &value), database::DB_E_BUSY);
      EXPECT_EQ(failing.calls, 2);
      EXPECT_EQ(value, -5);
    }
    Script done{0};
    Inner inner(done);
    int32_t value = -5;
    EXPECT_EQ(m.call(*Wrap(), &value), com::S_OK);
    // For the three methods whose inner object writes nothing, -5 becomes 0: the front hands out a
    // variable of its own and does not pass the client's pointer inward.
    EXPECT_EQ(value, m.answered);
  }
}

TEST_F(ArrangementWrap, AnInnerClassThatCannotBeMadeIsAnsweredAtOnce) {
  // With the default settings a retry would sleep 500, so an empty sleep list shows that a failed
  // creation is not tried again.
  Settings({}, {});
  com::ClassOverride missing(kClsidNUVOHanTehaiW, [](const com::IID&, void** out) {
    *out = nullptr;
    return com::REGDB_E_CLASSNOTREG;
  });
  EXPECT_EQ(Wrap()->UpdateNDenno(86, 5), com::REGDB_E_CLASSNOTREG);
  EXPECT_TRUE(clock_->Sleeps().empty());
  EXPECT_EQ(LastError(), "");
}

TEST_F(ArrangementWrap, EachClassSupportsErrorInfoForItsOwnInterface) {
  const struct {
    const char* progId;
    com::IID own;
  } classes[] = {{kProgIdNUVOHanTehaiWrap, INUVOHanTehaiWrap::kIid},
                 {kProgIdNUVOHanTehaiW, INUVOHanTehaiW::kIid},
                 {kProgIdNUVOHanTehaiR, INUVOHanTehaiR::kIid}};
  for (const auto& c : classes) {
    SCOPED_TRACE(c.progId);
    const auto info = Make<com::ISupportErrorInfo>(c.progId);
    EXPECT_EQ(info->InterfaceSupportsErrorInfo(c.own), com::S_OK);
    // S_FALSE is a success code, so the exact value is compared; a test for failure could not tell
    // it from S_OK.
    EXPECT_EQ(info->InterfaceSupportsErrorInfo(com::IDispatch::kIid), com::S_FALSE);
  }
}

// The first half reads what registration left in the registry before the test body began;
// unregistering must come after those checks, as it removes the keys.
TEST_F(ArrangementWrap, RegistrationWritesTheClassesAndTheAppIdAndUnregistrationRemovesThem) {
  using win::Registry;
  using win::RegistryRoot;
  const std::string appId = "AppID\\" + kAppIdNuvHanTehai.ToString();
  EXPECT_EQ(Registry::GetString(RegistryRoot::ClassesRoot, appId, ""), "NuvHanTehai");
  EXPECT_EQ(Registry::GetString(RegistryRoot::ClassesRoot, "AppID\\NuvHanTehai.DLL", "AppID"),
            kAppIdNuvHanTehai.ToString());
  for (const char* progId :
       {"NUVOSVR.NUVOHanTehaiWrap", "NUVOSVR.NUVOHanTehaiW", "NUVOSVR.NUVOHanTehaiR"}) {
    // CurVer leads from the plain ProgID to the numbered one, for example NUVOSVR.NUVOHanTehaiW to
    // NUVOSVR.NUVOHanTehaiW.1.
    EXPECT_EQ(Registry::GetString(RegistryRoot::ClassesRoot, std::string(progId) + "\\CurVer", ""),
              std::string(progId) + ".1");
  }
  const std::string classKey = "CLSID\\" + kClsidNUVOHanTehaiW.ToString();
  EXPECT_EQ(Registry::GetString(RegistryRoot::ClassesRoot, classKey + "\\InprocServer32",
                                "ThreadingModel"),
            "Both");

  ASSERT_EQ(com::UnregisterModule(NUVO_HANTEHAI_MODULE_PATH), com::S_OK);
  EXPECT_FALSE(Registry::KeyExists(RegistryRoot::ClassesRoot, appId));
  EXPECT_FALSE(Registry::KeyExists(RegistryRoot::ClassesRoot, "AppID\\NuvHanTehai.DLL"));
  EXPECT_FALSE(Registry::KeyExists(RegistryRoot::ClassesRoot, classKey));
  // The parent keys are shared with other classes, so unregistration may remove only the module's
  // own entries beneath them.
  EXPECT_TRUE(Registry::KeyExists(RegistryRoot::ClassesRoot, "AppID"));
  EXPECT_TRUE(Registry::KeyExists(RegistryRoot::ClassesRoot, "CLSID"));
}

}  // namespace
