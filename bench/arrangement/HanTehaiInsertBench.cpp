// Registering a 50-line arrangement slip through NUVOSVR.NUVOHanTehaiWrap.1 (checks, numbering,
// the HanTehai row and 50 purchase-order slips through the order slip server) in a fresh home
// with the sample company, side by side with raw SQLite inserting the same rows in one
// transaction: the number taken, the header row, and 50 order headers with their lines
// (SideBySide.h). The ratio is the cost of the server's roads over the bare writes.
//
// BM_InsertArrangementSlipOwnWork runs the same insert with a stand-in order slip server that
// answers each purchase order at once, so the figure shows the arrangement server's own share
// (its checks, numbering and header row, and building the 50 orders) apart from the order slip
// server's 50 registrations.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "RawReplay.h"
#include "SideBySide.h"
#include "platform/ado/Recordset.h"
#include "platform/classes/ClassRegistry.h"
#include "platform/com/Currency.h"
#include "platform/com/Variant.h"
#include "platform/complus/TestCaller.h"
#include "platform/database/Database.h"
#include "platform/sample/SampleCompany.h"
#include "platform/schema/EmptyLayouts.h"
#include "server/arrangement/NuvHanTehaiInterfaces.h"
#include "server/order/NuvNJucRegistInterfaces.h"
#include "support/TempHome.h"

