// The shipment business-object base: the frame every method of the reader and the registering
// class runs in (a refusal is error information only, a component's COM error is logged with the
// call context), the per-call reset (company settings read afresh, empty caches, the caller
// number), the DebugMessage form of a refusal's text and the company settings accessors.
#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "../ShipmentFixture.h"
#include "ShipmentProbe.h"
#include "platform/components/interfaces/ComponentIds.h"
#include "server/framework/StepFailure.h"

namespace {

using com::HRESULT;
using nsyk_test::I2;
using nsyk_test::I4;
using nsyk_test::ShipmentProbe;
using nuvnsykregist::ShipmentCall;
using namespace nuvnsykregist;

class ShipmentBase : public nsyk_test::ShipmentTest {
 protected:
  // Both modes start at 0, so a test that changes them to 1 can tell a fresh read from a
  // remembered value. Tests that need another company row replace or update this one.
  void SetUp() override {
    ShipmentTest::SetUp();
    Insert("CompLast", {{"CompLastID", I4(1)},
                        {"CompLastStartDate", I4(20240401)},
                        {"CompLastHasuuWayHanbai", I2(0)},
                        {"CompLastDenApproveModeSyukka", I2(0)}});
  }

  // Each use makes a new object. A test about what survives between calls has to keep one in a
  // variable and run it twice.
  static com::ComPtr<ShipmentProbe> Probe() { return com::MakeObject<ShipmentProbe>(); }
};

TEST_F(ShipmentBase, AStepsRefusalIsErrorInformationOnly) {
  // The slip table component cannot be created while this override stands, which makes the step
  // inside GetNSykhLastID refuse.
  com::ClassOverride missing(components::kClsidShipmentSlipTableComponent,
                             [](const com::IID&, void** out) {
                               *out = nullptr;
                               return com::REGDB_E_CLASSNOTREG;
                             });
  // Starting from 7 shows that a refused call leaves the output untouched; a start of 0 could not
  // be told from an output that was reset.
  int32_t id = 7;
  // The caller gets the step's own code, not the REGDB_E_CLASSNOTREG that the creation returned.
  EXPECT_EQ(Reader()->GetNSykhLastID(25, &id), NSYKREG_E_CREATE_IF);
  EXPECT_EQ(id, 7);
  const auto info = com::GetErrorInfo();
  ASSERT_TRUE(info);
  EXPECT_EQ(info->description, "インターフェースの取得に失敗しました。");
  EXPECT_EQ(info->source, "NUVOSVR.NUVONSykRead.1");
  EXPECT_EQ(info->guid, kClsidNUVONSykRead);
  // A refusal travels in the error information and leaves no trace in the log, unlike a
  // component's COM error, which is logged with its context.
  EXPECT_EQ(ErrorLog(), "");
}

TEST_F(ShipmentBase, UnderDebugMessageARefusalNamesTheBasesSourceAndTheRaisingLine) {
  com::ClassOverride missing(components::kClsidShipmentSlipTableComponent,
                             [](const com::IID&, void** out) {
                               *out = nullptr;
                               return com::REGDB_E_CLASSNOTREG;
                             });
  int32_t id = 0;
  // The same failure is raised with the setting off and on, so the added file and line are the
  // whole difference between the two texts.
  for (const uint32_t debug : {0u, 1u}) {
    SCOPED_TRACE(debug);
    SetServerDword("DebugMessage", debug);
    EXPECT_EQ(Reader()->GetNSykhLastID(25, &id), NSYKREG_E_CREATE_IF);
    const std::string text = LastError();
    if (debug == 0) {
      EXPECT_EQ(text, "インターフェースの取得に失敗しました。");
    } else {
      // The whole text has to match. The doubled escapes stand for a literal ".\" before the file
      // name, and the line may be any positive number, so moving code within the base does not
      // break the test.
      EXPECT_TRUE(
          std::regex_match(text, std::regex("インターフェースの取得に失敗しました。  file = "
                                            "\\.\\\\NSykRegistBase\\.cpp line = [1-9][0-9]*")))
          << text;
    }
  }
}

TEST_F(ShipmentBase, AComponentsComErrorIsLoggedWithTheCallContext) {
  int32_t id = 7;
  // The navigation refuses a missing condition row with its own COM error.
  EXPECT_EQ(Reader()->GetNSykhPrevID(25, nullptr, &id), com::E_POINTER);
  EXPECT_EQ(id, 7);
  EXPECT_EQ(LastError(), "No navigation condition row");
  const std::string log = ErrorLog();
  EXPECT_NE(log.find("Context: 呼び出しユーザーID:tanaka, コンポーネント名:NuvNSykRead, "
                     "メソッド名:GetNSykhPrevID"),
            std::string::npos)
      << log;
  // The source logged is the component that raised the error, while the context names the class
  // and method that called it.
  EXPECT_NE(log.find("Source: NUVOCMP.ShipmentSlipTableComponent.1"), std::string::npos) << log;
}

// The caller number is fetched while the frame is set up, ahead of the body. Its failure keeps the
// raw COM code instead of becoming NSYKREG_E_CREATE_IF, and it is logged under the method's name
// although the body did not run.
TEST_F(ShipmentBase, ACallerNumberThatCannotBeHadFailsTheMethodAsAComErrorBeforeItsBody) {
  com::ClassOverride missing(components::kClsidCallerNumberComponent,
                             [](const com::IID&, void** out) {
                               *out = nullptr;
                               return com::REGDB_E_CLASSNOTREG;
                             });
  bool ran = false;
  EXPECT_EQ(Probe()->Run("GetNSykhLastID",
                         [&](const ShipmentCall&) {
                           ran = true;
                           return com::S_OK;
                         }),
            com::REGDB_E_CLASSNOTREG);
  EXPECT_FALSE(ran);
  EXPECT_NE(ErrorLog().find("メソッド名:GetNSykhLastID"), std::string::npos);
}

TEST_F(ShipmentBase, TheCallerNumberIsTheCallersUserKey) {
  const int32_t key = Value("SELECT SysUserKey FROM SysUser WHERE SysUserID = 'tanaka'").ToI4();
  // A key above 0 is required first, because the variable below starts at 0 and would otherwise
  // match without the body having set it.
  ASSERT_GT(key, 0);
  int32_t seen = 0;
  EXPECT_EQ(Probe()->Run("m",
                         [&](const ShipmentCall& call) {
                           seen = call.base.callerNumber();
                           return com::S_OK;
                         }),
            com::S_OK);
  EXPECT_EQ(seen, key);
}

TEST_F(ShipmentBase, EveryCallReadsTheCompanySettingsAfreshAndStartsWithEmptyCaches) {
  // One object serves both calls; with a new one for each, empty caches would prove nothing.
  auto probe = Probe();
  EXPECT_EQ(probe->Run("first",
                       [&](const ShipmentCall& call) {
                         EXPECT_EQ(call.base.GetApprovalMode(), 0);
                         // Indexing creates the entry, so both caches are filled by the end of the
                         // first call.
                         call.base.products()[501].code = "P501";
                         call.base.warehouses()[101].code = "W1";
                         return com::S_OK;
                       }),
            com::S_OK);
  Execute("UPDATE CompLast SET CompLastDenApproveModeSyukka = 1, CompLastHasuuWayHanbai = 1");
  EXPECT_EQ(probe->Run("second",
                       [&](const ShipmentCall& call) {
                         EXPECT_TRUE(call.base.products().empty());
                         EXPECT_TRUE(call.base.warehouses().empty());
                         // Even the empty project under id 0 is absent here: it enters the cache
                         // when a slip's projects are loaded, and this call loads none.
                         EXPECT_EQ(call.base.projects().FindProject(0), nullptr);
                         EXPECT_EQ(call.base.GetApprovalMode(), 1);
                         // Stored 1 (down on the company's side) is 0 in the partners' coding.
                         EXPECT_EQ(call.base.GetCompanyRounding(), 0);
                         return com::S_OK;
                       }),
            com::S_OK);
}

TEST_F(ShipmentBase, ARefusalWithoutATextOfItsOwnNeverShowsAnEarlierCallsText) {
  auto probe = Probe();
  // The lambda states its return type because it has no return statement to deduce one from:
  // Refuse leaves by an exception.
  EXPECT_EQ(probe->Run("first",
                       [&](const ShipmentCall& call) -> HRESULT {
                         call.Refuse(NSYKREG_E_MST_NOT_EXIST, kTextMasterMissing);
                       }),
            NSYKREG_E_MST_NOT_EXIST);
  EXPECT_EQ(LastError(), "存在しないマスターが入力されました。");
  EXPECT_EQ(probe->Run("second",
                       [&](const ShipmentCall&) -> HRESULT {
                         // The failure carries a code and no text. The same object has just
                         // refused with a text, so a leftover would show up here in place of
                         // "Unknown Error".
                         throw framework::StepFailure(NSYKREG_E_HEAD_INFO);
                       }),
            NSYKREG_E_HEAD_INFO);
  EXPECT_EQ(LastError(), "Unknown Error");
  EXPECT_EQ(ErrorLog(), "");
}

// Dates are compared as yyyymmdd integers and the start date itself is open: with 20240401 stored,
// 20240401 passes and the day before, 20240331, does not. A date of 0 lies below any start date
// and counts as past.
TEST_F(ShipmentBase, TheStartDateSettingDividesThePastFromTheOpenArea) {
  const struct {
    int32_t date;
    bool open;
  } cases[] = {{20240401, true}, {20240331, false}, {20250101, true}, {0, false}};
  EXPECT_EQ(Probe()->Run("m",
                         [&](const ShipmentCall& call) {
                           for (const auto& c : cases) {
                             SCOPED_TRACE(c.date);
                             EXPECT_EQ(call.base.IsOnOrAfterStartDate(c.date), c.open);
                           }
                           return com::S_OK;
                         }),
            com::S_OK);
}

// Settings found missing are not remembered as zeros: the row inserted between the two questions
// is seen within the same call, and the approval mode goes from 0 to 1.
TEST_F(ShipmentBase, WithoutACompanyRowTheSettingsAreZeroAndAskedForAgain) {
  Execute("DELETE FROM CompLast");
  EXPECT_EQ(
      Probe()->Run(
          "m",
          [&](const ShipmentCall& call) {
            EXPECT_EQ(call.base.GetApprovalMode(), 0);
            Insert("CompLast", {{"CompLastID", I4(1)}, {"CompLastDenApproveModeSyukka", I2(1)}});
            EXPECT_EQ(call.base.GetApprovalMode(), 1);
            return com::S_OK;
          }),
      com::S_OK);
}

}  // namespace
