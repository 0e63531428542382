// Approving a stored sales slip and withdrawing its approval through the registering class as a
// client calls it, on the sample company: the stamp, the reflection of the slip's effect when its
// condition class changes, the caller as the only approver, and a failing outside component
// leaving every table as it was.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "../read/NDfReadFixture.h"
#include "SlipTables.h"
#include "platform/ado/Recordset.h"
#include "platform/classes/ClassRegistry.h"
#include "platform/components/interfaces/ComponentIds.h"
#include "platform/components/interfaces/DataInterfaces.h"
#include "platform/database/SchemaCatalogue.h"
#include "platform/win/Clock.h"
#include "server/monthly/NuvNMonInterfaces.h"
#include "server/sales/NDfRegistInterface.h"
#include "server/sales/NDfRegistResults.h"
#include "support/SiteUser.h"

namespace {

using namespace ndfread_test;
using ndfregist_test::Cell;
using ndfregist_test::Tables;
using nuvndfregist::INUVONDfRegist;

// Slips are written straight into the tables and then approved or withdrawn through the COM class.
// Checks compare the header's stamp, the stock rows and text snapshots of the tables, where the
// names given to Tables are those left out. The approve mode in CompLast decides whether a
// withdrawn slip ends up unreflected (1) or stays reflected (0), so tests set it before they
// withdraw.
class SlipApproval : public NDfReadTest {
 protected:
  void SetUp() override {
    NDfReadTest::SetUp();
    // Approval also uses the monthly totals class, which lives in a module of its own and has to
    // be registered before it can be created.
    ASSERT_EQ(com::RegisterModule(NUVO_NMON_MODULE_PATH), com::S_OK);
    // The stamp takes its date from the clock, and the expected 20240401 is the fake clock's day.
    clock_ = std::make_shared<win::FakeClock>();
    win::SetClock(clock_);
    Execute(
        "UPDATE CompLast SET CompLastSiwakeCloseDate = 0, CompLastDenCloseDateUri = 0, "
        "CompLastNDenLinkCheckMode = 1");
    Grant("admin");
  }
  void TearDown() override {
    win::SetClock(nullptr);
    NDfReadTest::TearDown();
  }

