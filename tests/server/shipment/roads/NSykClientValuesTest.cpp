// What a client sends the shipment slip server that the slip model has no place for is refused
// before anything is written, with the system's text, and leaves every table as it was: a kind
// the server does not register or that is not the header's and the lines', a date that is no
// calendar day, an order that is not there, a tax method, line kind or instruction outside its
// values, a product that does not exist, text that is not UTF-8. The values at the edge of each
// are stored as sent, and the books add up.
//
// On the sample company through the class as its front reaches it; every call is compared with
// every table of the database (support/TableSnapshot.h).
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "ShipmentBooks.h"
#include "platform/com/Currency.h"
#include "server/shipment/NSykRegistInterface.h"
#include "support/LineProfit.h"
#include "support/TableSnapshot.h"

namespace {

using namespace nsyk_books;
using nuvnsykregist::NSYKREG_E_DITL_INFO;
using nuvnsykregist::NSYKREG_E_HEAD_INFO;
using nuvnsykregist::NSYKREG_E_INVALID_DATE;
using nuvnsykregist::NSYKREG_E_MST_NOT_EXIST;

constexpr char kNoUtf8[] = "\xff\xfe\x41";
constexpr std::string_view kBadKind = "データ区分が不正です。";
constexpr std::string_view kBadDate = "不正な日付が使用されています";
constexpr std::string_view kBadTaxMethod = "消費税の計算方法が不正です。";
constexpr std::string_view kBadLineKind = "明細の区分が不正です。";
constexpr std::string_view kBadInstruction = "出荷の指示が不正です。";
constexpr std::string_view kBadText = "使用できない文字が含まれています。";
constexpr std::string_view kMasterMissing = "存在しないマスターが入力されました。";
constexpr std::string_view kSlipChanged = "対象の伝票は既に修正・削除されています。";

using Columns = std::vector<std::pair<std::string_view, Variant>>;

Variant S(int v) {
  return Variant(static_cast<int16_t>(v));
}
Variant L(int32_t v) {
  return Variant(v);
}

void SetColumns(ado::Recordset& rows, const Columns& columns) {
  for (const auto& [column, value] : columns)
    rows.SetValue(column, value);
  rows.Update();
}

class ShipmentClientValues : public ShipmentBooks {
 public:
  static com::ComPtr<nuvnsykregist::INUVONSykRegist> Regist() {
    return Create<nuvnsykregist::INUVONSykRegist>(nuvnsykregist::kProgIdNUVONSykRegist);
  }

