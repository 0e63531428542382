#include "client/shipment/SlipPrint.h"

#include <string>

#include "client/common/ComCheck.h"
#include "client/shipment/DeliveryNoteForm.h"
#include "client/shipment/ShipmentSlip.h"
#include "client/slipkit/PrintConditions.h"
#include "client/slipkit/ScreenMessages.h"
#include "client/slipkit/SlipPrintRun.h"
#include "platform/classes/ClassRegistry.h"
#include "platform/com/ErrorInfo.h"
#include "platform/ui/Interaction.h"

namespace j9460 {
namespace {

using nuvclient::DeliveryNoteSettings;

// The program id of the screen's prints and the section of its delivery-note keys.
constexpr char kProgram[] = "J9460";
constexpr int32_t kPrintOutput = 3;
constexpr int32_t kRegisteredOutput = 11;

using nuvclient::Check;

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

SlipPrint::SlipPrint(Context context)
    : c_(context), prints_([this](const com::ComError& error) { ReportFailure(error); }) {}

SlipPrint::~SlipPrint() = default;

DeliveryNoteSettings SlipPrint::PrintSettings() {
  DeliveryNoteSettings defaults;
  defaults.comment = "※明細金額:税抜きです。";
  defaults.slipNumber = 1;
  return DeliveryNoteSettings::Load(kProgram, defaults);
}

void SlipPrint::OnFilePrint() {
  if (Running())
    return;
  RunPrint(c_.outputSetting == DeliveryNoteSettings::kCustomOutput
               ? DeliveryNoteSettings::kCustomOutput
               : kPrintOutput,
           true);
}

void SlipPrint::PrintCheckList() {
  RunPrint(components::IPrintSetup::kPrint, false);
}

void SlipPrint::RunPrint(int32_t type, bool slipPrint) {
  if (Running())
    return;
  DeliveryNoteSettings settings = PrintSettings();
  c_.outputSetting = settings.output;
  const int32_t kind =
      settings.output == DeliveryNoteSettings::kCustomOutput && type != 15 ? 3 : settings.output;
  const ShipmentSlipHeader& header = c_.slip.working().header;
  slipkit::PrintConditions conditions;
  store_.LoadSijiData();
  if (slipPrint)
    conditions = SlipConditions(settings, header.NSykhID, header.NSykhNTmsmNYosi2, kind);
  else
    conditions = {store_.GetHSijiData(1), store_.GetHSijiData(0)};
  // Without a print object nothing is printed, nothing is said.
  prints_.Run([&](components::IPrintSetup& engine, components::IOutputProgramImage& image) {
    Check(image.SetOutputProgram(slipPrint ? components::kShipmentSlipProgram
                                           : components::kShipmentCheckListProgram));
    const int32_t prepareKind = slipPrint && type == kPrintOutput ? kRegisteredOutput : type;
    Check(engine.Prepare(conditions.output.get(), std::string(kProgram), prepareKind));
    const int32_t formId = DeliveryNoteFormId(slipPrint, ReadDeliveryNoteKeys(),
                                              header.NSykhNTmsmNYosi2, settings.output);
    if (formId != 0 &&
        slipkit::PrintImage(
            engine, image, formId, slipPrint ? kSlipTitle : kCheckListTitle,
            slipPrint ? slipkit::kSlipConditionType : slipkit::kCheckListConditionType,
            conditions.slip.get()))
      slipkit::TellWhereItWent(c_.notice, engine);
  });
}

void SlipPrint::PrintRegistered(int32_t id, int16_t noteStyle) {
  // Only the slip just registered is printed: without its id nothing is, never the slip a
  // print of the form named last.
  if (id < 1)
    return;
  const DeliveryNoteSettings settings = PrintSettings();
  c_.outputSetting = settings.output;
  const slipkit::PrintConditions conditions =
      SlipConditions(settings, id, noteStyle, settings.output);
  slipkit::RunOnOwnEngine<components::IOutputProgramImage>(
      prints_.tell(), [&](components::IPrintSetup& engine, components::IOutputProgramImage& image) {
        Check(image.SetOutputProgram(components::kShipmentSlipProgram));
        Check(engine.Prepare(conditions.output.get(), std::string(kProgram),
                             settings.output == kPrintOutput ? kRegisteredOutput : 15));
        const int32_t formId =
            DeliveryNoteFormId(true, ReadDeliveryNoteKeys(), noteStyle, settings.output);
        // Form 0: no form fits the slip's setting, nothing is printed.
        if (formId != 0 && slipkit::PrintImage(engine, image, formId, kSlipTitle,
                                               slipkit::kSlipConditionType, conditions.slip.get()))
          slipkit::TellWhereItWent(c_.notice, engine);
      });
}

void SlipPrint::OnFilePageSetup() {
  prints_.PageSetup(kProgram);
}

bool SlipPrint::PreparePreview() {
  // Titled as the check list it shows, as its print is; the list's pages are the check list's
  // whatever the preview's output program says.
  return prints_.PreparePreview(
      store_, {kProgram, kChecklistFormId, kCheckListTitle, slipkit::kCheckListConditionType},
      [&](components::IOutputProgramImage& image) {
        Check(image.SetOutputProgram(components::kShipmentSlipProgram));
        store_.LoadSijiData();
        // The screen's settings read with the preview as the output, as the kit sets it.
        store_.PutSijiItemlong(1, "s_output", components::IPrintSetup::kPreview, 1);
        c_.loadPrintSettings();
      },
      [&] {
        c_.messages.ShowMessage(slipkit::kNothingToPrint, ui::MB_OK | ui::MB_ICONINFORMATION);
      },
      [](components::IOutputProgramImage& image) {
        Check(image.SetOutputProgram(components::kShipmentCheckListProgram));
      });
}

bool SlipPrint::PreviewPage(ui::CDC& dc, int32_t page) {
  return prints_.PreviewPage(dc, page);
}

void SlipPrint::EndPreview() {
  prints_.EndPreview();
}

void SlipPrint::ReportFailure(const com::ComError& error) const {
  c_.messages.ShowComError(error);
}

}  // namespace j9460
