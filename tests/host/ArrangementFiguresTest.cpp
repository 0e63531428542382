// The arrangement figures (NZmsZai2, NZmsHzan2) of the boards an arrangement slip orders, as
// purchase slips receive its purchase order through the sales front: each road leaves the figures
// the order line's state gives, and its inverse gives back what it changed.
//
// The arrangement needs 20 boards for one kit and orders 4 of them from the supplier: its
// purchase order holds the 4 ordered (NZmsHzan2 4) and keeps the 16 it takes from stock
// (NZmsZai2 16). What a purchase slip receives moves from the one to the other.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BooksFronts.h"
#include "BooksRun.h"
#include "host/ArrangementJob.h"
#include "support/BooksSite.h"

namespace books_test {
namespace {

constexpr int16_t kPurchase = 10;

class ArrangementFigures : public BooksSite {
 protected:
  // "<NZmsZai2>|<NZmsHzan2>" of the boards in the main warehouse.
  static std::string Figures() {
    const std::string where =
        " FROM NZms WHERE NZmsNSmsmOldID = " + std::to_string(sample::kProductBoard) +
        " AND NZmsNEmsSoOldID = " + std::to_string(sample::kWarehouseMain);
    return Value("SELECT NZmsZai2" + where).ToText() + "|" +
           Value("SELECT NZmsHzan2" + where).ToText();
  }

  // The arrangement slip of one kit: 20 boards required, 4 ordered from the supplier.
  void Arrange() {
    ClientSlip slip;
    ASSERT_EQ(nuvschema::MakeEmptyRecordset("HanTehaiResult", slip.header), com::S_OK);
    ASSERT_EQ(nuvschema::MakeEmptyRecordset("HanTehaidNJuchID", slip.lines), com::S_OK);
    host::AddArrangementHeader(*slip.header, 1);
    int32_t number = 0;
    ASSERT_EQ(fronts().orders().GetNDenno(85, com::VARIANT_TRUE, &number), com::S_OK);
    host::AddArrangementLine(*slip.lines, 20, 4, number);
    slip.header->MoveFirst();
    slip.lines->MoveFirst();
    ASSERT_EQ(others_.InsertArrangement(slip, arrangement_), com::S_OK) << LastError();
    order_ = Value("SELECT NJuchID FROM NJuch WHERE NJuchNMithID = " + std::to_string(arrangement_))
                 .ToI4();
    orderLine_ =
        Value("SELECT NJucdID FROM NJucd WHERE NJucdNHedID = " + std::to_string(order_)).ToI4();
  }

  // A purchase slip receiving `quantity` boards of the arrangement's order line by
  // `instruction`, and, when `unlinked` is not 0, that many boards on a line of its own.
  ClientSlip Receipt(int64_t quantity, int16_t instruction, int64_t unlinked = 0) const {
    ClientSlip slip = SalesSideSlip(kPurchase, sample::kSupplierHokkaido);
    slip.header->MoveFirst();
    slip.header->SetValue("NDfhNJuchID", Variant(order_));
    slip.header->Update();
    AddGoods(slip, {.product = sample::kProductBoard,
                    .warehouse = sample::kWarehouseMain,
                    .quantity = quantity,
                    .price = 300,
                    .orderLine = orderLine_,
                    .instruction = instruction});
    if (unlinked != 0) {
      AddGoods(slip, {.product = sample::kProductBoard,
                      .warehouse = sample::kWarehouseMain,
                      .quantity = unlinked,
                      .price = 300});
    }
    return slip;
  }

