// Sales shipment slips imported through the real shipment front on the sample company: the
// slips, lines and one tax line per rate stored, the rejection codes, the data versions.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FrontLines.h"
#include "ImportSite.h"
#include "client/transfer/HanyoNSyk.h"
#include "client/transfer/NSykItems.h"
#include "platform/sample/SampleCompany.h"

namespace {

namespace sample = components::sample;

using transfer_test::ItemValues;
using transfer_test::SalesShipmentLine;

class ShipmentImportTest : public transfer_test::ImportSite {
 protected:
  // Reads the slip numbers back from the database, limited to headers this import writes, in
  // ascending order; the expected lists must therefore be sorted by number, not by place in the
  // file.
  std::vector<int32_t> StoredNumbers() {
    std::vector<int32_t> numbers;
    auto query = session().Prepare(
        "SELECT NSykhDenno FROM NSykh WHERE NSykhDkbn = 25 AND NSykhProgramClass = 'JX500' "
        "ORDER BY NSykhDenno");
    while (query.Step())
      numbers.push_back(query.Get(0).ToI4());
    return numbers;
  }
};

// The first two lines share number 1001 and form one slip with two tax codes; the third line opens
// slip 1002.
TEST_F(ShipmentImportTest, SlipsAreStoredWithOneTaxLinePerRate) {
  transfer::CHanyoNSyk slipType;
  const auto outcome = ImportLines(
      slipType,
      {SalesShipmentLine(1001, {{15, "山田様"}, {28, "A1"}, {29, "01"}, {72, "5"}, {95, "明細"}}),
       SalesShipmentLine(
           1001, {{15, "別"}, {28, "B2"}, {31, "P001"}, {45, "150"}, {47, "300"}, {57, "18"}}),
       SalesShipmentLine(1002)});
  EXPECT_EQ(outcome.log, "");
  // A slip is closed when the next one begins, so the 6 on the third line reports that 1001 was
  // stored. Slip 1002 ends with the file and has no line left to report it, which is why the
  // registered count is checked as well.
  EXPECT_EQ(outcome.codes, (std::vector<int32_t>{1, 1, 6}));
  EXPECT_EQ(outcome.registered, 2);
  EXPECT_EQ(StoredNumbers(), (std::vector<int32_t>{1001, 1002}));
  // The amounts before tax add up to 800 + 300 = 1100.
  EXPECT_EQ(Value("SELECT NSykhKingaku1 FROM NSykh WHERE NSykhDenno = 1001").ToText(), "1100");
  // Each rate is taxed on its own sum: 10 % of 800 is 80 and 8 % of 300 is 24, together 104.
  EXPECT_EQ(Value("SELECT NSykhKingaku2 FROM NSykh WHERE NSykhDenno = 1001").ToText(), "104");
  // Two tax lines for the two rates of slip 1001 and one for slip 1002.
  EXPECT_EQ(Count("NSykd", "NSykdMkbn = 7"), 3);
  // The header takes its first line's values; every line its own.
  EXPECT_EQ(Value("SELECT NSykhTanmei || NSykhBunrui || NSykhDenkun FROM NSykh WHERE NSykhDenno = "
                  "1001")
                .ToText(),
            "山田様A101");
  EXPECT_EQ(Value("SELECT NSykhInt1 FROM NSykh WHERE NSykhDenno = 1001").ToI4(), 5);
  EXPECT_EQ(Value("SELECT NSykhLink1OldID FROM NSykh WHERE NSykhDenno = 1001").ToI4(),
            sample::kCustomerOsaka);
  // The text was given on the first line only, so it must not spread to the other lines of the
  // slip or to the tax lines.
  EXPECT_EQ(Count("NSykd", "NSykdChar1 = '明細'"), 1);
  // Counts the lines that break the rule, so 0 means that every stored line, tax lines included,
  // carries these three values.
  EXPECT_EQ(Count("NSykd",
                  "NsykdDkbn <> 25 OR NSykdVendorType <> 999 OR "
                  "NSykdProgramClass <> 'JX500'"),
            0);
}

}  // namespace

