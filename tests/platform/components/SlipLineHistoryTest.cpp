// A party's latest lines of a product, as the previous prices read them: the newest current slip
// of the side first (date, then slip id), each slip's lines by number, at most the count asked.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "ComponentsFixture.h"
#include "platform/components/interfaces/ComponentIds.h"
#include "platform/components/interfaces/SlipInterfaces.h"

namespace {

using namespace components;
using com::Variant;

constexpr int32_t kParty = 4101;
constexpr int32_t kProduct = 5201;

class SlipLineHistoryTest : public nuvo_test::ComponentsFixture {
 protected:
  // A slip header with one line of `product` for each of `lines` (line numbers).
  void AddSlip(int32_t id, int16_t side, int32_t party, int32_t date, int16_t conditionClass,
               int32_t product, const std::vector<int16_t>& lines) {
    auto header = session().Prepare(
        "INSERT INTO NDfh (NDfhID, NDfhDkbn, NDfhDenku, NDfhDenno, NDfhLink1OldID, NDfhYmd1, "
        "NDfhConditionClass, NDfhTax) VALUES (?1, ?2, 0, ?1, ?3, ?4, ?5, 1)");
    header.Bind(1, Variant(id))
        .Bind(2, Variant(side))
        .Bind(3, Variant(party))
        .Bind(4, Variant(date))
        .Bind(5, Variant(conditionClass));
    header.Execute();
    for (const int16_t line : lines)
      AddLine(id, side, line, product, 0, 0);
  }
  // A line of slip `id`, of line kind `kind` (NDfMkbn) and line class `lineClass` (NDfKu).
  void AddLine(int32_t id, int16_t side, int16_t line, int32_t product, int16_t kind,
               int16_t lineClass) {
    auto insert = session().Prepare(
        "INSERT INTO NDf (NDfNHedID, NDfDkbn, NDfEda, NDfNSmsmOldID, NDfMkbn, NDfKu) VALUES (?1, "
        "?2, ?3, ?4, ?5, ?6)");
    insert.Bind(1, Variant(id)).Bind(2, Variant(side)).Bind(3, Variant(line));
    insert.Bind(4, Variant(product)).Bind(5, Variant(kind)).Bind(6, Variant(lineClass));
    insert.Execute();
  }

  // The lines read for the party and product: {slip id, line number} each.
  std::vector<std::pair<int32_t, int16_t>> Read(int16_t side, int32_t count) {
    auto search = Create<ISlipNumberSearch>(kClsidSalesSlipTableComponent);
    ado::RecordsetPtr rows;
    EXPECT_EQ(search->ReadPartyProductLines("ctx", side, kParty, kProduct, 0, count, 3, 3, 1, rows),
              com::S_OK)
        << LastError();
    std::vector<std::pair<int32_t, int16_t>> read;
    for (rows->MoveFirst(); !rows->IsEOF(); rows->MoveNext()) {
      read.emplace_back(rows->GetValue("NDfNHedID").i4(), rows->GetValue("NDfEda").i2());
      EXPECT_EQ(rows->GetValue("NDfhTax").i2(), 1);
      EXPECT_FALSE(rows->GetValue("NDfhYmd1").IsNull());
    }
    return read;
  }
};

TEST_F(SlipLineHistoryTest, AnswersTheNewestCurrentLinesOfThePartyFirst) {
  AddSlip(1, 50, kParty, 20240401, 0, kProduct, {1});
  AddSlip(2, 50, kParty, 20240410, 1, kProduct, {2, 1});
  AddSlip(3, 50, kParty, 20240410, 0, kProduct, {1});      // the same date: the later slip first
  AddSlip(4, 50, kParty, 20240420, 9, kProduct, {1});      // a replaced version
  AddSlip(5, 51, kParty, 20240430, 0, kProduct, {1});      // the other side
  AddSlip(6, 50, 9999, 20240430, 0, kProduct, {1});        // another party
  AddSlip(7, 50, kParty, 20240430, 0, kProduct + 1, {1});  // another product
  const struct {
    int16_t side;
    int32_t count;
    std::vector<std::pair<int32_t, int16_t>> expected;
  } cases[] = {
      {50, 1, {{3, 1}}}, {50, 2, {{3, 1}, {2, 1}}}, {50, 10, {{3, 1}, {2, 1}, {2, 2}, {1, 1}}},
      {50, 0, {}},       {51, 5, {{5, 1}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.side) + " count " + std::to_string(c.count));
    EXPECT_EQ(Read(c.side, c.count), c.expected);
  }
  auto search = Create<ISlipNumberSearch>(kClsidSalesSlipTableComponent);
  ado::RecordsetPtr rows;
  EXPECT_EQ(search->ReadPartyProductLines("ctx", 50, kParty, kProduct, 0, -1, 3, 3, 1, rows),
            com::E_INVALIDARG);
}

// Only priced lines are earlier prices: goods, discount and the other kinds 1 to 4, of the classes
// 0, 1 and 9. A tax line (kind 7) carries the product of the slip's line it sums, an offset line
// (class 4) another party's amount; neither is a price, and the count is of the lines left.
TEST_F(SlipLineHistoryTest, AnswersOnlyThePricedLines) {
  const struct {
    int16_t kind;
    int16_t lineClass;
    bool price;
  } lines[] = {
      {0, 0, true},  {1, 0, true},  {2, 1, true},  {3, 9, true},  {4, 0, true},  {5, 0, false},
      {6, 0, false}, {7, 9, false}, {7, 0, false}, {0, 2, false}, {0, 3, false}, {0, 4, false},
  };
  AddSlip(1, 50, kParty, 20240401, 1, kProduct, {});
  std::vector<std::pair<int32_t, int16_t>> priced;
  for (size_t n = 0; n < std::size(lines); ++n) {
    const auto number = static_cast<int16_t>(n);
    AddLine(1, 50, number, kProduct, lines[n].kind, lines[n].lineClass);
    if (lines[n].price)
      priced.emplace_back(1, number);
  }
  // The newest slip's tax line comes before any earlier slip's price in date order.
  AddSlip(2, 50, kParty, 20240501, 1, kProduct, {});
  AddLine(2, 50, 10001, kProduct, 7, 9);
  EXPECT_EQ(Read(50, 20), priced);
  EXPECT_EQ(Read(50, 1), (std::vector<std::pair<int32_t, int16_t>>{{1, 0}}));
}

}  // namespace