  // Deletes before it inserts, so granting twice leaves one row. The program number depends on the
  // slip kind: these tests use 12 for sales, 25 for transfers and 23 for goods issues.
  static void Grant(const std::string& user, int32_t program = 12) {
    Execute("DELETE FROM UserAuthority WHERE UserAuthorityUserID = ? AND UserAuthorityProgram = ?",
            {T(user), L(program)});
    Execute(
        "INSERT INTO UserAuthority (UserAuthorityUserID, UserAuthorityProgram, "
        "UserAuthorityRights) VALUES (?, ?, 7)",
        {T(user), L(program)});
  }
  // Sets the mode for sales slips only; transfers and goods issues have columns of their own,
  // which their tests set directly.
  static void SetMode(int16_t mode) {
    Execute("UPDATE CompLast SET CompLastDenApproveModeUriage = ?", {S(mode)});
  }
  // A stored sales slip of one tea at 100 from the main warehouse.
  static int32_t StoreSlip(int32_t checkDate, int16_t conditionClass) {
    // The approver's name is filled only together with a check date, as an unapproved slip has
    // neither.
    auto header = NewHeader(50, 20240215, sample::kCustomerOsaka,
                            {{"NDfhCheckDate", L(checkDate)},
                             {"NDfhCheckUserID", T(checkDate != 0 ? "admin" : "")},
                             {"NDfhConditionClass", S(conditionClass)}});
    auto lines = NewLines();
    AddLine(*lines, 50, sample::kProductTea, {{"NDfConditionClass", S(conditionClass)}});
    com::ComPtr<components::IRecordWriter> writer;
    EXPECT_EQ(com::CreateInstance(components::kClsidSalesSlipTableComponent, writer), com::S_OK);
    int32_t id = 0;
    EXPECT_EQ(writer->InsertRecords("", 2005, header.get(), 1, 1, &id), com::S_OK);
    lines->MoveFirst();
    // The header has to be written first, because the line needs the id it was given.
    lines->SetValue("NDfNHedID", L(id));
    lines->Update();
    lines->MoveFirst();
    int32_t lineId = 0;
    EXPECT_EQ(writer->InsertRecords("", 2004, lines.get(), 1, 1, &lineId), com::S_OK);
    return id;
  }
  static com::ComPtr<INUVONDfRegist> Regist() {
    com::ComPtr<INUVONDfRegist> regist;
    EXPECT_EQ(com::CreateInstance("NUVOSVR.NUVONDfRegist.1", regist), com::S_OK);
    return regist;
  }
  // Approval is passed as -1 and withdrawal as 0. The user is the name the approval is asked for
  // in, which need not be the caller's.
  static com::HRESULT Approve(int32_t id, bool approve, const std::string& user = "admin",
                              int16_t kind = 50) {
    return Regist()->ApproveDenpyo2("", kind, approve ? -1 : 0, id, user, "PC1", "J6360", 0);
  }
  // A stored unreflected transfer slip of three teas from the main warehouse to Osaka, as the
  // insert writes it: its own line (kind 71, the receiving warehouse) and the issuing line (72).
  static int32_t StoreTransfer() {
    auto header = NewHeader(70, 20240215, 0,
                            {{"NDfhNMithID", L(sample::kWarehouseMain)},
                             {"NDfhNJuchID", L(sample::kWarehouseOsaka)},
                             {"NDfhConditionClass", S(0)}});
    auto lines = NewLines();
    AddLine(*lines, 70, sample::kProductTea,
            {{"NDfNEmsSoOldID", L(sample::kWarehouseOsaka)}, {"NDfSuryo", M("3")}});
    AddLine(*lines, 70, sample::kProductTea,
            {{"NDfDkbn", S(72)},
             {"NDfEda", S(1)},
             {"NDfNEmsSoOldID", L(sample::kWarehouseMain)},
             {"NDfSuryo", M("-3")}});
    return WriteSlip(*header, *lines);
  }
  // "product/warehouse/stock" of every stock row.
  static std::string Stock() {
    return ndfregist_test::Rows(
        "SELECT NZmsNSmsmOldID, NZmsNEmsSoOldID, NZmsZai FROM NZms ORDER BY 1, 2");
  }
  // "date/user/class" of the stored header.
  static std::string Stamp(int32_t id) {
    const std::string where = " FROM NDfh WHERE NDfhID = " + std::to_string(id);
    return Cell(Value("SELECT NDfhCheckDate" + where)) + "/" +
           Cell(Value("SELECT NDfhCheckUserID" + where)) + "/" +
           Cell(Value("SELECT NDfhConditionClass" + where));
  }

