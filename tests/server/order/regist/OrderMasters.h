// A company with masters for order slips dated 2024-05-10 (kSlipDate): the registering steps'
// tests build client slips over it. Every period is [start, end): the end day belongs to the next
// version.
//   customers 1001 ordinary, 1002 billed through 1003 (ends on the slip date), 1004 second class
//   period ends on the slip date, 1005 starts its first class period on it, 1006 staff period
//   ends on it; suppliers 2001 ordinary, 2004 third class period ends on the slip date;
//   employee 1; department 101; products 501 ordinary, 503 second class period ends on the slip
//   date, 504 the same but of product kind 4; warehouse 101; projects 1 running, 2 starting the
//   day after the slip date, 3 ending on the slip date; the company introduced on 2024-04-01,
//   order-received slips needing approval (mode 1), purchase orders not (mode 0).
#pragma once

#include <string>
#include <vector>

#include "../OrderFixture.h"
#include "platform/ado/Recordset.h"
#include "platform/schema/EmptyLayouts.h"

namespace njuc_test {

inline constexpr int32_t kIntroduced = 20240401;

class OrderMastersTest : public OrderTest {
 protected:
  void SetUp() override {
    OrderTest::SetUp();
    Insert("CompLast", {{"CompLastID", I4(1)},
                        {"CompLastIntroduceDateHanbai", I4(kIntroduced)},
                        {"CompLastDenApproveModeJucyu", I2(1)},
                        {"CompLastDenApproveModeCyumon", I2(0)},
                        {"CompLastHasuuWayHanbai", I2(0)},
                        {"CompLastHasuuWayShiire", I2(0)}});
    Party("NTmsm", 1001, {});
    Party("NTmsm", 1002, {{"NTmsmOcdOldID", I4(1003)}});
    Party("NTmsm", 1003, {{"NTmsmRealEndDate", I4(kSlipDate)}});
    Party("NTmsm", 1004, {{"NTmsmKbnRealEndDate2", I4(kSlipDate)}});
    Party("NTmsm", 1005, {{"NTmsmKbnRealStartDate1", I4(kSlipDate)}});
    Party("NTmsm", 1006, {{"NTmsmEmpRealEndDate", I4(kSlipDate)}});
    Party("NRmsm", 2001, {});
    Party("NRmsm", 2004, {{"NRmsmKbnRealEndDate3", I4(kSlipDate)}});
    Insert("Employee", {{"EmployeeID", I4(1)},
                        {"EmployeeOldID", I4(1)},
                        {"EmployeeRealStartDate", I4(20200101)},
                        {"EmployeeRealEndDate", I4(kOpen)},
                        {"EmployeeSoshikiRealStartDate", I4(20200101)},
                        {"EmployeeSoshikiRealEndDate", I4(kOpen)}});
    Insert("Soshiki", {{"SoshikiID", I4(1)},
                       {"SoshikiOldID", I4(101)},
                       {"SoshikiRealStartDate", I4(20200101)},
                       {"SoshikiRealEndDate", I4(kOpen)}});
    Product(501, {});
    Product(503, {{"NSmsmKbnRealEndDate2", I4(kSlipDate)}});
    Product(504, {{"NSmsmKbnRealEndDate2", I4(kSlipDate)}, {"NSmsmMkbn", I2(4)}});
    Insert("NEms", {{"NEmsID", I4(101)},
                    {"NEmsDkbn", I2(1)},
                    {"NEmsSkbn", I2(41)},
                    {"NEmsOldID", I4(101)},
                    {"NEmsCode", com::Variant("W1")},
                    {"NEmsRealStartDate", I4(20200101)},
                    {"NEmsRealEndDate", I4(kOpen)}});
    Insert("Pj", {{"PjID", I4(1)}, {"PjStartDate", I4(20240101)}, {"PjEndDate", I4(kOpen)}});
    Insert("Pj", {{"PjID", I4(2)}, {"PjStartDate", I4(kSlipDate + 1)}, {"PjEndDate", I4(kOpen)}});
    Insert("Pj", {{"PjID", I4(3)}, {"PjStartDate", I4(20240101)}, {"PjEndDate", I4(kSlipDate)}});
  }

