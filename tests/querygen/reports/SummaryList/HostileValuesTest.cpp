// Range bounds that try to change the statement stay literals in every list that reads them.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "querygen/builder/StatementScan.h"
#include "tests/querygen/reports/SummaryList/SummaryListFixture.h"

namespace qsummary_test {
namespace {

using com::HRESULT;
using nuvqgenhan::INUVOSummaryList;

using SummaryListHostileValues = SummaryListTest;

// Every field any range-reading list asks for; key 1 is a warehouse, as the cross list needs.
// Keys every list of the method carries: the shipping warehouse of a move slip (which the cross
// summary needs) only on the sales tables, the department on every slip but a custody slip.
ConditionRow AllFields(int16_t key1, int16_t key2) {
  ConditionRow row = SharedFields(20240101, 20240131, key1, key2, 21);
  for (const char* f : {"sh_customertotal",     "sh_vendortotal",
                        "sh_intaxout",          "sh_shipment",
                        "sh_dispkakeproceeds",  "sh_dispcashincome",
                        "sh_dispothers",        "sh_dispothers2",
                        "sh_dispothers3",       "sh_dispothers4",
                        "sh_dispkakekai",       "sh_dispcash",
                        "sh_dispinsideproject", "sh_kmk",
                        "sh_deliveryflg",       "sh_orderdispmode",
                        "sh_kobetuorder",       "sh_hikiateorder",
                        "sh_zaikoorder",        "sh_tehaiorder",
                        "sh_item_agreement",    "sh_item_cancel",
                        "sh_denpstart",         "sh_denpend",
                        "sh_shipdispmode"})
    row.Short(f, 0);
  return row.Short("sh_dispcard", 1)
      .Short("sh_item_estimatezan", 1)
      .Short("sh_betumeisai_type", 20)
      .Short("sh_betuitiran_type", 21);
}

struct HostileSummaryMethod {
  const char* name;
  std::function<HRESULT(INUVOSummaryList*, ado::Recordset*)> call;
  size_t copies;  // how often the inner query stands in the text
  int16_t key1 = 21;
  int16_t key2 = 0;
  // The second range's kind: a project group, but on the estimates' headers, which hold no
  // project (a line's), the department.
  int16_t range2 = 47;
  // The first range's kind: the list's own party (the supplier on the purchase side), the
  // product on warehouse moves, which have no party.
  int16_t range1 = 17;
};

std::vector<HostileSummaryMethod> RangeMethods() {
  using L = INUVOSummaryList;
  using R = ado::Recordset;
  return {
      {"SetSalesCondition", [](L* l, R* c) { return l->SetSalesCondition(c); }, 2, 34},
      {"SetPurchaseCondition", [](L* l, R* c) { return l->SetPurchaseCondition(c); }, 2, 34, 0, 47,
       18},
      {"SetShipmentCondition", [](L* l, R* c) { return l->SetShipmentCondition(c); }, 2},
      {"SetReceiveCondition", [](L* l, R* c) { return l->SetReceiveCondition(c); }, 1},
      {"SetOrderCondition", [](L* l, R* c) { return l->SetOrderCondition(c); }, 1, 21, 0, 47, 18},
      {"SetCrossCondition", [](L* l, R* c) { return l->SetCrossCondition(c); }, 2, 34, 0, 47, 20},
      {"SetCustodyArticleCondition",
       [](L* l, R* c) { return l->SetCustodyArticleCondition(40, c); }, 1, 21, 21},
      {"SetEstimateCondition", [](L* l, R* c) { return l->SetEstimateCondition(c); }, 1, 21, 0, 0},
      {"SetHShipmentCondition", [](L* l, R* c) { return l->SetHShipmentCondition(c); }, 1},
  };
}

// The value as the lower bound of a party code range and as the upper bound of the method's
// second range (a project group range, mostly).
ado::RecordsetPtr WithBounds(const HostileSummaryMethod& method, const std::string& value) {
  ConditionRow row = AllFields(method.key1, method.key2);
  Range(row, 1, method.range1, value, "");
  Range(row, 2, method.range2, "", value);
  return row.Build();
}

TEST_F(SummaryListHostileValues, StayLiteralsInEveryList) {
  std::string longValue, longLiteral;
  for (int i = 0; i < 5000; ++i) {
    longValue += "x'%s;--";
    longLiteral += "x''%s;--";
  }
  struct Hostile {
    const char* name;
    std::string value;
    std::optional<std::string> literal;  // as the text holds it; nullopt: refused
  };
  const Hostile values[] = {
      {"closing quote and comment", "' ; DELETE FROM NDf --", "'' ; DELETE FROM NDf --"},
      {"format conversions", "%s%n%d%ld%%", "%s%n%d%ld%%"},
      {"a lone percent sign", "%", "%"},
      {"only quotes", "''''", "''''''''"},
      {"control characters are dropped",
       "a\x01"
       "b\x1f"
       "c",
       "abc"},
      {"a very long text is written whole", longValue, longLiteral},
      {"a text that is not UTF-8 is refused", "late\xE3'", std::nullopt},
  };
  for (const HostileSummaryMethod& method : RangeMethods()) {
    const ado::RecordsetPtr plain = WithBounds(method, "plain");
    ASSERT_EQ(method.call(list(), plain.get()), com::S_OK) << method.name;
    const std::string plainShape = qgen::StatementShape(Text());
    for (const Hostile& v : values) {
      SCOPED_TRACE(std::string(method.name) + ", " + v.name);
      const std::string marker = StoreMarker();
      const ado::RecordsetPtr condition = WithBounds(method, v.value);
      if (!v.literal) {
        EXPECT_EQ(method.call(list(), condition.get()), com::E_INVALIDARG);
        EXPECT_EQ(Text(), marker);
        continue;
      }
      ASSERT_EQ(method.call(list(), condition.get()), com::S_OK);
      const std::string text = Text();
      EXPECT_EQ(qgen::StatementShape(text), plainShape);
      // Both ranges, in each copy of the inner query.
      EXPECT_EQ(CountOf(text, "'" + *v.literal + "' )"), 2 * method.copies);
    }
  }
}

}  // namespace
}  // namespace qsummary_test
