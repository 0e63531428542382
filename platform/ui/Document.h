// A document: the data of one open screen, shown by one or more views. It is made by its
// template (DocTemplate.h), which owns it; OnCloseDocument closes its frames and lets the template
// delete it once the events under way have ended. Commands the views do not handle reach the
// document's own command map.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/ui/CmdTarget.h"

namespace ui {

class CDocTemplate;
class CFrameWnd;
class CView;

class CDocument : public CCmdTarget {
 public:
  CDocument();
  ~CDocument() override;

  // A new, empty document; false refuses it (the template then closes it unshown).
  virtual bool OnNewDocument();
  // Closes every frame that shows the document and releases it. Override to stop the
  // document's own work first, then call this.
  virtual void OnCloseDocument();
  virtual void DeleteContents();
  // Whether `frame` may close; the screens keep nothing to save, so the base agrees.
  virtual bool CanCloseFrame(CFrameWnd* frame);

  bool IsModified() const { return modified_; }
  void SetModifiedFlag(bool modified = true) { modified_ = modified; }
  const std::string& GetTitle() const { return title_; }
  virtual void SetTitle(std::string title);

  CDocTemplate* GetDocTemplate() const { return template_; }
  const std::vector<CView*>& GetViews() const { return views_; }
  CView* GetFirstView() const { return views_.empty() ? nullptr : views_.front(); }
  void AddView(CView* view);
  void RemoveView(CView* view);
  // OnUpdate of every view but `sender`.
  void UpdateAllViews(CView* sender, intptr_t hint = 0);

 private:
  friend class CDocTemplate;
  CDocTemplate* template_ = nullptr;
  std::vector<CView*> views_;  // not owned: their frames own them
  bool modified_ = false;
  bool closing_ = false;
  std::string title_;
};

}  // namespace ui
