// The condition row a product is priced by: the terms a screen gives land in the schema's
// columns, and the set-part and arrival columns only when the screen asks for them.
#include "client/slipkit/ProductCondition.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "tests/support/TempHome.h"

namespace {

TEST(ProductConditionTest, TheTermsLandInTheConditionsColumns) {
  nuvo_test::TempHome home;
  slipkit::ProductTerms terms{com::Variant(int32_t{42}),
                              com::Variant(int16_t{1}),
                              com::Variant(int16_t{1}),
                              com::Variant(int16_t{0}),
                              com::Variant("C001"),
                              com::Variant(int32_t{7}),
                              com::Variant(int16_t{2}),
                              com::Variant(int16_t{85}),
                              com::Variant(int16_t{1}),
                              com::Variant(int16_t{3}),
                              com::Variant(int32_t{20240401}),
                              com::Variant(int16_t{1})};
  const ado::RecordsetPtr plain = slipkit::ProductCondition(terms);
  ASSERT_TRUE(plain);
  EXPECT_EQ(plain->GetValue("NSmsmOldID").ToI4(), 42);
  EXPECT_EQ(plain->GetValue("NTmsmTcd").ToText(), "C001");
  EXPECT_EQ(plain->GetValue("Kake").ToI4(), 85);
  EXPECT_EQ(plain->GetValue("NDfhYmd1").ToI4(), 20240401);
  EXPECT_EQ(plain->GetValue("Hasu").ToI4(), 3);

  terms.arrivalDate = com::Variant(int32_t{20240405});
  terms.noSet = true;
  const ado::RecordsetPtr sales = slipkit::ProductCondition(terms);
  ASSERT_TRUE(sales);
  EXPECT_EQ(sales->GetValue("NDfhYmd3").ToI4(), 20240405);
  EXPECT_EQ(sales->GetValue("NSetCode").ToI4(), 0);
  EXPECT_EQ(sales->GetValue("NSetSuryo").ToI4(), 0);
}

}  // namespace
