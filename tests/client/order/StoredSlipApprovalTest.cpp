// A run of the order screen that ended between a slip's store and its approval: its journal still
// keeps the slip, asked to be approved, and the server stored the slip under the entry's key. The
// screen opened next finds the key stored, stores nothing again and owes the approval alone: it
// approves the slip (nothing when approved already, nothing for a slip not asked to be), or tells
// the clerk and the failure log that the slip is stored but not approved. On a real site, the
// screen opened by the host offscreen; the books add up. Units of the queue's stored handler: the
// ended run is made by its journal entry, since no key a clerk presses ends a run between two
// server calls; the clerk roads cover the screens' registration.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "client/order/OrderFailureLog.h"
#include "client/order/RegistrationJournal.h"
#include "client/slipkit/RegistrationKeys.h"
#include "client/slipkit/SlipJournal.h"
#include "platform/com/Text.h"
#include "platform/complus/RequestKey.h"
#include "tests/client/order/OrderFormFixture.h"
#include "tests/client/order/OrderSlips.h"

namespace {

class StoredSlipApprovalTest : public order_test::OrderFormFixture {
 protected:
  void TearDown() override {
    if (!HasFatalFailure())
      order_test::ExpectBooksAddUp(session());
    OrderFormFixture::TearDown();
  }

  // The ended run: the slip stored under a key (approved when `approved`), and its journal entry
  // under that key, asked to be approved when `asked`, left with no queue holding it. The slip's
  // id.
  int32_t LeaveStoredSlip(bool asked, bool approved) {
    j5240::CJ5240Doc* doc = OpenDocument("J5240");
    EXPECT_NE(doc, nullptr);
    if (doc == nullptr)
      return 0;
    order_test::FillSlip(*doc, {{.quantity = 2}});
    j5240::RegistrationQueueItem item;
    *item.block = doc->working();
    item.approve = asked;
    const std::string key = slipkit::NewRegistrationKey();
    {
      const complus::RequestKey open(key);
      doc->SetApproveOnRegistration(approved);
      std::string refusal;
      EXPECT_TRUE(doc->PrepareRegistration(false, refusal)) << refusal;
      EXPECT_EQ(doc->QueueRegistration(true), 1);
    }
    const int32_t id = doc->lastRegisteredSlipId();
    mainFrame_->CloseScreens();
    nuvo_test::ProcessEvents();
    slipkit::SlipJournal journal("J5240");
    journal.Keep(slipkit::KeyedEntry(
        key, j5240::RegistrationJournal("J5240", j5240::FailureLogName(true)).write(item)));
    return id;
  }

  static int32_t Slips() { return Value("SELECT COUNT(*) FROM NJuch").ToI4(); }
  static int32_t CheckDate(int32_t id) {
    return Value("SELECT COALESCE(NJuchCheckDate, 0) FROM NJuch WHERE NJuchID = " +
                 std::to_string(id))
        .ToI4();
  }
  static std::string LogText() {
    std::ifstream in(j5240::FailureLogPath(true), std::ios::binary);
    return com::text::FromUtf16Le(std::string{std::istreambuf_iterator<char>(in), {}});
  }
};

TEST_F(StoredSlipApprovalTest, TheNextScreenApprovesWhatTheEndedRunOwed) {
  struct Case {
    const char* name;
    bool rights;    // the clerk may approve order slips
    bool asked;     // the entry asked for the approval
    bool approved;  // the ended run approved the slip before it ended
    bool approvedAfter;
    bool reported;  // the clerk is told the slip is stored but not approved
  };
  // The refusal first: the rights, once given, stay.
  const Case cases[] = {
      {"approval refused", false, true, false, false, true},
      {"approval owed", true, true, false, true, false},
      {"approved already", true, true, true, true, false},
      {"no approval asked", true, false, false, false, false},
  };
  bool granted = false;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.rights && !granted) {
      GrantOrderApproval();
      granted = true;
    }
    const int32_t id = LeaveStoredSlip(c.asked, c.approved);
    ASSERT_NE(id, 0);
    ASSERT_EQ(CheckDate(id) != 0, c.approved);
    for (const std::string& box : TakeBoxes())
      ADD_FAILURE() << box;
    const int32_t slips = Slips();

    j5240::CJ5240Doc* doc = OpenDocument("J5240");
    ASSERT_NE(doc, nullptr);
    doc->queue().WaitUntilEmpty();
    nuvo_test::ProcessEvents();
    EXPECT_EQ(Slips(), slips);
    EXPECT_EQ(CheckDate(id) != 0, c.approvedAfter);
    const std::vector<std::string> boxes = TakeBoxes();
    if (c.reported) {
      const std::string number = std::to_string(
          Value("SELECT NJuchDenno FROM NJuch WHERE NJuchID = " + std::to_string(id)).ToI4());
      const std::string stored = "伝票番号[" + number + "]で登録しましたが、承認できませんでした。";
      ASSERT_EQ(boxes.size(), 1u);
      EXPECT_TRUE(boxes[0].starts_with(stored)) << boxes[0];
      EXPECT_NE(LogText().find(stored), std::string::npos);
    } else {
      for (const std::string& box : boxes)
        ADD_FAILURE() << box;
    }
    mainFrame_->CloseScreens();
    nuvo_test::ProcessEvents();
  }
  // Every entry the ended runs left is handled and gone.
  for (const auto& entry :
       std::filesystem::recursive_directory_iterator(slipkit::SlipJournal::FolderOf("J5240")))
    EXPECT_NE(entry.path().extension(), ".slip") << entry.path();
}

}  // namespace
