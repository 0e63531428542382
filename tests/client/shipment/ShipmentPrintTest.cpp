// The shipment screen's prints: a stored shipment as a delivery note by each form the settings
// may choose and the check list of the stored print instructions, written as PDF files by the
// print engine's forms; the print command and the print after a registration, each printing
// the slip it names.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "client/common/AreaProfile.h"
#include "client/shipment/DeliveryNoteForm.h"
#include "client/shipment/SlipPrint.h"
#include "client/slipkit/PrintConditions.h"
#include "client/slipkit/SlipPrintRun.h"
#include "host/BookCheck.h"
#include "host/SiteSetup.h"
#include "platform/classes/ClassRegistry.h"
#include "platform/ui/Frame.h"
#include "platform/win/Folders.h"
#include "platform/win/Profile.h"
#include "tests/client/shipment/ShipmentFormFixture.h"
#include "tests/platform/components/screens/FormPrinting.h"

namespace {

using shipment_test::ShipmentFormFixture;

class ShipmentPrintTest : public ShipmentFormFixture {
 protected:
  void SetUp() override {
    ShipmentFormFixture::SetUp();
    host::InstallPrintForms(NUVO_SHIPPED_MODULE_DIR);
    std::filesystem::create_directories(NUVO_TEST_OUTPUT_DIR);
  }

  // Whether the note's text shows slip number `number` as its number (eight digits, as the
  // default settings print it).
  static bool ShowsSlipNumber(const std::string& text, int32_t number) {
    char digits[16];
    std::snprintf(digits, sizeof digits, "%08d", number);
    return text.find("伝票番号：" + std::string(digits)) != std::string::npos;
  }

  static int32_t SlipNumber(int32_t id) {
    return Value("SELECT NSykhDenno FROM NSykh WHERE NSykhID = " + std::to_string(id)).ToI4();
  }

