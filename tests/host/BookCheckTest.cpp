// The book check on a site whose slips were saved through the fronts: it finds no difference in
// books that add up, and each figure put out of line by hand is reported in its area, under its
// key, with what the slips make of it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BooksFronts.h"
#include "host/ArrangementJob.h"
#include "support/BooksSite.h"
#include "support/TempHome.h"

namespace books_test {
namespace {

// Saves slips, shipments, arrangements and statements on a test site, then compares the text of
// the book check with what is expected. The helpers build the books and keep the ids of what they
// saved, and the tests write those ids into SQL and into the expected reports. So a helper has to
// run before a case table that uses its ids is built. The table tests start from books without a
// difference, change stored figures by SQL, read the report and put the books back in line before
// the next case. Amounts and quantities are stored in ten-thousandths, so 10000 in SQL is 1 in a
// report.
class BookCheck : public BooksSite {
 protected:
  // A sales slip of tea from the main warehouse and an order received of pens, both reflected,
  // and a payment offset against a customer.
  void SaveSomeSlips() {
    // The sale is saved first, so that on a fresh site it is slip 1 with journal slip 1, which the
    // expected reports write out as they stand. Saving another slip before it would shift those
    // numbers.
    ClientSlip sales = SalesSideSlip(50, sample::kCustomerTokyo);
    // The values stand in the order product, warehouse, quantity, price. 4 of tea at 100 make the
    // amount 400 that the monthly totals and the statement are expected to show, and take the
    // stock from 0 to -4.
    AddGoods(sales, {sample::kProductTea, sample::kWarehouseMain, 4, 100});
    int32_t id = 0;
    // A failed ASSERT in a helper returns from the helper alone. The test goes on with the ids not
    // yet saved still 0, so the first failure in the log is the one to look at, not the reports
    // after it.
    ASSERT_EQ(fronts().InsertSlip(50, sales, id), com::S_OK) << LastError();
    // The line names nothing but its product and leaves the rest to the defaults of the helper,
    // which come to 1 piece at 100: the reports expect a backlog of 1 for the pens and an order
    // amount of 100. The front fills orderId_ with the id of the saved order.
    ASSERT_EQ(fronts().InsertOrder(
                  80, OrderSlip(80, sample::kCustomerOsaka, {{sample::kProductPen}}), orderId_),
              com::S_OK)
        << LastError();
    // The payment to the supplier has two settlement lines, 1000 of its own and 300 set off
    // against the customer in Osaka. Saving it also makes a counter slip of kind 60 for the 300,
    // whose id the payment then holds in NDfhNMithID.
    ClientSlip payment = SalesSideSlip(20, sample::kSupplierHokkaido);
    AddSettlement(payment, 1000);
    AddSettlement(payment, 300, sample::kCustomerOsaka);
    ASSERT_EQ(fronts().InsertSlip(20, payment, paymentId_), com::S_OK) << LastError();
  }

  // An order of 5 notebooks of which a shipment slip shipped 2, as the order and shipment
  // servers leave them: the 2 out of stock and out of the order's backlog, in transit.
  void ShipSomeNotebooks() {
    // 5 notebooks are ordered at the default price of 100, an amount of 500. With 2 of them
    // shipped the backlog is 3, which is the stored figure the reports on this order line start
    // from.
    ASSERT_EQ(
        fronts().InsertOrder(80,
                             OrderSlip(80, sample::kCustomerOsaka,
                                       {{.product = sample::kProductNotebook, .quantity = 5}}),
                             shippedOrderId_),
        com::S_OK)
        << LastError();
    const std::string order = std::to_string(shippedOrderId_);
    // The order was given a single goods line, so the query names no line number. With a second
    // goods line it could return either one, and the shipment would be stored against the wrong
    // line.
    shippedOrderLine_ = Value("SELECT NJucdID FROM NJucd WHERE NJucdNHedID = " + order).ToI4();
    // The shipment is stored by the test support and not saved through a front. It takes its order
    // and order line as ids, so the order must be saved and its line read back first. Its line
    // carries the quantity 2 and an amount of 0, which is why its amounts in the reports start
    // from 0.
    const StoredShipment shipped =
        StoreShipment(shippedOrderId_, sample::kCustomerOsaka, shippedOrderLine_,
                      sample::kProductNotebook, 2, true);
    shipmentId_ = shipped.id;
    shipmentLine_ = shipped.line;
  }

  // An arrangement slip of one kit needing 20 boards, 4 of them ordered from a supplier: its
  // purchase order holds the 4 as arranged backlog and the other 16 as arranged stock.
  void ArrangeSomeBoards() {
    ClientSlip slip;
    ASSERT_EQ(nuvschema::MakeEmptyRecordset("HanTehaiResult", slip.header), com::S_OK);
    ASSERT_EQ(nuvschema::MakeEmptyRecordset("HanTehaidNJuchID", slip.lines), com::S_OK);
    host::AddArrangementHeader(*slip.header, 1);
    int32_t number = 0;
    // The purchase order of the arrangement gets its number before the slip is saved: the number
    // is drawn from the series of kind 85 and handed over inside the arrangement line. The line
    // therefore cannot be added before this call.
    ASSERT_EQ(fronts().orders().GetNDenno(85, com::VARIANT_TRUE, &number), com::S_OK);
    host::AddArrangementLine(*slip.lines, 20, 4, number);
    // Both recordsets go back to their first record before they are handed over, so that the
    // insert does not depend on which record the helpers left current.
    slip.header->MoveFirst();
    slip.lines->MoveFirst();
    int32_t id = 0;
    ASSERT_EQ(OtherFronts().InsertArrangement(slip, id), com::S_OK) << LastError();
  }

