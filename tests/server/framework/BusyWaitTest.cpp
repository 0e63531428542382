// A write call waits for the database once. With another process holding the write lock (on
// PostgreSQL, every table against other writers, as the test child holds them), a direct call of
// each write server's entry points fails after one wait of the busy timeout with the retryable
// busy code and the clerk's text; the retrying fronts outlast a hold shorter than their retries.
//
// No test waits on time: the busy timeout is 0 (PostgreSQL's shortest, 1 ms), the fronts pause on
// the fake clock, and the waits are counted (database::Database::LockWaitsRunOut), so a call that
// waited twice shows as two waits, not as twice the time.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "host/ArrangementJob.h"
#include "host/SalesSlipJob.h"
#include "host/SampleSlips.h"
#include "host/ShipmentJob.h"
#include "host/StatementJob.h"
#include "platform/ado/Recordset.h"
#include "platform/com/ErrorInfo.h"
#include "platform/components/interfaces/ComponentIds.h"
#include "platform/components/interfaces/ServiceInterfaces.h"
#include "platform/database/Database.h"
#include "platform/database/DatabaseError.h"
#include "platform/database/SchemaCatalogue.h"
#include "platform/database/Statement.h"
#include "platform/win/Clock.h"
#include "server/arrangement/NuvHanTehaiInterfaces.h"
#include "server/monthly/NuvNMonInterfaces.h"
#include "server/shipment/NuvNSykRegistInterfaces.h"
#include "server/statement/NuvNSstMakingInterfaces.h"
#include "support/BooksSite.h"
#include "support/ChildProcess.h"

namespace {

namespace sample = components::sample;
using books_test::ClientSlip;
using books_test::kSlipDate;
using com::HRESULT;
using com::Variant;

// Compared as a whole string with the error description, the business result's message and
// LastError(), so a changed wording on the server side has to be changed here too.
constexpr char kBusyText[] =
    "データベースが他の処理で使用中です。しばらく待ってから処理を実行してください。";

// What a call answered: its code and the text the clerk is shown (the business result's, for a
// method that answers one).
struct Answer {
  HRESULT hr = com::S_OK;
  std::string text;
};

// Call it right after the server call it judges, because the text comes from the error info
// current at that moment. A plain method is judged by its return code. A method that answers a
// business result can return success and still carry a failure in its row, and then the row's code
// and text replace the outer ones: S_OK with a row whose HResult is the busy code becomes the busy
// code.
Answer Answered(HRESULT hr, com::IDispatch* businessResult = nullptr) {
  // Without any error info the text is empty, so a call that fails with the right code but no text
  // for the clerk still fails the comparison.
  Answer answer{hr, com::GetErrorInfo().value_or(com::ErrorInfo{}).description};
  // Attach takes over the caller's reference, so the result is released on return and the caller
  // must not Drop it as well. The cast is unchecked: the pointer has to be null or really a
  // Recordset.
  const auto result = ado::RecordsetPtr::Attach(static_cast<ado::Recordset*>(businessResult));
  if (com::SUCCEEDED(hr) && result) {
    result->MoveFirst();
    // A result without rows leaves the call's own success code standing, which the busy test then
    // reports as a mismatch.
    if (!result->IsEOF()) {
      answer.hr = static_cast<HRESULT>(result->GetValue("HResult").ToI4());
      answer.text = result->GetValue("Message").ToText();
    }
  }
  return answer;
}

template <class T>
com::ComPtr<T> Make(const char* progId) {
  // The pointer is usually used as a temporary. In a call nested in Answered the server lives
  // until Answered returns; where the code is kept in `hr` first, the server is already gone when
  // the error info is read, so that info must not depend on the object.
  return nuvo_test::SiteFixture::Create<T>(std::string_view(progId));
}

// The written header a method hands back, released.
void Drop(com::IDispatch* written) {
  // The unnamed pointer takes over the reference and gives it up at the end of the statement. A
  // failed call leaves the null that the callers put in beforehand, and the cast keeps it null.
  ado::RecordsetPtr::Attach(static_cast<ado::Recordset*>(written));
}

// Another process holding the write lock (the test child) until it is let go.
class Hold {
 public:
  // Blocks until the child reports the lock, so whatever runs after the declaration of a Hold
  // meets a database that is already locked. A constructor cannot use the ASSERT macros, which
  // return from the function, hence EXPECT.
  Hold() : child_(NUVO_TEST_CHILD_PATH, {"hold-write"}) { EXPECT_EQ(child_.ReadLine(), "holding"); }
  ~Hold() { Release(); }
  Hold(const Hold&) = delete;
  Hold& operator=(const Hold&) = delete;

