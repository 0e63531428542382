// The method frame of the registering class, through the COM class: once for each way a method
// ends, on whichever method shows it most simply. Every method runs the same frame.
#include <gtest/gtest.h>

#include <functional>
#include <regex>
#include <string>

#include "NDfRegistFixture.h"
#include "platform/complus/CallScope.h"
#include "platform/components/interfaces/ComponentIds.h"
#include "platform/components/interfaces/ServiceInterfaces.h"

namespace {

using com::HRESULT;
using complus::CallScope;
using complus::ObjectContext;
using ndfregist_test::I2;
using ndfregist_test::I4;
using namespace nuvndfregist;

class RegistFrame : public ndfregist_test::RegistTest {
 protected:
  void SetUp() override {
    RegistTest::SetUp();
    InsertHeader(1, 50);
    InsertLine(11, 1, 50, 1);
  }

  int16_t RequestFlag() { return Value("SELECT NDfhRequestFlg FROM NDfh WHERE NDfhID = 1").i2(); }
};

TEST_F(RegistFrame, RefusalReturnsItsCodeWithTheClassErrorInfoAndNoLogEntry) {
  auto regist = CreateRegist();
  EXPECT_EQ(regist->UpdateRequestFlg(1, 50, 4, "J6360", 0, ""), NDFREG_E_REQUESTFLG);
  const auto info = com::GetErrorInfo();
  ASSERT_TRUE(info.has_value());
  EXPECT_EQ(info->guid, kClsidNUVONDfRegist);
  EXPECT_EQ(info->source, "NUVOSVR.NUVONDfRegist.1");
  EXPECT_EQ(info->description, "不正な請求状態フラグが入力されました。");
  EXPECT_EQ(ErrorLog(), "");
}

TEST_F(RegistFrame, VoteFollowsTheResultAndAFailureDoomsTheCallerCall) {
  auto regist = CreateRegist();
  ObjectContext caller;
  {
    CallScope scope(caller);
    EXPECT_EQ(regist->UpdateRequestFlg(1, 50, 2, "J6360", 0, ""), com::S_OK);
    EXPECT_FALSE(CallScope::IsDoomed());  // SetComplete
    EXPECT_EQ(RequestFlag(), 2);          // seen inside the call
    EXPECT_EQ(regist->UpdateRequestFlg(1, 50, 4, "J6360", 0, ""), NDFREG_E_REQUESTFLG);
    EXPECT_TRUE(CallScope::IsDoomed());  // SetAbort
    EXPECT_EQ(scope.Close(), complus::CONTEXT_E_ABORTED);
  }
  EXPECT_EQ(RequestFlag(), 0);  // the whole call rolled back, the success with it

  // Called on its own, a success is a call of its own that commits.
  EXPECT_EQ(regist->UpdateRequestFlg(1, 50, 3, "J6360", 0, ""), com::S_OK);
  auto other = database::Database::Open();
  auto flag = other->Prepare("SELECT NDfhRequestFlg FROM NDfh WHERE NDfhID = 1");
  ASSERT_TRUE(flag.Step());
  EXPECT_EQ(flag.Get(0).i2(), 3);
}

TEST_F(RegistFrame, DebugMessageAddsTheSourcePositionToTheText) {
  SetServerDword("DebugMessage", 1);
  auto regist = CreateRegist();
  EXPECT_EQ(regist->UpdateRequestFlg(1, 50, 9, "J6360", 0, ""), NDFREG_E_REQUESTFLG);
  const auto info = com::GetErrorInfo();
  ASSERT_TRUE(info.has_value());
  EXPECT_TRUE(std::regex_match(
      info->description, std::regex("不正な請求状態フラグが入力されました。  file = "
                                    "server/sales/regist/NDfRegistFlags\\.cpp line = [0-9]+")))
      << info->description;
}

// A record lock service whose release fails with error information of its own, as a lock table
// that cannot be written would make it; the real service cannot be made to fail so.
class FailingUnlockService
    : public com::Object<FailingUnlockService, components::IRecordLockService> {
 public:
  HRESULT LockRecord(const std::string&, int32_t, const std::string&, const std::string&,
                     com::Variant&, com::Variant&, int16_t&) override {
    return com::E_NOTIMPL;
  }
  HRESULT UnlockRecord(int32_t) override {
    com::SetErrorInfo(com::ErrorInfo{components::kClsidRecordLockService,
                                     "NUVOCMP.RecordLockService.1",
                                     "The lock table cannot be written."});
    return com::E_FAIL;
  }
};

TEST_F(RegistFrame, ComErrorIsLoggedWithTheCallContextAndReturnedWithItsCode) {
  auto service = com::MakeObject<FailingUnlockService>();
  com::ClassOverride failing(
      components::kClsidRecordLockService,
      [&](const com::IID& iid, void** out) { return service->QueryInterface(iid, out); });
  auto regist = CreateRegist();
  EXPECT_EQ(regist->UnlockNDfRecord(0, 5), com::E_FAIL);
  // What the component said reaches the caller as it said it.
  const auto info = com::GetErrorInfo();
  ASSERT_TRUE(info.has_value());
  EXPECT_EQ(info->guid, components::kClsidRecordLockService);
  EXPECT_EQ(info->source, "NUVOCMP.RecordLockService.1");
  EXPECT_EQ(info->description, "The lock table cannot be written.");
  const std::string log = ErrorLog();
  EXPECT_NE(log.find("HRESULT 0x80004005"), std::string::npos) << log;
  EXPECT_NE(log.find("The lock table cannot be written."), std::string::npos) << log;
  EXPECT_NE(log.find("Context: 呼び出しユーザーID:tanaka, コンポーネント名:NuvNDfRegist, "
                     "メソッド名:UnlockNDfRecord"),
            std::string::npos)
      << log;
}

TEST_F(RegistFrame, FailureWithoutATextIsUnknownErrorEvenAfterOneWithAText) {
  auto regist = CreateRegist();
  EXPECT_EQ(regist->UpdateRequestFlg(1, 50, 4, "J6360", 0, ""), NDFREG_E_REQUESTFLG);
  com::GetErrorInfo();
  // No line 7: the slip table refuses the stamp, and its code is the result as it stands.
  const HRESULT hr = regist->UpdateNFusen(1, 50, 7, 1, "memo", "J6360", 0, "");
  EXPECT_EQ(hr, com::E_FAIL);
  const auto info = com::GetErrorInfo();
  ASSERT_TRUE(info.has_value());
  EXPECT_EQ(info->description, "Unknown Error");
  EXPECT_EQ(info->source, "NUVOSVR.NUVONDfRegist.1");
  EXPECT_EQ(ErrorLog(), "");
}

TEST_F(RegistFrame, ComponentThatCannotBeCreatedIsRefusedWithCreateIf) {
  com::ClassOverride missing(components::kClsidRecordLockService, [](const com::IID&, void** out) {
    *out = nullptr;
    return com::REGDB_E_CLASSNOTREG;
  });
  auto regist = CreateRegist();
  EXPECT_EQ(regist->UnlockNDfRecord(0, 5), NDFREG_E_CREATE_IF);
  const auto info = com::GetErrorInfo();
  ASSERT_TRUE(info.has_value());
  EXPECT_EQ(info->description, "インターフェースの取得に失敗しました。");
  EXPECT_EQ(ErrorLog(), "");
}

TEST_F(RegistFrame, SupportsErrorInfoForItsInterfaceOnly) {
  auto regist = CreateRegist();
  auto support = regist.As<com::ISupportErrorInfo>();
  ASSERT_TRUE(support);
  EXPECT_EQ(support->InterfaceSupportsErrorInfo(INUVONDfRegist::kIid), com::S_OK);
  EXPECT_EQ(support->InterfaceSupportsErrorInfo(com::IDispatch::kIid), com::S_FALSE);
}

}  // namespace
