// Printing a checklist: the print and preview commands by keys, the PDF files they write, the
// report's layouts and every box of each screen's forms against its field; and the host's record
// of the modify command.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QLabel>

#include <filesystem>
#include <string>
#include <vector>

#include "client/checklist/ChecklistPrint.h"
#include "client/checklist/J6361Resources.h"
#include "client/common/Utility.h"
#include "client/host/HostMainFrame.h"
#include "host/SiteSetup.h"
#include "platform/components/interfaces/ComponentIds.h"
#include "platform/ui/HostContract.h"
#include "tests/client/checklist/ChecklistFixture.h"
#include "tests/platform/components/screens/FormPrinting.h"

namespace checklist_test {
namespace {

struct PrintCase {
  const char* programId;
  int16_t kind;
  const char* title;
  const char* label;
};
constexpr PrintCase kPrintCases[] = {{"J6361", 50, "売上伝票チェックリスト", "売上年月日"},
                                     {"P6361", 10, "仕入伝票チェックリスト", "仕入年月日"},
                                     {"P9461", 30, "出荷伝票チェックリスト", "出荷年月日"}};

std::string OutputFile(const std::string& name) {
  std::filesystem::create_directories(NUVO_TEST_OUTPUT_DIR);
  const std::string path = std::string(NUVO_TEST_OUTPUT_DIR) + "/" + name;
  std::filesystem::remove(path);
  return path;
}

class ChecklistPrintTest : public ChecklistFixture {
 protected:
  void SetUp() override {
    ChecklistFixture::SetUp();
    if (HasFatalFailure())
      return;
    host::InstallPrintForms(
        std::filesystem::path(NUVO_SCREENCOMPONENTS_MODULE_PATH).parent_path().string());
  }
};

// For each screen: the print command by keys writes the slip checklist into a PDF (even with
// the list form stored, which stays stored) and says where it went; the preview by keys shows
// the same report; the focus is back in the list after each.
TEST_F(ChecklistPrintTest, PrintAndPreviewByKeysWriteTheChecklistOfEachScreen) {
  for (const PrintCase& c : kPrintCases) {
    SCOPED_TRACE(c.programId);
    const int32_t id = RegisterSlip(c.kind, 20240513);
    ASSERT_NE(id, 0);
    StoreConditions(c.programId, 20240501, 20240531, {{"sh_cyohyo", com::Variant(int16_t{1})}});
    j6361::CJ6361View* view = Open(c.programId);
    ASSERT_NE(view, nullptr);
    j6361::CJ6361Doc* doc = view->GetDocument();
    ASSERT_EQ(doc->slip().header.NDfhID, id);
    ASSERT_TRUE(InList(view));
    ASSERT_NE(view->print(), nullptr);

    const std::string pdf = OutputFile(std::string("checklist-print-") + c.programId + ".pdf");
    ui::PrintSettings settings;
    settings.outputFile = pdf;
    settings.landscape = true;
    answers.printAnswer = settings;
    ASSERT_NO_FATAL_FAILURE(Menu("印刷", Qt::Key_F));
    for (const std::string& box : TakeBoxes())
      ADD_FAILURE() << box;
    ASSERT_TRUE(std::filesystem::exists(pdf));
    EXPECT_EQ(view->print()->LastFile(), pdf);
    EXPECT_EQ(view->GetTopLevelFrame()->GetPaneText(0), "印刷しました：" + pdf)
        << "the clerk is told where the print went";
    EXPECT_FALSE(view->print()->Busy());
    EXPECT_FALSE(view->printRunning());
    EXPECT_EQ(doc->GetChohyo(), 1) << "the stored layout stays";
    EXPECT_TRUE(InList(view)) << "the keyboard stays in the list";
    const std::string text = nuvo_test::PdfText(pdf);
    EXPECT_NE(text.find(c.title), std::string::npos) << text;
    EXPECT_EQ(text.find(std::string(c.title) + "(一覧)"), std::string::npos)
        << "the menu prints the slip checklist";
    EXPECT_NE(text.find(std::string(c.label) + " 2024/05/01 〜 2024/05/31"), std::string::npos)
        << text;
    EXPECT_NE(text.find(std::to_string(doc->slip().header.NDfhDenno)), std::string::npos);
    EXPECT_NE(text.find("緑茶 500ml"), std::string::npos) << "the slip's lines";
    forms_test::SavePictures(pdf, std::string("checklist-print-") + c.programId, 1, 1);

    const std::string preview =
        OutputFile(std::string("checklist-preview-") + c.programId + ".pdf");
    settings.outputFile = preview;
    settings.openWhenDone = true;  // as the print dialog answers a preview
    answers.printAnswer = settings;
    answers.opened.clear();
    ASSERT_NO_FATAL_FAILURE(Menu("印刷プレビュー", Qt::Key_F));
    for (const std::string& box : TakeBoxes())
      ADD_FAILURE() << box;
    ASSERT_EQ(answers.opened.size(), 1u);
    EXPECT_EQ(answers.opened[0], preview);
    EXPECT_FALSE(view->print()->Busy()) << "the preview let its image go";
    EXPECT_EQ(doc->GetChohyo(), 1);
    EXPECT_NE(nuvo_test::PdfText(preview).find("緑茶 500ml"), std::string::npos);
    EXPECT_EQ(nuvo_test::PdfPageCount(preview), 1);
    EXPECT_TRUE(InList(view));

    frames_.back()->SendMessage(ui::WM_CLOSE);
    nuvo_test::ProcessEvents();
    TakeBoxes();
    frames_.clear();
  }
  EXPECT_TRUE(host::CheckBooks(session()).empty());
}

// Each screen's two forms: the pages of the print output object drawn by the form, every box's
// drawn text its field's whole value.
TEST_F(ChecklistPrintTest, EveryBoxOfEachFormShowsItsField) {
  for (const PrintCase& c : kPrintCases) {
    RegisterSlip(c.kind, 20240513);
    RegisterSlip(c.kind, 20240520);
    StoreConditions(c.programId, 20240501, 20240531);
    j6361::CJ6361View* view = Open(c.programId);
    ASSERT_NE(view, nullptr);
    j6361::CJ6361Doc* doc = view->GetDocument();
    for (const int16_t layout : {int16_t{0}, int16_t{1}}) {
      SCOPED_TRACE(testing::Message() << c.programId << " layout " << layout);
      const j6361::ChecklistReportForm form =
          j6361::ChecklistReportForm::Of(doc->program().screen, layout);
      components::OutputImagePtr image;
      ASSERT_EQ(com::CreateInstance(components::kClsidPrintOutput, image), com::S_OK);
      ASSERT_EQ(image->SetOutputType(form.outputType), com::S_OK);
      ado::RecordsetPtr format;
      ASSERT_EQ(image->GetFormatInfo(form.formatId, 0, &format), com::S_OK);
      ASSERT_EQ(image->SetMaxBodyCount(form.formatId, 30), com::S_OK);
      doc->conditions().first();
      ASSERT_EQ(image->SetConditionInfo(101, doc->conditions().get()), com::S_OK);
      ASSERT_EQ(image->GenerateOutputImage(), com::S_OK);
      const std::vector<components::PrintedPage> pages = forms_test::ReadPages(*image);
      ASSERT_EQ(pages.size(), 1u);
      // Two slips; with their lines and totals on the slip checklist.
      EXPECT_EQ(pages[0].rows.size(), layout == 0 ? 6u : 2u);
      const std::string name =
          std::string("checklist-form-") + c.programId + "-" + std::to_string(form.formatId);
      const forms_test::PrintedRun run =
          forms_test::PrintPages(pages, c.programId, OutputFile(name + ".pdf"), form.title);
      for (const std::string& fault : forms_test::BoxFaults(run))
        ADD_FAILURE() << fault;
      int32_t fields = 0;
      for (const components::DrawnBox& box : run.boxes) {
        if (box.source.empty() || box.source.starts_with("@"))
          continue;
        ++fields;
        EXPECT_EQ(box.drawn, box.value) << box.source;
      }
      EXPECT_GE(fields, layout == 0 ? 16 : 14);
      EXPECT_NE(forms_test::DrawnText(run, 1).find(form.title), std::string::npos);
      forms_test::SavePictures(run.pdf, name, 1, 1);
    }
    frames_.back()->SendMessage(ui::WM_CLOSE);
    nuvo_test::ProcessEvents();
    TakeBoxes();
    frames_.clear();
  }
}

// Conditions that list no slip: the print ends silently and writes nothing, the preview says so
// (message 1795); neither leaves an image held, and the keyboard stays in the list.
TEST_F(ChecklistPrintTest, NothingListedPrintsNothing) {
  RegisterSlip(50, 20240513);
  StoreConditions("J6361", 20240501, 20240531);
  j6361::CJ6361View* view = Open("J6361");
  ASSERT_NE(view, nullptr);
  // The period moved past every slip.
  view->GetDocument()->conditions().first();
  view->GetDocument()->conditions().get()->SetValue("sh_proceedsstart",
                                                    com::Variant(int32_t{20300101}));
  view->GetDocument()->conditions().get()->SetValue("sh_proceedsend",
                                                    com::Variant(int32_t{20301231}));
  const std::string pdf = OutputFile("checklist-print-nothing.pdf");
  ui::PrintSettings settings;
  settings.outputFile = pdf;
  answers.printAnswer = settings;
  ASSERT_NO_FATAL_FAILURE(Menu("印刷", Qt::Key_F));
  EXPECT_TRUE(TakeBoxes().empty());
  EXPECT_FALSE(std::filesystem::exists(pdf));
  EXPECT_FALSE(view->print()->Busy());
  EXPECT_TRUE(InList(view));

  settings.openWhenDone = true;
  answers.printAnswer = settings;
  answers.opened.clear();
  ASSERT_NO_FATAL_FAILURE(Menu("印刷プレビュー", Qt::Key_F));
  const std::vector<std::string> boxes = TakeBoxes();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0], nuvclient::CUtility::LoadMessageText(1795));
  EXPECT_TRUE(answers.opened.empty());
  EXPECT_FALSE(view->print()->Busy());
  EXPECT_TRUE(InList(view));
}

