// Taking slip numbers through NUVOSVR.NUVONDfRegist.1: one GetNDenno call that advances the
// series per iteration, each a business call of its own, from 1 and from 8 threads at once (the
// series row serialises them).
#include <benchmark/benchmark.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "platform/classes/ClassRegistry.h"
#include "platform/complus/ObjectContext.h"
#include "platform/complus/TestCaller.h"
#include "platform/database/Database.h"
#include "server/sales/NDfRegistInterface.h"
#include "support/SiteUser.h"
#include "support/TempHome.h"

namespace {

std::unique_ptr<nuvo_test::TempHome> home;

void Check(com::HRESULT hr, const char* what) {
  if (com::FAILED(hr))
    throw std::runtime_error(std::string(what) + " failed");
}

void SetUpHome(const benchmark::State&) {
  home = std::make_unique<nuvo_test::TempHome>();
  database::Database::CreateSchema();
  Check(com::RegisterModule(NUVO_COMPONENTS_MODULE_PATH), "components module");
  Check(com::RegisterModule(NUVO_NDFREGIST_MODULE_PATH), "NuvNDfRegist module");
  complus::testing::SetCallerAccountName("admin");
  nuvo_test::AddSiteUser("admin");
  database::Database::CloseThreadSession();
}

void TearDownHome(const benchmark::State&) {
  complus::testing::SetCallerAccountName(std::nullopt);
  database::Database::CloseThreadSession();
  home.reset();
}

void BM_TakeSlipNumber(benchmark::State& state) {
  com::ComPtr<nuvndfregist::INUVONDfRegist> regist;
  Check(com::CreateInstance(nuvndfregist::kProgIdNUVONDfRegist, regist), "registering class");
  for (auto _ : state) {
    int32_t number = 0;
    Check(regist->GetNDenno(50, 0, -1, &number), "GetNDenno");
    benchmark::DoNotOptimize(number);
  }
  state.SetItemsProcessed(state.iterations());
  database::Database::CloseThreadSession();
}
BENCHMARK(BM_TakeSlipNumber)
    ->Setup(SetUpHome)
    ->Teardown(TearDownHome)
    ->Threads(1)
    ->Threads(8)
    ->UseRealTime()
    ->Unit(benchmark::kMicrosecond);

}  // namespace
