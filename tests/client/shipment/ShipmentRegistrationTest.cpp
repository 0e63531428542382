// The shipment slip's road to the server and back: the slip built in the document registered
// through the shipment front, at once and by the background worker, inserted and updated, read
// back whole; the failure road's message, log entry and released locks; the readers' refusals.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include "client/shipment/J9460Doc.h"
#include "client/shipment/ServerCalls.h"
#include "client/shipment/SlipRecordsets.h"
#include "client/shipment/SlipRegistration.h"
#include "client/shipment/TaxRates.h"
#include "client/slipkit/RecordLocks.h"
#include "host/BookCheck.h"
#include "host/SampleSlips.h"
#include "platform/classes/ClassRegistry.h"
#include "platform/com/Text.h"
#include "platform/components/interfaces/RecordLockInterfaces.h"
#include "platform/ui/Application.h"
#include "platform/win/Clock.h"
#include "server/order/NuvNJucRegistInterfaces.h"
#include "server/shipment/NuvNSykRegistInterfaces.h"
#include "tests/client/shipment/ShipmentFormFixture.h"

namespace {

using j9460::ShipmentSlipBlock;
using j9460::SlipRecordsets;

class ShipmentRegistration : public shipment_test::ShipmentFormFixture {
 protected:
  // The names of the fields that differ between two blocks ("lines[0].NSykdID" ...).
  static std::set<std::string> Differences(const ShipmentSlipBlock& a, const ShipmentSlipBlock& b) {
    std::set<std::string> names;
    const auto compare = [&](const std::string& prefix, const auto& left, const auto& right) {
      auto copy = right;
      VisitFields(left, [&](std::string_view name, const auto& field) {
        VisitFields(copy, [&](std::string_view other, auto& value) {
          if constexpr (std::is_same_v<std::remove_cvref_t<decltype(field)>,
                                       std::remove_cvref_t<decltype(value)>>)
            if (name == other && !(field == value))
              names.insert(prefix + std::string(name));
        });
      });
    };
    compare("header.", a.header, b.header);
    for (int i = 0; i < ShipmentSlipBlock::kLines; ++i)
      compare("lines.", a.lines[i], b.lines[i]);
    for (int j = 0; j < ShipmentSlipBlock::kTaxLines; ++j)
      compare("taxLines.", a.taxLines[j], b.taxLines[j]);
    return names;
  }

  static int CountRows(const std::string& sql) { return Value(sql).ToI4(); }

  void ExpectBooksAddUp() {
    for (const host::BookDifference& d : host::CheckBooks(session()))
      ADD_FAILURE() << d.area << " " << d.key << ": " << d.recomputed << " != " << d.stored;
  }

