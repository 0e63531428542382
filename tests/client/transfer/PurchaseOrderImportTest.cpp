// Purchase-order slips imported through the real order-received front on the sample company:
// the slips and lines stored with their tax rates and no tax lines, the rejection codes, a slip
// whose total leaves the range, the data versions.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "FrontLines.h"
#include "ImportSite.h"
#include "client/transfer/HachuItems.h"
#include "client/transfer/HanyoHachu.h"
#include "platform/classes/ClassRegistry.h"
#include "platform/sample/SampleCompany.h"
#include "server/order/NJucRegistWrapInterface.h"

namespace {

namespace sample = components::sample;

using transfer_test::ItemValues;
using transfer_test::PurchaseOrderLine;

class PurchaseOrderImportTest : public transfer_test::ImportSite {
 protected:
  std::vector<int32_t> StoredNumbers() {
    std::vector<int32_t> numbers;
    auto query = session().Prepare(
        "SELECT NJuchDenno FROM NJuch WHERE NJuchDkbn = 85 AND NJuchProgramClass = 'PX500' "
        "ORDER BY NJuchDenno");
    while (query.Step())
      numbers.push_back(query.Get(0).ToI4());
    return numbers;
  }
};

TEST_F(PurchaseOrderImportTest, SlipsAreStoredWithTheirRatesAndNoTaxLines) {
  transfer::CHanyoHachu slipType;
  const auto outcome =
      ImportLines(slipType, {PurchaseOrderLine(7),
                             PurchaseOrderLine(7, {{27, "P001"}, {41, "150"}, {42, "300"}}),
                             PurchaseOrderLine(8)});
  EXPECT_EQ(outcome.log, "");
  EXPECT_EQ(outcome.codes, (std::vector<int32_t>{1, 1, 6}));
  EXPECT_EQ(outcome.registered, 2);
  EXPECT_EQ(StoredNumbers(), (std::vector<int32_t>{7, 8}));
  EXPECT_EQ(Value("SELECT NJuchKingaku1 FROM NJuch WHERE NJuchDenno = 7").ToText(), "900");
  EXPECT_EQ(Value("SELECT NJuchLink1OldID FROM NJuch WHERE NJuchDenno = 7").ToI4(),
            sample::kSupplierHokkaido);
  EXPECT_EQ(Count("NJucd", "NJucdMkbn = 7"), 0);
  EXPECT_EQ(Count("NJucd", "NJucdSotozei <> 0 OR NJucdUchizei <> 0"), 0);
  EXPECT_EQ(Count("NJucd",
                  "NJucdDkbn <> 85 OR NJucdProgramClass <> 'PX500' OR "
                  "NJucdVendorType <> 999"),
            0);
  // The reduced rate of the juice, the standard rate of the tissue.
  EXPECT_EQ(Value("SELECT d.NJucdTaxRate FROM NJucd d JOIN NJuch h ON d.NJucdNHedID = h.NJuchID "
                  "WHERE h.NJuchDenno = 7 AND d.NJucdNSmsmOldID = " +
                  std::to_string(sample::kProductJuice))
                .ToText(),
            "0.08");
  EXPECT_EQ(Value("SELECT d.NJucdTaxRate FROM NJucd d JOIN NJuch h ON d.NJucdNHedID = h.NJuchID "
                  "WHERE h.NJuchDenno = 8")
                .ToText(),
            "0.1");
}

}  // namespace

