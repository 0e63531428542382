// The rows a transaction has read, kept for its later reads of the same rows (ReadCache.h): kept
// only inside a transaction, each read answered with a recordset of its own, and never kept past
// a write of the table, an undone savepoint or a kept increment.
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/database/ConditionQuery.h"
#include "platform/database/ReadCache.h"
#include "platform/database/TableQuery.h"
#include "platform/database/Transaction.h"
#include "tests/platform/database/DatabaseFixture.h"

namespace {

using com::Variant;
using database::ConditionQuery;
using database::ReadKey;
using database::TableQuery;

class ReadCacheTest : public nuvo_test::DatabaseFixture {
 protected:
  void SetUp() override {
    DatabaseFixture::SetUp();
    for (int kind = 70; kind <= 73; ++kind) {
      session().Execute("INSERT INTO NDen (NDenDkbn, NDenYearMonth, NDenNumber) VALUES (" +
                        std::to_string(kind) + ", 0, " + std::to_string(100 - kind) + ")");
    }
  }
  const database::TableDefinition& NDen() { return catalogue().Table("NDen"); }
  const database::Column& Column(const char* name) { return *NDen().FindColumn(name); }

  // The number of series `kind`, read through the table query.
  int32_t Number(int16_t kind) {
    ado::RecordsetPtr row = TableQuery(NDen()).Where("NDenDkbn", Variant(kind)).Open(session());
    return row->RecordCount() == 1 ? row->GetValue("NDenNumber").ToI4() : -1;
  }
  // The same read as a key, for asking the cache what it keeps.
  ReadKey KeyOfKind(int16_t kind) {
    ReadKey key(NDen());
    key.Compare(Column("NDenDkbn"), false, ReadKey::Op::Equal, Variant(kind));
    return key;
  }
  // The series of `kinds` read in one query in the order of their kinds; how many there are.
  int32_t ReadKindsByKind(std::initializer_list<int16_t> kinds) {
    ConditionQuery byKind(NDen());
    for (const int16_t kind : kinds)
      byKind.OneOf(Column("NDenDkbn"), false, Variant(kind));
    byKind.OrderBy(Column("NDenDkbn"), false);
    return byKind.Open(session())->RecordCount();
  }
  bool Kept(int16_t kind) {
    return session().KeptReads() != nullptr && session().KeptReads()->Count(KeyOfKind(kind));
  }
};

TEST_F(ReadCacheTest, NothingIsKeptOutsideATransaction) {
  EXPECT_EQ(Number(70), 30);
  EXPECT_EQ(session().KeptReads(), nullptr);
}

TEST_F(ReadCacheTest, ARowReadTwiceInATransactionIsKeptAndEachReadHasItsOwnCopy) {
  database::Transaction call(session());
  ado::RecordsetPtr first =
      TableQuery(NDen()).Where("NDenDkbn", Variant(int16_t{70})).Open(session());
  ASSERT_TRUE(Kept(70));
  first->SetValue("NDenNumber", Variant(int32_t{1}));  // the caller's copy only
  first->Update();
  EXPECT_EQ(Number(70), 30);
  // A count of kept rows needs no statement either, and sees the same rows.
  EXPECT_EQ(TableQuery(NDen()).Where("NDenDkbn", Variant(int16_t{70})).Count(session()), 1);
  call.Commit();
  EXPECT_EQ(session().KeptReads(), nullptr);
}

TEST_F(ReadCacheTest, AWriteOfTheTableInTheCallIsReadBackNotTheKeptRow) {
  struct Write {
    const char* what;
    std::string sql;
  };
  const Write writes[] = {
      {"update", "UPDATE NDen SET NDenNumber = 5 WHERE NDenDkbn = 70"},
      {"delete", "DELETE FROM NDen WHERE NDenDkbn = 70"},
      {"insert or replace",
       "INSERT OR REPLACE INTO NDen (NDenDkbn, NDenYearMonth, NDenNumber) VALUES (70, 0, 5)"},
  };
  for (const Write& write : writes) {
    SCOPED_TRACE(write.what);
    if (write.sql.rfind("INSERT OR", 0) == 0 && !nuvo_test::TestDatabase().empty())
      continue;  // SQLite's own form
    database::Transaction call(session());
    EXPECT_EQ(Number(70), 30);
    session().Execute(write.sql);
    EXPECT_FALSE(Kept(70));
    EXPECT_EQ(Number(70), write.sql.rfind("DELETE", 0) == 0 ? -1 : 5);
  }
}

TEST_F(ReadCacheTest, ARowReadAfterAWriteThatASavepointUndoesIsReadAgain) {
  database::Transaction call(session());
  {
    database::Transaction step(session());  // a savepoint inside the call
    session().Execute("UPDATE NDen SET NDenNumber = 5 WHERE NDenDkbn = 70");
    EXPECT_EQ(Number(70), 5);
  }  // rolled back
  EXPECT_EQ(Number(70), 30);
}

TEST_F(ReadCacheTest, AnIncrementTheCallKeepsForItsCommitIsReadWithTheRow) {
  database::Transaction call(session());
  EXPECT_EQ(Number(71), 29);
  database::Increment add;
  add.table = &NDen();
  add.keys = {{"NDenDkbn", Variant(int16_t{71})}, {"NDenYearMonth", Variant(0)}};
  add.added = {{"NDenNumber", Variant(4), Variant()}};
  session().AddTo(std::move(add));  // kept to the commit where writers run side by side
  EXPECT_EQ(Number(71), 33);
}

TEST_F(ReadCacheTest, TheTwoQueryBuildersFindEachOthersRows) {
  database::Transaction call(session());
  ConditionQuery listed(NDen());
  listed.OneOf(Column("NDenDkbn"), false, Variant(int16_t{72}));  // a list of one value
  EXPECT_EQ(listed.Open(session())->RecordCount(), 1);
  EXPECT_TRUE(Kept(72));  // the key a TableQuery equality makes

  ReadKey equal = KeyOfKind(72);
  ReadKey asList(NDen());
  asList.OneOf(Column("NDenDkbn"), false, {Variant(int32_t{72})});  // converted to the column
  EXPECT_EQ(asList.Rows(), equal.Rows());
  ReadKey other(NDen());
  other.OneOf(Column("NDenDkbn"), false, {Variant(int16_t{72}), Variant(int16_t{73})});
  EXPECT_NE(other.Rows(), equal.Rows());
}

// A query of many conditions: its shape and its key are longer than the room kept for the usual
// few. Asked again with other values it reads other rows, in another order of its conditions the
// same rows, and after a write of the table what the write left.
TEST_F(ReadCacheTest, AQueryOfManyConditionsReadsAndKeepsByItsValues) {
  database::Transaction call(session());
  const auto read = [&](int16_t kind, bool reversed) {
    ConditionQuery query(NDen());
    std::vector<int32_t> excluded;
    for (int32_t n = 1; n <= 16; ++n)
      excluded.push_back(n);
    if (reversed)
      std::reverse(excluded.begin(), excluded.end());
    if (!reversed)
      query.Compare(Column("NDenDkbn"), false, ConditionQuery::Op::Equal, Variant(kind));
    for (const int32_t n : excluded)
      query.Compare(Column("NDenNumber"), false, ConditionQuery::Op::NotEqual, Variant(n));
    query.Compare(Column("NDenYearMonth"), false, ConditionQuery::Op::Equal, Variant(int32_t{0}));
    if (reversed)
      query.Compare(Column("NDenDkbn"), false, ConditionQuery::Op::Equal, Variant(kind));
    ado::RecordsetPtr rows = query.Open(session());
    return rows->RecordCount() == 1 ? rows->GetValue("NDenNumber").ToI4() : -1;
  };
  EXPECT_EQ(read(71, false), 29);
  EXPECT_EQ(read(72, false), 28);
  EXPECT_EQ(read(73, false), 27);
  EXPECT_EQ(read(72, true), 28);
  EXPECT_EQ(read(71, true), 29);
  session().Execute("UPDATE NDen SET NDenNumber = 5 WHERE NDenDkbn = 73");
  EXPECT_EQ(read(73, true), -1);  // its number is now one excluded
  EXPECT_EQ(read(71, false), 29);
}

TEST_F(ReadCacheTest, KeptRowsComeInTheOrderAskedWhenItIsAnOrderOfNumbers) {
  database::Transaction call(session());
  ASSERT_EQ(ReadKindsByKind({70, 71, 72}), 3);

  database::ReadCache& kept = *session().KeptReads();
  ReadKey byNumber(NDen());
  byNumber.OneOf(Column("NDenDkbn"), false,
                 {Variant(int16_t{72}), Variant(int16_t{70}), Variant(int16_t{71})});
  byNumber.OrderBy(Column("NDenNumber"), true);
  ado::RecordsetPtr rows = kept.Find(byNumber);
  ASSERT_TRUE(rows);
  std::vector<int32_t> numbers;
  for (rows->MoveFirst(); !rows->IsEOF(); rows->MoveNext())
    numbers.push_back(rows->GetValue("NDenNumber").ToI4());
  EXPECT_EQ(numbers, (std::vector<int32_t>{30, 29, 28}));

  ReadKey unordered(NDen());  // no order: the database's own, which the kept rows do not know
  unordered.OneOf(Column("NDenDkbn"), false,
                  {Variant(int16_t{70}), Variant(int16_t{71}), Variant(int16_t{72})});
  EXPECT_FALSE(kept.Find(unordered));
}

TEST_F(ReadCacheTest, APartOfKeptRowsIsAnsweredFromThemAsTheDatabaseWould) {
  database::Transaction call(session());
  ASSERT_EQ(ReadKindsByKind({70, 71, 72}), 3);
  const database::ReadCache& kept = *session().KeptReads();

  using Op = ReadKey::Op;
  struct Case {
    const char* what;
    std::vector<int16_t> kinds;                    // one: an equality; more: a list
    std::optional<std::pair<Op, int32_t>> number;  // a further condition on NDenNumber
    bool descending;
    std::optional<std::vector<int32_t>> numbers;  // the answer, none when it must be read
  };
  const Case cases[] = {
      {"one of the kinds", {71}, std::nullopt, false, std::vector<int32_t>{29}},
      {"two of them, their own order", {72, 70}, std::nullopt, true, std::vector<int32_t>{28, 30}},
      {"one by a further equality",
       {70, 72},
       std::pair{Op::Equal, 28},
       false,
       std::vector<int32_t>{28}},
      {"a further equality no kept row meets",
       {71},
       std::pair{Op::Equal, 5},
       false,
       std::vector<int32_t>{}},
      {"a kind never read", {73}, std::nullopt, false, std::nullopt},
      {"a list reaching past the kept one", {71, 73}, std::nullopt, false, std::nullopt},
      {"a further condition not an equality", {71}, std::pair{Op::Greater, 0}, false, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ReadKey key(NDen());
    std::vector<Variant> kinds;
    for (const int16_t kind : c.kinds)
      kinds.emplace_back(kind);
    key.OneOf(Column("NDenDkbn"), false, kinds);
    if (c.number)
      key.Compare(Column("NDenNumber"), false, c.number->first, Variant(c.number->second));
    key.OrderBy(Column("NDenDkbn"), c.descending);
    ado::RecordsetPtr rows = kept.Find(key);
    ASSERT_EQ(rows != nullptr, c.numbers.has_value());
    if (!rows)
      continue;
    std::vector<int32_t> numbers;
    for (rows->MoveFirst(); !rows->IsEOF(); rows->MoveNext())
      numbers.push_back(rows->GetValue("NDenNumber").ToI4());
    EXPECT_EQ(numbers, *c.numbers);
  }
}

}  // namespace

namespace {

// A value a transaction derived from rows it read: kept beside them, dropped when one of its
// tables is written, with an undone savepoint and at the transaction's end.
class ReadCacheDerived : public ReadCacheTest {
 protected:
  void Keep(const char* key, std::vector<std::string> tables) {
    session().KeptReads()->KeepDerived(key, std::move(tables), std::make_shared<const int>(7));
  }
  bool Found(const char* key) {
    return session().KeptReads() != nullptr && session().KeptReads()->FindDerived(key) != nullptr;
  }
};

TEST_F(ReadCacheDerived, IsKeptUntilATableItCameFromIsWritten) {
  database::Transaction call(session());
  Keep("series", {"NDen"});
  Keep("users", {"SysUser", "UserAuthority"});
  ASSERT_TRUE(Found("series"));
  EXPECT_EQ(*std::static_pointer_cast<const int>(session().KeptReads()->FindDerived("series")), 7);
  // A write of another table leaves both; a write of one of a value's tables drops that value.
  session().Execute("UPDATE HanTehai SET HanTehaiDenno = 1 WHERE HanTehaiID = 0");
  EXPECT_TRUE(Found("series"));
  EXPECT_TRUE(Found("users"));
  session().Execute(
      "UPDATE UserAuthority SET UserAuthorityRights = 1 WHERE UserAuthorityProgram = 0");
  EXPECT_TRUE(Found("series"));
  EXPECT_FALSE(Found("users"));
  call.Commit();
  EXPECT_FALSE(Found("series"));
}

TEST_F(ReadCacheDerived, GoesWithASavepointUndoneAndIsNeverKeptOutsideATransaction) {
  {
    database::Transaction call(session());
    Keep("series", {"NDen"});
    {
      database::Transaction step(session());
      EXPECT_TRUE(Found("series"));
    }  // rolled back: what was read may have been read after a write it undid
    EXPECT_FALSE(Found("series"));
  }
  EXPECT_EQ(session().KeptReads(), nullptr);
}

}  // namespace
