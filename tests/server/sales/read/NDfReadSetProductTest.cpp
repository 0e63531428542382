// The components of a set as slip lines: which components a slip takes, in which order, and the
// boxes and quantity of each for the number of sets.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "NDfReadProductFixture.h"

namespace {

using namespace ndfread_test;
using namespace nuvndfregist;

class SetProducts : public ProductLookupTest {
 protected:
  struct Part {
    int32_t product;
    int16_t stocked = 1;
    int16_t boxes = 0;
    const char* quantity = "1";
    int16_t digits = 0;
  };

  // Set `code` valid from 2019-04-01 to `end`, its components numbered in the order given.
  static void Set(int16_t code, const std::vector<Part>& parts, int32_t end = kOpen) {
    int16_t number = 0;
    for (const Part& part : parts) {
      Insert("NSet",
             {{"NSetCode", S(code)},
              {"NSetEda", S(++number)},
              {"NSetNSmsmOldID", L(part.product)},
              {"NSetJsk", S(part.stocked)},
              {"NSetHako", S(part.boxes)},
              {"NSetSuryo", M(part.quantity)},
              {"NSetSketa", S(part.digits)},
              {"NSetRealStartDate", L(20190401)},
              {"NSetRealEndDate", L(end)}},
             {});
    }
  }

  static ado::RecordsetPtr Expand(int16_t kind, int16_t code, const char* sets,
                                  const Columns& values = {}) {
    Columns instruction = values;
    instruction.push_back({"NSetCode", S(code)});
    instruction.push_back({"NSetSuryo", M(sets)});
    return Lookup(kind, Instruction(0, instruction));
  }

  // One text per row: product, line kind, boxes, quantity, price.
  static std::vector<std::string> Lines(const ado::RecordsetPtr& rows) {
    std::vector<std::string> lines;
    if (!rows)
      return lines;
    for (rows->MoveFirst(); !rows->IsEOF(); rows->MoveNext()) {
      lines.push_back(Text(*rows, "NSmsmOldID") + " ku" + Text(*rows, "NDfKu") + " " +
                      Text(*rows, "NDfHako") + "/" + Text(*rows, "NDfSuryo") + " @" +
                      Text(*rows, "NSmsmBaika"));
    }
    return lines;
  }
};

TEST_F(SetProducts, MissingOrExpiredSetIsCode700) {
  Product(7001);
  Set(1, {{7001}}, 20240601);
  const auto code = [](const ado::RecordsetPtr& rows) {
    EXPECT_EQ(rows->RecordCount(), 1);
    rows->MoveFirst();
    return rows->GetValue("NSmsmResult");
  };
  EXPECT_EQ(code(Expand(50, 2, "1")), L(700));
  EXPECT_EQ(code(Expand(50, 1, "1", {{"NDfhYmd3", L(20240601)}})), L(700));
  EXPECT_EQ(code(Expand(50, 1, "1", {{"NDfhYmd3", L(0)}})), L(0));
  EXPECT_EQ(code(Expand(25, 1, "1", {{"NDfhYmd3", L(20240601)}})), L(0));
}

TEST_F(SetProducts, ComponentsInOrderWithTheirQuantities) {
  Product(7101);
  Product(7102, {{"NSmsmSketa", S(1)}});
  Product(7103, {{"NSmsmMkbn", S(1)}});
  Product(7104, {{"NSmsmSyskbn", S(2)}});  // not sold
  Set(1, {{7102, 1, 0, "2.5", 1},
          {0},
          {7101, 1, 3},
          {7104},
          {7103, 1, 3, "4"},
          {7101, 0, 0, "0.5", 1}});
  // Two sets: 2.5 × 2 = 5.0; 3 boxes × 2 = 6 boxes of 12; kind 1 gets no quantity; the stocked
  // switch 0 makes a line of kind 4; half a piece per set still counts.
  EXPECT_EQ(Lines(Expand(50, 1, "2")),
            (std::vector<std::string>{"7102 ku0 0/5 @1000", "7101 ku0 6/72 @1000",
                                      "7103 ku9 0/0 @1000", "7101 ku9 0/1 @0"}));
  // Minus two sets: goods lines become returns (line kind 1), kind 1 prices are negated.
  EXPECT_EQ(Lines(Expand(50, 1, "-2")),
            (std::vector<std::string>{"7102 ku1 0/-5 @1000", "7101 ku1 -6/-72 @1000",
                                      "7103 ku9 0/0 @-1000", "7101 ku9 0/-1 @0"}));
  // Kind 30 takes stocked ordinary components only, at the stock unit price; a product not sold
  // is no purchase-side product.
  EXPECT_EQ(
      Lines(Expand(30, 1, "1")),
      (std::vector<std::string>{"7102 ku0 0/2.5 @650", "7101 ku0 3/36 @650", "7104 ku0 0/1 @650"}));
}

TEST_F(SetProducts, QuantitiesBeyondTheDigitsLeaveTheLineWithout) {
  Product(7201, {{"NSmsmIri", S(12)}});
  Product(7202, {{"NSmsmSketa", S(1)}});
  Product(7203, {{"NSmsmSketa", S(3)}});
  Set(1, {{7201, 1, 3}});
  Set(2, {{7202, 1, 0, "999999", 1}});
  Set(3, {{7202, 1, 0, "999999.1", 1}});
  Set(4, {{7203, 1, 0, "9999", 0}});
  Set(5, {{7203, 1, 0, "9999.001", 3}});
  Set(6, {{7201, 1, 0, "922337203685477", 0}});
  struct Case {
    int16_t set;
    const char* sets;
    const char* line;
  };
  const Case cases[] = {
      {1, "4", "7201 ku0 12/144 @1000"},   {1, "3333", "7201 ku0 9999/119988 @1000"},
      {1, "4000", "7201 ku0 0/0 @1000"},   {1, "1.5", "7201 ku0 0/54 @1000"},
      {2, "1", "7202 ku0 0/999999 @1000"}, {3, "1", "7202 ku0 0/0 @1000"},
      {4, "1", "7203 ku0 0/9999 @1000"},   {5, "1", "7203 ku0 0/0 @1000"},
      {6, "100000", "7201 ku0 0/0 @1000"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.set) + " x " + c.sets);
    EXPECT_EQ(Lines(Expand(50, c.set, c.sets)), std::vector<std::string>{c.line});
  }
}

TEST_F(SetProducts, ASetOfManyComponentsKeepsThemAll) {
  std::vector<Part> parts;
  std::vector<std::string> expected;
  for (int32_t product = 7301; product <= 7340; ++product) {
    Product(product);
    parts.push_back({product});
    expected.push_back(std::to_string(product) + " ku0 0/3 @1000");
  }
  Set(9, parts);
  EXPECT_EQ(Lines(Expand(50, 9, "3")), expected);
}

TEST_F(SetProducts, RefusedComponentsLeaveNoRowAndNoCode) {
  Product(7401, {{"NSmsmKbnRealEndDate2", L(kDate)}});
  Set(1, {{7401}, {7499}});
  ado::RecordsetPtr rows = Expand(50, 1, "1");
  ASSERT_TRUE(rows);
  EXPECT_EQ(rows->RecordCount(), 0);
}

}  // namespace
