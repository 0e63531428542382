// A sales slip the shipment screen asks for through the host, taken over and registered at once,
// whose registration the server refuses: the clerk is told, the slip goes to the failure log,
// the asking screen learns that no slip was registered and the screen opened for that slip
// closes. On a real site, the form opened in the host.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>

#include "client/sales/FailureLog.h"
#include "client/sales/LinkedSlips.h"
#include "platform/sample/SampleCompany.h"
#include "platform/ui/HostContract.h"
#include "platform/win/Clock.h"
#include "tests/client/sales/SalesFormFixture.h"
#include "tests/client/sales/SourceSlipRows.h"
#include "tests/support/ModalSteps.h"

namespace {

namespace sample = components::sample;

class RequestedSlipFailureTest : public sales_test::SalesFormFixture<> {
 protected:
  RequestedSlipFailureTest()
      : SalesFormFixture(
            {.moreModules = {NUVO_NJUCREGIST_MODULE_PATH, NUVO_NSYKREGIST_MODULE_PATH}}) {}
  void PrepareSite() override {
    // The front's retries of the refused call pass on a clock of their own.
    win::SetClock(clock_);
  }
  void PrepareForm() override { view_->ShowDefaultDates(20240515); }
  void TearDown() override {
    SalesFormFixture::TearDown();
    win::SetClock(nullptr);
  }
  std::shared_ptr<win::FakeClock> clock_ = std::make_shared<win::FakeClock>();
};

TEST_F(RequestedSlipFailureTest, AFailedSlipForTheShipmentScreenIsReportedBackAndClosesTheScreen) {
  const int32_t shipment = sales_test::InsertShipment({.number = 252, .date = 20240510}, 7);
  const int32_t slipsBefore = Value("SELECT COUNT(*) FROM NDfh").ToI4();
  std::filesystem::remove(j6360::FailureLogPath());
  // The server refuses every sales slip from now on.
  session().Execute(
      "CREATE TRIGGER refuse_sales_slips BEFORE INSERT ON NDfh BEGIN SELECT RAISE(ABORT, "
      "'refused'); END");
  ui::HostCallerRecord caller{};
  std::copy_n(u"J9461", 5, caller.programId);
  caller.value = 42;
  struct {
    int32_t shipmentId, customerOldId;
    char16_t code[14];
    int32_t date, number;
  } record{shipment, sample::kCustomerTokyo, u"C001", 20240515, 0};
  ui::HostRequestRecord request{1, reinterpret_cast<const int32_t*>(&record),
                                sizeof record / sizeof(int32_t)};
  {
    // Every line taken and the slip registered at once, as the clerk confirms.
    answers.answers = {ui::IDYES};
    nuvo_test::ModalSteps steps({nuvo_test::Press("全点検収・自動")});
    view_->SendMessage(j6360::kMsgTakeOverRequest, reinterpret_cast<ui::WPARAM>(&caller),
                       reinterpret_cast<ui::LPARAM>(&request));
  }
  ASSERT_EQ(doc_->working().header.NDfhNSykhID, shipment);
  ASSERT_EQ(mainFrame_->screens().size(), 1u);
  // The register command runs, the worker is refused, and what it posts is handled.
  nuvo_test::ProcessEvents();
  doc_->queue().WaitUntilEmpty();
  nuvo_test::ProcessEvents();
  nuvo_test::ProcessEvents();

  EXPECT_EQ(Value("SELECT COUNT(*) FROM NDfh").ToI4(), slipsBefore);
  ASSERT_FALSE(answers.boxes.empty());
  EXPECT_NE(answers.boxes.back().text.find("refused"), std::string::npos)
      << answers.boxes.back().text;
  EXPECT_TRUE(std::filesystem::exists(j6360::FailureLogPath()));
  // Opened for that slip alone, the screen is closed.
  EXPECT_TRUE(mainFrame_->screens().empty());
}

}  // namespace
