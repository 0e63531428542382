// A running total stays within its column's range: an addition that would carry a money total
// past the currency's range (or an integer past its column's type) fails the whole transaction
// with the clerk's text, whether the backend or the statement keeps the range; one that reaches
// the edge exactly is stored as the exact integer.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/com/Currency.h"
#include "platform/database/DatabaseError.h"
#include "platform/database/Increment.h"
#include "platform/database/Session.h"
#include "platform/database/Statement.h"
#include "platform/database/Transaction.h"
#include "tests/platform/database/DatabaseFixture.h"

namespace {

using com::Currency;
using database::Increment;

constexpr Currency kMax = Currency::FromRaw(INT64_MAX);
constexpr Currency kMin = Currency::FromRaw(INT64_MIN);
constexpr int32_t kProduct = 7;

class IncrementRange : public nuvo_test::DatabaseFixture {
 protected:
  // Adds `amount` to the stock figure of product `product` in warehouse 1.
  Increment AddToStock(Currency amount, int32_t product = kProduct) {
    Increment increment;
    increment.table = &catalogue().Table("NZms");
    increment.keys = {{"NZmsNSmsmOldID", com::Variant(product)},
                      {"NZmsNEmsSoOldID", com::Variant(int32_t{1})}};
    increment.added = {{"NZmsZai", com::Variant(amount), com::Variant()}};
    return increment;
  }
  // The stored figure of `product` as text, with its storage ("integer", "real"): what a reader
  // would make of it is not the question.
  std::string Stored(int32_t product = kProduct) {
    const std::string where = " FROM NZms WHERE NZmsNSmsmOldID = " + std::to_string(product);
    database::Statement read = session().Prepare(
        nuvo_test::TestDatabase().empty() ? "SELECT typeof(NZmsZai) || ' ' || NZmsZai" + where
                                          : "SELECT 'integer ' || CAST(NZmsZai AS TEXT)" + where);
    return read.Step() ? read.Get(0).ToText() : "none";
  }
};

struct Edge {
  const char* name;
  Currency stored;
  std::vector<Currency> added;  // in one transaction
  bool refused;
  const char* after;  // the figure stored afterwards
};

TEST_F(IncrementRange, ATotalPastTheCurrencysRangeFailsTheTransactionAndOneAtItsEdgeIsExact) {
  const Currency one = Currency::FromRaw(1);
  const Edge edges[] = {
      {"one below the maximum plus two", kMax - one, {Currency::FromRaw(2)}, true, nullptr},
      {"one below the maximum plus one", kMax - one, {one}, false, "integer 9223372036854775807"},
      {"one above the minimum less two", kMin + one, {Currency::FromRaw(-2)}, true, nullptr},
      {"one above the minimum less one", kMin + one, {-one}, false, "integer -9223372036854775808"},
      {"the maximum added to the minimum", kMin, {kMax}, false, "integer -1"},
      {"the minimum added to the minimum", kMin, {kMin}, true, nullptr},
      {"two additions that pass it only together",
       kMax - Currency::Int(10),
       {Currency::Int(5), Currency::Int(6)},
       true,
       nullptr},
      {"two additions summed past it before the row is read",
       Currency(),
       {kMax, kMax},
       true,
       nullptr},
  };
  for (const Edge& edge : edges) {
    SCOPED_TRACE(edge.name);
    session().Execute("DELETE FROM NZms");
    {
      database::Transaction write(session());
      session().AddTo(AddToStock(edge.stored));
      write.Commit();
    }
    const std::string before = Stored();
    try {
      database::Transaction write(session());
      session().AddTo(AddToStock(Currency::Int(3), kProduct + 1));  // another row, written alike
      for (const Currency amount : edge.added)
        session().AddTo(AddToStock(amount));
      write.Commit();
      EXPECT_FALSE(edge.refused) << "committed " << Stored();
      if (!edge.refused) {
        EXPECT_EQ(Stored(), edge.after);
      }
    } catch (const database::DatabaseError& e) {
      EXPECT_TRUE(edge.refused) << e.detail();
      EXPECT_EQ(e.kind(), database::DatabaseErrorKind::OutOfRange) << e.detail();
      EXPECT_EQ(e.hr(), com::DISP_E_OVERFLOW);
      EXPECT_EQ(e.what(), com::Currency::kOverflowText);
      EXPECT_EQ(Stored(), before);
      EXPECT_EQ(Stored(kProduct + 1), "none");
    }
  }
}

// An addition whose new row would take another value than the one added is written by a
// statement of its own (the added value a parameter of its own): it keeps the range too.
TEST_F(IncrementRange, AnAdditionWhoseNewRowTakesAnotherValueKeepsTheRangeToo) {
  const auto addWithNewRowAtZero = [&](Currency amount) {
    database::Transaction write(session());
    Increment increment = AddToStock(amount);
    increment.added.front().newValue = com::Variant(Currency());
    session().AddTo(std::move(increment));
    write.Commit();
  };
  addWithNewRowAtZero(Currency::Int(1));  // a new row: it takes 0
  {
    database::Transaction write(session());
    session().AddTo(AddToStock(kMax - Currency::FromRaw(1)));
    write.Commit();
  }
  EXPECT_THROW(addWithNewRowAtZero(Currency::FromRaw(2)), database::DatabaseError);
  EXPECT_EQ(Stored(), "integer 9223372036854775806");
  addWithNewRowAtZero(Currency::FromRaw(1));
  EXPECT_EQ(Stored(), "integer 9223372036854775807");
}

// Rows of one shape go several to a statement: one row past the range refuses them all.
TEST_F(IncrementRange, OneRowPastTheRangeAmongManyWritesNone) {
  {
    database::Transaction write(session());
    for (int32_t product = 1; product <= 40; ++product)
      session().AddTo(AddToStock(product == 20 ? kMax : Currency::Int(product), product));
    write.Commit();
  }
  std::vector<std::string> before;
  for (int32_t product = 1; product <= 40; ++product)
    before.push_back(Stored(product));
  EXPECT_THROW(
      {
        database::Transaction write(session());
        std::vector<Increment> rows;
        for (int32_t product = 1; product <= 40; ++product)
          rows.push_back(AddToStock(Currency::Int(1), product));
        session().AddTo(std::move(rows));
        write.Commit();
      },
      database::DatabaseError);
  for (int32_t product = 1; product <= 40; ++product)
    EXPECT_EQ(Stored(product), before[static_cast<size_t>(product - 1)]) << product;
}

}  // namespace
