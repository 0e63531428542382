// The detail list object as a COM class: registration, creation by ProgID, the stored text and
// the way failures come back.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/com/ErrorInfo.h"
#include "platform/win/Registry.h"
#include "tests/querygen/reports/DetaileList/DetaileListFixture.h"
#include "tests/querygen/reports/common/ClassChecks.h"

namespace qdetail_test {
namespace {

using com::HRESULT;
using nuvqgenhan::INUVODetaileList;
using win::Registry;

using qgen_test::kClassesRoot;

using DetaileListObject = DetaileListTest;

// Checks what surrounds the list statements: the registry entries, the interfaces answered, and
// when the stored text may change. StoreMarker first puts a known text into the object; a later
// call then either replaces that text whole or, when it fails, has to leave it as it was. The
// failure tests drive the methods through one table of calls and also read the COM error info left
// behind. Each test gets a fixture object of its own, so no stored text carries over from one to
// the next.
TEST_F(DetaileListObject, RegistersItsClassUnderBothProgIds) {
  qgen_test::ExpectRegistered({nuvqgenhan::kClsidNUVODetaileList,
                               "{AD036C01-7404-4352-8394-D97B0ABF1DFB}", "NUVODA.NUVODetaileList.1",
                               "NUVODA.NUVODetaileList", "NUVO DetaileList Class"});
  EXPECT_EQ(INUVODetaileList::kIid.ToString(), "{D228C4B7-FF0D-490E-A114-ECA855E2E52F}");
}

TEST_F(DetaileListObject, UnregisteringRemovesTheClassAndKeepsTheClsidKey) {
  ASSERT_EQ(com::UnregisterModule(kModulePath), com::S_OK);
  EXPECT_FALSE(Registry::KeyExists(kClassesRoot, "NUVODA.NUVODetaileList.1"));
  EXPECT_FALSE(Registry::KeyExists(kClassesRoot, "NUVODA.NUVODetaileList"));
  EXPECT_FALSE(
      Registry::KeyExists(kClassesRoot, "CLSID\\" + nuvqgenhan::kClsidNUVODetaileList.ToString()));
  // The parent key is shared by other classes, so unregistering may delete this class's subkey but
  // not CLSID itself.
  EXPECT_TRUE(Registry::KeyExists(kClassesRoot, "CLSID"));
  com::ComPtr<INUVODetaileList> again;
  // Without its registry entries the ProgID leads to no class, so creation fails at the name
  // lookup with CO_E_CLASSSTRING.
  EXPECT_EQ(com::CreateInstance(nuvqgenhan::kProgIdNUVODetaileList, again), com::CO_E_CLASSSTRING);
}

TEST_F(DetaileListObject, AnswersItsTwoInterfacesAndNothingElse) {
  com::ComPtr<nuvqgenhan::ISupportErrorInfo> errorInfo;
  ASSERT_EQ(list()->QueryInterface(nuvqgenhan::ISupportErrorInfo::kIid, errorInfo.put_void()),
            com::S_OK);
  // S_FALSE is a success code in COM, so the two answers are compared exactly; a plain success
  // check could not tell a supported interface from an unsupported one.
  EXPECT_EQ(errorInfo->InterfaceSupportsErrorInfo(INUVODetaileList::kIid), com::S_OK);
  EXPECT_EQ(errorInfo->InterfaceSupportsErrorInfo(nuvqgenhan::ISupportErrorInfo::kIid),
            com::S_FALSE);
  com::ComPtr<com::IDispatch> dispatch;
  // The object has no automation interface, so a caller has to bind to INUVODetaileList directly.
  EXPECT_EQ(list()->QueryInterface(com::IDispatch::kIid, dispatch.put_void()), com::E_NOINTERFACE);
  com::ComPtr<nuvqgenhan::INUVOSlipRegist> other;
  EXPECT_EQ(list()->QueryInterface(nuvqgenhan::INUVOSlipRegist::kIid, other.put_void()),
            com::E_NOINTERFACE);
}

TEST_F(DetaileListObject, StartsEmptyAndClearsToTheEmptyText) {
  EXPECT_EQ(Text(), "");
  StoreMarker();
  // This keeps the check after Clear meaningful: if the marker were empty, the last comparison
  // would hold even if Clear did nothing.
  EXPECT_NE(Text(), "");
  EXPECT_EQ(list()->Clear(), com::S_OK);
  EXPECT_EQ(Text(), "");
}

TEST_F(DetaileListObject, EachReadIsACopyOfItsOwn) {
  const std::string marker = StoreMarker();
  std::string first, second;
  ASSERT_EQ(list()->GetQueryString(&first), com::S_OK);
  ASSERT_EQ(list()->GetQueryString(&second), com::S_OK);
  EXPECT_EQ(first, marker);
  EXPECT_EQ(second, marker);
  // Overwriting one result has to leave the object's text alone, which shows that GetQueryString
  // hands out no view of its own storage.
  first.assign("changed by the caller");
  EXPECT_EQ(Text(), marker);
  EXPECT_EQ(list()->GetQueryString(nullptr), com::E_POINTER);
}

TEST_F(DetaileListObject, ASecondCallReplacesTheFirstText) {
  StoreMarker();
  // One recordset serves both calls below. It holds neither sh_stockday nor sh_contangodate, the
  // fields StoreMarker supplies for accounts, so E_INVALIDARG instead of ADO_E_ITEMNOTFOUND shows
  // that the account number is judged before those fields are missed.
  const ado::RecordsetPtr c =
      WithoutRanges(ConditionRow().Long("sh_enddate", 20240331).Short("sh_goto_type", 21)).Build();
  ASSERT_EQ(list()->SetCustodyArticleCondition(1, c.get()), com::S_OK);
  const std::string custody = Text();
  // Searching backwards from position 0 can match only at position 0, so this is a prefix test.
  // Text appended behind the marker would fail it.
  EXPECT_EQ(custody.rfind("SELECT HEAD.NAzuhNEmsSoOldID AS Key1ID", 0), 0u);
  EXPECT_EQ(CountOf(custody, "SELECT "), 1u);
  // An account outside 0 to 2 is refused and keeps the last text.
  EXPECT_EQ(list()->SetAccountsCondition(3, c.get()), com::E_INVALIDARG);
  EXPECT_EQ(Text(), custody);
}

// Every built method, called with a recordset of the caller's.
struct DetailListObjectConditionMethod {
  const char* name;
  // A method's leading number, where it has one, is bound inside the lambda, so that every entry
  // can be called with just the object and the recordset.
  std::function<HRESULT(INUVODetaileList*, ado::Recordset*)> call;
};

// A condition method is covered by the failure test only if it has an entry here. Methods with a
// leading number carry it in the name where two variants are listed, so that a failure trace tells
// them apart.
std::vector<DetailListObjectConditionMethod> DetailListObjectConditionMethods() {
  return {
      {"SetSalesCondition",
       [](INUVODetaileList* l, ado::Recordset* c) { return l->SetSalesCondition(c); }},
      {"SetPurchaseCondition",
       [](INUVODetaileList* l, ado::Recordset* c) { return l->SetPurchaseCondition(c); }},
      {"SetDepositCondition",
       [](INUVODetaileList* l, ado::Recordset* c) { return l->SetDepositCondition(c); }},
      {"SetDebitCondition",
       [](INUVODetaileList* l, ado::Recordset* c) { return l->SetDebitCondition(c); }},
      {"SetShipmentCondition",
       [](INUVODetaileList* l, ado::Recordset* c) { return l->SetShipmentCondition(c); }},
      {"SetAccountsCondition 0",
       [](INUVODetaileList* l, ado::Recordset* c) { return l->SetAccountsCondition(0, c); }},
      {"SetAccountsCondition 2",
       [](INUVODetaileList* l, ado::Recordset* c) { return l->SetAccountsCondition(2, c); }},
      {"SetReceiveCondition",
       [](INUVODetaileList* l, ado::Recordset* c) { return l->SetReceiveCondition(c); }},
      {"SetOrderCondition",
       [](INUVODetaileList* l, ado::Recordset* c) { return l->SetOrderCondition(c); }},
      {"SetCrossCondition",
       [](INUVODetaileList* l, ado::Recordset* c) { return l->SetCrossCondition(c); }},
      {"SetAcceptanceReceivableCondition",
       [](INUVODetaileList* l, ado::Recordset* c) {
         return l->SetAcceptanceReceivableCondition(c);
       }},
      {"SetAcceptancePayableCondition",
       [](INUVODetaileList* l, ado::Recordset* c) { return l->SetAcceptancePayableCondition(c); }},
      {"SetEstimateCondition",
       [](INUVODetaileList* l, ado::Recordset* c) { return l->SetEstimateCondition(c); }},
      {"SetTehaiCondition",
       [](INUVODetaileList* l, ado::Recordset* c) { return l->SetTehaiCondition(c); }},
      {"SetKanseiCondition",
       [](INUVODetaileList* l, ado::Recordset* c) { return l->SetKanseiCondition(c); }},
      {"SetHShipmentCondition",
       [](INUVODetaileList* l, ado::Recordset* c) { return l->SetHShipmentCondition(c); }},
      {"SetHanIFRSListCondition 0",
       [](INUVODetaileList* l, ado::Recordset* c) { return l->SetHanIFRSListCondition(0, c); }},
      {"SetHanIFRSListCondition 1",
       [](INUVODetaileList* l, ado::Recordset* c) { return l->SetHanIFRSListCondition(1, c); }},
      {"SetCustodyArticleCondition",
       [](INUVODetaileList* l, ado::Recordset* c) { return l->SetCustodyArticleCondition(1, c); }},
  };
}

TEST_F(DetaileListObject, AConditionItCannotReadFailsTheCallAndKeepsTheText) {
  // The only field is one that no list asks for, so each method fails at a field it needs.
  const ado::RecordsetPtr noFields = ConditionRow().Long("sh_unrelated", 1).Build();
  struct Case {
    const char* name;
    // A plain pointer that owns nothing: noFields has to stay alive until the loops end.
    ado::Recordset* condition;
    HRESULT hr;
  };
  const Case cases[] = {
      {"null recordset", nullptr, com::E_POINTER},
      {"missing field", noFields.get(), com::ADO_E_ITEMNOTFOUND},
  };
  // The 19 entries and 2 cases give 38 failing calls, each traced by method and case.
  for (const DetailListObjectConditionMethod& method : DetailListObjectConditionMethods()) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(method.name) + ", " + c.name);
      const std::string marker = StoreMarker();
      // Clearing comes after StoreMarker and right before the call, so that error info from an
      // earlier pass cannot satisfy the check below.
      com::SetErrorInfo(std::nullopt);
      EXPECT_EQ(method.call(list(), c.condition), c.hr);
      EXPECT_EQ(Text(), marker);
      const std::optional<com::ErrorInfo> info = com::GetErrorInfo();
      // An assertion that stops the test, because the next two lines dereference the optional.
      ASSERT_TRUE(info.has_value());
      // The error is tagged with the interface id, not the class id, and its source is the
      // versioned ProgID.
      EXPECT_EQ(info->guid, INUVODetaileList::kIid);
      EXPECT_EQ(info->source, "NUVODA.NUVODetaileList.1");
    }
  }
}

