// The slip query object as a COM class: registration, creation by ProgID, the stored text, the
// reading of condition fields and the way failures come back.
#include <dlfcn.h>

#include <atomic>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/com/ErrorInfo.h"
#include "platform/win/Registry.h"
#include "tests/querygen/reports/SlipRegist/SlipRegistFixture.h"
#include "tests/querygen/reports/common/ClassChecks.h"

namespace qreports_test {
namespace {

using com::HRESULT;
using nuvqgenhan::INUVOSlipRegist;
using win::Registry;

using qgen_test::kClassesRoot;
// StoreMarker leaves exactly this text behind by calling SetNJucLastSlipCondition(-7). The tests
// of failing calls compare the stored text with it character by character, trailing space
// included. No other call in these tests passes -7, so a text that holds it can only come from the
// marker.
constexpr char kMarker[] =
    "SELECT TOP 1 HEAD.NJuchID AS NJuchID FROM NJuch HEAD WHERE ( NJuchDkbn = -7 ) ORDER BY "
    "HEAD.NJuchID DESC ";

using SlipRegistObject = SlipRegistTest;

TEST_F(SlipRegistObject, RegistersItsClassUnderBothProgIds) {
  qgen_test::ExpectRegistered({nuvqgenhan::kClsidNUVOSlipRegist,
                               "{AB29E7F9-5D7F-4679-A58A-26198316339B}", "NUVODA.NUVOSlipRegist.1",
                               "NUVODA.NUVOSlipRegist", "NUVO SlipRegist Class"});
}

TEST_F(SlipRegistObject, UnregisteringRemovesTheClassAndKeepsTheClsidKey) {
  ASSERT_EQ(com::UnregisterModule(kModulePath), com::S_OK);
  EXPECT_FALSE(Registry::KeyExists(kClassesRoot, "NUVODA.NUVOSlipRegist.1"));
  EXPECT_FALSE(Registry::KeyExists(kClassesRoot, "NUVODA.NUVOSlipRegist"));
  EXPECT_FALSE(
      Registry::KeyExists(kClassesRoot, "CLSID\\" + nuvqgenhan::kClsidNUVOSlipRegist.ToString()));
  // The parent key must outlive the class, because the entries of other classes stand under the
  // same CLSID key.
  EXPECT_TRUE(Registry::KeyExists(kClassesRoot, "CLSID"));
  com::ComPtr<INUVOSlipRegist> again;
  // The two lookups fail at different stages. A ProgID must first be turned into a class id, and
  // that step already fails with CO_E_CLASSSTRING. A class id skips that step and fails because no
  // class is registered for it.
  EXPECT_EQ(com::CreateInstance(nuvqgenhan::kProgIdNUVOSlipRegist, again), com::CO_E_CLASSSTRING);
  EXPECT_EQ(com::CreateInstance(nuvqgenhan::kClsidNUVOSlipRegist, again), com::REGDB_E_CLASSNOTREG);
}

TEST_F(SlipRegistObject, AnswersItsTwoInterfacesAndNothingElse) {
  com::ComPtr<com::IUnknown> unknown;
  EXPECT_EQ(slip()->QueryInterface(com::IUnknown::kIid, unknown.put_void()), com::S_OK);
  com::ComPtr<nuvqgenhan::ISupportErrorInfo> errorInfo;
  ASSERT_EQ(slip()->QueryInterface(nuvqgenhan::ISupportErrorInfo::kIid, errorInfo.put_void()),
            com::S_OK);
  // S_FALSE is also a success code in COM, so both answers are compared exactly. A check for mere
  // success could not tell the supported interface from the unsupported one.
  EXPECT_EQ(errorInfo->InterfaceSupportsErrorInfo(INUVOSlipRegist::kIid), com::S_OK);
  EXPECT_EQ(errorInfo->InterfaceSupportsErrorInfo(com::IUnknown::kIid), com::S_FALSE);
  com::ComPtr<com::IDispatch> dispatch;
  // A failed QueryInterface must leave a null out pointer. The empty dispatch pointer below shows
  // that nothing was handed out that would need a Release.
  EXPECT_EQ(slip()->QueryInterface(com::IDispatch::kIid, dispatch.put_void()), com::E_NOINTERFACE);
  EXPECT_FALSE(dispatch);
}

TEST_F(SlipRegistObject, ALiveObjectKeepsTheModuleLoaded) {
  // RTLD_NOLOAD gives a handle only if the module is already in the process, so this line cannot
  // load it by itself and make the test pass for the wrong reason. A handle it does give counts as
  // a further reference, which the dlclose at the end gives back.
  void* handle = dlopen(kModulePath, RTLD_NOW | RTLD_NOLOAD);
  ASSERT_NE(handle, nullptr) << "creating the object loaded the module";
  const auto canUnload = reinterpret_cast<com::DllCanUnloadNowFn>(dlsym(handle, "DllCanUnloadNow"));
  ASSERT_NE(canUnload, nullptr);
  EXPECT_EQ(canUnload(), com::S_FALSE);
  // Dropping the fixture's pointer releases the only object the test holds, which turns the answer
  // from S_FALSE to S_OK. One more ComPtr kept in this test would hold the answer at S_FALSE.
  object_.reset();
  EXPECT_EQ(canUnload(), com::S_OK);
  // The handle is closed last, since canUnload points into the module and must not be called once
  // the module may be gone.
  dlclose(handle);
}

TEST_F(SlipRegistObject, StartsAndClearsToTheEmptyText) {
  EXPECT_EQ(Text(), "");
  // A non-empty text has to be there first. Without it the check after Clear would also pass if
  // Clear did nothing.
  StoreMarker();
  EXPECT_EQ(slip()->Clear(), com::S_OK);
  EXPECT_EQ(Text(), "");
}

TEST_F(SlipRegistObject, EachReadIsACopyOfItsOwn) {
  ASSERT_EQ(slip()->SetNSykLastSlipCondition(25), com::S_OK);
  std::string first, second;
  ASSERT_EQ(slip()->GetQueryString(&first), com::S_OK);
  ASSERT_EQ(slip()->GetQueryString(&second), com::S_OK);
  EXPECT_EQ(first, second);
  // Changing the first copy must reach neither the second copy nor the text in the object. The
  // next two checks look at each of them.
  first.assign("changed by the caller");
  EXPECT_NE(second, first);
  EXPECT_EQ(Text(), second);
  EXPECT_EQ(slip()->GetQueryString(nullptr), com::E_POINTER);
}

TEST_F(SlipRegistObject, ANewTextReplacesTheLastOneWhole) {
  ASSERT_EQ(slip()->SetNDfUsedAccountSlipCondition(1), com::S_OK);
  const std::string longText = Text();
  // The longer text comes first on purpose: if the shorter one were written over it without
  // dropping the rest, the old tail would show up in the comparison.
  ASSERT_EQ(slip()->SetNJucLastSlipCondition(80), com::S_OK);
  EXPECT_EQ(Text(),
            "SELECT TOP 1 HEAD.NJuchID AS NJuchID FROM NJuch HEAD WHERE ( NJuchDkbn = 80 ) ORDER "
            "BY HEAD.NJuchID DESC ");
  // Confirms the premise of the step above, that the replaced text really was the longer one.
  EXPECT_GT(longText.size(), Text().size());
  // A selector that selects nothing is refused and keeps the last text.
  const std::string kept = Text();
  EXPECT_EQ(slip()->SetNDfFirstSlipNoCondition(3), com::E_INVALIDARG);
  EXPECT_EQ(Text(), kept);
}

// A number counts only as a 2- or 4-byte integer, a text only as a text; nothing is converted.
TEST_F(SlipRegistObject, ConditionFieldsAreReadWithoutConversion) {
  struct Row {
    const char* name;
    ado::DataType type;
    com::Variant value;
    const char* number;  // as the statement writes sh_startdate
  };
  // Only the first two rows hold an integer that is read. The others count as 0 and the call still
  // succeeds, so a field of the wrong type gives no error. The -1 row guards the sign: 16 bits
  // widened without it would give 65535.
  const Row rows[] = {
      {"VT_I2 -1 widened with its sign", ado::adSmallInt, com::Variant(int16_t{-1}), "-1"},
      {"VT_I4 100", ado::adInteger, com::Variant(int32_t{100}), "100"},
      {"VT_R8 5.0", ado::adDouble, com::Variant(5.0), "0"},
      {"VT_BSTR of digits", ado::adVarWChar, com::Variant("5"), "0"},
      {"VT_NULL", ado::adInteger, com::Variant::Null(), "0"},
      {"VT_CY", ado::adCurrency, com::Variant(com::Currency::Int(7)), "0"},
      {"VT_BOOL", ado::adBoolean, com::Variant::Bool(true), "0"},
      {"VT_DATE", ado::adDate, com::Variant::Date(45000.0), "0"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const ado::RecordsetPtr condition =
        ConditionRow().Value("sh_startdate", row.type, row.value).Build();
    ASSERT_EQ(slip()->SetOldNDfErrorCountCondition(2, condition.get()), com::S_OK);
    // The searched text runs up to the closing bracket, so an expected 0 is not found in a
    // condition that holds another number. The count of 1 also rules out a condition written
    // twice.
    EXPECT_EQ(CountOf(Text(), std::string("( NSST_BASE.NSstTo >= ") + row.number + " )"), 1u);
  }

  // An integer where a text is read counts as the empty text: no condition at all.
  const ado::RecordsetPtr numberAsText = ConditionRow()
                                             .Long("HanTehaiID", 100)
                                             .Long("HanTehaiYmd1T", 0)
                                             .Long("HanTehaiYmd1F", 0)
                                             .Long("HanTehaiDennoT", 0)
                                             .Long("HanTehaiDennoF", 0)
                                             .Long("NSmsmScd", 12)
                                             .Long("HanTehaiMei", 34)
                                             .Long("HanTehaiInputDateT", 0)
                                             .Long("HanTehaiInputDateF", 0)
                                             .Long("HanTehaiInputUserID", 56)
                                             .Build();
  // HanTehaiID is read as a number, so 100 gives the one condition. The zero bounds give none, and
  // the integers 12, 34 and 56 stand in fields read as text. If one of them were converted, its
  // number would appear in the statement.
  ASSERT_EQ(slip()->SetHanTehaiNextPrevSlipCondition(numberAsText.get(), 1), com::S_OK);
  EXPECT_EQ(Text(),
            "SELECT TOP 1 HanTehaiID AS HanTehaiID FROM HanTehai INNER JOIN NJuch ON HantehaiID = "
            "NJuchNMithID WHERE ( HanTehaiID > 100 ) ORDER BY HanTehaiID ");
}

// Every method that reads a condition recordset, with a recordset of the caller's.
struct SlipRegistObjectConditionMethod {
  const char* name;
  // Takes the object and the recordset only. The lambdas fix the remaining arguments, so that the
  // recordset is what makes the call fail.
  std::function<HRESULT(INUVOSlipRegist*, ado::Recordset*)> call;
};

// The lambdas also level out the parameter order, since the recordset comes first in some methods
// and last in others. A method missing from this list is not covered by the loop that runs over
// it. The two GetProc methods have their own test further down.
std::vector<SlipRegistObjectConditionMethod> SlipRegistObjectConditionMethods() {
  return {
      {"SetNDfNextPrevSlipCondition",
       [](INUVOSlipRegist* s, ado::Recordset* c) {
         return s->SetNDfNextPrevSlipCondition(c, 50, 0, 1);
       }},
      {"SetHanKanseiNextPrevSlipCondition",
       [](INUVOSlipRegist* s, ado::Recordset* c) {
         return s->SetHanKanseiNextPrevSlipCondition(c, 10, 0, 1);
       }},
      {"SetNAzuNextPrevSlipCondition",
       [](INUVOSlipRegist* s, ado::Recordset* c) {
         return s->SetNAzuNextPrevSlipCondition(c, 1, 1);
       }},
      {"SetNJucNextPrevSlipCondition",
       [](INUVOSlipRegist* s, ado::Recordset* c) {
         return s->SetNJucNextPrevSlipCondition(c, 80, 1);
       }},
      {"SetNMitNextPrevSlipCondition",
       [](INUVOSlipRegist* s, ado::Recordset* c) {
         return s->SetNMitNextPrevSlipCondition(c, 1, 1);
       }},
      {"SetNSykNextPrevSlipCondition",
       [](INUVOSlipRegist* s, ado::Recordset* c) {
         return s->SetNSykNextPrevSlipCondition(c, 25, 1);
       }},
      {"SetHanTehaiNextPrevSlipCondition",
       [](INUVOSlipRegist* s, ado::Recordset* c) {
         return s->SetHanTehaiNextPrevSlipCondition(c, 1);
       }},
      {"SetNDfAutoMakingCondition",
       [](INUVOSlipRegist* s, ado::Recordset* c) { return s->SetNDfAutoMakingCondition(50, c); }},
      {"SetNDfSimultaneousArrivalCondition",
       [](INUVOSlipRegist* s, ado::Recordset* c) {
         return s->SetNDfSimultaneousArrivalCondition(c);
       }},
      {"SetNDfBookStockCondition",
       [](INUVOSlipRegist* s, ado::Recordset* c) { return s->SetNDfBookStockCondition(c); }},
      {"SetNJucMortgageOrderCondition",
       [](INUVOSlipRegist* s, ado::Recordset* c) { return s->SetNJucMortgageOrderCondition(c); }},
      {"SetNJucInventorySupplementCondition",
       [](INUVOSlipRegist* s, ado::Recordset* c) {
         return s->SetNJucInventorySupplementCondition(c);
       }},
      {"SetOldNDfErrorCountCondition",
       [](INUVOSlipRegist* s, ado::Recordset* c) { return s->SetOldNDfErrorCountCondition(2, c); }},
      {"SetNJucDeletionTableCondition",
       [](INUVOSlipRegist* s, ado::Recordset* c) {
         return s->SetNJucDeletionTableCondition(c, 80);
       }},
      {"SetNMitDeletionTableCondition",
       [](INUVOSlipRegist* s, ado::Recordset* c) {
         return s->SetNMitDeletionTableCondition(c, 1);
       }},
      {"SetNSykDeletionTableCondition",
       [](INUVOSlipRegist* s, ado::Recordset* c) {
         return s->SetNSykDeletionTableCondition(c, 25);
       }},
      {"SetPackageUpdateRequestFlgCondition",
       [](INUVOSlipRegist* s, ado::Recordset* c) {
         return s->SetPackageUpdateRequestFlgCondition(c, 1, "J6360", 0, "");
       }},
  };
}

TEST_F(SlipRegistObject, AConditionItCannotReadFailsTheCallAndKeepsTheText) {
  const ado::RecordsetPtr noFields = ConditionRow().Long("sh_unrelated", 1).Build();
  // The field exists but there is no row to read it from, which is a different failure from a
  // missing field.
  ado::RecordsetPtr noRow = ado::MakeRecordset({{"sh_startdate", ado::adInteger}});
  ado::RecordsetPtr closed = ConditionRow().Long("sh_startdate", 1).Build();
  closed->Close();
  struct Case {
    const char* name;
    ado::Recordset* condition;
    HRESULT hr;
  };
  const Case cases[] = {
      {"null recordset", nullptr, com::E_POINTER},
      {"missing field", noFields.get(), com::ADO_E_ITEMNOTFOUND},
  };
  // Each method runs with both cases, 17 methods times 2, and the trace names the pair that
  // failed.
  for (const SlipRegistObjectConditionMethod& method : SlipRegistObjectConditionMethods()) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(method.name) + ", " + c.name);
      // The marker is stored anew on each pass, so a method that spoils the text cannot make the
      // next one fail as well.
      StoreMarker();
      // Error information outlives the call that set it. Clearing it here proves that what is read
      // below comes from this call and not from an earlier pass.
      com::SetErrorInfo(std::nullopt);
      EXPECT_EQ(method.call(slip(), c.condition), c.hr);
      EXPECT_EQ(Text(), kMarker);
      const std::optional<com::ErrorInfo> info = com::GetErrorInfo();
      ASSERT_TRUE(info.has_value());
      EXPECT_EQ(info->guid, INUVOSlipRegist::kIid);
      EXPECT_EQ(info->source, "NUVODA.NUVOSlipRegist.1");
    }
  }

