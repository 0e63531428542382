// The stock query builder: its sub-selects, filters, amount expression and key columns and ranges.
#include "querygen/builder/NZmsQCraftman.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/ado/Recordset.h"
#include "platform/com/HResult.h"
#include "platform/com/Variant.h"
#include "tests/querygen/builder/KeyColumnText.h"
#include "tests/querygen/builder/NZmsGolden.h"

namespace {

using qgen::CNZmsQCraftman;
using qgen::ConditionReader;
using namespace qgen_test;

// Given to the builder and to the expected-text functions alike, so both sides of a comparison
// carry the same date.
constexpr int32_t kNZmsDate = 20240331;

TEST(NZmsQCraftman, StockSelectJoinsFiltersAndTotalsByItsSwitches) {
  // The four numbers after the name follow the argument order of AddStockSelect. The last field is
  // the WHERE flag expected afterwards: 1 in the rows whose text ends in a filter, 0 in the
  // others.
  struct Row {
    const char* name;
    int32_t totals;
    int16_t selection;
    int16_t keyKind;
    int32_t undelivered;
    std::string text;
    int32_t where;
  };
  const std::string outer = "LEFT OUTER JOIN ";
  const std::string inner = "INNER JOIN ";
  // Selections 1 to 3 join with LEFT OUTER, while 4 and -1 use INNER. Class keys 11 and 13 take
  // the same filter at selections 1 and 4; product key 20 has a different filter for each of 2, 3
  // and 4 and none for 1; warehouse key 15 takes none. The undelivered column and join need both
  // switches: with undelivered 1 but totals 0, the text is that of a plain selection 3.
  const Row rows[] = {
      {"class key, selection 1: the five-figure filter", 0, 1, 11, 0,
       StockSelectText("", outer, "", kNZmsDate) + kClassFilter, 1},
      {"class key 13, selection 4", 0, 4, 13, 0,
       StockSelectText("", inner, "", kNZmsDate) + kClassFilter, 1},
      {"product key, selection 1: no filter", 0, 1, 20, 0,
       StockSelectText("", outer, "", kNZmsDate), 0},
      {"product key, selection 2", 0, 2, 20, 0,
       StockSelectText("", outer, "", kNZmsDate) + kProductFilter2, 1},
      {"product key, selection 3", 0, 3, 20, 0,
       StockSelectText("", outer, "", kNZmsDate) + kProductFilter3, 1},
      {"product key, selection 4: inner join", 0, 4, 20, 0,
       StockSelectText("", inner, "", kNZmsDate) + kProductFilter4, 1},
      {"warehouse key: no filter", 0, 2, 15, 0, StockSelectText("", outer, "", kNZmsDate), 0},
      {"selection -1, key -1", 1, -1, -1, 0, StockSelectText("", inner, kTotalsSuryo, kNZmsDate),
       0},
      {"totals without undelivered", 1, 3, 20, 0,
       StockSelectText("", outer, kTotalsSuryo, kNZmsDate) + kProductFilter3, 1},
      {"totals with undelivered", 1, 2, 20, 1,
       StockSelectText(kMityakuColumn, outer, kTotalsSuryo, kNZmsDate) +
           UndeliveredJoinText(20240229, kNZmsDate) + kProductFilter2,
       1},
      {"undelivered without totals: neither column nor join", 0, 3, 20, 1,
       StockSelectText("", outer, "", kNZmsDate) + kProductFilter3, 1},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Text and WHERE flag build up inside a builder, so each row needs a new one.
    CNZmsQCraftman q;
    q.SetStdDate(kNZmsDate);
    // The last date is passed in every row but is expected only in the text of the row with totals
    // and undelivered both 1, so the other rows also show that it has no effect there.
    q.AddStockSelect(row.totals, row.selection, row.keyKind, row.undelivered, 20240229);
    EXPECT_EQ(q.GetText(), row.text);
    EXPECT_EQ(q.GetWhereFlag(), row.where);
  }
}

TEST(NZmsQCraftman, QuantityWithoutTotalsKeepsABlankBeforeItsParenthesis) {
  CNZmsQCraftman q;
  q.SetStdDate(kNZmsDate);
  q.AddStockSelect(0, 1, 20, 0, 0);
  // A search is enough because only the end of the quantity expression matters here: the blank
  // between the column name and the parenthesis has to be there even when totals is 0.
  EXPECT_NE(q.GetText().find("NZKKN_BASE.NZkknWsyu ) AS Suryo"), std::string::npos);
}

TEST(NZmsQCraftman, ProductSelectKeepsProductsWithoutValuationOnlyForSelectionOne) {
  // Selection 1 alone keeps the outer join, so products without a matching row survive; -1 behaves
  // like 2, 3 and 4 and loses them through the inner join.
  for (const int16_t selection : {-1, 1, 2, 3, 4}) {
    SCOPED_TRACE(selection);
    CNZmsQCraftman q;
    q.SetStdDate(kNZmsDate);
    q.AddProductSelect(selection);
    EXPECT_EQ(q.GetText(),
              ProductSelectText(selection == 1 ? "LEFT OUTER JOIN " : "INNER JOIN ", kNZmsDate));
    // The select carries a WHERE of its own, yet the flag stays 0, so a caller cannot tell from
    // the flag that the text already holds one.
    EXPECT_EQ(q.GetWhereFlag(), 0) << "its own WHERE is not the builder's";
  }
}

// Rounding kinds 0, 1 and 2 are floor, ceiling and round. They work on the absolute value and SIGN
// restores the direction, so negative amounts mirror positive ones: -2.5 with kind 0 becomes 2 and
// then -2, where a plain FLOOR would give -3.
TEST(NZmsQCraftman, AmountRoundsTheMagnitudeAndPutsTheSignBack) {
  // An empty second alias means that one alias serves both quantity and price; the loop then
  // passes NZMS_NSMSM as the first alias, and NZMS otherwise. Setting undelivered to 1 swaps the
  // quantity column Suryo for NZkknMityaku.
  struct Row {
    int16_t rounding;
    const char* second;
    int32_t undelivered;
    std::string text;
  };
  // One kind 2 row is spelled out in full, which ties the expected wording to something other than
  // AmountText.
  const Row rows[] = {
      {0, "", 0, AmountText(kFloor, "NZMS_NSMSM", "NZMS_NSMSM", "Suryo")},
      {1, "", 0, AmountText(kCeiling, "NZMS_NSMSM", "NZMS_NSMSM", "Suryo")},
      {2, "", 0,
       "CONVERT( MONEY, ROUND( ABS( NZMS_NSMSM.Suryo * NZMS_NSMSM.Tanka ), 0 )* SIGN( "
       "NZMS_NSMSM.Suryo * NZMS_NSMSM.Tanka ) )"},
      {2, "", 1, AmountText(kRound, "NZMS_NSMSM", "NZMS_NSMSM", "NZkknMityaku")},
      {0, "NSMSM", 1, AmountText(kFloor, "NZMS", "NSMSM", "NZkknMityaku")},
      {1, "NSMSM", 0, AmountText(kCeiling, "NZMS", "NSMSM", "Suryo")},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.text);
    CNZmsQCraftman q;
    // Text already in the builder must stay in front: the expression is appended, it does not
    // replace anything.
    q.Append("x ");
    q.AddAmountExpression(row.rounding, row.second[0] == '\0' ? "NZMS_NSMSM" : "NZMS", row.second,
                          row.undelivered);
    EXPECT_EQ(q.GetText(), "x " + row.text);
  }
}