namespace {

TEST_F(PurchaseOrderImportTest, RejectionsAsATable) {
  const std::string invalid = "有効ではない値が使用されています";
  const std::string product = std::to_string(sample::kProductBoard);
  ExpectRejections<transfer::CHanyoHachu>({
      {"a number taken", PurchaseOrderLine(11), 'R', "", "", {PurchaseOrderLine(11)}},
      {"an unknown supplier", PurchaseOrderLine(12, {{7, "S999"}}), 'D'},
      {"an unknown product", PurchaseOrderLine(13, {{27, "P999"}}), 'D'},
      {"an unknown employee", PurchaseOrderLine(91, {{16, "9999"}}), 'D'},
      {"an unknown department", PurchaseOrderLine(92, {{18, "999"}}), 'D'},
      {"an unknown warehouse", PurchaseOrderLine(93, {{36, "9999"}}), 'D'},
      {"a product not for sale", PurchaseOrderLine(14, {{27, "P006"}}), 'I', "",
       "UPDATE NSmsm SET NSmsmSyskbn = 1 WHERE NSmsmScd = 'P006'"},
      {"a line kind not the product's", PurchaseOrderLine(15, {{28, "1"}}), 'C'},
      {"a negative price of a stock product",
       PurchaseOrderLine(16, {{27, "P008"}, {41, "-300"}, {42, "-600"}}), 'C'},
      {"an amount against its quantity at price 0",
       PurchaseOrderLine(17, {{27, "P008"}, {41, "0"}, {42, "-600"}}), 'N'},
      {"boxes without a count per box", PurchaseOrderLine(18, {{38, "1"}}), 0, invalid},
      {"a quantity of 0", PurchaseOrderLine(19, {{39, "0"}}), 0, invalid},
      {"an amount against quantity times price", PurchaseOrderLine(20, {{42, "-600"}}), 0, invalid},
      {"a discount line kind", PurchaseOrderLine(21, {{28, "3"}}), 0, invalid},
      {"a delivery before the order", PurchaseOrderLine(22, {{5, "20240514"}}), 0,
       "不正な日付が使用されています"},
  });
  EXPECT_EQ(Count("NJuch", "NJuchDkbn = 85"), 1);
}

TEST_F(PurchaseOrderImportTest, ASlipWhoseTotalLeavesTheRangeIsNotSent) {
  // 10,000,000,000 in two lines, then an ordinary slip. (The order server refuses a line whose
  // amount reaches 10,000,000 as its open figure, so the limit itself is shown by the quotation
  // and shipment types.)
  const ItemValues half = {{39, "10"}, {41, "500000000"}, {42, "5000000000"}};
  transfer::CHanyoHachu slipType;
  const auto outcome = ImportLines(
      slipType, {PurchaseOrderLine(31, half), PurchaseOrderLine(31, half), PurchaseOrderLine(32)});
  EXPECT_EQ(outcome.codes, (std::vector<int32_t>{1, 1, 9}));
  EXPECT_EQ(outcome.log, transfer::WithCheckLetter(PurchaseOrderLine(31, half), 0, 'T') + "\r\n" +
                             transfer::WithCheckLetter(PurchaseOrderLine(31, half), 0, 'T') +
                             "\r\n");
  EXPECT_EQ(StoredNumbers(), (std::vector<int32_t>{32}));
}

}  // namespace

namespace {

// A caller that does not drop the slip a failed line left: the header of slip 8 stands without
// lines when slip 9 starts. It is dropped and counted as failed, and slip 9 goes on alone.
TEST_F(PurchaseOrderImportTest, AHeaderLeftWithoutLinesIsDroppedWhenTheNextSlipStarts) {
  const std::string file = home_.path() + "/orders.txt";
  {
    std::ofstream out(file, std::ios::binary);
    out << transfer_test::Encoded(
        {PurchaseOrderLine(7), PurchaseOrderLine(8), PurchaseOrderLine(9)}, "utf8");
  }
  transfer::CHanyoHachu slipType;
  slipType.SetCompanyInfo(20240201);
  slipType.SetLastAllowedDate(20241231);
  transfer::HanyoSettings settings;
  settings.importFile = file;
  settings.charCode = transfer::kSettingUtf8;
  slipType.TakeScreenSettings(settings);
  ASSERT_TRUE(slipType.CheckImportFile());
  int32_t count = 0;
  ASSERT_TRUE(slipType.PrepareTransfer(count));
  while (auto line = slipType.ReadLine())
    ASSERT_EQ(slipType.CheckLine(*line), transfer::kLineAccepted);
  slipType.CloseInput();
  transfer::TransferPass pass(slipType);
  ASSERT_TRUE(pass.Start());

  com::ComPtr<com::IUnknown> real;
  ASSERT_TRUE(
      com::SUCCEEDED(com::CreateInstance(nuvnjucregist::kClsidNUVONJucRegistWrap,
                                         com::IUnknown::kIid, reinterpret_cast<void**>(&real))));
  // Slip 7 makes the front three times, slip 8 three (number, product, slip 7's registration)
  // before its detail row's product lookup, the seventh, fails.
  int created = 0;
  com::ClassOverride failing(nuvnjucregist::kClsidNUVONJucRegistWrap,
                             [&](const com::IID& iid, void** out) {
                               return ++created == 7 ? com::E_FAIL : real->QueryInterface(iid, out);
                             });
  std::string out;
  std::string pending;
  auto line = slipType.ReadLine();
  EXPECT_EQ(slipType.ProcessLine(*line, out, pending), 1);
  line = slipType.ReadLine();
  EXPECT_THROW(slipType.ProcessLine(*line, out, pending), com::ComError);
  line = slipType.ReadLine();
  EXPECT_EQ(slipType.ProcessLine(*line, out, pending), 1);
  EXPECT_EQ(slipType.RegisterSlip(line->text, out), 6);
  EXPECT_EQ(slipType.Registered(), 1);
  EXPECT_EQ(slipType.Failures(), 1);
  slipType.EndRun();
  EXPECT_EQ(StoredNumbers(), (std::vector<int32_t>{7, 9}));
  EXPECT_EQ(Count("NJucd", "NJucdDkbn = 85"), 2);
}

}  // namespace
