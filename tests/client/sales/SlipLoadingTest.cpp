// Units (slips loaded and the document's state set by code; the clerk's own road by keys on X is
// the clerk suite's, tests/clerk):
// Stored sales slips brought back into the document: loading a slip with its lines, tax lines and
// customer; slips the screen cannot hold refused with nothing changed; the edit state over the
// slip's rights, status and journal words with its record locks (another process holding them);
// paging to the previous and the next slip; and a loaded slip changed and registered again.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "client/sales/FailureLog.h"
#include "client/sales/J6360Doc.h"
#include "client/sales/SlipAmounts.h"
#include "client/sales/SlipChecks.h"
#include "client/sales/SlipLoading.h"
#include "client/sales/SlipRecordsets.h"
#include "client/sales/SlipRegistration.h"
#include "platform/sample/SampleCompany.h"
#include "platform/ui/Interaction.h"
#include "platform/ui/UserProfile.h"
#include "tests/client/sales/GoodsLines.h"
#include "tests/client/sales/SalesSiteFixture.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/SiteFixture.h"
#include "tests/support/UiTestSupport.h"

namespace {

using com::Currency;
using j6360::CJ6360Doc;
namespace sample = components::sample;

class SlipLoadingTest : public sales_test::SalesSiteFixture {
 protected:
  SlipLoadingTest()
      : SalesSiteFixture({NUVO_COMPONENTS_MODULE_PATH, NUVO_NDFREGIST_MODULE_PATH,
                          NUVO_NMON_MODULE_PATH, NUVO_SCREENCOMPONENTS_MODULE_PATH}) {}

  static void Prepare(CJ6360Doc& doc) {
    doc.ClearSlip();
    doc.LoadTaxCodes();
    ASSERT_TRUE(doc.LoadTaxRates());
    doc.SaveSlip();
  }

  // Stores a slip of notebooks at 10 % (line 0) and tea at the reduced 8 % (line 3) through the
  // front; its id and number.
  static j6360::RegisteredSlip Store(int quantity, int64_t price = 150) {
    CJ6360Doc doc;
    Prepare(doc);
    auto& header = doc.working().header;
    header.NDfhYmd1 = header.NDfhYmd2 = header.NDfhInputDate = 20240515;
    sales_test::PutCustomerC001(header);
    header.NDfhTekmei.AssignUtf8("摘要 " + std::to_string(quantity));
    Line(doc, 0, sample::kProductNotebook, "P006", quantity, price, "0.1", "10");
    Line(doc, 3, sample::kProductTea, "P002", quantity + 1, 120, "0.08", "18");
    doc.RecalcAllRows();
    doc.CalcTaxLines();
    doc.PrepareRowDates();
    header.NDfhKingaku1 = doc.SumRowAmounts();
    doc.AssignTaxLineProducts();
    doc.NumberLines();
    return j6360::SlipRegistration::Register(doc.working(), doc.computerName());
  }

  static void Line(CJ6360Doc& doc, int n, int32_t product, const char* code, int64_t quantity,
                   int64_t price, const char* rate, const char* taxCode) {
    sales_test::PutGoodsLine(doc, n, {product, code, nullptr, quantity, price, rate, taxCode});
  }

  // `doc` prepared, the slip loaded (by its old id or its id) and its edit mode set.
  static void LoadToChange(CJ6360Doc& doc, int32_t oldId, int32_t id) {
    Prepare(doc);
    ASSERT_TRUE(doc.LoadSlip(oldId, id));
    doc.SetEditMode();
  }

  // What another process is told to lock for slip `id`: the record the server locks, the
  // journal slip in place of the sales slip when there is one.
  static std::vector<std::string> HeldRecord(int32_t id) {
    const int32_t journal =
        Value("SELECT NDfhDfhID FROM NDfh WHERE NDfhID = " + std::to_string(id)).ToI4();
    return {"record", journal != 0 ? "Dfh" : "NDfh", std::to_string(journal != 0 ? journal : id),
            "J6360", "OTHERPC"};
  }

  // The columns in which two lines differ, as the detail recordset carries them.
  static std::vector<std::string> Differences(const j6360::SalesSlipLine& a,
                                              const j6360::SalesSlipLine& b) {
    ado::RecordsetPtr rows = j6360::SlipRecordsets::EmptyDetail();
    j6360::SlipRecordsets::WriteLineRs(*rows, a);
    j6360::SlipRecordsets::WriteLineRs(*rows, b);
    std::vector<std::string> differ;
    for (int32_t i = 0; i < rows->FieldCount(); ++i) {
      rows->MoveFirst();
      const com::Variant first = rows->GetValue(i);
      rows->MoveNext();
      const com::Variant second = rows->GetValue(i);
      const auto text = [](const com::Variant& v) { return v.IsNull() ? "null" : v.ToText(); };
      if (text(first) != text(second))
        differ.push_back(rows->Field(i).name + ": " + text(first) + " / " + text(second));
    }
    return differ;
  }

  static int32_t OldIdOf(int32_t id) {
    return Value("SELECT NDfhOldID FROM NDfh WHERE NDfhID = " + std::to_string(id)).ToI4();
  }