  StoreMarker();
  // One method stands for the recordset states here, because noRow and closed carry only
  // sh_startdate, the field this method asks for. The missing field comes last, as the description
  // checked next belongs to the latest failure.
  EXPECT_EQ(slip()->SetOldNDfErrorCountCondition(2, noRow.get()), com::ADO_E_NOCURRENTRECORD);
  EXPECT_EQ(slip()->SetOldNDfErrorCountCondition(2, closed.get()), com::ADO_E_OBJECTCLOSED);
  EXPECT_EQ(slip()->SetOldNDfErrorCountCondition(2, noFields.get()), com::ADO_E_ITEMNOTFOUND);
  EXPECT_NE(com::GetErrorInfo()->description.find("sh_startdate"), std::string::npos)
      << "the message names the field";
  EXPECT_EQ(Text(), kMarker);
}

// The processing selections answer through the object like every other method: the text on
// success, the recordset's code with the stored text kept on failure.
TEST_F(SlipRegistObject, ProcessingSelectionsBuildThroughTheObject) {
  const ado::RecordsetPtr byId = ConditionRow().Long("sh_njuchid", 517).Build();
  ASSERT_EQ(slip()->SetNJucGetProcCondition(80, 0, byId.get()), com::S_OK);
  EXPECT_EQ(Text(),
            "SELECT NJUCH.*, NJUCD.* FROM NJuch NJUCH INNER JOIN NJucd NJUCD ON  ( NJuchID = "
            "NJucdNHedID ) AND ( NJuchConditionClass = 1 ) AND ( NJuchDkbn = 80 ) AND ( NJuchID = "
            "517 ) ORDER BY NJuchYmd1, NJuchDenno, NJuchID, NJucdEda ");

  const ado::RecordsetPtr noFields = ConditionRow().Long("sh_other", 1).Build();
  // Replaces the text of the successful call above, so that the last check compares with a known
  // value.
  StoreMarker();
  EXPECT_EQ(slip()->SetNJucGetProcCondition(80, 0, noFields.get()), com::ADO_E_ITEMNOTFOUND);
  EXPECT_EQ(slip()->SetNDfGetProcCondition(50, 0, nullptr), com::E_POINTER);
  EXPECT_EQ(Text(), kMarker);
}

