// The company names a delivery note may print: the source over the own company's record, and the
// delivery-note settings dialog listing the names the company holds.
#include <QComboBox>

#include "client/common/DeliveryNoteSettings.h"
#include "client/common/NouhinDlg.h"
#include "platform/classes/ClassRegistry.h"
#include "platform/components/interfaces/CompanyNameInterfaces.h"
#include "platform/components/interfaces/PrintInterfaces.h"
#include "platform/database/Database.h"
#include "platform/database/Session.h"
#include "platform/ui/ComboBox.h"
#include "platform/win/Clock.h"
#include "platform/win/Profile.h"
#include "tests/platform/components/screens/ScreenSite.h"

namespace {

// Holds the date at 31 March 2025, 09:00, through a fake clock, since the name in force depends on
// the day.
class CompanyNamesTest : public nuvo_test::ScreenSite {
 protected:
  void SetUp() override {
    ScreenSite::SetUp();
    win::SetClock(clock_);
  }
  void TearDown() override {
    // The clock is set outside the fixture object, so it is taken out here; otherwise the fake
    // date would outlast the test.
    win::SetClock(nullptr);
    ScreenSite::TearDown();
  }

  // Asks a new source each time, so no answer can come from an instance used before the clock
  // moved. The checks are EXPECT because ASSERT cannot be used in a function that returns a value.
  static std::string NameOf(int32_t number) {
    com::ComPtr<components::ICompanyNames> source;
    EXPECT_EQ(com::CreateInstance(components::kClsidCompanyNameSource, source), com::S_OK);
    ado::RecordsetPtr rows;
    EXPECT_EQ(source->GetCompanyName(0, 0, 1, number, &rows), com::S_OK);
    // No row set and an empty one both read as "(none)", so the callers do not tell them apart.
    if (!rows || rows->RecordCount() == 0)
      return "(none)";
    return rows->GetValue("MyCompName1").ToText();
  }
  // A renamed company from a later day: a second record of its names.
  static void RenameFrom(int32_t date, const std::string& name) {
    auto session = database::Database::ThreadSession();
    auto insert = session->Prepare(
        "INSERT INTO MyComp (MyCompID, MyCompStartDate, MyCompName1) VALUES (2, ?, ?)");
    insert.Bind(1, com::Variant(date)).Bind(2, com::Variant(name));
    insert.Step();
  }

