// The fixture of the tests that save whole slips through the registering class as a client
// calls it, on the sample company with the monthly totals server registered: client slips of
// every kind, the insert and delete calls, the whole database as the round trips compare it, and
// failures injected at the n-th creation of a component that writes.
#pragma once

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "../read/NDfReadFixture.h"
#include "SlipTables.h"
#include "StandInCustomerReader.h"
#include "platform/ado/Recordset.h"
#include "platform/classes/ClassRegistry.h"
#include "platform/classes/ModuleLoader.h"
#include "platform/components/interfaces/ComponentIds.h"
#include "platform/win/Clock.h"
#include "server/monthly/NuvNMonInterfaces.h"
#include "server/sales/NDfRegistInterface.h"
#include "server/sales/NDfRegistResults.h"
#include "server/sales/regist/NDfRegist.h"

namespace ndfregist_test {

using namespace ndfread_test;
using nuvndfregist::INUVONDfRegist;

// What a slip's insert and delete leave behind of their own: the retired rows of the slip and
// its journal slips, and the numbering series. Everything else must be as before.
inline const std::vector<std::string> kOwnTables = {"NDfh", "NDf", "Dfh", "Df", "NDen"};

// The rows of the slip tables that still count (not retired).
inline std::string LiveRows() {
  return Rows("SELECT * FROM NDfh WHERE NDfhConditionClass IN (0, 1) ORDER BY NDfhID") +
         Rows("SELECT * FROM NDf WHERE NDfConditionClass IN (0, 1) ORDER BY NDfID") +
         Rows("SELECT * FROM Dfh WHERE DfhConditionClass IN (0, 1) ORDER BY DfhID");
}

// The whole database as the round trips compare it.
inline std::string Snapshot() {
  return Tables(kOwnTables) + "[live slips]\n" + LiveRows();
}

inline std::string LastError() {
  return com::GetErrorInfo().value_or(com::ErrorInfo{}).description;
}

// The `failAt`-th and every later creation of `clsid` fail while this lives; those before are made
// by the class's own module (`module`), exactly as without it. Counts the creations asked for.
class FailingFrom {
 public:
  FailingFrom(std::string module, const com::CLSID& clsid, int failAt)
      : override_(clsid, [module = std::move(module), clsid, failAt, asked = asked_](
                             const com::IID& iid, void** out) {
          *out = nullptr;
          if (++*asked >= failAt)
            return com::E_FAIL;
          const auto get = com::ModuleLoader::Load(module).Function<com::DllGetClassObjectFn>(
              "DllGetClassObject");
          void* raw = nullptr;
          const com::HRESULT hr = get(clsid, com::IClassFactory::kIid, &raw);
          if (com::FAILED(hr))
            return hr;
          const auto factory =
              com::ComPtr<com::IClassFactory>::Attach(static_cast<com::IClassFactory*>(raw));
          return factory->CreateInstance(nullptr, iid, out);
        }) {}

  int asked() const { return *asked_; }

