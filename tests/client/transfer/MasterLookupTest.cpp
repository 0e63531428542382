// Master lookups and zero padding against the sample company's masters.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "TestSlipType.h"
#include "platform/sample/SampleCompany.h"
#include "support/SiteFixture.h"

namespace {

namespace sample = components::sample;

// The day on which the masters are asked. Validity depends on it: customer C004 is not yet valid
// then and counts as not found.
constexpr int32_t kDate = 20240515;

// Only the slip kind differs from the test slip type. It matters for lookups that depend on the
// kind, such as a supplier code being refused on kind 80.
class OrderSlipType : public transfer_test::TestSlipType {
 public:
  int32_t GetSlipKind() const override { return 80; }
};

// Code attributes of a company: customer codes (kind 1) zero-filled to 6, others not.
class TableAttributes : public transfer::CodeAttributes {
 public:
  int32_t FirstAllowedDate() override { return 20240201; }
  bool IsZeroFilled(int32_t kind, int32_t, int32_t) override { return kind == 1; }
  int32_t CodeLength(int32_t kind, int32_t, int32_t) override { return kind == 1 ? 6 : 0; }
  // Used for level 4 in the padding table below, where "7" becomes "0007".
  int32_t DepartmentCodeLength(int32_t) override { return 4; }
};

// Starts every test on the sample company with the component modules loaded, so the expected ids
// can be taken from the sample constants.
class MasterLookupTest : public nuvo_test::SiteFixture {
 protected:
  MasterLookupTest()
      : SiteFixture(nuvo_test::Site{
            .sampleCompany = true,
            .modules = {NUVO_COMPONENTS_MODULE_PATH, NUVO_SCREENCOMPONENTS_MODULE_PATH,
                        NUVO_NDFREGIST_MODULE_PATH},
            .caller = "admin",
            .callerIsSiteUser = false}) {}
};

TEST_F(MasterLookupTest, CodesOfEachMasterAsATable) {
  OrderSlipType slipType;
  slipType.OpenMasters();
  using Lookup = bool (OrderSlipType::*)(std::string_view, int32_t, std::string&, std::string_view);
  struct Row {
    const char* what;
    // A pointer to member lets one table drive different lookup methods, which all share this
    // signature.
    Lookup lookup;
    std::string code;
    bool found;
    std::string out;
  };
  // A miss writes a letter and the caller's text: "D,line" for a code that isn't found, "I,line"
  // for a supplier code on this slip kind. A hit leaves the output empty. The code with a quote
  // has to be treated as plain data and simply not be found.
  const std::vector<Row> rows = {
      {"no product", &OrderSlipType::CheckNSmsmCode, "P999", false, "D,line"},
      {"product", &OrderSlipType::CheckNSmsmCode, "P003", true, ""},
      {"no employee", &OrderSlipType::CheckEmployeeCode, "9", false, "D,line"},
      {"employee", &OrderSlipType::CheckEmployeeCode, "0002", true, ""},
      {"no department", &OrderSlipType::CheckSoshikiCode, "999", false, "D,line"},
      {"department", &OrderSlipType::CheckSoshikiCode, "201", true, ""},
      {"empty warehouse", &OrderSlipType::CheckNEmsCode, "", false, "D,line"},
      {"warehouse", &OrderSlipType::CheckNEmsCode, "0001", true, ""},
      {"customer not yet valid", &OrderSlipType::CheckNTmsmCode, "C004", false, "D,line"},
      {"quote in a code", &OrderSlipType::CheckNTmsmCode, "C0'; DROP TABLE NTmsm;--", false,
       "D,line"},
      {"customer", &OrderSlipType::CheckNTmsmCode, "C002", true, ""},
      {"supplier on an order-received slip", &OrderSlipType::CheckNRmsmCode, "S003", false,
       "I,line"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.what);
    std::string out;
    EXPECT_EQ((slipType.*row.lookup)(row.code, kDate, out, "line"), row.found);
    EXPECT_EQ(out, row.out);
  }
  // Each master has its own field in the results, so after the whole table they still hold the ids
  // of the rows that hit. The refused supplier row comes last and must not disturb the customer
  // id.
  const transfer::LookupResults& found = slipType.Lookups();
  EXPECT_EQ(found.productOldId, sample::kProductDetergent);
  EXPECT_EQ(found.employeeOldId, sample::kEmployeeSuzuki);
  EXPECT_EQ(found.departmentOldId, sample::kDepartmentPurchase);
  EXPECT_EQ(found.warehouseOldId, sample::kWarehouseOsaka);
  EXPECT_EQ(found.customerOldId, sample::kCustomerOsaka);
  // The customer master still has its five rows after the code containing SQL text was looked up.
  EXPECT_EQ(Count("NTmsm"), 5);
}

TEST_F(MasterLookupTest, TaxRatesAndProjects) {
  OrderSlipType slipType;
  std::string out;
  EXPECT_TRUE(slipType.CheckTaxRate("10", out, "x"));
  EXPECT_FALSE(slipType.CheckTaxRate("99", out, "x"));
  EXPECT_EQ(out, "D,x");
  // Moves the project to class 200, so that it fits project slot 1 and no longer slot 0, which
  // looks in class 100.
  session().Execute("UPDATE Pj SET PjPjClassCode = '200' WHERE PjCode = 'PJ-002'");
  // Each slot starts at 7, a marker that tells a slot left alone from one that was set to 0.
  slipType.Lookups().projectIds = {7, 7, 7};
  out.clear();
  EXPECT_TRUE(slipType.CheckPjCode(1, "PJ-002", out, "x"));
  EXPECT_EQ(slipType.Lookups().projectIds[1], sample::kProjectFair);
  EXPECT_FALSE(slipType.CheckPjCode(0, "PJ-002", out, "x"));  // not in class 100
  EXPECT_TRUE(slipType.CheckPjCode(2, "", out, "x"));
  // Slot 0 keeps 7 because a failed lookup doesn't write, slot 1 has the project found, and slot 2
  // is 0 because an empty code is accepted and clears it.
  EXPECT_EQ(slipType.Lookups().projectIds, (std::array<int32_t, 3>{7, sample::kProjectFair, 0}));
}

TEST_F(MasterLookupTest, TaxRateTableLeavesOutRateZero) {
  OrderSlipType slipType;
  slipType.LoadTaxRates();
  const auto& rates = slipType.TaxRates();
  // Fatal on an empty table, since the loop below would otherwise pass without checking a single
  // rate.
  ASSERT_FALSE(rates.empty());
  for (const auto& rate : rates)
    EXPECT_NE(rate.rate, com::Currency()) << rate.name;
}

// Keeps slip kind 80 from its base and changes the program id alone.
class ReceiptSlipType : public OrderSlipType {
 public:
  std::string GetProgramId() const override { return "J8440"; }
};

TEST_F(MasterLookupTest, PartnerQueryAccountsAndAccountItemEntries) {
  ReceiptSlipType slipType;
  std::string out;
  EXPECT_TRUE(slipType.CheckNTmsmCode2("C003", kDate, out, "x"));
  // This lookup stores its hit in queryCustomerOldId, apart from the customerOldId that the other
  // partner lookups fill.
  EXPECT_EQ(slipType.Lookups().queryCustomerOldId, sample::kCustomerNagoya);
  EXPECT_FALSE(slipType.CheckNTmsmCode2("C999", kDate, out, "x"));
  EXPECT_EQ(out, "D,x");
  out.clear();
  // The last argument decides whether the customer code C002 is accepted here: with false it is
  // found and fills customerOldId, with true the same code is a miss.
  EXPECT_TRUE(slipType.CheckNRmsmCode2("C002", kDate, out, "x", false)) << out;
  EXPECT_EQ(slipType.Lookups().customerOldId, sample::kCustomerOsaka);
  EXPECT_FALSE(slipType.CheckNRmsmCode2("C002", kDate, out, "x", true));
  EXPECT_EQ(out, "D,x");

  // Accounts: outside the journal link every sub-account question passes.
  const transfer::LookupResults& found = slipType.Lookups();
  EXPECT_FALSE(slipType.CheckAccountCode("9999", kDate, out, "x", true, 1, 2));
  EXPECT_EQ(out, "D,x");
  EXPECT_TRUE(slipType.CheckAccountCode("1130", kDate, out, "x", true, 1, 2));
  EXPECT_EQ(found.accountOldId, 2);
  // Turns the journal link on under the same slip type object. The next calls answer differently,
  // so the setting is not held over from the calls before.
  session().Execute("UPDATE CompTerm SET CompTermJournalLink = 1");
  EXPECT_FALSE(slipType.CheckAccountCode("", kDate, out, "x", true, 1, 2));
  EXPECT_EQ(out, "A,x");
  // The account exists and passed a moment ago; with the link on it also needs a sub-account entry
  // for the partner, and the missing one gives "S".
  EXPECT_FALSE(slipType.CheckAccountCode("1130", kDate, out, "x", true, 1, 2));
  EXPECT_EQ(out, "S,x");
  // Adds the sub-account row for the customer that CheckNRmsmCode2 found above, which is what the
  // next call needs to pass.
  session().Execute("INSERT INTO Hojo1 (Hojo1H1GroupCode, Hojo1MasterOldID) VALUES ('62', " +
                    std::to_string(sample::kCustomerOsaka) + ")");
  // Cleared by hand, because a lookup that succeeds leaves the old error text in place.
  out.clear();
  EXPECT_TRUE(slipType.CheckAccountCode("1130", kDate, out, "x", true, 1, 2)) << out;
  EXPECT_TRUE(slipType.CheckAccountCode("1130", kDate, out, "x", true, 0, 8));

  // Account-item entries of a receipt kind: none set up, a tax-free account, other kinds.
  EXPECT_FALSE(slipType.CheckHKKmkEntry("10", kDate, 5, out, "x"));
  EXPECT_EQ(out, "S,x");
  // Sets up an entry that points to account 77; the account itself follows in the next statement
  // with the same id.
  session().Execute(
      "INSERT INTO HKKmkEntry (HKKmkEntryKind, HKKmkEntryPattern, HKKmkEntryTarget, "
      "HKKmkEntryTargetID, HKKmkEntryKmkOldID, HKKmkEntryRealStartDate, HKKmkEntryRealEndDate) "
      "VALUES (6, 65, -1, 0, 77, 20190401, 99991231)");
  session().Execute(
      "INSERT INTO Kmk (KmkOldID, KmkKAttribID, KmkDrTaxCode, KmkRealStartDate, "
      "KmkRealEndDate) VALUES (77, 11110001, '00', 20190401, 99991231)");
  // The entry is found now, so the answer moves from "S" to "A": tax code "10" doesn't go with an
  // account whose own code is "00". With "00" the call passes, and with 4 in place of 5 even "10"
  // does.
  EXPECT_FALSE(slipType.CheckHKKmkEntry("10", kDate, 5, out, "x"));
  EXPECT_EQ(out, "A,x");
  out.clear();
  EXPECT_TRUE(slipType.CheckHKKmkEntry("00", kDate, 5, out, "x"));
  EXPECT_TRUE(slipType.CheckHKKmkEntry("10", kDate, 4, out, "x"));
  EXPECT_EQ(out, "");
}

// Needs no database: the lengths come from the table attributes and from the project lengths set
// here.
TEST(ZeroPadCode, AsATable) {
  transfer_test::TestSlipType slipType;
  slipType.SetCompanyObject(std::make_shared<TableAttributes>(), 20241231);
  slipType.SetProjectCodeLengths({5, 0, 3});
  struct Row {
    std::string value;
    int32_t kind;
    int32_t date;
    int32_t level;
    int32_t length;
    std::string out;
  };
  // A length above 0 at level 3 is used directly, so "123" with 6 gives "000123"; with 0 the
  // attributes decide, which pads kind 1 to six and leaves kind 2 alone. Level 0 takes the first
  // project length, 5. Level 1 has project length 0 and stays unpadded although 9 is passed.
  // Values that are empty, too long or not all digits, a leading space included, come back as they
  // were.
  const std::vector<Row> rows = {
      {"123", 0, 0, 3, 6, "000123"},      {"A123", 0, 0, 3, 6, "A123"},
      {"1234567", 0, 0, 3, 6, "1234567"}, {"", 0, 0, 3, 6, ""},
      {"12", 1, 0, 3, 0, "000012"},       {"12", 2, 0, 3, 0, "12"},
      {"7", 0, 0, 0, 0, "00007"},         {"7", 0, 0, 1, 9, "7"},
      {"7", 0, 7, 4, 0, "0007"},          {" 12", 0, 0, 3, 6, " 12"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.value + "/" + std::to_string(row.level));
    EXPECT_EQ(slipType.ZeroPadCode(row.value, row.kind, 0, row.date, row.level, row.length),
              row.out);
  }
}

}  // namespace
