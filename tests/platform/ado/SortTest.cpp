/*
 * Checks Recordset::Sort by comparing the order of Ids it leaves with lists worked out by hand
 * and, for many random rows, with std::stable_sort. The expected orders depend on ties keeping
 * insertion order, on text comparing without case, and on NULL coming before every value, or last
 * when descending. Other tests cover rows added or deleted after a sort, the separate order of a
 * clone, and malformed orders, which must leave both sort and cursor alone.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "AdoTestSupport.h"

namespace ado_test {
namespace {

class RecordsetSort : public RecordsetTest {
 protected:
  // Qty and Name both hold ties and a NULL, and the names differ in case, so a sort that is
  // unstable or heeds case gives other Ids.
  void SetUp() override {
    Add(1, "b", int16_t{2});
    Add(2, "A", int16_t{1});
    Add(3, "a", com::Variant::Null());
    Add(4, com::Variant::Null(), int16_t{2});
    Add(5, "B", int16_t{1});
    Add(6, "c", int16_t{2});
  }
};

TEST_F(RecordsetSort, OrdersByEachKeyInTurnStablyWithNullsFirst) {
  struct Case {
    const char* order;
    std::vector<int32_t> ids;
  };
  // For "Qty DESC, Name" the rows with Qty 2 come first, ordered by name as 4 (NULL), 1 (b), 6
  // (c); then Qty 1 as 2 (A), 5 (B); then row 3, whose Qty is NULL.
  const std::vector<Case> cases = {
      {"Qty", {3, 2, 5, 1, 4, 6}},
      {"Qty ASC", {3, 2, 5, 1, 4, 6}},
      {"Qty DESC", {1, 4, 6, 2, 5, 3}},  // NULL last when descending
      {"Name", {4, 2, 3, 1, 5, 6}},      // texts ignore case; equal ones keep their order
      {"Name DESC", {6, 1, 5, 2, 3, 4}},
      {"Qty DESC, Name", {4, 1, 6, 2, 5, 3}},
      {"qty desc , name desc", {6, 1, 4, 5, 2, 3}},
      {"[Qty], Id DESC", {3, 5, 2, 6, 4, 1}},
      {"", {1, 2, 3, 4, 5, 6}},
      {"   ", {1, 2, 3, 4, 5, 6}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.order);
    rs->Sort(c.order);
    EXPECT_EQ(Where(*rs), std::to_string(c.ids.front()));  // the cursor goes to the first row
    EXPECT_EQ(Ids(*rs), c.ids);
  }
}

TEST_F(RecordsetSort, RowsAddedLaterFollowAndEmptyOrderRestoresInsertion) {
  ado::RecordsetPtr other = rs->Clone();
  rs->Sort("Id DESC");
  EXPECT_EQ(rs->SortOrder(), "Id DESC");
  // Id DESC would put 7 in front, but a row added after the sort goes to the end, and so does the
  // 0 added through the clone.
  Add(7);
  other->AddNew();
  other->SetValue("Id", 0);
  other->Update();
  other->MoveFirst();
  other->Delete();  // Id 1, sorted last

  EXPECT_EQ(Ids(*rs), (std::vector<int32_t>{6, 5, 4, 3, 2, 7, 0}));
  rs->MoveLast();
  // Positions count from 1 in sorted order and leave out the deleted row: seven rows remain.
  EXPECT_EQ(rs->AbsolutePosition(), 7);
  EXPECT_EQ(Ids(*other), (std::vector<int32_t>{2, 3, 4, 5, 6, 7, 0}));  // a clone has its own order

  rs->Sort("");
  EXPECT_EQ(rs->SortOrder(), "");
  EXPECT_EQ(Ids(*rs), (std::vector<int32_t>{2, 3, 4, 5, 6, 7, 0}));
}

TEST_F(RecordsetSort, MalformedOrderKeepsTheSortAndTheCursor) {
  rs->Sort("Id DESC");
  // Moves from Id 6 to Id 5, because a successful Sort goes to the first row and a cursor left
  // there would prove nothing.
  rs->MoveNext();
  const std::vector<std::pair<const char*, com::HRESULT>> cases = {
      {"Qty DOWN", com::ADO_E_INVALIDARGUMENT},     {"Qty,", com::ADO_E_INVALIDARGUMENT},
      {",Qty", com::ADO_E_INVALIDARGUMENT},         {"Qty Name", com::ADO_E_INVALIDARGUMENT},
      {"Qty DESC ASC", com::ADO_E_INVALIDARGUMENT}, {"Nope", com::ADO_E_ITEMNOTFOUND},
  };
  for (const auto& [order, hr] : cases) {
    SCOPED_TRACE(order);
    EXPECT_EQ(ErrorOf([&] { rs->Sort(order); }), hr);
    EXPECT_EQ(rs->SortOrder(), "Id DESC");
    EXPECT_EQ(Where(*rs), "5");
  }
}

TEST(RecordsetSortModel, MatchesAStableSortOfThePlainRows) {
  // Many ties and NULLs, against std::stable_sort of the same pairs.
  ado::RecordsetPtr rs =
      ado::MakeRecordset({{"Id", ado::adInteger}, {"A", ado::adSmallInt}, {"B", ado::adDouble}});
  // The fixed seed gives the same rows on every run.
  std::mt19937 random(42);
  struct Plain {
    int32_t id;
    int a;  // -1 for NULL
    double b;
  };
  std::vector<Plain> plain;
  for (int32_t id = 0; id < 300; ++id) {
    // a runs from -1 to 3 and b from 0 to 3 in halves, which a double holds exactly. That is 35
    // pairs for 300 rows, so ties are certain.
    Plain p{id, static_cast<int>(random() % 5) - 1, static_cast<double>(random() % 7) / 2};
    plain.push_back(p);
    rs->AddNew();
    rs->SetValue("Id", id);
    rs->SetValue("A", p.a < 0 ? com::Variant::Null() : com::Variant(int16_t(p.a)));
    rs->SetValue("B", p.b);
  }
  rs->Sort("A DESC, B");
  std::stable_sort(plain.begin(), plain.end(), [](const Plain& x, const Plain& y) {
    // With -1 standing for NULL, descending order puts it last, which is where Sort puts NULL.
    if (x.a != y.a)
      return x.a > y.a;
    return x.b < y.b;
  });
  std::vector<int32_t> expected;
  for (const Plain& p : plain)
    expected.push_back(p.id);
  EXPECT_EQ(Ids(*rs), expected);
}

}  // namespace
}  // namespace ado_test