  void Release() {
    // Only the first call talks to the child. When the clock has already let go, the destructor's
    // call finds `held_` false and does not send a second "go" or wait for a second answer.
    if (std::exchange(held_, false)) {
      child_.WriteLine("go");
      // Waiting for the answer makes the release complete before Release returns; otherwise the
      // next attempt could still run into the lock.
      EXPECT_EQ(child_.ReadLine(), "released");
    }
  }

 private:
  nuvo_test::ChildProcess child_;
  bool held_ = true;
};

// The fake clock, on whose pause number `releaseAt` the hold is let go.
class ReleasingClock : public win::FakeClock {
 public:
  ReleasingClock(Hold& hold, int releaseAt) : hold_(hold), releaseAt_(releaseAt) {}
  void Sleep(uint32_t milliseconds) override {
    // Pauses count from 1 and the comparison holds once: with `releaseAt` 2 the first pause passes
    // with the lock held and the second lets it go. The release happens inside the pause, so the
    // attempt after it finds the database free. The base class is still called so that the pause
    // appears in Sleeps().
    if (++pauses_ == releaseAt_)
      hold_.Release();
    FakeClock::Sleep(milliseconds);
  }

 private:
  // A reference, not an owner: the Hold must live until pause `releaseAt_` has come. After that
  // pause the clock does not touch it again, even if it stays installed.
  Hold& hold_;
  const int releaseAt_;
  int pauses_ = 0;
};

// The sample company with every write server registered and a stored slip of each kind: a sales
// slip, an order received, a shipment taken over from an order, an arrangement slip with its
// purchase order, the billing statements of May.
class BusyWait : public books_test::BooksSite {
 public:
  void SetUp() override {
    BooksSite::SetUp();
    for (const char* module :
         {NUVO_NSYKREGIST_MODULE_PATH, NUVO_NSSTMAKING_MODULE_PATH, NUVO_HANTEHAI_MODULE_PATH})
      ASSERT_EQ(com::RegisterModule(module), com::S_OK);
    // The jobs write to a stream they are given; what they print is of no use to the tests and is
    // discarded.
    std::FILE* out = std::fopen("/dev/null", "w");
    ASSERT_EQ(host::RegisterSalesSlip(out), 0);
    ASSERT_EQ(host::RegisterBillingStatements(out), 0);
    ASSERT_EQ(host::RegisterArrangementSlip(out), 0);
    ASSERT_EQ(host::RegisterShipmentSlip(out), 0);
    std::fclose(out);
    // The highest id is taken as the slip just registered. The kind in the condition matters for
    // orders: NJuch also holds the purchase orders of arrangement slips, and one of those must not
    // end up in `order_`.
    salesSlip_ = Stored("SELECT MAX(NDfhID) FROM NDfh WHERE NDfhDkbn = 50");
    order_ = Stored("SELECT MAX(NJuchID) FROM NJuch WHERE NJuchDkbn = 80");
    shipment_ = Stored("SELECT MAX(NSykhID) FROM NSykh");
    arrangement_ = Stored("SELECT MAX(HanTehaiID) FROM HanTehai");
  }
  void TearDown() override {
    // The timeout is set for the whole process, so the 0 of a test would carry over into later
    // tests. It is put back before the base class cleans up, so that the cleanup does not run with
    // no wait either.
    database::Database::SetBusyTimeout(std::chrono::seconds(30));
    BooksSite::TearDown();
  }

  static int32_t Stored(const std::string& sql) { return Value(sql).ToI4(); }

