// Money within its range through every write server's public entry points: an amount, a quantity
// or a unit price beyond what its column holds, and a total that a call would carry beyond the
// currency's range, are refused with the system's text and leave every table as it was; the
// largest values a slip may hold are stored exactly and add up.
//
// Each row runs on a site of its own (the sample company, every module registered), so that no
// row sees what another left, and each call is compared with every table of the database
// (support/TableSnapshot.h). Rows of other hostile values go beside these.
#include <gtest/gtest.h>

#include <algorithm>

#include <cstdint>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "host/ArrangementJob.h"
#include "host/StatementJob.h"
#include "platform/ado/Recordset.h"
#include "platform/classes/ClassRegistry.h"
#include "platform/com/Currency.h"
#include "platform/com/Variant.h"
#include "platform/components/interfaces/ComponentIds.h"
#include "platform/components/interfaces/StockInterfaces.h"
#include "platform/resource/MessageCatalogue.h"
#include "platform/schema/EmptyLayouts.h"
#include "server/arrangement/NuvHanTehaiInterfaces.h"
#include "server/monthly/NuvNMonInterfaces.h"
#include "server/shipment/NuvNSykRegistInterfaces.h"
#include "server/statement/NuvNSstMakingInterfaces.h"
#include "support/BooksSite.h"
#include "support/TableSnapshot.h"

namespace money_test {
namespace {

using books_test::ClientSlip;
using books_test::Goods;
using com::Currency;
using com::HRESULT;
using com::Variant;
namespace sample = components::sample;

// A Currency is a 64-bit count of ten-thousandths, so this edge reads 922337203685477.5807 and the
// one below -922337203685477.5808. Both have a fraction of a yen, yet rows sending them as an
// amount expect the range text, not the whole-yen text: the range has to be checked first.
constexpr Currency kMax = Currency::FromRaw(INT64_MAX);
constexpr Currency kMin = Currency::FromRaw(INT64_MIN);

// Figures are written as decimal text so that a value such as 999999.9 or 0.0001 reaches the
// column exactly, without passing through a binary fraction.
Variant Cy(const char* text) {
  return Variant(Currency::Text(text));
}
Variant Cy(Currency value) {
  return Variant(value);
}

using Columns = std::vector<std::pair<std::string_view, Variant>>;

// Writes to whatever row is current, so the caller places the cursor first. The pairs are set in
// order and the row is updated once at the end; columns not named keep their values, which is how
// a test lays one hostile figure over an ordinary row. An empty list changes no column.
void SetColumns(ado::Recordset& rows, const Columns& columns) {
  for (const auto& [column, value] : columns)
    rows.SetValue(column, value);
  rows.Update();
}

// AddNew makes the new row the current one, and it stays current afterwards: a SetColumns straight
// after this call still writes to the same row.
void AddRow(ado::Recordset& rows, const Columns& columns) {
  rows.AddNew();
  SetColumns(rows, columns);
}

// The book tests' site (the sample company, the clerk its administrator, the slip dates open, no
// approval needed) with every write server registered.
class MoneySite : public books_test::BooksSite {
 protected:
  // The base class prepares its site first, then the three servers it is extended with here are
  // registered. A failed ASSERT in SetUp makes GoogleTest skip the test body, so no row runs
  // against a server that is missing.
  void SetUp() override {
    BooksSite::SetUp();
    for (const char* module :
         {NUVO_NSYKREGIST_MODULE_PATH, NUVO_HANTEHAI_MODULE_PATH, NUVO_NSSTMAKING_MODULE_PATH})
      ASSERT_EQ(com::RegisterModule(module), com::S_OK) << module;
  }

 public:
  using BooksSite::BookDifferences;
  using BooksSite::Execute;
  using BooksSite::fronts;

  // ---- Sales slips ----------------------------------------------------------------------------

  // A sales slip of one notebook line for Tokyo, `line` and `header` set over it.
  static ClientSlip Sales(const Columns& line = {}, const Columns& header = {},
                          Goods goods = {.product = sample::kProductNotebook}) {
    // The figures in `line` and `header` replace single columns and nothing is worked out again: a
    // line given another amount keeps its quantity, price and profit, and the header keeps its
    // total. A hostile row wants just that. A row that must be accepted has to set the matching
    // header and profit figures itself, as several in kBoundaries do.
    ClientSlip slip = books_test::SalesSideSlip(50, sample::kCustomerTokyo);
    books_test::AddGoods(slip, goods);
    SetColumns(*slip.lines, line);
    // SetColumns writes to the current row, so the header's cursor is placed before the overrides
    // are written.
    slip.header->MoveFirst();
    SetColumns(*slip.header, header);
    slip.lines->MoveFirst();
    return slip;
  }
  HRESULT InsertSales(const ClientSlip& slip) {
    int32_t id = 0;
    return fronts().InsertSlip(50, slip, id);
  }
  // The first stored sales slip updated to the one-line slip of Sales(`line`).
  HRESULT UpdateFirstSales(const Columns& line) {
    // Needs a stored sales slip: MIN over an empty table gives no id. A refused update leaves the
    // slip as it was, so one row after another can aim at the same slip.
    const int32_t id = Value("SELECT MIN(NDfhID) FROM NDfh WHERE NDfhDkbn = 50").ToI4();
    const auto column = [&](const char* name) {
      // Reads one column of the stored header. NDfhOldID goes back in the new header and NDfhDfhID
      // as an argument of the update, so that the identity sent agrees with the stored slip and
      // the figure in `line` is what differs.
      return Value("SELECT " + std::string(name) +
                   " FROM NDfh WHERE NDfhID = " + std::to_string(id));
    };
    ClientSlip slip = Sales(line, {{"NDfhID", Variant(id)}, {"NDfhOldID", column("NDfhOldID")}});
    int32_t newId = 0;
    return fronts().UpdateSlip(id, column("NDfhDfhID").ToI4(), 50, slip, newId);
  }

  // ---- Orders -----------------------------------------------------------------------------------

  static ClientSlip Order(const Columns& line = {}, const Columns& header = {},
                          Goods goods = {.product = sample::kProductNotebook}) {
    // Works as Sales() does: the overrides go on the one goods line and then on the header, with
    // no total worked out again. The kind 80 and the customer are fixed here, so a purchase order
    // (85) has to be built with OrderSlip directly.
    ClientSlip slip = books_test::OrderSlip(80, sample::kCustomerTokyo, {goods});
    SetColumns(*slip.lines, line);
    slip.header->MoveFirst();
    SetColumns(*slip.header, header);
    slip.lines->MoveFirst();
    return slip;
  }
  HRESULT InsertOrder(const ClientSlip& slip) {
    int32_t id = 0;
    return fronts().InsertOrder(80, slip, id);
  }
  // The first stored order updated to the one-line order of Order(`line`).
  HRESULT UpdateFirstOrder(const Columns& line) {
    // The id is needed twice, as the argument of the update and as NJuchID in the header sent with
    // it. A stored order must exist before this is called.
    const int32_t id = Value("SELECT MIN(NJuchID) FROM NJuch WHERE NJuchDkbn = 80").ToI4();
    return fronts().UpdateOrder(id, 80, Order(line, {{"NJuchID", Variant(id)}}));
  }

  // ---- Shipments --------------------------------------------------------------------------------

