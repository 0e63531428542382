/*
 * Checks how catalogue tables are written and read, against a live session: rows are built in
 * recordsets, stored through TableWriter, and read back through TableQuery or RecordsetLoader.
 * Results are compared as Variants built with the column's own type, such as int16_t for line
 * numbers and Currency for amounts. Several tests read a whole table with no condition, so they
 * need it to hold nothing but the rows they put there themselves. A recordset's own Update only
 * finishes the row in memory; the database changes when the writer is called.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/com/Currency.h"
#include "platform/database/DatabaseError.h"
#include "platform/database/RecordsetLoader.h"
#include "platform/database/TableQuery.h"
#include "platform/database/TableWriter.h"
#include "platform/database/Transaction.h"
#include "tests/platform/database/DatabaseFixture.h"

namespace {

using com::Currency;
using com::Variant;
using database::TableQuery;
using database::TableWriter;

class TableAccessTest : public nuvo_test::DatabaseFixture {
 protected:
  // Looks the table up by number, while the rows written with it are laid out by the name NDf. The
  // two must mean the same table, or the writer would be given rows of another layout.
  const database::TableDefinition& NDf() { return catalogue().Table(2004); }

  // A recordset of the NDf layout with one line per amount, lines numbered from 1, under header
  // `header`; each line's id is set to 999 to show that the database numbers them.
  ado::RecordsetPtr Lines(int32_t header, std::initializer_list<const char*> amounts) {
    ado::RecordsetPtr rows = catalogue().EmptyRecordset("NDf");
    int16_t eda = 1;
    for (const char* amount : amounts) {
      rows->AddNew();
      rows->SetValue("NDfID", Variant(int32_t{999}));
      rows->SetValue("NDfNHedID", Variant(header));
      // eda is an int16_t so that the Variant carries a 16-bit number, the type the range test
      // later compares with. The postfix step gives the first row 1.
      rows->SetValue("NDfEda", Variant(eda++));
      rows->SetValue("NDfKingaku", Variant(Currency::Text(amount)));
      rows->Update();
    }
    return rows;
  }
};

TEST_F(TableAccessTest, InsertNumbersNewRowsAndReturnsTheirIdsInRowOrder) {
  ado::RecordsetPtr rows = Lines(7, {"1.5", "-2.25", "3"});
  // No mode is passed, so the 999 in each row must give way to new ids. Three equal ids could not
  // pass the ascending checks below.
  const std::vector<int32_t> ids = TableWriter(session(), NDf()).Insert(*rows);
  ASSERT_EQ(ids.size(), 3u);
  EXPECT_LT(ids[0], ids[1]);
  EXPECT_LT(ids[1], ids[2]);
  // Building the rows left the cursor at the end and the insert reads through them all; the caller
  // gets the recordset back on its first row, counted from 1.
  EXPECT_EQ(rows->AbsolutePosition(), 1);

  TableQuery query(NDf());
  query.Where("NDfNHedID", Variant(int32_t{7})).OrderBy("NDfEda");
  ado::RecordsetPtr stored = query.Open(session());
  // An ASSERT, because the loop below steps through exactly three rows and would read past the end
  // of a shorter result.
  ASSERT_EQ(stored->RecordCount(), 3);
  const char* amounts[] = {"1.5", "-2.25", "3"};
  for (int i = 0; i < 3; ++i, stored->MoveNext()) {
    SCOPED_TRACE(i);
    EXPECT_EQ(stored->GetValue("NDfID"), Variant(ids[static_cast<size_t>(i)]));
    EXPECT_EQ(stored->GetValue("NDfKingaku"), Variant(Currency::Text(amounts[i])));
    EXPECT_TRUE(stored->GetValue("NDfMei").IsNull());  // no value given: NULL
  }
}

// A slip of many lines: rows go to the database several to a statement where it can; each id
// handed back still names the row in that position.
TEST_F(TableAccessTest, ManyRowsEachGetTheIdThatNamesThem) {
  constexpr int kRows = 45;  // groups of 32, 8, 4 and 1 where rows go together
  ado::RecordsetPtr rows = catalogue().EmptyRecordset("NDf");
  for (int i = 0; i < kRows; ++i) {
    // NDfID is left unset here, unlike in Lines, so these rows bring no id of their own to the
    // insert.
    rows->AddNew();
    rows->SetValue("NDfNHedID", Variant(int32_t{8}));
    rows->SetValue("NDfEda", Variant(static_cast<int16_t>(i + 1)));
    // The amount follows from the row's index, so an id paired with the wrong row shows: index 32,
    // the first row after the group of 32, has line number 33 and amount 320.
    rows->SetValue("NDfKingaku", Variant(Currency::Text(std::to_string(i * 10))));
    rows->Update();
  }
  const std::vector<int32_t> ids = TableWriter(session(), NDf()).Insert(*rows);
  ASSERT_EQ(ids.size(), static_cast<size_t>(kRows));
  EXPECT_EQ(rows->AbsolutePosition(), 1);
  ado::RecordsetPtr stored =
      TableQuery(NDf()).Where("NDfNHedID", Variant(int32_t{8})).OrderBy("NDfEda").Open(session());
  ASSERT_EQ(stored->RecordCount(), kRows);
  for (int i = 0; i < kRows; ++i, stored->MoveNext()) {
    SCOPED_TRACE(i);
    EXPECT_EQ(stored->GetValue("NDfID"), Variant(ids[static_cast<size_t>(i)]));
    EXPECT_EQ(stored->GetValue("NDfKingaku"), Variant(Currency::Text(std::to_string(i * 10))));
    if (i > 0) {
      // Ids must also rise where one group ends and the next begins, for example from ids[31] to
      // ids[32].
      EXPECT_LT(ids[static_cast<size_t>(i - 1)], ids[static_cast<size_t>(i)]);
    }
  }
}

// More rows than one statement takes (two full statements and a short one), stamped: each row
// keeps its own values and the stamp, and its id names it.
TEST_F(TableAccessTest, RowsBeyondOneStatementKeepTheirIdsAndTheStamp) {
  constexpr int kRows = 514;  // 256, 256 and 2 where rows go together
  ado::RecordsetPtr rows = catalogue().EmptyRecordset("NDf");
  for (int i = 0; i < kRows; ++i) {
    rows->AddNew();
    rows->SetValue("NDfNHedID", Variant(int32_t{9}));
    // The highest line number is 514, well within int16_t.
    rows->SetValue("NDfEda", Variant(static_cast<int16_t>(i + 1)));
    rows->SetValue("NDfMei", Variant(std::string(i % 3 == 0 ? "" : "line ") + std::to_string(i)));
    // Each row brings a value of its own in the stamped column, so the check for J9460 below
    // proves that the stamp wins over the row and does not merely fill a gap.
    rows->SetValue("NDfProgramClass", Variant(std::string("own")));
    rows->Update();
  }
  const std::vector<int32_t> ids = TableWriter(session(), NDf())
                                       .Insert(*rows, TableWriter::Ids::Generate,
                                               {"NDfProgramClass", Variant(std::string("J9460"))});
  ASSERT_EQ(ids.size(), static_cast<size_t>(kRows));
  ado::RecordsetPtr stored =
      TableQuery(NDf()).Where("NDfNHedID", Variant(int32_t{9})).OrderBy("NDfEda").Open(session());
  ASSERT_EQ(stored->RecordCount(), kRows);
  for (int i = 0; i < kRows; ++i, stored->MoveNext()) {
    SCOPED_TRACE(i);
    EXPECT_EQ(stored->GetValue("NDfID"), Variant(ids[static_cast<size_t>(i)]));
    EXPECT_EQ(stored->GetValue("NDfMei"),
              Variant(std::string(i % 3 == 0 ? "" : "line ") + std::to_string(i)));
    EXPECT_EQ(stored->GetValue("NDfProgramClass"), Variant(std::string("J9460")));
  }
}

TEST_F(TableAccessTest, IdsAreNeverHandedOutTwice) {
  TableWriter writer(session(), NDf());
  // back() is the id of the second line, the highest so far, because ids rise in row order.
  const int32_t last = writer.Insert(*Lines(1, {"1", "2"})).back();
  // Deleting the newest row must not free its id: other rows may still refer to it.
  TableQuery(NDf()).Where("NDfID", Variant(last)).Delete(session());
  // Numbering from the highest id still stored would fail here: with ids 1 and 2, deleting 2
  // leaves 1 as the highest, and the next row would get 2 again. The new id must be above the
  // deleted one.
  EXPECT_GT(writer.Insert(*Lines(1, {"3"})).front(), last);
}

TEST_F(TableAccessTest, KeepModeStoresTheGivenIds) {
  // One line only, since Lines gives the same id to every row and this mode stores it as it
  // stands.
  ado::RecordsetPtr rows = Lines(1, {"1"});
  TableWriter(session(), NDf()).Insert(*rows, TableWriter::Ids::Keep);
  EXPECT_EQ(TableQuery(NDf()).Where("NDfID", Variant(int32_t{999})).Count(session()), 1);
}

TEST_F(TableAccessTest, UpdateChangesOnlyTheKeyedRow) {
  TableWriter writer(session(), NDf());
  const std::vector<int32_t> ids = writer.Insert(*Lines(1, {"1", "2"}));
  TableQuery first(NDf());
  // The row is read from the database first, so it holds its stored id, by which the writer then
  // finds it.
  first.Where("NDfID", Variant(ids[0]));
  ado::RecordsetPtr row = first.Open(session());
  row->SetValue("NDfKingaku", Variant(Currency::Text("100.0001")));
  row->SetValue("NDfMei", Variant("changed"));
  // This finishes the edit in the recordset only. Without it the change would still be pending
  // when the writer reads the row; the database is changed by writer.Update below.
  row->Update();
  EXPECT_EQ(writer.Update(*row), 1);

  TableQuery all(NDf());
  // Ids rise in insert order, so sorting by id puts the changed row first and the untouched one,
  // still 2, second.
  all.OrderBy("NDfID");
  ado::RecordsetPtr stored = all.Open(session());
  EXPECT_EQ(stored->GetValue("NDfKingaku"), Variant(Currency::Text("100.0001")));
  EXPECT_EQ(stored->GetValue("NDfMei"), Variant("changed"));
  stored->MoveNext();
  EXPECT_EQ(stored->GetValue("NDfKingaku"), Variant(Currency::Text("2")));

  // The same row under an id that is not stored: the writer reports 0 rows changed and does not
  // throw or add a row.
  row->SetValue("NDfID", Variant(int32_t{424242}));
  row->Update();
  EXPECT_EQ(writer.Update(*row), 0);  // no such row
}

TEST_F(TableAccessTest, UpdateByACompositeKey) {
  const database::TableDefinition& nmon = catalogue().Table(2014);
  ado::RecordsetPtr row = catalogue().EmptyRecordset("NMon");
  row->AddNew();
  row->SetValue("NMonKkbn", Variant(int16_t{2}));
  row->SetValue("NMonDkbn", Variant(int16_t{10}));
  row->SetValue("NMonOldID", Variant(int32_t{5}));
  row->SetValue("NMonOldID2", Variant(int32_t{0}));
  row->SetValue("NMonYm", Variant(int32_t{202404}));
  row->SetValue("NMonXurig", Variant(Currency::Int(10)));
  row->Update();
  TableWriter writer(session(), nmon);
  // The same row is inserted twice. The first call stores it but has no ids to return; the second
  // must fail, so the table still holds one row for the update to find.
  EXPECT_TRUE(writer.Insert(*row).empty());                    // no id column
  EXPECT_THROW(writer.Insert(*row), database::DatabaseError);  // the key is taken
  row->SetValue("NMonXurig", Variant(Currency::Int(25)));
  row->Update();
  EXPECT_EQ(writer.Update(*row), 1);
  // No condition is needed: the refused insert left nothing behind, so the only row is the one
  // changed from 10 to 25.
  ado::RecordsetPtr stored = TableQuery(nmon).Open(session());
  EXPECT_EQ(stored->GetValue("NMonXurig"), Variant(Currency::Int(25)));
}

TEST_F(TableAccessTest, QueryConditionsCompareByTheColumnType) {
  TableWriter(session(), NDf()).Insert(*Lines(1, {"0.5", "100", "250.75", "-3"}));
  struct Row {
    const char* name;
    TableQuery::Op op;
    Variant value;
    int64_t count;
  };
  // Counts refer to the amounts 0.5, 100, 250.75 and -3. Above 99.9999 lie 100 and 250.75; at most
  // 0.5 are 0.5 and -3. A comparison with NULL in plain SQL matches no row, yet "not equal to
  // NULL" must count all four, so it has to mean "has a value".
  const Row rows[] = {
      // A long against a money column compares as money (100 is 100.0000, not 0.0100).
      {"money = long", TableQuery::Op::Equal, Variant(int32_t{100}), 1},
      {"money > text", TableQuery::Op::Greater, Variant("99.9999"), 2},
      {"money <= money", TableQuery::Op::LessOrEqual, Variant(Currency::Text("0.5")), 2},
      {"money <> long", TableQuery::Op::NotEqual, Variant(int32_t{-3}), 3},
      {"money = NULL", TableQuery::Op::Equal, Variant::Null(), 0},
      {"money <> NULL", TableQuery::Op::NotEqual, Variant::Null(), 4},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(TableQuery(NDf()).Where("NDfKingaku", row.op, row.value).Count(session()), row.count);
  }
  TableQuery range(NDf());
  range.Between("NDfEda", Variant(int16_t{2}), Variant(int16_t{3})).OrderBy("NDfEda", true);
  ado::RecordsetPtr found = range.Open(session());
  ASSERT_EQ(found->RecordCount(), 2);
  EXPECT_EQ(found->GetValue("NDfEda"), Variant(int16_t{3}));
}

TEST_F(TableAccessTest, ColumnNamesOutsideTheCatalogueNeverReachSql) {
  for (const char* name : {"NDfMei = NDfMei OR 1", "NoSuchColumn", "NDfMei\"; --"}) {
    SCOPED_TRACE(name);
    TableQuery query(NDf());
    try {
      // The name is checked as the condition is added; no session has been given yet, so no
      // statement can have been run.
      query.Where(name, Variant(int32_t{1}));
      ADD_FAILURE() << "accepted";
    } catch (const database::DatabaseError& e) {
      EXPECT_EQ(e.kind(), database::DatabaseErrorKind::Schema);
    }
    // The same query object is used again after the refused condition, and a sort column is held
    // to the same check.
    EXPECT_THROW(query.OrderBy(name), database::DatabaseError);
  }
  // Nothing is opened or counted here: the expression must throw before any statement is asked
  // for.
  EXPECT_THROW(TableQuery(catalogue().Layout("HResult")), database::DatabaseError);
}

TEST_F(TableAccessTest, QueryRowsLoadIntoARecordsetTypedByTheStatement) {
  TableWriter(session(), NDf()).Insert(*Lines(4, {"12.5", "7.5"}));
  auto rows = session().Prepare(
      "SELECT NDfNHedID, SUM(NDfKingaku) AS NDfKingaku, COUNT(*) AS Lines, MAX(NDfMei) AS Mei "
      "FROM NDf GROUP BY NDfNHedID");
  // The sum, under the name of a money column, comes back as currency: 12.5 + 7.5 = 20. The count,
  // under a name of its own, gets a Variant field holding a 32-bit number.
  ado::RecordsetPtr loaded = database::RecordsetLoader::Load(rows);
  ASSERT_EQ(loaded->RecordCount(), 1);
  EXPECT_EQ(loaded->Field(0).type, ado::adInteger);
  EXPECT_EQ(loaded->Field(1).type, ado::adCurrency);
  EXPECT_EQ(loaded->Field(2).type, ado::adVariant);
  EXPECT_EQ(loaded->GetValue("NDfKingaku"), Variant(Currency::Int(20)));
  EXPECT_EQ(loaded->GetValue("Lines"), Variant(int32_t{2}));
  // Lines sets no NDfMei, so the maximum is taken over NULLs alone and is itself NULL.
  EXPECT_TRUE(loaded->GetValue("Mei").IsNull());
}

// One cached statement loaded again and again, into layouts its columns are in order and
// spelt alike, in another order, in another case, and back: each load puts every value in its
// own field.
TEST_F(TableAccessTest, ACachedStatementLoadsIntoEachLayoutByItsFields) {
  TableWriter(session(), NDf()).Insert(*Lines(4, {"12.5"}));
  const std::string sql = "SELECT NDfNHedID, NDfKingaku FROM NDf";
  const ado::FieldInfo header{"NDfNHedID", ado::adInteger, 4};
  const ado::FieldInfo amount{"NDfKingaku", ado::adCurrency, 8};
  const ado::FieldInfo headerInCaps{"NDFNHEDID", ado::adInteger, 4};
  // One shared field list is used for three of the six loads, so the loader meets the very same
  // layout again after others have come between.
  const ado::SharedFields inOrder = ado::MakeFields({header, amount});
  const std::vector<ado::SharedFields> layouts = {inOrder,
                                                  ado::MakeFields({amount, header}),
                                                  inOrder,
                                                  ado::MakeFields({headerInCaps, amount}),
                                                  ado::MakeFields({amount}),
                                                  inOrder};
  for (size_t i = 0; i < layouts.size(); ++i) {
    SCOPED_TRACE(i);
    ado::RecordsetPtr target = ado::MakeRecordset(layouts[i]);
    database::Statement rows = session().Prepare(sql);
    // Append returns the number of rows added. It must also accept a target that lacks a selected
    // column, as the layout with only the amount does.
    ASSERT_EQ(database::RecordsetLoader::Append(rows, *target), 1);
    EXPECT_EQ(target->GetValue("NDfKingaku"), Variant(Currency::Text("12.5")));
    // The layout with only the amount has no header field; a negative index says so, and the check
    // is left out.
    if (target->FieldIndex("NDfNHedID") >= 0) {
      EXPECT_EQ(target->GetValue("NDfNHedID"), Variant(int32_t{4}));
    }
  }
}

}  // namespace

namespace {

class TextComparison : public nuvo_test::DatabaseFixture {};

TEST_F(TextComparison, TrailingBlanksDoNotCountButLetterCaseDoes) {
  // An empty name means the tests run on SQLite. GTEST_SKIP returns from the test, so nothing
  // below runs on PostgreSQL.
  if (!nuvo_test::TestDatabase().empty())
    GTEST_SKIP() << "PostgreSQL compares trailing blanks";
  const database::TableDefinition& users = catalogue().Table("SysUser");
  database::TableWriter writer(session(), users);
  // Every user gets the same SysUserKey, so a refused insert can only be due to the id. The
  // writer's exception passes through the lambda to the EXPECT_THROW below.
  auto add = [&](const std::string& id) {
    ado::RecordsetPtr row = catalogue().EmptyRecordset("SysUser");
    row->AddNew();
    row->SetValue("SysUserID", com::Variant(id));
    row->SetValue("SysUserKey", com::Variant(int32_t{1}));
    row->Update();
    writer.Insert(*row);
  };
  add("A001");
  struct Row {
    const char* lookedUp;
    int64_t found;
  };
  // Only blanks at the end are ignored: a tab there, a blank in front or a small letter makes
  // another id.
  const Row rows[] = {{"A001", 1}, {"A001  ", 1}, {"A001\t", 0}, {"a001", 0}, {" A001", 0}};
  for (const Row& row : rows) {
    // The quotes make trailing blanks and tabs visible in a failure message.
    SCOPED_TRACE(std::string("\"") + row.lookedUp + "\"");
    database::TableQuery query(users);
    query.Where("SysUserID", com::Variant(std::string(row.lookedUp)));
    EXPECT_EQ(query.Count(session()), row.found);
  }
  // The same key with a blank after it is the same key.
  EXPECT_THROW(add("A001 "), database::DatabaseError);
  // Differs from A001 in case only, so it must be stored as a second user; an exception here fails
  // the test.
  add("a001");
}

}  // namespace
