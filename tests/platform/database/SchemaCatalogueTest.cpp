#include <gtest/gtest.h>

#include <cctype>
#include <exception>
#include <optional>
#include <set>
#include <string>
#include <thread>

#include "platform/database/DatabaseError.h"
#include "platform/database/Dialect.h"
#include "platform/database/ServiceTables.h"
#include "platform/database/Statement.h"
#include "platform/database/Transaction.h"
#include "tests/platform/database/DatabaseFixture.h"

namespace {

using database::ColumnType;
using database::DatabaseError;
using database::DatabaseErrorKind;
using database::SchemaCatalogue;

class SchemaCatalogueTest : public nuvo_test::DatabaseFixture {};

struct TableRow {
  int32_t number;
  const char* name;
  size_t columns;
  const char* firstColumn;
};

constexpr TableRow kTables[] = {
    {2003, "NDen", 4, "NDenDkbn"},        {2004, "NDf", 79, "NDfID"},
    {2005, "NDfh", 60, "NDfhID"},         {2009, "NJucd", 74, "NJucdID"},
    {2010, "NJuch", 46, "NJuchID"},       {2014, "NMon", 11, "NMonKkbn"},
    {2021, "NTaxRate", 8, "NTaxRateKbn"}, {2043, "NSykh", 46, "NSykhID"},
    {2044, "NSykd", 74, "NSykdID"},
};

TEST(SchemaCatalogue, KnowsEveryTableByNumberAndName) {
  const SchemaCatalogue& catalogue = SchemaCatalogue::Instance();
  for (const TableRow& row : kTables) {
    SCOPED_TRACE(row.name);
    const database::TableDefinition& byNumber = catalogue.Table(row.number);
    EXPECT_EQ(byNumber.name, row.name);
    EXPECT_EQ(&catalogue.Table(row.name), &byNumber);
    EXPECT_EQ(byNumber.columns.size(), row.columns);
    EXPECT_EQ(byNumber.columns.front().name, row.firstColumn);
    EXPECT_TRUE(byNumber.stored);
  }
  // Names compare as the database compares them; NSykdDkbn is written both ways.
  EXPECT_EQ(catalogue.FindTable("ndfh"), catalogue.FindTable(2005));
  EXPECT_NE(catalogue.Table("NSykd").FindColumn("NsykdDkbn"), nullptr);
  // A layout is not a table.
  EXPECT_EQ(catalogue.FindTable("HResult"), nullptr);
  EXPECT_NE(catalogue.FindLayout("HResult"), nullptr);

  for (auto lookup : {+[] { SchemaCatalogue::Instance().Table("NoSuchTable"); },
                      +[] { SchemaCatalogue::Instance().Table(1999); },
                      +[] { SchemaCatalogue::Instance().Layout("NoSuchLayout"); }}) {
    try {
      lookup();
      ADD_FAILURE() << "no error for an unknown name";
    } catch (const DatabaseError& e) {
      EXPECT_EQ(e.kind(), DatabaseErrorKind::Schema);
    }
  }
}

TEST(SchemaCatalogue, EveryColumnIsFoundAtItsPlaceWhateverTheCaseOfItsName) {
  for (const database::TableDefinition& definition : SchemaCatalogue::Instance().definitions()) {
    SCOPED_TRACE(definition.name);
    for (size_t i = 0; i < definition.columns.size(); ++i) {
      std::string upper = definition.columns[i].name;
      for (char& c : upper)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
      EXPECT_EQ(definition.ColumnIndex(definition.columns[i].name), static_cast<int>(i));
      EXPECT_EQ(definition.ColumnIndex(upper), static_cast<int>(i));
    }
    EXPECT_EQ(definition.ColumnIndex(definition.name + "NoSuchColumn"), -1);
  }
  // A definition given a column after its index was built still finds it.
  database::TableDefinition grown = SchemaCatalogue::Instance().Table("NSykh");
  grown.columns.push_back({"NSykhAdded", grown.columns.front().type});
  EXPECT_EQ(grown.ColumnIndex("nsykhadded"), static_cast<int>(grown.columns.size()) - 1);
  EXPECT_EQ(grown.ColumnIndex("NSykhID"), 0);
}

TEST(SchemaCatalogue, TypesFollowTheFieldTablesAndTheirStatedWidths) {
  struct Row {
    const char* table;
    const char* column;
    ColumnType type;
  };
  const Row rows[] = {
      {"NDf", "NDfID", ColumnType::Int()},
      {"NDf", "NDfEda", ColumnType::SmallInt()},
      {"NDf", "NDfKingaku", ColumnType::Money()},
      {"NDf", "NDfSuryo", ColumnType::Money()},
      {"NDf", "NDfMei", ColumnType::NVarChar(40)},
      {"NDf", "NDfUpdateTime", ColumnType::DateTime()},
      {"NDf", "NDfTankaDT", ColumnType::DateTime()},
      {"NDfh", "NDfhTanmei", ColumnType::NVarChar(30)},  // stated 28..30: the wider holds both
      {"NDfh", "NDfhInputDateTime", ColumnType::DateTime()},
      {"NMon", "NMonXuriz", ColumnType::Money()},
      {"NTaxRate", "NTaxRateMei", ColumnType::NVarChar(10)},
      {"NTaxRate", "NTaxRateUpdateTime", ColumnType::DateTime()},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string(row.table) + "." + row.column);
    const database::Column* column =
        SchemaCatalogue::Instance().Table(row.table).FindColumn(row.column);
    ASSERT_NE(column, nullptr);
    EXPECT_EQ(column->type, row.type);
  }
}

