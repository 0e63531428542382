// Loading a stored slip: where it is found, and the rights, state and journal words its state
// gives, per kind family, current and past, closed and open, with and without journal slips.
#include <gtest/gtest.h>

#include "NDfReadFixture.h"

namespace {

using namespace ndfread_test;
using namespace nuvndfregist;

using SlipLoading = NDfReadTest;
using SlipStates = NDfReadTest;

// A journal slip of the accounting side; approved when `checkDate` is not 0.
int32_t JournalSlip(int32_t checkDate, int16_t conditionClass = 0) {
  // The id of the new row is what a slip header stores in NDfhDfhID or NDfhDfhID2 to point at its
  // journal slip. A condition class of 9 makes the journal slip a deleted one.
  return NDfReadTest::InsertRow("Dfh", {{"DfhJournalDate", L(20240215)},
                                        {"DfhKingaku", M("1100")},
                                        {"DfhInputUserID", T("admin")},
                                        {"DfhCheckDate", L(checkDate)},
                                        {"DfhConditionClass", S(conditionClass)}});
}

// Gives NewHeader a partner that suits the kind: a supplier for purchases and payments, a customer
// for the rest, including goods issues.
int32_t PartnerOf(int16_t kind) {
  if (kind == 10 || kind == 20)
    return sample::kSupplierHokkaido;
  // A transfer has no partner, so its header carries 0.
  if (kind == 70)
    return 0;
  return sample::kCustomerOsaka;
}

// Each row sets the closing date, writes its journal slips, then the slip that points at them, and
// reads that slip back. The order matters, because the header needs the ids of the journal slips.
TEST_F(SlipStates, WordsFollowKindPlaceClosingAndJournal) {
  // The sample closes slips and journals up to 2024-01-31; the caller may change and approve.
  enum Journal { kNone, kOpen, kApproved, kSecondApproved, kDeleted };
  struct Row {
    const char* name;
    int16_t kind;
    bool past;
    int32_t date;
    // Written to CompLast before the slip is read; 0 stands for no journal closing at all.
    int32_t journalClose;
    Journal journal;
    // Expected in NDfhPast: 0 for an open current slip, 1 for a past one, 2 when slip and journal
    // are both closed, 3 when only the slip is. Past wins over closed, so a past slip in a closed
    // month still gives 1.
    int16_t mode;
    // Bits that add up: a closed slip gives 0x80, a closed journal 0x08 and a past slip 0x10. A
    // past slip of 20240110 with both closings has 0x80 + 0x08 + 0x10 = 0x98.
    int32_t state;
    // 0x100 without a journal slip, 0 with an open one, 0x4 with an approved one and 0x1 with a
    // deleted one. An approved second journal gives 0x200 on a sale but 0x4 on a purchase. A past
    // slip that has a journal gives 0, even though the journal is approved.
    int32_t journalWord;
  };
  // The closing day itself is closed: a sale of 20240131 gives 0x88. Goods issues and transfers of
  // 20240115 stay at state 0 although the closing date is later, because closing does not apply to
  // those kinds.
  const Row rows[] = {
      {"sales, open", 50, false, 20240215, 20240131, kNone, 0, 0, 0x100},
      {"sales on the closing day", 50, false, 20240131, 20240131, kNone, 2, 0x88, 0x100},
      {"sales, slip closed only", 50, false, 20240115, 20231231, kNone, 3, 0x80, 0x100},
      {"sales, no journal closing", 50, false, 20240115, 0, kNone, 3, 0x80, 0x100},
      {"sales, past", 50, true, 20240215, 20240131, kNone, 1, 0x10, 0x100},
      {"sales, past and closed", 50, true, 20240110, 20240131, kNone, 1, 0x98, 0x100},
      {"sales, journal open", 50, false, 20240215, 20240131, kOpen, 0, 0, 0},
      {"sales, journal approved", 50, false, 20240215, 20240131, kApproved, 0, 0, 0x4},
      {"sales, second journal approved", 50, false, 20240215, 20240131, kSecondApproved, 0, 0,
       0x200},
      {"sales, journal deleted", 50, false, 20240215, 20240131, kDeleted, 0, 0, 0x1},
      {"sales, past with journal", 50, true, 20240215, 20240131, kApproved, 1, 0x10, 0},
      {"purchase, open", 10, false, 20240215, 20240131, kNone, 0, 0, 0x100},
      {"purchase, second journal approved", 10, false, 20240215, 20240131, kSecondApproved, 0, 0,
       0x4},
      {"payment, closed", 20, false, 20240115, 20240131, kNone, 2, 0x88, 0x100},
      {"payment, past", 20, true, 20240215, 20240131, kNone, 1, 0x10, 0x100},
      {"deposit, open", 60, false, 20240301, 20240131, kApproved, 0, 0, 0x4},
      {"deposit, closed", 60, false, 20240105, 20231231, kNone, 3, 0x80, 0x100},
      {"goods issue, no closing", 30, false, 20240115, 20240131, kNone, 0, 0, 0x100},
      {"goods issue, past", 30, true, 20240115, 20240131, kNone, 1, 0x10, 0x100},
      {"transfer, no closing", 70, false, 20240115, 20240131, kNone, 0, 0, 0x100},
  };
  // Past slips are stored under an id that the test chooses, while WriteSlip answers the id of a
  // current one.
  int32_t pastId = 70000;
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Set again for every row, as the value of the row before would otherwise stay in the table.
    Execute("UPDATE CompLast SET CompLastSiwakeCloseDate = ?", {L(row.journalClose)});
    // An id left at 0 means that the header points at no journal slip.
    int32_t first = 0;
    int32_t second = 0;
    switch (row.journal) {
      case kNone:
        break;
      case kOpen:
        first = JournalSlip(0);
        break;
      case kApproved:
        first = JournalSlip(20240220);
        break;
      case kSecondApproved:
        // The first journal stays open, so the approval in the expected word can come only from
        // the second.
        first = JournalSlip(0);
        second = JournalSlip(20240220);
        break;
      case kDeleted:
        first = JournalSlip(0, 9);
        break;
    }
    auto header = NewHeader(row.kind, row.date, PartnerOf(row.kind),
                            {{"NDfhDfhID", L(first)}, {"NDfhDfhID2", L(second)}});
    auto lines = NewLines();
    AddLine(*lines, row.kind, sample::kProductTea);
    int32_t oldId = 0;
    if (row.past) {
      oldId = ++pastId;
      WritePastSlip(*header, *lines, oldId);
    } else {
      oldId = WriteSlip(*header, *lines);
    }

    const ReadBack back = ReadByOldId(oldId, row.kind);
    // Fatal, since the checks below read a header and lines that a failed call does not deliver.
    ASSERT_EQ(back.hr, com::S_OK) << (back.error ? back.error->description : "");
    // Stays 7 in every row: closing and the past table show in the state word and the mode, not in
    // the rights.
    EXPECT_EQ(back.rights, L(7));
    EXPECT_EQ(back.state, L(row.state));
    EXPECT_EQ(back.journal, L(row.journalWord));
    EXPECT_EQ(back.H("NDfhPast"), S(row.mode));
    // The slip is the first of its history, so its own id and the history id are the same.
    EXPECT_EQ(back.H("NDfhID"), L(oldId));
    EXPECT_EQ(back.Lines()->RecordCount(), 1);
  }
}

