// Helpers of the monthly totals tests: a fresh home with the schema, the sample company and both
// modules registered; slips built as header and detail recordsets; NMon read back as a map of
// keys to amounts or as whole rows; the server's classes created by ProgID.
//
// The sample's masters are made richer for these tests, so that a slip touches every data kind:
//
//   master                          classes           employee (department at 2024-05)
//   customer 1003 (Nagoya)          202, 212, 213     1 Yamada (1 sales)
//     billed through 1002 (Osaka)   201, 222, 223     2 Suzuki (2 purchase from 2024-04-01)
//   supplier 2003 (Kobe)            401, 0, 0         3 Sato (2 purchase)
//     paid through 2002 (Kyushu)    401, 0, 0         3 Sato
//   product 3001 juice              301, 311, 321
//   product 3003 detergent          302, 312, 321     (class 3 shared with the juice)
//   product 3005 pen                303, 0, 0
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <ostream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/ado/Recordset.h"
#include "platform/classes/ClassRegistry.h"
#include "platform/com/Currency.h"
#include "platform/com/ErrorInfo.h"
#include "platform/com/Variant.h"
#include "platform/complus/ObjectContext.h"
#include "platform/complus/TestCaller.h"
#include "platform/components/interfaces/ComponentIds.h"
#include "platform/components/interfaces/DataInterfaces.h"
#include "platform/database/Database.h"
#include "platform/database/SchemaCatalogue.h"
#include "platform/database/Session.h"
#include "platform/sample/SampleCompany.h"
#include "platform/win/Registry.h"
#include "server/monthly/NuvNMonInterfaces.h"
#include "support/SiteFixture.h"
#include "support/SiteUser.h"
#include "support/TempHome.h"

namespace monthly_test {

using com::Currency;
using com::HRESULT;
using com::Variant;

inline Currency Cy(const char* text) {
  return Currency::Text(text);
}

// One row's key and what it holds.
struct Key {
  int16_t kkbn;
  int16_t dkbn;
  int32_t oldId;
  int32_t ym;
  auto operator<=>(const Key&) const = default;
};
struct Amounts {
  int32_t oldId2 = 0;
  Currency quantity, amount, grossProfit, netAmount, innerTax;
  bool operator==(const Amounts&) const = default;
};
using Totals = std::map<Key, Amounts>;

inline std::ostream& operator<<(std::ostream& os, const Key& k) {
  return os << "(" << k.kkbn << ", " << k.dkbn << ", " << k.oldId << ", " << k.ym << ")";
}
inline std::ostream& operator<<(std::ostream& os, const Amounts& a) {
  return os << "[id2 " << a.oldId2 << ": " << a.quantity << ", " << a.amount << ", "
            << a.grossProfit << ", " << a.netAmount << ", " << a.innerTax << "]";
}

// A row as the expected tables write it: kind, id, id2, then the five amounts.
struct Row {
  int16_t dkbn;
  int32_t oldId;
  int32_t oldId2;
  const char* quantity;
  const char* amount;
  const char* grossProfit;
  const char* netAmount;
  const char* innerTax;
};
inline Totals Expect(int16_t kkbn, int32_t ym, const std::vector<Row>& rows) {
  Totals totals;
  for (const Row& r : rows) {
    totals[{kkbn, r.dkbn, r.oldId, ym}] = {r.oldId2,          Cy(r.quantity),  Cy(r.amount),
                                           Cy(r.grossProfit), Cy(r.netAmount), Cy(r.innerTax)};
  }
  return totals;
}

// A detail line of a slip.
struct Line {
  int32_t product;
  int16_t mkbn;  // 0 goods, 1-3 other counted kinds, 7 tax, others skipped
  int16_t ku;    // 0 or 1: the quantity counts
  const char* quantity;
  const char* amount;
  const char* grossProfit;
  const char* innerTax;
  const char* baitan = "0";
  int16_t komi = 0;
};

// A slip header and its lines.
struct Slip {
  int16_t kind = 50;
  int16_t denku = 0;
  int16_t kamoku = 0;
  int32_t date = 20240515;
  int32_t partner = components::sample::kCustomerNagoya;
  int32_t employee = components::sample::kEmployeeSato;
  int32_t department = components::sample::kDepartmentPurchase;
  const char* amount = "0";
  const char* innerTax = "0";
  std::vector<Line> lines;

