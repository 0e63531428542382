/*
 * Checks that an update is built from the columns of the row and table definition at hand, not
 * from those of an earlier update. One test alternates the column that is updated, the other
 * replaces a definition by another at the same address and with the same name. Each step makes a
 * new TableWriter on the same session, so whatever is carried from one step to the next lies
 * outside the writer.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/com/Currency.h"
#include "platform/database/Dialect.h"
#include "platform/database/TableQuery.h"
#include "platform/database/TableWriter.h"
#include "tests/platform/database/DatabaseFixture.h"

namespace {

using com::Currency;
using com::Variant;
using database::TableQuery;
using database::TableWriter;

class TableWriterShapeTest : public nuvo_test::DatabaseFixture {};

// Rows of one table updated one after another with different columns each store just their
// own columns, whichever columns the row before had.
TEST_F(TableWriterShapeTest, EachRowUpdatesTheColumnsItHas) {
  const database::TableDefinition& nmon = catalogue().Table(2014);
  ado::RecordsetPtr first = catalogue().EmptyRecordset("NMon");
  first->AddNew();
  first->SetValue("NMonKkbn", Variant(int16_t{2}));
  first->SetValue("NMonDkbn", Variant(int16_t{10}));
  first->SetValue("NMonOldID", Variant(int32_t{5}));
  first->SetValue("NMonYm", Variant(int32_t{202404}));
  first->SetValue("NMonXuris", Variant(Currency::Int(1)));
  first->SetValue("NMonXurig", Variant(Currency::Int(2)));
  first->Update();
  TableWriter(session(), nmon).Insert(*first);

  struct Step {
    const char* column;
    int64_t value;
    int64_t quantity;  // NMonXuris stored after the step
    int64_t amount;    // NMonXurig
  };
  // The row starts as 1 and 2. Each step changes one column and must leave the other as the step
  // before left it: 1/20, 30/20, 30/40, 50/40. The third step returns to the first step's columns
  // after a different set came between.
  const Step steps[] = {{"NMonXurig", 20, 1, 20},
                        {"NMonXuris", 30, 30, 20},
                        {"NMonXurig", 40, 30, 40},
                        {"NMonXuris", 50, 50, 40}};
  for (const Step& step : steps) {
    SCOPED_TRACE(std::string(step.column) + " " + std::to_string(step.value));
    // Built by hand to hold the key values and one amount; a catalogue recordset would carry the
    // other amount column too.
    ado::RecordsetPtr row = ado::MakeRecordset({{"NMonKkbn", ado::adSmallInt, 2},
                                                {"NMonDkbn", ado::adSmallInt, 2},
                                                {"NMonOldID", ado::adInteger, 4},
                                                {"NMonYm", ado::adInteger, 4},
                                                {step.column, ado::adCurrency, 8}});
    row->AddNew();
    row->SetValue("NMonKkbn", Variant(int16_t{2}));
    row->SetValue("NMonDkbn", Variant(int16_t{10}));
    row->SetValue("NMonOldID", Variant(int32_t{5}));
    row->SetValue("NMonYm", Variant(int32_t{202404}));
    row->SetValue(step.column, Variant(Currency::Int(step.value)));
    row->Update();
    EXPECT_EQ(TableWriter(session(), nmon).Update(*row), 1);
    ado::RecordsetPtr stored = TableQuery(nmon).Open(session());
    EXPECT_EQ(stored->GetValue("NMonXuris"), Variant(Currency::Int(step.quantity)));
    EXPECT_EQ(stored->GetValue("NMonXurig"), Variant(Currency::Int(step.amount)));
  }
}

// A table definition made where another one was, of the same name but other columns, gets an
// update of its own columns, not the text made for the one before.
TEST_F(TableWriterShapeTest, ADefinitionInThePlaceOfAnotherUpdatesItsOwnColumns) {
  // The optional keeps its value inside itself, so reset and emplace build the new definition at
  // the address of the old one. With the name equal as well, only the columns tell the two apart.
  std::optional<database::TableDefinition> table;
  const auto define = [&](const char* valueColumn) {
    table.reset();
    table.emplace();
    table->name = "ShapeProbe";
    table->columns = {{"ProbeKey", database::ColumnType::Int()},
                      {valueColumn, database::ColumnType::Int()}};
    table->keys = {"ProbeKey"};
    // The second pass creates a table of the same name with another column, so the first one must
    // go; IF EXISTS covers the first pass.
    session().Execute("DROP TABLE IF EXISTS " + session().dialect().QuoteIdentifier(table->name));
    for (const std::string& sql : session().dialect().CreateTable(*table))
      session().Execute(sql);
  };
  for (const char* valueColumn : {"ProbeFirst", "ProbeSecond"}) {
    SCOPED_TRACE(valueColumn);
    define(valueColumn);
    ado::RecordsetPtr row =
        ado::MakeRecordset({{"ProbeKey", ado::adInteger, 4}, {valueColumn, ado::adInteger, 4}});
    row->AddNew();
    row->SetValue("ProbeKey", Variant(int32_t{1}));
    row->SetValue(valueColumn, Variant(int32_t{10}));
    row->Update();
    // Made after define, which destroys the previous definition; a writer or query on that one
    // must not outlive its pass.
    TableWriter writer(session(), *table);
    // Keep stores ProbeKey 1 as given, and the update below finds the row by it.
    writer.Insert(*row, TableWriter::Ids::Keep);
    row->SetValue(valueColumn, Variant(int32_t{20}));
    row->Update();
    EXPECT_EQ(writer.Update(*row), 1);
    // Plain SQL naming the column reads the value back, independent of TableQuery.
    database::Statement stored =
        session().Prepare("SELECT " + session().dialect().QuoteIdentifier(valueColumn) + " FROM " +
                          session().dialect().QuoteIdentifier(table->name));
    ASSERT_TRUE(stored.Step());
    EXPECT_EQ(stored.Get(0), Variant(int32_t{20}));
  }
}

}  // namespace
