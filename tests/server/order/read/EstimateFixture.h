// A company for building order slips from estimates (GetNJucNMit) on the real layers: a fresh
// home with the schema and the modules (OrderFixture.h), estimates put straight into NMith and
// NMitd, and the masters as they stand at the order date kSlipDate, some changed since the
// estimate date kEstimateDate. Every period is [start, end): the end day belongs to the next.
//
//   tax kind 1        8 % until 2019-10-01, then 10 % with a reduced rate of 8 %
//   tax codes         "13" (kind 1), "14" and "15" (kind 2)
//   employees         1 "E001" 山田 太郎; 2 "E002" left before the slip date
//   departments       101 "S01" 営業部; 102 closed before the slip date
//   warehouses        100 "0000" (the default), 101 "W1", 102 "W2" closed before the slip date
//   products          501 renamed "P501-OLD" -> "P501" in 2020, warehouse 101, stock kind 1;
//                     502 reduced-rate for sales and purchase; 503 class period 2 ends on the
//                     slip date; 504 of product kind 4 with periods wholly in the past;
//                     505 kept in warehouse 102
//   projects          1 "PJ1" 案件一 running; 2 starts the day after the slip date; 3 starts on it
//   company           rate base date setting 0 (rates of the slip date), fraction settings 0
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "../OrderFixture.h"
#include "platform/ado/Recordset.h"
#include "platform/com/Currency.h"
#include "platform/schema/EmptyLayouts.h"

namespace estimate_test {

using njuc_test::Column;
using njuc_test::Cy;
using njuc_test::I2;
using njuc_test::I4;
using njuc_test::kOpen;
using njuc_test::kSlipDate;
using njuc_test::Txt;

// A column of the row's current record as text (NULL as "NULL").
inline std::string Text(const ado::Recordset& row, std::string_view column) {
  const com::Variant value = row.GetValue(column);
  return value.IsNull() ? "NULL" : value.ToText();
}

inline constexpr int32_t kEstimateDate = 20190901;
inline constexpr int16_t kEstimateKind = 90;

class EstimateTest : public njuc_test::OrderTest {
 protected:
  void SetUp() override {
    OrderTest::SetUp();
    Company(0);
    Insert("NTaxRate", {{"NTaxRateKbn", I2(1)},
                        {"NTaxRateRate", Cy("0.08")},
                        {"NTaxRateStartDate", I4(20140401)},
                        {"NTaxRateEndDate", I4(20191001)},
                        {"NTaxRateReducedTaxFlg", I2(0)},
                        {"NTaxRateReducedTaxRate", Cy("0")}});
    Insert("NTaxRate", {{"NTaxRateKbn", I2(1)},
                        {"NTaxRateRate", Cy("0.10")},
                        {"NTaxRateStartDate", I4(20191001)},
                        {"NTaxRateEndDate", I4(kOpen)},
                        {"NTaxRateReducedTaxFlg", I2(1)},
                        {"NTaxRateReducedTaxRate", Cy("0.08")}});
    int32_t codeId = 1;
    for (const auto& [code, kind] : {std::pair{"13", 1}, {"14", 2}, {"15", 2}}) {
      Insert(
          "TaxRate",
          {{"TaxRateID", I4(codeId++)}, {"TaxRateCode", Txt(code)}, {"TaxRateCodeKbn", I2(kind)}});
    }
    Employee(1, "E001", 20200101, kOpen);
    Employee(2, "E002", 20200101, 20240101);
    Department(101, "S01", "営業部", kOpen);
    Department(102, "S02", "閉鎖部", 20240101);
    Warehouse(100, "0000", kOpen);
    Warehouse(101, "W1", kOpen);
    Warehouse(102, "W2", 20240101);
    Product(5011, 501, {{"NSmsmScd", Txt("P501-OLD")}, {"NSmsmRealEndDate", I4(20200101)}});
    Product(5012, 501, {{"NSmsmRealStartDate", I4(20200101)}});
    Product(
        502, 502,
        {{"NSmsmScd", Txt("P502")}, {"NSmsmReducedTaxHan", I2(1)}, {"NSmsmReducedTaxShi", I2(1)}});
    Product(503, 503, {{"NSmsmScd", Txt("P503")}, {"NSmsmKbnRealEndDate2", I4(kSlipDate)}});
    Product(504, 504,
            {{"NSmsmScd", Txt("P504")},
             {"NSmsmMkbn", I2(4)},
             {"NSmsmKbnRealStartDate1", I4(20190101)},
             {"NSmsmKbnRealEndDate1", I4(20200101)},
             {"NSmsmKbnRealStartDate2", I4(20190101)},
             {"NSmsmKbnRealEndDate2", I4(20200101)},
             {"NSmsmKbnRealStartDate3", I4(20190101)},
             {"NSmsmKbnRealEndDate3", I4(20200101)}});
    Product(
        505, 505,
        {{"NSmsmScd", Txt("P505")}, {"NSmsmNEmsSoOldID", I4(102)}, {"NSmsmSoukoCode", Txt("W2")}});
    Insert("Pj", {{"PjID", I4(1)},
                  {"PjCode", Txt("PJ1")},
                  {"PjName", Txt("案件一")},
                  {"PjStartDate", I4(20240101)},
                  {"PjEndDate", I4(kOpen)}});
    Insert("Pj", {{"PjID", I4(2)}, {"PjStartDate", I4(kSlipDate + 1)}, {"PjEndDate", I4(kOpen)}});
    Insert("Pj", {{"PjID", I4(3)}, {"PjStartDate", I4(kSlipDate)}, {"PjEndDate", I4(kOpen)}});
  }

