// Values at the edge of the arrangement slip's model, through the front: every value outside it
// (a number past the series, a kind that is not the arrangement's, a text that is not UTF-8, a
// date that does not exist, a numbering kind without its series) is refused with the system's
// text and leaves every stored table as it was; the valid boundaries are stored exactly; an order
// sent without its number takes one from the purchase orders' series; and savers side by side
// wait for what they share instead of being refused.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "ArrangementFixture.h"
#include "platform/components/interfaces/ComponentIds.h"
#include "platform/components/interfaces/ServiceInterfaces.h"
#include "platform/database/Database.h"
#include "platform/database/DatabaseError.h"
#include "platform/database/Statement.h"
#include "server/order/NuvNJucRegistInterfaces.h"
#include "server/sales/regist/SlipTables.h"

namespace {

using namespace hantehai_test;
using namespace nuvhantehai;
using com::HRESULT;

// The real program lock service, counting what it is asked; with `busy`, every request fails as
// a lock store that cannot be written answers.
class CountedLocks : public com::Object<CountedLocks, components::IProgramLockService> {
 public:
  CountedLocks(com::ComPtr<components::IProgramLockService> real, int& requests, int& releases,
               bool busy)
      : real_(std::move(real)), requests_(requests), releases_(releases), busy_(busy) {}
  HRESULT RequestLock(int32_t userKey, const std::string& programId, const std::string& text,
                      com::Variant& holderInfo, com::Variant& lockNumber,
                      int16_t& answer) override {
    ++requests_;
    if (busy_) {
      com::SetErrorInfo(com::ErrorInfo{components::kClsidProgramLockService,
                                       "NUVOCMP.ProgramLockService.1",
                                       "データベースが他の処理で使用中です。"
                                       "しばらく待ってから処理を実行してください。"});
      return database::DB_E_BUSY;
    }
    return real_->RequestLock(userKey, programId, text, holderInfo, lockNumber, answer);
  }
  HRESULT ReleaseLock(int32_t lockNumber) override {
    ++releases_;
    return real_->ReleaseLock(lockNumber);
  }

 private:
  com::ComPtr<components::IProgramLockService> real_;
  int& requests_;
  int& releases_;
  bool busy_;
};

class ArrangementValues : public ArrangementTest {
 protected:
  void SetUp() override {
    ArrangementTest::SetUp();
    SetServerDword("TranRetryNum", 1);
    // The purchase orders' series beside the arrangements', so that a number taken shows.
    Insert("NDen", {{"NDenDkbn", I2(85)},
                    {"NDenYearMonth", I4(0)},
                    {"NDenNumber", I4(40)},
                    {"NDenReserve", I4(0)}});
  }

  // Registers `slip` through the front (the series moved by its number with `journal`); the new
  // HanTehaiID into `id` when given.
  static HRESULT Register(const ClientSlip& slip, int16_t journal = 0, int32_t* id = nullptr) {
    com::ComPtr<com::IDispatch> written;
    const HRESULT hr = Wrap()->InsertDenpyo(kKind, slip.header.get(), slip.lines.get(), journal,
                                            kProgram, 0, "", written.put());
    EXPECT_EQ(com::SUCCEEDED(hr), static_cast<bool>(written));
    if (id != nullptr && written)
      *id = ado::Recordset::FromVariant(com::Variant(written))->GetValue("HanTehaiID").ToI4();
    return hr;
  }
  // A slip of one ordered line: product 501 required 20, 15 ordered from supplier 2001 under
  // number 7001, changed by `line` (and the header by `header`).
  static ClientSlip Ordered(std::vector<Column> line, std::vector<Column> header = {}) {
    return Slip(HeaderColumns(std::move(header)), {Line("20", "15", 7001, std::move(line))});
  }
  static std::string NotUtf8() { return std::string("部品\xff\xfe"); }
  static int32_t PurchaseSeries() {
    return Value("SELECT NDenNumber FROM NDen WHERE NDenDkbn = 85").ToI4();
  }

