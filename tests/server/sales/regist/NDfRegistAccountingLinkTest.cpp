// The accounting-link check on a linked and an unlinked accounting term: the account item entry
// settings of the slip's header and lines, and the sub-account groups of settlement lines.
#include <gtest/gtest.h>

#include <tuple>
#include <vector>

#include "NDfRegistFixture.h"
#include "platform/schema/EmptyLayouts.h"

namespace {

using ndfregist_test::Cy;
using ndfregist_test::I2;
using ndfregist_test::I4;
using namespace nuvndfregist;

// The three dates select the accounting term, and with it whether the check applies at all; the
// same line can fail on kLinked and pass on the other two.
constexpr int32_t kLinked = 20240510;    // in the term 2024-04-01 .. 2025-03-31, linked
constexpr int32_t kUnlinked = 20240310;  // in the term before, not linked
constexpr int32_t kNoTerm = 20200510;    // in no term

// SetUp stores terms, account item settings and sub-accounts once per test, and Check builds a
// slip in memory and passes it to the service. The slips themselves are not inserted, so the cases
// share the settings but cannot affect one another.
class AccountingLink : public ndfregist_test::RegistTest {
 protected:
  // The base fixture is set up before any row is inserted, and the services are created last, when
  // all settings are in place.
  void SetUp() override {
    RegistTest::SetUp();
    Insert("CompTerm", {{"CompTermStartDate", I4(20240401)},
                        {"CompTermEndDate", I4(20250331)},
                        {"CompTermJournalLink", I2(1)}});
    Insert("CompTerm", {{"CompTermStartDate", I4(20230401)},
                        {"CompTermEndDate", I4(20240331)},
                        {"CompTermJournalLink", I2(0)}});
    // Sales (group 1): class 0 for everyone; returns (class 1) only for customer 1002.
    Entry(1, 0, -1, 0);
    // Target 1 ties the setting to one partner, here 1002. No setting for everyone exists for
    // returns, so customer 1001 has nothing to fall back on.
    Entry(1, 1, 1, 1002);
    // Deposits (group 2) and payments (group 4): classes 0, 1 and 2 for everyone.
    for (int group : {2, 4}) {
      // With all three classes set up for everyone, a rejected deposit or payment line can be
      // traced to its sub-account group and not to a missing account item.
      for (int pattern : {0, 1, 2})
        Entry(group, pattern, -1, 0);
    }
    // A setting that names no account item counts as none.
    Insert("HKKmkEntry", {{"HKKmkEntryKind", I2(3)},
                          {"HKKmkEntryPattern", I2(0)},
                          {"HKKmkEntryTarget", I2(-1)},
                          {"HKKmkEntryTargetID", I4(0)},
                          {"HKKmkEntryKmkOldID", I4(0)}});
    // Sub-accounts: customer 1001 in deposit group 62, supplier 2001 in payment group 71.
    Insert("Hojo1", {{"Hojo1H1GroupCode", com::Variant("62")},
                     {"Hojo1MasterOldID", I4(1001)},
                     {"Hojo1MatchOldID", I4(1)}});
    // The group code and the partner have to match together. Supplier 2002 and customer 1003 are
    // given no row, which makes them the outsiders of the cases below.
    Insert("Hojo1", {{"Hojo1H1GroupCode", com::Variant("71")},
                     {"Hojo1MasterOldID", I4(2001)},
                     {"Hojo1MatchOldID", I4(2)}});
    services_ = Services();
  }
  // Target -1 with id 0 applies to everyone. The account item id is 500 + kind, for example 501
  // for sales, so it is never 0 for the groups used here; 0 would count as no setting.
  static void Entry(int kind, int pattern, int target, int32_t targetId) {
    Insert("HKKmkEntry", {{"HKKmkEntryKind", I2(kind)},
                          {"HKKmkEntryPattern", I2(pattern)},
                          {"HKKmkEntryTarget", I2(target)},
                          {"HKKmkEntryTargetID", I4(targetId)},
                          {"HKKmkEntryKmkOldID", I4(500 + kind)}});
  }

