// A price's tax as the kit adds and takes it out, on the table the screens' arithmetic runs.
#include "client/slipkit/PriceTax.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/PriceTaxCases.h"

namespace {

using com::Currency;

Currency C(const char* text) {
  return Currency::Text(text);
}

TEST(PriceTax, RoundsAsTheServersConvertAPrice) {
  for (const nuvo_test::PriceTaxCase& c : nuvo_test::kPriceTaxCases) {
    SCOPED_TRACE(std::to_string(c.fraction) + " " + std::to_string(c.digits) + " " + c.price);
    EXPECT_EQ(slipkit::WithTaxAdded(C(c.rate), C(c.price), c.fraction, c.digits), C(c.added));
    EXPECT_EQ(slipkit::WithTaxRemoved(C(c.rate), C(c.price), c.fraction, c.digits), C(c.removed));
  }
}

}  // namespace
