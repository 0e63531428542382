// The retrying front NUVONSykRegistWrap: every method answers through it (created by ProgID);
// writes are tried TranRetryNum times TranRetryInterval apart (on the fake clock) on a new inner
// object each time, with at least one attempt; refusals that cannot change are answered at once;
// reads are called once.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "../ShipmentFixture.h"
#include "platform/ado/Recordset.h"
#include "platform/com/SafeArray.h"
#include "platform/database/DatabaseError.h"
#include "platform/schema/EmptyLayouts.h"
#include "platform/win/Clock.h"
#include "platform/win/Registry.h"

namespace {

using com::HRESULT;
using nsyk_test::I2;
using nsyk_test::I4;
using nsyk_test::Text;
using namespace nuvnsykregist;

// What the inner objects do, call after call: fail `failures` times with `failure` (setting
// error information "inner failure"), then succeed with `success`.
struct Script {
  // Compared with the running count of calls, so 0 means no failure and 99 outlasts every retry
  // count these tests set.
  int failures = 0;
  HRESULT failure = com::E_FAIL;
  HRESULT success = com::S_OK;
  // Counts across all inner objects of one front call, because each ScriptedRegist refers to the
  // same Script.
  int calls = 0;

  HRESULT Next() {
    ++calls;
    // The call is counted before the comparison: with failures = 2, calls 1 and 2 fail and call 3
    // is the first to succeed.
    if (calls > failures)
      return success;
    // Set on the failing path alone, so a test that reads "inner failure" afterwards knows that
    // the text came from here.
    com::SetErrorInfo(com::ErrorInfo{kClsidNUVONSykRegist, kProgIdNUVONSykRegist, "inner failure"});
    return failure;
  }
};

// A registering class whose every method follows the script; the real one cannot be made to fail
// with a busy database or a held program lock at will.
class ScriptedRegist : public com::Object<ScriptedRegist, INUVONSykRegist> {
 public:
  // Holds a reference, not a copy: the count must survive the object, since each retry makes a new
  // one. The Script must therefore outlive every object made from it.
  explicit ScriptedRegist(Script& script) : script_(script) {}
  HRESULT InsertNDenpyo(int16_t, com::IDispatch*, com::IDispatch*, int16_t, std::string_view,
                        int16_t, std::string_view, com::IDispatch**) override {
    return script_.Next();
  }
  HRESULT DeleteNDenpyo(int32_t, int16_t, std::string_view, int16_t, std::string_view, int16_t,
                        int16_t) override {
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
  // The number is stored before the script decides the result, so it is written on a failing call
  // too.
  HRESULT GetNDenno(int16_t, int16_t, int32_t* number) override {
    *number = 42;
    return script_.Next();
  }
  HRESULT UpdateNDenno(int16_t, int32_t) override { return script_.Next(); }
  HRESULT ApproveDenpyo(std::string_view, int16_t, int16_t, int32_t, const com::Variant&,
                        std::string_view, std::string_view, std::string_view, int16_t,
                        com::IDispatch**) override {
    return script_.Next();
  }
  HRESULT CloseDenpyo(std::string_view, int16_t, int16_t, int32_t, int32_t, int16_t, int32_t,
                      int32_t, int32_t, const com::Variant&, std::string_view, std::string_view,
                      std::string_view, int16_t, com::Variant*, com::IDispatch**) override {
    return script_.Next();
  }

 private:
  Script& script_;
};

// Puts scripted registering objects in front of the registering class, counting creations.
class Inner {
 public:
  // The factory captures this object and the script by reference. The script must be declared
  // before the Inner, and the Inner must stay where it was built.
  explicit Inner(Script& script)
      : override_(kClsidNUVONSykRegist, [this, &script](const com::IID& iid, void** out) {
          // Counted separately from Script::calls: equal totals show that no inner object served
          // two attempts.
          ++creations;
          return com::MakeObject<ScriptedRegist>(script)->QueryInterface(iid, out);
        }) {}
  // Declared before override_, so the counter is set to zero before the factory exists and
  // outlives it on destruction.
  int creations = 0;

