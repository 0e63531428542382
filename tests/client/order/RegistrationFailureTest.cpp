// Registrations that fail, as one table: the server refuses the slip, the front cannot be made,
// the recordsets cannot be built (a text that cannot be sent), the lock cannot be let go. Each
// shows its message on the user-interface thread, writes exactly one failure log entry, releases
// the lock an update held and leaves the next queued slip registered; the log matches its golden
// file byte for byte. On a real site, the screen opened by the host offscreen.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "client/order/OrderFailureLog.h"
#include "client/slipkit/RecordLocks.h"
#include "platform/classes/ClassRegistry.h"
#include "platform/com/Text.h"
#include "platform/components/interfaces/RecordLockInterfaces.h"
#include "platform/win/Clock.h"
#include "server/order/NJucRegistWrapInterface.h"
#include "tests/client/order/OrderFormFixture.h"
#include "tests/client/order/OrderSlips.h"

namespace {

using order_test::LockedElsewhere;

using nuvo_test::ProcessEvents;
using order_test::FillSlip;

com::HRESULT NotRegistered(const com::IID&, void**) {
  return com::REGDB_E_CLASSNOTREG;
}

std::string ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

size_t Occurrences(const std::u16string& text, std::u16string_view part) {
  size_t count = 0;
  for (size_t at = text.find(part); at != std::u16string::npos; at = text.find(part, at + 1))
    ++count;
  return count;
}

class RegistrationFailureTest : public order_test::OrderFormFixture {
 protected:
  void SetUp() override {
    win::SetClock(clock_);
    OrderFormFixture::SetUp();
    if (HasFatalFailure())
      return;
    OpenBoth();
  }
  void TearDown() override {
    for (j5240::CJ5240Doc* doc : {order_, purchase_})
      if (doc != nullptr)
        doc->queue().WaitUntilEmpty();
    if (!HasFatalFailure())
      order_test::ExpectBooksAddUp(session());
    OrderFormFixture::TearDown();
    win::SetClock(nullptr);
  }

  // A slip registered at once and loaded again for editing, under its record lock.
  int32_t StoredSlipInEdit(j5240::CJ5240Doc& doc) {
    FillSlip(doc, {{.quantity = 2}});
    Register(doc, true);
    const int32_t id = doc.lastRegisteredSlipId();
    EXPECT_NE(id, 0);
    EXPECT_EQ(doc.LoadSlipRecordsets(id), 1);
    doc.ComputeEditState();
    EXPECT_EQ(doc.editState(), j5240::kEditStored);
    EXPECT_NE(doc.heldRecordLock(), 0);
    return id;
  }
  static void Register(j5240::CJ5240Doc& doc, bool immediate) {
    std::string refusal;
    ASSERT_TRUE(doc.PrepareRegistration(false, refusal)) << refusal;
    ASSERT_EQ(doc.QueueRegistration(immediate), 1);
  }
  // The log's text as UTF-16 units, read from its little-endian bytes.
  static std::u16string LogText(bool orderReceived) {
    const std::string bytes = ReadBytes(j5240::FailureLogPath(orderReceived));
    std::u16string text;
    for (size_t i = 0; i + 1 < bytes.size(); i += 2)
      text += static_cast<char16_t>(static_cast<unsigned char>(bytes[i]) |
                                    static_cast<unsigned char>(bytes[i + 1]) << 8);
    return text;
  }

