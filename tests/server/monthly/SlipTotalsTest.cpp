// Monthly totals from slips (WriteNMonFromDenpyoEX, the road of the sales slip server): the rows
// each slip kind produces, adding and taking back (on both slip roads), the filters, and
// all-or-nothing failures.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "MonthlyTestSupport.h"
#include "platform/complus/CallScope.h"
#include "platform/components/interfaces/SlipInterfaces.h"
#include "platform/database/Transaction.h"

namespace monthly_test {
namespace {

using components::sample::kCustomerNagoya;
using components::sample::kCustomerOsaka;
using components::sample::kCustomerTokyo;
using components::sample::kSupplierKobe;

// A sales slip of 2024-05-15 for Nagoya (billed through Osaka): two lines of the juice, one of
// the detergent whose quantity does not count (NDfKu 2) and a line of a kind that is skipped.
Slip SalesSlip() {
  Slip slip;
  slip.amount = "1100";
  slip.innerTax = "100";
  slip.lines = {{3001, 0, 0, "10", "600", "200", "50"},
                {3001, 0, 0, "5", "300", "100", "25"},
                {3003, 0, 2, "2", "200", "50", "25"},
                {0, 4, 0, "9", "999", "999", "999"}};
  return slip;
}

// A purchase slip of 2024-05-20 from Kobe (paid through Kyushu) on account subject `kamoku`.
Slip PurchaseSlip(int16_t kamoku) {
  Slip slip;
  slip.kind = 10;
  slip.kamoku = kamoku;
  slip.date = 20240520;
  slip.partner = kSupplierKobe;
  slip.amount = "500";
  slip.lines = {{3005, 0, 0, "10", "500", "120", "0"}};
  return slip;
}

// What a purchase slip gives under account kind `kkbn`: no gross profit or net amount anywhere.
Totals PurchaseRows(int16_t kkbn) {
  const char* z = "0";
  return Expect(kkbn, 202405,
                {{20, 3005, 0, "10", "500", z, z, z},
                 {41, 303, 0, "10", "500", z, z, z},
                 {42, 0, 0, "10", "500", z, z, z},
                 {43, 0, 0, "10", "500", z, z, z},
                 {10, 2003, 2002, z, "500", z, z, z},
                 {0, 0, 0, z, "500", z, z, z},
                 {31, 401, 0, z, "500", z, z, z},
                 {34, 401, 0, z, "500", z, z, z},
                 {51, 3, 0, z, "500", z, z, z},
                 {52, 3, 0, z, "500", z, z, z},
                 {60, 3, 0, z, "500", z, z, z},
                 {71, 2, 0, z, "500", z, z, z},
                 {72, 2, 0, z, "500", z, z, z},
                 {80, 2, 0, z, "500", z, z, z}});
}

struct SlipCase {
  const char* name;
  Slip slip;
  Totals rows;
};

std::vector<SlipCase> SlipCases() {
  const char* z = "0";
  // Every partner-side row carries the slip's amount, gross profit, net amount and inner tax.
  auto partnerSide = [](int16_t dkbn, int32_t id, int32_t id2 = 0) {
    return Row{dkbn, id, id2, "0", "1100", "350", "1000", "100"};
  };
  return {
      {"sales slip", SalesSlip(),
       Expect(2, 202405,
              {{20, 3001, 0, "15", "900", "300", "825", "75"},
               {20, 3003, 0, z, "200", "50", "175", "25"},
               {41, 301, 0, "15", "900", "300", "825", "75"},
               {41, 302, 0, z, "200", "50", "175", "25"},
               {42, 311, 0, "15", "900", "300", "825", "75"},
               {42, 312, 0, z, "200", "50", "175", "25"},
               {43, 321, 0, "15", "1100", "350", "1000", "100"},
               partnerSide(10, kCustomerNagoya, kCustomerOsaka),
               partnerSide(0, 0),
               partnerSide(31, 202),
               partnerSide(32, 212),
               partnerSide(33, 213),
               partnerSide(34, 201),
               partnerSide(35, 222),
               partnerSide(36, 223),
               partnerSide(51, 1),
               partnerSide(52, 2),
               partnerSide(60, 3),
               partnerSide(71, 1),
               partnerSide(72, 2),
               partnerSide(80, 2)})},
      {"purchase slip on account subject 0", PurchaseSlip(0), PurchaseRows(0)},
      {"purchase slip on another account subject", PurchaseSlip(3), PurchaseRows(1)},
  };
}

// The two roads from a slip to its totals: the sales slip server's, and the older one that writes
// through WriteNMonData.
enum class Road { kMain, kOlder };
struct RoadCase {
  const char* name;
  Road road;
};
constexpr RoadCase kRoads[] = {{"main road", Road::kMain}, {"older road", Road::kOlder}};

class SlipTotals : public MonthlyTest {
 protected:
  // The slip added (true) or taken back (false) on `road`.
  static HRESULT PostBy(Road road, const Slip& slip, bool add) {
    const nuvnmon::VariantBool flag = add ? com::VARIANT_TRUE : com::VARIANT_FALSE;
    if (road == Road::kMain)
      return Post(slip, flag);
    const ado::RecordsetPtr header = slip.Header();
    const ado::RecordsetPtr detail = slip.Detail();
    return Slips()->WriteNMonFromDenpyo(slip.kind, header.get(), detail.get(), flag);
  }
};

TEST_F(SlipTotals, EachSlipKindProducesTheRowsOfEveryDataKind) {
  for (const SlipCase& c : SlipCases()) {
    SCOPED_TRACE(c.name);
    session().Execute("DELETE FROM NMon");
    ASSERT_EQ(Post(c.slip), com::S_OK) << LastError();
    EXPECT_EQ(ReadTotals(), c.rows);
  }
}

TEST_F(SlipTotals, AddingAndTakingBackLeavesEveryAmountAsBefore) {
  for (const RoadCase& r : kRoads) {
    for (const SlipCase& c : SlipCases()) {
      SCOPED_TRACE(std::string(r.name) + ", " + c.name);
      session().Execute("DELETE FROM NMon");
      // Totals of earlier slips of the month under every key the slip touches on this road.
      ASSERT_EQ(PostBy(r.road, c.slip, true), com::S_OK) << LastError();
      ASSERT_EQ(PostBy(r.road, SalesSlip(), true), com::S_OK) << LastError();
      const std::vector<std::string> before = StoredRows();

      ASSERT_EQ(PostBy(r.road, c.slip, true), com::S_OK) << LastError();
      ASSERT_EQ(PostBy(r.road, c.slip, false), com::S_OK) << LastError();
      EXPECT_EQ(StoredRows(), before);

      // The other order, as a change of a slip takes the old version back before adding the new.
      ASSERT_EQ(PostBy(r.road, c.slip, false), com::S_OK) << LastError();
      ASSERT_EQ(PostBy(r.road, c.slip, true), com::S_OK) << LastError();
      EXPECT_EQ(StoredRows(), before);
    }
  }
}

// From a table without the slip's rows, a slip added and taken back leaves no row behind: the
// take-back removes each row it brings to nothing, of every data kind, and only those.
TEST_F(SlipTotals, AddingAndTakingBackOnNoStoredRowsLeavesTheTableAsItWas) {
  for (const RoadCase& r : kRoads) {
    for (const SlipCase& c : SlipCases()) {
      SCOPED_TRACE(std::string(r.name) + ", " + c.name);
      session().Execute("DELETE FROM NMon");
      const int16_t kkbn = c.rows.begin()->first.kkbn;
      // Rows elsewhere: a key of the slip in the month before, and a row written with nothing in
      // it under a key the slip does not touch.
      ASSERT_EQ(WriteRow(kkbn, 202404, {0, 0, 0, "0", "70", "0", "0", "7"}), com::S_OK)
          << LastError();
      ASSERT_EQ(WriteRow(kkbn, 202405, {20, 3002, 0, "0", "0", "0", "0", "0"}), com::S_OK)
          << LastError();
      const std::vector<std::string> before = StoredRows();
      ASSERT_EQ(before.size(), 2u);

      ASSERT_EQ(PostBy(r.road, c.slip, true), com::S_OK) << LastError();
      // Every row of the slip is there (the older road adds rows of partner classes without an
      // id to them).
      const Totals added = ReadTotals();
      for (const auto& [key, amounts] : c.rows) {
        const auto found = added.find(key);
        ASSERT_NE(found, added.end()) << key;
        EXPECT_EQ(found->second, amounts) << key;
      }
      ASSERT_EQ(PostBy(r.road, c.slip, false), com::S_OK) << LastError();
      EXPECT_EQ(StoredRows(), before);
    }
  }
}

// A row the take-back leaves with any one amount other than 0 stays, with that amount.
TEST_F(SlipTotals, TakingBackKeepsARowThatStillHoldsAnAmount) {
  struct KeptCase {
    const char* name;
    Row row;  // stored before the slip
  } cases[] = {
      {"product's quantity", {20, 3001, 0, "7", "0", "0", "0", "0"}},
      {"product's amount", {20, 3001, 0, "0", "7", "0", "0", "0"}},
      {"product's gross profit", {20, 3001, 0, "0", "0", "7", "0", "0"}},
      {"product's net amount", {20, 3001, 0, "0", "0", "0", "7", "0"}},
      {"product's inner tax", {20, 3001, 0, "0", "0", "0", "0", "7"}},
      {"company's inner tax", {0, 0, 0, "0", "0", "0", "0", "-7"}},
      {"product class's amount", {43, 321, 0, "0", "-7", "0", "0", "0"}},
  };
  for (const RoadCase& r : kRoads) {
    for (const KeptCase& c : cases) {
      SCOPED_TRACE(std::string(r.name) + ", " + c.name);
      session().Execute("DELETE FROM NMon");
      ASSERT_EQ(WriteRow(2, 202405, c.row), com::S_OK) << LastError();
      const std::vector<std::string> before = StoredRows();
      ASSERT_EQ(PostBy(r.road, SalesSlip(), true), com::S_OK) << LastError();
      ASSERT_EQ(PostBy(r.road, SalesSlip(), false), com::S_OK) << LastError();
      EXPECT_EQ(StoredRows(), before);
    }
  }
}

TEST_F(SlipTotals, TakingBackASlipOnNoStoredRowsStoresItsNegatedAmounts) {
  const SlipCase sales = SlipCases().front();
  ASSERT_EQ(Post(sales.slip, com::VARIANT_FALSE), com::S_OK) << LastError();
  Totals negated = sales.rows;
  for (auto& [key, amounts] : negated) {
    for (Currency* value : {&amounts.quantity, &amounts.amount, &amounts.grossProfit,
                            &amounts.netAmount, &amounts.innerTax})
      *value = -*value;
  }
  EXPECT_EQ(ReadTotals(), negated);

  // Adding it afterwards brings every row to nothing, not to twice the slip.
  ASSERT_EQ(Post(sales.slip), com::S_OK) << LastError();
  for (const auto& [key, amounts] : ReadTotals()) {
    Amounts zero;
    zero.oldId2 = amounts.oldId2;
    EXPECT_EQ(amounts, zero) << key;
  }
  EXPECT_EQ(ReadTotals().size(), sales.rows.size());
}

TEST_F(SlipTotals, SlipsOfOneMonthAddUpUnderSharedKeys) {
  Slip tokyo;
  tokyo.partner = kCustomerTokyo;
  tokyo.amount = "300";
  tokyo.lines = {{3001, 0, 0, "1", "300", "80", "0"}};
  ASSERT_EQ(Post(SalesSlip()), com::S_OK) << LastError();
  ASSERT_EQ(Post(tokyo), com::S_OK) << LastError();

  const Totals totals = ReadTotals();
  EXPECT_EQ(totals.at({2, 0, 0, 202405}),
            (Amounts{0, Cy("0"), Cy("1400"), Cy("430"), Cy("1300"), Cy("100")}));
  EXPECT_EQ(totals.at({2, 20, 3001, 202405}),
            (Amounts{0, Cy("16"), Cy("1200"), Cy("380"), Cy("1125"), Cy("75")}));
  EXPECT_EQ(totals.at({2, 10, kCustomerTokyo, 202405}).amount, Cy("300"));
  EXPECT_EQ(totals.at({2, 10, kCustomerNagoya, 202405}).amount, Cy("1100"));
}

TEST_F(SlipTotals, MonthFollowsTheCompanysClosingDay) {
  session().Execute("UPDATE CompLast SET CompLastShimekiriDate = 20");
  Slip slip = SalesSlip();
  slip.date = 20240521;  // after the 20th: the period of June
  ASSERT_EQ(Post(slip), com::S_OK) << LastError();
  for (const auto& [key, amounts] : ReadTotals())
    EXPECT_EQ(key.ym, 202406) << key;
}

TEST_F(SlipTotals, PartnerWithoutEmployeeGetsNoEmployeeRows) {
  session().Execute("UPDATE NTmsm SET NTmsmEmployeeOldID = 0 WHERE NTmsmOldID = 1003");
  ASSERT_EQ(Post(SalesSlip()), com::S_OK) << LastError();
  const Totals totals = ReadTotals();
  EXPECT_FALSE(totals.contains({2, 51, 1, 202405}));
  EXPECT_FALSE(totals.contains({2, 71, 1, 202405}));
  EXPECT_FALSE(totals.contains({2, 51, 0, 202405}));
  EXPECT_FALSE(totals.contains({2, 71, 0, 202405}));
  // The billing partner's employee is still followed.
  EXPECT_TRUE(totals.contains({2, 52, 2, 202405}));
  EXPECT_TRUE(totals.contains({2, 72, 2, 202405}));
  EXPECT_EQ(totals.size(), SlipCases().front().rows.size() - 2);
}

TEST_F(SlipTotals, MissingMasterRefusesTheSlipAndWritesNothing) {
  struct MissingCase {
    const char* name;
    const char* sql;
  } cases[] = {
      {"partner", "DELETE FROM NTmsm WHERE NTmsmOldID = 1003"},
      {"billing partner", "DELETE FROM NTmsm WHERE NTmsmOldID = 1002"},
      {"named employee", "DELETE FROM SEEntry WHERE SEEntryEmployeeOldID = 1"},
  };
  ASSERT_EQ(Post(SalesSlip()), com::S_OK) << LastError();
  const Totals before = ReadTotals();
  for (const MissingCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The master goes for this case only: the slip's call joins this transaction.
    database::Transaction onlyThisCase(session());
    session().Execute(c.sql);
    EXPECT_EQ(Post(SalesSlip()), com::E_INVALIDARG);
    EXPECT_EQ(ReadTotals(), before);
    onlyThisCase.Rollback();
  }
}

TEST_F(SlipTotals, OnlyCountedSlipsAndClassificationsWrite) {
  struct FilterCase {
    const char* name;
    int16_t kind;        // sDkbn
    int16_t headerKind;  // NDfhDkbn
    int16_t denku;
    bool purchase;
    bool writes;
  } cases[] = {
      {"sales 0", 50, 50, 0, false, true},
      {"sales 4", 50, 50, 4, false, true},
      {"sales 5", 50, 50, 5, false, false},
      {"sales 6", 50, 50, 6, false, false},
      {"sales 7", 50, 50, 7, false, true},
      {"sales 9", 50, 50, 9, false, true},
      {"sales -1", 50, 50, -1, false, false},
      {"purchase 5", 10, 10, 5, true, true},
      {"purchase 6", 10, 10, 6, true, false},
      {"purchase 7", 10, 10, 7, true, false},
      {"purchase 9", 10, 10, 9, true, true},
      {"kind 30", 30, 30, 0, false, false},
      {"header of another kind", 50, 10, 0, false, false},
  };
  for (const FilterCase& c : cases) {
    SCOPED_TRACE(c.name);
    session().Execute("DELETE FROM NMon");
    Slip slip = c.purchase ? PurchaseSlip(0) : SalesSlip();
    slip.kind = c.headerKind;
    slip.denku = c.denku;
    const ado::RecordsetPtr header = slip.Header();
    const ado::RecordsetPtr detail = slip.Detail();
    EXPECT_EQ(Slips()->WriteNMonFromDenpyoEX(c.kind, header.get(), detail.get(), -1), com::S_OK)
        << LastError();
    EXPECT_EQ(!ReadTotals().empty(), c.writes);
  }
}

TEST_F(SlipTotals, SlipWithoutCountedLinesWritesNothing) {
  Slip slip = SalesSlip();
  slip.lines = {{3001, 4, 0, "1", "100", "0", "0"}, {3001, 7, 0, "0", "10", "0", "10"}};
  EXPECT_EQ(Post(slip), com::S_OK) << LastError();
  EXPECT_TRUE(ReadTotals().empty());
}

TEST_F(SlipTotals, MissingOrEmptyRecordsetsAreRefused) {
  const Slip slip = SalesSlip();
  const ado::RecordsetPtr header = slip.Header();
  const ado::RecordsetPtr detail = slip.Detail();
  const ado::RecordsetPtr noRows = database::SchemaCatalogue::Instance().EmptyRecordset("NDf");
  auto slips = Slips();
  EXPECT_EQ(slips->WriteNMonFromDenpyoEX(50, nullptr, detail.get(), -1), com::E_POINTER);
  EXPECT_EQ(slips->WriteNMonFromDenpyoEX(50, header.get(), nullptr, -1), com::E_POINTER);
  EXPECT_EQ(slips->WriteNMonFromDenpyoEX(50, noRows.get(), detail.get(), -1), com::E_INVALIDARG);
  EXPECT_EQ(slips->WriteNMonFromDenpyoEX(50, header.get(), noRows.get(), -1), com::E_INVALIDARG);
  EXPECT_TRUE(ReadTotals().empty());
}

// Line amounts by line kind and the slip's classification, on the product row of one line.
TEST_F(SlipTotals, LineKindsAndTaxLinesGiveTheirAmounts) {
  struct LineCase {
    const char* name;
    int16_t denku;
    Line line;
    Row product;  // the data kind 20 row
  } cases[] = {
      {"goods",
       0,
       {3001, 0, 1, "3", "300", "90", "20"},
       {20, 3001, 0, "3", "300", "90", "280", "20"}},
      {"goods, quantity not counted",
       0,
       {3001, 0, 2, "3", "300", "90", "20"},
       {20, 3001, 0, "0", "300", "90", "280", "20"}},
      {"kind 1",
       0,
       {3001, 1, 0, "3", "300", "90", "20"},
       {20, 3001, 0, "0", "300", "90", "280", "20"}},
      {"kind 2",
       0,
       {3001, 2, 0, "3", "-50", "90", "-5"},
       {20, 3001, 0, "0", "-50", "0", "0", "-5"}},
      {"tax line of classification 7",
       7,
       {3001, 7, 0, "0", "30", "0", "30", "40", 1},
       {20, 3001, 0, "0", "30", "-30", "-30", "30"}},
      {"tax line of classification 0",
       0,
       {3001, 7, 0, "0", "30", "0", "30", "40", 1},
       {20, 3001, 0, "0", "30", "-40", "-40", "40"}},
  };
  for (const LineCase& c : cases) {
    SCOPED_TRACE(c.name);
    session().Execute("DELETE FROM NMon");
    Slip slip = SalesSlip();
    slip.denku = c.denku;
    slip.lines = {c.line};
    ASSERT_EQ(Post(slip), com::S_OK) << LastError();
    const Totals product = Expect(2, 202405, {c.product});
    EXPECT_EQ(ReadTotals().at(product.begin()->first), product.begin()->second);
  }
}

// The writes join the caller's business call: when the sales slip's call rolls back, so do the
// totals.
TEST_F(SlipTotals, TotalsFallWithTheCallersRollback) {
  ASSERT_EQ(Post(SalesSlip()), com::S_OK) << LastError();
  const Totals before = ReadTotals();
  complus::ObjectContext caller;
  {
    complus::CallScope scope(caller);
    ASSERT_EQ(Post(SalesSlip()), com::S_OK) << LastError();
    ASSERT_EQ(Post(PurchaseSlip(0)), com::S_OK) << LastError();
    caller.SetAbort();
    EXPECT_EQ(scope.Close(), complus::CONTEXT_E_ABORTED);
  }
  EXPECT_EQ(ReadTotals(), before);
}

// `totals` with every amount `times` over.
Totals Times(Totals totals, int times) {
  for (auto& [key, amounts] : totals) {
    for (Currency* value : {&amounts.quantity, &amounts.amount, &amounts.grossProfit,
                            &amounts.netAmount, &amounts.innerTax})
      *value = *value * Currency::Int(times);
  }
  return totals;
}

// Two first saves of a month at once make the same rows: the one that commits second adds to
// what the first made instead of failing on its keys. Neither waits for the other before its
// commit where the database lets writers run side by side (PostgreSQL): the second saver is done
// while the first one's call is still open.
TEST_F(SlipTotals, TwoFirstSavesOfAMonthAtOnceBothCount) {
  session().Execute("DELETE FROM NMon");
  const bool sideBySide = !nuvo_test::TestDatabase().empty();
  HRESULT second = com::E_FAIL;
  std::string secondError;
  std::thread saver;
  complus::ObjectContext caller;
  {
    complus::CallScope scope(caller);
    ASSERT_EQ(Post(SalesSlip()), com::S_OK) << LastError();
    saver = std::thread([&] {
      second = Post(SalesSlip());
      secondError = LastError();
      database::Database::CloseThreadSession();
    });
    if (sideBySide)
      saver.join();
    caller.SetComplete();
    EXPECT_EQ(scope.Close(), com::S_OK);
  }
  if (saver.joinable())
    saver.join();
  EXPECT_EQ(second, com::S_OK) << secondError;
  EXPECT_EQ(ReadTotals(), Times(SlipCases().front().rows, 2));
}

// Savers adding and taking back slips of one month on several threads: every amount counts once
// and the rows the take-backs empty are gone.
TEST_F(SlipTotals, SaversOnManyThreadsAddUp) {
  session().Execute("DELETE FROM NMon");
  constexpr int kSavers = 4;
  constexpr int kRounds = 5;
  std::vector<std::string> failures(kSavers);
  std::vector<std::thread> savers;
  for (int i = 0; i < kSavers; ++i) {
    savers.emplace_back([&, i] {
      // Odd savers add a slip and take it back each round; even ones only add.
      for (int round = 0; round < kRounds && failures[i].empty(); ++round) {
        if (Post(SalesSlip()) != com::S_OK ||
            (i % 2 == 1 && Post(SalesSlip(), com::VARIANT_FALSE) != com::S_OK))
          failures[i] = LastError();
      }
      database::Database::CloseThreadSession();
    });
  }
  for (std::thread& saver : savers)
    saver.join();
  for (const std::string& failure : failures)
    EXPECT_EQ(failure, "");
  EXPECT_EQ(ReadTotals(), Times(SlipCases().front().rows, kRounds * kSavers / 2));

  // The savers that only added take their slips back: nothing is left.
  for (int i = 0; i < kRounds * kSavers / 2; ++i)
    ASSERT_EQ(Post(SalesSlip(), com::VARIANT_FALSE), com::S_OK) << LastError();
  EXPECT_EQ(StoredRows(), std::vector<std::string>{});
}

// The slip-totals writer of NMonTableComponent with a failing insert, delete or addition (the
// addition made first, then failed): the writes of the same call before it are undone with it.
class FailingSlipTotals : public com::Object<FailingSlipTotals, components::INMonSlipTotals> {
 public:
  enum class Fail { kInsert, kDelete, kAddition };
  FailingSlipTotals(com::ComPtr<components::INMonSlipTotals> real, Fail fail)
      : real_(std::move(real)), fail_(fail) {}
  HRESULT DeleteNMonRows(const std::string& c, ado::Recordset* rows) override {
    ++deletes;
    return fail_ == Fail::kDelete ? Failure() : real_->DeleteNMonRows(c, rows);
  }
  HRESULT InsertNMonRows(const std::string& c, ado::Recordset* rows) override {
    return fail_ == Fail::kInsert ? Failure() : real_->InsertNMonRows(c, rows);
  }
  HRESULT UpdateNMonRows(const std::string& c, ado::Recordset* rows) override {
    ++updates;
    return real_->UpdateNMonRows(c, rows);
  }
  HRESULT AddToNMonRow(const std::string& c, ado::Recordset* row, ado::Recordset* newRow,
                       int32_t options) override {
    return real_->AddToNMonRow(c, row, newRow, options);
  }
  HRESULT AddToNMonRows(const std::string& c, ado::Recordset* rows, int32_t options) override {
    ++additions;
    const HRESULT hr = real_->AddToNMonRows(c, rows, options);
    return fail_ == Fail::kAddition && hr == com::S_OK ? Failure() : hr;
  }
  int additions = 0;
  int updates = 0;
  int deletes = 0;

