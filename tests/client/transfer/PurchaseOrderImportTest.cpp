// Purchase-order slips imported through the real order-received front on the sample company:
// the slips and lines stored with their tax rates and no tax lines, the rejection codes, a slip
// whose total leaves the range, the data versions.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ImportSite.h"
#include "client/transfer/HachuItems.h"
#include "client/transfer/HanyoHachu.h"
#include "platform/sample/SampleCompany.h"

namespace {

namespace sample = components::sample;

using transfer_test::ItemValues;

// A goods line of product P004 from supplier S001 into the main warehouse, data version 2
// unless item 1 says otherwise.
std::string OrderLine(int32_t number, ItemValues more = {}) {
  ItemValues items = {{1, "2"},    {4, "20240515"}, {6, std::to_string(number)},
                      {7, "S001"}, {16, "0003"},    {18, "201"},
                      {27, "P004"}, {28, "0"},      {32, "ティッシュ"},
                      {36, "0000"}, {39, "2"},      {41, "300"},
                      {42, "600"}};
  for (auto& [item, value] : more)
    items[item] = value;
  return transfer_test::CommaLine(transfer::BuildHachuItems, items);
}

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
  const auto outcome = ImportLines(
      slipType, {OrderLine(7), OrderLine(7, {{27, "P001"}, {41, "150"}, {42, "300"}}),
                 OrderLine(8)});
  EXPECT_EQ(outcome.log, "");
  EXPECT_EQ(outcome.codes, (std::vector<int32_t>{1, 1, 6}));
  EXPECT_EQ(outcome.registered, 2);
  EXPECT_EQ(StoredNumbers(), (std::vector<int32_t>{7, 8}));
  EXPECT_EQ(Value("SELECT NJuchKingaku1 FROM NJuch WHERE NJuchDenno = 7").ToText(), "900");
  EXPECT_EQ(Value("SELECT NJuchLink1OldID FROM NJuch WHERE NJuchDenno = 7").ToI4(),
            sample::kSupplierHokkaido);
  EXPECT_EQ(Count("NJucd", "NJucdMkbn = 7"), 0);
  EXPECT_EQ(Count("NJucd", "NJucdSotozei <> 0 OR NJucdUchizei <> 0"), 0);
  EXPECT_EQ(Count("NJucd", "NJucdDkbn <> 85 OR NJucdProgramClass <> 'PX500' OR "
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