  std::shared_ptr<win::FakeClock> clock_ =
      std::make_shared<win::FakeClock>(win::LocalTime{2025, 3, 31, 9, 0, 0, 0});
};

TEST_F(CompanyNamesTest, TheCompanyKeepsOneSetOfNamesAsInForceToday) {
  // The later record is stored before the first check, so the old name on 31 March shows that the
  // start date is compared with today, not that the newest record wins.
  RenameFrom(20250401, "ヌーボ商事株式会社");
  struct Case {
    int32_t number;
    const char* name;
  };
  const Case before[] = {{1, "株式会社ヌーボ商事"}, {0, "(none)"}, {2, "(none)"}, {10, "(none)"}};
  for (const Case& c : before)
    EXPECT_EQ(NameOf(c.number), c.name) << c.number;
  // One day in milliseconds: the clock now reads 1 April, 09:00, the first day of the new name.
  clock_->Advance(24ull * 60 * 60 * 1000);
  EXPECT_EQ(NameOf(1), "ヌーボ商事株式会社");
}

// The list holds no empty rows: the company's one name stands for its number, which OK stores.
TEST_F(CompanyNamesTest, TheDeliveryNoteDialogListsTheNamesTheCompanyHolds) {
  nuvclient::CNouhinDlg dialog;
  std::vector<std::string> listed;
  // The callback is handed over before DoModal because that call does not return until the dialog
  // closes; the click on OK at its end is what closes it.
  WhileModal([&](QWidget* modal) {
    ASSERT_NE(modal, nullptr);
    auto& names =
        dynamic_cast<ui::CComboBox&>(*dialog.GetDlgItem(nuvclient::CNouhinDlg::kCompanyName));
    for (int i = 0; i < names.GetCount(); ++i)
      listed.push_back(names.GetLBText(i));
    // Entry 2 is the company's own name, number 1. The stored value is the number plus one, as 0
    // and 1 stand for the two fixed entries.
    names.SetCurSel(2);
    nuvo_test::ProcessEvents();
    Picture(modal, "delivery-note-company-names.png");
    QTest::mouseClick(dialog.GetDlgItem(nuvclient::CNouhinDlg::kOk)->widget(), Qt::LeftButton);
  });
  EXPECT_EQ(dialog.DoModal(), ui::IDOK);
  EXPECT_EQ(listed,
            (std::vector<std::string>{"印字しない", "得意先で設定した社名", "株式会社ヌーボ商事"}));
  EXPECT_EQ(win::GetPrivateProfileInt("J6360", "n_cmb_shamei", -1,
                                      nuvclient::DeliveryNoteSettings::AreaFile()),
            2);
}

// A stored choice the list cannot name keeps a place of its own, so that OK keeps it.
TEST_F(CompanyNamesTest, AFailingSourceIsShownAndTheStoredChoiceKeepsItsPlace) {
  // Stored before the dialog is built, so that it opens on this choice. Value 5 means number 4,
  // hence the text "社名4" below, and it sits at position 2 of three: OK must write back 5, not the
  // position.
  win::WritePrivateProfileString("J6360", "n_cmb_shamei", "5",
                                 nuvclient::DeliveryNoteSettings::AreaFile());
  // Without its table the source fails at the first number.
  database::Database::ThreadSession()->Execute("DROP TABLE MyComp");
  nuvclient::CNouhinDlg dialog;
  int places = 0, chosen = -1;
  std::string shown;
  WhileModal([&](QWidget* modal) {
    ASSERT_NE(modal, nullptr);
    auto& names =
        dynamic_cast<ui::CComboBox&>(*dialog.GetDlgItem(nuvclient::CNouhinDlg::kCompanyName));
    places = names.GetCount();
    chosen = names.GetCurSel();
    shown = names.GetLBText(chosen);
    QTest::mouseClick(dialog.GetDlgItem(nuvclient::CNouhinDlg::kOk)->widget(), Qt::LeftButton);
  });
  EXPECT_EQ(dialog.DoModal(), ui::IDOK);
  EXPECT_EQ(places, 3);
  EXPECT_EQ(chosen, 2);
  EXPECT_EQ(shown, "社名4");
  EXPECT_EQ(win::GetPrivateProfileInt("J6360", "n_cmb_shamei", -1,
                                      nuvclient::DeliveryNoteSettings::AreaFile()),
            5);
  // The failure is reported in one box, not once for each number.
  ASSERT_EQ(answers.boxes.size(), 1u);
  EXPECT_EQ(answers.boxes[0].caption, "売上伝票");
}

// The company name a delivery note carries: none, the customer's set or a set chosen.
TEST_F(CompanyNamesTest, ADeliveryNoteCarriesTheCompanyNameChosen) {
  struct Case {
    int32_t choice;
    int32_t customerSet;
    const char* printed;  // nullptr: no company name on the note
  };
  // Choice 1 follows the customer's set, so its result changes with customerSet. Choice 2 prints
  // set 1 even though the customer has 0, and choice 3 asks for set 2, which the company does not
  // hold, so nothing is printed.
  const Case cases[] = {
      {0, 1, nullptr}, {1, 1, "株式会社ヌーボ商事"}, {1, 0, nullptr}, {2, 0, "株式会社ヌーボ商事"},
      {3, 1, nullptr},
  };
  auto session = database::Database::ThreadSession();
  session->Execute(
      "INSERT INTO NDfh (NDfhID, NDfhOldID, NDfhDkbn, NDfhDenno, NDfhYmd1, NDfhLink1OldID, "
      "NDfhTanOldID, NDfhBmnOldID) VALUES (900, 900, 50, 77, 20250331, 1002, 0, 0)");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.choice * 10 + c.customerSet);
    // The customer's choice in its master (大阪物産, C002).
    auto set = session->Prepare("UPDATE NTmsm SET NTmsmNJisya = ? WHERE NTmsmOldID = 1002");
    set.Bind(1, com::Variant(static_cast<int16_t>(c.customerSet)));
    set.Step();
    ado::RecordsetPtr conditions = ado::MakeRecordset(
        {{"sh_ndfhid", ado::adInteger, 4}, {"sh_owncompanyprint", ado::adInteger, 4}});
    // The values are appended by position and must keep the order of the fields above.
    std::vector<com::Variant> values{com::Variant(int32_t{900}), com::Variant(c.choice)};
    conditions->AppendRow(values);
    conditions->MoveFirst();
    components::OutputImagePtr image;
    ASSERT_EQ(com::CreateInstance(components::kClsidPrintOutput, image), com::S_OK);
    ASSERT_EQ(image->SetOutputType(components::OUTPUT_TYPE_J6360), com::S_OK);
    ASSERT_EQ(image->SetMaxBodyCount(2902, 10), com::S_OK);
    ASSERT_EQ(image->SetConditionInfo(100, conditions.get()), com::S_OK);
    ASSERT_EQ(image->GenerateOutputImage(), com::S_OK);
    ASSERT_EQ(image->Next(), com::S_OK);
    ado::RecordsetPtr header;
    ASSERT_EQ(image->GetPageHeader(&header), com::S_OK);
    ASSERT_TRUE(header);
    EXPECT_EQ(header->GetValue("伝票番号").ToText(), "77");
    // Without a name the header lacks the field altogether; a blank field would fail here.
    if (c.printed == nullptr)
      EXPECT_LT(header->FieldIndex("社名"), 0);
    else
      EXPECT_EQ(header->GetValue("社名").ToText(), c.printed);
  }
}

}  // namespace
