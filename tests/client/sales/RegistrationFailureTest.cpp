// A registration that fails inside the sales slip server, halfway through its writes: at the
// insert of a new slip, at the update of a stored one and at the approval after an insert. The
// failure is a refusal of the database itself (a trigger), so the real front and server run
// their whole road. The clerk is told on the UI thread, the failure log keeps the slip, the locks
// are let go, and the database holds exactly what the server committed; a log that cannot be
// written is said so. On a real site, the screen opened by the host on the offscreen platform.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "client/sales/FailureLog.h"
#include "client/sales/J6360Doc.h"
#include "client/sales/RegistQueue.h"
#include "host/BookCheck.h"
#include "platform/classes/ClassRegistry.h"
#include "platform/com/Text.h"
#include "platform/database/Statement.h"
#include "platform/sample/SampleCompany.h"
#include "platform/win/Clock.h"
#include "server/sales/NDfRegistWrapInterface.h"
#include "tests/client/sales/GoodsLines.h"
#include "tests/client/sales/SalesFormFixture.h"
#include "tests/support/UiTestSupport.h"

namespace registration_failure {

using com::Currency;
using nuvo_test::ProcessEvents;
namespace sample = components::sample;

// Every table's rows as text, by table.
using Tables = std::map<std::string, std::vector<std::string>>;

class RegistrationFailureTest : public sales_test::SalesFormFixture<> {
 protected:
  void PrepareSite() override {
    // The front's retries of the refused call pass on a clock of their own.
    win::SetClock(clock_);
    SetServerDword("TranRetryNum", 2);
  }
  void PrepareForm() override { answers.boxes.clear(); }
  void TearDown() override {
    SalesFormFixture::TearDown();
    win::SetClock(nullptr);
  }

  // A new slip of notebooks at 10 % and tea at the reduced 8 % on the form's document.
  void FillSlip(int64_t quantity) {
    doc_->ClearSlip();
    auto& header = doc_->working().header;
    header.NDfhYmd1 = header.NDfhYmd2 = 20240515;
    header.NDfhLink1OldID = sample::kCustomerTokyo;
    header.NDfhNTmsmTcd.AssignUtf8("C001");
    header.NDfhTanOldID = sample::kEmployeeYamada;
    header.NDfhBmnOldID = sample::kDepartmentSales;
    header.NDfhTax = 1;
    sales_test::PutGoodsLine(*doc_, 0, {sample::kProductNotebook, "P006", nullptr, quantity, 150});
    sales_test::PutGoodsLine(*doc_, 1,
                             {sample::kProductTea, "P002", nullptr, quantity, 120, "0.08", "18"});
    Retotal();
    doc_->AssignTaxLineProducts();
    doc_->NumberLines();
  }
  // Registers the document's slip through the worker and shows what it reported.
  void RegisterThroughTheWorker(bool approve) {
    doc_->SetApproveRequest(approve);
    ASSERT_EQ(doc_->RegisterSlip(false), 1);
    doc_->SetApproveRequest(false);
    doc_->queue().WaitUntilEmpty();
    // What the worker reports reaches the form only as posted messages.
    boxesBeforeEvents_ = answers.boxes.size();
    noticeBeforeEvents_ = view_->GetDlgItemText(19246);
    ProcessEvents();
    EXPECT_EQ(boxesBeforeEvents_, 0u);
  }
  size_t boxesBeforeEvents_ = 0;
  std::string noticeBeforeEvents_;
  static void Refuse(const std::string& trigger) {
    session().Execute("CREATE TRIGGER injected_failure " + trigger +
                      " BEGIN SELECT RAISE(ABORT, 'injected failure'); END");
  }
  static void StopRefusing() { session().Execute("DROP TRIGGER injected_failure"); }