  // The company settings row: the tax-rate base date setting and the sales-side fraction
  // setting (stored 0 rounds down, 1 up, as the company keeps them).
  static void Company(int16_t rateSetting, int16_t salesFraction = 0) {
    session().Prepare("DELETE FROM CompLast").Execute();
    Insert("CompLast", {{"CompLastID", I4(1)},
                        {"CompLastTaxRateBaseDateHan", I2(rateSetting)},
                        {"CompLastHasuuWayHanbai", I2(salesFraction)},
                        {"CompLastHasuuWayShiire", I2(0)}});
  }
  static void Employee(int32_t id, const char* code, int32_t start, int32_t end) {
    Insert("Employee", {{"EmployeeID", I4(id)},
                        {"EmployeeOldID", I4(id)},
                        {"EmployeeCode", Txt(code)},
                        {"EmployeeLastName", Txt("山田  ")},
                        {"Employee1stName", Txt("太郎")},
                        {"EmployeeRealStartDate", I4(start)},
                        {"EmployeeRealEndDate", I4(end)}});
  }
  static void Department(int32_t id, const char* code, const char* name, int32_t end) {
    Insert("Soshiki", {{"SoshikiID", I4(id)},
                       {"SoshikiOldID", I4(id)},
                       {"SoshikiCode", Txt(code)},
                       {"SoshikiName", Txt(name)},
                       {"SoshikiRealStartDate", I4(20200101)},
                       {"SoshikiRealEndDate", I4(end)}});
  }
  static void Warehouse(int32_t id, const char* code, int32_t end) {
    Insert("NEms", {{"NEmsID", I4(id)},
                    {"NEmsDkbn", I2(1)},
                    {"NEmsSkbn", I2(41)},
                    {"NEmsOldID", I4(id)},
                    {"NEmsCode", Txt(code)},
                    {"NEmsRealStartDate", I4(20190101)},
                    {"NEmsRealEndDate", I4(end)}});
  }
  static void Product(int32_t rowId, int32_t id, std::vector<Column> more) {
    std::vector<Column> columns = {{"NSmsmID", I4(rowId)},
                                   {"NSmsmOldID", I4(id)},
                                   {"NSmsmScd", Txt("P501")},
                                   {"NSmsmMkbn", I2(0)},
                                   {"NSmsmZkbn", I2(1)},
                                   {"NSmsmKomi", I2(0)},
                                   {"NSmsmReducedTaxHan", I2(0)},
                                   {"NSmsmReducedTaxShi", I2(0)},
                                   {"NSmsmNEmsSoOldID", I4(101)},
                                   {"NSmsmSoukoCode", Txt("W1")},
                                   {"NSmsmRealStartDate", I4(20190101)},
                                   {"NSmsmRealEndDate", I4(kOpen)},
                                   {"NSmsmKbnRealStartDate1", I4(20190101)},
                                   {"NSmsmKbnRealEndDate1", I4(kOpen)},
                                   {"NSmsmKbnRealStartDate2", I4(20190101)},
                                   {"NSmsmKbnRealEndDate2", I4(kOpen)},
                                   {"NSmsmKbnRealStartDate3", I4(20190101)},
                                   {"NSmsmKbnRealEndDate3", I4(kOpen)}};
    Merge(columns, std::move(more));
    Insert("NSmsm", columns);
  }