// Callers that share one object from several threads see whole texts, never a mix.
TEST_F(SlipRegistObject, ConcurrentCallsSeeWholeTexts) {
  // Both possible texts are built before any thread starts and serve as the reference for the
  // comparison in the threads.
  ASSERT_EQ(slip()->SetNDfUsedAccountSlipCondition(1), com::S_OK);
  const std::string sales = Text();
  ASSERT_EQ(slip()->SetNDfUsedAccountSlipCondition(2), com::S_OK);
  const std::string purchase = Text();
  std::atomic<int> mixed{0};
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t) {
    threads.emplace_back([&, t] {
      for (int i = 0; i < 200; ++i) {
        // The selector alternates between 1 and 2, shifted by the thread number: at i = 0 thread 0
        // asks for 1 and thread 1 for 2. Neighbouring threads thus tend to write different texts
        // at the same time.
        slip()->SetNDfUsedAccountSlipCondition(static_cast<int16_t>(1 + (t + i) % 2));
        std::string text;
        slip()->GetQueryString(&text);
        // Another thread may store its text between the two calls, so either reference text is
        // right here. Anything else counts as mixed, and so does the empty string left by a read
        // that failed.
        if (text != sales && text != purchase)
          ++mixed;
      }
    });
  }
  // The threads use locals of this test by reference, so all of them must have ended before the
  // counter is read and the test returns.
  for (std::thread& t : threads)
    t.join();
  EXPECT_EQ(mixed.load(), 0);
}

}  // namespace
}  // namespace qreports_test
