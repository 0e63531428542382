// The writing roads' tests: the registering class as a client creates it, an order-received slip
// 900 to ship from, every table as a road followed by its inverse leaves it
// (support/TableSnapshot.h) and the book check of the site.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../regist/RegistFixture.h"
#include "host/BookCheck.h"
#include "platform/com/ErrorInfo.h"
#include "platform/database/Database.h"
#include "platform/database/Statement.h"
#include "server/shipment/NSykRegistInterface.h"
#include "support/LineProfit.h"
#include "support/TableSnapshot.h"

namespace nsyk_test {

// Every table but what a road followed by its inverse moves by design.
inline nuvo_test::TableSnapshot Snapshot() {
  return nuvo_test::SnapshotTables(nuvo_test::RoundTripLeftOut());
}
// What changed since `before` ("" when nothing did).
inline std::string Changes(const nuvo_test::TableSnapshot& before) {
  return nuvo_test::TableChanges(before, Snapshot());
}

inline std::string LastError() {
  return com::GetErrorInfo().value_or(com::ErrorInfo{}).description;
}

class RoadsTest : public RegistTest {
 protected:
  static constexpr char kProgram[] = "J9460";

  void SetUp() override {
    RegistTest::SetUp();
    Execute("UPDATE NSmsm SET NSmsmSketa = 0");
    StockRow();
  }

  // The stock row of product 501 in warehouse 101, all at 0, as the stock component keeps it.
  static void StockRow() {
    Execute("DELETE FROM NZms");
    std::vector<Column> columns = {{"NZmsNSmsmOldID", I4(501)}, {"NZmsNEmsSoOldID", I4(101)}};
    for (const char* name : {"NZmsZai", "NZmsHzan", "NZmsKzan", "NZmsJzan", "NZmsShip", "NZmsChu",
                             "NZmsSai", "NZmsZai2", "NZmsHzan2", "NZmsHtan"})
      columns.emplace_back(name, Cy("0"));
    Insert("NZms", columns);
  }

  static com::ComPtr<nuvnsykregist::INUVONSykRegist> Regist() {
    return Make<nuvnsykregist::INUVONSykRegist>(nuvnsykregist::kProgIdNUVONSykRegist);
  }

  // Order 900 of customer 1001 (kind 80, reflected, open), as the order server leaves it: its
  // header totals are its lines' (InsertOrderLine adds each).
  static void InsertOrder(std::vector<Column> more = {}) {
    std::vector<Column> columns = {{"NJuchID", I4(900)},
                                   {"NJuchDkbn", I2(80)},
                                   {"NJuchDenno", I4(900)},
                                   {"NJuchYmd1", I4(20240501)},
                                   {"NJuchLink1OldID", I4(1001)},
                                   {"NJuchTax", I2(1)},
                                   {"NJuchCheckDate", I4(0)},
                                   {"NJuchCloseDate", I4(0)},
                                   {"NJuchDenku", I2(0)},
                                   {"NJuchConditionClass", I2(1)},
                                   {"NJuchProgramClass", Text(kProgram)},
                                   {"NJuchVendorType", I2(0)},
                                   {"NJuchKingaku1", Cy("0")},
                                   {"NJuchKingaku2", Cy("0")},
                                   {"NJuchKingaku3", Cy("0")}};
    Merge(columns, std::move(more));
    Insert("NJuch", columns);
  }
  // A goods line of order 900: 10 of product 501 at 100 (10 % outside tax), nothing delivered.
  static void InsertOrderLine(int32_t id, int16_t number, std::vector<Column> more = {}) {
    std::vector<Column> columns = {
        {"NJucdID", I4(id)},           {"NJucdNHedID", I4(900)},
        {"NJucdDkbn", I2(80)},         {"NJucdEda", I2(number)},
        {"NJucdMkbn", I2(0)},          {"NJucdConditionClass", I2(1)},
        {"NJucdNSmsmOldID", I4(501)},  {"NJucdNEmsSoOldID", I4(101)},
        {"NJucdSuryo", Cy("10")},      {"NJucdTanka", Cy("100")},
        {"NJucdKingaku", Cy("1000")},  {"NJucdRuikei", Cy("0")},
        {"NJucdHaraiRuikei", Cy("0")}, {"NJucdSumiFlg", I2(0)},
        {"NJucdSumiFlgType", I2(0)},   {"NJucdZan", Cy("1000")},
        {"NJucdSketa", I2(0)},         {"NJucdIri", I2(0)},
        {"NJucdHako", I2(0)},          {"NJucdProgramClass", Text(kProgram)},
        {"NJucdVendorType", I2(0)},    {"NJucdTax", I2(2)},
        {"NJucdTaxRate", Cy("0.1")},   {"NJucdTaxCode", Text("14")},
        {"NJucdKomi", I2(0)},          {"NJucdGenka", Cy("0")},
        {"NJucdBaika", Cy("0")},       {"NJucdArari", Cy("1000")},
        {"NJucdSotozei", Cy("100")},   {"NJucdUchizei", Cy("0")},
        {"NJucdHasu", Cy("0")}};
    Merge(columns, std::move(more));
    Insert("NJucd", columns);
    // The order's totals are its lines', and the line's open quantity is in the received backlog,
    // as the order server books them.
    Execute(
        "UPDATE NJuch SET NJuchKingaku1 = (SELECT COALESCE(SUM(NJucdKingaku), 0) FROM NJucd WHERE "
        "NJucdMkbn <> 7 AND NJucdNHedID = 900), NJuchKingaku2 = (SELECT "
        "COALESCE(SUM(NJucdSotozei), "
        "0) FROM NJucd WHERE NJucdMkbn = 7 AND NJucdNHedID = 900), NJuchKingaku3 = (SELECT "
        "COALESCE(SUM(NJucdUchizei), 0) FROM NJucd WHERE NJucdMkbn <> 7 AND NJucdNHedID = 900) "
        "WHERE NJuchID = 900");
    Execute(
        "UPDATE NZms SET NZmsJzan = NZmsJzan + (SELECT NJucdSuryo - NJucdRuikei - "
        "NJucdHaraiRuikei FROM NJucd WHERE NJucdSumiFlg = 0 AND NJucdID = " +
        std::to_string(id) + ")");
  }

