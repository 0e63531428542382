// The master reader and its reference window, as a slip form uses them: records of a code at a
// date for each master, and a reference window opened from a code field that the clerk searches
// and chooses from by keyboard.
#include <QApplication>
#include <QListWidget>
#include <QWidget>

#include <string>
#include <vector>

#include "client/common/NUVOMaster2.h"
#include "client/common/NuvButton.h"
#include "client/common/NuvEdit.h"
#include "platform/com/ErrorInfo.h"
#include "platform/components/interfaces/ScreenInterfaces.h"
#include "tests/platform/components/screens/ScreenSite.h"

namespace {

using nuvo_test::ProcessEvents;

class MasterReferenceTest : public nuvo_test::ScreenSite {};

// Only a string value gives text. A null or a number reads as "", so a column compared through
// this helper has to hold strings.
std::string Text(const ado::RecordsetPtr& rows, const char* column) {
  const com::Variant v = rows->GetValue(column);
  return v.vt() == com::VT_BSTR ? v.bstr() : std::string();
}

TEST_F(MasterReferenceTest, EachMasterAnswersTheRecordOfACodeValidAtADate) {
  struct Row {
    int32_t kind;
    const char* code;
    int32_t date;
    const char* column;
    const char* expected;
  };
  // C001 is asked for at two dates and must give two names, which shows that the date picks the
  // record. Kinds 19, 27 and 63 expect the same answers as 67, 62 and 74.
  const Row rows[] = {
      {67, "C001", 20230101, "NTmsmPersonLastName", "株式会社東京商店"},
      {67, "C001", 20240501, "NTmsmPersonLastName", "株式会社東京商店 本店"},
      {62, "P003", 20240501, "NSmsmScd", "P003"},
      {74, "0002", 20240501, "EmployeeSoshikiCode", "201"},
      {88, "101", 20230101, "SoshikiName", "営業部"},
      {51, "0001", 20240501, "NEmsMei", "大阪倉庫"},
      {31, "yamada", 0, "SysUserShortName", "山田"},
      {71, "1110", 20240501, "AccountName", "現金"},
      {19, "C001", 20240501, "NTmsmPersonLastName", "株式会社東京商店 本店"},
      {27, "P003", 20240501, "NSmsmScd", "P003"},
      {63, "0002", 20240501, "EmployeeSoshikiCode", "201"},
      {58, "様", 0, "NTaniMei", "様"},
      {6, "02", 0, "RemString", "代金引換"},
  };
  // Three units are inserted, so the single record expected for kind 58 shows that the code
  // selected it.
  session().Execute("INSERT INTO NTani (NTaniMei) VALUES ('様'), ('御中'), ('殿')");
  for (const Row& row : rows) {
    SCOPED_TRACE(std::to_string(row.kind) + " " + row.code);
    // A new reader for each row, so that nothing loaded for one kind can reach the next.
    auto reader = Create<components::IMasterReader>(components::kClsidMasterReader);
    ASSERT_EQ(reader->LoadMaster(row.kind, 0, 0), com::S_OK);
    ado::RecordsetPtr found;
    ASSERT_EQ(reader->GetMasterRecords(2, com::Variant(row.code), row.date, com::Variant(), &found),
              com::S_OK);
    // Fatal, since the next line reads the current row and needs one to be there.
    ASSERT_EQ(found->RecordCount(), 1);
    EXPECT_EQ(Text(found, row.column), row.expected);
  }
  auto reader = Create<components::IMasterReader>(components::kClsidMasterReader);
  // An unknown kind is refused, and the same reader can still load a known one afterwards.
  EXPECT_EQ(reader->LoadMaster(999, 0, 0), com::E_INVALIDARG);
  ASSERT_EQ(reader->LoadMaster(67, 0, 0), com::S_OK);
  ado::RecordsetPtr none;
  EXPECT_EQ(reader->GetMasterRecords(9, com::Variant("C001"), 0, com::Variant(), &none),
            com::E_INVALIDARG);
  // Pasted into a statement, the quote would end the literal and the OR would match every
  // customer. No rows and S_OK show that the whole string was taken as one code.
  EXPECT_EQ(reader->GetMasterRecords(2, com::Variant("C001' OR 1=1 --"), 0, com::Variant(), &none),
            com::S_OK);
  EXPECT_EQ(none->RecordCount(), 0) << "a code is only compared";
  EXPECT_EQ(reader->SetFilter("NoSuchColumn", 0, com::Variant("x")), com::E_INVALIDARG);
}

// A slip form's customer code field with its reference button.
class CustomerForm : public ui::CWnd {
 public:
  CustomerForm() {
    // Runs for the button created with the id 19014. A form whose button has another id, as in the
    // test of the empty field, opens the window by calling the master itself.
    OnEvent<ui::ButtonEvents::Click>(19014, [this] {
      opened = master.OpenRefWnd(2, com::Variant(code.get_Text()), 20240501, GetSafeHwnd(),
                                 button.GetSafeHwnd());
      return true;
    });
    OnMessage(components::kMsgReferenceChosen, [this](ui::WPARAM w, ui::LPARAM l) {
      // The message carries a recordset as a bare pointer. Attach takes over the reference that
      // came with it, so each message must be attached just once.
      const ado::RecordsetPtr chosen =
          ado::RecordsetPtr::Attach(reinterpret_cast<ado::Recordset*>(l));
      // The first parameter names the control the window was opened for, here the button passed
      // last to OpenRefWnd.
      requester = ui::HwndFromParam(w);
      code.put_Text(Text(chosen, "NTmsmTcd"));
      name = Text(chosen, "NTmsmPersonLastName");
      return ui::LRESULT{0};
    });
    OnMessage(components::kMsgReferenceClosed, [this](ui::WPARAM, ui::LPARAM) {
      ++closed;
      return ui::LRESULT{0};
    });
  }
  nuvclient::CNUVOMaster2 master{"J6360"};
  nuvclient::CNuvEdit code;
  nuvclient::CNuvButton button;
  // Starts at -1 to tell a click that never reached the handler from the results 0, window opened,
  // and 1, nothing to list.
  int32_t opened = -1;
  ui::HWND requester{};
  std::string name;
  int closed = 0;
};

QWidget* TopLevel(const QString& title) {
  // A closed window can remain among the top-level widgets until it is deleted, so only visible
  // ones count; nullptr therefore also means closed.
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (w->isVisible() && w->windowTitle() == title)
      return w;
  }
  return nullptr;
}

