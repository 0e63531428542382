// The order screen (J5240) as a clerk uses it, by keys alone.
#include <gtest/gtest.h>

#include "clerk/ClerkRoad.h"

namespace clerk {
namespace {

class OrderSlipRoad : public ClerkRoad {
 protected:
  // From the slip date of a new slip: an order of 東京商店 (C001) for two of P001, with the due
  // date checked by Alt+D when `dueDate`. The keyboard ends on the line's unit cell.
  void TypeAnOrder(bool dueDate) {
    Key("Return", Field("得意先コード"));
    Type("C001", Field("得意先コード"));
    Key("Return", Field("見積番号"));
    if (dueDate) {
      // The due date is captioned by its check box, which the report does not read.
      Key("alt+d", Field(""));
      Key("Return", Field("見積番号"));
    }
    Key("Return", Field("直送先コード"));
    Key("Return", Field("先方担当者"));
    Key("Return", Field("担当者"));
    Key("Return", Field("部　門"));
    Key("Return", Field("プロジェクト2"));
    Key("Return", Field("プロジェクト３"));
    Key("Return", Field("摘　要"));
    Key("Return", Cell("SCODE", 0));
    Type("P001", Cell("SCODE", 0));
    Key("Return", Cell("HINMEI", 0));
    Key("Return", Cell("PROJECT", 0));
    Key("Return", Cell("SOUKO", 0));
    Key("Return", Cell("IRISU", 0));
    Key("Return", Cell("HAKOSU", 0));
    Key("Return", Cell("SURYO", 0));
    Type("2", Cell("SURYO", 0));
    Key("Return", Cell("TANI", 0));
  }
  void Register() {
    Key("alt+s", Box("伝票を登録します。よろしいですか？", "はい(Y)"));
    Key("Return", Field("受　注　日"));
  }
};

// An order with its due date checked, registered; the next order starts without one, and is
// stored without one.
TEST_F(OrderSlipRoad, AnOrderWithADueDateThenOneWithout) {
  Open("J5240", Field("受　注　日"));
  TypeAnOrder(true);
  Register();
  TypeAnOrder(false);
  Register();
  EXPECT_EQ(SqlOnce("SELECT NJuchID, NJuchYmd2 <> 0 FROM NJuch ORDER BY NJuchID", 2),
            (Rows{{"1", "1"}, {"2", "0"}}));
}

// A stored order paged to by 操作 → 前伝票, approved through 承認 of the same menu (reached by
// the arrows: a disabled item is passed over), the approval withdrawn the same way, and the
// search ended by Enter on 検索終了: the new slip's date has the keyboard.
TEST_F(OrderSlipRoad, AStoredOrderIsApprovedWithdrawnAndLeft) {
  Open("J5240", Field("受　注　日"));
  TypeAnOrder(false);
  Register();
  Key("alt+o b", Field("検索終了(E)"));
  Key("alt+o Down Down Down Return", Field("検索終了(E)"));
  EXPECT_EQ(Sql("SELECT NJuchCheckDate > 0, NJuchCheckUserID FROM NJuch"), (Rows{{"1", "root"}}));
  Key("alt+o Down Down Down Return", Field("検索終了(E)"));
  EXPECT_EQ(Sql("SELECT NJuchCheckDate, COALESCE(NJuchCheckUserID, '') FROM NJuch"),
            (Rows{{"0", ""}}));
  Key("Return", Field("受　注　日"));
}

// A stored order paged to while the partner code of a new one is being typed shows its own
// partner, and Tab from 検索終了 goes to its slip date.
TEST_F(OrderSlipRoad, PagingFromThePartnerCodeShowsTheSlipsPartner) {
  Open("J5240", Field("受　注　日"));
  TypeAnOrder(false);
  Register();
  Key("Return", Field("得意先コード"));
  Type("C0", Field("得意先コード"));
  Key("alt+o b", Field("検索終了(E)"));
  Key("Tab", Field("受　注　日"));
  Key("Return", Field("受注番号"));
  Key("Return", Field("得意先コード"));
  EXPECT_EQ(desk().Look().Get("focus.text"), "C001");
}

// The tax block of an order by keys: Alt+T takes the keyboard to the rates, another rate shows
// its own tax, and a tax typed into the box is stored with the order.
TEST_F(OrderSlipRoad, TheTaxBlockByKeys) {
  Open("J5240", Field("受　注　日"));
  TypeAnOrder(false);
  Key("alt+t", Field(" 消費税等(T)"));
  Key("Tab", Field(""));
  Key("BackSpace BackSpace BackSpace", Field(""));
  Type("45", Field(""));
  Key("Return", Field("登録(S)"));
  Register();
  EXPECT_EQ(SqlOnce("SELECT NJuchKingaku2 / 10000 FROM NJuch", 1), (Rows{{"45"}}));
}

}  // namespace
}  // namespace clerk
