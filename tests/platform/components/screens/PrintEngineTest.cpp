// The print engine reading print images by its one paging loop: producers that make page 1 in
// GenerateOutputImage and producers that leave it to Next are both printed whole, each page
// once; a producer that fails or stands still ends the run without a file; page by page onto a
// context for a preview; on a worker thread; page setups per program.
#include <QImage>

#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <thread>

#include "platform/com/ErrorInfo.h"
#include "platform/components/interfaces/PrintInterfaces.h"
#include "platform/components/screens/FormFiles.h"
#include "platform/ui/Dc.h"
#include "platform/win/Clock.h"
#include "platform/win/Folders.h"
#include "tests/platform/components/screens/ScreenSite.h"

namespace {

using com::HRESULT;

using components::INUVOOutputImage;
using components::IPrintSetup;
using components::kVariantFalse;
using components::kVariantTrue;

// A slip print image of `pages` pages, three lines a page.
class PagedImage : public com::Object<PagedImage, INUVOOutputImage> {
 public:
  // Each style is one way a producer may page. The first two deliver every page and differ in who
  // makes page 1; kStandsStill goes on reporting success without leaving page 1; kFailsOnSecond
  // delivers page 1 and fails on the call after it.
  enum class Style { kFirstPageOnNext, kFirstPageInGenerate, kStandsStill, kFailsOnSecond };
  PagedImage(int32_t pages, Style style) : pages_(pages), style_(style) {}

  // True on page 1 only; on position 0, before a page is made, it is false and both counts below
  // are 0.
  HRESULT get_BeginOfPage(int16_t* v) override { return Put(v, current_ == 1); }
  HRESULT get_EndOfPage(int16_t* v) override { return Put(v, end_); }
  HRESULT get_CurrentPage(int32_t* v) override { return Put32(v, current_); }
  HRESULT get_HeaderCount(int16_t* v) override { return Put16(v, current_ > 0 ? 1 : 0); }
  HRESULT get_BodyCount(int16_t* v) override { return Put16(v, current_ > 0 ? 3 : 0); }
  HRESULT get_CurrentFormatID(int32_t* v) override { return Put32(v, 2901); }
  HRESULT get_SendPaper(int16_t* v) override { return Put(v, false); }
  HRESULT SetOutputType(components::OutputTypeEnum) override { return com::S_OK; }
  HRESULT GetFormatInfo(int32_t, int32_t, ado::RecordsetPtr* f) override {
    *f = nullptr;
    return com::S_OK;
  }
  // The limit is only stored. GetPageBody gives three rows whatever it says, which is why PrintRun
  // insists on room for more than three.
  HRESULT SetMaxBodyCount(int32_t, int32_t n) override {
    maxBody_ = n;
    return com::S_OK;
  }
  HRESULT SetConditionInfo(int16_t, ado::Recordset*) override { return com::S_OK; }
  // Rewinds to before page 1, so an image can be generated again. With no pages the end is set at
  // once. In kFirstPageInGenerate the page is already made on return: for two pages current_ is 1
  // and end_ false, and a caller that called Next before reading would lose page 1.
  HRESULT GenerateOutputImage() override {
    current_ = 0;
    end_ = pages_ == 0;
    if (style_ == Style::kFirstPageInGenerate && pages_ > 0)
      return Next();
    return com::S_OK;
  }
  HRESULT Reset() override {
    current_ = 0;
    end_ = true;
    return com::S_OK;
  }
  // Moves one page on and sets end_ together with the last page, not after it: with two pages the
  // first call leaves 1 and false, the second 2 and true, and a third returns E_FAIL. Until
  // GenerateOutputImage has run, end_ is true and this fails too.
  HRESULT Next() override {
    if (end_)
      return com::E_FAIL;
    // Fails before touching current_ and end_, so the image still stands on page 1 and a repeated
    // call fails the same way. The error text is set before the return, for the caller to pick up
    // with the HRESULT.
    if (style_ == Style::kFailsOnSecond && current_ == 1) {
      com::SetErrorInfo(com::ErrorInfo{kIid, "PagedImage", "伝票を読めませんでした。"});
      return com::MakeHResult(0x80040210);
    }
    // A producer that stands still moves from 0 to 1 and no further. With three pages end_ then
    // stays false for good, so a loop that waits only for the end would not finish.
    if (style_ != Style::kStandsStill || current_ == 0)
      ++current_;
    end_ = current_ >= pages_;
    return com::S_OK;
  }
  HRESULT GetPageHeader(ado::RecordsetPtr* header) override {
    // Counted by the page the image stands on, so a page read twice shows as 2 and a read before
    // the first page as key 0.
    ++reads[current_];
    ado::RecordsetPtr rows = ado::MakeRecordset({{"伝票番号", ado::adInteger, 4},
                                                 {"得意先", ado::adVarWChar, 40},
                                                 {"売上日", ado::adVarWChar, 10}});
    // The slip number tells the pages apart in the printed text: 1001 on page 1, 1002 on page 2.
    std::vector<com::Variant> values{com::Variant(1000 + current_),
                                     com::Variant("株式会社東京商店"), com::Variant("2024/05/01")};
    rows->AppendRow(values);
    *header = rows;
    return com::S_OK;
  }
  HRESULT GetPageBody(ado::RecordsetPtr* body) override {
    ado::RecordsetPtr rows = ado::MakeRecordset({{"商品コード", ado::adVarWChar, 13},
                                                 {"商品名", ado::adVarWChar, 40},
                                                 {"数量", ado::adInteger, 4},
                                                 {"金額", ado::adCurrency, 8}});
    for (int32_t line = 1; line <= 3; ++line) {
      // Rows are numbered on across pages. The last line of page 2 is (2 - 1) * 3 + 3 = 6, which
      // gives product 6, quantity 12 and the amount 7200 that the test looks for as "7,200".
      const int32_t n = (current_ - 1) * 3 + line;
      std::vector<com::Variant> values{
          com::Variant("P00" + std::to_string(n)), com::Variant("テスト商品" + std::to_string(n)),
          com::Variant(n * 2), com::Variant(com::Currency::Int(n * 1200))};
      rows->AppendRow(values);
    }
    *body = rows;
    return com::S_OK;
  }

