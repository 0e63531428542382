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
    for (const int16_t line : lines) {
      auto insert = session().Prepare(
          "INSERT INTO NDf (NDfNHedID, NDfDkbn, NDfEda, NDfNSmsmOldID) VALUES (?1, ?2, ?3, ?4)");
      insert.Bind(1, Variant(id)).Bind(2, Variant(side)).Bind(3, Variant(line));
      insert.Bind(4, Variant(product));
      insert.Execute();
    }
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

}  // namespace
