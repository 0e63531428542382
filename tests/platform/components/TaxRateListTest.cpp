// The tax-rate code list the slip screens keep from their start: every row of the company's tax
// code table, by code.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ComponentsFixture.h"
#include "platform/components/interfaces/TaxRateListInterfaces.h"

namespace {

using com::Variant;

class TaxRateListTest : public nuvo_test::ComponentsFixture {};

TEST_F(TaxRateListTest, AnswersEveryTaxCodeRowByCode) {
  for (const auto& [code, rate] : std::vector<std::pair<const char*, const char*>>{
           {"14", "0.1"}, {"00", "0"}, {"15", "0.08"}}) {
    auto insert = session().Prepare(
        "INSERT INTO TaxRate (TaxRateCode, TaxRateRate, TaxRateStartDate) VALUES (?, ?, ?)");
    insert.Bind(1, Variant(code)).Bind(2, Variant(com::Currency::Text(rate)));
    insert.Bind(3, Variant(int32_t{20191001}));
    insert.Step();
  }
  auto list = Create<components::ITaxRateList>(components::kClsidTaxRateList);
  ado::RecordsetPtr rows;
  ASSERT_EQ(list->GetRateList("", "", -1, 0, -1, -1, -1, rows), com::S_OK) << LastError();
  ASSERT_EQ(rows->RecordCount(), Count("TaxRate"));
  std::vector<std::string> codes;
  for (rows->MoveFirst(); !rows->IsEOF(); rows->MoveNext())
    codes.push_back(rows->GetValue("TaxRateCode").ToText());
  EXPECT_EQ(codes, (std::vector<std::string>{"00", "14", "15"}));
  // A table that cannot be read is the call's failure.
  session().Execute("DROP TABLE TaxRate");
  EXPECT_TRUE(com::FAILED(list->GetRateList("", "", -1, 0, -1, -1, -1, rows)));
  EXPECT_FALSE(LastError().empty());
}

}  // namespace
