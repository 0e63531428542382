// The print image interface and the print engine.
//
// A print image producer (the statement print object, the screens' print output objects) is set
// up by its client and builds its image in one call; a print engine then reads it page by page.
// Every producer is read by the one paging loop of the engine (PrintSetupComponent):
//
//   after GenerateOutputImage: when CurrentPage >= 1, the current page is ready and is read;
//   then, while EndOfPage is FALSE, Next and read the page it made.
//
// A page is read as its properties (CurrentPage, BeginOfPage, EndOfPage, CurrentFormatID,
// HeaderCount, BodyCount) and its two records (GetPageHeader, GetPageBody). So a producer that
// makes page 1 inside GenerateOutputImage (CurrentPage 1 afterwards) and one that leaves it to
// the first Next (CurrentPage 0) are both read whole, each page once.
//
// VARIANT_BOOL values are -1 (TRUE) and 0 (FALSE). Records cross as recordsets; a producer
// hands out read-only copies, positioned on their first row, or null for a record without rows.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/ado/Recordset.h"
#include "platform/com/ComPtr.h"
#include "platform/com/Unknown.h"
#include "platform/com/Variant.h"

namespace components {

using com::HRESULT;

constexpr int16_t kVariantTrue = -1;
constexpr int16_t kVariantFalse = 0;

// The prints of the product, each named by the program that prints it (a program with several
// prints adds a suffix). The values lie in six blocks: 1 to 85, 1001 to 1110, 2001 to 2041,
// 3001 to 3009, 4001 to 4046 and 5001; the members the system names are listed. A producer
// refuses no value.
enum OutputTypeEnum : int32_t {
  OUTPUT_TYPE_NONE = 0,
  OUTPUT_TYPE_J6390 = 1003,  // sales detail list
  OUTPUT_TYPE_P6390 = 1004,  // purchase detail list
  OUTPUT_TYPE_P9470 = 1005,  // shipment detail list
  OUTPUT_TYPE_J6360 = 1038,  // sales slip
  OUTPUT_TYPE_J6361 = 1044,  // sales slip check list
  OUTPUT_TYPE_P6361 = 1045,  // purchase slip check list
  OUTPUT_TYPE_P9461 = 1048,  // shipment slip check list
  OUTPUT_TYPE_J7420 = 1058,  // billing statements
  OUTPUT_TYPE_P7420 = 1059,  // payment statements
  OUTPUT_TYPE_J5241 = 1078,  // order-received slip check list
  OUTPUT_TYPE_P5241 = 1079,  // purchase-order slip check list
  OUTPUT_TYPE_P5240 = 1080,  // purchase-order form
};

// The blocks of OutputTypeEnum, first and last value of each.
struct OutputTypeBlock {
  int32_t first;
  int32_t last;
};
inline constexpr OutputTypeBlock kOutputTypeBlocks[] = {{1, 85},      {1001, 1110}, {2001, 2041},
                                                        {3001, 3009}, {4001, 4046}, {5001, 5001}};

class INUVOOutputImage : public com::IDispatch {
 public:
  static constexpr com::IID kIid = com::MakeGuid("{6DA9A219-D4F7-4F5C-98C4-C782656BDEA6}");

  // The page state; E_POINTER for a null output, as for every output below.
  virtual HRESULT get_BeginOfPage(int16_t* value) = 0;
  virtual HRESULT get_EndOfPage(int16_t* value) = 0;
  virtual HRESULT get_CurrentPage(int32_t* value) = 0;
  virtual HRESULT get_HeaderCount(int16_t* value) = 0;
  virtual HRESULT get_BodyCount(int16_t* value) = 0;
  virtual HRESULT get_CurrentFormatID(int32_t* value) = 0;
  virtual HRESULT get_SendPaper(int16_t* value) = 0;
  // The set-up, in this order: the print, the format (its format recordset; the format becomes
  // current), the body rows a page of the format holds, the conditions (the producer keeps its
  // own copy; E_FAIL for a recordset without a current row).
  virtual HRESULT SetOutputType(OutputTypeEnum outputType) = 0;
  virtual HRESULT GetFormatInfo(int32_t formatId, int32_t formatType,
                                ado::RecordsetPtr* format) = 0;
  virtual HRESULT SetMaxBodyCount(int32_t formatId, int32_t maxBodyCount) = 0;
  virtual HRESULT SetConditionInfo(int16_t type, ado::Recordset* condition) = 0;
  // Builds the image (see the paging rule above). Next makes the next page current; after the
  // last page it fails with E_FAIL and changes nothing. Reset drops the page position.
  virtual HRESULT GenerateOutputImage() = 0;
  virtual HRESULT Reset() = 0;
  virtual HRESULT Next() = 0;
  // Read-only copies of the current page's records; null (S_OK) for a record without rows.
  virtual HRESULT GetPageHeader(ado::RecordsetPtr* header) = 0;
  virtual HRESULT GetPageBody(ado::RecordsetPtr* body) = 0;

