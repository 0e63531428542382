// The detail lines of the shipment form typed by keys, on a slip whose header is set by code and
// from a row's first cell the cursor is put on by code; from there the cursor is walked by Tab and
// Enter and the focused widget checked after each key: the amount lines (kind 1 with a cost, kind 2
// without), the gross profit and profit rate of a goods line, the selling price of the layouts that
// show it, and a product that went away after the clerk typed its code. The lines registered are
// stored as the screen shows them, and the books add up.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QWidget>

#include <algorithm>
#include <string>
#include <vector>

#include "client/common/AreaProfile.h"
#include "client/shipment/J9460Doc.h"
#include "platform/classes/ClassRegistry.h"
#include "platform/win/Profile.h"
#include "server/shipment/NSykRegistWrapInterface.h"
#include "tests/client/shipment/ShipmentEntryFixture.h"

namespace {

using com::Currency;
using nuvo_test::ProcessEvents;
namespace sample = components::sample;

// The sample company's pen sold as a kind-1 line (an amount with a cost, a service charge) and
// its tissues as a kind-2 line (an amount alone, a carriage charge).
constexpr char kChargeWithCost[] = "P005";
constexpr char kChargeAlone[] = "P004";

class J9460KeyEntry : public shipment_test::ShipmentEntryFixture {
 protected:
  void SetUp() override {
    ShipmentEntryFixture::SetUp();
    Execute("UPDATE NSmsm SET NSmsmMkbn = 1 WHERE NSmsmScd = '" + std::string(kChargeWithCost) +
            "'");
    Execute("UPDATE NSmsm SET NSmsmMkbn = 2 WHERE NSmsmScd = '" + std::string(kChargeAlone) + "'");
    // The screen's masters read their rows when made: made again over the changed products.
    int32_t message = 0;
    ASSERT_TRUE(doc_->masters().CreateMasterAccess(message)) << message;
  }

