// The order and purchase order screens (J5240, P5240) as a clerk uses them, by keys alone.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <iterator>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "clerk/ClerkRoad.h"
#include "clerk/Process.h"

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
    // Withdrawn, the order may change again: the keyboard goes to its date.
    Key("alt+o Down Down Down Return", Field(date));
    EXPECT_EQ(Sql("SELECT NJuchCheckDate, COALESCE(NJuchCheckUserID, '') FROM NJuch"),
              (Rows{{"0", ""}}));
    Key("alt+o f", Field(date));
  }
  // A step inside the search dialog: the keyboard on its field `caption`, showing `text`
  // when given.
  void InSearch(const FocusState& state, const std::string& caption,
                const std::optional<std::string>& text = {}) {
    EXPECT_EQ(state.Get("modal"), "条件指示") << state.Describe();
    EXPECT_EQ(state.Get("focus.caption"), caption) << state.Describe();
    if (text) {
      EXPECT_EQ(state.Get("focus.text"), *text) << state.Describe();
    }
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
  // A stored order (or purchase order) paged to and copied through 操作 → 伝票複写: a new slip of
  // the same lines, its date first, registered under the site's numbering as the next number;
  // the stored one stays as it was.
  void CopyThenRegister(bool purchase) {
    const char* date = purchase ? "発　注　日" : "受　注　日";
    Open(purchase ? "P5240" : "J5240", Field(date));
    TypeAnOrder(false, purchase);
    Register(date);
    constexpr char kSlips[] =
        "SELECT NJuchID, NJuchDenno, NJuchLink1OldID, NJuchKingaku1, NJuchUpdateTime, "
        "(SELECT GROUP_CONCAT(NJucdNSmsmOldID || ' ' || NJucdSuryo || ' ' || NJucdTanka, ';') "
        "FROM NJucd WHERE NJucdNHedID = NJuchID AND NJucdMkbn = 0) FROM NJuch ORDER BY NJuchID";
    const Rows stored = SqlOnce(kSlips, 1);
    ASSERT_EQ(stored.size(), 1u);
    Key("alt+o b", Field("検索終了(E)"));
    // The copy is a new slip: no end of search, the number drawn by the site at registration.
    Key("alt+o c", Field(date));
    Key("Return", Field(purchase ? "仕入先コード" : "得意先コード"));
    EXPECT_EQ(desk().Look().Get("focus.text"), purchase ? "S001" : "C001");
    Register(date);
    const Rows both = SqlOnce(kSlips, 2);
    ASSERT_EQ(both.size(), 2u);
    EXPECT_EQ(both[0], stored[0]);
    EXPECT_EQ(both[1][1], "2");
    EXPECT_NE(both[1][0], stored[0][0]);
    for (size_t column : {2u, 3u, 5u}) {
      EXPECT_EQ(both[1][column], stored[0][column]) << column;
    }
  }
  // Estimate 1, number 1, of 東京商店 (C001) on the site's database, reflected and never taken
  // over: two of P001 at 240. Every column not named is 0 or empty, as the estimate screen
  // stores it.
  void PutEstimateOne() {
    const std::vector<std::pair<std::string, std::string>> header = {
        {"NMithID", "1"},
        {"NMithDkbn", "90"},
        {"NMithYmd1", "20261201"},
        {"NMithYmd2", "20261201"},
        {"NMithDenno", "1"},
        {"NMithNTmsmOldID", "1001"},
        {"NMithTanOldID", "1"},
        {"NMithBmnOldID", "1"},
        {"NMithTax", "1"},
        {"NMithKingaku1", "4800000"},
        {"NMithKingaku2", "384000"},
        {"NMithConditionClass", "1"},
        {"NMithInputDate", "20261201"},
        {"NMithUpdateTime", "46357.5"}};
    const std::vector<std::pair<std::string, std::string>> line = {
        {"NMitdID", "1"},
        {"NMitdDkbn", "90"},
        {"NMitdNMithID", "1"},
        {"NMitdEda", "0"},
        {"NMitdNSmsmOldID", "3001"},
        {"NMitdTax", "1"},
        {"NMitdTaxRate", "800"},
        {"NMitdMei", "'りんごジュース 1L'"},
        {"NMitdNEmsSoOldID", "101"},
        {"NMitdIri", "1"},
        {"NMitdSuryo", "20000"},
        {"NMitdTani", "'本'"},
        {"NMitdTanka", "2400000"},
        {"NMitdGentan", "1500000"},
        {"NMitdKingaku", "4800000"},
        {"NMitdGenka", "3000000"},
        {"NMitdConditionClass", "1"},
        {"NMitdUpdateTime", "46357.5"},
        {"NMitdTaxRateShi", "800"}};
    for (const auto& [table, values] :
         {std::pair{std::string("NMith"), header}, std::pair{std::string("NMitd"), line}}) {
      std::string columns, row;
      for (const Rows::value_type& column :
           Sql("SELECT name, type FROM pragma_table_info('" + table + "')")) {
        std::string value = column[1].rfind("nvarchar", 0) == 0 ? "''" : "0";
        for (const auto& [name, given] : values) {
          if (name == column[0])
            value = given;
        }
        columns += (columns.empty() ? "" : ", ") + column[0];
        row += (row.empty() ? "" : ", ") + value;
      }
      const RunResult put =
          clerk::Run({{"sqlite3", (std::filesystem::path(desk().home()) / "nuvo.db").string(),
                       "INSERT INTO " + table + " (" + columns + ") VALUES (" + row + ")"}},
                     std::chrono::seconds(20));
      ASSERT_EQ(put.exitCode, 0) << put.output;
    }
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
// the arrows: a disabled item is passed over), the approval withdrawn the same way (the order's
// date then has the keyboard), and the search ended by 伝票検索: the new slip's date has the
// keyboard.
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

// A stored order copied through 操作 → 伝票複写 is registered as a new order of the next number;
// a stored purchase order the same way.
TEST_F(OrderSlipRoad, ACopiedOrderIsRegisteredAsANewOne) {
  CopyThenRegister(false);
}

TEST_F(OrderSlipRoad, ACopiedPurchaseOrderIsRegisteredAsANewOne) {
  CopyThenRegister(true);
}

// On the site of the main job, whose purchase orders carry their arrangement's id where an order
// carries its estimate's, estimate 1 is offered by its number and taken over: the order is
// stored with its line and names the estimate.
TEST_F(OrderSlipRoad, AnOrderTakesOverEstimateOneOfTheSampleSite) {
  RunMainJob();
  PutEstimateOne();
  Open("J5240", Field("受　注　日"));
  Key("Return", Field("得意先コード"));
  Type("C001", Field("得意先コード"));
  Key("Return", Field("見積番号"));
  Type("1", Field("見積番号"));
  const FocusState list = Key("Return", Where{});
  EXPECT_EQ(list.Get("modal"), "未処理の見積伝票") << list.Describe();
  Key("Return", Field("直送先コード"));
  Register();
  EXPECT_EQ(SqlOnce("SELECT NJuchNMithID, NJucdNSmsmOldID, NJucdSuryo / 10000 FROM NJuch JOIN "
                    "NJucd ON NJucdNHedID = NJuchID WHERE NJuchDkbn = 80 AND NJuchNMithID <> 0 "
                    "AND NJucdMkbn = 0",
                    1),
            (Rows{{"1", "3001", "2"}}));
}

// The estimate's number typed and its list closed by Escape: nothing is said, the number stays
// with the keyboard on it, and the order goes on without the estimate once the number is gone.
TEST_F(OrderSlipRoad, EscapeInThePendingEstimatesKeepsTheNumberTyped) {
  RunMainJob();
  PutEstimateOne();
  const Rows orders = Sql("SELECT COUNT(*) FROM NJuch");
  Open("J5240", Field("受　注　日"));
  Key("Return", Field("得意先コード"));
  Type("C001", Field("得意先コード"));
  Key("Return", Field("見積番号"));
  Type("1", Field("見積番号"));
  EXPECT_EQ(Key("Return", Where{}).Get("modal"), "未処理の見積伝票");
  EXPECT_EQ(Key("Escape", Field("見積番号")).Get("focus.text"), "1");
  EXPECT_EQ(Key("Return", Where{}).Get("modal"), "未処理の見積伝票");
  EXPECT_EQ(Key("Escape", Field("見積番号")).Get("focus.text"), "1");
  Key("BackSpace", Field("見積番号"));
  Key("Return", Field("直送先コード"));
  EXPECT_EQ(Sql("SELECT COUNT(*) FROM NJuch"), orders);
}

// A menu opened while the purchase order's unit is being typed and closed by Escape twice gives
// the cell back as it was left.
TEST_F(OrderSlipRoad, AMenuClosedByEscapeGivesThePurchaseOrdersTypedCellBack) {
  Open("P5240", Field("発　注　日"));
  TypeAnOrder(false, true);
  Type("k", Cell("TANI", 0));
  EscapeTheMenuFrom(Cell("TANI", 0), "伝票検索(&F)", "k", "g");
}

// 承認 chosen while the partner code of a stored order has the cursor: the approved order may not
// change, so the keyboard waits on 検索終了, whose Tab goes on to its lines; the approval
// withdrawn from there gives the keyboard to the slip date, and the order is typed on again.
TEST_F(OrderSlipRoad, ApprovedFromAHeaderFieldThenWithdrawn) {
  Open("J5240", Field("受　注　日"));
  TypeAnOrder(false);
  Register();
  SqlOnce("SELECT NJuchID FROM NJuch", 1);
  Key("alt+o b", Field("検索終了(E)"));
  Key("Tab", Field("受　注　日"));
  Key("Return", Field("受注番号"));
  Key("Return", Field("得意先コード"));
  Key("alt+o Down Down Down Return", Field("検索終了(E)"));
  EXPECT_EQ(Sql("SELECT NJuchCheckDate > 0 FROM NJuch"), (Rows{{"1"}}));
  // Its header may not change: Tab goes on to its lines, to be read.
  Key("Tab", Cell("SCODE", 0));
  Key("alt+o Down Down Down Return", Field("受　注　日"));
  EXPECT_EQ(Sql("SELECT NJuchCheckDate FROM NJuch"), (Rows{{"0"}}));
  Key("Return", Field("受注番号"));
  Key("Return", Field("得意先コード"));
}

// リセット answered いいえ from a cell gives the keyboard back to that cell, as entered. Tab from
// the 登録 and リセット buttons goes on into the header's contact name, entered as Enter would
// enter it: it takes what is typed, and the order is stored with it.
TEST_F(OrderSlipRoad, ResetAnsweredNoAndTabFromTheButtons) {
  constexpr char kDropQuestion[] = "入力中の内容は失われます。よろしいですか？";
  Open("J5240", Field("受　注　日"));
  TypeAnOrderFromItsDate();
  Key("alt+r", Box(kDropQuestion, "はい(Y)"));
  Key("Tab", Box(kDropQuestion, "いいえ(N)"));
  Key("Return", Cell("TANI", 0));
  EXPECT_EQ(Type("kg", Cell("TANI", 0)).Get("focus.text"), "kg");
  Key("alt+s", Box("伝票を登録します。よろしいですか？", "はい(Y)"));
  Key("Tab", Box("伝票を登録します。よろしいですか？", "いいえ(N)"));
  Key("Return", Cell("TANI", 0));
  Key("alt+t", Field(" 消費税等(T)"));
  Key("Tab", Field(""));
  Key("Return", Field("登録(S)"));
  Key("Tab", Field("リセット(R)"));
  Key("Tab", Field("先方担当者"));
  EXPECT_EQ(Type("sato", Field("先方担当者")).Get("focus.text"), "sato");
  Key("Return", Field("担当者"));
  Register();
  EXPECT_EQ(SqlOnce("SELECT NJuchTanmei, NJucdTani FROM NJuch JOIN NJucd ON NJucdNHedID = "
                    "NJuchID AND NJucdMkbn = 0",
                    1),
            (Rows{{"sato", "kg"}}));
}

// A stored order whose memo the clerk changed, changed (or deleted) by another client
// meanwhile: its registration is refused, and after the box the keyboard is back on the memo,
// the clerk's change kept.
TEST_F(OrderSlipRoad, AChangeRefusedForASlipAnotherClientChangedOrDeleted) {
  struct Case {
    const char* what;
    const char* other;  // what the other client did, on the site's database
    const char* refusal;
  };
  const Case cases[] = {
      {"changed",
       "UPDATE NJuch SET NJuchTekmei = 'OTHER', NJuchUpdateTime = NJuchUpdateTime + 1 WHERE "
       "NJuchID = (SELECT MAX(NJuchID) FROM NJuch)",
       "伝票の状態が最新ではないので修正できません。\\n最新の伝票を取得しなおしてください。"},
      // The order's open quantity leaves the stock's backlog with it.
      {"deleted",
       "CREATE TEMP TABLE D AS SELECT NJucdNSmsmOldID p, NJucdNEmsSoOldID w, SUM(NJucdSuryo) q "
       "FROM NJucd WHERE NJucdNHedID = (SELECT MAX(NJuchID) FROM NJuch) AND NJucdMkbn = 0 "
       "GROUP BY 1, 2; UPDATE NZms SET NZmsJzan = NZmsJzan - (SELECT q FROM D WHERE p = "
       "NZmsNSmsmOldID AND w = NZmsNEmsSoOldID) WHERE EXISTS (SELECT 1 FROM D WHERE p = "
       "NZmsNSmsmOldID AND w = NZmsNEmsSoOldID); DELETE FROM NJucd WHERE NJucdNHedID = (SELECT "
       "MAX(NJuchID) FROM NJuch); DELETE FROM NJuch WHERE NJuchID = (SELECT MAX(NJuchID) FROM "
       "NJuch)",
       "対象の伝票は既に削除されています。"},
  };
  Open("J5240", Field("受　注　日"));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TypeAnOrder(false);
    Register();
    SqlOnce("SELECT NJuchID FROM NJuch", 1);
    Key("alt+o b", Field("検索終了(E)"));
    ExpectShown(Sql("SELECT MAX(NJuchDenno) FROM NJuch")[0][0]);
    for (const char* next : {"直送先コード", "先方担当者", "担当者", "部　門", "プロジェクト2",
                             "プロジェクト３", "摘　要"})
      Key("Return", Field(next));
    Type("MEMO2", Field("摘　要"));
    const RunResult other = clerk::Run(
        {{"sqlite3", (std::filesystem::path(desk().home()) / "nuvo.db").string(), c.other}},
        std::chrono::seconds(20));
    ASSERT_EQ(other.exitCode, 0) << other.output;
    Key("alt+s", Box("伝票を登録します。よろしいですか？", "はい(Y)"));
    Key("Return", Box(c.refusal, "OK"));
    EXPECT_EQ(Key("Return", Field("摘　要")).Get("focus.text"), "MEMO2");
    // The search ended, the form takes a new order.
    Key("alt+o f", Field("受　注　日"));
  }
  EXPECT_EQ(Sql("SELECT NJuchTekmei FROM NJuch"), (Rows{{"OTHER"}}));
}

// 前５回の適用売価参照 on an order of P002 for 東京商店, on the site of the main job: its sales
// slip sold P002 once, so one price is listed, not the slip's tax line of the product as well. The
// keyboard goes back to the price cell.
TEST_F(OrderSlipRoad, ThePreviousPricesListOnlyPricedLines) {
  RunMainJob();
  Open("J5240", Field("受　注　日"));
  TypeAnOrderFromItsDate("P002", "1");
  Key("Return", Cell("TANKA", 0));
  Key("alt+o g", InDialog("前５回の適用売価参照", "OK"));
  const FocusState prices = Key("Tab", Where{});
  EXPECT_EQ(prices.Get("modal"), "前５回の適用売価参照") << prices.Describe();
  EXPECT_EQ(prices.Get("grid.rows"), "1") << prices.Describe();
  Key("Tab Return", Cell("TANKA", 0));
}

// 操作 → セット商品の入力 is offered on an empty product code only: on the unit its mnemonic does
// nothing and the menu stays open; on the next line's product code it opens the set products,
// and Escape gives the keyboard back to the code.
TEST_F(OrderSlipRoad, SetProductsAreOfferedOnAnEmptyProductCode) {
  Open("J5240", Field("受　注　日"));
  TypeAnOrderFromItsDate();
  const FocusState menu = Key("alt+o s", Where{});
  EXPECT_EQ(menu.Get("popup"), "操作(&O)") << menu.Describe();
  EXPECT_FALSE(menu.HasBox()) << menu.Describe();
  Key("Escape", MenuBar("操作(&O)"));
  Key("Escape", Cell("TANI", 0));
  Key("Down", Cell("SCODE", 1));
  const FocusState sets = Key("alt+o s", Where{});
  EXPECT_EQ(sets.Get("modal"), "セット商品の入力") << sets.Describe();
  Key("Escape", Cell("SCODE", 1));
}

// The status bar says nothing of the slip left: paged from the partner code, the stored order's
// 検索終了 shows no partner hint; an approved order says so, the order before it does not, and
// once the search ended the bar tells only what the new order's date takes.
TEST_F(OrderSlipRoad, TheStatusBarForgetsTheSlipLeft) {
  Open("J5240", Field("受　注　日"));
  TypeAnOrder(false);
  Register();
  TypeAnOrder(false);
  Register();
  SqlOnce("SELECT NJuchID FROM NJuch", 2);
  Key("Return", Field("得意先コード"));
  Type("C0", Field("得意先コード"));
  EXPECT_EQ(Key("alt+o b", Field("検索終了(E)")).Get("status"), "");
  const FocusState approved = Key("alt+o Down Down Down Return", Field("検索終了(E)"));
  EXPECT_EQ(approved.Get("status").substr(0, approved.Get("status").find(' ')), "承認済み");
  EXPECT_EQ(Key("alt+o b", Field("検索終了(E)")).Get("status"), "");
  EXPECT_NE(Key("alt+o n", Field("検索終了(E)")).Get("status"), "");
  EXPECT_EQ(Key("Return", Field("受　注　日")).Get("status"),
            "受注日を入力します。　受注した日付を入力します。");
}

// A purchase order's line walks over the columns its input settings offer: from the unit on
// to the price, the amount and the remarks, then the next line; the cost price, cost and order
// mark, which no setting of a purchase order names, are passed over. The price taken out by the
// settings is passed over too.
TEST_F(OrderSlipRoad, APurchaseOrdersLineWalksOverItsOwnColumns) {
  Open("P5240", Field("発　注　日"));
  TypeAnOrder(false, true);
  for (const char* next : {"TANKA", "URIAGE", "BIKOU"})
    Key("Return", Cell(next, 0));
  Key("Return", Cell("SCODE", 1));
  Key("shift+Tab", Cell("BIKOU", 0));
  // 単価 taken out through 操作 → 入力項目の指定 (its twelfth entry): the walk passes over it.
  Key("alt+o i", Where{});
  for (int n = 0; n < 11; ++n)
    Key("Down", Where{});
  EXPECT_EQ(desk().Look().Get("focus.text"), "単価");
  Key("space", Where{});
  TabTo("入力項目の指定", "OK", 12);
  Key("Return", Cell("SCODE", 0));
  for (const char* next : {"HINMEI", "PROJECT", "SOUKO", "IRISU", "HAKOSU", "SURYO", "TANI"})
    Key("Return", Cell(next, 0));
  Key("Return", Cell("URIAGE", 0));
  Register("発　注　日");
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