  // A shipment of `quantity` notebooks at 150 to Tokyo without an order, `line` set over it.
  static ClientSlip Shipment(const Columns& line = {}, int64_t quantity = 4) {
    ClientSlip slip;
    // EXPECT is used because an ASSERT returns without a value, which a function that returns a
    // slip cannot do.
    EXPECT_EQ(nuvschema::MakeEmptyRecordset("NSykhResult", slip.header), com::S_OK);
    EXPECT_EQ(nuvschema::MakeEmptyRecordset("NSykdID", slip.lines), com::S_OK);
    // 4 notebooks make 600 and a tax of 60; 9,999,999 make 1,499,999,850 and 149,999,985, still
    // within ten digits. Both figures follow from `quantity` alone: a quantity or price overridden
    // in `line` changes neither these nor the header they go into.
    const Currency amount = Currency::Int(150 * quantity);
    const Currency tax = Currency::Int(15 * quantity);
    AddRow(*slip.header, {{"NSykhResult", Variant(int32_t{0})},
                          {"NSykhID", Variant(int32_t{0})},
                          {"NSykhDkbn", Variant(int16_t{25})},
                          {"NSykhYmd1", Variant(books_test::kSlipDate)},
                          {"NSykhDenno", Variant(int32_t{0})},
                          {"NSykhLink1OldID", Variant(sample::kCustomerTokyo)},
                          {"NSykhNMithID", Variant(int32_t{0})},
                          {"NSykhNJuchID", Variant(int32_t{0})},
                          {"NSykhTanOldID", Variant(sample::kEmployeeYamada)},
                          {"NSykhBmnOldID", Variant(sample::kDepartmentSales)},
                          {"NSykhCykOldID", Variant(int32_t{0})},
                          {"NSykhPj2ID", Variant(int32_t{0})},
                          {"NSykhPj3ID", Variant(int32_t{0})},
                          {"NSykhTax", Variant(int16_t{1})},
                          {"NSykhConditionClass", Variant(int16_t{1})},
                          {"NSykhKingaku1", Variant(amount)},
                          {"NSykhKingaku2", Variant(tax)},
                          {"NSykhKingaku3", Variant(Currency())}});
    // The zero in NSykdNJucdID, like the one in the header's NSykhNJuchID, is what makes this a
    // shipment without an order.
    const Columns goods = {{"NSykdID", Variant(int32_t{0})},
                           {"NsykdDkbn", Variant(int16_t{25})},
                           {"NSykdEda", Variant(int16_t{1})},
                           {"NSykdMkbn", Variant(int16_t{0})},
                           {"NSykdNSmsmOldID", Variant(sample::kProductNotebook)},
                           {"NSykdNEmsSoOldID", Variant(sample::kWarehouseMain)},
                           {"NSykdMei", Variant("ノート A4")},
                           {"NSykdTani", Variant("冊")},
                           {"NSykdTax", Variant(int16_t{1})},
                           {"NSykdTaxRate", Cy("0.1")},
                           {"NSykdTaxCode", Variant("10")},
                           {"NSykdKomi", Variant(int16_t{0})},
                           {"NSykdTketa", Variant(int16_t{0})},
                           {"NSykdSketa", Variant(int16_t{0})},
                           {"NSykdSuryo", Variant(Currency::Int(quantity))},
                           {"NSykdTanka", Variant(Currency::Int(150))},
                           {"NSykdKingaku", Variant(amount)},
                           {"NSykdSekisouGaku", Variant(amount)},
                           {"NSykdSotozei", Variant(tax)},
                           {"NSykdNJucdID", Variant(int32_t{0})},
                           {"NsykdSiji", Variant(int16_t{0})},
                           {"NSykdPj1ID", Variant(int32_t{0})},
                           {"NSykdPj2ID", Variant(int32_t{0})},
                           {"NSykdPj3ID", Variant(int32_t{0})}};
    AddRow(*slip.lines, goods);
    // The overrides come before the gross profit is filled in below, since the profit is read back
    // from the row: with an amount of 9,999,999,999 laid over the 600, the profit becomes
    // 9,999,999,999 too. A `line` that names NSykdArari itself keeps its own figure.
    SetColumns(*slip.lines, line);
    // Without a cost, the line's gross profit is its amount, as the screen works it out.
    if (std::ranges::none_of(line, [](const auto& c) { return c.first == "NSykdArari"; }))
      SetColumns(*slip.lines, {{"NSykdArari", slip.lines->GetValue("NSykdKingaku")}});
    slip.header->MoveFirst();
    slip.lines->MoveFirst();
    return slip;
  }
  // The first stored shipment updated to the one of Shipment(`line`).
  static HRESULT UpdateFirstShipment(const Columns& line) {
    // Just the header's id is changed from a new shipment to the stored one. As with the other
    // update helpers a stored slip must exist, and a refusal leaves it in place for the next row.
    const int32_t id = Value("SELECT MIN(NSykhID) FROM NSykh").ToI4();
    ClientSlip slip = Shipment(line);
    SetColumns(*slip.header, {{"NSykhID", Variant(id)}});
    return Create<nuvnsykregist::INUVONSykRegistWrap>(nuvnsykregist::kProgIdNUVONSykRegistWrap)
        ->UpdateNDenpyo(id, 25, slip.header.get(), slip.lines.get(), "J9460", 0, "");
  }
  static HRESULT InsertShipment(const ClientSlip& slip) {
    com::ComPtr<nuvnsykregist::INUVONSykRegistWrap> shipments =
        Create<nuvnsykregist::INUVONSykRegistWrap>(nuvnsykregist::kProgIdNUVONSykRegistWrap);
    // Starts as null so that a call which hands nothing back, as a refusal may, leaves a null
    // pointer to attach below and not an undefined one.
    com::IDispatch* out = nullptr;
    const HRESULT hr =
        shipments->InsertNDenpyo(25, slip.header.get(), slip.lines.get(), 0, "J9460", 0, "", &out);
    // The server hands back a reference that the caller owns. Attach takes it over without adding
    // another, and the temporary releases it at the end of the statement; without this line each
    // insert would leak its result recordset. The rows themselves are not looked at, since the
    // tests read the database.
    ado::RecordsetPtr::Attach(static_cast<ado::Recordset*>(out));
    return hr;
  }

  // ---- Arrangements -----------------------------------------------------------------------------

  // The main job's five shelf kits, their 20 boards taken from stock; `header` and `line` set
  // over them.
  static ClientSlip Arrangement(const Columns& header = {}, const Columns& line = {}) {
    // Takes the header first and the line second, the other way round from Sales(), Order() and
    // Shipment(). Both are of the type Columns, so the compiler does not notice a swap.
    ClientSlip slip;
    EXPECT_EQ(nuvschema::MakeEmptyRecordset("HanTehaiResult", slip.header), com::S_OK);
    EXPECT_EQ(nuvschema::MakeEmptyRecordset("HanTehaidNJuchID", slip.lines), com::S_OK);
    host::AddArrangementHeader(*slip.header);
    // Each set of overrides is written straight after its row is added, while that row is still
    // the current one.
    SetColumns(*slip.header, header);
    host::AddArrangementLine(*slip.lines, 20, 0, 0);
    SetColumns(*slip.lines, line);
    slip.header->MoveFirst();
    slip.lines->MoveFirst();
    return slip;
  }
  // The first stored arrangement updated to the one of Arrangement(`header`, `line`).
  static HRESULT UpdateFirstArrangement(const Columns& header, const Columns& line = {}) {
    // Rebuilds the whole arrangement and puts the stored id in its header, so the update sends
    // every figure again and not just the changed ones. The argument order is that of
    // Arrangement(), header first.
    const int32_t id = Value("SELECT MIN(HanTehaiID) FROM HanTehai").ToI4();
    ClientSlip slip = Arrangement(header, line);
    SetColumns(*slip.header, {{"HanTehaiID", Variant(id)}});
    return Create<nuvhantehai::INUVOHanTehaiWrap>(nuvhantehai::kProgIdNUVOHanTehaiWrap)
        ->UpdateDenpyo(id, 86, slip.header.get(), slip.lines.get(), "P5240", 0, "");
  }
  static HRESULT InsertArrangement(const ClientSlip& slip) {
    com::ComPtr<nuvhantehai::INUVOHanTehaiWrap> slips =
        Create<nuvhantehai::INUVOHanTehaiWrap>(nuvhantehai::kProgIdNUVOHanTehaiWrap);
    com::IDispatch* out = nullptr;
    const HRESULT hr =
        slips->InsertDenpyo(86, slip.header.get(), slip.lines.get(), 0, "P5240", 0, "", &out);
    // The returned reference is taken over and released here, as in InsertShipment().
    ado::RecordsetPtr::Attach(static_cast<ado::Recordset*>(out));
    return hr;
  }

  // ---- Monthly totals, stock, statements -------------------------------------------------------

  // A sales slip of Sales(`line`) totalled by the monthly totals server's own slip roads (the
  // older one without `ex`), as the sales slip server calls them.
  static HRESULT TotalSlip(const Columns& line, bool ex, const Columns& header = {}) {
    // The slip is built but never registered: it goes straight to the monthly totals server, past
    // the checks of the sales slip server. A refusal here therefore shows that the totals server
    // checks the figures itself.
    const ClientSlip slip = Sales(line, header);
    // The slip is const but its recordsets are held by pointer, so a column of the header can
    // still be set.
    SetColumns(*slip.header, {{"NDfhConditionClass", Variant(int16_t{1})}});
    // The two slip roads are on a second interface of the same object, so it is created under its
    // main interface and then asked for the other.
    const auto totals = Create<nuvnmon::INUVONMonWrap>(nuvnmon::kProgIdNUVONMonWrap)
                            .As<nuvnmon::INUVONMonCollectionWrap>();
    return ex ? totals->WriteNMonFromDenpyoEX(50, slip.header.get(), slip.lines.get(), 1)
              : totals->WriteNMonFromDenpyo(50, slip.header.get(), slip.lines.get(), 1);
  }

  // WriteNMonData adding `amount` to the customer Tokyo's sales of 2024-05, no expansion (the row's
  // inner tax moved out of it with `clearInnerTax`).
  static HRESULT AddToMonthlyTotal(Currency amount, bool clearInnerTax = false) {
    com::ComPtr<nuvnmon::INUVONMonWrap> totals =
        Create<nuvnmon::INUVONMonWrap>(nuvnmon::kProgIdNUVONMonWrap);
    ado::RecordsetPtr row = database::SchemaCatalogue::Instance().EmptyRecordset("NMon");
    // The key columns name the row that kTokyoSales reads back, and `amount` goes into NMonXurig,
    // the column the tests look at. The other figures are zero, so an overflow can come from that
    // one column alone.
    AddRow(*row, {{"NMonKkbn", Variant(int16_t{2})},
                  {"NMonDkbn", Variant(int16_t{10})},
                  {"NMonOldID", Variant(sample::kCustomerTokyo)},
                  {"NMonOldID2", Variant(sample::kCustomerTokyo)},
                  {"NMonYm", Variant(int32_t{202405})},
                  {"NMonXuris", Variant(Currency())},
                  {"NMonXurig", Variant(amount)},
                  {"NMonXuria", Variant(Currency())},
                  {"NMonXurij", Variant(Currency())},
                  {"NMonXuriz", Variant(Currency())}});
    row->MoveFirst();
    ado::RecordsetPtr condition;
    EXPECT_EQ(nuvschema::MakeEmptyRecordset("NMontBmnOldID", condition), com::S_OK);
    // The call takes a condition row beside the figures; here it carries no more than the slip
    // date.
    AddRow(*condition, {{"NMontYmd1", Variant(books_test::kSlipDate)}});
    condition->MoveFirst();
    // With the addition key the figure is added to the stored one and does not replace it: the
    // maximum less one yen followed by one yen leaves exactly the maximum. The tests reach the
    // edge by relying on this.
    return totals->WriteNMonData(row.get(), nuvnmon::KEY_TYPE_UPDATE_ADDITION,
                                 nuvnmon::KEY_TYPE_EXPAND_NONE, condition.get(),
                                 clearInnerTax ? com::VARIANT_TRUE : com::VARIANT_FALSE);
  }

