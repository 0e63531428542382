// The insert and delete tests' site: the sample company with the monthly totals server registered,
// slips made as a client makes them and saved and deleted through the registering class by
// ProgID, and the tables read back whole or as the stock and monthly totals they hold.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "../read/NDfReadFixture.h"
#include "SlipTables.h"
#include "platform/ado/Recordset.h"
#include "platform/win/Clock.h"
#include "server/sales/NDfRegistInterface.h"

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
};

}  // namespace ndfregist_test