  std::map<int32_t, int> reads;  // page -> header reads
  int32_t maxBody_ = 0;

 private:
  static HRESULT Put(int16_t* v, bool on) {
    *v = on ? kVariantTrue : kVariantFalse;
    return com::S_OK;
  }
  static HRESULT Put16(int16_t* v, int16_t n) {
    *v = n;
    return com::S_OK;
  }
  static HRESULT Put32(int32_t* v, int32_t n) {
    *v = n;
    return com::S_OK;
  }
  int32_t pages_;
  Style style_;
  // 0 stands for "before page 1"; pages count from 1.
  int32_t current_ = 0;
  bool end_ = true;
};

// Adds to the screen site the list of files in the print folder and one whole run from Prepare to
// Close, which most of the tests share.
class PrintEngineTest : public nuvo_test::ScreenSite {
 protected:
  static std::vector<std::string> PrintedFiles() {
    std::vector<std::string> files;
    const auto folder = std::filesystem::path(win::DocumentsFolder()) / "Nuv" / "NUVO" / "Print";
    // The folder may not be there before a first print, and directory_iterator throws on a missing
    // folder; no folder counts as no files.
    if (std::filesystem::exists(folder)) {
      for (const auto& entry : std::filesystem::directory_iterator(folder))
        files.push_back(entry.path().string());
    }
    return files;
  }
  // One run as the slip screen prints a registered slip.
  static HRESULT PrintRun(IPrintSetup& engine, PagedImage& image, int32_t kind) {
    // EXPECT instead of ASSERT throughout, because gtest's ASSERT macros return without a value
    // and cannot stand in a function that returns an HRESULT.
    EXPECT_EQ(engine.Prepare(nullptr, "J6360", kind), com::S_OK);
    int32_t rows = 0;
    EXPECT_EQ(engine.GetBodyRows(1, 2901, "売上伝票", nullptr, &rows), com::S_OK);
    EXPECT_GT(rows, 3);
    // The row limit has to reach the image before it is generated, as a producer lays out its
    // pages by it.
    image.SetMaxBodyCount(2901, rows);
    EXPECT_EQ(image.GenerateOutputImage(), com::S_OK);
    EXPECT_EQ(engine.SetImage(&image), com::S_OK);
    int32_t more = 0;
    // With no context and page 0 this one call prints the whole image; a preview passes a context
    // and a page number instead.
    const HRESULT printed = engine.PrintPage(0, 0, 0, &more);
    // EndDoc and Close run after a failed print as well, so the run is always finished and the
    // engine can take another. The print's own failure is kept apart and goes before whatever
    // EndDoc answers.
    const HRESULT ended = engine.EndDoc();
    EXPECT_EQ(engine.Close(), com::S_OK);
    return com::FAILED(printed) ? printed : ended;
  }
};

TEST_F(PrintEngineTest, EveryProducerIsPrintedWholeEachPageOnce) {
  for (const auto style :
       {PagedImage::Style::kFirstPageOnNext, PagedImage::Style::kFirstPageInGenerate}) {
    SCOPED_TRACE(static_cast<int>(style));
    // The second style finds the file of the first still in the folder, so the test counts the
    // increase and not the total.
    const size_t before = PrintedFiles().size();
    auto engine = Create<IPrintSetup>(components::kClsidPrintSetup);
    auto image = com::MakeObject<PagedImage>(2, style);
    ASSERT_EQ(PrintRun(*engine, *image, 11), com::S_OK);
    // Comparing the whole map also rules out a read of page 0 or of a page 3.
    EXPECT_EQ(image->reads, (std::map<int32_t, int>{{1, 1}, {2, 1}}));
    const auto files = PrintedFiles();
    ASSERT_EQ(files.size(), before + 1);
    std::string newest;  // names carry the time, and a second file of a second its number
    for (const auto& f : files)
      newest = std::max(newest, f);
    EXPECT_EQ(nuvo_test::PdfPageCount(newest), 2);
    const std::string text = nuvo_test::PdfText(newest);
    // Each page tells of how many it is: the engine reads the whole image before the first.
    for (const char* shown : {"売上伝票", "株式会社東京商店", "1001", "1002", "テスト商品6",
                              "7,200", "- 1 / 2 -", "- 2 / 2 -"})
      EXPECT_NE(text.find(shown), std::string::npos) << shown;
  }
}

TEST_F(PrintEngineTest, APreviewIsDrawnPageByPageOntoTheContextItIsGiven) {
  auto engine = Create<IPrintSetup>(components::kClsidPrintSetup);
  auto image = com::MakeObject<PagedImage>(2, PagedImage::Style::kFirstPageOnNext);
  ASSERT_EQ(engine->Prepare(nullptr, "J6360", IPrintSetup::kPreview), com::S_OK);
  int32_t rows = 0;
  ASSERT_EQ(engine->GetBodyRows(1, 2901, "売上伝票チェックリスト", nullptr, &rows), com::S_OK);
  ASSERT_EQ(image->GenerateOutputImage(), com::S_OK);
  ASSERT_EQ(engine->SetImage(image.get()), com::S_OK);
  ASSERT_EQ(engine->SetConditionText("2024/05/01 ～ 2024/05/31"), com::S_OK);

  ui::CDC page;
  ASSERT_TRUE(page.CreateCompatibleDC(nullptr));
  ui::CBitmap bitmap;
  // 210 mm / 25.4 * 96 is 793.7 and 297 mm / 25.4 * 96 is 1122.5, both rounded up.
  ASSERT_TRUE(bitmap.CreateCompatibleBitmap(&page, 794, 1123));  // A4 at 96 dots an inch
  // Drawing on a memory context lands in the bitmap selected into it, so this comes before the
  // first PrintPage.
  ASSERT_TRUE(page.SelectObject(bitmap));
  // Starts at a value that is neither answer, so a call that left it unset would show.
  int32_t more = -1;
  // The context travels as an integer holding the address of the CDC object, so page must outlive
  // the call.
  ASSERT_EQ(engine->PrintPage(reinterpret_cast<intptr_t>(&page), 0, 1, &more), com::S_OK);
  EXPECT_EQ(more, 1);
  EXPECT_TRUE(bitmap.image()->save(QString::fromStdString(OutputFile("print-page-1.png"))));
  ASSERT_EQ(engine->PrintPage(reinterpret_cast<intptr_t>(&page), 0, 2, &more), com::S_OK);
  EXPECT_EQ(more, 0) << "page 2 is the last";
  // Asking past the end is no error: the call succeeds and again says that nothing follows.
  ASSERT_EQ(engine->PrintPage(reinterpret_cast<intptr_t>(&page), 0, 3, &more), com::S_OK);
  EXPECT_EQ(more, 0);
  // Three PrintPage calls, yet each page was read from the image once; the request for page 3
  // caused no further read.
  EXPECT_EQ(image->reads, (std::map<int32_t, int>{{1, 1}, {2, 1}}));
  EXPECT_EQ(engine->Close(), com::S_OK);

  // A whole preview is a PDF file that is shown when written.
  auto second = com::MakeObject<PagedImage>(1, PagedImage::Style::kFirstPageOnNext);
  // The same engine is used again after Close, now for a run without a context.
  ASSERT_EQ(PrintRun(*engine, *second, IPrintSetup::kPreview), com::S_OK);
  // Lets pending events run before the opened files are counted.
  nuvo_test::ProcessEvents();
  ASSERT_EQ(answers.opened.size(), 1u);
  EXPECT_EQ(nuvo_test::PdfPageCount(answers.opened[0]), 1);
}

TEST_F(PrintEngineTest, AProducerThatFailsOrStandsStillEndsTheRunWithoutAFile) {
  // The message labels the trace of a case; the text the user gets is checked after the loop.
  struct Case {
    PagedImage::Style style;
    HRESULT expected;
    const char* message;
  };
  const Case cases[] = {
      {PagedImage::Style::kStandsStill, com::E_UNEXPECTED, "stayed on page 1"},
      {PagedImage::Style::kFailsOnSecond, com::MakeHResult(0x80040210), "伝票を読めませんでした。"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    auto engine = Create<IPrintSetup>(components::kClsidPrintSetup);
    // Three pages, so that both styles reach their trouble. With one page end_ would be true after
    // the first Next and either run would end normally.
    auto image = com::MakeObject<PagedImage>(3, c.style);
    EXPECT_EQ(PrintRun(*engine, *image, 11), c.expected);
    EXPECT_TRUE(PrintedFiles().empty()) << "no half-printed file stays";
  }
  auto engine = Create<IPrintSetup>(components::kClsidPrintSetup);
  auto image = com::MakeObject<PagedImage>(3, PagedImage::Style::kFailsOnSecond);
  // Repeated outside the loop so that LastError is read straight after a run whose producer set
  // the text.
  ASSERT_NE(PrintRun(*engine, *image, 11), com::S_OK);
  EXPECT_NE(LastError().find("伝票を読めませんでした。"), std::string::npos);
  // Broken off before it prints: nothing.
  auto aborted = com::MakeObject<PagedImage>(2, PagedImage::Style::kFirstPageOnNext);
  // Prepare starts a new run on the engine whose last run failed.
  ASSERT_EQ(engine->Prepare(nullptr, "J6360", 11), com::S_OK);
  ASSERT_EQ(aborted->GenerateOutputImage(), com::S_OK);
  ASSERT_EQ(engine->SetImage(aborted.get()), com::S_OK);
  ASSERT_EQ(engine->Abort(), com::S_OK);
  int32_t more = 0;
  // The image is set and could be printed, so E_ABORT comes from the Abort alone.
  EXPECT_EQ(engine->PrintPage(0, 0, 0, &more), com::E_ABORT);
  EXPECT_TRUE(PrintedFiles().empty());
}

TEST_F(PrintEngineTest, ThePrintAfterARegistrationRunsOnTheWorkerWithAnEngineOfItsOwn) {
  // Starts as a failure, so the test cannot pass if the worker never gets to store its result.
  HRESULT result = com::E_FAIL;
  std::map<int32_t, int> reads;
  // Engine and image are made, used and released inside the thread; only the result and a copy of
  // the counts leave it. The join before they are read orders the accesses, so no lock is needed.
  std::thread worker([&] {
    auto engine = Create<IPrintSetup>(components::kClsidPrintSetup);
    auto image = com::MakeObject<PagedImage>(2, PagedImage::Style::kFirstPageInGenerate);
    result = PrintRun(*engine, *image, 15);
    reads = image->reads;
  });
  worker.join();
  EXPECT_EQ(result, com::S_OK);
  EXPECT_EQ(reads, (std::map<int32_t, int>{{1, 1}, {2, 1}}));
  ASSERT_EQ(PrintedFiles().size(), 1u);
  EXPECT_EQ(nuvo_test::PdfPageCount(PrintedFiles()[0]), 2);
}

TEST_F(PrintEngineTest, APageSetupIsKeptPerProgramAndProgramIdsCannotNameOtherFiles) {
  auto engine = Create<IPrintSetup>(components::kClsidPrintSetup);
  // The answer the page setup dialog will give when PageSetup asks.
  answers.pageSetupAnswer = ui::PrintSettings{.outputFile = {}, .landscape = true, .paper = "A3"};
  ASSERT_EQ(engine->PageSetup("J6360"), com::S_OK);
  ASSERT_EQ(engine->Prepare(nullptr, "J6360", 11), com::S_OK);
  com::Variant printer;
  ASSERT_EQ(engine->GetPrinter(&printer), com::S_OK);
  com::Variant setup;
  // Element 1 of the array GetPrinter answers is the sheet, written as paper, comma, orientation.
  ASSERT_EQ(printer.array().GetElement(1, setup), com::S_OK);
  EXPECT_EQ(setup.bstr(), "A3,landscape");
  // Same engine, other program: Prepare must change over to that program's setup, here the A4
  // portrait used when none is kept.
  ASSERT_EQ(engine->Prepare(nullptr, "P5240", 11), com::S_OK);
  ASSERT_EQ(engine->GetPrinter(&printer), com::S_OK);
  ASSERT_EQ(printer.array().GetElement(1, setup), com::S_OK);
  EXPECT_EQ(setup.bstr(), "A4,portrait") << "another program keeps its own";
  // A step to a parent folder, a path below the id, an empty id, and one with a blank and a
  // bracket: Prepare refuses each before a run begins.
  for (const char* bad : {"../J6360", "J6360/x", "", "J6360 ]"})
    EXPECT_EQ(engine->Prepare(nullptr, bad, 11), com::E_INVALIDARG) << bad;
}

// A run prints on the program's kept page setup; with none kept, on the paper of the format's
// own form turned as the form is (a check list drawn across the sheet comes out landscape), and
// on A4 portrait for a format without a form.
TEST_F(PrintEngineTest, WithNoSetupKeptTheSheetFollowsTheForm) {
  // A form is looked up by a file name made of program and format, so this path has to match the
  // "J6360" and 2901 of PrintRun.
  const std::string formFile = components::FormFiles::Folder() + "/J6360-2901.json";
  // Only the paper size varies. The boxes are in millimetres and stay within the narrowest sheet
  // used, 210 wide: the body starts at 10 and is 180 wide, which its columns fill exactly (30 + 90
  // + 25 + 35).
  const auto writeForm = [&](double width, double height) {
    std::filesystem::create_directories(components::FormFiles::Folder());
    // The stream is a temporary, closed at the end of the statement, so the file is complete
    // before the engine reads it.
    std::ofstream(formFile) << R"({"program": "J6360", "format": 2901, "paper": [)" << width << ", "
                            << height << R"(],
      "page": [{"field": "@title", "box": [10, 8, 150, 8], "points": 14}],
      "header": [{"field": "得意先", "box": [10, 18, 150, 6]}],
      "body": {"box": [10, 26, 180, 100], "rows": 12, "captionHeight": 6, "rules": true,
        "columns": [{"caption": "商品コード", "width": 30}, {"caption": "商品名", "width": 90},
                    {"caption": "数量", "width": 25}, {"caption": "金額", "width": 35}],
        "kinds": [{"cells": [{"col": 0, "field": "商品コード"}, {"col": 1, "field": "商品名"},
          {"col": 2, "field": "数量", "as": "count"}, {"col": 3, "field": "金額", "as": "money"}]}]}})";
  };
  struct Case {
    const char* name;
    double formWidth, formHeight;  // 0: no form
    std::optional<ui::PrintSettings> kept;
    double pageWidth, pageHeight;  // points
    const char* sheet;             // as GetPrinter answers it
  };
  // Points are millimetres / 25.4 * 72: 210 gives 595.276 and 297 gives 841.89.
  constexpr double kA4Short = 595.276, kA4Long = 841.89;
  const Case cases[] = {
      {"landscape form", 297, 210, std::nullopt, kA4Long, kA4Short, "A4,landscape"},
      {"portrait form", 210, 297, std::nullopt, kA4Short, kA4Long, "A4,portrait"},
      {"B4 landscape form", 364, 257, std::nullopt, 1031.81, 728.504, "B4,landscape"},
      {"no form", 0, 0, std::nullopt, kA4Short, kA4Long, "A4,portrait"},
      {"kept setup over a landscape form", 297, 210,
       ui::PrintSettings{.outputFile = {}, .landscape = false, .paper = "A3"}, 841.89, 1190.55,
       "A3,portrait"},
  };
  // What GetPrinter answers for a run of format 2901 of `program`.
  const auto sheetOf = [](const std::string& program) {
    // A fresh engine, so a kept setup is found by program and not in the memory of the engine that
    // asked for it.
    auto engine = Create<IPrintSetup>(components::kClsidPrintSetup);
    int32_t rows = 0;
    com::Variant printer;
    com::Variant sheet;
    // The order matters: Prepare chooses the program, GetBodyRows the format and with it the form,
    // and only then does GetPrinter know the sheet. A failed step gives a text that equals no
    // expected sheet.
    if (engine->Prepare(nullptr, program, 11) != com::S_OK ||
        engine->GetBodyRows(1, 2901, "", nullptr, &rows) != com::S_OK ||
        engine->GetPrinter(&printer) != com::S_OK ||
        printer.array().GetElement(1, sheet) != com::S_OK)
      return std::string("(no answer)");
    return sheet.bstr();
  };
  // The case with a kept setup has to stay last, since the setup holds for J6360 from then on and
  // would override the form of a case after it.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Takes away the form of the case before; removing a file that is not there is no error.
    std::filesystem::remove(formFile);
    if (c.formWidth > 0)
      writeForm(c.formWidth, c.formHeight);
    auto engine = Create<IPrintSetup>(components::kClsidPrintSetup);
    if (c.kept) {
      answers.pageSetupAnswer = *c.kept;
      ASSERT_EQ(engine->PageSetup("J6360"), com::S_OK);
    }
    // The listing before the run lets the new file be told from those of earlier cases.
    const auto before = nuvo_test::PrintedFiles();
    auto image = com::MakeObject<PagedImage>(1, PagedImage::Style::kFirstPageOnNext);
    ASSERT_EQ(PrintRun(*engine, *image, 11), com::S_OK);
    const std::string pdf = nuvo_test::NewPrintedFile(before);
    ASSERT_FALSE(pdf.empty());
    const auto [width, height] = nuvo_test::PdfPageSize(pdf);
    // The tolerance of one point absorbs rounding of the page size in the PDF, and is far smaller
    // than the gap between any two of the sheets.
    EXPECT_NEAR(width, c.pageWidth, 1);
    EXPECT_NEAR(height, c.pageHeight, 1);
    EXPECT_NE(nuvo_test::PdfText(pdf).find("テスト商品3"), std::string::npos);
    if (c.formWidth == 297 && !c.kept)
      nuvo_test::PdfPictures(pdf, OutputFile("print-landscape-form"), 1, 1, 60);
    EXPECT_EQ(sheetOf("J6360"), c.sheet) << "the engine answers the sheet it prints on";
  }
  // J6360 has both a landscape form and a kept A3 setup by now; neither may reach a program that
  // has none.
  EXPECT_EQ(sheetOf("P5240"), "A4,portrait") << "another program's form is not this one's";
}

