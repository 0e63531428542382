// The linked-slip tests' site: order slips (NJuch, NJucd), shipment slips (NSykh, NSykd) and the
// stored sales slips made from them, put in as a case needs them; the saved slip's header and
// lines as the saving roads hand them over; the order lines, shipment lines and order backlog
// read back; and a member call run as a business call of the caller "tanaka" (the program lock
// is asked for on behalf of a COM+ call's caller), a refusal answering its code.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "NDfRegistFixture.h"
#include "platform/complus/CallScope.h"
#include "platform/schema/EmptyLayouts.h"
#include "platform/win/Clock.h"
#include "server/framework/ProgramLock.h"
#include "server/framework/StepFailure.h"
#include "server/sales/common/SalesFailures.h"

namespace ndfregist_test {

// One line of an order slip. Product 5, warehouse 1; amounts at 100 a unit.
struct OrderLineRow {
  int32_t id = 0;
  int32_t order = 1;
  int16_t number = 1;  // NJucdEda
  int16_t lineKind = 0;
  double ordered = 10;
  double sold = 0;
  double shipped = 0;  // NJucdHaraiRuikei
  int16_t done = 0;
  int16_t perCase = 0;  // NJucdIri
  int16_t cases = 0;    // NJucdHako
  int16_t decimals = 0;
  int16_t kind = 80;
};

// One line of the slip being saved (or of a stored version).
struct SlipLine {
  int32_t orderLine = 0;
  double quantity = 0;
  int16_t instruction = 0;  // NDfSiji
  int32_t shipmentLine = 0;
  int16_t decimals = 0;
  int16_t perCase = 0;  // NDfIri
  int16_t condition = 1;
};

class LinkedSlipsTest : public RegistTest {
 protected:
  void SetUp() override {
    RegistTest::SetUp();
    InsertCompany();
    services_ = Services();
  }
  void TearDown() override {
    win::SetClock(nullptr);
    RegistTest::TearDown();
  }

