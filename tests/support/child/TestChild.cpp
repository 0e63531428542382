// The second process of the tests that need two processes over one site (NUVO_HOME inherited).
// It talks with the test through its standard input and output, a line at a time, so the test
// waits on it and never on time.
//
//   nuvo_test_child hold-write [store]
//       begins a writing transaction, runs a statement (taking the write lock), says "holding",
//       waits for a line, commits, says "released". With "store", on the lock store (the
//       database "-service" beside the site's) instead of the site's database. On PostgreSQL,
//       whose writers lock rows, the site's hold is what SQLite's write lock keeps out: every
//       table of the catalogue locked against other writers (readers go on).
//   nuvo_test_child take-numbers <caller> <count>
//       creates the sales slip registering class, says "ready", waits for a line (the start
//       barrier), takes <count> sales slip numbers of class 5 one call each, saying each number
//       as it gets it, then "done". A failed call says "failed <hr>".
//   nuvo_test_child take-order-numbers <caller> <count>
//       the same with the order slip registering class and order-received slip numbers (kind 80).
//   nuvo_test_child insert-order-slips <caller> <count> <tag>
//       creates the order slip registering class, says "ready", waits for the start line, then
//       registers <count> order-received slips (kind 80) one call each, over the masters of the
//       order tests (customer 1001, employee 1, department 101, product 501, warehouse 101,
//       dated 2024-05-10). Slip i has 1 + i % 3 lines of amount 100 * (i + line); its summary is
//       "<tag>-<i>" and its amount the sum of its lines'. Says each stored NJuchID, then "done".
//   nuvo_test_child insert-purchase-slips <caller> <count> <tag>
//       creates the sales slip registering class, says "ready", waits for the start line, then
//       registers <count> purchase slips (kind 10) one call each, over the sample company
//       (supplier 2001, employee 3, department 2, product 3002 in warehouse 101, dated
//       2024-05-10). Slip i has 1 + i % 3 lines, line l of quantity i + l at 100; its summary is
//       "<tag>-<i>" and its amount the sum of its lines'. Says each stored NDfhID, then "done".
//       Runs on a clock whose pauses take no time, so a program lock held by the other process
//       is asked for again at once.
//   nuvo_test_child take-numbers-threads <caller> <threads> <count>
//       as take-numbers, on <threads> threads at once (each with an object and a database
//       session of its own), after one "ready" and one start line; a thread's failed call says
//       "failed <hr>" and ends that thread.
//   nuvo_test_child reopen
//       says "ready", then opens a session of its own on the site's database, reads from it and
//       closes it, again and again, until a line arrives; then says how often it did.
//   nuvo_test_child sql <statement>
//       opens a session of its own on the site's database, runs the statement (outside any
//       transaction), says the first column of its first row ("" when it has none; "failed
//       <hr>" when it fails) and ends, the last connection of its process closing the database.
#include <atomic>
#include <cstdio>
#include <iostream>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "platform/ado/Recordset.h"
#include "platform/classes/ClassRegistry.h"
#include "platform/com/ComPtr.h"
#include "platform/com/Currency.h"
#include "platform/complus/TestCaller.h"
#include "platform/database/Database.h"
#include "platform/database/DatabaseError.h"
#include "platform/database/Dialect.h"
#include "platform/database/PostgresUri.h"
#include "platform/database/SchemaCatalogue.h"
#include "platform/database/Session.h"
#include "platform/database/Statement.h"
#include "platform/database/Transaction.h"
#include "platform/schema/EmptyLayouts.h"
#include "platform/win/Clock.h"
#include "server/order/NJucRegistInterface.h"
#include "server/sales/NDfRegistInterface.h"