  // Under the names the screens use for the properties.
  HRESULT BeginOfPage(int16_t* v) { return get_BeginOfPage(v); }
  HRESULT EndOfPage(int16_t* v) { return get_EndOfPage(v); }
  HRESULT CurrentPage(int32_t* v) { return get_CurrentPage(v); }
  HRESULT HeaderCount(int16_t* v) { return get_HeaderCount(v); }
  HRESULT BodyCount(int16_t* v) { return get_BodyCount(v); }
  HRESULT CurrentFormatID(int32_t* v) { return get_CurrentFormatID(v); }
  HRESULT SendPaper(int16_t* v) { return get_SendPaper(v); }
};
using OutputImagePtr = com::ComPtr<INUVOOutputImage>;

// The print output object as the shipment slip screen asks for it: the methods of
// INUVOOutputImage at their places and the output program that chooses the print after them.
// The one object answers both interfaces.
class IOutputProgramImage : public INUVOOutputImage {
 public:
  static constexpr com::IID kIid = com::MakeGuid("{ACD87819-20D7-43F6-BEA9-893BC4A83AAB}");

  // The print the conditions are for: kShipmentSlipProgram (conditions of type 100 naming the
  // slip by "sh_ndfhid") or kShipmentCheckListProgram (type 101); 0 leaves the output type to
  // choose. Any other program is refused with E_INVALIDARG.
  virtual HRESULT SetOutputProgram(int32_t program) = 0;
};
using OutputProgramImagePtr = com::ComPtr<IOutputProgramImage>;
inline constexpr int32_t kShipmentSlipProgram = 1207;
inline constexpr int32_t kShipmentCheckListProgram = 1208;

// The print engine (PrintSetupComponent, CLSID kClsidPrintSetup): takes one run's settings and
// print image, pages through the image by the loop above and prints each page by the site's
// form of its format (CurrentFormatID; kFormFolder below), or as a plain table of its fields
// where the site has none: into a PDF file of the program's page setup, or as a preview (a PDF
// file shown when written), or page by page onto a device context the caller's print hooks hand
// it. One run at a time per object.
//
// Threads: every method but PageSetup may be called on any thread (the print after a
// registration runs on the registration worker with an engine of its own). PageSetup asks the
// clerk and belongs to the user-interface thread; a preview run started on another thread has
// its file shown by the user-interface thread.
//
// A device context travels as the address of the window layer's device context (ui::CDC*),
// pointer-sized; 0 where the caller passes none.
class IPrintSetup : public com::IDispatch {
 public:
  static constexpr com::IID kIid = com::MakeGuid("{A331B231-CF20-40C5-8A20-9D6BBDD406E9}");

  // Output kinds: 1 a preview; 2 a print the clerk places (asked on the user-interface
  // thread); any other kind (3, 5, 7, 8, 11, 15 ...) a print to the program's page setup
  // without asking.
  static constexpr int32_t kPreview = 1;
  static constexpr int32_t kPrint = 2;