  nuvo_test::RecordingInteraction answers;
  ui::ScopedInteraction scope{answers};
};

TEST_F(SlipLoadingTest, AStoredSlipLoadsWithItsLinesTaxLinesAndCustomerAsUnchanged) {
  const j6360::RegisteredSlip stored = Store(4);
  CJ6360Doc doc;
  Prepare(doc);
  ASSERT_TRUE(doc.LoadSlip(0, stored.id));

  const auto& header = doc.working().header;
  EXPECT_EQ(header.NDfhID, stored.id);
  EXPECT_EQ(header.NDfhDenno, stored.number);
  EXPECT_EQ(header.NDfhTekmei.Utf8(), "摘要 4");
  EXPECT_EQ(header.NDfhKingaku1, Currency::Int(4 * 150 + 5 * 120));
  // The server numbers the lines it stores one after another; each comes back at its number.
  EXPECT_EQ(doc.working().lines[0].NDfNSmsmOldID, sample::kProductNotebook);
  EXPECT_EQ(doc.working().lines[0].NDfSuryo, Currency::Int(4));
  EXPECT_EQ(doc.working().lines[1].NDfNSmsmOldID, sample::kProductTea);
  EXPECT_EQ(doc.working().lines[2].NDfNSmsmOldID, 0);
  EXPECT_EQ(doc.usedRows(), 2);
  EXPECT_EQ(doc.usedFlags()[0], 1);
  EXPECT_EQ(doc.usedFlags()[1], 1);
  // The server's tax rows land on the tax lines of their rate and code, rates as currency.
  const auto entries = doc.amounts().entries();
  int taxed = 0;
  for (size_t j = 0; j < entries.size(); ++j) {
    const auto& taxLine = doc.working().taxLines[j];
    EXPECT_EQ(taxLine.NDfTaxRate, entries[j].rate) << j;
    EXPECT_EQ(doc.amounts().taxValues()[j], taxLine.NDfSotozei) << j;
    if (taxLine.NDfSotozei != Currency())
      ++taxed;
  }
  EXPECT_EQ(taxed, 2);
  EXPECT_EQ(doc.IsModified(), 0);
  EXPECT_EQ(doc.rightsWord() & 0x3, 0x3);
  EXPECT_TRUE(answers.boxes.empty());

  // By old id too.
  CJ6360Doc again;
  Prepare(again);
  ASSERT_TRUE(again.LoadSlip(OldIdOf(stored.id), 0));
  EXPECT_EQ(again.working(), doc.working());
}

TEST_F(SlipLoadingTest, ASlipTheScreenCannotHoldIsRefusedWithNothingChanged) {
  struct Case {
    const char* name;
    std::string sql;
    std::string undo;
    const char* message;
  };
  const j6360::RegisteredSlip stored = Store(2);
  const std::string slip = " WHERE NDfNHedID = " + std::to_string(stored.id);
  const Case cases[] = {
      {"a line past the screen's 200", "UPDATE NDf SET NDfEda = 200" + slip + " AND NDfEda = 1",
       "UPDATE NDf SET NDfEda = 1" + slip + " AND NDfEda = 200", j6360::kLoadLineOutside},
      {"a negative line number", "UPDATE NDf SET NDfEda = -1" + slip + " AND NDfEda = 1",
       "UPDATE NDf SET NDfEda = 1" + slip + " AND NDfEda = -1", j6360::kLoadLineOutside},
      // Amounts are stored in ten-thousandths: the rate goes up by 0.5.
      {"a tax row of a rate the screen lacks",
       "UPDATE NDf SET NDfTaxRate = NDfTaxRate + 5000" + slip + " AND NDfEda = 10001",
       "UPDATE NDf SET NDfTaxRate = NDfTaxRate - 5000" + slip + " AND NDfEda = 10001",
       j6360::kLoadTaxRowUnmatched},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    session().Execute(c.sql);
    CJ6360Doc doc;
    Prepare(doc);
    doc.working().header.NDfhTekmei.AssignUtf8("typed");
    const j6360::SalesSlip before = doc.working();
    answers.boxes.clear();
    EXPECT_FALSE(doc.LoadSlip(0, stored.id));
    ASSERT_EQ(answers.boxes.size(), 1u);
    EXPECT_EQ(answers.boxes[0].text, c.message);
    EXPECT_EQ(doc.working(), before);
    EXPECT_EQ(doc.rightsWord(), 0);
    session().Execute(c.undo);
  }
  // A slip that is not there: the server's refusal, nothing changed.
  CJ6360Doc doc;
  Prepare(doc);
  answers.boxes.clear();
  EXPECT_FALSE(doc.LoadSlip(0, 999999));
  EXPECT_EQ(answers.boxes.size(), 1u);
  EXPECT_EQ(doc.working().header.NDfhID, 0);
}

TEST(SlipEditState, DecidedFromTheWordsTheProgramTheApprovalAndTheLocks) {
  struct Case {
    int32_t rights, status, journal;
    const char16_t* program;
    bool approved;
    bool lockGranted;
    int16_t state;
    uint8_t flag;
    bool askedToLock;
  };
  const Case cases[] = {
      {3, 0, 0, u"J6360", false, true, 1, 0, true},      // changeable, locks held
      {3, 0, 0, u"J6360", false, false, 2, 0, true},     // another clerk holds it
      {1, 0, 0, u"J6360", false, true, 6, 0, false},     // no right to change
      {3, 1, 0, u"J6360", false, true, 3, 0, false},     // a deleted version
      {3, 0, 1, u"J6360", false, true, 3, 0, false},     // its journal deleted
      {2, 0, 0, u"J6360", false, true, 7, 0, false},     // no right to view
      {3, 0, 2, u"J6360", false, true, 4, 0, false},     // its journal cleared
      {3, 0, 4, u"J6360", false, true, 5, 0, true},      // arrival date only, locked
      {3, 0, 4, u"J6360", false, false, 2, 0, true},     // ...held elsewhere: never 5
      {3, 0, 0x200, u"J6360", false, true, 5, 1, true},  // arrival date registration barred
      {3, 0, 0, u"J6380", false, true, 1, 0, true},      // a sister screen's slip
      {3, 0, 0, u"J7000", false, true, 8, 0, false},     // another program's slip
      {3, 0, 4, u"J7000", false, true, 5, 0, true},      // ...approved in accounting
      {3, 0, 4, u"J7000", false, false, 2, 0, true},     // ...and held elsewhere
      {3, 0, 0, u"J6360", true, true, 9, 0, true},       // approved: locks stay held
      {3, 0, 0, u"J7000", true, true, 9, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.rights) + "/" + std::to_string(c.status) + "/" +
                 std::to_string(c.journal) + " approved " + std::to_string(c.approved) + " lock " +
                 std::to_string(c.lockGranted));
    bool asked = false;
    const j6360::EditState state = j6360::SlipLoading::DecideEditState(
        {c.rights, c.status, c.journal}, c.program, c.approved, [&] {
          asked = true;
          return c.lockGranted;
        });
    EXPECT_EQ(state.state, c.state);
    EXPECT_EQ(state.arrivalDateLocked, c.flag);
    EXPECT_EQ(asked, c.askedToLock);
  }
}

TEST_F(SlipLoadingTest, ASlipAnotherProcessHoldsIsShownHeldAndOneFreeIsLockedUntilReleased) {
  const j6360::RegisteredSlip stored = Store(3);
  const std::vector<std::string> held = HeldRecord(stored.id);
  {
    nuvo_test::ChildProcess other(NUVO_LOCK_HOLDER_PATH, held);
    ASSERT_EQ(other.ReadLine().rfind("held ", 0), 0u);
    CJ6360Doc doc;
    ASSERT_NO_FATAL_FAILURE(LoadToChange(doc, 0, stored.id));
    EXPECT_EQ(doc.GetEditMode(), 2);
    EXPECT_EQ(doc.GetRlockNDfId(), 0);
    other.WriteLine("release");
    EXPECT_EQ(other.ReadLine(), "released");
  }
  CJ6360Doc doc;
  ASSERT_NO_FATAL_FAILURE(LoadToChange(doc, 0, stored.id));
  EXPECT_EQ(doc.GetEditMode(), 1);
  EXPECT_GT(doc.GetRlockNDfId(), 0);
  {
    nuvo_test::ChildProcess other(NUVO_LOCK_HOLDER_PATH, held);
    EXPECT_EQ(other.ReadLine(), "busy");
  }
  EXPECT_TRUE(doc.UnlockRecords());
  EXPECT_EQ(doc.GetRlockNDfId(), 0);
  nuvo_test::ChildProcess other(NUVO_LOCK_HOLDER_PATH, held);
  EXPECT_EQ(other.ReadLine().rfind("held ", 0), 0u);
  EXPECT_TRUE(answers.boxes.empty());
}

