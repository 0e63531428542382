// The book check on a site whose slips were saved through the fronts: it finds no difference in
// books that add up, and each figure put out of line by hand is reported in its area, under its
// key, with what the slips make of it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/BooksSite.h"

namespace {

using namespace books_test;

class BookCheck : public BooksSite {
 protected:
  // A sales slip of tea from the main warehouse and an order received of pens, both reflected,
  // and a payment offset against a customer.
  void SaveSomeSlips() {
    ClientSlip sales = SalesSideSlip(50, sample::kCustomerTokyo);
    AddGoods(sales, {sample::kProductTea, sample::kWarehouseMain, 4, 100});
    int32_t id = 0;
    ASSERT_EQ(fronts().InsertSlip(50, sales, id), com::S_OK) << LastError();
    ASSERT_EQ(fronts().InsertOrder(
                  80, OrderSlip(80, sample::kCustomerOsaka, {{sample::kProductPen}}), orderId_),
              com::S_OK)
        << LastError();
    ClientSlip payment = SalesSideSlip(20, sample::kSupplierHokkaido);
    AddSettlement(payment, 1000);
    AddSettlement(payment, 300, sample::kCustomerOsaka);
    ASSERT_EQ(fronts().InsertSlip(20, payment, paymentId_), com::S_OK) << LastError();
  }

  int32_t orderId_ = 0;
  int32_t paymentId_ = 0;
};

TEST_F(BookCheck, BooksSavedThroughTheFrontsAddUp) {
  EXPECT_EQ(BookDifferences(), "");
  SaveSomeSlips();
  EXPECT_EQ(BookDifferences(), "");
}

TEST_F(BookCheck, EachFigurePutOutOfLineIsReportedInItsArea) {
  SaveSomeSlips();
  const std::string tea = std::to_string(sample::kProductTea);
  const std::string pen = std::to_string(sample::kProductPen);
  const std::string main = std::to_string(sample::kWarehouseMain);
  struct Case {
    const char* name;
    std::string change;
    std::string undo;
    std::string reported;
  };
  const std::vector<Case> cases = {
      {"stock", "UPDATE NZms SET NZmsZai = NZmsZai + 10000 WHERE NZmsNSmsmOldID = " + tea,
       "UPDATE NZms SET NZmsZai = NZmsZai - 10000 WHERE NZmsNSmsmOldID = " + tea,
       "stock product " + tea + " warehouse " + main + ": the slips make -4, stored -3\n"},
      {"order backlog", "UPDATE NZms SET NZmsJzan = 0 WHERE NZmsNSmsmOldID = " + pen,
       "UPDATE NZms SET NZmsJzan = 10000 WHERE NZmsNSmsmOldID = " + pen,
       "received backlog product " + pen + " warehouse " + main + ": the slips make 1, stored 0\n"},
      {"sold of an order line", "UPDATE NJucd SET NJucdRuikei = 10000 WHERE NJucdMkbn = 0",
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
      {"counter slip of a retired payment",
       "UPDATE NDfh SET NDfhConditionClass = 9 WHERE NDfhID = " + std::to_string(paymentId_),
       "UPDATE NDfh SET NDfhConditionClass = 1 WHERE NDfhID = " + std::to_string(paymentId_), ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Execute(c.change);
    const std::string found = BookDifferences();
    if (!c.reported.empty())
      EXPECT_EQ(found, c.reported);
    else
      EXPECT_NE(found.find("offset link"), std::string::npos) << found;
    Execute(c.undo);
    EXPECT_EQ(BookDifferences(), "");
  }
}

}  // namespace
