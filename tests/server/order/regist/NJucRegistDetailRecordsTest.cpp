// The detail lines an order slip is stored with: numbering, tax lines' products and codes, done
// flags and remainders, as tables of client lines.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "OrderMasters.h"
#include "platform/com/Currency.h"
#include "platform/tools/TaxCodes.h"
#include "server/framework/ErrorText.h"
#include "server/framework/StepFailure.h"
#include "server/order/common/OrderCall.h"
#include "server/order/regist/NJucRegistDetailRecords.h"

namespace {

using njuc_test::Column;
using njuc_test::Cy;
using njuc_test::I2;
using njuc_test::I4;
using namespace nuvnjucregist;

// Currency counts ten-thousandths, so raw 1000 is 0.1; the raw 800 used further down is 0.08.
const com::Variant kTenPercent(com::Currency::FromRaw(1000));

class DetailRecords : public njuc_test::OrderMastersTest {
 protected:
  // The header's class 1 and the 2 passed here are what the stored lines must carry as
  // NJucdConditionClass and NJucdVendorType. Both client recordsets stay in members so a test can
  // look at them after the call, as the last one does.
  ado::RecordsetPtr Build(int16_t kind, const std::vector<std::vector<Column>>& lines) {
    header_ = ClientHeader(kind, {{"NJuchConditionClass", I2(1)}});
    client_ = ClientLines(kind, lines);
    return regist::MakeDetailRecordset(call_, {kind, "J5240", 2}, *header_, *client_);
  }
  static std::vector<int> Column16(ado::Recordset& rows, std::string_view column) {
    std::vector<int> values;
    for (rows.MoveFirst(); !rows.IsEOF(); rows.MoveNext())
      values.push_back(rows.GetValue(column).ToI4());
    return values;
  }