 private:
  static HRESULT Failure() {
    com::SetErrorInfo(com::ErrorInfo{components::INMonSlipTotals::kIid, "test", "disk full"});
    return com::E_FAIL;
  }

  com::ComPtr<components::INMonSlipTotals> real_;
  Fail fail_;
};

// NMonTableComponent with its slip-totals writer replaced for as long as it lives.
class SlipTotalsOverride {
 public:
  explicit SlipTotalsOverride(FailingSlipTotals::Fail fail) {
    EXPECT_EQ(com::CreateInstance(components::kClsidNMonTableComponent, real_), com::S_OK);
    failing_ = com::MakeObject<FailingSlipTotals>(real_.As<components::INMonSlipTotals>(), fail);
    override_.emplace(components::kClsidNMonTableComponent,
                      [this](const com::IID& iid, void** out) {
                        if (iid == components::INMonSlipTotals::kIid)
                          return failing_->QueryInterface(iid, out);
                        return real_->QueryInterface(iid, out);
                      });
  }
  FailingSlipTotals& failing() { return *failing_; }

 private:
  com::ComPtr<com::IUnknown> real_;
  com::ComPtr<FailingSlipTotals> failing_;
  std::optional<com::ClassOverride> override_;
};

TEST_F(SlipTotals, FailedWriteLeavesTheTotalsAsTheyWere) {
  ASSERT_EQ(Post(PurchaseSlip(0)), com::S_OK) << LastError();
  const Totals before = ReadTotals();

  SlipTotalsOverride override(FailingSlipTotals::Fail::kAddition);
  // The purchase slip's keys are stored (added to); the sales slip's are new (made): all written,
  // then the failure.
  Slip both = PurchaseSlip(0);
  both.lines.push_back({3001, 0, 0, "1", "100", "0", "0"});
  EXPECT_EQ(Post(both), com::E_FAIL);
  EXPECT_EQ(LastError(), "disk full");
  EXPECT_EQ(override.failing().additions, 1);
  EXPECT_EQ(ReadTotals(), before);
}

// A take-back whose removal of emptied rows fails writes nothing on either road: the rows it
// brought down, and those it rewrote through WriteNMonData, are undone with the call. The main
// road removes them with its additions, the older one by a delete of its own.
TEST_F(SlipTotals, FailedRemovalLeavesTheTotalsAsTheyWere) {
  for (const RoadCase& r : kRoads) {
    SCOPED_TRACE(r.name);
    session().Execute("DELETE FROM NMon");
    ASSERT_EQ(Post(PurchaseSlip(0)), com::S_OK) << LastError();
    ASSERT_EQ(Post(PurchaseSlip(0)), com::S_OK) << LastError();
    ASSERT_EQ(Post(SalesSlip()), com::S_OK) << LastError();
    const std::vector<std::string> before = StoredRows();

    const bool main = r.road == Road::kMain;
    SlipTotalsOverride override(main ? FailingSlipTotals::Fail::kAddition
                                     : FailingSlipTotals::Fail::kDelete);
    // Taking the sales slip back empties its rows; the purchase rows are left alone.
    EXPECT_EQ(PostBy(r.road, SalesSlip(), false), com::E_FAIL);
    EXPECT_EQ(LastError(), "disk full");
    EXPECT_EQ(main ? override.failing().additions : override.failing().deletes, 1);
    EXPECT_EQ(StoredRows(), before);
  }
}

}  // namespace
}  // namespace monthly_test
