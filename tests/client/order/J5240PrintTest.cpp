// The order screen's prints: the check list of each mode and the purchase-order form in each
// style and output kind, written as PDF files by the print engine's forms; the calls each print
// makes of the print engine, in order; the print command and the print after a background
// registration, each printing the slip it names; the page setup of the form.
#include <algorithm>
#include <deque>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QTest>
#include <QTimer>

#include "client/common/AreaProfile.h"
#include "client/common/NuvoHSijiIo.h"
#include "client/order/ChumonDlg.h"
#include "client/order/CloseRequest.h"
#include "client/order/J5240View.h"
#include "client/order/OrderFormSettings.h"
#include "client/order/OrderPrint.h"
#include "host/SiteSetup.h"
#include "platform/classes/ClassRegistry.h"
#include "platform/ui/CheckListBox.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Frame.h"
#include "platform/win/Profile.h"
#include "tests/client/order/OrderFormFixture.h"
#include "tests/client/order/OrderSlips.h"
#include "tests/platform/components/screens/FormPrinting.h"

namespace {

using com::HRESULT;
using order_test::FillSlip;

// The real print engine, each call it is asked written down.
class CountingPrintSetup : public com::Object<CountingPrintSetup, components::IPrintSetup> {
 public:
  CountingPrintSetup(components::PrintSetupPtr real, std::vector<std::string>& calls)
      : real_(std::move(real)), calls_(calls) {}
  HRESULT Prepare(ado::Recordset* c, const std::string& program, int32_t kind) override {
    calls_.push_back("Prepare " + program + " " + std::to_string(kind));
    return real_->Prepare(c, program, kind);
  }
  HRESULT GetBodyRows(int32_t group, int32_t form, const std::string& title, ado::Recordset* f,
                      int32_t* rows) override {
    calls_.push_back("GetBodyRows " + std::to_string(group) + " " + std::to_string(form));
    return real_->GetBodyRows(group, form, title, f, rows);
  }
  HRESULT GetPrinter(com::Variant* printer) override { return real_->GetPrinter(printer); }
  HRESULT SetImage(components::INUVOOutputImage* image) override {
    calls_.push_back("SetImage");
    return real_->SetImage(image);
  }
  HRESULT PrintPage(intptr_t dc, intptr_t a, int32_t page, int32_t* more) override {
    calls_.push_back("PrintPage " + std::to_string(page));
    return real_->PrintPage(dc, a, page, more);
  }
  HRESULT EndDoc() override {
    calls_.push_back("EndDoc");
    return real_->EndDoc();
  }
  HRESULT PageSetup(const std::string& program) override {
    calls_.push_back("PageSetup " + program);
    return real_->PageSetup(program);
  }
  HRESULT Close() override {
    calls_.push_back("Close");
    return real_->Close();
  }
  HRESULT SetPreviewSource(ado::Recordset* c) override {
    calls_.push_back("SetPreviewSource");
    return real_->SetPreviewSource(c);
  }
  HRESULT Abort() override {
    calls_.push_back("Abort");
    return real_->Abort();
  }
  HRESULT SetConditionText(const std::string& text) override {
    return real_->SetConditionText(text);
  }
  HRESULT GetLastFile(std::string* file) override { return real_->GetLastFile(file); }

 private:
  components::PrintSetupPtr real_;
  std::vector<std::string>& calls_;
};

class J5240PrintTest : public order_test::OrderFormFixture {
 protected:
  void SetUp() override {
    OrderFormFixture::SetUp();
    host::InstallPrintForms(NUVO_SHIPPED_MODULE_DIR);
    std::filesystem::create_directories(NUVO_TEST_OUTPUT_DIR);
  }
  void TearDown() override {
    if (!HasFatalFailure())
      order_test::ExpectBooksAddUp(session());
    OrderFormFixture::TearDown();
  }