 private:
  std::shared_ptr<int> asked_ = std::make_shared<int>(0);
  com::ClassOverride override_;
};

// A component whose every write the roads make: where it lives and its class.
struct WritingComponent {
  const char* name;
  const char* module;
  com::CLSID clsid;
};

inline const std::vector<WritingComponent>& Writers() {
  static const std::vector<WritingComponent> writers = {
      {"slip tables", NUVO_COMPONENTS_MODULE_PATH, components::kClsidSalesSlipTableComponent},
      {"numbering", NUVO_COMPONENTS_MODULE_PATH, components::kClsidSlipNumberTableComponent},
      {"related data", NUVO_COMPONENTS_MODULE_PATH, components::kClsidRelatedDataComponent},
      {"stock", NUVO_COMPONENTS_MODULE_PATH, components::kClsidStockBalanceComponent},
      {"journal link", NUVO_COMPONENTS_MODULE_PATH, components::kClsidJournalLinkComponent},
      {"monthly totals server", NUVO_NMON_MODULE_PATH, nuvnmon::kClsidNUVONMonRegist},
      {"monthly totals table", NUVO_COMPONENTS_MODULE_PATH, components::kClsidNMonTableComponent},
  };
  return writers;
}

// A client's slip: its header and line recordsets.
struct ClientSlip {
  ado::RecordsetPtr header;
  ado::RecordsetPtr lines;
};

// What the insert of one kind must leave: lines stored (with a transfer's issuing lines), whether
// the stock and the monthly totals move.
struct KindCase {
  const char* name;
  int16_t kind;
  std::function<ClientSlip()> make;
  int storedLines;
  bool movesStock;
  bool movesTotals;
  int slipsMade = 1;  // with an offset slip made beside it
};

class SlipInsertDelete : public NDfReadTest {
 protected:
  void SetUp() override {
    NDfReadTest::SetUp();
    ASSERT_EQ(com::RegisterModule(NUVO_NMON_MODULE_PATH), com::S_OK);
    clock_ = std::make_shared<win::FakeClock>();
    win::SetClock(clock_);
    Execute(
        "UPDATE CompLast SET CompLastSiwakeCloseDate = 0, CompLastDenCloseDateUri = 0, "
        "CompLastDenCloseDateShiire = 0, CompLastDenCloseDateShiharai = 0, "
        "CompLastDenCloseDateNyukin = 0, CompLastStartDate = 20240101, "
        "CompLastDenApproveModeShiire = 0, CompLastDenApproveModeShiharai = 0, "
        "CompLastDenApproveModeSyukka = 0, CompLastDenApproveModeUriage = 0, "
        "CompLastDenApproveModeNyukin = 0, CompLastDenApproveModeFurikae = 0");
  }
  void TearDown() override {
    win::SetClock(nullptr);
    NDfReadTest::TearDown();
  }

  static com::ComPtr<INUVONDfRegist> Regist() {
    com::ComPtr<INUVONDfRegist> regist;
    EXPECT_EQ(com::CreateInstance("NUVOSVR.NUVONDfRegist.1", regist), com::S_OK);
    return regist;
  }

  // InsertNDenpyo2; the written header (null when none came back).
  static ado::RecordsetPtr Insert(int16_t kind, const ClientSlip& slip,
                                  com::HRESULT* hr = nullptr) {
    com::IDispatch* out = nullptr;
    const com::HRESULT result = Regist()->InsertNDenpyo2(kind, slip.header.get(), slip.lines.get(),
                                                         0, "PC1", "J6360", 0, "", &out);
    if (hr != nullptr)
      *hr = result;
    else
      EXPECT_EQ(result, com::S_OK) << LastError();
    return out != nullptr ? Adopt(out) : ado::RecordsetPtr();
  }
  static com::HRESULT Delete(const ado::Recordset& written, int16_t kind) {
    return Regist()->DeleteNDenpyo2(written.GetValue("NDfhID").ToI4(),
                                    written.GetValue("NDfhDfhID").ToI4(), kind, 1, "PC1", "J6360",
                                    0, "", -1);
  }

