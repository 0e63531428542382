// The shipment screen on a real site: the sample company, the components and the slip servers,
// the plug-in registered by program id as site setup registers it, and clerk yamada logged in to
// the client host, which opens the screen headless (offscreen) by program id.
#pragma once

#include <QApplication>
#include <QPixmap>
#include <QString>
#include <QTest>
#include <QWidget>

#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "client/host/HostMainFrame.h"
#include "client/host/LoginUser.h"
#include "client/shipment/J9460Doc.h"
#include "client/shipment/J9460View.h"
#include "client/shipment/SlipRecordsets.h"
#include "client/shipment/TaxRates.h"
#include "host/SampleSlips.h"
#include "host/ScreenSetup.h"
#include "platform/database/Statement.h"
#include "platform/ui/Interaction.h"
#include "platform/ui/MdiFrame.h"
#include "server/order/NuvNJucRegistInterfaces.h"
#include "server/shipment/NuvNSykRegistInterfaces.h"
#include "tests/support/SiteFixture.h"
#include "tests/support/UiTestSupport.h"

namespace shipment_test {

class ShipmentFormFixture : public nuvo_test::SiteFixture {
 protected:
  ShipmentFormFixture()
      : SiteFixture(nuvo_test::Site{
            .sampleCompany = true,
            .modules = {NUVO_COMPONENTS_MODULE_PATH, NUVO_NMON_MODULE_PATH,
                        NUVO_NDFREGIST_MODULE_PATH, NUVO_NJUCREGIST_MODULE_PATH,
                        NUVO_NSYKREGIST_MODULE_PATH, NUVO_SCREENCOMPONENTS_MODULE_PATH},
            .caller = "yamada",
            .callerIsSiteUser = false}) {}

  void SetUp() override {
    SiteFixture::SetUp();
    InsertCodeSettings();
    scope_ = std::make_unique<ui::ScopedInteraction>(answers);
    host::RegisterScreenLibrary("J9460", NUVO_J9460_PATH);
    host::StartSession("yamada");
    mainFrame_ = std::make_unique<host::HostMainFrame>();
    ASSERT_TRUE(mainFrame_->Start());
  }
  void TearDown() override {
    mainFrame_.reset();
    nuvo_test::ProcessEvents();
    scope_.reset();
    SiteFixture::TearDown();
  }

  // The screen opened by the host; null (with a failure) when it did not open.
  j9460::CJ9460View* Open() {
    ui::CMDIChildWnd* frame = mainFrame_->OpenScreen("J9460");
    EXPECT_NE(frame, nullptr) << mainFrame_->lastError();
    if (frame == nullptr)
      return nullptr;
    nuvo_test::ProcessEvents();
    frames_.push_back(frame);
    return dynamic_cast<j9460::CJ9460View*>(frame->GetActiveView());
  }
  j9460::CJ9460Doc* OpenDocument() {
    j9460::CJ9460View* view = Open();
    return view == nullptr ? nullptr : view->GetDocument();
  }

  static void Execute(const std::string& sql) { session().Prepare(sql).Execute(); }
  // The code settings a clerk's company has (without them the screen cannot take input), in
  // place of any there were.
  static void InsertCodeSettings() {
    Execute("DELETE FROM HHistory");
    Execute(
        "INSERT INTO HHistory (HHistoryClass, HHistoryGroupCode, HHistoryCodeLen, "
        "HHistoryFillZero, HHistoryStartDate, HHistoryEndDate) VALUES "
        "(1, '100', 6, 1, 20190101, 29991231), (2, '100', 10, 0, 20190101, 29991231), "
        "(1, '130', 5, 0, 20190101, 29991231)");
  }

  // Customer and staff codes of four characters, as the sample company's are, in place of the
  // code settings above.
  static void InsertFourCharacterCodes() {
    Execute("DELETE FROM HHistory");
    Execute(
        "INSERT INTO HHistory (HHistoryClass, HHistoryGroupCode, HHistoryCodeLen, "
        "HHistoryFillZero, HHistoryStartDate, HHistoryEndDate) VALUES "
        "(1, '100', 4, 0, 20190101, 29991231), (2, '100', 10, 0, 20190101, 29991231), "
        "(1, '130', 4, 0, 20190101, 29991231)");
  }

  // An order of 10 notebooks registered through the order server: its id and number.
  std::pair<int32_t, int32_t> StoredNotebookOrder() {
    auto orders =
        Create<nuvnjucregist::INUVONJucRegistWrap>(nuvnjucregist::kProgIdNUVONJucRegistWrap);
    host::ClientSlip order = host::NotebookOrder(20240515, 10);
    order.header->MoveFirst();
    order.lines->MoveFirst();
    com::IDispatch* stored = nullptr;
    EXPECT_EQ(orders->InsertNDenpyo(80, order.header.get(), order.lines.get(), 0, "J5240", 0, "",
                                    &stored),
              com::S_OK)
        << LastError();
    const auto written = ado::RecordsetPtr::Attach(static_cast<ado::Recordset*>(stored));
    written->MoveFirst();
    return {written->GetValue("NJuchID").ToI4(), written->GetValue("NJuchDenno").ToI4()};
  }
  int32_t RegisteredOrder() { return StoredNotebookOrder().first; }

