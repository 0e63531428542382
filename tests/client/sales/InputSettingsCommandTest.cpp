// Units (the settings command sent by code; the clerk's own road by keys on X is the clerk suite's,
// tests/clerk):
// The input settings command of the sales slip form: the clerk's settings dialog offers the
// screen's switches (no supplier side, no project class the company does not use), and the
// switches confirmed there take effect on the form at once. On a real site, the form opened in
// the host.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QTest>

#include <algorithm>
#include <string>
#include <vector>

#include "client/sales/FormFlags.h"
#include "client/sales/HeaderState.h"
#include "client/sales/InputOrder.h"
#include "client/sales/InputSwitches.h"
#include "client/sales/J6360Form.h"
#include "client/sales/LineArithmetic.h"
#include "client/sales/SlipCommands.h"
#include "client/sales/SlipTotals.h"
#include "platform/win/Profile.h"
#include "tests/client/sales/SalesFormFixture.h"
#include "tests/support/ModalSteps.h"

namespace {

class InputSettingsCommandTest : public sales_test::SalesFormFixture<> {};

TEST_F(InputSettingsCommandTest, TheSwitchesConfirmedInTheDialogTakeEffectOnTheForm) {
  ASSERT_FALSE(view_->flags().inputSwitches.On(j6360::InputSwitches::kCustomer));
  std::vector<std::string> offered;
  {
    nuvo_test::ModalSteps steps({[&](QWidget* dialog) {
      for (QCheckBox* box : dialog->findChildren<QCheckBox*>()) {
        offered.push_back(box->text().toStdString());
        if (box->text() == QStringLiteral("得意先"))
          QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, QPoint(6, 6));
      }
      nuvo_test::ProcessEvents();
      nuvo_test::Press("OK")(dialog);
    }});
    view_->SendMessage(ui::WM_COMMAND, ui::MAKEWPARAM(32799, 0), 0);
  }
  EXPECT_EQ(win::GetPrivateProfileInt("NInpConfig", "NTmsm_inp", 0, "NUVO.CFG"), 1);
  EXPECT_TRUE(view_->flags().inputSwitches.On(j6360::InputSwitches::kCustomer));
  const auto has = [&](const char* caption) {
    return std::find(offered.begin(), offered.end(), caption) != offered.end();
  };
  EXPECT_TRUE(has("得意先"));
  EXPECT_TRUE(has("その場で登録する"));
  EXPECT_FALSE(has("仕入先"));
  EXPECT_FALSE(has("プロジェクト1"));
  for (const auto& box : answers.boxes)
    ADD_FAILURE() << box.text;
}

}  // namespace
