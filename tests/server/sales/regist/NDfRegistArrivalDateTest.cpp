// Setting, changing and clearing the arrival date of a stored sales slip through the registering
// class as a client calls it, on the sample company (terms up to 2026-03-31, journal closed up to
// 2024-01-31): every refusal and the success come back as a business result of a call that
// succeeds, and only the slip's arrival date and second journal slip id are ever written.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "../read/NDfReadFixture.h"
#include "SlipTables.h"
#include "platform/ado/Recordset.h"
#include "platform/components/interfaces/ComponentIds.h"
#include "platform/components/interfaces/JournalInterfaces.h"
#include "platform/database/Names.h"
#include "platform/database/SchemaCatalogue.h"
#include "platform/win/Clock.h"
#include "platform/win/Registry.h"
#include "server/framework/ProgramLock.h"
#include "server/sales/NDfRegistInterface.h"
#include "server/sales/NDfRegistResults.h"

namespace {

using namespace ndfread_test;
using nuvndfregist::INUVONDfRegist;
using nuvndfregist::NDFREG_E_HEAD_INFO;

// Drives the arrival date update end to end: each test stores a slip, calls the registering class
// through Set, then reads the tables directly instead of trusting the answer alone. The first test
// walks a table of cases over one shared database, so each round stores a fresh slip and puts the
// company data back before the next. The remaining tests cover missing slips, the program lock,
// the second journal slip and components that cannot be created. The constant is the sales date of
// every slip stored here, and so the earliest arrival date the cases see accepted.
constexpr int32_t kSalesDate = 20240215;

// Stored columns a case sets on its slip (kept in the case, unlike an initializer list).
using ArrivalColumns = std::vector<std::pair<std::string_view, com::Variant>>;

// The defaults are values that neither a success nor a refusal gives, so a call that hands out no
// result set is recognisable by a code still at -1.
struct ArrivalAnswer {
  com::HRESULT hr = com::E_FAIL;
  int32_t code = -1;
  std::string message;
};

class ArrivalDate : public NDfReadTest {
 protected:
  void SetUp() override {
    NDfReadTest::SetUp();
    clock_ = std::make_shared<win::FakeClock>();
    win::SetClock(clock_);
    // Keeps the retries for a lock held by somebody else few, which matters to the test that holds
    // J6360T while calling.
    SetServerDword("PlockRetryNum", 1);
    SetServerDword("PlockRetryInterval", 10);
  }
  void TearDown() override {
    // The clock is installed globally, so the fake is taken out again before the base fixture is
    // torn down, in the reverse order of SetUp.
    win::SetClock(nullptr);
    NDfReadTest::TearDown();
  }

  // A stored reflected sales slip of one tea from the main warehouse, on arrival basis 1 unless
  // `values` say otherwise; `withLines` false stores the header alone.
  static int32_t StoreSlip(const ArrivalColumns& values = {}, bool withLines = true) {
    auto header = NewHeader(50, kSalesDate, sample::kCustomerOsaka,
                            {{"NDfhConditionClass", S(1)},
                             {"NDfhKijun", S(1)},
                             {"NDfhTanOldID", L(sample::kEmployeeYamada)},
                             {"NDfhBmnOldID", L(sample::kDepartmentSales)}});
    auto lines = NewLines();
    // A header without lines is a state of its own: the update treats it like a slip that no
    // longer exists.
    if (withLines)
      AddLine(*lines, 50, sample::kProductTea, {{"NDfConditionClass", S(1)}});
    const int32_t id = WriteSlip(*header, *lines);
    // The stored state a case needs, as the table holds it.
    for (const auto& [column, value] : values) {
      // Written past the slip writer, so a case can have any state, such as a retired version. The
      // column name is joined into the text because a placeholder can only stand for a value.
      Execute("UPDATE NDfh SET " + std::string(column) + " = ? WHERE NDfhID = ?", {value, L(id)});
    }
    return id;
  }

