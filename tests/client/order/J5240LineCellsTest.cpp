// The detail cells beyond quantity and unit price, typed as a clerk types them in both modes:
// unit cost, amount, cost, selling price, cases, pieces per case, warehouse, gross profit and
// profit rate, tax class and project. Each accepted value lands in the line with what it works
// out; each refusal names its message, puts the old value back and keeps the input in the cell.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "client/common/AreaProfile.h"
#include "client/common/NuvTbl2.h"
#include "client/common/ValueText.h"
#include "client/order/DetailCellCommit.h"
#include "client/order/GridEntryEvents.h"
#include "client/order/InputItemSettings.h"
#include "client/order/J5240Doc.h"
#include "client/order/J5240View.h"
#include "client/order/SlipDisplay.h"
#include "client/order/TotalsDisplay.h"
#include "platform/win/Profile.h"
#include "tests/client/order/OrderSlips.h"
#include "tests/client/order/OrderViewFixture.h"

namespace {

using com::Currency;
using j5240::OrderSlipLine;
using nuvo_test::ProcessEvents;

class J5240LineCellsTest : public order_test::OrderFormTest {
 protected:
  void SetUp() override {
    // The line project's class as the screens ask for it.
    OrderViewFixture::SetUp();
    session().Execute("UPDATE Pj SET PjPjClassCode = '100' WHERE PjCode = 'PJ-001'");
    view_ = OpenForm(GetParam());
    ASSERT_NE(view_, nullptr);
    doc_ = view_->GetDocument();
    grid_ = view_->detailGrid();
    TakeBoxes();
  }
  bool GridHasFocus() const {
    QWidget* focus = QApplication::focusWidget();
    return focus != nullptr && (focus == grid_->widget() || grid_->widget()->isAncestorOf(focus));
  }
  // One goods line (P006 at 150), changed by `prepare`, shown as the form shows a slip.
  void ShowOneLine(const std::function<void(OrderSlipLine&)>& prepare) {
    order_test::FillSlip(*doc_, {{}});
    if (prepare)
      prepare(doc_->working().lines[0]);
    view_->slipDisplay().ShowLine(-1);
    view_->totals().ShowTotals();
  }
  // The clerk on (`key`, `row`) types `text` and Enter.
  void TypeInto(const char* key, int32_t row, const std::string& text) {
    grid_->SetFocus();
    grid_->SetCurCell(0, key, row);
    ProcessEvents();
    ASSERT_TRUE(GridHasFocus());
    nuvo_test::TypeText(QApplication::focusWidget(), text);
    ProcessEvents();
    Key(Qt::Key_Return);
    ProcessEvents();
  }
  std::string CellText(const char* key, int32_t row = 0) const {
    return nuvclient::ValueText(grid_->GetCellValue(0, key, row));
  }
  const OrderSlipLine& Line(int row = 0) const { return doc_->working().lines[row]; }