  // A customer (NTmsm) or supplier (NRmsm) open from 2020 with employee 1.
  static void Party(const std::string& table, int32_t id, std::vector<Column> more) {
    std::vector<std::pair<std::string, com::Variant>> named = {{"ID", I4(id)},
                                                               {"OldID", I4(id)},
                                                               {"OcdOldID", I4(id)},
                                                               {"EmployeeOldID", I4(1)},
                                                               {"Hasu", I2(0)},
                                                               {"RealStartDate", I4(20200101)},
                                                               {"RealEndDate", I4(kOpen)},
                                                               {"EmpRealStartDate", I4(20200101)},
                                                               {"EmpRealEndDate", I4(kOpen)}};
    for (const char* i : {"1", "2", "3"}) {
      named.emplace_back(std::string("KbnRealStartDate") + i, I4(20200101));
      named.emplace_back(std::string("KbnRealEndDate") + i, I4(kOpen));
    }
    std::vector<std::string> names;  // the columns' full names, which the views point into
    names.reserve(named.size());
    std::vector<Column> columns;
    for (const auto& [suffix, value] : named) {
      names.push_back(table + suffix);
      columns.emplace_back(names.back(), value);
    }
    Merge(columns, std::move(more));
    Insert(table, columns);
  }
  static void Product(int32_t id, std::vector<Column> more) {
    std::vector<Column> columns = {{"NSmsmID", I4(id)},
                                   {"NSmsmOldID", I4(id)},
                                   {"NSmsmMkbn", I2(0)},
                                   {"NSmsmRealStartDate", I4(20200101)},
                                   {"NSmsmRealEndDate", I4(kOpen)},
                                   {"NSmsmKbnRealStartDate1", I4(20200101)},
                                   {"NSmsmKbnRealEndDate1", I4(kOpen)},
                                   {"NSmsmKbnRealStartDate2", I4(20200101)},
                                   {"NSmsmKbnRealEndDate2", I4(kOpen)},
                                   {"NSmsmKbnRealStartDate3", I4(20200101)},
                                   {"NSmsmKbnRealEndDate3", I4(kOpen)}};
    Merge(columns, std::move(more));
    Insert("NSmsm", columns);
  }

  // A client header of `kind`: customer or supplier by kind, employee 1, department 101, dated
  // the slip date, number 0, changed by `more`.
  static ado::RecordsetPtr ClientHeader(int16_t kind, std::vector<Column> more) {
    std::vector<Column> columns = {
        {"NJuchID", I4(0)},
        {"NJuchDkbn", I2(kind)},
        {"NJuchDenku", I2(0)},
        {"NJuchKamoku", I2(0)},
        {"NJuchYmd1", I4(kSlipDate)},
        {"NJuchYmd2", I4(kSlipDate)},
        {"NJuchDenno", I4(0)},
        {"NJuchLink1OldID", I4(kind == 80 ? 1001 : 2001)},
        {"NJuchNMithID", I4(0)},
        {"NJuchTanOldID", I4(1)},
        {"NJuchBmnOldID", I4(101)},
        {"NJuchCykOldID", I4(0)},
        {"NJuchPj2ID", I4(0)},
        {"NJuchPj3ID", I4(0)},
        {"NJuchTax", I2(1)},
        {"NJuchFusenFlag", I2(0)},
        // An update sent without the stored slip's update time skips the currency check.
        {"NJuchUpdateTime", com::Variant(0.0)}};
    Merge(columns, std::move(more));
    return Rows(nuvschema::MakeNJuchRecordset, {columns});
  }
  // One client line per entry: a goods line of product 501 in warehouse 101, changed by its
  // columns.
  static ado::RecordsetPtr ClientLines(int16_t kind,
                                       const std::vector<std::vector<Column>>& lines) {
    std::vector<std::vector<Column>> rows;
    for (const std::vector<Column>& more : lines) {
      std::vector<Column> columns = {
          {"NJucdID", I4(0)},           {"NJucdDkbn", I2(kind)},       {"NJucdMkbn", I2(0)},
          {"NJucdNSmsmOldID", I4(501)}, {"NJucdNEmsSoOldID", I4(101)}, {"NJucdPj1ID", I4(0)},
          {"NJucdPj2ID", I4(0)},        {"NJucdPj3ID", I4(0)}};
      Merge(columns, more);
      rows.push_back(std::move(columns));
    }
    return Rows(nuvschema::MakeNJucdRecordset, rows);
  }
  static ado::RecordsetPtr Rows(com::HRESULT (*make)(ado::RecordsetPtr&),
                                const std::vector<std::vector<Column>>& rows) {
    ado::RecordsetPtr out;
    EXPECT_EQ(make(out), com::S_OK);
    for (const std::vector<Column>& row : rows) {
      out->AddNew();
      for (const Column& column : row)
        out->SetValue(column.first, column.second);
      out->Update();
    }
    if (!rows.empty())
      out->MoveFirst();
    return out;
  }
};

}  // namespace njuc_test