  // A slip of the screen of `view` registered at once; its id.
  static int32_t Registered(j5240::CJ5240View& view, int64_t quantity) {
    j5240::CJ5240Doc& doc = *view.GetDocument();
    FillSlip(doc, {{.quantity = quantity},
                   {.product = components::sample::kProductPen,
                    .code = "P001",
                    .quantity = 10,
                    .price = 80}});
    std::string refusal;
    EXPECT_TRUE(doc.PrepareRegistration(false, refusal)) << refusal;
    EXPECT_EQ(doc.QueueRegistration(true), 1);
    doc.queue().WaitUntilEmpty();
    nuvo_test::ProcessEvents();
    return doc.lastRegisteredSlipId();
  }

  static int32_t SlipNumber(int32_t id) {
    return Value("SELECT NJuchDenno FROM NJuch WHERE NJuchID = " + std::to_string(id)).ToI4();
  }

  static void WriteKeys(const std::vector<std::pair<const char*, const char*>>& keys) {
    const std::string file = nuvclient::LastUsedAreaFile();
    for (const char* key : {"c_cmb_yousiki", "n_output"})
      win::WritePrivateProfileString(j5240::OrderFormSettings::kSection, key, std::nullopt, file);
    for (const auto& [key, value] : keys)
      win::WritePrivateProfileString(j5240::OrderFormSettings::kSection, key, value, file);
  }

  // The check list of May 2024 in the screen's stored instructions of `program`.
  static void StoreMayCheckList(const char* program) {
    nuvclient::CNuvoHSijiIo store(program);
    store.LoadSijiData();
    store.PutSijiItemlong(0, "sh_proceedsstart", 20240501, 1);
    store.PutSijiItemlong(0, "sh_proceedsend", 20240531, 1);
  }