  // A slip shipping `quantity` of order line `orderLine` with `instruction`, with its profit.
  static void ShipFromOrder(ado::RecordsetPtr& header, ado::RecordsetPtr& lines,
                            const char* quantity, int32_t orderLine, int16_t instruction,
                            std::vector<Column> lineMore = {}) {
    header = ClientHeader({{"NSykhNJuchID", I4(900)}});
    lines = ClientLines();
    std::vector<Column> columns = {{"NSykdSuryo", Cy(quantity)},
                                   {"NSykdNJucdID", I4(orderLine)},
                                   {"NsykdSiji", I2(instruction)},
                                   {"NSykdTanka", Cy("100")}};
    Merge(columns, std::move(lineMore));
    AddLine(*lines, columns);
    // Its profit, as the screen works it out.
    lines->MoveFirst();
    nuvo_test::PutLineProfit(*lines, "NSykd");
  }

  // InsertNDenpyo through the class; the new id (0 when it failed).
  static int32_t InsertSlip(ado::Recordset& header, ado::Recordset& lines, com::HRESULT* hr) {
    com::IDispatch* written = nullptr;
    *hr = Regist()->InsertNDenpyo(25, &header, &lines, 0, kProgram, 0, "", &written);
    if (written == nullptr)
      return 0;
    const ado::RecordsetPtr rows = ado::RecordsetPtr::Attach(static_cast<ado::Recordset*>(written));
    rows->MoveFirst();
    return rows->GetValue("NSykhID").ToI4();
  }
  static com::HRESULT DeleteSlip(int32_t id, bool ignoreApproval = false,
                                 bool ignoreClose = false) {
    return Regist()->DeleteNDenpyo(id, 25, kProgram, 0, "", ignoreApproval ? -1 : 0,
                                   ignoreClose ? -1 : 0);
  }

  // UpdateNDenpyo through the class.
  static com::HRESULT UpdateSlip(int32_t id, ado::Recordset& header, ado::Recordset& lines) {
    return Regist()->UpdateNDenpyo(id, 25, &header, &lines, kProgram, 0, "");
  }
  // The client's copy of stored slip `id` shipping `quantity` of order line `orderLine` (the
  // stored goods line's id kept), carrying `updateTime` (0: skip the test).
  static void UpdatedCopy(int32_t id, ado::RecordsetPtr& header, ado::RecordsetPtr& lines,
                          const char* quantity, int32_t orderLine, double updateTime = 0.0) {
    header = ClientHeader({{"NSykhID", I4(id)},
                           {"NSykhNJuchID", I4(900)},
                           {"NSykhUpdateTime", com::Variant::Date(updateTime)}});
    lines = ClientLines();
    const int32_t lineId = std::stoi(Query("SELECT NSykdID FROM NSykd WHERE NSykdMkbn = 0"));
    AddLine(*lines, {{"NSykdID", I4(lineId)},
                     {"NSykdSuryo", Cy(quantity)},
                     {"NSykdNJucdID", I4(orderLine)},
                     {"NSykdTanka", Cy("100")}});
  }

  static std::string Query(const std::string& select) {
    database::Statement rows = database::Database::ThreadSession()->Prepare(select);
    std::string out;
    while (rows.Step()) {
      for (int column = 0; column < rows.ColumnCount(); ++column)
        out += (column == 0 ? "" : "|") + Cell(rows.Get(column));
      out += "\n";
    }
    return out;
  }

  // The book check's differences, one a line ("" when the books add up).
  static std::string BookDifferences() {
    std::string out;
    for (const host::BookDifference& d : host::CheckBooks(*database::Database::ThreadSession()))
      out += host::Describe(d) + "\n";
    return out;
  }
};

}  // namespace nsyk_test
