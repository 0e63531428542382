// The checklist screens on a real site: the sample company, the components and the slip
// servers, the plug-in registered by program id as site setup registers it, and clerk yamada
// logged in to the client host, which opens the screens headless (offscreen) by program id.
// Slips go in through the sales slip server's front, as the entry screens hand them over.
#pragma once

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QPixmap>
#include <QString>
#include <QTest>
#include <QWidget>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "client/checklist/DownView.h"
#include "client/checklist/J6361Doc.h"
#include "client/checklist/J6361View.h"
#include "host/BookCheck.h"
#include "platform/classes/ClassRegistry.h"
#include "platform/com/ComPtr.h"
#include "platform/com/Variant.h"
#include "platform/database/Statement.h"
#include "platform/sample/SampleCompany.h"
#include "platform/sample/SampleSalesSlip.h"
#include "platform/ui/Interaction.h"
#include "platform/ui/MdiFrame.h"
#include "platform/ui/Splitter.h"
#include "server/sales/NDfRegistWrapInterface.h"
#include "tests/support/ModalSteps.h"
#include "tests/support/ScreenHostFixture.h"
#include "tests/support/UiTestSupport.h"

namespace checklist_test {

namespace sample = components::sample;
using nuvo_test::ModalSteps;

class ChecklistFixture : public nuvo_test::ScreenHostFixture {
 protected:
  ChecklistFixture()
      : ScreenHostFixture(
            nuvo_test::Site{
                .sampleCompany = true,
                .modules = {NUVO_COMPONENTS_MODULE_PATH, NUVO_NMON_MODULE_PATH,
                            NUVO_NDFREGIST_MODULE_PATH, NUVO_NJUCREGIST_MODULE_PATH,
                            NUVO_NSYKREGIST_MODULE_PATH, NUVO_SCREENCOMPONENTS_MODULE_PATH},
                .caller = "yamada",
                .callerIsSiteUser = false},
            "J6361", NUVO_J6361_PATH, "yamada") {}

  // A slip of kind `kind` (50 sales, 10 purchase, 30 shipment) dated `date` through the sales
  // slip server: the sample slip, for a supplier on the purchase side. Its NDfhID.
  // `customer` other than 0 sells to that customer in place of the sample slip's; `lineCount`
  // copies of its line.
  int32_t RegisterSlip(int16_t kind, int32_t date, int32_t customer = 0, int32_t lineCount = 1) {
    com::ComPtr<nuvndfregist::INUVONDfRegistWrap> slips;
    EXPECT_TRUE(com::SUCCEEDED(com::CreateInstance(nuvndfregist::kClsidNUVONDfRegistWrap, slips)));
    if (!slips)
      return 0;
    constexpr sample::SalesSlipLine kLine{
        sample::kProductTea, "緑茶 500ml", "本", sample::kWarehouseMain, 24, 110, 60, "18", "0.08"};
    const std::vector<sample::SalesSlipLine> lines(static_cast<size_t>(lineCount), kLine);
    // 8% of 2,640 yen a line, rounded up.
    const sample::SalesTaxLine tax[] = {{"18", "0.08", (lineCount * 2640 * 8 + 99) / 100}};
    const sample::SalesSlipRows slip = sample::MakeSalesSlip(date, lines, tax);
    slip.header->MoveFirst();
    slip.header->SetValue("NDfhDkbn", com::Variant(kind));
    if (kind == 10)
      slip.header->SetValue("NDfhLink1OldID", com::Variant(sample::kSupplierHokkaido));
    else if (customer != 0)
      slip.header->SetValue("NDfhLink1OldID", com::Variant(customer));
    slip.header->Update();
    for (slip.lines->MoveFirst(); !slip.lines->IsEOF(); slip.lines->MoveNext()) {
      slip.lines->SetValue("NDfDkbn", com::Variant(kind));
      slip.lines->Update();
    }
    slip.lines->MoveFirst();
    com::IDispatch* stored = nullptr;
    const com::HRESULT hr = slips->InsertNDenpyo(kind, slip.header.get(), slip.lines.get(), 0,
                                                 sample::kSalesSlipProgram, 0, "", &stored);
    const auto written = ado::RecordsetPtr::Attach(static_cast<ado::Recordset*>(stored));
    EXPECT_TRUE(com::SUCCEEDED(hr) && written) << "kind " << kind << ": " << std::hex << hr;
    if (!written)
      return 0;
    written->MoveFirst();
    return written->GetValue("NDfhID").ToI4();
  }

  // The condition dialog the screen opens at the start, confirmed as it stands.
  static std::function<void(QWidget*)> ConfirmConditions() {
    return [](QWidget* modal) {
      QWidget* focused = QApplication::focusWidget();
      auto edits = modal->findChildren<QLineEdit*>();
      EXPECT_FALSE(edits.empty());
      if (!edits.empty()) {
        EXPECT_EQ(focused, edits.front()) << "the focus starts in the dialog's first field";
      }
      nuvo_test::Press("OK")(modal);
    };
  }

