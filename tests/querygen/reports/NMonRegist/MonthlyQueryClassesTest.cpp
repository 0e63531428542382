// The six monthly totals and budget query classes as COM classes of the module: registration
// under both ProgIDs, creation, the stored text of a new object and error information support.
#include <functional>
#include <string>

#include "platform/com/ErrorInfo.h"
#include "tests/querygen/reports/common/ClassChecks.h"
#include "tests/querygen/reports/common/QueryClassTest.h"

namespace qnmonregist_test {
namespace {

struct ClassRow {
  const char* progId;
  const char* versionIndependent;
  const char* description;
  com::CLSID clsid;
  com::IID iid;
  // Creates the class by ProgID and answers its GetQueryString into *text.
  std::function<com::HRESULT(const char*, std::string*)> readNew;
};

template <class I>
std::function<com::HRESULT(const char*, std::string*)> ReadNew() {
  return [](const char* progId, std::string* text) {
    com::ComPtr<I> object;
    const com::HRESULT hr = com::CreateInstance(progId, object);
    if (com::FAILED(hr))
      return hr;
    EXPECT_EQ(object->GetQueryString(nullptr), com::E_POINTER);
    EXPECT_EQ(object->Clear(), com::S_OK);
    com::ComPtr<com::ISupportErrorInfo> errors;
    EXPECT_EQ(object->QueryInterface(com::ISupportErrorInfo::kIid, errors.put_void()), com::S_OK);
    EXPECT_EQ(errors->InterfaceSupportsErrorInfo(I::kIid), com::S_OK);
    EXPECT_EQ(errors->InterfaceSupportsErrorInfo(com::IUnknown::kIid), com::S_FALSE);
    return object->GetQueryString(text);
  };
}

TEST(MonthlyQueryClasses, RegisterUnderBothProgIdsAndStartEmpty) {
  using namespace nuvqgenhan;
  nuvo_test::TempHome home;
  ASSERT_EQ(com::RegisterModule(qgen_test::kModulePath), com::S_OK);
  const ClassRow rows[] = {
      {kProgIdNUVOMonthly, kVersionIndependentProgIdNUVOMonthly, "NUVO Monthly Class",
       kClsidNUVOMonthly, INUVOMonthly::kIid, ReadNew<INUVOMonthly>()},
      {kProgIdNUVOComparison, kVersionIndependentProgIdNUVOComparison, "NUVO Comparison Class",
       kClsidNUVOComparison, INUVOComparison::kIid, ReadNew<INUVOComparison>()},
      {kProgIdNUVOBudget, kVersionIndependentProgIdNUVOBudget, "NUVO Budget Class",
       kClsidNUVOBudget, INUVOBudget::kIid, ReadNew<INUVOBudget>()},
      {kProgIdNUVONMonRegist, kVersionIndependentProgIdNUVONMonRegist, "NUVO NMonRegist Class",
       kClsidNUVONMonRegist, INUVONMonRegist::kIid, ReadNew<INUVONMonRegist>()},
      {kProgIdNUVONYsnRegist, kVersionIndependentProgIdNUVONYsnRegist, "NUVO NYsnRegist Class",
       kClsidNUVONYsnRegist, INUVONYsnRegist::kIid, ReadNew<INUVONYsnRegist>()},
      {kProgIdNUVOThisMonth, kVersionIndependentProgIdNUVOThisMonth, "NUVO ThisMonth Class",
       kClsidNUVOThisMonth, INUVOThisMonth::kIid, ReadNew<INUVOThisMonth>()},
  };
  for (const ClassRow& r : rows) {
    SCOPED_TRACE(r.progId);
    EXPECT_EQ(std::string(r.progId), std::string(r.versionIndependent) + ".1");
    qgen_test::ExpectRegistered({r.clsid, nullptr, r.progId, r.versionIndependent, r.description});
    for (const char* name : {r.progId, r.versionIndependent}) {
      std::string text = "<not read>";
      EXPECT_EQ(r.readNew(name, &text), com::S_OK) << name;
      EXPECT_EQ(text, "");
    }
  }
  // Each class has ids of its own.
  for (size_t i = 0; i < std::size(rows); ++i) {
    for (size_t j = i + 1; j < std::size(rows); ++j) {
      EXPECT_NE(rows[i].clsid, rows[j].clsid);
      EXPECT_NE(rows[i].iid, rows[j].iid);
    }
  }
}

}  // namespace
}  // namespace qnmonregist_test