  static void OrderHeader(int32_t id, int16_t kind = 80, int32_t approved = 0,
                          int32_t cancelled = 0, int16_t taxMethod = 0) {
    Insert("NJuch", {{"NJuchID", I4(id)},
                     {"NJuchDkbn", I2(kind)},
                     {"NJuchDenku", I2(0)},
                     {"NJuchYmd1", I4(20240501)},
                     {"NJuchCheckDate", I4(approved)},
                     {"NJuchCloseDate", I4(cancelled)},
                     {"NJuchConditionClass", I2(1)},
                     {"NJuchNMithID", I4(0)},
                     {"NJuchLink1OldID", I4(0)},
                     {"NJuchTax", I2(taxMethod)}});
  }
  static void OrderLine(const OrderLineRow& row) {
    Insert("NJucd", {{"NJucdID", I4(row.id)},
                     {"NJucdNHedID", I4(row.order)},
                     {"NJucdDkbn", I2(row.kind)},
                     {"NJucdEda", I2(row.number)},
                     {"NJucdMkbn", I2(row.lineKind)},
                     {"NJucdSketa", I2(row.decimals)},
                     {"NJucdNSmsmOldID", I4(5)},
                     {"NJucdNEmsSoOldID", I4(1)},
                     {"NJucdSuryo", Cy(row.ordered)},
                     {"NJucdRuikei", Cy(row.sold)},
                     {"NJucdHaraiRuikei", Cy(row.shipped)},
                     {"NJucdSumiFlg", I2(row.done)},
                     {"NJucdSumiFlgType", I2(row.done != 0 ? 50 : 0)},
                     {"NJucdIri", I2(row.perCase)},
                     {"NJucdHako", I2(row.cases)},
                     {"NJucdTanka", Cy(100)},
                     {"NJucdKingaku", Cy(row.ordered * 100)},
                     {"NJucdZan", Cy(0)},
                     {"NJucdKomi", I2(0)},
                     {"NJucdTax", I2(0)}});
  }
  // Shipment `id` of kind 25, made from order `order`.
  static void ShipmentHeader(int32_t id, int32_t order) {
    Insert("NSykh", {{"NSykhID", I4(id)},
                     {"NSykhDkbn", I2(25)},
                     {"NSykhNJuchID", I4(order)},
                     {"NSykhDenpEndDateFlg", I4(0)},
                     {"NSykhKingaku4", Cy(0)}});
  }
  static void ShipmentLine(int32_t id, int32_t shipment, double shipped, double invoiced) {
    Insert("NSykd", {{"NSykdID", I4(id)},
                     {"NSykdNHedID", I4(shipment)},
                     {"NSykdDkbn", I2(25)},
                     {"NSykdEda", I2(1)},
                     {"NSykdMkbn", I2(0)},
                     {"NSykdSketa", I2(0)},
                     {"NSykdSuryo", Cy(shipped)},
                     {"NSykdRuikei", Cy(invoiced)},
                     {"NSykdRuikei2", Cy(0)},
                     {"NSykdSumiFlg", I2(0)},
                     {"NSykdEndUriDate", I4(0)}});
  }
  // A stored slip `id` of `kind` with its lines (what a delete or an update replaces).
  static void StoredSlip(int32_t id, int16_t kind, int32_t order, int32_t shipment,
                         const std::vector<SlipLine>& lines) {
    InsertHeader(id, kind, {{"NDfhNJuchID", I4(order)}, {"NDfhNSykhID", I4(shipment)}});
    int16_t number = 1;
    for (const SlipLine& line : lines) {
      InsertLine(id * 10 + number, id, kind, number,
                 {{"NDfNJucdID", I4(line.orderLine)},
                  {"NDfNSykdID", I4(line.shipmentLine)},
                  {"NDfSuryo", Cy(line.quantity)},
                  {"NDfSiji", I2(line.instruction)},
                  {"NDfSketa", I2(line.decimals)},
                  {"NDfMkbn", I2(0)},
                  {"NDfKu", I2(0)},
                  {"NDfNSmsmOldID", I4(5)},
                  {"NDfNEmsSoOldID", I4(1)}});
      ++number;
    }
  }

  // The saved slip's header and lines as a saving road hands them over.
  static ado::RecordsetPtr SlipHeader(int16_t kind, int32_t order, int32_t shipment = 0) {
    ado::RecordsetPtr header;
    EXPECT_EQ(nuvschema::MakeNDfhRecordset(header), com::S_OK);
    header->AddNew();
    header->SetValue("NDfhID", I4(500));
    header->SetValue("NDfhDkbn", I2(kind));
    header->SetValue("NDfhNJuchID", I4(order));
    header->SetValue("NDfhNSykhID", I4(shipment));
    header->SetValue("NDfhYmd1", I4(20240520));
    header->SetValue("NDfhConditionClass", I2(1));
    header->Update();
    return header;
  }
  static ado::RecordsetPtr SlipLines(const std::vector<SlipLine>& lines) {
    ado::RecordsetPtr rows;
    EXPECT_EQ(nuvschema::MakeNDfRecordset(rows), com::S_OK);
    for (const SlipLine& line : lines) {
      rows->AddNew();
      rows->SetValue("NDfNJucdID", I4(line.orderLine));
      rows->SetValue("NDfNSykdID", I4(line.shipmentLine));
      rows->SetValue("NDfSuryo", Cy(line.quantity));
      rows->SetValue("NDfSiji", I2(line.instruction));
      rows->SetValue("NDfSketa", I2(line.decimals));
      rows->SetValue("NDfIri", I2(line.perCase));
      rows->SetValue("NDfMkbn", I2(0));
      rows->SetValue("NDfKu", I2(0));
      rows->SetValue("NDfConditionClass", I2(line.condition));
      rows->Update();
    }
    return rows;
  }
  static ado::RecordsetPtr EmptyOrderLines() {
    ado::RecordsetPtr rows;
    EXPECT_EQ(nuvschema::MakeNJucdRecordset(rows), com::S_OK);
    return rows;
  }

