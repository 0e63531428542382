// The run command's main job on a freshly set-up site: a sales slip of the sample company
// registered, approved and read back through the sales slip server's front, printed with the
// customer's monthly totals, then the billing statements of its month registered and each
// customer's new balance printed; an arrangement slip registered through the arrangement server's
// front, printed with the numbers of its purchase orders; a shipment slip taken over from an
// order through the shipment server's front, printed with what is left of the order; a refusal
// printed with its step, code and text.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "host/BookCheck.h"
#include "host/MainJob.h"
#include "host/SiteSetup.h"
#include "platform/classes/ClassRegistry.h"
#include "platform/com/Variant.h"
#include "platform/complus/ObjectContext.h"
#include "platform/database/Database.h"
#include "platform/database/Session.h"
#include "platform/database/Statement.h"
#include "tests/host/MainJobRun.h"
#include "tests/support/TempHome.h"

namespace {

using host_test::Printed;
using host_test::Value;

class MainJob : public ::testing::Test {
 protected:
  void SetUp() override {
    // The set-up proper (schema, sample company, the account as a user of the company) on a
    // folder without modules; the modules the job calls are registered from where they were built.
    const std::string none = home_.file("no-modules");
    std::filesystem::create_directories(none);
    host::SetUpSite(none);
    for (const char* module :
         {NUVO_COMPONENTS_MODULE_PATH, NUVO_NMON_MODULE_PATH, NUVO_NDFREGIST_MODULE_PATH,
          NUVO_QGENHAN_MODULE_PATH, NUVO_NSSTMAKING_MODULE_PATH, NUVO_NJUCREGIST_MODULE_PATH,
          NUVO_HANTEHAI_MODULE_PATH, NUVO_NSYKREGIST_MODULE_PATH}) {
      ASSERT_EQ(com::RegisterModule(module), com::S_OK) << module;
    }
  }
  void TearDown() override { database::Database::CloseThreadSession(); }

  // Runs the job; answers what it printed and sets its exit code.
  static std::string Run(int& code) { return host_test::RunJob(code); }

  static void Execute(const std::string& sql) {
    database::Database::ThreadSession()->Prepare(sql).Execute();
  }

