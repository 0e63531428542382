/*
 * Stores sales expressions as HanExph rows, hands the calculator an in-memory line that names one
 * by its id, and checks the quantity in the recordset it answers. The calculator takes only the id
 * from the line, so the expression has to be in the database before Calculate is called. The
 * line's kind (50, or 80 and 85) decides which column layout is accepted. Success, no expression
 * and failure differ in the answer: one row, a recordset without rows, or a null pointer beside an
 * error code and text.
 */
#include <gtest/gtest.h>

#include <string>

#include "ComponentsFixture.h"
#include "platform/components/interfaces/LineCalculatorInterfaces.h"

namespace {

using com::Currency;
using com::Variant;
using namespace components;

// A sales line of layout "NDfID" with pieces per case 12, 3 cases, items 2.5 / 4 / 0.125 and
// user items 10 / 0 / -1, quantity 7 with `decimals` places, under expression `id`.
class LineCalculatorTest : public nuvo_test::ComponentsFixture {
 protected:
  // The base's SetUp goes first, since Create needs the site with its registered module.
  void SetUp() override {
    ComponentsFixture::SetUp();
    calculator_ = Create<ILineCalculator>(kClsidLineCalculator);
  }

  // The text is bound as a parameter, so even an expression with a semicolon and SQL in it reaches
  // the column unchanged.
  static void AddExpression(int32_t id, const std::string& text) {
    auto insert = session().Prepare(
        "INSERT INTO HanExph (HanExphID, HanExphName, HanExphSuryo) VALUES (?, ?, ?)");
    insert.Bind(1, Variant(id)).Bind(2, Variant("式" + std::to_string(id))).Bind(3, Variant(text));
    insert.Step();
  }

  // NDfUItem2 is left unset, and expressions read it as 0: UITEM1 - UITEM2 - 3 gives 10 - 0 - 3 =
  // 7, and dividing by it is the division by zero case. The quantity 7 sent in differs from IRISU
  // * HAKOSU = 36, which shows whether a call worked it out or left it alone.
  static ado::RecordsetPtr Line(int32_t id, int16_t decimals = 2) {
    ado::RecordsetPtr line = database::SchemaCatalogue::Instance().EmptyRecordset("NDfID");
    line->AddNew();
    line->SetValue("NDfHanExphID", Variant(id));
    line->SetValue("NDfSketa", Variant(decimals));
    line->SetValue("NDfIri", Variant(int16_t{12}));
    line->SetValue("NDfHako", Variant(int16_t{3}));
    line->SetValue("NDfSuryo", Variant(Currency::Int(7)));
    line->SetValue("NDfSItem1", Variant(Currency::Text("2.5")));
    line->SetValue("NDfSItem2", Variant(Currency::Int(4)));
    line->SetValue("NDfSItem3", Variant(Currency::Text("0.125")));
    line->SetValue("NDfUItem1", Variant(Currency::Int(10)));
    line->SetValue("NDfUItem3", Variant(Currency::Int(-1)));
    line->Update();
    line->MoveFirst();
    return line;
  }

