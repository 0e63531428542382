#include "querygen/builder/NDfQCraftman.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "querygen/builder/StatementScan.h"
#include "tests/querygen/builder/KeyColumnText.h"

namespace {

using qgen::CNDfQCraftman;

constexpr const char* kOn =
    "ON  ( HEAD.NDfhID = DITL.NDfNHedID ) AND ( DITL.NDfConditionClass = 1 ) AND ( "
    "HEAD.NDfhConditionClass = 1 ) ";

struct NDfFromRow {
  const char* name;
  std::function<void(CNDfQCraftman&)> configure;
  std::function<std::string(CNDfQCraftman&)> build;
  std::string expected;
};

TEST(NDfQCraftman, FromClauses) {
  const NDfFromRow rows[] = {
      {"filled, kind 50", [](CNDfQCraftman& q) { q.AddSlipKind(50); },
       [](CNDfQCraftman& q) { return q.BuildSelectFrom("HEAD.*, DITL.* ", 1, {}); },
       "SELECT HEAD.*, DITL.* FROM NDfh HEAD INNER JOIN NDf DITL ON  ( HEAD.NDfhID = "
       "DITL.NDfNHedID ) AND ( DITL.NDfConditionClass = 1 ) AND ( HEAD.NDfhConditionClass = 1 ) "
       "AND ( DITL.NDfDkbn = 50 ) AND ( HEAD.NDfhDkbn = 50 ) "},
      {"unfilled keeps the table slots", [](CNDfQCraftman&) {},
       [](CNDfQCraftman& q) { return q.BuildSelectFrom("X ", 0, {}); },
       std::string("SELECT X FROM %s HEAD INNER JOIN %s DITL ") + kOn},
      {"archive tables", [](CNDfQCraftman& q) { EXPECT_EQ(q.SetUseOldTables(1), 0); },
       [](CNDfQCraftman& q) { return q.BuildSelectFromTables("X ", {}); },
       std::string("SELECT X FROM OldNDfh HEAD INNER JOIN OldNDf DITL ") + kOn},
      {"archive flag leaves the unfilled template", [](CNDfQCraftman& q) { q.SetUseOldTables(1); },
       [](CNDfQCraftman& q) { return q.BuildSelectFrom("X ", 0, {}); },
       std::string("SELECT X FROM %s HEAD INNER JOIN %s DITL ") + kOn},
      {"condition classes", [](CNDfQCraftman&) {},
       [](CNDfQCraftman& q) {
         return q.BuildSelectFromTables("X ", {0, 1});
       },
       "SELECT X FROM NDfh HEAD INNER JOIN NDf DITL ON  ( HEAD.NDfhID = DITL.NDfNHedID ) AND ( "
       "DITL.NDfConditionClass IN ( 0, 1 ) ) AND ( HEAD.NDfhConditionClass IN ( 0, 1 ) ) "},
      {"kind 70 splits on the detail", [](CNDfQCraftman& q) { q.AddSlipKind(70); },
       [](CNDfQCraftman& q) { return q.BuildSelectFromTables("X ", {}); },
       std::string("SELECT X FROM NDfh HEAD INNER JOIN NDf DITL ") + kOn +
           "AND ( DITL.NDfDkbn IN ( 71, 72 ) ) AND ( HEAD.NDfhDkbn = 70 ) "},
      {"kinds 71 and 72 join on the header",
       [](CNDfQCraftman& q) {
         q.AddSlipKind(71);
         q.AddSlipKind(72);
       },
       [](CNDfQCraftman& q) { return q.BuildSelectFromTables("X ", {}); },
       std::string("SELECT X FROM NDfh HEAD INNER JOIN NDf DITL ") + kOn +
           "AND ( DITL.NDfDkbn IN ( 71, 72 ) ) AND ( HEAD.NDfhDkbn IN ( 70, 70 ) ) "},
      {"slip classes from switches 4 and 6",
       [](CNDfQCraftman& q) {
         q.AddDenkuFlags({0, 0, 0, 0, 1, 0, 1, 0, 0});
       },
       [](CNDfQCraftman& q) { return q.BuildSelectFromTables("X ", {}); },
       std::string("SELECT X FROM NDfh HEAD INNER JOIN NDf DITL ") + kOn +
           "AND ( HEAD.NDfhDenku IN ( 5, 4 ) ) "},
      {"every list",
       [](CNDfQCraftman& q) {
         q.AddSlipKind(10);
         q.AddSlipKind(70);
         q.AddDenkuFlags({1, 0, 0, 0, 0, 0, 0, 0, 0});
       },
       [](CNDfQCraftman& q) { return q.BuildSelectFrom("X ", 0, {1}); },
       "SELECT X FROM %s HEAD INNER JOIN %s DITL ON  ( HEAD.NDfhID = DITL.NDfNHedID ) AND ( "
       "DITL.NDfConditionClass = 1 ) AND ( HEAD.NDfhConditionClass = 1 ) AND ( DITL.NDfDkbn IN ( "
       "10, 71, 72 ) ) AND ( HEAD.NDfhDkbn IN ( 10, 70 ) ) AND ( HEAD.NDfhDenku = 0 ) "},
  };
  for (const NDfFromRow& row : rows) {
    SCOPED_TRACE(row.name);
    CNDfQCraftman q;
    row.configure(q);
    EXPECT_EQ(row.build(q), row.expected);
    EXPECT_EQ(q.GetText(), row.expected);
    EXPECT_EQ(q.GetWhereFlag(), 0);
  }
}

TEST(NDfQCraftman, NewStatementDiscardsTextJoinsAndWhereButKeepsLists) {
  CNDfQCraftman q;
  q.SetStdDate(20240401);
  q.BuildJoinCatalogue();
  q.AddSlipKind(50);
  q.AddDenkuFlags({0, 1, 0, 0, 0, 0, 0, 0, 0});
  q.BuildSelectFromTables("A ", {});
  q.UseJoin(0);
  q.AddCompare(5, 2, "HEAD.NDfhDenno", 1);
  ASSERT_EQ(q.GetWhereFlag(), 1);
  q.BuildSelectFromTables("B ", {});
  EXPECT_EQ(q.GetWhereFlag(), 0);
  q.UseJoin(0);  // appended again: the used marks were reset
  EXPECT_EQ(q.GetText(),
            std::string("SELECT B FROM NDfh HEAD INNER JOIN NDf DITL ") + kOn +
                "AND ( DITL.NDfDkbn = 50 ) AND ( HEAD.NDfhDkbn = 50 ) AND ( HEAD.NDfhDenku = 1 ) " +
                q.GetJoinEntry(0));
  EXPECT_EQ(q.GetUseOldTables(), 0);
  EXPECT_EQ(q.SetUseOldTables(1), 0);
  EXPECT_EQ(q.SetUseOldTables(0), 1);
}

TEST(NDfQCraftman, UnfilledTemplateTakesBothTablePairs) {
  CNDfQCraftman q;
  q.AddSlipKind(50);
  std::string text = q.BuildSelectFrom("HEAD.NDfhID ", 0, {});
  std::string name = "50%s";  // a value with a "%s" of its own stays a value
  q.AddTextCompare(1, 2, "HEAD.NDfhTekmei", name);
  const std::string& statement = q.GetText();
  EXPECT_EQ(
      qgen::FillTableSlots(statement, {"NDfh", "NDf"}) + "UNION ALL " +
          qgen::FillTableSlots(statement, {"OldNDfh", "OldNDf"}),
      "SELECT HEAD.NDfhID FROM NDfh HEAD INNER JOIN NDf DITL ON  ( HEAD.NDfhID = "
      "DITL.NDfNHedID ) AND ( DITL.NDfConditionClass = 1 ) AND ( HEAD.NDfhConditionClass = 1 "
      ") AND ( DITL.NDfDkbn = 50 ) AND ( HEAD.NDfhDkbn = 50 ) AND ( HEAD.NDfhTekmei = '50%s' "
      ") UNION ALL SELECT HEAD.NDfhID FROM OldNDfh HEAD INNER JOIN OldNDf DITL ON  ( "
      "HEAD.NDfhID = DITL.NDfNHedID ) AND ( DITL.NDfConditionClass = 1 ) AND ( "
      "HEAD.NDfhConditionClass = 1 ) AND ( DITL.NDfDkbn = 50 ) AND ( HEAD.NDfhDkbn = 50 ) AND "
      "( HEAD.NDfhTekmei = '50%s' ) ");
}

TEST(NDfQCraftman, SlipKindConditions) {
  EXPECT_EQ(CNDfQCraftman::MakeSlipKindCondition(0, {70}), "( DITL.NDfDkbn IN ( 71, 72 ) ) ");
  EXPECT_EQ(CNDfQCraftman::MakeSlipKindCondition(1, {70}), "( HEAD.NDfhDkbn = 70 ) ");
  EXPECT_EQ(CNDfQCraftman::MakeSlipKindCondition(1, {71, 72}), "( HEAD.NDfhDkbn IN ( 70, 70 ) ) ");
  EXPECT_EQ(CNDfQCraftman::MakeSlipKindCondition(0, {71}), "( DITL.NDfDkbn = 71 ) ");
  EXPECT_EQ(CNDfQCraftman::MakeSlipKindCondition(0, {}), "");
  CNDfQCraftman q;
  q.AddSlipKindCondition(5, 1, {10, 71});
  q.AddSlipKindCondition(5, 0, {});
  EXPECT_EQ(q.GetText(), "WHERE ( HEAD.NDfhDkbn IN ( 10, 70 ) ) ");
}

TEST(NDfQCraftman, SlipClassSwitches) {
  CNDfQCraftman q;
  q.AddDenkuFlags({1, 1, 1, 1, 1, 1, 1, 1, 1});
  EXPECT_EQ(q.GetDenkuList(), (std::vector<int16_t>{0, 1, 2, 3, 5, 6, 4, 8, 9}));
  q.AddDenkuFlags({0, 0, 0, 0, 0, 0, 0, 0, -1});
  EXPECT_EQ(q.GetDenkuList().back(), 9);
  EXPECT_EQ(q.GetDenkuList().size(), 10u);
}

TEST(NDfQCraftman, KeyColumnsOfTheSlipItself) {
  CNDfQCraftman q;
  q.SetCustomerSide(1);
  struct Row {
    int16_t key;
    const char* code;
    const char* id;
    const char* oldId;
  };
  const Row rows[] = {
      {14, "DITL.NDfBiko", "NULL", "NULL"},
      {19, "HEAD.NDfhYmd1", "NULL", "NULL"},
      {22, "HEAD.NDfhYmd1", "NULL", "NULL"},
      {23, "HEAD.NDfhYmd1", "NULL", "NULL"},
      {27, "HEAD.NDfhTekmei", "NULL", "NULL"},
      {47, "DITL.NDfPj1ID", qgen_test::kRefused, qgen_test::kRefused},
      {49, "DITL.NDfPj3ID", qgen_test::kRefused, qgen_test::kRefused},
      {17, "HEAD_NTMSM_TCD.NTmsmTcd", "HEAD_NTMSM_TCD.NTmsmTcdID", "HEAD_NTMSM_TCD.NTmsmOldID"},
      {21, "NULL", "NULL", "NULL"},
      {2, qgen_test::kRefused, qgen_test::kRefused, qgen_test::kRefused},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.key);
    EXPECT_EQ(qgen_test::KeyColumnText([&] { return q.GetCodeColumn(row.key); }), row.code);
    EXPECT_EQ(qgen_test::KeyColumnText([&] { return q.GetIdColumn(row.key); }), row.id);
    EXPECT_EQ(qgen_test::KeyColumnText([&] { return q.GetOldIdColumn(row.key); }), row.oldId);
  }
}

}  // namespace