TEST(NZmsQCraftman, AnUnknownRoundingKindIsRefused) {
  // The accepted kinds are 0 to 2, so -1 and 3 sit just outside either end.
  for (const int16_t rounding : {-1, 3, 9}) {
    CNZmsQCraftman q;
    q.Append("x ");
    // The exception is caught by hand because its HRESULT is checked too, and a call that returns
    // normally has to be reported as a failure.
    try {
      q.AddAmountExpression(rounding, "NZMS_NSMSM");
      ADD_FAILURE() << rounding << " was accepted";
    } catch (const com::ComError& e) {
      EXPECT_EQ(e.hr(), com::E_INVALIDARG);
    }
    // The kind has to be checked before the first append, or a refused call would leave part of an
    // expression behind the x.
    EXPECT_EQ(q.GetText(), "x ") << "nothing of the expression is written";
  }
}

// One condition row holding a key kind (as a 2-byte integer) and its two bounds.
ado::RecordsetPtr NZmsKeyRow(const com::Variant& kind, const std::string& from,
                             const std::string& to) {
  // The kind column is a variant so that a row can hold it as a 2-byte or 4-byte integer, as text
  // or as NULL.
  ado::RecordsetPtr rs = ado::MakeRecordset(
      {{"kind", ado::adVariant}, {"from", ado::adVarWChar}, {"to", ado::adVarWChar}});
  rs->AddNew();
  rs->SetValue("kind", kind);
  rs->SetValue("from", com::Variant(from));
  rs->SetValue("to", com::Variant(to));
  rs->Update();
  // Readers take the current record, so the cursor is put on the new row before the recordset is
  // handed out.
  rs->MoveFirst();
  return rs;
}

