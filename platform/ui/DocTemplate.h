// A document template: makes the documents of one kind of screen with their frames and views,
// from the runtime classes it was built with, and owns them until they close.
//
// Opening a document: the document is constructed, then its frame (in the main window when that
// is an MDI frame) whose client area makes the views (or lets the plug-in make its panes), then
// the document's OnNewDocument, then every view's OnInitialUpdate, then the frame is shown.
// A closed document or frame is deleted after the events under way have ended.
#pragma once

#include <memory>
#include <vector>

#include "platform/ui/CmdTarget.h"
#include "platform/ui/Resources.h"
#include "platform/ui/RuntimeClass.h"

namespace ui {

class CDocument;
class CFrameWnd;

class CDocTemplate : public CCmdTarget {
 public:
  // `resourceId` names the screen's menu (and accelerators) in `module`.
  CDocTemplate(const ResourceModule& module, UINT resourceId, const DocumentClass& documentClass,
               const FrameClass& frameClass, const ViewClass& viewClass);
  // Closes the documents still open.
  ~CDocTemplate() override;

  // A new document shown in a new frame; null when a step failed (nothing of it stays).
  CDocument* OpenDocumentFile(const char* path = nullptr, bool makeVisible = true);
  // Closes every open document (endSession: the program is ending).
  void CloseAllDocuments(bool endSession);
  std::vector<CDocument*> GetDocuments() const;

  const ResourceModule& module() const { return module_; }
  UINT resourceId() const { return resourceId_; }
  const MenuResource* GetMenu() const { return module_.FindMenu(resourceId_); }
  const DocumentClass& documentClass() const { return documentClass_; }
  const FrameClass& frameClass() const { return frameClass_; }
  const ViewClass& viewClass() const { return viewClass_; }

  // For documents and frames as they close.
  void RemoveDocument(CDocument* document);
  void RemoveFrame(CFrameWnd* frame);

 private:
  const ResourceModule& module_;
  const UINT resourceId_;
  const DocumentClass documentClass_;
  const FrameClass frameClass_;
  const ViewClass viewClass_;
  std::vector<std::unique_ptr<CDocument>> documents_;
  std::vector<std::unique_ptr<CFrameWnd>> frames_;
};

// The multiple-document template of the screens: one frame per document, in the main window.
using CMultiDocTemplate = CDocTemplate;

// A plug-in's template kept in `slot`, made on the first request. It lives until the process
// ends: closing it during static destruction would come after the application is gone.
CDocTemplate* KeptTemplate(CDocTemplate*& slot, const ResourceModule& module, UINT resourceId,
                           const DocumentClass& documentClass, const FrameClass& frameClass,
                           const ViewClass& viewClass);

}  // namespace ui
