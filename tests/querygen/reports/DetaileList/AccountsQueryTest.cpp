// The account balance list: one template per side, every place filled in one step.
#include <string>
#include <vector>

#include "tests/querygen/builder/GoldenText.h"
#include "tests/querygen/reports/DetaileList/DetailListTemplates.h"
#include "tests/querygen/reports/DetaileList/DetaileListFixture.h"

namespace qdetail_test {
namespace {

using qgen_test::Fill;

const std::string kCustomerTemplate = std::string(kCustomer1) + kCustomer2 + kCustomer3 +
                                      kCustomer4 + kCustomer5 + kCustomer6 + kCustomer7;
const std::string kSupplierTemplate = std::string(kSupplier1a) + "\t" + kSupplier1b + kSupplier2 +
                                      kSupplier3 + kSupplier4 + kSupplier5 + kSupplier6 +
                                      kSupplier7;

// The places of the customer template in text order: S the reference day, C the carry-over date.
std::vector<std::string> CustomerPlaces(const std::string& s, const std::string& c) {
  return {"50", "60", "50", "0", "7", "60", c, s,  // current slips
          "50", "60", "50", "0", "7", "60", c, s,  // archived slips
          c,    s,    s,    s,   s,                // carried-over balances
          s,    s,                                 // the joined party
          s,    s,    "0",  "1"};                  // the listed party and its master kinds
}

// K the account, Z its balance column.
std::vector<std::string> SupplierPlaces(const std::string& k, const std::string& z,
                                        const std::string& s, const std::string& c) {
  return {"10", "20", "10", "0", "7", "20", k, c, s,  //
          "10", "20", "10", "0", "7", "20", k, c, s,  //
          z,    c,    z,    s,   s,   s,    s,        //
          s,    s,                                    //
          s,    s};
}

using AccountsList = DetaileListTest;

TEST_F(AccountsList, EachAccountFillsItsSidesTemplate) {
  struct Row {
    int16_t kamoku;
    std::string expected;
  };
  const Row rows[] = {
      {2, Fill(kCustomerTemplate, CustomerPlaces("20240331", "20240229"))},
      {0, Fill(kSupplierTemplate, SupplierPlaces("0", "NZanZan1", "20240331", "20240229"))},
      {1, Fill(kSupplierTemplate, SupplierPlaces("1", "NZanZan2", "20240331", "20240229"))},
  };
  const ado::RecordsetPtr c =
      ConditionRow().Long("sh_stockday", 20240331).Long("sh_contangodate", 20240229).Build();
  for (const Row& row : rows) {
    SCOPED_TRACE(row.kamoku);
    ASSERT_EQ(list()->SetAccountsCondition(row.kamoku, c.get()), com::S_OK);
    EXPECT_EQ(Text(), row.expected);
  }
}

// Dates held as 2-byte integers, nulls or texts follow the reading rule; the carry-over date
// equal to the reference day leaves an empty slip window, which is a valid statement.
TEST_F(AccountsList, DatesFollowTheReadingRule) {
  const ado::RecordsetPtr same =
      ConditionRow().Long("sh_stockday", 20240331).Long("sh_contangodate", 20240331).Build();
  ASSERT_EQ(list()->SetAccountsCondition(2, same.get()), com::S_OK);
  EXPECT_EQ(Text(), Fill(kCustomerTemplate, CustomerPlaces("20240331", "20240331")));
  EXPECT_EQ(CountOf(Text(), "( 20240331 < NDFH_BASE.NDfhYmd1 AND NDFH_BASE.NDfhYmd1 <= 20240331 )"),
            1u);

  const ado::RecordsetPtr odd =
      ConditionRow().Short("sh_stockday", -1).Text("sh_contangodate", "20240229").Build();
  ASSERT_EQ(list()->SetAccountsCondition(1, odd.get()), com::S_OK);
  EXPECT_EQ(Text(), Fill(kSupplierTemplate, SupplierPlaces("1", "NZanZan2", "-1", "0")));
}

// An account outside 0 to 2 has no statement: refused before any field is read, the stored
// text kept.
TEST_F(AccountsList, AnUnknownAccountIsRefused) {
  const ado::RecordsetPtr noFields = ConditionRow().Long("sh_other", 1).Build();
  for (const int16_t kamoku : {3, -1, 99}) {
    SCOPED_TRACE(kamoku);
    const std::string marker = StoreMarker();
    EXPECT_EQ(list()->SetAccountsCondition(kamoku, noFields.get()), com::E_INVALIDARG);
    EXPECT_EQ(Text(), marker);
  }
}

}  // namespace
}  // namespace qdetail_test