  // The pages of `conditions` as the output object builds them for `type`.
  static std::vector<components::PrintedPage> Pages(components::OutputTypeEnum type,
                                                    int16_t conditionType, int32_t format,
                                                    ado::Recordset& conditions) {
    components::OutputImagePtr image;
    EXPECT_EQ(com::CreateInstance(components::kClsidPrintOutput, image), com::S_OK);
    if (!image)
      return {};
    EXPECT_EQ(image->SetOutputType(type), com::S_OK);
    ado::RecordsetPtr formatRows;
    EXPECT_EQ(image->GetFormatInfo(format, 0, &formatRows), com::S_OK);
    EXPECT_EQ(image->SetMaxBodyCount(format, 15), com::S_OK);
    EXPECT_EQ(image->SetConditionInfo(conditionType, &conditions), com::S_OK);
    EXPECT_EQ(image->GenerateOutputImage(), com::S_OK);
    return forms_test::ReadPages(*image);
  }
};

// Each form of the screen draws every field of its pages whole: the purchase-order form in each
// style and output kind, and the check list of each mode, which lists only its own mode's slips.
TEST_F(J5240PrintTest, EachFormDrawsEveryFieldWhole) {
  j5240::CJ5240View* purchase = Open("P5240");
  j5240::CJ5240View* order = Open("J5240");
  ASSERT_NE(purchase, nullptr);
  ASSERT_NE(order, nullptr);
  const int32_t purchaseId = Registered(*purchase, 3);
  const int32_t orderId = Registered(*order, 4);
  ASSERT_GT(purchaseId, 0);
  ASSERT_GT(orderId, 0);
  const j5240::OrderFormSettings settings = j5240::OrderFormSettings::Load();
  const slipkit::PrintConditions conditions =
      j5240::OrderPrint::BuildOrderFormPrintConditions(settings, purchaseId, 11);
  for (const int32_t format : {7002, 7004, 7011, 7012, 7027}) {
    SCOPED_TRACE(format);
    const auto pages = Pages(components::OUTPUT_TYPE_P5240, 100, format, *conditions.slip);
    ASSERT_EQ(pages.size(), 1u);
    const std::string name = "p5240-order-form-" + std::to_string(format);
    const std::string pdf = std::string(NUVO_TEST_OUTPUT_DIR) + "/" + name + ".pdf";
    const forms_test::PrintedRun run = forms_test::PrintPages(pages, "P5240", pdf, "発注伝票");
    forms_test::ExpectWholeFields(run, pages);
    const std::string text = forms_test::DrawnText(run, 1);
    EXPECT_NE(text.find("伝票番号：" + std::to_string(SlipNumber(purchaseId))), std::string::npos)
        << text;
    EXPECT_NE(text.find("注　文　書"), std::string::npos) << "drawn by the form, not the table";
    EXPECT_NE(text.find("品名P001"), std::string::npos) << text;
    EXPECT_NE(text.find("北海道食品株式会社"), std::string::npos) << "the supplier: " << text;
    forms_test::SavePictures(pdf, name, 1, 1);
  }
  // An order-received slip is no purchase order: its id prints nothing as one.
  const slipkit::PrintConditions wrongKind =
      j5240::OrderPrint::BuildOrderFormPrintConditions(settings, orderId, 11);
  components::OutputImagePtr image;
  ASSERT_EQ(com::CreateInstance(components::kClsidPrintOutput, image), com::S_OK);
  ASSERT_EQ(image->SetOutputType(components::OUTPUT_TYPE_P5240), com::S_OK);
  ASSERT_EQ(image->SetMaxBodyCount(7002, 15), com::S_OK);
  ASSERT_EQ(image->SetConditionInfo(100, wrongKind.slip.get()), com::S_OK);
  EXPECT_EQ(image->GenerateOutputImage(), com::S_FALSE);

  const struct {
    const char* program;
    components::OutputTypeEnum type;
    int32_t format;
    const char* title;
    int32_t listed, other;
  } lists[] = {
      {"J5240", components::OUTPUT_TYPE_J5241, 2401, "受注伝票チェックリスト", orderId, purchaseId},
      {"P5240", components::OUTPUT_TYPE_P5241, 7001, "発注伝票チェックリスト", purchaseId, orderId},
  };
  for (const auto& list : lists) {
    SCOPED_TRACE(list.program);
    StoreMayCheckList(list.program);
    nuvclient::CNuvoHSijiIo store(list.program);
    store.LoadSijiData();
    const ado::RecordsetPtr stored = store.GetHSijiData(0);
    const auto pages = Pages(list.type, 101, list.format, *stored);
    ASSERT_EQ(pages.size(), 1u);
    ASSERT_EQ(pages[0].rows.size(), 1u) << "only the slips of the mode";
    const std::string name = std::string(list.program) + "-checklist";
    const std::string pdf = std::string(NUVO_TEST_OUTPUT_DIR) + "/" + name + ".pdf";
    const forms_test::PrintedRun run = forms_test::PrintPages(pages, list.program, pdf, list.title);
    forms_test::ExpectWholeFields(run, pages);
    const std::string text = forms_test::DrawnText(run, 1);
    EXPECT_NE(text.find(list.title), std::string::npos) << text;
    EXPECT_NE(text.find(std::to_string(SlipNumber(list.listed))), std::string::npos) << text;
    forms_test::SavePictures(pdf, name, 1, 1);
  }
}

// The order form's conditions from the area's keys in section P5240: every style outside the
// three the dialog offers is its default style, on both roads.
TEST_F(J5240PrintTest, TheOrderFormConditionsFollowTheAreaKeys) {
  const struct {
    const char* style;
    int16_t layout;
    int32_t format;
  } cases[] = {{nullptr, 23, 7002}, {"0", 23, 7002}, {"1", 25, 7004},
               {"2", 26, 7011},     {"5", 23, 7002}, {"-1", 23, 7002}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.style == nullptr ? "absent" : c.style);
    WriteKeys(c.style == nullptr
                  ? std::vector<std::pair<const char*, const char*>>{}
                  : std::vector<std::pair<const char*, const char*>>{{"c_cmb_yousiki", c.style}});
    const j5240::OrderFormSettings settings = j5240::OrderFormSettings::Load();
    EXPECT_EQ(j5240::OrderFormLayout(settings.style), c.layout);
    EXPECT_EQ(j5240::OrderFormFormatId(3, j5240::OrderFormLayout(settings.style)), c.format);
    EXPECT_EQ(j5240::OrderFormFormatId(15, j5240::OrderFormLayout(settings.style)), 7027);
    const slipkit::PrintConditions built =
        j5240::OrderPrint::BuildOrderFormPrintConditions(settings, 41, 3);
    EXPECT_EQ(built.slip->GetValue("sh_ndfhid").ToI4(), 41);
    EXPECT_EQ(built.slip->GetValue("sh_selectform1").ToI4(), c.layout);
    EXPECT_EQ(built.slip->GetValue("sh_shohincodeprintmode").ToI4(), 0);
    EXPECT_EQ(built.slip->GetValue("sh_printcompanyname").ToI4(), 1);
    EXPECT_EQ(built.slip->GetValue("sh_printdirect").ToI4(), 1);
    EXPECT_EQ(built.slip->GetValue("sh_selectform2").ToI4(), -1);
    EXPECT_EQ(built.slip->GetValue("s_output").ToI4(), 3);
    EXPECT_EQ(built.output->GetValue("s_output").ToI4(), 3);
    EXPECT_EQ(built.output->GetValue("s_reki").ToI4(), 1);
  }
  EXPECT_EQ(j5240::OrderFormSettings::Load().output, 3);
}