  // Static and public, like OrderSlip and Arrangement, because Saves and lambdas without a
  // captured fixture build their slips with it. It only describes a new slip, 2 pieces at 150;
  // nothing is stored until a server is called with it.
  static ClientSlip SalesSlip() {
    ClientSlip slip = books_test::SalesSideSlip(50, sample::kCustomerTokyo);
    books_test::AddGoods(slip, {.product = sample::kProductNotebook, .quantity = 2, .price = 150});
    return slip;
  }
  static ClientSlip OrderSlip() {
    return books_test::OrderSlip(80, sample::kCustomerTokyo,
                                 {{.product = sample::kProductNotebook, .quantity = 10}});
  }
  // The stored order's shipment slip as the shipment screen takes it over, shipping one.
  host::ClientSlip ShipmentSlip() const {
    // Filled by the takeover, which wants the order's number besides its id, so the number is
    // looked up from `order_` first. This reads the database on each call, also when a test calls
    // it while another process holds a lock.
    host::ClientSlip slip;
    EXPECT_EQ(
        host::TakeOverShipment(
            *Make<nuvnsykregist::INUVONSykRegistWrap>(nuvnsykregist::kProgIdNUVONSykRegistWrap),
            order_,
            Stored("SELECT NJuchDenno FROM NJuch WHERE NJuchID = " + std::to_string(order_)), slip),
        com::S_OK);
    host::ShipPart(slip, 1);
    return slip;
  }
  static host::ClientSlip Arrangement() { return host::ShelfKitArrangement({{8, 0, 0}}); }
  // A stored slip as its reader hands it to a screen, to be saved again.
  ClientSlip StoredSalesSlip() {
    ClientSlip slip;
    EXPECT_EQ(fronts().ReadSlip(salesSlip_, 50, slip), com::S_OK);
    return slip;
  }
  ClientSlip StoredOrder() {
    ClientSlip slip;
    EXPECT_EQ(fronts().ReadOrder(order_, 80, slip), com::S_OK);
    return slip;
  }
  ClientSlip StoredShipment() const {
    // The reader fills all of these, but only the header and the lines go back into a save; the
    // others are there because the call demands them.
    Variant earliest, rights, state, header, lines;
    EXPECT_EQ(Make<nuvnsykregist::INUVONSykRead>(nuvnsykregist::kProgIdNUVONSykRead)
                  ->GetNDenpyo(shipment_, 25, &earliest, &rights, &state, &header, &lines),
              com::S_OK);
    return {ado::Recordset::FromVariant(header), ado::Recordset::FromVariant(lines)};
  }
  ClientSlip StoredArrangement() const {
    Variant rights, state, header, lines;
    EXPECT_EQ(Make<nuvhantehai::INUVOHanTehaiR>(nuvhantehai::kProgIdNUVOHanTehaiR)
                  ->GetDenpyo(arrangement_, 86, &rights, &state, &header, &lines),
              com::S_OK);
    return {ado::Recordset::FromVariant(header), ado::Recordset::FromVariant(lines)};
  }
  // The stored update time of a slip, which approvals and closings compare.
  static Variant UpdateTime(const std::string& column, const std::string& table,
                            const std::string& where) {
    return Value("SELECT " + column + " FROM " + table + " WHERE " + where);
  }

