// The order slip registering class through its COM class: the method frame, the numbering series
// (also under threads and two processes), the sticky notes and the roads not built yet.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <regex>
#include <set>
#include <thread>

#include "../OrderFixture.h"
#include "platform/complus/CallScope.h"
#include "platform/complus/ObjectContext.h"
#include "platform/components/interfaces/ComponentIds.h"
#include "platform/components/interfaces/SlipInterfaces.h"
#include "support/ChildProcess.h"

namespace {

using com::HRESULT;
using njuc_test::I2;
using njuc_test::I4;
using namespace nuvnjucregist;

// Calls the registering class through its interface and then looks at what the tables, the error
// information and the error log hold. Series and SetSeries read and seed the numbering row of a
// kind in NDen, and Note reads back the sticky note of a line in NJucd. The numbering tests go
// from single calls through one rolled-back call scope to threads and child processes competing
// for the same series. Refusals raised by the class carry its own identity and stay out of the
// log, while an error of the notes component keeps that component's identity and is logged.
class OrderRegist : public njuc_test::OrderTest {
 protected:
  // The stored number of the series of `kind`; -1 when it has no row.
  static int32_t Series(int16_t kind) {
    // An empty variant stands for a missing row, which is reported as -1. A stored -1 would look
    // the same, so the case of a number below 0 uses -5.
    const com::Variant v =
        Value("SELECT NDenNumber FROM NDen WHERE NDenDkbn = " + std::to_string(kind));
    return v.vt() == com::VT_EMPTY ? -1 : v.ToI4();
  }
  static void SetSeries(int16_t kind, int32_t number) {
    // This adds a row without looking for an existing one, so the table-driven tests clear NDen
    // before seeding.
    Insert("NDen", {{"NDenDkbn", I2(kind)},
                    {"NDenYearMonth", I4(0)},
                    {"NDenNumber", I4(number)},
                    {"NDenReserve", I4(0)}});
  }
  static std::string Note(int32_t lineId) {
    // The three columns come back as one text, such as "3|至急|J5240T". COALESCE is needed because
    // joining a NULL program class would make the whole text NULL; a line without a note reads
    // "0||".
    return Value(
               "SELECT NJucdFusenFlag || '|' || NJucdFusenString || '|' || "
               "COALESCE(NJucdProgramClass, '') FROM NJucd WHERE NJucdID = " +
               std::to_string(lineId))
        .ToText();
  }
};

TEST_F(OrderRegist, NextNumberReadsAndOptionallyAdvancesTheSeriesOfItsKind) {
  // The number handed out is the stored one plus 1, and the row changes only when the update
  // argument is not 0. With 41 stored, both forms answer 42, but only the advancing one leaves 42
  // behind. After 99,999,999 comes 1, and a missing row counts like a stored 0.
  struct Case {
    const char* name;
    int32_t stored;  // -1: no row
    int16_t update;
    int32_t number;
    int32_t after;  // -1: still no row
  } cases[] = {
      {"41, read only", 41, 0, 42, 41},
      {"41, advanced", 41, -1, 42, 42},
      {"any true flag advances", 41, 1, 42, 42},
      {"last number wraps to 1", 99'999'999, 0, 1, 99'999'999},
      {"last number wraps and is stored", 99'999'999, -1, 1, 1},
      {"no row: 1, nothing stored", -1, 0, 1, -1},
      {"no row: 1, the row created", -1, -1, 1, 1},
      {"a number below 0 restarts at 1", -5, -1, 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    session().Execute("DELETE FROM NDen");
    if (c.stored != -1)
      SetSeries(80, c.stored);
    SetSeries(85, 500);  // another kind's series is neither read nor moved
    int32_t number = 0;
    EXPECT_EQ(Regist()->GetNDenno(80, c.update, &number), com::S_OK);
    EXPECT_EQ(number, c.number);
    EXPECT_EQ(Series(80), c.after);
    EXPECT_EQ(Series(85), 500);
  }
}

TEST_F(OrderRegist, SettingTheSeriesMovesItOnlyForwardAndWithinTheRange) {
  // Within 0 to 99,999,999 the row ends as the larger of the stored and the given number: 41 set
  // to 60 gives 60, 41 set to 10 stays 41. Going back still answers S_OK, so a caller cannot tell
  // from the result that nothing moved. Outside the range the call fails and the row keeps its
  // number.
  struct Case {
    const char* name;
    int32_t stored;  // -1: no row
    int32_t set;
    HRESULT result;
    int32_t after;
  } cases[] = {
      {"forward", 41, 60, com::S_OK, 60},
      {"back: unchanged, the numbers up to 41 may be out", 41, 10, com::S_OK, 41},
      {"the same number", 41, 41, com::S_OK, 41},
      {"0 on a kind without a row creates it", -1, 0, com::S_OK, 0},
      {"0 on a series in use leaves it", 41, 0, com::S_OK, 41},
      {"the last number", 41, 99'999'999, com::S_OK, 99'999'999},
      {"above the range", 41, 100'000'000, NJUCREG_E_GET_DENNO, 41},
      {"below 0", 41, -1, NJUCREG_E_GET_DENNO, 41},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    session().Execute("DELETE FROM NDen");
    if (c.stored != -1)
      SetSeries(85, c.stored);
    EXPECT_EQ(Regist()->UpdateNDenno(85, c.set), c.result);
    EXPECT_EQ(Series(85), c.after);
    if (com::FAILED(c.result)) {
      // The error information has to name the registering class as its source, since the client
      // reads the message from there.
      const auto info = com::GetErrorInfo();
      ASSERT_TRUE(info.has_value());
      EXPECT_EQ(info->guid, kClsidNUVONJucRegist);
      EXPECT_EQ(info->source, kProgIdNUVONJucRegist);
      EXPECT_EQ(info->description, "伝票番号は0から99999999までの範囲で指定してください。");
    }
  }
  // After 0 on a fresh kind the next number is 1.
  session().Execute("DELETE FROM NDen");
  ASSERT_EQ(Regist()->UpdateNDenno(85, 0), com::S_OK);
  int32_t number = 0;
  EXPECT_EQ(Regist()->GetNDenno(85, 0, &number), com::S_OK);
  EXPECT_EQ(number, 1);
  EXPECT_EQ(ErrorLog(), "");
}

TEST_F(OrderRegist, NumbersTakenInsideACallThatFailsAreGivenBack) {
  SetSeries(80, 7);
  auto regist = Regist();
  complus::ObjectContext caller;
  {
    // Both calls on the object join this scope, so the number taken by the first stands or falls
    // with the second.
    complus::CallScope scope(caller);
    int32_t number = 0;
    EXPECT_EQ(regist->GetNDenno(80, -1, &number), com::S_OK);
    EXPECT_EQ(number, 8);
    // A successful call leaves the scope able to commit; this makes sure the doom seen further
    // down comes from the failing call alone.
    EXPECT_FALSE(complus::CallScope::IsDoomed());
    // A failing method of the same call votes abort: the whole call is rolled back.
    EXPECT_EQ(regist->UpdateNDenno(80, -3), NJUCREG_E_GET_DENNO);
    EXPECT_TRUE(complus::CallScope::IsDoomed());
    EXPECT_EQ(scope.Close(), complus::CONTEXT_E_ABORTED);
  }
  // Read after the scope has ended, when the rollback is complete. The 8 that was handed out is
  // gone from the series, so the next caller would get 8 again.
  EXPECT_EQ(Series(80), 7);
}

TEST_F(OrderRegist, ANullOutPointerIsRefusedBeforeAnythingRuns) {
  SetSeries(80, 7);
  auto regist = Regist();
  // The call asks for an advance, so a check made too late would leave 8 in the series instead of
  // 7.
  EXPECT_EQ(regist->GetNDenno(80, -1, nullptr), com::E_POINTER);
  EXPECT_EQ(Series(80), 7);
  EXPECT_EQ(regist->InsertNDenpyo(80, nullptr, nullptr, 0, "J5240T", 0, "", nullptr),
            com::E_POINTER);
  EXPECT_EQ(regist->ApproveDenpyo2("", 80, -1, 1, com::Variant(0.0), "tanaka", "PC", "J5240T", 0,
                                   nullptr),
            com::E_POINTER);
}

TEST_F(OrderRegist, NumberingWithoutItsComponentIsRefusedWithCreateIf) {
  com::ClassOverride missing(components::kClsidSlipNumberTableComponent,
                             [](const com::IID&, void** out) {
                               *out = nullptr;
                               return com::REGDB_E_CLASSNOTREG;
                             });
  // Starts at a value the numbering could not produce here by itself: with no row stored, a
  // successful call would write 1.
  int32_t number = 5;
  EXPECT_EQ(Regist()->GetNDenno(80, -1, &number), NJUCREG_E_CREATE_IF);
  EXPECT_EQ(number, 5);  // not written on failure
  const auto info = com::GetErrorInfo();
  ASSERT_TRUE(info.has_value());
  EXPECT_EQ(info->description, "インターフェースの取得に失敗しました。");
  EXPECT_EQ(ErrorLog(), "");  // a refusal of the class is not logged
}

TEST_F(OrderRegist, DebugMessageNamesTheRaisingSource) {
  SetServerDword("DebugMessage", 1);
  EXPECT_EQ(Regist()->UpdateNDenno(80, -1), NJUCREG_E_GET_DENNO);
  const std::string text = LastError();
  // The whole text must match, including the two spaces before "file". The line number is left
  // open so that edits to the named source file do not break the test.
  EXPECT_TRUE(std::regex_match(text, std::regex("伝票番号は0から99999999までの範囲で指定して"
                                                "ください。  file = server/framework/"
                                                "NumberSeries\\.cpp line = [0-9]+")))
      << text;
}

TEST_F(OrderRegist, NumbersNeverRepeatUnderEightThreads) {
  constexpr int kThreads = 8;
  constexpr int kPerThread = 60;
  std::vector<std::vector<int32_t>> taken(kThreads);
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    // Every thread creates its own object, so the competition is over the stored series and not
    // over one shared instance. The threads write to separate inner vectors of a list sized
    // beforehand, which is why no lock is needed.
    threads.emplace_back([&taken, t] {
      com::ComPtr<INUVONJucRegist> regist;
      // Failures are not asserted inside the thread. A thread that cannot create the object, or a
      // call that fails, leaves a list shorter than 60, and the size check after the join reports
      // it.
      if (com::CreateInstance(kProgIdNUVONJucRegist, regist) != com::S_OK)
        return;
      for (int i = 0; i < kPerThread; ++i) {
        int32_t number = 0;
        if (regist->GetNDenno(80, -1, &number) == com::S_OK)
          taken[t].push_back(number);
      }
      // The session belongs to the thread and is closed here, before the thread ends.
      database::Database::CloseThreadSession();
    });
  }
  for (std::thread& thread : threads)
    thread.join();
  std::set<int32_t> numbers;
  for (const auto& list : taken) {
    EXPECT_EQ(list.size(), static_cast<size_t>(kPerThread));
    numbers.insert(list.begin(), list.end());
  }
  // The fixture starts without a row for kind 80, so the first number is 1. With 8 threads of 60
  // calls, 480 different numbers whose largest is 480 leave no room for a repeat or a gap.
  EXPECT_EQ(numbers.size(), static_cast<size_t>(kThreads * kPerThread));
  EXPECT_EQ(*numbers.rbegin(), kThreads * kPerThread);
  EXPECT_EQ(Series(80), kThreads * kPerThread);
}

TEST_F(OrderRegist, TwoProcessesTakingNumbersAtOnceNeverShareOne) {
  // Both processes are ready before either takes a number (the start barrier), so they contend
  // for the whole run.
  constexpr int kEach = 200;
  std::vector<std::unique_ptr<nuvo_test::ChildProcess>> children;
  for (int i = 0; i < 2; ++i) {
    children.push_back(std::make_unique<nuvo_test::ChildProcess>(
        NUVO_TEST_CHILD_PATH,
        std::vector<std::string>{"take-order-numbers", "tanaka", std::to_string(kEach)}));
  }
  // Waiting and releasing are two separate loops: sending "go" in the first one would let one
  // child start while the other is still loading.
  for (auto& child : children)
    ASSERT_EQ(child->ReadLine(), "ready");
  for (auto& child : children)
    child->WriteLine("go");

  std::map<int32_t, int> takenBy;  // number -> process
  for (int i = 0; i < 2; ++i) {
    // A child prints one number per line and ends with "done". An empty line or one starting with
    // "failed" stops the test at once, as "done" might then not come and the loop would not end.
    for (std::string line = children[i]->ReadLine(); line != "done";
         line = children[i]->ReadLine()) {
      ASSERT_FALSE(line.empty() || line.rfind("failed", 0) == 0) << "process " << i << ": " << line;
      // emplace refuses a key that is already there, so its second member is false when either
      // process has reported the number before.
      EXPECT_TRUE(takenBy.emplace(std::stoi(line), i).second) << "number " << line << " twice";
    }
    EXPECT_EQ(children[i]->Finish(), 0);
  }
  EXPECT_EQ(takenBy.size(), static_cast<size_t>(2 * kEach));
  EXPECT_EQ(takenBy.begin()->first, 1);
  EXPECT_EQ(takenBy.rbegin()->first, 2 * kEach);
  EXPECT_EQ(Series(80), 2 * kEach);
}

TEST_F(OrderRegist, StickyNoteIsWrittenAsGivenWhateverTheSlipState) {
  InsertOrder(1, 80,
              {{"NJuchCheckDate", I4(20240511)}, {"NJuchCheckUserID", com::Variant("sato")}});
  InsertOrderLine(11, 1, 80, 1);
  InsertOrderLine(12, 1, 80, 2);
  InsertOrder(2, 85, {{"NJuchCloseDate", I4(20240512)}});
  InsertOrderLine(21, 2, 85, 1);
  struct Case {
    const char* name;
    int32_t slip;
    int16_t kind;
    int16_t line;
    int16_t flag;
    const char* text;
    int16_t vendorType;
    int32_t lineId;
    const char* stored;
  } cases[] = {
      {"approved slip", 1, 80, 2, 3, "至急", 0, 12, "3|至急|J5240T"},
      {"vendor type has no effect", 1, 80, 1, 1, "memo", 7, 11, "1|memo|J5240T"},
      {"cleared: empty text, flag 0", 1, 80, 2, 0, "", 0, 12, "0||J5240T"},
      {"closed purchase order", 2, 85, 1, 2, "it's \"quoted\"", 0, 21, "2|it's \"quoted\"|J5240T"},
  };
  auto regist = Regist();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(
        regist->UpdateNFusen(c.slip, c.kind, c.line, c.flag, c.text, "J5240T", c.vendorType, ""),
        com::S_OK);
    EXPECT_EQ(Note(c.lineId), c.stored);
  }
  EXPECT_EQ(Note(11), "1|memo|J5240T");  // the other line kept its own note
  EXPECT_EQ(ErrorLog(), "");
}

