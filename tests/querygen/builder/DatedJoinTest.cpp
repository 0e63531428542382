#include <gtest/gtest.h>

#include <string>

#include "platform/com/HResult.h"
#include "querygen/builder/QCraftman.h"

namespace {

using qgen::CQCraftman;

constexpr int32_t kDatedJoinDate = 20240401;

struct DatedJoinRow {
  const char* name;
  int32_t kind;
  const char* table;
  const char* alias;
  const char* otherPrefix;
  const char* otherColumn;
  int32_t date;
  std::string expected;
};

TEST(DatedJoin, AddJoinWritesKeywordAndJoin) {
  const DatedJoinRow rows[] = {
      {"customer", 0, "NTmsm", "NTMSM", "NDFH", "NDfhLink1OldID", kDatedJoinDate,
       "INNER JOIN NTmsm NTMSM ON  ( NTMSM.NTmsmOldID = NDFH.NDfhLink1OldID ) AND ( "
       "NTMSM.NTmsmStartDate <= 20240401 AND 20240401 < NTMSM.NTmsmEndDate ) "},
      {"empty other prefix", 0, "NEms", "Kbn1", "", "NTmsmNEmsT1OldID", kDatedJoinDate,
       "INNER JOIN NEms Kbn1 ON  ( Kbn1.NEmsOldID = NTmsmNEmsT1OldID ) AND ( Kbn1.NEmsStartDate "
       "<= 20240401 AND 20240401 < Kbn1.NEmsEndDate ) "},
      {"stock carry", 1, "NZkur", "Kuri", "Zaiko", "ignored", kDatedJoinDate,
       "LEFT OUTER JOIN NZKur Kuri ON  ( Kuri.NZKurNSmsmOldID = Zaiko.NZmsNSmsmOldID ) AND ( "
       "Kuri.NZkurNEmsSoOldID = Zaiko.NZmsNEmsSoOldID ) "},
      {"stock", 2, "NZms", "Z", "S", "ignored", kDatedJoinDate,
       "RIGHT OUTER JOIN NZms Z ON  ( Z.NZmsNEmsSoOldID = S.NSmsmNEmsSoOldID ) AND ( "
       "Z.NZmsNSmsmOldID = S.NSmsmOldID ) "},
      {"customer auxiliary", 3, "NTMS_HOJO1", "H1", "M", "", kDatedJoinDate,
       "FULL JOIN Hojo1 H1 ON  ( H1.Hojo1H1GroupCode = M.NTmsmGroupCode ) AND ( "
       "H1.Hojo1MasterOldID = M.NTmsmOldID ) "},
      {"supplier auxiliary", 4, "NRMS_HOJO1", "H1", "M", "", kDatedJoinDate,
       "CROSS JOIN Hojo1 H1 ON  ( H1.Hojo1H1GroupCode = M.NRmsmGroupCode ) AND ( "
       "H1.Hojo1MasterOldID = M.NRmsmOldID ) "},
      {"product auxiliary", 0, "Hojo2", "H2", "P", "", kDatedJoinDate,
       "INNER JOIN Hojo2 H2 ON  ( H2.Hojo2H2GroupCode = P.NSmsmGroupCode ) AND ( "
       "H2.Hojo2MasterOldID = P.NSmsmOldID ) "},
      {"staff entry hangs on its employee", 0, "SEEntry", "SEENTRY", "MST", "NTmsmEmployeeOldID",
       kDatedJoinDate,
       "INNER JOIN SEEntry SEENTRY ON  ( SEENTRY.SEEntryEmployeeOldID = MST.NTmsmEmployeeOldID ) "
       "AND ( SEENTRY.SEEntryStartDate <= 20240401 AND 20240401 < SEENTRY.SEEntryEndDate ) "},
      {"table as other prefix", 0, "Soshiki", "SOSHIKI", "SEEntry", "SEEntrySoshikiOldID",
       kDatedJoinDate,
       "INNER JOIN Soshiki SOSHIKI ON  ( SOSHIKI.SoshikiOldID = SEEntry.SEEntrySoshikiOldID ) AND "
       "( SOSHIKI.SoshikiStartDate <= 20240401 AND 20240401 < SOSHIKI.SoshikiEndDate ) "},
      {"empty alias", 0, "NSmsm", "", "D", "NDfNSmsmOldID", kDatedJoinDate,
       "INNER JOIN NSmsm  ON  ( NSmsmOldID = D.NDfNSmsmOldID ) AND ( NSmsmStartDate <= 20240401 "
       "AND 20240401 < NSmsmEndDate ) "},
      {"negative date keeps its sign", 0, "Match", "M", "H", "Hojo1MatchOldID", -5,
       "INNER JOIN Match M ON  ( M.MatchOldID = H.Hojo1MatchOldID ) AND ( M.MatchStartDate <= -5 "
       "AND -5 < M.MatchEndDate ) "},
      {"employee object", 1, "Object", "O", "H", "Hojo2ObjectOldID", kDatedJoinDate,
       "LEFT OUTER JOIN Object O ON  ( O.ObjectOldID = H.Hojo2ObjectOldID ) AND ( "
       "O.ObjectStartDate <= 20240401 AND 20240401 < O.ObjectEndDate ) "},
  };
  for (const DatedJoinRow& row : rows) {
    SCOPED_TRACE(row.name);
    CQCraftman q;
    q.SetStdDate(row.date);
    q.AddJoin(row.kind, row.table, row.alias, row.otherPrefix, row.otherColumn);
    EXPECT_EQ(q.GetText(), row.expected);
  }
}

TEST(DatedJoin, RefusesJoinsThatWouldNotBeTsql) {
  CQCraftman q;
  q.SetStdDate(kDatedJoinDate);
  q.Append("SELECT * FROM NDfh NDFH ");
  // A join without its keyword, or a master without its columns, is not T-SQL: refused, and the
  // text stays as it was.
  for (const int32_t kind : {5, 7, -1}) {
    SCOPED_TRACE(kind);
    try {
      q.AddJoin(kind, "NTmsm", "NTMSM", "NDFH", "NDfhLink1OldID");
      ADD_FAILURE() << "accepted join kind " << kind;
    } catch (const com::ComError& e) {
      EXPECT_EQ(e.hr(), com::E_INVALIDARG);
    }
  }
  for (const char* table : {"nzkur", "NTMSM", "Pj", ""}) {
    SCOPED_TRACE(table);
    EXPECT_THROW(q.AddJoin(0, table, "X", "NDFH", "Col"), com::ComError);
    EXPECT_THROW(q.MakeDatedJoin(table, "X", "NDFH", "Col"), com::ComError);
  }
  EXPECT_EQ(q.GetText(), "SELECT * FROM NDfh NDFH ");
}

TEST(KeyColumnMap, MapsKeyKindsToMasterColumns) {
  struct Row {
    int16_t key;
    const char* code;
    const char* id;
    const char* oldId;
  };
  const Row rows[] = {
      {0, "SoshikiCode", "SoshikiID", "SoshikiOldID"},
      {3, "SoshikiCode", "SoshikiID", "SoshikiOldID"},
      {1, "EmployeeCode", "EmployeeID", "EmployeeOldID"},
      {4, "EmployeeCode", "EmployeeID", "EmployeeOldID"},
      {5, "NEmsCode", "NEmsID", "NEmsOldID"},
      {10, "NEmsCode", "NEmsID", "NEmsOldID"},
      {13, "NEmsCode", "NEmsID", "NEmsOldID"},
      {15, "NEmsCode", "NEmsID", "NEmsOldID"},
      {34, "NEmsCode", "NEmsID", "NEmsOldID"},
      {35, "NEmsCode", "NEmsID", "NEmsOldID"},
      {16, "NRmsmRcd", "NRmsmRcdID", "NRmsmOldID"},
      {18, "NRmsmRcd", "NRmsmRcdID", "NRmsmOldID"},
      {17, "NTmsmTcd", "NTmsmTcdID", "NTmsmOldID"},
      {28, "NTmsmTcd", "NTmsmTcdID", "NTmsmOldID"},
      {36, "NTmsmTcd", "NTmsmTcdID", "NTmsmOldID"},
      // The OCD master and the product group have an ID column too, so that a query asking
      // for it gets a column rather than a dangling alias.
      {53, "NTmsmTcd", "NTmsmTcdID", "NTmsmOldID"},
      {54, "H2GroupCode", "NULL", "NULL"},
      {20, "NSmsmScd", "NSmsmID", "NSmsmOldID"},
      {21, "NULL", "NULL", "NULL"},
      {44, "PjCode", "PjID", "PjID"},
      {46, "PjCode", "PjID", "PjID"},
      {2, "", "", ""},
      {14, "", "", ""},
      {47, "", "", ""},
      {55, "", "", ""},
      {-1, "", "", ""},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.key);
    EXPECT_EQ(CQCraftman::KeyCodeColumn(row.key), row.code);
    EXPECT_EQ(CQCraftman::KeyIdColumn(row.key), row.id);
    EXPECT_EQ(CQCraftman::KeyOldIdColumn(row.key), row.oldId);
  }
}

}  // namespace