  std::shared_ptr<win::FakeClock> clock_;
};

// The stamp changes in each case, but the slip's effect moves only when the condition class does.
// Approving ends at class 1; withdrawing ends at 0 in mode 1 and at 1 in mode 0. So withdrawing an
// unreflected slip in mode 0 reflects it, while withdrawing a reflected one there moves nothing.
TEST_F(SlipApproval, StampAndReflectionFollowTheConditionClass) {
  struct Case {
    const char* name;
    int32_t checkDate;
    int16_t conditionClass;
    bool approve;
    int16_t mode;
    std::string after;
    bool reflected;  // the slip's effect moved outside the slip tables
  };
  const std::vector<Case> cases = {
      {"approve unreflected", 0, 0, true, 1, "20240401/admin/1", true},
      {"approve reflected", 0, 1, true, 1, "20240401/admin/1", false},
      {"withdraw, mode 0 keeps it reflected", 20240301, 1, false, 0, "0//1", false},
      {"withdraw, mode 1 unreflects", 20240301, 1, false, 1, "0//0", true},
      {"withdraw unreflected, mode 0 reflects", 20240301, 0, false, 0, "0//1", true},
      {"withdraw unreflected, mode 1", 20240301, 0, false, 1, "0//0", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetMode(c.mode);
    const int32_t id = StoreSlip(c.checkDate, c.conditionClass);
    // Taken after the slip is stored and without the slip tables, so that the new stamp does not
    // count as a movement.
    const std::string before = Tables({"NDfh", "NDf"});
    EXPECT_EQ(Approve(id, c.approve), com::S_OK)
        << com::GetErrorInfo().value_or(com::ErrorInfo{}).description;
    EXPECT_EQ(Stamp(id), c.after);
    EXPECT_EQ(Tables({"NDfh", "NDf"}) != before, c.reflected);
  }
}

// The first round leaves a new stock row behind, so it is compared without NZms. The second round
// starts with that row in place and can be compared over all the tables.
TEST_F(SlipApproval, ApproveThenWithdrawLeavesEveryTableAsBefore) {
  SetMode(1);
  const int32_t id = StoreSlip(0, 0);
  const std::string before = Tables({"NZms"});
  ASSERT_EQ(Approve(id, true), com::S_OK);
  EXPECT_NE(Tables({"NZms"}), before);
  // A second approval is refused, which keeps the slip from being counted twice.
  EXPECT_EQ(Approve(id, true), nuvndfregist::NDFREG_E_HEAD_INFO) << "already approved";
  ASSERT_EQ(Approve(id, false), com::S_OK);
  // The first reflection makes the product's stock row, which stays (at zero) as any stock
  // row does.
  EXPECT_EQ(Tables({"NZms"}), before);
  // The product now has its stock row at zero, so the withdrawal below has to restore this text
  // exactly.
  const std::string stocked = Tables();
  ASSERT_EQ(Approve(id, true), com::S_OK);
  EXPECT_NE(Tables(), stocked);
  ASSERT_EQ(Approve(id, false), com::S_OK);
  EXPECT_EQ(Tables(), stocked);
}

// Approval takes 3 from the main warehouse and adds 3 in Osaka. Withdrawal brings both to 0 but
// keeps the two rows, which is why only the second round is compared over all the tables.
TEST_F(SlipApproval, TransferApprovalMovesBothWarehousesAndItsWithdrawalMovesThemBack) {
  Grant("admin", 25);
  Execute("UPDATE CompLast SET CompLastDenApproveModeFurikae = 1");
  const int32_t id = StoreTransfer();
  const std::string tea = std::to_string(sample::kProductTea) + "|";
  const std::string main = tea + std::to_string(sample::kWarehouseMain) + "|";
  const std::string osaka = tea + std::to_string(sample::kWarehouseOsaka) + "|";

  ASSERT_EQ(Approve(id, true, "admin", 70), com::S_OK)
      << com::GetErrorInfo().value_or(com::ErrorInfo{}).description;
  EXPECT_EQ(Stamp(id), "20240401/admin/1");
  EXPECT_EQ(Stock(), main + "-3|\n" + osaka + "3|\n");
  // The slip tables are left out; the second approval must bring the other tables to this same
  // text.
  const std::string reflected = Tables({"NDfh", "NDf"});

  ASSERT_EQ(Approve(id, false, "admin", 70), com::S_OK)
      << com::GetErrorInfo().value_or(com::ErrorInfo{}).description;
  EXPECT_EQ(Stamp(id), "0//0");
  EXPECT_EQ(Stock(), main + "0|\n" + osaka + "0|\n");
  // Once the stock rows exist, a second round leaves every table as it found it.
  const std::string unreflected = Tables();
  ASSERT_EQ(Approve(id, true, "admin", 70), com::S_OK);
  EXPECT_EQ(Tables({"NDfh", "NDf"}), reflected);
  ASSERT_EQ(Approve(id, false, "admin", 70), com::S_OK);
  EXPECT_EQ(Tables(), unreflected);
}

// Approval takes the 2 issued units out of stock and withdrawal in mode 1 adds them back, leaving
// the row at 0. The stamp and condition class are cleared along with it.
TEST_F(SlipApproval, GoodsIssueWithdrawnToUnreflectedPutsItsStockBack) {
  Grant("admin", 23);
  Execute("UPDATE CompLast SET CompLastDenApproveModeSyukka = 1");
  auto header = NewHeader(30, 20240215, sample::kCustomerOsaka, {{"NDfhConditionClass", S(0)}});
  auto lines = NewLines();
  AddLine(*lines, 30, sample::kProductTea, {{"NDfSuryo", M("2")}});
  const int32_t id = WriteSlip(*header, *lines);
  const std::string main =
      std::to_string(sample::kProductTea) + "|" + std::to_string(sample::kWarehouseMain) + "|";
  ASSERT_EQ(Approve(id, true, "admin", 30), com::S_OK)
      << com::GetErrorInfo().value_or(com::ErrorInfo{}).description;
  EXPECT_EQ(Stock(), main + "-2|\n");
  ASSERT_EQ(Approve(id, false, "admin", 30), com::S_OK)
      << com::GetErrorInfo().value_or(com::ErrorInfo{}).description;
  EXPECT_EQ(Stamp(id), "0//0");
  EXPECT_EQ(Stock(), main + "0|\n");
}

// The named user holds the right but is not the one calling, so the right alone is not enough. The
// three entry points have to refuse alike, and the tables must stay untouched.
TEST_F(SlipApproval, ApprovalInAnotherUsersNameIsRefusedAndChangesNothing) {
  SetMode(1);
  nuvo_test::AddSiteUser("suzuki");
  Grant("suzuki");
  const int32_t id = StoreSlip(0, 0);
  const std::string before = Tables();
  EXPECT_EQ(Approve(id, true, "suzuki"), nuvndfregist::NDFREG_E_APPROVE_RIGHT);
  EXPECT_EQ(com::GetErrorInfo().value_or(com::ErrorInfo{}).description,
            "伝票を承認(承認解除)する権限がありません。");
  EXPECT_EQ(Regist()->ApproveDenpyo("", 50, -1, id, "suzuki"), nuvndfregist::NDFREG_E_APPROVE_RIGHT)
      << "no program lock failure, which the front would retry";
  com::IDispatch* out = nullptr;
  // This entry point reports differently: the call itself succeeds and the refusal stands in the
  // HResult field of the returned recordset. A client that checks only the returned code would
  // miss it.
  EXPECT_EQ(Regist()->ApproveDenpyo3("", 50, -1, id, "suzuki", "PC1", "J6360", 0, &out), com::S_OK);
  const ado::RecordsetPtr result = Adopt(out);
  ASSERT_TRUE(result);
  EXPECT_EQ(result->GetValue("HResult").ToI4(),
            static_cast<int32_t>(nuvndfregist::NDFREG_E_APPROVE_RIGHT));
  EXPECT_EQ(Tables(), before);
  // Without the right the caller cannot approve either; with it, it approves in its own name.
  Execute("DELETE FROM UserAuthority WHERE UserAuthorityUserID = 'admin'");
  // Now the name matches the caller but the right is gone, so both conditions are needed.
  EXPECT_EQ(Approve(id, true), nuvndfregist::NDFREG_E_APPROVE_RIGHT);
  Grant("admin");
  EXPECT_EQ(Regist()->ApproveDenpyo3("", 50, -1, id, "admin", "PC1", "J6360", 0, &out), com::S_OK);
  EXPECT_EQ(Adopt(out)->GetValue("HResult").ToI4(), 0);
  EXPECT_EQ(Stamp(id), "20240401/admin/1");
}

// Each component is made to fail in turn while the others work, so the approval breaks off at
// different points. The snapshot covers the slip tables too, so a stamp left behind would show as
// well as a stock or totals change.
TEST_F(SlipApproval, FailingOutsideComponentLeavesTheDatabaseAsItWas) {
  SetMode(1);
  const int32_t id = StoreSlip(0, 0);
  const std::string before = Tables();
  const std::vector<std::pair<const char*, com::CLSID>> failing = {
      {"stock balances", components::kClsidStockBalanceComponent},
      {"related data", components::kClsidRelatedDataComponent},
      {"monthly totals", nuvnmon::kClsidNUVONMonRegist},
  };
  for (const auto& [name, clsid] : failing) {
    SCOPED_TRACE(name);
    // The override answers requests for this class with an error and no object. It lives for one
    // pass of the loop, so only one component is broken at a time.
    com::ClassOverride broken(clsid, [](const com::IID&, void** out) {
      *out = nullptr;
      return com::E_FAIL;
    });
    EXPECT_TRUE(com::FAILED(Approve(id, true)));
    EXPECT_EQ(Tables(), before);
  }
  // With the real components back, the same slip can be approved, so the failed attempts did not
  // leave it stamped.
  EXPECT_EQ(Approve(id, true), com::S_OK) << "nothing was left behind";
}

}  // namespace