  ado::RecordsetPtr Header() const {
    ado::RecordsetPtr header = database::SchemaCatalogue::Instance().EmptyRecordset("NDfh");
    header->AddNew();
    header->SetValue("NDfhID", Variant(int32_t{1}));
    header->SetValue("NDfhDkbn", Variant(kind));
    header->SetValue("NDfhDenku", Variant(denku));
    header->SetValue("NDfhKamoku", Variant(kamoku));
    header->SetValue("NDfhYmd1", Variant(date));
    header->SetValue("NDfhLink1OldID", Variant(partner));
    header->SetValue("NDfhTanOldID", Variant(employee));
    header->SetValue("NDfhBmnOldID", Variant(department));
    header->SetValue("NDfhKingaku1", Variant(Cy(amount)));
    header->SetValue("NDfhKingaku3", Variant(Cy(innerTax)));
    header->Update();
    return header;
  }
  ado::RecordsetPtr Detail() const {
    ado::RecordsetPtr detail = database::SchemaCatalogue::Instance().EmptyRecordset("NDf");
    int16_t number = 1;
    for (const Line& line : lines) {
      detail->AddNew();
      detail->SetValue("NDfDkbn", Variant(kind));
      detail->SetValue("NDfEda", Variant(number++));
      detail->SetValue("NDfNSmsmOldID", Variant(line.product));
      detail->SetValue("NDfMkbn", Variant(line.mkbn));
      detail->SetValue("NDfKu", Variant(line.ku));
      detail->SetValue("NDfKomi", Variant(line.komi));
      detail->SetValue("NDfSuryo", Variant(Cy(line.quantity)));
      detail->SetValue("NDfKingaku", Variant(Cy(line.amount)));
      detail->SetValue("NDfArari", Variant(Cy(line.grossProfit)));
      detail->SetValue("NDfUchizei", Variant(Cy(line.innerTax)));
      detail->SetValue("NDfBaitan", Variant(Cy(line.baitan)));
      detail->Update();
    }
    detail->MoveFirst();
    return detail;
  }
};

inline void SetServerDword(std::string_view name, uint32_t value) {
  win::Registry::SetDword(win::RegistryRoot::LocalMachine, "SOFTWARE\\Nuv\\NUVO\\SERVER", name,
                          value);
}

class MonthlyTest : public nuvo_test::SiteFixture {
 protected:
  MonthlyTest()
      : SiteFixture(nuvo_test::Site{.sampleCompany = true,
                                    .modules = {NUVO_COMPONENTS_MODULE_PATH, NUVO_NMON_MODULE_PATH},
                                    .caller = "tanaka"}) {}

  void SetUp() override {
    SiteFixture::SetUp();
    if (HasFatalFailure())
      return;
    // The sample's masters, made to reach every data kind (header comment).
    session().Execute(
        "UPDATE NTmsm SET NTmsmNEmsT2OldID = 212, NTmsmNEmsT3OldID = 213, "
        "NTmsmEmployeeOldID = 1 WHERE NTmsmOldID = 1003");
    session().Execute(
        "UPDATE NTmsm SET NTmsmNEmsT2OldID = 222, NTmsmNEmsT3OldID = 223 WHERE NTmsmOldID = 1002");
    session().Execute(
        "UPDATE NSmsm SET NSmsmNEmsS2OldID = 311, NSmsmNEmsS3OldID = 321 WHERE NSmsmOldID = 3001");
    session().Execute(
        "UPDATE NSmsm SET NSmsmNEmsS2OldID = 312, NSmsmNEmsS3OldID = 321 WHERE NSmsmOldID = 3003");
  }

  static com::ComPtr<nuvnmon::INUVONMonRegistCollection> Slips() {
    return Create<nuvnmon::INUVONMonRegistCollection>(nuvnmon::kProgIdNUVONMonRegist);
  }
  static com::ComPtr<nuvnmon::INUVONMonRegist> Regist() {
    return Create<nuvnmon::INUVONMonRegist>(nuvnmon::kProgIdNUVONMonRegist);
  }
  static com::ComPtr<nuvnmon::INUVONMon> Reader() {
    return Create<nuvnmon::INUVONMon>(nuvnmon::kProgIdNUVONMon);
  }