// The edit state of stored slips as the real server reports their rights, status and journal
// words, each case once free and, where the slip may change at all, once with another process
// holding its record lock: such a slip is only ever shown as held, and holds no lock itself.
TEST_F(SlipLoadingTest, TheEditStateFollowsTheServersWordsAndAnotherProcesssLock) {
  const auto journalOf = [](int32_t id) {
    return Value("SELECT NDfhDfhID FROM NDfh WHERE NDfhID = " + std::to_string(id)).ToI4();
  };
  // A slip whose journal is approved, for the cases of a second journal.
  const int32_t approvedJournal = journalOf(Store(1).id);
  ASSERT_NE(approvedJournal, 0);
  session().Execute(
      "UPDATE Dfh SET DfhCheckDate = 20240520, DfhCheckUserID = 'admin' WHERE "
      "DfhID = " +
      std::to_string(approvedJournal));
  const struct {
    const char* name;
    // What makes the slip so, with %1 its id and %2 its journal's id.
    std::vector<std::string> sql;
    int16_t state, heldState;
    uint8_t flag;
  } cases[] = {
      {"may be changed", {}, 1, 2, 0},
      {"no right to change",
       {"UPDATE UserAuthority SET UserAuthorityRights = 0 WHERE UserAuthorityUserID = 'yamada' "
        "AND UserAuthorityProgram = 12"},
       6,
       6,
       0},
      {"a deleted version", {"UPDATE NDfh SET NDfhConditionClass = 9 WHERE NDfhID = %1"}, 3, 3, 0},
      {"its journal deleted", {"UPDATE Dfh SET DfhConditionClass = 9 WHERE DfhID = %2"}, 3, 3, 0},
      {"approved in accounting",
       {"UPDATE Dfh SET DfhCheckDate = 20240520, DfhCheckUserID = 'admin' WHERE DfhID = %2"},
       5,
       2,
       0},
      {"its second journal approved",
       {"UPDATE NDfh SET NDfhDfhID2 = " + std::to_string(approvedJournal) + " WHERE NDfhID = %1"},
       5,
       2,
       1},
      {"entered by another program",
       {"UPDATE NDfh SET NDfhProgramClass = 'J7000' WHERE NDfhID = %1"},
       8,
       8,
       0},
      {"another program's, approved in accounting",
       {"UPDATE NDfh SET NDfhProgramClass = 'J7000' WHERE NDfhID = %1",
        "UPDATE Dfh SET DfhCheckDate = 20240520, DfhCheckUserID = 'admin' WHERE DfhID = %2"},
       5,
       2,
       0},
      {"approved",
       {"UPDATE NDfh SET NDfhCheckDate = 20240520, NDfhCheckUserID = 'yamada' WHERE NDfhID = %1"},
       9,
       9,
       0},
  };
  int quantity = 2;
  for (const auto& c : cases) {
    const j6360::RegisteredSlip stored = Store(quantity++);
    const int32_t journal = journalOf(stored.id);
    ASSERT_NE(journal, 0);
    for (std::string sql : c.sql) {
      for (const auto& [mark, value] : {std::pair{"%1", stored.id}, std::pair{"%2", journal}})
        if (const size_t at = sql.find(mark); at != std::string::npos)
          sql.replace(at, 2, std::to_string(value));
      session().Execute(sql);
    }
    for (const bool heldElsewhere : {false, true}) {
      SCOPED_TRACE(std::string(c.name) + (heldElsewhere ? ", held elsewhere" : ""));
      std::unique_ptr<nuvo_test::ChildProcess> other;
      if (heldElsewhere) {
        other =
            std::make_unique<nuvo_test::ChildProcess>(NUVO_LOCK_HOLDER_PATH, HeldRecord(stored.id));
        ASSERT_EQ(other->ReadLine().rfind("held ", 0), 0u);
      }
      CJ6360Doc doc;
      ASSERT_NO_FATAL_FAILURE(LoadToChange(doc, 0, stored.id));
      EXPECT_EQ(doc.GetEditMode(), heldElsewhere ? c.heldState : c.state);
      EXPECT_EQ(doc.GetEditFlag(), c.flag);
      // Locks are held exactly while the slip may change, if only its arrival date.
      const bool locked = !heldElsewhere && (c.state == 1 || c.state == 5 || c.state == 9);
      EXPECT_EQ(doc.GetRlockNDfId() != 0, locked);
      EXPECT_TRUE(doc.UnlockRecords());
      if (other) {
        other->WriteLine("release");
        EXPECT_EQ(other->ReadLine(), "released");
      }
    }
    session().Execute(
        "UPDATE UserAuthority SET UserAuthorityRights = 3 WHERE UserAuthorityUserID = 'yamada' "
        "AND UserAuthorityProgram = 12");
  }
  EXPECT_TRUE(answers.boxes.empty());
}

// A stored slip still on the screen when it closes gives its record locks up, and so does the
// source slip it was taken over from; a document that goes without closing lets them go too.
TEST_F(SlipLoadingTest, AScreenThatClosesGivesTheLocksOfItsSlipUp) {
  const j6360::RegisteredSlip stored = Store(3);
  const std::vector<std::string> held = HeldRecord(stored.id);
  const std::vector<std::string> source{"record", "NJuch", "77", "J6360", "OTHERPC"};
  // Another computer takes both locks and gives them back at once.
  const auto takenElsewhere = [&] {
    bool taken = true;
    for (const auto& record : {held, source}) {
      nuvo_test::ChildProcess other(NUVO_LOCK_HOLDER_PATH, record);
      if (other.ReadLine().rfind("held ", 0) != 0) {
        taken = false;
        continue;
      }
      other.WriteLine("release");
      EXPECT_EQ(other.ReadLine(), "released");
    }
    return taken;
  };
  for (const bool closes : {true, false}) {
    SCOPED_TRACE(closes ? "closed" : "destroyed");
    auto doc = std::make_unique<CJ6360Doc>();
    ASSERT_NO_FATAL_FAILURE(LoadToChange(*doc, 0, stored.id));
    ASSERT_EQ(doc->GetEditMode(), 1);
    ASSERT_TRUE(doc->LockLinkedOrderSlip(77));
    {
      nuvo_test::ChildProcess other(NUVO_LOCK_HOLDER_PATH, held);
      EXPECT_EQ(other.ReadLine(), "busy");
    }
    if (closes) {
      doc->OnCloseDocument();
      EXPECT_EQ(doc->GetRlockNDfId(), 0);
      EXPECT_EQ(doc->orderSlipLockId(), 0);
    }
    doc.reset();
    EXPECT_TRUE(takenElsewhere());
  }
  EXPECT_TRUE(answers.boxes.empty());
}