  nuvclient::CNuvTbl2* grid_ = nullptr;
};

const Currency kZero;

struct CellCase {
  const char* name;
  bool orderReceivedOnly;
  std::function<void(OrderSlipLine&)> prepare;
  const char* key;
  const char* typed;
  int32_t message;  // 0: taken without a word
  std::function<void(const OrderSlipLine&)> check;
};

// Lines priced by their amount (no unit price) take a typed amount and cost.
void NoUnitPrice(OrderSlipLine& l) {
  l.NJucdSuryo = Currency::Int(2);
  l.NJucdTanka = kZero;
  l.NJucdKingaku = Currency::Int(100);
}
// A line with its cost: 2 at 450, cost 400 each.
void WithCost(OrderSlipLine& l) {
  l.NJucdSuryo = Currency::Int(2);
  l.NJucdTanka = Currency::Int(450);
  l.NJucdKingaku = Currency::Int(900);
  l.NJucdGentan = Currency::Int(400);
  l.NJucdGenka = Currency::Int(800);
}

const std::vector<CellCase>& CellCases() {
  static const std::vector<CellCase> cases = {
      {"unit cost", true, nullptr, "GENTANKA", "100", 0,
       [](const OrderSlipLine& l) {
         EXPECT_EQ(l.NJucdGentan, Currency::Int(100));
         EXPECT_EQ(l.NJucdGenka, Currency::Int(100));
       }},
      {"cost below zero on a positive amount", true, NoUnitPrice, "GENKA", "-5", 1808,
       [](const OrderSlipLine& l) { EXPECT_EQ(l.NJucdGenka, kZero); }},
      {"cost", true, NoUnitPrice, "GENKA", "60", 0,
       [](const OrderSlipLine& l) { EXPECT_EQ(l.NJucdGenka, Currency::Int(60)); }},
      {"amount of the opposite sign", false, NoUnitPrice, "URIAGE", "-100", 1807,
       [](const OrderSlipLine& l) { EXPECT_EQ(l.NJucdKingaku, Currency::Int(100)); }},
      {"amount without a unit price", false, NoUnitPrice, "URIAGE", "500", 0,
       [](const OrderSlipLine& l) { EXPECT_EQ(l.NJucdKingaku, Currency::Int(500)); }},
      {"selling amount out of range", true,
       [](OrderSlipLine& l) { l.NJucdBaitan = Currency::Int(999999999); }, "SURYO", "11", 1804,
       [](const OrderSlipLine& l) {
         EXPECT_EQ(l.NJucdSuryo, Currency::Int(1));
         EXPECT_EQ(l.NJucdKingaku, Currency::Int(150));
       }},
      {"cases", false, [](OrderSlipLine& l) { l.NJucdIri = 12; }, "HAKOSU", "3", 0,
       [](const OrderSlipLine& l) {
         EXPECT_EQ(l.NJucdHako, 3);
         EXPECT_EQ(l.NJucdSuryo, Currency::Int(36));
         EXPECT_EQ(l.NJucdKingaku, Currency::Int(5400));
       }},
      {"cases over the quantity limit", false, [](OrderSlipLine& l) { l.NJucdIri = 10000; },
       "HAKOSU", "1000", 1801,
       [](const OrderSlipLine& l) {
         EXPECT_EQ(l.NJucdHako, 0);
         EXPECT_EQ(l.NJucdSuryo, Currency::Int(1));
       }},
      {"pieces per case", false, [](OrderSlipLine& l) { l.NJucdHako = 5; }, "IRISU", "12", 0,
       [](const OrderSlipLine& l) {
         EXPECT_EQ(l.NJucdIri, 12);
         EXPECT_EQ(l.NJucdSuryo, Currency::Int(60));
       }},
      {"unknown warehouse", false, nullptr, "SOUKO", "9999", 1756,
       [](const OrderSlipLine& l) { EXPECT_EQ(l.NJucdNEmsCode.Utf8(), "0000"); }},
      {"warehouse", false, nullptr, "SOUKO", "0001", 0,
       [](const OrderSlipLine& l) {
         EXPECT_EQ(l.NJucdNEmsCode.Utf8(), "0001");
         EXPECT_EQ(l.NJucdNEmsSoOldID, components::sample::kWarehouseOsaka);
       }},
      {"warehouse of a line carried on", false,
       [](OrderSlipLine& l) { l.NJucdRuikei = Currency::Int(1); }, "SOUKO", "0001", -1,
       [](const OrderSlipLine& l) { EXPECT_EQ(l.NJucdNEmsCode.Utf8(), "0000"); }},
      {"unknown project", false, nullptr, "PROJECT", "PJ-999", 5367,
       [](const OrderSlipLine& l) { EXPECT_EQ(l.NJucdPj1ID, 0); }},
      {"project", false, nullptr, "PROJECT", "PJ-001", 0,
       [](const OrderSlipLine& l) {
         EXPECT_EQ(l.NJucdPj1ID, components::sample::kProjectNewShop);
         EXPECT_EQ(l.NJucdPj1Name.Utf8(), "新店舗開設");
       }},
      {"profit rate of 100", true, WithCost, "RIEKIRITSU", "100", 1809,
       [](const OrderSlipLine& l) { EXPECT_EQ(l.NJucdTanka, Currency::Int(450)); }},
      {"profit rate", true, WithCost, "RIEKIRITSU", "20", 0,
       [](const OrderSlipLine& l) {
         EXPECT_EQ(l.NJucdTanka, Currency::Int(500));
         EXPECT_EQ(l.NJucdKingaku, Currency::Int(1000));
       }},
      {"gross profit", true, WithCost, "ARARI", "300", 0,
       [](const OrderSlipLine& l) {
         EXPECT_EQ(l.NJucdTanka, Currency::Int(550));
         EXPECT_EQ(l.NJucdKingaku, Currency::Int(1100));
       }},
      // No quantity times any price gives a profit: refused, nothing divided by zero.
      {"gross profit on a line without quantity", true,
       [](OrderSlipLine& l) {
         WithCost(l);
         l.NJucdSuryo = kZero;
       },
       "ARARI", "50", 1800,
       [](const OrderSlipLine& l) {
         EXPECT_EQ(l.NJucdTanka, Currency::Int(450));
         EXPECT_EQ(l.NJucdKingaku, Currency::Int(900));
       }},
      {"gross profit of the opposite sign", true, WithCost, "ARARI", "-900", 1807,
       [](const OrderSlipLine& l) { EXPECT_EQ(l.NJucdTanka, Currency::Int(450)); }},
  };
  return cases;
}

TEST_P(J5240LineCellsTest, EachCellTakesItsValueOrRefusesItWithTheOldValueBack) {
  for (const CellCase& c : CellCases()) {
    if (c.orderReceivedOnly && !orderReceived())
      continue;
    SCOPED_TRACE(c.name);
    ShowOneLine(c.prepare);
    const std::string before = CellText(c.key);
    const std::string key = c.key;
    if (key == "ARARI" || key == "RIEKIRITSU") {
      // The layouts keep the profit cells closed to typing: the price commands commit them.
      grid_->SetFocus();
      grid_->SetCurCell(0, "SCODE", 0);
      com::Variant value{std::string(c.typed)};
      view_->cellCommit().OnDetailCellChanged(key, 0, com::Variant(before), value, 0, false);
      ProcessEvents();
    } else {
      TypeInto(c.key, 0, c.typed);
    }
    const std::vector<std::string> boxes = TakeBoxes();
    const int32_t message = c.message >= 0 ? c.message : (orderReceived() ? 3438 : 3439);
    if (message == 0) {
      EXPECT_TRUE(boxes.empty()) << (boxes.empty() ? "" : boxes[0]);
    } else {
      ASSERT_EQ(boxes.size(), 1u);
      EXPECT_EQ(boxes[0], j5240::CJ5240Doc::GetMessageText(message));
      EXPECT_EQ(CellText(c.key), before);
      EXPECT_EQ(CurrentCell(*grid_), std::string(c.key) + "@0");
    }
    EXPECT_TRUE(GridHasFocus());
    c.check(Line());
  }
}

// A percentage line takes the discount of the lines above it; on the first line there are none.
TEST_P(J5240LineCellsTest, APercentLineDiscountsTheLinesAboveIt) {
  order_test::FillSlip(*doc_, {{.quantity = 1, .price = 12340}, {}});
  OrderSlipLine& discount = doc_->working().lines[1];
  discount.NJucdMkbn = 3;
  discount.NJucdSuryo = kZero;
  discount.NJucdTanka = kZero;
  discount.NJucdKingaku = kZero;
  view_->slipDisplay().ShowLine(-1);
  TypeInto("SURYO", 1, "10");
  EXPECT_TRUE(TakeBoxes().empty());
  EXPECT_EQ(Line(1).NJucdKingaku, Currency::Int(-1234));
  EXPECT_EQ(Line(1).NJucdSuryo, Currency::Int(10));
  EXPECT_EQ(Line(1).NJucdTani.Utf8(), "％ﾚｽ");
  EXPECT_EQ(doc_->working().header.NJuchKingaku1, Currency::Int(12340 - 1234));
  EXPECT_TRUE(GridHasFocus());

  order_test::FillSlip(*doc_, {{}});
  doc_->working().lines[0].NJucdMkbn = 3;
  doc_->working().lines[0].NJucdKingaku = kZero;
  view_->slipDisplay().ShowLine(-1);
  TypeInto("SURYO", 0, "5");
  EXPECT_TRUE(TakeBoxes().empty());
  EXPECT_EQ(Line().NJucdKingaku, kZero);
  EXPECT_EQ(Line().NJucdSuryo, Currency::Int(5));
  EXPECT_EQ(Line().NJucdTani.Utf8(), "％ﾚｽ");
}

// Order received: a tax class of another rate asks first; taken, the line's tax follows it and
// the input goes on to the next line's product code. An unknown class comes back silently.
TEST_P(J5240LineCellsTest, ATaxClassOfAnotherRateAsksAndTheTaxFollows) {
  if (!orderReceived())
    GTEST_SKIP() << "the purchase order's grid has no tax class column";
  ShowOneLine([](OrderSlipLine& l) { l.NJucdKingaku = Currency::Int(1000); });
  TypeInto("ZEIKUBUN", 0, "99");
  EXPECT_TRUE(TakeBoxes().empty());
  EXPECT_EQ(CellText("ZEIKUBUN"), "10");
  EXPECT_EQ(CurrentCell(*grid_), "ZEIKUBUN@0");

  answers.answers = {ui::IDNO};
  TypeInto("ZEIKUBUN", 0, "18");
  EXPECT_EQ(TakeBoxes(), std::vector<std::string>{j5240::CJ5240Doc::GetMessageText(1815)});
  EXPECT_EQ(Line().NJucdTaxCode.Utf8(), "10");
  EXPECT_EQ(CellText("ZEIKUBUN"), "10");

  answers.answers = {ui::IDYES};
  TypeInto("ZEIKUBUN", 0, "18");
  EXPECT_EQ(TakeBoxes().size(), 1u);
  EXPECT_EQ(Line().NJucdTaxCode.Utf8(), "18");
  EXPECT_EQ(Line().NJucdTaxRate, Currency::Text("0.08"));
  EXPECT_EQ(Line().NJucdSotozei, Currency::Int(80));
  EXPECT_EQ(CellText("ZEI"), "税抜き");
  EXPECT_EQ(CurrentCell(*grid_), "SCODE@1");
  EXPECT_TRUE(GridHasFocus());
}

// The selling unit price (a column the layouts keep closed; the price commands fill it) makes
// the selling amount, refused with 1804 beyond its bounds.
TEST_P(J5240LineCellsTest, ASellingPriceMakesTheSellingAmountWithinItsBounds) {
  if (!orderReceived())
    GTEST_SKIP() << "a purchase order has no selling price";
  struct Case {
    int64_t quantity;
    const char* price;
    bool taken;
  } cases[] = {{3, "200", true}, {11, "999999999", false}, {-11, "999999999", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.quantity) + " at " + c.price);
    ShowOneLine([&](OrderSlipLine& l) { l.NJucdSuryo = Currency::Int(c.quantity); });
    com::Variant value{std::string(c.price)};
    view_->cellCommit().OnDetailCellChanged("BAITANKA", 0, com::Variant(), value, 0, false);
    ProcessEvents();
    const std::vector<std::string> boxes = TakeBoxes();
    if (c.taken) {
      EXPECT_TRUE(boxes.empty());
      EXPECT_EQ(Line().NJucdBaitan, Currency::Int(200));
      EXPECT_EQ(Line().NJucdBaika, Currency::Int(600));
      EXPECT_EQ(CellText("BAIKA"), "600");
    } else {
      EXPECT_EQ(boxes, std::vector<std::string>{j5240::CJ5240Doc::GetMessageText(1804)});
      EXPECT_EQ(Line().NJucdBaitan, kZero);
      EXPECT_EQ(nuvclient::ValueText(value), "");
    }
  }
}

