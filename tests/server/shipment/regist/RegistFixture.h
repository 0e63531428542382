// The registering steps' tests: the masters of ShipmentMastersTest made complete for the master
// checks (customer 1001's class and employee periods, employee 1 in department 101 from 2020), the
// tax-rate periods (10 % from 2019-10-01 with the reduced 8 %) the products are taxed by, a clock
// fixed at kToday, and helpers to run a step in a writing business call and to make a client's
// header and lines.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "../ShipmentFixture.h"
#include "../common/ShipmentProbe.h"
#include "platform/ado/Recordset.h"
#include "platform/schema/EmptyLayouts.h"
#include "platform/win/Clock.h"

namespace nsyk_test {

inline constexpr int32_t kToday = 20240601;

class RegistTest : public ShipmentMastersTest {
 protected:
  void SetUp() override {
    ShipmentMastersTest::SetUp();
    win::SetClock(std::make_shared<win::FakeClock>(win::LocalTime{2024, 6, 1, 9, 0, 0, 0}));
    CompleteCustomer(1001);
    Execute(
        "UPDATE Employee SET EmployeeSoshikiOldID = 101, EmployeeSoshikiRealStartDate = 20200101, "
        "EmployeeSoshikiRealEndDate = 99991231");
    Execute("UPDATE NTmsm SET NTmsmEmployeeOldID = 1");
    Insert("NTaxRate", {{"NTaxRateKbn", I2(1)},
                        {"NTaxRateRate", Cy("0.1")},
                        {"NTaxRateStartDate", I4(20191001)},
                        {"NTaxRateEndDate", I4(kOpen)},
                        {"NTaxRateReducedTaxFlg", I2(1)},
                        {"NTaxRateReducedTaxRate", Cy("0.08")}});
    // The products are taxed by that period: 501 at 10 %, 502 sold at the reduced 8 %.
    Execute("UPDATE NSmsm SET NSmsmTax = 1");
  }
  void TearDown() override {
    win::SetClock(nullptr);
    ShipmentMastersTest::TearDown();
  }

  // The class, employee periods and employee of customer `id`, open from 2020.
  static void CompleteCustomer(int32_t id) {
    Execute(
        "UPDATE NTmsm SET NTmsmKbnRealStartDate1 = 20200101, NTmsmKbnRealEndDate1 = 99991231, "
        "NTmsmKbnRealStartDate2 = 20200101, NTmsmKbnRealEndDate2 = 99991231, "
        "NTmsmKbnRealStartDate3 = 20200101, NTmsmKbnRealEndDate3 = 99991231, "
        "NTmsmEmpRealStartDate = 20200101, NTmsmEmpRealEndDate = 99991231, NTmsmEmployeeOldID = 1 "
        "WHERE NTmsmOldID = " +
        std::to_string(id));
  }

  // `body(call)` in a writing business call of the shipment frame; its HRESULT.
  template <class Body>
  static com::HRESULT Run(Body&& body) {
    const auto probe = com::MakeObject<ShipmentProbe>();
    return probe->RunWrite("Step", [&](const nuvnsykregist::ShipmentCall& call) {
      body(call);
      return com::S_OK;
    });
  }

  // A client's header in the screen's layout: kind 25, dated kSlipDate, customer 1001, employee
  // 1, department 101, tax method 1, number 0, no order, unless `more` says otherwise.
  static ado::RecordsetPtr ClientHeader(std::vector<Column> more = {}) {
    std::vector<Column> columns = {{"NSykhID", I4(0)},
                                   {"NSykhDkbn", I2(25)},
                                   {"NSykhYmd1", I4(kSlipDate)},
                                   {"NSykhLink1OldID", I4(1001)},
                                   {"NSykhDenno", I4(0)},
                                   {"NSykhNJuchID", I4(0)},
                                   {"NSykhTanOldID", I4(1)},
                                   {"NSykhBmnOldID", I4(101)},
                                   {"NSykhCykOldID", I4(0)},
                                   {"NSykhTax", I2(1)},
                                   {"NSykhPj2ID", I4(0)},
                                   {"NSykhPj3ID", I4(0)},
                                   {"NSykhConditionClass", I2(1)}};
    Merge(columns, std::move(more));
    ado::RecordsetPtr header;
    EXPECT_EQ(nuvschema::MakeEmptyRecordset("NSykhResult", header), com::S_OK);
    AddRow(*header, columns);
    return header;
  }

  // Client lines in the screen's layout, none yet.
  static ado::RecordsetPtr ClientLines() {
    ado::RecordsetPtr lines;
    EXPECT_EQ(nuvschema::MakeEmptyRecordset("NSykdID", lines), com::S_OK);
    return lines;
  }
  // Appends a goods line (kind 0, product 501 in warehouse 101, 10 % tax, code "14"), changed by
  // `more`.
  static void AddLine(ado::Recordset& lines, std::vector<Column> more = {}) {
    std::vector<Column> columns = {
        {"NSykdID", I4(0)},           {"NsykdDkbn", I2(25)},         {"NSykdMkbn", I2(0)},
        {"NSykdNSmsmOldID", I4(501)}, {"NSykdNEmsSoOldID", I4(101)}, {"NSykdTaxRate", Cy("0.1")},
        {"NSykdTaxCode", Text("14")}, {"NSykdKomi", I2(0)},          {"NSykdSuryo", Cy("1")},
        {"NSykdNJucdID", I4(0)},      {"NsykdSiji", I2(0)},          {"NSykdPj1ID", I4(0)},
        {"NSykdPj2ID", I4(0)},        {"NSykdPj3ID", I4(0)}};
    Merge(columns, std::move(more));
    AddRow(lines, columns);
  }
  // Appends a tax line (kind 7) of `rate` and `code` carrying `tax`, changed by `more`.
  static void AddTaxLine(ado::Recordset& lines, const char* rate, const char* code, const char* tax,
                         std::vector<Column> more = {}) {
    std::vector<Column> columns = {{"NSykdMkbn", I2(7)},         {"NSykdTaxRate", Cy(rate)},
                                   {"NSykdTaxCode", Text(code)}, {"NSykdSotozei", Cy(tax)},
                                   {"NSykdNSmsmOldID", I4(0)},   {"NSykdNEmsSoOldID", I4(0)},
                                   {"NSykdSuryo", Cy("0")}};
    Merge(columns, std::move(more));
    AddLine(lines, std::move(columns));
  }

  static void AddRow(ado::Recordset& rows, const std::vector<Column>& columns) {
    rows.AddNew();
    for (const Column& column : columns)
      rows.SetValue(column.first, column.second);
    rows.Update();
    rows.MoveFirst();
  }
};

}  // namespace nsyk_test