  // The order of pens, of which nothing is sold or shipped. The ids stay 0 until their helper has
  // run, and the case tables copy them into text when they are built, so a later change of an id
  // does not reach the cases.
  int32_t orderId_ = 0;
  // The payment holding the offset. Its counter slip is found through it, and retiring it by hand
  // leaves that counter slip without a live payment.
  int32_t paymentId_ = 0;
  // The order of notebooks and its line, of which 2 of 5 are shipped. It is kept apart from the
  // order of pens so that a case can move a shipment from one order to the other.
  int32_t shippedOrderId_ = 0;
  int32_t shippedOrderLine_ = 0;
  // The shipment slip of the 2 notebooks and its one goods line, as StoreShipment returned them.
  int32_t shipmentId_ = 0;
  int32_t shipmentLine_ = 0;
};

// The check runs on the empty site first and then after each helper, on books that keep growing. A
// difference therefore points to the step just before it, and the table tests can rely on these
// books being in line when they start.
TEST_F(BookCheck, BooksSavedThroughTheFrontsAddUp) {
  EXPECT_EQ(BookDifferences(), "");
  SaveSomeSlips();
  EXPECT_EQ(BookDifferences(), "");
  ShipSomeNotebooks();
  EXPECT_EQ(BookDifferences(), "");
  ArrangeSomeBoards();
  EXPECT_EQ(BookDifferences(), "");
}

// The cases share one set of books, so each must put back exactly what it changed. The expected
// texts are compared whole, which also shows that a change is not reported in further areas.
TEST_F(BookCheck, EachFigurePutOutOfLineIsReportedInItsArea) {
  // The order of these calls matters to the fixed numbers below. The order of pens is saved before
  // the order of notebooks and so has the number 1 that the undo of its number writes back.
  SaveSomeSlips();
  ShipSomeNotebooks();
  ArrangeSomeBoards();
  // The statements are made after the slips, so that the one for Tokyo bills the sale of 400 and
  // closes at 20240531. Slips saved later would not be in it, and the statement cases would start
  // from other figures.
  ASSERT_EQ(OtherFronts().MakeStatements(2), com::S_OK) << LastError();
  EXPECT_EQ(BookDifferences(), "");
  // The statement id is read back because the reports name the statement by it. The sale gives
  // Tokyo one statement of kind 2, so kind and party are enough to find it.
  const std::string statement =
      std::to_string(Value("SELECT NSstID FROM NSst WHERE NSstDkbn = 2 AND NSstMstOldID = " +
                           std::to_string(sample::kCustomerTokyo))
                         .ToI4());
  // The condition is shared by the change and the undo of the statement cases, so that both touch
  // the same row. The case that adds a second statement for Tokyo deletes it by its own id 999, as
  // this condition would match both.
  const std::string tokyo =
      "NSstDkbn = 2 AND NSstMstOldID = " + std::to_string(sample::kCustomerTokyo);
  const std::string board = std::to_string(sample::kProductBoard);
  const std::string tea = std::to_string(sample::kProductTea);
  const std::string pen = std::to_string(sample::kProductPen);
  const std::string notebook = std::to_string(sample::kProductNotebook);
  const std::string main = std::to_string(sample::kWarehouseMain);
  const std::string shipment = std::to_string(shipmentId_);
  const std::string shipmentLine = std::to_string(shipmentLine_);
  const std::string shippedOrder = std::to_string(shippedOrderId_);
  const std::string shippedOrderLine = std::to_string(shippedOrderLine_);
  // The reports on monthly totals start with these words, followed by the breakdown they belong
  // to, such as a product, a department or a partner class.
  const std::string monthly = "monthly totals account kind 2 ";
  const std::string sale =
      "amount 400, gross profit 200, net 400, inner tax 0, stored amount 400, gross profit 200, "
      "net 400, inner tax 0";
  struct Case {
    const char* name;
    // One SQL statement that puts a stored figure out of line. The changes to monthly totals name
    // the kind of breakdown but no month or key, which works because the single sale left one row
    // of each kind they touch. Where a figure is part of a sum in the same row, the change moves
    // the sum too: 1 more of receipts in a statement takes 1 off its carried and its new balance,
    // so that the statement still adds up by itself and is off just against the slips.
    std::string change;
    // The statement that brings the books back in line. Where it adds or subtracts it restores
    // whatever stood there. Where it writes a fixed value, as 0 for what was sold or 20000 for the
    // 2 shipped, it depends on what the helpers saved and must follow a change made there.
    std::string undo;
    // The whole report in the order the check gives it, including the areas that follow from the
    // change. With the shipped quantity raised from 2 to 3, the backlog should be 5 - 3 = 2 but 3
    // is stored, and the shipment lines still account for 2. An empty text marks a case that is
    // only searched for its area.
    std::string reported;
  };
  // Some cases change a master and leave the totals alone, as the check works the classes out anew
  // from the masters. With the class of partner 1001 moved from 201 to 202, the slips make 0 for
  // 201 and 400 for 202, while the stored rows say the opposite, so both are reported. Adding
  // 100000000 to a start date of the form yyyymmdd moves it 10000 years on, past the slip date
  // 20240515, and the partner is not found in its master. With the ordered quantity cut from 5 to
  // 1, the 2 shipped leave a backlog of 1 - 2 = -1.
  const std::vector<Case> cases = {
      {"stock", "UPDATE NZms SET NZmsZai = NZmsZai + 10000 WHERE NZmsNSmsmOldID = " + tea,
       "UPDATE NZms SET NZmsZai = NZmsZai - 10000 WHERE NZmsNSmsmOldID = " + tea,
       "stock product " + tea + " warehouse " + main + ": the slips make -4, stored -3\n"},
      {"order backlog", "UPDATE NZms SET NZmsJzan = 0 WHERE NZmsNSmsmOldID = " + pen,
       "UPDATE NZms SET NZmsJzan = 10000 WHERE NZmsNSmsmOldID = " + pen,
       "received backlog product " + pen + " warehouse " + main + ": the slips make 1, stored 0\n"},
      {"sold of an order line",
       "UPDATE NJucd SET NJucdRuikei = 10000 WHERE NJucdMkbn = 0 AND NJucdNHedID = " +
           std::to_string(orderId_),
       "UPDATE NJucd SET NJucdRuikei = 0",
       // What was sold is no longer in the backlog either.
       "received backlog product " + pen + " warehouse " + main +
           ": the slips make 0, stored 1\norder line sold order line 1 of order slip " +
           std::to_string(orderId_) + ": the slips make 0, stored 1\n"},
      {"monthly totals", "UPDATE NMon SET NMonXurig = NMonXurig + 10000 WHERE NMonDkbn = 10",
       "UPDATE NMon SET NMonXurig = NMonXurig - 10000 WHERE NMonDkbn = 10",
       "monthly totals account kind 2 partner 1001 month 202405: the slips make amount 400, gross "
       "profit 200, net 400, inner tax 0, stored amount 401, gross profit 200, net 400, inner "
       "tax 0\n"},
      {"journal slip left live", "UPDATE NDfh SET NDfhDfhID = 0 WHERE NDfhDkbn = 50",
       "UPDATE NDfh SET NDfhDfhID = 1 WHERE NDfhDkbn = 50",
       "journal link slip 1 of kind 50: the slips make a journal slip, stored none\n"
       "journal link journal slip 1: the slips make named by one live slip, stored named by 0\n"},
      {"ordered backlog",
       "UPDATE NZms SET NZmsHzan = NZmsHzan + 10000 WHERE NZmsNSmsmOldID = " + notebook,
       "UPDATE NZms SET NZmsHzan = NZmsHzan - 10000 WHERE NZmsNSmsmOldID = " + notebook,
       "ordered backlog product " + notebook + " warehouse " + main +
           ": the slips make 0, stored 1\n"},
      {"shipped of an order line",
       "UPDATE NJucd SET NJucdHaraiRuikei = 30000 WHERE NJucdID = " + shippedOrderLine,
       "UPDATE NJucd SET NJucdHaraiRuikei = 20000 WHERE NJucdID = " + shippedOrderLine,
       // What was shipped is no longer in the backlog either.
       "received backlog product " + notebook + " warehouse " + main +
           ": the slips make 2, stored 3\norder line shipped, not invoiced order line " +
           shippedOrderLine + " of order slip " + shippedOrder +
           ": the slips make 2, stored 3\norder line shipped, by its shipment lines order line " +
           shippedOrderLine + " of order slip " + shippedOrder + ": the slips make 2, stored 3\n"},
      {"in transit",
       "UPDATE NZms SET NZmsShip = NZmsShip + 10000 WHERE NZmsNSmsmOldID = " + notebook,
       "UPDATE NZms SET NZmsShip = NZmsShip - 10000 WHERE NZmsNSmsmOldID = " + notebook,
       "in transit product " + notebook + " warehouse " + main + ": the slips make 2, stored 3\n"},
      {"invoiced of a shipment line", "UPDATE NSykd SET NSykdRuikei = 10000",
       "UPDATE NSykd SET NSykdRuikei = 0",
       // What was invoiced is no longer in transit either, nor shipped and not invoiced of the
       // order line.
       "in transit product " + notebook + " warehouse " + main +
           ": the slips make 1, stored 2\norder line shipped, by its shipment lines order line " +
           shippedOrderLine + " of order slip " + shippedOrder +
           ": the slips make 1, stored 2\nshipment line invoiced shipment line " + shipmentLine +
           " of shipment slip " + shipment + ": the slips make 0, stored 1\n"},
      {"monthly totals of a product",
       "UPDATE NMon SET NMonXuris = NMonXuris + 10000 WHERE NMonDkbn = 20",
       "UPDATE NMon SET NMonXuris = NMonXuris - 10000 WHERE NMonDkbn = 20",
       monthly + "product " + tea +
           " month 202405: the slips make quantity 4, amount 400, gross profit 200, net 400, "
           "inner tax 0, stored quantity 5, amount 400, gross profit 200, net 400, inner tax 0\n"},
      {"monthly totals of a department",
       "UPDATE NMon SET NMonXuria = NMonXuria - 10000 WHERE NMonDkbn = 80",
       "UPDATE NMon SET NMonXuria = NMonXuria + 10000 WHERE NMonDkbn = 80",
       monthly + "department " + std::to_string(sample::kDepartmentSales) +
           " month 202405: the slips make amount 400, gross profit 200, net 400, inner tax 0, "
           "stored amount 400, gross profit 199, net 400, inner tax 0\n"},
      {"monthly totals of an employee",
       "UPDATE NMon SET NMonXurij = NMonXurij + 10000 WHERE NMonDkbn = 60",
       "UPDATE NMon SET NMonXurij = NMonXurij - 10000 WHERE NMonDkbn = 60",
       monthly + "employee " + std::to_string(sample::kEmployeeYamada) +
           " month 202405: the slips make amount 400, gross profit 200, net 400, inner tax 0, "
           "stored amount 400, gross profit 200, net 401, inner tax 0\n"},
      {"monthly totals of the company",
       "UPDATE NMon SET NMonXuriz = NMonXuriz + 10000 WHERE NMonDkbn = 0",
       "UPDATE NMon SET NMonXuriz = NMonXuriz - 10000 WHERE NMonDkbn = 0",
       monthly +
           "company month 202405: the slips make amount 400, gross profit 200, net 400, inner "
           "tax 0, stored amount 400, gross profit 200, net 400, inner tax 1\n"},
      {"monthly totals of a partner class",
       "UPDATE NMon SET NMonXurig = NMonXurig + 10000 WHERE NMonDkbn = 31",
       "UPDATE NMon SET NMonXurig = NMonXurig - 10000 WHERE NMonDkbn = 31",
       monthly +
           "partner class 1 201 month 202405: the slips make amount 400, gross profit 200, net "
           "400, inner tax 0, stored amount 401, gross profit 200, net 400, inner tax 0\n"},
      {"monthly totals of a billing partner class",
       "UPDATE NMon SET NMonXuria = NMonXuria + 10000 WHERE NMonDkbn = 34",
       "UPDATE NMon SET NMonXuria = NMonXuria - 10000 WHERE NMonDkbn = 34",
       monthly +
           "billing partner class 1 201 month 202405: the slips make amount 400, gross profit 200, "
           "net 400, inner tax 0, stored amount 400, gross profit 201, net 400, inner tax 0\n"},
      {"monthly totals of a product class",
       "UPDATE NMon SET NMonXuris = NMonXuris + 10000 WHERE NMonDkbn = 41",
       "UPDATE NMon SET NMonXuris = NMonXuris - 10000 WHERE NMonDkbn = 41",
       monthly + "product class 1 301 month 202405: the slips make quantity 4, amount 400, gross "
                 "profit 200, net 400, inner tax 0, stored quantity 5, amount 400, gross profit "
                 "200, net 400, inner tax 0\n"},
      {"monthly totals of a partner's employee",
       "UPDATE NMon SET NMonXurij = NMonXurij + 10000 WHERE NMonDkbn = 51",
       "UPDATE NMon SET NMonXurij = NMonXurij - 10000 WHERE NMonDkbn = 51",
       monthly +
           "partner's employee 1 month 202405: the slips make amount 400, gross profit 200, net "
           "400, inner tax 0, stored amount 400, gross profit 200, net 401, inner tax 0\n"},
      {"monthly totals of a billing partner's employee",
       "UPDATE NMon SET NMonXuriz = NMonXuriz + 10000 WHERE NMonDkbn = 52",
       "UPDATE NMon SET NMonXuriz = NMonXuriz - 10000 WHERE NMonDkbn = 52",
       monthly + "billing partner's employee 1 month 202405: the slips make amount 400, gross "
                 "profit 200, net 400, inner tax 0, stored amount 400, gross profit 200, net 400, "
                 "inner tax 1\n"},
      {"monthly totals of a partner's employee's department",
       "UPDATE NMon SET NMonXurig = NMonXurig + 10000 WHERE NMonDkbn = 71",
       "UPDATE NMon SET NMonXurig = NMonXurig - 10000 WHERE NMonDkbn = 71",
       monthly + "partner's employee's department 1 month 202405: the slips make amount 400, gross "
                 "profit 200, net 400, inner tax 0, stored amount 401, gross profit 200, net 400, "
                 "inner tax 0\n"},
      {"monthly totals of a billing partner's employee's department",
       "UPDATE NMon SET NMonXurig = NMonXurig + 10000 WHERE NMonDkbn = 72",
       "UPDATE NMon SET NMonXurig = NMonXurig - 10000 WHERE NMonDkbn = 72",
       monthly + "billing partner's employee's department 1 month 202405: the slips make amount "
                 "400, gross profit 200, net 400, inner tax 0, stored amount 401, gross profit "
                 "200, net 400, inner tax 0\n"},
      {"a partner's class changed in its master since",
       "UPDATE NTmsm SET NTmsmNEmsT1OldID = NTmsmNEmsT1OldID + 1 WHERE NTmsmOldID = 1001",
       "UPDATE NTmsm SET NTmsmNEmsT1OldID = NTmsmNEmsT1OldID - 1 WHERE NTmsmOldID = 1001",
       monthly +
           "partner class 1 201 month 202405: the slips make amount 0, gross profit 0, net 0, "
           "inner tax 0, stored amount 400, gross profit 200, net 400, inner tax 0\n" +
           monthly +
           "partner class 1 202 month 202405: the slips make amount 400, gross profit 200, net "
           "400, inner tax 0, stored amount 0, gross profit 0, net 0, inner tax 0\n" +
           monthly +
           "billing partner class 1 201 month 202405: the slips make amount 0, gross profit 0, net "
           "0, inner tax 0, stored amount 400, gross profit 200, net 400, inner tax 0\n" +
           monthly +
           "billing partner class 1 202 month 202405: the slips make amount 400, gross profit 200, "
           "net 400, inner tax 0, stored amount 0, gross profit 0, net 0, inner tax 0\n"},
      {"a partner not in its master at the slip date",
       "UPDATE NTmsm SET NTmsmRealStartDate = NTmsmRealStartDate + 100000000 WHERE NTmsmOldID = "
       "1001",
       "UPDATE NTmsm SET NTmsmRealStartDate = NTmsmRealStartDate - 100000000 WHERE NTmsmOldID = "
       "1001",
       "monthly totals slip 1: the slips make customer 1001 in its master at 20240515, stored "
       "none\n" +
           monthly +
           "partner class 1 201 month 202405: the slips make amount 0, gross profit 0, net 0, "
           "inner tax 0, stored amount 400, gross profit 200, net 400, inner tax 0\n" +
           monthly +
           "billing partner class 1 201 month 202405: the slips make amount 0, gross profit 0, net "
           "0, inner tax 0, stored amount 400, gross profit 200, net 400, inner tax 0\n" +
           monthly +
           "partner's employee 1 month 202405: the slips make amount 0, gross profit 0, net 0, "
           "inner tax 0, stored amount 400, gross profit 200, net 400, inner tax 0\n" +
           monthly +
           "billing partner's employee 1 month 202405: the slips make amount 0, gross profit 0, "
           "net 0, inner tax 0, stored amount 400, gross profit 200, net 400, inner tax 0\n" +
           monthly +
           "partner's employee's department 1 month 202405: the slips make amount 0, gross profit "
           "0, net 0, inner tax 0, stored amount 400, gross profit 200, net 400, inner tax 0\n" +
           monthly +
           "billing partner's employee's department 1 month 202405: the slips make amount 0, gross "
           "profit 0, net 0, inner tax 0, stored amount 400, gross profit 200, net 400, inner tax "
           "0\n"
           "statement sales of the period statement " +
           statement + " of kind 2 party " + std::to_string(sample::kCustomerTokyo) +
           " closing 20240531: the slips make 0, stored 400\n"},
      {"a product's class changed in its master since",
       "UPDATE NSmsm SET NSmsmNEmsS2OldID = NSmsmNEmsS2OldID + 7 WHERE NSmsmOldID = " + tea,
       "UPDATE NSmsm SET NSmsmNEmsS2OldID = NSmsmNEmsS2OldID - 7 WHERE NSmsmOldID = " + tea,
       monthly +
           "product class 2 0 month 202405: the slips make quantity 0, amount 0, gross profit 0, "
           "net 0, inner tax 0, stored quantity 4, amount 400, gross profit 200, net 400, inner "
           "tax 0\n" +
           monthly +
           "product class 2 7 month 202405: the slips make quantity 4, amount 400, gross profit "
           "200, net 400, inner tax 0, stored quantity 0, amount 0, gross profit 0, net 0, inner "
           "tax 0\n"},
      {"an employee's department changed in its master since",
       "UPDATE SEEntry SET SEEntrySoshikiOldID = SEEntrySoshikiOldID + 1",
       "UPDATE SEEntry SET SEEntrySoshikiOldID = SEEntrySoshikiOldID - 1",
       monthly +
           "partner's employee's department 1 month 202405: the slips make amount 0, gross profit "
           "0, net 0, inner tax 0, stored amount 400, gross profit 200, net 400, inner tax 0\n" +
           monthly +
           "partner's employee's department 2 month 202405: the slips make amount 400, gross "
           "profit 200, net 400, inner tax 0, stored amount 0, gross profit 0, net 0, inner tax "
           "0\n" +
           monthly +
           "billing partner's employee's department 1 month 202405: the slips make amount 0, gross "
           "profit 0, net 0, inner tax 0, stored amount 400, gross profit 200, net 400, inner tax "
           "0\n" +
           monthly +
           "billing partner's employee's department 2 month 202405: the slips make amount 400, "
           "gross profit 200, net 400, inner tax 0, stored amount 0, gross profit 0, net 0, inner "
           "tax 0\n"},
      {"a slip's tax", "UPDATE NDfh SET NDfhKingaku2 = 50000 WHERE NDfhDkbn = 50",
       "UPDATE NDfh SET NDfhKingaku2 = 0 WHERE NDfhDkbn = 50",
       "slip totals slip 1 of kind 50: the slips make amount 400, tax 0, included tax 0, stored "
       "amount 400, tax 5, included tax 0\n"
       "statement sales of the period statement " +
           statement + " of kind 2 party " + std::to_string(sample::kCustomerTokyo) +
           " closing 20240531: the slips make 405, stored 400\n"},
      {"a slip naming an order deleted", "UPDATE NDfh SET NDfhNJuchID = 999 WHERE NDfhDkbn = 50",
       "UPDATE NDfh SET NDfhNJuchID = 0 WHERE NDfhDkbn = 50",
       "slip link slip 1 of kind 50: the slips make order slip 999 of kind 80, stored no such "
       "order slip\n"},
      {"a line naming an order line deleted", "UPDATE NDf SET NDfNJucdID = 999 WHERE NDfDkbn = 50",
       "UPDATE NDf SET NDfNJucdID = 0 WHERE NDfDkbn = 50",
       "slip link line 1 of slip 1 of kind 50: the slips make order line 999, stored no such "
       "order line\n"},
      {"a shipment naming another order",
       "UPDATE NSykh SET NSykhNJuchID = " + std::to_string(orderId_),
       "UPDATE NSykh SET NSykhNJuchID = " + shippedOrder,
       "shipment link line " + shipmentLine + " of shipment slip " + shipment +
           ": the slips make order line " + shippedOrderLine +
           " of the slip's order, stored a line of order slip " + shippedOrder + "\n"},
      {"a shipment naming an order deleted", "UPDATE NSykh SET NSykhNJuchID = 999",
       "UPDATE NSykh SET NSykhNJuchID = " + shippedOrder,
       "shipment link shipment slip " + shipment +
           ": the slips make order slip 999 of kind 80, stored no such order slip\nshipment link "
           "line " +
           shipmentLine + " of shipment slip " + shipment + ": the slips make order line " +
           shippedOrderLine + " of the slip's order, stored a line of order slip " + shippedOrder +
           "\n"},
      {"an order without a number",
       "UPDATE NJuch SET NJuchDenno = 0 WHERE NJuchID = " + std::to_string(orderId_),
       "UPDATE NJuch SET NJuchDenno = 1 WHERE NJuchID = " + std::to_string(orderId_),
       "slip number order slip " + std::to_string(orderId_) +
           " of kind 80: the slips make a number from 1 to 99999999, stored 0\n"},
      {"an order's tax",
       "UPDATE NJuch SET NJuchKingaku2 = 50000 WHERE NJuchID = " + std::to_string(orderId_),
       "UPDATE NJuch SET NJuchKingaku2 = 0 WHERE NJuchID = " + std::to_string(orderId_),
       "order totals order slip " + std::to_string(orderId_) +
           " of kind 80: the slips make amount 100, tax 0, included tax 0, stored amount 100, tax "
           "5, included tax 0\n"},
      {"a shipment line's amount", "UPDATE NSykd SET NSykdKingaku = 10000",
       "UPDATE NSykd SET NSykdKingaku = 0",
       // Nothing of it invoiced yet, the line holds its amount in transit.
       "shipment line in transit shipment line " + shipmentLine + " of shipment slip " + shipment +
           ": the slips make 1, stored 0\n"
           "shipment totals shipment slip " +
           shipment +
           ": the slips make amount 1, tax 0, included tax 0, in transit 0, stored amount 0, tax "
           "0, included tax 0, in transit 0\nline profit shipment line " +
           shipmentLine + " of shipment slip " + shipment +
           ": the slips make gross profit 1, stored gross profit 0\n"},
      {"a shipment's amount in transit", "UPDATE NSykh SET NSykhKingaku4 = 30000",
       "UPDATE NSykh SET NSykhKingaku4 = 0",
       "shipment totals shipment slip " + shipment +
           ": the slips make amount 0, tax 0, included tax 0, in transit 0, stored amount 0, tax "
           "0, included tax 0, in transit 3\n"},
      {"arranged stock",
       "UPDATE NZms SET NZmsZai2 = NZmsZai2 + 10000 WHERE NZmsNSmsmOldID = " + board,
       "UPDATE NZms SET NZmsZai2 = NZmsZai2 - 10000 WHERE NZmsNSmsmOldID = " + board,
       "arranged stock product " + board + " warehouse " + main +
           ": the slips make 16, stored 17\n"},
      {"arranged backlog",
       "UPDATE NZms SET NZmsHzan2 = NZmsHzan2 - 10000 WHERE NZmsNSmsmOldID = " + board,
       "UPDATE NZms SET NZmsHzan2 = NZmsHzan2 + 10000 WHERE NZmsNSmsmOldID = " + board,
       "arranged backlog product " + board + " warehouse " + main +
           ": the slips make 4, stored 3\n"},
      {"an open order line holding more than ordered",
       "UPDATE NJucd SET NJucdSuryo = 10000 WHERE NJucdID = " + shippedOrderLine,
       "UPDATE NJucd SET NJucdSuryo = 50000 WHERE NJucdID = " + shippedOrderLine,
       // Its backlog would be below 0.
       "received backlog product " + notebook + " warehouse " + main +
           ": the slips make -1, stored 3\nopen order line beyond its quantity order line " +
           shippedOrderLine + " of order slip " + shippedOrder +
           ": the slips make at most 1, stored 0 sold, 2 shipped\n"},
      {"money not whole", "UPDATE NMon SET NMonXurig = NMonXurig + 5000 WHERE NMonDkbn = 10",
       "UPDATE NMon SET NMonXurig = NMonXurig - 5000 WHERE NMonDkbn = 10",
       monthly + "partner " + std::to_string(sample::kCustomerTokyo) +
           " month 202405: the slips make amount 400, gross profit 200, net 400, inner tax 0, "
           "stored amount 400.5, gross profit 200, net 400, inner tax 0\nmoney not whole monthly "
           "totals account kind 2 data kind 10 id " +
           std::to_string(sample::kCustomerTokyo) +
           " month 202405 NMonXurig: the slips make whole yen, stored 400.5\n"},
      {"a line's tax not whole",
       "UPDATE NDf SET NDfSotozei = NDfSotozei + 5000 WHERE NDfDkbn = 50 AND NDfMkbn = 0",
       "UPDATE NDf SET NDfSotozei = NDfSotozei - 5000 WHERE NDfDkbn = 50 AND NDfMkbn = 0",
       "money not whole line 1 of slip 1 NDfSotozei: the slips make whole yen, stored 0.5\n"},
      {"a balance carried over not whole",
       "INSERT INTO NZan (NZanDkbn, NZanMstOldID, NZanDate, NZanZan1, NZanZan2) VALUES (2, " +
           std::to_string(sample::kCustomerTokyo) + ", 20991231, 5000, 0)",
       "DELETE FROM NZan",
       "money not whole balance carried over kind 2 party " +
           std::to_string(sample::kCustomerTokyo) +
           " of 20991231 NZanZan1: the slips make whole yen, stored 0.5\n"},
      {"provisional shipment backlog",
       "UPDATE NZms SET NZmsKzan = 10000 WHERE NZmsNSmsmOldID = " + tea,
       "UPDATE NZms SET NZmsKzan = 0 WHERE NZmsNSmsmOldID = " + tea,
       "provisional shipment backlog product " + tea + " warehouse " + main +
           ": the slips make 0, stored 1\n"},
      {"a statement's new balance", "UPDATE NSst SET NSstZan = NSstZan + 10000 WHERE " + tokyo,
       "UPDATE NSst SET NSstZan = NSstZan - 10000 WHERE " + tokyo,
       "statement new balance statement " + statement + " of kind 2 party " +
           std::to_string(sample::kCustomerTokyo) +
           " closing 20240531: " + "the slips make 400, stored 401\n"},
      {"a statement's balance carried",
       "UPDATE NSst SET NSstKuri = NSstKuri + 10000, NSstZan = NSstZan + 10000 WHERE " + tokyo,
       "UPDATE NSst SET NSstKuri = NSstKuri - 10000, NSstZan = NSstZan - 10000 WHERE " + tokyo,
       "statement carried balance statement " + statement + " of kind 2 party " +
           std::to_string(sample::kCustomerTokyo) +
           " closing 20240531: " + "the slips make 0, stored 1\n"},
      {"a statement's tax", "UPDATE NSst SET NSstZei = NSstZei + 10000 WHERE " + tokyo,
       "UPDATE NSst SET NSstZei = NSstZei - 10000 WHERE " + tokyo,
       "statement sales statement " + statement + " of kind 2 party " +
           std::to_string(sample::kCustomerTokyo) +
           " closing 20240531: " + "the slips make 401, stored 400\n"},
      {"a statement's sales beside the slips of its period",
       "UPDATE NSst SET NSstUri = NSstUri + 10000, NSstKomi = NSstKomi + 10000, NSstZan = NSstZan "
       "+ 10000 WHERE " +
           tokyo,
       "UPDATE NSst SET NSstUri = NSstUri - 10000, NSstKomi = NSstKomi - 10000, NSstZan = NSstZan "
       "- 10000 WHERE " +
           tokyo,
       "statement sales of the period statement " + statement + " of kind 2 party " +
           std::to_string(sample::kCustomerTokyo) +
           " closing 20240531: the slips make 400, stored 401\n"},
      {"a statement's receipts beside the slips of its period",
       "UPDATE NSst SET NSstNyu = NSstNyu + 10000, NSstKuri = NSstKuri - 10000, NSstZan = NSstZan "
       "- 10000 WHERE " +
           tokyo,
       "UPDATE NSst SET NSstNyu = NSstNyu - 10000, NSstKuri = NSstKuri + 10000, NSstZan = NSstZan "
       "+ 10000 WHERE " +
           tokyo,
       "statement receipts of the period statement " + statement + " of kind 2 party " +
           std::to_string(sample::kCustomerTokyo) +
           " closing 20240531: the slips make 0, stored 1\n"},
      {"a statement of the month before whose new balance was not brought in",
       "INSERT INTO NSst (NSstID, NSstDkbn, NSstMstOldID, NSstFrom, NSstTo, NSstSei, NSstNyu, "
       "NSstNebiki, NSstKuri, NSstUri, NSstZei, NSstKomi, NSstZan) VALUES (999, 2, " +
           std::to_string(sample::kCustomerTokyo) +
           ", 20240401, 20240430, 0, 0, 0, 0, 10000, 0, 10000, 10000)",
       "DELETE FROM NSst WHERE NSstID = 999",
       "statement balance brought in statement " + statement + " of kind 2 party " +
           std::to_string(sample::kCustomerTokyo) +
           " closing 20240531: the slips make 1 (statement 999), stored 0\nstatement sales of the "
           "period statement 999 of kind 2 party " +
           std::to_string(sample::kCustomerTokyo) +
           " closing 20240430: the slips make 0, stored 1\n"},
      {"counter slip of a retired payment",
       "UPDATE NDfh SET NDfhConditionClass = 9 WHERE NDfhID = " + std::to_string(paymentId_),
       "UPDATE NDfh SET NDfhConditionClass = 1 WHERE NDfhID = " + std::to_string(paymentId_), ""},
  };
  // The cases run in one database without rebuilding it. The name in the trace tells which case a
  // difference belongs to, as the reports themselves do not.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Execute(c.change);
    const std::string found = BookDifferences();
    // The case without an expected text retires the payment while its counter slip stays live. It
    // requires just that the area "offset link" turns up, and prints the whole report if it does
    // not.
    if (!c.reported.empty())
      EXPECT_EQ(found, c.reported);
    else
      EXPECT_NE(found.find("offset link"), std::string::npos) << found;
    // The comparisons above are not fatal, so the undo runs even after a wrong report and the next
    // case still starts from books in line. The check after it catches an undo that does not match
    // its change.
    Execute(c.undo);
    EXPECT_EQ(BookDifferences(), "");
  }
}

// A sales slip taxed per line (tea at the reduced 8 %, notebooks at 10 %, each with its tax line),
// an order received of pens and the shipment of notebooks, as the screens hand them over: the
// books add up. Each line's tax code, rate or gross profit put out of line, and a tax line that
// no longer carries its lines' tax, is reported with what the product, the slip date and the
// line's figures make of it.
TEST_F(BookCheck, ALinesTaxOrProfitAndATaxLineOutOfLineAreReported) {
  // The slip has goods at two rates, so that a line can move from one tax group to the other. The
  // amounts are 4 x 100 = 400 for the tea and 3 x 150 = 450 for the notebooks.
  ClientSlip sales = SalesSideSlip(50, sample::kCustomerTokyo);
  sales.header->MoveFirst();
  Set(*sales.header, "NDfhTax", Variant(int16_t{3}));
  sales.header->Update();
  AddGoods(sales, {sample::kProductTea, sample::kWarehouseMain, 4, 100});
  // AddGoods leaves the line it added as the current record, so the tax has to be set before the
  // next line is added. 8 % of the 400 for tea is 32.
  Set(*sales.lines, "NDfSotozei", Variant(Currency::Int(32)));
  sales.lines->Update();
  AddGoods(sales, {sample::kProductNotebook, sample::kWarehouseMain, 3, 150});
  // 10 % of the 450 for notebooks is 45. Together with the 32 for the tea the header holds a tax
  // of 77, the 770000 that the undo statements write back.
  Set(*sales.lines, "NDfSotozei", Variant(Currency::Int(45)));
  sales.lines->Update();
  // Each tax line repeats the sum of its rate, here that of a single goods line. The product
  // passed in stands for its rate: the line added for tea is later found by the rate 800.
  AddTaxLine(sales, sample::kProductTea, Currency::Int(32));
  AddTaxLine(sales, sample::kProductNotebook, Currency::Int(45));
  int32_t id = 0;
  ASSERT_EQ(fronts().InsertSlip(50, sales, id), com::S_OK) << LastError();
  ShipSomeNotebooks();
  // The fatal check stops the test when the slip as entered does not add up, since each report
  // below would then carry that difference too.
  ASSERT_EQ(BookDifferences(), "");
  const std::string slip = std::to_string(id);
  // Line kind 0 picks the goods line; tax lines have the kind 7. The id is read back because the
  // reports name a line of a slip by it.
  const std::string tea = Value("SELECT NDfID FROM NDf WHERE NDfMkbn = 0 AND NDfNSmsmOldID = " +
                                std::to_string(sample::kProductTea) + " AND NDfNHedID = " + slip)
                              .ToText();
  const std::string teaLine = "line " + tea + " of slip " + slip + " of kind 50";
  const std::string ofTea = " WHERE NDfID = " + tea;
  // Rates are stored in ten-thousandths, so 800 is the 0.08 of the reports. This condition finds
  // the tax line just as long as its rate is 800.
  const std::string ofTeaTax = " WHERE NDfMkbn = 7 AND NDfTaxRate = 800 AND NDfNHedID = " + slip;
  // The id of the same tax line, read before a case runs. The case that moves the tea to 10 % also
  // changes the rate of the tax line, and its undo could not find the line by the rate 800 any
  // more.
  const std::string teaTaxLine =
      " WHERE NDfID = " + Value("SELECT NDfID FROM NDf" + ofTeaTax).ToText();
  const std::string orderLine = std::to_string(shippedOrderLine_);
  const std::string shippedOrder = std::to_string(shippedOrderId_);
  struct Case {
    const char* name;
    // One or two statements. Where the tax of a tax line changes, the header's tax is moved with
    // it, so that the slip totals stay in line and the report holds nothing but the line at issue.
    // For a tax line put down from 32 to 31 the header goes from 77 to 76.
    std::string change;
    // The undo writes the values as first saved, 32 for the tea's tax and 77 for the header's. The
    // gross profit of the order line can be restored from its amount because the two are equal
    // here, both 500.
    std::string undo;
    // The whole report. Unlike in the test before, an empty text here means that no difference may
    // be found, as for the code the clerk chose.
    std::string reported;
  };
  // With the tea's rate set to 10 % and its tax left at 32, the line should hold 40. Its 32 now
  // counts in the other group, which makes 32 + 45 = 77 against a tax line of 45, while the tax
  // line at 8 % is left with 32 and no goods. In the clerk's case the tea carries 40, its tax line
  // the same and the header 40 + 45 = 85, so nothing is off. The tax line added to the order holds
  // 70 and a remainder of 0.5, where 10 % of its 500 makes 50.
  const std::vector<Case> cases = {
      {"a line's rate", "UPDATE NDf SET NDfTaxRate = 1000" + ofTea,
       "UPDATE NDf SET NDfTaxRate = 800" + ofTea,
       // The line moves to the 10 % group, leaving its tax line without lines.
       "line tax " + teaLine +
           ": the slips make code 15 or 18, rate 0.08, stored code 18, rate 0.1\nline tax " +
           teaLine +
           ": the slips make outer tax and remainder 40, stored outer tax and remainder 32\n"
           "tax lines rate 0.08 kind 2 of slip " +
           slip +
           " of kind 50: the slips make tax 0 (no lines), stored tax 32, remainder 0\n"
           "tax lines rate 0.1 kind 2 of slip " +
           slip + " of kind 50: the slips make tax 77, stored tax 45, remainder 0\n"},
      {"a line's code", "UPDATE NDf SET NDfTaxCode = '10'" + ofTea,
       "UPDATE NDf SET NDfTaxCode = '18'" + ofTea,
       "line tax " + teaLine +
           ": the slips make code 15 or 18, rate 0.08, stored code 10, rate 0.08\n"},
      {"a line without its code", "UPDATE NDf SET NDfTaxCode = ''" + ofTea,
       "UPDATE NDf SET NDfTaxCode = '18'" + ofTea,
       "line tax " + teaLine +
           ": the slips make code 15 or 18, rate 0.08, stored code (none), rate 0.08\n"
           "tax lines rate 0.08 kind 0 of slip " +
           slip +
           " of kind 50: the slips make tax 32, stored tax 0, remainder 0 (no tax line)\n"
           "tax lines rate 0.08 kind 2 of slip " +
           slip + " of kind 50: the slips make tax 0 (no lines), stored tax 32, remainder 0\n"},
      {"a shipment line's gross profit",
       "UPDATE NSykd SET NSykdArari = 10000 WHERE NSykdID = " + std::to_string(shipmentLine_),
       "UPDATE NSykd SET NSykdArari = 0 WHERE NSykdID = " + std::to_string(shipmentLine_),
       "line profit shipment line " + std::to_string(shipmentLine_) + " of shipment slip " +
           std::to_string(shipmentId_) +
           ": the slips make gross profit 0, stored gross profit 1\n"},
      {"an order line's gross profit",
       "UPDATE NJucd SET NJucdArari = 0 WHERE NJucdID = " + orderLine,
       "UPDATE NJucd SET NJucdArari = NJucdKingaku WHERE NJucdID = " + orderLine,
       "line profit order line " + orderLine + " of order slip " + std::to_string(shippedOrderId_) +
           ": the slips make gross profit 500, stored gross profit 0\n"},
      {"a shipment line's rate",
       "UPDATE NSykd SET NSykdTaxRate = 800 WHERE NSykdID = " + std::to_string(shipmentLine_),
       "UPDATE NSykd SET NSykdTaxRate = 1000 WHERE NSykdID = " + std::to_string(shipmentLine_),
       "line tax shipment line " + std::to_string(shipmentLine_) + " of shipment slip " +
           std::to_string(shipmentId_) +
           ": the slips make code 14 or 10, rate 0.1, stored code 10, rate 0.08\n"},
      // The clerk chose 14 (課税売上10%, a code the screens make) for the tea: at 10 %, with its
      // tax and the tax line of its rate, as the screen takes it, the books add up.
      {"a code the clerk chose at its rate",
       "UPDATE NDf SET NDfTaxCode = '14', NDfTaxRate = 1000, NDfSotozei = 400000" + ofTea + "; " +
           "UPDATE NDf SET NDfTaxCode = '14', NDfTaxRate = 1000, NDfSotozei = 400000" + teaTaxLine +
           "; UPDATE NDfh SET NDfhKingaku2 = 850000 WHERE NDfhID = " + slip,
       "UPDATE NDf SET NDfTaxCode = '18', NDfTaxRate = 800, NDfSotozei = 320000" + ofTea + "; " +
           "UPDATE NDf SET NDfTaxCode = '18', NDfTaxRate = 800, NDfSotozei = 320000" + teaTaxLine +
           "; UPDATE NDfh SET NDfhKingaku2 = 770000 WHERE NDfhID = " + slip,
       ""},
      // The header's tax follows, so only the tax line is out of line with its lines.
      {"a tax line",
       "UPDATE NDf SET NDfSotozei = 310000" + ofTeaTax +
           "; UPDATE NDfh SET NDfhKingaku2 = 760000 WHERE NDfhID = " + slip,
       "UPDATE NDf SET NDfSotozei = 320000" + ofTeaTax +
           "; UPDATE NDfh SET NDfhKingaku2 = 770000 WHERE NDfhID = " + slip,
       "tax lines rate 0.08 kind 2 of slip " + slip +
           " of kind 50: the slips make tax 32, stored tax 31, remainder 0\n"},
      // The order of notebooks is taxed per invoice: it may leave its tax to the statement, but
      // a tax line it holds carries its lines' tax (the header's tax follows it here).
      {"an order's tax line",
       "INSERT INTO NJucd (NJucdID, NJucdDkbn, NJucdNHedID, NJucdEda, NJucdMkbn, NJucdKomi, "
       "NJucdTaxCode, NJucdTaxRate, NJucdSotozei, NJucdHasu) VALUES (9999, 80, " +
           shippedOrder +
           ", 10001, 7, 0, '10', 1000, 700000, 5000); UPDATE NJuch SET "
           "NJuchKingaku2 = 700000 WHERE NJuchID = " +
           shippedOrder,
       "DELETE FROM NJucd WHERE NJucdID = 9999; UPDATE NJuch SET NJuchKingaku2 = 0 WHERE "
       "NJuchID = " +
           shippedOrder,
       "tax lines rate 0.1 kind 2 of order slip " + shippedOrder +
           ": the slips make tax 50, stored tax 70, remainder 0.5\n"},
  };
  // A change or its undo may be two statements, separated by "; ".
  const auto run = [](const std::string& statements) {
    // Runs the statements one after the other, so the second sees what the first changed. An empty
    // text runs nothing. The text is cut wherever the separator stands, so a quoted value in a
    // statement must not contain a semicolon followed by a blank.
    for (size_t from = 0; from < statements.size();) {
      const size_t end = statements.find("; ", from);
      // Without a further separator the length passed is npos, and substr then takes the rest of
      // the text. Otherwise the length is the distance from the start of the statement, as substr
      // takes a count and not an end position.
      Execute(statements.substr(from, end == std::string::npos ? end : end - from));
      // Two characters are skipped, the semicolon and the blank. After the last statement the
      // position is set to the size of the text, which ends the loop. For "A; B" it goes from 0 to
      // 3 and then to 4.
      from = end == std::string::npos ? statements.size() : end + 2;
    }
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    run(c.change);
    // The comparison covers the cases with an empty text as well, and does not stop the test, so
    // that the undo below is still run.
    EXPECT_EQ(BookDifferences(), c.reported);
    run(c.undo);
    EXPECT_EQ(BookDifferences(), "");
  }
}

// A statement waits to be made again once a slip of its period came, changed or was taken back
// since it billed them (the slip's billing mark): it is not held against the slips until then,
// and is again as soon as every slip of its period is as billed.
// What a clerk would miss first, each put out of line by hand where no sum shows it, is named in
// its area, and the books add up again once it is put back: an offset's counter slip of another
// amount or partner than its offset line, a shipment line's done flag, what it holds in transit
// (its header moved with it) and its outside tax, an arrangement slip's own quantity (which a
// receipt by arrangement consumed its materials by), a slip number given twice in its series (on a
// site whose unique index an earlier build did not make), a money value off by less than a
// ten-thousandth.
TEST_F(BookCheck, WhatNoSumShowsIsNamed) {
  // Both helpers are needed: the payment for its counter slip, the shipment for its line, and the
  // two orders of kind 80 so that one can be given the number of the other.
  SaveSomeSlips();
  ShipSomeNotebooks();
  // An arrangement of 2 kits taking 10 boards a kit (20 planned), 4 of them ordered, and a
  // purchase slip receiving 1 kit by arrangement, which consumed 10 boards.
  ClientSlip arrangement;
  ASSERT_EQ(nuvschema::MakeEmptyRecordset("HanTehaiResult", arrangement.header), com::S_OK);
  ASSERT_EQ(nuvschema::MakeEmptyRecordset("HanTehaidNJuchID", arrangement.lines), com::S_OK);
  host::AddArrangementHeader(*arrangement.header, 2);
  int32_t number = 0;
  ASSERT_EQ(fronts().orders().GetNDenno(85, com::VARIANT_TRUE, &number), com::S_OK);
  // The 20 boards planned are for both kits, and 4 of them are ordered. The quantity per kit is
  // not among these arguments and is set on the line next.
  host::AddArrangementLine(*arrangement.lines, 20, 4, number);
  // 10 boards a kit agree with the 20 planned for 2 kits. The value goes to the line just added,
  // which is still the current record, so this must come before the cursors are moved back.
  arrangement.lines->SetValue("HanTehaidSuryo3", Variant(Currency::Int(10)));
  arrangement.lines->Update();
  arrangement.header->MoveFirst();
  arrangement.lines->MoveFirst();
  int32_t arranged = 0;
  ASSERT_EQ(OtherFronts().InsertArrangement(arrangement, arranged), com::S_OK) << LastError();
  ClientSlip receipt = SalesSideSlip(10, sample::kSupplierHokkaido);
  receipt.header->MoveFirst();
  // The receipt names the arrangement slip itself and no order line. What it takes in is the
  // finished kit, and saving it books the boards used for that kit on the purchase order of the
  // arrangement.
  receipt.header->SetValue("NDfhHoho", Variant(int16_t{1}));
  receipt.header->SetValue("NDfhNMithID", Variant(arranged));
  receipt.header->Update();
  AddGoods(receipt, {sample::kProductKit, sample::kWarehouseMain, 1, 1000});
  int32_t received = 0;
  ASSERT_EQ(fronts().InsertSlip(10, receipt, received), com::S_OK) << LastError();
  // The inner query finds the purchase order that saving the arrangement made, which points back
  // to the slip through NJuchNMithID. The outer one takes its line, the one for the boards.
  const std::string material =
      std::to_string(Value("SELECT NJucdID FROM NJucd WHERE NJucdNHedID = (SELECT NJuchID FROM "
                           "NJuch WHERE NJuchNMithID = " +
                           std::to_string(arranged) + ")")
                         .ToI4());
  // Makes sure that the receipt did consume material: 1 kit at 10 boards. Had it consumed nothing,
  // changing the quantity of the arrangement slip below would have no consumption to disagree
  // with.
  ASSERT_EQ(Value("SELECT NJucdHaraiRuikei FROM NJucd WHERE NJucdID = " + material).ToText(), "10");
  ASSERT_EQ(BookDifferences(), "");

  // On a payment with an offset, NDfhNMithID holds the id of the counter slip. On the receipt
  // above the same column holds an arrangement slip, so its meaning depends on the slip it is read
  // from.
  const std::string counter = std::to_string(
      Value("SELECT NDfhNMithID FROM NDfh WHERE NDfhID = " + std::to_string(paymentId_)).ToI4());
  const std::string payment = std::to_string(paymentId_);
  const std::string osaka = std::to_string(sample::kCustomerOsaka);
  const std::string shipment = std::to_string(shipmentId_);
  const std::string shipmentLine = std::to_string(shipmentLine_);
  // Reads a slip number as it is stored, for use in SQL text. Both numbers have to be taken before
  // the cases run: the first is given to the second order as well, and the second is needed to put
  // that order back.
  const auto numberOf = [](int32_t order) {
    return Value("SELECT NJuchDenno FROM NJuch WHERE NJuchID = " + std::to_string(order)).ToText();
  };
  const std::string orderNumber = numberOf(orderId_);
  const std::string shippedNumber = numberOf(shippedOrderId_);
  struct Case {
    const char* name;
    // Statements run in this order. The amount of the counter slip is raised on its header and its
    // line together, from 300 to 301, so that the slip adds up by itself and is off just against
    // the offset line of the payment.
    std::vector<std::string> change;
    // Run in the order given, not backwards, which works because the statements of one list do not
    // depend on each other.
    std::vector<std::string> undo;
    // A part of the report that must occur in it, not the whole. Some of these texts stop short of
    // the figures that follow, and areas reported besides it do not fail the case.
    std::string named;
  };
  // The number given twice needs its unique index dropped first, as the database would refuse the
  // second number otherwise. The undo gives the order its own number back but does not make the
  // index again, so cases after it run without it. Keep a case that depends on the index before
  // this one. The outside tax of 1 set on the shipment line makes 1 in transit, because nothing of
  // the line is invoiced yet.
  std::vector<Case> cases = {
      {"the counter slip's amount",
       {"UPDATE NDfh SET NDfhKingaku1 = NDfhKingaku1 + 10000 WHERE NDfhID = " + counter,
        "UPDATE NDf SET NDfKingaku = NDfKingaku + 10000 WHERE NDfNHedID = " + counter},
       {"UPDATE NDfh SET NDfhKingaku1 = NDfhKingaku1 - 10000 WHERE NDfhID = " + counter,
        "UPDATE NDf SET NDfKingaku = NDfKingaku - 10000 WHERE NDfNHedID = " + counter},
       "offset counter slip slip " + counter + " of kind 60 made by slip " + payment +
           ": the slips make amount 300, partner " + osaka + ", stored amount 301, partner " +
           osaka + "\n"},
      {"the counter slip's partner",
       {"UPDATE NDfh SET NDfhLink1OldID = " + std::to_string(sample::kCustomerTokyo) +
        " WHERE NDfhID = " + counter},
       {"UPDATE NDfh SET NDfhLink1OldID = " + osaka + " WHERE NDfhID = " + counter},
       "offset counter slip slip " + counter + " of kind 60 made by slip " + payment +
           ": the slips make amount 300, partner " + osaka + ", stored amount 300, partner " +
           std::to_string(sample::kCustomerTokyo) + "\n"},
      {"a shipment line's done flag",
       {"UPDATE NSykd SET NSykdSumiFlg = 1 WHERE NSykdID = " + shipmentLine},
       {"UPDATE NSykd SET NSykdSumiFlg = 0 WHERE NSykdID = " + shipmentLine},
       "shipment line done shipment line " + shipmentLine + " of shipment slip " + shipment +
           ": the slips make 0 (0 invoiced, 0 cancelled of 2), stored 1\n"},
      {"a shipment line's amount in transit, with its header's",
       {"UPDATE NSykd SET NSykdSekisouGaku = 10000 WHERE NSykdID = " + shipmentLine,
        "UPDATE NSykh SET NSykhKingaku4 = 10000 WHERE NSykhID = " + shipment},
       {"UPDATE NSykd SET NSykdSekisouGaku = 0 WHERE NSykdID = " + shipmentLine,
        "UPDATE NSykh SET NSykhKingaku4 = 0 WHERE NSykhID = " + shipment},
       "shipment line in transit shipment line " + shipmentLine + " of shipment slip " + shipment +
           ": the slips make 0, stored 1\n"},
      {"a shipment goods line's outside tax",
       {"UPDATE NSykd SET NSykdSotozei = 10000 WHERE NSykdID = " + shipmentLine},
       {"UPDATE NSykd SET NSykdSotozei = 0 WHERE NSykdID = " + shipmentLine},
       // Nothing of it invoiced yet, the line holds its amount and outside tax in transit.
       "shipment line in transit shipment line " + shipmentLine + " of shipment slip " + shipment +
           ": the slips make 1, stored 0\n"},
      {"an arrangement slip's own quantity",
       {"UPDATE HanTehai SET HanTehaiSuryo = 30000 WHERE HanTehaiID = " + std::to_string(arranged)},
       {"UPDATE HanTehai SET HanTehaiSuryo = 20000 WHERE HanTehaiID = " + std::to_string(arranged)},
       "material consumed order line " + material + " of order slip "},
      {"a number given twice",
       {"DROP INDEX NJuch_LiveNumber", "UPDATE NJuch SET NJuchDenno = " + orderNumber +
                                           " WHERE NJuchID = " + std::to_string(shippedOrderId_)},
       {"UPDATE NJuch SET NJuchDenno = " + shippedNumber +
        " WHERE NJuchID = " + std::to_string(shippedOrderId_)},
       "slip number given twice order slips of kind 80 number "},
  };
  // Added only when no PostgreSQL test database is named. Adding 0.5 to the stored number is half
  // a ten-thousandth, and the cast to an integer drops the fraction again, so 3000000.5 goes back
  // to 3000000. The case table is not const because of this addition.
  if (nuvo_test::TestDatabase().empty()) {
    // A PostgreSQL money column holds whole ten-thousandths only.
    cases.push_back(
        {"a money value off by less than a ten-thousandth",
         {"UPDATE NDfh SET NDfhKingaku1 = NDfhKingaku1 + 0.5 WHERE NDfhID = " + payment},
         {"UPDATE NDfh SET NDfhKingaku1 = CAST(NDfhKingaku1 AS INTEGER) WHERE NDfhID = " + payment},
         "money off its ten-thousandths NDfh.NDfhKingaku1 " + payment +
             ": the slips make whole ten-thousandths, stored "});
  }
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (const std::string& sql : c.change)
      Execute(sql);
    // The report is taken once and kept, so that the text searched is also the one printed on
    // failure, and so that it is read before the undo changes the books.
    const std::string found = BookDifferences();
    EXPECT_NE(found.find(c.named), std::string::npos) << found;
    for (const std::string& sql : c.undo)
      Execute(sql);
    EXPECT_EQ(BookDifferences(), "");
  }
}