namespace {

int RunStatement(const std::string& sql) {
  try {
    auto session = database::Database::Open();
    database::Statement statement = session->Prepare(sql);
    std::cout << (statement.Step() ? statement.Get(0).ToText() : std::string()) << std::endl;
    return 0;
  } catch (const database::DatabaseError& error) {
    std::cout << "failed " << error.hr() << std::endl;
    return 1;
  }
}

int HoldWrite(bool store) {
  auto session = store ? database::Database::Open(database::Database::CompanionPath("service"))
                       : database::Database::ThreadSession();
  database::Transaction transaction(*session, database::TransactionMode::Write);
  // A writing transaction takes the write lock at its first statement, whatever it is.
  session->Execute(store ? "SELECT 1"
                         : "UPDATE NDen SET NDenReserve = NDenReserve WHERE NDenDkbn = -1");
  if (!store && database::IsPostgresUri(database::Database::Path())) {
    std::string tables;
    for (const database::TableDefinition& table :
         database::SchemaCatalogue::Instance().definitions()) {
      if (table.stored)
        tables += (tables.empty() ? "" : ", ") + session->dialect().QuoteIdentifier(table.name);
    }
    session->Execute("LOCK TABLE " + tables + " IN EXCLUSIVE MODE");
  }
  std::cout << "holding" << std::endl;
  std::string line;
  std::getline(std::cin, line);
  transaction.Commit();
  std::cout << "released" << std::endl;
  return 0;
}

// Creates the registering class `progId` as T, says "ready", waits for the start line and takes
// `count` numbers with `take` (which answers the call's HRESULT and sets the number).
template <class T, class Take>
int TakeNumbers(const std::string& caller, const char* progId, int count, Take take) {
  complus::testing::SetCallerAccountName(caller);
  com::ComPtr<T> regist;
  if (com::FAILED(com::CreateInstance(progId, regist)) || !regist) {
    std::cout << "cannot create" << std::endl;
    return 1;
  }
  std::cout << "ready" << std::endl;
  std::string line;
  std::getline(std::cin, line);
  for (int i = 0; i < count; ++i) {
    int32_t number = 0;
    const com::HRESULT hr = take(*regist, number);
    if (com::FAILED(hr)) {
      std::cout << "failed " << hr << std::endl;
      return 1;
    }
    std::cout << number << '\n';
  }
  std::cout << "done" << std::endl;
  return 0;
}

int TakeNumbersOnThreads(const std::string& caller, int threads, int count) {
  complus::testing::SetCallerAccountName(caller);
  std::mutex out;  // one line at a time on the standard output
  const auto say = [&out](const std::string& line) {
    const std::lock_guard<std::mutex> lock(out);
    std::cout << line << std::endl;
  };
  std::vector<com::ComPtr<nuvndfregist::INUVONDfRegist>> regists(threads);
  for (auto& regist : regists) {
    if (com::FAILED(com::CreateInstance("NUVOSVR.NUVONDfRegist.1", regist)) || !regist) {
      say("cannot create");
      return 1;
    }
  }
  say("ready");
  std::string line;
  std::getline(std::cin, line);
  std::vector<std::thread> running;
  for (auto& regist : regists) {
    running.emplace_back([&regist, &say, count] {
      for (int i = 0; i < count; ++i) {
        int32_t number = 0;
        const com::HRESULT hr = regist->GetNDenno(50, 5, -1, &number);
        if (com::FAILED(hr)) {
          say("failed " + std::to_string(hr));
          break;
        }
        say(std::to_string(number));
      }
      database::Database::CloseThreadSession();
    });
  }
  for (std::thread& thread : running)
    thread.join();
  say("done");
  return 0;
}

int Reopen() {
  std::atomic<bool> stop{false};
  std::cout << "ready" << std::endl;
  std::thread told([&stop] {
    std::string line;
    std::getline(std::cin, line);
    stop = true;
  });
  int rounds = 0;
  while (!stop) {
    auto session = database::Database::Open();
    database::Statement read = session->Prepare("SELECT COUNT(*) FROM NDen");
    read.Step();
    ++rounds;
  }
  told.join();
  std::cout << rounds << std::endl;
  return 0;
}

// An order-received slip as a client builds it: the header and line recordsets of slip `index`.
struct OrderSlip {
  ado::RecordsetPtr header;
  ado::RecordsetPtr lines;
};

OrderSlip MakeOrderSlip(const std::string& tag, int index) {
  constexpr int16_t kKind = 80;
  const auto money = [](int64_t units) { return com::Variant(com::Currency::Int(units)); };
  OrderSlip slip;
  if (com::FAILED(nuvschema::MakeNJuchRecordset(slip.header)) ||
      com::FAILED(nuvschema::MakeNJucdRecordset(slip.lines)))
    throw std::runtime_error("cannot make the slip's recordsets");
  int64_t total = 0;
  for (int line = 1; line <= 1 + index % 3; ++line) {
    const int64_t amount = 100 * (index + line);
    total += amount;
    ado::Recordset& row = *slip.lines;
    row.AddNew();
    row.SetValue("NJucdID", com::Variant(int32_t{0}));
    row.SetValue("NJucdDkbn", com::Variant(kKind));
    row.SetValue("NJucdMkbn", com::Variant(int16_t{0}));
    row.SetValue("NJucdNSmsmOldID", com::Variant(int32_t{501}));
    row.SetValue("NJucdNEmsSoOldID", com::Variant(int32_t{101}));
    for (const char* project : {"NJucdPj1ID", "NJucdPj2ID", "NJucdPj3ID"})
      row.SetValue(project, com::Variant(int32_t{0}));
    row.SetValue("NJucdSuryo", money(index + line));
    row.SetValue("NJucdTanka", money(100));
    row.SetValue("NJucdKingaku", money(amount));
    row.Update();
  }
  slip.lines->MoveFirst();
  const std::pair<const char*, com::Variant> header[] = {
      {"NJuchID", com::Variant(int32_t{0})},
      {"NJuchDkbn", com::Variant(kKind)},
      {"NJuchDenku", com::Variant(int16_t{0})},
      {"NJuchKamoku", com::Variant(int16_t{0})},
      {"NJuchYmd1", com::Variant(int32_t{20240510})},
      {"NJuchYmd2", com::Variant(int32_t{20240510})},
      {"NJuchDenno", com::Variant(int32_t{0})},
      {"NJuchLink1OldID", com::Variant(int32_t{1001})},
      {"NJuchNMithID", com::Variant(int32_t{0})},
      {"NJuchTanOldID", com::Variant(int32_t{1})},
      {"NJuchBmnOldID", com::Variant(int32_t{101})},
      {"NJuchCykOldID", com::Variant(int32_t{0})},
      {"NJuchPj2ID", com::Variant(int32_t{0})},
      {"NJuchPj3ID", com::Variant(int32_t{0})},
      {"NJuchTax", com::Variant(int16_t{1})},
      {"NJuchFusenFlag", com::Variant(int16_t{0})},
      {"NJuchTekmei", com::Variant(tag + "-" + std::to_string(index))},
      {"NJuchKingaku1", money(total)}};
  slip.header->AddNew();
  for (const auto& [name, value] : header)
    slip.header->SetValue(name, value);
  slip.header->Update();
  slip.header->MoveFirst();
  return slip;
}

int InsertOrderSlips(const std::string& caller, int count, const std::string& tag) {
  return TakeNumbers<nuvnjucregist::INUVONJucRegist>(
      caller, "NUVOSVR.NUVONJucRegist.1", count,
      [&tag, index = 0](nuvnjucregist::INUVONJucRegist& regist, int32_t& id) mutable {
        const OrderSlip slip = MakeOrderSlip(tag, index++);
        com::IDispatch* stored = nullptr;
        const com::HRESULT hr = regist.InsertNDenpyo(80, slip.header.get(), slip.lines.get(), 0,
                                                     "J5240", 0, "", &stored);
        if (com::FAILED(hr))
          return hr;
        // The out-parameter hands over its reference.
        const auto result = ado::RecordsetPtr::Attach(static_cast<ado::Recordset*>(stored));
        result->MoveFirst();
        id = result->GetValue("NJuchID").ToI4();
        return hr;
      });
}

// A purchase slip of the sample company as a client builds it: slip `index` of `tag`.
OrderSlip MakePurchaseSlip(const std::string& tag, int index) {
  constexpr int16_t kKind = 10;
  const auto money = [](int64_t units) { return com::Variant(com::Currency::Int(units)); };
  const auto i2 = [](int v) { return com::Variant(static_cast<int16_t>(v)); };
  const auto i4 = [](int32_t v) { return com::Variant(v); };
  OrderSlip slip;
  if (com::FAILED(nuvschema::MakeNDfhRecordset(slip.header)) ||
      com::FAILED(nuvschema::MakeNDfRecordset(slip.lines)))
    throw std::runtime_error("cannot make the slip's recordsets");
  int64_t total = 0;
  for (int line = 1; line <= 1 + index % 3; ++line) {
    const int64_t quantity = index + line;
    total += 100 * quantity;
    ado::Recordset& row = *slip.lines;
    row.AddNew();
    const std::pair<const char*, com::Variant> columns[] = {{"NDfID", i4(0)},
                                                            {"NDfDkbn", i2(kKind)},
                                                            {"NDfNHedID", i4(0)},
                                                            {"NDfEda", i2(line)},
                                                            {"NDfNSmsmOldID", i4(3002)},
                                                            {"NDfMkbn", i2(0)},
                                                            {"NDfTax", i2(1)},
                                                            {"NDfKomi", i2(0)},
                                                            {"NDfNEmsSoOldID", i4(101)},
                                                            {"NDfKu", i2(0)},
                                                            {"NDfSuryo", money(quantity)},
                                                            {"NDfTanka", money(100)},
                                                            {"NDfKingaku", money(100 * quantity)},
                                                            {"NDfTaxCode", com::Variant("10")},
                                                            {"NDfFusenFlag", i2(0)},
                                                            {"NDfConditionClass", i2(0)},
                                                            {"NDfLink1OldID", i4(0)},
                                                            {"NDfPj1ID", i4(0)},
                                                            {"NDfPj2ID", i4(0)},
                                                            {"NDfPj3ID", i4(0)}};
    for (const auto& [name, value] : columns)
      row.SetValue(name, value);
    row.Update();
  }
  slip.lines->MoveFirst();
  const std::pair<const char*, com::Variant> header[] = {
      {"NDfhID", i4(0)},
      {"NDfhDkbn", i2(kKind)},
      {"NDfhDenku", i2(0)},
      {"NDfhKamoku", i2(0)},
      {"NDfhYmd1", i4(20240510)},
      {"NDfhYmd2", i4(20240510)},
      {"NDfhDenno", i4(0)},
      {"NDfhLink1OldID", i4(2001)},
      {"NDfhNMithID", i4(0)},
      {"NDfhNJuchID", i4(0)},
      {"NDfhTanOldID", i4(3)},
      {"NDfhBmnOldID", i4(2)},
      {"NDfhTekOldID", i4(0)},
      {"NDfhCykOldID", i4(0)},
      {"NDfhKingaku1", money(total)},
      {"NDfhKingaku2", money(0)},
      {"NDfhKingaku3", money(0)},
      {"NDfhKingaku4", money(0)},
      {"NDfhTax", i2(1)},
      {"NDfhDfhID", i4(0)},
      {"NDfhFusenFlag", i2(0)},
      {"NDfhOldID", i4(0)},
      {"NDfhYunyu", i2(0)},
      {"NDfhPj2ID", i4(0)},
      {"NDfhPj3ID", i4(0)},
      {"NDfhRequestFlg", i2(0)},
      {"NDfhCheckDate", i4(0)},
      {"NDfhNSykhID", i4(0)},
      {"NDfhYmd3", i4(0)},
      {"NDfhDfhID2", i4(0)},
      {"NDfhTekmei", com::Variant(tag + "-" + std::to_string(index))}};
  slip.header->AddNew();
  for (const auto& [name, value] : header)
    slip.header->SetValue(name, value);
  slip.header->Update();
  slip.header->MoveFirst();
  return slip;
}

int InsertPurchaseSlips(const std::string& caller, int count, const std::string& tag) {
  win::SetClock(std::make_shared<win::FakeClock>());
  return TakeNumbers<nuvndfregist::INUVONDfRegist>(
      caller, "NUVOSVR.NUVONDfRegist.1", count,
      [&tag, index = 0](nuvndfregist::INUVONDfRegist& regist, int32_t& id) mutable {
        const OrderSlip slip = MakePurchaseSlip(tag, index++);
        com::IDispatch* stored = nullptr;
        const com::HRESULT hr = regist.InsertNDenpyo(10, slip.header.get(), slip.lines.get(), 0,
                                                     "P6360", 0, "", &stored);
        if (com::FAILED(hr))
          return hr;
        const auto result = ado::RecordsetPtr::Attach(static_cast<ado::Recordset*>(stored));
        result->MoveFirst();
        id = result->GetValue("NDfhID").ToI4();
        return hr;
      });
}

}  // namespace