// The clerk places a print: the dialog offers a name no file has, so it asks about replacing
// only a file the clerk picks, and nothing is made before the clerk saves. The print is then
// its owner's alone, and never written through a link planted at the chosen name.
class PlacingInteraction : public nuvo_test::RecordingInteraction {
 public:
  std::optional<ui::PrintSettings> PrintDialog(const ui::PrintRequest& request) override {
    // symlink_status looks at the name itself. A plain exists would follow a link and call a name
    // free when the link there leads nowhere.
    offeredExisted.push_back(
        std::filesystem::exists(std::filesystem::symlink_status(request.defaults.outputFile)));
    return RecordingInteraction::PrintDialog(request);
  }
  std::vector<bool> offeredExisted;
};

TEST_F(PrintEngineTest, ThePrintDialogOffersAFreeNameAndNothingIsMadeBeforeTheClerkSaves) {
  namespace fs = std::filesystem;
  PlacingInteraction placing;
  // From here to the end of the test the dialogs go to placing and not to the site's own answers.
  const ui::ScopedInteraction scope(placing);
  const auto run = [&] {
    auto engine = Create<IPrintSetup>(components::kClsidPrintSetup);
    auto image = com::MakeObject<PagedImage>(1, PagedImage::Style::kFirstPageOnNext);
    return PrintRun(*engine, *image, IPrintSetup::kPrint);
  };
  const auto before = PrintedFiles();
  // No printAnswer is set yet, which the recording interaction gives as a cancelled dialog.
  run();  // cancelled
  EXPECT_EQ(placing.offeredExisted, std::vector<bool>{false});
  EXPECT_EQ(PrintedFiles(), before) << "a cancelled dialog leaves nothing behind";

  ASSERT_EQ(placing.printRequests.size(), 1u);
  const std::string offered = placing.printRequests[0].defaults.outputFile;
  // The clerk accepts the offered name; since the cancelled run made no file, that name is still
  // free.
  placing.printAnswer = ui::PrintSettings{.outputFile = offered};
  EXPECT_EQ(run(), com::S_OK);
  EXPECT_EQ(placing.offeredExisted, (std::vector<bool>{false, false}));
  ASSERT_TRUE(fs::exists(offered));
  EXPECT_EQ(nuvo_test::PdfPageCount(offered), 1);
  // The mask keeps the nine permission bits, which must be read and write for the owner and
  // nothing for group or others.
  EXPECT_EQ(fs::status(offered).permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write);

  const fs::path folder = fs::path(offered).parent_path();
  const fs::path target = folder / "not-a-print.txt";
  std::ofstream(target) << "kept";
  // A link the clerk chose to print over is replaced by the print; its target keeps its text.
  const fs::path planted = folder / "planted.pdf";
  fs::create_symlink(target, planted);
  placing.printAnswer = ui::PrintSettings{.outputFile = planted.string()};
  EXPECT_EQ(run(), com::S_OK);
  std::ifstream kept(target);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "kept");
  // The name now holds the print as a file of its own; had the engine written through the link, it
  // would still be one and the target would have lost its text.
  EXPECT_FALSE(fs::is_symlink(planted));
  EXPECT_EQ(nuvo_test::PdfPageCount(planted.string()), 1);
}