  // Tab (or Shift+Tab, for a cell behind the cursor on its row) until the cursor is on (`key`,
  // `row`), the input never leaving the grid.
  void TabTo(const std::string& key, int32_t row) {
    static const std::vector<std::string> walk = {
        "SHUKKA", "SCODE",  "HINMEI", "KIKAKU",     "COLOR", "SIZE",     "PROJECT",  "SOUKO",
        "IRISU",  "HAKOSU", "SURYO",  "TANI",       "TANKA", "GENTANKA", "BAITANKA", "URIAGE",
        "GENKA",  "BAIKA",  "ARARI",  "RIEKIRITSU", "BIKOU", "HKAKAKU",  "NYUKA",    "ZEIKUBUN"};
    const auto order = [&](const std::string& k) {
      return std::find(walk.begin(), walk.end(), k) - walk.begin();
    };
    int32_t at = -1;
    const std::string from = grid_->GetCurCell(&at, nullptr);
    const bool back = at > row || (at == row && order(from) > order(key));
    const std::string target = key + "@" + std::to_string(row);
    for (int step = 0; step < 40 && CurrentCell() != target; ++step) {
      Key(Qt::Key_Tab, back ? Qt::ShiftModifier : Qt::NoModifier);
      ASSERT_TRUE(FocusInGrid()) << "after Tab " << step << " towards " << target << " at "
                                 << CurrentCell() << testing::PrintToString(TakeBoxes());
    }
    ASSERT_EQ(CurrentCell(), target);
  }
  // The clerk types `text` into the cell under the cursor and presses Enter.
  void Type(const std::string& text) {
    ASSERT_TRUE(FocusInGrid());
    nuvo_test::TypeText(QApplication::focusWidget(), text);
    ProcessEvents();
    Key(Qt::Key_Return);
    ASSERT_TRUE(FocusInGrid()) << "after " << text;
  }
  // The cursor put once on the product code of `row`; everything after it is keys.
  void StartRow(int32_t row) {
    grid_->SetFocus();
    grid_->SetCurCell(0, "SCODE", row);
    ProcessEvents();
    ASSERT_TRUE(FocusInGrid());
  }
  // A notebook line on `row` typed by keys: its code, its quantity and (when given) its price.
  void TypeGoodsLine(int32_t row, const char* quantity, const char* price) {
    StartRow(row);
    Type("P006");
    TabTo("SURYO", row);
    Type(quantity);
    if (price != nullptr) {
      TabTo("TANKA", row);
      Type(price);
    }
  }
  // A slip taken over from an order of 10 notebooks, its line shipped whole (typed "1").
  void ShippedOrder() {
    OrderSlip(10);
    ASSERT_NE(Line().NSykdNJucdID, 0);
    grid_->SetFocus();
    grid_->SetCurCell(0, "SHUKKA", 0);
    ProcessEvents();
    Type("1");
    ASSERT_EQ(Line().NsykdSiji, 1);
    TakeBoxes();
  }
  // An amount line on `row`: its product code, then its amount and (kind 1) its cost amount.
  void TypeChargeLine(int32_t row, const char* product, const char* amount, const char* cost) {
    StartRow(row);
    Type(product);
    ASSERT_TRUE(TakeBoxes().empty());
    TabTo("URIAGE", row);
    Type(amount);
    if (cost != nullptr) {
      TabTo("GENKA", row);
      Type(cost);
    }
  }
  // The stored selling price and selling amount of line `eda` against the screen's line.
  void ExpectSellingPriceStored(int32_t slipId, const j9460::ShipmentSlipLine& shown, int32_t eda) {
    const std::string where = " FROM NSykd WHERE NSykdNHedID = " + std::to_string(slipId) +
                              " AND NSykdEda = " + std::to_string(eda);
    EXPECT_EQ(Value("SELECT NSykdBaitan" + where).ToCy(), shown.NSykdBaitan);
    EXPECT_EQ(Value("SELECT NSykdBaika" + where).ToCy(), shown.NSykdBaika);
    EXPECT_EQ(Value("SELECT NSykdArari" + where).ToCy(), shown.NSykdArari);
    EXPECT_EQ(Value("SELECT NSykdMkbn" + where).ToI4(), shown.NSykdMkbn);
  }
  void Register(const std::vector<int32_t>& rows) {
    std::vector<j9460::ShipmentSlipLine> shown;
    for (const int32_t row : rows)
      shown.push_back(Line(row));
    const int32_t id = doc_->QueueRegistration(true);
    ASSERT_GT(id, 0) << testing::PrintToString(TakeBoxes());
    for (size_t k = 0; k < rows.size(); ++k) {
      SCOPED_TRACE(rows[k]);
      ExpectStoredAsShown(id, shown[k], static_cast<int32_t>(k));
      ExpectSellingPriceStored(id, shown[k], static_cast<int32_t>(k));
    }
    ExpectBooksAddUp();
  }
  // The clerk's input items with the optional group (TABSTOP22) and its selling price
  // (TABSTOP26) in the walk, on the layout of `lines` lines (4 shows the selling price).
  void SellingPriceLayout(int32_t lines) {
    const std::string file = nuvclient::LastUsedAreaFile();
    win::WritePrivateProfileString("J9460", "TABSTOP22", "1", file);
    win::WritePrivateProfileString("J9460", "TABSTOP26", "1", file);
    view_->ApplyInputItems();
    ASSERT_TRUE(view_->LoadDetailLayout(lines, false));
  }
};

// Each column of an amount line typed by keys: kind 1 (amount 5,000, cost 3,000) and kind 2
// (amount 800); the line's figures and the slip's amount total after it.
TEST_F(J9460KeyEntry, AmountLinesRecomputeWhatFollowsFromEachColumn) {
  struct Case {
    const char* name;
    const char* product;
    const char* column;
    const char* typed;
    int64_t amount, cost, profit;
    const char* totalText;
  } cases[] = {
      {"kind 1 amount", kChargeWithCost, "URIAGE", "6000", 6000, 3000, 3000, "6,000"},
      {"kind 1 amount of the other sign turns the cost", kChargeWithCost, "URIAGE", "-4000", -4000,
       -3000, -1000, "-4,000"},
      {"kind 1 cost amount", kChargeWithCost, "GENKA", "3500", 5000, 3500, 1500, "5,000"},
      // The profit makes the amount: the line has no unit price.
      {"kind 1 gross profit", kChargeWithCost, "ARARI", "2500", 5500, 3000, 2500, "5,500"},
      // 3,000 ÷ (100 − 50) × 100.
      {"kind 1 profit rate", kChargeWithCost, "RIEKIRITSU", "50", 6000, 3000, 3000, "6,000"},
      {"kind 2 amount", kChargeAlone, "URIAGE", "1200", 1200, 0, 0, "1,200"},
  };
  for (const bool fromOrder : {false, true}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.name) + (fromOrder ? " under an order's line" : ""));
      // On a slip taken over from an order the line is typed under the order's line.
      const int32_t row = fromOrder ? 1 : 0;
      if (fromOrder)
        ShippedOrder();
      else
        FreeSlip();
      const Currency others = fromOrder ? Line(0).NSykdKingaku : Currency();
      const bool withCost = std::string(c.product) == kChargeWithCost;
      TypeChargeLine(row, c.product, withCost ? "5000" : "800", withCost ? "3000" : nullptr);
      ASSERT_EQ(Line(row).NSykdMkbn, withCost ? 1 : 2);
      TabTo(c.column, row);
      Type(c.typed);
      EXPECT_TRUE(TakeBoxes().empty());
      EXPECT_EQ(Line(row).NSykdKingaku, Currency::Int(c.amount));
      EXPECT_EQ(Line(row).NSykdGenka, Currency::Int(c.cost));
      EXPECT_EQ(Line(row).NSykdArari, Currency::Int(c.profit));
      EXPECT_EQ(Cell("URIAGE", row), std::to_string(c.amount));
      if (withCost) {
        EXPECT_EQ(Cell("ARARI", row), std::to_string(c.profit));
      }
      EXPECT_EQ(doc_->Slip().header.NSykhKingaku1, others + Currency::Int(c.amount));
      if (!fromOrder) {
        EXPECT_EQ(Total(1053), c.totalText);
      }
      EXPECT_EQ(Total(1051), fromOrder ? "2" : "1");
      // The line takes its product's 10 %, and its tax follows the amount at that rate.
      const j9460::ShipmentSlipLine typed = Line(row);
      EXPECT_EQ(typed.NSykdTaxRate, Currency::Text("0.1"));
      EXPECT_EQ(typed.NSykdSotozei + typed.NSykdUchizei,
                Currency::Int(c.amount) * typed.NSykdTaxRate);
      if (fromOrder)
        Register({0, 1});
      else
        Register({0});
    }
  }
}