  // The pages of `conditions` as the screen's output object builds them for `program`.
  static std::vector<components::PrintedPage> Pages(int32_t program, int16_t type, int32_t format,
                                                    ado::Recordset& conditions) {
    components::OutputProgramImagePtr image;
    EXPECT_EQ(com::CreateInstance(components::kClsidPrintOutput, image), com::S_OK);
    if (!image)
      return {};
    EXPECT_EQ(image->SetOutputProgram(program), com::S_OK);
    ado::RecordsetPtr formatRows;
    EXPECT_EQ(image->GetFormatInfo(format, 0, &formatRows), com::S_OK);
    EXPECT_EQ(image->SetMaxBodyCount(format, 15), com::S_OK);
    EXPECT_EQ(image->SetConditionInfo(type, &conditions), com::S_OK);
    EXPECT_EQ(image->GenerateOutputImage(), com::S_OK);
    return forms_test::ReadPages(*image);
  }
};

// The output object of the screens answers the shipment screen's interface beside the print
// image interface: one object, and an output program it has no print of is refused.
TEST_F(ShipmentPrintTest, TheOutputObjectAnswersBothInterfaces) {
  components::OutputProgramImagePtr image;
  ASSERT_EQ(com::CreateInstance(components::kClsidPrintOutput, image), com::S_OK);
  components::OutputImagePtr plain;
  ASSERT_EQ(image->QueryInterface(components::INUVOOutputImage::kIid, plain.put_void()), com::S_OK);
  com::ComPtr<com::IUnknown> a, b;
  image->QueryInterface(com::IUnknown::kIid, a.put_void());
  plain->QueryInterface(com::IUnknown::kIid, b.put_void());
  EXPECT_EQ(a.get(), b.get());
  EXPECT_EQ(image->SetOutputProgram(1209), com::E_INVALIDARG);
}

// A delivery note of the stored shipment by every form the settings choose, and the check list
// by its form: each box's drawn text is its field's whole value.
TEST_F(ShipmentPrintTest, EachFormDrawsEveryFieldWhole) {
  const int32_t id = StoredShipment();
  nuvclient::DeliveryNoteSettings settings = j9460::SlipPrint::PrintSettings();
  const slipkit::PrintConditions conditions =
      slipkit::BuildPrintConditions(settings, {.slipId = id, .runKind = 3, .amounts = 1});
  std::vector<int32_t> formats{2902, 2903, 2932};
  for (int32_t f = 2904; f <= 2921; ++f)
    formats.push_back(f);
  for (const int32_t format : formats) {
    SCOPED_TRACE(format);
    const auto pages = Pages(components::kShipmentSlipProgram, 100, format, *conditions.slip);
    ASSERT_EQ(pages.size(), 1u);
    const std::string pdf =
        std::string(NUVO_TEST_OUTPUT_DIR) + "/j9460-note-" + std::to_string(format) + ".pdf";
    const forms_test::PrintedRun run = forms_test::PrintPages(pages, "J9460", pdf, "販売出荷伝票");
    forms_test::ExpectWholeFields(run, pages);
    const std::string text = forms_test::DrawnText(run, 1);
    EXPECT_TRUE(ShowsSlipNumber(text, SlipNumber(id))) << text;
    EXPECT_NE(text.find("納　品　書"), std::string::npos) << "drawn by the form, not the table";
    EXPECT_NE(text.find("※明細金額:税抜きです。"), std::string::npos);
    if (format == 2902)
      forms_test::SavePictures(pdf, "j9460-note-2902", 1, 1);
  }

  // The check list of May by number.
  nuvclient::CNuvoHSijiIo store("J9460");
  store.LoadSijiData();
  store.PutSijiItemlong(0, "sh_proceedsstart", 20240501, 1);
  store.PutSijiItemlong(0, "sh_proceedsend", 20240531, 1);
  store.PutSijiItemlong(0, "sh_dispmode", 1, 1);
  const ado::RecordsetPtr list = store.GetHSijiData(0);
  const auto pages = Pages(components::kShipmentCheckListProgram, 101, 2901, *list);
  ASSERT_EQ(pages.size(), 1u);
  const std::string pdf = std::string(NUVO_TEST_OUTPUT_DIR) + "/j9460-checklist.pdf";
  const forms_test::PrintedRun run =
      forms_test::PrintPages(pages, "J9460", pdf, "販売出荷伝票チェックリスト");
  forms_test::ExpectWholeFields(run, pages);
  const std::string text = forms_test::DrawnText(run, 1);
  EXPECT_NE(text.find(std::to_string(SlipNumber(id))), std::string::npos);
  EXPECT_NE(text.find("販売出荷伝票チェックリスト"), std::string::npos);
  forms_test::SavePictures(pdf, "j9460-checklist", 1, 1);
}

// The print command prints the slip on screen and says where it went; the print after a
// registration prints the slip it is given, on an engine of its own, while the form shows
// another.
TEST_F(ShipmentPrintTest, ThePrintCommandAndThePrintAfterRegistrationPrintTheirOwnSlip) {
  const int32_t shown = StoredShipment();
  const int32_t registered = StoredShipment();
  j9460::CJ9460View* view = Open();
  ASSERT_NE(view, nullptr);
  j9460::CJ9460Doc* doc = view->GetDocument();
  ASSERT_TRUE(doc->LoadSlipRecordsets(shown));
  view->ShowLoadedSlip();
  nuvo_test::ProcessEvents();

  std::vector<std::string> before = nuvo_test::PrintedFiles();
  view->SendMessage(ui::WM_COMMAND, ui::MAKEWPARAM(32818, 0), 0);
  nuvo_test::ProcessEvents();
  std::string file = nuvo_test::NewPrintedFile(before);
  ASSERT_FALSE(file.empty());
  EXPECT_EQ(view->GetTopLevelFrame()->GetPaneText(0), "印刷しました：" + file);
  std::string text = nuvo_test::PdfText(file);
  EXPECT_TRUE(ShowsSlipNumber(text, SlipNumber(shown))) << text;
  forms_test::SavePictures(file, "j9460-print-command", 1, 1);

  // As the worker hands it over: posted to the screen's thread with the registered slip.
  before = nuvo_test::PrintedFiles();
  ASSERT_TRUE(doc->printRegistered);
  doc->printRegistered(registered, 0);
  nuvo_test::ProcessEvents();
  file = nuvo_test::NewPrintedFile(before);
  ASSERT_FALSE(file.empty());
  text = nuvo_test::PdfText(file);
  EXPECT_TRUE(ShowsSlipNumber(text, SlipNumber(registered))) << text;
  EXPECT_FALSE(ShowsSlipNumber(text, SlipNumber(shown))) << "never the slip on the form";
  EXPECT_EQ(doc->Slip().header.NSykhID, shown) << "the form keeps its slip";
  EXPECT_TRUE(TakeBoxes().empty());
}

// The slip's conditions from the area's keys of the screen, as the print output object reads
// them: the form chosen or the customer's, the variants, the slip number and the comment's
// default.
TEST_F(ShipmentPrintTest, TheSlipConditionsFollowTheAreaKeys) {
  struct Case {
    const char* name;
    std::vector<std::pair<const char*, const char*>> keys;
    int16_t noteStyle;
    int32_t selectForm1, selectForm2, denpPrint;
  };
  const Case cases[] = {
      {"customer style 12", {}, 12, 14, 0, 0},
      {"chosen form 3", {{"n_cmb_yousiki", "3"}}, 12, 2, 0, 0},
      {"form 0, variant", {{"n_cmb_yousiki", "1"}, {"n_cmb_yousiki2", "1"}}, 0, 0, 12, 0},
      {"form 0, plain", {{"n_cmb_yousiki", "1"}}, 0, 0, 11, 0},
      {"other form passes the variant", {{"n_cmb_yousiki2", "1"}}, 5, 5, 1, 0},
      {"numbers without zeros", {{"n_cmb_denban", "0"}}, 0, 0, 11, 1},
  };
  const std::string file = nuvclient::LastUsedAreaFile();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The keys of the case over the defaults of the others.
    for (const char* key : {"n_cmb_yousiki", "n_cmb_yousiki2"})
      win::WritePrivateProfileString("J9460", key, "0", file);
    win::WritePrivateProfileString("J9460", "n_cmb_denban", "1", file);
    for (const auto& [key, value] : c.keys)
      win::WritePrivateProfileString("J9460", key, value, file);
    const nuvclient::DeliveryNoteSettings settings = j9460::SlipPrint::PrintSettings();
    const slipkit::PrintConditions built = slipkit::BuildPrintConditions(
        settings, {.slipId = 7,
                   .runKind = 3,
                   .formIndex = slipkit::DeliveryNoteFormIndex(settings.style, -1, c.noteStyle),
                   .amounts = settings.amounts});
    EXPECT_EQ(built.slip->GetValue("sh_ndfhid").ToI4(), 7);
    EXPECT_EQ(built.slip->GetValue("sh_selectform1").ToI4(), c.selectForm1);
    EXPECT_EQ(built.slip->GetValue("sh_selectform2").ToI4(), c.selectForm2);
    EXPECT_EQ(built.slip->GetValue("sh_denpprint").ToI4(), c.denpPrint);
    EXPECT_EQ(built.slip->GetValue("sh_coment1").ToText(), "※明細金額:税抜きです。");
    EXPECT_EQ(built.slip->GetValue("sh_outkingaku").ToI4(), 1);
    EXPECT_EQ(built.output->GetValue("s_output").ToI4(), 3);
  }
}