TEST_F(SlipLoadingTest, PagingGoesThroughTheSlipsAndReleasesTheLocksOfTheOneLeft) {
  const j6360::RegisteredSlip first = Store(1);
  const j6360::RegisteredSlip second = Store(2);
  const j6360::RegisteredSlip third = Store(3);
  CJ6360Doc doc;
  Prepare(doc);
  int message = 0;
  // From a new slip: "next" finds nothing, "previous" the newest.
  EXPECT_FALSE(doc.MoveNextSlip(false, &message));
  EXPECT_EQ(message, 1788);
  message = 0;
  ASSERT_TRUE(doc.MovePrevSlip(false, &message));
  EXPECT_EQ(message, 0);
  EXPECT_EQ(doc.working().header.NDfhID, third.id);
  EXPECT_EQ(doc.GetEditMode(), 1);
  const int32_t thirdLock = doc.GetRlockNDfId();
  EXPECT_GT(thirdLock, 0);

  ASSERT_TRUE(doc.MovePrevSlip(true, &message));
  EXPECT_EQ(doc.working().header.NDfhID, second.id);
  EXPECT_NE(doc.GetRlockNDfId(), thirdLock);
  ASSERT_TRUE(doc.MovePrevSlip(true, &message));
  EXPECT_EQ(doc.working().header.NDfhID, first.id);
  // Past the first: the message, the slip and its locks stay.
  const int32_t firstLock = doc.GetRlockNDfId();
  EXPECT_FALSE(doc.MovePrevSlip(true, &message));
  EXPECT_EQ(message, 1788);
  EXPECT_EQ(doc.working().header.NDfhID, first.id);
  EXPECT_EQ(doc.GetRlockNDfId(), firstLock);
  message = 0;
  ASSERT_TRUE(doc.MoveNextSlip(true, &message));
  EXPECT_EQ(doc.working().header.NDfhID, second.id);
  EXPECT_EQ(message, 0);
  // The first slip's lock went with the move: the third slip is free for another screen too.
  CJ6360Doc other;
  ASSERT_NO_FATAL_FAILURE(LoadToChange(other, 0, first.id));
  EXPECT_EQ(other.GetEditMode(), 1);
  EXPECT_TRUE(other.UnlockRecords());
  EXPECT_TRUE(answers.boxes.empty());

  // Another clerk's slips are skipped with the own-slips option.
  session().Execute("UPDATE NDfh SET NDfhInputUserID = 'suzuki' WHERE NDfhID = " +
                    std::to_string(second.id));
  CJ6360Doc own;
  Prepare(own);
  own.SetOwnSlipsOnly(true);
  ASSERT_TRUE(own.MovePrevSlip(false, &message));
  EXPECT_EQ(own.working().header.NDfhID, third.id);
  ASSERT_TRUE(own.MovePrevSlip(true, &message));
  EXPECT_EQ(own.working().header.NDfhID, first.id);
}

