// The order and purchase order screens (J5240, P5240) as a clerk uses them, by keys alone.
#include <gtest/gtest.h>

#include <iterator>
#include <optional>
#include <string>

#include "clerk/ClerkRoad.h"

namespace clerk {
namespace {

class OrderSlipRoad : public ClerkRoad {
 protected:
  // From the slip date of a new slip: an order of 東京商店 (C001), or a purchase order of the
  // supplier S001, for two of P001, with the due date checked by Alt+D when `dueDate`. The
  // keyboard ends on the line's unit cell.
  void TypeAnOrder(bool dueDate, bool purchase = false) {
    const char* partner = purchase ? "仕入先コード" : "得意先コード";
    const char* afterPartner = purchase ? "直送先コード" : "見積番号";
    Key("Return", Field(partner));
    Type(purchase ? "S001" : "C001", Field(partner));
    Key("Return", Field(afterPartner));
    if (dueDate) {
      // The due date is captioned by its check box.
      Key("alt+d", Field("納　期(D)"));
      Key("Return", Field(afterPartner));
    }
    if (!purchase)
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
  void ApproveWithdrawAndLeave(bool purchase) {
    const char* date = purchase ? "発　注　日" : "受　注　日";
    Open(purchase ? "P5240" : "J5240", Field(date));
    TypeAnOrder(false, purchase);
    Register(date);
    // The queue stores the slip behind the emptied form; 前伝票 finds it once it is stored.
    SqlOnce("SELECT NJuchID FROM NJuch", 1);
    Key("alt+o b", Field("検索終了(E)"));
    Key("alt+o Down Down Down Return", Field("検索終了(E)"));
    EXPECT_EQ(Sql("SELECT NJuchCheckDate > 0, NJuchCheckUserID FROM NJuch"), (Rows{{"1", "root"}}));
    Key("alt+o Down Down Down Return", Field("検索終了(E)"));
    EXPECT_EQ(Sql("SELECT NJuchCheckDate, COALESCE(NJuchCheckUserID, '') FROM NJuch"),
              (Rows{{"0", ""}}));
    Key("Return", Field(date));
  }
  // A step inside the search dialog: the keyboard on its field `caption`, showing `text`
  // when given.
  void InSearch(const FocusState& state, const std::string& caption,
                const std::optional<std::string>& text = {}) {
    EXPECT_EQ(state.Get("modal"), "条件指示") << state.Describe();
    EXPECT_EQ(state.Get("focus.caption"), caption) << state.Describe();
    if (text)
      EXPECT_EQ(state.Get("focus.text"), *text) << state.Describe();
  }
  // From 検索終了 of a stored order: the slip shown is number `number`, of 東京商店 (C001), or
  // of the supplier S001 when `purchase`; the keyboard ends on the partner code.
  void ExpectShown(const std::string& number, bool purchase = false) {
    Key("Tab", Field(purchase ? "発　注　日" : "受　注　日"));
    EXPECT_EQ(Key("Return", Field(purchase ? "注文番号" : "受注番号")).Get("focus.text"), number);
    EXPECT_EQ(Key("Return", Field(purchase ? "仕入先コード" : "得意先コード")).Get("focus.text"),
              purchase ? "S001" : "C001");
  }
  // Two stored orders (or purchase orders) found through 伝票検索: the road of
  // AStoredOrderIsFoundByItsPartnerAndByItsNumber.
  void FindByPartnerAndByNumber(bool purchase) {
    const char* date = purchase ? "発　注　日" : "受　注　日";
    const std::string dialogDate = purchase ? "　発注日(A):" : "　受注日(A):";
    const std::string dialogPartner = purchase ? "　仕入先コード(C):" : "　得意先コード(C):";
    Open(purchase ? "P5240" : "J5240", Field(date));
    TypeAnOrder(false, purchase);
    Register(date);
    TypeAnOrder(false, purchase);
    Register(date);
    ASSERT_EQ(SqlOnce("SELECT NJuchDenno FROM NJuch ORDER BY NJuchID", 2), (Rows{{"1"}, {"2"}}));

    Key("alt+o f", Where{});
    InSearch(FocusedOn(dialogDate), dialogDate);
    InSearch(Key("alt+c", InConditionForm(dialogPartner)), dialogPartner, "");
    InSearch(Type(purchase ? "S001" : "C001", Where{}), dialogPartner, purchase ? "S001" : "C001");
    Key("F5", Field("検索終了(E)"));
    ExpectShown("2", purchase);
    Key("alt+o f", Field(date));

    // The dialog keeps the partner; the number range's first box is captioned by nothing the
    // report reads, its second by "～".
    Key("alt+o f", Where{});
    InSearch(FocusedOn(dialogDate), dialogDate);
    InSearch(Key("alt+b", InConditionForm("")), "", "1");
    InSearch(Type("1", InConditionForm("")), "", "1");
    InSearch(Key("Tab", InConditionForm("～")), "～", "99999999");
    InSearch(Type("1", InConditionForm("～")), "～", "1");
    Key("F5", Field("検索終了(E)"));
    ExpectShown("1", purchase);
  }
  // A stored order (or purchase order) paged to, its memo changed and registered, then
  // deleted: the road of AStoredOrderIsChangedThenDeleted.
  void ChangeThenDelete(bool purchase) {
    const char* date = purchase ? "発　注　日" : "受　注　日";
    Open(purchase ? "P5240" : "J5240", Field(date));
    TypeAnOrder(false, purchase);
    Register(date);
    SqlOnce("SELECT NJuchID FROM NJuch", 1);
    Key("alt+o b", Field("検索終了(E)"));
    ExpectShown("1", purchase);
    // A stored order's estimate number is not typed over (a purchase order has none).
    for (const char* next : {"直送先コード", "先方担当者", "担当者", "部　門", "プロジェクト2",
                             "プロジェクト３", "摘　要"})
      Key("Return", Field(next));
    Type("MEMO2", Field("摘　要"));
    Key("alt+s", Box("伝票を登録します。よろしいですか？", "はい(Y)"));
    Key("Return", Box("伝票番号[1]を更新しました。\\nこれ以上伝票はありません。", "OK"));
    Key("Return", Field(date));
    EXPECT_EQ(Sql("SELECT NJuchTekmei FROM NJuch"), (Rows{{"MEMO2"}}));
    Key("alt+o b", Field("検索終了(E)"));
    Key("alt+o Down Down Down Down Down Return",
        Box("この伝票を削除します。よろしいですか？", "はい(Y)"));
    Key("Return", Box("これ以上伝票はありません。", "OK"));
    Key("Return", Field(date));
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM NJuch"), (Rows{{"0"}}));
  }
  void Register(const char* slipDate = "受　注　日") {
    Key("alt+s", Box("伝票を登録します。よろしいですか？", "はい(Y)"));
    Key("Return", Field(slipDate));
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
  ApproveWithdrawAndLeave(false);
}

// The same for a purchase order.
TEST_F(OrderSlipRoad, AStoredPurchaseOrderIsApprovedWithdrawnAndLeft) {
  ApproveWithdrawAndLeave(true);
}

// A stored order paged to while the partner code of a new one is being typed shows its own
// partner, and Tab from 検索終了 goes to its slip date.
TEST_F(OrderSlipRoad, PagingFromThePartnerCodeShowsTheSlipsPartner) {
  Open("J5240", Field("受　注　日"));
  TypeAnOrder(false);
  Register();
  SqlOnce("SELECT NJuchID FROM NJuch", 1);  // stored behind the emptied form, then paged to
  Key("Return", Field("得意先コード"));
  Type("C0", Field("得意先コード"));
  Key("alt+o b", Field("検索終了(E)"));
  Key("Tab", Field("受　注　日"));
  Key("Return", Field("受注番号"));
  Key("Return", Field("得意先コード"));
  EXPECT_EQ(desk().Look().Get("focus.text"), "C001");
}

// The tax block of an order by keys: Alt+T takes the keyboard to the rates, each rate chosen
// shows its own tax in the box after it, and a tax typed there is stored with the order.
TEST_F(OrderSlipRoad, TheTaxBlockByKeys) {
  Open("J5240", Field("受　注　日"));
  TypeAnOrder(false);
  Key("alt+t", Field(" 消費税等(T)"));
  // The other rate holds none of the line's tax; back on the line's rate, its tax.
  Key("Up", Field(" 消費税等(T)"));
  Key("Tab", Field(""));
  EXPECT_EQ(desk().Look().Get("focus.text"), "");
  Key("shift+Tab", Field(" 消費税等(T)"));
  Key("Down", Field(" 消費税等(T)"));
  Key("Tab", Field(""));
  EXPECT_EQ(desk().Look().Get("focus.text"), "39");
  Key("BackSpace BackSpace BackSpace", Field(""));
  Type("45", Field(""));
  Key("Return", Field("登録(S)"));
  Register();
  EXPECT_EQ(SqlOnce("SELECT NJuchKingaku2 / 10000 FROM NJuch", 1), (Rows{{"45"}}));
}

// The same for a purchase order (P5240): with its due date, then without.
TEST_F(OrderSlipRoad, APurchaseOrderWithADueDateThenOneWithout) {
  Open("P5240", Field("発　注　日"));
  TypeAnOrder(true, true);
  Register("発　注　日");
  TypeAnOrder(false, true);
  Register("発　注　日");
  EXPECT_EQ(SqlOnce("SELECT NJuchID, NJuchYmd2 <> 0 FROM NJuch ORDER BY NJuchID", 2),
            (Rows{{"1", "1"}, {"2", "0"}}));
}

// A stored order paged to, its memo changed by keys and registered: stored at once, and since
// no order comes before it one box says both that it was stored and that none is left; the
// search ends. Paged to again and deleted through 操作 → 伝票削除 after the question. A box
// opened right after another one, or from a menu, has the keyboard on its default button.
TEST_F(OrderSlipRoad, AStoredOrderIsChangedThenDeleted) {
  ChangeThenDelete(false);
}

// Paging from every header field of a new order: 前伝票 from each field shows the stored order
// with the keyboard on 検索終了, whose Enter gives a new order with the keyboard on its date;
// the stored order keeps its partner through all of it.
TEST_F(OrderSlipRoad, PagingFromEveryHeaderField) {
  Open("J5240", Field("受　注　日"));
  TypeAnOrder(false);
  Register();
  SqlOnce("SELECT NJuchID FROM NJuch", 1);  // stored behind the emptied form, then paged to
  const char* const fields[] = {"受　注　日",     "得意先コード", "見積番号", "直送先コード",
                                "先方担当者",     "担当者",       "部　門",   "プロジェクト2",
                                "プロジェクト３", "摘　要"};
  for (size_t n = 0; n < std::size(fields); ++n) {
    SCOPED_TRACE(fields[n]);
    for (size_t k = 1; k <= n; ++k) {
      Key("Return", Field(fields[k]));
      // Paged from while typed, or typed whole to be left.
      if (k == 1)
        Type(n == 1 ? "C00" : "C001", Field(fields[k]));
    }
    Key("alt+o b", Field("検索終了(E)"));
    Key("Return", Field("受　注　日"));
  }
  Key("alt+o b", Field("検索終了(E)"));
  Key("Tab", Field("受　注　日"));
  Key("Return", Field("受注番号"));
  Key("Return", Field("得意先コード"));
  EXPECT_EQ(desk().Look().Get("focus.text"), "C001");
}

// Two stored orders found through 操作 → 伝票検索 (each field of its dialog reached by its
// caption's key, OK by F5 while a field is being typed): by the partner, the latest of its
// orders; by the number too, the one of that number. Each is shown with the keyboard on
// 検索終了, and 伝票検索 on a stored order ends the search.
TEST_F(OrderSlipRoad, AStoredOrderIsFoundByItsPartnerAndByItsNumber) {
  FindByPartnerAndByNumber(false);
}

// Two stored purchase orders found through 操作 → 伝票検索, by the supplier and by the number,
// as for orders.
TEST_F(OrderSlipRoad, AStoredPurchaseOrderIsFoundByItsSupplierAndByItsNumber) {
  FindByPartnerAndByNumber(true);
}

// A stored purchase order paged to, its memo changed and registered, then deleted, as for
// orders.
TEST_F(OrderSlipRoad, AStoredPurchaseOrderIsChangedThenDeleted) {
  ChangeThenDelete(true);
}

// ファイル → 閉じる on a typed purchase order asks before it goes: いいえ (the menu walked by
// the arrows) keeps it with the keyboard back on its cell, はい (閉じる by its mnemonic) closes
// the screen and nothing is stored.
TEST_F(OrderSlipRoad, TheFileMenusCloseAsksBeforeATypedPurchaseOrderGoes) {
  constexpr char kDropQuestion[] = "入力中の内容は失われます。よろしいですか？";
  Open("P5240", Field("発　注　日"));
  TypeAnOrder(false, true);
  Key("alt+f", Menu("登録(&S)"));
  Key("Down", Menu("閉じる(&C)"));
  Key("Return", Box(kDropQuestion, "はい(Y)"));
  Key("Tab", Box(kDropQuestion, "いいえ(N)"));
  Key("Return", Cell("TANI", 0));
  EXPECT_EQ(desk().Look().Get("screens"), "P5240");
  Key("alt+f c", Box(kDropQuestion, "はい(Y)"));
  Key("Return", Screens(""));
  EXPECT_TRUE(Sql("SELECT NJuchID FROM NJuch").empty());
}

// 画面 → 終了 while the order just registered waits for the database (another program holds its
// write lock): the screen offers to wait, and waiting, the box goes by itself once the other
// program lets go; the program ends with the order stored.
TEST_F(OrderSlipRoad, ExitWhileAnOrderWaitsForTheDatabaseOffersToWaitForIt) {
  constexpr char kStillRegistering[] =
      "登録中の伝票があります。登録が終わるまで待ってから閉じますか？";
  Open("J5240", Field("受　注　日"));
  TypeAnOrder(false);
  DatabaseHold hold = HoldTheDatabase();
  Register();
  Key("alt+g x", Box(kStillRegistering, "はい(Y)"));
  Key("Return", InDialog("伝票の登録中", "キャンセル"));
  LetGo(hold);
  EXPECT_EQ(desk().ClientExit(std::chrono::seconds(30)), 0) << desk().ClientLog();
  EXPECT_EQ(Sql("SELECT COUNT(*) FROM NJuch"), (Rows{{"1"}}));
}

// The status bar tells what the cell under the cursor takes, also where the walk put the cursor
// itself: Down from the line's unit starts the next line at its product code.
TEST_F(OrderSlipRoad, TheHintFollowsTheCursorWhereverTheWalkPutsIt) {
  Open("J5240", Field("受　注　日"));
  TypeAnOrderFromItsDate();
  EXPECT_EQ(Key("Down", Cell("SCODE", 1)).Get("status"),
            "商品コードを入力します。　［参照］ボタンまたはF8キーで商品を一覧から選べます。");
}

}  // namespace
}  // namespace clerk
