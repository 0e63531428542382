// Registering whole order slips through the registering class as a client calls it: the stored
// header, lines and stock of each kind, a replacement and its inverse, and failures at each write
// step leaving every table as it was.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "OrderMasters.h"
#include "platform/classes/ClassRegistry.h"
#include "platform/com/Currency.h"
#include "platform/complus/RequestKey.h"
#include "platform/components/interfaces/ComponentIds.h"
#include "platform/components/tables/OrderSlipTableComponent.h"
#include "platform/database/Names.h"

namespace {

using njuc_test::Column;
using njuc_test::Cy;
using njuc_test::I2;
using njuc_test::I4;
using namespace nuvnjucregist;

class OrderRoads : public njuc_test::OrderMastersTest {
 protected:
  // Every row of the tables a registration writes, as text.
  static std::string Snapshot(bool numbering = true) {
    std::string text;
    for (const char* table : {"NJuch", "NJucd", "NZms", "NDen"}) {
      // Without numbering the drawn numbers are left out, for the comparison after an insert and
      // its delete, where the number used up is not expected back.
      if (!numbering && std::string_view(table) == "NDen")
        continue;
      database::Statement rows =
          session().Prepare(std::string("SELECT * FROM ") + table + " ORDER BY 1, 2");
      text += std::string(table) + ":\n";
      while (rows.Step()) {
        for (int i = 0; i < rows.ColumnCount(); ++i) {
          // A stock row's update stamp records when it last changed, not what it holds. (PostgreSQL
          // answers names in lower case.)
          if (database::LowerName(rows.ColumnName(i)) == "nzmsupdatetime")
            continue;
          const com::Variant value = rows.Get(i);
          text += value.IsNull() ? std::string("NULL") : value.ToText();
          text += '|';
        }
        text += '\n';
      }
    }
    return text;
  }
  // Looks only at rows with NZmsNEmsSoOldID 101. A missing stock row and a NULL figure both count
  // as zero, so a slip that moves no stock can be checked against 0 without a row existing.
  static com::Currency Stock(std::string_view column, int32_t product) {
    const com::Variant value =
        Value("SELECT " + std::string(column) + " FROM NZms WHERE NZmsNSmsmOldID = " +
              std::to_string(product) + " AND NZmsNEmsSoOldID = 101");
    return value.IsEmpty() || value.IsNull() ? com::Currency() : value.ToCy();
  }

  // Inserts a slip of `kind` with one goods line per quantity; answers the new NJuchID (0 on
  // failure, with `hr` set).
  int32_t InsertSlip(int16_t kind, const std::vector<int64_t>& quantities,
                     std::vector<Column> header = {}, std::vector<Column> line = {}) {
    std::vector<std::vector<Column>> lines;
    for (const int64_t quantity : quantities) {
      std::vector<Column> columns = {{"NJucdSuryo", Cy(quantity)},
                                     {"NJucdTanka", Cy(100)},
                                     {"NJucdKingaku", Cy(quantity * 100)}};
      // The caller's extra columns go into each line, for instance product 599 for a slip with an
      // unknown product.
      Merge(columns, line);
      lines.push_back(std::move(columns));
    }
    const ado::RecordsetPtr head = ClientHeader(kind, std::move(header));
    const ado::RecordsetPtr details = ClientLines(kind, lines);
    com::IDispatch* stored = nullptr;
    hr_ = Regist()->InsertNDenpyo(kind, head.get(), details.get(), 0, "P5240", 0, "", &stored);
    // Checked before the answer is used, since a refused insert hands out no recordset to read the
    // id from.
    if (com::FAILED(hr_))
      return 0;
    const ado::RecordsetPtr result(static_cast<ado::Recordset*>(stored));
    result->MoveFirst();
    return result->GetValue("NJuchID").ToI4();
  }