// The calls each print makes of the print engine, in order, for every style and output kind of
// the order form from the print command and after a registration, and for the check list.
TEST_F(J5240PrintTest, EachPrintCallsThePrintEngineInItsOrder) {
  std::vector<std::string> calls;
  // The engines the screen will make, made before the counting stands in for the class.
  std::deque<components::PrintSetupPtr> engines(8);
  for (auto& engine : engines)
    ASSERT_EQ(com::CreateInstance(components::kClsidPrintSetup, engine), com::S_OK);
  com::ClassOverride counting(components::kClsidPrintSetup, [&](const com::IID& iid, void** out) {
    if (engines.empty())
      return com::E_OUTOFMEMORY;
    components::PrintSetupPtr real = engines.front();
    engines.pop_front();
    return com::MakeObject<CountingPrintSetup>(real, calls)->QueryInterface(iid, out);
  });
  j5240::CJ5240View* view = Open("P5240");
  ASSERT_NE(view, nullptr);
  const int32_t id = Registered(*view, 2);
  ASSERT_GT(id, 0);
  j5240::OrderPrint& print = *view->orderPrint();
  const std::vector<std::string> tail{"SetImage", "PrintPage 0", "EndDoc", "Close"};
  const auto joined = [](std::vector<std::string> head, const std::vector<std::string>& rest) {
    head.insert(head.end(), rest.begin(), rest.end());
    return head;
  };
  const std::string placed = std::string(NUVO_TEST_OUTPUT_DIR) + "/p5240-placed.pdf";
  const struct {
    const char* name;
    const char* style;
    const char* output;
    bool registered;
    std::vector<std::string> expected;
  } cases[] = {
      {"continuous", "0", "3", false, joined({"Prepare P5240 11", "GetBodyRows 1 7002"}, tail)},
      {"general sheet", "1", "3", false, joined({"Prepare P5240 11", "GetBodyRows 1 7004"}, tail)},
      {"applied paper", "2", "3", false,
       joined({"Prepare P5240 2", "GetBodyRows 2 7012", "GetBodyRows 1 7011"}, tail)},
      {"style outside", "7", "3", false, joined({"Prepare P5240 11", "GetBodyRows 1 7002"}, tail)},
      {"custom output", "0", "15", false, joined({"Prepare P5240 15", "GetBodyRows 1 7027"}, tail)},
      {"registered", "0", "3", true, joined({"Prepare P5240 11", "GetBodyRows 1 7002"}, tail)},
      {"registered outside", "9", "3", true,
       joined({"Prepare P5240 11", "GetBodyRows 1 7002"}, tail)},
      {"registered applied", "2", "3", true,
       joined({"Prepare P5240 2", "GetBodyRows 2 7012", "GetBodyRows 1 7011"}, tail)},
      {"registered custom", "1", "15", true,
       joined({"Prepare P5240 15", "GetBodyRows 1 7027"}, tail)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    WriteKeys({{"c_cmb_yousiki", c.style}, {"n_output", c.output}});
    answers.printAnswer = ui::PrintSettings{.outputFile = placed};
    calls.clear();
    const std::vector<std::string> before = nuvo_test::PrintedFiles();
    if (c.registered)
      print.PrintRegistered(id);
    else
      print.OnPrintOrderForm(id, SlipNumber(id));
    EXPECT_EQ(calls, c.expected);
    EXPECT_TRUE(TakeBoxes().empty());
    EXPECT_FALSE(print.Running());
  }

  // The check list of the stored instructions, with the output kind it is given.
  StoreMayCheckList("P5240");
  calls.clear();
  print.PrintOutput(8, false);
  EXPECT_EQ(calls, joined({"Prepare P5240 8", "GetBodyRows 1 7001"}, tail));
  for (const auto& box : answers.boxes)
    ADD_FAILURE() << box.text;
  calls.clear();
  view->SendMessage(ui::WM_COMMAND, ui::MAKEWPARAM(57606, 0), 0);
  EXPECT_EQ(calls, std::vector<std::string>{"PageSetup P5240"});
  EXPECT_TRUE(TakeBoxes().empty());
}

// A unit test of the print command's handler (OrderPrint::OnPrintOrderForm): a slip without an id
// or without a number is not registered; it is not printed and the clerk is told why.
TEST_F(J5240PrintTest, OnPrintOrderFormRefusesASlipNotRegisteredWithAWord) {
  j5240::CJ5240View* view = Open("P5240");
  ASSERT_NE(view, nullptr);
  const int32_t id = Registered(*view, 2);
  ASSERT_GT(id, 0);
  const std::string refusal =
      "登録されていない伝票は印刷できません。伝票を登録してから印刷してください。";
  const struct {
    const char* name;
    int32_t id, number;
  } cases[] = {{"new slip", 0, 0}, {"stored without a number", id, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<std::string> before = nuvo_test::PrintedFiles();
    view->orderPrint()->OnPrintOrderForm(c.id, c.number);
    nuvo_test::ProcessEvents();
    EXPECT_EQ(TakeBoxes(), std::vector<std::string>{refusal});
    EXPECT_EQ(nuvo_test::PrintedFiles(), before);
    EXPECT_FALSE(view->orderPrint()->Running());
  }
}

// The print command prints the slip on the form and says where it went; a slip registered in
// the background with a form at each registration is printed on the screen's thread by its own
// id while the form already holds the next slip.
TEST_F(J5240PrintTest, ThePrintCommandAndThePrintAfterARegistrationPrintTheirOwnSlip) {
  j5240::CJ5240View* view = Open("P5240");
  ASSERT_NE(view, nullptr);
  j5240::CJ5240Doc* doc = view->GetDocument();
  const int32_t shown = Registered(*view, 5);
  ASSERT_GT(shown, 0);
  ASSERT_EQ(doc->LoadSlipRecordsets(shown), 1);
  doc->ComputeEditState();
  view->ShowLoadedSlip(false);
  nuvo_test::ProcessEvents();
  std::vector<std::string> before = nuvo_test::PrintedFiles();
  view->SendMessage(ui::WM_COMMAND, ui::MAKEWPARAM(32798, 0), 0);
  nuvo_test::ProcessEvents();
  std::string file = nuvo_test::NewPrintedFile(before);
  ASSERT_FALSE(file.empty());
  EXPECT_EQ(view->GetTopLevelFrame()->GetPaneText(0), "印刷しました：" + file);
  std::string text = nuvo_test::PdfText(file);
  EXPECT_NE(text.find("伝票番号：" + std::to_string(SlipNumber(shown))), std::string::npos) << text;
  forms_test::SavePictures(file, "p5240-print-command", 1, 1);

  doc->SetIssueOrderFormOnRegistration(true);
  FillSlip(*doc, {{.quantity = 7}});
  std::string refusal;
  ASSERT_TRUE(doc->PrepareRegistration(false, refusal)) << refusal;
  before = nuvo_test::PrintedFiles();
  ASSERT_EQ(doc->QueueRegistration(false), 1);
  doc->queue().WaitUntilEmpty();
  nuvo_test::ProcessEvents();
  const int32_t registered = doc->lastRegisteredSlipId();
  ASSERT_GT(registered, shown);
  file = nuvo_test::NewPrintedFile(before);
  ASSERT_FALSE(file.empty()) << "the registered slip was printed";
  text = nuvo_test::PdfText(file);
  EXPECT_NE(text.find("伝票番号：" + std::to_string(SlipNumber(registered))), std::string::npos)
      << text;
  EXPECT_EQ(text.find("伝票番号：" + std::to_string(SlipNumber(shown)) + "\n"), std::string::npos);
  EXPECT_TRUE(TakeBoxes().empty());
}

}  // namespace

namespace {

// The checklist command by the menu's keys: the stored-condition dialog opens over the screen
// with the conditions kept for it; the output chosen there by its key decides: 印刷 prints the
// mode's check list where the print dialog places it, 画面 and Esc print nothing. A print dialog
// cancelled leaves no file behind in the print folder. The focus is back where the clerk was each
// time.
TEST_F(J5240PrintTest, TheChecklistCommandPrintsByTheOutputChosenInItsConditions) {
  StoreMayCheckList("J5240");
  j5240::CJ5240View* view = Open("J5240");
  ASSERT_NE(view, nullptr);
  ASSERT_GT(Registered(*view, 5), 0);
  view->GetDlgItem(19001)->SetFocus();
  nuvo_test::ProcessEvents();
  QWidget* focus = QApplication::focusWidget();
  ASSERT_NE(focus, nullptr);
  const std::string dateHint = "受注日を入力します。　受注した日付を入力します。";
  EXPECT_EQ(view->GetTopLevelFrame()->GetPaneText(0), dateHint);
  const struct {
    const char* name;
    std::vector<std::pair<Qt::Key, Qt::KeyboardModifiers>> keys;
    bool prints;
  } cases[] = {
      {"印刷",
       {{Qt::Key_R, Qt::AltModifier},
        {Qt::Key_Tab, Qt::NoModifier},
        {Qt::Key_Return, Qt::NoModifier}},
       true},
      {"印刷, the print dialog cancelled",
       {{Qt::Key_R, Qt::AltModifier},
        {Qt::Key_Tab, Qt::NoModifier},
        {Qt::Key_Return, Qt::NoModifier}},
       false},
      {"画面",
       {{Qt::Key_V, Qt::AltModifier},
        {Qt::Key_Tab, Qt::NoModifier},
        {Qt::Key_Return, Qt::NoModifier}},
       false},
      {"Esc", {{Qt::Key_Escape, Qt::NoModifier}}, false},
  };
  const std::string placed = std::string(NUVO_TEST_OUTPUT_DIR) + "/j5240-checklist-by-keys.pdf";
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove(placed);
    answers.printAnswer.reset();
    if (c.prints)
      answers.printAnswer = ui::PrintSettings{.outputFile = placed};
    const std::vector<std::string> before = nuvo_test::PrintedFiles();
    bool opened = false;
    int tries = 0;
    // The command opens the dialog a few events after the menu's key: the steps wait for it.
    std::function<void()> inDialog = [&] {
      QWidget* dialog = QApplication::activeModalWidget();
      opened = dialog != nullptr;
      if (!opened) {
        if (++tries < 100)
          QTimer::singleShot(0, inDialog);
        return;
      }
      // The window system makes the dialog the active window; offscreen the test does.
      dialog->activateWindow();
      nuvo_test::ProcessEvents();
      EXPECT_NE(QApplication::focusWidget(), nullptr);
      for (const auto& [key, mods] : c.keys) {
        QWidget* target = QApplication::focusWidget();
        // Return is pressed on the OK button the Tab reached.
        if (key == Qt::Key_Return) {
          auto* button = qobject_cast<QAbstractButton*>(target);
          EXPECT_TRUE(button != nullptr && button->text() == "OK");
        }
        QTest::keyClick(target != nullptr ? target : dialog, key, mods);
        nuvo_test::ProcessEvents();
      }
      if (QApplication::activeModalWidget() == dialog) {
        ADD_FAILURE() << "the dialog stayed open";
        QTest::keyClick(dialog, Qt::Key_Escape);
      }
    };
    nuvo_test::MenuByKeys(Qt::Key_O, "チェックリストの発行",
                          [&] { QTimer::singleShot(0, inDialog); });
    nuvo_test::ProcessEvents();
    EXPECT_TRUE(opened);
    EXPECT_EQ(QApplication::focusWidget(), focus);
    EXPECT_EQ(nuvo_test::PrintedFiles(), before);
    EXPECT_EQ(std::filesystem::exists(placed), c.prints);
    if (c.prints) {
      // The focus handed back brings the item's hint: the notice of the print stays readable.
      EXPECT_EQ(view->GetTopLevelFrame()->GetPaneText(0), "印刷しました：" + placed);
      view->GetTopLevelFrame()->widget()->grab().save(
          QString::fromStdString(std::string(NUVO_TEST_OUTPUT_DIR) + "/j5240-print-notice.png"));
      const std::string text = nuvo_test::PdfText(placed);
      EXPECT_NE(text.find("受注伝票チェックリスト"), std::string::npos) << text;
      forms_test::SavePictures(placed, "j5240-checklist-by-keys", 1, 1);
    }
  }
  answers.printAnswer.reset();
  EXPECT_TRUE(TakeBoxes().empty());
}

// Closing the screen while its preview is open asks first: No keeps the screen and the
// preview; Yes lets the host close the screen once the preview has ended, told by 0x4C9.
TEST_F(J5240PrintTest, ClosingWithAPreviewOpenAsksAndClosesAfterThePreview) {
  j5240::CJ5240View* view = Open("J5240");
  ASSERT_NE(view, nullptr);
  Registered(*view, 2);
  StoreMayCheckList("J5240");
  j5240::OrderPrint& print = *view->orderPrint();
  ASSERT_TRUE(print.PreparePreview());
  const size_t screens = mainFrame_->screens().size();
  TakeBoxes();

  answers.answers.push_back(ui::IDNO);
  EXPECT_EQ(view->SendMessage(ui::kMsgCloseRequest), 1);
  EXPECT_EQ(TakeBoxes(), std::vector<std::string>{j5240::CJ5240Doc::GetMessageText(5177)});
  EXPECT_FALSE(view->closeRequest()->Waiting()) << "no thread after No";
  EXPECT_TRUE(print.Running()) << "the preview stays";

  answers.answers.push_back(ui::IDYES);
  EXPECT_EQ(view->SendMessage(ui::kMsgCloseRequest), 1);
  EXPECT_EQ(TakeBoxes().size(), 1u);
  EXPECT_TRUE(view->closeRequest()->Waiting());
  nuvo_test::ProcessEvents();
  EXPECT_EQ(mainFrame_->screens().size(), screens) << "open while the preview is";
  print.EndPreview();
  view->closeRequest()->JoinWaiter();
  nuvo_test::ProcessEvents();
  EXPECT_EQ(mainFrame_->screens().size(), screens - 1) << "the host closed it on 0x4C9";
}

}  // namespace