 protected:
  // The ids are filled at the end of SetUp, once every kind of slip is stored. The slip readers,
  // the update times and the direct write rows all rest on them.
  int32_t salesSlip_ = 0;
  int32_t order_ = 0;
  int32_t shipment_ = 0;
  int32_t arrangement_ = 0;
};

// A monthly totals row as a client gives it.
ado::RecordsetPtr MonthlyRow() {
  ado::RecordsetPtr row = database::SchemaCatalogue::Instance().EmptyRecordset("NMon");
  row->AddNew();
  // Kind, product and month form the key under which the front test looks up NMonXuris before and
  // after its write. Change them here and in that query together.
  row->SetValue("NMonKkbn", Variant(int16_t{2}));
  row->SetValue("NMonDkbn", Variant(int16_t{20}));
  row->SetValue("NMonOldID", Variant(sample::kProductNotebook));
  row->SetValue("NMonOldID2", Variant(int32_t{0}));
  // Integer division drops the last two digits, the day, leaving year and month: a date written
  // 20240531 would give 202405.
  row->SetValue("NMonYm", Variant(kSlipDate / 100));
  // The amounts must not be zero. The row is written with the addition key type, and the front
  // test recognises a successful write by the changed NMonXuris.
  for (const char* amount : {"NMonXuris", "NMonXurig", "NMonXuria", "NMonXurij", "NMonXuriz"})
    row->SetValue(amount, Variant(com::Currency::Int(1)));
  row->Update();
  return row;
}

// The purchase orders of arrangement slip `slipId` as its approval names them: kind, id and
// update time.
ado::RecordsetPtr PurchaseOrders(int32_t slipId) {
  // An empty set with the columns of NJuch, of which three are filled. The indexes passed to Get
  // below follow the order of the columns in the SELECT.
  ado::RecordsetPtr orders = database::SchemaCatalogue::Instance().EmptyRecordset("NJuch");
  database::Statement stored = nuvo_test::SiteFixture::session().Prepare(
      "SELECT NJuchDkbn, NJuchID, NJuchUpdateTime FROM NJuch WHERE NJuchNMithID = " +
      std::to_string(slipId));
  while (stored.Step()) {
    orders->AddNew();
    orders->SetValue("NJuchDkbn", stored.Get(0));
    orders->SetValue("NJuchID", stored.Get(1));
    orders->SetValue("NJuchUpdateTime", stored.Get(2));
    orders->Update();
  }
  // After the loop the current row is the last one added, so the set is moved back for a reader
  // that starts at the current row. A slip without purchase orders gives an empty set, which has
  // no first row to move to.
  if (orders->RecordCount() > 0)
    orders->MoveFirst();
  return orders;
}

// The call is kept as a function so that the table can be built while the database is free and run
// only after the lock is taken. The name marks the row in a failure message.
struct Row {
  const char* name;
  std::function<Answer()> call;
};

TEST_F(BusyWait, ADirectWriteWaitsOnceAndAnswersTheBusyCodeWithTheClerksText) {
  const int32_t slip = salesSlip_;
  // The slips, update times and billing conditions are fetched before the lock is taken and the
  // timeout set to 0. Fetched inside a row, their own database work could fail or add to the wait
  // count of the call under test.
  const ClientSlip sales = SalesSlip();
  const ClientSlip storedSales = StoredSalesSlip();
  const ClientSlip order = OrderSlip();
  const ClientSlip storedOrder = StoredOrder();
  const host::ClientSlip shipment = ShipmentSlip();
  const ClientSlip storedShipment = StoredShipment();
  const ClientSlip storedArrangement = StoredArrangement();
  const host::ClientSlip arrangement = Arrangement();
  const Variant orderTime =
      UpdateTime("NJuchUpdateTime", "NJuch", "NJuchID = " + std::to_string(order_));
  const Variant shipmentTime =
      UpdateTime("NSykhUpdateTime", "NSykh", "NSykhID = " + std::to_string(shipment_));
  const Variant arrangementTime =
      UpdateTime("HanTehaiUpdateTime", "HanTehai", "HanTehaiID = " + std::to_string(arrangement_));
  const ado::RecordsetPtr billing = host::MayBillingConditions();
  const ado::RecordsetPtr purchaseOrders = PurchaseOrders(arrangement_);
  // Each row asks for a server of its own through these helpers, so no row works on an object that
  // an earlier failed call has used.
  const auto salesServer = [] {
    return Make<nuvndfregist::INUVONDfRegist>(nuvndfregist::kProgIdNUVONDfRegist);
  };
  const auto orderServer = [] {
    return Make<nuvnjucregist::INUVONJucRegist>(nuvnjucregist::kProgIdNUVONJucRegist);
  };
  const auto shipmentServer = [] {
    return Make<nuvnsykregist::INUVONSykRegist>(nuvnsykregist::kProgIdNUVONSykRegist);
  };
  const auto arrangementServer = [] {
    return Make<nuvhantehai::INUVOHanTehaiW>(nuvhantehai::kProgIdNUVOHanTehaiW);
  };
  const auto monthlyServer = [] {
    return Make<nuvnmon::INUVONMonRegist>(nuvnmon::kProgIdNUVONMonRegist);
  };
  const Row rows[] = {
      {"sales InsertNDenpyo2",
       [&] {
         // Must start as null: the call is expected to fail, and Drop then gets whatever is still
         // in the pointer.
         com::IDispatch* out = nullptr;
         const HRESULT hr = salesServer()->InsertNDenpyo2(50, sales.header.get(), sales.lines.get(),
                                                          0, "PC1", "J6360", 0, "", &out);
         Drop(out);
         return Answered(hr);
       }},
      {"sales UpdateNDenpyo2",
       [&] {
         com::IDispatch* out = nullptr;
         const HRESULT hr =
             salesServer()->UpdateNDenpyo2(slip, 0, 50, storedSales.header.get(),
                                           storedSales.lines.get(), "PC1", "J6360", 0, "", &out);
         Drop(out);
         return Answered(hr);
       }},
      {"sales DeleteNDenpyo2",
       [&] {
         // The rows after this one use the same stored slip. That works only because every call in
         // the table is expected to fail and leave the slip in place; a delete that got through
         // would make the later rows fail for another reason.
         return Answered(salesServer()->DeleteNDenpyo2(slip, 0, 50, 1, "PC1", "J6360", 0, "", -1));
       }},
      {"sales ApproveDenpyo3",
       [&] {
         com::IDispatch* out = nullptr;
         // The result goes to Answered instead of Drop, because an approval can report the busy
         // database in its result row rather than in the return code. Answered also releases it.
         const HRESULT hr = salesServer()->ApproveDenpyo3("", 50, 0, slip, books_test::kClerk,
                                                          "PC1", "J6360", 0, &out);
         return Answered(hr, out);
       }},
      {"sales UpdateNFusen",
       [&] {
         return Answered(salesServer()->UpdateNFusen(slip, 50, 1, 1, "付箋", "J6360", 0, ""));
       }},
      {"sales UpdateNSumi",
       [&] {
         int32_t result = 0;
         return Answered(salesServer()->UpdateNSumi(slip, 50, 1, 1, "J6360", 0, "", &result));
       }},
      {"sales UpdateRequestFlg",
       [&] { return Answered(salesServer()->UpdateRequestFlg(slip, 50, 1, "J6360", 0, "")); }},
      {"sales GetNDenno",
       [&] {
         // Drawing a slip number belongs in the table although it stores no slip: it is expected
         // to meet the write lock and answer busy like the saves.
         int32_t number = 0;
         return Answered(salesServer()->GetNDenno(50, 0, -1, &number));
       }},
      {"sales InsertTaxAdjust2",
       [&] {
         const ado::RecordsetPtr taxes =
             books_test::TaxAdjustRows(sample::kCustomerTokyo, {{"0.10", "10", 1, 0}});
         return Answered(salesServer()->InsertTaxAdjust2(taxes.get(), "PC1",
                                                         books_test::kTaxAdjustmentProgram, 0, ""));
       }},
      {"order InsertNDenpyo",
       [&] {
         com::IDispatch* out = nullptr;
         const HRESULT hr = orderServer()->InsertNDenpyo(80, order.header.get(), order.lines.get(),
                                                         0, "J5240", 0, "", &out);
         Drop(out);
         return Answered(hr);
       }},
      {"order UpdateNDenpyo",
       [&] {
         return Answered(orderServer()->UpdateNDenpyo(order_, 80, storedOrder.header.get(),
                                                      storedOrder.lines.get(), "J5240", 0, ""));
       }},
      {"order DeleteNDenpyo2",
       [&] { return Answered(orderServer()->DeleteNDenpyo2(order_, 80, "J5240", 0, "", 0)); }},
      {"order ApproveDenpyo2",
       [&] {
         com::IDispatch* out = nullptr;
         const HRESULT hr = orderServer()->ApproveDenpyo2(
             "", 80, -1, order_, orderTime, books_test::kClerk, "PC1", "J5240", 0, &out);
         return Answered(hr, out);
       }},
      {"order CloseDenpyo",
       [&] {
         com::IDispatch* out = nullptr;
         const HRESULT hr = orderServer()->CloseDenpyo("", 80, -1, order_, orderTime,
                                                       books_test::kClerk, "PC1", "J5240", 0, &out);
         return Answered(hr, out);
       }},
      {"order UpdateNFusen",
       [&] {
         return Answered(orderServer()->UpdateNFusen(order_, 80, 0, 1, "付箋", "J5240", 0, ""));
       }},
      {"order GetNDenno",
       [&] {
         int32_t number = 0;
         return Answered(orderServer()->GetNDenno(80, -1, &number));
       }},
      {"shipment InsertNDenpyo",
       [&] {
         com::IDispatch* out = nullptr;
         const HRESULT hr = shipmentServer()->InsertNDenpyo(
             25, shipment.header.get(), shipment.lines.get(), 0, "J9460", 0, "", &out);
         Drop(out);
         return Answered(hr);
       }},
      {"shipment UpdateNDenpyo",
       [&] {
         return Answered(shipmentServer()->UpdateNDenpyo(shipment_, 25, storedShipment.header.get(),
                                                         storedShipment.lines.get(), "J9460", 0,
                                                         ""));
       }},
      {"shipment DeleteNDenpyo",
       [&] {
         return Answered(shipmentServer()->DeleteNDenpyo(shipment_, 25, "J9460", 0, "", 0, 0));
       }},
      {"shipment ApproveDenpyo",
       [&] {
         com::IDispatch* out = nullptr;
         const HRESULT hr = shipmentServer()->ApproveDenpyo(
             "", 25, -1, shipment_, shipmentTime, books_test::kClerk, "PC1", "J9460", 0, &out);
         return Answered(hr, out);
       }},
      {"shipment UpdateNFusen",
       [&] {
         return Answered(
             shipmentServer()->UpdateNFusen(shipment_, 25, 0, 1, "付箋", "J9460", 0, ""));
       }},
      {"shipment GetNDenno",
       [&] {
         int32_t number = 0;
         return Answered(shipmentServer()->GetNDenno(25, -1, &number));
       }},
      {"arrangement InsertDenpyo",
       [&] {
         com::IDispatch* out = nullptr;
         const HRESULT hr = arrangementServer()->InsertDenpyo(
             86, arrangement.header.get(), arrangement.lines.get(), 0, "P5240", 0, "", &out);
         Drop(out);
         return Answered(hr);
       }},
      {"arrangement UpdateDenpyo",
       [&] {
         return Answered(
             arrangementServer()->UpdateDenpyo(arrangement_, 86, storedArrangement.header.get(),
                                               storedArrangement.lines.get(), "P5240", 0, ""));
       }},
      {"arrangement DeleteDenpyo",
       [&] {
         return Answered(arrangementServer()->DeleteDenpyo(arrangement_, 86, "P5240", 0, "", 0));
       }},
      {"arrangement ApproveDenpyo",
       [&] {
         com::IDispatch* out = nullptr;
         // Besides the slip's own update time the approval gets the kinds, ids and update times of
         // its purchase orders, read before the lock was taken.
         const HRESULT hr = arrangementServer()->ApproveDenpyo(
             "", 86, -1, arrangement_, arrangementTime, purchaseOrders.get(), books_test::kClerk,
             "PC1", "P5240", 0, &out);
         return Answered(hr, out);
       }},
      {"arrangement GetNDenno",
       [&] {
         int32_t number = 0;
         return Answered(arrangementServer()->GetNDenno(86, -1, &number));
       }},
      {"statements CalcNSstProc",
       [&] {
         int32_t registered = 0;
         return Answered(
             Make<nuvnsstmaking::INUVONSstMaking>(nuvnsstmaking::kProgIdNUVONSstMaking)
                 ->CalcNSstProc(nuvnsstmaking::kBillingStatements, billing.get(), &registered));
       }},
      {"statements DeleteNSstProc",
       [&] {
         return Answered(Make<nuvnsstmaking::INUVONSstMaking>(nuvnsstmaking::kProgIdNUVONSstMaking)
                             ->DeleteNSstProc(nuvnsstmaking::kBillingStatements, billing.get()));
       }},
      {"monthly WriteNMonData",
       [&] {
         const ado::RecordsetPtr row = MonthlyRow();
         return Answered(monthlyServer()->WriteNMonData(row.get(),
                                                        nuvnmon::KEY_TYPE_UPDATE_ADDITION,
                                                        nuvnmon::KEY_TYPE_EXPAND_NONE, nullptr, 0));
       }},
  };

  // Every call below would write; none may wait past the busy timeout, which is none at all.
  database::Database::SetBusyTimeout(std::chrono::milliseconds(0));
  // One hold covers the whole table and ends with the test. It is declared after everything the
  // rows capture, so it is also the first to go.
  Hold hold;
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // The counter is a running total, so only the difference belongs to this row: 7 before and 8
    // after is one wait. A difference of 0 would mean that the call never ran out a wait, 2 that
    // it tried again by itself.
    const int64_t waits = database::Database::LockWaitsRunOut();
    const Answer answer = row.call();
    EXPECT_EQ(answer.hr, database::DB_E_BUSY);
    EXPECT_EQ(answer.text, kBusyText);
    EXPECT_EQ(database::Database::LockWaitsRunOut() - waits, 1) << "waits for the database";
  }
}