// A result column the database does not type is typed by its name: a fixed text field of a
// layout types it as its text, a variant field does not type it, and a stored column wins over
// a layout field of its name.
TEST(SchemaCatalogue, AResultColumnIsTypedByALayoutFieldThatHasAType) {
  const struct {
    const char* name;
    std::optional<ColumnType> type;
  } cases[] = {
      {"SH_ComputerName", ColumnType::NChar(64)},
      {"sh_dkbn", std::nullopt},
      {"SH_Out", std::nullopt},
      {"NDfMei", ColumnType::NVarChar(40)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(SchemaCatalogue::Instance().TypeOfName(c.name), c.type);
  }
  const database::Column* variant =
      SchemaCatalogue::Instance().Layout("sh_dkbn").FindColumn("sh_dkbn");
  ASSERT_NE(variant, nullptr);
  EXPECT_EQ(variant->type, ColumnType::Variant());
}

TEST_F(SchemaCatalogueTest, CreatesEveryTableWithItsColumnsInARealFile) {
  if (!nuvo_test::TestDatabase().empty())
    GTEST_SKIP() << "reads SQLite's own catalogue";
  std::set<std::string> tables;
  // SQLite's own columns are renamed: a result column without a declared type is typed by its
  // name in the catalogue, where "Name" is a smallint field of the product lookup's instruction.
  auto list =
      session().Prepare("SELECT name AS sqlite_table_name FROM sqlite_master WHERE type = 'table'");
  while (list.Step())
    tables.insert(list.Get(0).bstr());
  for (const TableRow& row : kTables) {
    SCOPED_TRACE(row.name);
    ASSERT_TRUE(tables.count(row.name));
    const database::TableDefinition& def = catalogue().Table(row.name);
    // The stored columns, in order, with the declared T-SQL types.
    auto info = session().Prepare(
        std::string("SELECT cid, name AS column_name, type FROM pragma_table_info('") + row.name +
        "')");
    size_t i = 0;
    while (info.Step()) {
      ASSERT_LT(i, def.columns.size());
      EXPECT_EQ(info.Get(1).bstr(), def.columns[i].name);
      if (def.columns[i].name != def.identity) {
        EXPECT_EQ(ColumnType::Parse(info.Get(2).bstr()), def.columns[i].type);
      }
      ++i;
    }
    EXPECT_EQ(i, def.columns.size());
  }
}

TEST_F(SchemaCatalogueTest, CreatingAgainKeepsTablesAndRows) {
  session().Execute("INSERT INTO NDen (NDenDkbn, NDenYearMonth, NDenNumber) VALUES (50, 0, 17)");
  database::Database::CreateSchema();
  database::Database::CreateSchema();
  auto number = session().Prepare("SELECT NDenNumber FROM NDen WHERE NDenDkbn = 50");
  ASSERT_TRUE(number.Step());
  EXPECT_EQ(number.Get(0), com::Variant(int32_t{17}));
  EXPECT_FALSE(number.Step());
}

// A database made by an earlier build, whose order-line images had no shipment column yet (nor
// its index): making the schema again adds the column and the index and keeps the rows.
TEST_F(SchemaCatalogueTest, CreatingAgainAddsTheColumnsAnEarlierBuildLacked) {
  database::TableDefinition older = catalogue().Table("NJucdImage");
  std::erase_if(older.columns,
                [](const database::Column& c) { return c.name == "NJucdImageNSykhID"; });
  std::erase_if(older.indexes,
                [](const database::Index& index) { return index.name == "NJucdImage_Shipment"; });
  session().Execute("DROP TABLE NJucdImage");
  for (const std::string& sql : session().dialect().CreateTable(older))
    session().Execute(sql);
  session().Execute("INSERT INTO NJucdImage (NJucdImageNDfhID, NJucdID) VALUES (7, 11)");

  database::Database::CreateSchema();
  auto rows =
      session().Prepare("SELECT NJucdImageNDfhID, NJucdID, NJucdImageNSykhID FROM NJucdImage");
  ASSERT_TRUE(rows.Step());
  EXPECT_EQ(rows.Get(0), com::Variant(int32_t{7}));
  EXPECT_EQ(rows.Get(1), com::Variant(int32_t{11}));
  EXPECT_TRUE(rows.Get(2).IsNull());
  EXPECT_FALSE(rows.Step());
  // Once more changes nothing.
  database::Database::CreateSchema();
  session().Execute("INSERT INTO NJucdImage (NJucdImageNSykhID) VALUES (3)");
}

// A fresh site's tables made by setup while another process makes its lock store's tables: on
// PostgreSQL both create the types the tables share, and the second used to fail on the
// catalogue's unique index once the first committed. It waits for the first and finds them made.
// The store is opened as processes open it, as the site's companion: its key locks are its own,
// so only the types' creation itself may meet the site's.
TEST(SchemaCatalogueRace, TablesMadeWhileAnotherProcessMakesItsServiceTables) {
  if (nuvo_test::TestDatabase().rfind("postgres", 0) != 0)
    GTEST_SKIP() << "on SQLite one writer makes tables at a time";
  nuvo_test::TempHome home;
  auto first = database::Database::Open(database::Database::CompanionPath("service"));
  database::Transaction making(*first);
  database::ServiceTables::Create(*first);  // the shared types and its tables, not committed

  std::exception_ptr failure;
  std::thread setup([&] {
    try {
      database::Database::CreateSchema();
    } catch (...) {
      failure = std::current_exception();
    }
    database::Database::CloseThreadSession();
  });
  // Setup is under way once the server shows it waiting for a lock.
  auto watcher = database::Database::Open();
  bool waiting = false;
  for (int look = 0; look < 100000 && !waiting; ++look) {
    auto locks = watcher->Prepare(
        "SELECT COUNT(*) FROM pg_locks WHERE NOT granted AND pid <> pg_backend_pid()");
    waiting = locks.Step() && locks.Get(0).i4() > 0;
  }
  making.Commit();
  setup.join();
  EXPECT_TRUE(waiting);
  EXPECT_FALSE(failure) << "setup failed beside the other process";
  EXPECT_TRUE(database::ServiceTables::Present(*watcher));
  EXPECT_NO_THROW(watcher->Prepare("SELECT COUNT(*) FROM NDen").Step());
}

TEST(SchemaCatalogue, EmptyRecordsetOfATableHasTheCatalogueFieldTypes) {
  const SchemaCatalogue& catalogue = SchemaCatalogue::Instance();
  for (const TableRow& row : kTables) {
    SCOPED_TRACE(row.name);
    ado::RecordsetPtr rs = catalogue.EmptyRecordset(row.name);
    ASSERT_TRUE(rs->IsOpen());
    EXPECT_TRUE(rs->IsBOF() && rs->IsEOF());
    const database::TableDefinition& def = catalogue.Table(row.name);
    ASSERT_EQ(rs->FieldCount(), static_cast<int32_t>(def.columns.size()));
    for (int32_t i = 0; i < rs->FieldCount(); ++i) {
      const ado::FieldInfo& field = rs->Field(i);
      EXPECT_EQ(field.name, def.columns[static_cast<size_t>(i)].name);
      EXPECT_EQ(field.type, def.columns[static_cast<size_t>(i)].type.adoType());
    }
  }
  struct FieldRow {
    const char* layout;
    const char* field;
    ado::DataType type;
    int32_t size;
  };
  const FieldRow fields[] = {
      {"NDf", "NDfEda", ado::adSmallInt, 2},
      {"NDf", "NDfNHedID", ado::adInteger, 4},
      {"NDf", "NDfKingaku", ado::adCurrency, 8},
      {"NDf", "NDfUpdateTime", ado::adDate, 8},
      {"NDf", "NDfMei", ado::adVarWChar, 40},
      {"HResult", "HResult", ado::adInteger, 4},
      {"HResult", "Message", ado::adVarWChar, 1024},
      // Layout fields that are stored columns take the table's type.
      {"NDfhResult", "NDfhResult", ado::adInteger, 4},
      {"NDfhResult", "NDfhPast", ado::adSmallInt, 2},
      {"NDfhResult", "NDfhTax", ado::adSmallInt, 2},
      {"NDfhResult", "NDfhKingaku1", ado::adCurrency, 8},
      {"NDfhResult", "NDfhNTmsmTcd", ado::adVarWChar, 13},
  };
  for (const FieldRow& row : fields) {
    SCOPED_TRACE(std::string(row.layout) + "." + row.field);
    ado::RecordsetPtr rs = catalogue.EmptyRecordset(row.layout);
    const int32_t index = rs->FieldIndex(row.field);
    ASSERT_GE(index, 0);
    EXPECT_EQ(rs->Field(index).type, row.type);
    EXPECT_EQ(rs->Field(index).definedSize, row.size);
  }
  // A layout is named after its first field.
  EXPECT_EQ(catalogue.EmptyRecordset("NDfhResult")->Field(0).name, "NDfhResult");
}

}  // namespace
