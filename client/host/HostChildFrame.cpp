/*
 * Lets a screen's library build the window's panes and settles whether the window may close.
 * closeApproved_ links the closing methods: once it is true, OnClose no longer sends the close
 * request.
 */
#include "client/host/HostChildFrame.h"

#include "client/host/HostMainFrame.h"
#include "client/host/ScreenLibrary.h"
#include "platform/ui/HostContract.h"
#include "platform/ui/View.h"

namespace host {

bool CChildFrame::OnCreateClient(ui::CCreateContext* context) {
  HostMainFrame* host = HostMainFrame::Instance();
  const ScreenLibrary* library =
      host && context ? host->LibraryOf(context->m_pNewDocTemplate) : nullptr;
  // Without a host, context or matching library, or when the library declines, the base class
  // builds the client.
  if (library != nullptr && library->CreateClient(this, &splitter_, context))
    return true;
  return ui::CMDIChildWnd::OnCreateClient(context);
}

void CChildFrame::OnClose() {
  if (!closeApproved_) {
    ui::CView* view = GetActiveView();
    // 1: the screen stays open (it said no, or it closes itself later).
    if (view != nullptr && view->SendMessage(ui::kMsgCloseRequest) != 0)
      return;
  }
  ui::CMDIChildWnd::OnClose();
}

bool CChildFrame::AskToClose() {
  if (closeApproved_)
    return true;
  ui::CView* view = GetActiveView();
  // A window without an active view has nobody to ask and counts as approved.
  closeApproved_ = view == nullptr || view->SendMessage(ui::kMsgCloseRequest) == 0;
  return closeApproved_;
}

void CChildFrame::CloseNow() {
  // Must be set before OnClose, which would otherwise ask the screen.
  closeApproved_ = true;
  OnClose();
}

bool CChildFrame::DestroyWindow() {
  if (HostMainFrame* host = HostMainFrame::Instance())
    host->ScreenClosed(this);
  return ui::CMDIChildWnd::DestroyWindow();
}

}  // namespace host