int main(int argc, char** argv) {
  const std::string command = argc > 1 ? argv[1] : "";
  if (command == "hold-write" && argc == 2)
    return HoldWrite(false);
  if (command == "hold-write" && argc == 3 && std::string(argv[2]) == "store")
    return HoldWrite(true);
  if (command == "take-numbers-threads" && argc == 5)
    return TakeNumbersOnThreads(argv[2], std::stoi(argv[3]), std::stoi(argv[4]));
  if (command == "reopen" && argc == 2)
    return Reopen();
  if (command == "sql" && argc == 3)
    return RunStatement(argv[2]);
  if (command == "take-numbers" && argc == 4) {
    return TakeNumbers<nuvndfregist::INUVONDfRegist>(
        argv[2], "NUVOSVR.NUVONDfRegist.1", std::stoi(argv[3]),
        [](nuvndfregist::INUVONDfRegist& regist, int32_t& number) {
          return regist.GetNDenno(50, 5, -1, &number);
        });
  }
  if (command == "take-order-numbers" && argc == 4) {
    return TakeNumbers<nuvnjucregist::INUVONJucRegist>(
        argv[2], "NUVOSVR.NUVONJucRegist.1", std::stoi(argv[3]),
        [](nuvnjucregist::INUVONJucRegist& regist, int32_t& number) {
          return regist.GetNDenno(80, -1, &number);
        });
  }
  if (command == "insert-order-slips" && argc == 5)
    return InsertOrderSlips(argv[2], std::stoi(argv[3]), argv[4]);
  if (command == "insert-purchase-slips" && argc == 5)
    return InsertPurchaseSlips(argv[2], std::stoi(argv[3]), argv[4]);
  std::cerr
      << "usage: nuvo_test_child hold-write [store] | take-numbers <caller> <count> | "
         "take-order-numbers <caller> <count> | insert-order-slips <caller> <count> <tag> | "
         "insert-purchase-slips <caller> <count> <tag> | take-numbers-threads <caller> <threads> "
         "<count> | reopen | sql <statement>\n";
  return 2;
}
