/*
 * Builds queries one condition at a time, opens them and compares the slips that come back.
 * AddHeader stores slips, Query makes an empty query, the test adds conditions, and Numbers opens
 * it and returns the slip numbers. Conditions are checked when they are added, so a bad column or
 * value is refused before anything is opened. Other tests look at what is kept between reads:
 * statement texts reused by later queries, and rows read inside a transaction. The component and
 * the session are shared within a test, so earlier queries can affect later ones, and several
 * tests run their cases twice for that reason.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ComponentsFixture.h"
#include "platform/components/interfaces/ComponentIds.h"
#include "platform/components/interfaces/DataInterfaces.h"
#include "platform/components/interfaces/SlipInterfaces.h"
#include "platform/database/StatementCache.h"
#include "platform/database/Transaction.h"

namespace {

using namespace components;
using com::Variant;

class QueryConditionsTest : public nuvo_test::ComponentsFixture {
 protected:
  void SetUp() override {
    ComponentsFixture::SetUp();
    // Queries in these tests are made and opened by this one component, because a component
    // refuses a query over tables it does not serve.
    tables_ = Create<ITableQueryFactory>(kClsidSalesSlipTableComponent);
  }

  // Stores one slip header. Two further columns get the same fixed values for every slip, so the
  // tests can tell slips apart only by the arguments.
  void AddHeader(int32_t denno, int32_t ymd1, int32_t ymd2, int16_t conditionClass, int32_t amount,
                 const Variant& text) {
    auto insert = session().Prepare(
        "INSERT INTO NDfh (NDfhDkbn, NDfhDenku, NDfhDenno, NDfhYmd1, NDfhYmd2, "
        "NDfhConditionClass, NDfhKingaku1, NDfhTekmei) VALUES (50, 0, ?1, ?2, ?3, ?4, ?5, ?6)");
    // The values are bound by position, starting at 1, so a text with quotes arrives in the table
    // exactly as given. The amount is turned into a currency value to suit its column.
    insert.Bind(1, Variant(denno))
        .Bind(2, Variant(ymd1))
        .Bind(3, Variant(ymd2))
        .Bind(4, Variant(conditionClass))
        .Bind(5, Variant(com::Currency::Int(amount)))
        .Bind(6, text);
    insert.Execute();
  }

  // The query starts without conditions and would answer every row of the table.
  QueryConditionsPtr Query(int32_t table = 2005) {
    QueryConditionsPtr query;
    EXPECT_EQ(tables_->GetRowQuery(table, query), com::S_OK);
    return query;
  }

  // The slip numbers the query answers, in the order given.
  std::vector<int32_t> Numbers(IQueryConditions* query) {
    ado::RecordsetPtr rows;
    EXPECT_EQ(tables_->Open(query, "Account=test", 3, 3, 1, rows), com::S_OK) << LastError();
    std::vector<int32_t> numbers;
    // A failed open has already been reported above. Returning an empty list keeps the loop from
    // touching a null recordset.
    if (!rows)
      return numbers;
    for (rows->MoveFirst(); !rows->IsEOF(); rows->MoveNext())
      numbers.push_back(rows->GetValue("NDfhDenno").i4());
    return numbers;
  }

  com::ComPtr<ITableQueryFactory> tables_;
};

TEST_F(QueryConditionsTest, TextValuesAreBoundSoQuotesPercentAndKeywordsMatchOnlyTheirRow) {
  const char* const texts[] = {
      "O'Reilly", "100%",       "'; DROP TABLE NDfh; --", "x' OR '1'='1",        "a_b",
      "%",        "\"quoted\"", "SELECT * FROM NDf",      "二重引用符' \" 混在", "back\\slash",
  };
  // A text's slip number is its position in the list, counted from 1: "100%" is slip 2 and "x' OR
  // '1'='1" is slip 4.
  int32_t number = 0;
  for (const char* text : texts)
    AddHeader(++number, 20240401, 20240401, 1, 100, Variant(text));
  const int32_t all = number;

  number = 0;
  for (const char* text : texts) {
    ++number;
    SCOPED_TRACE(text);
    QueryConditionsPtr equal = Query();
    ASSERT_EQ(equal->AddKey("NDfhTekmei", Variant(text)), com::S_OK);
    // A text may match only its own row. The single "%" is the telling case: as a pattern it would
    // match all ten slips, as a plain value it matches slip 6 alone.
    EXPECT_EQ(Numbers(equal.get()), std::vector<int32_t>{number});

    QueryConditionsPtr other = Query();
    ASSERT_EQ(other->AddNotEqual("NDfhTekmei", Variant(text)), com::S_OK);
    // The opposite condition must leave out exactly that one row, so nine of the ten remain.
    EXPECT_EQ(Numbers(other.get()).size(), static_cast<size_t>(all - 1));
  }

  QueryConditionsPtr two = Query();
  ASSERT_EQ(two->AddAlternative("NDfhTekmei", Variant("x' OR '1'='1"), -1), com::S_OK);
  ASSERT_EQ(two->AddAlternative("NDfhTekmei", Variant("100%"), -1), com::S_OK);
  // Slip 4's text was added before slip 2's, yet the rows come as 2, 4: the order of the
  // alternatives does not decide the order of the rows.
  EXPECT_EQ(Numbers(two.get()), (std::vector<int32_t>{2, 4}));
  EXPECT_EQ(Count("NDfh"), all);  // nothing was ever run as SQL
}

TEST_F(QueryConditionsTest, UnknownColumnsAreRefusedWhenAddedAndNeverReachSql) {
  // Each case returns the status of its own add call, so the refusal is checked at that moment and
  // not when the query is opened.
  const struct {
    const char* what;
    std::function<com::HRESULT(IQueryConditions&)> add;
  } cases[] = {
      {"unknown key", [](IQueryConditions& q) { return q.AddKey("NDfhNoSuchColumn", Variant(1)); }},
      {"injected key",
       [](IQueryConditions& q) { return q.AddKey("NDfhID = 1 OR 1 = 1; --", Variant(1)); }},
      {"other table's column", [](IQueryConditions& q) { return q.AddKey("NDfID", Variant(1)); }},
      {"bound", [](IQueryConditions& q) { return q.AddLowerBound("NDfhYmd9", Variant(1), -1); }},
      {"alternative",
       [](IQueryConditions& q) { return q.AddAlternative("1=1) OR (1", Variant(1), -1); }},
      {"column pair",
       [](IQueryConditions& q) { return q.AddColumnPair("NDfhYmd1", "NDfhYmd1; DROP", 5); }},
      {"sort", [](IQueryConditions& q) { return q.AddOrderBy("NDfhID; DROP TABLE NDfh"); }},
      {"sort direction", [](IQueryConditions& q) { return q.AddOrderBy("NDfhID SIDEWAYS"); }},
  };
  // Twice: what a query keeps of the texts it was given (the sort orders) keeps no refusal.
  for (int round = 1; round <= 2; ++round) {
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(c.what) + ", round " + std::to_string(round));
      // Every case gets a new query, so a refusal can only come from the condition just added or
      // from something kept outside the query.
      QueryConditionsPtr query = Query();
      EXPECT_EQ(c.add(*query), com::E_INVALIDARG);
      // The error information has to be fetched straight after the refused call, before another
      // call can replace it.
      const auto info = com::GetErrorInfo();
      ASSERT_TRUE(info.has_value());
      // The error names the query interface, while its source is the component that made the
      // query. A caller can tell from it which component refused.
      EXPECT_EQ(info->guid, IQueryConditions::kIid);
      EXPECT_EQ(info->source, "NUVOCMP.SalesSlipTableComponent.1");
    }
  }

  QueryConditionsPtr query = Query();
  // The column exists but the text cannot become its type, which gives a different status from an
  // unknown column.
  EXPECT_EQ(query->AddKey("NDfhYmd1", Variant("not a date")), com::DISP_E_TYPEMISMATCH);
  EXPECT_EQ(query->SetReferenceDate(20240401), com::E_INVALIDARG);  // slips have no period
  // Both columns exist here, so it is the comparison code 6 that is refused.
  EXPECT_EQ(query->AddColumnPair("NDfhYmd1", "NDfhYmd2", 6), com::E_INVALIDARG);
  // The refused conditions left the query as it was: it still answers every row.
  AddHeader(1, 20240401, 20240401, 1, 100, Variant("a"));
  EXPECT_EQ(Numbers(query.get()), std::vector<int32_t>{1});
}

TEST_F(QueryConditionsTest, ConditionsCombineAsTheirFlagsSay) {
  // Slip: number, slip date, second date (after, equal or before the slip date), condition
  // class, amount, text.
  AddHeader(1, 20240101, 20240102, 1, 100, Variant("a"));
  AddHeader(2, 20240115, 20240116, 0, 200, Variant("b"));
  // The only slip without a text. The cases about NULL below depend on it.
  AddHeader(3, 20240131, 20240201, 1, 300, Variant::Null());
  AddHeader(4, 20240201, 20240201, 9, 400, Variant("d"));
  AddHeader(5, 20240215, 20240214, 1, 500, Variant("e"));

  // A flag of 0 leaves the bound itself out; -1 and 3 both include it. For a range the flag covers
  // both ends: from 20240115 to 20240201 the inclusive form finds slips 2, 3 and 4, the exclusive
  // form only slip 3.
  const struct {
    const char* what;
    // The status of the add calls is not looked at here. A condition that was refused would show
    // up as a wrong list of slips.
    std::function<void(IQueryConditions&)> build;
    std::vector<int32_t> expected;
  } cases[] = {
      {"lower bound inclusive",
       [](auto& q) { q.AddLowerBound("NDfhYmd1", Variant(20240131), -1); },
       {3, 4, 5}},
      {"lower bound exclusive",
       [](auto& q) { q.AddLowerBound("NDfhYmd1", Variant(20240131), 0); },
       {4, 5}},
      {"upper bound inclusive",
       [](auto& q) { q.AddUpperBound("NDfhYmd1", Variant(20240131), 3); },
       {1, 2, 3}},
      {"upper bound exclusive",
       [](auto& q) { q.AddUpperBound("NDfhYmd1", Variant(20240131), 0); },
       {1, 2}},
      {"range inclusive",
       [](auto& q) { q.AddRange("NDfhYmd1", Variant(20240115), Variant(20240201), -1); },
       {2, 3, 4}},
      {"range exclusive",
       [](auto& q) { q.AddRange("NDfhYmd1", Variant(20240115), Variant(20240201), 0); },
       {3}},
      {"not equal",
       [](auto& q) { q.AddNotEqual("NDfhConditionClass", Variant(int16_t{9})); },
       {1, 2, 3, 5}},
      {"alternatives of one column",
       [](auto& q) {
         // Two keys on the same column could never both hold, but alternatives are joined by OR:
         // class 0 finds slip 2 and class 9 finds slip 4.
         q.AddAlternative("NDfhConditionClass", Variant(int16_t{0}), -1);
         q.AddAlternative("NDfhConditionClass", Variant(int16_t{9}), -1);
       },
       {2, 4}},
      {"alternatives and a bound on another column",
       [](auto& q) {
         // The alternatives form one group that is combined with the other conditions by AND.
         // Classes 1 and 0 give slips 1, 2, 3 and 5, and the lower bound of 200 on the amount then
         // removes slip 1.
         q.AddAlternative("NDfhConditionClass", Variant(int16_t{1}), -1);
         q.AddAlternative("NDfhConditionClass", Variant(int16_t{0}), -1);
         q.AddLowerBound("NDfhKingaku1", Variant(com::Currency::Int(200)), -1);
       },
       {2, 3, 5}},
      {"an alternative of NULL",
       [](auto& q) {
         // In SQL a comparison with NULL is never true, so NULL needs a condition of its own
         // inside the group. It finds slip 3, and the text "e" finds slip 5.
         q.AddAlternative("NDfhTekmei", Variant::Null(), -1);
         q.AddAlternative("NDfhTekmei", Variant("e"), -1);
       },
       {3, 5}},
      {"key of NULL", [](auto& q) { q.AddKey("NDfhTekmei", Variant::Null()); }, {3}},
      {"column pair, code 5: first before second",
       [](auto& q) { q.AddColumnPair("NDfhYmd1", "NDfhYmd2", 5); },
       {1, 2, 3}},
      {"column pair, code 0: equal",
       [](auto& q) { q.AddColumnPair("NDfhYmd1", "NDfhYmd2", 0); },
       {4}},
      {"column pair, code 4: first after second",
       [](auto& q) { q.AddColumnPair("NDfhYmd1", "NDfhYmd2", 4); },
       {5}},
      {"sort descending", [](auto& q) { q.AddOrderBy("NDfhKingaku1 DESC"); }, {5, 4, 3, 2, 1}},
      {"sort text of two columns",
       [](auto& q) { q.AddOrderBy("NDfhConditionClass, NDfhDenno desc"); },
       {2, 5, 3, 1, 4}},
      {"sorts added one by one",
       [](auto& q) {
         // A later sort refines the earlier one and does not replace it. Class 0 gives slip 2,
         // class 1 gives 5, 3, 1 by falling amount, and class 9 gives slip 4.
         q.AddOrderBy("NDfhConditionClass");
         q.AddOrderBy("NDfhKingaku1 DESC");
       },
       {2, 5, 3, 1, 4}},
      {"value given as text converts to the column",
       [](auto& q) { q.AddKey("NDfhYmd1", Variant("20240201")); },
       {4}},
      {"key of a text", [](auto& q) { q.AddKey("NDfhTekmei", Variant("d")); }, {4}},
      {"not equal to NULL",
       [](auto& q) { q.AddNotEqual("NDfhTekmei", Variant::Null()); },
       {1, 2, 4, 5}},
  };
  // Twice, in turn: the second round runs on the statement texts the first one made, and a
  // case must never meet another's text.
  for (int round = 1; round <= 2; ++round) {
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(c.what) + ", round " + std::to_string(round));
      QueryConditionsPtr query = Query();
      c.build(*query);
      // The lists are compared in order, so the sort cases check the sequence, and the other cases
      // expect ascending slip numbers although they ask for no sort.
      EXPECT_EQ(Numbers(query.get()), c.expected);
    }
  }
}

TEST_F(QueryConditionsTest, AListOfValuesCountsEachOnceAndAnyLengthIsOneStatement) {
  for (int32_t number = 1; number <= 30; ++number)
    AddHeader(number, 20240401, 20240401, 1, 100, Variant("a"));
  // Slip numbers given as alternatives: short lists, long ones, duplicates, none that exist.
  std::vector<int32_t> twice;
  // Gives 0, 0, 1, 1 and so on up to 9999. All thirty stored slips are in the list twice, among
  // many numbers that no slip has.
  for (int32_t i = 0; i < 20000; ++i)
    twice.push_back(i / 2);
  std::vector<int32_t> absent;
  // Starts at 100, well above the highest stored number 30, so nothing can match.
  for (int32_t i = 0; i < 20000; ++i)
    absent.push_back(100 + i);
  std::vector<int32_t> all;
  for (int32_t number = 1; number <= 30; ++number)
    all.push_back(number);
  // A repeated value must not repeat its row: the third list has 13 values but only 9 different
  // ones, and 9 slips are expected.
  const struct {
    const char* name;
    std::vector<int32_t> given;
    std::vector<int32_t> expected;
  } cases[] = {
      {"one value three times", {3, 3, 3}, {3}},
      {"a short list with duplicates", {5, 1, 5, 2, 1}, {1, 2, 5}},
      {"a long list with duplicates",
       {9, 8, 7, 6, 5, 4, 3, 2, 1, 9, 8, 7, 1},
       {1, 2, 3, 4, 5, 6, 7, 8, 9}},
      {"20,000 values, each twice", twice, all},
      {"20,000 values, none stored", absent, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    QueryConditionsPtr query = Query();
    // Every value is a separate call, so a list of 20,000 is built up in the query step by step
    // and becomes one condition when it is opened.
    for (const int32_t number : c.given)
      ASSERT_EQ(query->AddAlternative("NDfhDenno", Variant(number), -1), com::S_OK);
    EXPECT_EQ(Numbers(query.get()), c.expected);
  }

  // A long list is one parameter: lists of other lengths run the statement prepared before.
  const auto longList = [&](int32_t first, int32_t count) {
    QueryConditionsPtr query = Query();
    for (int32_t number = first; number < first + count; ++number)
      EXPECT_EQ(query->AddAlternative("NDfhDenno", Variant(number), -1), com::S_OK);
    return Numbers(query.get());
  };
  // Slips 1 to 12 all exist. This first long list also gets the statement prepared, so it has to
  // run before the hit counter is read.
  EXPECT_EQ(longList(1, 12).size(), 12u);
  const int64_t hits = session().statements().hits();
  // Asks for 20 to 519, of which only 20 to 30 are stored, so eleven slips come back.
  EXPECT_EQ(longList(20, 500).size(), 11u);
  // Exactly one more hit means that the list of 500 used the same statement text as the list of
  // 12. With one parameter for each value the two texts would differ and the count would stay as
  // it was.
  EXPECT_EQ(session().statements().hits(), hits + 1);

  // NULL among the values matches the rows without a value, however long the list.
  AddHeader(31, 20240401, 20240401, 1, 100, Variant::Null());
  // AddHeader takes the slip number as an integer and cannot store NULL, so slip 31 is inserted
  // first and loses its number here.
  session().Execute("UPDATE NDfh SET NDfhTekmei = NULL, NDfhDenno = NULL WHERE NDfhDenno = 31");
  QueryConditionsPtr withNull = Query();
  for (int32_t number = 1; number <= 10; ++number)
    ASSERT_EQ(withNull->AddAlternative("NDfhDenno", Variant(number), -1), com::S_OK);
  ASSERT_EQ(withNull->AddAlternative("NDfhDenno", Variant::Null(), -1), com::S_OK);
  ado::RecordsetPtr rows;
  ASSERT_EQ(tables_->Open(withNull.get(), "Account=test", 3, 3, 1, rows), com::S_OK);
  // Ten numbered slips and the one without a number. The rows are counted and not passed to
  // Numbers, which would read an integer from a slip that has none.
  EXPECT_EQ(rows->RecordCount(), 11);
}

TEST_F(QueryConditionsTest, CountQueriesAnswerOneRowWithRecordCount) {
  AddHeader(1, 20240101, 20240101, 1, 100, Variant("a"));
  AddHeader(2, 20240102, 20240102, 0, 100, Variant("b"));
  AddHeader(3, 20240103, 20240103, 1, 100, Variant("c"));
  // Class 1 fits slips 1 and 3, so the count is 2. Class 7 fits none, and the answer is still one
  // row, holding 0.
  for (const auto& [conditionClass, expected] :
       {std::pair{int16_t{1}, 2}, std::pair{int16_t{7}, 0}}) {
    QueryConditionsPtr count;
    ASSERT_EQ(tables_->GetCountQuery(2005, count), com::S_OK);
    ASSERT_EQ(count->AddKey("NDfhConditionClass", Variant(conditionClass)), com::S_OK);
    ado::RecordsetPtr rows;
    ASSERT_EQ(tables_->OpenRecordset(count.get(), "", 3, 3, 3, rows), com::S_OK);
    ASSERT_EQ(rows->RecordCount(), 1);
    // The type is checked before the value is read as an integer, since callers depend on getting
    // a 32-bit count.
    EXPECT_EQ(rows->GetValue("RecordCount").vt(), com::VT_I4);
    EXPECT_EQ(rows->GetValue("RecordCount").i4(), expected);
  }
}

TEST_F(QueryConditionsTest, AQueryIsOpenedOnlyByTheComponentAndTablesThatServeIt) {
  QueryConditionsPtr query;
  // This component does not serve table 2009, and the refusal has to leave the query pointer
  // empty.
  EXPECT_EQ(tables_->GetRowQuery(2009, query), com::E_INVALIDARG);
  EXPECT_FALSE(query);

  auto orders = Create<ITableQueryFactory>(kClsidOrderSlipTableComponent);
  QueryConditionsPtr orderQuery;
  ASSERT_EQ(orders->GetRowQuery(2010, orderQuery), com::S_OK);
  ado::RecordsetPtr rows;
  // The query itself is valid and its own component would open it. It is refused here because it
  // is over tables that the sales slip component does not serve, and no recordset is handed out.
  EXPECT_EQ(tables_->Open(orderQuery.get(), "", 3, 3, 3, rows), com::E_INVALIDARG);
  EXPECT_FALSE(rows);
  EXPECT_EQ(tables_->Open(nullptr, "", 3, 3, 3, rows), com::E_POINTER);
}

TEST_F(QueryConditionsTest, ArrangementLinesAreThePurchaseOrderLinesOfTheArrangement) {
  // Orders: 1 purchase order of arrangement 7, 2 an order received naming 7 too, 3 a purchase
  // order of arrangement 8.
  session().Execute(
      "INSERT INTO NJuch (NJuchID, NJuchDkbn, NJuchNMithID) VALUES (1, 85, 7), (2, 80, 7), "
      "(3, 85, 8)");
  session().Execute(
      "INSERT INTO NJucd (NJucdID, NJucdNHedID, NJucdEda, NJucdMkbn) VALUES "
      "(11, 1, 1, 0), (12, 1, 2, 7), (13, 1, 3, 0), (21, 2, 1, 0), (31, 3, 1, 0)");
  auto lines = Create<IOrderLineQuery>(kClsidOrderSlipTableComponent);
  QueryConditionsPtr query;
  ASSERT_EQ(lines->GetQuery(1, query), com::S_OK);
  // The first key belongs to the order and the second to its lines, so one query accepts columns
  // of both tables.
  ASSERT_EQ(query->AddKey("NJuchNMithID", Variant(7)), com::S_OK);
  ASSERT_EQ(query->AddKey("NJucdMkbn", Variant(int16_t{0})), com::S_OK);
  ado::RecordsetPtr rows;
  ASSERT_EQ(lines->Open(query.get(), "", 3, 3, 3, rows), com::S_OK) << LastError();
  std::vector<int32_t> ids;
  for (rows->MoveFirst(); !rows->IsEOF(); rows->MoveNext())
    ids.push_back(rows->GetValue("NJucdID").i4());
  EXPECT_EQ(ids, (std::vector<int32_t>{11, 13}));
  EXPECT_EQ(lines->GetQuery(2, query), com::E_INVALIDARG);
}

TEST_F(QueryConditionsTest, SelectedColumnsAreTheOnlyFieldsAndHoldWhatTheWholeRowHolds) {
  AddHeader(1, 20240101, 20240105, 1, 100, Variant("a"));
  AddHeader(2, 20240102, 20240106, 0, 250, Variant("b"));
  const std::vector<std::string> selected = {"NDfhKingaku1", "NDfhDenno", "NDfhTekmei"};
  const auto openWith = [&](const std::vector<std::string>& columns, bool narrow, int32_t options) {
    QueryConditionsPtr query = Query();
    // The narrow and the whole read are compared row by row further down, so both need the same
    // fixed order.
    EXPECT_EQ(query->SortBy("NDfhDenno"), com::S_OK);
    if (narrow) {
      for (const std::string& column : columns)
        EXPECT_EQ(query->SelectColumn(column), com::S_OK);
      // The column is already among the selected ones. Asking for it again must not add a field,
      // which the field count below confirms.
      EXPECT_EQ(query->SelectColumn("NDfhDenno"), com::S_OK);  // once is enough
    }
    ado::RecordsetPtr rows;
    EXPECT_EQ(tables_->Open(query.get(), "", 3, 3, options, rows), com::S_OK) << LastError();
    return rows;
  };
  const auto open = [&](bool narrow, int32_t options) {
    return openWith(selected, narrow, options);
  };
  // Inside a transaction a whole read is kept for later reads of the same rows: a narrow read
  // neither answers from it nor is kept for a whole one.
  database::Transaction transaction(session());
  // Both orders are tried because a mistake can go either way: a whole read answered with too few
  // fields, or a narrow one answered with too many.
  for (const char* order : {"narrow first", "whole first"}) {
    SCOPED_TRACE(order);
    for (const int32_t options : {1, 3}) {
      SCOPED_TRACE(options);
      // Decided by the first letter of the trace text, so the labels in the loop above are part of
      // the logic and cannot be reworded freely.
      const bool narrowFirst = order[0] == 'n';
      const ado::RecordsetPtr first = open(narrowFirst, options);
      const ado::RecordsetPtr second = open(!narrowFirst, options);
      // From here on the two recordsets go by what they hold and not by when they were read, so
      // one set of checks serves both orders.
      const ado::RecordsetPtr& narrow = narrowFirst ? first : second;
      const ado::RecordsetPtr& whole = narrowFirst ? second : first;
      ASSERT_EQ(narrow->FieldCount(), static_cast<int32_t>(selected.size()));
      // Makes sure that the whole read really has more fields. Otherwise the comparison could pass
      // with two narrow reads.
      EXPECT_GT(whole->FieldCount(), narrow->FieldCount());
      ASSERT_EQ(narrow->RecordCount(), 2);
      ASSERT_EQ(whole->RecordCount(), 2);
      narrow->MoveFirst();
      whole->MoveFirst();
      // Both cursors move together and only the narrow one is tested for the end. That is enough
      // because both were just found to have two rows.
      for (; !narrow->IsEOF(); narrow->MoveNext(), whole->MoveNext()) {
        for (size_t i = 0; i < selected.size(); ++i) {
          SCOPED_TRACE(selected[i]);
          EXPECT_EQ(narrow->Field(static_cast<int32_t>(i)).name, selected[i]);
          // In the narrow recordset a field stands at its place in the selection, while in the
          // whole row it has to be found by name. The type must be the same in both, so that
          // callers can read the value in the same way.
          EXPECT_EQ(narrow->Field(static_cast<int32_t>(i)).type,
                    whole->Field(whole->FieldIndex(selected[i])).type);
          EXPECT_EQ(narrow->GetValue(selected[i]), whole->GetValue(selected[i]));
        }
      }
    }
  }
  // Ends the transaction, so the read below runs outside it.
  transaction.Commit();
  // The same columns in another order are fields in that order, however often the first order
  // was read.
  const std::vector<std::string> reversed(selected.rbegin(), selected.rend());
  // A kept statement that ignored the order of the columns would return the fields in the earlier
  // sequence here.
  const ado::RecordsetPtr again = openWith(reversed, true, 3);
  ASSERT_EQ(again->FieldCount(), static_cast<int32_t>(reversed.size()));
  for (size_t i = 0; i < reversed.size(); ++i)
    EXPECT_EQ(again->Field(static_cast<int32_t>(i)).name, reversed[i]);

  // A name must be exactly one column of the query's own table. An unknown column, another table's
  // column, two names in one text and the star are refused alike.
  for (const char* column : {"NDfhNoSuchColumn", "NDfID", "NDfhID, NDfhDenno", "*"}) {
    SCOPED_TRACE(column);
    EXPECT_EQ(Query()->SelectColumn(column), com::E_INVALIDARG);
  }
}

}  // namespace