 private:
  com::ClassOverride override_;
};

// The search resumes one character after the last hit, so overlapping matches count too: "aa"
// occurs twice in "aaa". The part must not be empty, as an empty one is found at every position.
size_t Occurrences(const std::string& text, const std::string& part) {
  size_t count = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
    ++count;
  return count;
}

// One front method with its arguments already bound, so that a single loop can put every write
// through the same checks; the name goes into the failure trace.
struct Method {
  const char* name;
  std::function<HRESULT(INUVONSykRegistWrap&)> call;
};

// The eight writing and numbering methods of the front.
std::vector<Method> Writes() {
  // Static, so the lambdas can use these without capturing them and their addresses stay valid
  // after Writes returns. The methods share them and nothing resets them between calls, so a test
  // must not draw conclusions from their values.
  static com::IDispatch* out = nullptr;
  static com::Variant disposal;
  static int32_t number = 0;
  // The slips are passed as null because ScriptedRegist ignores its arguments. Only the result
  // codes, the calls and the waits matter to the tests that use this list.
  return {
      {"InsertNDenpyo",
       [](auto& w) { return w.InsertNDenpyo(25, nullptr, nullptr, 0, "J9460", 999, "", &out); }},
      {"DeleteNDenpyo", [](auto& w) { return w.DeleteNDenpyo(1, 25, "J9460", 999, "", 0, 0); }},
      {"UpdateNFusen", [](auto& w) { return w.UpdateNFusen(1, 25, 1, 1, "m", "J9460", 999, ""); }},
      {"UpdateNDenpyo",
       [](auto& w) { return w.UpdateNDenpyo(1, 25, nullptr, nullptr, "J9460", 999, ""); }},
      {"GetNDenno", [](auto& w) { return w.GetNDenno(25, -1, &number); }},
      {"UpdateNDenno", [](auto& w) { return w.UpdateNDenno(25, 5); }},
      {"ApproveDenpyo",
       [](auto& w) {
         return w.ApproveDenpyo("", 25, -1, 1, com::Variant(0.0), "tanaka", "PC", "J9460", 999,
                                &out);
       }},
      {"CloseDenpyo",
       [](auto& w) {
         return w.CloseDenpyo("", 25, -1, 1, 20240601, 0, 0, 0, 0, com::Variant(0.0), "tanaka",
                              "PC", "J9460", 999, &disposal, &out);
       }},
  };
}

// Runs the front on a fake clock that records the waits between attempts, so tests can compare
// them exactly.
class ShipmentWrap : public nsyk_test::ShipmentTest {
 protected:
  void SetUp() override {
    ShipmentTest::SetUp();
    win::SetClock(clock_);
  }
  void TearDown() override {
    // Takes the fake clock off before the base fixture is torn down, the reverse of the order in
    // SetUp.
    win::SetClock(nullptr);
    ShipmentTest::TearDown();
  }

  // An absent value removes the setting instead of writing zero, which is a case of its own:
  // absent gives the front's defaults, while 0 is a count it has to raise to one attempt.
  void Settings(std::optional<uint32_t> retryNum, std::optional<uint32_t> interval) {
    for (const auto& [name, value] :
         {std::pair{"TranRetryNum", retryNum}, std::pair{"TranRetryInterval", interval}}) {
      if (value) {
        SetServerDword(name, *value);
      } else {
        // The removal is needed because settings outlast a case. The last case leaves 5 and 20
        // behind, and the next method's first case expects waits of 500; with the old interval
        // still there it would see 20.
        win::Registry::DeleteValue(win::RegistryRoot::LocalMachine, "SOFTWARE\\Nuv\\NUVO\\SERVER",
                                   name);
      }
    }
    // A new clock for each case, since Sleeps() is compared as a whole and would otherwise still
    // hold the waits of earlier cases.
    clock_ = std::make_shared<win::FakeClock>();
    win::SetClock(clock_);
  }