  // The names of the tables whose rows differ between two dumps of every table ("" when none).
  static std::string ChangedTables(const std::string& before, const std::string& after) {
    const auto sections = [](const std::string& dump) {
      std::map<std::string, std::string> tables;
      std::string name;
      std::istringstream lines(dump);
      for (std::string line; std::getline(lines, line);) {
        if (line.starts_with("["))
          name = line;
        else
          tables[name] += line + "\n";
      }
      return tables;
    };
    std::map<std::string, std::string> was = sections(before);
    std::string changed;
    for (const auto& [name, rows] : sections(after)) {
      if (was[name] != rows)
        changed += name;
    }
    return changed;
  }
};

TEST_F(ArrangementValues, ValuesOutsideTheModelAreRefusedAndChangeNothing) {
  const auto number = [](int16_t kind) {
    int32_t taken = 0;
    const HRESULT hr = Wrap()->GetNDenno(kind, -1, &taken);
    EXPECT_EQ(taken, 0);
    return hr;
  };
  const struct {
    const char* name;
    std::function<HRESULT()> call;
    HRESULT hr;
    const char* text;
  } cases[] = {
      {"own number 100,000,000, series left",
       [] {
         return Register(StandardSlip({{"HanTehaiDenno", I4(100'000'000)}}));
       },
       HANTEHAI_E_GET_DENNO, "伝票番号は0から99999999までの範囲で指定してください。"},
      {"own number 1,000,000,000, series left",
       [] {
         return Register(StandardSlip({{"HanTehaiDenno", I4(1'000'000'000)}}));
       },
       HANTEHAI_E_GET_DENNO, "伝票番号は0から99999999までの範囲で指定してください。"},
      {"own number 2,147,483,647, series left",
       [] {
         return Register(StandardSlip({{"HanTehaiDenno", I4(2'147'483'647)}}));
       },
       HANTEHAI_E_GET_DENNO, "伝票番号は0から99999999までの範囲で指定してください。"},
      {"own number 2,147,483,647, series set",
       [] {
         return Register(StandardSlip({{"HanTehaiDenno", I4(2'147'483'647)}}), -1);
       },
       HANTEHAI_E_GET_DENNO, "伝票番号は0から99999999までの範囲で指定してください。"},
      {"order number -5",
       [] {
         return Register(Ordered({{"HanTehaidDenno", I4(-5)}}));
       },
       HANTEHAI_E_DITL_INFO, "伝票番号は0から99999999までの範囲で指定してください。"},
      {"order number 100,000,000",
       [] {
         return Register(Ordered({{"HanTehaidDenno", I4(100'000'000)}}));
       },
       HANTEHAI_E_DITL_INFO, "伝票番号は0から99999999までの範囲で指定してください。"},
      {"a header of kind 85 under kind 86",
       [] {
         return Register(StandardSlip({{"HanTehaiDkbn", I2(85)}}));
       },
       HANTEHAI_E_DKBN, "伝票識別区分が不正です。"},
      {"a product name that is not UTF-8",
       [] {
         return Register(StandardSlip({{"HanTehaiMei", Text(NotUtf8())}}));
       },
       HANTEHAI_E_HEAD_INFO, "使用できない文字が含まれています。"},
      {"a free text that is not UTF-8",
       [] {
         return Register(StandardSlip({{"HanTehaiChar3", Text(NotUtf8())}}));
       },
       HANTEHAI_E_HEAD_INFO, "使用できない文字が含まれています。"},
      {"a material name that is not UTF-8",
       [] {
         return Register(Ordered({{"HanTehaidMei", Text(NotUtf8())}}));
       },
       HANTEHAI_E_DITL_INFO, "使用できない文字が含まれています。"},
      {"a second date that is no date",
       [] {
         return Register(StandardSlip({{"HanTehaiYmd2", I4(20240230)}}));
       },
       HANTEHAI_E_HEAD_INFO, "不正な日付が使用されています"},
      // The order slip server's own refusal, passed on.
      {"an order's second date that is no date",
       [] {
         return Register(Ordered({{"HanTehaidYmd2", I4(20240431)}}));
       },
       nuvnjucregist::NJUCREG_E_INVALID_DATE, "不正な日付が使用されています"},
      {"numbering kind -1", [&] { return number(-1); }, HANTEHAI_E_GET_DENNO,
       "伝票番号自動付番に失敗しました。"},
      {"numbering kind 0", [&] { return number(0); }, HANTEHAI_E_GET_DENNO,
       "伝票番号自動付番に失敗しました。"},
      {"numbering kind 32767", [&] { return number(32767); }, HANTEHAI_E_GET_DENNO,
       "伝票番号自動付番に失敗しました。"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string before = ndfregist_test::Tables();
    EXPECT_EQ(c.call(), c.hr);
    EXPECT_EQ(LastError(), c.text);
    EXPECT_EQ(ChangedTables(before, ndfregist_test::Tables()), "");
  }
}

TEST_F(ArrangementValues, TheValidBoundariesAreStoredExactly) {
  const struct {
    const char* name;
    ClientSlip slip;
    int16_t journal;
    int32_t number;       // the slip's, as stored
    int32_t orderNumber;  // its ordered line's
    int32_t date;         // its HanTehaiYmd2
    int32_t due;          // its order's NJuchYmd2
    int32_t series;       // the arrangements' series after it
  } cases[] = {
      {"the last number, series left", Ordered({}, {{"HanTehaiDenno", I4(99'999'999)}}), 0,
       99'999'999, 7001, 20240531, 20240525, 0},
      {"the last number, series set", Ordered({}, {{"HanTehaiDenno", I4(99'999'999)}}), -1,
       99'999'999, 7001, 20240531, 20240525, 99'999'999},
      {"the last order number, the last days of February and April",
       Ordered({{"HanTehaidDenno", I4(99'999'999)}, {"HanTehaidYmd2", I4(20240430)}},
               {{"HanTehaiDenno", I4(12)}, {"HanTehaiYmd2", I4(20240229)}}),
       0, 12, 99'999'999, 20240229, 20240430, 99'999'999},
      {"no second dates", Ordered({{"HanTehaidYmd2", I4(0)}}, {{"HanTehaiYmd2", I4(0)}}), 0, 1,
       7001, 0, 0, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    int32_t id = 0;
    ASSERT_EQ(Register(c.slip, c.journal, &id), com::S_OK) << LastError();
    const std::string slip = " FROM HanTehai WHERE HanTehaiID = " + std::to_string(id);
    EXPECT_EQ(Value("SELECT HanTehaiDenno" + slip).ToI4(), c.number);
    EXPECT_EQ(Value("SELECT HanTehaiYmd2" + slip).ToI4(), c.date);
    const std::string order = " FROM NJuch WHERE NJuchNMithID = " + std::to_string(id);
    EXPECT_EQ(Value("SELECT NJuchDenno" + order).ToI4(), c.orderNumber);
    EXPECT_EQ(Value("SELECT NJuchYmd2" + order).ToI4(), c.due);
    EXPECT_EQ(SeriesNumber(), c.series);
    // Read back and sent again unchanged, the slip is accepted as it is.
    const ReadSlip read = ReadBack(id);
    ASSERT_EQ(read.hr, com::S_OK);
    const ClientSlip again = ForUpdate(read);
    EXPECT_EQ(
        Wrap()->UpdateDenpyo(id, kKind, again.header.get(), again.lines.get(), kProgram, 0, ""),
        com::S_OK)
        << LastError();
    EXPECT_EQ(Value("SELECT HanTehaiDenno" + slip).ToI4(), c.number);
    EXPECT_EQ(Value("SELECT NJuchDenno" + order).ToI4(), c.orderNumber);
  }
  EXPECT_EQ(PurchaseSeries(), 40);
}

TEST_F(ArrangementValues, AnOrderWithoutItsNumberTakesThePurchaseOrdersNextAndCanBeUpdated) {
  // Two ordered lines without a number, one allocated from stock.
  const ClientSlip slip =
      Slip(HeaderColumns(), {Line("20", "15", 0), Line("8", "8", 0), Line("5", "0", 0)});
  int32_t id = 0;
  ASSERT_EQ(Register(slip, 0, &id), com::S_OK) << LastError();
  // The orders' numbers and suppliers, in the order of the lines.
  const auto orders = [&] {
    std::vector<std::string> numbers;
    database::Statement rows = session().Prepare(
        "SELECT NJuchDenno, NJuchLink1OldID FROM NJuch WHERE NJuchNMithID = " + std::to_string(id) +
        " ORDER BY NJuchID");
    while (rows.Step())
      numbers.push_back(rows.Get(0).ToText() + "/" + rows.Get(1).ToText());
    return numbers;
  };
  // From stock: no supplier, no number.
  EXPECT_EQ(orders(), (std::vector<std::string>{"41/2001", "42/2001", "0/0"}));
  EXPECT_EQ(PurchaseSeries(), 42);
  EXPECT_EQ(SeriesNumber(), 1);

  // The slip as read comes back with the orders' numbers and is accepted; a changed quantity is
  // rewritten under the same number.
  const ReadSlip read = ReadBack(id);
  ASSERT_EQ(read.hr, com::S_OK);
  ClientSlip again = ForUpdate(read);
  again.lines->MoveFirst();
  again.lines->SetValue("HanTehaidSuryo", Cy("12"));
  again.lines->Update();
  again.lines->MoveFirst();
  EXPECT_EQ(Wrap()->UpdateDenpyo(id, kKind, again.header.get(), again.lines.get(), kProgram, 0, ""),
            com::S_OK)
      << LastError();
  EXPECT_EQ(orders(), (std::vector<std::string>{"41/2001", "42/2001", "0/0"}));
  EXPECT_EQ(Value("SELECT NJucdSuryo FROM NJucd JOIN NJuch ON NJuchID = NJucdNHedID WHERE "
                  "NJuchDenno = 41")
                .ToText(),
            "12");
  EXPECT_EQ(PurchaseSeries(), 42);
}

TEST_F(ArrangementValues, TheLockIsAskedForOnceForTheSlipAndAllItsOrders) {
  int requests = 0;
  int releases = 0;
  const auto real = MakeReal<components::IProgramLockService>(NUVO_COMPONENTS_MODULE_PATH,
                                                              components::kClsidProgramLockService);
  com::ClassOverride counted(components::kClsidProgramLockService, [&](const com::IID& iid,
                                                                       void** out) {
    return com::MakeObject<CountedLocks>(real, requests, releases, false)->QueryInterface(iid, out);
  });
  // Three lines, two purchase orders through the order slip server, each under "P5240T".
  int32_t id = 0;
  ASSERT_EQ(Register(StandardSlip(), 0, &id), com::S_OK) << LastError();
  EXPECT_EQ(requests, 1);
  EXPECT_EQ(releases, 1);
  const ReadSlip read = ReadBack(id);
  ASSERT_EQ(read.hr, com::S_OK);
  const ClientSlip again = ForUpdate(read);
  ASSERT_EQ(Wrap()->UpdateDenpyo(id, kKind, again.header.get(), again.lines.get(), kProgram, 0, ""),
            com::S_OK)
      << LastError();
  EXPECT_EQ(requests, 2);
  EXPECT_EQ(releases, 2);
  // The next saver finds it free.
  EXPECT_EQ(Register(StandardSlip()), com::S_OK) << LastError();
}

TEST_F(ArrangementValues, ALockThatCannotBeAskedForIsNamedForWhatItIsNotAMasterDeletion) {
  int requests = 0;
  int releases = 0;
  com::ClassOverride busy(components::kClsidProgramLockService,
                          [&](const com::IID& iid, void** out) {
                            return com::MakeObject<CountedLocks>(nullptr, requests, releases, true)
                                ->QueryInterface(iid, out);
                          });
  const std::string before = ndfregist_test::Tables();
  EXPECT_EQ(Register(StandardSlip()), database::DB_E_BUSY);
  EXPECT_EQ(LastError(),
            "データベースが他の処理で使用中です。しばらく待ってから処理を実行してください。");
  EXPECT_EQ(ChangedTables(before, ndfregist_test::Tables()), "");
  EXPECT_EQ(requests, 1);
  EXPECT_TRUE(clock_->Sleeps().empty());
  // Logged as the lock service's own failure, with the call that met it; nothing says a master
  // is being deleted.
  const std::string log = ErrorLog();
  EXPECT_NE(log.find("HRESULT 0x8004E100"), std::string::npos) << log;
  EXPECT_NE(log.find("Source: NUVOCMP.ProgramLockService.1"), std::string::npos) << log;
  EXPECT_NE(log.find("モジュール名:NUVOHanTehaiW, メソッド名:InsertDenpyo"), std::string::npos)
      << log;
  EXPECT_EQ(log.find("マスター削除"), std::string::npos) << log;
}

// Savers of arrangement slips side by side, with no retry: none is refused (a nested purchase
// order neither asks for the lock its arrangement holds nor takes a busy lock store for a
// master deletion), none waits by polling the lock, and every slip is whole.
TEST_F(ArrangementValues, SaversSideBySideWaitForWhatTheyShareAndAreNeverRefused) {
  constexpr int kThreads = 4;
  constexpr int kSlipsEach = 4;
  std::vector<std::string> failures(kThreads);
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([&failures, t] {
      const auto front = Wrap();
      for (int i = 0; i < kSlipsEach; ++i) {
        const ClientSlip slip = StandardSlip();
        com::ComPtr<com::IDispatch> written;
        const HRESULT hr = front->InsertDenpyo(kKind, slip.header.get(), slip.lines.get(), 0,
                                               kProgram, 0, "", written.put());
        if (hr != com::S_OK)
          failures[t] += std::to_string(hr) + " " + LastError() + "\n";
      }
      database::Database::CloseThreadSession();
    });
  }
  for (std::thread& thread : threads)
    thread.join();
  for (int t = 0; t < kThreads; ++t) {
    SCOPED_TRACE(t);
    EXPECT_EQ(failures[t], "");
  }
  EXPECT_TRUE(clock_->Sleeps().empty());
  EXPECT_EQ(ErrorLog(), "");
  constexpr int64_t kSlips = kThreads * kSlipsEach;
  EXPECT_EQ(Count("HanTehai"), kSlips);
  EXPECT_EQ(SeriesNumber(), kSlips);
  EXPECT_EQ(Count("NJuch", "NJuchNMithID IN (SELECT HanTehaiID FROM HanTehai)"), 2 * kSlips);
  EXPECT_EQ(Count("NJucd", "NJucdNHedID IN (SELECT NJuchID FROM NJuch)"), 2 * kSlips);
}

}  // namespace