  static std::string LogBytes() {
    std::ifstream in(j9460::SlipRegistration::LogPath(), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }
};

TEST_F(ShipmentRegistration, EveryWrittenColumnComesBackFromTheServer) {
  for (const bool now : {true, false}) {
    SCOPED_TRACE(now ? "at once" : "queued");
    j9460::CJ9460Doc* doc = OpenDocument();
    ASSERT_NE(doc, nullptr);
    const ShipmentSlipBlock original = TakenOverSlip(*doc);
    ASSERT_NE(original.lines[0].NSykdNSmsmOldID, 0);
    doc->Slip() = original;
    int32_t id = doc->QueueRegistration(now);
    if (!now) {
      EXPECT_EQ(id, 0);
      doc->StopRegistrationWorker();
      id = Value("SELECT MAX(NSykhID) FROM NSykh").ToI4();
    }
    ASSERT_GT(id, 0) << testing::PrintToString(TakeBoxes());
    ASSERT_TRUE(doc->LoadSlipRecordsets(id));
    EXPECT_FALSE(doc->IsModified());
    // What the server gives a slip it stores: ids, its number, the time stamps, the input date
    // of a line sent without one, the instruction done with, the slip's total and the stored
    // tax row's own number and product; the stacked amount is the server's and never sent.
    EXPECT_EQ(
        Differences(original, doc->Slip()),
        (std::set<std::string>{"header.NSykhID", "header.NSykhDenno", "header.NSykhUpdateTime",
                               "header.NSykhKingaku4", "lines.NSykdID", "lines.NSykdNHedID",
                               "lines.NSykdUpdateTime", "lines.NSykdInputDate", "lines.NsykdSiji",
                               "lines.NSykdSekisouGaku", "taxLines.NSykdID", "taxLines.NSykdNHedID",
                               "taxLines.NSykdUpdateTime", "taxLines.NSykdInputDate",
                               "taxLines.NSykdEda", "taxLines.NSykdNSmsmScd"}));
    EXPECT_EQ(doc->Slip().header.NSykhID, id);

    // The stored slip updated: its memo changes, nothing else.
    ShipmentSlipBlock edited = doc->Slip();
    edited.header.NSykhTekmei.AssignUtf8("至急");
    doc->Slip() = edited;
    doc->editMode = 1;
    EXPECT_EQ(doc->QueueRegistration(true), id);
    ASSERT_TRUE(doc->LoadSlipRecordsets(id));
    std::set<std::string> changed = Differences(edited, doc->Slip());
    changed.erase("header.NSykhUpdateTime");
    changed.erase("lines.NSykdUpdateTime");
    changed.erase("taxLines.NSykdUpdateTime");
    EXPECT_EQ(changed, std::set<std::string>{}) << testing::PrintToString(changed);
    EXPECT_EQ(doc->Slip().header.NSykhTekmei.Utf8(), "至急");
    EXPECT_EQ(TakeBoxes(), std::vector<std::string>{});
  }
  ExpectBooksAddUp();
}

TEST_F(ShipmentRegistration, QueuedSlipsAreRegisteredInTheirOrderBeforeTheScreenCloses) {
  j9460::CJ9460View* view = Open();
  ASSERT_NE(view, nullptr);
  j9460::CJ9460Doc* doc = view->GetDocument();
  j9460::CJ9460Doc* second = OpenDocument();
  ASSERT_NE(second, nullptr);
  EXPECT_NE(&doc->registration(), &second->registration());
  const ShipmentSlipBlock first = TakenOverSlip(*doc);
  ShipmentSlipBlock other = first;
  other.header.NSykhTekmei.AssignUtf8("二件目");
  doc->Slip() = first;
  EXPECT_EQ(doc->QueueRegistration(false), 0);
  doc->Slip() = other;
  EXPECT_EQ(doc->QueueRegistration(false), 0);
  doc->StopRegistrationWorker();
  EXPECT_EQ(doc->registration().pending(), 0u);
  EXPECT_EQ(Value("SELECT NSykhTekmei FROM NSykh ORDER BY NSykhID DESC LIMIT 1").ToText(),
            "二件目");
  EXPECT_EQ(CountRows("SELECT COUNT(*) FROM NSykh"), 2);
  nuvo_test::ProcessEvents();
  using Notice = j9460::CJ9460View::RegistrationNotice;
  std::vector<Notice> expected;
  for (const int32_t id : {1, 2}) {
    const int32_t stored =
        Value("SELECT NSykhID FROM NSykh ORDER BY NSykhID LIMIT 1 OFFSET " + std::to_string(id - 1))
            .ToI4();
    const int32_t number =
        Value("SELECT NSykhDenno FROM NSykh WHERE NSykhID = " + std::to_string(stored)).ToI4();
    expected.push_back({j9460::kMsgNumberNotice, static_cast<ui::WPARAM>(number)});
    expected.push_back({j9460::kMsgQueueNotice, static_cast<ui::WPARAM>(stored)});
  }
  EXPECT_EQ(view->registrationNotices(), expected);
  // With the worker stopped, a slip is registered at once.
  doc->Slip() = first;
  EXPECT_GT(doc->QueueRegistration(false), 0);
  EXPECT_EQ(TakeBoxes(), std::vector<std::string>{});
  ExpectBooksAddUp();
}

TEST_F(ShipmentRegistration, ARefusedSlipIsShownLoggedOnceAndTheNextIsRegistered) {
  j9460::CJ9460View* view = Open();
  ASSERT_NE(view, nullptr);
  j9460::CJ9460Doc* doc = view->GetDocument();
  const ShipmentSlipBlock good = TakenOverSlip(*doc);
  for (const bool now : {true, false}) {
    SCOPED_TRACE(now ? "at once" : "queued");
    std::filesystem::remove(j9460::SlipRegistration::LogPath());
    const size_t noticesBefore = view->registrationNotices().size();
    const int before = CountRows("SELECT COUNT(*) FROM NSykh");
    ShipmentSlipBlock refused = good;
    refused.header.NSykhYmd1 = 99999999;  // no date of the calendar: the server refuses it
    refused.header.NSykhDenno = 4711;
    doc->Slip() = refused;
    doc->caller = "J9461";
    EXPECT_EQ(doc->QueueRegistration(now), 0);
    doc->Slip() = good;
    doc->caller.clear();
    const int32_t id = doc->QueueRegistration(now);
    if (!now)
      doc->registration().StopRegistrationWorker();
    nuvo_test::ProcessEvents();
    EXPECT_EQ(CountRows("SELECT COUNT(*) FROM NSykh"), before + 1);
    if (now) {
      EXPECT_GT(id, 0);
    }
    // Called from "J9461", the refused slip answers 0; the next one its id.
    const auto& notices = view->registrationNotices();
    ASSERT_EQ(notices.size(), noticesBefore + 3);
    EXPECT_EQ(notices[noticesBefore].message, j9460::kMsgQueueNotice);
    EXPECT_EQ(notices[noticesBefore].value, 0u);
    EXPECT_EQ(notices[noticesBefore + 2].value,
              static_cast<ui::WPARAM>(Value("SELECT MAX(NSykhID) FROM NSykh").ToI4()));
    EXPECT_EQ(TakeBoxes().size(), 1u);
    const std::string log = LogBytes();
    ASSERT_GE(log.size(), 2u);
    EXPECT_EQ(log.substr(0, 2), std::string("\xFF\xFE"));
    // Exactly one entry, in UTF-16LE: one "[日付時間]" and the slip's number in its header line.
    const std::u16string text(reinterpret_cast<const char16_t*>(log.data() + 2),
                              (log.size() - 2) / 2);
    size_t entries = 0;
    for (size_t at = text.find(u"[日付時間]"); at != std::u16string::npos;
         at = text.find(u"[日付時間]", at + 1))
      ++entries;
    EXPECT_EQ(entries, 1u);
    EXPECT_NE(text.find(u"\t4711\t"), std::u16string::npos);
  }
  ExpectBooksAddUp();
}

TEST_F(ShipmentRegistration, TheFailureLogMatchesItsGoldenFile) {
  // The entry's time stamp comes from the clock: a fixed one makes the file repeatable.
  const auto clock = std::make_shared<win::FakeClock>(win::LocalTime{2024, 5, 15, 9, 30, 5, 0});
  win::SetClock(clock);
  j9460::CJ9460Doc* doc = OpenDocument();
  ASSERT_NE(doc, nullptr);
  std::filesystem::remove(j9460::SlipRegistration::LogPath());
  ShipmentSlipBlock refused = TakenOverSlip(*doc);
  refused.header.NSykhYmd1 = 99999999;  // no date of the calendar: the server refuses it
  refused.header.NSykhDenno = 4711;
  for (const bool now : {true, false}) {
    doc->Slip() = refused;
    EXPECT_EQ(doc->QueueRegistration(now), 0);
  }
  doc->StopRegistrationWorker();
  nuvo_test::ProcessEvents();
  EXPECT_EQ(TakeBoxes().size(), 2u);
  win::SetClock(nullptr);
  const std::string bytes = LogBytes();
  const std::string golden = std::string(NUVO_SHIPMENT_GOLDEN_DIR) + "/J9460.log";
  if (std::getenv("NUVO_WRITE_GOLDEN") != nullptr)
    std::ofstream(golden, std::ios::binary) << bytes;
  std::ifstream in(golden, std::ios::binary);
  EXPECT_EQ(bytes, std::string(std::istreambuf_iterator<char>(in), {}));
  // The byte-order mark starts the file once, however many entries follow.
  EXPECT_EQ(bytes.substr(0, 2), "\xFF\xFE");
  EXPECT_EQ(bytes.find("\xFF\xFE", 2), std::string::npos);
  doc->slip().SaveSlip();
}

TEST_F(ShipmentRegistration, ALineNumberOutsideTheSlotsRefusesTheLoadAndLeavesTheBlock) {
  j9460::CJ9460Doc* doc = OpenDocument();
  ASSERT_NE(doc, nullptr);
  for (const int32_t number : {-1, 200, 10000}) {
    SCOPED_TRACE(number);
    const ado::RecordsetPtr rows = SlipRecordsets::EmptyDetail();
    ShipmentSlipBlock source;
    doc->InitSlip(&source);
    source.lines[0].NSykdNSmsmOldID = 3006;
    source.lines[0].NSykdSuryo = com::Currency::Text("1");
    source.lines[1] = source.lines[0];
    SlipRecordsets::WriteDetailRs(*rows, source, 0, 2);
    rows->MoveLast();
    rows->SetValue("NSykdEda", com::Variant(number));
    rows->Update();
    ShipmentSlipBlock block;
    doc->InitSlip(&block);
    const ShipmentSlipBlock before = block;
    EXPECT_THROW(SlipRecordsets::LoadDetailRecordset(*rows, doc->taxRates(), block),
                 j9460::UnloadableSlip);
    EXPECT_TRUE(block == before);
  }
}

TEST_F(ShipmentRegistration, ATaxRowOfNoListedRateIsSkipped) {
  j9460::CJ9460Doc* doc = OpenDocument();
  ASSERT_NE(doc, nullptr);
  ASSERT_GT(doc->taxRates().count(), 0);
  ShipmentSlipBlock source;
  doc->InitSlip(&source);
  doc->taxRates().FillTaxLineRates(source);
  source.taxLines[0].NSykdSotozei = com::Currency::Text("80");
  source.taxLines[1] = source.taxLines[0];
  source.taxLines[1].NSykdTaxRate = com::Currency::Text("13");  // a rate the table lacks
  source.taxLines[1].NSykdSotozei = com::Currency::Text("130");
  const ado::RecordsetPtr rows = SlipRecordsets::EmptyDetail();
  SlipRecordsets::WriteRefreshTaxLineRs(*rows, source, 0, 2);
  ShipmentSlipBlock block;
  doc->InitSlip(&block);
  doc->taxRates().FillTaxLineRates(block);
  const j9460::LoadedLines loaded =
      SlipRecordsets::LoadDetailRecordset(*rows, doc->taxRates(), block);
  EXPECT_EQ(block.taxLines[0].NSykdSotozei, com::Currency::Text("80"));
  EXPECT_EQ(loaded.taxLineSotozei[0], 80.0);
  EXPECT_FALSE(block.taxLines[1] == source.taxLines[1]);
  EXPECT_EQ(loaded.taxLineSotozei[1], 0.0);
}

}  // namespace

namespace {

// Every failure road of a registration: what the clerk is shown, what the log keeps, that the
// order the slip held is free again and that the slip queued after it is registered.
TEST_F(ShipmentRegistration, EveryFailureRoadShowsLogsReleasesAndGoesOn) {
  enum class Road { Refusal, NoFront, NoWorker, UnlockFails };
  const struct {
    const char* name;
    Road road;
    size_t boxes;    // shown for the failed slip
    size_t entries;  // in the log
    int stored;      // slips stored, the next one's included
  } cases[] = {{"server refusal", Road::Refusal, 1, 1, 1},
               {"front that cannot be made", Road::NoFront, 1, 1, 1},
               {"no worker", Road::NoWorker, 1, 1, 1},
               // The slip is stored; the lock that would not go is told (its error and 353).
               {"lock release failure", Road::UnlockFails, 2, 0, 2}};
  const slipkit::RecordLocks other("J9460", "PC2");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    j9460::CJ9460View* view = Open();
    ASSERT_NE(view, nullptr);
    j9460::CJ9460Doc* doc = view->GetDocument();
    const ShipmentSlipBlock good = TakenOverSlip(*doc);
    const int before = CountRows("SELECT COUNT(*) FROM NSykh");
    std::filesystem::remove(j9460::SlipRegistration::LogPath());
    TakeBoxes();
    if (c.road == Road::NoWorker)
      doc->StopRegistrationWorker();
    const slipkit::RecordLocks screen("J9460", slipkit::RecordLocks::ScreenComputerName());
    const int32_t orderId = good.header.NSykhNJuchID;
    const slipkit::LockAnswer lock = screen.Lock("NJuch", orderId);
    ASSERT_TRUE(lock.locked);
    ShipmentSlipBlock failing = good;
    if (c.road != Road::UnlockFails)
      failing.header.NSykhYmd1 = c.road == Road::NoFront ? good.header.NSykhYmd1 : 99999999;
    doc->Slip() = failing;
    doc->orderLockId = lock.number;
    {
      std::unique_ptr<com::ClassOverride> noFront;
      if (c.road == Road::NoFront || c.road == Road::UnlockFails)
        noFront = std::make_unique<com::ClassOverride>(
            c.road == Road::NoFront ? nuvnsykregist::kClsidNUVONSykRegistWrap
                                    : components::kClsidRecordLock,
            [](const com::IID&, void**) { return com::E_FAIL; });
      // Queued, or at once without a worker (and refused then): no id to answer.
      EXPECT_EQ(doc->QueueRegistration(false), 0);
      EXPECT_EQ(doc->orderLockId, 0);
      doc->registration().StopRegistrationWorker();
    }
    nuvo_test::ProcessEvents();
    EXPECT_EQ(TakeBoxes().size(), c.boxes);
    const std::string log = LogBytes();
    size_t entries = 0;
    if (!log.empty()) {
      const std::u16string text(reinterpret_cast<const char16_t*>(log.data() + 2),
                                (log.size() - 2) / 2);
      for (size_t at = text.find(u"[日付時間]"); at != std::u16string::npos;
           at = text.find(u"[日付時間]", at + 1))
        ++entries;
    }
    EXPECT_EQ(entries, c.entries);
    if (c.road == Road::UnlockFails)
      screen.Unlock(lock.number);
    // The order is free for another machine.
    const slipkit::LockAnswer again = other.Lock("NJuch", orderId);
    EXPECT_TRUE(again.locked);
    other.Unlock(again.number);
    // The next slip goes through (at once: the worker has stopped).
    doc->Slip() = good;
    EXPECT_GT(doc->QueueRegistration(false), 0);
    EXPECT_EQ(CountRows("SELECT COUNT(*) FROM NSykh"), before + c.stored);
    TakeBoxes();
  }
  ExpectBooksAddUp();
}

}  // namespace