// Shows that the check of a statement against its slips follows the billing mark of the slips. The
// statement is put out of line once and stays so to the end, and just the mark changes. A report
// that goes away and comes back can then be due to nothing else.
TEST_F(BookCheck, AStatementIsHeldAgainstItsSlipsOnlyWhileTheyAreAsBilled) {
  const std::string tokyo =
      "NSstDkbn = 2 AND NSstMstOldID = " + std::to_string(sample::kCustomerTokyo);
  // Selects the live sale to Tokyo by kind, condition class and partner. It is the slip the
  // statement billed, and its mark is the one the test changes.
  const std::string slip = "NDfhDkbn = 50 AND NDfhConditionClass = 1 AND NDfhLink1OldID = " +
                           std::to_string(sample::kCustomerTokyo);
  SaveSomeSlips();
  ASSERT_EQ(OtherFronts().MakeStatements(2), com::S_OK) << LastError();
  ASSERT_EQ(BookDifferences(), "");
  // Sales, sales with tax and new balance go up by 1 together. The sums inside the statement still
  // hold, so the difference is found just by comparing its sales with the slips, which make 400
  // against a stored 401.
  Execute(
      "UPDATE NSst SET NSstUri = NSstUri + 10000, NSstKomi = NSstKomi + 10000, NSstZan = "
      "NSstZan + 10000 WHERE " +
      tokyo);
  EXPECT_NE(BookDifferences().find("statement sales of the period"), std::string::npos);
  // Both values other than 1 are tried, as either one means that the statement no longer stands
  // for the slip as it is now. While the mark has one of them, the report must be empty although
  // the statement is still off by 1.
  for (const int flag : {0, 2}) {
    SCOPED_TRACE(flag);
    Execute("UPDATE NDfh SET NDfhRequestFlg = " + std::to_string(flag) + " WHERE " + slip);
    EXPECT_EQ(BookDifferences(), "");
    // The mark goes back to 1 after each value, so the second round starts from a billed slip like
    // the first, and the check after the loop sees the slip as billed.
    Execute("UPDATE NDfh SET NDfhRequestFlg = 1 WHERE " + slip);
  }
  // The difference is reported again without the statement having been touched. This proves that
  // the silence in the loop came from the mark and not from a statement that had been put right.
  EXPECT_NE(BookDifferences().find("statement sales of the period"), std::string::npos);
}

