// Units (the settings command sent by code; the clerk's own road by keys on X is the clerk suite's,
// tests/clerk):
// The delivery-note keys the sales slip document keeps: a note after each registration and the
// output kind of the prints, read from the area's file when the form starts and again once the
// delivery-note settings dialog closes, whatever its answer, but not when another screen
// writes the file meanwhile. On a real site, the form opened in the host.
#include <gtest/gtest.h>

#include <QTimer>

#include "client/common/DeliveryNoteSettings.h"
#include "client/common/NouhinDlg.h"
#include "tests/client/sales/SalesFormFixture.h"

namespace {

using nuvclient::DeliveryNoteSettings;

class DeliveryNoteKeysTest : public sales_test::SalesFormFixture<> {
 protected:
  void PrepareSite() override { Save(1, DeliveryNoteSettings::kCustomOutput); }
  static void Save(int32_t issueEachTime, int32_t output) {
    DeliveryNoteSettings settings = DeliveryNoteSettings::Load();
    settings.issueEachTime = issueEachTime;
    settings.output = output;
    settings.Save();
  }
};

TEST_F(DeliveryNoteKeysTest, TheDocumentKeepsTheKeysAsTheFormStartedOrTheDialogLeftThem) {
  EXPECT_TRUE(doc_->PrintAfterRegistOn());
  EXPECT_EQ(doc_->OutputKind(), DeliveryNoteSettings::kCustomOutput);

  // Another screen of the area sets them otherwise: this one prints as it was set.
  Save(0, DeliveryNoteSettings::kPrint);
  EXPECT_TRUE(doc_->PrintAfterRegistOn());
  EXPECT_EQ(doc_->OutputKind(), DeliveryNoteSettings::kCustomOutput);

  // The settings dialog closed, even cancelled: the keys are read again.
  QTimer::singleShot(0, [&] {
    ASSERT_NE(view_->deliveryNoteDialog(), nullptr);
    view_->deliveryNoteDialog()->EndDialog(ui::IDCANCEL);
  });
  view_->SendMessage(ui::WM_COMMAND, ui::MAKEWPARAM(32788, 0), 0);
  nuvo_test::ProcessEvents();
  EXPECT_EQ(view_->deliveryNoteDialog(), nullptr);
  EXPECT_FALSE(doc_->PrintAfterRegistOn());
  EXPECT_EQ(doc_->OutputKind(), DeliveryNoteSettings::kPrint);
  for (const auto& box : answers.boxes)
    ADD_FAILURE() << box.text;
}

}  // namespace
