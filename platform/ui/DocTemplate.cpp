/*
 * Creates a document with its frame and views, and holds both in owning lists until they close.
 * OpenDocumentFile puts each object in its list before going on, so a failing step can take it out
 * again. Closing documents and frames come back through RemoveDocument and RemoveFrame, which hand
 * ownership to a posted task instead of deleting at once.
 */
#include "platform/ui/DocTemplate.h"

#include <algorithm>

#include "platform/ui/Document.h"
#include "platform/ui/Frame.h"
#include "platform/ui/MessageQueue.h"

namespace ui {
namespace {

// Deletes `object` after the events under way, since it may be running a handler right now.
template <class T>
void DeleteLater(std::unique_ptr<T> object) {
  // The shared_ptr keeps the lambda copyable, which a captured unique_ptr would not. The task does
  // nothing; the object dies with its last copy.
  std::shared_ptr<T> dying(std::move(object));
  PostTask([dying] {});
}

// Moves the pointer out before erasing, so erase destroys an empty slot and not the object.
// Answers null for an object not in the list, so removing twice does no harm.
template <class T>
std::unique_ptr<T> Take(std::vector<std::unique_ptr<T>>& owned, const T* object) {
  const auto it = std::find_if(owned.begin(), owned.end(),
                               [object](const auto& o) { return o.get() == object; });
  if (it == owned.end())
    return nullptr;
  std::unique_ptr<T> taken = std::move(*it);
  owned.erase(it);
  return taken;
}

}  // namespace

// Keeps a reference to `module`, which must outlive the template; the three classes are copied.
CDocTemplate::CDocTemplate(const ResourceModule& module, UINT resourceId,
                           const DocumentClass& documentClass, const FrameClass& frameClass,
                           const ViewClass& viewClass)
    : module_(module),
      resourceId_(resourceId),
      documentClass_(documentClass),
      frameClass_(frameClass),
      viewClass_(viewClass) {}

CDocTemplate::~CDocTemplate() {
  CloseAllDocuments(true);
  // Frames before documents: views tell their document goodbye as they go.
  frames_.clear();
  documents_.clear();
}

// The path is ignored: the document starts through OnNewDocument.
CDocument* CDocTemplate::OpenDocumentFile(const char*, bool makeVisible) {
  std::unique_ptr<CDocument> document = documentClass_.create();
  if (document == nullptr)
    return nullptr;
  document->template_ = this;
  CDocument* doc = document.get();
  documents_.push_back(std::move(document));

  std::unique_ptr<CFrameWnd> frame = frameClass_.create();
  if (frame == nullptr) {
    DeleteLater(Take(documents_, doc));
    return nullptr;
  }
  CFrameWnd* frm = frame.get();
  frames_.push_back(std::move(frame));
  frm->template_ = this;
  CCreateContext context;
  context.m_pNewViewClass = &viewClass_;
  context.m_pCurrentDoc = doc;
  context.m_pNewDocTemplate = this;
  // LoadFrame comes first, so the views exist when OnNewDocument runs; if it fails, OnNewDocument
  // is skipped.
  if (!frm->LoadFrame(resourceId_, AfxGetMainWnd(), &context) || !doc->OnNewDocument()) {
    frm->DestroyWindow();
    DeleteLater(Take(frames_, frm));
    DeleteLater(Take(documents_, doc));
    return nullptr;
  }
  frm->InitialUpdateFrame(doc, makeVisible);
  return doc;
}

void CDocTemplate::CloseAllDocuments(bool) {
  // GetDocuments answers a separate list, so the loop stays valid while closing documents erase
  // themselves from documents_.
  for (CDocument* document : GetDocuments())
    document->OnCloseDocument();
}

std::vector<CDocument*> CDocTemplate::GetDocuments() const {
  std::vector<CDocument*> documents;
  for (const auto& d : documents_) {
    // A document being closed can still be in the list; it is left out.
    if (!d->closing_)
      documents.push_back(d.get());
  }
  return documents;
}

void CDocTemplate::RemoveDocument(CDocument* document) {
  if (auto taken = Take(documents_, document))
    DeleteLater(std::move(taken));
}

void CDocTemplate::RemoveFrame(CFrameWnd* frame) {
  if (auto taken = Take(frames_, frame))
    DeleteLater(std::move(taken));
}

// Once `slot` is filled, the other arguments have no effect.
CDocTemplate* KeptTemplate(CDocTemplate*& slot, const ResourceModule& module, UINT resourceId,
                           const DocumentClass& documentClass, const FrameClass& frameClass,
                           const ViewClass& viewClass) {
  if (slot == nullptr)
    slot = std::make_unique<CDocTemplate>(module, resourceId, documentClass, frameClass, viewClass)
               .release();
  return slot;
}

}  // namespace ui