// Another account of a group's site, which may write the print and temporary folders, has
// planted a link at every name a print of this second would take: to a file, to a name that does
// not exist, and a second name of a file. The print passes them by for a name of its own, and
// nothing is written through any of them, for a print and for a preview alike.
TEST_F(PrintEngineTest, APrintPassesByEveryLinkPlantedAtTheNamesItWouldTake) {
  namespace fs = std::filesystem;
  // File names carry the time to the second, so the clock is fixed for the test to know them
  // beforehand: 9:30:05 on 15 May 2024 becomes 20240515-093005.
  win::SetClock(std::make_shared<win::FakeClock>(win::LocalTime{2024, 5, 15, 9, 30, 5, 0}));
  struct Case {
    const char* name;
    int32_t kind;
    fs::path folder;
  };
  const Case cases[] = {
      {"print", 11, fs::path(win::DocumentsFolder()) / "Nuv" / "NUVO" / "Print"},
      {"preview", IPrintSetup::kPreview, fs::path(win::TempFolder())},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::create_directories(c.folder);
    // Named by case, so the preview starts with an untouched file of its own.
    const fs::path kept = fs::path(home_.path()) / (std::string(c.name) + "-kept.txt");
    const fs::path nowhere = fs::path(home_.path()) / (std::string(c.name) + "-nowhere");
    std::ofstream(kept) << "kept";
    const std::string base = "J6360-20240515-093005";
    fs::create_symlink(kept, c.folder / (base + ".pdf"));
    fs::create_symlink(nowhere, c.folder / (base + "-2.pdf"));
    // A hard link does not show as a link, only as an existing file, so checking for symbolic
    // links alone would not keep the print from writing into the kept file.
    fs::create_hard_link(kept, c.folder / (base + "-3.pdf"));
    auto engine = Create<IPrintSetup>(components::kClsidPrintSetup);
    auto image = com::MakeObject<PagedImage>(1, PagedImage::Style::kFirstPageOnNext);
    ASSERT_EQ(PrintRun(*engine, *image, c.kind), com::S_OK);
    // The plain name, -2 and -3 are taken, so the first free name is -4.
    EXPECT_EQ(nuvo_test::PdfPageCount((c.folder / (base + "-4.pdf")).string()), 1);
    std::ifstream in(kept);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "kept");
    // A write through the second link would have created this file.
    EXPECT_FALSE(fs::exists(fs::symlink_status(nowhere)));
    // The links stay where they are: a name the engine picks itself gives way to what is there,
    // while a name the clerk picks is replaced.
    EXPECT_TRUE(fs::is_symlink(c.folder / (base + ".pdf")));
    EXPECT_TRUE(fs::is_symlink(c.folder / (base + "-2.pdf")));
  }
  win::SetClock(nullptr);
}

}  // namespace