TEST(SlipSearchCondition, OnlyTheConditionsSetAreWritten) {
  struct Case {
    const char* name;
    j6360::SlipSearchCondition condition;
    std::vector<std::string> columns;
  };
  j6360::SlipSearchCondition empty;
  empty.slipId = 0;
  j6360::SlipSearchCondition division = empty;
  division.NDfhDenku = 0;
  j6360::SlipSearchCondition numbers = empty;
  numbers.numberTo = 500;
  j6360::SlipSearchCondition approval = empty;
  approval.approvalType = 1;
  j6360::SlipSearchCondition texts = empty;
  texts.partnerName.AssignUtf8("東京");
  texts.NdfhNSoukoT.AssignUtf8("0001");
  texts.NDfhYmd3F = 20240501;
  const Case cases[] = {
      {"nothing set", empty, {"NDfhOldID"}},
      {"division 0 is a division", division, {"NDfhOldID", "NDfhDenku"}},
      {"numbers up to 500", numbers, {"NDfhOldID", "NDfhDennoT"}},
      {"approved only", approval, {"NDfhOldID", "NDfhApprovalType"}},
      {"texts and a date", texts, {"NDfhOldID", "NdfhNSoukoT", "NdfhTmei", "NDfhYmd3F"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ado::RecordsetPtr rows = j6360::SlipRecordsets::EmptyCondition();
    j6360::SlipRecordsets::WriteSearchCondition(*rows, c.condition);
    ASSERT_EQ(rows->RecordCount(), 1);
    rows->MoveFirst();
    std::vector<std::string> written;
    for (int32_t i = 0; i < rows->FieldCount(); ++i) {
      if (!rows->GetValue(i).IsEmpty() && !rows->GetValue(i).IsNull())
        written.push_back(rows->Field(i).name);
    }
    std::vector<std::string> expected = c.columns;
    std::ranges::sort(expected);
    std::ranges::sort(written);
    EXPECT_EQ(written, expected);
  }
}

}  // namespace

namespace {

// A stored slip loaded, changed and registered again.
class StoredSlipRegistrationTest : public SlipLoadingTest {
 protected:
  static int32_t CurrentId(int32_t oldId) {
    return Value("SELECT NDfhID FROM NDfh WHERE NDfhOldID = " + std::to_string(oldId) +
                 " AND NDfhConditionClass IN (0, 1)")
        .ToI4();
  }
  static Currency StoredQuantity(int32_t id, int eda) {
    return Value("SELECT NDfSuryo FROM NDf WHERE NDfNHedID = " + std::to_string(id) +
                 " AND NDfEda = " + std::to_string(eda))
        .ToCy();
  }
  static void ChangeQuantity(CJ6360Doc& doc, int quantity) {
    j6360::SalesSlipLine* line = doc.GetRowPtr(0);
    line->NDfSuryo = Currency::Int(quantity);
    line->NDfKingaku = Currency::Int(quantity * 150);
    doc.RecalcAllRows();
    doc.CalcTaxLines();
    doc.working().header.NDfhKingaku1 = doc.SumRowAmounts();
    doc.AssignTaxLineProducts();
    doc.NumberLines();
  }
  // True when another process can take the lock the server takes for slip `id`.
  bool LockableByAnotherProcess(int32_t id) {
    nuvo_test::ChildProcess other(NUVO_LOCK_HOLDER_PATH, HeldRecord(id));
    return other.ReadLine().rfind("held ", 0) == 0;
  }
};

TEST_F(StoredSlipRegistrationTest, ALoadedSlipChangedIsUpdatedAndItsLocksReleased) {
  const j6360::RegisteredSlip stored = Store(4);
  const int32_t oldId = OldIdOf(stored.id);
  CJ6360Doc doc;
  ASSERT_NO_FATAL_FAILURE(LoadToChange(doc, 0, stored.id));
  ASSERT_EQ(doc.GetEditMode(), 1);
  ChangeQuantity(doc, 9);
  EXPECT_EQ(doc.IsModified(), 1);
  EXPECT_EQ(doc.RegisterSlip(true), 1);
  // The locks moved into the registration and went with it.
  EXPECT_EQ(doc.GetRlockNDfId(), 0);
  EXPECT_TRUE(answers.boxes.empty());
  const int32_t current = CurrentId(oldId);
  EXPECT_EQ(doc.LastRegisteredId(), current);
  EXPECT_EQ(StoredQuantity(current, 0), Currency::Int(9));
  EXPECT_EQ(Value("SELECT NDfhKingaku1 FROM NDfh WHERE NDfhID = " + std::to_string(current)).ToCy(),
            Currency::Int(9 * 150 + 5 * 120));
  EXPECT_EQ(Value("SELECT NDfhDenno FROM NDfh WHERE NDfhID = " + std::to_string(current)).ToI4(),
            stored.number);
  EXPECT_TRUE(LockableByAnotherProcess(current));

  // Loaded again, it reads back as registered; unchanged, it counts as unchanged.
  CJ6360Doc again;
  Prepare(again);
  ASSERT_TRUE(again.LoadSlip(oldId, 0));
  EXPECT_EQ(again.working().lines[0].NDfSuryo, Currency::Int(9));
  EXPECT_EQ(again.IsModified(), 0);
}

TEST_F(StoredSlipRegistrationTest, AnUpdateOfASlipChangedMeanwhileIsRefusedLoggedAndUnlocked) {
  const j6360::RegisteredSlip stored = Store(4);
  const int32_t oldId = OldIdOf(stored.id);
  CJ6360Doc doc;
  ASSERT_NO_FATAL_FAILURE(LoadToChange(doc, 0, stored.id));
  ASSERT_EQ(doc.GetEditMode(), 1);
  // Another screen registers a newer version meanwhile (as a screen without locks could).
  {
    CJ6360Doc other;
    Prepare(other);
    ASSERT_TRUE(other.LoadSlip(0, stored.id));
    ChangeQuantity(other, 6);
    EXPECT_EQ(other.RegisterSlip(true), 1);
  }
  const int32_t newer = CurrentId(oldId);
  ASSERT_NE(newer, stored.id);
  answers.boxes.clear();
  ChangeQuantity(doc, 9);
  EXPECT_EQ(doc.RegisterSlip(true), 1);
  // The server's refusal is shown and logged; the newer version stays as it was committed.
  ASSERT_EQ(answers.boxes.size(), 1u);
  EXPECT_FALSE(answers.boxes[0].text.empty());
  EXPECT_EQ(CurrentId(oldId), newer);
  EXPECT_EQ(StoredQuantity(newer, 0), Currency::Int(6));
  EXPECT_TRUE(std::filesystem::exists(j6360::FailureLogPath()));
  EXPECT_TRUE(LockableByAnotherProcess(stored.id));
}

TEST_F(StoredSlipRegistrationTest, AnApprovedSlipSendsItsArrivalDateAlone) {
  const j6360::RegisteredSlip first = Store(4);
  // Approve it as the clerk, through the front.
  {
    CJ6360Doc doc;
    ASSERT_NO_FATAL_FAILURE(LoadToChange(doc, 0, first.id));
    doc.SetApproveRequest(true);
    ChangeQuantity(doc, 5);
    ASSERT_EQ(doc.RegisterSlip(true), 1);
    ASSERT_TRUE(answers.boxes.empty()) << answers.boxes[0].text;
  }
  const int32_t oldId = OldIdOf(first.id);
  const int32_t approved = CurrentId(oldId);
  ASSERT_GT(
      Value("SELECT NDfhCheckDate FROM NDfh WHERE NDfhID = " + std::to_string(approved)).ToI4(), 0);
  CJ6360Doc doc;
  ASSERT_NO_FATAL_FAILURE(LoadToChange(doc, oldId, 0));
  EXPECT_EQ(doc.GetEditMode(), 9);
  doc.working().header.NDfhYmd3 = 20240520;
  ChangeQuantity(doc, 8);
  EXPECT_EQ(doc.RegisterSlip(true), 1);
  const int32_t current = CurrentId(oldId);
  // Whatever the server answered, the lines were not sent: the quantity stays.
  EXPECT_EQ(StoredQuantity(current, 0), Currency::Int(5));
  if (answers.boxes.empty()) {
    EXPECT_EQ(Value("SELECT NDfhYmd3 FROM NDfh WHERE NDfhID = " + std::to_string(current)).ToI4(),
              20240520);
  } else {
    // A refusal comes as the server's text with an information icon.
    EXPECT_EQ(answers.boxes[0].type & ui::MB_ICONINFORMATION, ui::MB_ICONINFORMATION);
  }
  EXPECT_EQ(doc.LastRegisteredId(), 0);
}

TEST_F(StoredSlipRegistrationTest, ASlipRegisteredAtOnceIsStoredAfterThoseQueuedBeforeIt) {
  CJ6360Doc doc;
  Prepare(doc);
  doc.StartRegistWorker();
  const auto fill = [&](int quantity) {
    doc.ClearSlip();
    auto& header = doc.working().header;
    header.NDfhYmd1 = header.NDfhYmd2 = header.NDfhInputDate = 20240515;
    header.NDfhLink1OldID = sample::kCustomerTokyo;
    header.NDfhTanOldID = sample::kEmployeeYamada;
    header.NDfhBmnOldID = sample::kDepartmentSales;
    header.NDfhTax = 1;
    Line(doc, 0, sample::kProductNotebook, "P006", quantity, 150, "0.1", "10");
    ChangeQuantity(doc, quantity);
  };
  for (int i = 1; i <= 5; ++i) {
    fill(i);
    ASSERT_EQ(doc.RegisterSlip(false), 1);
  }
  fill(6);
  ASSERT_EQ(doc.RegisterSlip(true), 1);
  doc.WaitRegistThread();
  std::vector<int64_t> amounts;
  auto rows = session().Prepare("SELECT NDfhKingaku1 FROM NDfh ORDER BY NDfhID");
  while (rows.Step())
    amounts.push_back(rows.Get(0).ToCy().ToInt64() / 150);
  EXPECT_EQ(amounts, (std::vector<int64_t>{1, 2, 3, 4, 5, 6}));
}

}  // namespace

namespace {

using vexlink::ChkDenResultEnum;

TEST(SlipChecks, TheAccountingLinkIsAskedAboutTheHeaderAndTheLinesThatPost) {
  j6360::SalesSlip slip;
  slip.header.NDfhDenku = 2;
  slip.header.NDfhLink1OldID = 1001;
  std::array<int32_t, j6360::SalesSlip::kLines> used{};
  slip.lines[0] = {};
  slip.lines[0].NDfMkbn = 0;
  slip.lines[0].NDfKu = 1;
  slip.lines[0].NDfNSmsmOldID = 3006;
  used[0] = 1;
  slip.lines[1].NDfMkbn = 4;  // a line of kind 4 never posts
  used[1] = 1;
  slip.lines[2].NDfNJucdID = 77;  // unused, but from an order-received line
  slip.lines[2].NDfMkbn = 1;
  slip.lines[2].NDfKu = 3;
  for (const auto& [basis, flag] : {std::pair{0, 0}, {1, 1}, {2, 1}, {3, 0}}) {
    slip.header.NDfhKijun = static_cast<int16_t>(basis);
    const auto entries = j6360::SlipChecks::AccountingEntries(slip, used);
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].isHeader, 1);
    EXPECT_EQ(entries[0].slipClass, 2);
    EXPECT_EQ(entries[0].lineKind, -1);
    EXPECT_EQ(entries[1].isHeader, 0);
    EXPECT_EQ(entries[1].slipClass, -1);
    EXPECT_EQ(entries[1].product, 3006);
    EXPECT_EQ(entries[2].lineKind, 1);
    EXPECT_EQ(entries[2].lineClass, 3);
    for (const auto& entry : entries) {
      EXPECT_EQ(entry.slipGroup, 1);
      EXPECT_EQ(entry.partner, 1001);
      EXPECT_EQ(entry.revenueBasis, flag) << basis;
      EXPECT_EQ(entry.account, -1);
      EXPECT_EQ(entry.otherClass, -1);
    }
  }
  using R = std::vector<ChkDenResultEnum>;
  EXPECT_TRUE(j6360::SlipChecks::AccountingLinkAccepts(R{vexlink::kUnchecked, vexlink::kSetUp}));
  EXPECT_FALSE(j6360::SlipChecks::AccountingLinkAccepts(R{vexlink::kSetUp, vexlink::kMissing}));
  EXPECT_TRUE(j6360::SlipChecks::AccountingLinkAccepts(R{vexlink::kMissing, vexlink::kNotLinked}));
}

