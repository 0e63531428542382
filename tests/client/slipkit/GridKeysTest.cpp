// The grid keys of a line's columns, made from the schema's lists for every slip screen alike.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/slipkit/GridKeys.h"
#include "schemagen/columns/slips.h"

namespace {

// Takes any range of keys, since each call passes its own constexpr list, and copies them to
// strings so that a mismatch prints readably.
std::vector<std::string> Texts(const auto& keys) {
  std::vector<std::string> texts;
  for (const slipkit::GridKey& key : keys)
    texts.emplace_back(key.view());
  return texts;
}

// Each schema list is paired with its own table prefix, and all three must give the same six keys
// in the same order.
TEST(GridKeys, TheExtraItemsOfEachSlipLineHaveTheGridsKeys) {
  const std::vector<std::string> expected = {"SITEM1", "SITEM2", "SITEM3",
                                             "UITEM1", "UITEM2", "UITEM3"};
  constexpr auto sales = slipkit::GridKeysOf(nuvschema::columns::kNDfExtraItems, "NDf");
  constexpr auto order = slipkit::GridKeysOf(nuvschema::columns::kNJucdExtraItems, "NJucd");
  constexpr auto shipment = slipkit::GridKeysOf(nuvschema::columns::kNSykdExtraItems, "NSykd");
  EXPECT_EQ(Texts(sales), expected);
  EXPECT_EQ(Texts(order), expected);
  EXPECT_EQ(Texts(shipment), expected);
  // Checked while compiling, which is why the key lists are constexpr; TANKA shows that a key
  // outside the list is turned down.
  static_assert(slipkit::IsOneOf(sales, "UITEM2") && !slipkit::IsOneOf(sales, "TANKA"));
}

}  // namespace
