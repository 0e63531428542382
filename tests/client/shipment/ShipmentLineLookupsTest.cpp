// What the shipment document looks up while a line is filled, on the sample company: the
// warehouse a line takes, the line filled from a product, the line calculator's quantities, the
// prices of the rate calculation, the last prices and the input settings' switches.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "client/shipment/J9460Doc.h"
#include "client/shipment/LineLookups.h"
#include "platform/classes/ClassRegistry.h"
#include "platform/components/interfaces/ScreenInterfaces.h"
#include "platform/tools/Dates.h"
#include "server/shipment/NSykRegistWrapInterface.h"
#include "tests/client/shipment/ShipmentFormFixture.h"

namespace {

using com::Currency;
using j9460::LineLookups;

Currency Cy(const char* text) {
  return Currency::Text(text);
}

TEST(ShipmentWarehouse, TheDepartmentsWarehouseUnlessTheProductHasItsOwn) {
  const struct {
    const char16_t* product;
    const char16_t* department;
    const char16_t* chosen;
  } cases[] = {{u"0000", u"0102", u"0102"}, {u"0200", u"0102", u"0200"},
               {u"0200", u"", u"0000"},     {u"", u"", u"0000"},
               {u"", u"0102", u"0102"},     {u"0102", u"0102", u"0102"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(com::text::FromUtf16(c.product));
    EXPECT_EQ(LineLookups::ChooseWarehouseCode(c.product, c.department), c.chosen);
  }
}

class ShipmentLineLookups : public shipment_test::ShipmentFormFixture {
 protected:
  void SetUp() override {
    ShipmentFormFixture::SetUp();
    doc = OpenDocument();
    ASSERT_NE(doc, nullptr);
    doc->Slip().header.NSykhYmd1 = 20240515;
    doc->Slip().header.NSykhSoshikiCode.AssignUtf8("101");
  }
  // The notebook P006 as its lookup answers it, kept in warehouse 0001.
  void Notebook(int16_t kind = 0) {
    j9460::ProductRecord& p = doc->product();
    p = {};
    p.NSmsmScd.AssignUtf8("P006");
    p.NSmsmOldID = 3006;
    p.ObjectName1.AssignUtf8("ノート A4");
    p.NSmsmMkbn = kind;
    p.NEmsCode.AssignUtf8("0001");
    p.NSmsmTax = 1;
    p.NSmsmKomi = 0;
    p.NSmsmHyo = Cy("150");
    p.NSmsmGen = Cy("80");
    p.NSmsmBaika = Cy("140");
    p.NSmsmKomi2 = 1;
  }

  j9460::CJ9460Doc* doc = nullptr;
};

TEST_F(ShipmentLineLookups, ALineTakesTheProductAndKeepsItsStickyNote) {
  j9460::ShipmentSlipLine& line = doc->Slip().lines[4];
  line.NSykdFusenFlag = 1;
  line.NSykdFusenString.AssignUtf8("午前中");
  line.NSykdKingaku = Cy("999");
  line.NSykdTaxRate = Cy("0.1");
  Notebook();
  doc->Slip().header.NSykhNTmsmKan = 1;
  doc->lookups().SetLineFromProduct(4);
  EXPECT_EQ(line.NSykdFusenFlag, 1);
  EXPECT_EQ(line.NSykdFusenString.Utf8(), "午前中");
  EXPECT_EQ(line.NSykdNSmsmScd.Utf8(), "P006");
  EXPECT_EQ(line.NSykdNSmsmOldID, 3006);
  EXPECT_EQ(line.NSykdDkbn, 25);
  EXPECT_EQ(line.NSykdInputDate, nuvtools::Today());
  // Department 101 keeps no warehouse: the product's.
  EXPECT_EQ(line.NSykdNEmsCode.Utf8(), "0001");
  EXPECT_EQ(line.NSykdNEmsSoOldID, 102);
  EXPECT_EQ(line.NSykdKomi, 1);  // the customer's prices include tax
  EXPECT_EQ(line.NSykdTanka, Cy("140"));
  EXPECT_EQ(line.NSykdGentan, Cy("80"));
  EXPECT_EQ(line.NSykdBaitan, Cy("150"));
  EXPECT_EQ(line.NSykdHyo2, Cy("150"));
  EXPECT_EQ(line.NSykdKingaku, Currency());
  EXPECT_EQ(line.NSykdTaxRate, Currency());
  EXPECT_EQ(line.NSykdNSmsmKomi, 1);

  // A priced note takes no prices; a customer who leaves it to the product, the product's.
  Notebook(3);
  doc->Slip().header.NSykhNTmsmKan = 0;
  doc->lookups().SetLineFromProduct(4);
  EXPECT_EQ(line.NSykdTanka, Currency());
  EXPECT_EQ(line.NSykdHyo, Currency());
  EXPECT_EQ(line.NSykdKomi, 0);
  // An unknown warehouse: the line takes the default code and no id.
  Notebook();
  doc->product().NEmsCode.AssignUtf8("9999");
  doc->lookups().SetLineFromProduct(4);
  EXPECT_EQ(line.NSykdNEmsCode.Utf8(), "9999");
  EXPECT_EQ(line.NSykdNEmsSoOldID, 0);
}

TEST_F(ShipmentLineLookups, TheLineCalculatorWorksOutTheQuantityFromTheProductsExpression) {
  Execute(
      "INSERT INTO HanExph (HanExphID, HanExphName, HanExphSuryo) VALUES (7, '箱×入数', "
      "'IRISU * HAKOSU')");
  j9460::ShipmentSlipLine& line = doc->Slip().lines[2];
  line.NSykdNSmsmOldID = 3006;
  line.NSykdHanExphID = 7;
  line.NSykdIri = 12;
  line.NSykdHako = 3;
  line.NSykdTanka = Cy("150");
  EXPECT_TRUE(doc->lookups().EvaluateLineFormula(2, "HAKOSU", false));
  EXPECT_EQ(line.NSykdSuryo, Cy("36"));
  EXPECT_EQ(line.NSykdTanka, Cy("150"));
  // A key the calculator has no column for still asks it.
  line.NSykdHako = 2;
  EXPECT_TRUE(doc->lookups().EvaluateLineFormula(2, "KINGAKU", false));
  EXPECT_EQ(line.NSykdSuryo, Cy("24"));
  // No expression: no row, the line as it was.
  line.NSykdHanExphID = 0;
  line.NSykdHako = 5;
  EXPECT_FALSE(doc->lookups().EvaluateLineFormula(2, "HAKOSU", true));
  EXPECT_EQ(line.NSykdSuryo, Cy("24"));
  EXPECT_TRUE(TakeBoxes().empty());
  // An expression that cannot be worked out is shown and changes nothing.
  Execute("UPDATE HanExph SET HanExphSuryo = 'IRISU * PRICE' WHERE HanExphID = 7");
  line.NSykdHanExphID = 7;
  EXPECT_FALSE(doc->lookups().EvaluateLineFormula(2, "HAKOSU", true));
  EXPECT_EQ(line.NSykdSuryo, Cy("24"));
  EXPECT_EQ(TakeBoxes().size(), 1u);
}

TEST_F(ShipmentLineLookups, TheRateCalculationsPricesFollowTheLinesTaxTreatment) {
  j9460::ShipmentSlipLine& line = doc->Slip().lines[0];
  line.NSykdNSmsmScd.AssignUtf8("P006");
  line.NSykdTaxRate = Cy("0.1");
  line.NSykdTketa = 0;
  doc->Slip().header.NSykhNTmsmKake = 3;
  const struct {
    int16_t komi;
    const char* standard;
    const char* cost;
  } cases[] = {{0, "150", "80"}, {1, "165", "88"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.komi);
    line.NSykdKomi = c.komi;
    j9460::RateCalcData data;
    ASSERT_TRUE(doc->lookups().LoadRateCalcData(0, data));
    EXPECT_EQ(data.customerRateClass, 3);
    EXPECT_EQ(data.standardPrice, Cy(c.standard));
    EXPECT_EQ(data.cost, Cy(c.cost));
    EXPECT_EQ(data.priceDecimals, 0);
  }
  line.NSykdNSmsmScd.AssignUtf8("NONE");
  j9460::RateCalcData none;
  EXPECT_FALSE(doc->lookups().LoadRateCalcData(0, none));
  EXPECT_TRUE(TakeBoxes().empty());
}

TEST_F(ShipmentLineLookups, LastPricesAreQuietWhenThereAreNone) {
  doc->Slip().header.NSykhLink1OldID = 1001;
  doc->Slip().lines[0].NSykdNSmsmOldID = 3006;
  std::array<j9460::PriceHistoryEntry, LineLookups::kLastPrices> entries{};
  EXPECT_EQ(doc->lookups().LoadLastPrices(0, entries), 0);
  {
    com::ClassOverride failing(nuvnsykregist::kClsidNUVONSykRegistWrap,
                               [](const com::IID&, void**) { return com::E_FAIL; });
    EXPECT_EQ(doc->lookups().LoadLastPrices(0, entries), 0);
  }
  EXPECT_TRUE(TakeBoxes().empty());
}

TEST_F(ShipmentLineLookups, TheInputSettingsOfferTheProjectClassesInUse) {
  // The sample's three classes start on the company's first day: all in use.
  EXPECT_EQ(doc->lookups().InputConfigMask(), 0x1FFB0F7 + 0x70000000);
  Execute(
      "UPDATE CompLast SET CompLastIntroduceDatePj1 = 20190331, "
      "CompLastIntroduceDatePj2 = 20190331, CompLastIntroduceDatePj3 = 20190331");
  j9460::CJ9460Doc* other = OpenDocument();
  ASSERT_NE(other, nullptr);
  EXPECT_EQ(other->lookups().InputConfigMask(), 0x1FFB0F7);
}

TEST_F(ShipmentLineLookups, AnInputSettingsDialogThatCannotBeMadeIsShown) {
  com::ClassOverride failing(components::kClsidInputConfig,
                             [](const com::IID&, void**) { return com::E_FAIL; });
  EXPECT_FALSE(doc->lookups().OpenInputConfigDialog());
  EXPECT_EQ(TakeBoxes(), std::vector<std::string>{com::ComError::DescribeHResult(com::E_FAIL)});
}

TEST_F(ShipmentLineLookups, PrintInstructionsAreReadAndNoticesNeedAView) {
  doc->LoadPrintSettings();
  EXPECT_TRUE(doc->instructions());
  j9460::CJ9460Doc detached;
  detached.PostQueueNotice(0);
  detached.PostNumberNotice(12);
  EXPECT_TRUE(TakeBoxes().empty());
}

}  // namespace