TEST_F(BusyWait, EachFrontOutlastsAHoldShorterThanItsRetries) {
  // Three counts attempts, not repeats. Attempt 1 finds the lock and pauses 40 ms, attempt 2 finds
  // it and pauses 40 ms, during which the lock goes, and attempt 3 stores: two pauses and two
  // waits that ran out.
  SetServerDword("TranRetryNum", 3);
  SetServerDword("TranRetryInterval", 40);
  struct FrontRow {
    const char* name;
    std::function<HRESULT()> write;
    // A query whose value is read before and after the write. For the slips it is a row count, for
    // the monthly totals an amount.
    std::string stored;  // a figure the write changes
  };
  const FrontRow rows[] = {
      {"NUVONDfRegistWrap",
       [] {
         const ClientSlip slip = SalesSlip();
         int32_t id = 0;
         books_test::Fronts fronts;
         return fronts.InsertSlip(50, slip, id);
       },
       "SELECT COUNT(*) FROM NDfh"},
      {"NUVONJucRegistWrap",
       [] {
         const ClientSlip slip = OrderSlip();
         int32_t id = 0;
         books_test::Fronts fronts;
         return fronts.InsertOrder(80, slip, id);
       },
       "SELECT COUNT(*) FROM NJuch"},
      {"NUVONSykRegistWrap",
       [this] {
         // Built while the lock is held, since the function runs after the Hold is made. The
         // takeover therefore has to manage without running out a wait, or the count of two would
         // no longer fit.
         const host::ClientSlip slip = ShipmentSlip();
         com::IDispatch* out = nullptr;
         const HRESULT hr =
             Make<nuvnsykregist::INUVONSykRegistWrap>(nuvnsykregist::kProgIdNUVONSykRegistWrap)
                 ->InsertNDenpyo(25, slip.header.get(), slip.lines.get(), 0, "J9460", 0, "", &out);
         Drop(out);
         return hr;
       },
       "SELECT COUNT(*) FROM NSykh"},
      {"NUVOHanTehaiWrap",
       [] {
         const host::ClientSlip slip = Arrangement();
         com::IDispatch* out = nullptr;
         const HRESULT hr =
             Make<nuvhantehai::INUVOHanTehaiWrap>(nuvhantehai::kProgIdNUVOHanTehaiWrap)
                 ->InsertDenpyo(86, slip.header.get(), slip.lines.get(), 0, "P5240", 0, "", &out);
         Drop(out);
         return hr;
       },
       "SELECT COUNT(*) FROM HanTehai"},
      {"NUVONMonWrap",
       [] {
         const ado::RecordsetPtr row = MonthlyRow();
         return Make<nuvnmon::INUVONMonWrap>(nuvnmon::kProgIdNUVONMonWrap)
             ->WriteNMonData(row.get(), nuvnmon::KEY_TYPE_UPDATE_ADDITION,
                             nuvnmon::KEY_TYPE_EXPAND_NONE, nullptr, 0);
       },
       "SELECT NMonXuris FROM NMon WHERE NMonKkbn = 2 AND NMonDkbn = 20 AND NMonOldID = " +
           std::to_string(sample::kProductNotebook) +
           " AND NMonYm = " + std::to_string(kSlipDate / 100)},
  };
  database::Database::SetBusyTimeout(std::chrono::milliseconds(0));
  for (const FrontRow& row : rows) {
    SCOPED_TRACE(row.name);
    // Read before the lock is taken; the second reading comes after the clock has let it go.
    // Neither has to get past the holder.
    const std::string stored = Value(row.stored).ToText();
    const int64_t waits = database::Database::LockWaitsRunOut();
    // A new holder for each front, because the previous one was released in the middle of its
    // write. It stands before the clock, which needs a reference to it.
    Hold hold;
    // Held through the first two attempts, let go in the pause before the third and last.
    const auto clock = std::make_shared<ReleasingClock>(hold, 2);
    win::SetClock(clock);
    EXPECT_EQ(row.write(), com::S_OK) << LastError();
    // The round brackets matter: this is two elements of 40, while braces would make a list of 2
    // and 40.
    EXPECT_EQ(clock->Sleeps(), std::vector<uint32_t>(2, 40));
    EXPECT_EQ(database::Database::LockWaitsRunOut() - waits, 2) << "one wait an attempt";
    EXPECT_NE(Value(row.stored).ToText(), stored) << "nothing stored";
  }
}