  // Makes a new object for each call, so nothing is carried from one case to the next except
  // through the database and the registry.
  static ArrivalAnswer Set(int32_t id, int32_t date, int16_t kind = 50) {
    com::ComPtr<INUVONDfRegist> regist;
    // An EXPECT, since the ASSERT macros return without a value and cannot be used in a function
    // that returns one.
    EXPECT_EQ(com::CreateInstance("NUVOSVR.NUVONDfRegist.1", regist), com::S_OK);
    com::IDispatch* out = nullptr;
    ArrivalAnswer answer;
    // The program class J6360 passed here is also the name of the registry key that Switch writes,
    // which is how a case's switch reaches the call.
    answer.hr = regist->UpdateArrivalDate(kind, id, date, "PC1", "J6360", 0, "", &out);
    const ado::RecordsetPtr result = Adopt(out);
    // Without a result set the code stays -1 and the message empty; the failing component test
    // relies on this.
    if (result) {
      answer.code = result->GetValue("HResult").ToI4();
      answer.message = result->GetValue("Message").ToText();
    }
    return answer;
  }

  static std::string Cell(const com::Variant& value) {
    // Null is spelled out so that a column changing between null and an empty text or 0 shows up
    // as a difference in the dump.
    if (value.vt() == com::VT_NULL || value.vt() == com::VT_EMPTY)
      return "NULL";
    return value.ToText();
  }
  // Every stored table, row by row; of NDfh every column but those this update may write.
  static std::string Tables() {
    std::string dump;
    for (const auto& table : database::SchemaCatalogue::Instance().definitions()) {
      if (!table.stored)
        continue;
      // The order is needed because the dumps are compared as text: without it the same rows could
      // come back in another sequence and look like a change.
      database::Statement rows = session().Prepare(ndfregist_test::SelectAllOrdered(table));
      dump += "[" + table.name + "]\n";
      while (rows.Step()) {
        for (int column = 0; column < rows.ColumnCount(); ++column) {
          // PostgreSQL names the columns in lower case.
          const std::string& name = rows.ColumnName(column);
          // The columns left out must be checked on their own: Stored reads NDfhYmd3 in every
          // case, and the journal test reads NDfhDfhID2.
          if (!database::SameName(name, "NDfhYmd3") && !database::SameName(name, "NDfhDfhID2") &&
              !database::SameName(name, "NDfhUpdateTime"))
            dump += Cell(rows.Get(column)) + "|";
        }
        dump += "\n";
      }
    }
    return dump;
  }
  static int32_t Stored(int32_t id, const char* column) {
    return Value("SELECT " + std::string(column) +
                 " FROM NDfh WHERE NDfhID = " + std::to_string(id))
        .ToI4();
  }
  // An absent value is a third state beside 0 and 1, so no value means deleting it rather than
  // writing 0. In the cases, absent and 1 let a set date change, while 0 forbids it.
  static void Switch(std::optional<int32_t> value) {
    const std::string key = "SOFTWARE\\Nuv\\NUVO\\CLIENT\\J6360";
    if (value)
      win::Registry::SetDword(win::RegistryRoot::LocalMachine, key, "J6361",
                              static_cast<uint32_t>(*value));
    else
      win::Registry::DeleteValue(win::RegistryRoot::LocalMachine, key, "J6361");
  }

