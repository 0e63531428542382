// Whether a stored shipment slip may be changed once loaded: the rights and status bits the
// server answers, a slip of another program, an approved slip (which keeps its edit locks for
// its sticky notes) and a slip another process holds.
#include <gtest/gtest.h>

#include <string>

#include "client/shipment/EditMode.h"
#include "client/shipment/J9460Doc.h"
#include "client/slipkit/RecordLocks.h"
#include "tests/client/shipment/ShipmentFormFixture.h"

namespace {

using j9460::DetermineEditMode;
using j9460::EditModeInput;

TEST(ShipmentEditMode, TheRightsAndStatusBitsInTheirOrder) {
  // The input holds the rights, the status bits, whether the slip belongs to this program and
  // whether it is approved. Rows with two reasons fix the order: a missing right to see goes
  // before "changed", "cancelled" before a missing edit right, and "approved" before a lock held
  // elsewhere.
  const struct {
    const char* name;
    EditModeInput input;
    bool lockGranted;
    int16_t expected;
    bool locksKept;
  } cases[] = {
      {"full rights", {3, 0, true, false}, true, j9460::kEditable, true},
      {"no edit right", {1, 0, true, false}, true, j9460::kNoEditRight, false},
      {"changed meanwhile", {3, 1, true, false}, true, j9460::kChanged, false},
      {"changed, no right to see", {0, 1, true, false}, true, j9460::kNoRight, false},
      {"approved by status", {3, 8, true, false}, true, j9460::kApproved, true},
      {"approved slip", {3, 0, true, true}, true, j9460::kApproved, true},
      {"approved slip held by another", {3, 0, true, true}, false, j9460::kApproved, false},
      {"another program", {3, 0, false, false}, true, j9460::kOtherProgram, false},
      {"held by another", {3, 0, true, false}, false, j9460::kHeldByAnother, false},
      {"cancelled without the edit right", {1, 32, true, false}, true, j9460::kCancelled, false},
      {"cancelled", {3, 32, true, false}, true, j9460::kCancelled, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Follows the lock through the two callbacks, so a mode that never asks for it and one that
    // takes it and gives it back both end as not held.
    bool held = false;
    const int16_t mode = DetermineEditMode(
        c.input,
        [&] {
          held = c.lockGranted;
          return c.lockGranted;
        },
        [&] { held = false; });
    EXPECT_EQ(mode, c.expected);
    EXPECT_EQ(held, c.locksKept);
  }
}

class ShipmentEditModeOnSite : public shipment_test::ShipmentFormFixture {};

TEST_F(ShipmentEditModeOnSite, AStoredSlipsModeAndLocks) {
  enum class Setup { None, OtherProgram, Approved, HeldByAnother };
  const struct {
    const char* name;
    Setup setup;
    int16_t expected;
    bool locksHeld;
  } cases[] = {{"own slip", Setup::None, j9460::kEditable, true},
               {"another program", Setup::OtherProgram, j9460::kOtherProgram, false},
               {"approved", Setup::Approved, j9460::kApproved, true},
               {"held by another process", Setup::HeldByAnother, j9460::kHeldByAnother, false}};
  // Stands for a second workstation, so its requests compete with the document's locks.
  const slipkit::RecordLocks other("J9460", "PC2");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A new slip for each case, so the program class or approval set for one doesn't reach the
    // next.
    const int32_t id = StoredShipment();
    const std::string where = " WHERE NSykhID = " + std::to_string(id);
    slipkit::LockAnswer held;
    if (c.setup == Setup::OtherProgram)
      Execute("UPDATE NSykh SET NSykhProgramClass = 'JZ999'" + where);
    if (c.setup == Setup::Approved)
      Execute("UPDATE NSykh SET NSykhCheckDate = 20240521, NSykhCheckUserID = 'suzuki'" + where);
    // The slip is prepared and locked before the document loads it, because the mode is determined
    // from what was loaded and from whether the lock can still be had.
    if (c.setup == Setup::HeldByAnother)
      held = other.Lock("NSykh", id);
    j9460::CJ9460Doc* doc = OpenDocument();
    ASSERT_NE(doc, nullptr);
    ASSERT_TRUE(doc->LoadSlipRecordsets(id));
    doc->DetermineEditMode();
    EXPECT_EQ(doc->editMode, c.expected);
    EXPECT_EQ(doc->editSlipLockId != 0, c.locksHeld);
    if (c.locksHeld) {
      // The order's lock is taken along with the slip's. While the document holds them the other
      // workstation is refused, until ReleaseEditLocks.
      EXPECT_NE(doc->editOrderLockId, 0);
      EXPECT_FALSE(other.Lock("NSykh", id).locked);
      EXPECT_TRUE(doc->ReleaseEditLocks());
    }
    // Asking again shows that no lock was left behind, also where the document refused the slip.
    // Only in the last case is it refused, since the lock taken during setup is still in place.
    const slipkit::LockAnswer free = other.Lock("NSykh", id);
    EXPECT_EQ(free.locked, c.setup != Setup::HeldByAnother);
    other.Unlock(free.number);
    other.Unlock(held.number);
    // Determining the mode shows no message box, even for a slip that can't be edited.
    EXPECT_EQ(TakeBoxes(), std::vector<std::string>{});
  }
}

}  // namespace