// Saves of every server, each of a new slip: the locks they take and what they store.
struct SaveRow {
  const char* name;
  std::function<HRESULT()> save;
};

// The shipment row keeps a reference to `site`, because its slip is taken over from the stored
// order, so the fixture must outlive the returned rows. All rows call the write servers directly,
// not the retrying fronts, so a busy answer reaches the test at once.
std::vector<SaveRow> Saves(BusyWait& site) {
  return {
      {"sales slip",
       [] {
         const ClientSlip slip = BusyWait::SalesSlip();
         com::IDispatch* out = nullptr;
         const HRESULT hr = Make<nuvndfregist::INUVONDfRegist>(nuvndfregist::kProgIdNUVONDfRegist)
                                ->InsertNDenpyo2(50, slip.header.get(), slip.lines.get(), 0, "PC1",
                                                 "J6360", 0, "", &out);
         Drop(out);
         return hr;
       }},
      {"order received",
       [] {
         const ClientSlip slip = BusyWait::OrderSlip();
         com::IDispatch* out = nullptr;
         const HRESULT hr =
             Make<nuvnjucregist::INUVONJucRegist>(nuvnjucregist::kProgIdNUVONJucRegist)
                 ->InsertNDenpyo(80, slip.header.get(), slip.lines.get(), 0, "J5240", 0, "", &out);
         Drop(out);
         return hr;
       }},
      {"shipment from the order",
       [&site] {
         const host::ClientSlip slip = site.ShipmentSlip();
         com::IDispatch* out = nullptr;
         const HRESULT hr =
             Make<nuvnsykregist::INUVONSykRegist>(nuvnsykregist::kProgIdNUVONSykRegist)
                 ->InsertNDenpyo(25, slip.header.get(), slip.lines.get(), 0, "J9460", 0, "", &out);
         Drop(out);
         return hr;
       }},
      {"arrangement with a purchase order",
       [] {
         // The purchase order's number is drawn first, as the slip must carry it. The draw has to
         // succeed even while the lock store is held, and it is checked with EXPECT because ASSERT
         // cannot return from a function that yields a code.
         int32_t number = 0;
         EXPECT_EQ(Make<nuvnjucregist::INUVONJucRegist>(nuvnjucregist::kProgIdNUVONJucRegist)
                       ->GetNDenno(85, -1, &number),
                   com::S_OK);
         const host::ClientSlip slip = host::ShelfKitArrangement({{4, 4, number}});
         com::IDispatch* out = nullptr;
         const HRESULT hr =
             Make<nuvhantehai::INUVOHanTehaiW>(nuvhantehai::kProgIdNUVOHanTehaiW)
                 ->InsertDenpyo(86, slip.header.get(), slip.lines.get(), 0, "P5240", 0, "", &out);
         Drop(out);
         return hr;
       }},
  };
}