// A slip registered in the background with a note at each registration: the worker hands the
// registered slip's id to the screen's thread, which prints that slip while the form is
// already empty for the next one; the books add up.
TEST_F(ShipmentPrintTest, ThePrintAfterABackgroundRegistrationPrintsTheRegisteredSlip) {
  j9460::CJ9460View* view = Open();
  ASSERT_NE(view, nullptr);
  j9460::CJ9460Doc* doc = view->GetDocument();
  doc->Slip() = TakenOverSlip(*doc);
  doc->printEachTime = 1;
  const std::vector<std::string> before = nuvo_test::PrintedFiles();
  EXPECT_EQ(doc->QueueRegistration(false), 0) << "queued for the worker";
  doc->StopRegistrationWorker();
  nuvo_test::ProcessEvents();
  const int32_t id = Value("SELECT MAX(NSykhID) FROM NSykh").ToI4();
  ASSERT_GT(id, 0);
  EXPECT_EQ(doc->lastRegisteredId, id);
  const std::string file = nuvo_test::NewPrintedFile(before);
  ASSERT_FALSE(file.empty());
  EXPECT_TRUE(ShowsSlipNumber(nuvo_test::PdfText(file), SlipNumber(id)));
  EXPECT_EQ(view->GetTopLevelFrame()->GetPaneText(0), "印刷しました：" + file);
  EXPECT_TRUE(TakeBoxes().empty());
  for (const host::BookDifference& d : host::CheckBooks(session()))
    ADD_FAILURE() << d.area << " " << d.key << ": " << d.recomputed << " != " << d.stored;
}

