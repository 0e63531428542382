// Printing through a view's page loop into PDF files.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/ui/Frame.h"
#include "platform/ui/View.h"
#include "tests/support/TempHome.h"
#include "tests/support/UiTestSupport.h"

namespace {

// A view that prints one page per line of its text and learns the page count as it goes, as
// the slip screens do: each page raises the last page while more remain.
class LinesView : public ui::CView {
 public:
  // Each entry is one printed page. OnPrint indexes this list by page number without a bounds
  // check, so a test must set at least one line before printing.
  std::vector<std::string> lines;
  std::vector<std::string> hooks;

  // Claims a single page at first, so the run goes past page 1 only because OnPrint raises the
  // limit. The result of DoPreparePrinting is passed on, and when the dialog is cancelled neither
  // "begin" nor "end" follows.
  bool OnPreparePrinting(ui::CPrintInfo* info) override {
    hooks.push_back("prepare");
    info->SetMaxPage(1);
    return DoPreparePrinting(info);
  }
  void OnBeginPrinting(ui::CDC*, ui::CPrintInfo*) override { hooks.push_back("begin"); }
  void OnPrint(ui::CDC* dc, ui::CPrintInfo* info) override {
    hooks.push_back("page " + std::to_string(info->m_nCurPage));
    ui::LOGFONT lf;
    // Converts 14 points to device units at 72 points to the inch; the negative sign asks for
    // character height rather than cell height. At 600 dpi this gives -8400 / 72, which truncates
    // to -116.
    lf.lfHeight = -dc->GetDeviceCaps(ui::LOGPIXELSY) * 14 / 72;
    dc->SelectObject(ui::CFont(lf));
    dc->TextOut(info->m_rectDraw.left + 100, info->m_rectDraw.top + 100,
                lines[info->m_nCurPage - 1]);
    // With three lines, page 1 raises the limit to 2, page 2 raises it to 3, and page 3 leaves it
    // alone, which ends the loop.
    if (info->m_nCurPage < lines.size())
      info->SetMaxPage(info->m_nCurPage + 1);
  }
  void OnEndPrinting(ui::CDC*, ui::CPrintInfo*) override { hooks.push_back("end"); }
};

// The member order matters: the scope holds the recorder, so the recorder is declared first, and
// the view and frame are destroyed while the recorder is still installed.
class PrintTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(frame.Create("印刷"));
    ASSERT_TRUE(view.Create(&frame, ui::AFX_IDW_PANE_FIRST, nullptr));
  }
  nuvo_test::TempHome home;
  nuvo_test::RecordingInteraction answers;
  ui::ScopedInteraction scope{answers};
  ui::CFrameWnd frame;
  LinesView view;
};

TEST_F(PrintTest, PagesFollowTheLastPageTheViewSetsAsItPrints) {
  view.lines = {"一頁目 売上伝票", "二頁目 受注伝票", "三頁目 出荷伝票"};
  const std::string pdf = home.file("lines.pdf");
  answers.printAnswer = ui::PrintSettings{pdf, false, "A4", false};
  // Sending, unlike posting, returns only after the command is handled, so the hooks and the PDF
  // can be checked straight away.
  view.SendMessage(ui::WM_COMMAND, ui::MAKEWPARAM(ui::ID_FILE_PRINT, 0), 0);

  EXPECT_EQ(view.hooks,
            (std::vector<std::string>{"prepare", "begin", "page 1", "page 2", "page 3", "end"}));
  ASSERT_EQ(answers.printRequests.size(), 1u);
  EXPECT_FALSE(answers.printRequests[0].preview);
  EXPECT_EQ(nuvo_test::PdfPageCount(pdf), 3);
  const std::string text = nuvo_test::PdfText(pdf);
  for (const std::string& line : view.lines)
    EXPECT_NE(text.find(line), std::string::npos) << line;
}

TEST_F(PrintTest, ALandscapePagePutsTheLongSideAcross) {
  view.lines = {"横"};
  ASSERT_TRUE(view.PrintTo({home.file("wide.pdf"), true, "A4", false}));
  // The view's own device context is out of reach here, so a second one with the same landscape
  // settings is measured instead.
  ui::CPrintDC dc({home.file("probe.pdf"), true, "A4", false});
  ASSERT_GT(dc.StartDoc("probe"), 0);
  EXPECT_GT(dc.GetDeviceCaps(ui::HORZRES), dc.GetDeviceCaps(ui::VERTRES));
  EXPECT_EQ(dc.GetDeviceCaps(ui::LOGPIXELSX), ui::CPrintDC::kPrintDpi);
  // Aborting must leave no file behind, even though the document was started.
  dc.AbortDoc();
  EXPECT_FALSE(std::filesystem::exists(home.file("probe.pdf")));
}

TEST_F(PrintTest, AFileThatCannotBeWrittenIsReportedAndTheRunStillEnds) {
  view.lines = {"書けない"};
  // The parent folders do not exist, so the output cannot be opened. The view still gets its "end"
  // hook, where a real screen would release what it set up for printing.
  EXPECT_FALSE(view.PrintTo({home.file("no/such/folder/x.pdf"), false, "A4", false}));
  EXPECT_EQ(view.hooks.back(), "end");
  ASSERT_EQ(answers.boxes.size(), 1u);
  EXPECT_NE(answers.boxes[0].text.find("印刷を開始できません"), std::string::npos);
}

TEST_F(PrintTest, ACancelledPrintDialogPrintsNothing) {
  view.lines = {"取消"};
  // No print answer is set in this test, which stands for the user cancelling the dialog.
  view.SendMessage(ui::WM_COMMAND, ui::MAKEWPARAM(ui::ID_FILE_PRINT, 0), 0);
  EXPECT_EQ(view.hooks, (std::vector<std::string>{"prepare"}));
}

TEST_F(PrintTest, APreviewIsWrittenAndShown) {
  view.lines = {"プレビュー"};
  const std::string pdf = home.file("preview.pdf");
  // The last field asks for a preview: the PDF is written to the given path and then handed to the
  // viewer, which the recorder notes in its opened list.
  answers.printAnswer = ui::PrintSettings{pdf, false, "A4", true};
  view.SendMessage(ui::WM_COMMAND, ui::MAKEWPARAM(ui::ID_FILE_PRINT_PREVIEW, 0), 0);
  ASSERT_EQ(answers.printRequests.size(), 1u);
  EXPECT_TRUE(answers.printRequests[0].preview);
  EXPECT_EQ(answers.opened, (std::vector<std::string>{pdf}));
}

}  // namespace