TEST_F(OrderRegist, StickyNoteOfAMissingLineIsTheTablesErrorLoggedWithTheCallContext) {
  InsertOrder(1, 80);
  InsertOrderLine(11, 1, 80, 1);
  // The second case names a slip and line number that exist, but under kind 80. The kind is part
  // of what identifies a line, so kind 85 finds nothing.
  struct Case {
    const char* name;
    int16_t kind;
    int16_t line;
  } cases[] = {{"no such line", 80, 9}, {"the slip's line under another kind", 85, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Regist()->UpdateNFusen(1, c.kind, c.line, 1, "memo", "J5240T", 0, ""), com::E_FAIL);
    const auto info = com::GetErrorInfo();
    ASSERT_TRUE(info.has_value());
    // The identity is that of the notes interface and not of the registering class, which shows
    // that the component's own error reaches the client unchanged.
    EXPECT_EQ(info->guid, components::IOrderSlipNotes::kIid);
    EXPECT_NE(info->description.find("No line"), std::string::npos) << info->description;
  }
  EXPECT_EQ(Note(11), "0||");
  const std::string log = ErrorLog();
  EXPECT_NE(log.find("Context: 呼び出しユーザーID:tanaka, コンポーネント名:NuvNJucRegist, "
                     "メソッド名:UpdateNFusen"),
            std::string::npos)
      << log;
}

TEST_F(OrderRegist, SupportsErrorInfoForItsInterfaceOnly) {
  auto support = Regist().As<com::ISupportErrorInfo>();
  ASSERT_TRUE(support);
  EXPECT_EQ(support->InterfaceSupportsErrorInfo(INUVONJucRegist::kIid), com::S_OK);
  // The reading interface belongs to another class, so the answer is S_FALSE, which is a success
  // code and has to be compared exactly.
  EXPECT_EQ(support->InterfaceSupportsErrorInfo(INUVONJucRead::kIid), com::S_FALSE);
}

}  // namespace
