// The purchase order screen (P5240) prints its order by keys alone, as the supplier reads it.
#include <gtest/gtest.h>

#include <string>

#include "clerk/ClerkRoad.h"

namespace clerk {
namespace {

class PurchaseOrderPrintRoad : public ClerkRoad {};

// An order of ten ノート A4 at 80 (10 %) from 北海道食品 (S001), registered and printed from the
// shown slip (ファイル → 印刷): an order carries no tax, so its paper shows the amount it holds as
// the amount before tax, with no rate, no tax and no total with tax.
TEST_F(PurchaseOrderPrintRoad, AnOrderPrintsItsAmountBeforeTaxAndNoTax) {
  Open("P5240", Field("発　注　日"));
  Type("20240603", Field("発　注　日"));
  Key("Return", Field("仕入先コード"));
  Type("S001", Field("仕入先コード"));
  for (const char* next : {"直送先コード", "先方担当者", "担当者", "部　門", "プロジェクト2",
                           "プロジェクト３", "摘　要"})
    Key("Return", Field(next));
  Key("Return", Cell("SCODE", 0));
  Type("P006", Cell("SCODE", 0));
  for (const char* next : {"HINMEI", "PROJECT", "SOUKO", "IRISU", "HAKOSU", "SURYO"})
    Key("Return", Cell(next, 0));
  Type("10", Cell("SURYO", 0));
  Key("Return", Cell("TANI", 0));
  Key("Return", Cell("TANKA", 0));
  Type("80", Cell("TANKA", 0));
  Key("Return", Where{});
  Key("alt+s", Box("伝票を登録します。よろしいですか？", "はい(Y)"));
  Key("Return", Field("発　注　日"));
  EXPECT_EQ(SqlOnce("SELECT NJuchDkbn, NJuchKingaku1 / 10000, NJuchKingaku2 FROM NJuch", 1),
            (Rows{{"85", "800", "0"}}));
  Key("alt+o b", Field("検索終了(E)"));
  const std::string order = PrintedText(Key("alt+f p", Field("検索終了(E)")));
  EXPECT_NE(order.find("注"), std::string::npos) << order;
  EXPECT_EQ(FiguresAfter(order, "合計金額（税抜）"), (Rows{{}})) << order;
  EXPECT_NE(order.find("800 円"), std::string::npos) << order;
  EXPECT_EQ(FiguresAfter(order, "金額合計（税抜）"), (Rows{{"800"}})) << order;
  for (const char* claim : {"税込", "消費税", "10%", "対象額"})
    EXPECT_EQ(order.find(claim), std::string::npos) << claim << "\n" << order;
}

}  // namespace
}  // namespace clerk
