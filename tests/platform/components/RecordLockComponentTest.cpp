// The record locks the slip screens take over their source slips with: the same locks as the
// record lock service's, so a slip held through one is held against the other.
#include <gtest/gtest.h>

#include "ComponentsFixture.h"
#include "platform/components/interfaces/ComponentIds.h"
#include "platform/components/interfaces/RecordLockInterfaces.h"
#include "platform/components/interfaces/ServiceInterfaces.h"

namespace {

using com::Variant;
using namespace components;

class RecordLockComponentTest : public nuvo_test::ComponentsFixture {};

TEST_F(RecordLockComponentTest, ASlipLockedThroughEitherIsHeldAgainstTheOther) {
  auto screen = Create<IRecordLock>(kClsidRecordLock);
  auto service = Create<IRecordLockService>(kClsidRecordLockService);
  Variant info, mine, theirs;
  int16_t result = -5;
  ASSERT_EQ(screen->LockRecord("NJuch", 41, "J6360", "PC-01", info, mine, result), com::S_OK);
  ASSERT_EQ(result, 1);
  EXPECT_GT(mine.i4(), 0);
  ASSERT_EQ(service->LockRecord("NJuch", 41, "J9460", "PC-02", info, theirs, result), com::S_OK);
  EXPECT_EQ(result, 0);
  ado::RecordsetPtr holder = ado::Recordset::FromVariant(info);
  ASSERT_TRUE(holder);
  EXPECT_EQ(holder->GetValue("RlockProgramID").bstr(), "J6360");

  // Released by its number, the slip is free for the other; and the other way round.
  EXPECT_EQ(screen->UnlockRecord(mine.i4()), com::S_OK);
  ASSERT_EQ(service->LockRecord("NJuch", 41, "J9460", "PC-02", info, theirs, result), com::S_OK);
  EXPECT_EQ(result, 1);
  ASSERT_EQ(screen->LockRecord("NJuch", 41, "J6360", "PC-01", info, mine, result), com::S_OK);
  EXPECT_EQ(result, 0);
  EXPECT_EQ(service->UnlockRecord(theirs.i4()), com::S_OK);
  // A table name the store cannot keep is refused as by the service.
  EXPECT_EQ(screen->LockRecord("", 41, "J6360", "PC-01", info, mine, result), com::E_INVALIDARG);
}

}  // namespace
