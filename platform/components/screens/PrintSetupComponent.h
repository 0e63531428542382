// The print engine (IPrintSetup, PrintInterfaces.h): reads a run's print image by the one paging
// loop (OutputImagePages) and draws each page by the form of its format (FormDrawer, the site's
// form files: FormFiles.h), or as the plain table when the site has no form for the format
// (PageDrawer), into a PDF file through the window layer's printing, or onto the device context
// of a caller's print hooks. A form file that cannot be read ends the run with its fault.
//
// A run: Prepare, GetBodyRows, SetImage, PrintPage (0, 0, 0) or PrintPage per page, EndDoc,
// Close. Runs of one object follow one another.
//
// Output kind kFileOutput (ExportInterfaces.h) draws nothing: PrintPage (0, 0, 0) writes the
// image's body rows as a general data file (GeneralDataFile.h) by the output settings Prepare
// was given, whole or not at all.
//
// Threads: one run at a time per object, on any thread (its state is guarded by mutex_); Abort
// may come from another thread while a run prints and takes effect before the next page.
// PageSetup and the print dialog of output kind 2 ask the clerk and happen only on the
// user-interface thread; on another thread kind 2 prints to the page setup without asking.
#pragma once

#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "platform/components/ComponentCall.h"
#include "platform/components/interfaces/PrintInterfaces.h"
#include "platform/components/screens/FormDescription.h"
#include "platform/components/screens/OutputImagePages.h"
#include "platform/ui/Printing.h"

namespace components {

class PrintSetupComponent : public com::Object<PrintSetupComponent, IPrintSetup> {
 public:
  static constexpr ComponentInfo kInfo{kClsidPrintSetup, "PrintSetupObject"};

  HRESULT Prepare(ado::Recordset* conditions, const std::string& programId,
                  int32_t outputKind) override;
  HRESULT GetBodyRows(int32_t group, int32_t formId, const std::string& title,
                      ado::Recordset* format, int32_t* rows) override;
  HRESULT GetPrinter(com::Variant* printer) override;
  HRESULT SetImage(INUVOOutputImage* image) override;
  HRESULT PrintPage(intptr_t dc, intptr_t attributeDc, int32_t page, int32_t* more) override;
  HRESULT EndDoc() override;
  HRESULT PageSetup(const std::string& programId) override;
  HRESULT Close() override;
  HRESULT SetPreviewSource(ado::Recordset* conditions) override;
  HRESULT Abort() override;
  HRESULT SetConditionText(const std::string& text) override;
  HRESULT GetLastFile(std::string* file) override;

  // The file the last run printed into ("" before one did): for the caller that shows it.
  std::string LastFile() const;

 private:
  void PrintWhole();
  void WriteGeneralData();
  void DrawPageOn(ui::CDC& dc, int32_t page, int32_t* more);
  bool ReadUpTo(size_t count);
  // Every page of the image into pages_, each told the pages of its document.
  void ReadAll();
  void FinishDocument();
  void RequirePrepared() const;
  void DrawPage(ui::CDC& dc, const ui::CRect& area, int32_t dpi, const PrintedPage& page);
  // The run's form of `format`, read once a run; null for a format the site has no form of.
  const FormDescription* FormOf(int32_t format);
  // The page setup a run of `format` prints on: the program's kept one, else the paper and
  // orientation of the format's form (a list drawn across the sheet is printed on a sheet
  // turned so), else A4 portrait.
  ui::PrintSettings PageSettingsFor(int32_t format);

  // Guarded by mutex_.
  mutable std::mutex mutex_;
  std::string programId_;
  int32_t outputKind_ = IPrintSetup::kPrint;
  ado::RecordsetPtr conditions_;
  ado::RecordsetPtr previewSource_;
  std::string title_;
  std::string conditionText_;
  int32_t bodyFormat_ = 0;  // the format whose body rows were asked last
  std::map<int32_t, std::optional<FormDescription>> forms_;
  OutputImagePtr image_;
  std::unique_ptr<OutputImagePages> reader_;  // the loop over image_
  std::vector<PrintedPage> pages_;            // pages read for page-by-page output
  bool readAll_ = false;
  std::unique_ptr<ui::CPrintDC> document_;  // the open document of PrintPage (0, 0, 0)
  std::string file_;
  std::string lastFile_;
  // Output kind kFileOutput: the file, its separator form, character code and field widths.
  std::string dataPath_;
  int32_t dataForm_ = 0;
  int32_t dataCharCode_ = 0;
  std::vector<int32_t> dataWidths_;
  // Set by Abort from any thread; read between pages.
  std::atomic<bool> aborted_{false};
};

}  // namespace components