  // Starts a run for `programId`: the run's conditions (kept, may be null) and its kind.
  virtual HRESULT Prepare(ado::Recordset* conditions, const std::string& programId,
                          int32_t outputKind) = 0;
  // The body rows a page of form `formId` holds (group 1 the main form, 2 an extra one): the
  // rows of the site's form of that format, or without one what the plain table fits on the
  // program's page setup; `title` becomes the title printed on the run's pages. `format` may be
  // null. E_FAIL with the fault for a form file that cannot be used.
  virtual HRESULT GetBodyRows(int32_t group, int32_t formId, const std::string& title,
                              ado::Recordset* format, int32_t* rows) = 0;
  // The printer for the framework's preview: `printer` becomes an array of two variants, 0 the
  // device context (0: the layer prints into files), 1 the page setup as "<paper>,<portrait or
  // landscape>".
  virtual HRESULT GetPrinter(com::Variant* printer) = 0;
  // The run's print image, generated by the caller.
  virtual HRESULT SetImage(INUVOOutputImage* image) = 0;
  // (0, 0, 0): prints the whole image as the run's kind says. Otherwise draws page `page`
  // (from 1) onto the device context `dc` and answers in *more 1 when pages follow it, 0 when
  // it was the last; a page beyond the last draws nothing (more 0). A producer that fails, or
  // that says it made a page without moving on, ends the run with its failure.
  virtual HRESULT PrintPage(intptr_t dc, intptr_t attributeDc, int32_t page, int32_t* more) = 0;
  // Ends the printed document; the file is complete when it returns.
  virtual HRESULT EndDoc() = 0;
  // The page setup of `programId` (paper and orientation), asked of the clerk and kept for the
  // program's later runs. User-interface thread.
  virtual HRESULT PageSetup(const std::string& programId) = 0;
  // Ends the run: the image is let go.
  virtual HRESULT Close() = 0;
  // Further conditions of a preview (or the display items of a list), kept for the run.
  virtual HRESULT SetPreviewSource(ado::Recordset* conditions) = 0;
  // Breaks a running output off: the document under way is dropped, nothing more is printed.
  virtual HRESULT Abort() = 0;
  // A text printed under the title (the period of a list).
  virtual HRESULT SetConditionText(const std::string& text) = 0;
  // The file the last print of this engine was written to ("" before one was), for the clerk
  // to be told where it went.
  virtual HRESULT GetLastFile(std::string* file) = 0;

  // The same operations under the names the other screens give them.
  HRESULT OpenJob(ado::Recordset* c, const std::string& p, int32_t k) { return Prepare(c, p, k); }
  HRESULT SetPrintConditions(ado::Recordset* c, const std::string& p, int32_t k) {
    return Prepare(c, p, k);
  }
  HRESULT GetBodyRowCount(int32_t g, int32_t f, const std::string& t, ado::Recordset* fm,
                          int32_t* r) {
    return GetBodyRows(g, f, t, fm, r);
  }
  HRESULT GetBodyLineCount(int32_t g, int32_t f, const std::string& t, ado::Recordset* fm,
                           int32_t* r) {
    return GetBodyRows(g, f, t, fm, r);
  }
  HRESULT SetOutputImage(INUVOOutputImage* image) { return SetImage(image); }
  HRESULT StartOutput(intptr_t dc, intptr_t a, int32_t page) {
    int32_t more = 0;
    return PrintPage(dc, a, page, &more);
  }
  HRESULT Output(intptr_t dc, intptr_t a, int32_t page, int32_t* more) {
    return PrintPage(dc, a, page, more);
  }
  HRESULT EndOutput() { return EndDoc(); }
  HRESULT CloseJob() { return Close(); }
  HRESULT EndPrint() { return Close(); }
  HRESULT SetPreviewData(ado::Recordset* c) { return SetPreviewSource(c); }
  HRESULT SetDisplayItems(ado::Recordset* c) { return SetPreviewSource(c); }
  HRESULT AbortOutput() { return Abort(); }
};
using PrintSetupPtr = com::ComPtr<IPrintSetup>;

// The folder of the site (under NUVO_HOME) that holds the print engine's forms, one file a
// format of a program: "<program id>-<format id>.json" (platform/components/screens/FormFiles.h).
// The statement prints (J7420 billing, P7420 payment statements) name their formats by the
// paper form of their conditions, SH_Yosi 0 to 8, and on the form engine's output (SH_Out 15)
// by kFormEngineFormats + SH_Yosi.
inline constexpr std::string_view kFormFolder = "Forms";
inline constexpr int32_t kFormEngineFormats = 100;

constexpr com::CLSID kClsidPrintSetup = com::MakeGuid("{6746AA73-2F07-470A-93B3-F54785B07F56}");
// The slip screens' print output object (SlipPrintOutputComponent): the sales slip's prints by
// output type, the shipment slip's by output program (IOutputProgramImage).
constexpr com::CLSID kClsidPrintOutput = com::MakeGuid("{4EA02E98-16B0-4456-80A7-D41ACA1DAF0C}");

}  // namespace components
