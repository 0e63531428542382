// Sales shipment slips imported through the real shipment front on the sample company: the
// slips, lines and one tax line per rate stored, the rejection codes, the data versions.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ImportSite.h"
#include "client/transfer/HanyoNSyk.h"
#include "client/transfer/NSykItems.h"
#include "platform/sample/SampleCompany.h"

namespace {

namespace sample = components::sample;

using transfer_test::ItemValues;

// A goods line of product P004 to customer C002 from the main warehouse, data version 2 unless
// item 1 says otherwise.
std::string ShipmentLine(int32_t number, ItemValues more = {}) {
  ItemValues items = {{1, "2"},     {2, "20240515"}, {4, std::to_string(number)},
                      {5, "C002"},  {16, "0002"},    {18, "201"},
                      {31, "P004"}, {32, "0"},       {36, "ティッシュ"},
                      {40, "0000"}, {43, "2"},       {45, "400"},
                      {47, "800"},  {57, "10"}};
  for (auto& [item, value] : more)
    items[item] = value;
  return transfer_test::CommaLine(transfer::BuildNSykItems, items);
}

class ShipmentImportTest : public transfer_test::ImportSite {
 protected:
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

TEST_F(ShipmentImportTest, SlipsAreStoredWithOneTaxLinePerRate) {
  transfer::CHanyoNSyk slipType;
  const auto outcome = ImportLines(
      slipType,
      {ShipmentLine(1001), ShipmentLine(1001, {{31, "P001"}, {45, "150"}, {47, "300"}, {57, "18"}}),
       ShipmentLine(1002)});
  EXPECT_EQ(outcome.log, "");
  EXPECT_EQ(outcome.codes, (std::vector<int32_t>{1, 1, 6}));
  EXPECT_EQ(outcome.registered, 2);
  EXPECT_EQ(StoredNumbers(), (std::vector<int32_t>{1001, 1002}));
  EXPECT_EQ(Value("SELECT NSykhKingaku1 FROM NSykh WHERE NSykhDenno = 1001").ToText(), "1100");
  EXPECT_EQ(Value("SELECT NSykhKingaku2 FROM NSykh WHERE NSykhDenno = 1001").ToText(), "104");
  EXPECT_EQ(Count("NSykd", "NSykdMkbn = 7"), 3);
}

}  // namespace
