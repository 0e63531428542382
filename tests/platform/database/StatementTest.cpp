/*
 * Checks statements against a real test database: values are bound, stored, and read back as the
 * types the catalogue gives the column names. Single-value reads with Get, whole-row reads with
 * ReadRow, and single or whole-row binds are compared with each other and with fixed expected
 * values. Refusals are checked by the kind of DatabaseError, with a recorded failure after the
 * call in case nothing is thrown. A statement is prepared, bound from parameter 1, then executed
 * or stepped, and it is reset before it is bound again. Result columns count from 0 and need a
 * current row.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/com/Currency.h"
#include "platform/database/Cursor.h"
#include "platform/database/DatabaseError.h"
#include "platform/database/Statement.h"
#include "platform/database/TableQuery.h"
#include "platform/database/TableWriter.h"
#include "tests/platform/database/DatabaseFixture.h"

namespace {

using com::Currency;
using com::Variant;
using database::DatabaseError;
using database::DatabaseErrorKind;

class StatementTest : public nuvo_test::DatabaseFixture {
 protected:
  // One NMon row keyed by `ym` holding `amount` in NMonXurig; read back through a new session.
  Variant StoreAndReadMoney(int32_t ym, const Variant& amount) {
    auto insert = session().Prepare(
        "INSERT INTO NMon (NMonKkbn, NMonDkbn, NMonOldID, NMonOldID2, NMonYm, NMonXurig) "
        "VALUES (?1, ?2, ?3, ?4, ?5, ?6)");
    insert.Bind(1, Variant(int16_t{2})).Bind(2, Variant(int16_t{10})).Bind(3, Variant(int32_t{1}));
    insert.Bind(4, Variant(int32_t{0})).Bind(5, Variant(ym));
    // The stated type makes the bind convert: an int32 of -100 goes in as money, -1000000 in
    // ten-thousandths, rather than as the integer 100 below zero.
    insert.Bind(6, amount, database::ColumnType::Money());
    insert.Execute();
    // Reading through a second session shows that the insert was committed and owes nothing to the
    // state of the session that wrote it.
    auto other = database::Database::Open();
    auto select = other->Prepare("SELECT NMonXurig FROM NMon WHERE NMonYm = ?1");
    select.Bind(1, Variant(ym));
    // EXPECT and not ASSERT, because ASSERT returns without a value and this method must return
    // one. Without a row, the Get below throws.
    EXPECT_TRUE(select.Step());
    return select.Get(0);
  }
};

TEST_F(StatementTest, MoneyRoundTripsExactly) {
  struct Row {
    const char* name;
    Variant given;
    // The expected amount in ten-thousandths: 12.5 is 125000. Comparing integers keeps
    // floating-point rounding out of the check.
    int64_t raw;
  };
  const Row rows[] = {
      {"max", Variant(Currency::Text("922337203685477.5807")), INT64_MAX},
      {"min", Variant(Currency::FromRaw(INT64_MIN)), INT64_MIN},
      {"smallest negative", Variant(Currency::Text("-0.0001")), -1},
      {"smallest positive", Variant(Currency::Text("0.0001")), 1},
      {"cents no double holds", Variant(Currency::Text("1234567890.1234")), 12345678901234},
      {"zero", Variant(Currency::Int(0)), 0},
      // Other types bound as money are converted to it, never stored as they came.
      {"long", Variant(int32_t{-100}), -1000000},
      {"text", Variant("12.5"), 125000},
  };
  // Each row takes the next key, so "max" is 200001 and "smallest negative" is 200003. The sum
  // below picks its rows by these keys, so moving or inserting a table row changes what it adds
  // up.
  int32_t ym = 200001;
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const Variant back = StoreAndReadMoney(ym++, row.given);
    ASSERT_EQ(back.vt(), com::VT_CY);
    EXPECT_EQ(back.cy().raw(), row.raw);
  }
  // Sums over money stay in ten-thousandths and come back as money under the column's name.
  auto sum = session().Prepare(
      "SELECT SUM(NMonXurig) AS NMonXurig FROM NMon WHERE NMonYm IN (200003, 200004, 200005)");
  // The three rows are -1, 1 and 12345678901234 ten-thousandths: the two smallest amounts cancel
  // out, leaving 1234567890.1234 exactly.
  ASSERT_TRUE(sum.Step());
  EXPECT_EQ(sum.Get(0), Variant(Currency::Text("1234567890.1234")));
}

TEST_F(StatementTest, VariantsBindAndReadBackTypedByTheCatalogue) {
  auto insert = session().Prepare(
      "INSERT INTO NDf (NDfEda, NDfNHedID, NDfKingaku, NDfTankaDT, NDfMei, NDfHyo) "
      "VALUES (?1, ?2, ?3, ?4, ?5, ?6)");
  // These binds state no column type, so each value is given in the type its column is expected to
  // read back as.
  insert.Bind(1, Variant(int16_t{-3}));
  insert.Bind(2, Variant(int32_t{2000000000}));
  insert.Bind(3, Variant(Currency::Text("-12.3456")));
  insert.Bind(4, Variant::Date(45000.75));
  insert.Bind(5, Variant("品名 item"));
  insert.Bind(6, Variant::Null());
  insert.Execute();

  // NDfID was not inserted, yet 1 is expected: the table numbers its own rows and this is the
  // first. The expected list follows this column order, so the two must change together.
  auto select = session().Prepare(
      "SELECT NDfEda, NDfNHedID, NDfKingaku, NDfTankaDT, NDfMei, NDfHyo, NDfID, "
      "COUNT(*) OVER () AS RowsSeen FROM NDf");
  ASSERT_TRUE(select.Step());
  const Variant expected[] = {
      Variant(int16_t{-3}),    Variant(int32_t{2000000000}), Variant(Currency::Text("-12.3456")),
      Variant::Date(45000.75), Variant("品名 item"),         Variant::Null(),
      Variant(int32_t{1}),     Variant(int32_t{1})};  // not in the catalogue: by its value
  for (int c = 0; c < select.ColumnCount(); ++c) {
    SCOPED_TRACE(select.ColumnName(c));
    EXPECT_EQ(select.Get(c), expected[c]) << select.Get(c).Describe();
  }
  EXPECT_FALSE(select.Step());
}

TEST_F(StatementTest, AWholeRowReadsAsEachOfItsColumnsDoesRowAfterRow) {
  // The second row holds NULL where the first holds values and values where it holds NULL: what
  // one row's read found must serve no read of the next.
  auto insert = session().Prepare(
      "INSERT INTO NDf (NDfEda, NDfNHedID, NDfKingaku, NDfMei, NDfHyo) VALUES (?1, ?2, ?3, ?4, "
      "?5)");
  // Parameter 5 is left unbound and is stored as NULL. The second row does the reverse, binding 1
  // and 5 and leaving 2 to 4 unbound.
  insert.Bind(1, Variant(int16_t{1})).Bind(2, Variant(int32_t{7}));
  insert.Bind(3, Variant(Currency::Text("2.5"))).Bind(4, Variant("一行目")).Execute();
  // Besides letting the statement run again, the reset must drop the first row's bindings;
  // otherwise 7, 2.5 and the text would be stored in the second row too.
  insert.Reset();
  insert.Bind(1, Variant(int16_t{2})).Bind(5, Variant(Currency::Text("-1"))).Execute();

  auto select = session().Prepare(
      "SELECT NDfNHedID, NDfKingaku, NDfMei, NDfHyo, NDfEda FROM NDf ORDER BY NDfEda");
  int rows = 0;
  while (select.Step()) {
    SCOPED_TRACE(rows);
    // The vector starts with one value to show that ReadRow appends instead of replacing: five
    // columns give six entries, and column c lands at c + 1.
    std::vector<Variant> values{Variant("before")};
    select.ReadRow(values);
    ASSERT_EQ(values.size(), 6u);
    EXPECT_EQ(values[0], Variant("before"));
    for (int c = 0; c < select.ColumnCount(); ++c)
      EXPECT_EQ(values[static_cast<size_t>(c) + 1], select.Get(c)) << select.ColumnName(c);
    ++rows;
  }
  EXPECT_EQ(rows, 2);
}

TEST_F(StatementTest, AWholeRowMakesEveryKindOfStoredValueAsGetDoes) {
  // Values of the columns' own kinds, and values Get makes another way: out of a column's range,
  // a real or a text in a number column, a number in a text column, a column of unknown type.
  auto select = session().Prepare(
      "SELECT 7 AS Plain, 5000000000 AS Large, 1.5 AS Fraction, 'x' AS Letter, NULL AS Missing, "
      "2.5 AS NDfEda, '3' AS NDfNHedID, 12345.6 AS NDfKingaku, '20000' AS NDfTanka, "
      "45000 AS NDfTankaDT, 12 AS NDfMei, -3 AS NDfHyo");
  ASSERT_TRUE(select.Step());
  std::vector<Variant> values{Variant("before")};
  select.ReadRow(values);
  ASSERT_EQ(values.size(), 13u);
  // This loop proves that the two ways of reading agree; the list after it pins the values
  // themselves, since both could agree on a wrong one.
  for (int c = 0; c < select.ColumnCount(); ++c)
    EXPECT_EQ(values[static_cast<size_t>(c) + 1], select.Get(c)) << select.ColumnName(c);
  const Variant expected[] = {Variant(int32_t{7}),
                              Variant::Int64(5000000000),
                              Variant(1.5),
                              Variant("x"),
                              Variant::Null(),
                              Variant(int16_t{2}),
                              Variant(int32_t{3}),
                              Variant(Currency::FromRaw(12346)),
                              Variant(Currency::FromRaw(20000)),
                              Variant::Date(45000),
                              Variant("12"),
                              Variant(Currency::FromRaw(-3))};
  for (size_t c = 0; c < std::size(expected); ++c)
    EXPECT_EQ(values[c + 1], expected[c]) << select.ColumnName(static_cast<int>(c));
}

TEST_F(StatementTest, AWholeRowWithAValueItsColumnCannotHoldAddsNothing) {
  // The bad value stands second on purpose: 40000 is above the smallint limit of 32767, and by
  // then the valid 1 before it may already have been read.
  auto select = session().Prepare("SELECT 1 AS NDfNHedID, 40000 AS NDfEda, 'x' AS NDfMei");
  ASSERT_TRUE(select.Step());
  std::vector<Variant> values{Variant("before")};
  try {
    select.ReadRow(values);
    ADD_FAILURE() << "read 40000 as a smallint";
  } catch (const DatabaseError& e) {
    EXPECT_EQ(e.kind(), DatabaseErrorKind::Schema);
  }
  // The vector must be exactly as it was, so the 1 from the first column may not be left behind.
  EXPECT_EQ(values, std::vector<Variant>{Variant("before")});
}

TEST_F(StatementTest, TypedBindConvertsOrRefuses) {
  auto insert = session().Prepare("INSERT INTO NDf (NDfEda) VALUES (?1)");
  insert.Bind(1, Variant("12"), database::ColumnType::SmallInt()).Execute();
  auto select = session().Prepare("SELECT NDfEda FROM NDf");
  ASSERT_TRUE(select.Step());
  EXPECT_EQ(select.Get(0), Variant(int16_t{12}));

  // One value is no number and the other is a number beyond 32767. Both must be refused by Bind
  // itself, before anything is executed.
  for (const Variant& bad : {Variant("abc"), Variant(int32_t{40000})}) {
    SCOPED_TRACE(bad.Describe());
    insert.Reset();
    try {
      insert.Bind(1, bad, database::ColumnType::SmallInt());
      ADD_FAILURE() << "bound";
    } catch (const DatabaseError& e) {
      EXPECT_EQ(e.kind(), DatabaseErrorKind::Schema);
    }
  }
}

// A row bound at once stores what binding each of its values in place would: the values already
// of their columns' types as they are, NULL as NULL, the others converted, a value that does
// not convert refused.
TEST_F(StatementTest, ARowBoundInPlaceStoresWhatEachValueBoundInPlaceWould) {
  using database::ColumnType;
  // Entry k describes parameter k + 1 of the insert and value k of the row below, so the three
  // lists must keep the same order.
  const std::vector<ColumnType> types = {
      ColumnType::SmallInt(), ColumnType::SmallInt(), ColumnType::Int(),
      ColumnType::Int(),      ColumnType::Int(),      ColumnType::Money(),
      ColumnType::Money(),    ColumnType::Money(),    ColumnType::DateTime()};
  const std::string insertText =
      "INSERT INTO NMon (NMonKkbn, NMonDkbn, NMonOldID, NMonOldID2, NMonYm, NMonXurig, NMonXuris, "
      "NMonXuria, NMonUpdateTime) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9)";
  const auto rowOf = [](int32_t ym) {
    return std::vector<Variant>{Variant(int16_t{2}),
                                Variant(int16_t{10}),
                                Variant(int32_t{7}),
                                Variant(int16_t{3}),  // converted
                                Variant(ym),
                                Variant(int32_t{-100}),  // converted
                                Variant::Null(),
                                Variant("12.5"),  // converted
                                Variant::Date(45000.25)};
  };
  // Each cell holds the address of a value in the row, so the row must outlive its cells; that is
  // why the rows are named vectors and not temporaries. The second part is the column's type,
  // which differs from the value's own where a conversion is needed.
  const auto cellsOf = [&](const std::vector<Variant>& row) {
    std::vector<database::CellInPlace> cells;
    for (size_t k = 0; k < row.size(); ++k)
      cells.push_back({&row[k], types[k].varType()});
    return cells;
  };
  const std::vector<Variant> each = rowOf(200001);
  auto byValue = session().Prepare(insertText);
  for (size_t k = 0; k < each.size(); ++k)
    byValue.BindInPlace(static_cast<int>(k) + 1, each[k], types[k], types[k].varType());
  byValue.Execute();
  const std::vector<Variant> whole = rowOf(200002);
  auto byRow = session().Prepare(insertText);
  byRow.BindRowInPlace(cellsOf(whole), types);
  byRow.Execute();

  // NMonYm is left out because it is the key that tells the two rows apart; the other columns must
  // match.
  auto select = session().Prepare(
      "SELECT NMonKkbn, NMonDkbn, NMonOldID, NMonOldID2, NMonXurig, NMonXuris, NMonXuria, "
      "NMonUpdateTime FROM NMon WHERE NMonYm = ?1");
  std::vector<std::vector<Variant>> stored;
  for (const int32_t ym : {200001, 200002}) {
    select.Reset();
    select.Bind(1, Variant(ym));
    ASSERT_TRUE(select.Step());
    std::vector<Variant> values;
    for (int c = 0; c < 8; ++c)
      values.push_back(select.Get(c));
    stored.push_back(values);
  }
  for (size_t c = 0; c < stored[0].size(); ++c) {
    SCOPED_TRACE(c);
    // The type is compared as well as the value, so a difference in type shows up by itself.
    EXPECT_EQ(stored[1][c].vt(), stored[0][c].vt());
    EXPECT_EQ(stored[1][c], stored[0][c]);
  }
  // Fixed values guard against both ways of binding being wrong alike. Index 4 is NMonXurig, where
  // -100 means whole units, and index 5 is NMonXuris, bound as NULL.
  EXPECT_EQ(stored[1][4], Variant(Currency::Int(-100)));
  EXPECT_TRUE(stored[1][5].IsNull());

  std::vector<Variant> bad = rowOf(200003);
  // Index 7 is NMonXuria, a money column. The whole-row bind must refuse the text, and the
  // statement is never executed.
  bad[7] = Variant("abc");
  auto refused = session().Prepare(insertText);
  try {
    refused.BindRowInPlace(cellsOf(bad), types);
    ADD_FAILURE() << "bound";
  } catch (const DatabaseError& e) {
    EXPECT_EQ(e.kind(), DatabaseErrorKind::Schema);
  }
}

TEST_F(StatementTest, StoredValueThatDoesNotFitItsColumnIsAnError) {
  // Written by hand, past the layer: a smallint column holding 40000. PostgreSQL refuses it as
  // a value out of its column's range.
  if (!nuvo_test::TestDatabase().empty()) {
    try {
      session().Execute("INSERT INTO NDf (NDfEda) VALUES (40000)");
      ADD_FAILURE() << "stored 40000 in a smallint";
    } catch (const DatabaseError& e) {
      EXPECT_EQ(e.kind(), DatabaseErrorKind::OutOfRange);
    }
    return;
  }
  // SQLite does not enforce the range of a declared integer type, so the value is stored and the
  // error has to come from Get.
  session().Execute("INSERT INTO NDf (NDfEda) VALUES (40000)");
  auto select = session().Prepare("SELECT NDfEda FROM NDf");
  ASSERT_TRUE(select.Step());
  try {
    select.Get(0);
    ADD_FAILURE() << "read 40000 as a smallint";
  } catch (const DatabaseError& e) {
    EXPECT_EQ(e.kind(), DatabaseErrorKind::Schema);
    EXPECT_NE(std::string(e.what()).find("NDfEda"), std::string::npos) << e.what();
  }
}

TEST_F(StatementTest, ParametersWithQuotesPercentAndKeywordsAreStoredLiterally) {
  const std::string texts[] = {
      "O'Brien",
      "100% ''quoted''",
      "'); DROP TABLE NDf; --",
      "%s%n%d",
      "\" OR 1=1 --",
      "?1 ?2 :name @p $1",
      "行\n改行",
      "",
  };
  const database::TableDefinition& ndf = catalogue().Table("NDf");
  ado::RecordsetPtr rows = catalogue().EmptyRecordset("NDf");
  int16_t eda = 1;
  for (const std::string& text : texts) {
    rows->AddNew();
    rows->SetValue("NDfEda", Variant(eda++));
    rows->SetValue("NDfMei", Variant(text));
    rows->Update();
  }
  database::TableWriter(session(), ndf).Insert(*rows);

  // The numbering starts again so that each text is matched with the number its row was given when
  // it was added.
  eda = 1;
  for (const std::string& text : texts) {
    SCOPED_TRACE(text);
    // Found by the text as a bound value, and read back byte for byte.
    database::TableQuery query(ndf);
    query.Where("NDfMei", Variant(text));
    ado::RecordsetPtr found = query.Open(session());
    ASSERT_EQ(found->RecordCount(), 1);
    EXPECT_EQ(found->GetValue("NDfEda"), Variant(eda++));
    EXPECT_EQ(found->GetValue("NDfMei"), Variant(text));
  }
  // As many rows as texts also shows that the text containing DROP TABLE was stored and not run.
  EXPECT_EQ(CommittedRows("NDf"), static_cast<int64_t>(std::size(texts)));
}

// A table or column this build names that the database lacks is a site an earlier build set up:
// the clerk reads that it must be set up again; the backend's own words stay for the logs.
TEST_F(StatementTest, AMissingTableOrColumnSaysTheSiteMustBeSetUpAgain) {
  // The first text names a missing column of a table that exists, the second a missing table. Both
  // names end in OfALaterBuild, so one search of the detail serves both.
  for (const char* sql :
       {"SELECT RegistKeyOfALaterBuild FROM RegistKey", "SELECT 1 FROM TableOfALaterBuild"}) {
    SCOPED_TRACE(sql);
    try {
      auto statement = session().Prepare(sql);
      // Step stays inside the try, so the error may come from preparing or from running the
      // statement.
      statement.Step();
      ADD_FAILURE() << "ran";
    } catch (const DatabaseError& e) {
      EXPECT_EQ(e.kind(), DatabaseErrorKind::OlderSite) << e.detail();
      EXPECT_NE(std::string(e.what()).find("nuvo-host setup でサイトを設定し直してください。"),
                std::string::npos)
          << e.what();
      EXPECT_NE(e.detail().find("OfALaterBuild"), std::string::npos) << e.detail();
    }
  }
}

TEST_F(StatementTest, ATextHoldsExactlyOneStatementAndReadsNeedARow) {
  for (const char* sql : {"SELECT 1; DROP TABLE NDf", "", "  -- nothing\n"}) {
    SCOPED_TRACE(sql);
    try {
      session().Prepare(sql);
      ADD_FAILURE() << "prepared";
    } catch (const DatabaseError& e) {
      EXPECT_EQ(e.kind(), DatabaseErrorKind::Misuse) << e.what();
    }
  }
  // A comment after the semicolon does not count as a second statement.
  EXPECT_NO_THROW(session().Prepare("SELECT 1; -- a trailing comment"));

  // Reading needs a current row and an existing column.
  auto select = session().Prepare("SELECT 1");
  // No row is current before the first Step, nor after a Step that returns false, so Get throws at
  // both ends. In between, index 1 throws because the single column is index 0.
  EXPECT_THROW(select.Get(0), DatabaseError);
  ASSERT_TRUE(select.Step());
  EXPECT_THROW(select.Get(1), DatabaseError);
  EXPECT_EQ(select.Get(0), Variant(int32_t{1}));
  EXPECT_FALSE(select.Step());
  EXPECT_THROW(select.Get(0), DatabaseError);
  EXPECT_EQ(CommittedRows("NDf"), 0);  // the table is still there
}

}  // namespace