// The clerk's boxes answered as in the tests, but the page setup: Qt's own dialog, as a clerk
// sees it.
class RealPageSetup : public nuvo_test::RecordingInteraction {
 public:
  bool PageSetupDialog(ui::HWND owner, ui::PrintSettings& settings) override {
    return ui::Interaction::PageSetupDialog(owner, settings);
  }
};

// プリンタの設定 by keys opens the page setup in Japanese; Escape closes it and the keyboard is
// back in the list.
TEST_F(ChecklistPrintTest, ThePageSetupIsJapanese) {
  RegisterSlip(50, 20240513);
  StoreConditions("J6361", 20240501, 20240531);
  j6361::CJ6361View* view = Open("J6361");
  ASSERT_NE(view, nullptr);
  ASSERT_TRUE(InList(view));
  RealPageSetup real;
  const ui::ScopedInteraction scope(real);
  std::vector<std::string> texts;
  {
    ModalSteps steps({[&](QWidget* dialog) {
      for (const QLabel* label : dialog->findChildren<QLabel*>())
        texts.push_back(label->text().toStdString());
      for (const QAbstractButton* button : dialog->findChildren<QAbstractButton*>())
        texts.push_back(button->text().toStdString());
      Picture(dialog, "checklist-page-setup.png");
      QWidget* focus = QApplication::focusWidget();
      QTest::keyClick(focus != nullptr ? focus : dialog, Qt::Key_Escape);
      nuvo_test::ProcessEvents();
    }});
    ASSERT_NO_FATAL_FAILURE(Menu("プリンタの設定", Qt::Key_F));
    ASSERT_EQ(steps.titles.size(), 1u);
    EXPECT_EQ(steps.titles[0], "ページ設定");
  }
  const auto has = [&](const char* text) {
    return std::any_of(texts.begin(), texts.end(),
                       [&](const std::string& t) { return t.find(text) != std::string::npos; });
  };
  EXPECT_TRUE(has("用紙")) << testing::PrintToString(texts);
  EXPECT_TRUE(has("キャンセル")) << testing::PrintToString(texts);
  EXPECT_TRUE(real.boxes.empty());
  mainFrame_->widget()->activateWindow();
  nuvo_test::ProcessEvents();
  EXPECT_TRUE(InList(view)) << "the keyboard back in the list";
}

