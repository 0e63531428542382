// Quotation slips imported through the estimate reader on the sample company: the estimates and
// their lines with their tax lines stored in NMith and NMitd, the rejection codes, a quotation
// whose totals leave the range, a registration that fails part way.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ImportSite.h"
#include "client/transfer/HanyoMit.h"
#include "client/transfer/MitItems.h"
#include "platform/sample/SampleCompany.h"

namespace {

namespace sample = components::sample;

using transfer_test::ItemValues;

// A goods line of product P004 to customer C002 from the main warehouse, data version 4 unless
// item 1 says otherwise.
std::string QuotationLine(int32_t number, ItemValues more = {}) {
  ItemValues items = {{1, "4"},     {2, "0"},        {3, "20240515"}, {5, std::to_string(number)},
                      {6, "C002"},  {15, "20240510"}, {17, "0002"},    {19, "201"},
                      {32, "P004"}, {33, "0"},       {37, "ティッシュ"}, {41, "0000"},
                      {44, "2"},    {46, "400"},     {48, "800"},     {51, "0"},
                      {58, "10"}};
  for (auto& [item, value] : more)
    items[item] = value;
  return transfer_test::CommaLine(transfer::BuildMitItems, items);
}

class QuotationImportTest : public transfer_test::ImportSite {
 protected:
  std::vector<int32_t> StoredNumbers() {
    std::vector<int32_t> numbers;
    auto query = session().Prepare(
        "SELECT NMithDenno FROM NMith WHERE NMithDkbn = 90 AND NMithProgramClass = 'JX500' "
        "ORDER BY NMithDenno");
    while (query.Step())
      numbers.push_back(query.Get(0).ToI4());
    return numbers;
  }
};

TEST_F(QuotationImportTest, EstimatesAreStoredWithTheirTaxLines) {
  transfer::CHanyoMit slipType;
  const auto outcome = ImportLines(
      slipType, {QuotationLine(301),
                 QuotationLine(301, {{32, "P001"}, {46, "150"}, {48, "300"}, {58, "18"}}),
                 QuotationLine(302)});
  EXPECT_EQ(outcome.log, "");
  EXPECT_EQ(outcome.codes, (std::vector<int32_t>{1, 1, 6}));
  EXPECT_EQ(outcome.registered, 2);
  EXPECT_EQ(StoredNumbers(), (std::vector<int32_t>{301, 302}));
  EXPECT_EQ(Value("SELECT NMithKingaku1 FROM NMith WHERE NMithDenno = 301").ToText(), "1100");
  EXPECT_EQ(Value("SELECT NMithKingaku2 FROM NMith WHERE NMithDenno = 301").ToText(), "104");
  EXPECT_EQ(Count("NMitd", "NMitdMkbn = 7"), 3);
  EXPECT_EQ(Value("SELECT NMithNTmsmOldID FROM NMith WHERE NMithDenno = 301").ToI4(),
            sample::kCustomerOsaka);
}

}  // namespace