  std::shared_ptr<win::FakeClock> clock_ =
      std::make_shared<win::FakeClock>(win::LocalTime{2024, 5, 15, 9, 30, 5, 0});
};

TEST_F(RegistrationFailureTest, EveryFailureIsShownLoggedOnceAndFreesTheLock) {
  struct Case {
    const char* name;
    std::function<void(j5240::OrderSlipBlock&)> spoil;
    bool frontFails;
    bool lockFails;
    bool lockReleased;
    // A slip whose text the journal cannot keep is registered at once, the clerk told first.
    bool journaled = true;
  };
  const Case cases[] = {
      {"server refusal", [](j5240::OrderSlipBlock& b) { b.lines[0].NJucdNSmsmOldID = 599; }, false,
       false, true},
      {"front not made", nullptr, true, false, true},
      {"recordsets not built",
       [](j5240::OrderSlipBlock& b) { b.lines[0].NJucdMei.Assign(std::u16string(1, u'\xD800')); },
       false, false, true, false},
      {"lock not released", [](j5240::OrderSlipBlock& b) { b.lines[0].NJucdNSmsmOldID = 599; },
       false, true, false},
  };
  j5240::CJ5240Doc& doc = *order_;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove(j5240::FailureLogPath(true));
    const int32_t id = StoredSlipInEdit(doc);
    const com::Variant stamp =
        Value("SELECT NJuchUpdateTime FROM NJuch WHERE NJuchID = " + std::to_string(id));
    if (c.spoil)
      c.spoil(doc.working());
    doc.working().header.NJuchTekmei.AssignUtf8("変更");
    {
      std::unique_ptr<com::ClassOverride> front, lock;
      if (c.frontFails)
        front = std::make_unique<com::ClassOverride>(nuvnjucregist::kClsidNUVONJucRegistWrap,
                                                     NotRegistered);
      if (c.lockFails)
        lock = std::make_unique<com::ClassOverride>(components::kClsidRecordLock, NotRegistered);
      std::string refusal;
      ASSERT_TRUE(doc.PrepareRegistration(false, refusal)) << refusal;
      EXPECT_EQ(doc.QueueRegistration(false), c.journaled ? 1 : 0);
      doc.queue().WaitUntilEmpty();
    }
    // The next slip queued is registered as if nothing had happened.
    FillSlip(doc, {{.quantity = 5}});
    const int32_t before = Value("SELECT COUNT(*) FROM NJuch").ToI4();
    Register(doc, false);
    doc.queue().WaitUntilEmpty();
    EXPECT_EQ(Value("SELECT COUNT(*) FROM NJuch").ToI4(), before + 1);
    ProcessEvents();
    std::vector<std::string> boxes = TakeBoxes();
    if (!c.journaled) {
      ASSERT_FALSE(boxes.empty());
      EXPECT_EQ(boxes[0].rfind(j5240::RegistrationQueue::kNotKeptText, 0), 0u) << boxes[0];
      boxes.erase(boxes.begin());
    }
    ASSERT_EQ(boxes.size(), c.lockFails ? 2u : 1u);
    if (c.lockFails) {
      EXPECT_NE(boxes[1].find(j5240::CJ5240Doc::GetMessageText(j5240::kMsgLockNotReleased)),
                std::string::npos);
    }
    EXPECT_EQ(Occurrences(LogText(true), u"[日付時間]"), 1u);
    EXPECT_EQ(LockedElsewhere(id), !c.lockReleased);
    // Nothing of the refused slip reached the tables.
    EXPECT_EQ(Value("SELECT NJuchUpdateTime FROM NJuch WHERE NJuchID = " + std::to_string(id)),
              stamp);
    if (!c.lockReleased)
      doc.ClearSlip();
  }
}

TEST_F(RegistrationFailureTest, TheLogMatchesItsGoldenFile) {
  for (j5240::CJ5240Doc* doc : {order_, purchase_}) {
    const bool order = doc == order_;
    SCOPED_TRACE(order ? "J5240" : "P5240");
    std::filesystem::remove(j5240::FailureLogPath(order));
    for (int k = 0; k < 2; ++k) {
      FillSlip(*doc, {{.quantity = 2},
                      {.product = components::sample::kProductPen,
                       .code = "P005",
                       .quantity = 3,
                       .price = 80}});
      doc->working().lines[1].NJucdNSmsmOldID = 599;  // the server refuses it
      Register(*doc, false);
      doc->queue().WaitUntilEmpty();
    }
    ProcessEvents();
    EXPECT_EQ(TakeBoxes().size(), 2u);
    const std::string golden =
        std::string(NUVO_ORDER_GOLDEN_DIR) + (order ? "/J5240.log" : "/P5240.log");
    const std::string bytes = ReadBytes(j5240::FailureLogPath(order));
    if (std::getenv("NUVO_WRITE_GOLDEN") != nullptr)
      std::ofstream(golden, std::ios::binary) << bytes;
    EXPECT_EQ(bytes, ReadBytes(golden));
    // The byte-order mark starts the file once.
    EXPECT_EQ(bytes.substr(0, 2), "\xFF\xFE");
    EXPECT_EQ(bytes.find("\xFF\xFE", 2), std::string::npos);
  }
}

