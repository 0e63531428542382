#include "client/shipment/SlipPrint.h"

#include <string>

#include "client/shipment/DeliveryNoteForm.h"
#include "client/shipment/J9460Doc.h"
#include "client/slipkit/PrintConditions.h"
#include "platform/classes/ClassRegistry.h"
#include "platform/com/ErrorInfo.h"
#include "platform/ui/Frame.h"
#include "platform/ui/Interaction.h"

namespace j9460 {
namespace {

using nuvclient::DeliveryNoteSettings;

// The program id of the screen's prints and the section of its delivery-note keys.
constexpr char kProgram[] = "J9460";
constexpr int16_t kSlipConditions = 100;
constexpr int16_t kCheckListConditions = 101;
constexpr int32_t kNothingFound = 1795;
constexpr int32_t kPrintOutput = 3;
constexpr int32_t kRegisteredOutput = 11;
// Followed by the printed file's path.
constexpr std::string_view kPrintedIntoText = "印刷しました：";

void Check(com::HRESULT hr) {
  com::ThrowIfFailedWithInfo(hr);
}

// The format a producer answers is released through its own interface; one that is an open
// stream is closed first, so that no file stays held after the print.
void ReleaseFormat(ado::RecordsetPtr& format) {
  if (format && format->IsOpen())
    format->Close();
  format = nullptr;
}

// The slip's conditions of a delivery note of the screen's settings.
slipkit::PrintConditions SlipConditions(const DeliveryNoteSettings& settings, int32_t slipId,
                                        int16_t noteStyle, int32_t runKind) {
  return slipkit::BuildPrintConditions(
      settings, {.slipId = slipId,
                 .runKind = runKind,
                 .formIndex = slipkit::DeliveryNoteFormIndex(settings.style, -1, noteStyle),
                 .amounts = settings.amounts});
}

}  // namespace

SlipPrint::SlipPrint(Context context) : c_(context) {
  // Without an engine every print reports the missing object when it is asked for.
  com::CreateInstance(components::kClsidPrintSetup, engine_);
}

SlipPrint::~SlipPrint() = default;

DeliveryNoteSettings SlipPrint::PrintSettings() {
  DeliveryNoteSettings defaults;
  defaults.comment = "※明細金額:税抜きです。";
  defaults.slipNumber = 1;
  return DeliveryNoteSettings::Load(kProgram, defaults);
}

void SlipPrint::OnFilePrint() {
  if (running_)
    return;
  RunPrint(c_.doc.outputSetting == DeliveryNoteSettings::kCustomOutput
               ? DeliveryNoteSettings::kCustomOutput
               : kPrintOutput,
           true);
}

void SlipPrint::PrintCheckList() {
  RunPrint(components::IPrintSetup::kPrint, false);
}

void SlipPrint::RunPrint(int32_t type, bool slipPrint) {
  if (running_)
    return;
  CJ9460Doc& doc = c_.doc;
  DeliveryNoteSettings settings = PrintSettings();
  doc.outputSetting = settings.output;
  const int32_t kind =
      settings.output == DeliveryNoteSettings::kCustomOutput && type != 15 ? 3 : settings.output;
  const ShipmentSlipHeader& header = doc.Slip().header;
  slipkit::PrintConditions conditions;
  store_.LoadSijiData();
  if (slipPrint)
    conditions = SlipConditions(settings, header.NSykhID, header.NSykhNTmsmNYosi2, kind);
  else
    conditions = {store_.GetHSijiData(1), store_.GetHSijiData(0)};
  output_ = nullptr;
  if (com::FAILED(com::CreateInstance(components::kClsidPrintOutput, output_)))
    return;  // no print object: nothing is printed, nothing is said
  running_ = true;
  try {
    if (!engine_)
      Check(com::E_POINTER);
    Check(output_->SetOutputProgram(slipPrint ? components::kShipmentSlipProgram
                                              : components::kShipmentCheckListProgram));
    const int32_t prepareKind = slipPrint && type == kPrintOutput ? kRegisteredOutput : type;
    Check(engine_->Prepare(conditions.output.get(), std::string(kProgram), prepareKind));
    const int32_t formId = DeliveryNoteFormId(slipPrint, ReadDeliveryNoteKeys(),
                                              header.NSykhNTmsmNYosi2, settings.output);
    if (RunOn(*engine_, *output_, slipPrint, conditions.slip.get(), formId))
      TellWhereItWent(*engine_);
  } catch (const com::ComError& error) {
    ReportFailure(error);
    if (engine_)
      engine_->EndDoc();
  }
  if (engine_)
    engine_->Close();
  output_ = nullptr;
  running_ = false;
}

bool SlipPrint::RunOn(components::IPrintSetup& engine, components::IOutputProgramImage& image,
                      bool slipPrint, ado::Recordset* conditions, int32_t formId) {
  if (formId == 0)
    return false;  // no form fits the slip's setting
  ado::RecordsetPtr format;
  try {
    Check(image.GetFormatInfo(formId, 0, &format));
    int32_t rows = 0;
    Check(engine.GetBodyRows(1, formId, slipPrint ? kSlipTitle : kCheckListTitle, format.get(),
                             &rows));
    Check(image.SetMaxBodyCount(formId, rows));
  } catch (const com::ComError&) {
    ReleaseFormat(format);
    throw;
  }
  ReleaseFormat(format);
  // Anything but 0 from the conditions or the image: nothing to print, and nothing is said.
  if (image.SetConditionInfo(slipPrint ? kSlipConditions : kCheckListConditions, conditions) !=
          com::S_OK ||
      image.GenerateOutputImage() != com::S_OK)
    return false;
  Check(engine.SetImage(&image));
  int32_t more = 0;
  const com::HRESULT printed = engine.PrintPage(0, 0, 0, &more);
  if (printed == com::E_ABORT)
    return false;  // broken off at the clerk's request
  Check(printed);
  Check(engine.EndDoc());
  return true;
}

void SlipPrint::PrintRegistered(int32_t id, int16_t noteStyle) {
  CJ9460Doc& doc = c_.doc;
  // A slip the worker could not name is printed as the one the form last asked for.
  if (id < 1)
    id = doc.lastRegisteredId;
  if (id < 1)
    return;
  const DeliveryNoteSettings settings = PrintSettings();
  doc.outputSetting = settings.output;
  const slipkit::PrintConditions conditions =
      SlipConditions(settings, id, noteStyle, settings.output);
  components::PrintSetupPtr engine;
  components::OutputProgramImagePtr image;
  if (com::FAILED(com::CreateInstance(components::kClsidPrintSetup, engine)) ||
      com::FAILED(com::CreateInstance(components::kClsidPrintOutput, image)))
    return;
  try {
    Check(image->SetOutputProgram(components::kShipmentSlipProgram));
    Check(engine->Prepare(conditions.output.get(), std::string(kProgram),
                          settings.output == kPrintOutput ? kRegisteredOutput : 15));
    const int32_t formId =
        DeliveryNoteFormId(true, ReadDeliveryNoteKeys(), noteStyle, settings.output);
    if (RunOn(*engine, *image, true, conditions.slip.get(), formId))
      TellWhereItWent(*engine);
  } catch (const com::ComError& error) {
    ReportFailure(error);
    engine->EndDoc();
  }
  engine->Close();
}

void SlipPrint::OnFilePageSetup() {
  try {
    if (!engine_)
      Check(com::E_POINTER);
    Check(engine_->PageSetup(std::string(kProgram)));
  } catch (const com::ComError& error) {
    ReportFailure(error);
  }
}

bool SlipPrint::PreparePreview() {
  if (running_)
    return false;
  output_ = nullptr;
  if (com::FAILED(com::CreateInstance(components::kClsidPrintOutput, output_)))
    return false;
  running_ = true;
  ado::RecordsetPtr format;
  try {
    if (!engine_)
      Check(com::E_POINTER);
    Check(output_->SetOutputProgram(components::kShipmentSlipProgram));
    store_.LoadSijiData();
    store_.PutSijiItemlong(1, "s_output", components::IPrintSetup::kPreview, 1);
    c_.doc.LoadPrintSettings();
    const ado::RecordsetPtr output = store_.GetHSijiData(1);
    Check(engine_->Prepare(output.get(), std::string(kProgram), components::IPrintSetup::kPreview));
    Check(engine_->SetPreviewSource(output.get()));
    Check(output_->GetFormatInfo(kChecklistFormId, 0, &format));
    int32_t rows = 0;
    // Titled as the check list it shows, as its print is.
    Check(engine_->GetBodyRows(1, kChecklistFormId, kCheckListTitle, format.get(), &rows));
    Check(output_->SetMaxBodyCount(kChecklistFormId, rows));
    ReleaseFormat(format);
    // The list's pages are the check list's whatever the preview's output program says.
    Check(output_->SetOutputProgram(components::kShipmentCheckListProgram));
    const ado::RecordsetPtr conditions = store_.GetHSijiData(0);
    if (output_->SetConditionInfo(kCheckListConditions, conditions.get()) == com::S_OK &&
        output_->GenerateOutputImage() == com::S_OK) {
      Check(engine_->SetImage(output_.get()));
      return true;
    }
    c_.doc.ShowMessage(kNothingFound, ui::MB_OK | ui::MB_ICONINFORMATION);
  } catch (const com::ComError& error) {
    ReleaseFormat(format);
    ReportFailure(error);
  }
  EndPreview();
  return false;
}

bool SlipPrint::PreviewPage(ui::CDC& dc, int32_t page) {
  int32_t more = 0;
  try {
    Check(engine_->PrintPage(reinterpret_cast<intptr_t>(&dc), 0, page, &more));
  } catch (const com::ComError& error) {
    ReportFailure(error);
    return false;
  }
  return more != 0;
}

void SlipPrint::EndPreview() {
  if (engine_) {
    engine_->EndDoc();
    engine_->Close();
  }
  output_ = nullptr;
  running_ = false;
}

void SlipPrint::TellWhereItWent(components::IPrintSetup& engine) const {
  std::string file;
  ui::CFrameWnd* frame = c_.form.GetTopLevelFrame();
  if (frame == nullptr || com::FAILED(engine.GetLastFile(&file)) || file.empty())
    return;
  frame->SetPaneText(0, std::string(kPrintedIntoText) + file);
}

void SlipPrint::ReportFailure(const com::ComError& error) const {
  c_.doc.ShowComError(error);
}

}  // namespace j9460
