// The rounding mode and code of the order slips: the company's setting of the slip kind's side,
// read through the company component, and the tools library's code of a mode.
#include <gtest/gtest.h>

#include <string>

#include "../OrderFixture.h"
#include "platform/components/interfaces/ComponentIds.h"
#include "server/framework/ErrorText.h"
#include "server/framework/StepFailure.h"
#include "server/order/common/OrderCall.h"
#include "server/order/regist/NJucRegistRounding.h"

namespace {

using njuc_test::I2;
using njuc_test::I4;
using namespace nuvnjucregist;

// Stores one company row per case, asks GetRoundingMode for the mode of a slip kind and passes
// that mode on to RoundingCode, so the two are checked as one chain. The order call carries the
// user name and the error text, which receives the message when a step refuses. The second test
// makes the company component impossible to create and expects a StepFailure with the matching
// code and text.
class OrderRounding : public njuc_test::OrderTest {};

TEST_F(OrderRounding, TheSideOfTheKindChoosesTheCompanySettingAndTheModeItsCode) {
  // Kind 80 reads the sales setting, 85 and 86 the purchase setting. The two settings differ in
  // every case, so reading the wrong side shows. In the first case sales 0 becomes mode 1 and code
  // 2, whereas purchase 2 would have given mode 2 and code 3. Settings 0 and 1 swap on the way to
  // the mode; 2 and 5 pass unchanged and share code 3.
  struct Case {
    int16_t kind;
    int16_t sales;     // CompLastHasuuWayHanbai
    int16_t purchase;  // CompLastHasuuWayShiire
    int16_t mode;
    int16_t code;
  } cases[] = {
      {80, 0, 2, 1, 2}, {80, 1, 2, 0, 4}, {80, 2, 0, 2, 3}, {80, 5, 0, 5, 3},
      {85, 2, 0, 1, 2}, {85, 0, 1, 0, 4}, {86, 0, 2, 2, 3},
  };
  const std::string userContext = "tanaka";
  framework::ErrorText errorText;
  const OrderCall call{userContext, errorText};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.kind) + ": " + std::to_string(c.sales) + "/" +
                 std::to_string(c.purchase));
    // The row goes in under the same ID for every case, so the previous one has to go first.
    session().Execute("DELETE FROM CompLast");
    Insert("CompLast", {{"CompLastID", I4(1)},
                        {"CompLastHasuuWayHanbai", I2(c.sales)},
                        {"CompLastHasuuWayShiire", I2(c.purchase)}});
    const int16_t mode = regist::GetRoundingMode(call, c.kind);
    EXPECT_EQ(mode, c.mode);
    EXPECT_EQ(regist::RoundingCode(mode), c.code);
  }
}

TEST_F(OrderRounding, WithoutTheCompanyComponentTheStepRefusesWithCreateIf) {
  com::ClassOverride missing(components::kClsidCompanySettingsComponent,
                             [](const com::IID&, void** out) {
                               *out = nullptr;
                               return com::REGDB_E_CLASSNOTREG;
                             });
  const std::string userContext = "tanaka";
  framework::ErrorText errorText;
  const OrderCall call{userContext, errorText};
  try {
    regist::GetRoundingMode(call, 80);
    FAIL() << "no refusal";
  } catch (const framework::StepFailure& failure) {
    EXPECT_EQ(failure.hr(), NJUCREG_E_CREATE_IF);
    EXPECT_EQ(errorText.Description(), "インターフェースの取得に失敗しました。");
  }
}

}  // namespace