  // WriteNMonFromDenpyoEX with the slip, adding (-1) or taking back (0).
  static HRESULT Post(const Slip& slip, nuvnmon::VariantBool flag = com::VARIANT_TRUE) {
    const ado::RecordsetPtr header = slip.Header();
    const ado::RecordsetPtr detail = slip.Detail();
    return Slips()->WriteNMonFromDenpyoEX(slip.kind, header.get(), detail.get(), flag);
  }

  // Every stored NMon row, read through the table component.
  static Totals ReadTotals() {
    com::ComPtr<components::ITableQueryFactory> tables;
    EXPECT_EQ(com::CreateInstance(components::kClsidNMonTableComponent, tables), com::S_OK);
    components::QueryConditionsPtr query;
    EXPECT_EQ(tables->CreateQuery(2014, query), com::S_OK);
    ado::RecordsetPtr rows;
    EXPECT_EQ(tables->OpenRecordset(query.get(), "", 3, 0, 1, rows), com::S_OK);
    Totals totals;
    if (!rows || (rows->IsBOF() && rows->IsEOF()))
      return totals;
    auto cy = [&](const char* c) {
      const Variant v = rows->GetValue(c);
      return v.IsNull() ? Currency() : v.cy();
    };
    for (rows->MoveFirst(); !rows->IsEOF(); rows->MoveNext()) {
      const Variant id2 = rows->GetValue("NMonOldID2");
      totals[{rows->GetValue("NMonKkbn").i2(), rows->GetValue("NMonDkbn").i2(),
              rows->GetValue("NMonOldID").i4(), rows->GetValue("NMonYm").i4()}] = {
          id2.IsNull() ? -1 : id2.i4(),
          cy("NMonXuris"),
          cy("NMonXurig"),
          cy("NMonXuria"),
          cy("NMonXurij"),
          cy("NMonXuriz")};
    }
    return totals;
  }

  // Every stored NMon row whole but for its update time, one text per row (each column's name,
  // type and value), sorted: two reads are equal only when the table holds the same rows.
  static std::vector<std::string> StoredRows() {
    com::ComPtr<components::ITableQueryFactory> tables;
    EXPECT_EQ(com::CreateInstance(components::kClsidNMonTableComponent, tables), com::S_OK);
    components::QueryConditionsPtr query;
    EXPECT_EQ(tables->CreateQuery(2014, query), com::S_OK);
    ado::RecordsetPtr rows;
    EXPECT_EQ(tables->OpenRecordset(query.get(), "", 3, 0, 1, rows), com::S_OK);
    std::vector<std::string> texts;
    if (!rows || (rows->IsBOF() && rows->IsEOF()))
      return texts;
    for (rows->MoveFirst(); !rows->IsEOF(); rows->MoveNext()) {
      std::string text;
      for (int32_t i = 0; i < rows->FieldCount(); ++i) {
        const std::string& name = rows->Field(i).name;
        if (name != "NMonUpdateTime")
          text += name + "=" + rows->GetValue(i).Describe() + " ";
      }
      texts.push_back(std::move(text));
    }
    std::sort(texts.begin(), texts.end());
    return texts;
  }

  // One row written straight through WriteNMonData (added, no expansion).
  static HRESULT WriteRow(int16_t kkbn, int32_t ym, const Row& row) {
    ado::RecordsetPtr given = database::SchemaCatalogue::Instance().EmptyRecordset("NMon");
    given->AddNew();
    given->SetValue("NMonKkbn", Variant(kkbn));
    given->SetValue("NMonDkbn", Variant(row.dkbn));
    given->SetValue("NMonOldID", Variant(row.oldId));
    given->SetValue("NMonOldID2", Variant(row.oldId2));
    given->SetValue("NMonYm", Variant(ym));
    given->SetValue("NMonXuris", Variant(Cy(row.quantity)));
    given->SetValue("NMonXurig", Variant(Cy(row.amount)));
    given->SetValue("NMonXuria", Variant(Cy(row.grossProfit)));
    given->SetValue("NMonXurij", Variant(Cy(row.netAmount)));
    given->SetValue("NMonXuriz", Variant(Cy(row.innerTax)));
    given->Update();
    return Regist()->WriteNMonData(given.get(), nuvnmon::KEY_TYPE_UPDATE_ADDITION,
                                   nuvnmon::KEY_TYPE_EXPAND_NONE, nullptr, com::VARIANT_FALSE);
  }
};

}  // namespace monthly_test
