// Record locks through the registering class. Holders are told apart by their computer name
// (the lock service's holder is the process, the program id and the computer name), so one test
// process plays several clerks.
#include <gtest/gtest.h>

#include <string>

#include "NDfRegistFixture.h"
#include "platform/components/interfaces/ComponentIds.h"
#include "platform/components/interfaces/ServiceInterfaces.h"

namespace {

using com::HRESULT;
using com::Variant;
using namespace nuvndfregist;

struct LocksAnswer {
  HRESULT hr = com::E_FAIL;
  int32_t locked = -1;
  int32_t orderLock = 0;
  int32_t slipLock = 0;
  int32_t journalLock2 = 0;
  Variant slipHolder;
};

int32_t Number(const Variant& v) {
  return v.IsEmpty() ? 0 : v.ToI4();
}

// A lock service that passes every call to the real one, except that the request numbered
// `failAt` fails (as a broken lock store would), and counts releases.
class LockServiceFailingAt
    : public com::Object<LockServiceFailingAt, components::IRecordLockService> {
 public:
  LockServiceFailingAt(com::ComPtr<components::IRecordLockService> real, int failAt)
      : real_(std::move(real)), failAt_(failAt) {}
  HRESULT LockRecord(const std::string& table, int32_t id, const std::string& program,
                     const std::string& computer, Variant& info, Variant& number,
                     int16_t& result) override {
    if (++requests == failAt_)
      return com::E_FAIL;
    return real_->LockRecord(table, id, program, computer, info, number, result);
  }
  HRESULT UnlockRecord(int32_t number) override {
    ++releases;
    return real_->UnlockRecord(number);
  }
  int requests = 0;
  int releases = 0;

 private:
  com::ComPtr<components::IRecordLockService> real_;
  int failAt_;
};

class RecordLocks : public ndfregist_test::RegistTest {
 protected:
  void SetUp() override {
    RegistTest::SetUp();
    regist_ = CreateRegist();
  }

  LocksAnswer Lock(const char* computer, int32_t order, int32_t slip, int32_t journal,
                   int32_t journal2 = 0, Variant journalLock2 = Variant()) {
    LocksAnswer a;
    Variant orderHolder, orderLock, slipLock, locked;
    a.hr = regist_->LockNDfRecord2(order, slip, journal, journal2, "J6360", computer, &orderHolder,
                                   &a.slipHolder, &orderLock, &slipLock, &journalLock2, &locked);
    if (com::SUCCEEDED(a.hr)) {
      EXPECT_EQ(locked.vt(), com::VT_I4);
      a.locked = locked.i4();
      a.orderLock = Number(orderLock);
      a.slipLock = Number(slipLock);
      a.journalLock2 = Number(journalLock2);
    }
    return a;
  }