namespace {

// The order-form settings dialog over the area's section P5240: the defaults of an area without
// it, the keys OK writes, a style list with nothing selected keeping the stored style, Cancel
// writing nothing, and a dialog whose initialisation stopped writing nothing.
TEST_F(J5240PrintTest, TheOrderFormSettingsDialogKeepsItsKeysInSectionP5240) {
  using Dlg = j5240::CChumonDlg;
  j5240::CJ5240View* view = Open("J5240");
  ASSERT_NE(view, nullptr);
  const std::string file = nuvclient::LastUsedAreaFile();
  const auto item = [&](Dlg& dialog, int32_t id) -> ui::CWnd& { return *dialog.GetDlgItem(id); };
  const auto click = [&](Dlg& dialog, int32_t id) {
    // Near the left edge: a button takes a click on its mark or its text only.
    QWidget* widget = item(dialog, id).widget();
    QTest::mouseClick(widget, Qt::LeftButton, {}, QPoint(6, widget->height() / 2));
    nuvo_test::ProcessEvents();
  };
  const auto command = [&] {
    view->SendMessage(ui::WM_COMMAND, ui::MAKEWPARAM(32796, 0), 0);
    nuvo_test::ProcessEvents();
  };
  QTimer::singleShot(0, [&] {
    Dlg* dialog = view->orderFormDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->loaded());
    // No section: style 0, code 0, not issued, the printer, every item; all resting.
    EXPECT_EQ(dynamic_cast<ui::CComboBox&>(item(*dialog, Dlg::kStyle)).GetCurSel(), 0);
    EXPECT_EQ(dynamic_cast<ui::CComboBox&>(item(*dialog, Dlg::kProductCode)).GetCurSel(), 0);
    auto& items = dynamic_cast<ui::CCheckListBox&>(item(*dialog, Dlg::kItems));
    for (int32_t i = 0; i < 9; ++i)
      EXPECT_EQ(items.GetCheck(i), ui::BST_CHECKED) << i;
    for (const int32_t id : {Dlg::kStyle, Dlg::kItems, Dlg::kProductCode, Dlg::kPrint})
      EXPECT_FALSE(item(*dialog, id).IsWindowEnabled()) << id;
    click(*dialog, Dlg::kIssueEachTime);
    click(*dialog, Dlg::kCustomOutput);
    EXPECT_FALSE(item(*dialog, Dlg::kStyle).IsWindowEnabled()) << "no style for the custom output";
    EXPECT_TRUE(item(*dialog, Dlg::kItems).IsWindowEnabled());
    click(*dialog, Dlg::kPrint);
    EXPECT_EQ(dynamic_cast<ui::CButton&>(item(*dialog, Dlg::kPrint)).GetCheck(), ui::BST_CHECKED);
    EXPECT_EQ(dynamic_cast<ui::CButton&>(item(*dialog, Dlg::kCustomOutput)).GetCheck(),
              ui::BST_UNCHECKED);
    EXPECT_TRUE(item(*dialog, Dlg::kStyle).IsWindowEnabled());
    dynamic_cast<ui::CComboBox&>(item(*dialog, Dlg::kStyle)).SetCurSel(2);
    items.SetCheck(3, ui::BST_UNCHECKED);
    EXPECT_TRUE(dialog->widget()->grab().save(QString::fromStdString(
        std::string(NUVO_TEST_OUTPUT_DIR) + "/p5240-order-form-settings.png")));
    click(*dialog, Dlg::kOk);
  });
  command();
  const auto key = [&](const char* name) {
    return win::GetPrivateProfileInt("P5240", name, -9, file);
  };
  EXPECT_EQ(key("c_cmb_yousiki"), 2);
  EXPECT_EQ(key("c_tsudo"), 1);
  EXPECT_EQ(key("n_output"), 3);
  EXPECT_EQ(key("c_bumon"), 0);
  EXPECT_EQ(key("c_keisho"), 1);
  EXPECT_EQ(win::GetPrivateProfileKeys("J5240", file).size(), 0u) << "both modes keep P5240";

