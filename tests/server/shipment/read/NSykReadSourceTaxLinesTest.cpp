// The tax lines of a shipment slip taken over from an order or an estimate: groups by rate and
// tax code kind in their order of appearance, the fractions' whole units under tax kinds 1 and
// 2, the lines left out, and the product and tax code a tax line names.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../regist/RegistFixture.h"
#include "server/shipment/read/NSykReadSourceTaxLines.h"

namespace {

using nsyk_test::Column;
using nsyk_test::Cy;
using nsyk_test::I2;
using nsyk_test::I4;
using nsyk_test::Shown;
using nsyk_test::Text;

// A tax-excluded line of `amount` at `rate` and code kind `kind` with its tax and fraction.
std::vector<Column> Line(const char* rate, int kind, const char* amount, const char* tax,
                         const char* fraction, int32_t product = 501, const char* code = "14") {
  return {{"NSykdTaxRate", Cy(rate)},       {"NSykdTaxCodeKbn", I2(kind)},
          {"NSykdKingaku", Cy(amount)},     {"NSykdSotozei", Cy(tax)},
          {"NSykdHasu", Cy(fraction)},      {"NSykdUchizei", Cy("0")},
          {"NSykdNSmsmOldID", I4(product)}, {"NSykdTaxCode", Text(code)}};
}

class ShipmentSourceTaxLines : public nsyk_test::RegistTest {
 protected:
  // The tax lines added to `lines` under header tax kind `taxKind`, one text each: rate, code
  // kind, tax, fraction, product, tax code.
  static std::vector<std::string> TaxLines(int taxKind,
                                           const std::vector<std::vector<Column>>& lines) {
    const ado::RecordsetPtr header = ClientHeader({{"NSykhTax", I2(taxKind)},
                                                   {"NSykhConditionClass", I2(1)},
                                                   {"NSykhProgramClass", Text("J9460")},
                                                   {"NSykhVendorType", I2(3)}});
    const ado::RecordsetPtr detail = ClientLines();
    for (const auto& line : lines)
      AddLine(*detail, line);
    header->MoveFirst();
    nuvnsykregist::read::AddTaxLines(*header, *detail);
    std::vector<std::string> out;
    if (detail->RecordCount() <= 0)
      return out;
    for (detail->MoveFirst(); !detail->IsEOF(); detail->MoveNext()) {
      if (Shown(detail->GetValue("NSykdMkbn")) != "7")
        continue;
      EXPECT_EQ(Shown(detail->GetValue("NSykdConditionClass")), "1");
      EXPECT_EQ(Shown(detail->GetValue("NSykdProgramClass")), "J9460");
      EXPECT_EQ(Shown(detail->GetValue("NSykdSuryo")), "0");
      out.push_back(Shown(detail->GetValue("NSykdTaxRate")) + " " +
                    Shown(detail->GetValue("NSykdTaxCodeKbn")) + " " +
                    Shown(detail->GetValue("NSykdSotozei")) + " " +
                    Shown(detail->GetValue("NSykdHasu")) + " " +
                    Shown(detail->GetValue("NSykdNSmsmOldID")) + " " +
                    Shown(detail->GetValue("NSykdTaxCode")));
    }
    return out;
  }
};

TEST_F(ShipmentSourceTaxLines, OneLinePerRateAndCodeKindInOrderOfAppearance) {
  const std::vector<std::vector<Column>> lines = {
      Line("0.1", 1, "1000", "100", "0"), Line("0.08", 1, "500", "40", "0", 502, "18"),
      Line("0.1", 2, "300", "30", "0", 501, "24"), Line("0.1", 1, "2000", "200", "0", 502, "15")};
  EXPECT_EQ(
      TaxLines(1, lines),
      (std::vector<std::string>{"0.1 1 300 0 502 15", "0.08 1 40 0 502 18", "0.1 2 30 0 501 24"}));
  for (const int none : {0, 4, 5})
    EXPECT_TRUE(TaxLines(none, lines).empty()) << none;
}

TEST_F(ShipmentSourceTaxLines, FractionsWholeUnitsMoveIntoTheTaxUnderKindsOneAndTwo) {
  const std::vector<std::vector<Column>> lines = {Line("0.1", 1, "4", "0", "0.4"),
                                                  Line("0.1", 1, "4", "0", "0.4"),
                                                  Line("0.1", 1, "4", "0", "0.4")};
  EXPECT_EQ(TaxLines(1, lines), (std::vector<std::string>{"0.1 1 1 0.2 501 14"}));
  EXPECT_EQ(TaxLines(2, lines), (std::vector<std::string>{"0.1 1 1 0.2 501 14"}));
  EXPECT_EQ(TaxLines(3, lines), (std::vector<std::string>{"0.1 1 0 1.2 501 14"}));
}

TEST_F(ShipmentSourceTaxLines, LinesLeftOutAndEmptyGroups) {
  std::vector<Column> included = Line("0.1", 1, "1000", "100", "0");
  included.emplace_back("NSykdKomi", I2(1));
  std::vector<Column> kindFour = Line("0.1", 1, "1000", "100", "0");
  kindFour.emplace_back("NSykdMkbn", I2(4));
  const std::vector<std::vector<Column>> lines = {
      included, kindFour, Line("0", 1, "1000", "0", "0.3"), Line("0.08", 1, "0", "0", "0")};
  EXPECT_TRUE(TaxLines(1, lines).empty());
}

TEST_F(ShipmentSourceTaxLines, ATaxLineNamesTheLargestLineOrTheSmallest) {
  // Positive tax: the first of the two largest lines; tax not above 0: the smallest line.
  EXPECT_EQ(TaxLines(3, {Line("0.1", 1, "1000", "100", "0", 501, "14"),
                         Line("0.1", 1, "3000", "300", "0", 502, "15"),
                         Line("0.1", 1, "3000", "300", "0", 503, "16")}),
            (std::vector<std::string>{"0.1 1 700 0 502 15"}));
  EXPECT_EQ(TaxLines(3, {Line("0.1", 1, "1000", "100", "0", 501, "14"),
                         Line("0.1", 1, "-3000", "-300", "0", 502, "15")}),
            (std::vector<std::string>{"0.1 1 -200 0 502 15"}));
}

}  // namespace
