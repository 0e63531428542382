// Registering an arrangement slip through the front: the HanTehai row, the numbering row and one
// purchase order per line with a required quantity, all in one call; every refusal leaves every
// table as it was.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "ArrangementFixture.h"
#include "platform/components/interfaces/ComponentIds.h"
#include "platform/components/interfaces/ServiceInterfaces.h"

namespace {

using namespace hantehai_test;
using namespace nuvhantehai;
using com::HRESULT;

class ArrangementInsert : public ArrangementTest {};

TEST_F(ArrangementInsert, WritesTheHeaderTheNumberAndAPurchaseOrderPerRequiredLine) {
  const int32_t id = InsertThroughFront(StandardSlip());
  ASSERT_EQ(id, 1);
  // Number 1 from the series; texts without their trailing blanks; the caller and today; no
  // approval.
  EXPECT_EQ(Rows("HanTehai", "HanTehaiID"),
            std::vector<std::string>{"1|86|20240510|20240531|1|1|101|0|0|0|601|製品A|0|101|10|台|"
                                     "0|20240520|tanaka|2024/05/20 09:00:00|P5240|0|0||0|0|0|0|"
                                     "0|0|0|0|0|0|||"});
  EXPECT_EQ(SeriesNumber(), 1);
  // Two purchase orders (the line of required quantity 0 has none), kind 85, naming the slip.
  EXPECT_EQ(Rows("NJuch", "NJuchID",
                 "NJuchDkbn = 85 AND NJuchNMithID = 1 AND NJuchKamoku = 3 AND NJuchTanOldID = 1 "
                 "AND NJuchBmnOldID = 101 AND NJuchYmd1 = 20240510 AND NJuchYmd2 = 20240525")
                .size(),
            2u);
  const auto order = [](int32_t id, const std::string& column) {
    return Shown(Value("SELECT " + column + " FROM NJuch WHERE NJuchID = " + std::to_string(id)));
  };
  const auto line = [](int32_t id, const std::string& column) {
    return Shown(
        Value("SELECT " + column + " FROM NJucd WHERE NJucdNHedID = " + std::to_string(id)));
  };
  // The ordered line: its number and supplier, the supplier's matched employee as contact, the
  // amount 15 × 100.5 rounded up (company setting 0), the 10 % rate at the slip date.
  EXPECT_EQ(order(1, "NJuchDenno"), "7001");
  EXPECT_EQ(order(1, "NJuchLink1OldID"), "2001");
  EXPECT_EQ(order(1, "NJuchTanmei"), "佐藤 次郎");
  EXPECT_EQ(order(1, "NJuchKingaku1"), "1508");
  EXPECT_EQ(line(1, "NJucdDkbn"), "85");
  EXPECT_EQ(line(1, "NJucdSuryo"), "15");
  EXPECT_EQ(line(1, "NJucdSuryo2"), "20");
  EXPECT_EQ(line(1, "NJucdKingaku"), "1508");
  EXPECT_EQ(line(1, "NJucdTaxRate"), "0.1");
  EXPECT_EQ(line(1, "NJucdBiko"), "No.00000001");
  EXPECT_EQ(line(1, "NJucdKikaku"), "規格");
  EXPECT_EQ(line(1, "NJucdSItem1"), "1.5");
  // The line from stock: no supplier nor number, quantity 0, the reduced rate of its product.
  EXPECT_EQ(order(2, "NJuchDenno"), "0");
  EXPECT_EQ(order(2, "NJuchLink1OldID"), "0");
  EXPECT_EQ(line(2, "NJucdSuryo"), "0");
  EXPECT_EQ(line(2, "NJucdSuryo2"), "5");
  EXPECT_EQ(line(2, "NJucdTaxRate"), "0.08");
}

// A purchase order line takes the product's texts without the trailing blanks the master may
// hold.
TEST_F(ArrangementInsert, ProductTextsReachTheOrderLineWithoutTrailingBlanks) {
  Execute(
      "UPDATE NSmsm SET NSmsmKikaku = '規格  ', NSmsmColor = '黒 ', NSmsmSize = 'L    ' "
      "WHERE NSmsmOldID = 501");
  InsertThroughFront(StandardSlip());
  const std::pair<const char*, const char*> texts[] = {
      {"NJucdKikaku", "規格"}, {"NJucdColor", "黒"}, {"NJucdSize", "L"}};
  for (const auto& [column, text] : texts) {
    SCOPED_TRACE(column);
    EXPECT_EQ(Shown(Value(std::string("SELECT ") + column + " FROM NJucd WHERE NJucdNHedID = 1")),
              text);
  }
}

TEST_F(ArrangementInsert, NumbersFromTheSeriesAndMovesItOnlyForward) {
  const struct {
    const char* name;
    int32_t stored;
    int32_t given;
    int16_t journal;
    int32_t number;  // the slip's
    int32_t series;  // the series' afterwards
  } cases[] = {
      {"next number", 41, 0, 0, 42, 42},
      {"after the last number", 99'999'999, 0, 0, 1, 1},
      {"given, series set", 41, 500, -1, 500, 500},
      {"given, series left", 41, 500, 0, 500, 41},
      {"given below the series", 41, 30, -1, 30, 41},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Execute("UPDATE NDen SET NDenNumber = " + std::to_string(c.stored) + " WHERE NDenDkbn = 86");
    const int32_t id =
        InsertThroughFront(StandardSlip({{"HanTehaiDenno", I4(c.given)}}), com::S_OK, c.journal);
    EXPECT_EQ(
        Value("SELECT HanTehaiDenno FROM HanTehai WHERE HanTehaiID = " + std::to_string(id)).ToI4(),
        c.number);
    EXPECT_EQ(SeriesNumber(), c.series);
  }
}

TEST_F(ArrangementInsert, RefusalsLeaveEveryTableAsItWas) {
  const struct {
    const char* name;
    std::function<ClientSlip()> slip;
    HRESULT hr;
    const char* text;
    std::function<void()> prepare = nullptr;
  } cases[] = {
      {"two header rows",
       [] {
         ClientSlip slip = StandardSlip();
         Append(*slip.header, HeaderColumns());
         return slip;
       },
       HANTEHAI_E_RSCOUNT, "レコードセットの件数が不正です。"},
      {"no line", [] { return Slip(HeaderColumns(), {}); }, HANTEHAI_E_RSCOUNT,
       "レコードセットの件数が不正です。"},
      {"order date before the company's start",
       [] {
         return StandardSlip({{"HanTehaiYmd1", I4(20240331)}});
       },
       HANTEHAI_E_HEAD_INFO, "不正な注文日です。"},
      {"no such date",
       [] {
         return StandardSlip({{"HanTehaiYmd1", I4(20241301)}});
       },
       HANTEHAI_E_HEAD_INFO, "不正な注文日です。"},
      {"no such employee",
       [] {
         return StandardSlip({{"HanTehaiTanOldID", I4(9)}});
       },
       HANTEHAI_E_MST_NOT_EXIST, "存在しないマスターが入力されました。"},
      {"a product that is not a stock product",
       [] {
         return StandardSlip({{"HanTehaiNSmsmOldID", I4(509)}});
       },
       HANTEHAI_E_MST_NOT_EXIST, "存在しないマスターが入力されました。"},
      {"a project of another classification",
       [] {
         return StandardSlip({{"HanTehaiPj2ID", I4(5)}});
       },
       HANTEHAI_E_MST_NOT_EXIST, "存在しないマスターが入力されました。"},
      {"no such warehouse",
       [] {
         return StandardSlip({{"HanTehaiNEmsSoOldID", I4(109)}});
       },
       HANTEHAI_E_MST_NOT_EXIST, "存在しないマスターが入力されました。"},
      {"from stock with a supplier",
       [] {
         return Slip(HeaderColumns(), {Line("5", "0", 0, {{"HanTehaidLink1OldID", I4(2001)}})});
       },
       HANTEHAI_E_DITL_INFO, "全数在庫引当の時は発注先、注文番号の入力はできません。"},
      {"ordered without a supplier",
       [] {
         return Slip(HeaderColumns(), {Line("5", "5", 1, {{"HanTehaidLink1OldID", I4(0)}})});
       },
       HANTEHAI_E_DITL_INFO, "発注先が入力されていません。"},
      {"ordered over the required quantity",
       [] { return Slip(HeaderColumns(), {Line("10", "12", 1)}); }, HANTEHAI_E_DITL_INFO,
       "必要数≧発注数でなければなりません。"},
      {"negative, ordered below the required quantity",
       [] { return Slip(HeaderColumns(), {Line("-10", "-12", 1)}); }, HANTEHAI_E_DITL_INFO,
       "マイナス入力時は必要数≦発注数でなければなりません。"},
      {"signs differ", [] { return Slip(HeaderColumns(), {Line("10", "-5", 1)}); },
       HANTEHAI_E_DITL_INFO, "必要数と発注数の符号が違います。"},
      {"every required quantity 0", [] { return Slip(HeaderColumns(), {Line("0", "0", 0)}); },
       HANTEHAI_E_DITL_INFO, "全明細の必要数が0の伝票は登録できません。"},
      {"a material that is not a stock product",
       [] {
         return Slip(HeaderColumns(), {Line("5", "5", 1, {{"HanTehaidNSmsmOldID", I4(509)}})});
       },
       HANTEHAI_E_DITL_INFO, "存在しないマスターが入力されました。"},
      {"quantity to make 0",
       [] {
         return StandardSlip({{"HanTehaiSuryo", Cy("0")}});
       },
       HANTEHAI_E_HEAD_INFO, "製作数0はエラーです。"},
      {"no numbering row", [] { return StandardSlip(); }, HANTEHAI_E_GET_DENNO,
       "伝票番号自動付番に失敗しました。", [] { Execute("DELETE FROM NDen"); }},
      {"a given number past the series",
       [] {
         return StandardSlip({{"HanTehaiDenno", I4(100'000'000)}});
       },
       HANTEHAI_E_GET_DENNO, "伝票番号は0から99999999までの範囲で指定してください。"},
  };
  SetServerDword("TranRetryNum", 1);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.prepare)
      c.prepare();
    const auto before = Snapshot();
    const ClientSlip slip = c.slip();
    com::ComPtr<com::IDispatch> written;
    EXPECT_EQ(Wrap()->InsertDenpyo(kKind, slip.header.get(), slip.lines.get(), c.prepare ? 0 : -1,
                                   kProgram, 0, "", written.put()),
              c.hr);
    EXPECT_EQ(LastError(), c.text);
    EXPECT_FALSE(written);
    EXPECT_EQ(Snapshot(), before);
  }
}