  std::shared_ptr<win::FakeClock> clock_;
};

TEST_F(ArrivalDate, EachRefusalIsABusinessResultAndOnlyTheArrivalDateIsWritten) {
  struct Case {
    const char* name;
    ArrivalColumns slip;
    int32_t date;
    std::string message;  // empty: the date is set
    // For a refusal this is the date the slip had before the call: 0 if none, or the one the case
    // stored.
    int32_t storedAfter;
    // Runs after the slip is stored and before the tables are dumped, so the slip is written under
    // the unchanged company and the setup's own changes do not count as writes of the call.
    std::function<void()> setup = nullptr;
    // The kind passed to the call, not the kind stored: the purchase case stores a sales slip like
    // the others and only asks for it as kind 10.
    int16_t kind = 50;
    std::optional<int32_t> change = std::nullopt;  // the switch J6361 of the program class
  };
  const std::string kDone = "着荷日を設定しました。";
  // The company's last term then ends on 2024-03-31.
  const auto OneTerm = [] { Execute("DELETE FROM CompTerm WHERE CompTermStartDate >= 20240401"); };
  const std::string kBadDate = "着荷日が不正です。";
  const std::string kGone = "対象の伝票は既に修正・削除されています。";
  // Many cases come in pairs around a limit. 20240131 is still closed and a bad date, while
  // 20240201 passes that check and fails only against the sales date 20240215. A term ending
  // 20240331 accepts that day and refuses 20240401. A warehouse ending on 20240301 refuses that
  // very day but accepts 20240229, so its end date is exclusive. Date 0 means clearing: it is
  // allowed on a provisional slip, but refused when there is no date to clear.
  const std::vector<Case> cases = {
      {"a purchase slip",
       {},
       20240220,
       "着荷日の更新ができるのは売上伝票のみです。",
       0,
       nullptr,
       10},
      {"not a calendar date", {}, 20240230, kBadDate, 0},
      {"on the journal closing date", {}, 20240131, kBadDate, 0},
      {"the day after it is held against the sales date",
       {},
       20240201,
       "売上日より前の着荷日の設定はできません。",
       0},
      {"one day before the sales date",
       {},
       20240214,
       "売上日より前の着荷日の設定はできません。",
       0},
      {"on the sales date", {}, kSalesDate, "", kSalesDate},
      {"on the last term's end", {}, 20240331, "", 20240331, OneTerm},
      {"the day after the last term's end", {}, 20240401, kBadDate, 0, OneTerm},
      {"a company without terms",
       {},
       20240220,
       kBadDate,
       0,
       [] { Execute("DELETE FROM CompTerm"); }},
      {"before the sales introduction",
       {},
       20240220,
       kBadDate,
       0,
       [] { Execute("UPDATE CompLast SET CompLastIntroduceDateHanbai = 20240221"); }},
      {"on the sales introduction",
       {},
       20240221,
       "",
       20240221,
       [] { Execute("UPDATE CompLast SET CompLastIntroduceDateHanbai = 20240221"); }},
      {"on the company's start",
       {},
       20240221,
       "",
       20240221,
       [] { Execute("UPDATE CompLast SET CompLastStartDate = 20240221"); }},
      {"before the company's start",
       {},
       20240220,
       kBadDate,
       0,
       [] { Execute("UPDATE CompLast SET CompLastStartDate = 20240221"); }},
      {"a provisional slip",
       {{"NDfhDenku", S(5)}},
       20240220,
       "伝区が仮伝、契約のときは着荷日の設定はできません。",
       0},
      {"a contract slip",
       {{"NDfhDenku", S(6)}},
       20240220,
       "伝区が仮伝、契約のときは着荷日の設定はできません。",
       0},
      {"clearing a provisional slip's date",
       {{"NDfhDenku", S(5)}, {"NDfhYmd3", L(20240220)}},
       0,
       "",
       0},
      {"clearing a slip without a date", {}, 0, "着荷日が未入力です。", 0},
      {"not on arrival basis",
       {{"NDfhKijun", S(0)}},
       20240220,
       "着荷基準の売上伝票ではありません。",
       0},
      {"arrival basis 2", {{"NDfhKijun", S(2)}}, 20240220, "", 20240220},
      {"an approved slip gets its first date",
       {{"NDfhCheckDate", L(20240216)}},
       20240220,
       "",
       20240220},
      {"an approved slip with a date",
       {{"NDfhCheckDate", L(20240216)}, {"NDfhYmd3", L(20240220)}},
       20240225,
       "承認済かつ着荷日が設定済みの売上伝票です。",
       20240220,
       nullptr,
       50,
       1},
      {"a set date changes without a switch", {{"NDfhYmd3", L(20240220)}}, 20240225, "", 20240225},
      {"a set date changes when the switch allows it",
       {{"NDfhYmd3", L(20240220)}},
       20240225,
       "",
       20240225,
       nullptr,
       50,
       1},
      {"a set date stays when the switch forbids it",
       {{"NDfhYmd3", L(20240220)}},
       20240225,
       "着荷日が入力済みです。",
       20240220,
       nullptr,
       50,
       0},
      {"clearing stays forbidden by the switch",
       {{"NDfhYmd3", L(20240220)}},
       0,
       "着荷日が入力済みです。",
       20240220,
       nullptr,
       50,
       0},
      {"clearing a set date", {{"NDfhYmd3", L(20240220)}}, 0, "", 0},
      {"a retired version", {{"NDfhConditionClass", S(9)}}, 20240220, kGone, 0},
      {"an unreflected slip", {{"NDfhConditionClass", S(0)}}, 20240220, "", 20240220},
      {"the warehouse closes on the new date",
       {},
       20240301,
       "マスターが使用期間外の着荷日です。",
       0,
       [] { Execute("UPDATE NEms SET NEmsRealEndDate = 20240301 WHERE NEmsOldID = 101"); }},
      {"the warehouse closes the day after",
       {},
       20240229,
       "",
       20240229,
       [] { Execute("UPDATE NEms SET NEmsRealEndDate = 20240301 WHERE NEmsOldID = 101"); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Set in every round, since the registry value would otherwise carry over from the case
    // before.
    Switch(c.change);
    Execute("DELETE FROM NDf");
    Execute("DELETE FROM NDfh");
    const int32_t id = StoreSlip(c.slip);
    if (c.setup)
      c.setup();
    // Taken after the setup and directly before the call, so any difference found later comes from
    // the call.
    const std::string before = Tables();
    const int64_t logged = ErrorLogCount();
    const ArrivalAnswer answer = Set(id, c.date, c.kind);
    EXPECT_EQ(answer.hr, com::S_OK);
    // A refusal travels in the result set's HResult while the call itself answers S_OK, so both
    // are checked.
    EXPECT_EQ(answer.code, c.message.empty() ? 0 : static_cast<int32_t>(NDFREG_E_HEAD_INFO));
    EXPECT_EQ(answer.message, c.message.empty() ? kDone : c.message);
    EXPECT_EQ(Stored(id, "NDfhYmd3"), c.storedAfter);
    EXPECT_EQ(Tables(), before);
    // Business refusals must not leave entries in the error log, just like a success.
    EXPECT_EQ(ErrorLogCount(), logged);
    // Put back what the case changed of the company.
    Execute("DELETE FROM CompTerm");
    // Rebuilds the three terms. For 2023 this gives id 1 from 20230401 to 20240331, and for 2025
    // id 3 up to 20260331.
    for (const int32_t year : {2023, 2024, 2025}) {
      Execute(
          "INSERT INTO CompTerm (CompTermID, CompTermStartDate, CompTermEndDate, "
          "CompTermTaxPayMode) VALUES (?, ?, ?, 0)",
          {L(year - 2022), L(year * 10000 + 401), L((year + 1) * 10000 + 331)});
    }
    Execute(
        "UPDATE CompLast SET CompLastIntroduceDateHanbai = 20190401, CompLastStartDate = 20190401");
    Execute("UPDATE NEms SET NEmsRealEndDate = 99991231 WHERE NEmsOldID = 101");
  }
}

TEST_F(ArrivalDate, AMissingSlipOrOneWithoutLinesIsRefused) {
  const int32_t bare = StoreSlip({}, false);
  // One id has a header but no lines, the other has no row at all; the caller gets the same answer
  // for both.
  for (const int32_t id : {bare, 999}) {
    SCOPED_TRACE(id);
    const ArrivalAnswer answer = Set(id, 20240220);
    EXPECT_EQ(answer.hr, com::S_OK);
    EXPECT_EQ(answer.code, static_cast<int32_t>(NDFREG_E_HEAD_INFO));
    EXPECT_EQ(answer.message, "対象の伝票は既に修正・削除されています。");
  }
  EXPECT_EQ(Stored(bare, "NDfhYmd3"), 0);
}

TEST_F(ArrivalDate, TheSlipLockHeldElsewhereIsRefusedAndReleasedAfterEveryRoad) {
  nuvo_test::AddSiteUser("suzuki");
  const int32_t id = StoreSlip();
  {
    // The block limits the holder's life: the lock must be gone at its end, or the calls after it
    // could not get through.
    framework::CProgramLock holder;
    holder.SetOwner("suzuki", "J6360T");
    ASSERT_TRUE(holder.Lock());
    const ArrivalAnswer answer = Set(id, 20240220);
    EXPECT_EQ(answer.hr, com::S_OK);
    EXPECT_EQ(answer.code, static_cast<int32_t>(NDFREG_E_HEAD_INFO));
    // The refusal names the lock and its holder.
    const std::string refused =
        "マスター削除処理中のため登録できません。しばらく待ってから処理を実行してください。 "
        "(ロックID:J6360T, 保持プログラム:J6360T, 保持ユーザー:";
    // Only the start is compared, up to where the holder's name begins; the rest of the message is
    // left open.
    EXPECT_EQ(answer.message.substr(0, refused.size()), refused) << answer.message;
    EXPECT_EQ(Stored(id, "NDfhYmd3"), 0);
  }
  // A refusal after the lock and a success each leave it free for the next caller.
  EXPECT_EQ(Set(id, 20240214).code, static_cast<int32_t>(NDFREG_E_HEAD_INFO));
  EXPECT_EQ(Set(id, 20240220).code, 0);
  framework::CProgramLock next;
  next.SetOwner("suzuki", "J6360T");
  // Taken under another owner, so it succeeds only if the calls before left nothing locked.
  EXPECT_TRUE(next.Lock());
}

TEST_F(ArrivalDate, TheSecondJournalSlipIsRenewedAndItsIdKept) {
  const int32_t id = StoreSlip();
  // The slip's second journal slip, made the way a saved slip gets one.
  com::ComPtr<components::IJournalLink> journals;
  ASSERT_EQ(com::CreateInstance(components::kClsidJournalLinkComponent, journals), com::S_OK);
  auto header = NewHeader(50, kSalesDate, sample::kCustomerOsaka);
  ado::RecordsetPtr first, firstLines, second, secondLines;
  // Made under the program class OLD, so that a later J6360 on the same row shows that the update
  // rewrote it.
  ASSERT_EQ(journals->MakeJournalSlips("", 2, 0, 0, header.get(), NewLines().get(), "PC0", "OLD", 0,
                                       first, firstLines, second, secondLines),
            com::S_OK);
  // The first journal slip made here is linked as the sales slip's second one; the update only
  // follows the id in NDfhDfhID2.
  const int32_t journal = first->GetValue("DfhID").ToI4();
  Execute("UPDATE NDfh SET NDfhDfhID2 = ? WHERE NDfhID = ?", {L(journal), L(id)});

  EXPECT_EQ(Set(id, 20240220).code, 0);
  EXPECT_EQ(Stored(id, "NDfhDfhID2"), journal);
  EXPECT_EQ(
      Value("SELECT DfhProgramClass FROM Dfh WHERE DfhID = " + std::to_string(journal)).ToText(),
      "J6360");
  // Without a second journal slip the id is stored as 0.
  Execute("UPDATE NDfh SET NDfhDfhID2 = 0 WHERE NDfhID = ?", {L(id)});
  // The slip already has a date from the call before; changing it is accepted because this test
  // sets no switch.
  EXPECT_EQ(Set(id, 20240221).code, 0);
  EXPECT_EQ(Stored(id, "NDfhDfhID2"), 0);
  EXPECT_EQ(Stored(id, "NDfhYmd3"), 20240221);
}

TEST_F(ArrivalDate, AFailingComponentEndsTheCallWithoutAResultOrAWrite) {
  const int32_t id = StoreSlip();
  for (const com::CLSID& clsid :
       {components::kClsidCompanyDataComponent, components::kClsidPreWriteCheck,
        components::kClsidJournalLinkComponent}) {
    // Lives for one round only, so each round lacks exactly one component.
    Unavailable missing(clsid);
    const ArrivalAnswer answer = Set(id, 20240220);
    EXPECT_EQ(answer.hr, nuvndfregist::NDFREG_E_CREATE_IF);
    EXPECT_EQ(answer.code, -1) << "no business result";
    // Holds for the journal component too: its failure must not leave the date behind.
    EXPECT_EQ(Stored(id, "NDfhYmd3"), 0);
  }
  com::ComPtr<INUVONDfRegist> regist;
  ASSERT_EQ(com::CreateInstance("NUVOSVR.NUVONDfRegist.1", regist), com::S_OK);
  // Called directly because Set always passes a place for the result. The other arguments are ones
  // that succeed elsewhere, so only the null pointer can cause the refusal.
  EXPECT_EQ(regist->UpdateArrivalDate(50, id, 20240220, "PC1", "J6360", 0, "", nullptr),
            com::E_POINTER);
  EXPECT_EQ(Stored(id, "NDfhYmd3"), 0);
}

}  // namespace