  com::ComPtr<ILineCalculator> calculator_;
};

// Item names match in either letter case. The result is rounded to the line's own decimals: IRISU
// / 7 = 1.71428... becomes 1.7143 at four places, and SITEM3 * 3 = 0.375 becomes 0.38 at two and
// 0.4 at one. Brackets change 2.5 + 4 * 3 = 14.5 into 6.5 * 3 = 19.5.
TEST_F(LineCalculatorTest, TheQuantityIsWorkedOutFromTheLinesItems) {
  const struct {
    const char* expression;
    int16_t decimals;
    const char* quantity;
  } cases[] = {
      {"IRISU * HAKOSU", 0, "36"},
      {"sitem1 * SItem2 * hakosu", 2, "30"},
      {"SITEM1 + SITEM2 * HAKOSU", 2, "14.5"},  // * before +
      {"(SITEM1 + SITEM2) * HAKOSU", 2, "19.5"},
      {"UITEM1 - UITEM2 - 3", 0, "7"},  // left to right
      {"SITEM3 * 3", 2, "0.38"},        // 0.375 halves away from zero
      {"SITEM3 * 3", 1, "0.4"},
      {"-SITEM3 * 3", 2, "-0.38"},
      {"UITEM3 * (2 - -1.5)", 4, "-3.5"},
      {"IRISU / 7", 4, "1.7143"},
      {" 12.25 ", 0, "12"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.expression);
    // Emptied for each case, so that id 5 names this case's expression alone.
    session().Execute("DELETE FROM HanExph");
    AddExpression(5, c.expression);
    ado::RecordsetPtr answer;
    ASSERT_EQ(calculator_->Calculate(50, Line(5, c.decimals).get(), "", false, answer), com::S_OK)
        << LastError();
    ASSERT_EQ(answer->RecordCount(), 1);
    EXPECT_EQ(answer->GetValue("NDfSuryo").ToCy(), Currency::Text(c.quantity));
    // The items come back as the line had them.
    EXPECT_EQ(answer->GetValue("NDfIri").ToI4(), 12);
    EXPECT_EQ(answer->GetValue("NDfHako").ToI4(), 3);
    EXPECT_EQ(answer->GetValue("NDfSItem1").ToCy(), Currency::Text("2.5"));
    EXPECT_EQ(answer->GetValue("NDfUItem3").ToCy(), Currency::Int(-1));
  }
}

TEST_F(LineCalculatorTest,
       ALineWithoutExpressionGetsNoRowAndOnlyWhatTheExpressionReadsMovesTheQuantity) {
  AddExpression(5, "IRISU * HAKOSU");
  ado::RecordsetPtr answer;
  // Expression id 0 means the line has none; even a first entry then yields an open recordset with
  // no rows, not a null one.
  ASSERT_EQ(calculator_->Calculate(50, Line(0).get(), "NDfIri", true, answer), com::S_OK);
  ASSERT_TRUE(answer);
  EXPECT_TRUE(answer->IsBOF() && answer->IsEOF());

  // When the changed column is the quantity itself, the entered 7 stands and is not replaced by
  // 36.
  ASSERT_EQ(calculator_->Calculate(50, Line(5).get(), "NDfSuryo", false, answer), com::S_OK);
  ASSERT_EQ(answer->RecordCount(), 1);
  EXPECT_EQ(answer->GetValue("NDfSuryo").ToCy(), Currency::Int(7));
  // A column the expression reads, no column, or a first entry works the quantity out; a column
  // it does not read leaves the quantity as sent.
  const struct {
    // NDfSItem1 is a column expressions can read, but this one does not, so it counts like the
    // unrelated NDfTanka.
    const char* column;
    // A first entry overrides the column check: NDfTanka leaves 7 without it and gives 36 with it.
    bool firstEntry;
    int64_t quantity;
  } cases[] = {{"NDfIri", false, 36},  {"NDfHako", false, 36},  {"", false, 36},
               {"NDfTanka", false, 7}, {"NDfSItem1", false, 7}, {"NDfTanka", true, 36}};
  for (const auto& c : cases) {
    ASSERT_EQ(calculator_->Calculate(50, Line(5).get(), c.column, c.firstEntry, answer), com::S_OK);
    EXPECT_EQ(answer->GetValue("NDfSuryo").ToCy(), Currency::Int(c.quantity)) << c.column;
  }
}

// The two overflows arise at different points: 900000000000000 still fits a Currency and only the
// product is too large, while the twenty-digit number already fails as a literal.
TEST_F(LineCalculatorTest, AnExpressionThatCannotBeWorkedOutIsAFailureNamingTheFault) {
  const struct {
    const char* expression;
    com::HRESULT hr;
    const char* says;
  } cases[] = {
      {"IRISU * PRICE", com::E_INVALIDARG, "PRICE"},
      {"IRISU / UITEM2", com::DISP_E_DIVBYZERO, "divides by 0"},
      {"(IRISU + 1", com::E_INVALIDARG, "closing bracket"},
      {"IRISU HAKOSU", com::E_INVALIDARG, "after its end"},
      {"IRISU * ", com::E_INVALIDARG, "lacks a value"},
      {"", com::E_INVALIDARG, "lacks a value"},
      {"1.23456", com::E_INVALIDARG, "four decimals"},
      {"IRISU; DROP TABLE HanExph", com::E_INVALIDARG, "after its end"},
      {"900000000000000 * 900000000000000", com::DISP_E_OVERFLOW, "overflows"},
      {"99999999999999999999", com::DISP_E_OVERFLOW, "out of range"},
      {"((((((((((((((((((((((((((((((((((1))))))))))))))))))))))))))))))))))", com::E_INVALIDARG,
       "nested"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.expression);
    session().Execute("DELETE FROM HanExph");
    AddExpression(5, c.expression);
    ado::RecordsetPtr answer;
    EXPECT_EQ(calculator_->Calculate(50, Line(5).get(), "", false, answer), c.hr);
    EXPECT_NE(LastError().find(c.says), std::string::npos);
    EXPECT_FALSE(answer);
  }
  // The table still exists and holds just the last case's row, so the DROP TABLE text was only
  // parsed, not run.
  EXPECT_EQ(Count("HanExph"), 1);

  // A line naming an expression that is not there, a line of another kind, no line.
  ado::RecordsetPtr answer;
  // Only id 5 is stored at this point.
  EXPECT_EQ(calculator_->Calculate(50, Line(6).get(), "", false, answer), com::E_INVALIDARG);
  EXPECT_NE(LastError().find("No sales expression 6"), std::string::npos);
  EXPECT_EQ(calculator_->Calculate(80, Line(5).get(), "", false, answer), com::E_INVALIDARG);
  EXPECT_EQ(calculator_->Calculate(90, Line(5).get(), "", false, answer), com::E_INVALIDARG);
  EXPECT_EQ(calculator_->Calculate(50, nullptr, "", false, answer), com::E_POINTER);
  // One pointer serves all four refused calls, so this shows that none of them set it.
  EXPECT_FALSE(answer);
}

// Both order kinds read the NJucd columns, and the expression gives 12 * 3 + 4 = 40, distinct from
// the 7 sent.
TEST_F(LineCalculatorTest, AnOrderLineIsWorkedOutOnItsOwnColumns) {
  AddExpression(5, "IRISU * HAKOSU + UITEM1");
  for (const int16_t kind : {int16_t{80}, int16_t{85}}) {
    SCOPED_TRACE(kind);
    ado::RecordsetPtr line = database::SchemaCatalogue::Instance().EmptyRecordset("NJucdID");
    line->AddNew();
    line->SetValue("NJucdHanExphID", Variant(int32_t{5}));
    line->SetValue("NJucdSketa", Variant(int16_t{0}));
    line->SetValue("NJucdIri", Variant(int16_t{12}));
    line->SetValue("NJucdHako", Variant(int16_t{3}));
    line->SetValue("NJucdUItem1", Variant(Currency::Int(4)));
    line->SetValue("NJucdSuryo", Variant(Currency::Int(7)));
    line->Update();
    line->MoveFirst();
    ado::RecordsetPtr answer;
    // NJucdHako is what HAKOSU reads on an order line, so naming it as changed triggers the
    // calculation.
    ASSERT_EQ(calculator_->Calculate(kind, line.get(), "NJucdHako", false, answer), com::S_OK)
        << LastError();
    ASSERT_EQ(answer->RecordCount(), 1);
    EXPECT_EQ(answer->GetValue("NJucdSuryo").ToCy(), Currency::Int(40));
    EXPECT_EQ(answer->GetValue("NJucdIri").ToI4(), 12);
    EXPECT_EQ(answer->GetValue("NJucdUItem1").ToCy(), Currency::Int(4));
    // A change the expression does not read leaves the quantity as sent.
    ASSERT_EQ(calculator_->Calculate(kind, line.get(), "NJucdTanka", false, answer), com::S_OK);
    EXPECT_EQ(answer->GetValue("NJucdSuryo").ToCy(), Currency::Int(7));
  }
  // A sales line is not an order line.
  ado::RecordsetPtr answer;
  EXPECT_EQ(calculator_->Calculate(85, Line(5).get(), "", false, answer), com::E_INVALIDARG);
}

}  // namespace
