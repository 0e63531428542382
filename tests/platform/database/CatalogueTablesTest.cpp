/*
 * Checks the tables a freshly set up SQLite database holds against a hand-written list of
 * expectations, and the numbered tables against their generated constants. The first test walks
 * the rows from Cases(), expands each row's shape flags with ShapeColumns and compares the result
 * with what StoredColumns reads back from SQLite. It then goes the other way, from the catalogue's
 * stored definitions to the rows, so a stored table without a row fails too. Names are lower-cased
 * on both sides before they are looked up, so a difference in case alone does not fail a lookup.
 * The second test needs no fixture and compares constants, numbers and names within the catalogue
 * singleton.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/database/Names.h"
#include "platform/database/Statement.h"
#include "platform/database/TableNumbers.h"
#include "tests/platform/database/DatabaseFixture.h"

namespace database {
// Column types print as the database declares them.
inline void PrintTo(const ColumnType& type, std::ostream* out) {
  *out << type.ToTSql();
}
}  // namespace database

namespace {

using database::ColumnType;
using database::LowerName;
using database::SqlType;

// Column shapes several tables share; a table's name is the prefix of its columns (an archive
// shares its twin's).
enum Shape : unsigned {
  // Each value is a bit of its own, so a row joins shapes with |: kExtensions | kStamp is 6, which
  // stands for 13 + 1 = 14 columns. A new shape needs the next free bit and a branch in
  // ShapeColumns, or its columns go unchecked.
  kVersions = 1,    // StartDate, EndDate, RealStartDate, RealEndDate: int yyyymmdd
  kExtensions = 2,  // Int1 to Int5 int, Money1 to Money5 money, Char1 to Char3 nvarchar
  kStamp = 4,       // UpdateTime datetime
};

// An expected column under its full name, prefix included. An NVarChar of size 0 here means "any
// width", not a width of zero.
struct Column {
  std::string name;
  ColumnType type;
};

// Rows are filled by position, so the order of the fields matters; `twin` comes last with a
// default so that ordinary tables can leave it out. A row need not name every column: NDfh counts
// 60, of which 14 come from its shapes and 2 from `named`, and the other 44 are covered by the
// count alone.
struct TableCase {
  std::string_view table;
  int32_t number;  // 0: the table has none
  // The full number of stored columns, those of the shapes included, so adding a column to a table
  // means raising this too.
  size_t columns;
  // Shape bits joined with |. A flag demands the whole group, so a table with only part of one has
  // flag 0 and lists the part in `named`, as NSet does with NSetRealEndDate.
  unsigned shapes;
  std::vector<Column> named;   // further columns with their types
  std::string_view twin = {};  // an archive: the column prefix and columns of its twin
};

// These constants are copied into the rows when a test body first calls Cases(), which is after
// they have been initialised.
const ColumnType kSmall = ColumnType::SmallInt();
const ColumnType kInt = ColumnType::Int();
const ColumnType kMoney = ColumnType::Money();
const ColumnType kStampType = ColumnType::DateTime();
// `n` has to be above 0 for the width to be compared, because the first test reads width 0 as "any
// width".
ColumnType Text(int32_t n) {
  return ColumnType::NVarChar(n);
}

// Every table the database holds (the tax code master, also called TaxCode, is the table TaxRate).
const std::vector<TableCase>& Cases() {
  // Built once, at the first call, and kept until the program ends, so the returned reference
  // stays valid. The string_view fields point at literals, which live as long. NJucdImage has no
  // shape flags although it holds an NJucdUpdateTime: a flag would look for the column under the
  // table's own prefix, so it is named by hand.
  static const std::vector<TableCase> cases = {
      // Slips, their archives, numbering and journal slips.
      {"NDen", 2003, 4, 0, {{"NDenDkbn", kSmall}, {"NDenYearMonth", kInt}, {"NDenNumber", kInt}}},
      // The registration keys of the slips the screens' queues stored.
      {"RegistKey",
       2047,
       4,
       0,
       {{"RegistKeyValue", Text(38)},
        {"RegistKeyProgramClass", Text(8)},
        {"RegistKeySlipID", kInt}}},
      {"NDfh", 2005, 60, kExtensions | kStamp, {{"NDfhID", kInt}, {"NDfhTanmei", Text(30)}}},
      {"NDf", 2004, 79, kExtensions | kStamp, {{"NDfID", kInt}, {"NDfSuryo", kMoney}}},
      {"OldNDfh", 2031, 60, kExtensions | kStamp, {{"NDfhOldID", kInt}}, "NDfh"},
      {"OldNDf", 2030, 79, kExtensions | kStamp, {{"NDfNHedID", kInt}}, "NDf"},
      {"NJuch", 2010, 46, kExtensions | kStamp, {{"NJuchCloseDate", kInt}}},
      {"NJucd", 2009, 74, kExtensions | kStamp, {{"NJucdHaraiRuikei", kMoney}}},
      // The order lines a sales or shipment slip changed, as they stood: an order line's columns
      // and whose.
      {"NJucdImage",
       2046,
       78,
       0,
       {{"NJucdImageID", kInt},
        {"NJucdImageNDfhID", kInt},
        {"NJucdImageNSykhID", kInt},
        {"NJucdImageState", kSmall},
        {"NJucdID", kInt},
        {"NJucdSuryo", kMoney},
        {"NJucdUpdateTime", kStampType}}},
      {"NMith", 2013, 53, kExtensions | kStamp, {{"NMithTekmei6", Text(38)}}},
      {"NMitd", 2012, 67, kExtensions | kStamp, {{"NMitdNMithID", kInt}}},
      {"NSykh", 2043, 46, kExtensions | kStamp, {{"NSykhNJuchID", kInt}}},
      {"NSykd", 2044, 74, kExtensions | kStamp, {{"NsykdSiji", kSmall}}},
      {"NAzuh",
       0,
       22,
       kExtensions,
       {{"NAzuhID", kInt},
        {"NAzuhDkbn", kSmall},
        {"NAzuhDenno", kInt},
        {"NAzuhNTmsmOldID", kInt},
        {"NAzuhNSmsmOldID", kInt},
        {"NAzuhNEmsSoOldID", kInt},
        {"NAzuhNew", kSmall},
        {"NAzuhInputDate", kInt},
        {"NAzuhInputUserID", Text(32)}}},
      {"NAzud",
       0,
       25,
       kExtensions,
       {{"NAzudNAzuhID", kInt},
        {"NAzudDkbn", kSmall},
        {"NAzudEda", kSmall},
        {"NAzudYmd", kInt},
        {"NAzudKu", kSmall},
        {"NAzudSuryo", kMoney},
        {"NAzudSketa", kSmall},
        {"NAzudZan", kMoney},
        {"NAzudBiko", Text(24)},
        {"NAzudPj1ID", kInt},
        {"NAzudPj2ID", kInt},
        {"NAzudPj3ID", kInt}}},
      {"HanTehai", 2042, 37, kExtensions | kStamp, {{"HanTehaiSuryo", kMoney}}},
      {"Dfh", 0, 17, kStamp, {{"DfhID", kInt}, {"DfhJournalDate", kInt}}},
      {"Df", 0, 10, kStamp, {{"DfDfhID", kInt}, {"DfKingaku", kMoney}}},
      {"OldDfh", 0, 17, kStamp, {{"DfhNDfhID", kInt}, {"DfhAccStdType", kSmall}}, "Dfh"},
      {"OldDf", 0, 10, kStamp, {{"DfDrKmkOldID", kInt}, {"DfCrTaxKmkOldID", kInt}}, "Df"},
      // Totals, budgets, balances, statements, stock, prices and sets.
      {"NMon", 2014, 11, kStamp, {{"NMonXuriz", kMoney}}},
      {"NYsn", 0, 12, 0, {{"NYsnNYsnHDID", kInt}, {"NYsnKkbn", kSmall}, {"NYsnXurig", kMoney}}},
      {"NYsnInfo", 0, 7, 0, {{"NYsnInfoHaibunClass3", kSmall}, {"NYsnInfoOldID", kInt}}},
      {"NZan", 2025, 5, 0, {{"NZanDkbn", kSmall}, {"NZanDate", kInt}, {"NZanZan2", kMoney}}},
      {"NSst", 0, 43, kStamp, {{"NSstTaxRate", kMoney}, {"NSstTaxCodeKbnRight", Text(40)}}},
      {"NSstRate", 0, 9, 0, {{"NSstRateNSstID", kInt}, {"NSstRateNo", kSmall}}},
      {"NZms", 0, 18, kStamp, {{"NZmsLocno", Text(10)}, {"NZmsHkbn", kSmall}}},
      {"NZkkn",
       0,
       22,
       0,
       {{"NZkknID", kInt},
        {"NZkknDkbn", kSmall},
        {"NZkknNSmsmOldID", kInt},
        {"NZkknNEmsSoOldID", kInt},
        {"NZkknWkuri", kMoney},
        {"NZkknStan", kMoney},
        {"NZkknMAtan", kMoney},
        {"NZkknTankaDT", kStampType},
        {"NZkknUpdateFlg", kSmall},
        {"NZkknYmd", kInt}}},
      {"NZkkn2", 2045, 5, 0, {{"NZkkn2NSmsmOldID", kInt}, {"NZkkn2Sou", kMoney}}},
      {"NZkur", 0, 5, 0, {{"NZkurDate", kInt}, {"NZkurKuri", kMoney}}},
      {"NPms",
       0,
       25,
       kVersions,
       {{"NPmsID", kInt},
        {"NPmsOldID", kInt},
        {"NPmsDkbn", kSmall},
        {"NPmsNTmsmOldID", kInt},
        {"NPmsNSmsmOldID", kInt},
        {"NPmsCode", Text(13)},
        {"NPmsMei", Text(40)},
        {"NPmsTanka", kMoney},
        {"NPmsBai5", kMoney},
        {"NPmsEndHistoryFlg", kSmall}}},
      {"Kake", 0, 15, kVersions, {{"KakeRate", kSmall}, {"KakeKakeGroupOldID", kInt}}},
      {"KakeGroup", 0, 7, kVersions, {{"KakeGroupOldID", kInt}, {"KakeGroupCode", Text(13)}}},
      {"NSet",
       2016,
       9,
       0,
       {{"NSetCode", kSmall},
        {"NSetEda", kSmall},
        {"NSetSuryo", kMoney},
        {"NSetRealEndDate", kInt}}},
      {"HanPartsh", 0, 11, kVersions | kStamp, {{"HanPartshProgramClass", Text(8)}}},
      {"HanPartsd", 0, 10, kStamp, {{"HanPartsdHanPartshID", kInt}, {"HanPartsdSuryo", kMoney}}},
      {"NTaxRate", 2021, 8, kStamp, {{"NTaxRateKbn", kSmall}, {"NTaxRateRate", kMoney}}},
      // Company settings and system tables.
      {"CompLast", 0, 33, kStamp, {{"CompLastShimekiriDate", kSmall}}},
      {"CompTerm", 0, 5, 0, {{"CompTermEndDate", kInt}}},
      {"MyComp", 0, 11, 0, {{"MyCompName1", Text(64)}}},
      {"TaxRate", 0, 8, 0, {{"TaxRateCode", Text(4)}, {"TaxRateRate", kMoney}}},
      {"HHistory", 0, 6, 0, {{"HHistoryClass", kSmall}, {"HHistoryGroupCode", Text(8)}}},
      {"SHistory", 0, 1, 0, {{"SHistorySoshikiCodeLen", kSmall}}},
      {"SysUser", 0, 3, 0, {{"SysUserID", Text(32)}}},
      {"UserAuthority", 0, 4, 0, {{"UserAuthorityProgram", kInt}}},
      {"AreaUser", 0, 2, 0, {{"AreaUserID", Text(32)}, {"AreaUserName", Text(40)}}},
      {"HanExpItem", 0, 4, 0, {{"HanExpItemSkbn", kSmall}, {"HanExpItemKeta", kSmall}}},
      {"HanExph", 0, 3, 0, {{"HanExphID", kInt}, {"HanExphSuryo", Text(200)}}},
      {"NameList", 0, 3, 0, {{"NameListKind", kSmall}, {"NameListName", Text(40)}}},
      {"Rem", 0, 3, 0, {{"RemID", kInt}, {"RemCode", Text(4)}, {"RemString", Text(34)}}},
      {"NTani", 0, 1, 0, {{"NTaniMei", Text(6)}}},
      // Masters and the records behind them.
      {"Soshiki", 0, 10, kVersions, {{"SoshikiCode", Text(6)}}},
      {"Employee", 0, 15, kVersions, {{"EmployeeSoshikiOldID", kInt}}},
      {"SEEntry", 0, 7, kVersions, {{"SEEntrySoshikiOldID", kInt}}},
      {"Pj", 0, 6, 0, {{"PjPjClassCode", Text(4)}}},
      {"PjClass", 0, 4, 0, {{"PjClassCodeLen", kSmall}, {"PjClassFillZero", kInt}}},
      {"PjGroup", 0, 3, 0, {{"PjGroupID", kInt}, {"PjGroupPjClassCode", Text(4)}}},
      {"PjGroupEntry", 0, 3, 0, {{"PjGroupEntryPjGroupID", kInt}, {"PjGroupEntryPjID", kInt}}},
      {"Account", 0, 7, 0, {{"AccountShortName", Text(14)}}},
      {"Kmk", 0, 5, 0, {{"KmkOldID", kInt}, {"KmkDrTaxCode", Text(4)}, {"KmkRealEndDate", kInt}}},
      {"HKKmkEntry", 0, 7, 0, {{"HKKmkEntryTargetID", kInt}, {"HKKmkEntryRealStartDate", kInt}}},
      {"NEms", 2006, 12, kVersions, {{"NEmsSkbn", kSmall}, {"NEmsCode", Text(5)}}},
      {"NTmsm", 0, 69, kVersions | kStamp, {{"NTmsmTcd", Text(13)}, {"NTmsmKaik", kMoney}}},
      {"NRmsm", 0, 51, kVersions | kStamp, {{"NRmsmFmID", kInt}}},
      {"NSmsm", 0, 63, kVersions | kStamp, {{"NSmsmScd", Text(13)}, {"NSmsmZtan", kMoney}}},
      {"Match",
       0,
       27,
       kVersions | kStamp,
       {{"MatchID", kInt},
        {"MatchOldID", kInt},
        {"MatchPersonLastName", Text(41)},
        {"MatchPerson1stName", Text(21)},
        {"MatchPersonLastNameKana", Text(100)},
        {"MatchPersonality", kSmall},
        {"MatchMainGroupCode", Text(8)},
        {"MatchContactID", kInt},
        {"MatchBankOwnerNo", Text(13)},
        {"MatchReserve3", kInt}}},
      {"MatchEx", 0, 6, kStamp, {{"MatchExID", kInt}, {"MatchExPostKana", Text(100)}}},
      {"Contact",
       0,
       22,
       kStamp,
       {{"ContactZipCode", Text(9)}, {"ContactAddress", Text(70)}, {"ContactTel", Text(52)}}},
      {"Object",
       0,
       7,
       kVersions,
       {{"ObjectOldID", kInt}, {"ObjectName1", Text(41)}, {"ObjectName2", Text(40)}}},
      {"Hojo1",
       0,
       3,
       0,
       {{"Hojo1H1GroupCode", Text(8)}, {"Hojo1MasterOldID", kInt}, {"Hojo1MatchOldID", kInt}}},
      {"Hojo2",
       0,
       3,
       0,
       {{"Hojo2H2GroupCode", Text(8)}, {"Hojo2MasterOldID", kInt}, {"Hojo2ObjectOldID", kInt}}},
      {"H2Group", 0, 1, 0, {{"H2GroupCode", Text(8)}}},
      {"Fm", 0, 7, 0, {{"FmFmBankID", kInt}, {"FmAccountKindTcp", kSmall}}},
      {"FmBank", 0, 7, 0, {{"FmBankBranchCode", Text(13)}, {"FmBankBranchKana", Text(40)}}},
      {"PostalAddress",
       0,
       6,
       0,
       {{"PostalAddressCode", Text(7)}, {"PostalAddressCityKana", Text(76)}}},
  };
  return cases;
}

class CatalogueTables : public nuvo_test::DatabaseFixture {
 protected:
  // The stored columns of a table, by lower-cased name, typed as the database declares them.
  std::map<std::string, ColumnType> StoredColumns(std::string_view table) {
    // SQLite takes column names that differ only in case as duplicates, so lower-casing merges
    // none and the map's size is the table's column count.
    std::map<std::string, ColumnType> columns;
    // The table name goes into the SQL text as it is, so it must hold no quote. A table SQLite
    // does not know gives no rows and therefore an empty map, not an error. Get counts from 0: the
    // name is column 1 and the declared type column 2.
    auto info = session().Prepare("SELECT cid, name AS column_name, type FROM pragma_table_info('" +
                                  std::string(table) + "')");
    while (info.Step()) {
      const std::string type = info.Get(2).bstr();
      const auto parsed = ColumnType::Parse(type);
      // EXPECT and not ASSERT, since gtest's fatal assertions can only be used in functions
      // returning void.
      EXPECT_TRUE(parsed.has_value()) << table << ": declared type " << type;
      // A type that cannot be parsed is kept as a default ColumnType, so the column still counts
      // and can still be found; value() would throw instead and end the reading.
      columns.emplace(LowerName(info.Get(1).bstr()), parsed.value_or(ColumnType{}));
    }
    return columns;
  }
};

// The shape columns of a table whose columns carry `prefix`, with their types; Char columns
// differ in width from table to table, so only their kind is expected (width 0).
std::vector<Column> ShapeColumns(unsigned shapes, const std::string& prefix) {
  // The order of the result carries no meaning, as the test looks each column up by name. For
  // prefix "NDfh" and kExtensions | kStamp it gives NDfhInt1, NDfhMoney1 and so on to NDfhMoney5,
  // then NDfhChar1 to NDfhChar3 and NDfhUpdateTime.
  std::vector<Column> out;
  if (shapes & kVersions) {
    for (const char* end : {"StartDate", "EndDate", "RealStartDate", "RealEndDate"})
      out.push_back({prefix + end, kInt});
  }
  if (shapes & kExtensions) {
    // The numbering starts at 1, as in the column names.
    for (int i = 1; i <= 5; ++i) {
      out.push_back({prefix + "Int" + std::to_string(i), kInt});
      out.push_back({prefix + "Money" + std::to_string(i), kMoney});
    }
    for (int i = 1; i <= 3; ++i)
      out.push_back({prefix + "Char" + std::to_string(i), {SqlType::NVarChar, 0}});
  }
  if (shapes & kStamp)
    out.push_back({prefix + "UpdateTime", kStampType});
  return out;
}

TEST_F(CatalogueTables, EveryTableExistsAfterSetupWithItsColumns) {
  if (!nuvo_test::TestDatabase().empty())
    GTEST_SKIP() << "reads SQLite's own catalogue";
  std::set<std::string> tables;
  // SQLite's own columns are renamed: a result column without a declared type is typed by its
  // name in the catalogue, where "Name" is a smallint field of the product lookup's instruction.
  auto list =
      session().Prepare("SELECT name AS sqlite_table_name FROM sqlite_master WHERE type = 'table'");
  // The set may hold more than the rows name; it is only asked whether a given table is there.
  while (list.Step())
    tables.insert(LowerName(list.Get(0).bstr()));

  std::set<std::string> covered;
  for (const TableCase& row : Cases()) {
    SCOPED_TRACE(std::string(row.table));
    covered.insert(LowerName(row.table));
    // Fatal: a missing table ends the whole test, so the rows after it are not checked in that
    // run.
    ASSERT_TRUE(tables.count(LowerName(row.table)));
    EXPECT_EQ(catalogue().Table(row.table).number, row.number);
    // Many tables share number 0, so only a number other than 0 can be looked up back to one name.
    // Here the name has to match in case as well.
    if (row.number != 0) {
      EXPECT_EQ(catalogue().Table(row.number).name, row.table);
    }

    const auto stored = StoredColumns(row.table);
    // The one check that notices an added or dropped column that the row does not name.
    EXPECT_EQ(stored.size(), row.columns);
    // An archive's columns carry its twin's prefix: for OldNDfh the expected names start with
    // "NDfh", as in NDfhInt1.
    std::vector<Column> expected =
        ShapeColumns(row.shapes, std::string(row.twin.empty() ? row.table : row.twin));
    expected.insert(expected.end(), row.named.begin(), row.named.end());
    for (const Column& column : expected) {
      SCOPED_TRACE(column.name);
      // Lower-casing both sides lets the row's NsykdSiji find its column however the database
      // writes the case.
      const auto it = stored.find(LowerName(column.name));
      // Fatal because `it` is dereferenced below, which is undefined for end().
      ASSERT_NE(it, stored.end());
      // The wildcard of ShapeColumns: NDfhChar1 passes with any nvarchar width, while NDfhTanmei
      // has to be exactly 30 wide.
      if (column.type.type == SqlType::NVarChar && column.type.size == 0) {
        EXPECT_EQ(it->second.type, SqlType::NVarChar);
      } else {
        EXPECT_EQ(it->second, column.type);
      }
    }
    // An archive holds its twin's columns, name for name and type for type.
    if (!row.twin.empty()) {
      // Compares lower-cased names and types, not the order in which the two tables declare their
      // columns.
      EXPECT_EQ(stored, StoredColumns(row.twin));
    }
  }
  // Nothing of the catalogue is left out of the cases above.
  for (const database::TableDefinition& def : catalogue().definitions()) {
    // Definitions not marked as stored need no row. A newly stored table fails here until Cases()
    // has one for it.
    if (def.stored) {
      EXPECT_TRUE(covered.count(LowerName(def.name))) << def.name << " has no case";
    }
  }
}

// The generated constants name the catalogue's numbered tables.
TEST(CatalogueTableNumbers, NameTheCatalogueTables) {
  struct Row {
    int32_t number;
    const char* table;
  };
  // Kept by hand: a table that gets a number needs a line here, and its number in Cases() as well.
  const Row rows[] = {
      {database::kTableNDen, "NDen"},
      {database::kTableNDf, "NDf"},
      {database::kTableNDfh, "NDfh"},
      {database::kTableNEms, "NEms"},
      {database::kTableNJucd, "NJucd"},
      {database::kTableNJuch, "NJuch"},
      {database::kTableNMitd, "NMitd"},
      {database::kTableNMith, "NMith"},
      {database::kTableNMon, "NMon"},
      {database::kTableNSet, "NSet"},
      {database::kTableNTaxRate, "NTaxRate"},
      {database::kTableNZan, "NZan"},
      {database::kTableOldNDf, "OldNDf"},
      {database::kTableOldNDfh, "OldNDfh"},
      {database::kTableHanTehai, "HanTehai"},
      {database::kTableNSykh, "NSykh"},
      {database::kTableNSykd, "NSykd"},
      {database::kTableNZkkn2, "NZkkn2"},
      {database::kTableNJucdImage, "NJucdImage"},
      {database::kTableRegistKey, "RegistKey"},
  };
  size_t numbered = 0;
  for (const database::TableDefinition& def : database::SchemaCatalogue::Instance().definitions())
    numbered += def.number != 0 ? 1 : 0;
  // The loop below only checks the rows listed. This count catches a numbered table that has no
  // row, so the two together cover the catalogue as long as no row is repeated.
  EXPECT_EQ(numbered, std::size(rows));
  for (const Row& row : rows) {
    SCOPED_TRACE(row.table);
    // Goes from constant to number to definition, so a constant that carries another table's
    // number shows up as the wrong name.
    EXPECT_EQ(database::SchemaCatalogue::Instance().Table(row.number).name, row.table);
  }
}

}  // namespace