  // Nothing selected in the style list: the stored style stays.
  QTimer::singleShot(0, [&] {
    Dlg* dialog = view->orderFormDialog();
    ASSERT_NE(dialog, nullptr);
    dynamic_cast<ui::CComboBox&>(item(*dialog, Dlg::kStyle)).SetCurSel(-1);
    click(*dialog, Dlg::kOk);
  });
  command();
  EXPECT_EQ(key("c_cmb_yousiki"), 2);

  // Cancel writes nothing.
  QTimer::singleShot(0, [&] {
    Dlg* dialog = view->orderFormDialog();
    ASSERT_NE(dialog, nullptr);
    click(*dialog, Dlg::kIssueEachTime);
    click(*dialog, Dlg::kCancel);
  });
  command();
  EXPECT_EQ(key("c_tsudo"), 1);

  // Without the print engine nothing is loaded, and OK writes nothing over the stored keys.
  {
    com::ClassOverride missing(components::kClsidPrintSetup,
                               [](const com::IID&, void**) { return com::E_FAIL; });
    QTimer::singleShot(0, [&] {
      Dlg* dialog = view->orderFormDialog();
      ASSERT_NE(dialog, nullptr);
      EXPECT_FALSE(dialog->loaded());
      click(*dialog, Dlg::kOk);
    });
    command();
  }
  EXPECT_EQ(key("c_cmb_yousiki"), 2);
  EXPECT_EQ(key("c_tsudo"), 1);
  EXPECT_EQ(key("c_bumon"), 0);
  EXPECT_TRUE(TakeBoxes().empty());
}

}  // namespace