TEST_F(SlipStates, RightsFollowTheCallerAndTheKindsProgram) {
  // admin may do all; yamada changes everything and approves sales slips (program 12) only;
  // suzuki only changes; guest has no rights at all.
  struct Row {
    const char* caller;
    int16_t kind;
    // Bits for view (1), change (2) and approve (4): the guest has 1, a caller who may only change
    // 1 + 2 = 3, and one who may do all 7.
    int32_t rights;
    // Names what the caller lacks: 0x40 without approval, and 0x42 when the right to change is
    // missing too.
    int32_t state;
  };
  // The rights belong to the kind's program and not to the caller alone: yamada gets 7 on kind 50
  // but 3 on kinds 60 and 10.
  const Row rows[] = {
      {"admin", 60, 7, 0},     {"yamada", 50, 7, 0},    {"yamada", 60, 3, 0x40},
      {"yamada", 10, 3, 0x40}, {"suzuki", 50, 3, 0x40}, {"guest", 50, 1, 0x42},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string(row.caller) + " kind " + std::to_string(row.kind));
    auto header = NewHeader(row.kind, 20240215, PartnerOf(row.kind));
    auto lines = NewLines();
    const int32_t oldId = WriteSlip(*header, *lines);
    nuvo_test::AddSiteUser(row.caller);
    // Switched just before the read, so the rights that come back are those of this row's caller.
    complus::testing::SetCallerAccountName(row.caller);
    const ReadBack back = ReadByOldId(oldId, row.kind);
    ASSERT_EQ(back.hr, com::S_OK);
    EXPECT_EQ(back.rights, L(row.rights));
    EXPECT_EQ(back.state, L(row.state));
  }
}

