/*
 * Links a document to its views in both directions and closes it together with the frames around
 * them. AddView and RemoveView keep views_ and each view's document_ in step.
 */
#include "platform/ui/Document.h"

#include <algorithm>
#include <set>

#include "platform/ui/DocTemplate.h"
#include "platform/ui/Frame.h"
#include "platform/ui/View.h"

namespace ui {

CDocument::CDocument() = default;

// Views that outlive the document must not keep a dangling pointer to it.
CDocument::~CDocument() {
  for (CView* view : views_)
    view->document_ = nullptr;
}

bool CDocument::OnNewDocument() {
  DeleteContents();
  SetModifiedFlag(false);
  return true;
}

void CDocument::OnCloseDocument() {
  // Destroying the frames may lead back here; the flag stops a second round.
  if (closing_)
    return;
  closing_ = true;
  // Frames first: destroying a frame takes its views away from views_.
  std::vector<CFrameWnd*> frames;
  // Two views in one frame give one entry, so that frame is destroyed once.
  for (CView* view : views_) {
    CFrameWnd* frame = view->GetParentFrame();
    if (frame != nullptr && std::find(frames.begin(), frames.end(), frame) == frames.end())
      frames.push_back(frame);
  }
  for (CFrameWnd* frame : frames)
    frame->DestroyWindow();
  DeleteContents();
  // Deletion is posted, so `this` is still valid when the call returns.
  if (template_ != nullptr)
    template_->RemoveDocument(this);
}

void CDocument::DeleteContents() {}

bool CDocument::CanCloseFrame(CFrameWnd*) {
  return true;
}

void CDocument::SetTitle(std::string title) {
  title_ = std::move(title);
  for (CView* view : views_) {
    if (CFrameWnd* frame = view->GetParentFrame())
      frame->SetWindowText(title_);
  }
}

void CDocument::AddView(CView* view) {
  if (std::find(views_.begin(), views_.end(), view) == views_.end()) {
    views_.push_back(view);
    view->document_ = this;
  }
}

void CDocument::RemoveView(CView* view) {
  views_.erase(std::remove(views_.begin(), views_.end(), view), views_.end());
  if (view->document_ == this)
    view->document_ = nullptr;
}

void CDocument::UpdateAllViews(CView* sender, intptr_t hint) {
  // Works on a copy, since OnUpdate may add or remove views.
  const std::vector<CView*> views = views_;
  for (CView* view : views) {
    if (view != sender)
      view->OnUpdate(sender, hint);
  }
}

}  // namespace ui