// A field read late (the sort switch, the last range bound) is still required: the text built so
// far is dropped and the stored one stays.
TEST_F(DetaileListObject, AFieldMissingAtTheLastStepStillKeepsTheText) {
  ConditionRow row;
  row.Long("sh_enddate", 20240331)
      .Long("sh_startdate", 20240301)
      .Long("sh_denpstart", 0)
      .Long("sh_denpend", 0)
      .Short("sh_goto_type", 0)
      .Short("sh_betumeisai_type", 20)
      .Short("sh_regist_type", 1)
      .Short("sh_approvaltype", 0);
  // WithoutRanges fills groups 1 to 3 and returns the same row, so Without takes the upper bound
  // of group 3 out of row itself, and the Build below sees the gap.
  WithoutRanges(row).Without("sh_hani3to_type");
  const std::string marker = StoreMarker();
  const ado::RecordsetPtr c = row.Build();
  EXPECT_EQ(list()->SetShipmentCondition(c.get()), com::ADO_E_ITEMNOTFOUND);
  // The description has to name the dropped field; the error code alone would also fit some other
  // field forgotten in this row.
  EXPECT_NE(com::GetErrorInfo()->description.find("sh_hani3to_type"), std::string::npos);
  EXPECT_EQ(Text(), marker);
}

}  // namespace
}  // namespace qdetail_test