  static Tables Snapshot() {
    std::vector<std::string> names;
    database::Statement tables = session().Prepare(
        "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite_%' "
        "ORDER BY name");
    tables.SetType(0, database::ColumnType::NVarChar(128));
    while (tables.Step())
      names.push_back(tables.Get(0).ToText());
    Tables snapshot;
    std::vector<com::Variant> values;
    for (const std::string& name : names) {
      database::Statement rows = session().Prepare("SELECT * FROM \"" + name + "\"");
      while (rows.Step()) {
        rows.ReadRow(values);
        std::string row;
        for (const com::Variant& value : values)
          row += (value.IsNull() || value.IsEmpty() ? std::string("NULL") : value.ToText()) + "|";
        snapshot[name].push_back(row);
      }
    }
    return snapshot;
  }
  // The tables whose rows differ between two snapshots.
  static std::vector<std::string> Changed(const Tables& before, const Tables& after) {
    std::vector<std::string> changed;
    for (const auto& [name, rows] : after)
      if (before.contains(name) ? before.at(name) != rows : !rows.empty())
        changed.push_back(name);
    for (const auto& [name, rows] : before)
      if (!after.contains(name) && !rows.empty())
        changed.push_back(name);
    return changed;
  }
  std::shared_ptr<win::FakeClock> clock_ =
      std::make_shared<win::FakeClock>(win::LocalTime{2024, 5, 15, 9, 0, 0, 0});

  static std::u16string FailureLogText() {
    std::ifstream in(j6360::FailureLogPath(), std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), {}};
    std::u16string text;
    for (size_t i = 2; i + 1 < bytes.size(); i += 2)
      text += static_cast<char16_t>(static_cast<unsigned char>(bytes[i]) |
                                    static_cast<unsigned char>(bytes[i + 1]) << 8);
    return text;
  }
  // Whether another computer can lock stored slip `id` with its journal slip through the front
  // (a lock it gets is let go at once).
  static bool LockableByAnotherComputer(int32_t id) {
    com::ComPtr<nuvndfregist::INUVONDfRegistWrap> front;
    EXPECT_EQ(com::CreateInstance(nuvndfregist::kClsidNUVONDfRegistWrap, front), com::S_OK);
    const int32_t journal =
        Value("SELECT NDfhDfhID FROM NDfh WHERE NDfhID = " + std::to_string(id)).ToI4();
    com::Variant orderHolder, slipHolder, orderLock, slipLock, locked;
    EXPECT_EQ(front->LockNDfRecord(0, id, journal, "J6360", "OTHERPC", &orderHolder, &slipHolder,
                                   &orderLock, &slipLock, &locked),
              com::S_OK);
    if (locked.ToI4() != 0)
      return false;
    EXPECT_EQ(front->UnlockNDfRecord(0, slipLock.ToI4()), com::S_OK);
    return true;
  }
  void ExpectOneFailureShownAndLogged(const std::string& starts) {
    ASSERT_EQ(answers.boxes.size(), 1u);
    const std::string shown = answers.boxes[0].text;
    EXPECT_EQ(answers.boxes[0].caption, "売上伝票");
    EXPECT_TRUE(shown.starts_with(starts)) << shown;
    EXPECT_NE(shown.find("injected failure"), std::string::npos) << shown;
    // The clerk reads the refusal's own words; the log keeps them with the refused statement.
    for (const char* verb : {"INSERT", "UPDATE"})
      EXPECT_EQ(shown.find(verb), std::string::npos) << shown;
    const std::u16string log = FailureLogText();
    const size_t logged = log.find(u"[エラー内容]\r\n" + com::text::ToUtf16(shown));
    ASSERT_NE(logged, std::u16string::npos);
    EXPECT_NE(log.find(u" (", logged), std::u16string::npos) << "the statement is logged";
    answers.boxes.clear();
  }
  static void ExpectBooksAddUp() {
    for (const host::BookDifference& difference : host::CheckBooks(session()))
      ADD_FAILURE() << host::Describe(difference);
  }
};