// The host's print command prints the check list of the stored instructions, its preview shows
// the same list, and a month without slips previews as message 1795; printer setup takes the
// clerk's paper for the screen's next prints.
TEST_F(ShipmentPrintTest, TheHostsPrintAndPreviewGiveTheCheckList) {
  const int32_t id = StoredShipment();
  j9460::CJ9460View* view = Open();
  ASSERT_NE(view, nullptr);
  nuvclient::CNuvoHSijiIo store("J9460");
  store.LoadSijiData();
  store.PutSijiItemlong(0, "sh_proceedsstart", 20240501, 1);
  store.PutSijiItemlong(0, "sh_proceedsend", 20240531, 1);
  const auto command = [&](ui::UINT id) {
    view->SendMessage(ui::WM_COMMAND, ui::MAKEWPARAM(id, 0), 0);
    nuvo_test::ProcessEvents();
  };
  // The clerk places the print in the print dialog.
  const std::string file = std::string(NUVO_TEST_OUTPUT_DIR) + "/j9460-host-checklist.pdf";
  std::filesystem::remove(file);
  answers.printAnswer = ui::PrintSettings{.outputFile = file};
  command(ui::ID_FILE_PRINT);
  ASSERT_EQ(answers.printRequests.size(), 1u);
  EXPECT_EQ(answers.printRequests[0].documentName, "販売出荷伝票チェックリスト");
  EXPECT_EQ(view->GetTopLevelFrame()->GetPaneText(0), "印刷しました：" + file);
  std::string text = nuvo_test::PdfText(file);
  EXPECT_NE(text.find("販売出荷伝票チェックリスト"), std::string::npos) << text;
  EXPECT_NE(text.find("株式会社東京商店 本店"), std::string::npos);
  // The preview draws the list page by page into the file it shows.
  const std::string preview = std::string(NUVO_TEST_OUTPUT_DIR) + "/j9460-preview.pdf";
  std::filesystem::remove(preview);
  answers.printAnswer = ui::PrintSettings{.outputFile = preview, .openWhenDone = true};
  command(ui::ID_FILE_PRINT_PREVIEW);
  ASSERT_EQ(answers.opened.size(), 1u);
  EXPECT_EQ(answers.opened[0], preview);
  text = nuvo_test::PdfText(answers.opened[0]);
  EXPECT_NE(text.find("販売出荷伝票チェックリスト"), std::string::npos) << text;
  EXPECT_NE(text.find(std::to_string(SlipNumber(id))), std::string::npos);
  EXPECT_FALSE(view->print().Running()) << "the preview let its image go";
  EXPECT_TRUE(TakeBoxes().empty());

  store.PutSijiItemlong(0, "sh_proceedsstart", 20240601, 1);
  store.PutSijiItemlong(0, "sh_proceedsend", 20240630, 1);
  command(ui::ID_FILE_PRINT_PREVIEW);
  EXPECT_EQ(answers.opened.size(), 1u) << "nothing to show";
  ASSERT_EQ(answers.boxes.size(), 1u);
  EXPECT_EQ(answers.boxes[0].text, j9460::CJ9460Doc::LoadMessageText(1795));
  answers.boxes.clear();

  answers.pageSetupAnswer = ui::PrintSettings{.outputFile = {}, .landscape = true, .paper = "B5"};
  command(57606);
  EXPECT_TRUE(TakeBoxes().empty());
}

// The format a producer answers is let go through its own interface, and closed first when it
// is an open stream, so that a print holds no file after it.
TEST_F(ShipmentPrintTest, TheFormatIsClosedAndReleased) {
  ado::RecordsetPtr format = ado::MakeRecordset({{"f", ado::adInteger, 4}});
  const ado::RecordsetPtr kept = format;
  ASSERT_TRUE(kept->IsOpen());
  slipkit::ReleaseFormat(format);
  EXPECT_FALSE(format);
  EXPECT_FALSE(kept->IsOpen());
  slipkit::ReleaseFormat(format);  // none: nothing to do
}

}  // namespace
