/*
 * Connects a window to its document and drives printing. The menu commands and PrintTo each fill a
 * CPrintInfo and hand it to RunPrint, which calls the virtual hooks in a fixed order and passes
 * them the same info, so a hook steers the run by changing its fields. Painting on the screen
 * shares OnPrepareDC and OnDraw with printing but passes no info. Commands and updates tie the
 * view to the document it joined in Create.
 */
#include "platform/ui/View.h"

#include <QWidget>

#include "platform/ui/Document.h"
#include "platform/ui/Interaction.h"
#include "platform/ui/WindowWidget.h"
#include "platform/win/Folders.h"

namespace ui {

CView::CView() {
  OnCommand(ID_FILE_PRINT, [this] { OnFilePrint(); });
  OnCommand(ID_FILE_PRINT_DIRECT, [this] { OnFilePrint(); });
  OnCommand(ID_FILE_PRINT_PREVIEW, [this] { OnFilePrintPreview(); });
}

CView::~CView() {
  // Takes the view off the document's list, which would otherwise keep a pointer to a destroyed
  // view.
  if (document_ != nullptr)
    document_->RemoveView(this);
}

bool CView::Create(CWnd* parent, UINT id, CCreateContext* context) {
  if (widget() != nullptr)
    return false;
  auto* widget = new detail::WindowWidget<QWidget>(this, parent ? parent->widget() : nullptr);
  widget->setFocusPolicy(Qt::StrongFocus);
  AttachWidget(widget, parent, static_cast<int32_t>(id));
  SetPaintsItself(true);
  if (context != nullptr && context->m_pCurrentDoc != nullptr)
    context->m_pCurrentDoc->AddView(this);
  // A view without a parent stays hidden until its creator shows it.
  if (parent != nullptr)
    widget->show();
  return true;
}

void CView::OnInitialUpdate() {
  OnUpdate(nullptr, 0);
}

void CView::OnUpdate(CView*, intptr_t) {
  Invalidate();
}

void CView::OnDraw(CDC*) {}

void CView::OnPrepareDC(CDC*, CPrintInfo* info) {
  // A print of unknown length stops after its first page unless the screen's hooks say more.
  if (info != nullptr && info->GetMaxPage() == kUnknownLastPage)
    info->m_bContinuePrinting = info->m_nCurPage == 1;
}

bool CView::OnPreparePrinting(CPrintInfo* info) {
  return DoPreparePrinting(info);
}

bool CView::DoPreparePrinting(CPrintInfo* info) {
  // A direct run skips the dialog only when it names an output file.
  if (info->m_bDirect && !info->m_pd.settings.outputFile.empty())
    return true;
  PrintRequest request;
  request.owner = GetSafeHwnd();
  request.documentName = document_ ? document_->GetTitle() : std::string();
  request.preview = info->m_bPreview;
  request.defaults = AppPrintSettings();
  // An untitled document is offered under the name "print".
  const std::string name = request.documentName.empty() ? "print" : request.documentName;
  request.defaults.outputFile = FreeFileName(win::DocumentsFolder(), name, ".pdf");
  const auto chosen = CurrentInteraction().PrintDialog(request);
  if (!chosen)
    return false;
  info->m_pd.settings = *chosen;
  return true;
}

void CView::OnBeginPrinting(CDC*, CPrintInfo*) {}

void CView::OnPrint(CDC* dc, CPrintInfo*) {
  OnDraw(dc);
}

void CView::OnEndPrinting(CDC*, CPrintInfo*) {}

void CView::OnFilePrint() {
  CPrintInfo info;
  RunPrint(info);
}

void CView::OnFilePrintPreview() {
  CPrintInfo info;
  info.m_bPreview = true;
  RunPrint(info);
}

bool CView::PrintTo(const PrintSettings& settings) {
  CPrintInfo info;
  info.m_bDirect = true;
  info.m_pd.settings = settings;
  return RunPrint(info);
}

bool CView::RunPrint(CPrintInfo& info) {
  if (!OnPreparePrinting(&info))
    return false;
  // Copied once the target is settled: a later hook that changes info.m_pd.settings no longer
  // moves the output.
  const PrintSettings settings = info.m_pd.settings;
  CPrintDC dc(settings);
  OnBeginPrinting(&dc, &info);
  const std::string title = document_ ? document_->GetTitle() : std::string();
  if (dc.StartDoc(title) < 0) {
    MessageBox("印刷を開始できません。出力先のファイルに書き込めません。", {},
               MB_OK | MB_ICONEXCLAMATION);
    // OnBeginPrinting has already run, so its counterpart must run here too. When
    // OnPreparePrinting refuses, neither is called.
    OnEndPrinting(&dc, &info);
    return false;
  }
  bool printed = false;
  // The limits are read anew for each page. With pages 2 to 3 chosen and a maximum of 5, the loop
  // prints 2 and 3 and stops at 4.
  for (info.m_nCurPage = info.GetFromPage();
       info.m_bContinuePrinting && info.m_nCurPage <= info.GetMaxPage() &&
       info.m_nCurPage <= info.GetToPage();
       ++info.m_nCurPage) {
    OnPrepareDC(&dc, &info);
    // OnPrepareDC may end the run. Leaving before StartPage keeps an empty last page out of the
    // output.
    if (!info.m_bContinuePrinting)
      break;
    dc.StartPage();
    info.m_rectDraw = dc.PageRect();
    OnPrint(&dc, &info);
    dc.EndPage();
    printed = true;
  }
  const bool written = dc.EndDoc() > 0;
  OnEndPrinting(&dc, &info);
  if (!written) {
    MessageBox("印刷を終了できません。出力先のファイルに書き込めません。", {},
               MB_OK | MB_ICONEXCLAMATION);
    return false;
  }
  // A run whose loop printed no page opens nothing and returns false, even when the document was
  // closed without error.
  if (printed && settings.openWhenDone)
    CurrentInteraction().OpenDocument(settings.outputFile);
  return printed;
}

bool CView::OnCmdMsg(UINT id, int32_t code, CmdKind kind, CCmdUI* ui) {
  if (DispatchOwnCommand(id, code, kind, ui))
    return true;
  return document_ != nullptr && document_->OnCmdMsg(id, code, kind, ui);
}

void CView::OnPaint(CDC& dc) {
  // With no info the page logic in OnPrepareDC is skipped.
  OnPrepareDC(&dc);
  OnDraw(&dc);
}

}  // namespace ui