TEST_F(ArrangementInsert, TheKindIsCheckedBeforeTheProgramLockIsAskedFor) {
  SetServerDword("TranRetryNum", 1);
  SetServerDword("PlockRetryNum", 2);
  SetServerDword("PlockRetryInterval", 20);
  // Master maintenance holds the purchase orders' lock.
  com::ComPtr<components::IProgramLockService> locks;
  ASSERT_EQ(com::CreateInstance(components::kClsidProgramLockService, locks), com::S_OK);
  com::Variant info, number;
  int16_t answer = 0;
  ASSERT_EQ(locks->RequestLock(99, "P5240T", "", info, number, answer), com::S_OK);
  ASSERT_EQ(answer, -1);

  const ClientSlip slip = StandardSlip();
  com::ComPtr<com::IDispatch> written;
  EXPECT_EQ(Wrap()->InsertDenpyo(85, slip.header.get(), slip.lines.get(), 0, kProgram, 0, "",
                                 written.put()),
            HANTEHAI_E_DKBN);
  EXPECT_EQ(LastError(), "伝票識別区分が不正です。");
  EXPECT_TRUE(clock_->Sleeps().empty());

  const auto before = Snapshot();
  EXPECT_EQ(Wrap()->InsertDenpyo(kKind, slip.header.get(), slip.lines.get(), 0, kProgram, 0, "",
                                 written.put()),
            HANTEHAI_E_PRG_LOCK);
  // The refusal names the lock and who holds it.
  const std::string refused =
      "マスター削除処理中のため登録できません。しばらく待ってから処理を実行してください。 "
      "(ロックID:P5240T, 保持プログラム:P5240T, 保持ユーザー:99, 保持コンピューター:";
  const std::string error = LastError();
  EXPECT_EQ(error.substr(0, refused.size()), refused) << error;
  EXPECT_EQ(clock_->Sleeps(), std::vector<uint32_t>(3, 20));
  EXPECT_NE(ErrorLog().find("ロックID:P5240T, 保持プログラム:P5240T, 保持ユーザー:99"),
            std::string::npos)
      << ErrorLog();
  EXPECT_NE(ErrorLog().find("モジュール名:NUVOHanTehaiW, メソッド名:InsertDenpyo"),
            std::string::npos);
  EXPECT_EQ(Snapshot(), before);
  EXPECT_EQ(locks->ReleaseLock(number.ToI4()), com::S_OK);
}