  // IStockBalanceDelta adding `figure` to the notebooks' second stock figure in the main warehouse
  // (taking it back without `add`).
  static HRESULT AddToStock(Currency figure, bool add = true) {
    // Changes the second figure, NZmsZai2, and not the NZmsZai that sales and shipments move, so a
    // test can bring it to the edge without a slip.
    com::ComPtr<components::IStockBalanceDelta> stock =
        Create<components::IStockBalanceDelta>(components::kClsidStockBalanceComponent);
    ado::RecordsetPtr row;
    EXPECT_EQ(nuvschema::MakeEmptyRecordset("NZmsNSmsmOldID", row), com::S_OK);
    AddRow(*row, {{"NZmsNSmsmOldID", Variant(sample::kProductNotebook)},
                  {"NZmsNEmsSoOldID", Variant(sample::kWarehouseMain)},
                  {"NZmsZai2", Variant(figure)},
                  {"NZmsHzan2", Variant(Currency())}});
    row->MoveFirst();
    // Minus one, COM's true, adds the figure and zero takes it back. Taking back the currency's
    // minimum means adding its opposite, 922337203685477.5808, which is one tick more than the
    // maximum, so it overflows even where no stock is held yet.
    return stock->ApplyDelta(row.get(), 0, add ? int16_t{-1} : int16_t{0});
  }

  // The main job's billing run of May 2024 for every customer (CalcNSstProc).
  static HRESULT MakeBillingStatements() {
    // Uses the main job's own conditions, so the run bills the whole of May 2024. The count of
    // statements registered is dropped: the test that calls this judges the result code and the
    // tables.
    const ado::RecordsetPtr conditions = host::MayBillingConditions();
    conditions->MoveFirst();
    int32_t registered = 0;
    return Create<nuvnsstmaking::INUVONSstMaking>(nuvnsstmaking::kProgIdNUVONSstMaking)
        ->CalcNSstProc(nuvnsstmaking::kBillingStatements, conditions.get(), &registered);
  }