// The host the record of an open request reaches: what each one asked, then opened as the
// host does.
class RecordingHost : public host::HostMainFrame {
 public:
  struct Request {
    std::string programId;
    int32_t slipId = 0;
    int32_t line = 0;
  };
  ui::LRESULT WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam) override {
    if (message == ui::kMsgSlipRecord && wParam != 0) {
      const auto* record = reinterpret_cast<const ui::HostSlipRecord*>(wParam);
      if (record->kind == ui::HostSlipRecord::kOpenSlip && record->values != nullptr)
        requests.push_back({com::text::FromUtf16(ui::FieldText(record->programId, 16)),
                            record->values[0], record->values[1]});
    }
    return host::HostMainFrame::WindowProc(message, wParam, lParam);
  }
  std::vector<Request> requests;
};

// Modify from the list asks the host for the current slip at its first line, whichever row of
// the list is current.
TEST_F(ChecklistPrintTest, ModifyFromTheListOpensTheCurrentSlipAtItsFirstLine) {
  RegisterSlip(50, 20240510);
  RegisterSlip(50, 20240511);
  const int32_t third = RegisterSlip(50, 20240512, 0, 3);
  StoreConditions("J6361", 20240501, 20240531);
  host::RegisterScreenLibrary("J6360", NUVO_J6360_PATH);
  mainFrame_.reset();
  host::StartSession("yamada");
  auto recording = std::make_unique<RecordingHost>();
  RecordingHost* hostFrame = recording.get();
  mainFrame_ = std::move(recording);
  ASSERT_TRUE(mainFrame_->Start());
  j6361::CJ6361View* view = Open("J6361");
  ASSERT_NE(view, nullptr);
  ASSERT_TRUE(InList(view));
  Key(Qt::Key_Down);
  Key(Qt::Key_Down);
  ASSERT_EQ(view->currentRow(), 2);
  ASSERT_EQ(view->GetDocument()->slip().header.NDfhID, third);
  EXPECT_TRUE(InList(view));
  ASSERT_NO_FATAL_FAILURE(Menu("修正", Qt::Key_E));
  ASSERT_EQ(hostFrame->requests.size(), 1u);
  EXPECT_EQ(hostFrame->requests[0].programId, "J6360");
  EXPECT_EQ(hostFrame->requests[0].slipId, third);
  EXPECT_EQ(hostFrame->requests[0].line, view->GetDocument()->slip().lines[0].NDfEda)
      << "line 0 of the slip, not the list's row";
  EXPECT_NE(hostFrame->requests[0].line, view->GetDocument()->slip().lines[2].NDfEda);
  for (const std::string& box : TakeBoxes())
    ADD_FAILURE() << box;
  EXPECT_TRUE(host::CheckBooks(session()).empty());
}

}  // namespace
}  // namespace checklist_test