  // A slip of `kind` dated 2024-05-10 for `partner` with `lines` goods lines of tea (one piece
  // at 100 in the main warehouse each); `header` and `line` set further columns.
  static ClientSlip Slip(int16_t kind, int32_t partner, int lines = 1, Values header = {},
                         Values line = {}) {
    ClientSlip slip{NewHeader(kind, 20240510, partner, header), NewLines()};
    // The slip's clerk: purchasing on the supplier side, sales on the customer side.
    const bool supplierSide = kind == 10 || kind == 20;
    slip.header->SetValue("NDfhTanOldID",
                          L(supplierSide ? sample::kEmployeeSato : sample::kEmployeeYamada));
    slip.header->SetValue("NDfhBmnOldID",
                          L(supplierSide ? sample::kDepartmentPurchase : sample::kDepartmentSales));
    slip.header->Update();
    for (int i = 0; i < lines; ++i)
      AddLine(*slip.lines, kind, sample::kProductTea, line);
    return slip;
  }
  static ClientSlip Transfer() {
    return Slip(
        70, 0, 2,
        {{"NDfhNMithID", L(sample::kWarehouseMain)}, {"NDfhNJuchID", L(sample::kWarehouseOsaka)}},
        {{"NDfNEmsSoOldID", L(sample::kWarehouseOsaka)}, {"NDfSuryo", M("3")}});
  }
  // A payment or deposit slip: one cash line of 1,000 (line class 0, no product).
  static ClientSlip Settlement(int16_t kind, int32_t partner) {
    return Slip(kind, partner, 1, {{"NDfhKingaku1", M("1000")}, {"NDfhKingaku2", M("0")}},
                {{"NDfNSmsmOldID", L(0)},
                 {"NDfKu", S(0)},
                 {"NDfSuryo", M("0")},
                 {"NDfTanka", M("0")},
                 {"NDfKingaku", M("1000")},
                 {"NDfTaxCode", T("")}});
  }

  // A tax adjustment slip (class 7), which keeps the number its maker gave it.
  static ClientSlip Adjustment(int16_t kind, int32_t partner) {
    return Slip(kind, partner, 1, {{"NDfhDenku", S(7)}, {"NDfhDenno", L(900)}});
  }

  // A payment slip of 1,000 in cash of which 400 are offset against customer Osaka: its offset
  // line makes a deposit slip of Osaka, which goes with it.
  static ClientSlip Offsetting() {
    ClientSlip slip = Settlement(20, sample::kSupplierHokkaido);
    AddLine(*slip.lines, 20, 0,
            {{"NDfKu", S(4)},
             {"NDfSuryo", M("0")},
             {"NDfTanka", M("0")},
             {"NDfKingaku", M("400")},
             {"NDfTaxCode", T("")},
             {"NDfLink1OldID", L(sample::kCustomerOsaka)}});
    return slip;
  }

  static std::vector<KindCase> Kinds() {
    return {
        {"purchase", 10, [] { return Slip(10, sample::kSupplierHokkaido, 2); }, 2, true, true},
        {"payment", 20, [] { return Settlement(20, sample::kSupplierHokkaido); }, 1, false, false},
        {"goods issue", 30, [] { return Slip(30, sample::kCustomerOsaka, 2); }, 2, true, false},
        {"sales", 50, [] { return Slip(50, sample::kCustomerOsaka, 2); }, 2, true, true},
        {"deposit", 60, [] { return Settlement(60, sample::kCustomerOsaka); }, 1, false, false},
        {"transfer", 70, [] { return Transfer(); }, 4, true, false},
        {"payment offsetting a customer's deposit", 20, [] { return Offsetting(); }, 2, false,
         false, 2},
        // A tax adjustment (class 7) moves no stock, and on the purchase side no totals either.
        {"purchase tax adjustment", 10, [] { return Adjustment(10, sample::kSupplierHokkaido); }, 1,
         false, false},
        {"sales tax adjustment", 50, [] { return Adjustment(50, sample::kCustomerOsaka); }, 1,
         false, true},
    };
  }

  // The stock rows that hold stock.
  static std::string Stock() {
    return Rows(
        "SELECT NZmsNSmsmOldID, NZmsNEmsSoOldID, NZmsZai FROM NZms WHERE NZmsZai <> 0 "
        "ORDER BY 1, 2");
  }
  static int32_t LiveSlips() {
    return Value("SELECT COUNT(*) FROM NDfh WHERE NDfhConditionClass IN (0, 1)").ToI4();
  }
  static std::string Totals() { return Rows("SELECT * FROM NMon ORDER BY 1, 2, 3, 4, 5"); }

  std::shared_ptr<win::FakeClock> clock_;
  ndfregist_test::StandInCustomerReader reader_;
};

}  // namespace ndfregist_test
