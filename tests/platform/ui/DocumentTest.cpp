// Documents, views and frames made by a template; command routing, update handlers, menus and
// accelerators.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <functional>
#include <string>
#include <vector>

#include "platform/ui/DocTemplate.h"
#include "platform/ui/Document.h"
#include "platform/ui/Frame.h"
#include "platform/ui/Interaction.h"
#include "platform/ui/Splitter.h"
#include "platform/ui/View.h"
#include "tests/support/UiTestSupport.h"

namespace {

using nuvo_test::ProcessEvents;

constexpr ui::UINT kMenuId = 500;
constexpr ui::UINT kCmdViewOnly = 100;   // the view handles it
constexpr ui::UINT kCmdDocument = 101;   // the document handles it
constexpr ui::UINT kCmdFrame = 102;      // the frame handles it
constexpr ui::UINT kCmdGuarded = 103;    // the view handles it; enabled by a flag
constexpr ui::UINT kCmdUnchanged = 104;  // an update handler that sets nothing
constexpr ui::UINT kCmdNobody = 105;     // no handler anywhere

std::vector<std::string> calls;

class TestDocument : public ui::CDocument {
 public:
  TestDocument() {
    OnCommand(kCmdDocument, [] { calls.push_back("document"); });
    OnCommand(kCmdViewOnly, [] { calls.push_back("document-too-late"); });
  }
  bool OnNewDocument() override {
    calls.push_back("new");
    SetTitle("テスト文書");
    return refuse ? false : ui::CDocument::OnNewDocument();
  }
  void OnCloseDocument() override {
    calls.push_back("close");
    ui::CDocument::OnCloseDocument();
  }
  static inline bool refuse = false;
};

class TestView : public ui::CView {
 public:
  TestView() {
    OnCommand(kCmdViewOnly, [] { calls.push_back("view"); });
    OnCommand(kCmdGuarded, [] { calls.push_back("guarded"); });
    OnUpdateCommandUI(kCmdGuarded, [](ui::CCmdUI& ui) { ui.Enable(guardOpen); });
    OnUpdateCommandUI(kCmdUnchanged, [](ui::CCmdUI& ui) { ui.SetCheck(1); });
    OnCommand(kCmdUnchanged, [] { calls.push_back("unchanged"); });
  }
  void OnInitialUpdate() override {
    calls.push_back("initial-update");
    ui::CView::OnInitialUpdate();
  }
  static inline bool guardOpen = false;
};

class TestFrame : public ui::CFrameWnd {
 public:
  TestFrame() {
    OnCommand(kCmdFrame, [] { calls.push_back("frame"); });
  }
};

const ui::ResourceModule& Resources() {
  static const ui::ResourceModule* module = [] {
    auto* m = new ui::ResourceModule("tests");
    using ui::MenuItem;
    m->AddMenu(kMenuId,
               {{MenuItem::Popup("操作", {MenuItem::Command(kCmdViewOnly, "表示"),
                                          MenuItem::Command(kCmdGuarded, "承認"),
                                          MenuItem::Command(kCmdNobody, "未実装")}),
                 MenuItem::Popup("編集(&E)", {MenuItem::Command(kCmdViewOnly, "表示(&V)")})}});
    m->AddAccelerators(kMenuId, {{'R', ui::FCONTROL, kCmdGuarded}});
    return m;
  }();
  return *module;
}

constexpr ui::DocumentClass kDocClass = ui::RuntimeClassOf<TestDocument, ui::CDocument>("Doc");
constexpr ui::FrameClass kFrameClass = ui::RuntimeClassOf<TestFrame, ui::CFrameWnd>("Frame");
constexpr ui::ViewClass kViewClass = ui::RuntimeClassOf<TestView, ui::CView>("View");

class DocumentTest : public ::testing::Test {
 protected:
  void SetUp() override {
    calls.clear();
    TestView::guardOpen = false;
    TestDocument::refuse = false;
  }
  void TearDown() override {
    docTemplate.CloseAllDocuments(false);
    ProcessEvents();
  }
  ui::CFrameWnd* OpenFrame() {
    ui::CDocument* document = docTemplate.OpenDocumentFile();
    if (document == nullptr || document->GetFirstView() == nullptr)
      return nullptr;
    return document->GetFirstView()->GetParentFrame();
  }
  ui::CMultiDocTemplate docTemplate{Resources(), kMenuId, kDocClass, kFrameClass, kViewClass};
};

TEST_F(DocumentTest, OpeningMakesDocumentFrameAndViewInOrder) {
  ui::CFrameWnd* frame = OpenFrame();
  ASSERT_NE(frame, nullptr);
  EXPECT_EQ(calls, (std::vector<std::string>{"new", "initial-update"}));
  ui::CDocument* document = frame->GetActiveDocument();
  ASSERT_NE(document, nullptr);
  EXPECT_EQ(document->GetDocTemplate(), &docTemplate);
  EXPECT_EQ(frame->GetWindowText(), "テスト文書");
  EXPECT_EQ(frame->GetActiveView()->GetDocument(), document);
  EXPECT_EQ(docTemplate.GetDocuments().size(), 1u);
  EXPECT_FALSE(document->IsModified());
}

TEST_F(DocumentTest, ARefusedNewDocumentLeavesNothingOpen) {
  TestDocument::refuse = true;
  EXPECT_EQ(docTemplate.OpenDocumentFile(), nullptr);
  ProcessEvents();
  EXPECT_TRUE(docTemplate.GetDocuments().empty());
}

TEST_F(DocumentTest, CommandsGoToTheViewThenTheDocumentThenTheFrame) {
  ui::CFrameWnd* frame = OpenFrame();
  ASSERT_NE(frame, nullptr);
  for (const ui::UINT id : {kCmdViewOnly, kCmdDocument, kCmdFrame})
    frame->SendMessage(ui::WM_COMMAND, ui::MAKEWPARAM(static_cast<uint16_t>(id), 0), 0);
  EXPECT_EQ(calls,
            (std::vector<std::string>{"new", "initial-update", "view", "document", "frame"}));
}

TEST_F(DocumentTest, UpdateHandlersDecideWhatMenusAndAcceleratorsMayRun) {
  ui::CFrameWnd* frame = OpenFrame();
  ASSERT_NE(frame, nullptr);
  calls.clear();
  struct Row {
    ui::UINT id;
    bool enabled;
    bool unchanged;
  };
  const Row rows[] = {{kCmdViewOnly, true, false},  // a handler, no update handler
                      {kCmdGuarded, false, false},  // the update handler disables it
                      {kCmdUnchanged, true, true},  // sets a check only: state left as it was
                      {kCmdNobody, false, false}};  // nobody handles it
  for (const Row& row : rows) {
    SCOPED_TRACE(row.id);
    const auto state = frame->QueryCommandState(row.id);
    EXPECT_EQ(state.enabled, row.enabled);
    EXPECT_EQ(state.unchanged, row.unchanged);
  }
  EXPECT_EQ(frame->QueryCommandState(kCmdUnchanged).check, 1);

  // A disabled command does not run from the menu or its accelerator.
  frame->SendMessage(ui::WM_COMMAND, ui::MAKEWPARAM(kCmdGuarded, 0), 0);
  QTest::keyClick(frame->GetActiveView()->widget(), Qt::Key_R, Qt::ControlModifier);
  EXPECT_TRUE(calls.empty());
  TestView::guardOpen = true;
  QTest::keyClick(frame->GetActiveView()->widget(), Qt::Key_R, Qt::ControlModifier);
  EXPECT_EQ(calls, (std::vector<std::string>{"guarded"}));

  // The menu bar's items take the states when the menu updates.
  TestView::guardOpen = false;
  frame->UpdateMenuStates();
  auto* window = static_cast<QMainWindow*>(frame->widget());
  std::map<std::string, bool> enabled;
  for (QAction* action : window->menuBar()->actions().front()->menu()->actions())
    enabled[action->text().toStdString()] = action->isEnabled();
  EXPECT_EQ(enabled,
            (std::map<std::string, bool>{{"表示", true}, {"承認", false}, {"未実装", false}}));
}

TEST_F(DocumentTest, ClosingTheFrameClosesItsDocumentAndDeletesBothLater) {
  ui::CFrameWnd* frame = OpenFrame();
  ASSERT_NE(frame, nullptr);
  const ui::HWND frameHandle = frame->GetSafeHwnd();
  const ui::HWND viewHandle = frame->GetActiveView()->GetSafeHwnd();
  frame->SendMessage(ui::WM_CLOSE);
  EXPECT_EQ(calls.back(), "close");
  EXPECT_TRUE(docTemplate.GetDocuments().empty());
  EXPECT_EQ(ui::CWnd::FromHandle(frameHandle), nullptr);
  ProcessEvents();
  EXPECT_EQ(ui::CWnd::FromHandle(viewHandle), nullptr);
}

// A frame whose client area is two panes, as the checklist screens lay theirs out.
class SplitFrame : public ui::CFrameWnd {
 public:
  bool OnCreateClient(ui::CCreateContext* context) override {
    return splitter.CreateStatic(this, 2, 1) &&
           splitter.CreateView(0, 0, kViewClass, {}, context) &&
           splitter.CreateView(1, 0, kViewClass, {}, context);
  }
  ui::CSplitterWnd splitter;
};

constexpr ui::FrameClass kSplitFrameClass =
    ui::RuntimeClassOf<SplitFrame, ui::CFrameWnd>("SplitFrame");

TEST(Splitter, PanesAreViewsOfOneDocumentThatOutliveAReplacedPane) {
  ui::CMultiDocTemplate docTemplate{Resources(), kMenuId, kDocClass, kSplitFrameClass, kViewClass};
  ui::CDocument* document = docTemplate.OpenDocumentFile();
  ASSERT_NE(document, nullptr);
  ASSERT_EQ(document->GetViews().size(), 2u);
  auto* frame = static_cast<SplitFrame*>(document->GetFirstView()->GetParentFrame());
  ui::CSplitterWnd& splitter = frame->splitter;
  EXPECT_EQ(splitter.GetPane(0, 0), document->GetViews()[0]);
  EXPECT_EQ(splitter.GetPane(1, 0)->GetParent(), &splitter);
  EXPECT_EQ(splitter.GetPane(2, 0), nullptr);
  EXPECT_EQ(frame->GetActiveView(), splitter.GetPane(0, 0));
  splitter.SetActivePane(1, 0);
  EXPECT_EQ(frame->GetActiveView(), splitter.GetPane(1, 0));

  // Replacing a pane: the old view goes, the document stays open with the other.
  ASSERT_TRUE(splitter.DeleteView(1, 0));
  EXPECT_EQ(splitter.GetPane(1, 0), nullptr);
  EXPECT_EQ(document->GetViews().size(), 1u);
  EXPECT_EQ(frame->GetActiveView(), nullptr);
  ASSERT_TRUE(splitter.CreateView(1, 0, kViewClass, {}, nullptr));
  EXPECT_EQ(docTemplate.GetDocuments().size(), 1u);
  docTemplate.CloseAllDocuments(false);
  ProcessEvents();
  EXPECT_TRUE(docTemplate.GetDocuments().empty());
}

// A command taken from the menus by keys that opens no window leaves the keyboard with the
// control the clerk left for the menus (the menu bar holds it while they are worked). A unit
// test: offscreen, Qt gives the focus back by itself; on a real X server it stayed on the menu
// bar, which the clerk suite's road shows.
TEST_F(DocumentTest, AMenuCommandByKeysHandsTheKeyboardBackToTheControlThatHadIt) {
  ui::CFrameWnd* frame = OpenFrame();
  ASSERT_NE(frame, nullptr);
  frame->ShowWindow(ui::SW_SHOW);
  frame->widget()->activateWindow();
  auto* field = new QLineEdit(frame->GetActiveView()->widget());
  field->show();
  field->setFocus();
  ProcessEvents();
  ASSERT_EQ(QApplication::focusWidget(), field);
  calls.clear();
  nuvo_test::MenuByKeys(Qt::Key_E, "表示");
  for (int i = 0; i < 5; ++i)
    ProcessEvents();
  EXPECT_EQ(calls, (std::vector<std::string>{"view"}));
  EXPECT_EQ(QApplication::focusWidget(), field);
}

// A box a screen asks carries the screen's caption, comes up over the active window and has the
// keyboard on its default button, so Enter answers it.
TEST_F(DocumentTest, AMessageBoxCarriesItsScreensCaptionWithTheKeyboardOnItsDefaultButton) {
  ui::CFrameWnd* frame = OpenFrame();
  ASSERT_NE(frame, nullptr);
  frame->ShowWindow(ui::SW_SHOW);
  frame->widget()->activateWindow();
  ProcessEvents();
  QString title;
  bool onNo = false;
  QWidget* parent = nullptr;
  int tries = 0;
  std::function<void()> look = [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    auto* button = box ? qobject_cast<QAbstractButton*>(QApplication::focusWidget()) : nullptr;
    if (button == nullptr && ++tries < 200) {
      QTimer::singleShot(0, look);
      return;
    }
    ASSERT_NE(box, nullptr);
    title = box->windowTitle();
    parent = box->parentWidget();
    onNo = button != nullptr && button == box->button(QMessageBox::No);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  };
  QTimer::singleShot(0, look);
  const int32_t answer =
      ui::ShowMessageBox({frame->GetActiveView()->GetSafeHwnd(), "保存しますか？", "",
                          ui::MB_YESNO | ui::MB_DEFBUTTON2});
  EXPECT_EQ(answer, ui::IDNO);
  EXPECT_EQ(title.toStdString(), "テスト文書");
  EXPECT_EQ(parent, frame->widget()->window()) << "over the screen the clerk works in";
  EXPECT_TRUE(onNo) << "the keyboard is on the default button";
}

}  // namespace
