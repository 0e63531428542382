// What the registering class loads before it checks or computes a slip: the products, the
// projects and the tax code table; and the comparison of codes.
#include <gtest/gtest.h>

#include <atomic>
#include <vector>

#include "NDfRegistFixture.h"
#include "platform/complus/CallScope.h"
#include "platform/components/interfaces/ComponentIds.h"
#include "platform/components/interfaces/DataInterfaces.h"
#include "platform/schema/EmptyLayouts.h"

namespace {

using ndfregist_test::Cy;
using ndfregist_test::I2;
using ndfregist_test::I4;
using namespace nuvndfregist;

// Drives the loads of the registering steps against rows that each test inserts, and checks what
// they leave in the project, product and tax caches. SetUp makes one RegistSteps object per test,
// and its caches carry over from call to call, so the calls within a test depend on their order: a
// later check relies on what an earlier load stored or dropped. The tax test makes a second object
// to tell what is remembered per object from what is read again. The code comparison needs no
// rows.
class SlipMasters : public ndfregist_test::RegistTest {
 protected:
  void SetUp() override {
    RegistTest::SetUp();
    services_ = Services();
  }

  // `count` rows of a layout, all NULL.
  static ado::RecordsetPtr Rows(com::HRESULT (*make)(ado::RecordsetPtr&), int count) {
    ado::RecordsetPtr rows;
    // EXPECT and not ASSERT, because gtest's ASSERT macros work only in functions that return
    // void.
    EXPECT_EQ(make(rows), com::S_OK);
    for (int i = 0; i < count; ++i) {
      rows->AddNew();
      rows->Update();
    }
    return rows;
  }

