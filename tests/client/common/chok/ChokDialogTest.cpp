// The direct-delivery destination dialog driven as a clerk drives it, on the offscreen platform
// over a site with the components: typing on its three pages, the postal-code lookup, a shared
// partner taken over, the register command with the rows it stores, the question about a code
// used before, and failures that must leave nothing stored and the dialog open.
#include <gtest/gtest.h>

#include <QApplication>
#include <QListWidget>
#include <QPixmap>
#include <QTest>
#include <QTimer>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "ChokFixture.h"
#include "client/common/InputChokDlg.h"
#include "client/common/MatchDlg.h"
#include "client/common/MatchEmpDlg.h"
#include "client/common/SalesDlg.h"
#include "platform/classes/ClassRegistry.h"
#include "platform/components/interfaces/ScreenInterfaces.h"
#include "platform/ui/Interaction.h"
#include "tests/support/UiTestSupport.h"

namespace {

using nuvclient::CInputChokDlg;
using nuvo_test::ProcessEvents;

constexpr int32_t kSlipDate = 20240501;

// Runs `steps` inside the dialog's modal loop; a dialog still open after them is cancelled, so
// a test that fails half-way ends.
void WhileModal(CInputChokDlg& dialog, std::function<void(QWidget*)> steps) {
  QTimer::singleShot(0, [&dialog, steps] {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal != nullptr)
      modal->activateWindow();
    ProcessEvents();
    steps(modal);
    if (modal != nullptr && modal->isVisible())
      dialog.EndDialog(ui::IDCANCEL);
  });
}

void Key(Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
  QTest::keyClick(QApplication::focusWidget(), key, mods);
  ProcessEvents();
}

// Types as a keyboard does: each key to the widget that has the focus by then.
void Type(const std::string& text) {
  const QString s = QString::fromStdString(text);
  for (const QChar c : s) {
    nuvo_test::TypeText(QApplication::focusWidget(), QString(c).toStdString());
    ProcessEvents();
  }
}

std::string OutputFile(const std::string& name) {
  std::filesystem::create_directories(NUVO_TEST_OUTPUT_DIR);
  return std::string(NUVO_TEST_OUTPUT_DIR) + "/" + name;
}

void Picture(QWidget* window, const std::string& name) {
  ASSERT_TRUE(window->grab().save(QString::fromStdString(OutputFile(name))));
}

std::string Cell(nuvclient::CNuvTbl2& grid, const char* key) {
  const com::Variant v = grid.GetCellValue(0, key, 0);
  return v.vt() == com::VT_BSTR ? v.bstr() : std::string();
}

std::string Text(const com::Variant& v) {
  return v.vt() == com::VT_BSTR ? v.bstr() : std::string();
}

class ChokDialogTest : public nuvo_test::ChokFixture {
 protected:
  explicit ChokDialogTest(bool screenComponents = true) : ChokFixture(screenComponents) {}

  void SetUp() override {
    ChokFixture::SetUp();
    SetCodeLength(6);
  }

  // The dialog as the sales slip view opens it.
  std::unique_ptr<CInputChokDlg> Open(const std::string& code) {
    auto dialog = std::make_unique<CInputChokDlg>(nullptr, &tables_);
    ui::CDlgFontInfo info;
    info.dialogId = CInputChokDlg::kTemplateId;
    info.font = ui::GetDefaultGuiFont();
    dialog->SetDlgFontInfo(info);
    dialog->SetCaption("売上伝票");
    dialog->SetCode(code);
    dialog->SetReferenceDate(kSlipDate);
    return dialog;
  }

  // Types `text` into the cell at focus position `position` and commits it with Tab.
  static void TypeInto(CInputChokDlg& dialog, int32_t position, const std::string& text) {
    dialog.MoveFocus(position - 1, 1);
    ProcessEvents();
    Type(text);
  }

  // A corporation typed on the three pages: names (the abbreviation follows the name), the
  // postal code and its lookup, the street, telephone and web, the contact person, the
  // honorific and the arrival days.
  static void TypeCorporation(CInputChokDlg& dialog) {
    nuvclient::CMatchDlg& partner = *dialog.MatchPage();
    dialog.MoveFocus(-1, 1);  // the company name
    ProcessEvents();
    Type("しんじゅくや");
    Key(Qt::Key_Tab);  // its reading, filled from what was typed
    Key(Qt::Key_Tab);  // the branch
    Type("ほんてん");
    Key(Qt::Key_Tab);
    Key(Qt::Key_Tab);  // the abbreviation, which followed the name
    Key(Qt::Key_Tab);
    Key(Qt::Key_Tab);  // the postal code
    EXPECT_EQ(dialog.FocusPosition(), 6);
    Type("104-0061");
    Key(Qt::Key_Tab);  // leaving it looks the address up: one address, no window
    EXPECT_EQ(Cell(partner.Address(), "NAME0"), "東京都");
    EXPECT_EQ(Cell(partner.Address(), "NAME1"), "中央区銀座");
    EXPECT_EQ(dialog.FocusPosition(), 11) << "on to the street";
    Type("1-2-3");
    dialog.MoveFocus(13, 1);  // the telephone
    ProcessEvents();
    Type("03-1234-5678");
    Key(Qt::Key_Tab);  // the fax
    Key(Qt::Key_Tab);  // the web
    Type("https://example.jp");
    Key(Qt::Key_Tab);  // on to the contact person's page
    EXPECT_EQ(dialog.FocusPosition(), 19);
    Type("さとう");
    Key(Qt::Key_Tab);
    Key(Qt::Key_Tab);
    Type("はなこ");
    Key(Qt::Key_Tab);
    Key(Qt::Key_Tab);
    Type("こうばいぶ");
    dialog.MoveFocus(26, 1);  // the person's telephone
    ProcessEvents();
    Type("03-1234-5679");
    dialog.MoveFocus(30, 1);  // the honorific on the sales page
    ProcessEvents();
    EXPECT_EQ(dialog.FocusPosition(), 31);
    Type("御中");
    nuvclient::CSalesDlg& sales = *dialog.SalesPage();
    sales.ArrivalCheck().Click();
    ProcessEvents();
    sales.ArrivalDays().SetFocus();
    ProcessEvents();
    Type("3");
  }
};