  // A reflected estimate of kind 90 dated kEstimateDate, staff 1, department 101, tax kind 1.
  static void Estimate(int32_t id, int32_t number, std::vector<Column> more = {}) {
    std::vector<Column> columns = {{"NMithID", I4(id)},
                                   {"NMithDkbn", I2(kEstimateKind)},
                                   {"NMithDenno", I4(number)},
                                   {"NMithYmd1", I4(kEstimateDate)},
                                   {"NMithConditionClass", I2(1)},
                                   {"NMithTax", I2(1)},
                                   {"NMithTanmei", Txt("見積担当")},
                                   {"NMithTanOldID", I4(1)},
                                   {"NMithBmnOldID", I4(101)},
                                   {"NMithPj2ID", I4(0)},
                                   {"NMithPj3ID", I4(0)},
                                   {"NMithVendorType", I2(2)},
                                   {"NMithInt1", I4(11)},
                                   {"NMithMoney1", Cy("5")},
                                   {"NMithChar1", Txt("見積メモ")}};
    Merge(columns, std::move(more));
    Insert("NMith", columns);
  }
  // A goods line of product `product`: 2 at 1,000 (2,000) at the estimate's 8 %, tax-exclusive,
  // warehouse 101, tax code "13".
  static void EstimateLine(int32_t id, int32_t estimateId, int eda, int32_t product,
                           std::vector<Column> more = {}) {
    std::vector<Column> columns = {{"NMitdID", I4(id)},
                                   {"NMitdDkbn", I2(kEstimateKind)},
                                   {"NMitdNMithID", I4(estimateId)},
                                   {"NMitdEda", I2(eda)},
                                   {"NMitdNSmsmOldID", I4(product)},
                                   {"NMitdMkbn", I2(0)},
                                   {"NMitdTax", I2(1)},
                                   {"NMitdTaxRate", Cy("0.08")},
                                   {"NMitdTaxRateShi", Cy("0.08")},
                                   {"NMitdKomi", I2(0)},
                                   {"NMitdTketa", I2(0)},
                                   {"NMitdSketa", I2(0)},
                                   {"NMitdMei", Txt("品名")},
                                   {"NMitdNEmsSoOldID", I4(101)},
                                   {"NMitdSuryo", Cy("2")},
                                   {"NMitdTanka", Cy("1000")},
                                   {"NMitdKingaku", Cy("2000")},
                                   {"NMitdGentan", Cy("600")},
                                   {"NMitdGenka", Cy("1200")},
                                   {"NMitdTaxCode", Txt("13")},
                                   {"NMitdInt1", I4(7)},
                                   {"NMitdHanExphID", I4(0)}};
    Merge(columns, std::move(more));
    Insert("NMitd", columns);
  }

  // The screen's header (layout "NJuchResult"): an order received (80) of customer 1001 dated
  // kSlipDate, tax kind 1, with staff, department, direct delivery and approval of its own.
  static ado::RecordsetPtr Screen(std::vector<Column> more = {}) {
    std::vector<Column> columns = {{"NJuchResult", I4(0)},
                                   {"NJuchID", I4(0)},
                                   {"NJuchDkbn", I2(80)},
                                   {"NJuchYmd1", I4(kSlipDate)},
                                   {"NJuchYmd2", I4(kSlipDate)},
                                   {"NJuchDenno", I4(55)},
                                   {"NJuchLink1OldID", I4(1001)},
                                   {"NJuchNMithID", I4(0)},
                                   {"NJuchNMithDenno", I4(0)},
                                   {"NJuchTanmei", Txt("画面担当")},
                                   {"NJuchTanOldID", I4(9)},
                                   {"NJuchEmployeeCode", Txt("E009")},
                                   {"NJuchMatch2PersonName", Txt("画面 担当")},
                                   {"NJuchBmnOldID", I4(109)},
                                   {"NJuchSoshikiCode", Txt("S09")},
                                   {"NJuchSoshikiName", Txt("画面部")},
                                   {"NJuchCykOldID", I4(5)},
                                   {"NJuchTekmei", Txt("直送先")},
                                   {"NJuchTax", I2(1)},
                                   {"NJuchNTmsmHasu", I2(0)},
                                   {"NJuchMark", I2(0)},
                                   {"NJuchProgramClass", Txt("J5240")},
                                   {"NJuchConditionClass", I2(0)},
                                   {"NJuchCheckDate", I4(20240101)},
                                   {"NJuchCheckUserID", Txt("sato")},
                                   {"NJuchKingaku1", Cy("999")}};
    Merge(columns, std::move(more));
    ado::RecordsetPtr screen;
    EXPECT_EQ(nuvschema::MakeEmptyRecordset("NJuchResult", screen), com::S_OK);
    screen->AddNew();
    for (const Column& column : columns)
      screen->SetValue(column.first, column.second);
    screen->Update();
    return screen;
  }

  struct Built {
    com::HRESULT hr = com::S_OK;
    ado::RecordsetPtr header;
    ado::RecordsetPtr lines;
  };
  // GetNJucNMit through the reader's COM class.
  static Built Build(int32_t number, ado::Recordset* screen, int16_t kind = kEstimateKind) {
    com::Variant header(int32_t{7});
    com::Variant lines(int32_t{7});
    Built built;
    built.hr = Reader()->GetNJucNMit(kind, number, screen, &header, &lines);
    built.header = ado::Recordset::FromVariant(header);
    built.lines = ado::Recordset::FromVariant(lines);
    if (com::FAILED(built.hr)) {
      EXPECT_TRUE(header.IsEmpty());
      EXPECT_TRUE(lines.IsEmpty());
    }
    return built;
  }

  // One column of every row, as text (NULL as "NULL").
  static std::vector<std::string> Texts(ado::Recordset& rows, std::string_view column) {
    std::vector<std::string> values;
    for (rows.MoveFirst(); !rows.IsEOF(); rows.MoveNext()) {
      const com::Variant value = rows.GetValue(column);
      values.push_back(value.IsNull() ? "NULL" : value.ToText());
    }
    return values;
  }
};

}  // namespace estimate_test