TEST_F(RegistrationFailureTest, ALogThatCannotBeWrittenSaysSoWithTheSlipNumber) {
  const std::filesystem::path folder =
      std::filesystem::path(j5240::FailureLogPath(true)).parent_path();
  std::filesystem::remove_all(folder);
  // A file where the folder should be: neither the folder nor the log can be made.
  std::filesystem::create_directories(folder.parent_path());
  std::ofstream(folder.string()) << "x";
  FillSlip(*order_, {{.quantity = 2}}, 4321);
  order_->working().lines[0].NJucdNSmsmOldID = 599;
  Register(*order_, false);
  order_->queue().WaitUntilEmpty();
  ProcessEvents();
  const std::vector<std::string> boxes = TakeBoxes();
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_NE(boxes[1].find("[4321]"), std::string::npos);
  EXPECT_NE(boxes[1].find("ログに書き込めませんでした"), std::string::npos);
  std::filesystem::remove(folder);
}

// The database refuses the slip's row: the clerk is shown the database's own word, never the
// statement, which the failure log keeps.
TEST_F(RegistrationFailureTest, ADatabaseRefusalShowsItsMessageAndLogsTheStatement) {
  session().Execute(
      "CREATE TRIGGER refuse_order BEFORE INSERT ON NJuch "
      "BEGIN SELECT RAISE(ABORT, 'refused by the test'); END");
  std::filesystem::remove(j5240::FailureLogPath(true));
  j5240::CJ5240Doc& doc = *order_;
  FillSlip(doc, {{.quantity = 2}});
  std::string refusal;
  ASSERT_TRUE(doc.PrepareRegistration(false, refusal)) << refusal;
  EXPECT_EQ(doc.QueueRegistration(true), 0);
  ProcessEvents();
  const std::vector<std::string> boxes = TakeBoxes();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_NE(boxes[0].find("refused by the test"), std::string::npos) << boxes[0];
  EXPECT_EQ(boxes[0].find("INSERT"), std::string::npos) << boxes[0];
  const std::u16string log = LogText(true);
  EXPECT_NE(log.find(u"INSERT"), std::u16string::npos);
  EXPECT_NE(log.find(u"refused by the test"), std::u16string::npos);
  EXPECT_EQ(Value("SELECT COUNT(*) FROM NJuch").ToI4(), 0);
  session().Execute("DROP TRIGGER refuse_order");
}

// A site set up by an earlier build lacks a table the server writes: the clerk and the failure
// log are told in words that the site must be set up again, never the statement nor SQLite's
// own account of it.
TEST_F(RegistrationFailureTest, ASiteOlderThanTheBuildIsToldInWordsToBeSetUpAgain) {
  session().Execute("ALTER TABLE NJucd RENAME TO NJucdOfALaterBuild");
  std::filesystem::remove(j5240::FailureLogPath(true));
  j5240::CJ5240Doc& doc = *order_;
  FillSlip(doc, {{.quantity = 2}});
  std::string refusal;
  ASSERT_TRUE(doc.PrepareRegistration(false, refusal)) << refusal;
  EXPECT_EQ(doc.QueueRegistration(true), 0);
  ProcessEvents();
  const std::vector<std::string> boxes = TakeBoxes();
  const std::u16string log = LogText(true);
  session().Execute("ALTER TABLE NJucdOfALaterBuild RENAME TO NJucd");
  ASSERT_EQ(boxes.size(), 1u);
  constexpr char kSetUpAgain[] = "nuvo-host setup でサイトを設定し直してください。";
  EXPECT_NE(boxes[0].find(kSetUpAgain), std::string::npos) << boxes[0];
  EXPECT_NE(log.find(com::text::ToUtf16(kSetUpAgain)), std::u16string::npos);
  for (const char16_t* raw : {u"no such table", u"INSERT", u"Cannot prepare"})
    EXPECT_EQ(log.find(raw), std::u16string::npos) << com::text::FromUtf16(raw);
  EXPECT_EQ(Value("SELECT COUNT(*) FROM NJuch").ToI4(), 0);
}

}  // namespace