  std::shared_ptr<win::FakeClock> clock_ = std::make_shared<win::FakeClock>();
};

TEST_F(ShipmentWrap, WritesAreTriedAgainEachOnANewInnerObject) {
  // An expected row keeps calls and sleeps in step: a wait lies between two attempts and none
  // follows the last, so five calls give four sleeps and a single call gives none.
  struct Case {
    const char* name;
    // Stored as an unsigned registry value; 0xFFFFFFFF is the row for -1 when read as a signed
    // count.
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
      {"a component failing once", 3, 20, 1, com::E_FAIL, 2, {20}, false},
      {"program lock held elsewhere", 3, 20, 1, NSYKREG_E_PRG_LOCK, 2, {20}, false},
      {"no attempts asked: still one", 0, 20, 0, database::DB_E_BUSY, 1, {}, false},
      {"no attempts asked, failing: its failure", 0, 20, 99, database::DB_E_BUSY, 1, {}, true},
      {"negative count: one attempt", 0xFFFFFFFF, 20, 99, database::DB_E_BUSY, 1, {}, true},
      {"a stale slip is answered at once", 5, 20, 99, NSYKREG_E_HEAD_INFO, 1, {}, true},
      {"a missing master is answered at once", 5, 20, 99, NSYKREG_E_MST_NOT_EXIST, 1, {}, true},
      {"not built is answered at once", 5, 20, 99, com::E_NOTIMPL, 1, {}, true},
  };
  // Every method runs through every case, 8 times 11, so a method whose retrying differs from the
  // others shows up under its own name.
  for (const Method& method : Writes()) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(method.name) + ": " + c.name);
      Settings(c.retryNum, c.interval);
      // Only the first two members are given; success stays S_OK and calls starts at 0 for each
      // case.
      Script script{c.failures, c.failure};
      Inner inner(script);
      // The caller sees the last attempt's result. For "busy twice, then done" the two DB_E_BUSY
      // answers are swallowed and S_OK comes back after three calls and waits of 20 and 20.
      EXPECT_EQ(method.call(*Wrap()), c.fails ? c.failure : com::S_OK);
      EXPECT_EQ(script.calls, c.calls);
      EXPECT_EQ(inner.creations, c.calls);
      EXPECT_EQ(clock_->Sleeps(), c.sleeps);
      // The error text is checked only when the call as a whole fails; after a retry that
      // succeeds, nothing is asserted about it.
      if (c.fails) {
        EXPECT_EQ(LastError(), "inner failure");
      }
    }
  }
}

TEST_F(ShipmentWrap, AFailedWriteIsLoggedOnceMoreByTheFront) {
  // Two attempts, both failing, so that an entry written per attempt would show up as two.
  Settings(2, 10);
  for (const Method& method : Writes()) {
    SCOPED_TRACE(method.name);
    // The log carries over from one method to the next, so only the part added after this point is
    // examined.
    const size_t before = ErrorLog().size();
    Script script{99, database::DB_E_BUSY};
    Inner inner(script);
    EXPECT_EQ(method.call(*Wrap()), database::DB_E_BUSY);
    const std::string added = ErrorLog().substr(before);
    // ScriptedRegist writes no log itself, so the one entry found here is the front's own. The
    // second search starts just after the first hit and must find nothing.
    const size_t first = added.find("inner failure");
    ASSERT_NE(first, std::string::npos) << added;
    EXPECT_EQ(added.find("inner failure", first + 1), std::string::npos) << added;
  }
}

// A success code the client reads (S_FALSE) passes unchanged, whether or not the method hands
// out a value.
TEST_F(ShipmentWrap, SuccessIsTheInnerMethodsOwnCode) {
  for (const Method& method : Writes()) {
    SCOPED_TRACE(method.name);
    // With no failures E_FAIL goes unused; it is there only to reach the third member, success.
    Script script{0, com::E_FAIL, com::S_FALSE};
    Inner inner(script);
    EXPECT_EQ(method.call(*Wrap()), com::S_FALSE);
  }
}

TEST_F(ShipmentWrap, AWriteWhoseInnerClassCannotBeMadeIsNotTried) {
  // Five attempts are allowed, so a front that retried the failed creation would leave waits on
  // the clock.
  SetServerDword("TranRetryNum", 5);
  com::ClassOverride missing(kClsidNUVONSykRegist, [](const com::IID&, void** out) {
    *out = nullptr;
    return com::REGDB_E_CLASSNOTREG;
  });
  for (const Method& method : Writes()) {
    SCOPED_TRACE(method.name);
    EXPECT_EQ(method.call(*Wrap()), com::REGDB_E_CLASSNOTREG);
  }
  // Checked once after the loop: Settings is not called here, so the same clock has served all the
  // methods.
  EXPECT_TRUE(clock_->Sleeps().empty());
}

