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

// Dates are integers in the form yyyymmdd. This one is later than the end date 20240301 that one
// test gives to C004, so that period is already over on the slip's date.
constexpr int32_t kSlipDate = 20240501;

// Runs `steps` inside the dialog's modal loop; a dialog still open after them is cancelled, so
// a test that fails half-way ends.
void WhileModal(CInputChokDlg& dialog, std::function<void(QWidget*)> steps) {
  // The timer is queued before DoModal and fires in its event loop. The dialog is held by
  // reference and must outlive the loop, while the steps are copied because the caller's temporary
  // is gone by then.
  QTimer::singleShot(0, [&dialog, steps] {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal != nullptr)
      modal->activateWindow();
    ProcessEvents();
    steps(modal);
    // A failed ASSERT inside the steps returns from the steps alone, so this line is still reached
    // and DoModal can return. A dialog that registered is hidden by now, so its OK is not
    // overwritten by the cancel.
    if (modal != nullptr && modal->isVisible())
      dialog.EndDialog(ui::IDCANCEL);
  });
}

void Key(Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
  // The focus widget is looked up at the moment of the press, and the events are run afterwards,
  // so a Tab has moved the focus before the next Key or Type asks for it.
  QTest::keyClick(QApplication::focusWidget(), key, mods);
  ProcessEvents();
}

// Types as a keyboard does: each key to the widget that has the focus by then.
void Type(const std::string& text) {
  const QString s = QString::fromStdString(text);
  // The text is split into UTF-16 units, so it has to consist of characters that fit in one unit,
  // as the kana, kanji and digits typed here do.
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
  // A failed ASSERT leaves this helper only; the steps that called it carry on, and the test is
  // still marked as failed.
  ASSERT_TRUE(window->grab().save(QString::fromStdString(OutputFile(name))));
}

// Reads row 0 of the grid. A cell that holds anything but a string comes back as an empty string,
// so a null cell and an emptied one look the same in the collected facts.
std::string Cell(nuvclient::CNuvTbl2& grid, const char* key) {
  const com::Variant v = grid.GetCellValue(0, key, 0);
  return v.vt() == com::VT_BSTR ? v.bstr() : std::string();
}

std::string Text(const com::Variant& v) {
  return v.vt() == com::VT_BSTR ? v.bstr() : std::string();
}

// Base of the dialog tests that run on a full site. The constructor's flag is handed to the
// fixture, so a derived class can run the same helpers on a site without the screen components.
class ChokDialogTest : public nuvo_test::ChokFixture {
 protected:
  explicit ChokDialogTest(bool screenComponents = true) : ChokFixture(screenComponents) {}

  void SetUp() override {
    ChokFixture::SetUp();
    SetCodeLength(6);
  }

