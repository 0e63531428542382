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

}  // namespace
}  // namespace clerk
