// Reading arrangement slips: the stored slip with its masters and the lines rebuilt from its
// purchase orders, the words that say whether it may be changed, navigation between slips, the
// refresh of a slip a client holds, and the refusals and reports of the reading class.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ArrangementFixture.h"
#include "platform/components/interfaces/ComponentIds.h"
#include "platform/components/interfaces/MasterInterfaces.h"

namespace {

using namespace hantehai_test;
using namespace nuvhantehai;
using com::HRESULT;

// Stores slips through the write front, reads them back through the reader class and compares
// chosen columns as joined text. Where a test needs a state the front did not produce, it changes
// the stored rows with SQL between the insert and the read. Columns looks at the current row only,
// so the cursor has to be placed before it is called. The table-driven tests run their cases in
// order on one store, so what one case changes stays for the next unless the loop resets it.
class ArrangementRead : public ArrangementTest {
 protected:
  // `columns` of the current row, "|"-joined.
  static std::string Columns(const ado::Recordset& row, const std::vector<std::string>& columns) {
    // The bar is written only once the text holds something, so the first column asked for should
    // be one that has a value. Later empty values show as two bars together, as in "5||全数在庫引当".
    std::string text;
    for (const std::string& column : columns)
      text += (text.empty() ? "" : "|") + Shown(row.GetValue(column));
    return text;
  }
  static std::vector<std::string> FieldNames(const ado::Recordset& rows) {
    // Names are kept in field order, so comparing two lists also catches columns that changed
    // places.
    std::vector<std::string> names;
    for (int32_t i = 0; i < rows.FieldCount(); ++i)
      names.push_back(rows.Field(i).name);
    return names;
  }
};

TEST_F(ArrangementRead, AStoredSlipReadsWithItsMastersAndItsOrdersAsLines) {
  ASSERT_EQ(InsertThroughFront(StandardSlip()), 1);
  const ReadSlip read = ReadBack(1);
  ASSERT_EQ(read.hr, com::S_OK) << LastError();
  EXPECT_EQ(read.right, 3);
  EXPECT_EQ(read.status, 0);
  // The layouts a client makes by name are the ones the server hands out.
  EXPECT_EQ(FieldNames(*read.header), FieldNames(*Layout("HanTehaiResult")));
  EXPECT_EQ(FieldNames(*read.lines), FieldNames(*Layout("HanTehaidNJuchID")));

  ASSERT_EQ(read.header->RecordCount(), 1);
  // The slip has no project, so the empty HanTehaiPj1Code shows as the double bar between W1 and
  // the product name.
  EXPECT_EQ(Columns(*read.header,
                    {"HanTehaiResult", "HanTehaiID", "HanTehaiDenno", "HanTehaiEmployeeCode",
                     "HanTehaiMatch2PersonName", "HanTehaiSoshikiCode", "HanTehaiSoshikiName",
                     "HanTehaiNsmsmScd", "HanTehaiNEmsCode", "HanTehaiPj1Code", "HanTehaiMei"}),
            "0|1|1|E1|山田 太郎|S101|資材部|M601|W1||製品A");
  // The standard slip is sent with three lines but makes two purchase orders. Lines are rebuilt
  // from the orders, so only two come back.
  ASSERT_EQ(read.lines->RecordCount(), 2);
  const std::vector<std::string> lineColumns = {"HanTehaidNJuchID",
                                                "HanTehaidDenno",
                                                "HanTehaidEda",
                                                "HanTehaidNSmsmScd",
                                                "HanTehaidNEmsCode",
                                                "HanTehaidSuryo",
                                                "HanTehaidSuryo2",
                                                "HanTehaidNRmsmRcd",
                                                "HanTehaidMatchPersonLastName",
                                                "HanTehaidMatchPerson1stName",
                                                "HanTehaidUpdateJournalNum"};
  read.lines->MoveFirst();
  // HanTehaidSuryo is the ordered quantity and HanTehaidSuryo2 the required one: 15 of 20 here,
  // and 0 of 5 on the stock line that follows, where the allocation text stands in the supplier's
  // last name column.
  EXPECT_EQ(Columns(*read.lines, lineColumns), "1|7001|0|P501|W1|15|20|S2001|北海|太郎|0");
  read.lines->MoveNext();
  // A line allocated wholly from stock has no supplier.
  EXPECT_EQ(Columns(*read.lines, lineColumns), "2|0|0|P502|W1|0|5||全数在庫引当||0");
}

TEST_F(ArrangementRead, TheWordsSayWhetherTheSlipMayBeChanged) {
  booksSetByHand_ = true;  // orders approved, closed and removed by hand
  // Status values add up: approved gives 8, closed gives 16, both give 24. One order is enough,
  // since the approved case touches only the stock order and the closed case only order 7001.
  // Neither lowers the right from 3, whereas a missing right gives 1 with status 2.
  const struct {
    const char* name;
    std::function<void()> prepare;
    int32_t right;
    int32_t status;
  } cases[] = {
      {"as stored", [] {}, 3, 0},
      {"without the arrangement right", [] { Grant(27, 0); }, 1, 2},
      {"an order approved",
       [] { Execute("UPDATE NJuch SET NJuchCheckDate = 1 WHERE NJuchDenno = 0"); }, 3, 8},
      {"an order closed",
       [] { Execute("UPDATE NJuch SET NJuchCloseDate = 1 WHERE NJuchDenno = 7001"); }, 3, 16},
      {"approved and closed",
       [] { Execute("UPDATE NJuch SET NJuchCheckDate = 1, NJuchCloseDate = 1"); }, 3, 24},
      {"without the purchase orders' change right", [] { Grant(20, 0); }, 1, 2},
      {"an order without its line",
       [] {
         // Removes the stock order's line but leaves its header row, and the slip then reads just
         // as it does without the change right.
         Execute(
             "DELETE FROM NJucd WHERE NJucdNHedID IN (SELECT NJuchID FROM NJuch WHERE "
             "NJuchDenno = 0)");
       },
       1, 2},
      {"no orders", [] { Execute("DELETE FROM NJuch"); }, 3, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case starts from a fresh slip and full rights, because the preparations alter stored
    // rows and withdraw grants that would otherwise carry over into later cases.
    Execute("DELETE FROM HanTehai");
    Execute("DELETE FROM NJuch");
    Execute("DELETE FROM NJucd");
    Grant(27, 3);
    Grant(20, 3);
    // The id is taken from the insert, as it need not be 1 again after earlier slips were deleted.
    const int32_t id = InsertThroughFront(StandardSlip());
    // Runs after the insert, since the SQL needs stored orders and a right withdrawn here must
    // affect the reading alone.
    c.prepare();
    const ReadSlip read = ReadBack(id);
    ASSERT_EQ(read.hr, com::S_OK) << LastError();
    EXPECT_EQ(read.right, c.right);
    EXPECT_EQ(read.status, c.status);
  }
}

TEST_F(ArrangementRead, RefusalsOfTheReader) {
  ASSERT_EQ(InsertThroughFront(StandardSlip()), 1);
  SetServerDword("TranRetryNum", 1);
  // The order of the cases matters. The product changed by the second case is still gone in the
  // third, which shows that a missing component is reported ahead of the product.
  const struct {
    const char* name;
    int32_t id;
    std::function<void()> prepare;
    HRESULT hr;
    const char* text;
  } cases[] = {
      {"a slip not stored", 9, [] {}, HANTEHAI_E_RSCOUNT, "レコードセットの件数が不正です。"},
      {"a product gone", 1,
       [] { Execute("UPDATE NSmsm SET NSmsmZkbn = 1 WHERE NSmsmOldID = 601"); },
       HANTEHAI_E_HEAD_INFO, "一括手配伝票の取得に失敗しました。"},
      {"a component missing", 1, [] {}, HANTEHAI_E_CREATE_IF,
       "インターフェースの取得に失敗しました。"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    c.prepare();
    // Filled only for the missing component case, and destroyed at the end of that pass.
    std::optional<com::ClassOverride> missing;
    if (c.hr == HANTEHAI_E_CREATE_IF) {
      // Answers as COM does for a class that is not registered. The reader turns this into its own
      // HANTEHAI_E_CREATE_IF instead of passing the code on.
      missing.emplace(components::kClsidDepartmentMasterComponent, [](const com::IID&, void** out) {
        *out = nullptr;
        return com::REGDB_E_CLASSNOTREG;
      });
    }
    // The right starts at 7 so that finding it empty afterwards proves the reader cleared it, not
    // merely that it left it alone.
    com::Variant right(int32_t{7}), status, header, lines;
    EXPECT_EQ(Reader()->GetDenpyo(c.id, kKind, &right, &status, &header, &lines), c.hr);
    EXPECT_EQ(LastError(), c.text);
    EXPECT_TRUE(right.IsEmpty());
    EXPECT_TRUE(header.IsEmpty());
  }
}

TEST_F(ArrangementRead, ARefusalNamesItsSourceUnderDebugMessage) {
  SetServerDword("DebugMessage", 1);
  com::Variant right, status, header, lines;
  // No slip has been stored in this test, so id 9 cannot be found.
  EXPECT_EQ(Reader()->GetDenpyo(9, kKind, &right, &status, &header, &lines), HANTEHAI_E_RSCOUNT);
  const std::string text = LastError();
  // rfind from position 0 tests for a prefix. The line number after it is left open, so edits to
  // the reader's source do not break the test.
  EXPECT_EQ(text.rfind("レコードセットの件数が不正です。  file = HanTehaiBase line = ", 0), 0u)
      << text;
}

// An employee reader that fails as a broken component does.
class FailingEmployees : public com::Object<FailingEmployees, components::IEmployeeReader> {
 public:
  HRESULT ReadEmployee(int16_t, int32_t, const std::string&, int32_t, ado::RecordsetPtr&) override {
    // The error description is set before the failing return, so that the caller finds the text
    // belonging to this HRESULT.
    com::SetErrorInfo(com::ErrorInfo{components::kClsidEmployeeReaderComponent, "Employees",
                                     "employee store broken"});
    return com::E_FAIL;
  }
};

TEST_F(ArrangementRead, AComponentsFailureIsLoggedWithTheCallContext) {
  ASSERT_EQ(InsertThroughFront(StandardSlip()), 1);
  // Installed after the insert, so the slip is saved with the real employee reader and only the
  // read meets the failure.
  com::ClassOverride broken(components::kClsidEmployeeReaderComponent,
                            [](const com::IID& iid, void** out) {
                              // QueryInterface takes its own reference for the caller, so the
                              // temporary object may go at the end of the statement.
                              return com::MakeObject<FailingEmployees>()->QueryInterface(iid, out);
                            });
  com::Variant right, status, header, lines;
  // Unlike a component that cannot be created, one that fails in a call has its HRESULT and its
  // text passed on unchanged.
  EXPECT_EQ(Reader()->GetDenpyo(1, kKind, &right, &status, &header, &lines), com::E_FAIL);
  EXPECT_EQ(LastError(), "employee store broken");
  EXPECT_NE(ErrorLog().find("呼び出しユーザーID:tanaka, モジュール名:NUVOHanTehaiR, "
                            "メソッド名:GetDenpyo"),
            std::string::npos)
      << ErrorLog();
}

TEST_F(ArrangementRead, AGoneWarehouseReadsAsTheDefaultAndRefreshesAsEmpty) {
  ASSERT_EQ(InsertThroughFront(StandardSlip()), 1);
  // Read before the warehouse is deleted, so the client's copy still names warehouse 101 when it
  // is refreshed below.
  const ReadSlip stored = ReadBack(1);
  Execute("DELETE FROM NEms WHERE NEmsOldID = 101");
  const ReadSlip read = ReadBack(1);
  ASSERT_EQ(read.hr, com::S_OK);
  // Reading replaces the lost warehouse 101 with the default, id 100 and code 0000.
  EXPECT_EQ(Columns(*read.header, {"HanTehaiNEmsSoOldID", "HanTehaiNEmsCode"}), "100|0000");

  com::Variant header, lines;
  ASSERT_EQ(Wrap()->GetLatestHanTehaiMst(stored.header.get(), stored.lines.get(), &header, &lines),
            com::S_OK)
      << LastError();
  // The refresh keeps the client's id 101 and only empties the code; it does not put in the
  // default as the read does.
  const ado::RecordsetPtr refreshed = ado::Recordset::FromVariant(header);
  EXPECT_EQ(Columns(*refreshed, {"HanTehaiNEmsSoOldID", "HanTehaiNEmsCode", "HanTehaiNsmsmScd"}),
            "101||M601");
  const ado::RecordsetPtr refreshedLines = ado::Recordset::FromVariant(lines);
  ASSERT_EQ(refreshedLines->RecordCount(), 2);
  refreshedLines->MoveFirst();
  // Only the warehouse code is emptied; the product, the supplier and the entered quantity 15
  // stay.
  EXPECT_EQ(Columns(*refreshedLines, {"HanTehaidNSmsmScd", "HanTehaidNEmsCode", "HanTehaidNRmsmRcd",
                                      "HanTehaidSuryo"}),
            "P501||S2001|15");
}

TEST_F(ArrangementRead, ARefreshWithoutLinesLeavesTheLinesEmpty) {
  const ClientSlip slip = Slip(HeaderColumns({{"HanTehaiPj1ID", I4(5)}}), {});
  com::Variant header, lines;
  ASSERT_EQ(Wrap()->GetLatestHanTehaiMst(slip.header.get(), slip.lines.get(), &header, &lines),
            com::S_OK)
      << LastError();
  const ado::RecordsetPtr refreshed = ado::Recordset::FromVariant(header);
  EXPECT_EQ(Columns(*refreshed, {"HanTehaiEmployeeCode", "HanTehaiPj1ID", "HanTehaiPj1Code",
                                 "HanTehaiPj1Name", "HanTehaiNsmsmScd"}),
            "E1|5|PJ5|案件5|M601");
  // The result is an empty variant, not a recordset without rows, so a caller must test for it
  // before converting.
  EXPECT_TRUE(lines.IsEmpty());
}

TEST_F(ArrangementRead, NavigationMovesBetweenTheSlipsOfAKind) {
  // Starts at -1 so that the 0 for an empty store is seen to be written. The date call then
  // answers -1 over that 0.
  int32_t id = -1;
  EXPECT_EQ(Wrap()->GetHanTehaiLastID(kKind, &id), com::S_OK);
  EXPECT_EQ(id, 0);
  EXPECT_EQ(Wrap()->GetHanTehaiLastYmd(kKind, &id), com::S_OK);
  EXPECT_EQ(id, -1);

  for (const int32_t date : {20240510, 20240511, 20240512})
    InsertThroughFront(StandardSlip({{"HanTehaiYmd1", I4(date)}}));
  EXPECT_EQ(Wrap()->GetHanTehaiLastID(kKind, &id), com::S_OK);
  EXPECT_EQ(id, 3);
  EXPECT_EQ(Wrap()->GetHanTehaiLastYmd(kKind, &id), com::S_OK);
  EXPECT_EQ(id, 20240512);

  // An id of 0 stands for no current slip: going back from it finds the last, 3, and going forward
  // starts at the first. An expected 0 means none was found. HanTehaiYmd1T is an upper limit, so
  // going back from 3 with 20240510 passes over slip 2 and gives 1; HanTehaiDennoF is a lower
  // limit, so 2 passes over slip 1.
  const struct {
    const char* name;
    std::vector<Column> conditions;
    bool next;
    int32_t expected;
  } cases[] = {
      {"before the last", {{"HanTehaiID", I4(3)}}, false, 2},
      {"after the first", {{"HanTehaiID", I4(1)}}, true, 2},
      {"after the last", {{"HanTehaiID", I4(3)}}, true, 0},
      {"from the end", {{"HanTehaiID", I4(0)}}, false, 3},
      {"within dates", {{"HanTehaiID", I4(3)}, {"HanTehaiYmd1T", I4(20240510)}}, false, 1},
      {"within numbers", {{"HanTehaiID", I4(0)}, {"HanTehaiDennoF", I4(2)}}, true, 2},
      {"by another user",
       {{"HanTehaiID", I4(0)}, {"HanTehaiInputUserID", Text("suzuki")}},
       true,
       0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const ado::RecordsetPtr conditions = Layout("HanTehaiID");
    Append(*conditions, c.conditions);
    conditions->MoveFirst();
    // Reset so that an expected 0 cannot be a value left by the case before.
    id = -1;
    EXPECT_EQ(c.next ? Wrap()->GetHanTehaiNextID(kKind, conditions.get(), &id)
                     : Wrap()->GetHanTehaiPrevID(kKind, conditions.get(), &id),
              com::S_OK);
    EXPECT_EQ(id, c.expected);
  }
  // A condition the store does not serve is its error, not a wrong answer.
  SetServerDword("TranRetryNum", 1);
  const ado::RecordsetPtr byName = Layout("HanTehaiID");
  Append(*byName, {{"HanTehaiID", I4(0)}, {"HanTehaiMei", Text("製品")}});
  byName->MoveFirst();
  EXPECT_EQ(Wrap()->GetHanTehaiNextID(kKind, byName.get(), &id), com::E_INVALIDARG);
}

}  // namespace
