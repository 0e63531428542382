// A view: the window that shows a document inside a frame, draws it (OnDraw) and prints it.
// Its commands are asked first; what it does not handle goes on to its document.
//
// Printing (OnFilePrint, bound to ID_FILE_PRINT and ID_FILE_PRINT_DIRECT; OnFilePrintPreview to
// ID_FILE_PRINT_PREVIEW):
//   OnPreparePrinting(info)            the screen sets the page range; DoPreparePrinting asks
//                                      where to print (Interaction) unless info.m_bDirect
//   OnBeginPrinting(dc, info)
//   for each page from the first while info.m_bContinuePrinting and the page is not past
//   info.GetMaxPage() (read anew each page, so OnPrint may raise it):
//     OnPrepareDC(dc, info)            with an unknown last page the base prints page 1 only
//     OnPrint(dc, info)                the base calls OnDraw
//   OnEndPrinting(dc, info)            always, also after a failure
// The pages go to a PDF file (Printing.h). A file that cannot be written is reported in a
// message box and the run ends.
#pragma once

#include <cstdint>

#include "platform/ui/Printing.h"
#include "platform/ui/RuntimeClass.h"
#include "platform/ui/Wnd.h"

namespace ui {

class CDocument;

class CView : public CWnd {
 public:
  CView();
  ~CView() override;

  // Makes the view's window in `parent` and joins the context's document.
  virtual bool Create(CWnd* parent, UINT id, CCreateContext* context);

  CDocument* GetDocument() const { return document_; }

  virtual void OnInitialUpdate();
  virtual void OnUpdate(CView* sender, intptr_t hint);
  virtual void OnDraw(CDC* dc);
  virtual void OnPrepareDC(CDC* dc, CPrintInfo* info = nullptr);

  virtual bool OnPreparePrinting(CPrintInfo* info);
  bool DoPreparePrinting(CPrintInfo* info);
  virtual void OnBeginPrinting(CDC* dc, CPrintInfo* info);
  virtual void OnPrint(CDC* dc, CPrintInfo* info);
  virtual void OnEndPrinting(CDC* dc, CPrintInfo* info);

  void OnFilePrint();
  void OnFilePrintPreview();
  // Runs the print loop into `settings` without asking (scripts, and screens that know where
  // their print goes). False when nothing was printed.
  bool PrintTo(const PrintSettings& settings);

  bool OnCmdMsg(UINT id, int32_t code, CmdKind kind, CCmdUI* ui) override;

 protected:
  void OnPaint(CDC& dc) override;

 private:
  friend class CDocument;
  bool RunPrint(CPrintInfo& info);

  CDocument* document_ = nullptr;
};

}  // namespace ui