TEST_F(SlipLoading, HistoryIdFindsTheCurrentVersionAndAnIdFindsAnyVersion) {
  // The slip numbers 11 and 12 show below which version was read.
  auto first = NewHeader(50, 20240215, sample::kCustomerOsaka, {{"NDfhDenno", L(11)}});
  auto firstLines = NewLines();
  const int32_t oldId = WriteSlip(*first, *firstLines);
  // Marks the first version as corrected, which leaves the second as the only current one in the
  // history.
  Execute("UPDATE NDfh SET NDfhConditionClass = 10 WHERE NDfhID = ?", {L(oldId)});
  auto second =
      NewHeader(50, 20240215, sample::kCustomerOsaka,
                {{"NDfhDenno", L(12)}, {"NDfhOldID", L(oldId)}, {"NDfhPrevID", L(oldId)}});
  auto secondLines = NewLines();
  const int32_t currentId = WriteSlip(*second, *secondLines);

  const ReadBack current = ReadByOldId(oldId, 50);
  ASSERT_EQ(current.hr, com::S_OK);
  // The history id was asked for, yet the newer row with its own id answers.
  EXPECT_EQ(current.H("NDfhID"), L(currentId));
  EXPECT_EQ(current.H("NDfhDenno"), L(12));
  EXPECT_EQ(current.rights, L(7));

  // The corrected version, named by its own id: view only.
  const ReadBack corrected = Read(0, oldId, 50);
  ASSERT_EQ(corrected.hr, com::S_OK);
  EXPECT_EQ(corrected.H("NDfhDenno"), L(11));
  EXPECT_EQ(corrected.rights, L(1));
  // The same caller had rights 7 on the current version, so the view-only right comes from the
  // version and not from the user.
  EXPECT_EQ(corrected.state, L(0x1));

  // Another kind's slip of that history is not this one.
  EXPECT_EQ(ReadByOldId(oldId, 60).hr, NDFREG_E_RSCOUNT);
}

TEST_F(SlipLoading, SlipInNeitherTableIsRefusedNamingItsKey) {
  // Taken before the refusals, to be compared with the count after them.
  const int64_t logged = ErrorLogCount();
  struct Row {
    int32_t oldId;
    int32_t id;
    const char* message;
  };
  // The message names the key that was used: OldID when a history id was given, ID when the slip
  // was asked for by its own id.
  const Row rows[] = {{424242, 0, "伝票が見つかりません。(伝票区分:50, OldID:424242)"},
                      {0, 515151, "伝票が見つかりません。(伝票区分:50, ID:515151)"}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.message);
    const ReadBack back = Read(row.oldId, row.id, 50);
    EXPECT_EQ(back.hr, NDFREG_E_RSCOUNT);
    ASSERT_TRUE(back.error.has_value());
    EXPECT_EQ(back.error->description, row.message);
    EXPECT_EQ(back.error->source, kProgIdNUVONDfRead);
    EXPECT_EQ(back.error->guid, kClsidNUVONDfRead);
    // All five outputs must stay empty, so a caller cannot take half an answer for a slip.
    for (const Variant* out : {&back.rights, &back.state, &back.journal, &back.header, &back.lines})
      EXPECT_TRUE(out->IsEmpty()) << out->Describe();
  }
  EXPECT_EQ(ErrorLogCount(), logged);  // the reader's own refusals are not logged
}

