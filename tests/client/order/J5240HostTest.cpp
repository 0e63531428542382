// What the order form says to its host and shows of its slip's state: the context-menu and slip
// records read back by a host as it reads them, the size and tag messages, the close request of
// a company without its code settings, the read-only and locked form, the search and numbering
// displays and the approval stamp.
#include <gtest/gtest.h>

#include <QColor>
#include <QPalette>
#include <QWidget>

#include <string>
#include <vector>

#include "client/common/AreaProfile.h"
#include "client/common/NuvTbl2.h"
#include "client/common/Utility.h"
#include "client/common/ValueText.h"
#include "client/order/DisplayStates.h"
#include "client/order/HeaderWalk.h"
#include "client/order/J5240Doc.h"
#include "client/order/J5240View.h"
#include "client/order/PrintHooks.h"
#include "client/slipkit/ApprovalStamp.h"
#include "platform/classes/ClassRegistry.h"
#include "platform/components/interfaces/PrintInterfaces.h"
#include "platform/database/Statement.h"
#include "platform/ui/Dc.h"
#include "platform/ui/HostContract.h"
#include "platform/ui/Printing.h"
#include "platform/ui/SysColors.h"
#include "platform/win/Profile.h"
#include "tests/client/order/OrderViewFixture.h"

namespace {

using nuvo_test::ProcessEvents;

class J5240HostTest : public order_test::OrderViewFixture {
 protected:
  // The text colour a header field paints with.
  static ui::COLORREF TextColour(j5240::CJ5240View& view, int32_t id) {
    const QColor c = view.GetDlgItem(id)->widget()->palette().color(QPalette::Text);
    return ui::RGB(static_cast<uint8_t>(c.red()), static_cast<uint8_t>(c.green()),
                   static_cast<uint8_t>(c.blue()));
  }
  static bool Enabled(j5240::CJ5240View& view, int32_t id) {
    return view.GetDlgItem(id)->IsWindowEnabled();
  }
};

TEST_F(J5240HostTest, TheContextMenuRecordNamesTheScreensCommands) {
  j5240::CJ5240View* view = OpenForm("J5240");
  ASSERT_NE(view, nullptr);
  view->SendMessage(ui::WM_CONTEXTMENU, 0, 0);
  view->SendMessage(2030, 0, 0);
  ASSERT_EQ(host_->menus.size(), 2u);
  const std::vector<std::string> want = {
      "ID_FILE_REGIST", "ID_EDIT_DEFAULT", "-", "ID_EDIT_INSERT", "ID_EDIT_DEL", "-",
      "ID_EDIT_COPY",   "ID_EDIT_PASTE",   "-", "ID_FIND_DENP",   "-",           "ID_REM_FUSEN"};
  for (const auto& menu : host_->menus) {
    std::vector<std::string> names;
    for (const auto& entry : menu) {
      names.push_back(entry.separator != 0 ? "-" : entry.name);
      EXPECT_EQ(entry.enabled, entry.separator != 0 ? 0 : 1) << entry.name;
    }
    EXPECT_EQ(names, want);
  }
}

TEST_F(J5240HostTest, AHandedOverSlipRegisteredIsReportedAndTheScreenMayClose) {
  j5240::CJ5240View* view = OpenForm("J5240");
  ASSERT_NE(view, nullptr);
  const int32_t tag = view->state().hostTag;
  EXPECT_NE(tag, 0);  // the host gave it at the open
  // A slip the clerk opened here is nobody else's to hear about.
  view->SendMessage(j5240::kMsgRegistrationDone, 4321, 0);
  ProcessEvents();
  EXPECT_TRUE(host_->slips.empty());
  EXPECT_TRUE(host_->closes.empty());

  view->state().slipHandedOver = true;
  view->state().callerId = u"J9460";
  view->state().callerValue = 77;
  view->SendMessage(j5240::kMsgRegistrationDone, 4321, 0);
  ProcessEvents();
  ASSERT_EQ(host_->slips.size(), 1u);
  const auto& r = host_->slips[0];
  EXPECT_EQ(r.kind, -1);
  EXPECT_EQ(r.programId, "J9460");
  EXPECT_EQ(r.callerValue, 77);
  EXPECT_EQ(r.ownProgramId, "J5240");
  EXPECT_EQ(r.hostValue, tag);
  EXPECT_EQ(r.requestKind, 7);
  EXPECT_EQ(r.ids[0], 4321);
  EXPECT_EQ(r.ids[1], 4321);
  ASSERT_EQ(host_->closes.size(), 1u);
  EXPECT_EQ(host_->closes[0].programId, "J5240");
  EXPECT_EQ(host_->closes[0].hostValue, tag);
}

TEST_F(J5240HostTest, TheHostsSizeNoticeAndTagMessagesAreAnswered) {
  for (const char* id : {"J5240", "P5240"}) {
    SCOPED_TRACE(id);
    j5240::CJ5240View* view = OpenForm(id);
    ASSERT_NE(view, nullptr);
    const j5240::ViewState& s = view->state();
    const bool order = std::string(id) == "J5240";
    ui::MinMaxInfo info{};
    EXPECT_EQ(view->SendMessage(ui::kMsgPreferredSize, 0, reinterpret_cast<ui::LPARAM>(&info)), 0);
    EXPECT_EQ(info.minTrackSize.x, order ? 74 * s.cw + s.cw / 2 : 65 * s.cw - s.cw / 2);
    // Three rows a line (the sample's lines have a project), no expansion row.
    ASSERT_EQ(s.gridRows, 3);
    EXPECT_EQ(info.minTrackSize.y, 20 * s.ch / 6 + s.my + (order ? 38 : 36) * s.ch);
    EXPECT_EQ(view->SendMessage(ui::kMsgHostNotice, 5, 6), 0);
    EXPECT_EQ(view->SendMessage(ui::kMsgHostValue, 9001, 0), 0);
    EXPECT_EQ(s.hostTag, 9001);
    // The close command asks the host with the tag it gave.
    host_->closes.clear();
    EXPECT_TRUE(frames_.back()->ExecuteCommand(57602));
    ProcessEvents();
    ASSERT_EQ(host_->closes.size(), 1u);
    EXPECT_EQ(host_->closes[0].programId, id);
    EXPECT_EQ(host_->closes[0].hostValue, 9001);
  }
}

TEST_F(J5240HostTest, ACompanyWithoutItsCodeSettingsClosesTheScreenWith1514) {
  for (const char* group : {"110", "100"}) {
    SCOPED_TRACE(group);
    // Suppliers' settings missing close only the purchase-order screen; products' both.
    database::Statement remove =
        session().Prepare("DELETE FROM HHistory WHERE HHistoryClass = ? AND HHistoryGroupCode = ?");
    remove.Bind(1, com::Variant(static_cast<int16_t>(std::string(group) == "110" ? 1 : 2)));
    remove.Bind(2, com::Variant(std::string(group == std::string("110") ? "110" : "100")));
    remove.Execute();
    for (const char* id : {"J5240", "P5240"}) {
      SCOPED_TRACE(id);
      host_->closes.clear();
      ASSERT_NE(OpenForm(id), nullptr);
      const bool closes = std::string(group) == "100" || std::string(id) == "P5240";
      const std::vector<std::string> boxes = TakeBoxes();
      if (closes) {
        EXPECT_EQ(boxes, std::vector<std::string>{nuvclient::CUtility::LoadMessageText(1514)});
        ASSERT_EQ(host_->closes.size(), 1u);
        EXPECT_EQ(host_->closes[0].programId, id);
      } else {
        EXPECT_TRUE(boxes.empty());
        EXPECT_TRUE(host_->closes.empty());
      }
    }
  }
}

TEST_F(J5240HostTest, AReadOnlySlipShowsWhyAndLocksItsControls) {
  j5240::CJ5240View* view = OpenForm("J5240");
  ASSERT_NE(view, nullptr);
  j5240::CJ5240Doc& doc = *view->GetDocument();
  j5240::DisplayStates& display = view->displayStates();
  nuvclient::CNuvTbl2& grid = *view->detailGrid();
  const struct {
    int16_t state;
    const char* text;
  } states[] = {{0, ""},
                {1, ""},
                {2, "他の処理が使用中です　　"},
                {3, "削除・修正済み　　　　 　  "},
                {4, "消し込み済み           　   "},
                {5, "承認済み               　   "},
                {6, "権限がありません       　   "},
                {7, "権限がありません       　   "},
                {8, "外部より入力された伝票です  "},
                {9, "伝票取消済み           　   "}};
  for (const auto& c : states) {
    SCOPED_TRACE(c.state);
    doc.SetEditState(c.state);
    display.SetReadOnly(true);
    EXPECT_EQ(display.statusText(), c.text);
    EXPECT_TRUE(view->state().readOnly);
    for (const int32_t id : {19006, 19012, 19018, 19022, 19026, 19025, 19066, 19048, 19049, 19001,
                             19046, 19045, 19051, 19052})
      EXPECT_FALSE(Enabled(*view, id)) << id;
    EXPECT_EQ(nuvclient::ValueText(grid.GetAreaAttr(0)), "325");
    EXPECT_EQ(TextColour(*view, 19056), ui::GetSysColor(ui::COLOR_GRAYTEXT));
    display.SetReadOnly(false);
    EXPECT_NE(TextColour(*view, 19056), ui::GetSysColor(ui::COLOR_GRAYTEXT));
    EXPECT_EQ(display.statusText(), "");
    for (const int32_t id : {19006, 19048, 19049, 19001, 19046, 19045})
      EXPECT_TRUE(Enabled(*view, id)) << id;
    EXPECT_EQ(nuvclient::ValueText(grid.GetAreaAttr(0)), "357");
  }
  // Frozen while a slip is registered, then back to what the slip allows.
  display.FreezeForRegistration(true);
  for (const int32_t id : {19048, 19049, 19028, 19001, 19046, 19045})
    EXPECT_FALSE(Enabled(*view, id)) << id;
  display.FreezeForRegistration(false);
  for (const int32_t id : {19048, 19049, 19028, 19001})
    EXPECT_TRUE(Enabled(*view, id)) << id;
  display.SetReadOnly(true);
  display.FreezeForRegistration(true);
  display.FreezeForRegistration(false);
  EXPECT_TRUE(Enabled(*view, 19028));
  EXPECT_FALSE(Enabled(*view, 19048));
  display.SetReadOnly(false);
  // A handed-over slip keeps its reset button while read only.
  view->state().slipHandedOver = true;
  display.SetReadOnly(true);
  EXPECT_TRUE(Enabled(*view, 19049));
  // Registered, it is locked whole; only the search end stays.
  display.LockForm();
  EXPECT_TRUE(view->state().inputLocked);
  for (const int32_t id : {19022, 19012, 19009, 19048, 19049, 19018, 19026, 19006, 19028, 19052,
                           19051, 19001, 19046, 19045, 19025, 19066})
    EXPECT_FALSE(Enabled(*view, id)) << id;
  EXPECT_TRUE(Enabled(*view, 19047));
  // A click on a field of the locked form lays no editor over it.
  view->walk().OnFieldClick(19056);
  EXPECT_EQ(view->state().inputItem, 0);
}

TEST_F(J5240HostTest, TheSearchEndButtonAndTheNumberingFollowTheSlip) {
  for (const char* id : {"J5240", "P5240"}) {
    SCOPED_TRACE(id);
    j5240::CJ5240View* view = OpenForm(id);
    ASSERT_NE(view, nullptr);
    j5240::DisplayStates& display = view->displayStates();
    j5240::ViewState& s = view->state();
    ui::CWnd* end = view->GetDlgItem(19047);
    EXPECT_FALSE(end->IsWindowEnabled());
    display.SetSearchMode(true);
    ui::CRect r;
    end->GetWindowRect(&r);
    view->ScreenToClient(&r);
    EXPECT_EQ(r.left, (std::string(id) == "J5240" ? 32 : 23) * s.cw);
    EXPECT_EQ(r.Width(), 10 * s.cw);
    EXPECT_TRUE(end->IsWindowEnabled());
    EXPECT_FALSE(s.autoNumber);
    EXPECT_FALSE(view->GetDlgItem(19009)->IsWindowEnabled());
    display.SetSearchMode(false);
    EXPECT_FALSE(end->IsWindowEnabled());
    // Numbering setting 1 is typed numbers; 2 is no setting and keeps what was shown.
    display.ShowNumberingMode(1);
    EXPECT_FALSE(s.autoNumber);
    display.ShowNumberingMode(2);
    EXPECT_FALSE(s.autoNumber);
    display.ShowNumberingMode(0);
    EXPECT_TRUE(s.autoNumber);
    EXPECT_EQ(view->GetDlgItemText(19055), "自 動  ");
    // The note of the slip just registered: only under synchronous registration of numbered
    // slips.
    view->SendMessage(j5240::kMsgSlipNumber, 57, 0);
    EXPECT_EQ(view->GetDlgItemText(19213), "");
    s.syncRegistration = true;
    view->SendMessage(j5240::kMsgSlipNumber, 57, 0);
    EXPECT_EQ(view->GetDlgItemText(19213), "先ほどの伝票は、伝票番号[57]です");
    EXPECT_TRUE(view->GetDlgItem(19213)->IsWindowVisible());
    view->SendMessage(j5240::kMsgSlipNumber, 0, 0);
    EXPECT_EQ(view->GetDlgItemText(19213), "");
  }
}

// A stored slip the clerk approved: its header on the form, read only, the stamp drawn.
TEST_F(J5240HostTest, AnApprovedSlipShowsItsStamp) {
  j5240::CJ5240View* view = OpenForm("J5240");
  ASSERT_NE(view, nullptr);
  j5240::CJ5240Doc& doc = *view->GetDocument();
  view->state().slipLoaded = true;
  doc.SetEditState(5);
  for (const auto& [id, text] : std::vector<std::pair<int32_t, std::string>>{
           {19055, "1042"}, {19056, "1001"}, {19058, "佐藤様"}, {19059, "0001"}, {19062, "至急"}})
    view->SetDlgItemText(id, text);
  view->displayStates().SetReadOnly(true);
  view->displayStates().DrawApprovalStamp(true, 20240516, "山田");
  ProcessEvents();
  auto* stamp = dynamic_cast<slipkit::ApprovalStamp*>(view->GetDlgItem(19214));
  ASSERT_NE(stamp, nullptr);
  EXPECT_TRUE(stamp->approved());
  EXPECT_EQ(stamp->dateText(), "2024,05,16");
  EXPECT_EQ(stamp->nameText(), "山田");
  EXPECT_TRUE(stamp->IsWindowVisible());
  SavePicture(*mainFrame_->widget(), "J5240-approved.png");
  view->displayStates().DrawApprovalStamp(false, 0, "");
  EXPECT_FALSE(stamp->approved());
}

// The clerk's input switches and the area's stock setting as the form reads them at the start.
TEST_F(J5240HostTest, TheInputSwitchesAreTheModesOwn) {
  for (const auto& [key, value] :
       std::vector<std::pair<const char*, const char*>>{{"NTmsm_inp", "1"},
                                                        {"NRmsm_inp", "0"},
                                                        {"NMit_inp", "1"},
                                                        {"NTan_inp", "1"},
                                                        {"NSync_inp", "2"},
                                                        {"NRegist_inp", "1"}})
    win::WritePrivateProfileString("NInpConfig", key, value, "NUVO.CFG");
  win::WritePrivateProfileString("P5240", "ZAIKOSU", "2", nuvclient::LastUsedAreaFile());
  for (const char* id : {"J5240", "P5240"}) {
    SCOPED_TRACE(id);
    j5240::CJ5240View* view = OpenForm(id);
    ASSERT_NE(view, nullptr);
    const bool order = std::string(id) == "J5240";
    const j5240::ViewState& s = view->state();
    EXPECT_EQ(s.input.partner, order ? 1 : 0);
    EXPECT_EQ(s.input.estimate, order ? 1 : 0);
    EXPECT_EQ(s.input.staff, 1);
    EXPECT_EQ(s.input.department, 0);
    EXPECT_EQ(s.input.registerWithoutAsking, 1);
    EXPECT_TRUE(s.syncRegistration);
    EXPECT_EQ(s.stockQtySetting, order ? 0 : 2);
  }
}

// The print engine's failures: a page the engine cannot draw is shown once and ends the
// printing; a site without the engine still opens the form for entry.
TEST_F(J5240HostTest, APrintFailureIsShownOnceAndAMissingEngineLeavesTheFormUsable) {
  {
    com::ClassOverride missing(components::kClsidPrintSetup,
                               [](const com::IID&, void**) { return com::E_FAIL; });
    j5240::CJ5240View* view = OpenForm("P5240");
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(view->printHooks()->available());
    EXPECT_TRUE(TakeBoxes().empty());
    ui::CPrintInfo info;
    EXPECT_FALSE(view->OnPreparePrinting(&info));
  }
  j5240::CJ5240View* view = OpenForm("P5240");
  ASSERT_NE(view, nullptr);
  j5240::PrintHooks& print = *view->printHooks();
  ASSERT_TRUE(print.available());
  // No run was prepared: the engine names no printer (the failure is the framework's to show)
  // and refuses the page.
  ui::CPrintInfo info;
  EXPECT_THROW(print.PreparePrintSettings(info), com::ComError);
  ui::CClientDC dc(view);
  info.m_nCurPage = 1;
  print.OnPrint(dc, info);
  EXPECT_TRUE(print.failed());
  EXPECT_EQ(TakeBoxes().size(), 1u);
  info.m_nCurPage = 2;
  print.OnPrint(dc, info);
  EXPECT_TRUE(TakeBoxes().empty());
}

}  // namespace