// Every program lock a save of the servers takes, held by other savers: a save of one server
// never waits for the saves of another, however many hold the programs it changes.
TEST_F(BusyWait, SaversOfEveryServerHoldTheProgramLocksSideBySide) {
  // Set before any save, so that a save refused a program lock has no retries with which to get
  // past it unnoticed.
  SetServerDword("PlockRetryNum", 0);
  com::ComPtr<components::IProgramLockService> others;
  ASSERT_EQ(com::CreateInstance(components::kClsidProgramLockService, others), com::S_OK);
  std::vector<int32_t> held;
  for (const char* lockId : {"J6360T", "J5240T", "P5240T", "J9460", "J9460T"}) {
    Variant info, number;
    int16_t answer = 0;
    ASSERT_EQ(others->RequestLock(99, lockId, components::kShareWithSavers, info, number, answer),
              com::S_OK);
    // The return code only says that the request was answered; whether the lock was granted is in
    // `answer`, where the test requires -1. The number handed back is what ReleaseLock needs
    // later.
    ASSERT_EQ(answer, -1) << lockId;
    held.push_back(number.ToI4());
  }
  for (const SaveRow& row : Saves(*this)) {
    SCOPED_TRACE(row.name);
    // A fresh clock for each save, so that Sleeps() holds the pauses of this row alone. A save
    // that succeeds but paused on the way still fails the test.
    clock_ = std::make_shared<win::FakeClock>();
    win::SetClock(clock_);
    EXPECT_EQ(row.save(), com::S_OK) << LastError();
    EXPECT_TRUE(clock_->Sleeps().empty()) << "waited for another saver's lock";
  }
  for (const int32_t number : held)
    EXPECT_EQ(others->ReleaseLock(number), com::S_OK);
  EXPECT_EQ(BookDifferences(), "");
}

