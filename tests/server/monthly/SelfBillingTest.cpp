#include <gtest/gtest.h>

#include "MonthlyTestSupport.h"

namespace monthly_test {
namespace {

using components::sample::kCustomerTokyo;

class SelfBilling : public MonthlyTest {};

// A customer that bills itself (Tokyo, class 201, looked after by employee 1 of department 1) is
// its own billing partner: the billing side's rows (34, 52, 72) are under the partner's own ids.
TEST_F(SelfBilling, APartnerBillingItselfGetsItsOwnIdsOnTheBillingSide) {
  Slip tokyo;
  tokyo.partner = kCustomerTokyo;
  tokyo.amount = "300";
  tokyo.lines = {{3001, 0, 0, "1", "300", "80", "0"}};
  ASSERT_EQ(Post(tokyo), com::S_OK) << LastError();
  const char* z = "0";
  auto partnerSide = [](int16_t dkbn, int32_t id, int32_t id2 = 0) {
    return Row{dkbn, id, id2, "0", "300", "80", "300", "0"};
  };
  EXPECT_EQ(ReadTotals(), Expect(2, 202405,
                                 {{20, 3001, 0, "1", "300", "80", "300", z},
                                  {41, 301, 0, "1", "300", "80", "300", z},
                                  {42, 311, 0, "1", "300", "80", "300", z},
                                  {43, 321, 0, "1", "300", "80", "300", z},
                                  partnerSide(10, kCustomerTokyo, kCustomerTokyo),
                                  partnerSide(0, 0),
                                  partnerSide(31, 201),
                                  partnerSide(34, 201),
                                  partnerSide(51, 1),
                                  partnerSide(52, 1),
                                  partnerSide(60, 3),
                                  partnerSide(71, 1),
                                  partnerSide(72, 1),
                                  partnerSide(80, 2)}));
}

}  // namespace
}  // namespace monthly_test
