// Roads of the order slip server that once left the books wrong while answering S_OK, driven
// through the retrying fronts on the sample company as a clerk would; after every call the book
// check (host/BookCheck.h) finds no difference.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/complus/TestCaller.h"
#include "platform/database/Statement.h"
#include "support/BooksSite.h"

namespace {

using namespace books_test;

class OrderBooks : public BooksSite {
 protected:
  int32_t InsertOrder(int16_t kind, const std::vector<Goods>& goods) {
    int32_t id = 0;
    EXPECT_EQ(fronts().InsertOrder(kind, OrderSlip(kind, PartnerOf(kind), goods), id), com::S_OK)
        << LastError();
    return id;
  }
  static int32_t PartnerOf(int16_t kind) {
    return kind == 80 ? sample::kCustomerOsaka : sample::kSupplierHokkaido;
  }
  static Variant UpdateTime(int32_t orderId) {
    return Value("SELECT NJuchUpdateTime FROM NJuch WHERE NJuchID = " + std::to_string(orderId));
  }
  static int32_t FirstLine(int32_t orderId) {
    return Value("SELECT MIN(NJucdID) FROM NJucd WHERE NJucdNHedID = " + std::to_string(orderId))
        .ToI4();
  }
  static int64_t Backlog(const char* column) {
    const Variant value =
        Value(std::string("SELECT ") + column +
              " FROM NZms WHERE NZmsNSmsmOldID = " + std::to_string(sample::kProductTea) +
              " AND NZmsNEmsSoOldID = " + std::to_string(sample::kWarehouseMain));
    return value.IsEmpty() || value.IsNull() ? 0 : value.ToCy().ToInt64();
  }
  // A sales (purchase) slip taking `quantity` of the order line over in part.
  int32_t TakeOver(int16_t orderKind, int32_t orderId, int64_t quantity) {
    const int16_t kind = orderKind == 80 ? int16_t{50} : int16_t{10};
    ClientSlip slip = SalesSideSlip(kind, PartnerOf(orderKind));
    slip.header->SetValue("NDfhNJuchID", Variant(orderId));
    slip.header->Update();
    AddGoods(slip, {.quantity = quantity, .orderLine = FirstLine(orderId), .instruction = 2});
    int32_t id = 0;
    EXPECT_EQ(fronts().InsertSlip(kind, slip, id), com::S_OK) << LastError();
    return id;
  }
};

// Under approval mode 1 an order counts in the backlog from its approval to the withdrawal of it:
// close and reopening, a slip taking lines over and its delete, and the order's delete move the
// backlog by what the approval brought, never below it.
TEST_F(OrderBooks, OrderAwaitingApprovalCountsItsBacklogFromApprovalToWithdrawal) {
  SetApprovalMode(1);
  Execute("UPDATE CompLast SET CompLastDenApproveModeUriage = 0, CompLastDenApproveModeShiire = 0");
  for (const auto& [kind, column] :
       {std::pair{int16_t{80}, "NZmsJzan"}, {int16_t{85}, "NZmsHzan"}}) {
    SCOPED_TRACE(kind);
    const int32_t id = InsertOrder(kind, {{.quantity = 40}});
    EXPECT_EQ(Backlog(column), 0);
    EXPECT_EQ(BookDifferences(), "");
    const auto approve = [&](bool yes) {
      return fronts().ApproveOrder(id, kind, UpdateTime(id), yes);
    };
    const auto close = [&](bool yes) { return fronts().CloseOrder(id, kind, UpdateTime(id), yes); };
    ASSERT_EQ(approve(true), com::S_OK) << LastError();
    EXPECT_EQ(Backlog(column), 40);
    ASSERT_EQ(close(true), com::S_OK) << LastError();
    EXPECT_EQ(Backlog(column), 0);
    ASSERT_EQ(close(false), com::S_OK) << LastError();
    EXPECT_EQ(Backlog(column), 40);
    EXPECT_EQ(BookDifferences(), "");
    const int32_t slip = TakeOver(kind, id, 10);
    EXPECT_EQ(Backlog(column), 30);
    EXPECT_EQ(BookDifferences(), "");
    ASSERT_EQ(fronts().DeleteSlip(slip, 0, kind == 80 ? 50 : 10), com::S_OK) << LastError();
    EXPECT_EQ(Backlog(column), 40);
    ASSERT_EQ(approve(false), com::S_OK) << LastError();
    EXPECT_EQ(Backlog(column), 0);
    EXPECT_EQ(BookDifferences(), "");
    ASSERT_EQ(approve(true), com::S_OK) << LastError();
    ASSERT_EQ(fronts().orders().DeleteNDenpyo3(id, kind, Fronts::ProgramOf(kind), 0, "", -1, -1),
              com::S_OK)
        << LastError();
    EXPECT_EQ(Backlog(column), 0);
    EXPECT_EQ(BookDifferences(), "");
  }
}

// An order read by a screen before a sales slip took 4 of its line over, sent back as read: the
// update is refused (its update time is no longer the stored one) and the order keeps what was
// taken over. A current update keeps the taken-over quantities whatever the client sends, and a
// line id that is not the order's is refused.
TEST_F(OrderBooks, UpdateFromAStaleReadIsRefusedAndTakenOverQuantitiesStay) {
  const int32_t id = InsertOrder(80, {{.quantity = 10}, {.quantity = 5}});
  ClientSlip stale;
  ASSERT_EQ(fronts().ReadOrder(id, 80, stale), com::S_OK) << LastError();
  TakeOver(80, id, 4);
  const std::string sold =
      "SELECT NJucdRuikei FROM NJucd WHERE NJucdID = " + std::to_string(FirstLine(id));
  ASSERT_EQ(Value(sold).ToCy(), Currency::Int(4));
  // The screen's clock is a second ahead of the stored stamp's, as after a later save.
  Execute("UPDATE NJuch SET NJuchUpdateTime = NJuchUpdateTime + 0.0001 WHERE NJuchID = " +
          std::to_string(id));

  EXPECT_EQ(fronts().UpdateOrder(id, 80, stale), nuvnjucregist::NJUCREG_E_HEAD_INFO);
  EXPECT_EQ(LastError(),
            "伝票の状態が最新ではないので修正できません。\n最新の伝票を取得しなおしてください。");
  EXPECT_EQ(Value(sold).ToCy(), Currency::Int(4));
  EXPECT_EQ(BookDifferences(), "");

  ClientSlip current;
  ASSERT_EQ(fronts().ReadOrder(id, 80, current), com::S_OK) << LastError();
  for (current.lines->MoveFirst(); !current.lines->IsEOF(); current.lines->MoveNext()) {
    current.lines->SetValue("NJucdRuikei", Variant(Currency()));
    current.lines->Update();
  }
  ASSERT_EQ(fronts().UpdateOrder(id, 80, current), com::S_OK) << LastError();
  EXPECT_EQ(Value(sold).ToCy(), Currency::Int(4));
  EXPECT_EQ(BookDifferences(), "");

  ASSERT_EQ(fronts().ReadOrder(id, 80, current), com::S_OK) << LastError();
  current.lines->MoveFirst();
  current.lines->SetValue("NJucdID", Variant(int32_t{99999}));
  current.lines->Update();
  const std::string before = Value("SELECT COUNT(*) FROM NJucd").ToText();
  EXPECT_EQ(fronts().UpdateOrder(id, 80, current), nuvnjucregist::NJUCREG_E_DITL_INFO);
  EXPECT_EQ(Value("SELECT COUNT(*) FROM NJucd").ToText(), before);
  EXPECT_EQ(BookDifferences(), "");
}

// A sales slip sold 15 of an order line of 10, raising it to 15; the clerk then changes the order
// line to 20. The slip's delete takes its 15 back and leaves the clerk's 20: what the slip would
// have put back (the 10) is no longer the order's.
TEST_F(OrderBooks, AClerksChangeOfTheOrderStandsAgainstTheDeleteOfASlipTakenFromIt) {
  const int32_t id = InsertOrder(80, {{.quantity = 10}});
  const int32_t slip = TakeOver(80, id, 15);
  const std::string where = " FROM NJucd WHERE NJucdID = " + std::to_string(FirstLine(id));
  ASSERT_EQ(Value("SELECT NJucdSuryo" + where).ToCy(), Currency::Int(15));
  ClientSlip current;
  ASSERT_EQ(fronts().ReadOrder(id, 80, current), com::S_OK) << LastError();
  current.lines->MoveFirst();
  current.lines->SetValue("NJucdSuryo", Variant(Currency::Int(20)));
  current.lines->Update();
  ASSERT_EQ(fronts().UpdateOrder(id, 80, current), com::S_OK) << LastError();
  ASSERT_EQ(fronts().DeleteSlip(slip, 0, 50), com::S_OK) << LastError();
  EXPECT_EQ(Value("SELECT NJucdSuryo" + where).ToCy(), Currency::Int(20));
  EXPECT_EQ(Value("SELECT NJucdRuikei" + where).ToCy(), Currency());
  EXPECT_EQ(Backlog("NZmsJzan"), 20);
  EXPECT_EQ(BookDifferences(), "");
}

// An order line a slip finished by selling all of its 10, then cut to 4 by the clerk: sold
// beyond its quantity, the finished line holds nothing open, not -6. Once the slip is deleted the
// line is open again with its 4.
TEST_F(OrderBooks, AFinishedLineSoldBeyondItsQuantityHoldsNoBacklog) {
  for (const auto& [kind, column] :
       {std::pair{int16_t{80}, "NZmsJzan"}, {int16_t{85}, "NZmsHzan"}}) {
    SCOPED_TRACE(kind);
    const int32_t id = InsertOrder(kind, {{.quantity = 10}});
    const int32_t slip = TakeOver(kind, id, 10);
    const std::string line =
        "SELECT NJucdSumiFlg FROM NJucd WHERE NJucdID = " + std::to_string(FirstLine(id));
    ASSERT_EQ(Value(line).ToI4(), 1);
    ASSERT_EQ(Backlog(column), 0);
    ClientSlip current;
    ASSERT_EQ(fronts().ReadOrder(id, kind, current), com::S_OK) << LastError();
    current.lines->MoveFirst();
    current.lines->SetValue("NJucdSuryo", Variant(Currency::Int(4)));
    current.lines->Update();
    ASSERT_EQ(fronts().UpdateOrder(id, kind, current), com::S_OK) << LastError();
    ASSERT_EQ(Value(line).ToI4(), 1);
    EXPECT_EQ(Backlog(column), 0);
    EXPECT_EQ(BookDifferences(), "");
    ASSERT_EQ(fronts().DeleteSlip(slip, 0, kind == 80 ? 50 : 10), com::S_OK) << LastError();
    EXPECT_EQ(Value(line).ToI4(), 0);
    EXPECT_EQ(Backlog(column), 4);
    EXPECT_EQ(BookDifferences(), "");
    ASSERT_EQ(fronts().DeleteOrder(id, kind), com::S_OK) << LastError();
    EXPECT_EQ(Backlog(column), 0);
  }
}

// An order whose lines a live slip took over is not deleted: the slip's delete could no longer
// give the order back what it took, and its links would name rows that are gone. Reflected
// sales (purchase) slips and live shipment slips each name themselves in the refusal, which
// leaves the order as it was; once they are deleted the order goes.
TEST_F(OrderBooks, AnOrderThatLiveSlipsTakeOverIsNotDeleted) {
  for (const int16_t kind : {80, 85}) {
    SCOPED_TRACE(kind);
    const int32_t id = InsertOrder(kind, {{.quantity = 10}});
    const int32_t slip = TakeOver(kind, id, 4);
    const std::string number =
        Value("SELECT NDfhDenno FROM NDfh WHERE NDfhID = " + std::to_string(slip)).ToText();
    const std::string order =
        "SELECT COUNT(*) FROM NJucd WHERE NJucdNHedID = " + std::to_string(id);
    EXPECT_EQ(fronts().DeleteOrder(id, kind), nuvnjucregist::NJUCREG_E_RSCOUNT);
    EXPECT_EQ(LastError(), kind == 80 ? "売上伝票で参照されている受注伝票の削除はできません。\n"
                                        "売上伝票番号" +
                                            number
                                      : "仕入伝票で参照されている発注伝票の削除はできません。\n"
                                        "仕入伝票番号" +
                                            number);
    EXPECT_EQ(Value(order).ToI4(), 1);
    EXPECT_EQ(BookDifferences(), "");
    ASSERT_EQ(fronts().DeleteSlip(slip, 0, kind == 80 ? 50 : 10), com::S_OK) << LastError();
    ASSERT_EQ(fronts().DeleteOrder(id, kind), com::S_OK) << LastError();
    EXPECT_EQ(Value(order).ToI4(), 0);
    EXPECT_EQ(BookDifferences(), "");
  }

  // A shipment slip of the order, as the shipment server stores it, and its delete.
  const int32_t id = InsertOrder(80, {{.quantity = 10}});
  Execute(
      "INSERT INTO NSykh (NSykhDkbn, NSykhDenno, NSykhYmd1, NSykhNJuchID, NSykhLink1OldID, "
      "NSykhDenpEndDateFlg, NSykhConditionClass, NSykhProgramClass, NSykhVendorType) VALUES (25, "
      "41, 20240512, " +
      std::to_string(id) + ", " + std::to_string(PartnerOf(80)) + ", 0, 0, 'J9460', 0)");
  EXPECT_EQ(fronts().DeleteOrder(id, 80), nuvnjucregist::NJUCREG_E_RSCOUNT);
  EXPECT_EQ(LastError(),
            "販売出荷伝票で参照されている受注伝票の削除はできません。\n販売出荷伝票番号41");
  Execute("DELETE FROM NSykh");
  ASSERT_EQ(fronts().DeleteOrder(id, 80), com::S_OK) << LastError();
  EXPECT_EQ(BookDifferences(), "");
}

// The administrator `nuvo-host setup` makes may do everything a clerk may, closing order slips
// among it.
TEST_F(OrderBooks, SiteAdministratorMayCloseOrderSlips) {
  for (const int16_t kind : {80, 85}) {
    SCOPED_TRACE(kind);
    const int32_t id = InsertOrder(kind, {{.quantity = 3}});
    EXPECT_EQ(fronts().CloseOrder(id, kind, UpdateTime(id), true), com::S_OK) << LastError();
    EXPECT_NE(
        Value("SELECT NJuchCloseDate FROM NJuch WHERE NJuchID = " + std::to_string(id)).ToI4(), 0);
    EXPECT_EQ(fronts().CloseOrder(id, kind, UpdateTime(id), false), com::S_OK) << LastError();
    EXPECT_EQ(BookDifferences(), "");
  }
}

// The sample company's own administrator (admin, 管理者) has every right, as the account that
// sets a site up gets: it closes order slips and reopens them.
TEST_F(OrderBooks, SampleAdministratorMayCloseOrderSlips) {
  complus::testing::SetCallerAccountName("admin");
  for (const int16_t kind : {80, 85}) {
    SCOPED_TRACE(kind);
    const int32_t id = InsertOrder(kind, {{.quantity = 3}});
    for (const bool close : {true, false}) {
      com::IDispatch* out = nullptr;
      ASSERT_EQ(fronts().orders().CloseDenpyo("", kind, close ? int16_t{-1} : int16_t{0}, id,
                                              UpdateTime(id), "admin", "PC1",
                                              Fronts::ProgramOf(kind), 0, &out),
                com::S_OK)
          << LastError();
      const auto result = ado::RecordsetPtr::Attach(static_cast<ado::Recordset*>(out));
      result->MoveFirst();
      EXPECT_EQ(result->GetValue("HResult").ToI4(), 0) << result->GetValue("Message").ToText();
      EXPECT_EQ(
          Value("SELECT NJuchCloseDate FROM NJuch WHERE NJuchID = " + std::to_string(id)).ToI4() !=
              0,
          close);
    }
    EXPECT_EQ(BookDifferences(), "");
  }
}

// A sticky note on a line of a slip of the second purchase-order kind (86, stored as 85).
TEST_F(OrderBooks, StickyNoteOnAKind86SlipIsWrittenOnItsLine) {
  const int32_t id = InsertOrder(85, {{.quantity = 3}});
  EXPECT_EQ(fronts().orders().UpdateNFusen(id, 86, 0, 1, "至急", "P5240", 0, ""), com::S_OK)
      << LastError();
  EXPECT_EQ(Value("SELECT NJucdFusenString FROM NJucd WHERE NJucdNHedID = " + std::to_string(id))
                .ToText(),
            "至急");
}

namespace {

void SetHeader(ClientSlip& slip, const char* column, int64_t value) {
  slip.header->MoveFirst();
  slip.header->SetValue(column, Variant(Currency::Int(value)));
  slip.header->Update();
}

}  // namespace

// The header's amount, tax and included tax are what the order's lines and tax lines give,
// whatever the client's header says, on insert and on update: the server writes the lines
// itself (an empty tax line goes, a tax line takes a product), so only it knows what they hold.
// Totals beyond what a slip can hold are refused and nothing is stored.
TEST_F(OrderBooks, HeaderTotalsAreTheLinesTotals) {
  // "amount|tax|included tax|" of order `id` as stored.
  const auto StoredTotals = [](int32_t id) {
    const std::string where = " FROM NJuch WHERE NJuchID = " + std::to_string(id);
    std::string text;
    for (const char* column : {"NJuchKingaku1", "NJuchKingaku2", "NJuchKingaku3"})
      text += Value(std::string("SELECT ") + column + where).ToText() + "|";
    return text;
  };
  const struct {
    const char* name;
    int16_t kind;
    std::function<void(ClientSlip&)> fill;
    const char* totals;  // amount|tax|included tax| as stored
  } cases[] = {
      {"an amount of 5,000 over one line of 100", 80,
       [](ClientSlip& s) { SetHeader(s, "NJuchKingaku1", 5000); }, "100|0|0|"},
      {"a tax of 361 without tax lines", 80,
       [](ClientSlip& s) { SetHeader(s, "NJuchKingaku2", 361); }, "100|0|0|"},
      {"a tax line of 8 under a tax of 0", 85,
       [](ClientSlip& s) {
         AddOrderTaxLine(s, sample::kProductTea, Currency::Int(8));
         SetHeader(s, "NJuchKingaku2", 0);
       },
       "100|8|0|"},
      {"an included tax of 50 over a line's 9", 80,
       [](ClientSlip& s) {
         s.lines->MoveFirst();
         s.lines->SetValue("NJucdKomi", Variant(int16_t{1}));
         s.lines->SetValue("NJucdUchizei", Variant(Currency::Int(9)));
         // Its profit without the tax it holds, as the screen works it out.
         s.lines->SetValue("NJucdArari", Variant(Currency::Int(91)));
         s.lines->Update();
         SetHeader(s, "NJuchKingaku3", 50);
       },
       "100|0|9|"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ClientSlip slip = OrderSlip(c.kind, PartnerOf(c.kind), {{.product = sample::kProductTea}});
    c.fill(slip);
    int32_t id = 0;
    ASSERT_EQ(fronts().InsertOrder(c.kind, slip, id), com::S_OK) << LastError();
    EXPECT_EQ(StoredTotals(id), c.totals);
    EXPECT_EQ(BookDifferences(), "");
    // Sent back as read, with a header amount of its own: the update keeps the lines' totals.
    ClientSlip read;
    ASSERT_EQ(fronts().ReadOrder(id, c.kind, read), com::S_OK) << LastError();
    SetHeader(read, "NJuchKingaku1", 777);
    ASSERT_EQ(fronts().UpdateOrder(id, c.kind, read), com::S_OK) << LastError();
    EXPECT_EQ(StoredTotals(id), c.totals);
    EXPECT_EQ(BookDifferences(), "");
    ASSERT_EQ(fronts().DeleteOrder(id, c.kind), com::S_OK) << LastError();
  }

  // Two lines of 6,000,000,000 make more than a slip's total holds, whatever the header says.
  const std::string before = Value("SELECT COUNT(*) FROM NJuch").ToText();
  ClientSlip large =
      OrderSlip(80, PartnerOf(80),
                {{.product = sample::kProductNotebook, .quantity = 6'000'000, .price = 1000},
                 {.product = sample::kProductNotebook, .quantity = 6'000'000, .price = 1000}});
  SetHeader(large, "NJuchKingaku1", 100);
  int32_t id = 0;
  EXPECT_EQ(fronts().InsertOrder(80, large, id), nuvnjucregist::NJUCREG_E_DITL_INFO);
  EXPECT_EQ(LastError(), "伝票の合計が計算できる範囲を超えています。");
  EXPECT_EQ(Value("SELECT COUNT(*) FROM NJuch").ToText(), before);
}

}  // namespace