TEST_F(ShipmentWrap, EveryReadAnswersOnceThroughTheRealReader) {
  // With nine attempts allowed, a read that was retried would leave waits on the clock, which the
  // last line of this test rules out.
  SetServerDword("TranRetryNum", 9);
  Insert("CompLast", {{"CompLastID", I4(1)}});
  InsertShipment(1, {{"NSykhDenno", I4(77)}, {"NSykhYmd1", I4(20240601)}});
  auto wrap = Wrap();
  int32_t id = 0;
  EXPECT_EQ(wrap->GetNSykhLastID(25, &id), com::S_OK);
  EXPECT_EQ(id, 1);
  // A condition row with ID 0, which matches no stored slip: paging from it in either direction
  // reaches the only slip, 1.
  ado::RecordsetPtr condition;
  ASSERT_EQ(nuvschema::MakeEmptyRecordset("NSykhID", condition), com::S_OK);
  condition->AddNew();
  condition->SetValue("NSykhID", I4(0));
  condition->Update();
  EXPECT_EQ(wrap->GetNSykhPrevID(25, condition.get(), &id), com::S_OK);
  EXPECT_EQ(id, 1);
  EXPECT_EQ(wrap->GetNSykhNextID(25, condition.get(), &id), com::S_OK);
  EXPECT_EQ(id, 1);
  int32_t date = 0;
  EXPECT_EQ(wrap->GetNSykhLastYmd(25, &date), com::S_OK);
  EXPECT_EQ(date, 20240601);
  com::Variant taken;
  EXPECT_EQ(wrap->CheckHanyoDenno(25, 77, &taken), com::S_OK);
  // 77 is the number given to the slip inserted above, so it is reported as taken.
  EXPECT_EQ(taken.i4(), 1);
  com::SafeArray ids(com::VT_I4, 2);
  int16_t mayDelete = 0;
  EXPECT_EQ(wrap->IsDeleteMeisai(25, 0, &ids, &mayDelete), com::S_OK);
  // -1 is the true value of automation's 16-bit booleans.
  EXPECT_EQ(mayDelete, -1);
  com::IDispatch* rows = nullptr;
  EXPECT_EQ(wrap->GetNSykNTaxRate(&rows), com::S_OK);
  ASSERT_NE(rows, nullptr);
  // An object handed out through an IDispatch pointer carries a reference that the caller has to
  // release.
  rows->Release();
  EXPECT_EQ(wrap->GetNSykhNTmsm(25, 1001, 1, 1, 20240601, &rows), com::S_OK) << LastError();
  if (rows != nullptr)
    rows->Release();
  EXPECT_EQ(wrap->GetNSykDispZaiko(501, 101, 20240601, &rows), com::S_OK) << LastError();
  if (rows != nullptr)
    rows->Release();
  // The slip has no line: its header, no line, state 0x01; the caller has no rights.
  com::Variant earliest, rights, state, header, lines;
  EXPECT_EQ(wrap->GetNDenpyo(1, 25, &earliest, &rights, &state, &header, &lines), com::S_OK)
      << LastError();
  EXPECT_EQ(ado::Recordset::FromVariant(header)->GetValue("NSykhDenno").ToI4(), 77);
  EXPECT_EQ(ado::Recordset::FromVariant(lines)->RecordCount(), 0);
  EXPECT_EQ(rights.i4(), 1);
  // The bits add up to 0x53 and the comparison is exact, so any further bit fails the test as well
  // as a missing one.
  EXPECT_EQ(state.i4(), 0x01 | 0x02 | 0x10 | 0x40);
  EXPECT_EQ(earliest.i4(), 0);

  // The slip read back, refreshed from the masters: its header with the default employee and
  // department, and no lines as it has none.
  Insert("HHistory", {{"HHistoryClass", I2(1)},
                      {"HHistoryGroupCode", Text("130")},
                      {"HHistoryCodeLen", I2(4)},
                      {"HHistoryStartDate", I4(20200101)},
                      {"HHistoryEndDate", I4(99991231)}});
  // The employee and the department are stored only after the slip was read, so their codes in the
  // refreshed header must come from the refresh. Their periods, 20200101 to 99991231, include the
  // slip's date 20240601.
  Insert("Employee", {{"EmployeeID", I4(1)},
                      {"EmployeeOldID", I4(1)},
                      {"EmployeeCode", Text("0000")},
                      {"EmployeeRealStartDate", I4(20200101)},
                      {"EmployeeRealEndDate", I4(99991231)}});
  Insert("Soshiki", {{"SoshikiID", I4(1)},
                     {"SoshikiOldID", I4(1)},
                     {"SoshikiCode", Text("S001")},
                     {"SoshikiRealStartDate", I4(20200101)},
                     {"SoshikiRealEndDate", I4(99991231)}});
  const ado::RecordsetPtr readHeader = ado::Recordset::FromVariant(header);
  com::Variant refreshed, refreshedLines;
  // Null is passed for the lines, and the lines handed back must then stay empty rather than
  // become an empty recordset.
  EXPECT_EQ(wrap->GetLatestNSykMst(readHeader.get(), nullptr, &refreshed, &refreshedLines),
            com::S_OK)
      << LastError();
  ASSERT_FALSE(refreshed.IsEmpty());
  const ado::RecordsetPtr refreshedHeader = ado::Recordset::FromVariant(refreshed);
  EXPECT_EQ(refreshedHeader->GetValue("NSykhDenno").ToI4(), 77);
  EXPECT_EQ(refreshedHeader->GetValue("NSykhEmployeeCode").ToText(), "0000");
  EXPECT_EQ(refreshedHeader->GetValue("NSykhSoshikiCode").ToText(), "S001");
  EXPECT_TRUE(refreshedLines.IsEmpty());
  // This label opens a component's entry in the error log, as the next test shows. Finding none
  // means that no read above logged a failure, even one whose result code looked good.
  EXPECT_EQ(Occurrences(ErrorLog(), "コンポーネント名"), 0u);
  EXPECT_TRUE(clock_->Sleeps().empty());
}