// The caret in the grid by keys and clicks: a row without a product takes it only in its product
// code, a cell a line does not take sends it there, Left out of a product code reaches the line
// before's last column (on the first line it stays), Shift+Tab on the first product code goes
// back to the header, a product line's quantity is not left at 0.
TEST_P(J5240LineCellsTest, TheCaretGoesWhereTheLineTakesInput) {
  order_test::FillSlip(*doc_, {{}, {.quantity = 0}});
  view_->slipDisplay().ShowLine(-1);
  const auto click = [&](const char* key, int32_t row) {
    int32_t left = 0, top = 0, right = 0, bottom = 0;
    grid_->GetCellRect(0, key, row, &left, &top, &right, &bottom);
    QTest::mouseClick(grid_->widget(), Qt::LeftButton, Qt::NoModifier,
                      QPoint((left + right) / 2, (top + bottom) / 2));
    ProcessEvents();
  };
  grid_->SetFocus();
  grid_->SetCurCell(0, "SCODE", 0);
  ProcessEvents();
  struct Step {
    const char* name;
    std::function<void()> act;
    const char* cell;  // where the caret is afterwards; null: back in the header
    int32_t message;
  };
  // The last column that stops the walk: the tax class is none while the clerk's input items
  // leave 税区分 unchecked, as they do at first; a purchase order has no order mark to stop at.
  const std::string last = orderReceived() ? "HACHU" : "BIKOU";
  const std::vector<Step> steps = {
      {"a click on a line without product", [&] { click("SURYO", 3); }, "SCODE@3", 0},
      {"a click on a priced line's amount", [&] { click("URIAGE", 0); }, "SCODE@0", 0},
      {"a click on the quantity", [&] { click("SURYO", 0); }, "SURYO@0", 0},
      {"Shift+Tab out of the second product code",
       [&] {
         grid_->SetCurCell(0, "SCODE", 1);
         ProcessEvents();
         Key(Qt::Key_Backtab, Qt::ShiftModifier);
       },
       nullptr, 0},
      {"Tab on a product line's quantity of 0",
       [&] {
         grid_->SetCurCell(0, "SURYO", 1);
         ProcessEvents();
         Key(Qt::Key_Tab);
       },
       "SURYO@1", 1800},
      {"Shift+Tab on the first product code",
       [&] {
         grid_->SetCurCell(0, "SCODE", 0);
         ProcessEvents();
         Key(Qt::Key_Backtab, Qt::ShiftModifier);
       },
       "", 0},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.name);
    step.act();
    ProcessEvents();
    const std::vector<std::string> boxes = TakeBoxes();
    if (step.message == 0)
      EXPECT_TRUE(boxes.empty()) << (boxes.empty() ? "" : boxes[0]);
    else
      EXPECT_EQ(boxes, std::vector<std::string>{j5240::CJ5240Doc::GetMessageText(step.message)});
    if (step.cell == nullptr) {
      EXPECT_EQ(CurrentCell(*grid_), last + "@0");
      EXPECT_TRUE(GridHasFocus());
    } else if (*step.cell == '\0') {
      EXPECT_FALSE(GridHasFocus());
      EXPECT_GT(FocusedId(*view_), 0);
    } else {
      EXPECT_EQ(CurrentCell(*grid_), step.cell);
      EXPECT_TRUE(GridHasFocus());
      if (std::string(step.cell) == "SCODE@0") {
        EXPECT_EQ(view_->state().inputItem, 31);
      }
    }
  }
}

