// The client host as a clerk uses it, by keys alone: every road that closes a screen asks about
// a typed slip, and the ウィンドウ menu and Ctrl+F6 / Ctrl+Tab go between the open windows.
#include <gtest/gtest.h>

#include <chrono>

#include "clerk/ClerkRoad.h"

namespace clerk {
namespace {

constexpr char kDropQuestion[] = "入力中の内容は失われます。よろしいですか？";

class HostRoad : public ClerkRoad {
 protected:
  // Opens the order screen and types an order of two P001 for 東京商店 on 2026/03/16, the
  // keyboard ending on the line's unit.
  void TypeAnOrder() {
    Open("J5240", Field("受　注　日"));
    Type("20260316", Field("受　注　日"));
    TypeAnOrderFromItsDate();
  }
};

// ファイル → 閉じる on a typed order asks before the order goes: いいえ keeps the order with the
// keyboard back on its cell, はい closes the screen and nothing is stored. The box opened from
// the menu has the keyboard on its default button.
TEST_F(HostRoad, TheFileMenusCloseAsksBeforeATypedOrderGoes) {
  TypeAnOrder();
  Key("alt+f", Menu("登録(&S)"));
  Key("Down", Menu("閉じる(&C)"));
  Key("Return", Box(kDropQuestion, "はい(Y)"));
  Key("Tab", Box(kDropQuestion, "いいえ(N)"));
  Key("Return", Cell("TANI", 0));
  Key("alt+f", Menu("登録(&S)"));
  Key("Down", Menu("閉じる(&C)"));
  Key("Return", Asked(kDropQuestion));
  Key("Return", Screens(""));
  EXPECT_TRUE(Sql("SELECT NJuchID FROM NJuch").empty());
}

// The sales slip screen's 閉じる by its mnemonic asks the same on a typed customer, answered
// both ways.
TEST_F(HostRoad, TheFileMenusCloseByItsMnemonicAsksBeforeATypedSlipGoes) {
  Open("J6360", Field("伝　区"));
  Key("Return", Field("売　上　日"));
  Type("20260316", Field("売　上　日"));
  Key("Return", Field("請　求　日"));
  Key("Return", Field("得意先コード"));
  Type("C001", Field("得意先コード"));
  Key("alt+f c", Asked(kDropQuestion));
  Key("Tab", Box(kDropQuestion, "いいえ(N)"));
  Key("Return", Field("得意先コード"));
  Key("alt+f c", Asked(kDropQuestion));
  Key("Return", Screens(""));
}

// 画面 → 終了 asks every screen before it closes any: the order screen behind has nothing typed,
// the sales slip screen a customer; いいえ there keeps both screens open, the keyboard back on the
// field, and はい then ends the program with nothing stored.
TEST_F(HostRoad, TheExitAsksEveryScreenBeforeItClosesAny) {
  Open("J6360", Field("伝　区"), {"J5240"});
  Key("Return", Field("売　上　日"));
  Type("20260316", Field("売　上　日"));
  Key("Return", Field("請　求　日"));
  Key("Return", Field("得意先コード"));
  Type("C001", Field("得意先コード"));
  Key("alt+g x", Asked(kDropQuestion));
  Key("Tab", Box(kDropQuestion, "いいえ(N)"));
  EXPECT_EQ(Key("Return", Field("得意先コード")).Get("screens"), "J5240,J6360");
  Key("alt+g x", Asked(kDropQuestion));
  desk().Key("Return");
  EXPECT_EQ(desk().ClientExit(std::chrono::seconds(30)), 0) << desk().ClientLog();
  EXPECT_TRUE(Sql("SELECT NDfhID FROM NDfh").empty());
}

// Two screens open: ウィンドウ lists them and its number activates one; Ctrl+F6 and Ctrl+Tab
// go round them, the keyboard back where it was in each, and the status bar with it: each
// screen's hint and panes, never the other's.
TEST_F(HostRoad, TheWindowMenuAndCtrlF6GoBetweenTheOpenScreens) {
  const std::string salesDate = "売上日を入力します。　売上を計上する日付を入力します。 | 未請求";
  const std::string orderDate = "受注日を入力します。　受注した日付を入力します。";
  Open("J6360", Field("伝　区"), {"J5240"});
  Key("Return", Field("売　上　日"));
  EXPECT_EQ(Type("20260316", Field("売　上　日")).Get("status"), salesDate);
  EXPECT_EQ(Key("alt+w", Menu("重ねて表示(&C)")).Get("screen"), "J6360");
  const FocusState order = Key("1", Field("受　注　日"));
  EXPECT_EQ(order.Get("screen"), "J5240");
  EXPECT_EQ(order.Get("status"), orderDate);
  const FocusState sales = Key("ctrl+F6", Field("売　上　日"));
  EXPECT_EQ(sales.Get("screen"), "J6360");
  EXPECT_EQ(sales.Get("status"), salesDate);
  EXPECT_EQ(Key("ctrl+Tab", Field("受　注　日")).Get("status"), orderDate);
  EXPECT_EQ(Key("ctrl+shift+Tab", Field("売　上　日")).Get("status"), salesDate);
}

}  // namespace
}  // namespace clerk
