#include "client/transfer/PaneSwitch.h"

#include "client/common/IndexWnd.h"
#include "client/transfer/JX500Doc.h"
#include "platform/ui/View.h"

namespace transfer {

namespace {

using nuvclient::CIndexWnd;

constexpr int32_t kIndexPaneFlags = 3;
constexpr int32_t kPaneIdealWidth = 200;
constexpr const char* kFolderNames[] = {"受入対象伝票の種類", "作成対象伝票の種類"};

}  // namespace

bool LayOutPanes(ui::CFrameWnd& frame, ui::CSplitterWnd& splitter, CJX500Doc& doc,
                 std::string_view programId, ui::CCreateContext* context) {
  doc.SetProgramId(programId);
  if (!splitter.CreateStatic(&frame, 1, 2))
    return false;
  CIndexWnd& pane = doc.IndexPane();
  if (!pane.Create(ui::WS_CHILD | ui::WS_VISIBLE, ui::CRect{}, &splitter,
                   static_cast<int32_t>(splitter.IdFromRowCol(0, 0)), kIndexPaneFlags) ||
      !splitter.SetPaneWindow(0, 0, &pane))
    return false;
  doc.SetSplitter(&splitter);
  ViewTable& views = doc.Views();
  const ui::ViewClass* first = views.FindViewClass(0, 0);
  if (first == nullptr || !splitter.CreateView(0, 1, *first, ui::CSize{}, context))
    return false;
  pane.AddFolder(kFolderNames[0], 0);
  pane.AddFolder(kFolderNames[1], 1);
  for (int32_t folder = 0; folder < views.CountFolders(); ++folder) {
    for (int32_t item = 0; item < views.CountItems(folder); ++item) {
      if (const char* name = views.FindRowName(folder, item))
        pane.InsertItem(folder, item, name, 0);
    }
  }
  // The pane's current line is the entry the view beside shows, from the first frame on.
  pane.SetSelItem(0, 0);
  splitter.SetActivePane(0, 1);
  splitter.SetColumnInfo(0, kPaneIdealWidth, 0);
  splitter.RecalcLayout();
  return true;
}

int32_t SwitchFunctionView(CJX500Doc& doc, int32_t request, int32_t value) {
  ViewTable& views = doc.Views();
  int32_t folder = 0;
  int32_t item = 0;
  switch (request) {
    case CIndexWnd::kItemPicked:
      // The folder of the line the clerk picked: the arrow keys walk from one folder's items
      // into the next folder's without picking the folder itself.
      folder = doc.IndexPane().GetSelFolder();
      item = value;
      // The entry shown is not built again; the clerk goes on in it.
      if (folder == views.CurrentFolder() && item == views.CurrentItem())
        return SwitchFunctionView(doc, CIndexWnd::kToView, 0);
      break;
    case CIndexWnd::kFolderPicked:
      folder = value;
      break;
    case CIndexWnd::kToView:
      if (ui::CSplitterWnd* splitter = doc.Splitter()) {
        if (ui::CWnd* view = splitter->GetPane(0, 1))
          view->SetFocus();
      }
      return 0;
    default:
      return 0;
  }
  ReplaceRightPane(doc, folder, item);
  return 0;
}

bool ReplaceRightPane(CJX500Doc& doc, int32_t folder, int32_t item) {
  ui::CSplitterWnd* splitter = doc.Splitter();
  const ui::ViewClass* viewClass = doc.Views().FindViewClass(folder, item);
  if (splitter == nullptr || viewClass == nullptr)
    return false;
  ui::CFrameWnd* frame = splitter->GetParentFrame();
  // The old view goes after the events under way (it may be the one asking); the document
  // stays open without it.
  splitter->DeleteView(0, 1);
  ui::CCreateContext context;
  context.m_pNewViewClass = viewClass;
  context.m_pCurrentDoc = &doc;
  context.m_pNewDocTemplate = doc.GetDocTemplate();
  context.m_pCurrentFrame = frame;
  if (!splitter->CreateView(0, 1, *viewClass, ui::CSize{}, &context))
    return false;
  splitter->RecalcLayout();
  auto* view = dynamic_cast<ui::CView*>(splitter->GetPane(0, 1));
  if (view == nullptr)
    return false;
  doc.Views().SelectRow(folder, item);
  doc.IndexPane().SetSelItem(folder, item);
  view->ShowWindow(ui::SW_SHOW);
  // The new view puts the focus on its first field.
  view->OnInitialUpdate();
  splitter->SetActivePane(0, 1);
  return true;
}

}  // namespace transfer