  // Members are initialised in the order they are declared, and call_ is built from this one and
  // errorText_, so both must stay above it.
  std::string context_;
  framework::ErrorText errorText_;
  OrderCall call_{context_, errorText_};
  ado::RecordsetPtr header_;
  ado::RecordsetPtr client_;
};

TEST_F(DetailRecords, LinesNumberedAndEmptyTaxLinesDropped) {
  const std::vector<Column> emptyTax = {{"NJucdMkbn", I2(7)}, {"NJucdSotozei", Cy(0)}};
  const std::vector<Column> tax = {{"NJucdMkbn", I2(7)}, {"NJucdSotozei", Cy(10)}};
  ado::RecordsetPtr built = Build(85, {{}, emptyTax, {}});
  // The dropped tax line takes no number: the third client line becomes 1, not 2.
  EXPECT_EQ(Column16(*built, "NJucdEda"), (std::vector<int>{0, 1}));
  built = Build(85, {{}, tax, {}, tax});
  // Tax lines that are kept count from 10001 on their own, yet each still uses up a position: the
  // goods line at index 2 gets 2, though only one goods line precedes it.
  EXPECT_EQ(Column16(*built, "NJucdEda"), (std::vector<int>{0, 10001, 2, 10002}));
  EXPECT_EQ(Column16(*built, "NJucdDkbn"), (std::vector<int>{85, 85, 85, 85}));
  EXPECT_EQ(Column16(*built, "NJucdConditionClass"), (std::vector<int>{1, 1, 1, 1}));
  EXPECT_EQ(Column16(*built, "NJucdVendorType"), (std::vector<int>{2, 2, 2, 2}));
}

TEST_F(DetailRecords, NoClientLinesIsRefused) {
  try {
    // Called directly, the builder reports by exception. FAIL only returns from the test, so the
    // handler below does not swallow it.
    Build(80, {});
    FAIL() << "built without lines";
  } catch (const framework::StepFailure& failure) {
    EXPECT_EQ(failure.hr(), NJUCREG_E_RSCOUNT);
  }
}

TEST_F(DetailRecords, DoneFlagsAndRemainders) {
  struct Case {
    const char* name;
    int16_t kind;
    std::vector<Column> line;
    int done;
    int64_t remainder;
  };
  // With a unit price, the remainder is the undelivered quantity times the price: (10 - 4) x 100 =
  // 600. Without one it is that share of the amount: 1000 x 2 / 3 = 666.67, cut to 666. Payments
  // count only in the row of kind 80, where 4 + 6 reaches 10; for kind 85 the 6 is left out and
  // 600 stays open. The line with NJucdMkbn 4 keeps the client's flag 1 though nothing is
  // delivered, and has no remainder.
  const std::vector<Case> cases = {
      {"all delivered",
       85,
       {{"NJucdSuryo", Cy(10)}, {"NJucdRuikei", Cy(10)}, {"NJucdTanka", Cy(100)}},
       1,
       0},
      {"part delivered at a unit price",
       85,
       {{"NJucdSuryo", Cy(10)},
        {"NJucdRuikei", Cy(4)},
        {"NJucdTanka", Cy(100)},
        {"NJucdKingaku", Cy(1000)}},
       0,
       600},
      {"nothing delivered keeps the amount",
       85,
       {{"NJucdSuryo", Cy(10)}, {"NJucdTanka", Cy(100)}, {"NJucdKingaku", Cy(1000)}},
       0,
       1000},
      {"order received counts payments too",
       80,
       {{"NJucdSuryo", Cy(10)},
        {"NJucdRuikei", Cy(4)},
        {"NJucdHaraiRuikei", Cy(6)},
        {"NJucdTanka", Cy(100)}},
       1,
       0},
      {"purchase order does not",
       85,
       {{"NJucdSuryo", Cy(10)},
        {"NJucdRuikei", Cy(4)},
        {"NJucdHaraiRuikei", Cy(6)},
        {"NJucdTanka", Cy(100)}},
       0,
       600},
      {"no unit price: share of the amount, rounded down",
       85,
       {{"NJucdSuryo", Cy(3)}, {"NJucdRuikei", Cy(1)}, {"NJucdKingaku", Cy(1000)}},
       0,
       666},
      {"quantity 0 is never done", 85, {{"NJucdSuryo", Cy(0)}, {"NJucdKingaku", Cy(50)}}, 0, 50},
      {"returns compare sizes",
       85,
       {{"NJucdSuryo", Cy(-5)}, {"NJucdRuikei", Cy(-5)}, {"NJucdTanka", Cy(100)}},
       1,
       0},
      {"other line kinds keep the client's flag",
       85,
       {{"NJucdMkbn", I2(4)},
        {"NJucdSumiFlg", I2(1)},
        {"NJucdSuryo", Cy(10)},
        {"NJucdKingaku", Cy(70)}},
       1,
       0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ado::RecordsetPtr built = Build(c.kind, {c.line});
    built->MoveFirst();
    EXPECT_EQ(built->GetValue("NJucdSumiFlg").ToI4(), c.done);
    // Compared as Currency, so a fraction left in the remainder, such as 666.6666, fails the
    // check.
    EXPECT_EQ(built->GetValue("NJucdZan").ToCy(), com::Currency::Int(c.remainder));
  }
}

TEST_F(DetailRecords, TaxLineTakesTheProductOfItsLargestTax) {
  struct Case {
    const char* name;
    int64_t lineTax1, amount1, lineTax2, amount2, tax;
    int32_t product;
  };
  // The goods lines carry products 501 and 503. The greater tax wins, 8 over 5; at equal tax the
  // amount decides, 120 over 100. Among negative lines the lower value wins, -8 over -5.
  const std::vector<Case> cases = {
      {"larger tax", 5, 100, 8, 100, 8, 503},
      {"equal tax, larger amount", 8, 100, 8, 120, 8, 503},
      {"equal tax, smaller amount", 8, 120, 8, 100, 8, 501},
      {"negative: smaller tax", -5, -100, -8, -100, -8, 503},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Both goods lines have the tax line's rate and code, so only tax and amount can decide
    // between them. The project id is set on all three lines to show that the tax line loses it.
    const auto line = [&](int32_t product, int64_t tax, int64_t amount) {
      return std::vector<Column>{
          {"NJucdNSmsmOldID", I4(product)},     {"NJucdTaxRate", kTenPercent},
          {"NJucdTaxCode", com::Variant("14")}, {"NJucdSotozei", Cy(tax)},
          {"NJucdKingaku", Cy(amount)},         {"NJucdPj1ID", I4(1)}};
    };
    ado::RecordsetPtr built = Build(80, {line(501, c.lineTax1, c.amount1),
                                         line(503, c.lineTax2, c.amount2),
                                         {{"NJucdMkbn", I2(7)},
                                          {"NJucdNSmsmOldID", I4(0)},
                                          {"NJucdTaxRate", kTenPercent},
                                          {"NJucdTaxCode", com::Variant("14")},
                                          {"NJucdSotozei", Cy(c.tax)},
                                          {"NJucdPj1ID", I4(1)}}});
    // Positions count from 1, so this is the tax line, which was sent with product 0.
    built->SetAbsolutePosition(3);
    EXPECT_EQ(built->GetValue("NJucdNSmsmOldID").ToI4(), c.product);
    EXPECT_EQ(built->GetValue("NJucdTaxCode").bstr(), "14");
    EXPECT_EQ(built->GetValue("NJucdPj1ID").ToI4(), 0);  // tax lines keep no projects
    built->MoveFirst();
    EXPECT_EQ(built->GetValue("NJucdPj1ID").ToI4(), 1);
  }
}

TEST_F(DetailRecords, TaxLineWithoutItsRateTakesTheFirstProduct) {
  // The only goods line is at 10 percent and the tax line at 8, so no line matches its rate. Its
  // tax is not zero, which keeps it from being dropped.
  ado::RecordsetPtr built = Build(85, {{{"NJucdNSmsmOldID", I4(504)},
                                        {"NJucdTaxRate", kTenPercent},
                                        {"NJucdTaxCode", com::Variant("34")}},
                                       {{"NJucdMkbn", I2(7)},
                                        {"NJucdNSmsmOldID", I4(0)},
                                        {"NJucdTaxRate", com::Variant(com::Currency::FromRaw(800))},
                                        {"NJucdSotozei", Cy(-8)}}});
  built->SetAbsolutePosition(2);
  EXPECT_EQ(built->GetValue("NJucdNSmsmOldID").ToI4(), 504);
  // The client sent no code on the tax line, so the expected one is asked of the tax tools for the
  // tax line's own rate of 8 percent, not the goods line's 10.
  EXPECT_EQ(built->GetValue("NJucdTaxCode").bstr(),
            nuvtools::TaxLineTaxCode(85, 1, com::Currency::FromRaw(800), 0, 0, 1));
  // The client's tax line carries them too, for the update that walks both.
  client_->SetAbsolutePosition(2);
  EXPECT_EQ(client_->GetValue("NJucdNSmsmOldID").ToI4(), 504);
}

}  // namespace