  com::ComPtr<INUVONDfRegist> regist_;
};

TEST_F(RecordLocks, SalesSlipLockBlocksASecondHolderUntilReleased) {
  Variant orderHolder, slipHolder, orderLock, slipLock, locked;
  ASSERT_EQ(regist_->LockNDfRecord(0, 1, 0, "J6360", "PC1", &orderHolder, &slipHolder, &orderLock,
                                   &slipLock, &locked),
            com::S_OK);
  EXPECT_EQ(locked.i4(), 0);
  EXPECT_EQ(orderLock.i4(), 0);  // no order slip asked for
  ASSERT_GT(slipLock.i4(), 0);

  const LocksAnswer second = Lock("PC2", 0, 1, 0);
  ASSERT_EQ(second.hr, com::S_OK);
  EXPECT_EQ(second.locked, 2);
  EXPECT_EQ(second.slipLock, 0);
  const ado::RecordsetPtr holder = ado::Recordset::FromVariant(second.slipHolder);
  ASSERT_TRUE(holder);
  EXPECT_EQ(holder->GetValue("RlockComputerName").bstr(), "PC1");

  ASSERT_EQ(regist_->UnlockNDfRecord(0, slipLock.i4()), com::S_OK);
  EXPECT_EQ(Lock("PC2", 0, 1, 0).locked, 0);
}

TEST_F(RecordLocks, OrderHeldElsewhereStopsBeforeTheSlip) {
  ASSERT_EQ(Lock("PC1", 7, 1, 0).locked, 0);
  const LocksAnswer second = Lock("PC2", 7, 2, 0);
  EXPECT_EQ(second.locked, 1);
  EXPECT_EQ(second.slipLock, 0);
  EXPECT_EQ(Lock("PC3", 0, 2, 0).locked, 0);  // PC2 never took slip 2
}

TEST_F(RecordLocks, RefusedSlipLockGivesBackTheOrderLock) {
  ASSERT_EQ(Lock("PC1", 0, 1, 0).locked, 0);
  const LocksAnswer second = Lock("PC2", 7, 1, 0);
  EXPECT_EQ(second.locked, 2);
  EXPECT_EQ(second.orderLock, 0);  // released, so not handed out
  EXPECT_EQ(Lock("PC3", 7, 3, 0).locked, 0);
}

TEST_F(RecordLocks, RefusedSecondJournalLockGivesBackTheFirstAndTheOrder) {
  ASSERT_EQ(Lock("PC9", 0, 0, 502).locked, 0);  // journal slip 502 is held
  const LocksAnswer refused = Lock("PC1", 7, 1, 501, 502);
  EXPECT_EQ(refused.locked, 2);
  EXPECT_EQ(refused.orderLock, 0);
  EXPECT_EQ(refused.slipLock, 0);
  // Order 7 and journal 501 are free again; a second journal lock number left over from an
  // earlier call does not come back as held.
  const LocksAnswer other = Lock("PC2", 7, 1, 501, 0, Variant(int32_t{4242}));
  EXPECT_EQ(other.locked, 0);
  EXPECT_EQ(other.journalLock2, 0);

  // Both journal slips held by one call, and released by one call.
  ASSERT_EQ(regist_->UnlockNDfRecord2(other.orderLock, other.slipLock, 0), com::S_OK);
  const LocksAnswer both = Lock("PC3", 7, 1, 501, 503);
  ASSERT_EQ(both.locked, 0);
  EXPECT_GT(both.journalLock2, 0);
  ASSERT_EQ(regist_->UnlockNDfRecord2(both.orderLock, both.slipLock, both.journalLock2), com::S_OK);
  EXPECT_EQ(Lock("PC4", 7, 1, 501, 503).locked, 0);
}

TEST_F(RecordLocks, AFailingLockRequestLeavesNothingHeld) {
  com::ComPtr<components::IRecordLockService> real;
  ASSERT_EQ(com::CreateInstance(components::kClsidRecordLockService, real), com::S_OK);
  auto failing = com::MakeObject<LockServiceFailingAt>(real, 2);
  {
    com::ClassOverride override(
        components::kClsidRecordLockService,
        [&](const com::IID& iid, void** out) { return failing->QueryInterface(iid, out); });
    EXPECT_EQ(Lock("PC1", 7, 1, 0).hr, com::E_FAIL);  // the slip lock's request fails
    EXPECT_EQ(failing->releases, 1);                  // the order lock went back
  }
  EXPECT_EQ(Lock("PC2", 7, 1, 0).locked, 0);
}

TEST_F(RecordLocks, NullVariantIsRefusedBeforeAnyLock) {
  Variant holder, lock, locked;
  EXPECT_EQ(
      regist_->LockNDfRecord(7, 1, 0, "J6360", "PC1", &holder, &holder, &lock, &lock, nullptr),
      com::E_POINTER);
  com::GetErrorInfo();
  EXPECT_EQ(Lock("PC2", 7, 1, 0).locked, 0);
}

}  // namespace
