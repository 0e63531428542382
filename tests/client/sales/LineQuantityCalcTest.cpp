// A line worked out by the line calculator: the line goes to it with the column the clerk changed
// (none for a grid column it does not know), and the quantities that come back are taken into the
// line whole, never its unit price; no row back, or an answer the line cannot hold, leaves the
// line as it was.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "client/sales/J6360Doc.h"
#include "platform/ado/Recordset.h"
#include "platform/classes/ClassRegistry.h"
#include "platform/components/interfaces/LineCalculatorInterfaces.h"
#include "platform/ui/Interaction.h"
#include "platform/ui/UserProfile.h"
#include "tests/support/TempHome.h"
#include "tests/support/UiTestSupport.h"

namespace {

using com::Currency;
using com::Variant;

// What the calculator heard, and the row it answers (none when `answer` is empty).
struct Calls {
  std::vector<std::string> columns;
  std::vector<bool> firstEntries;
  std::vector<std::pair<std::string, Variant>> answer;
};

constexpr const char* kCounts[] = {"NDfIri", "NDfHako"};
constexpr const char* kAmounts[] = {"NDfSuryo",  "NDfTanka",  "NDfSItem1", "NDfSItem2",
                                    "NDfSItem3", "NDfUItem1", "NDfUItem2", "NDfUItem3"};

// Counts the calls; answers one row of the line's quantities as sent, with the values of
// `calls.answer` over them (its counts held wider than a line holds them).
class CountingCalculator : public com::Object<CountingCalculator, components::ILineCalculator> {
 public:
  explicit CountingCalculator(Calls& calls) : calls_(calls) {}
  com::HRESULT Calculate(int16_t, ado::Recordset* line, const std::string& column, bool firstEntry,
                         ado::RecordsetPtr& answer) override {
    calls_.columns.push_back(column);
    calls_.firstEntries.push_back(firstEntry);
    answer = ado::Recordset::Create();
    for (const char* name : kCounts)
      answer->AppendField(name, ado::adInteger);
    for (const char* name : kAmounts)
      answer->AppendField(name, ado::adCurrency);
    answer->Open();
    if (calls_.answer.empty())
      return com::S_OK;
    answer->AddNew();
    for (const char* name : kCounts)
      answer->SetValue(name, line->GetValue(name));
    for (const char* name : kAmounts)
      answer->SetValue(name, line->GetValue(name));
    for (const auto& [name, value] : calls_.answer)
      answer->SetValue(name, value);
    answer->Update();
    answer->MoveFirst();
    return com::S_OK;
  }

 private:
  Calls& calls_;
};

class LineQuantityCalcTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ui::UserProfile::SetLoginUserId("tanaka");
    doc.ClearSlip();
    j6360::SalesSlipLine& line = *doc.GetRowPtr(3);
    line.NDfNSmsmOldID = 3006;
    line.NDfIri = 12;
    line.NDfHako = 2;
    line.NDfSuryo = Currency::Int(24);
    line.NDfTanka = Currency::Int(150);
    line.NDfSItem1 = Currency::Text("1.5");
  }

  nuvo_test::TempHome home;
  nuvo_test::RecordingInteraction answers;
  ui::ScopedInteraction scope{answers};
  j6360::CJ6360Doc doc;
  Calls calls;
  com::ClassOverride calculator{
      components::kClsidLineCalculator, [this](const com::IID& iid, void** out) {
        return com::MakeObject<CountingCalculator>(calls)->QueryInterface(iid, out);
      }};
};

TEST_F(LineQuantityCalcTest, EachGridColumnIsSentAsItsLinesColumnAndTheQuantitiesComeBack) {
  calls.answer = {{"NDfIri", Variant(int16_t{10})},
                  {"NDfHako", Variant(int16_t{3})},
                  {"NDfSuryo", Variant(Currency::Int(30))},
                  {"NDfUItem3", Variant(Currency::Text("0.25"))},
                  {"NDfTanka", Variant(Currency::Int(999))}};
  const struct {
    const char* key;
    bool firstEntry;
    const char* column;
  } cases[] = {
      {"IRISU", true, "NDfIri"},    {"HAKOSU", false, "NDfHako"},   {"SURYO", false, "NDfSuryo"},
      {"TANKA", false, "NDfTanka"}, {"SITEM2", false, "NDfSItem2"}, {"UITEM3", false, "NDfUItem3"},
      {"GENKA", false, ""}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key);
    SetUp();
    ASSERT_TRUE(doc.CalcRowByExpression(3, c.key, c.firstEntry));
    EXPECT_EQ(calls.columns.back(), c.column);
    EXPECT_EQ(calls.firstEntries.back(), c.firstEntry);
    const j6360::SalesSlipLine& line = *doc.GetRowPtr(3);
    EXPECT_EQ(line.NDfIri, 10);
    EXPECT_EQ(line.NDfHako, 3);
    EXPECT_EQ(line.NDfSuryo, Currency::Int(30));
    EXPECT_EQ(line.NDfUItem3, Currency::Text("0.25"));
    EXPECT_EQ(line.NDfSItem1, Currency::Text("1.5"));
    EXPECT_EQ(line.NDfTanka, Currency::Int(150));  // the unit price is never taken back
  }
  EXPECT_TRUE(answers.boxes.empty());
}

TEST_F(LineQuantityCalcTest, NoRowOrAnAnswerTheLineCannotHoldLeavesTheLineAsItWas) {
  const j6360::SalesSlipLine before = *doc.GetRowPtr(3);
  // No expression: no row back, nothing said.
  EXPECT_FALSE(doc.CalcRowByExpression(3, "SURYO", false));
  EXPECT_TRUE(*doc.GetRowPtr(3) == before);
  EXPECT_TRUE(answers.boxes.empty());
  // Pieces per case beyond what the line holds: reported, and no column taken.
  calls.answer = {{"NDfIri", Variant(int32_t{40000})}, {"NDfSuryo", Variant(Currency::Int(1))}};
  EXPECT_FALSE(doc.CalcRowByExpression(3, "IRISU", true));
  EXPECT_TRUE(*doc.GetRowPtr(3) == before);
  EXPECT_EQ(answers.boxes.size(), 1u);
}

}  // namespace