// A party's first statement starts from the balances carried over and the slips since, archived
// ones too, and the archived slips of its period count as the live ones: the statement the server
// makes over them adds up, and its balance brought in put out of line by hand is reported under
// the statement.
TEST_F(BookCheck, AFirstStatementBringsInTheBalancesCarriedOverAndTheSlipsSince) {
  // The one live slip, a sale of 400 that stays for the whole test and falls into the period
  // closing 20240531. It belongs to the period's sales and so never to the balance brought in,
  // which the cases build from other rows.
  ClientSlip sales = SalesSideSlip(50, sample::kCustomerTokyo);
  AddGoods(sales, {sample::kProductTea, sample::kWarehouseMain, 4, 100});
  int32_t id = 0;
  ASSERT_EQ(fronts().InsertSlip(50, sales, id), com::S_OK) << LastError();
  // Builds the statement that inserts a balance carried over but does not run it. The amounts are
  // in whole yen and are multiplied by 10000 as int, so they must stay within 214748; the largest
  // used here is 9000.
  const auto balance = [](int kind, int32_t party, int32_t day, int zan1, int zan2 = 0) {
    return "INSERT INTO NZan (NZanDkbn, NZanMstOldID, NZanDate, NZanZan1, NZanZan2) VALUES (" +
           std::to_string(kind) + ", " + std::to_string(party) + ", " + std::to_string(day) + ", " +
           std::to_string(zan1 * 10000) + ", " + std::to_string(zan2 * 10000) + ")";
  };
  // The ids of archived slips are counted from here, far above the small ids of the slips saved
  // through the fronts. The count goes on over the cases and is not set back when their rows are
  // deleted.
  int32_t archived = 900000;
  // Builds the insert for an archived slip, with the sales day and the billing day given apart. A
  // tax adjustment is passed as an amount of 0 with its tax and a denku of 7. The new id also
  // serves as the old id and the slip number, so the archived rows differ in all three. The lambda
  // changes the counter it captures by reference, so each call gives another slip.
  const auto archive = [&](int kind, int32_t party, int32_t sold, int32_t billed, int amount,
                           int tax = 0, int denku = 0) {
    ++archived;
    return "INSERT INTO OldNDfh (NDfhID, NDfhOldID, NDfhDkbn, NDfhDenku, NDfhDenno, "
           "NDfhConditionClass, NDfhLink1OldID, NDfhYmd1, NDfhYmd2, NDfhKingaku1, NDfhKingaku2, "
           "NDfhKingaku3) VALUES (" +
           std::to_string(archived) + ", " + std::to_string(archived) + ", " +
           std::to_string(kind) + ", " + std::to_string(denku) + ", " + std::to_string(archived) +
           ", 1, " + std::to_string(party) + ", " + std::to_string(sold) + ", " +
           std::to_string(billed) + ", " + std::to_string(amount * 10000) + ", " +
           std::to_string(tax * 10000) + ", 0)";
  };
  const int32_t tokyo = sample::kCustomerTokyo;
  const int32_t osaka = sample::kCustomerOsaka;
  struct Case {
    const char* name;
    // Statements already built when the table is initialised, and run in the order given just
    // before the statements are made. They can therefore be run once only, as the ids are fixed in
    // the text.
    std::vector<std::string> rows;
    int16_t kind;
    // The party whose statement is read, which need not be the one the rows name. The balances of
    // Nagoya come in under Osaka, and those of the supplier in Kobe under the one in Kyushu.
    int32_t party;
    // Whole yen: the balance, plus sales with tax, less receipts. The archived sale and adjustment
    // make 5000 + 1000 + 100 + 7 = 6107. Osaka and Nagoya make 2000 + 3000 + 500 + 50 = 5550.
    // Without a balance carried over, 1100 - 600 = 500 remain. The supplier has 4000 + 500 in its
    // two balances, buys for 1100 and is paid 300, which leaves 5300.
    const char* carriedIn;  // what the statement brings in
    // The words in brackets of the report: the day of the balances used, or that there were none.
    // They show which carry-over day was taken when a party has several.
    const char* from;       // what the check names it after
  };
  // The day a slip was sold decides whether it follows the balances, not the day it was billed.
  // Sold on 20240325 and billed on 20240405, a sale is already in the balance of 20240331 and adds
  // nothing. A slip dated on the carry-over day itself is in it too. Of several balances of the
  // account the latest counts, and a balance of kind 0 does not move the day for a statement of
  // kind 2. Archived slips of May belong to the period itself and leave the 5000 brought in as it
  // is.
  const std::vector<Case> cases = {
      {"a balance carried over",
       {balance(2, tokyo, 20240331, 5000)},
       2,
       tokyo,
       "5000",
       "balances of 20240331"},
      {"an archived sale and tax adjustment billed after the carry-over day",
       {balance(2, tokyo, 20240331, 5000), archive(50, tokyo, 20240410, 20240420, 1000, 100),
        archive(50, tokyo, 20240420, 20240420, 0, 7, 7)},
       2,
       tokyo,
       "6107",
       "balances of 20240331"},
      {"an archived sale sold by the carry-over day, billed after it",
       {balance(2, tokyo, 20240331, 5000), archive(50, tokyo, 20240325, 20240405, 1000, 100)},
       2,
       tokyo,
       "5000",
       "balances of 20240331"},
      {"an archived receipt after the carry-over day",
       {balance(2, tokyo, 20240331, 5000), archive(60, tokyo, 20240415, 20240415, 700)},
       2,
       tokyo,
       "4300",
       "balances of 20240331"},
      {"only the latest balances and the slips after them",
       {balance(2, tokyo, 20240229, 9000), balance(2, tokyo, 20240331, 5000),
        balance(0, tokyo, 20240415, 800), archive(50, tokyo, 20240310, 20240310, 1000, 100),
        archive(60, tokyo, 20240331, 20240331, 300)},
       2,
       tokyo,
       "5000",
       "balances of 20240331"},
      {"the balances of the customers billed through the party",
       {balance(2, osaka, 20240331, 2000), balance(2, sample::kCustomerNagoya, 20240331, 3000),
        archive(50, sample::kCustomerNagoya, 20240402, 20240402, 500, 50)},
       2,
       osaka,
       "5550",
       "balances of 20240331"},
      {"an archived sale and receipt of the period itself",
       {balance(2, tokyo, 20240331, 5000), archive(50, tokyo, 20240510, 20240510, 1000),
        archive(60, tokyo, 20240512, 20240512, 300)},
       2,
       tokyo,
       "5000",
       "balances of 20240331"},
      {"archived slips without a balance carried over",
       {archive(50, tokyo, 20240410, 20240420, 1000, 100),
        archive(60, tokyo, 20240415, 20240415, 600)},
       2,
       tokyo,
       "500",
       "no balance carried over"},
      {"a supplier's balances of both accounts and the slips since",
       {balance(0, sample::kSupplierKobe, 20240331, 4000, 500),
        archive(10, sample::kSupplierKobe, 20240410, 20240420, 1000, 100),
        archive(20, sample::kSupplierKobe, 20240412, 20240412, 300)},
       0,
       sample::kSupplierKyushu,
       "5300",
       "balances of 20240331"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The rows have to be there before the statements are made, as the balance brought in is
    // worked out and stored at that moment.
    for (const std::string& row : c.rows)
      Execute(row);
    ASSERT_EQ(OtherFronts().MakeStatements(c.kind), com::S_OK) << LastError();
    const std::string statement =
        "NSstDkbn = " + std::to_string(c.kind) + " AND NSstMstOldID = " + std::to_string(c.party);
    // Holds the statement against a figure written out in the case. The book check alone would not
    // do: if it and the server worked the balance out in the same wrong way, they would agree and
    // report nothing.
    EXPECT_EQ(Value("SELECT NSstSei FROM NSst WHERE " + statement).ToCy(),
              Currency::Text(c.carriedIn));
    EXPECT_EQ(BookDifferences(), "");
    // Each case makes its statement anew, so the id is read again for every case and not kept from
    // the one before.
    const std::string id =
        std::to_string(Value("SELECT NSstID FROM NSst WHERE " + statement).ToI4());
    // The balance brought in, the carried balance and the new balance go up by 1 together. The
    // statement still adds up by itself, and what is reported is the balance brought in and
    // nothing that follows from it.
    Execute(
        "UPDATE NSst SET NSstSei = NSstSei + 10000, NSstKuri = NSstKuri + 10000, NSstZan = "
        "NSstZan + 10000 WHERE NSstID = " +
        id);
    // The stored figure is worked out from the expected one as money, so 6107 is reported as
    // stored 6108. The text in brackets comes from the case and shows that the check started from
    // the same carry-over day as the server.
    EXPECT_EQ(BookDifferences(), "statement balance brought in statement " + id + " of kind " +
                                     std::to_string(c.kind) + " party " + std::to_string(c.party) +
                                     " closing 20240531: the slips make " + c.carriedIn + " (" +
                                     c.from + "), stored " +
                                     (Currency::Text(c.carriedIn) + Currency::Text("1")).ToText() +
                                     "\n");
    // Clears the case without an undo, since the changed statement is thrown away. It has to go
    // before the next case: with a statement left over, the next one would not be the party's
    // first and would take its balance from that statement and not from the rows. The tables of
    // balances and archived slips are emptied whole, as nothing but the cases filled them.
    ASSERT_EQ(OtherFronts().DeleteStatements(c.kind), com::S_OK) << LastError();
    Execute("DELETE FROM NZan");
    Execute("DELETE FROM OldNDfh");
  }
}

}  // namespace
}  // namespace books_test