TEST_F(RegistrationFailureTest, AFailureInsideTheServerLeavesWhatItCommittedAndReleasesTheLocks) {
  // A stored slip for the update.
  FillSlip(4);
  ASSERT_EQ(doc_->RegisterSlip(true), 1);
  ASSERT_TRUE(answers.boxes.empty()) << answers.boxes[0].text;
  const int32_t stored = doc_->LastRegisteredId();
  ASSERT_GT(stored, 0);

  // Insert: the second line is refused after the header and the first line were written.
  Tables before = Snapshot();
  FillSlip(5);
  Refuse("BEFORE INSERT ON NDf WHEN NEW.NDfEda = 1");
  RegisterThroughTheWorker(false);
  StopRefusing();
  ExpectOneFailureShownAndLogged("");
  EXPECT_EQ(Changed(before, Snapshot()), std::vector<std::string>{});

  // Update: the stored slip loaded under its locks, changed, and refused at its new lines.
  ASSERT_TRUE(doc_->LoadSlip(0, stored));
  doc_->SetEditMode();
  ASSERT_EQ(doc_->GetEditMode(), 1);
  ASSERT_NE(doc_->GetRlockNDfId(), 0);
  EXPECT_FALSE(LockableByAnotherComputer(stored));
  doc_->GetRowPtr(0)->NDfSuryo = Currency::Int(6);
  Retotal();
  doc_->NumberLines();
  Refuse("BEFORE INSERT ON NDf WHEN NEW.NDfNHedID <> " + std::to_string(stored));
  RegisterThroughTheWorker(false);
  StopRefusing();
  ExpectOneFailureShownAndLogged("");
  EXPECT_EQ(doc_->GetRlockNDfId(), 0);
  EXPECT_TRUE(LockableByAnotherComputer(stored));
  EXPECT_EQ(Changed(before, Snapshot()), std::vector<std::string>{});

  // Approval: the insert is committed, the approval refused; the slip keeps its number and is
  // never reported as one to enter again.
  FillSlip(7);
  Refuse("BEFORE UPDATE OF NDfhCheckDate ON NDfh WHEN NEW.NDfhCheckDate <> 0");
  RegisterThroughTheWorker(true);
  StopRefusing();
  const int32_t inserted = Value("SELECT MAX(NDfhID) FROM NDfh").ToI4();
  ASSERT_GT(inserted, stored);
  const int32_t number =
      Value("SELECT NDfhDenno FROM NDfh WHERE NDfhID = " + std::to_string(inserted)).ToI4();
  ExpectOneFailureShownAndLogged("伝票番号[" + std::to_string(number) +
                                 "]で登録しましたが、承認できませんでした。");
  const std::string notice = "先ほどの伝票は、伝票番号[" + std::to_string(number) + "]です";
  EXPECT_NE(noticeBeforeEvents_, notice);
  EXPECT_EQ(view_->GetDlgItemText(19246), notice);
  EXPECT_EQ(
      Value("SELECT NDfhCheckDate FROM NDfh WHERE NDfhID = " + std::to_string(inserted)).ToI4(), 0);
  EXPECT_EQ(Count("NDf", "NDfNHedID = " + std::to_string(inserted) + " AND NDfMkbn = 0"), 2);
  database::Statement quantity =
      session().Prepare("SELECT SUM(NDfSuryo) FROM NDf WHERE NDfMkbn = 0 AND NDfNHedID = " +
                        std::to_string(inserted));
  quantity.SetType(0, database::ColumnType::Money());
  ASSERT_TRUE(quantity.Step());
  EXPECT_EQ(quantity.Get(0).ToCy(), Currency::Int(14));
  EXPECT_FALSE(clock_->Sleeps().empty()) << "the front retried on its clock";
  ExpectBooksAddUp();
}

TEST_F(RegistrationFailureTest, AFailureLogThatCannotBeWrittenIsShownBesideTheFailure) {
  // A file stands where the log's folder should be.
  const std::filesystem::path folder = std::filesystem::path(j6360::FailureLogPath()).parent_path();
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder.parent_path());
  std::ofstream(folder) << "x";
  FillSlip(2);
  Refuse("BEFORE INSERT ON NDf WHEN NEW.NDfEda = 0");
  RegisterThroughTheWorker(false);
  StopRefusing();
  ASSERT_EQ(answers.boxes.size(), 2u);
  EXPECT_NE(answers.boxes[0].text.find("injected failure"), std::string::npos);
  EXPECT_TRUE(answers.boxes[1].text.starts_with(
      "登録できなかった伝票をログに書き込めませんでした。\r\n" + j6360::FailureLogPath()))
      << answers.boxes[1].text;
  EXPECT_EQ(answers.boxes[1].caption, "売上伝票");
}

}  // namespace registration_failure