TEST_F(StoredSlipRegistrationTest, ChecksBeforeRegistrationGiveTheReasonsText) {
  std::string message;
  CJ6360Doc doc;
  Prepare(doc);
  EXPECT_EQ(doc.PrepareRegist(false, &message), 0);
  EXPECT_EQ(message, "明細が入力されていません。");
  // A line marked for a correction shipment is no empty slip.
  doc.GetRowPtr(0)->NDfSiji = 9;
  message.clear();
  const int correction = doc.PrepareRegist(false, &message);
  EXPECT_NE(message, "明細が入力されていません。");
  EXPECT_EQ(correction, message.empty() ? 1 : 0);

  // A stored slip loaded and left as it was is not registered again; changed, it is.
  const j6360::RegisteredSlip stored = Store(4);
  CJ6360Doc loaded;
  Prepare(loaded);
  ASSERT_TRUE(loaded.LoadSlip(0, stored.id));
  EXPECT_EQ(loaded.PrepareRegist(true, &message), 0);
  EXPECT_EQ(message, "伝票が変更されていません。");
  ChangeQuantity(loaded, 5);
  message.clear();
  EXPECT_EQ(loaded.PrepareRegist(true, &message), 1) << message;

  // Totals beyond the range.
  loaded.GetRowPtr(0)->NDfKingaku = Currency::Int(9'999'999'999);
  loaded.GetRowPtr(1)->NDfKingaku = Currency::Int(9'999'999'999);
  EXPECT_EQ(loaded.PrepareRegist(true, &message), 0);
  EXPECT_EQ(message, "伝票の合計が計算できる範囲を超えています。");
  EXPECT_TRUE(answers.boxes.empty());
}

}  // namespace

namespace {

TEST_F(StoredSlipRegistrationTest, ACopiedSlipIsANewSlipWithTheSameLinesAndNoTiesOrLocks) {
  const j6360::RegisteredSlip stored = Store(4);
  CJ6360Doc doc;
  ASSERT_NO_FATAL_FAILURE(LoadToChange(doc, 0, stored.id));
  ASSERT_EQ(doc.GetEditMode(), 1);
  const j6360::SalesSlip loaded = doc.working();
  ui::UserProfile::SetLoginUserId("suzuki");
  doc.CopySlip();
  ui::UserProfile::SetLoginUserId("yamada");
  const auto& header = doc.working().header;
  EXPECT_EQ(doc.GetEditMode(), 0);
  EXPECT_EQ(header.NDfhID, 0);
  EXPECT_EQ(header.NDfhOldID, 0);
  EXPECT_EQ(header.NDfhDenno, 0);
  EXPECT_EQ(header.NDfhCheckDate, 0);
  EXPECT_TRUE(header.NDfhCheckUserID.empty());
  EXPECT_EQ(header.NDfhInputUserID.Utf8(), "suzuki");
  EXPECT_EQ(header.NDfhKingaku1, loaded.header.NDfhKingaku1);
  for (int n : {0, 1}) {
    const auto& line = doc.working().lines[n];
    EXPECT_EQ(line.NDfNSmsmOldID, loaded.lines[n].NDfNSmsmOldID);
    EXPECT_EQ(line.NDfSuryo, loaded.lines[n].NDfSuryo);
    EXPECT_EQ(line.NDfKingaku, loaded.lines[n].NDfKingaku);
    EXPECT_NE(loaded.lines[n].NDfID, 0);
    EXPECT_EQ(line.NDfID, 0);
    EXPECT_EQ(line.NDfNHedID, 0);
  }
  EXPECT_EQ(doc.IsModified(), 1);
  EXPECT_EQ(doc.GetRlockNDfId(), 0);
  EXPECT_TRUE(LockableByAnotherProcess(stored.id));

  // Registered, it is a second slip; the first stays as it was.
  doc.NumberLines();
  ASSERT_EQ(doc.RegisterSlip(true), 1);
  EXPECT_TRUE(answers.boxes.empty()) << answers.boxes[0].text;
  const int32_t copy = doc.LastRegisteredId();
  ASSERT_NE(copy, 0);
  EXPECT_NE(copy, stored.id);
  EXPECT_NE(Value("SELECT NDfhDenno FROM NDfh WHERE NDfhID = " + std::to_string(copy)).ToI4(),
            stored.number);
  EXPECT_EQ(StoredQuantity(copy, 0), Currency::Int(4));
  EXPECT_EQ(StoredQuantity(stored.id, 0), Currency::Int(4));
}

}  // namespace

namespace {

TEST_F(SlipLoadingTest, APastedLineGoesThroughTheProductLookupOfATypedOne) {
  const j6360::RegisteredSlip stored = Store(4);
  CJ6360Doc doc;
  Prepare(doc);
  ASSERT_TRUE(doc.LoadSlip(0, stored.id));
  // A clerk who sees costs copies them with the lines.
  doc.SetUserAuthorityArari(1);
  std::u16string text;
  doc.AppendDetailLineText(text, 0, nullptr);
  doc.AppendDetailLineText(text, 3, nullptr);
  // Pasted back as lines 5 and 6: equal to what was copied, but for the links a new line drops
  // and what the text does not carry, which the empty line it lands on keeps.
  const j6360::SalesSlipLine empty = *doc.GetRowPtr(5);
  ASSERT_EQ(doc.ReadDetailLineText(text, 5, 0), 1);
  ASSERT_EQ(doc.ReadDetailLineText(text, 6, 1), 1);
  for (const auto& [pasted, copied] : {std::pair{5, 0}, {6, 3}}) {
    SCOPED_TRACE(pasted);
    j6360::SalesSlipLine expected = *doc.GetRowPtr(copied);
    expected.NDfID = expected.NDfNJucdID = expected.NDfDfID = expected.NDfNSykdID = 0;
    expected.NDfSumiFlg = expected.NDfConditionClass = 0;
    expected.NDfEda = empty.NDfEda;
    expected.NDfKo = empty.NDfKo;
    expected.NDfAccountOldID = empty.NDfAccountOldID;
    expected.NDfProgramClass = empty.NDfProgramClass;
    expected.NDfTankaFlag = empty.NDfTankaFlag;
    expected.NDfSiji = empty.NDfSiji;
    expected.NDfPj1Name = empty.NDfPj1Name;
    expected.NDfPj2Name = empty.NDfPj2Name;
    expected.NDfPJ3Name = empty.NDfPJ3Name;
    expected.NDfInt1 = expected.NDfInt2 = expected.NDfInt3 = expected.NDfInt4 = expected.NDfInt5 =
        0;
    expected.NDfMoney1 = expected.NDfMoney2 = expected.NDfMoney3 = expected.NDfMoney4 =
        expected.NDfMoney5 = Currency();
    expected.NDfChar1 = empty.NDfChar1;
    expected.NDfChar2 = empty.NDfChar2;
    expected.NDfChar3 = empty.NDfChar3;
    expected.NDfHanExphID = empty.NDfHanExphID;
    EXPECT_EQ(Differences(*doc.GetRowPtr(pasted), expected), std::vector<std::string>{});
  }
  EXPECT_TRUE(answers.boxes.empty());

  // A product the text names by another code, or one that does not exist, is refused: the line
  // stays empty.
  struct Case {
    const char16_t* from;
    const char16_t* to;
  };
  for (const Case c : {Case{u"\tP006\t", u"\tP001\t"}, Case{u"\t3006\tP006", u"\t9999\tP006"}}) {
    std::u16string edited = text.substr(0, text.find(u'\n') + 1);
    const size_t at = edited.find(c.from);
    ASSERT_NE(at, std::u16string::npos);
    edited.replace(at, std::u16string_view(c.from).size(), c.to);
    answers.boxes.clear();
    EXPECT_EQ(doc.ReadDetailLineText(edited, 7, 0), 0);
    EXPECT_EQ(doc.GetRowPtr(7)->NDfNSmsmOldID, 0);
    ASSERT_EQ(answers.boxes.size(), 1u);
    EXPECT_NE(answers.boxes[0].text.find("貼り付けた行の商品"), std::string::npos);
  }

  // A user who does not see costs gets the product master's cost, whatever the text says.
  session().Execute("UPDATE NSmsm SET NSmsmGen = 1234000 WHERE NSmsmOldID = " +
                    std::to_string(sample::kProductNotebook));
  CJ6360Doc hidden;
  Prepare(hidden);
  ASSERT_TRUE(hidden.LoadSlip(0, stored.id));
  ASSERT_EQ(hidden.UserAuthorityArari(), 0);
  ASSERT_EQ(hidden.ReadDetailLineText(text, 5, 0), 1);
  EXPECT_EQ(hidden.GetRowPtr(5)->NDfGentan, Currency::Text("123.4"));
}

}  // namespace

namespace {

TEST_F(SlipLoadingTest, EarlierPricesAndWarehousesComeFromTheServers) {
  CJ6360Doc doc;
  Prepare(doc);
  doc.working().header.NDfhLink1OldID = sample::kCustomerTokyo;
  doc.working().header.NDfhYmd1 = 20240515;
  doc.GetRowPtr(0)->NDfNSmsmOldID = sample::kProductNotebook;
  EXPECT_TRUE(doc.GetDispPrice(0).empty());
  for (int i = 1; i <= 7; ++i)
    Store(1, 100 + i);
  const auto prices = doc.GetDispPrice(0);
  // The server chooses which earlier lines (same-day sales count once); the dialog gets at most
  // five of them.
  ASSERT_FALSE(prices.empty());
  EXPECT_LE(prices.size(), 5u);
  EXPECT_EQ(prices[0].saleDate, 20240515);
  EXPECT_EQ(prices[0].tax, u"抜");
  for (const auto& price : prices) {
    EXPECT_GT(price.price, Currency::Int(100));
    EXPECT_LT(price.price, Currency::Int(108));
  }

  EXPECT_EQ(doc.GetWarehouseOldID(u"0000"), sample::kWarehouseMain);
  EXPECT_THROW(doc.GetWarehouseOldID(u"9999"), com::ComError);
  std::u16string warehouse = u"unchanged";
  EXPECT_FALSE(doc.GetOrganisationWarehouseCode(warehouse, u"999"));
  EXPECT_EQ(warehouse, u"unchanged");
  EXPECT_TRUE(answers.boxes.empty());
}

}  // namespace

namespace {

TEST_F(SlipLoadingTest, TheLastSlipsLinesAndTheLatestMastersComeIntoTheSlipOnTheForm) {
  CJ6360Doc doc;
  Prepare(doc);
  int message = 0;
  EXPECT_EQ(doc.LoadPrevSlipRows(&message), 0);
  EXPECT_EQ(message, 1788);
  Store(3);
  Store(6);  // the newest of this user
  session().Execute(
      "UPDATE NDfh SET NDfhInputUserID = 'suzuki' WHERE NDfhID = (SELECT "
      "MAX(NDfhID) FROM NDfh)");
  Store(9);
  session().Execute(
      "UPDATE NDfh SET NDfhInputUserID = 'suzuki' WHERE NDfhID = (SELECT "
      "MAX(NDfhID) FROM NDfh)");
  doc.working().header.NDfhTekmei.AssignUtf8("typed");
  message = 0;
  ASSERT_EQ(doc.LoadPrevSlipRows(&message), 1);
  EXPECT_EQ(message, 0);
  // yamada's newest is the first slip: its lines, the header as typed.
  EXPECT_EQ(doc.working().lines[0].NDfSuryo, Currency::Int(3));
  EXPECT_EQ(doc.working().header.NDfhTekmei.Utf8(), "typed");
  EXPECT_EQ(doc.usedRows(), 2);

  // The refresh keeps the lines: the server answers them with the masters of today.
  ASSERT_EQ(doc.LoadLatestMasters(), 1) << (answers.boxes.empty() ? "" : answers.boxes[0].text);
  EXPECT_EQ(doc.working().lines[0].NDfNSmsmOldID, sample::kProductNotebook);
  EXPECT_EQ(doc.working().lines[0].NDfSuryo, Currency::Int(3));
  EXPECT_EQ(doc.usedRows(), 2);
  EXPECT_TRUE(answers.boxes.empty());
}

// The refresh sends every line that holds a product, as it stands: a product typed without its
// quantity yet, and a line not instructed for shipment, come back as they were sent.
TEST_F(SlipLoadingTest, TheRefreshKeepsLinesWithoutAQuantityAndTheirInstructions) {
  CJ6360Doc doc;
  Prepare(doc);
  auto& header = doc.working().header;
  header.NDfhYmd1 = header.NDfhYmd2 = 20240515;
  sales_test::PutCustomerC001(header);
  Line(doc, 0, sample::kProductNotebook, "P006", 3, 150, "0.1", "10");
  Line(doc, 2, sample::kProductTea, "P002", 0, 120, "0.08", "18");
  Line(doc, 4, sample::kProductNotebook, "P006", 5, 150, "0.1", "10");
  doc.GetRowPtr(4)->NDfSiji = 9;
  doc.UpdateRowUsed(4);
  ASSERT_EQ(doc.LoadLatestMasters(), 1) << (answers.boxes.empty() ? "" : answers.boxes[0].text);
  const auto& lines = doc.working().lines;
  EXPECT_EQ(lines[0].NDfNSmsmOldID, sample::kProductNotebook);
  EXPECT_EQ(lines[2].NDfNSmsmOldID, sample::kProductTea);
  EXPECT_EQ(lines[2].NDfSuryo, Currency());
  EXPECT_EQ(lines[4].NDfNSmsmOldID, sample::kProductNotebook);
  EXPECT_EQ(lines[4].NDfSuryo, Currency::Int(5));
  EXPECT_EQ(lines[4].NDfSiji, 9);
  // Neither the line without a quantity nor the one not instructed counts.
  EXPECT_EQ(doc.usedRows(), 1);
  EXPECT_EQ(doc.IsModified(), 1);
  EXPECT_TRUE(answers.boxes.empty());
}

}  // namespace

namespace {

TEST_F(SlipLoadingTest, ReferencePricesComeInTheLinesTaxTreatmentAndDecimals) {
  // Amounts are stored in ten-thousandths.
  session().Execute(
      "UPDATE NSmsm SET NSmsmHyo = 2000000, NSmsmBai1 = 1800000, NSmsmBai2 = 0, NSmsmGen = "
      "1000000, NSmsmKomi = 0 WHERE NSmsmOldID = " +
      std::to_string(sample::kProductNotebook));
  CJ6360Doc doc;
  Prepare(doc);
  auto& header = doc.working().header;
  header.NDfhYmd1 = 20240515;
  header.NDfhNTmsmKake = 850;
  header.NDfhNTmsmHasu = 0;
  j6360::SalesSlipLine* line = doc.GetRowPtr(0);
  line->NDfNSmsmScd.AssignUtf8("P006");
  line->NDfTaxRate = line->NDfTaxRateShi = Currency::Text("0.1");
  line->NDfTketa = 0;
  CJ6360Doc::RateCalcData data;
  // A tax-excluded line takes the prices as they stand.
  line->NDfKomi = 0;
  ASSERT_EQ(doc.GetRateCalcData(0, data), 1);
  EXPECT_EQ(data.rate, 850);
  EXPECT_EQ(data.standardPrice, Currency::Int(200));
  EXPECT_EQ(data.sellingPrices[0], Currency::Int(180));
  EXPECT_EQ(data.cost, Currency::Int(100));
  // A tax-included line gets them with their tax.
  line->NDfKomi = 1;
  ASSERT_EQ(doc.GetRateCalcData(0, data), 1);
  EXPECT_EQ(data.standardPrice, Currency::Int(220));
  EXPECT_EQ(data.sellingPrices[0], Currency::Int(198));
  EXPECT_EQ(data.sellingPrices[1], Currency());
  EXPECT_EQ(data.cost, Currency::Int(110));
  // A product whose prices include the tax, on a tax-excluded line: the tax taken out, rounded
  // down by the customer's setting.
  session().Execute("UPDATE NSmsm SET NSmsmKomi = 1 WHERE NSmsmOldID = " +
                    std::to_string(sample::kProductNotebook));
  line->NDfKomi = 0;
  ASSERT_EQ(doc.GetRateCalcData(0, data), 1);
  EXPECT_EQ(data.standardPrice, Currency::Int(182));
  EXPECT_EQ(data.sellingPrices[0], Currency::Int(164));
  // No such product.
  line->NDfNSmsmScd.AssignUtf8("NONE");
  EXPECT_EQ(doc.GetRateCalcData(0, data), 0);
  EXPECT_EQ(data.standardPrice, Currency());
  EXPECT_TRUE(answers.boxes.empty());
}

}  // namespace