TEST_F(ArrangementInsert, AnInsertThenItsDeletionLeaveEveryTableAsBefore) {
  // A given number without the series: the series is one of the tables compared.
  const auto before = Snapshot();
  const int32_t id = InsertThroughFront(StandardSlip({{"HanTehaiDenno", I4(77)}}));
  ASSERT_GT(id, 0);
  EXPECT_NE(Snapshot(), before);
  EXPECT_EQ(Wrap()->DeleteDenpyo(id, kKind, kProgram, 0, "", 0), com::S_OK) << LastError();
  EXPECT_EQ(Snapshot(), before);
}

// The orders of one slip move the stock by their sums per product and warehouse, whichever line
// they come from: the backlog by what each orders, the arrangement figures by what each requires
// beyond it and what it orders; a line from stock moves no backlog, a line of nothing required
// makes no order. The deletion takes it all back (a number given: the series stays).
TEST_F(ArrangementInsert, TheOrdersMoveTheStockByTheirSumsPerProductAndWarehouse) {
  const auto before = Snapshot();
  const int32_t id = InsertThroughFront(Slip(
      HeaderColumns({{"HanTehaiDenno", I4(77)}}),
      {Line("20", "15", 7001), Line("8", "6", 7002),
       Line("5", "0", 0, {{"HanTehaidNSmsmOldID", I4(502)}, {"HanTehaidMei", Text("部品502")}}),
       Line("4", "3", 7003, {{"HanTehaidNEmsSoOldID", I4(100)}}), Line("0", "0", 0)}));
  ASSERT_GT(id, 0);
  std::vector<std::string> figures;
  database::Statement read = session().Prepare(
      "SELECT NZmsNSmsmOldID, NZmsNEmsSoOldID, NZmsHzan, NZmsZai2, NZmsHzan2 FROM NZms "
      "ORDER BY NZmsNSmsmOldID, NZmsNEmsSoOldID");
  while (read.Step()) {
    std::string row;
    for (int i = 0; i < read.ColumnCount(); ++i)
      row += (i ? "|" : "") + Shown(read.Get(i));
    figures.push_back(row);
  }
  EXPECT_EQ(figures,
            (std::vector<std::string>{"501|100|3|1|3", "501|101|21|7|21", "502|101|0|5|0"}));
  EXPECT_EQ(Wrap()->DeleteDenpyo(id, kKind, kProgram, 0, "", 0), com::S_OK) << LastError();
  EXPECT_EQ(Snapshot(), before);
}

}  // namespace