namespace {

// Rows with a letter expect it as the reason for the refusal; rows with 0 expect a message
// instead. Two rows first change the sample company's master data by SQL, as its customer C003 and
// product P006 would not break the rule by themselves. Each row breaks one rule: 6 per box x 1 box
// is 6 against a quantity of -2, for instance.
TEST_F(ShipmentImportTest, RejectionsAsATable) {
  const std::string invalid = "有効ではない値が使用されています";
  ExpectRejections<transfer::CHanyoNSyk>({
      {"a number taken", SalesShipmentLine(11), 'R', "", "", {SalesShipmentLine(11)}},
      {"an unknown customer", SalesShipmentLine(12, {{5, "C999"}}), 'D'},
      {"an unknown product", SalesShipmentLine(13, {{31, "P999"}}), 'D'},
      {"an unknown employee", SalesShipmentLine(91, {{16, "9999"}}), 'D'},
      {"an unknown department", SalesShipmentLine(92, {{18, "999"}}), 'D'},
      {"an unknown warehouse", SalesShipmentLine(93, {{40, "9999"}}), 'D'},
      {"a customer that takes no shipment", SalesShipmentLine(14, {{5, "C003"}}), 'I', "",
       "UPDATE NTmsm SET NTmsmMkbn = 2 WHERE NTmsmTcd = 'C003'"},
      {"a product not for sale", SalesShipmentLine(15, {{31, "P006"}}), 'I', "",
       "UPDATE NSmsm SET NSmsmSyskbn = 2 WHERE NSmsmScd = 'P006'"},
      {"a line kind not the product's", SalesShipmentLine(16, {{32, "1"}}), 'C'},
      {"a negative price of a stock product",
       SalesShipmentLine(17, {{31, "P008"}, {45, "-400"}, {47, "-800"}}), 'C'},
      {"an amount against its quantity at price 0",
       SalesShipmentLine(18, {{31, "P008"}, {45, "0"}, {47, "-800"}}), 'N'},
      {"an unknown tax code", SalesShipmentLine(19, {{57, "99"}}), 'D'},
      {"a unit price against the cost price", SalesShipmentLine(20, {{46, "-100"}}), 0, invalid},
      {"boxes without a count per box", SalesShipmentLine(21, {{42, "1"}}), 0, invalid},
      {"a quantity of 0", SalesShipmentLine(22, {{43, "0"}}), 0, invalid},
      {"a quantity against the boxes", SalesShipmentLine(23, {{41, "6"}, {42, "1"}, {43, "-2"}}), 0,
       invalid},
      {"an amount against quantity times price", SalesShipmentLine(24, {{47, "-800"}}), 0, invalid},
      {"a line kind of no product", SalesShipmentLine(25, {{32, "5"}}), 0, invalid},
      {"a date before the company's", SalesShipmentLine(26, {{2, "20240131"}}), 0,
       "不正な日付が使用されています"},
  });
  // The one slip left is number 11, imported beforehand so that its number is taken; none of the
  // refused lines left a header behind.
  EXPECT_EQ(Count("NSykh", "NSykhDkbn = 25"), 1);
}

TEST_F(ShipmentImportTest, TheTotalsMayReachTheLimitAndNotPassIt) {
  // 9,090,909,090 with 909,090,909 outer tax is the limit; one unit more is refused with "T".
  const ItemValues limit = {{43, "10"}, {45, "909090909"}, {47, "9090909090"}};
  // One more unit brings the amount to 9,090,909,091, and with 909,090,909 tax the total is
  // 10,000,000,000, one above the 9,999,999,999 that slip 41 reaches.
  const ItemValues unit = {{43, "1"}, {45, "1"}, {47, "1"}};
  transfer::CHanyoNSyk slipType;
  // Slip 42 starts with a line that would fit alone and passes the limit with its second, so the
  // check has to work on the sum of the slip. Slip 43 shows that the pass goes on after a refusal.
  const auto outcome =
      ImportLines(slipType, {SalesShipmentLine(41, limit), SalesShipmentLine(42, limit),
                             SalesShipmentLine(42, unit), SalesShipmentLine(43)});
  // The 6 on the first line of slip 42 reports slip 41 as stored; the 9 on the line of slip 43
  // reports slip 42 as refused.
  EXPECT_EQ(outcome.codes, (std::vector<int32_t>{1, 6, 1, 9}));
  // A slip is refused as a whole: both of its lines go to the log, in file order, including the
  // one that was within the limit.
  EXPECT_EQ(outcome.log, transfer::WithCheckLetter(SalesShipmentLine(42, limit), 0, 'T') + "\r\n" +
                             transfer::WithCheckLetter(SalesShipmentLine(42, unit), 0, 'T') +
                             "\r\n");
  // The numbers skip 42, so nothing of the refused slip remains as a header.
  EXPECT_EQ(StoredNumbers(), (std::vector<int32_t>{41, 43}));
  EXPECT_EQ(Value("SELECT NSykhKingaku2 FROM NSykh WHERE NSykhDenno = 41").ToText(), "909090909");
}

}  // namespace