TEST(NZmsQCraftman, KeyColumnsFollowTheKind) {
  struct Row {
    int16_t kind;
    const char* code;
    const char* id;
  };
  // Kinds 11 to 13 and 20 name NSMSM columns, 15 and 16 name NZMS columns. Kind 21 is accepted but
  // has no column, so it yields the SQL word NULL, while -1, 17 and 0 are refused.
  const Row rows[] = {
      {11, "NSMSM.NSmsmNEmsS1Code", "NSMSM.NSmsmNEmsS1OldID"},
      {12, "NSMSM.NSmsmNEmsS2Code", "NSMSM.NSmsmNEmsS2OldID"},
      {13, "NSMSM.NSmsmNEmsS3Code", "NSMSM.NSmsmNEmsS3OldID"},
      {15, "NZMS.NZmsNEmsSoCode", "NZMS.NZmsNEmsSoOldID"},
      {16, "NZMS.NZmsNRmsmRcd", "NZMS.NZmsNRmsmOldID"},
      {20, "NSMSM.NSmsmScd", "NSMSM.NSmsmOldID"},
      {21, "NULL", "NULL"},
      {-1, qgen_test::kRefused, qgen_test::kRefused},
      {17, qgen_test::kRefused, qgen_test::kRefused},
      {0, qgen_test::kRefused, qgen_test::kRefused},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.kind);
    const ConditionReader condition(NZmsKeyRow(com::Variant(row.kind), "", ""));
    // The call is wrapped in a lambda so that the helper can report a refusal as kRefused, which
    // lets one table hold both outcomes.
    EXPECT_EQ(qgen_test::KeyColumnText(
                  [&] { return CNZmsQCraftman::GetKeyCodeColumn(condition, "kind"); }),
              row.code);
    EXPECT_EQ(
        qgen_test::KeyColumnText([&] { return CNZmsQCraftman::GetKeyIdColumn(condition, "kind"); }),
        row.id);
  }
  // A 4-byte kind counts too; a kind held as text or NULL counts as 0, which has no column.
  EXPECT_EQ(CNZmsQCraftman::GetKeyCodeColumn(
                ConditionReader(NZmsKeyRow(com::Variant(int32_t{20}), "", "")), "kind"),
            "NSMSM.NSmsmScd");
  for (const com::Variant& kind : {com::Variant("20"), com::Variant::Null()}) {
    // Text 20 is refused although the number 20 is a valid kind: the stored type decides and
    // nothing is converted.
    const ConditionReader condition(NZmsKeyRow(kind, "", ""));
    EXPECT_EQ(qgen_test::KeyColumnText(
                  [&] { return CNZmsQCraftman::GetKeyCodeColumn(condition, "kind"); }),
              qgen_test::kRefused);
  }
}