  // A shipment of four notebooks at 150 to Tokyo without an order, `header` and `line` set over
  // it (the slip's only line).
  static ClientSlip Shipment(const Columns& header = {}, const Columns& line = {}) {
    ClientSlip slip;
    EXPECT_EQ(nuvschema::MakeEmptyRecordset("NSykhResult", slip.header), com::S_OK);
    EXPECT_EQ(nuvschema::MakeEmptyRecordset("NSykdID", slip.lines), com::S_OK);
    slip.header->AddNew();
    SetColumns(*slip.header, {{"NSykhResult", L(0)},
                              {"NSykhID", L(0)},
                              {"NSykhDkbn", S(kShipmentKind)},
                              {"NSykhYmd1", L(books_test::kSlipDate)},
                              {"NSykhDenno", L(0)},
                              {"NSykhLink1OldID", L(sample::kCustomerTokyo)},
                              {"NSykhNMithID", L(0)},
                              {"NSykhNJuchID", L(0)},
                              {"NSykhTanOldID", L(sample::kEmployeeYamada)},
                              {"NSykhBmnOldID", L(sample::kDepartmentSales)},
                              {"NSykhCykOldID", L(0)},
                              {"NSykhPj2ID", L(0)},
                              {"NSykhPj3ID", L(0)},
                              {"NSykhTekmei", Variant("摘要")},
                              {"NSykhTax", S(1)},
                              {"NSykhConditionClass", S(1)},
                              {"NSykhKingaku1", Variant(Currency::Int(600))},
                              {"NSykhKingaku2", Variant(Currency::Int(60))},
                              {"NSykhKingaku3", Variant(Currency())}});
    SetColumns(*slip.header, header);
    slip.lines->AddNew();
    SetColumns(*slip.lines, {{"NSykdID", L(0)},
                             {"NsykdDkbn", S(kShipmentKind)},
                             {"NSykdEda", S(1)},
                             {"NSykdMkbn", S(0)},
                             {"NSykdNSmsmOldID", L(sample::kProductNotebook)},
                             {"NSykdNEmsSoOldID", L(sample::kWarehouseMain)},
                             {"NSykdMei", Variant("ノート A4")},
                             {"NSykdTani", Variant("冊")},
                             {"NSykdTax", S(1)},
                             {"NSykdTaxRate", Variant(Currency::Text("0.1"))},
                             {"NSykdTaxCode", Variant("10")},
                             {"NSykdKomi", S(0)},
                             {"NSykdTketa", S(0)},
                             {"NSykdSketa", S(0)},
                             {"NSykdSuryo", Variant(Currency::Int(4))},
                             {"NSykdTanka", Variant(Currency::Int(150))},
                             {"NSykdKingaku", Variant(Currency::Int(600))},
                             {"NSykdSekisouGaku", Variant(Currency::Int(600))},
                             {"NSykdSotozei", Variant(Currency::Int(60))},
                             {"NSykdNJucdID", L(0)},
                             {"NsykdSiji", S(0)},
                             {"NSykdPj1ID", L(0)},
                             {"NSykdPj2ID", L(0)},
                             {"NSykdPj3ID", L(0)}});
    SetColumns(*slip.lines, line);
    // Its profit, as the screen works it out.
    nuvo_test::PutLineProfit(*slip.lines, "NSykd");
    slip.header->MoveFirst();
    slip.lines->MoveFirst();
    return slip;
  }
  // The slip's tax line of 10 % carrying the line's tax, as the screen sends it under the tax
  // method per line.
  static void AddTaxLine(ClientSlip& slip) {
    slip.lines->AddNew();
    SetColumns(*slip.lines, {{"NSykdID", L(0)},
                             {"NsykdDkbn", S(kShipmentKind)},
                             {"NSykdEda", S(10001)},
                             {"NSykdMkbn", S(7)},
                             {"NSykdNSmsmOldID", L(sample::kProductNotebook)},
                             {"NSykdNEmsSoOldID", L(0)},
                             {"NSykdTax", S(1)},
                             {"NSykdTaxRate", Variant(Currency::Text("0.1"))},
                             {"NSykdTaxCode", Variant("10")},
                             {"NSykdKomi", S(0)},
                             {"NSykdSotozei", Variant(Currency::Int(60))},
                             {"NSykdNJucdID", L(0)},
                             {"NsykdSiji", S(0)},
                             {"NSykdPj1ID", L(0)},
                             {"NSykdPj2ID", L(0)},
                             {"NSykdPj3ID", L(0)}});
    slip.lines->MoveFirst();
  }