  OtherFronts others_;
  int32_t arrangement_ = 0;
  int32_t order_ = 0;
  int32_t orderLine_ = 0;
};

TEST_F(ArrangementFigures, AReceiptMovesWhatItTakesOfTheOrderAndItsDeleteGivesThatBack) {
  struct Case {
    const char* name;
    int16_t instruction;
    int64_t quantity;
    int64_t unlinked;      // boards on a line that takes over no order line
    const char* received;  // the figures once the slip is saved
  };
  // The order line's state decides: its NJucdSuryo less what was received stays ordered, the rest
  // of the 20 is held in stock; a line of the slip's own adds what it receives.
  const std::vector<Case> cases = {
      {"whole quantity, less than ordered: the line is cut to it", 1, 2, 0, "20|0"},
      {"whole quantity, as ordered", 1, 4, 0, "20|0"},
      {"whole quantity, more than ordered: the line grows to it", 1, 5, 0, "20|0"},
      {"partial", 2, 2, 0, "18|2"},
      {"partial, to the quantity ordered", 2, 4, 0, "20|0"},
      {"partial, beyond it", 2, 5, 0, "20|0"},
      {"correction, less than ordered", 3, 2, 0, "20|0"},
      {"correction, more than ordered", 3, 5, 0, "20|0"},
      {"partial, with a line of its own", 2, 3, 6, "25|1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Arrange();
    ASSERT_EQ(Figures(), "16|4");
    int32_t slip = 0;
    ASSERT_EQ(fronts().InsertSlip(kPurchase, Receipt(c.quantity, c.instruction, c.unlinked), slip),
              com::S_OK)
        << LastError();
    EXPECT_EQ(Figures(), c.received);
    EXPECT_EQ(BookDifferences(), "");
    ASSERT_EQ(fronts().DeleteSlip(slip, 0, kPurchase), com::S_OK) << LastError();
    EXPECT_EQ(Figures(), "16|4");
    EXPECT_EQ(BookDifferences(), "");
    ASSERT_EQ(others_.DeleteArrangement(arrangement_), com::S_OK) << LastError();
    EXPECT_EQ(Figures(), "0|0");
    // The next case starts afresh even when this one left the figures off.
    Execute("DELETE FROM NZms");
  }
}

TEST_F(ArrangementFigures, AnUpdateTakesTheStoredReceiptBackWholeAndAppliesTheNewOne) {
  Arrange();
  int32_t slip = 0;
  ASSERT_EQ(fronts().InsertSlip(kPurchase, Receipt(5, 2), slip), com::S_OK) << LastError();
  ASSERT_EQ(Figures(), "20|0");
  ClientSlip stored;
  ASSERT_EQ(fronts().ReadSlip(slip, kPurchase, stored), com::S_OK) << LastError();
  DropLines(*stored.lines, [](ado::Recordset& l) { return l.GetValue("NDfMkbn").ToI4() == 7; });
  stored.lines->MoveFirst();
  stored.lines->SetValue("NDfSuryo", Variant(Currency::Int(2)));
  stored.lines->SetValue("NDfKingaku", Variant(Currency::Int(600)));
  stored.lines->Update();
  stored.header->MoveFirst();
  stored.header->SetValue("NDfhKingaku1", Variant(Currency::Int(600)));
  stored.header->SetValue("NDfhKingaku2", Variant(Currency()));
  stored.header->Update();
  int32_t replaced = 0;
  ASSERT_EQ(fronts().UpdateSlip(slip, 0, kPurchase, stored, replaced), com::S_OK) << LastError();
  EXPECT_EQ(Figures(), "18|2");
  EXPECT_EQ(BookDifferences(), "");
  ASSERT_EQ(fronts().DeleteSlip(replaced, 0, kPurchase), com::S_OK) << LastError();
  EXPECT_EQ(Figures(), "16|4");
  EXPECT_EQ(BookDifferences(), "");
}

// With approval, the receipt moves the figures when the slip is approved and gives them back when
// the approval is withdrawn.
TEST_F(ArrangementFigures, AnApprovalMovesWhatItReceivesAndItsWithdrawalGivesThatBack) {
  SetApprovalMode(1);
  struct Case {
    const char* name;
    int16_t instruction;
    int64_t quantity;
    const char* received;
  };
  const std::vector<Case> cases = {
      {"whole quantity, less than ordered", 1, 2, "18|2"},
      {"partial, to the quantity ordered", 2, 4, "20|0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Arrange();
    ASSERT_EQ(others_.ApproveArrangement(arrangement_, true), com::S_OK) << LastError();
    int32_t slip = 0;
    ASSERT_EQ(fronts().InsertSlip(kPurchase, Receipt(c.quantity, c.instruction), slip), com::S_OK)
        << LastError();
    EXPECT_EQ(Figures(), "16|4");
    ASSERT_EQ(fronts().ApproveSlip(slip, kPurchase, true), com::S_OK) << LastError();
    EXPECT_EQ(Figures(), c.received);
    EXPECT_EQ(BookDifferences(), "");
    ASSERT_EQ(fronts().ApproveSlip(slip, kPurchase, false), com::S_OK) << LastError();
    EXPECT_EQ(Figures(), "16|4");
    ASSERT_EQ(fronts().DeleteSlip(slip, 0, kPurchase), com::S_OK) << LastError();
    EXPECT_EQ(Figures(), "16|4");
    EXPECT_EQ(BookDifferences(), "");
    ASSERT_EQ(others_.ApproveArrangement(arrangement_, false), com::S_OK) << LastError();
    ASSERT_EQ(others_.DeleteArrangement(arrangement_), com::S_OK) << LastError();
    Execute("DELETE FROM NZms");
  }
}

}  // namespace
}  // namespace books_test