namespace {

using com::Currency;
using com::Variant;
namespace sample = components::sample;

constexpr int kLines = 50;
constexpr int32_t kSlipDate = 20240515;

void Check(com::HRESULT hr, const char* what) {
  if (com::FAILED(hr))
    throw std::runtime_error(std::string(what) + " failed");
}

struct ClientSlip {
  ado::RecordsetPtr header;
  ado::RecordsetPtr lines;
};

// Five shelf kits, 50 lines of boards ordered from S001, each under an order number of its own.
ClientSlip MakeSlip() {
  ClientSlip slip;
  Check(nuvschema::MakeEmptyRecordset("HanTehaiResult", slip.header), "header layout");
  Check(nuvschema::MakeEmptyRecordset("HanTehaidNJuchID", slip.lines), "line layout");
  ado::Recordset& header = *slip.header;
  header.AddNew();
  header.SetValue("HanTehaiDkbn", Variant(int16_t{86}));
  header.SetValue("HanTehaiYmd1", Variant(kSlipDate));
  header.SetValue("HanTehaiYmd2", Variant(kSlipDate));
  header.SetValue("HanTehaiDenno", Variant(int32_t{0}));
  header.SetValue("HanTehaiTanOldID", Variant(sample::kEmployeeSato));
  header.SetValue("HanTehaiBmnOldID", Variant(sample::kDepartmentPurchase));
  header.SetValue("HanTehaiNSmsmOldID", Variant(sample::kProductKit));
  header.SetValue("HanTehaiMei", Variant("収納棚キット"));
  header.SetValue("HanTehaiNEmsSoOldID", Variant(sample::kWarehouseMain));
  header.SetValue("HanTehaiSuryo", Variant(Currency::Int(5)));
  header.SetValue("HanTehaiTani", Variant("台"));
  header.Update();
  ado::Recordset& lines = *slip.lines;
  for (int i = 0; i < kLines; ++i) {
    lines.AddNew();
    lines.SetValue("HanTehaidYmd1", Variant(kSlipDate));
    lines.SetValue("HanTehaidYmd2", Variant(kSlipDate));
    lines.SetValue("HanTehaidDenno", Variant(int32_t{1000 + i}));
    lines.SetValue("HanTehaidNSmsmOldID", Variant(sample::kProductBoard));
    lines.SetValue("HanTehaidMei", Variant("棚板"));
    lines.SetValue("HanTehaidNEmsSoOldID", Variant(sample::kWarehouseMain));
    lines.SetValue("HanTehaidIri", Variant(int16_t{1}));
    lines.SetValue("HanTehaidTani", Variant("枚"));
    lines.SetValue("HanTehaidSuryo", Variant(Currency::Int(2)));
    lines.SetValue("HanTehaidSuryo2", Variant(Currency::Int(2)));
    lines.SetValue("HanTehaidTax", Variant(int16_t{1}));
    lines.SetValue("HanTehaidTanka", Variant(Currency::Int(300)));
    lines.SetValue("HanTehaidHyo", Variant(Currency::Int(500)));
    lines.SetValue("HanTehaidLink1OldID", Variant(sample::kSupplierHokkaido));
    lines.SetValue("HanTehaidNJuchTax", Variant(int16_t{1}));
    lines.Update();
  }
  header.MoveFirst();
  lines.MoveFirst();
  return slip;
}

// The same rows written with raw SQLite in one transaction, each statement prepared once.
class RawInsert {
 public:
  explicit RawInsert(const std::string& path) : db_(nuvo_bench::OpenRaw(path)) {
    for (const char* sql :
         {"BEGIN IMMEDIATE", "UPDATE NDen SET NDenNumber = NDenNumber + 1 WHERE NDenDkbn = 86",
          "INSERT INTO HanTehai (HanTehaiDkbn, HanTehaiYmd1, HanTehaiYmd2, HanTehaiDenno, "
          "HanTehaiTanOldID, HanTehaiBmnOldID, HanTehaiNSmsmOldID, HanTehaiMei, "
          "HanTehaiNEmsSoOldID, HanTehaiSuryo, HanTehaiTani, HanTehaiRuikei, HanTehaiInputDate, "
          "HanTehaiInputUserID, HanTehaiProgramClass, HanTehaiCheckDate, HanTehaiCheckUserID) "
          "VALUES (86, 20240515, 20240515, ?, 3, 2, 3007, '収納棚キット', 101, 50000, '台', 0, "
          "20240515, 'admin', 'P5240', 0, '')",
          "INSERT INTO NJuch (NJuchDkbn, NJuchDenku, NJuchKamoku, NJuchYmd1, NJuchYmd2, "
          "NJuchDenno, NJuchLink1OldID, NJuchNMithID, NJuchTanmei, NJuchTanOldID, NJuchBmnOldID, "
          "NJuchKingaku1, NJuchInputDate, NJuchInputUserID, NJuchProgramClass, NJuchTax, "
          "NJuchConditionClass, NJuchCheckDate, NJuchCheckUserID, NJuchCloseDate) VALUES (85, 0, "
          "3, 20240515, 20240515, ?, 2001, last_insert_rowid(), '', 3, 2, 6000000, 20240515, "
          "'admin', 'P5240', 1, 1, 0, '', 0)",
          "INSERT INTO NJucd (NJucdDkbn, NJucdNHedID, NJucdEda, NJucdNSmsmOldID, NJucdMkbn, "
          "NJucdTax, NJucdTaxRate, NJucdMei, NJucdNEmsSoOldID, NJucdSuryo, NJucdSuryo2, "
          "NJucdTani, NJucdTanka, NJucdKingaku, NJucdBiko, NJucdZan, NJucdConditionClass, "
          "NJucdInputDate, NJucdProgramClass) VALUES (85, last_insert_rowid(), 0, 3008, 0, 1, "
          "1000, '棚板', 101, 20000, 20000, '枚', 3000000, 6000000, ?, 6000000, 1, 20240515, "
          "'P5240')",
          "COMMIT"}) {
      sqlite3_stmt* statement = nullptr;
      nuvo_bench::CheckSqlite(db_, sqlite3_prepare_v2(db_, sql, -1, &statement, nullptr));
      statements_.push_back(statement);
    }
  }
  ~RawInsert() {
    for (sqlite3_stmt* statement : statements_)
      sqlite3_finalize(statement);
    sqlite3_close(db_);
  }

  void Run() {
    Step(0);
    Step(1);
    sqlite3_bind_int(statements_[2], 1, ++number_);
    Step(2);
    const std::string note = "No." + std::to_string(10000000 + number_).substr(1);
    for (int i = 0; i < kLines; ++i) {
      sqlite3_bind_int(statements_[3], 1, 1000 + i);
      Step(3);
      sqlite3_bind_text(statements_[4], 1, note.c_str(), -1, SQLITE_TRANSIENT);
      Step(4);
    }
    Step(5);
  }

 private:
  void Step(size_t i) {
    nuvo_bench::CheckSqlite(db_, sqlite3_step(statements_[i]));
    sqlite3_reset(statements_[i]);
  }

