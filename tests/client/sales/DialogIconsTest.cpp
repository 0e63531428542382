// The icons on the buttons of the sales slip screen's dialogs: OK, cancel and the dialog's other
// commands show theirs only when the clerk's design asks for icons, a reference button always.
// Each dialog is opened on a real site as the form opens it and its buttons read back.
#include <gtest/gtest.h>

#include <QPushButton>
#include <QTest>
#include <QWidget>

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "client/common/InputItemDlg.h"
#include "client/common/NebikiDlg.h"
#include "client/common/NouhinDlg.h"
#include "client/common/SetProductDlg.h"
#include "client/common/StockInquiryDlg.h"
#include "client/common/TankakeDlg.h"
#include "client/sales/J6360Resources.h"
#include "client/sales/SlipSearchDlg.h"
#include "platform/sample/SampleCompany.h"
#include "platform/ui/Interaction.h"
#include "platform/win/Profile.h"
#include "tests/client/sales/SalesSiteFixture.h"
#include "tests/support/ModalSteps.h"
#include "tests/support/UiTestSupport.h"

namespace {

namespace sample = components::sample;

// Each button of the open dialog by its text: whether it shows an icon.
std::map<std::string, bool> ButtonIcons(QWidget* modal) {
  std::map<std::string, bool> icons;
  for (const QPushButton* button : modal->findChildren<QPushButton*>())
    icons[button->text().toStdString()] = !button->icon().isNull();
  return icons;
}

class DialogIconsTest : public sales_test::SalesSiteFixture {
 protected:
  DialogIconsTest()
      : SalesSiteFixture({NUVO_COMPONENTS_MODULE_PATH, NUVO_NDFREGIST_MODULE_PATH,
                          NUVO_SCREENCOMPONENTS_MODULE_PATH}) {}

  // The buttons of the dialog `run` opens, each with whether it shows an icon; the dialog is
  // pictured as `picture` unless that is empty.
  std::map<std::string, bool> Opened(const std::function<void()>& run, const std::string& picture) {
    std::map<std::string, bool> icons;
    {
      nuvo_test::ModalSteps steps({[&icons, &picture](QWidget* modal) {
        icons = ButtonIcons(modal);
        if (!picture.empty()) {
          std::filesystem::create_directories(NUVO_TEST_OUTPUT_DIR);
          EXPECT_TRUE(modal->grab().save(
              QString::fromStdString(std::string(NUVO_TEST_OUTPUT_DIR) + "/" + picture)));
        }
        QTest::keyClick(modal, Qt::Key_Escape);
        nuvo_test::ProcessEvents();
      }});
      run();
    }
    return icons;
  }

  nuvo_test::RecordingInteraction answers;
  ui::ScopedInteraction scope{answers};
};

TEST_F(DialogIconsTest, OkCancelAndTheOtherCommandsFollowTheDesignAndReferencesAlwaysShowTheirs) {
  ui::CWnd owner;
  ASSERT_TRUE(owner.Create(nullptr, 1, {0, 0, 400, 300}));
  const struct {
    const char* dialog;
    const char* picture;  // with icons on
    std::function<void()> run;
    std::vector<std::string> designed;    // the buttons with an icon only when the design says so
    std::vector<std::string> references;  // the buttons that always show one
  } dialogs[] = {
      {"set product",
       "icons-set-product.png",
       [] {
         nuvclient::CSetSyohinDlg dialog;
         dialog.DoModal();
       },
       {"OK", "キャンセル"},
       {"参照"}},
      {"stock inquiry",
       "icons-stock-inquiry.png",
       [] {
         nuvclient::CZaikoDlg dialog(&j6360::Resources());
         dialog.m_lNSmsmOldID = sample::kProductNotebook;
         dialog.m_lNEmsOldID = sample::kWarehouseMain;
         dialog.m_lDate = 20240515;
         dialog.DoModal();
       },
       {"OK", "キャンセル", "修正"},
       {"参照"}},
      {"unit-price rate",
       "icons-unit-price-rate.png",
       [] {
         nuvclient::CTankakeDlg dialog;
         dialog.DoModal();
       },
       {"OK", "キャンセル"},
       {}},
      {"discount",
       "icons-discount.png",
       [&owner] {
         nuvclient::CNebikiDlg dialog(&owner);
         dialog.DoModal();
       },
       {"OK", "キャンセル"},
       {}},
      {"input items",
       "icons-input-items.png",
       [] {
         nuvclient::CInputItemDlg dialog;
         dialog.DoModal();
       },
       {"OK", "キャンセル"},
       {}},
      {"delivery note",
       "icons-delivery-note.png",
       [] {
         nuvclient::CNouhinDlg dialog;
         dialog.DoModal();
       },
       {"OK", "キャンセル", "ページ設定..."},
       {}},
      {"slip search",
       "icons-slip-search.png",
       [&owner] {
         j6360::CSearchDlg dialog(&owner);
         dialog.DoModal();
       },
       {"OK(F5)", "キャンセル(ESC)", "選択..."},
       {""}},
  };
  for (const bool design : {false, true}) {
    win::WritePrivateProfileString("DESIGN", "ShowIcon", design ? "1" : "0", "NUVO.CFG");
    for (const auto& d : dialogs) {
      SCOPED_TRACE(std::string(d.dialog) + (design ? ", icons on" : ", icons off"));
      const std::map<std::string, bool> icons = Opened(d.run, design ? d.picture : "");
      for (const std::string& text : d.designed) {
        ASSERT_TRUE(icons.count(text)) << text;
        EXPECT_EQ(icons.at(text), design) << text;
      }
      for (const std::string& text : d.references) {
        ASSERT_TRUE(icons.count(text)) << text;
        EXPECT_TRUE(icons.at(text)) << text;
      }
    }
  }
}

}  // namespace