// The line-kind column before the first line's product code has no line before it to lead to:
// the caret stays on the product code, the input item with it.
TEST_P(J5240LineCellsTest, BackOutOfTheFirstProductCodeStaysOnIt) {
  order_test::FillSlip(*doc_, {{}});
  view_->slipDisplay().ShowLine(-1);
  grid_->SetFocus();
  grid_->SetCurCell(0, "SCODE", 0);
  ProcessEvents();
  j5240::GridEntryEvents& entry = view_->gridEntry();
  EXPECT_TRUE(entry.OnDetailKey(static_cast<int32_t>(ui::VK_LEFT), 0));
  EXPECT_FALSE(entry.OnDetailCellEnter("MASTER", 0));
  ProcessEvents();
  EXPECT_EQ(CurrentCell(*grid_), "SCODE@0");
  EXPECT_EQ(view_->state().inputItem, 31);
  EXPECT_EQ(grid_->get_TopRow(), 0);
  EXPECT_TRUE(GridHasFocus());
  EXPECT_TRUE(TakeBoxes().empty());
}

// The tax class of an order received is a stop only when the clerk's input items check 税区分:
// unchecked (as at first) Tab from the line's last other stop goes on to the next line's product
// code, checked it stops at the tax class; a click still reaches the cell either way.
TEST_P(J5240LineCellsTest, TheTaxClassStopsTabOnlyWhenItsInputItemIsChecked) {
  if (!orderReceived())
    GTEST_SKIP() << "a purchase order has no tax class column";
  order_test::FillSlip(*doc_, {{}, {}});
  view_->slipDisplay().ShowLine(-1);
  const std::string file = nuvclient::LastUsedAreaFile();
  for (const bool checked : {false, true}) {
    SCOPED_TRACE(checked ? "checked" : "unchecked");
    win::WritePrivateProfileString("J5240", "TABSTOP35", checked ? "1" : "0", file);
    view_->inputItems().Apply();
    grid_->SetFocus();
    grid_->SetCurCell(0, "HACHU", 0);
    ProcessEvents();
    Key(Qt::Key_Tab);
    EXPECT_EQ(CurrentCell(*grid_), checked ? "ZEIKUBUN@0" : "SCODE@1");
    EXPECT_TRUE(GridHasFocus());
  }
  EXPECT_TRUE(TakeBoxes().empty());
}