  // Result of the latest InsertSlip, whose return value is taken up by the id; tests read it
  // before their next insert.
  com::HRESULT hr_ = com::S_OK;
};

TEST_F(OrderRoads, InsertStoresHeaderLinesAndStock) {
  struct Case {
    const char* name;
    int16_t kind;
    int16_t orderApproval;  // CompLastDenApproveModeJucyu
    int16_t storedKind;
    // 0 while the slip awaits approval, 1 once it counts in stock.
    int16_t conditionClass;
    const char* stockColumn;
    int64_t stock;  // of product 501 after the slip (10 + 5 ordered)
  };
  const std::vector<Case> cases = {
      {"order received awaiting approval counts no stock", 80, 1, 80, 0, "NZmsJzan", 0},
      {"order received without approval promises stock", 80, 0, 80, 1, "NZmsJzan", 15},
      {"purchase order is on order", 85, 0, 85, 1, "NZmsHzan", 15},
      {"second purchase kind is stored as 85", 86, 0, 85, 1, "NZmsHzan", 15},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The cases use the same product and their figures would add up: both purchase rows count into
    // NZmsHzan and would give 30 instead of 15. The slips stay, as the number checks after the
    // loop need them all.
    session().Prepare("DELETE FROM NZms").Execute();
    session()
        .Prepare("UPDATE CompLast SET CompLastDenApproveModeJucyu = ?")
        .Bind(1, I2(c.orderApproval))
        .Execute();
    const int32_t id = InsertSlip(c.kind, {10, 5});
    ASSERT_EQ(hr_, com::S_OK) << LastError();
    const std::string where = " FROM NJuch WHERE NJuchID = " + std::to_string(id);
    EXPECT_EQ(Value("SELECT NJuchDkbn" + where).ToI4(), c.storedKind);
    EXPECT_EQ(Value("SELECT NJuchConditionClass" + where).ToI4(), c.conditionClass);
    EXPECT_EQ(Value("SELECT NJuchInputUserID" + where).ToText(), "tanaka");
    // 0 means not approved; later tests put a date here to make a slip approved.
    EXPECT_EQ(Value("SELECT NJuchCheckDate" + where).ToI4(), 0);
    const std::string lines = " FROM NJucd WHERE NJucdNHedID = " + std::to_string(id);
    EXPECT_EQ(Value("SELECT COUNT(*)" + lines).ToI4(), 2);
    EXPECT_EQ(Value("SELECT COUNT(*)" + lines + " AND NJucdDkbn = " + std::to_string(c.storedKind))
                  .ToI4(),
              2);
    // Two lines numbered 0 and 1 add up to 1.
    EXPECT_EQ(Value("SELECT SUM(NJucdEda)" + lines).ToI4(), 1);
    // Nothing is delivered yet, so the line of 5 at 100 is open for its whole 500.
    EXPECT_EQ(Value("SELECT NJucdZan" + lines + " AND NJucdEda = 1").ToCy(),
              com::Currency::Int(500));
    EXPECT_EQ(Stock(c.stockColumn, 501), com::Currency::Int(c.stock));
  }
  // Each kind numbers on its own: two order-received slips, two purchase orders (86 draws none).
  EXPECT_EQ(Value("SELECT MAX(NJuchDenno) FROM NJuch WHERE NJuchDkbn = 80").ToI4(), 2);
  // Both purchase slips are stored under 85, and only the one sent as 86 has number 0.
  EXPECT_EQ(Value("SELECT COUNT(*) FROM NJuch WHERE NJuchDkbn = 85 AND NJuchDenno = 0").ToI4(), 1);
}

TEST_F(OrderRoads, UpdateReplacesLinesAndItsInverseRestoresTheStock) {
  const int32_t id = InsertSlip(85, {10, 5});
  ASSERT_EQ(hr_, com::S_OK) << LastError();
  const com::Currency before = Stock("NZmsHzan", 501);
  ASSERT_EQ(before, com::Currency::Int(15));
  // Looks up the id a line number has at the moment of the call. Updates change the lines, so the
  // ids of the original two are fetched before the first update.
  const auto lineId = [&](int eda) {
    return Value("SELECT NJucdID FROM NJucd WHERE NJucdNHedID = " + std::to_string(id) +
                 " AND NJucdEda = " + std::to_string(eda))
        .ToI4();
  };
  const int32_t first = lineId(0);
  const int32_t second = lineId(1);
  const int32_t denno =
      Value("SELECT NJuchDenno FROM NJuch WHERE NJuchID = " + std::to_string(id)).ToI4();

  // The lines sent are the whole new content of the slip: one with a stored NJucdID changes that
  // row, one without is added, and a stored row that is not sent is deleted.
  const auto update = [&](const std::vector<std::vector<Column>>& lines) {
    const ado::RecordsetPtr head =
        ClientHeader(85, {{"NJuchID", I4(id)}, {"NJuchDenno", I4(denno)}});
    const ado::RecordsetPtr details = ClientLines(85, lines);
    return Regist()->UpdateNDenpyo(id, 85, head.get(), details.get(), "P5240", 0, "");
  };
  // The first line changed to 7, the second dropped, a new line of 3 delivered in full.
  ASSERT_EQ(update({{{"NJucdID", I4(first)}, {"NJucdSuryo", Cy(7)}, {"NJucdTanka", Cy(100)}},
                    {{"NJucdSuryo", Cy(3)}, {"NJucdRuikei", Cy(3)}, {"NJucdTanka", Cy(100)}}}),
            com::S_OK)
      << LastError();
  const std::string lines = " FROM NJucd WHERE NJucdNHedID = " + std::to_string(id);
  EXPECT_EQ(Value("SELECT COUNT(*)" + lines).ToI4(), 2);
  // The changed line keeps its row and id rather than being deleted and added anew.
  EXPECT_EQ(Value("SELECT NJucdSuryo" + lines + " AND NJucdID = " + std::to_string(first)).ToCy(),
            com::Currency::Int(7));
  EXPECT_EQ(Value("SELECT COUNT(*)" + lines + " AND NJucdID = " + std::to_string(second)).ToI4(),
            0);
  EXPECT_EQ(Value("SELECT NJuchDenku FROM NJuch WHERE NJuchID = " + std::to_string(id)).ToI4(), 0);
  // 7 + 3 = 10: the line delivered in full counts here with its ordered quantity as well.
  EXPECT_EQ(Stock("NZmsHzan", 501), com::Currency::Int(10));

  // Back to the slip as inserted: the stock is as before.
  const int32_t added = lineId(1);
  // The original second row is gone, so the 3-piece line becomes the 5-piece one. Quantities go
  // from 7 to 10 and from 3 to 5, which brings the figure back from 10 to 15.
  ASSERT_EQ(update({{{"NJucdID", I4(first)},
                     {"NJucdSuryo", Cy(10)},
                     {"NJucdTanka", Cy(100)},
                     {"NJucdKingaku", Cy(1000)}},
                    {{"NJucdID", I4(added)},
                     {"NJucdSuryo", Cy(5)},
                     {"NJucdTanka", Cy(100)},
                     {"NJucdKingaku", Cy(500)}}}),
            com::S_OK)
      << LastError();
  EXPECT_EQ(Stock("NZmsHzan", 501), before);
  // This line is now sent without NJucdRuikei, so it no longer counts as delivered and is open for
  // 5 x 100.
  EXPECT_EQ(Value("SELECT NJucdZan" + lines + " AND NJucdEda = 1").ToCy(), com::Currency::Int(500));
}

// A slip its caller named by a registration key is stored once, the key beside the slip's id:
// the same key again is refused with nothing written; a call without a key stores what it is
// sent, as before.
TEST_F(OrderRoads, ASlipWhoseKeyIsStoredAlreadyIsRefusedAndNoKeyStoresAsBefore) {
  const auto slips = [] { return Value("SELECT COUNT(*) FROM NJuch").ToI4(); };
  const auto keys = [] { return Value("SELECT COUNT(*) FROM RegistKey").ToI4(); };
  {
    // The key holds for the calls made while this object lives. The closing brace ends it, so the
    // later insert runs without one.
    const complus::RequestKey key("{3C7E2F1A-9B4D-4E6A-8F21-0D5C7B9E1A42}");
    const int32_t id = InsertSlip(85, {3});
    ASSERT_NE(id, 0) << LastError();
    EXPECT_EQ(Value("SELECT RegistKeySlipID FROM RegistKey").ToI4(), id);
    EXPECT_EQ(InsertSlip(85, {3}), 0);
    // A slip number used twice gives the same code; only the message tells the two cases apart.
    EXPECT_EQ(hr_, NJUCREG_E_REPETITION_KEY);
    EXPECT_EQ(LastError(), "この伝票は登録済みです。");
  }
  EXPECT_EQ(slips(), 1);
  EXPECT_EQ(keys(), 1);
  // The same content as before, accepted because no key marks it as a repetition.
  ASSERT_NE(InsertSlip(85, {3}), 0) << LastError();
  EXPECT_EQ(slips(), 2);
  EXPECT_EQ(keys(), 1);
}

TEST_F(OrderRoads, SlipsWithoutRowsAreRefusedBeforeAnythingRuns) {
  const ado::RecordsetPtr head = ClientHeader(80, {});
  const ado::RecordsetPtr noLines = ClientLines(80, {});
  com::IDispatch* result = nullptr;
  auto regist = Regist();
  EXPECT_EQ(regist->InsertNDenpyo(80, head.get(), noLines.get(), 0, "J5240", 0, "", &result),
            NJUCREG_E_RSCOUNT);
  EXPECT_EQ(LastError(), "レコードセットにレコードがありません。");
  EXPECT_EQ(result, nullptr);
  EXPECT_EQ(regist->InsertNDenpyo(80, nullptr, nullptr, 0, "J5240", 0, "", &result),
            NJUCREG_E_RSCOUNT);
  // No slip was inserted in this test, yet the answer is about the rows: they are checked before
  // the slip is looked up.
  EXPECT_EQ(regist->UpdateNDenpyo(1, 80, head.get(), nullptr, "J5240", 0, ""), NJUCREG_E_RSCOUNT);
  // The lines are empty here too, so kind 81 is turned down before the rows are counted.
  EXPECT_EQ(regist->InsertNDenpyo(81, head.get(), noLines.get(), 0, "J5240", 0, "", &result),
            com::E_INVALIDARG);
  // No number was drawn for any of the refused calls.
  EXPECT_EQ(Value("SELECT COUNT(*) FROM NDen").ToI4(), 0);
}

TEST_F(OrderRoads, RefusedUpdatesWriteNothing) {
  const int32_t id = InsertSlip(85, {10});
  ASSERT_EQ(hr_, com::S_OK) << LastError();
  struct Case {
    const char* name;
    const char* change;  // SQL run before the update
    int32_t slipId;
    std::vector<Column> header;
    com::HRESULT hr;
    const char* text;
  };
  // The rows must stay in this order, as the changes are not undone between them: the closed row
  // clears the approval date and the last row clears the closing date, so that only its own reason
  // for refusal is left. The last row changes the date of the stored slip, not of the header sent.
  const std::vector<Case> cases = {
      {"unknown slip", "", 999, {}, NJUCREG_E_HEAD_INFO, "対象の伝票は既に削除されています。"},
      {"approved slip",
       "UPDATE NJuch SET NJuchCheckDate = 20240511",
       id,
       {},
       NJUCREG_E_HEAD_INFO,
       "承認済みの伝票のため削除、修正はできません。"},
      {"closed slip",
       "UPDATE NJuch SET NJuchCheckDate = 0, NJuchCloseDate = 20240511",
       id,
       {},
       NJUCREG_E_HEAD_INFO,
       "取消済みの伝票のため削除、修正はできません。"},
      {"stored slip dated before the introduction",
       "UPDATE NJuch SET NJuchCloseDate = 0, NJuchYmd1 = 20240301",
       id,
       {},
       NJUCREG_E_INVALID_DATE,
       "伝票日付が過去領域を指しています。"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (*c.change != '\0')
      session().Prepare(c.change).Execute();
    // Taken after the change, so only the update's own effect is compared.
    const std::string before = Snapshot();
    const ado::RecordsetPtr head = ClientHeader(85, {{"NJuchID", I4(c.slipId)}});
    const ado::RecordsetPtr details = ClientLines(85, {{{"NJucdSuryo", Cy(1)}}});
    EXPECT_EQ(Regist()->UpdateNDenpyo(c.slipId, 85, head.get(), details.get(), "P5240", 0, ""),
              c.hr);
    EXPECT_EQ(LastError(), c.text);
    EXPECT_EQ(Snapshot(), before);
  }
}

TEST_F(OrderRoads, FailedInsertLeavesTheDatabaseAsItWas) {
  ASSERT_NE(InsertSlip(85, {4}), 0) << LastError();  // something stored to be kept
  // The order slip table component's creations on the way: 1 the header write, 2 the line
  // write; the stock component is created after both.
  struct Case {
    const char* name;
    std::vector<Column> header;
    std::vector<Column> line;
    int failingTableCreation;  // 0: none
    bool stockMissing;
    com::HRESULT hr;
  };
  const std::vector<Case> cases = {
      {"slip dated before the introduction",
       {{"NJuchYmd1", I4(20240301)}},
       {},
       0,
       false,
       NJUCREG_E_INVALID_DATE},
      {"unknown product", {}, {{"NJucdNSmsmOldID", I4(599)}}, 0, false, NJUCREG_E_MST_NOT_EXIST},
      {"header write fails after the number was drawn", {}, {}, 1, false, NJUCREG_E_CREATE_IF},
      {"line write fails after the header's", {}, {}, 2, false, NJUCREG_E_CREATE_IF},
      {"stock table unreachable after both writes", {}, {}, 0, true, NJUCREG_E_CREATE_IF},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Starts again for each case, because failingTableCreation counts from 1 within one insert.
    // With 0 no creation fails, as the count is already 1 at the first.
    int creations = 0;
    // Stands in for the table component until the end of the iteration: it refuses the chosen
    // creation and otherwise hands out a real component.
    com::ClassOverride tables(
        components::kClsidOrderSlipTableComponent, [&](const com::IID& iid, void** out) {
          if (++creations == c.failingTableCreation) {
            *out = nullptr;
            return com::REGDB_E_CLASSNOTREG;
          }
          // QueryInterface gives the caller a reference of its own, which keeps the component
          // alive after the temporary pointer is gone.
          return com::MakeObject<components::OrderSlipTableComponent>()->QueryInterface(iid, out);
        });
    // Optional, so the override exists only in the case that wants it and still lasts through the
    // insert; a plain object inside the if block would end with the block.
    std::optional<com::ClassOverride> missing;
    if (c.stockMissing) {
      missing.emplace(components::kClsidStockBalanceComponent, [](const com::IID&, void** out) {
        *out = nullptr;
        return com::REGDB_E_CLASSNOTREG;
      });
    }
    // Includes NDen, so the number drawn before a failing header write must be given back as well.
    const std::string before = Snapshot();
    EXPECT_EQ(InsertSlip(85, {10}, c.header, c.line), 0);
    EXPECT_EQ(hr_, c.hr);
    EXPECT_EQ(Snapshot(), before);
  }
}

TEST_F(OrderRoads, InsertThenDeleteLeavesTheSlipAndStockTablesAsBefore) {
  // An insert adds a stock row where none exists. With a row of zeros in place beforehand, the
  // delete only has to bring the figures back to 0 for the texts to match.
  Insert("NZms", {{"NZmsNSmsmOldID", I4(501)},
                  {"NZmsNEmsSoOldID", I4(101)},
                  {"NZmsHzan", Cy(0)},
                  {"NZmsJzan", Cy(0)}});
  // With approval on, an order received would move no stock and the delete would have nothing to
  // take back.
  session().Prepare("UPDATE CompLast SET CompLastDenApproveModeJucyu = 0").Execute();
  struct Case {
    const char* name;
    int16_t kind;
    const char* method;
  };
  const std::vector<Case> cases = {{"order received", 80, "DeleteNDenpyo"},
                                   {"purchase order", 85, "DeleteNDenpyo2"},
                                   {"second purchase kind", 86, "DeleteNDenpyo3"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string before = Snapshot(false);
    const int32_t id = InsertSlip(c.kind, {10, 5});
    ASSERT_EQ(hr_, com::S_OK) << LastError();
    // Shows that the insert did change something; otherwise the comparison after the delete would
    // pass without proving anything.
    EXPECT_NE(Snapshot(false), before);
    auto regist = Regist();
    // Held as a string so that == compares the text, not pointers.
    const std::string method = c.method;
    // DeleteNDenpyo2 and DeleteNDenpyo3 take one and two flags more; 0 lifts no guard.
    const com::HRESULT hr =
        method == "DeleteNDenpyo"    ? regist->DeleteNDenpyo(id, c.kind, "P5240", 0, "")
        : method == "DeleteNDenpyo2" ? regist->DeleteNDenpyo2(id, c.kind, "P5240", 0, "", 0)
                                     : regist->DeleteNDenpyo3(id, c.kind, "P5240", 0, "", 0, 0);
    EXPECT_EQ(hr, com::S_OK) << LastError();
    EXPECT_EQ(Snapshot(false), before);
  }
}

// A purchase order made from an estimate keeps, in the stock table's arrangement figures, the
// estimate's quantities it has not ordered (NZmsZai2) beside what it orders (NZmsHzan2); its
// delete takes them back, and so does the delete of the order once closed.
TEST_F(OrderRoads, PurchaseOrderFromAnEstimateMovesTheArrangementFiguresUntilItsDelete) {
  Insert("NZms", {{"NZmsNSmsmOldID", I4(501)},
                  {"NZmsNEmsSoOldID", I4(101)},
                  {"NZmsZai2", Cy(0)},
                  {"NZmsHzan2", Cy(0)}});
  session().Prepare("UPDATE CompLast SET CompLastDenApproveModeJucyu = 0").Execute();
  const auto figures = [] {
    return Stock("NZmsZai2", 501).ToText() + "|" + Stock("NZmsHzan2", 501).ToText();
  };
  for (const bool closed : {false, true}) {
    SCOPED_TRACE(closed ? "closed" : "open");
    const std::string before = figures();
    // Both lines carry an estimate quantity of 12, so what is not ordered is (12 - 10) + (12 - 5)
    // = 9, and what is ordered is 10 + 5 = 15.
    const int32_t id =
        InsertSlip(85, {10, 5}, {{"NJuchNMithID", I4(9)}}, {{"NJucdSuryo2", Cy(12)}});
    ASSERT_EQ(hr_, com::S_OK) << LastError();
    EXPECT_EQ(figures(), "9|15");
    // Closing moves the 15 ordered back to the open side: 9 + 15 = 24, with 0 on order.
    if (closed) {
      // tanaka may close purchase orders (program 20).
      Insert("UserAuthority", {{"UserAuthorityUserID", com::Variant("tanaka")},
                               {"UserAuthorityProgram", I4(20)},
                               {"UserAuthorityRights", I4(7)}});
      com::IDispatch* answer = nullptr;
      ASSERT_EQ(Regist()->CloseDenpyo("", 85, -1, id, com::Variant(0.0), "tanaka", "PC", "P5240", 0,
                                      &answer),
                com::S_OK)
          << LastError();
      const ado::RecordsetPtr closing(static_cast<ado::Recordset*>(answer));
      closing->MoveFirst();
      // CloseDenpyo also reports its outcome in the recordset it answers, so the text is checked
      // besides the result code.
      EXPECT_EQ(closing->GetValue("Message").ToText(), "取消しました。");
      // Closed, the order gives back what it ordered: the estimate's whole quantities are open.
      EXPECT_EQ(figures(), "24|0");
    }
    // The first -1 lets an approved slip be deleted, the second a closed one; the closed round
    // needs the second.
    EXPECT_EQ(Regist()->DeleteNDenpyo3(id, 85, "P5240", 0, "", -1, -1), com::S_OK) << LastError();
    EXPECT_EQ(figures(), before);
  }
}

// One slip is taken through its states in turn: approved, then closed as well, then referenced by
// purchase slips, and at last free to be deleted.
TEST_F(OrderRoads, DeletionGuards) {
  const int32_t id = InsertSlip(85, {10});
  ASSERT_EQ(hr_, com::S_OK) << LastError();
  auto regist = Regist();
  session().Prepare("UPDATE NJuch SET NJuchCheckDate = 20240511").Execute();
  std::string before = Snapshot();
  EXPECT_EQ(regist->DeleteNDenpyo(id, 85, "P5240", 0, ""), NJUCREG_E_HEAD_INFO);
  EXPECT_EQ(LastError(), "承認済みの伝票のため削除、修正はできません。");
  // The second flag alone does not help: it concerns closed slips, and this one is approved.
  EXPECT_EQ(regist->DeleteNDenpyo3(id, 85, "P5240", 0, "", 0, -1), NJUCREG_E_HEAD_INFO);
  session().Prepare("UPDATE NJuch SET NJuchCloseDate = 20240512").Execute();
  before = Snapshot();
  // The flag gets past the approval, which is still set, and the closing is what refuses.
  EXPECT_EQ(regist->DeleteNDenpyo2(id, 85, "P5240", 0, "", -1), NJUCREG_E_HEAD_INFO);
  EXPECT_EQ(LastError(), "取消済みの伝票のため削除、修正はできません。");
  EXPECT_EQ(Snapshot(), before);

  // Twelve unreflected purchase slips made from it: ten numbers listed; reflected, they are listed
  // as such; retired ones do not count.
  for (int number = 1; number <= 12; ++number) {
    // NDfhNJuchID links a purchase slip to the order, and NDfhConditionClass decides how it
    // counts: 0 unreflected, 1 reflected, 9 retired.
    Insert("NDfh", {{"NDfhID", I4(number)},
                    {"NDfhDkbn", I2(10)},
                    {"NDfhNJuchID", I4(id)},
                    {"NDfhDenno", I4(number)},
                    {"NDfhConditionClass", I2(0)}});
  }
  // Both flags are set, so approval and closing no longer stop the delete and the references are
  // reached. Kind 86 is accepted for a slip stored as 85.
  EXPECT_EQ(regist->DeleteNDenpyo3(id, 86, "P5240", 0, "", -1, -1), NJUCREG_E_RSCOUNT);
  // Of the twelve numbers ten are listed, and the ellipsis stands for the rest.
  EXPECT_EQ(LastError(),
            "未反映仕入伝票で参照されている発注伝票の削除はできません。\n仕入伝票番号"
            "1,2,3,4,5,6,7,8,9,10…");
  EXPECT_EQ(Snapshot(), before);
  session().Prepare("UPDATE NDfh SET NDfhConditionClass = 1").Execute();
  EXPECT_EQ(regist->DeleteNDenpyo3(id, 85, "P5240", 0, "", -1, -1), NJUCREG_E_RSCOUNT);
  EXPECT_EQ(LastError(),
            "仕入伝票で参照されている発注伝票の削除はできません。\n仕入伝票番号"
            "1,2,3,4,5,6,7,8,9,10…");
  EXPECT_EQ(Snapshot(), before);
  session().Prepare("UPDATE NDfh SET NDfhConditionClass = 9").Execute();
  EXPECT_EQ(regist->DeleteNDenpyo3(id, 85, "P5240", 0, "", -1, -1), com::S_OK) << LastError();
  EXPECT_EQ(Value("SELECT COUNT(*) FROM NJucd").ToI4(), 0);
  EXPECT_EQ(regist->DeleteNDenpyo(id, 85, "P5240", 0, ""), NJUCREG_E_HEAD_INFO);
  EXPECT_EQ(LastError(), "対象の伝票は既に削除されています。");
}

}  // namespace