TEST_F(MasterReferenceTest, AReferenceOpenedFromACodeFieldReturnsTheClerksChoice) {
  CustomerForm form;
  ASSERT_TRUE(form.Create(nullptr, 101, {0, 0, 400, 120}));
  form.ShowWindow(ui::SW_SHOW);
  ASSERT_TRUE(form.code.Create("", 0, {10, 10, 150, 34}, &form, 19099));
  ASSERT_TRUE(form.button.Create("", 0, {152, 10, 180, 34}, &form, 19014));
  form.button.put_Text("…");
  form.master.LoadMaster(67, 0, 0);
  form.widget()->activateWindow();
  ProcessEvents();

  QTest::mouseClick(form.button.widget(), Qt::LeftButton);
  ProcessEvents();
  ASSERT_EQ(form.opened, 0);
  QWidget* window = TopLevel(QStringLiteral("得意先の参照"));
  ASSERT_NE(window, nullptr);
  Type("大阪");  // the search field has the input: 大阪物産 and its 名古屋支店
  Picture(window, "customer-reference.png");
  // The search leaves two rows, and one step down moves from 大阪物産 to its branch, which is why C003
  // is expected.
  Key(Qt::Key_Down);
  Key(Qt::Key_Return);
  EXPECT_EQ(form.code.get_Text(), "C003");
  EXPECT_EQ(form.name, "大阪物産株式会社 名古屋支店");
  EXPECT_EQ(form.requester, form.button.GetSafeHwnd());
  EXPECT_EQ(TopLevel(QStringLiteral("得意先の参照")), nullptr) << "the window closed";

  // Escape chooses nothing, and the form hears that the window closed.
  form.widget()->activateWindow();
  // The code field now holds C003, so this time the handler opens the reference with that code.
  QTest::mouseClick(form.button.widget(), Qt::LeftButton);
  ProcessEvents();
  ASSERT_NE(TopLevel(QStringLiteral("得意先の参照")), nullptr);
  Key(Qt::Key_Escape);
  ProcessEvents();
  // Exactly one over both openings: the earlier choice sent the chosen message without a closed
  // one.
  EXPECT_EQ(form.closed, 1);
  EXPECT_EQ(form.code.get_Text(), "C003");

  // Filtered to nothing, the reference says so and opens no window.
  form.master.ClearRefWndFilter();
  // The filter matches no customer code, so the call below returns 1 where an opened window gives
  // 0.
  form.master.AddRefWndFilter("NTmsmTcd", 0, com::Variant("ZZZZ"));
  EXPECT_EQ(form.master.OpenRefWnd(2, com::Variant(""), 20240501, form.GetSafeHwnd(),
                                   form.button.GetSafeHwnd()),
            1);
  // An unknown column raises ComError here, while the reader interface itself returns E_INVALIDARG
  // for it.
  EXPECT_THROW(form.master.AddRefWndFilter("NoSuch", 0, com::Variant(1)), com::ComError);
}

