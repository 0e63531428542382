// The golden import files of the quotation, sales shipment and purchase-order slip types, one
// per data version, written in every encoding and separator form and run through both passes on
// the real servers: every form stores the same slips, lines and tax lines. Each run of a file
// gives its slips numbers of their own so that one site holds them all.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "ImportSite.h"
#include "client/transfer/HachuItems.h"
#include "client/transfer/HanyoHachu.h"
#include "client/transfer/HanyoMit.h"
#include "client/transfer/HanyoNSyk.h"
#include "client/transfer/MitItems.h"
#include "client/transfer/NSykItems.h"

namespace {

struct Golden {
  std::string type;  // file name part: "mit", "nsyk", "hachu"
  int32_t version;
  int32_t fieldCount;
};

// Making the slip type is a function here because every run needs a new one. The other facts tell
// the test which field to renumber and how to find the stored first slip.
struct TypeFacts {
  std::function<std::unique_ptr<transfer::CHanyoBase>()> make;
  transfer_test::BuildItems build;
  int32_t numberItem;  // the slip number's position among the line's fields (1-based)
  std::string header, lines, prefix;  // tables and the detail columns' prefix
  std::string kindFilter;             // the header's slip kind condition
  std::string amountTotal, taxTotal;  // expected of the first slip
  int64_t taxLines;                   // of the first slip
};

// Any type other than "mit" and "nsyk" gets the purchase-order facts, so a new type needs its own
// branch before the last return.
TypeFacts FactsOf(const std::string& type) {
  if (type == "mit")
    return {[] { return std::make_unique<transfer::CHanyoMit>(); },
            transfer::BuildMitItems,
            5,
            "NMith",
            "NMitd",
            "NMitd",
            "NMithDkbn = 90",
            "1100",
            "104",
            2};
  if (type == "nsyk")
    return {[] { return std::make_unique<transfer::CHanyoNSyk>(); },
            transfer::BuildNSykItems,
            4,
            "NSykh",
            "NSykd",
            "NSykd",
            "NSykhDkbn = 25",
            "1100",
            "104",
            2};
  // Purchase orders expect a tax total of 0 and no tax lines, where the two types above expect 104
  // on two lines.
  return {[] { return std::make_unique<transfer::CHanyoHachu>(); },
          transfer::BuildHachuItems,
          6,
          "NJuch",
          "NJucd",
          "NJucd",
          "NJuchDkbn = 85",
          "900",
          "0",
          0};
}

// Splits at every comma and knows nothing of quotes, so a comma inside a value would add a field
// and fail the field count in the test.
std::vector<std::vector<std::string>> ReadGolden(const Golden& golden) {
  std::ifstream in(std::string(NUVO_TRANSFER_DATA_DIR) + "/golden-" + golden.type + "-v" +
                   std::to_string(golden.version) + ".txt");
  std::vector<std::vector<std::string>> lines;
  std::string line;
  while (std::getline(in, line)) {
    // std::getline takes off only the LF, so the CR of a CR LF end could otherwise stay in the
    // last value.
    if (!line.empty() && line.back() == '\r')
      line.pop_back();
    std::vector<std::string> values;
    std::stringstream fields(line);
    std::string value;
    while (std::getline(fields, value, ','))
      values.push_back(value);
    // std::getline gives no empty field after a final comma: "a,b," yields only a and b, and the
    // third value is added here.
    if (line.back() == ',')
      values.emplace_back();
    lines.push_back(values);
  }
  return lines;
}

class GoldenImportTest : public transfer_test::ImportSite,
                         public ::testing::WithParamInterface<Golden> {};

TEST_P(GoldenImportTest, EveryEncodingAndFormStoresTheSameSlips) {
  const Golden& golden = GetParam();
  const TypeFacts facts = FactsOf(golden.type);
  const auto lines = ReadGolden(golden);
  // Three lines make two slips: the first slip owns two goods lines, which the queries below
  // count.
  ASSERT_EQ(lines.size(), 3u);
  for (const auto& values : lines)
    ASSERT_EQ(static_cast<int32_t>(values.size()), golden.fieldCount);
  const std::vector<std::pair<std::string, int32_t>> forms = {
      {"comma", transfer::kFormComma},
      {"quoted", transfer::kFormQuotedComma},
      {"tab", transfer::kFormTab},
      {"fixed", transfer::kFormFixedWidth}};
  const std::vector<std::string> encodings = {"cp932", "utf8", "utf8bom", "utf16", "utf16bom"};
  int32_t run = 0;
  for (const auto& [formName, form] : forms) {
    for (const std::string& encoding : encodings) {
      SCOPED_TRACE(formName + " " + encoding);
      ++run;
      std::vector<std::string> file;
      int32_t first = 0;
      // Each line is copied, so the offset is added to the number in the file and does not build
      // up from run to run.
      for (auto values : lines) {
        std::string& number = values[static_cast<size_t>(facts.numberItem) - 1];
        // Four forms times five encodings give runs 1 to 20. A slip numbered 1 in the file would
        // become 1001 in the first run and 20001 in the last.
        number = std::to_string(std::stoi(number) + run * 1000);
        // Keeps the number of the first line, since the queries look only at the first slip.
        if (first == 0)
          first = std::stoi(number);
        file.push_back(transfer_test::FormLine(facts.build, values, form));
      }
      const auto slipType = facts.make();
      const auto outcome = Import(*slipType, transfer_test::Encoded(file, encoding), form,
                                  transfer_test::SettingOf(encoding));
      EXPECT_EQ(outcome.checkErrors, 0) << outcome.errorList;
      EXPECT_EQ(outcome.log, "");
      EXPECT_EQ(outcome.registered, 2);
      const std::string h = facts.header;
      // The number alone is not enough to pick the header; the slip kind goes into the condition
      // as well.
      const std::string where =
          " WHERE " + facts.kindFilter + " AND " + h + "Denno = " + std::to_string(first);
      EXPECT_EQ(Value("SELECT " + h + "Kingaku1 FROM " + h + where).ToText(), facts.amountTotal);
      EXPECT_EQ(Value("SELECT " + h + "Kingaku2 FROM " + h + where).ToText(), facts.taxTotal);
      const std::string id = Value("SELECT " + h + "ID FROM " + h + where).ToText();
      // The column that links a line to its header is NMitdNMithID for quotations, but NSykdNHedID
      // and NJucdNHedID for the other two.
      const std::string link =
          facts.prefix + (facts.prefix == "NMitd" ? "NMithID" : "NHedID") + " = " + id;
      EXPECT_EQ(Count(facts.lines, link + " AND " + facts.prefix + "Mkbn = 0"), 2);
      EXPECT_EQ(Count(facts.lines, link + " AND " + facts.prefix + "Mkbn = 7"), facts.taxLines);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Files, GoldenImportTest,
                         ::testing::Values(Golden{"mit", 1, 89}, Golden{"mit", 2, 89},
                                           Golden{"mit", 3, 95}, Golden{"mit", 4, 97},
                                           Golden{"nsyk", 1, 95}, Golden{"nsyk", 2, 97},
                                           Golden{"hachu", 1, 76}, Golden{"hachu", 2, 82}),
                         [](const auto& info) {
                           // GoogleTest allows only letters, digits and underscores in these names
                           // and needs them unique, hence forms like mitV1.
                           return info.param.type + "V" + std::to_string(info.param.version);
                         });

}  // namespace