TEST_F(ChokDialogTest, AClerkTypesOnThreePagesAndRegistersACorporation) {
  nuvo_test::RecordingInteraction answers;
  ui::ScopedInteraction scope{answers};
  const auto before = RowCounts();
  auto dialog = Open("D501");
  std::vector<std::string> facts;
  WhileModal(*dialog, [&](QWidget* modal) {
    ASSERT_NE(modal, nullptr);
    ASSERT_TRUE(dialog->IsInitialized());
    TypeCorporation(*dialog);
    nuvclient::CMatchDlg& partner = *dialog->MatchPage();
    facts.push_back("abbreviation:" + Cell(partner.Names(), "NAME2"));
    facts.push_back("reading:" + Cell(partner.Names(), "KANA0"));
    facts.push_back("city reading:" + Cell(partner.Address(), "KANA1"));
    dialog->ShowPage(0);
    ProcessEvents();
    Picture(modal, "destination-partner-page.png");
    dialog->ShowPage(1);
    ProcessEvents();
    Picture(modal, "destination-contact-person-page.png");
    dialog->ShowPage(2);
    ProcessEvents();
    Picture(modal, "destination-sales-page.png");
    QTest::mouseClick(dialog->RegisterButton().widget(), Qt::LeftButton);
    ProcessEvents();
  });
  EXPECT_EQ(dialog->DoModal(), ui::IDOK) << ::testing::PrintToString(facts);
  EXPECT_EQ(facts, (std::vector<std::string>{"abbreviation:しんじゅくや", "reading:ｼﾝｼﾞｭｸﾔ",
                                             "city reading:ﾁｭｳｵｳｸｷﾞﾝｻﾞ"}));
  for (const auto& box : answers.boxes)
    ADD_FAILURE() << "unexpected message: " << box.text;
  const auto after = RowCounts();
  EXPECT_EQ(after.at("NTmsm") - before.at("NTmsm"), 1);
  EXPECT_EQ(after.at("Match") - before.at("Match"), 2);
  EXPECT_EQ(after.at("MatchEx") - before.at("MatchEx"), 1);
  EXPECT_EQ(after.at("Contact") - before.at("Contact"), 2);
  const std::string customer = " FROM NTmsm WHERE NTmsmTcd = 'D501'";
  EXPECT_EQ(Text(Value("SELECT NTmsmShortName" + customer)), "しんじゅくや");
  EXPECT_EQ(Text(Value("SELECT NTmsmShortKana" + customer)), "ｼﾝｼﾞｭｸﾔ");
  EXPECT_EQ(Text(Value("SELECT NTmsmKeisyo" + customer)), "御中");
  EXPECT_EQ(Value("SELECT NTmsmDeliveryDays" + customer).ToI4(), 3);
  EXPECT_EQ(Value("SELECT NTmsmRealStartDate" + customer).ToI4(), 20190401)
      << "a new code starts with the company";
  EXPECT_EQ(Text(Value("SELECT NTmsmAddress" + customer)), "東京都中央区銀座1-2-3");
  const std::string partnerRow =
      " FROM Match WHERE MatchOldID = (SELECT Hojo1MatchOldID FROM Hojo1 WHERE "
      "Hojo1MasterOldID = (SELECT NTmsmOldID" +
      customer + "))";
  EXPECT_EQ(Text(Value("SELECT MatchPerson1stName" + partnerRow)), "ほんてん");
  EXPECT_EQ(Value("SELECT MatchPersonality" + partnerRow).ToI4(), 2);
  EXPECT_EQ(Text(Value("SELECT ContactURL FROM Contact WHERE ContactID = (SELECT MatchContactID" +
                       partnerRow + ")")),
            "https://example.jp");
  EXPECT_EQ(Text(Value("SELECT ContactZipCode FROM Contact WHERE ContactID = (SELECT "
                       "MatchContactID" +
                       partnerRow + ")")),
            "104-0061");
  EXPECT_EQ(Text(Value("SELECT MatchExDepartment FROM MatchEx")), "こうばいぶ");
  EXPECT_EQ(Text(Value("SELECT MatchPersonLastNameKana FROM Match WHERE MatchPersonality = 1")),
            "ｻﾄｳ");
}

}  // namespace
