// A site on PostgreSQL whose server goes away: a connection ended in the middle of a call, a
// server restart, and a server that is down for a while. The client recovers by itself on its
// next calls, nothing is half-written and no lock stays held. On the throwaway cluster only
// (scripts/with-postgres.sh, which gives the way to stop and start it).
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "host/MainJob.h"
#include "host/SiteSetup.h"
#include "platform/classes/ClassRegistry.h"
#include "platform/classes/ModuleLoader.h"
#include "platform/com/Variant.h"
#include "platform/components/interfaces/ComponentIds.h"
#include "platform/components/interfaces/ServiceInterfaces.h"
#include "platform/database/Database.h"
#include "platform/database/Session.h"
#include "platform/database/Statement.h"
#include "platform/win/Clock.h"
#include "server/monthly/NuvNMonInterfaces.h"
#include "tests/host/MainJobRun.h"
#include "tests/support/TempHome.h"

namespace {

using host_test::RunJob;
using host_test::Value;

// Stops, starts or restarts the test cluster; true when it did.
bool Cluster(const std::string& action) {
  const char* control = std::getenv("NUVO_TEST_PG_CTL");
  return control != nullptr && std::system((std::string(control) + " " + action).c_str()) == 0;
}

class Outage : public ::testing::Test {
 protected:
  void SetUp() override {
    if (nuvo_test::TestDatabase().empty() || std::getenv("NUVO_TEST_PG_CTL") == nullptr)
      GTEST_SKIP() << "needs the throwaway PostgreSQL cluster";
    const std::string none = home_.file("no-modules");
    std::filesystem::create_directories(none);
    host::SetUpSite(none);
    for (const char* module :
         {NUVO_COMPONENTS_MODULE_PATH, NUVO_NMON_MODULE_PATH, NUVO_NDFREGIST_MODULE_PATH,
          NUVO_QGENHAN_MODULE_PATH, NUVO_NSSTMAKING_MODULE_PATH, NUVO_NJUCREGIST_MODULE_PATH,
          NUVO_HANTEHAI_MODULE_PATH, NUVO_NSYKREGIST_MODULE_PATH}) {
      ASSERT_EQ(com::RegisterModule(module), com::S_OK) << module;
    }
    win::SetClock(clock_);  // the fronts' retries wait on it
  }
  void TearDown() override {
    win::SetClock(nullptr);
    database::Database::CloseThreadSession();
  }

  // Nothing half-written, no lock left: one slip a run, each with its four lines (two goods
  // lines and the tax line of each rate), and the lock store empty.
  void ExpectWhole(int slips) {
    EXPECT_EQ(Value("SELECT COUNT(*) FROM NDfh"), std::to_string(slips));
    EXPECT_EQ(Value("SELECT COUNT(*) FROM NDf"), std::to_string(4 * slips));
    EXPECT_EQ(Value("SELECT COUNT(*) FROM ProgramLock"), "0");
    EXPECT_EQ(Value("SELECT COUNT(*) FROM RecordLock"), "0");
  }

  nuvo_test::TempHome home_;
  std::shared_ptr<win::FakeClock> clock_ = std::make_shared<win::FakeClock>();
};

TEST_F(Outage, AConnectionEndedInTheMiddleOfACallIsReplacedAndTheCallMadeOnce) {
  // The monthly totals are the last step of a slip's registration: by then its rows are written.
  // Their first creation ends the connection of the call under way, then makes the real class.
  int created = 0;
  com::ClassOverride endsTheConnection(
      nuvnmon::kClsidNUVONMonRegist, [&created](const com::IID& iid, void** out) {
        *out = nullptr;
        if (++created == 1) {
          const std::string pid = Value("SELECT pg_backend_pid()");
          database::Statement end =
              database::Database::Open()->Prepare("SELECT pg_terminate_backend(" + pid + ", 5000)");
          EXPECT_TRUE(end.Step());
        }
        const auto get = com::ModuleLoader::Load(NUVO_NMON_MODULE_PATH)
                             .Function<com::DllGetClassObjectFn>("DllGetClassObject");
        void* raw = nullptr;
        const com::HRESULT hr = get(nuvnmon::kClsidNUVONMonRegist, com::IClassFactory::kIid, &raw);
        if (com::FAILED(hr))
          return hr;
        const auto factory =
            com::ComPtr<com::IClassFactory>::Attach(static_cast<com::IClassFactory*>(raw));
        return factory->CreateInstance(nullptr, iid, out);
      });
  int code = -1;
  const std::string out = RunJob(code);
  ASSERT_EQ(code, 0) << out;
  EXPECT_EQ(clock_->Sleeps().size(), 1u) << "the front made the call again, once";
  EXPECT_NE(out.find("sales slip registered: number 1 "), std::string::npos) << out;
  EXPECT_NE(out.find("2024-05:\n  amount 4140  gross profit 1900\n"), std::string::npos) << out;
  ExpectWhole(1);
}

TEST_F(Outage, AServerRestartOrOutageIsOverOnTheNextCallAndFreesTheLocksHeldBefore) {
  // A holder of the sales slips' program lock alone whose connection the restart ends: it must
  // not keep the clerks out after it.
  com::ComPtr<components::IProgramLockService> locks;
  ASSERT_EQ(com::CreateInstance(components::kClsidProgramLockService, locks), com::S_OK);
  com::Variant info;
  com::Variant number;
  int16_t answer = 0;
  ASSERT_EQ(locks->RequestLock(99, "J6360T", "", info, number, answer), com::S_OK);
  ASSERT_EQ(answer, -1);

  ASSERT_TRUE(Cluster("restart"));
  int code = -1;
  std::string out = RunJob(code);
  ASSERT_EQ(code, 0) << out;
  EXPECT_NE(out.find("sales slip registered: number 1 "), std::string::npos) << out;
  ExpectWhole(1);

  // While the server is down every call fails and writes nothing; once it is back they work.
  ASSERT_TRUE(Cluster("stop"));
  out = RunJob(code);
  EXPECT_NE(code, 0) << out;
  ASSERT_TRUE(Cluster("start"));
  out = RunJob(code);
  ASSERT_EQ(code, 0) << out;
  EXPECT_NE(out.find("sales slip registered: number 2 "), std::string::npos) << out;
  ExpectWhole(2);
  EXPECT_EQ(locks->ReleaseLock(number.ToI4()), com::S_FALSE) << "taken over after the restart";
}

}  // namespace
