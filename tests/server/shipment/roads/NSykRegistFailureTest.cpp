// A failure at any write step of a road leaves the database as it was: each component the roads
// write through is made to fail from its n-th creation on, for n = 1, 2, ... until the road gets
// through, and after every failed attempt every table is compared whole.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "../../sales/regist/FailingFrom.h"
#include "RoadsFixture.h"
#include "platform/components/interfaces/ComponentIds.h"
#include "support/SiteUser.h"

namespace {

using com::HRESULT;
using nsyk_test::Changes;
using nsyk_test::Cy;
using nsyk_test::I2;
using nsyk_test::I4;
using nsyk_test::LastError;
using nsyk_test::Snapshot;
using namespace nuvnsykregist;

class ShipmentFailures : public nsyk_test::RoadsTest,
                         public ::testing::WithParamInterface<com::CLSID> {
 protected:
  void SetUp() override {
    RoadsTest::SetUp();
    Grant(7);
    InsertOrder();
    InsertOrderLine(901, 0);
    InsertOrderLine(902, 1);
  }
  static int32_t Ship(const char* quantity, int16_t instruction) {
    ado::RecordsetPtr header, lines;
    ShipFromOrder(header, lines, quantity, 901, instruction,
                  {{"NSykdKingaku", Cy("400")}, {"NSykdSotozei", Cy("40")}});
    HRESULT hr = com::E_FAIL;
    const int32_t id = InsertSlip(*header, *lines, &hr);
    return com::SUCCEEDED(hr) ? id : 0;
  }
  static HRESULT Close(int32_t id) {
    com::IDispatch* result = nullptr;
    com::Variant disposal;
    const HRESULT hr = Regist()->CloseDenpyo("", 25, -1, id, nsyk_test::kSlipDate, -1, 1001,
                                             20240520, 0, com::Variant::Date(0.0), "tanaka", "PC",
                                             kProgram, 0, &disposal, &result);
    if (result != nullptr)
      result->Release();
    return hr;
  }

  // Runs `road` with the component of the test failing from its n-th creation on, n = 1, 2,
  // ..., until it gets through; every failed attempt must leave the tables as they were.
  // Answers how many attempts failed.
  int EveryFailureLeavesTheTables(const std::function<bool()>& road) {
    constexpr int kMostAttempts = 60;
    int failures = 0;
    for (int failAt = 1; failAt <= kMostAttempts; ++failAt) {
      const nuvo_test::TableSnapshot before = Snapshot();
      {
        ndfregist_test::FailingFrom failing(NUVO_COMPONENTS_MODULE_PATH, GetParam(), failAt);
        if (road())
          return failures;
      }
      ++failures;
      EXPECT_EQ(Changes(before), "") << "failing from creation " << failAt;
    }
    ADD_FAILURE() << "the road never gets through";
    return failures;
  }
};

TEST_P(ShipmentFailures, InsertUpdateAndDeleteOfASlipFromAnOrder) {
  int32_t id = 0;
  // A slip that leaves an open order line out and finishes another: every order step runs.
  EXPECT_GT(EveryFailureLeavesTheTables([&] { return (id = Ship("10", 2)) != 0; }), 0);
  ASSERT_NE(id, 0);
  EXPECT_GT(EveryFailureLeavesTheTables([&] {
              ado::RecordsetPtr header, lines;
              UpdatedCopy(id, header, lines, "12", 901);
              return com::SUCCEEDED(UpdateSlip(id, *header, *lines));
            }),
            0);
  EXPECT_GT(EveryFailureLeavesTheTables([&] { return DeleteSlip(id) == com::S_OK; }), 0);
  EXPECT_EQ(BookDifferences(), "");
}

TEST_P(ShipmentFailures, CancellationWithDisposal) {
  const int32_t id = Ship("4", 2);
  ASSERT_NE(id, 0) << LastError();
  EXPECT_GT(EveryFailureLeavesTheTables([&] { return Close(id) == com::S_OK; }), 0);
  EXPECT_EQ(Query("SELECT NSykhDeleteFlg FROM NSykh"), "1\n");
  EXPECT_EQ(BookDifferences(), "");
}

TEST_P(ShipmentFailures, ApprovalThatReflectsTheSlip) {
  Execute("UPDATE CompLast SET CompLastDenApproveModeSyukka = 1");
  const int32_t id = Ship("10", 2);
  ASSERT_NE(id, 0) << LastError();
  // An approval reads no sales slip: that component may never fail it.
  EveryFailureLeavesTheTables([&] {
    com::IDispatch* result = nullptr;
    const HRESULT hr = Regist()->ApproveDenpyo("", 25, -1, id, com::Variant::Date(0.0), "tanaka",
                                               "PC", kProgram, 0, &result);
    if (result != nullptr)
      result->Release();
    return hr == com::S_OK;
  });
  EXPECT_EQ(Query("SELECT NSykhConditionClass FROM NSykh"), "1\n");
  EXPECT_EQ(BookDifferences(), "");
}

INSTANTIATE_TEST_SUITE_P(WriteComponents, ShipmentFailures,
                         ::testing::Values(components::kClsidShipmentSlipTableComponent,
                                           components::kClsidOrderSlipTableComponent,
                                           components::kClsidStockBalanceComponent,
                                           components::kClsidSalesSlipTableComponent));

}  // namespace