  // (line class, amount) per line.
  bool Check(int16_t kind, int32_t partner, int32_t date,
             const std::vector<std::tuple<int, int>>& lines) {
    // The header carries the kind, date and partner, which decide the setting group, the term and
    // whose sub-account is looked for.
    ado::RecordsetPtr header;
    EXPECT_EQ(nuvschema::MakeNDfhRecordset(header), com::S_OK);
    header->AddNew();
    header->SetValue("NDfhDkbn", I2(kind));
    header->SetValue("NDfhDenku", I2(0));
    header->SetValue("NDfhKamoku", I4(0));
    header->SetValue("NDfhYmd1", I4(date));
    header->SetValue("NDfhLink1OldID", I4(partner));
    header->Update();
    ado::RecordsetPtr rows;
    EXPECT_EQ(nuvschema::MakeNDfRecordset(rows), com::S_OK);
    // An empty list leaves the recordset without rows, which is how the header's own setting is
    // checked by itself. Product, account and partner columns are the same on each line, so class
    // and amount make the difference.
    for (const auto& [lineClass, amount] : lines) {
      rows->AddNew();
      rows->SetValue("NDfMkbn", I2(0));
      rows->SetValue("NDfKu", I2(lineClass));
      rows->SetValue("NDfNSmsmOldID", I4(501));
      rows->SetValue("NDfLink1OldID", I4(0));
      rows->SetValue("NDfAccountOldID", I4(301));
      rows->SetValue("NDfKingaku", Cy(amount));
      rows->Update();
    }
    return services_->CheckAccountingLink(*header, *rows);
  }

  std::unique_ptr<ndfregist_test::RegistSteps> services_;
};

TEST_F(AccountingLink, LinkedAndUnlinkedTerms) {
  struct Case {
    const char* name;
    int16_t kind;
    int32_t partner;
    int32_t date;
    std::vector<std::tuple<int, int>> lines;
    bool valid;
  };
  // Kinds 50, 60, 10 and 20 use setting groups 1, 2, 3 and 4. The purchase slip fails with no
  // lines at all, because its header already needs the group 3 setting, whose account item is 0.
  // Deposit class 2 needs group 62 and payment class 1 needs group 71. Customer 1003 is outside
  // 62, so 100 in class 2 fails, while amount 0 or class 1 passes.
  const Case cases[] = {
      {"sales slip, every entry set up", 50, 1001, kLinked, {{0, 1000}, {0, 500}}, true},
      {"sales return without a setting", 50, 1001, kLinked, {{0, 1000}, {1, -200}}, false},
      {"sales return set up for its customer", 50, 1002, kLinked, {{1, -200}}, true},
      {"unlinked term: nothing is posted", 50, 1001, kUnlinked, {{1, -200}}, true},
      {"a date in no term is not linked", 50, 1001, kNoTerm, {{1, -200}}, true},
      {"header only", 50, 1001, kLinked, {}, true},
      {"purchase: a setting without an account item", 10, 2001, kLinked, {}, false},
      {"deposit line in its customer's sub-account group", 60, 1001, kLinked, {{2, 100}}, true},
      {"deposit line of a customer outside the group", 60, 1003, kLinked, {{2, 100}}, false},
      {"deposit line of amount 0 asks nothing", 60, 1003, kLinked, {{2, 0}}, true},
      {"deposit class 1 has no group", 60, 1003, kLinked, {{1, 100}}, true},
      {"payment line in its supplier's group", 20, 2001, kLinked, {{1, 100}}, true},
      {"payment line of a supplier outside it", 20, 2002, kLinked, {{1, 100}}, false},
      {"payment line in an unlinked term", 20, 2002, kUnlinked, {{1, 100}}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Check(c.kind, c.partner, c.date, c.lines), c.valid);
  }
}

}  // namespace