  // A shipment of `quantity` of order `orderId` as the server builds it, not stored.
  host::ClientSlip ShipmentOf(int32_t orderId, int32_t orderNumber, int64_t quantity) {
    auto shipments =
        Create<nuvnsykregist::INUVONSykRegistWrap>(nuvnsykregist::kProgIdNUVONSykRegistWrap);
    host::ClientSlip slip;
    EXPECT_EQ(host::TakeOverShipment(*shipments, orderId, orderNumber, slip), com::S_OK)
        << LastError();
    host::ShipPart(slip, quantity);
    slip.header->MoveFirst();
    slip.lines->MoveFirst();
    return slip;
  }
  // A shipment of 4 of a new order of 10 notebooks as the server builds it, not stored.
  host::ClientSlip ShipmentOfNewOrder() {
    const auto [orderId, orderNumber] = StoredNotebookOrder();
    return ShipmentOf(orderId, orderNumber, 4);
  }

  // A shipment of `quantity` of order `orderId` stored through the shipment front; its id.
  int32_t StoredShipmentOf(int32_t orderId, int32_t orderNumber, int64_t quantity) {
    return Store(ShipmentOf(orderId, orderNumber, quantity));
  }
  // The shipment of 4 of a new order stored through the shipment front; its id.
  int32_t StoredShipment() { return Store(ShipmentOfNewOrder()); }
  int32_t Store(host::ClientSlip slip) {
    auto shipments =
        Create<nuvnsykregist::INUVONSykRegistWrap>(nuvnsykregist::kProgIdNUVONSykRegistWrap);
    com::IDispatch* shipped = nullptr;
    EXPECT_EQ(shipments->InsertNDenpyo(25, slip.header.get(), slip.lines.get(), 0, "J9460", 999, "",
                                       &shipped),
              com::S_OK)
        << LastError();
    const auto result = ado::RecordsetPtr::Attach(static_cast<ado::Recordset*>(shipped));
    result->MoveFirst();
    return result->GetValue("NSykhID").ToI4();
  }

  // That shipment read into a block as the screen holds it.
  j9460::ShipmentSlipBlock TakenOverSlip(j9460::CJ9460Doc& doc) {
    host::ClientSlip slip = ShipmentOfNewOrder();
    j9460::ShipmentSlipBlock block;
    doc.InitSlip(&block);
    doc.taxRates().FillTaxLineRates(block);
    j9460::SlipRecordsets::LoadHeaderRecordset(*slip.header, block.header);
    j9460::SlipRecordsets::LoadDetailRecordset(*slip.lines, doc.taxRates(), block);
    return block;
  }

  // The id of the control that has the focus (an editor's inner widget counts as its editor);
  // 0 when no control has it.
  static int32_t FocusedId() {
    for (ui::CWnd* w = ui::CWnd::GetFocus(); w != nullptr; w = w->GetParent()) {
      const int32_t id = w->GetDlgCtrlID();
      if (id != 0)
        return id;
    }
    return 0;
  }
  static void Key(Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    QTest::keyClick(focus, key, mods);
    nuvo_test::ProcessEvents();
  }
  static void Type(const std::string& text) {
    nuvo_test::TypeText(QApplication::focusWidget(), text);
    nuvo_test::ProcessEvents();
  }
  // Empties the editor that has the input, by keys.
  static void Erase() {
    Key(Qt::Key_End);
    for (int i = 0; i < 12; ++i)
      Key(Qt::Key_Backspace);
  }

  // A picture of the host's window, for a person to look at.
  void SavePicture(const std::string& name) {
    mainFrame_->widget()->resize(1100, 760);
    nuvo_test::ProcessEvents();
    std::filesystem::create_directories(NUVO_TEST_OUTPUT_DIR);
    EXPECT_TRUE(mainFrame_->widget()->grab().save(
        QString::fromStdString(std::string(NUVO_TEST_OUTPUT_DIR) + "/" + name + ".png")));
  }

  // The texts of the boxes shown since the last call.
  std::vector<std::string> TakeBoxes() {
    std::vector<std::string> texts;
    for (const auto& box : answers.boxes)
      texts.push_back(box.text);
    answers.boxes.clear();
    return texts;
  }

  nuvo_test::RecordingInteraction answers;
  std::unique_ptr<ui::ScopedInteraction> scope_;
  std::unique_ptr<host::HostMainFrame> mainFrame_;
  std::vector<ui::CMDIChildWnd*> frames_;
};

}  // namespace shipment_test