  static com::HRESULT Insert(int16_t kind, const ClientSlip& slip,
                             std::string_view programClass = kShipmentProgram) {
    com::IDispatch* out = nullptr;
    const com::HRESULT hr = Regist()->InsertNDenpyo(kind, slip.header.get(), slip.lines.get(), 0,
                                                    programClass, 0, "", &out);
    ado::RecordsetPtr::Attach(static_cast<ado::Recordset*>(out));
    return hr;
  }
  // The stored slip `id` rewritten from Shipment(`header`, `line`) under `kind`.
  static com::HRESULT Update(int32_t id, int16_t kind, const Columns& header,
                             const Columns& line = {}) {
    ClientSlip slip = Shipment(header, line);
    SetColumns(*slip.header, {{"NSykhID", L(id)}, {"NSykhUpdateTime", Variant::Date(0.0)}});
    return Regist()->UpdateNDenpyo(id, kind, slip.header.get(), slip.lines.get(), kShipmentProgram,
                                   0, "");
  }
  static int32_t LastShipment() { return Value("SELECT MAX(NSykhID) FROM NSykh").ToI4(); }
};

// One hostile call and its refusal.
struct Refused {
  const char* name;
  std::function<com::HRESULT()> call;
  com::HRESULT hr;
  std::string_view text;
};

std::function<com::HRESULT()> InsertOf(int16_t kind, Columns header, Columns line = {}) {
  return [=] {
    return ShipmentClientValues::Insert(kind, ShipmentClientValues::Shipment(header, line));
  };
}
std::function<com::HRESULT()> InsertWith(Columns header, Columns line = {}) {
  return InsertOf(kShipmentKind, std::move(header), std::move(line));
}

// Every call on one site, which holds one stored shipment (the update rows rewrite it) and one
// open order: a refusal changes nothing, so each row starts from the same tables.
TEST_F(ShipmentClientValues, AValueOutsideTheModelIsRefusedWithTheSystemsTextAndChangesNothing) {
  ASSERT_EQ(Insert(kShipmentKind, Shipment()), com::S_OK) << LastError();
  const int32_t id = LastShipment();
  InsertOrder({{.product = sample::kProductNotebook, .quantity = 10, .price = 150}});
  std::vector<Refused> rows = {
      // The kind is the one the server registers, and the header's and the lines'.
      {"insert kind 0", InsertOf(0, {}), NSYKREG_E_HEAD_INFO, kBadKind},
      {"insert kind -1", InsertOf(-1, {}), NSYKREG_E_HEAD_INFO, kBadKind},
      {"insert kind 24", InsertOf(24, {}), NSYKREG_E_HEAD_INFO, kBadKind},
      {"insert kind 26", InsertOf(26, {}), NSYKREG_E_HEAD_INFO, kBadKind},
      {"insert kind 50", InsertOf(50, {}), NSYKREG_E_HEAD_INFO, kBadKind},
      {"insert kind 80", InsertOf(80, {}), NSYKREG_E_HEAD_INFO, kBadKind},
      {"insert kind 86", InsertOf(86, {}), NSYKREG_E_HEAD_INFO, kBadKind},
      {"insert kind 32767", InsertOf(32767, {}), NSYKREG_E_HEAD_INFO, kBadKind},
      {"insert kind -32768", InsertOf(-32768, {}), NSYKREG_E_HEAD_INFO, kBadKind},
      {"header of kind 50", InsertWith({{"NSykhDkbn", S(50)}}), NSYKREG_E_HEAD_INFO, kBadKind},
      {"line of kind 50", InsertWith({}, {{"NsykdDkbn", S(50)}}), NSYKREG_E_DITL_INFO, kBadKind},
      {"update kind 50", [&] { return Update(id, 50, {}); }, NSYKREG_E_HEAD_INFO, kBadKind},
      {"update, header of kind 50",
       [&] {
         return Update(id, kShipmentKind, {{"NSykhDkbn", S(50)}});
       },
       NSYKREG_E_HEAD_INFO, kBadKind},
      {"delete kind 50",
       [&] { return Regist()->DeleteNDenpyo(id, 50, kShipmentProgram, 0, "", 0, 0); },
       NSYKREG_E_HEAD_INFO, kBadKind},
      {"sticky note kind 50",
       [&] { return Regist()->UpdateNFusen(id, 50, 1, 1, "確認", kShipmentProgram, 0, ""); },
       NSYKREG_E_HEAD_INFO, kBadKind},
      {"number of kind 50",
       [] {
         int32_t number = 0;
         return Regist()->GetNDenno(50, -1, &number);
       },
       NSYKREG_E_HEAD_INFO, kBadKind},
      {"number of kind 0 kept", [] { return Regist()->UpdateNDenno(0, 5); }, NSYKREG_E_HEAD_INFO,
       kBadKind},
      // Dates are calendar days.
      {"date 2024-13-01", InsertWith({{"NSykhYmd1", L(20241301)}}), NSYKREG_E_INVALID_DATE,
       kBadDate},
      {"date 2024-02-30", InsertWith({{"NSykhYmd1", L(20240230)}}), NSYKREG_E_INVALID_DATE,
       kBadDate},
      {"date 2024-13-99", InsertWith({{"NSykhYmd1", L(20241399)}}), NSYKREG_E_INVALID_DATE,
       kBadDate},
      {"update to 2024-02-30",
       [&] {
         return Update(id, kShipmentKind, {{"NSykhYmd1", L(20240230)}});
       },
       NSYKREG_E_INVALID_DATE, kBadDate},
      // The order a slip ships from is there.
      {"order 999999", InsertWith({{"NSykhNJuchID", L(999999)}}), NSYKREG_E_HEAD_INFO,
       kSlipChanged},
      {"order -1", InsertWith({{"NSykhNJuchID", L(-1)}}), NSYKREG_E_HEAD_INFO, kSlipChanged},
      {"update to order 999999",
       [&] {
         return Update(id, kShipmentKind, {{"NSykhNJuchID", L(999999)}});
       },
       NSYKREG_E_HEAD_INFO, kSlipChanged},
      // The tax method is one of the slip model's.
      {"tax method -1", InsertWith({{"NSykhTax", S(-1)}}), NSYKREG_E_HEAD_INFO, kBadTaxMethod},
      {"tax method 6", InsertWith({{"NSykhTax", S(6)}}), NSYKREG_E_HEAD_INFO, kBadTaxMethod},
      {"tax method 9", InsertWith({{"NSykhTax", S(9)}}), NSYKREG_E_HEAD_INFO, kBadTaxMethod},
      {"tax method 32767", InsertWith({{"NSykhTax", S(32767)}}), NSYKREG_E_HEAD_INFO,
       kBadTaxMethod},
      {"update to tax method 9",
       [&] {
         return Update(id, kShipmentKind, {{"NSykhTax", S(9)}});
       },
       NSYKREG_E_HEAD_INFO, kBadTaxMethod},
      // Products exist.
      {"product 999999", InsertWith({}, {{"NSykdNSmsmOldID", L(999999)}}), NSYKREG_E_MST_NOT_EXIST,
       kMasterMissing},
      {"product -1", InsertWith({}, {{"NSykdNSmsmOldID", L(-1)}}), NSYKREG_E_MST_NOT_EXIST,
       kMasterMissing},
      {"product 9999", InsertWith({}, {{"NSykdNSmsmOldID", L(9999)}}), NSYKREG_E_MST_NOT_EXIST,
       kMasterMissing},
      {"product 9999 on a line of kind 2",
       InsertWith({}, {{"NSykdNSmsmOldID", L(9999)}, {"NSykdMkbn", S(2)}}), NSYKREG_E_MST_NOT_EXIST,
       kMasterMissing},
      {"update to product 999999",
       [&] {
         return Update(id, kShipmentKind, {}, {{"NSykdNSmsmOldID", L(999999)}});
       },
       NSYKREG_E_MST_NOT_EXIST, kMasterMissing},
      // Line kinds and instructions within their values.
      {"line kind -1", InsertWith({}, {{"NSykdMkbn", S(-1)}}), NSYKREG_E_DITL_INFO, kBadLineKind},
      {"line kind 12", InsertWith({}, {{"NSykdMkbn", S(12)}}), NSYKREG_E_DITL_INFO, kBadLineKind},
      {"line kind 99", InsertWith({}, {{"NSykdMkbn", S(99)}}), NSYKREG_E_DITL_INFO, kBadLineKind},
      {"line kind 32767", InsertWith({}, {{"NSykdMkbn", S(32767)}}), NSYKREG_E_DITL_INFO,
       kBadLineKind},
      {"update to line kind 12",
       [&] {
         return Update(id, kShipmentKind, {}, {{"NSykdMkbn", S(12)}});
       },
       NSYKREG_E_DITL_INFO, kBadLineKind},
      {"instruction -1", InsertWith({}, {{"NsykdSiji", S(-1)}}), NSYKREG_E_DITL_INFO,
       kBadInstruction},
      {"instruction 4", InsertWith({}, {{"NsykdSiji", S(4)}}), NSYKREG_E_DITL_INFO,
       kBadInstruction},
      {"instruction 99", InsertWith({}, {{"NsykdSiji", S(99)}}), NSYKREG_E_DITL_INFO,
       kBadInstruction},
      {"update to instruction 4",
       [&] {
         return Update(id, kShipmentKind, {}, {{"NsykdSiji", S(4)}});
       },
       NSYKREG_E_DITL_INFO, kBadInstruction},
      // Text is UTF-8: the slip's, and what the caller stores with it.
      {"summary", InsertWith({{"NSykhTekmei", Variant(kNoUtf8)}}), NSYKREG_E_HEAD_INFO, kBadText},
      {"line name", InsertWith({}, {{"NSykdMei", Variant(kNoUtf8)}}), NSYKREG_E_DITL_INFO,
       kBadText},
      {"program class", [] { return Insert(kShipmentKind, Shipment(), kNoUtf8); },
       NSYKREG_E_HEAD_INFO, kBadText},
      {"update, summary",
       [&] {
         return Update(id, kShipmentKind, {{"NSykhTekmei", Variant(kNoUtf8)}});
       },
       NSYKREG_E_HEAD_INFO, kBadText},
      {"sticky note",
       [&] {
         return Regist()->UpdateNFusen(id, kShipmentKind, 1, 1, kNoUtf8, kShipmentProgram, 0, "");
       },
       NSYKREG_E_HEAD_INFO, kBadText},
      {"sticky note program class",
       [&] { return Regist()->UpdateNFusen(id, kShipmentKind, 1, 1, "確認", kNoUtf8, 0, ""); },
       NSYKREG_E_HEAD_INFO, kBadText},
      // Last: an approval or a cancellation let through would change the slip the rows above
      // rewrite.
      {"approval kind 50",
       [&] {
         com::IDispatch* out = nullptr;
         const com::HRESULT hr =
             Regist()->ApproveDenpyo("", 50, -1, id, Variant::Date(0.0), books_test::kClerk, "PC1",
                                     kShipmentProgram, 0, &out);
         ado::RecordsetPtr::Attach(static_cast<ado::Recordset*>(out));
         return hr;
       },
       NSYKREG_E_HEAD_INFO, kBadKind},
      {"cancellation kind 50",
       [&] {
         com::IDispatch* out = nullptr;
         Variant disposal;
         const com::HRESULT hr = Regist()->CloseDenpyo("", 50, -1, id, books_test::kSlipDate, 0, 0,
                                                       0, 0, Variant::Date(0.0), books_test::kClerk,
                                                       "PC1", kShipmentProgram, 0, &disposal, &out);
         ado::RecordsetPtr::Attach(static_cast<ado::Recordset*>(out));
         return hr;
       },
       NSYKREG_E_HEAD_INFO, kBadKind},
  };
  nuvo_test::TableComparer tables;
  for (const Refused& row : rows) {
    SCOPED_TRACE(row.name);
    const nuvo_test::CallOutcome outcome = tables.Run(row.call);
    EXPECT_EQ(outcome.hr, row.hr);
    EXPECT_EQ(outcome.error, row.text);
    EXPECT_EQ(outcome.changes, "");
  }
}

// One value at the edge of the model, and what is stored of it (a query of one row, its values
// joined by "|").
struct Stored {
  const char* name;
  ClientSlip (*slip)();
  const char* query;
  const char* expected;
};

constexpr char kLastHeader[] =
    "SELECT NSykhYmd1, NSykhTax FROM NSykh WHERE NSykhID = (SELECT MAX(NSykhID) FROM NSykh)";
constexpr char kLastLine[] =
    "SELECT NSykdMkbn, NsykdSiji, NSykdNSmsmOldID FROM NSykd WHERE NSykdMkbn <> 7 AND NSykdNHedID "
    "= (SELECT MAX(NSykhID) FROM NSykh)";

// One after the other on one site; in the approval mode an unreflected slip keeps its lines'
// instructions as sent, for its approval to book.
TEST_F(ShipmentClientValues, TheValuesAtTheEdgeOfTheModelAreStoredAsSentAndTheBooksAddUp) {
  SetShipmentApprovalMode(1);
  struct Row {
    std::string name;
    Columns header;
    Columns line;
    std::string expectedHeader;
    std::string expectedLine;
  };
  std::vector<Row> rows = {
      {"the last day of February in a leap year",
       {{"NSykhYmd1", L(20240229)}},
       {},
       "20240229|1",
       "0|0|3006"},
      {"the last day of May", {{"NSykhYmd1", L(20240531)}}, {}, "20240531|1", "0|0|3006"},
      {"tax method 0", {{"NSykhTax", S(0)}}, {}, "20240515|0", "0|0|3006"},
      {"tax method 3", {{"NSykhTax", S(3)}}, {}, "20240515|3", "0|0|3006"},
      {"tax method 5, the largest", {{"NSykhTax", S(5)}}, {}, "20240515|5", "0|0|3006"},
  };
  for (int16_t kind = 0; kind <= 11; ++kind) {
    if (kind != 7)
      rows.push_back({"line kind " + std::to_string(kind),
                      {},
                      {{"NSykdMkbn", S(kind)}},
                      "20240515|1",
                      std::to_string(kind) + "|0|3006"});
  }
  for (int16_t instruction = 0; instruction <= 3; ++instruction)
    rows.push_back({"instruction " + std::to_string(instruction),
                    {},
                    {{"NsykdSiji", S(instruction)}},
                    "20240515|1",
                    "0|" + std::to_string(instruction) + "|3006"});
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    ClientSlip slip = Shipment(row.header, row.line);
    if (row.expectedHeader.ends_with("|3"))
      AddTaxLine(slip);
    ASSERT_EQ(Insert(kShipmentKind, slip), com::S_OK) << LastError();
    EXPECT_EQ(Rows(kLastHeader), row.expectedHeader + "\n");
    EXPECT_EQ(Rows(kLastLine), row.expectedLine + "\n");
  }
  EXPECT_EQ(Differences(), "");
}

}  // namespace