TEST_F(SlipLoading, LinesComeInLineOrderAndFromThePastWhenTheCurrentHasNone) {
  auto header = NewHeader(50, 20240215, sample::kCustomerOsaka);
  auto lines = NewLines();
  // Written out of order, so that 1, 2, 3 in the answer can only come from sorting by NDfEda.
  for (const int16_t number : {3, 1, 2})
    AddLine(*lines, 50, sample::kProductTea, {{"NDfEda", S(number)}});
  const int32_t id = WriteSlip(*header, *lines);
  ReadBack back = ReadByOldId(id, 50);
  ASSERT_EQ(back.hr, com::S_OK);
  auto read = back.Lines();
  ASSERT_EQ(read->RecordCount(), 3);
  for (int16_t number = 1; number <= 3; ++number, read->MoveNext())
    EXPECT_EQ(read->GetValue("NDfEda"), S(number));

  // A current header whose lines were moved to the past table.
  auto moved = NewHeader(50, 20240215, sample::kCustomerOsaka);
  auto none = NewLines();
  const int32_t movedId = WriteSlip(*moved, *none);
  auto pastLines = NewLines();
  // The line is stored without WriteSlip, so it has to name its header itself, and it brings its
  // own id because the insert below keeps ids.
  AddLine(*pastLines, 50, sample::kProductJuice, {{"NDfNHedID", L(movedId)}, {"NDfID", L(1)}});
  pastLines->MoveFirst();
  database::TableWriter(session(), database::SchemaCatalogue::Instance().Table("OldNDf"))
      .Insert(*pastLines, database::TableWriter::Ids::Keep);
  back = ReadByOldId(movedId, 50);
  ASSERT_EQ(back.hr, com::S_OK);
  ASSERT_EQ(back.Lines()->RecordCount(), 1);
  // Only the past line was written with this product, so it shows where the line came from.
  EXPECT_EQ(back.Lines()->GetValue("NDfNSmsmOldID"), L(sample::kProductJuice));
  EXPECT_EQ(back.H("NDfhPast"), S(0));  // the header is current
}

TEST_F(SlipLoading, TransferReadsItsLinesOfKind71) {
  auto header = NewHeader(70, 20240215, 0);
  auto lines = NewLines();
  // Added for kind 70, but stored and read back as line kind 71.
  AddLine(*lines, 70, sample::kProductPen);
  AddLine(*lines, 70, sample::kProductNotebook);
  const int32_t id = WriteSlip(*header, *lines);
  // A stray line of kind 70 under the same header is no line of the transfer.
  auto stray = NewLines();
  // Built as a sales line and then overridden: kind 70 and the header id are the only things that
  // tie it to the transfer. Two lines in the answer, not three, prove that the kind is checked as
  // well.
  AddLine(*stray, 50, sample::kProductTea, {{"NDfDkbn", S(70)}, {"NDfNHedID", L(id)}});
  stray->MoveFirst();
  database::TableWriter(session(), database::SchemaCatalogue::Instance().Table("NDf"))
      .Insert(*stray);

  const ReadBack back = ReadByOldId(id, 70);
  ASSERT_EQ(back.hr, com::S_OK);
  auto read = back.Lines();
  ASSERT_EQ(read->RecordCount(), 2);
  EXPECT_EQ(read->GetValue("NDfDkbn"), S(71));
}

}  // namespace
