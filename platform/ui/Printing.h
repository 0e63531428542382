// Printing: the print information of one print run and the device context of its pages, which
// writes a PDF file through QPrinter. The page loop is the view's (View.h, OnFilePrint):
// OnPreparePrinting, OnBeginPrinting, then per page OnPrepareDC and OnPrint, then
// OnEndPrinting, with the page range and the continue flag that the screen's hooks set here.
//
// Threads: a CPrintInfo and a CPrintDC belong to the thread that made them, which may be any
// thread (the print after a registration runs on the registering worker); the page setup of the
// application and the print and page setup dialogs (Interaction.h) are the user-interface
// thread's.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/ui/Dc.h"
#include "platform/ui/Interaction.h"
#include "platform/ui/Types.h"

namespace ui {

// "Unknown": a run whose last page is not known prints until the hooks stop it.
constexpr UINT kUnknownLastPage = 0xFFFF;

// What the print dialog holds: the page range and where the print goes.
struct CPrintDialogState {
  UINT minPage = 1;
  UINT maxPage = kUnknownLastPage;
  UINT fromPage = 1;
  UINT toPage = kUnknownLastPage;
  PrintSettings settings;
};

class CPrintInfo {
 public:
  void SetMinPage(UINT page) { m_pd.minPage = page; }
  void SetMaxPage(UINT page) { m_pd.maxPage = page; }
  UINT GetMinPage() const { return m_pd.minPage; }
  UINT GetMaxPage() const { return m_pd.maxPage; }
  UINT GetFromPage() const { return m_pd.fromPage; }
  UINT GetToPage() const { return m_pd.toPage; }

  CPrintDialogState m_pd;
  bool m_bPreview = false;
  bool m_bDirect = false;  // print without asking, to the settings in m_pd
  bool m_bContinuePrinting = true;
  UINT m_nCurPage = 1;
  UINT m_nNumPreviewPages = 1;
  CRect m_rectDraw;  // the page's printable area, device units, while a page prints
  void* m_lpUserData = nullptr;
};

// The page setup of the application, which the print-setup command changes and every print
// starts from. User-interface thread.
PrintSettings& AppPrintSettings();

// The paper of the page setups that a sheet of `widthMm` × `heightMm` is, turned as the sheet
// is (landscape when wider than high); a size of no such paper gives A4 turned the same way.
PrintSettings PaperOfSize(double widthMm, double heightMm);

// The first of `folder`/`base``extension`, `base`-2, -3 ... that names nothing yet (a file to
// offer in a save dialog, which then asks only about a name the clerk picks). Creates nothing.
std::string FreeFileName(const std::string& folder, const std::string& base,
                         const std::string& extension);

// A printing context over a PDF file, its owner's only: written into a temporary made new beside
// it and renamed over it when the document ends (win::NewFile), never through a link. Pages are
// printer dots at `kPrintDpi`.
class CPrintDC : public CDC {
 public:
  static constexpr int32_t kPrintDpi = 600;

  explicit CPrintDC(const PrintSettings& settings);
  ~CPrintDC() override;

  // Opens the file; a positive job id, or -1 when the file cannot be written.
  int32_t StartDoc(std::string_view documentName) override;
  int32_t StartPage() override;
  int32_t EndPage() override;
  // Finishes the file; 1, or -1 when it could not be written.
  int32_t EndDoc() override;
  // Stops the run and removes the unfinished file.
  int32_t AbortDoc() override;

  // The printable area of a page, device units.
  CRect PageRect() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace ui