  // "ordered/sold/shipped/done/type" of an order line; "gone" when it is not stored.
  static std::string Order(int32_t line) {
    const std::string where = " FROM NJucd WHERE NJucdID = " + std::to_string(line);
    if (Count("NJucd", "NJucdID = " + std::to_string(line)) == 0)
      return "gone";
    const auto n = [&](const char* column) {
      return Number(Value(std::string("SELECT ") + column + where).ToCy().ToDouble());
    };
    const auto f = [&](const char* column) {
      return std::to_string(Value(std::string("SELECT ") + column + where).ToI2());
    };
    return n("NJucdSuryo") + "/" + n("NJucdRuikei") + "/" + n("NJucdHaraiRuikei") + "/" +
           f("NJucdSumiFlg") + "/" + f("NJucdSumiFlgType");
  }
  static double OrderAmount(int32_t line, const char* column) {
    return Value(std::string("SELECT ") + column +
                 " FROM NJucd WHERE NJucdID = " + std::to_string(line))
        .ToCy()
        .ToDouble();
  }
  static int OrderShort(int32_t line, const char* column) {
    return Value(std::string("SELECT ") + column +
                 " FROM NJucd WHERE NJucdID = " + std::to_string(line))
        .ToI2();
  }
  // "invoiced/done" of a shipment line.
  static std::string Shipment(int32_t line) {
    const std::string where = " FROM NSykd WHERE NSykdID = " + std::to_string(line);
    return Number(Value("SELECT NSykdRuikei" + where).ToCy().ToDouble()) + "/" +
           std::to_string(Value("SELECT NSykdSumiFlg" + where).ToI2());
  }
  // An order backlog of product 5 in warehouse 1 (NZmsJzan order received, NZmsHzan purchase).
  static double Backlog(const char* column = "NZmsJzan") {
    const com::Variant value = Value(std::string("SELECT ") + column +
                                     " FROM NZms WHERE NZmsNSmsmOldID = 5 AND NZmsNEmsSoOldID = 1");
    return value.IsNull() || value.IsEmpty() ? 0 : value.ToCy().ToDouble();
  }
  // Each row of a stock-row set as "order line:backlog".
  static std::vector<std::string> StockRows(ado::Recordset& rows) {
    std::vector<std::string> out;
    if (rows.IsBOF() && rows.IsEOF())
      return out;
    for (rows.MoveFirst(); !rows.IsEOF(); rows.MoveNext())
      out.push_back(std::to_string(rows.GetValue("NJucdID").ToI4()) + ":" +
                    Number(rows.GetValue("NJucdSuryo").ToCy().ToDouble()));
    return out;
  }
  static std::string Number(double value) {
    std::string text = std::to_string(value);
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.')
      text.pop_back();
    return text;
  }

  // Runs `step` as one business call of the caller; a refusal answers its code (the call's
  // writes so far are kept, so a case sees what was written before it).
  static com::HRESULT Call(const std::function<void()>& step) {
    complus::ObjectContext caller;
    complus::CallScope scope(caller);
    try {
      step();
    } catch (const framework::StepFailure& failure) {
      return failure.hr();
    }
    return com::S_OK;
  }

  // Another user holds program lock `lockId` (the services ask twice, without real waiting).
  std::unique_ptr<framework::CProgramLock> HeldByAnotherUser(const char* lockId) {
    SetServerDword("PlockRetryNum", 2);
    SetServerDword("PlockRetryInterval", 10);
    win::SetClock(std::make_shared<win::FakeClock>());
    auto holder = std::make_unique<framework::CProgramLock>();
    holder->SetOwner("suzuki", lockId);
    EXPECT_TRUE(holder->Lock()) << lockId;
    return holder;
  }
  // Whether another user can take `lockId` now (the services released theirs).
  static bool Free(const char* lockId) {
    framework::CProgramLock other;
    other.SetOwner("suzuki", lockId);
    return other.Lock();
  }

  std::unique_ptr<RegistSteps> services_;
};

}  // namespace ndfregist_test