TEST(NZmsQCraftman, KeyRangesGoToTheListOfTheirSide) {
  struct Range {
    int16_t kind;
    const char* from;
    const char* to;
  };
  struct Row {
    const char* name;
    std::vector<Range> ranges;
    std::string productSide;
    std::string stockSide;
  };
  // Kinds 11 to 13 and 20 go to the product side, 15, 16 and -1 to the stock side. Kind -1 has a
  // range column although GetKeyCodeColumn refuses it, and 17 is passed over silently here rather
  // than refused. A bound of blanks counts as no bound; one bound gives <= or >=, two equal bounds
  // give =, two different ones BETWEEN.
  const Row rows[] = {
      {"both bounds blank", {{20, "", "  "}}, "", ""},
      {"only a to bound", {{20, "", "A9"}}, "( NSMSM_BASE.NSmsmScd <= 'A9' ) ", ""},
      {"only a from bound", {{15, "01", ""}}, "", "( NEMS_BASE_SOKO.NEmsCode >= '01' ) "},
      {"both bounds", {{16, "S1", "S9"}}, "", "( NRMSM_BASE.NRmsmRcd BETWEEN 'S1' AND 'S9' ) "},
      {"equal bounds", {{12, "K", "K"}}, "( NEMS_BASE_SKBN2.NEmsCode = 'K' ) ", ""},
      {"the storage location",
       {{-1, "A", "B"}},
       "",
       "( NZMS_BASE.NZmsLocno BETWEEN 'A' AND 'B' ) "},
      {"no key", {{21, "A", "B"}}, "", ""},
      {"a kind without a range column", {{17, "A", "B"}}, "", ""},
      {"two product-side ranges",
       {{11, "A", ""}, {20, "", "Z"}},
       "( NEMS_BASE_SKBN1.NEmsCode >= 'A' ) AND ( NSMSM_BASE.NSmsmScd <= 'Z' ) ",
       ""},
      {"one range on each side",
       {{13, "C", "D"}, {15, "1", "2"}},
       "( NEMS_BASE_SKBN3.NEmsCode BETWEEN 'C' AND 'D' ) ",
       "( NEMS_BASE_SOKO.NEmsCode BETWEEN '1' AND '2' ) "},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Both lists live across the ranges of a row, so a second range on the same side is joined
    // with AND: kind 11 from A and then kind 20 up to Z give one text with two parenthesised
    // conditions.
    std::string productSide;
    std::string stockSide;
    for (const Range& range : row.ranges) {
      const ConditionReader condition(NZmsKeyRow(com::Variant(range.kind), range.from, range.to));
      CNZmsQCraftman::AddKeyRangeCondition(productSide, stockSide, condition, "kind", "from", "to");
    }
    EXPECT_EQ(productSide, row.productSide);
    EXPECT_EQ(stockSide, row.stockSide);
  }
}

TEST(NZmsQCraftman, KeyRangeBoundsStayLiterals) {
  std::string productSide;
  std::string stockSide;
  const ConditionReader condition(
      NZmsKeyRow(com::Variant(int16_t{20}), "A' OR 1=1 --", " %s%n\x01 "));
  CNZmsQCraftman::AddKeyRangeCondition(productSide, stockSide, condition, "kind", "from", "to");
  // The quote inside the first bound is doubled, so the whole bound stays one SQL literal. The
  // second bound loses its outer blanks and the control character, and its %s and %n come out as
  // written, so bounds must not pass through a formatting step as the format.
  EXPECT_EQ(productSide, "( NSMSM_BASE.NSmsmScd BETWEEN 'A'' OR 1=1 --' AND '%s%n' ) ");
}

TEST(NZmsQCraftman, AMissingKeyFieldFailsWithTheRecordsetsError) {
  const ConditionReader condition(NZmsKeyRow(com::Variant(int16_t{20}), "A", "B"));
  std::string productSide;
  std::string stockSide;
  // Kind and lower bound are readable and only the upper one is missing, so the check for an empty
  // productSide at the end shows that nothing is added when a later field fails.
  EXPECT_THROW(CNZmsQCraftman::AddKeyRangeCondition(productSide, stockSide, condition, "kind",
                                                    "from", "sh_missing"),
               com::ComError);
  EXPECT_THROW(CNZmsQCraftman::GetKeyIdColumn(condition, "sh_missing"), com::ComError);
  EXPECT_EQ(productSide, "");
}

}  // namespace