// Opened on an empty field, the window lists every row of the master, each as itself: the
// company's stock remarks, for the slip's remarks field.
TEST_F(MasterReferenceTest, AWindowOpenedOnAnEmptyFieldListsEachRow) {
  CustomerForm form;
  ASSERT_TRUE(form.Create(nullptr, 101, {0, 0, 400, 120}));
  form.ShowWindow(ui::SW_SHOW);
  ASSERT_TRUE(form.button.Create("", 0, {152, 10, 180, 34}, &form, 19036));
  form.master.LoadMaster(6, 0, 0);
  ASSERT_EQ(form.master.OpenRefWndEx(2, com::Variant(""), 1, 0, 0, 20240501, form.GetSafeHwnd(),
                                     form.button.GetSafeHwnd()),
            0);
  ProcessEvents();
  QWidget* window = TopLevel(QStringLiteral("摘要の参照"));
  ASSERT_NE(window, nullptr);
  auto* list = window->findChild<QListWidget*>();
  ASSERT_NE(list, nullptr);
  std::vector<std::string> shown;
  for (int i = 0; i < list->count(); ++i)
    shown.push_back(list->item(i)->text().toStdString());
  // Compares the number of rows and their order as well as their texts, each a code and its remark
  // parted by a full-width blank.
  EXPECT_EQ(shown, (std::vector<std::string>{"01　午前中にお届け", "02　代金引換"}));
  // Closed while the form still exists, because its message handlers use the form's own members.
  form.master.CloseRefWnd();
  ProcessEvents();
}

TEST_F(MasterReferenceTest, TheProjectsOfACodeInAProjectClass) {
  // Both projects have the code A1 and the same dates, so only the class can tell them apart.
  session().Execute(
      "INSERT INTO Pj (PjID, PjCode, PjName, PjPjClassCode, PjStartDate, PjEndDate) VALUES "
      "(901, 'A1', '新店舗', '100', 20240101, 99991231), (902, 'A1', '改装', '200', "
      "20240101, 99991231)");
  nuvclient::CNUVOMaster2 projects("J6360");
  projects.LoadMaster(102, 0, 0);
  const ado::RecordsetPtr inClass = projects.GetMasterByGroupCode(2, com::Variant("A1"), "200", -1);
  ASSERT_EQ(inClass->RecordCount(), 1);
  EXPECT_EQ(Text(inClass, "PjName"), "改装");
  // A class without such a project gives an empty recordset, not a null one: the result is used
  // directly.
  EXPECT_EQ(projects.GetMasterByGroupCode(2, com::Variant("A1"), "300", -1)->RecordCount(), 0);
}

}  // namespace