  nuvo_test::TempHome home_;
};

// The text from `from` to the end of the job's output (or to `to`), for a readable comparison.
std::string From(const std::string& text, const std::string& from,
                 const std::string& to = std::string()) {
  const size_t at = text.find(from);
  if (at == std::string::npos)
    return "(no \"" + from + "\" in)\n" + text;
  const size_t end = to.empty() ? std::string::npos : text.find(to, at);
  return text.substr(at, end == std::string::npos ? std::string::npos : end - at);
}

TEST_F(MainJob, RegistersApprovesAndReadsBackASalesSlipWithTheCustomersTotals) {
  const std::string account = complus::ObjectContext::CallerAccountName();
  int code = -1;
  const std::string out = Run(code);
  ASSERT_EQ(code, 0) << out;
  EXPECT_NE(out.find("query text, last sales slip:\n  SELECT"), std::string::npos) << out;
  EXPECT_EQ(From(out, "sales slip registered", "arrangement slip registered"),
            "sales slip registered: number 1 (NDfhID 1)\n"
            "sales slip approved by " +
                account +
                "\n"
                "sales slip 1 of 20240515, customer C001: amount 4140, tax 362, approved " +
                Value("SELECT NDfhCheckDate FROM NDfh") + " by " + account +
                "\n"
                "  line 1  緑茶 500ml  24 本 at 110  amount 2640  gross profit 1200  tax code 18\n"
                "  line 2  ノート A4  10 冊 at 150  amount 1500  gross profit 700  tax code 10\n"
                "  consumption tax line  tax code 18  tax 212\n"
                "  consumption tax line  tax code 10  tax 150\n"
                "monthly sales totals of customer C001, 2024-05:\n"
                "  amount 4140  gross profit 1900\n"
                "billing statements of 20240501 to 20240531 (closing day 31) registered: yes\n"
                "  customer C001: carried in 0, received 0, sales 4140, tax 362, sales with tax "
                "4502, new balance 4502 (registered by " +
                account +
                ")\n"
                "  customer C002: carried in 0, received 0, sales 0, tax 0, sales with tax 0, new "
                "balance 0 (registered by " +
                account + ")\n");
  // What the slip left in the database: approved by the account, reflected, in the totals.
  EXPECT_EQ(Value("SELECT NDfhCheckUserID || '/' || NDfhConditionClass FROM NDfh"), account + "/1");
  EXPECT_NE(Value("SELECT NDfhCheckDate FROM NDfh"), "0");
  EXPECT_EQ(Value("SELECT COUNT(*) FROM NDf WHERE NDfNHedID = 1"), "4");
}

TEST_F(MainJob, RegistersAnArrangementSlipWithItsPurchaseOrders) {
  int code = -1;
  const std::string out = Run(code);
  ASSERT_EQ(code, 0) << out;
  // The ordered boards under the purchase orders' first number, the others from stock.
  EXPECT_EQ(From(out, "arrangement slip registered", "order registered"),
            "arrangement slip registered: number 1 (HanTehaiID 1)\n"
            "arrangement slip 1 of 20240515: 収納棚キット 5 台 to make, clerk 0003\n"
            "  purchase order 1  棚板  20 of 20 枚 required, from S001\n"
            "  purchase order 0  棚板  0 of 8 枚 required, from stock\n");
  EXPECT_EQ(Value("SELECT COUNT(*) FROM NJuch WHERE NJuchDkbn = 85 AND NJuchNMithID = 1"), "2");
  EXPECT_EQ(Value("SELECT NDenNumber FROM NDen WHERE NDenDkbn = 86"), "1");
}

TEST_F(MainJob, RegistersAShipmentSlipTakenOverFromAnOrderAndPrintsWhatIsLeft) {
  int code = -1;
  const std::string out = Run(code);
  ASSERT_EQ(code, 0) << out;
  EXPECT_EQ(From(out, "order registered"),
            "order registered: number 1 (NJuchID 3)\n"
            "shipment slip registered: number 1 (NSykhID 1) from order 1\n"
            "  order line 0  ノート A4: ordered 10, shipped 4, remaining 6 冊\n");
  EXPECT_EQ(Value("SELECT NSykhNJuchID FROM NSykh"), "3");
}

TEST_F(MainJob, EveryRunAddsTheNextSlipToTheTotals) {
  int code = -1;
  Run(code);
  ASSERT_EQ(code, 0);
  const std::string out = Run(code);
  ASSERT_EQ(code, 0) << out;
  EXPECT_NE(out.find("sales slip registered: number 2 "), std::string::npos) << out;
  EXPECT_NE(out.find("sales slip 2 of 20240515"), std::string::npos) << out;
  EXPECT_NE(out.find("2024-05:\n  amount 8280  gross profit 3800\n"), std::string::npos) << out;
  // The period's statements made again: one a customer, with both slips.
  EXPECT_NE(out.find("sales 8280, tax 724, sales with tax 9004, new balance 9004"),
            std::string::npos)
      << out;
  EXPECT_EQ(Value("SELECT COUNT(*) FROM NSst"), "2");
}

TEST_F(MainJob, AfterTheJobTheBookCheckFindsNoDifference) {
  int code = -1;
  Run(code);
  ASSERT_EQ(code, 0);
  const std::string text = Printed(&host::RunBookCheck, code);
  EXPECT_EQ(code, 0);
  EXPECT_EQ(From(text, "books:"), "books: no difference\n") << text;
}

TEST_F(MainJob, AnAccountWithoutTheRightToApprovePrintsTheRefusalAndFails) {
  // The account may still register slips, but no longer approve them.
  Execute("UPDATE UserAuthority SET UserAuthorityRights = 1 WHERE UserAuthorityUserID = '" +
          complus::ObjectContext::CallerAccountName() + "'");
  int code = -1;
  const std::string out = Run(code);
  EXPECT_EQ(code, 1);
  EXPECT_NE(out.find("sales slip registered: number 1 "), std::string::npos) << out;
  EXPECT_EQ(From(out, "ApproveDenpyo"),
            "ApproveDenpyo failed: 0x80040222 伝票を承認(承認解除)する権限がありません。\n");
  EXPECT_EQ(Value("SELECT NDfhCheckDate FROM NDfh"), "0");
}

}  // namespace