// Tab alone walks a goods line of every wide layout to its end and on to the next line's product
// code, the quantity on the way: the line is never walked round again.
TEST_P(J5240LineCellsTest, TabWalksALineOfEachWideLayoutOnToTheNextLine) {
  const std::string last = orderReceived() ? "ZEIKUBUN@0" : "HACHU@0";
  const struct {
    int32_t rows;
    bool project;
  } layouts[] = {{2, false}, {3, false}, {3, true}, {4, true}};
  for (const auto& l : layouts) {
    ASSERT_TRUE(view_->gridTables().Choose(l.rows, l.project, !orderReceived(), true, "案件"));
    SCOPED_TRACE(view_->gridTables().loaded());
    order_test::FillSlip(*doc_, {{}});
    view_->slipDisplay().ShowLine(-1);
    grid_->SetFocus();
    grid_->SetCurCell(0, "SCODE", 0);
    ProcessEvents();
    std::vector<std::string> walked;
    for (int step = 0; step < 40 && CurrentCell(*grid_).ends_with("@0"); ++step) {
      walked.push_back(CurrentCell(*grid_));
      Key(Qt::Key_Tab);
      ASSERT_TRUE(GridHasFocus());
    }
    std::string walk;
    for (const std::string& cell : walked)
      walk += cell + " ";
    EXPECT_EQ(CurrentCell(*grid_), "SCODE@1") << walk;
    EXPECT_NE(std::find(walked.begin(), walked.end(), "SURYO@0"), walked.end()) << walk;
    EXPECT_NE(std::find(walked.begin(), walked.end(), "UITEM3@0"), walked.end()) << walk;
    EXPECT_EQ(walked.empty() ? "" : walked.back(), last) << walk;
    // As the input items number them: the six extra items after the amounts, the memo after them.
    const auto at = [&walked](const char* cell) {
      return std::find(walked.begin(), walked.end(), cell) - walked.begin();
    };
    EXPECT_LT(at("GENTANKA@0"), at("SITEM1@0")) << walk;
    EXPECT_EQ(at("SITEM1@0") + 5, at("UITEM3@0")) << walk;
    EXPECT_EQ(at("UITEM3@0") + 1, at("BIKOU@0")) << walk;
    EXPECT_TRUE(TakeBoxes().empty()) << walk;
  }
}

INSTANTIATE_TEST_SUITE_P(BothModes, J5240LineCellsTest, ::testing::Values("J5240", "P5240"));

}  // namespace