TEST_F(ShipmentWrap, AFailingReadIsCalledOnceAndLoggedByTheReaderAndTheFront) {
  SetServerDword("TranRetryNum", 9);
  auto wrap = Wrap();
  // The reader cannot page without a condition row: the table's COM error, once.
  int32_t id = 5;
  EXPECT_EQ(wrap->GetNSykhPrevID(25, nullptr, &id), com::E_POINTER);
  // The caller's variable keeps its earlier value when the read fails.
  EXPECT_EQ(id, 5);
  const std::string failure = LastError();
  // Stops here on an empty text, because Occurrences would find that at every position and the
  // count below would mean nothing.
  ASSERT_FALSE(failure.empty());
  EXPECT_TRUE(clock_->Sleeps().empty());
  const std::string log = ErrorLog();
  // One failing call leaves the text twice, once from the reader and once from the front. The next
  // check ties exactly one entry to the reader's class and method.
  EXPECT_EQ(Occurrences(log, failure), 2u) << log;
  EXPECT_EQ(Occurrences(log, "コンポーネント名:NuvNSykRead, メソッド名:GetNSykhPrevID"), 1u) << log;

  // Put in place after wrap was created and had already served a read, yet the next call fails:
  // the front creates its reader when a method is called and keeps none from before.
  com::ClassOverride missing(kClsidNUVONSykRead, [](const com::IID&, void** out) {
    *out = nullptr;
    return com::REGDB_E_CLASSNOTREG;
  });
  EXPECT_EQ(wrap->GetNSykhLastID(25, &id), com::REGDB_E_CLASSNOTREG);
}

TEST_F(ShipmentWrap, SupportsErrorInfoForItsInterfaceOnly) {
  auto support = Wrap().As<com::ISupportErrorInfo>();
  ASSERT_TRUE(support);
  EXPECT_EQ(support->InterfaceSupportsErrorInfo(INUVONSykRegistWrap::kIid), com::S_OK);
  // S_FALSE is COM's answer for an interface without error information, so it is compared by
  // value; a mere success check would accept it.
  EXPECT_EQ(support->InterfaceSupportsErrorInfo(INUVONSykRegist::kIid), com::S_FALSE);
}

// The front carries the inner classes' methods through plain bases, not their interfaces: it
// answers its own interfaces, all at one identity, and neither inner IID.
TEST_F(ShipmentWrap, AnswersItsOwnInterfacesAtOneIdentityAndNoInnerOne) {
  const auto wrap = Wrap();
  ASSERT_TRUE(wrap);
  const auto identity = wrap.As<com::IUnknown>();
  ASSERT_TRUE(identity);
  // COM requires every route to IUnknown on one object to give the same pointer. The three routes
  // go through IDispatch, ISupportErrorInfo and the front's own interface.
  for (const auto& unknown : {wrap.As<com::IDispatch>().As<com::IUnknown>(),
                              wrap.As<com::ISupportErrorInfo>().As<com::IUnknown>(),
                              identity.As<INUVONSykRegistWrap>().As<com::IUnknown>()}) {
    EXPECT_EQ(unknown.get(), identity.get());
  }
  EXPECT_EQ(identity.As<INUVONSykRegistWrap>().get(), wrap.get());
  // A refused query gives an empty pointer. A client that holds the front therefore cannot reach
  // the inner interfaces and bypass the retrying.
  EXPECT_FALSE(wrap.As<INUVONSykRegist>());
  EXPECT_FALSE(wrap.As<INUVONSykRead>());
}

}  // namespace
