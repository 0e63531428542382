// The summary list object as a COM class: registration, creation by ProgID, the stored text and
// the way failures come back, for every method.
#include <dlfcn.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/com/ErrorInfo.h"
#include "platform/win/Registry.h"
#include "tests/querygen/reports/SummaryList/SummaryListFixture.h"
#include "tests/querygen/reports/common/ClassChecks.h"

namespace qsummary_test {
namespace {

using com::HRESULT;
using nuvqgenhan::INUVOSummaryList;
using win::Registry;
using win::RegistryRoot;

using SummaryListObject = SummaryListTest;

// The tests here check behaviour that does not depend on which statement is built. The fixture
// supplies an object created by ProgID, and StoreMarker gives it a known text through a successful
// transfer call. The failure tests then make a setter fail and check the returned code, the error
// info and that the marker is still stored. Methods() puts the setters behind one signature, so
// that the same bad conditions can be run through each of them.
TEST_F(SummaryListObject, RegistersItsClassUnderBothProgIds) {
  EXPECT_EQ(INUVOSummaryList::kIid.ToString(), "{B7B70D1F-6160-4340-A700-B61FEDA11C16}");
  qgen_test::ExpectRegistered({nuvqgenhan::kClsidNUVOSummaryList,
                               "{D2314E4F-DE81-45F4-AA92-7822C7B51CCF}", "NUVODA.NUVOSummaryList.1",
                               "NUVODA.NUVOSummaryList", "NUVO SummaryList Class"});
  // Created by the version-independent ProgID as well.
  com::ComPtr<INUVOSummaryList> byName;
  EXPECT_EQ(com::CreateInstance(nuvqgenhan::kVersionIndependentProgIdNUVOSummaryList, byName),
            com::S_OK);
}

// A caller asks this to learn whether error info belongs to the interface it called. Only the
// summary list interface may answer S_OK; even ISupportErrorInfo itself gets S_FALSE.
TEST_F(SummaryListObject, AnswersErrorInfoForItsOwnInterfaceOnly) {
  com::ComPtr<nuvqgenhan::ISupportErrorInfo> errorInfo;
  ASSERT_EQ(list()->QueryInterface(nuvqgenhan::ISupportErrorInfo::kIid, errorInfo.put_void()),
            com::S_OK);
  EXPECT_EQ(errorInfo->InterfaceSupportsErrorInfo(INUVOSummaryList::kIid), com::S_OK);
  EXPECT_EQ(errorInfo->InterfaceSupportsErrorInfo(com::IUnknown::kIid), com::S_FALSE);
  EXPECT_EQ(errorInfo->InterfaceSupportsErrorInfo(nuvqgenhan::ISupportErrorInfo::kIid),
            com::S_FALSE);
}

TEST_F(SummaryListObject, ALiveObjectKeepsTheModuleLoaded) {
  // RTLD_NOLOAD yields a handle only if the module is already in memory, so a non-null result
  // shows that creating the object loaded it. The handle also counts as a reference, which keeps
  // the code mapped for the canUnload call made after the object is gone.
  void* handle = dlopen(qgen_test::kModulePath, RTLD_NOW | RTLD_NOLOAD);
  ASSERT_NE(handle, nullptr);
  const auto canUnload = reinterpret_cast<com::DllCanUnloadNowFn>(dlsym(handle, "DllCanUnloadNow"));
  ASSERT_NE(canUnload, nullptr);
  EXPECT_EQ(canUnload(), com::S_FALSE);
  // Releasing the fixture's object must bring the module's count down to nothing; a reference left
  // over elsewhere would keep the next answer at S_FALSE. The interface pointer must not be used
  // from here on.
  object_.reset();
  EXPECT_EQ(canUnload(), com::S_OK);
  dlclose(handle);
}

TEST_F(SummaryListObject, StartsEmptyAndHandsOutCopies) {
  EXPECT_EQ(Text(), "");
  const std::string marker = StoreMarker();
  ASSERT_FALSE(marker.empty());
  // Two strings are fetched before one is changed, so that a buffer shared with the other string
  // or with the stored text would show up.
  std::string first, second;
  ASSERT_EQ(list()->GetQueryString(&first), com::S_OK);
  ASSERT_EQ(list()->GetQueryString(&second), com::S_OK);
  EXPECT_EQ(first, marker);
  first.assign("changed by the caller");
  EXPECT_EQ(second, marker);
  EXPECT_EQ(Text(), marker);
  EXPECT_EQ(list()->GetQueryString(nullptr), com::E_POINTER);
  EXPECT_EQ(list()->Clear(), com::S_OK);
  EXPECT_EQ(Text(), "");
}

// Every text-building method, with a condition recordset of the caller's.
struct SummaryListObjectMethod {
  const char* name;
  // The object and the condition are both passed in at the call, so an entry holds no state and
  // can be run repeatedly with different conditions.
  std::function<HRESULT(INUVOSummaryList*, ado::Recordset*)> call;
};

// Two setters take a leading number as well; their lambdas fix it at 40 and 0 to fit the common
// signature. A new setter needs an entry here to be covered by the failure cases.
std::vector<SummaryListObjectMethod> Methods() {
  using L = INUVOSummaryList;
  using R = ado::Recordset;
  return {
      {"SetSalesCondition", [](L* l, R* c) { return l->SetSalesCondition(c); }},
      {"SetPurchaseCondition", [](L* l, R* c) { return l->SetPurchaseCondition(c); }},
      {"SetShipmentCondition", [](L* l, R* c) { return l->SetShipmentCondition(c); }},
      {"SetReceiveCondition", [](L* l, R* c) { return l->SetReceiveCondition(c); }},
      {"SetOrderCondition", [](L* l, R* c) { return l->SetOrderCondition(c); }},
      {"SetCrossCondition", [](L* l, R* c) { return l->SetCrossCondition(c); }},
      {"SetTransferCondition", [](L* l, R* c) { return l->SetTransferCondition(c); }},
      {"SetCustodyArticleCondition",
       [](L* l, R* c) { return l->SetCustodyArticleCondition(40, c); }},
      {"SetEstimateCondition", [](L* l, R* c) { return l->SetEstimateCondition(c); }},
      {"SetHShipmentCondition", [](L* l, R* c) { return l->SetHShipmentCondition(c); }},
      {"SetHanIFRSListCondition", [](L* l, R* c) { return l->SetHanIFRSListCondition(0, c); }},
  };
}

TEST_F(SummaryListObject, AConditionItCannotReadFailsTheCallAndKeepsTheText) {
  // The row exists but holds only a field that no setter asks for, so the first lookup by name
  // fails.
  const ado::RecordsetPtr noFields = ConditionRow().Long("sh_unrelated", 1).Build();
  // The first field each method reads is there, but there is no row to read it from.
  ado::RecordsetPtr noRow = ado::MakeRecordset({{"sh_enddate", ado::adInteger},
                                                {"sh_startdate", ado::adInteger},
                                                {"sh_customertotal", ado::adInteger},
                                                {"sh_vendortotal", ado::adInteger},
                                                {"sh_furiday", ado::adInteger}});
  struct Case {
    const char* name;
    // The pointer does not own its recordset; noFields and noRow have to outlive the table of
    // cases.
    ado::Recordset* condition;
    HRESULT hr;
  };
  const Case cases[] = {
      {"null recordset", nullptr, com::E_POINTER},
      {"missing field", noFields.get(), com::ADO_E_ITEMNOTFOUND},
      {"no current row", noRow.get(), com::ADO_E_NOCURRENTRECORD},
  };
  for (const SummaryListObjectMethod& method : Methods()) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(method.name) + ", " + c.name);
      // The marker is stored anew for each combination, so a setter that overwrote the text cannot
      // disturb the next check.
      const std::string marker = StoreMarker();
      // Error info is emptied just before the call, so whatever is found afterwards was set by
      // this call and not by an earlier one.
      com::SetErrorInfo(std::nullopt);
      EXPECT_EQ(method.call(list(), c.condition), c.hr);
      EXPECT_EQ(Text(), marker);
      const std::optional<com::ErrorInfo> info = com::GetErrorInfo();
      ASSERT_TRUE(info.has_value());
      EXPECT_EQ(info->guid, INUVOSummaryList::kIid);
      EXPECT_EQ(info->source, "NUVODA.NUVOSummaryList.1");
    }
  }
}

// A field read late (after the text has been started) fails the call just the same.
TEST_F(SummaryListObject, AFieldMissingLateStillKeepsTheText) {
  ConditionRow row = SharedFields(20240101, 20240131, 0, 1, 21);
  // Only the upper bound of range 3 is missing; dates, keys and the other ranges are readable. The
  // stored text may therefore be replaced only after the whole statement has been built.
  row.Without("sh_hani3to_type");
  const ado::RecordsetPtr condition = row.Build();
  const std::string marker = StoreMarker();
  EXPECT_EQ(list()->SetShipmentCondition(condition.get()), com::ADO_E_ITEMNOTFOUND);
  // The description has to name the missing field, since the code alone does not tell which one it
  // was.
  EXPECT_NE(com::GetErrorInfo()->description.find("sh_hani3to_type"), std::string::npos);
  EXPECT_EQ(Text(), marker);
}

}  // namespace
}  // namespace qsummary_test