  // The screen of `programId` opened by the host, its condition dialog answered by `dialog`.
  j6361::CJ6361View* Open(const std::string& programId,
                          std::function<void(QWidget*)> dialog = ConfirmConditions()) {
    ModalSteps steps({std::move(dialog)});
    ui::CMDIChildWnd* frame = mainFrame_->OpenScreen(programId);
    EXPECT_NE(frame, nullptr) << mainFrame_->lastError();
    if (frame == nullptr)
      return nullptr;
    for (int i = 0; i < 20; ++i)
      nuvo_test::ProcessEvents();
    // The offscreen platform leaves the main window inactive once a modal window closed, where
    // a desktop hands it back.
    mainFrame_->widget()->activateWindow();
    nuvo_test::ProcessEvents();
    frames_.push_back(frame);
    auto* doc = dynamic_cast<j6361::CJ6361Doc*>(frame->GetActiveDocument());
    if (doc == nullptr || doc->splitter() == nullptr)
      return nullptr;
    return dynamic_cast<j6361::CJ6361View*>(doc->splitter()->GetPane(0, 0));
  }
  static j6361::CDownView* SlipPaneOf(j6361::CJ6361View* view) {
    return dynamic_cast<j6361::CDownView*>(view->GetDocument()->splitter()->GetPane(1, 0));
  }

  // The conditions a screen of `programId` starts with: the period and slip numbers given.
  static void StoreConditions(const std::string& programId, int32_t from, int32_t to,
                              std::vector<std::pair<std::string, com::Variant>> more = {}) {
    nuvclient::CNuvoHSijiIo store(programId);
    store.LoadSijiData();
    std::vector<ado::FieldInfo> fields = {{"sh_proceedsstart", ado::adInteger, 4},
                                          {"sh_proceedsend", ado::adInteger, 4}};
    std::vector<com::Variant> values = {com::Variant(from), com::Variant(to)};
    for (const auto& [name, value] : more) {
      fields.push_back({name, value.vt() == com::VT_BSTR ? ado::adVarWChar : ado::adSmallInt,
                        value.vt() == com::VT_BSTR ? 32 : 2});
      values.push_back(value);
    }
    ado::RecordsetPtr row = ado::MakeRecordset(fields);
    row->AppendRow(values);
    row->MoveFirst();
    store.PutHSijiData(row.get(), nuvclient::CNuvoHSijiIo::kSearch);
    store.PutSijiItemlong(nuvclient::CNuvoHSijiIo::kOutput, "s_output", 0, 1);
  }

  static void Execute(const std::string& sql, const std::vector<com::Variant>& values = {}) {
    database::Statement statement = session().Prepare(sql);
    for (size_t i = 0; i < values.size(); ++i)
      statement.Bind(static_cast<int>(i + 1), values[i]);
    statement.Execute();
  }

  static std::string Cell(j6361::CJ6361View* view, const char* key, int32_t row) {
    const com::Variant value = view->grid().GetCellValue(0, key, row);
    return value.IsEmpty() || value.IsNull() ? std::string() : value.ToText();
  }

  static void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWidget* focused = QApplication::focusWidget();
    ASSERT_NE(focused, nullptr) << "the keyboard has no owner";
    QTest::keyClick(focused, key, modifiers);
    for (int i = 0; i < 5; ++i)
      nuvo_test::ProcessEvents();
  }
  // 操作 (or the menu of `menu`: Qt::Key_F ファイル) opened with Alt, the arrows down to
  // `item`, Enter.
  static void Menu(const char* item, Qt::Key menu = Qt::Key_O) {
    Key(menu, Qt::AltModifier);
    auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(popup, nullptr) << "the menu of Alt+" << static_cast<char>(menu);
    for (int i = 0; i < 12; ++i) {
      if (nuvo_test::MenuTextIs(popup->activeAction(), item))
        break;
      QTest::keyClick(popup, Qt::Key_Down);
    }
    ASSERT_NE(popup->activeAction(), nullptr);
    ASSERT_TRUE(nuvo_test::MenuTextIs(popup->activeAction(), item)) << item << " is enabled";
    QTest::keyClick(popup, Qt::Key_Return);
    for (int i = 0; i < 5; ++i)
      nuvo_test::ProcessEvents();
  }
  static bool InList(j6361::CJ6361View* view) {
    QWidget* focus = QApplication::focusWidget();
    return focus != nullptr &&
           (focus == view->grid().widget() || view->grid().widget()->isAncestorOf(focus));
  }
  static bool FocusedButtonReads(const char* text) {
    const auto* button = qobject_cast<QAbstractButton*>(QApplication::focusWidget());
    return button != nullptr && button->text().toStdString() == text;
  }
  // `widget` saved as a picture for a person to look at ($NUVO_TEST_PICTURES, or the build's
  // test output).
  static void Picture(QWidget* widget, const std::string& name) {
    const char* knob = std::getenv("NUVO_TEST_PICTURES");
    const std::string folder = knob != nullptr ? knob : NUVO_TEST_OUTPUT_DIR;
    std::filesystem::create_directories(folder);
    EXPECT_TRUE(widget->grab().save(QString::fromStdString(folder + "/" + name)));
  }

  std::vector<ui::CMDIChildWnd*> frames_;
};

}  // namespace checklist_test