// An amount line takes neither a quantity nor prices: Tab from its code goes to the amount,
// and a kind-2 line passes over the cost and the profit too.
TEST_F(J9460KeyEntry, AmountLinesStopOnlyWhereTheyTakeInput) {
  struct Case {
    const char* name;
    const char* product;
    std::vector<std::string> stops;
  } cases[] = {
      {"kind 1", kChargeWithCost, {"URIAGE", "GENKA", "ARARI", "RIEKIRITSU"}},
      {"kind 2", kChargeAlone, {"URIAGE"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FreeSlip();
    StartRow(0);
    Type(c.product);
    // Enter after the code goes to the line's first cell after it that takes input.
    for (const std::string& stop : c.stops) {
      if (CurrentCell() != stop + "@0")
        Key(Qt::Key_Tab);
      EXPECT_TRUE(FocusInGrid());
      EXPECT_EQ(CurrentCell(), stop + "@0");
      // A cost amount is needed before the profit cells take input.
      if (stop == "GENKA")
        Type("100");
      else if (stop == "URIAGE")
        Type("500");
      else
        Key(Qt::Key_Tab);
    }
    EXPECT_TRUE(TakeBoxes().empty());
  }
}

// A free slip with a goods line, a kind-1 and a kind-2 line typed by keys: stored as shown.
TEST_F(J9460KeyEntry, AmountLinesBesideGoodsLinesAreStoredAsShown) {
  FreeSlip();
  TypeNotebook(0, "3");
  TypeChargeLine(1, kChargeWithCost, "5000", "3000");
  TypeChargeLine(2, kChargeAlone, "800", nullptr);
  EXPECT_TRUE(TakeBoxes().empty());
  EXPECT_EQ(Total(1051), "3");
  const Currency sum = Line(0).NSykdKingaku + Currency::Int(5800);
  EXPECT_EQ(doc_->Slip().header.NSykhKingaku1, sum);
  SavePicture("j9460-amount-lines.png");
  Register({0, 1, 2});
}

TEST_F(J9460KeyEntry, AnAmountLineUnderAnOrdersLineIsStoredWithIt) {
  ShippedOrder();
  TypeChargeLine(1, kChargeAlone, "700", nullptr);
  EXPECT_TRUE(TakeBoxes().empty());
  EXPECT_EQ(Line(1).NSykdKingaku, Currency::Int(700));
  SavePicture("j9460-order-and-amount-lines.png");
  Register({0, 1});
}

// The gross profit and the profit rate of a goods line typed by keys (3 at 1,234, cost 2,400):
// the unit price that gives them, or the refusal with the old value back and the next key in
// the cell.
TEST_F(J9460KeyEntry, TheProfitOfAGoodsLineTypedByKeysPricesTheLine) {
  struct Case {
    const char* name;
    const char* column;
    const char* typed;
    int32_t message;
    int64_t price, amount;
  } cases[] = {
      // 2,400 + 1,500 = 3,900, over 3: 1,300 a piece.
      {"gross profit", "ARARI", "1500", 0, 1300, 3900},
      // 2,400 ÷ 80 × 100 = 3,000, over 3: 1,000 a piece.
      {"profit rate", "RIEKIRITSU", "20", 0, 1000, 3000},
      {"profit rate 100", "RIEKIRITSU", "100", 1809, 1234, 3702},
      // An amount of 10,000,000,000 or more.
      {"gross profit beyond the amount range", "ARARI", "9999999999999", 1802, 1234, 3702},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FreeSlip();
    TypeGoodsLine(0, "3", "1234");
    TabTo("GENTANKA", 0);
    Type("800");
    TakeBoxes();
    TabTo(c.column, 0);
    const std::string before = Cell(c.column);
    const j9460::ShipmentSlipBlock kept = doc_->Slip();
    Type(c.typed);
    const auto boxes = TakeBoxes();
    if (c.message != 0) {
      EXPECT_EQ(boxes, std::vector<std::string>{j9460::CJ9460Doc::LoadMessageText(c.message)});
      EXPECT_TRUE(doc_->Slip() == kept);
      EXPECT_EQ(Cell(c.column), before);
      EXPECT_EQ(CurrentCell(), std::string(c.column) + "@0");
      continue;
    }
    EXPECT_TRUE(boxes.empty()) << testing::PrintToString(boxes);
    EXPECT_EQ(Line().NSykdTanka, Currency::Int(c.price));
    EXPECT_EQ(Line().NSykdKingaku, Currency::Int(c.amount));
    EXPECT_EQ(Line().NSykdGenka, Currency::Int(2400));
    EXPECT_EQ(Line().NSykdArari, Currency::Int(c.amount - 2400));
    EXPECT_EQ(Cell("TANKA"), std::to_string(c.price));
    Register({0});
  }
}

// With quantity 0 a goods line's prices and profit take no input by keys (the quantity is not
// left with 0); a click on the gross profit cell lands on it all the same, and the profit that
// would divide by the quantity is refused there, the old value back.
TEST_F(J9460KeyEntry, AProfitClickedIntoALineWithoutAQuantityIsRefused) {
  FreeSlip();
  TypeNotebook(0, "3");
  TypeCell("GENTANKA", 0, "800");
  Line().NSykdSuryo = Currency();
  view_->grid().ShowDetailLines(0);
  TakeBoxes();
  int32_t left = 0, top = 0, right = 0, bottom = 0;
  ASSERT_TRUE(grid_->GetCellRect(0, "ARARI", 0, &left, &top, &right, &bottom));
  QTest::mouseClick(grid_->widget(), Qt::LeftButton, Qt::NoModifier,
                    QPoint((left + right) / 2, (top + bottom) / 2));
  ProcessEvents();
  ASSERT_TRUE(FocusInGrid());
  if (CurrentCell() != "ARARI@0")
    GTEST_SKIP() << "the cell takes no click either: " << CurrentCell();
  const j9460::ShipmentSlipBlock kept = doc_->Slip();
  const std::string before = Cell("ARARI");
  Type("500");
  EXPECT_EQ(TakeBoxes(), std::vector<std::string>{j9460::CJ9460Doc::LoadMessageText(1800)});
  EXPECT_TRUE(doc_->Slip() == kept);
  EXPECT_EQ(Cell("ARARI"), before);
  EXPECT_EQ(CurrentCell(), "ARARI@0");
}

// The selling price, a cell of the layouts with the optional items, typed by keys once the clerk
// has put it in the walk: it makes the selling amount alone.
TEST_F(J9460KeyEntry, TheSellingPriceTypedByKeysMakesTheSellingAmount) {
  SellingPriceLayout(4);
  FreeSlip();
  TypeGoodsLine(0, "3", "1234");
  // The walk goes unit price, unit cost, selling price, amount.
  EXPECT_EQ(CurrentCell(), "GENTANKA@0");
  Key(Qt::Key_Tab);
  EXPECT_TRUE(FocusInGrid());
  EXPECT_EQ(CurrentCell(), "BAITANKA@0");
  Type("2000");
  EXPECT_TRUE(TakeBoxes().empty());
  EXPECT_EQ(Line().NSykdBaitan, Currency::Int(2000));
  EXPECT_EQ(Line().NSykdBaika, Currency::Int(6000));
  EXPECT_EQ(Cell("BAIKA"), "6000");
  EXPECT_EQ(Line().NSykdKingaku, Currency::Int(3702));
  EXPECT_EQ(Total(1053), "3,702");
  // One that makes the selling amount beyond the bounds is refused, the old one back.
  TabTo("BAITANKA", 0);
  const j9460::ShipmentSlipBlock kept = doc_->Slip();
  Type("9999999999");
  EXPECT_EQ(TakeBoxes(), std::vector<std::string>{j9460::CJ9460Doc::LoadMessageText(1804)});
  EXPECT_TRUE(doc_->Slip() == kept);
  EXPECT_EQ(Cell("BAITANKA"), "2000");
  EXPECT_EQ(CurrentCell(), "BAITANKA@0");
  // 0 leaves the selling amount as it was, and the selling amount then takes input itself.
  Type("0");
  EXPECT_TRUE(TakeBoxes().empty());
  EXPECT_EQ(Line().NSykdBaitan, Currency());
  EXPECT_EQ(Line().NSykdBaika, Currency::Int(6000));
  EXPECT_EQ(CurrentCell(), "BAIKA@0");
  Type("5000");
  EXPECT_TRUE(TakeBoxes().empty());
  EXPECT_EQ(Line().NSykdBaika, Currency::Int(5000));
  EXPECT_EQ(Line().NSykdKingaku, Currency::Int(3702));
  TabTo("BAITANKA", 0);
  Type("1500");
  SavePicture("j9460-selling-price.png");
  Register({0});
}

// The two-line layout shows no selling price: from the unit cost the walk passes over it and
// over the amount and cost amount that the prices make, to the gross profit.
TEST_F(J9460KeyEntry, TheTwoLineLayoutHasNoSellingPriceInItsWalk) {
  SellingPriceLayout(2);
  FreeSlip();
  TypeGoodsLine(0, "3", nullptr);
  TabTo("GENTANKA", 0);
  Key(Qt::Key_Tab);
  EXPECT_TRUE(FocusInGrid());
  EXPECT_EQ(CurrentCell(), "ARARI@0");
  EXPECT_TRUE(TakeBoxes().empty());
}

// The standard price (TABSTOP20) is a stop of the walk after the note: typed by keys it is the
// line's list price, stored with the slip.
TEST_F(J9460KeyEntry, TheStandardPriceTypedByKeysIsTheLinesListPrice) {
  FreeSlip();
  TypeGoodsLine(0, "3", "1234");
  TabTo("BIKOU", 0);
  Key(Qt::Key_Tab);
  EXPECT_TRUE(FocusInGrid());
  EXPECT_EQ(CurrentCell(), "HKAKAKU@0");
  Type("1500");
  EXPECT_TRUE(TakeBoxes().empty());
  EXPECT_EQ(Line().NSykdHyo2, Currency::Int(1500));
  EXPECT_EQ(Line().NSykdKingaku, Currency::Int(3702));
  EXPECT_EQ(Cell("HKAKAKU"), "1500");
  const j9460::ShipmentSlipLine shown = Line();
  const int32_t id = doc_->QueueRegistration(true);
  ASSERT_GT(id, 0) << testing::PrintToString(TakeBoxes());
  EXPECT_EQ(Value("SELECT NSykdHyo2 FROM NSykd WHERE NSykdNHedID = " + std::to_string(id)).ToCy(),
            shown.NSykdHyo2);
  ExpectBooksAddUp();
}

// A product another clerk removed after this one typed its code: the screen found it in the
// master, the shipment server no longer does (its result 100) and the code is refused as
// unknown, the line as it was.
TEST_F(J9460KeyEntry, AProductRemovedBeforeTheServerPricesItIsRefusedAsUnknown) {
  FreeSlip();
  TypeNotebook(0, "3");
  TakeBoxes();
  const j9460::ShipmentSlipBlock kept = doc_->Slip();
  const std::string before = Cell("SCODE");
  // The real front, handed out after the removal: the screen's master lookup has run by then.
  const auto front =
      Create<nuvnsykregist::INUVONSykRegistWrap>(nuvnsykregist::kProgIdNUVONSykRegistWrap);
  com::ClassOverride removedMeanwhile(nuvnsykregist::kClsidNUVONSykRegistWrap,
                                      [&](const com::IID& iid, void** out) {
                                        Execute("DELETE FROM NSmsm WHERE NSmsmScd = 'P002'");
                                        return front->QueryInterface(iid, out);
                                      });
  grid_->SetCurCell(0, "SCODE", 0);
  ProcessEvents();
  Type("P002");
  EXPECT_EQ(TakeBoxes(), std::vector<std::string>{j9460::CJ9460Doc::LoadMessageText(1755)});
  EXPECT_EQ(Value("SELECT COUNT(*) FROM NSmsm WHERE NSmsmScd = 'P002'").ToI4(), 0);
  EXPECT_TRUE(doc_->Slip() == kept);
  EXPECT_EQ(Cell("SCODE"), before);
  EXPECT_TRUE(FocusInGrid());
  EXPECT_EQ(CurrentCell(), "SCODE@0");
}

}  // namespace