  sqlite3* db_;
  std::vector<sqlite3_stmt*> statements_;
  int number_ = 100000;
};

// An order slip server that registers nothing and answers every purchase order with one row.
class InstantOrders : public com::Object<InstantOrders, nuvnjucregist::INUVONJucRegist> {
 public:
  com::HRESULT InsertNDenpyo(int16_t, com::IDispatch* header, com::IDispatch*, int16_t,
                             std::string_view, int16_t, std::string_view,
                             com::IDispatch** out) override {
    const ado::RecordsetPtr rows =
        ado::Recordset::FromVariant(com::Variant(com::ComPtr<com::IDispatch>(header)));
    *out = rows->Clone().Detach();
    return com::S_OK;
  }
  com::HRESULT DeleteNDenpyo(int32_t, int16_t, std::string_view, int16_t,
                             std::string_view) override {
    return com::E_NOTIMPL;
  }
  com::HRESULT UpdateNFusen(int32_t, int16_t, int16_t, int16_t, std::string_view, std::string_view,
                            int16_t, std::string_view) override {
    return com::E_NOTIMPL;
  }
  com::HRESULT UpdateNDenpyo(int32_t, int16_t, com::IDispatch*, com::IDispatch*, std::string_view,
                             int16_t, std::string_view) override {
    return com::E_NOTIMPL;
  }
  com::HRESULT GetNDenno(int16_t, int16_t, int32_t*) override { return com::E_NOTIMPL; }
  com::HRESULT UpdateNDenno(int16_t, int32_t) override { return com::E_NOTIMPL; }
  com::HRESULT ApproveDenpyo(std::string_view, int16_t, int16_t, int32_t, const com::Variant&,
                             std::string_view) override {
    return com::E_NOTIMPL;
  }
  com::HRESULT DeleteNDenpyo2(int32_t, int16_t, std::string_view, int16_t, std::string_view,
                              int16_t) override {
    return com::E_NOTIMPL;
  }
  com::HRESULT ApproveDenpyo2(std::string_view, int16_t, int16_t, int32_t, const com::Variant&,
                              std::string_view, std::string_view, std::string_view, int16_t,
                              com::IDispatch**) override {
    return com::E_NOTIMPL;
  }
  com::HRESULT CloseDenpyo(std::string_view, int16_t, int16_t, int32_t, const com::Variant&,
                           std::string_view, std::string_view, std::string_view, int16_t,
                           com::IDispatch**) override {
    return com::E_NOTIMPL;
  }
  com::HRESULT DeleteNDenpyo3(int32_t, int16_t, std::string_view, int16_t, std::string_view,
                              int16_t, int16_t) override {
    return com::E_NOTIMPL;
  }
};

void InsertSideBySide(benchmark::State& state) {
  nuvo_test::TempHome home;
  components::LoadSampleCompany(*database::Database::ThreadSession());
  Check(com::RegisterModule(NUVO_COMPONENTS_MODULE_PATH), "components module");
  Check(com::RegisterModule(NUVO_NDFREGIST_MODULE_PATH), "NuvNDfRegist module");
  Check(com::RegisterModule(NUVO_NJUCREGIST_MODULE_PATH), "NuvNJucRegist module");
  Check(com::RegisterModule(NUVO_HANTEHAI_MODULE_PATH), "NuvHanTehai module");
  complus::testing::SetCallerAccountName("admin");

  com::ComPtr<nuvhantehai::INUVOHanTehaiWrap> front;
  Check(com::CreateInstance(nuvhantehai::kProgIdNUVOHanTehaiWrap, front), "front");
  const ClientSlip slip = MakeSlip();
  const auto insert = [&] {
    com::IDispatch* written = nullptr;
    Check(front->InsertDenpyo(86, slip.header.get(), slip.lines.get(), 0, "P5240", 0, "", &written),
          "InsertDenpyo");
    ado::RecordsetPtr::Attach(static_cast<ado::Recordset*>(written));
  };
  insert();
  RawInsert raw(database::Database::Path());
  nuvo_bench::SideBySide(state, insert, [&] { raw.Run(); });
  state.SetItemsProcessed(state.iterations() * kLines);
  complus::testing::SetCallerAccountName(std::nullopt);
  database::Database::CloseThreadSession();
}

void BM_InsertArrangementSlip(benchmark::State& state) {
  InsertSideBySide(state);
}
BENCHMARK(BM_InsertArrangementSlip)->Unit(benchmark::kMillisecond);

void BM_InsertArrangementSlipOwnWork(benchmark::State& state) {
  com::ClassOverride orders(nuvnjucregist::kClsidNUVONJucRegist,
                            [](const com::IID& iid, void** out) {
                              return com::MakeObject<InstantOrders>()->QueryInterface(iid, out);
                            });
  InsertSideBySide(state);
}
BENCHMARK(BM_InsertArrangementSlipOwnWork)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