  // Moves a stored figure to `value` (the site's books are put at the edge of the range).
  static void Put(const std::string& table, const std::string& column, Currency value,
                  const std::string& where) {
    // Goes past the servers straight to the table, so the books no longer add up afterwards; tests
    // that use it do not compare the books. It is an UPDATE and nothing checks how many rows it
    // changed: the row has to exist already, which is why the callers first register a slip or
    // insert the row.
    database::Statement update =
        session().Prepare("UPDATE " + table + " SET " + column + " = ? WHERE " + where);
    // The value is bound as money and not written into the SQL text, so that the last of its
    // nineteen digits arrives unchanged.
    update.Bind(1, Variant(value), database::ColumnType::Money());
    update.Execute();
  }
};

std::string Message(int32_t number) {
  return nvoresource::MessageText(number);
}

// What a total beyond the currency's range is refused with.
std::string BeyondRange() {
  // This text comes from the Currency class and has no number in the message catalogue; the tables
  // of refusals write it as message 0.
  return std::string(Currency::kOverflowText);
}

using Prepare = std::function<void(MoneySite&)>;
using Call = std::function<HRESULT(MoneySite&)>;

// Adds nothing to the site. It gives the tests that run many rows on one site a suite of their
// own, apart from the rows of TotalAtTheEdge, which each get a new site.
class SlipFigures : public MoneySite {};

// The message of a refusal of money with a fraction of a yen, which has no number.
constexpr int32_t kNotWhole = -1;

// One hostile figure of a client's slip, and its refusal.
struct HostileFigure {
  const char* name;
  Call call;
  // Tells where the server found the fault, in the header or in a line. The two do not always
  // follow the message: an amount with its tax beyond ten digits has the header total's text,
  // 1805, but the code of the lines.
  HRESULT hr;
  // A catalogue number, or one of two marks: 0 for the currency's own overflow text and kNotWhole
  // for the text about a fraction of a yen. In the table below 1801 goes with quantities, 1802
  // with amounts and prices, 1803 with the cost and 1805 with totals of the header.
  int32_t message;
};

// One total at the edge of the range (`prepare` puts it there) and a call that would carry it
// past, and its refusal.
struct HostileTotal {
  // Becomes part of the test's name, so it must be unique in the table and hold nothing but
  // letters, digits and underscores, as GoogleTest demands.
  const char* name;
  // May be null for a call that needs no earlier figure; the test looks before it calls.
  Prepare prepare;
  Call call;
};

// GoogleTest finds this by argument-dependent lookup and prints the row's name in its messages,
// where it would otherwise dump the bytes of the struct.
void PrintTo(const HostileTotal& row, std::ostream* os) {
  *os << row.name;
}

// The columns are captured by copy because the lambda runs long after the table entry that named
// them has been built. The slip itself is made when the row runs, so each run sends fresh
// recordsets.
Call SalesWith(Columns line, Columns header = {}) {
  return
      [line, header](MoneySite& site) { return site.InsertSales(MoneySite::Sales(line, header)); };
}
Call OrderWith(Columns line, Columns header = {}) {
  return
      [line, header](MoneySite& site) { return site.InsertOrder(MoneySite::Order(line, header)); };
}
// Shipment() takes no header overrides, so they are written afterwards; it leaves the header's
// cursor on its first row, where SetColumns then writes.
Call ShipmentWith(Columns line, Columns header = {}) {
  return [line, header](MoneySite&) {
    ClientSlip slip = MoneySite::Shipment(line);
    SetColumns(*slip.header, header);
    return MoneySite::InsertShipment(slip);
  };
}
// Header first, then line, as in Arrangement() and unlike the three makers above. A row that
// changes just a line therefore passes an empty list first.
Call ArrangementWith(Columns header, Columns line = {}) {
  return [header, line](MoneySite&) {
    return MoneySite::InsertArrangement(MoneySite::Arrangement(header, line));
  };
}
// The most notebooks a line holds the amount of: 11 at 909,090,909 make 9,999,999,999.
constexpr Goods kLargestNotebooks{
    .product = sample::kProductNotebook, .quantity = 11, .price = 909'090'909};

// A sales-side slip of `kind` of the largest notebook line and a tax line of 1 yen: its amount
// with the tax is one beyond ten digits.
Call LargestWithATaxOfOne(int16_t kind, int32_t partner) {
  // 9,999,999,999 and 1 make 10,000,000,000, which has eleven digits, while the goods line and the
  // tax line are each within their limit. `partner` has to suit `kind`: a customer for the sales
  // slip 50, a supplier for the purchase slip 10.
  return [=](MoneySite& site) {
    ClientSlip slip = books_test::SalesSideSlip(kind, partner);
    books_test::AddGoods(slip, kLargestNotebooks);
    books_test::AddTaxLine(slip, sample::kProductNotebook, Currency::Int(1));
    int32_t id = 0;
    return site.fronts().InsertSlip(kind, slip, id);
  };
}
// An ordinary sale registered first, then `figure` of its row moved to `value`.
Prepare SoldThenPut(std::string table, std::string column, Currency value, std::string where) {
  // The sale creates the rows of the totals and the stock that Put then moves; without it the
  // UPDATE would find nothing. A failed ASSERT leaves this lambda alone: the test is marked as
  // failed but still goes on to its call.
  return [=](MoneySite& site) {
    ASSERT_EQ(site.InsertSales(MoneySite::Sales()), com::S_OK) << MoneySite::LastError();
    MoneySite::Put(table, column, value, where);
  };
}

// The ids in these two conditions are written out and must stay those of the sample constants that
// the slips and AddToMonthlyTotal use. No month is named, which suits tests whose slips all fall
// in one month. The strings stand above kHostileTotals because objects of one source file are
// initialised in the order they are written.
const std::string kTokyoSales = "NMonKkbn = 2 AND NMonDkbn = 10 AND NMonOldID = 1001";
const std::string kNotebooks = "NZmsNSmsmOldID = 3006 AND NZmsNEmsSoOldID = 101";
// One yen is ten thousand ticks. Adding kOne to an edge keeps the edge's fraction, while kTick
// leaves room for a single ten-thousandth.
const Currency kOne = Currency::Int(1);
const Currency kTick = Currency::FromRaw(1);  // the smallest amount there is

// Each row starts from a slip that would be accepted and changes as little as it can, so the
// refusal has one cause. An amount holds ten digits and a unit price nine. A quantity holds seven
// digits, and a decimal place costs room: 1,000,000 is refused once NDfSketa is 1, though it would
// fit with none. The update rows need the stored slips the test registers first.
const HostileFigure kHostileFigures[] = {
    // Sales slips: the header's totals, then each figure of a line.
    {"SalesHeaderAmountAtTheCurrencyMaximum", SalesWith({}, {{"NDfhKingaku1", Cy(kMax)}}),
     nuvndfregist::NDFREG_E_HEAD_INFO, 1805},
    {"SalesHeaderTaxAtTheCurrencyMinimum", SalesWith({}, {{"NDfhKingaku2", Cy(kMin)}}),
     nuvndfregist::NDFREG_E_HEAD_INFO, 1805},
    {"SalesHeaderAmountOfElevenDigits", SalesWith({}, {{"NDfhKingaku1", Cy("10000000000")}}),
     nuvndfregist::NDFREG_E_HEAD_INFO, 1805},
    {"SalesLineAmountAtTheCurrencyMaximum", SalesWith({{"NDfKingaku", Cy(kMax)}}),
     nuvndfregist::NDFREG_E_DITL_INFO, 1802},
    {"SalesLineAmountAtTheCurrencyMinimum", SalesWith({{"NDfKingaku", Cy(kMin)}}),
     nuvndfregist::NDFREG_E_DITL_INFO, 1802},
    {"SalesLineAmountOfElevenDigits", SalesWith({{"NDfKingaku", Cy("-10000000000")}}),
     nuvndfregist::NDFREG_E_DITL_INFO, 1802},
    {"SalesCostAtTheCurrencyMaximum", SalesWith({{"NDfGenka", Cy(kMax)}}),
     nuvndfregist::NDFREG_E_DITL_INFO, 1803},
    {"SalesQuantityAtTheCurrencyMaximum", SalesWith({{"NDfSuryo", Cy(kMax)}}),
     nuvndfregist::NDFREG_E_DITL_INFO, 1801},
    {"SalesQuantityAtTheCurrencyMinimum", SalesWith({{"NDfSuryo", Cy(kMin)}}),
     nuvndfregist::NDFREG_E_DITL_INFO, 1801},
    {"SalesQuantityOfEightDigits", SalesWith({{"NDfSuryo", Cy("10000000")}}),
     nuvndfregist::NDFREG_E_DITL_INFO, 1801},
    {"SalesQuantityOfSevenDigitsWithOneDecimal",
     SalesWith({{"NDfSuryo", Cy("1000000")}, {"NDfSketa", Variant(int16_t{1})}}),
     nuvndfregist::NDFREG_E_DITL_INFO, 1801},
    {"SalesUnitPriceAtTheCurrencyMaximum", SalesWith({{"NDfTanka", Cy(kMax)}}),
     nuvndfregist::NDFREG_E_DITL_INFO, 1802},
    {"SalesUnitPriceAtTheCurrencyMinimum", SalesWith({{"NDfTanka", Cy(kMin)}}),
     nuvndfregist::NDFREG_E_DITL_INFO, 1802},
    {"SalesUnitPriceOfTenDigits", SalesWith({{"NDfTanka", Cy("1000000000")}}),
     nuvndfregist::NDFREG_E_DITL_INFO, 1802},
    {"SalesUpdateToALineAmountAtTheCurrencyMaximum",
     [](MoneySite& site) {
       return site.UpdateFirstSales({{"NDfKingaku", Cy(kMax)}});
     },
     nuvndfregist::NDFREG_E_DITL_INFO, 1802},
    {"SalesTaxAdjustmentOfFifteenDigits",
     [](MoneySite& site) {
       // The largest whole number of yen a Currency can hold. It is a valid Currency, so it is the
       // limit of ten digits for a slip's total that refuses it, with the header's code.
       return site.fronts().InsertTaxAdjustment(books_test::TaxAdjustRows(
           sample::kCustomerTokyo, {{"0.10", "10", 922'337'203'685'477}}));
     },
     nuvndfregist::NDFREG_E_HEAD_INFO, 1805},
    // The monthly totals server's slip roads, given a slip no screen would send.
    {"MonthlyTotalsOfASlipWithALineAmountAtTheCurrencyMaximum",
     [](MoneySite&) {
       // With `ex` set the newer slip road is called; the row after this one sends its figure by
       // the older road, so both are seen to check.
       return MoneySite::TotalSlip({{"NDfKingaku", Cy(kMax)}}, true);
     },
     nuvnmon::NMON_E_INVALID_ROW, 1802},
    {"MonthlyTotalsOfASlipWithAQuantityAtTheCurrencyMinimumByTheOlderRoad",
     [](MoneySite&) {
       return MoneySite::TotalSlip({{"NDfSuryo", Cy(kMin)}}, false);
     },
     nuvnmon::NMON_E_INVALID_ROW, 1801},
    // Orders received.
    {"OrderHeaderAmountAtTheCurrencyMaximum", OrderWith({}, {{"NJuchKingaku1", Cy(kMax)}}),
     nuvnjucregist::NJUCREG_E_HEAD_INFO, 1805},
    {"OrderLineAmountAtTheCurrencyMinimum", OrderWith({{"NJucdKingaku", Cy(kMin)}}),
     nuvnjucregist::NJUCREG_E_DITL_INFO, 1802},
    {"OrderQuantityAtTheCurrencyMaximum", OrderWith({{"NJucdSuryo", Cy(kMax)}}),
     nuvnjucregist::NJUCREG_E_DITL_INFO, 1801},
    {"OrderUnitPriceAtTheCurrencyMaximum", OrderWith({{"NJucdTanka", Cy(kMax)}}),
     nuvnjucregist::NJUCREG_E_DITL_INFO, 1802},
    {"OrderUpdateToAQuantityAtTheCurrencyMinimum",
     [](MoneySite& site) {
       return site.UpdateFirstOrder({{"NJucdSuryo", Cy(kMin)}});
     },
     nuvnjucregist::NJUCREG_E_DITL_INFO, 1801},
    // Shipments.
    {"ShipmentQuantityOfFifteenDigits", ShipmentWith({{"NSykdSuryo", Cy("922337203685477")}}),
     nuvnsykregist::NSYKREG_E_DITL_INFO, 1801},
    {"ShipmentHeaderAmountAtTheCurrencyMaximum", ShipmentWith({}, {{"NSykhKingaku1", Cy(kMax)}}),
     nuvnsykregist::NSYKREG_E_HEAD_INFO, 1805},
    {"ShipmentLineAmountAtTheCurrencyMaximum", ShipmentWith({{"NSykdKingaku", Cy(kMax)}}),
     nuvnsykregist::NSYKREG_E_DITL_INFO, 1802},
    {"ShipmentUnitPriceAtTheCurrencyMinimum", ShipmentWith({{"NSykdTanka", Cy(kMin)}}),
     nuvnsykregist::NSYKREG_E_DITL_INFO, 1802},
    {"ShipmentUpdateToAQuantityAtTheCurrencyMaximum",
     [](MoneySite&) {
       return MoneySite::UpdateFirstShipment({{"NSykdSuryo", Cy(kMax)}});
     },
     nuvnsykregist::NSYKREG_E_DITL_INFO, 1801},
    // Tax rates: a fraction of 1 that no tax period is outside of.
    {"SalesTaxRateBelowZero", SalesWith({{"NDfTaxRate", Cy("-0.1")}}),
     nuvndfregist::NDFREG_E_DITL_INFO, 0},
    {"SalesTaxRateOfOne", SalesWith({{"NDfTaxRate", Cy("1")}}), nuvndfregist::NDFREG_E_DITL_INFO,
     0},
    {"SalesTaxRateAtTheCurrencyMaximum", SalesWith({{"NDfTaxRate", Cy(kMax)}}),
     nuvndfregist::NDFREG_E_DITL_INFO, 0},
    {"SalesPurchaseTaxRateAtTheCurrencyMinimum", SalesWith({{"NDfTaxRateShi", Cy(kMin)}}),
     nuvndfregist::NDFREG_E_DITL_INFO, 0},
    {"SalesUpdateToATaxRateOfTwo",
     [](MoneySite& site) {
       // A rate must be at least 0 and below 1. With four decimals the last one accepted is
       // 0.9999, which kBoundaries stores. A refused rate gets the overflow text even when, like 2
       // or -0.1, it is far inside the currency's range.
       return site.UpdateFirstSales({{"NDfTaxRate", Cy("2")}});
     },
     nuvndfregist::NDFREG_E_DITL_INFO, 0},
    {"SalesTaxAdjustmentRateOfFive",
     [](MoneySite& site) {
       // A wrong rate in a tax adjustment is refused with the code of the lines, whereas the
       // adjustment's amount that is too large, further up, has the code of the header.
       return site.fronts().InsertTaxAdjustment(
           books_test::TaxAdjustRows(sample::kCustomerTokyo, {{"5", "10", 100}}));
     },
     nuvndfregist::NDFREG_E_DITL_INFO, 0},
    {"MonthlyTotalsOfASlipWithATaxRateAtTheCurrencyMaximum",
     [](MoneySite&) {
       return MoneySite::TotalSlip({{"NDfTaxRate", Cy(kMax)}}, true);
     },
     nuvnmon::NMON_E_INVALID_ROW, 0},
    {"MonthlyTotalsOfASlipWhoseAmountWithItsTaxIsBeyondTenDigits",
     [](MoneySite&) {
       // Each of the two header figures is within ten digits and just their sum, 10,000,000,000,
       // is not. The lines stay ordinary, so the refusal comes from the header's own figures.
       return MoneySite::TotalSlip({}, true,
                                   {{"NDfhKingaku1", Cy("9999999999")}, {"NDfhKingaku2", Cy("1")}});
     },
     nuvnmon::NMON_E_INVALID_ROW, 1805},
    {"OrderTaxRateBelowZero", OrderWith({{"NJucdTaxRate", Cy("-0.1")}}),
     nuvnjucregist::NJUCREG_E_DITL_INFO, 0},
    {"OrderUpdateToATaxRateOfOne",
     [](MoneySite& site) {
       return site.UpdateFirstOrder({{"NJucdTaxRate", Cy("1")}});
     },
     nuvnjucregist::NJUCREG_E_DITL_INFO, 0},
    {"OrderPurchaseTaxRateAtTheCurrencyMaximum", OrderWith({{"NJucdTaxRateShi", Cy(kMax)}}),
     nuvnjucregist::NJUCREG_E_DITL_INFO, 0},
    {"ShipmentTaxRateAtTheCurrencyMaximum", ShipmentWith({{"NSykdTaxRate", Cy(kMax)}}),
     nuvnsykregist::NSYKREG_E_DITL_INFO, 0},
    {"ShipmentUpdateToAPurchaseTaxRateOfOne",
     [](MoneySite&) {
       return MoneySite::UpdateFirstShipment({{"NSykdTaxRateShi", Cy("1")}});
     },
     nuvnsykregist::NSYKREG_E_DITL_INFO, 0},
    {"ShipmentTaxRateBelowZero", ShipmentWith({{"NSykdTaxRate", Cy("-0.5")}}),
     nuvnsykregist::NSYKREG_E_DITL_INFO, 0},
    // List prices: unit prices of the line.
    {"SalesListPriceAtTheCurrencyMaximum", SalesWith({{"NDfHyo", Cy(kMax)}}),
     nuvndfregist::NDFREG_E_DITL_INFO, 1802},
    {"SalesSecondListPriceOfTenDigits", SalesWith({{"NDfHyo2", Cy("1000000000")}}),
     nuvndfregist::NDFREG_E_DITL_INFO, 1802},
    {"OrderListPriceAtTheCurrencyMinimum", OrderWith({{"NJucdHyo", Cy(kMin)}}),
     nuvnjucregist::NJUCREG_E_DITL_INFO, 1802},
    {"ShipmentListPriceAtTheCurrencyMaximum", ShipmentWith({{"NSykdHyo", Cy(kMax)}}),
     nuvnsykregist::NSYKREG_E_DITL_INFO, 1802},
    {"ArrangementUpdateToAListPriceOfTenDigits",
     [](MoneySite&) {
       return MoneySite::UpdateFirstArrangement({}, {{"HanTehaidHyo", Cy("1000000000")}});
     },
     nuvhantehai::HANTEHAI_E_DITL_INFO, 1802},
    {"ArrangementListPriceAtTheCurrencyMaximum", ArrangementWith({}, {{"HanTehaidHyo", Cy(kMax)}}),
     nuvhantehai::HANTEHAI_E_DITL_INFO, 1802},
    // Header totals with their tax beyond ten digits though every line is within.
    {"SalesAmountWithItsTaxBeyondTenDigits", LargestWithATaxOfOne(50, sample::kCustomerTokyo),
     nuvndfregist::NDFREG_E_DITL_INFO, 1805},
    {"PurchaseAmountWithItsTaxBeyondTenDigits", LargestWithATaxOfOne(10, sample::kSupplierHokkaido),
     nuvndfregist::NDFREG_E_DITL_INFO, 1805},
    {"OrderAmountWithItsTaxBeyondTenDigits",
     [](MoneySite& site) {
       // The largest goods line reaches the limit exactly, and the tax line of 1 yen added to it
       // makes the order's total one too many.
       ClientSlip slip = MoneySite::Order({}, {}, kLargestNotebooks);
       books_test::AddOrderTaxLine(slip, sample::kProductNotebook, Currency::Int(1));
       return site.InsertOrder(slip);
     },
     nuvnjucregist::NJUCREG_E_DITL_INFO, 1805},
    {"PurchaseOrderAmountWithItsTaxBeyondTenDigits",
     [](MoneySite& site) {
       // Order() and InsertOrder() are fixed to kind 80 and a customer, so the purchase order is
       // put together and sent here with kind 85 and a supplier.
       ClientSlip slip = books_test::OrderSlip(85, sample::kSupplierHokkaido, {kLargestNotebooks});
       books_test::AddOrderTaxLine(slip, sample::kProductNotebook, Currency::Int(1));
       int32_t id = 0;
       return site.fronts().InsertOrder(85, slip, id);
     },
     nuvnjucregist::NJUCREG_E_DITL_INFO, 1805},
    // A shipment's amount in transit is its lines' amounts with their outside tax.
    {"ShipmentAmountInTransitBeyondTenDigits",
     ShipmentWith({{"NSykdSuryo", Cy("11")},
                   {"NSykdTanka", Cy("909090909")},
                   {"NSykdKingaku", Cy("9999999999")},
                   {"NSykdSekisouGaku", Cy("9999999999")},
                   {"NSykdSotozei", Cy("1")}}),
     nuvnsykregist::NSYKREG_E_DITL_INFO, 1805},
    {"ArrangementOrderAmountBeyondTenDigits",
     ArrangementWith({}, {{"HanTehaidSuryo", Cy("9999999")},
                          {"HanTehaidSuryo2", Cy("9999999")},
                          {"HanTehaidLink1OldID", Variant(sample::kSupplierHokkaido)},
                          {"HanTehaidTanka", Cy("999999999")}}),
     nuvhantehai::HANTEHAI_E_DITL_INFO, 1802},
    {"ArrangementOrderAmountOfElevenDigits",
     ArrangementWith({}, {{"HanTehaidSuryo", Cy("11")},
                          {"HanTehaidSuryo2", Cy("11")},
                          {"HanTehaidLink1OldID", Variant(sample::kSupplierHokkaido)},
                          {"HanTehaidTanka", Cy("999999999")}}),
     nuvhantehai::HANTEHAI_E_DITL_INFO, 1802},
    // Arrangements: the product to make and its materials.
    {"ArrangementQuantityAtTheCurrencyMaximum", ArrangementWith({{"HanTehaiSuryo", Cy(kMax)}}),
     nuvhantehai::HANTEHAI_E_HEAD_INFO, 1801},
    {"ArrangementRequiredQuantityAtTheCurrencyMinimum",
     ArrangementWith({}, {{"HanTehaidSuryo2", Cy(kMin)}}), nuvhantehai::HANTEHAI_E_DITL_INFO, 1801},
    {"ArrangementUnitPriceAtTheCurrencyMaximum",
     ArrangementWith({}, {{"HanTehaidTanka", Cy(kMax)}}), nuvhantehai::HANTEHAI_E_DITL_INFO, 1802},
    {"ArrangementUpdateToAQuantityAtTheCurrencyMaximum",
     [](MoneySite&) { return MoneySite::UpdateFirstArrangement({{"HanTehaiSuryo", Cy(kMax)}}); },
     nuvhantehai::HANTEHAI_E_HEAD_INFO, 1801},
    // Money with a fraction of a yen, on each slip writer's header and lines, on insert and
    // update.
    {"SalesLineAmount", SalesWith({{"NDfKingaku", Cy("600.5")}}), nuvndfregist::NDFREG_E_DITL_INFO,
     kNotWhole},
    {"SalesLineCostOfATenThousandthOfAYen", SalesWith({{"NDfGenka", Cy("0.0001")}}),
     nuvndfregist::NDFREG_E_DITL_INFO, kNotWhole},
    {"SalesHeaderTax", SalesWith({}, {{"NDfhKingaku2", Cy("60.25")}}),
     nuvndfregist::NDFREG_E_HEAD_INFO, kNotWhole},
    {"SalesUpdateToALineTax",
     [](MoneySite& site) { return site.UpdateFirstSales({{"NDfSotozei", Cy("-60.5")}}); },
     nuvndfregist::NDFREG_E_DITL_INFO, kNotWhole},
    {"OrderLineAmount", OrderWith({{"NJucdKingaku", Cy("150.5")}}),
     nuvnjucregist::NJUCREG_E_DITL_INFO, kNotWhole},
    {"OrderHeaderAmount", OrderWith({}, {{"NJuchKingaku1", Cy("150.9999")}}),
     nuvnjucregist::NJUCREG_E_HEAD_INFO, kNotWhole},
    {"OrderUpdateToALineRemainder",
     [](MoneySite& site) { return site.UpdateFirstOrder({{"NJucdZan", Cy("0.5")}}); },
     nuvnjucregist::NJUCREG_E_DITL_INFO, kNotWhole},
    {"ShipmentLineAmount", ShipmentWith({{"NSykdKingaku", Cy("600.5")}}),
     nuvnsykregist::NSYKREG_E_DITL_INFO, kNotWhole},
    {"ShipmentLineInTransit", ShipmentWith({{"NSykdSekisouGaku", Cy("599.9")}}),
     nuvnsykregist::NSYKREG_E_DITL_INFO, kNotWhole},
    {"ShipmentHeaderTax", ShipmentWith({}, {{"NSykhKingaku2", Cy("60.5")}}),
     nuvnsykregist::NSYKREG_E_HEAD_INFO, kNotWhole},
    {"ShipmentUpdateToALineTax",
     [](MoneySite&) { return MoneySite::UpdateFirstShipment({{"NSykdSotozei", Cy("60.5")}}); },
     nuvnsykregist::NSYKREG_E_DITL_INFO, kNotWhole},
};

// Each call on the same site: a refusal changes nothing, so every row starts from the same
// books (one ordinary slip of each server, which the update rows change).
TEST_F(SlipFigures, EveryOneBeyondWhatASlipCarriesIsRefusedWithTheScreensTextAndChangesNothing) {
  // The update rows each look for the lowest id of their table, so one slip of every kind must be
  // stored first. ASSERT ends the test if one is missing, since those rows would then have nothing
  // to update.
  ASSERT_EQ(InsertSales(Sales()), com::S_OK) << LastError();
  ASSERT_EQ(InsertOrder(Order()), com::S_OK) << LastError();
  ASSERT_EQ(InsertShipment(Shipment()), com::S_OK) << LastError();
  ASSERT_EQ(InsertArrangement(Arrangement()), com::S_OK) << LastError();
  nuvo_test::TableComparer tables;
  for (const HostileFigure& row : kHostileFigures) {
    // All rows fail on the same few lines of code, so the trace adds the row's name to a failure
    // message.
    SCOPED_TRACE(row.name);
    // The outcome holds the result code, the error text and the differences found in the tables.
    // They are checked with EXPECT, so one wrong row does not keep the rest from running.
    const nuvo_test::CallOutcome outcome = tables.Run([&] { return row.call(*this); });
    EXPECT_EQ(outcome.hr, row.hr);
    EXPECT_EQ(outcome.error, row.message == kNotWhole ? "金額に円未満の端数は指定できません。"
                             : row.message == 0 ? BeyondRange()
                                                : Message(row.message));
    // Empty text means that no table differs from what it held before the call. This also keeps
    // the rows independent although they share a site.
    EXPECT_EQ(outcome.changes, "");
  }
  EXPECT_EQ(nuvo_test::MoneyStoredAsReal(), "");
  // A line's tax fraction is the part of its tax below the yen: it is taken.
  EXPECT_EQ(InsertSales(Sales({{"NDfHasu", Cy("0.4")}})), com::S_OK) << LastError();
  // Compared once at the end, when the books hold the four ordinary slips and the accepted one
  // with a tax fraction of 0.4.
  EXPECT_EQ(BookDifferences(), "");
}

// In every row the figures sent are themselves within the currency's range and just the sum is
// not. A total is first brought near an edge, for instance to the maximum less 50 yen, and an
// ordinary slip then carries it past. The last row needs no such start, since taking back the
// minimum overflows by itself.
const HostileTotal kHostileTotals[] = {
    {"SalesThatWouldCarryTheCustomersTotalPastTheMaximum",
     SoldThenPut("NMon", "NMonXurig", kMax - Currency::Int(50), kTokyoSales), SalesWith({})},
    {"SalesThatWouldCarryTheStockPastTheMinimum",
     SoldThenPut("NZms", "NZmsZai", kMin + kTick, kNotebooks), SalesWith({})},
    {"OrderThatWouldCarryTheBacklogPastTheMaximum",
     [](MoneySite& site) {
       // The order makes the stock row whose backlog, NZmsJzan, is then moved to one tick below
       // the maximum. The next order of any quantity goes past it.
       ASSERT_EQ(site.InsertOrder(MoneySite::Order()), com::S_OK) << MoneySite::LastError();
       MoneySite::Put("NZms", "NZmsJzan", kMax - kTick, kNotebooks);
     },
     OrderWith({})},
    {"SalesThatWouldCarryAnOrderLinesSoldQuantityPastTheMaximum",
     [](MoneySite& site) {
       ASSERT_EQ(site.InsertOrder(MoneySite::Order()), com::S_OK) << MoneySite::LastError();
       // The condition picks every goods line of every order, which here is one line, because the
       // site holds just the order registered above.
       MoneySite::Put("NJucd", "NJucdRuikei", kMax - kTick, "NJucdMkbn = 0");
     },
     [](MoneySite& site) {
       // The ids are read when the call runs, after `prepare` has stored the order; they do not
       // exist yet when the table is built.
       const Variant order = MoneySite::Value("SELECT MAX(NJuchID) FROM NJuch");
       const Goods goods{.product = sample::kProductNotebook,
                         .orderLine = MoneySite::Value("SELECT MAX(NJucdID) FROM NJucd").ToI4(),
                         .instruction = 2};
       // The sale names the order twice, in its header and on its goods line through `orderLine`.
       // The line's link is what makes the sale add to the sold quantity that was put at the edge.
       return site.InsertSales(MoneySite::Sales({}, {{"NDfhNJuchID", order}}, goods));
     }},
    {"ShipmentThatWouldCarryTheStockPastTheMinimum",
     [](MoneySite&) {
       ASSERT_EQ(MoneySite::InsertShipment(MoneySite::Shipment()), com::S_OK)
           << MoneySite::LastError();
       // A shipment lowers NZmsZai, so one tick above the minimum leaves no room for the second
       // shipment. The first one was needed to make the row.
       MoneySite::Put("NZms", "NZmsZai", kMin + kTick, kNotebooks);
     },
     ShipmentWith({})},
    {"StatementWhoseBalanceTheMonthsSalesWouldCarryPastTheMaximum",
     [](MoneySite& site) {
       // A balance dated the last day of April is the one carried into the statement for May. It
       // is inserted as zero and then moved by Put, which binds the large value as money.
       MoneySite::Execute(
           "INSERT INTO NZan (NZanDkbn, NZanMstOldID, NZanDate, NZanZan1, NZanZan2) VALUES (2, "
           "1001, 20240430, 0, 0)");
       MoneySite::Put("NZan", "NZanZan1", kMax - kTick, "NZanMstOldID = 1001");
       // The sale falls in the month billed. Carried in at one tick below the maximum, the balance
       // has no room for any sale, and the overflow shows when the statement adds the two.
       ASSERT_EQ(site.InsertSales(MoneySite::Sales()), com::S_OK) << MoneySite::LastError();
     },
     [](MoneySite&) { return MoneySite::MakeBillingStatements(); }},
    {"MonthlyTotalOneBelowTheMaximumPlusTwo",
     [](MoneySite&) { ASSERT_EQ(MoneySite::AddToMonthlyTotal(kMax - kOne), com::S_OK); },
     [](MoneySite&) { return MoneySite::AddToMonthlyTotal(Currency::Int(2)); }},
    {"MonthlyTotalOneAboveTheMinimumLessTwo",
     [](MoneySite&) { ASSERT_EQ(MoneySite::AddToMonthlyTotal(kMin + kOne), com::S_OK); },
     [](MoneySite&) { return MoneySite::AddToMonthlyTotal(Currency::Int(-2)); }},
    {"MonthlyTotalWithItsInnerTaxClearedPastTheMaximum",
     [](MoneySite&) { ASSERT_EQ(MoneySite::AddToMonthlyTotal(kMax - kOne), com::S_OK); },
     [](MoneySite&) { return MoneySite::AddToMonthlyTotal(Currency::Int(2), true); }},
    {"StockFigureOneBelowTheMaximumPlusTwo",
     [](MoneySite&) { ASSERT_EQ(MoneySite::AddToStock(kMax - kOne), com::S_OK); },
     [](MoneySite&) { return MoneySite::AddToStock(Currency::Int(2)); }},
    {"StockFigureTakingBackTheCurrencyMinimum", nullptr,
     [](MoneySite&) { return MoneySite::AddToStock(kMin, false); }},
};

// Each on a site of its own: the edge it starts from is the row's.
class TotalAtTheEdge : public MoneySite, public ::testing::WithParamInterface<HostileTotal> {};

TEST_P(TotalAtTheEdge, ACallCarryingItPastTheRangeIsRefusedAndChangesNothing) {
  const HostileTotal& row = GetParam();
  // Calling an empty std::function throws std::bad_function_call, so a row without a `prepare` is
  // let through here.
  if (row.prepare)
    row.prepare(*this);
  // The tables are compared from this point on, after `prepare` has run, so the rows it made or
  // moved do not count as changes of the refused call.
  const nuvo_test::CallOutcome outcome =
      nuvo_test::RunComparingTables([&] { return row.call(*this); });
  // Whichever server is called, a sum past the range comes back as the system's overflow code, not
  // as one of the servers' own codes that SlipFigures expects for a bad figure on a slip.
  EXPECT_EQ(outcome.hr, com::DISP_E_OVERFLOW);
  EXPECT_EQ(outcome.error, BeyondRange());
  EXPECT_EQ(outcome.changes, "");
  // The books are not compared here: figures moved by Put no longer agree with the slips, whatever
  // the call does.
  EXPECT_EQ(nuvo_test::MoneyStoredAsReal(), "");
}

INSTANTIATE_TEST_SUITE_P(HostileMoney, TotalAtTheEdge, ::testing::ValuesIn(kHostileTotals),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- The largest figures a slip may carry ---------------------------------------------------

// A call storing a figure at its limit, and the figures stored (a query of one row, its values
// joined by "|").
struct Boundary {
  const char* name;
  Call call;
  // Rows run one after the other on one site, and RowText reads just the first row found, so the
  // query must lead to the slip this call stored, as a rule through the highest id.
  const char* stored;
  const char* expected;
};

// A query that finds no row gives empty text, which equals none of the expected texts, so a slip
// that was not stored shows up as a failure and not as a match.
std::string RowText(const std::string& sql) {
  database::Statement query = MoneySite::session().Prepare(sql);
  std::string text;
  if (query.Step()) {
    for (int c = 0; c < query.ColumnCount(); ++c)
      text += (c == 0 ? "" : "|") + query.Get(c).ToText();
  }
  return text;
}

// A sale of one notebook line (`goods`), its line and header set over it.
Call SaleOf(Goods goods, Columns line = {}, Columns header = {}) {
  // The product is filled in here, so that the rows of the table need to give no more than a
  // quantity and a price. `goods` is a copy, and the lambda keeps another one for when it runs.
  goods.product = sample::kProductNotebook;
  return [=](MoneySite& site) { return site.InsertSales(MoneySite::Sales(line, header, goods)); };
}

// The newest goods line. NDfMkbn = 0 leaves out the other lines a slip may have, such as its
// consumption tax lines, which are kept in the same table.
constexpr char kLastSalesLine[] =
    "SELECT NDfSuryo, NDfTanka, NDfKingaku FROM NDf WHERE NDfID = (SELECT MAX(NDfID) FROM NDf "
    "WHERE NDfMkbn = 0)";
constexpr char kLastOrderLine[] =
    "SELECT NJucdSuryo, NJucdTanka, NJucdKingaku FROM NJucd WHERE NJucdID = (SELECT MAX(NJucdID) "
    "FROM NJucd WHERE NJucdMkbn = 0)";

// Decimals cost whole digits: a quantity may be 9,999,999, 999,999.9 or 9,999.999, a price
// 999,999,999, 9,999,999.9 or 999,999.99. Where a figure is laid over the line, its amount and the
// header's must be given to match, and in whole yen: 999,999.9 at 10 makes 9,999,999. The first
// shipment row and the first arrangement row read their table without asking for the highest id,
// so they must stay the first of their kind.
const Boundary kBoundaries[] = {
    // 11 × 909,090,909: an amount of ten digits, the most a line and a slip hold.
    {"SalesLineOfTheLargestAmount", SaleOf({.quantity = 11, .price = 909'090'909}), kLastSalesLine,
     "11|909090909|9999999999"},
    {"SalesQuantityOfSevenDigits", SaleOf({.quantity = 9'999'999, .price = 1}), kLastSalesLine,
     "9999999|1|9999999"},
    {"SalesQuantityOfSixDigitsAndOneDecimal",
     SaleOf({.quantity = 1, .price = 10},
            {{"NDfSuryo", Cy("999999.9")},
             {"NDfSketa", Variant(int16_t{1})},
             {"NDfKingaku", Cy("9999999")},
             {"NDfArari", Cy("9999994")}},
            {{"NDfhKingaku1", Cy("9999999")}}),
     kLastSalesLine, "999999.9|10|9999999"},
    {"SalesQuantityOfFourDigitsAndThreeDecimals",
     SaleOf({.quantity = 1, .price = 1000},
            {{"NDfSuryo", Cy("9999.999")},
             {"NDfSketa", Variant(int16_t{3})},
             {"NDfKingaku", Cy("9999999")},
             {"NDfArari", Cy("9999499")}},
            {{"NDfhKingaku1", Cy("9999999")}}),
     kLastSalesLine, "9999.999|1000|9999999"},
    {"SalesUnitPriceOfNineDigits", SaleOf({.quantity = 10, .price = 999'999'999}), kLastSalesLine,
     "10|999999999|9999999990"},
    {"SalesUnitPriceOfSevenDigitsAndOneDecimal",
     SaleOf({.quantity = 1, .price = 1},
            {{"NDfTanka", Cy("9999999.9")},
             {"NDfTketa", Variant(int16_t{1})},
             {"NDfKingaku", Cy("9999999")},
             {"NDfArari", Cy("9999999")}},
            {{"NDfhKingaku1", Cy("9999999")}}),
     kLastSalesLine, "1|9999999.9|9999999"},
    {"SalesUnitPriceOfSixDigitsAndTwoDecimals",
     SaleOf({.quantity = 1, .price = 1},
            {{"NDfTanka", Cy("999999.99")},
             {"NDfTketa", Variant(int16_t{2})},
             {"NDfKingaku", Cy("1000000")},
             {"NDfArari", Cy("1000000")}},
            {{"NDfhKingaku1", Cy("1000000")}}),
     kLastSalesLine, "1|999999.99|1000000"},
    {"OrderLineOfTheLargestAmount",
     [](MoneySite& site) {
       return site.InsertOrder(MoneySite::Order(
           {}, {}, {.product = sample::kProductNotebook, .quantity = 11, .price = 909'090'909}));
     },
     kLastOrderLine, "11|909090909|9999999999"},
    {"OrderQuantityOfSevenDigits",
     [](MoneySite& site) {
       return site.InsertOrder(MoneySite::Order(
           {}, {}, {.product = sample::kProductNotebook, .quantity = 9'999'999, .price = 1}));
     },
     kLastOrderLine, "9999999|1|9999999"},
    {"ShipmentQuantityOfSevenDigits",
     [](MoneySite&) { return MoneySite::InsertShipment(MoneySite::Shipment({}, 9'999'999)); },
     "SELECT NSykdSuryo, NSykdTanka, NSykdKingaku FROM NSykd WHERE NSykdMkbn = 0",
     "9999999|150|1499999850"},
    {"ArrangementQuantityOfSevenDigits",
     [](MoneySite&) {
       // Just the number of products to make is raised; the line of materials keeps its 20 boards.
       return MoneySite::InsertArrangement(
           MoneySite::Arrangement({{"HanTehaiSuryo", Cy("9999999")}}));
     },
     "SELECT HanTehaiSuryo FROM HanTehai", "9999999"},
    // A list price of the largest unit price, an untaxed line (rate 0) and one at a rate just
    // below 1.
    {"SalesListPricesOfNineDigits",
     SaleOf({.quantity = 1, .price = 100},
            {{"NDfHyo", Cy("999999999")}, {"NDfHyo2", Cy("-999999999")}}),
     "SELECT NDfHyo, NDfHyo2 FROM NDf WHERE NDfID = (SELECT MAX(NDfID) FROM NDf WHERE NDfMkbn = "
     "0)",
     "999999999|-999999999"},
    {"SalesTaxRatesAtTheEdgesOfTheModel",
     SaleOf(
         {.quantity = 1, .price = 100},
         {{"NDfTaxRate", Cy("0")}, {"NDfTaxCode", Variant("00")}, {"NDfTaxRateShi", Cy("0.9999")}}),
     "SELECT NDfTaxRate, NDfTaxRateShi FROM NDf WHERE NDfID = (SELECT MAX(NDfID) FROM NDf WHERE "
     "NDfMkbn = 0)",
     "0|0.9999"},
    // Free amounts: only the currency's range bounds them, on the header and on a line of every
    // slip kind.
    {"SalesFreeAmountsAtTheEdgesOfTheRange",
     SaleOf({.quantity = 1, .price = 100}, {{"NDfMoney1", Cy(kMin)}, {"NDfMoney5", Cy(kMax)}},
            {{"NDfhMoney1", Cy(kMax)}, {"NDfhMoney5", Cy(kMin)}}),
     "SELECT NDfhMoney1, NDfhMoney5, NDfMoney1, NDfMoney5 FROM NDfh JOIN NDf ON NDfNHedID = NDfhID "
     "WHERE NDfMkbn = 0 AND NDfhID = (SELECT MAX(NDfhID) FROM NDfh)",
     "922337203685477.5807|-922337203685477.5808|-922337203685477.5808|922337203685477.5807"},
    {"OrderFreeAmountsAtTheEdgesOfTheRange",
     [](MoneySite& site) {
       // Both edges are taken here although they end in .5807 and .5808: neither the ten digits
       // nor the whole yen asked of amounts applies to these columns. The signs are swapped
       // between header and line, so a value stored in the wrong place would be seen.
       return site.InsertOrder(
           MoneySite::Order({{"NJucdMoney1", Cy(kMax)}, {"NJucdMoney5", Cy(kMin)}},
                            {{"NJuchMoney1", Cy(kMin)}, {"NJuchMoney5", Cy(kMax)}}));
     },
     "SELECT NJuchMoney1, NJuchMoney5, NJucdMoney1, NJucdMoney5 FROM NJuch JOIN NJucd ON "
     "NJucdNHedID = NJuchID WHERE NJucdMkbn = 0 AND NJuchID = (SELECT MAX(NJuchID) FROM NJuch)",
     "-922337203685477.5808|922337203685477.5807|922337203685477.5807|-922337203685477.5808"},
    {"ShipmentFreeAmountsAtTheEdgesOfTheRange",
     [](MoneySite&) {
       ClientSlip slip =
           MoneySite::Shipment({{"NSykdMoney1", Cy(kMin)}, {"NSykdMoney5", Cy(kMax)}});
       // Set after the slip is made, as Shipment() has no header overrides.
       SetColumns(*slip.header, {{"NSykhMoney1", Cy(kMax)}, {"NSykhMoney5", Cy(kMin)}});
       return MoneySite::InsertShipment(slip);
     },
     "SELECT NSykhMoney1, NSykhMoney5, NSykdMoney1, NSykdMoney5 FROM NSykh JOIN NSykd ON "
     "NSykdNHedID = NSykhID WHERE NSykdMkbn = 0 AND NSykhID = (SELECT MAX(NSykhID) FROM NSykh)",
     "922337203685477.5807|-922337203685477.5808|-922337203685477.5808|922337203685477.5807"},
    {"ArrangementFreeAmountsAtTheEdgesOfTheRange",
     [](MoneySite&) {
       return MoneySite::InsertArrangement(
           MoneySite::Arrangement({{"HanTehaiMoney1", Cy(kMax)}, {"HanTehaiMoney5", Cy(kMin)}}));
     },
     "SELECT HanTehaiMoney1, HanTehaiMoney5 FROM HanTehai WHERE HanTehaiID = (SELECT "
     "MAX(HanTehaiID) FROM HanTehai)",
     "922337203685477.5807|-922337203685477.5808"},
};

// One after the other on one site, so that the books hold them all at the end.
TEST_F(SlipFigures, TheLargestFiguresASlipCarriesAreStoredExactlyAndTheBooksAddUp) {
  for (const Boundary& row : kBoundaries) {
    SCOPED_TRACE(row.name);
    // ASSERT, because the queries look for the newest slip: after a failed insert they would read
    // the slip of an earlier row and report a misleading difference.
    ASSERT_EQ(row.call(*this), com::S_OK) << LastError();
    EXPECT_EQ(RowText(row.stored), row.expected);
  }
  EXPECT_EQ(nuvo_test::MoneyStoredAsReal(), "");
  // All the slips of the table are in the books by now, so the totals are checked with the largest
  // figures added together.
  EXPECT_EQ(BookDifferences(), "");
}

// A running total reaches either edge of the currency's range exactly, as the integer it is.
TEST_F(SlipFigures, ATotalReachesTheEdgeOfTheRangeExactly) {
  // The maximum less one yen and then one yen more: the sum is the maximum itself and must be
  // accepted. The row of kHostileTotals that adds two yen from the same start is refused.
  ASSERT_EQ(AddToMonthlyTotal(kMax - kOne), com::S_OK) << LastError();
  ASSERT_EQ(AddToMonthlyTotal(kOne), com::S_OK) << LastError();
  // A floating-point total could not pass: near 922,337,203,685,477 a double moves in steps of
  // 0.125 and cannot hold the .5807.
  EXPECT_EQ(RowText("SELECT NMonXurig FROM NMon WHERE " + kTokyoSales), kMax.ToText());
  ASSERT_EQ(AddToStock(kMin + kOne), com::S_OK) << LastError();
  // Taking back one yen from the minimum plus one yen lands on the minimum, so the lower edge is
  // reached by subtraction where the upper one was reached by addition.
  ASSERT_EQ(AddToStock(kOne, false), com::S_OK) << LastError();
  EXPECT_EQ(RowText("SELECT NZmsZai2 FROM NZms WHERE " + kNotebooks), kMin.ToText());
  EXPECT_EQ(nuvo_test::MoneyStoredAsReal(), "");
}

// How many slips of the largest amount (NUVO_MONEY_SLIPS, default 20).
int SlipCount() {
  // atoi gives 0 for text that is no number, so "abc", "0" and "-3" all lead to the default of 20,
  // while "200" gives 200.
  const char* value = std::getenv("NUVO_MONEY_SLIPS");
  return value != nullptr && std::atoi(value) > 0 ? std::atoi(value) : 20;
}

// Slips of the largest amount, one after the other: every total they add to stays exact money.
TEST_F(SlipFigures, ManySlipsOfTheLargestAmountKeepEveryTotalExact) {
  const int slips = SlipCount();
  const Goods largest{.product = sample::kProductNotebook, .quantity = 11, .price = 909'090'909};
  for (int i = 0; i < slips; ++i) {
    // 11 at 909,090,909 make 9,999,999,999, and no tax line is sent, so each slip carries exactly
    // the largest amount.
    ASSERT_EQ(InsertSales(Sales({}, {{"NDfhTax", Variant(int16_t{0})}}, largest)), com::S_OK)
        << "slip " << i << ": " << LastError();
  }
  // Worked out in Currency as the columns are: 20 slips make 199,999,999,980. Up to 92,233 slips
  // fit, since one more would pass 922,337,203,685,477 yen; a larger NUVO_MONEY_SLIPS would run
  // into the refusal that TotalAtTheEdge tests.
  const Currency total = Currency::Int(9'999'999'999) * Currency::Int(slips);
  // Every slip adds its amount to three rows, one that is read by its kind alone, one for the
  // customer and one for the product, so all three must show the same total.
  for (const char* key : {"NMonDkbn = 0", "NMonDkbn = 10 AND NMonOldID = 1001",
                          "NMonDkbn = 20 AND NMonOldID = 3006"}) {
    SCOPED_TRACE(key);
    EXPECT_EQ(RowText("SELECT NMonXurig FROM NMon WHERE NMonKkbn = 2 AND " + std::string(key)),
              total.ToText());
  }
  // The site starts with no notebooks in this warehouse and a sale is not held back for that, so
  // 20 slips of 11 leave -220.
  EXPECT_EQ(RowText("SELECT NZmsZai FROM NZms WHERE " + kNotebooks),
            (-Currency::Int(11 * slips)).ToText());
  EXPECT_EQ(nuvo_test::MoneyStoredAsReal(), "");
  EXPECT_EQ(BookDifferences(), "");
}

// Orders, shipments and arrangements whose purchase orders are of the largest amount, one after
// the other: the backlog and the stock they move stay exact, and the books add up.
TEST_F(SlipFigures, ManyOrdersShipmentsAndArrangementsOfTheLargestAmountKeepTheBooks) {
  const int slips = SlipCount();
  for (int i = 0; i < slips; ++i) {
    SCOPED_TRACE(i);
    // The order is what raises the notebooks' backlog, by 11 each time; the shipment after it
    // names no order and so leaves the backlog alone.
    ASSERT_EQ(InsertOrder(Order({}, {}, kLargestNotebooks)), com::S_OK) << LastError();
    // The outside tax must be set to 0: Shipment() would give 11 notebooks a tax of 165, and the
    // amount in transit, 9,999,999,999 with that tax, would go beyond ten digits and be refused.
    ASSERT_EQ(InsertShipment(Shipment({{"NSykdTanka", Cy("909090909")},
                                       {"NSykdKingaku", Cy("9999999999")},
                                       {"NSykdSekisouGaku", Cy("9999999999")},
                                       {"NSykdSotozei", Cy("0")}},
                                      11)),
              com::S_OK)
        << LastError();
    // Naming a supplier on the line makes the arrangement order the boards instead of taking them
    // from stock, which writes a purchase order of 11 at 909,090,909. At 999,999,999 the same 11
    // would make 10,999,999,989, which kHostileFigures shows refused.
    ASSERT_EQ(InsertArrangement(
                  Arrangement({}, {{"HanTehaidSuryo", Cy("11")},
                                   {"HanTehaidSuryo2", Cy("11")},
                                   {"HanTehaidLink1OldID", Variant(sample::kSupplierHokkaido)},
                                   {"HanTehaidTanka", Cy("909090909")}})),
              com::S_OK)
        << LastError();
  }
  // The oldest and the newest purchase order are looked at, so an amount that went wrong only
  // after many orders would be seen as well.
  for (const char* which : {"MIN", "MAX"}) {
    EXPECT_EQ(RowText("SELECT NJuchKingaku1 FROM NJuch WHERE NJuchID = (SELECT " +
                      std::string(which) + "(NJuchID) FROM NJuch WHERE NJuchDkbn = 85)"),
              "9999999999");
  }
  // With 20 rounds this reads 220|-220: the orders raised the backlog and the shipments lowered
  // the stock by the same number. The arrangements' purchase orders are for boards, so they do not
  // show in the notebooks' row.
  EXPECT_EQ(RowText("SELECT NZmsJzan, NZmsZai FROM NZms WHERE " + kNotebooks),
            Currency::Int(11 * slips).ToText() + "|" + (-Currency::Int(11 * slips)).ToText());
  EXPECT_EQ(nuvo_test::MoneyStoredAsReal(), "");
  EXPECT_EQ(BookDifferences(), "");
}

}  // namespace
}  // namespace money_test