// A program lock that cannot be asked for because the lock store stayed busy is that busy
// database, which the fronts try again, not a master deletion.
TEST_F(BusyWait, ASaveThatFindsTheLockStoreBusyAnswersTheBusyCode) {
  if (!nuvo_test::TestDatabase().empty())
    GTEST_SKIP() << "on PostgreSQL the store's writers lock rows, not the store";
  // Only the functions are made here; the slips are built and saved when a row runs, with the
  // store already locked. Their preparation must therefore work without writing to the store.
  const std::vector<SaveRow> saves = Saves(*this);
  database::Database::SetBusyTimeout(std::chrono::milliseconds(0));
  // Started directly because Hold has no way to pass the "store" argument, so the test does the
  // handshake itself. Without a confirmed "holding" the rows would prove nothing, hence the ASSERT
  // after it.
  nuvo_test::ChildProcess store(NUVO_TEST_CHILD_PATH, {"hold-write", "store"});
  ASSERT_EQ(store.ReadLine(), "holding");
  for (const SaveRow& row : saves) {
    SCOPED_TRACE(row.name);
    // EXPECT lets the loop go on after a failed row, so the "go" below is still sent and the child
    // lets the store go.
    EXPECT_EQ(row.save(), database::DB_E_BUSY);
    EXPECT_EQ(LastError(), kBusyText);
  }
  store.WriteLine("go");
  EXPECT_EQ(store.ReadLine(), "released");
}

}  // namespace