  // The dialog as the sales slip view opens it.
  std::unique_ptr<CInputChokDlg> Open(const std::string& code) {
    // Everything is set before DoModal starts the dialog. The caption given here is the one the
    // tests expect on the message boxes of the registration. The dialog keeps to the resource
    // tables of the fixture, so it has to be destroyed before the fixture, which a local pointer
    // in the test ensures.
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
    // MoveFocus starts at the given position and steps on to the next open field: -1 lands on 0
    // and 30 on 31. If the fields in between are locked the step is longer, as from -1 to 4 once a
    // shared partner is taken over.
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
    // Six Tabs from position 0 make 6. The check stands before the code is typed because a wrong
    // count would put the digits into another field and make the lookup checks below misleading.
    EXPECT_EQ(dialog.FocusPosition(), 6);
    Type("104-0061");
    Key(Qt::Key_Tab);  // leaving it looks the address up: one address, no window
    EXPECT_EQ(Cell(partner.Address(), "NAME0"), "東京都");
    EXPECT_EQ(Cell(partner.Address(), "NAME1"), "中央区銀座");
    // The Tab goes from 6 to 11, past the address cells that the lookup has just filled, so the
    // clerk continues with the one part it can't supply.
    EXPECT_EQ(dialog.FocusPosition(), 11) << "on to the street";
    Type("1-2-3");
    dialog.MoveFocus(13, 1);  // the telephone
    ProcessEvents();
    Type("03-1234-5678");
    Key(Qt::Key_Tab);  // the fax
    Key(Qt::Key_Tab);  // the web
    Type("https://example.jp");
    Key(Qt::Key_Tab);  // on to the contact person's page
    // Tab crosses from one page to the next by itself; ShowPage is not called here. The positions
    // count on through the three pages, so 19 is on the second page and 31 on the third.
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
  // Facts are collected inside the modal loop and compared after DoModal. If an ASSERT ends the
  // steps early the list is too short, and the comparison shows how far the test came.
  std::vector<std::string> facts;
  WhileModal(*dialog, [&](QWidget* modal) {
    ASSERT_NE(modal, nullptr);
    ASSERT_TRUE(dialog->IsInitialized());
    TypeCorporation(*dialog);
    nuvclient::CMatchDlg& partner = *dialog->MatchPage();
    facts.push_back("abbreviation:" + Cell(partner.Names(), "NAME2"));
    facts.push_back("reading:" + Cell(partner.Names(), "KANA0"));
    facts.push_back("city reading:" + Cell(partner.Address(), "KANA1"));
    // The events are run after each change of page so that the page is laid out and painted before
    // the window is grabbed.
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
  // Both readings are half-width kana that nobody typed in that form: the first is derived from
  // the hiragana of the name, the second comes with the address found for the postal code.
  EXPECT_EQ(facts, (std::vector<std::string>{"abbreviation:しんじゅくや", "reading:ｼﾝｼﾞｭｸﾔ",
                                             "city reading:ﾁｭｳｵｳｸｷﾞﾝｻﾞ"}));
  for (const auto& box : answers.boxes)
    ADD_FAILURE() << "unexpected message: " << box.text;
  const auto after = RowCounts();
  // Differences against the counts taken at the start are checked, so the rows the site already
  // holds don't matter. Two Match rows are the corporation and its contact person, each with a
  // Contact row of its own; the one MatchEx row holds the person's department.
  EXPECT_EQ(after.at("NTmsm") - before.at("NTmsm"), 1);
  EXPECT_EQ(after.at("Match") - before.at("Match"), 2);
  EXPECT_EQ(after.at("MatchEx") - before.at("MatchEx"), 1);
  EXPECT_EQ(after.at("Contact") - before.at("Contact"), 2);
  // The string begins with FROM so that it can follow any column, and the same piece serves as the
  // inner query when the partner row is looked up.
  const std::string customer = " FROM NTmsm WHERE NTmsmTcd = 'D501'";
  EXPECT_EQ(Text(Value("SELECT NTmsmShortName" + customer)), "しんじゅくや");
  EXPECT_EQ(Text(Value("SELECT NTmsmShortKana" + customer)), "ｼﾝｼﾞｭｸﾔ");
  EXPECT_EQ(Text(Value("SELECT NTmsmKeisyo" + customer)), "御中");
  EXPECT_EQ(Value("SELECT NTmsmDeliveryDays" + customer).ToI4(), 3);
  EXPECT_EQ(Value("SELECT NTmsmRealStartDate" + customer).ToI4(), 20190401)
      << "a new code starts with the company";
  // The customer row holds the address as one text, joined from prefecture, city and street: 東京都,
  // 中央区銀座 and 1-2-3.
  EXPECT_EQ(Text(Value("SELECT NTmsmAddress" + customer)), "東京都中央区銀座1-2-3");
  // The partner is reached in two steps: the customer's NTmsmOldID finds the Hojo1 row, and its
  // Hojo1MatchOldID finds the Match row. An error in either link makes the checks below fail even
  // if the partner itself was stored correctly.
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

// The partners of the partner master a destination may take over: an individual with its
// contact, and a corporation whose contact data is closed (group 130).
void AddSharedPartners() {
  nuvo_test::SiteFixture::session().Execute(
      "INSERT INTO Contact (ContactID, ContactZipCode, ContactAdoj, ContactTav, ContactAddress, "
      "ContactTel, ContactEMail) VALUES (900, '530-0001', '大阪府', '大阪市北区梅田', '1-1', "
      "'06-1111-2222', 'yamada@example.jp')");
  // Both partners point to contact 900. If the closed one were not masked, its page would show the
  // real telephone 06-1111-2222, which is what makes the masking test meaningful. The period from
  // 20190401 to 99991231 covers the slip date.
  nuvo_test::SiteFixture::session().Execute(
      "INSERT INTO Match (MatchID, MatchOldID, MatchPersonLastName, MatchPerson1stName, "
      "MatchPersonLastNameKana, MatchPerson1stNameKana, MatchPersonality, MatchMainGroupCode, "
      "MatchContactID, MatchRealStartDate, MatchRealEndDate) VALUES "
      "(900, 900, '山田', '太郎', 'ﾔﾏﾀﾞ', 'ﾀﾛｳ', 1, '100', 900, 20190401, 99991231), "
      "(901, 901, '非公開商事', '', 'ﾋｺｳｶｲｼｮｳｼﾞ', '', 2, '130', 900, 20190401, 99991231)");
}

// The minimum a destination needs: its names.
void TypeNames(CInputChokDlg& dialog, const std::string& name, const std::string& shortName) {
  // The values go straight into the cells without any key, so the abbreviation is given as well
  // instead of being left to follow the typed name.
  nuvclient::CNuvTbl2& names = dialog.MatchPage()->Names();
  names.SetCellValue(0, "NAME0", 0, com::Variant(name));
  names.SetCellValue(0, "NAME2", 0, com::Variant(shortName));
}

// Index 0 is the individual and index 1 the corporation. Setting the index of a combo box by
// program sends no notification under Windows, so the selection change is sent by hand; without it
// the pages would not learn of the new legal form.
void ChooseIndividual(CInputChokDlg& dialog) {
  dialog.Selector().SetCurSel(0);
  dialog.SendMessage(ui::WM_COMMAND, ui::MAKEWPARAM(19108, ui::CBN_SELCHANGE), 0);
  ProcessEvents();
}

// Finds a reference or lookup window by its exact title. Hidden windows are passed over, so one
// that was closed earlier is not taken for an open one; null means that none is showing.
QWidget* TopLevel(const QString& title) {
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (w->isVisible() && w->windowTitle() == title)
      return w;
  }
  return nullptr;
}

TEST_F(ChokDialogTest, AnIndividualTakesOverASharedPartnerChosenInTheReference) {
  AddSharedPartners();
  nuvo_test::RecordingInteraction answers;
  ui::ScopedInteraction scope{answers};
  const auto before = RowCounts();
  auto dialog = Open("D502");
  std::vector<std::string> facts;
  WhileModal(*dialog, [&](QWidget*) {
    ChooseIndividual(*dialog);
    nuvclient::CMatchDlg& partner = *dialog->MatchPage();
    facts.push_back("person page enabled:" +
                    std::to_string(dialog->MatchEmpPage()->Grid().get_Enabled()));
    // The reference does not block: the click returns with its window open, and the next key goes
    // to that window because it has the focus.
    QTest::mouseClick(partner.SharedPartnerButton().widget(), Qt::LeftButton);
    ProcessEvents();
    QWidget* window = TopLevel(QStringLiteral("取引先の参照"));
    ASSERT_NE(window, nullptr) << "the partner reference opened";
    Key(Qt::Key_Return);  // the one individual of the groups offered
    facts.push_back("name:" + Cell(partner.Names(), "NAME0") + Cell(partner.Names(), "NAME1"));
    facts.push_back("short:" + Cell(partner.Names(), "NAME2"));
    facts.push_back("city:" + Cell(partner.Address(), "NAME1"));
    facts.push_back("tel:" + partner.Tel().get_Text());
    // The data belongs to the shared partner, so the legal form and the postal code must be
    // locked; 0 stands for disabled in these facts.
    facts.push_back("selector enabled:" + std::to_string(dialog->Selector().IsWindowEnabled()));
    facts.push_back("postal enabled:" + std::to_string(partner.PostalCode().get_Enabled()));
    // From the selector (locked now) on goes to the short name, the first field left open.
    dialog->MoveFocus(-1, 1);
    ProcessEvents();
    facts.push_back("after selector:" + std::to_string(dialog->FocusPosition()));
    dialog->OnRegister();
  });
  EXPECT_EQ(dialog->DoModal(), ui::IDOK);
  EXPECT_EQ(facts,
            (std::vector<std::string>{
                "person page enabled:0", "name:山田太郎", "short:山田", "city:大阪市北区梅田",
                "tel:06-1111-2222", "selector enabled:0", "postal enabled:0", "after selector:4"}));
  for (const auto& box : answers.boxes)
    ADD_FAILURE() << "unexpected message: " << box.text;
  const auto after = RowCounts();
  EXPECT_EQ(after.at("NTmsm") - before.at("NTmsm"), 1);
  EXPECT_EQ(after.at("Match"), before.at("Match")) << "the shared partner is linked, not copied";
  // No Contact row is added either: the partner keeps its own, and an individual has no contact
  // person to store. The customer row still gets a copy of the telephone, which the last check of
  // this test reads.
  EXPECT_EQ(after.at("Contact"), before.at("Contact"));
  EXPECT_EQ(Value("SELECT Hojo1MatchOldID FROM Hojo1 WHERE Hojo1MasterOldID = (SELECT "
                  "NTmsmOldID FROM NTmsm WHERE NTmsmTcd = 'D502')")
                .ToI4(),
            900);
  EXPECT_EQ(Text(Value("SELECT NTmsmTel FROM NTmsm WHERE NTmsmTcd = 'D502'")), "06-1111-2222");
}

TEST_F(ChokDialogTest, AClosedPartnersMaskedContactIsShownButNeverStored) {
  AddSharedPartners();
  nuvo_test::RecordingInteraction answers;
  ui::ScopedInteraction scope{answers};
  const auto before = RowCounts();
  auto dialog = Open("D503");
  std::vector<std::string> facts;
  WhileModal(*dialog, [&](QWidget* modal) {
    nuvclient::CMatchDlg& partner = *dialog->MatchPage();
    // The reference window's answer with the closed partner.
    components::MasterReaderPtr reader;
    // Builds the record set that the reference window would deliver, read for the slip date and
    // narrowed to partner 901, so the test doesn't depend on how the window lists a closed
    // partner.
    ASSERT_EQ(com::CreateInstance(components::kClsidMasterReader, reader), com::S_OK);
    ASSERT_EQ(reader->LoadMaster(8, kSlipDate, kSlipDate), com::S_OK);
    ado::RecordsetPtr rows;
    ASSERT_EQ(reader->GetMasterRecords(3, com::Variant(901), 0, com::Variant(), &rows), com::S_OK);
    ASSERT_EQ(rows->RecordCount(), 1);
    // Detach gives up the test's hold on the record set and passes the raw pointer in the message,
    // so the receiver has to take it over and rows must not be used afterwards. The button's
    // handle tells the page which reference is answering.
    partner.SendMessage(components::kMsgReferenceChosen,
                        ui::ToWParam(partner.SharedPartnerButton().GetSafeHwnd()),
                        reinterpret_cast<ui::LPARAM>(rows.Detach()));
    ProcessEvents();
    facts.push_back("name:" + Cell(partner.Names(), "NAME0"));
    facts.push_back("zip:" + partner.PostalCode().get_Text());
    facts.push_back("city:" + Cell(partner.Address(), "NAME1"));
    facts.push_back("tel:" + partner.Tel().get_Text());
    Picture(modal, "destination-closed-partner.png");
    dialog->OnRegister();
  });
  EXPECT_EQ(dialog->DoModal(), ui::IDOK);
  // The masks don't follow the length of the data: the telephone has 12 characters but shows 19
  // asterisks, so the mask doesn't tell how long the number is.
  EXPECT_EQ(facts, (std::vector<std::string>{"name:非公開商事", "zip:********",
                                             "city:" + std::string(30, '*'),
                                             "tel:" + std::string(19, '*')}));
  const auto after = RowCounts();
  EXPECT_EQ(after.at("NTmsm") - before.at("NTmsm"), 1);
  EXPECT_EQ(after.at("Contact") - before.at("Contact"), 1) << "only the contact person's";
  // An asterisk is an ordinary character in LIKE, so these conditions find a mask anywhere in the
  // text. The whole table is searched, whichever row it might have been written to.
  EXPECT_EQ(Count("Contact",
                  "ContactTel LIKE '%*%' OR ContactZipCode LIKE '%*%' OR "
                  "ContactTav LIKE '%*%'"),
            0);
  EXPECT_EQ(Count("NTmsm", "NTmsmTel LIKE '%*%' OR NTmsmAddress LIKE '%*%'"), 0);
}

TEST_F(ChokDialogTest, ACodeUsedBeforeAsksAndNoKeepsTheDialogWithItsEntries) {
  // The end date is the first day no longer covered. With 20240301 the last day in use is 29
  // February, 2024 being a leap year, and that is the date the question names; the new period then
  // starts on 20240301 without a gap.
  session().Execute("UPDATE NTmsm SET NTmsmRealEndDate = 20240301 WHERE NTmsmTcd = 'C004'");
  nuvo_test::RecordingInteraction answers;
  ui::ScopedInteraction scope{answers};
  // The answers are used in order: No for the first registration, Yes for the second.
  answers.answers = {ui::IDNO, ui::IDYES};
  const auto before = RowCounts();
  auto dialog = Open("C004");
  std::vector<std::string> facts;
  WhileModal(*dialog, [&](QWidget* modal) {
    TypeNames(*dialog, "福岡マート合同会社", "福岡マート");
    // OnRegister is called directly because its return value is part of the test: 0 with the
    // dialog still open after No, 1 after Yes.
    facts.push_back("first:" + std::to_string(dialog->OnRegister()));
    facts.push_back("open:" + std::to_string(modal->isVisible()));
    facts.push_back("kept:" + Cell(dialog->MatchPage()->Names(), "NAME0"));
    facts.push_back("rows:" + std::to_string(RowCounts() == before));
    facts.push_back("second:" + std::to_string(dialog->OnRegister()));
  });
  EXPECT_EQ(dialog->DoModal(), ui::IDOK);
  EXPECT_EQ(facts, (std::vector<std::string>{"first:0", "open:1", "kept:福岡マート合同会社",
                                             "rows:1", "second:1"}));
  ASSERT_EQ(answers.boxes.size(), 2u);
  const std::string question =
      "指定したコードをもつデータが 2024年2月29日 以前の使用期間に登録されています。"
      "それ以降の期間から登録してよろしいですか。";
  for (const auto& box : answers.boxes) {
    EXPECT_EQ(box.text, question);
    EXPECT_EQ(box.caption, "売上伝票");
    EXPECT_EQ(box.type, ui::MB_YESNO | ui::MB_ICONQUESTION);
  }
  // Code C004 now has an old and a new period, so the short name and the open end 99991231 are
  // needed to pick the new row.
  EXPECT_EQ(Value("SELECT NTmsmRealStartDate FROM NTmsm WHERE NTmsmTcd = 'C004' AND "
                  "NTmsmShortName = '福岡マート' AND NTmsmRealEndDate = 99991231")
                .ToI4(),
            20240301)
      << "the new period starts the day the old one ended";
}

TEST_F(ChokDialogTest, ACodeStillInUseRegistersNothingAndEndsAsCancelled) {
  nuvo_test::RecordingInteraction answers;
  ui::ScopedInteraction scope{answers};
  answers.answers = {ui::IDYES};
  const auto before = RowCounts();
  auto dialog = Open("C001");
  WhileModal(*dialog, [&](QWidget*) {
    TypeNames(*dialog, "東京商店", "東京商店");
    // F12 is sent to whatever has the focus, so the focus is first put on a field of the dialog.
    dialog->MoveFocus(-1, 1);
    ProcessEvents();
    Key(Qt::Key_F12);  // registers
  });
  EXPECT_EQ(dialog->DoModal(), ui::IDCANCEL);
  EXPECT_EQ(RowCounts(), before);
  ASSERT_EQ(answers.boxes.size(), 2u);
  // The first box was the question, answered with Yes. The second refuses all the same, and its
  // date is the open end 99991231 written out: the code has no free period left after it.
  EXPECT_EQ(answers.boxes[1].text, "9999年12月31日の時点では、この直送先を登録できません。");
}

// A write refused at a row of the registration (a trigger of the database aborts it): the
// failure is shown, nothing is stored, and the dialog stays open with what was typed; once the
// fault is gone the same entries register.
TEST_F(ChokDialogTest, AFailureAtARowOfTheRegistrationLeavesNothingAndTheDialogOpen) {
  if (!nuvo_test::TestDatabase().empty())
    GTEST_SKIP() << "the failures are injected by SQLite triggers";
  nuvo_test::RecordingInteraction answers;
  ui::ScopedInteraction scope{answers};
  const auto before = RowCounts();
  auto dialog = Open("D504");
  std::vector<std::string> facts;
  WhileModal(*dialog, [&](QWidget* modal) {
    TypeNames(*dialog, "株式会社梅田", "梅田");
    dialog->MatchPage()->Tel().put_Text("06-0000-0001");
    dialog->MatchEmpPage()->Grid().SetCellValue(0, "NAME0", 0, com::Variant("中村"));
    for (const char* table : {"Contact", "Match", "MatchEx", "NTmsm", "Hojo1"}) {
      // The count is never negative, so the condition holds for any insert into the table. ABORT
      // undoes just the refused statement; rows already written to other tables have to be rolled
      // back by the registration itself, which the comparison of the row counts checks.
      session().Execute(std::string("CREATE TRIGGER injected BEFORE INSERT ON ") + table +
                        " WHEN (SELECT COUNT(*) FROM " + table + ") >= 0" +
                        " BEGIN SELECT RAISE(ABORT, 'injected failure'); END");
      const size_t shown = answers.boxes.size();
      const bool registered = dialog->OnRegister();
      // Each fact reads: registered, dialog visible, rows unchanged, exactly one new box, name
      // kept. A correct failure therefore gives 0,1,1,1 and the name.
      facts.push_back(std::string(table) + ":" + std::to_string(registered) + "," +
                      std::to_string(modal->isVisible()) + "," +
                      std::to_string(RowCounts() == before) + "," +
                      std::to_string(answers.boxes.size() == shown + 1) + "," +
                      Cell(dialog->MatchPage()->Names(), "NAME0"));
      // The trigger is dropped in each round so that its name can be used again and the next round
      // fails at its own table alone.
      session().Execute("DROP TRIGGER injected");
    }
    facts.push_back("after:" + std::to_string(dialog->OnRegister()));
  });
  EXPECT_EQ(dialog->DoModal(), ui::IDOK);
  const std::string kept = ":0,1,1,1,株式会社梅田";
  EXPECT_EQ(facts, (std::vector<std::string>{"Contact" + kept, "Match" + kept, "MatchEx" + kept,
                                             "NTmsm" + kept, "Hojo1" + kept, "after:1"}));
  for (const auto& box : answers.boxes) {
    EXPECT_NE(box.text.find("injected failure"), std::string::npos) << box.text;
    EXPECT_EQ(box.caption, "売上伝票");
  }
  // Five refused attempts and one that succeeds must leave exactly one customer.
  EXPECT_EQ(RowCounts().at("NTmsm") - before.at("NTmsm"), 1);
}

TEST_F(ChokDialogTest, AnOverlongTelephoneIsRefusedAndTheFocusGoesToTheSelector) {
  nuvo_test::RecordingInteraction answers;
  ui::ScopedInteraction scope{answers};
  const auto before = RowCounts();
  auto dialog = Open("D505");
  std::vector<std::string> facts;
  WhileModal(*dialog, [&](QWidget*) {
    TypeNames(*dialog, "株式会社長電話", "長電話");
    // More than the field takes by typing: a value put in by the program.
    dialog->MatchPage()->Tel().put_Text(std::string(52, '9'));
    // The focus is placed on the telephone first, so that finding it on the selector afterwards
    // proves that the refusal moved it.
    dialog->MoveFocus(13, 1);
    ProcessEvents();
    Key(Qt::Key_S, Qt::AltModifier);
    facts.push_back("position:" + std::to_string(dialog->FocusPosition()));
    facts.push_back("focus on selector:" +
                    std::to_string(ui::CWnd::GetFocus() == &dialog->Selector()));
  });
  EXPECT_EQ(dialog->DoModal(), ui::IDCANCEL);
  // Position -1 means that the focus is on the selector, which stands before the numbered fields.
  EXPECT_EQ(facts, (std::vector<std::string>{"position:-1", "focus on selector:1"}));
  ASSERT_EQ(answers.boxes.size(), 1u);
  EXPECT_EQ(answers.boxes[0].text, "電話番号の桁数が不正です。");
  // This warning has a caption of its own and not the one given in Open, unlike the messages about
  // storing.
  EXPECT_EQ(answers.boxes[0].caption, "直送先の登録");
  EXPECT_EQ(answers.boxes[0].type, ui::MB_OK | ui::MB_ICONWARNING);
  EXPECT_EQ(RowCounts(), before);
}

// The sites without some of the components.
class ChokDialogWithoutScreenComponents : public ChokDialogTest {
 protected:
  ChokDialogWithoutScreenComponents() : ChokDialogTest(false) {}
};

// Once the rows are stored the dialog ends with OK even when the refresh of the references
// after it fails (the master reader is missing here): the failure is shown, and a second press
// can never register the code again.
TEST_F(ChokDialogWithoutScreenComponents, ARefreshThatFailsAfterStoringStillEndsWithOk) {
  nuvo_test::RecordingInteraction answers;
  ui::ScopedInteraction scope{answers};
  const auto before = RowCounts();
  auto dialog = Open("D506");
  WhileModal(*dialog, [&](QWidget*) {
    TypeNames(*dialog, "株式会社難波", "難波");
    EXPECT_TRUE(dialog->OnRegister());
  });
  EXPECT_EQ(dialog->DoModal(), ui::IDOK);
  // The count rises by one although a box is shown, which tells this case apart from a failed
  // registration, where the rows stay as they were.
  EXPECT_EQ(RowCounts().at("NTmsm") - before.at("NTmsm"), 1);
  ASSERT_EQ(answers.boxes.size(), 1u) << "the refresh's failure";
  EXPECT_EQ(answers.boxes[0].caption, "売上伝票");
}

// Built on the plain site fixture with just the sample company, so it needs its own resource
// tables, filled in the constructor before any test body runs. No caption is set in its test, and
// the message then appears under J6360, the name given to the tables here.
class ChokDialogWithoutComponents : public nuvo_test::SiteFixture {
 protected:
  ChokDialogWithoutComponents()
      : SiteFixture(nuvo_test::Site{.sampleCompany = true}), tables_("J6360") {
    nuvo_test::AddChokTables(tables_);
  }
  ui::ResourceModule tables_;
};

TEST_F(ChokDialogWithoutComponents, ADialogWhosePagesFailedToStartCannotRegister) {
  nuvo_test::RecordingInteraction answers;
  ui::ScopedInteraction scope{answers};
  CInputChokDlg dialog(nullptr, &tables_);
  dialog.SetCode("D507");
  dialog.SetReferenceDate(kSlipDate);
  // No timer is queued here: the pages fail while the dialog starts, so DoModal returns without
  // anybody closing it.
  EXPECT_EQ(dialog.DoModal(), ui::IDCANCEL);
  EXPECT_FALSE(dialog.IsInitialized());
  // Registering after the failed start is refused without another message, which is why one box is
  // expected below.
  EXPECT_FALSE(dialog.OnRegister());
  ASSERT_EQ(answers.boxes.size(), 1u);
  EXPECT_EQ(answers.boxes[0].text, "基本情報管理コンポーネントのインスタンス生成に失敗しました。");
  EXPECT_EQ(answers.boxes[0].caption, "J6360");
  EXPECT_EQ(Count("NTmsm", "NTmsmTcd = 'D507'"), 0);
}

// Chooses the first address in the lookup window when it opens.
void ChooseInLookupWindow(std::vector<std::string>& facts, const std::string& picture) {
  // This has to be queued before the key or focus move that opens the window, so that it runs once
  // the window is up. The facts are held by reference and must live until then; the picture name
  // is copied.
  QTimer::singleShot(0, [&facts, picture] {
    QWidget* window = TopLevel(QStringLiteral("住所の検索"));
    facts.push_back("window:" + std::to_string(window != nullptr));
    if (window == nullptr)
      return;
    if (!picture.empty())
      Picture(window, picture);
    auto* list = window->findChild<QListWidget*>();
    // -1 says that the window has no list at all, as opposed to 0 for an empty one.
    facts.push_back("choices:" + std::to_string(list ? list->count() : -1));
    if (list != nullptr) {
      list->setFocus();
      QTest::keyClick(list, Qt::Key_Return);  // the window of its own has the keys
      ProcessEvents();
    }
    // A window that is still open would hold up the test, so it is closed here, and the extra fact
    // makes the comparison fail.
    if (window->isVisible()) {
      facts.push_back("Enter chose nothing");
      window->close();
    }
  });
}

// A code shared by two towns opens the lookup window, where the clerk picks one; a code the
// window gives that differs from the one typed asks first, and No keeps everything.
TEST_F(ChokDialogTest, AnAmbiguousPostalCodeOpensTheLookupWindow) {
  nuvo_test::RecordingInteraction answers;
  ui::ScopedInteraction scope{answers};
  // One answer is enough. The first lookup returns the code that was typed, 452-0961, so nothing
  // is asked; the second returns a full code in place of 100 and brings up the question.
  answers.answers = {ui::IDNO};
  auto dialog = Open("D508");
  std::vector<std::string> facts;
  WhileModal(*dialog, [&](QWidget*) {
    nuvclient::CMatchDlg& partner = *dialog->MatchPage();
    dialog->MoveFocus(5, 1);  // the postal code
    ProcessEvents();
    Type("452-0961");
    ChooseInLookupWindow(facts, "destination-address-lookup.png");
    Key(Qt::Key_Tab);
    facts.push_back("zip:" + partner.PostalCode().get_Text());
    facts.push_back("city:" + Cell(partner.Address(), "NAME1"));
    facts.push_back("position:" + std::to_string(dialog->FocusPosition()));
    // The start of a code: the window again, and its code differs from the one typed.
    partner.PostalCode().put_Text("100");
    ChooseInLookupWindow(facts, "");
    // Moving the focus away from the postal code starts the lookup just as Tab does.
    dialog->MoveFocus(6, 1);
    ProcessEvents();
    facts.push_back("kept:" + partner.PostalCode().get_Text() + " " +
                    Cell(partner.Address(), "NAME1"));
  });
  EXPECT_EQ(dialog->DoModal(), ui::IDCANCEL);
  // The second window opens although it has a single choice, because 100 is only the start of a
  // code. A full code with one address, like 104-0061 in the registration test, is filled in
  // without a window.
  EXPECT_EQ(facts, (std::vector<std::string>{"window:1", "choices:2", "zip:452-0961",
                                             "city:清須市春日宮重町", "position:11", "window:1",
                                             "choices:1", "kept:100 清須市春日宮重町"}));
  ASSERT_EQ(answers.boxes.size(), 1u);
  EXPECT_EQ(answers.boxes[0].text, "郵便番号が変わります。新しい郵便番号と住所を使いますか？");
}

TEST_F(ChokDialogTest, TheHonorificIsChosenFromItsReferenceAndArrowsMoveBetweenFields) {
  // The honorifics are inserted before the dialog is opened, so that its reference finds them.
  session().Execute("INSERT INTO NTani (NTaniMei) VALUES ('様'), ('御中'), ('殿')");
  nuvo_test::RecordingInteraction answers;
  ui::ScopedInteraction scope{answers};
  auto dialog = Open("D509");
  std::vector<std::string> facts;
  WhileModal(*dialog, [&](QWidget* modal) {
    nuvclient::CSalesDlg& sales = *dialog->SalesPage();
    dialog->MoveFocus(30, 1);  // the honorific
    ProcessEvents();
    Key(Qt::Key_F8);
    QWidget* window = TopLevel(QStringLiteral("敬称の参照"));
    facts.push_back("window:" + std::to_string(window != nullptr));
    if (window != nullptr) {
      // Typing and Enter go to the reference window, which has the focus after F8; the honorific
      // is then read from the field of the sales page to show that the choice arrived there.
      Type("殿");
      Key(Qt::Key_Return);
      if (window->isVisible()) {
        facts.push_back("Enter chose nothing");
        window->close();
      }
    }
    facts.push_back("honorific:" + sales.Honorific().get_Text());
    // Right and Left in a grid move between the dialog's fields.
    modal->activateWindow();
    dialog->MoveFocus(-1, 1);
    ProcessEvents();
    Key(Qt::Key_Right);
    facts.push_back("right:" + std::to_string(dialog->FocusPosition()));
    Key(Qt::Key_Left);
    facts.push_back("left:" + std::to_string(dialog->FocusPosition()));
    // Alt+P takes the focus to the selector, reported as -1; the arrows before it went from 0 to 1
    // and back to 0.
    Key(Qt::Key_P, Qt::AltModifier);
    facts.push_back("alt+p:" + std::to_string(dialog->FocusPosition()));
  });
  EXPECT_EQ(dialog->DoModal(), ui::IDCANCEL);
  EXPECT_EQ(facts, (std::vector<std::string>{"window:1", "honorific:殿", "right:1", "left:0",
                                             "alt+p:-1"}));
}

// Changing the legal form: an individual's names and phones become the contact person of the
// corporation it turns into, and the partner page's names are emptied; back to an individual
// the contact-person page is emptied and disabled and only the web address goes.
TEST_F(ChokDialogTest, ChangingTheLegalFormMovesTheNamesToTheContactPerson) {
  nuvo_test::RecordingInteraction answers;
  ui::ScopedInteraction scope{answers};
  auto dialog = Open("D510");
  std::vector<std::string> facts;
  WhileModal(*dialog, [&](QWidget*) {
    nuvclient::CMatchDlg& partner = *dialog->MatchPage();
    nuvclient::CMatchEmpDlg& person = *dialog->MatchEmpPage();
    // The dialog starts as a corporation, so the individual has to be chosen first for the change
    // back to index 1 to be a real one.
    ChooseIndividual(*dialog);
    partner.Names().SetCellValue(0, "NAME0", 0, com::Variant("佐藤"));
    partner.Names().SetCellValue(0, "KANA0", 0, com::Variant("ｻﾄｳ"));
    partner.Names().SetCellValue(0, "NAME1", 0, com::Variant("花子"));
    partner.Tel().put_Text("03-1111-2222");
    partner.Mobile().put_Text("090-1111-2222");
    dialog->Selector().SetCurSel(1);
    dialog->SendMessage(ui::WM_COMMAND, ui::MAKEWPARAM(19108, ui::CBN_SELCHANGE), 0);
    ProcessEvents();
    facts.push_back("person:" + Cell(person.Grid(), "NAME0") + Cell(person.Grid(), "KANA0") +
                    Cell(person.Grid(), "NAME1") + "/" + Cell(person.Grid(), "NAME2"));
    facts.push_back("phones:" + person.Tel().get_Text() + " " + person.Mobile().get_Text());
    // The mobile number moves to the person and is emptied here, while the telephone is copied and
    // stays on the partner page, hence the empty parts before 03-1111-2222.
    facts.push_back("partner names:" + Cell(partner.Names(), "NAME0") + "|" +
                    partner.Mobile().get_Text() + "|" + partner.Tel().get_Text());
    // The heading of the first name cell follows the legal form: 会社名 for a corporation, 姓 for an
    // individual.
    facts.push_back("title:" + Text(partner.Names().GetCellAttr(0, "TITLE0", 19, 0)));
    partner.Web().put_Text("https://example.jp");
    ChooseIndividual(*dialog);
    facts.push_back("person after:" + Cell(person.Grid(), "NAME0") + "|" +
                    std::to_string(person.Grid().get_Enabled()));
    facts.push_back("web after:" + partner.Web().get_Text());
    facts.push_back("title after:" + Text(partner.Names().GetCellAttr(0, "TITLE0", 19, 0)));
  });
  EXPECT_EQ(dialog->DoModal(), ui::IDCANCEL);
  EXPECT_EQ(facts,
            (std::vector<std::string>{"person:佐藤ｻﾄｳ花子/", "phones:03-1111-2222 090-1111-2222",
                                      "partner names:||03-1111-2222", "title:会社名",
                                      "person after:|0", "web after:", "title after:姓"}));
}

}  // namespace