  std::unique_ptr<ndfregist_test::RegistSteps> services_;
};

TEST_F(SlipMasters, ProjectCacheHoldsTheSlipsProjectsThatExist) {
  Insert("Pj", {{"PjID", I4(1)}, {"PjStartDate", I4(20240101)}, {"PjEndDate", I4(99991231)}});
  Insert("Pj", {{"PjID", I4(2)}, {"PjStartDate", I4(20240101)}, {"PjEndDate", I4(20240430)}});
  // Project 3 is stored and open-ended, so when it is missing from the cache later, the cause is
  // the type of the column that names it and not the project.
  Insert("Pj", {{"PjID", I4(3)}, {"PjStartDate", I4(20240101)}, {"PjEndDate", I4(99991231)}});
  ado::RecordsetPtr header = Rows(&nuvschema::MakeNDfhRecordset, 1);
  header->SetValue("NDfhPj2ID", I4(1));
  header->Update();
  ado::RecordsetPtr lines = Rows(&nuvschema::MakeNDfRecordset, 2);
  lines->MoveFirst();
  lines->SetValue("NDfPj1ID", I4(2));
  lines->SetValue("NDfPj3ID", I4(99));  // no such project
  lines->Update();
  // Moves the cursor off the first row, so that the position check after the call shows the step
  // rewinding the lines.
  lines->MoveLast();
  // A line whose project column is a 16-bit integer names no project.
  ado::RecordsetPtr shortLines = ado::MakeRecordset({{"NDfPj1ID", ado::adSmallInt},
                                                     {"NDfPj2ID", ado::adSmallInt},
                                                     {"NDfPj3ID", ado::adSmallInt}});
  shortLines->AddNew();
  shortLines->SetValue("NDfPj1ID", I2(3));
  shortLines->Update();

  const auto cached = [&](int32_t id) { return services_->projects().FindProject(id) != nullptr; };
  services_->CheckSlipProjects(header.get(), lines.get(), 0, 0);
  EXPECT_TRUE(cached(0));
  EXPECT_TRUE(cached(1));
  EXPECT_TRUE(cached(2));
  EXPECT_FALSE(cached(99));
  EXPECT_EQ(lines->AbsolutePosition(), 1);  // left on the first row

  // Project 2 ends on 20240430, one day before this bound, while project 1 runs to 99991231. The
  // object is the same as before, so project 2 must also be dropped from what the first call
  // cached.
  services_->CheckSlipProjects(header.get(), lines.get(), 0, 20240501);
  EXPECT_TRUE(cached(1));
  EXPECT_FALSE(cached(2));  // ended before the bound

  // A null header is accepted. Only the header named project 1, so it leaves the cache too.
  services_->CheckSlipProjects(nullptr, shortLines.get(), 0, 0);
  EXPECT_FALSE(cached(3));
  EXPECT_FALSE(cached(1));
  EXPECT_TRUE(cached(0));  // the empty project is always there
}

TEST_F(SlipMasters, TaxCodeTableIsReadOncePerObject) {
  Insert("TaxRate", {{"TaxRateID", I4(1)},
                     {"TaxRateCode", com::Variant("14")},
                     {"TaxRateRate", Cy(0.1)},
                     {"TaxRateCodeKbn", I2(2)}});
  Insert("TaxRate", {{"TaxRateID", I4(2)},
                     {"TaxRateCode", com::Variant("15")},
                     {"TaxRateRate", Cy(0.08)},
                     {"TaxRateReducedFlg", I2(1)}});
  com::ComPtr<components::IMasterQuery> real;
  // Created before the override is installed, so this creation is not counted.
  ASSERT_EQ(com::CreateInstance(components::kClsidTaxCodeMasterComponent, real), com::S_OK);
  std::atomic<int> creations{0};
  com::ClassOverride counting(components::kClsidTaxCodeMasterComponent,
                              [&](const com::IID& iid, void** out) {
                                ++creations;
                                return real->QueryInterface(iid, out);
                              });
  // The table is read with the caller's user context, so inside a business call.
  complus::ObjectContext caller;
  complus::CallScope scope(caller);
  std::vector<nuvtools::TaxCodeRecord> first, second;
  services_->GetTaxRateTable(first);
  services_->GetTaxRateTable(second);
  EXPECT_EQ(creations, 1);
  ASSERT_EQ(first.size(), 2u);
  ASSERT_EQ(second.size(), 2u);
  for (size_t i = 0; i < first.size(); ++i) {
    EXPECT_EQ(first[i].TaxRateCode, second[i].TaxRateCode);
    EXPECT_EQ(first[i].TaxRateRate, second[i].TaxRateRate);
  }
  // Only the row inserted second sets the reduced flag, and it is expected at index 1.
  EXPECT_EQ(first[1].TaxRateReducedFlg, 1);

  // An empty table is asked for again.
  session().Execute("DELETE FROM TaxRate");
  // services_ already remembers the two rows, so only a new object can see the emptied table.
  auto another = Services();
  another->GetTaxRateTable(first);
  another->GetTaxRateTable(first);
  EXPECT_TRUE(first.empty());
  // One creation by the first object and two by the new one, since an empty answer is not
  // remembered.
  EXPECT_EQ(creations, 3);
}

TEST_F(SlipMasters, ProductsValidAtTheDateFillTheProductCache) {
  // Rows 1 and 2 share old id 3001, and the first ends on the day the second starts. At 20240510
  // only row 2 is valid, so 3001 must give P001.
  for (const auto& [id, oldId, start, end, code] :
       {std::tuple{1, 3001, 20200101, 20240401, "P001-OLD"},
        {2, 3001, 20240401, 99991231, "P001"},
        {3, 3002, 20200101, 99991231, "P002"}}) {
    Insert("NSmsm", {{"NSmsmID", I4(id)},
                     {"NSmsmOldID", I4(oldId)},
                     {"NSmsmScd", com::Variant(code)},
                     {"NSmsmRealStartDate", I4(start)},
                     {"NSmsmRealEndDate", I4(end)}});
  }
  ProductCache& products = services_->productCache();
  products[4000].code = "earlier";
  services_->LoadProducts({3999}, 20240510);  // nothing read: the cache stays
  EXPECT_EQ(products.count(4000), 1u);
  services_->LoadProducts({3001, 3002, 3999}, 20240510);
  // A load that finds something replaces the cache: the planted 4000 is gone, and 3999 has no row.
  ASSERT_EQ(products.size(), 2u);
  EXPECT_EQ(products.at(3001).code, "P001");
  EXPECT_EQ(products.at(3002).code, "P002");
  // Indexing adds the missing entry, so this has to come after the size check.
  EXPECT_EQ(products[3999].oldId, 0);  // indexing an id not read gives a zeroed row
}

TEST_F(SlipMasters, CodesCompareOnceNormalised) {
  EXPECT_EQ(services_->IsCodeChanged(1, "A", "A"), 1);  // mode 1 always counts as changed
  // Blanks at either end do not make a code different; 0 means unchanged.
  EXPECT_EQ(services_->IsCodeChanged(0, "tanaka", "tanaka  "), 0);
  EXPECT_EQ(services_->IsCodeChanged(0, " tanaka", "tanaka"), 0);
  EXPECT_EQ(services_->IsCodeChanged(0, "tanaka", "suzuki"), 1);
}

}  // namespace
