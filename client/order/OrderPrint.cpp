/*
 * Runs the order screen's prints by filling condition records, preparing the print engine and
 * handing both to PrintImage. The order form takes its conditions from OrderFormSettings, the
 * check list from the stored conditions in store_. Prints and previews started from the screen
 * share prints_, and Running() turns a new print away while one holds its image; the form of a
 * slip just registered runs on an engine of its own instead. In each run the image's output type
 * is set first, then the engine is prepared, then the pages are printed, and the notice is told
 * only when PrintImage reports success.
 */
#include "client/order/OrderPrint.h"

#include <functional>
#include <utility>
#include <vector>

#include "client/common/ComCheck.h"
#include "client/order/OrderFormSettings.h"
#include "client/order/ScreenMode.h"
#include "client/slipkit/ScreenMessages.h"
#include "client/slipkit/SlipPrintRun.h"
#include "platform/ado/Recordset.h"
#include "platform/classes/ClassRegistry.h"
#include "platform/com/ErrorInfo.h"
#include "platform/ui/Interaction.h"

namespace j5240 {
namespace {

// Message number shown when the order form is asked for a slip without an id or a number.
constexpr int32_t kNotRegistered = 1832;
constexpr int32_t kRegisteredOutput = 11;
// The order form is prepared under this program id in both modes of the screen, whereas the check
// list uses programId(), which follows the mode.
constexpr char kPurchaseProgram[] = "P5240";

using nuvclient::Check;

ado::FieldInfo Int(const char* name) {
  return slipkit::IntField(name);
}

// Two-byte column, matching the 16-bit values that BuildOrderFormPrintConditions puts into such
// fields.
ado::FieldInfo Short(const char* name) {
  return {name, ado::adSmallInt, 2};
}

// The run kind of an order form: the custom output as it is; else a printer print without
// asking (11), or the clerk's print for the applied paper, which goes in by hand (2).
int32_t OrderFormRunKind(int32_t kind, int32_t effectiveOutput, int16_t layout) {
  // Here `kind` is the custom output too, because RunOrderForm falls back to the printer output
  // when the settings say custom and the call does not.
  if (effectiveOutput == OrderFormSettings::kCustomOutput)
    return kind;
  // Tested before the printer output, so the applied paper never gets run kind 11.
  if (layout == kAppliedLayout)
    return components::IPrintSetup::kPrint;
  // On other layouts a call of the printer kind becomes 11, and any other kind passes through
  // unchanged.
  return kind == OrderFormSettings::kPrinterOutput ? kRegisteredOutput : kind;
}

// The applied paper's extra format (its second sheet), set up before the form's own.
void SetUpExtraFormat(components::IPrintSetup& engine, components::INUVOOutputImage& image,
                      const std::string& title) {
  slipkit::FitBodyRows(engine, image, OrderPrint::kAppliedExtraFormat, title, 2);
}

// A failure of a print told as the document tells a COM error.
slipkit::PrintFailure Told(const slipkit::ScreenMessages& messages) {
  // The callback keeps a reference to the messages and lives on in prints_, so the messages must
  // outlive the OrderPrint object.
  return [&messages](const com::ComError& error) { messages.ShowComError(error); };
}

}  // namespace

// Context holds only references, so the form, messages, mode and notice must outlive this object.
// store_ gets the program id once, here, while programId() asks the mode again at each call.
OrderPrint::OrderPrint(Context context)
    : c_(context), store_(context.mode.programIdUtf8()), prints_(Told(context.messages)) {}

OrderPrint::~OrderPrint() = default;

std::string OrderPrint::programId() const {
  return c_.mode.programIdUtf8();
}

// Builds two one-row records: `output` for the engine's Prepare and `slip` for PrintImage. The run
// kind `outputTarget` is written to s_output in both, so the two must be changed together.
slipkit::PrintConditions OrderPrint::BuildOrderFormPrintConditions(const OrderFormSettings& s,
                                                                   int32_t slipId,
                                                                   int32_t outputTarget) {
  slipkit::PrintConditions built;
  // Western years: the company record the screen reads carries no era setting.
  built.output = slipkit::OneRowRecord({Int("s_output"), Int("s_reki")},
                                       {com::Variant(outputTarget), com::Variant(int32_t{1})});
  const auto item = [&](size_t i) { return com::Variant(s.items[i]); };
  // Filler for the 16-bit columns that the order form settings do not supply.
  const com::Variant none(int16_t{-1});
  // Names and values are paired by position, 22 of each, so a column added or moved in one list
  // needs the same change in the other. The items do not follow column order: sh_printcompanyname
  // takes item 0, sh_printtitle item 8 and sh_printmeisaibiko item 7.
  built.slip = slipkit::OneRowRecord({Int("sh_ndfhid"),
                                      Int("sh_selectform1"),
                                      Int("sh_shohincodeprintmode"),
                                      Int("sh_printchargename"),
                                      Int("sh_printcharge"),
                                      Int("sh_printbum"),
                                      Int("sh_printtekiyo"),
                                      Int("sh_printshohincode"),
                                      Int("sh_printinnumber"),
                                      Int("sh_printtitle"),
                                      Int("sh_printmeisaibiko"),
                                      Int("s_output"),
                                      Int("sh_printcompanyname"),
                                      Int("sh_printdirect"),
                                      Short("sh_selectform2"),
                                      Short("sh_owncompanyprint"),
                                      Short("sh_direct"),
                                      {"sh_coment1", ado::adVarWChar, 1024},
                                      Short("sh_meisaibiko"),
                                      Short("sh_printtaxmeisai"),
                                      Short("sh_printdenpno"),
                                      Short("sh_denpprint")},
                                     {com::Variant(slipId),
                                      com::Variant(int32_t{OrderFormLayout(s.style)}),
                                      com::Variant(s.codeMode),
                                      item(1),
                                      item(2),
                                      item(3),
                                      item(4),
                                      item(5),
                                      item(6),
                                      item(8),
                                      item(7),
                                      com::Variant(outputTarget),
                                      item(0),
                                      com::Variant(s.destination),
                                      none,
                                      none,
                                      none,
                                      com::Variant(std::string()),
                                      none,
                                      none,
                                      none,
                                      none});
  return built;
}

bool OrderPrint::Running() const {
  return prints_.Running();
}

bool OrderPrint::WaitUntilReleased(std::stop_token stop) const {
  return prints_.WaitUntilReleased(stop);
}

void OrderPrint::AbortRunning() {
  // Without an engine this check throws, so the Abort call below never goes through a null
  // pointer.
  if (prints_.engine() == nullptr)
    Check(com::E_POINTER);
  Check(prints_.engine()->Abort());
}

void OrderPrint::OnPrintOrderForm(int32_t slipId, int32_t slipNumber) {
  // Tested before the slip, so a running print ends the command silently even when the slip is not
  // registered.
  if (Running())
    return;
  // A slip not registered is no document: the print would give nothing, so the clerk hears why.
  if (slipId < 1 || slipNumber == 0) {
    c_.messages.ShowMessage(kNotRegistered, ui::MB_OK | ui::MB_ICONEXCLAMATION);
    return;
  }
  const OrderFormSettings settings = OrderFormSettings::Load();
  // Only two kinds leave here: whatever other output the settings name is passed on as the printer
  // output.
  PrintOutput(static_cast<int16_t>(settings.output == OrderFormSettings::kCustomOutput
                                       ? OrderFormSettings::kCustomOutput
                                       : OrderFormSettings::kPrinterOutput),
              true, slipId);
}

// Common entry for both kinds of print. It tests Running() itself because callers can reach it
// directly; `slipId` matters only for the order form.
void OrderPrint::PrintOutput(int16_t outputKind, bool orderForm, int32_t slipId) {
  if (Running())
    return;
  if (orderForm)
    RunOrderForm(outputKind, slipId);
  else
    RunCheckList(outputKind);
}

int32_t OrderPrint::ChooseCheckListOutput() {
  int32_t kind = 0;
  try {
    // Any answer but 1 counts as a cancelled dialog.
    if (store_.OpenDlgHSiji(&c_.form, nuvclient::CNuvoHSijiIo::kModal) != 1)
      return 0;
    store_.GetSijiItemlong(1, "s_output", &kind);
  } catch (const com::ComError&) {
    return 0;
  }
  return kind;
}

// Takes the kind chosen in ChooseCheckListOutput. Only 2, 5, 7 and 8 reach the cast, so narrowing
// to 16 bits loses nothing.
void OrderPrint::RunCheckListOutput(int32_t kind, const std::function<void()>& preview) {
  if (Running())
    return;
  if (kind == components::IPrintSetup::kPreview)
    preview();
  else if (kind == 2 || kind == 5 || kind == 7 || kind == 8)
    PrintOutput(static_cast<int16_t>(kind), false);
}

void OrderPrint::RunOrderForm(int32_t kind, int32_t slipId) {
  const OrderFormSettings settings = OrderFormSettings::Load();
  // The call can turn a custom setting into a printer output, but not the reverse: custom settings
  // with a printer call give the printer output, while printer settings stay as they are whatever
  // `kind` says.
  const int32_t effective = settings.output == OrderFormSettings::kCustomOutput &&
                                    kind != OrderFormSettings::kCustomOutput
                                ? OrderFormSettings::kPrinterOutput
                                : settings.output;
  const int16_t layout = OrderFormLayout(settings.style);
  // Conditions and title are complete before the run starts, so the callback only reads them, and
  // the format id and the records rest on the same `effective` value.
  const slipkit::PrintConditions conditions =
      BuildOrderFormPrintConditions(settings, slipId, effective);
  const std::string title = c_.mode.ChecklistTitle(true);
  // Without a print object nothing is printed, nothing is said.
  prints_.Run([&](components::IPrintSetup& engine, components::INUVOOutputImage& image) {
    Check(image.SetOutputType(components::OUTPUT_TYPE_P5240));
    Check(engine.Prepare(conditions.output.get(), kPurchaseProgram,
                         OrderFormRunKind(kind, effective, layout)));
    // Only the applied paper has a second format; it must be fitted before PrintImage sets up the
    // main one.
    if (layout == kAppliedLayout)
      SetUpExtraFormat(engine, image, title);
    if (slipkit::PrintImage(engine, image, OrderFormFormatId(effective, layout), title,
                            slipkit::kSlipConditionType, conditions.slip.get()))
      slipkit::TellWhereItWent(c_.notice, engine);
  });
}

void OrderPrint::RunCheckList(int32_t kind) {
  const bool orderReceived = c_.mode.orderReceived();
  prints_.Run([&](components::IPrintSetup& engine, components::INUVOOutputImage& image) {
    // Output type, program id, format and title all follow the mode and have to agree, here as in
    // PreparePreview.
    Check(image.SetOutputType(orderReceived ? components::OUTPUT_TYPE_J5241
                                            : components::OUTPUT_TYPE_P5241));
    // Loads the stored conditions before either record is taken from the store: record 1 prepares
    // the engine, record 0 selects what is printed.
    store_.LoadSijiData();
    Check(engine.Prepare(store_.GetHSijiData(1).get(), programId(), kind));
    const ado::RecordsetPtr conditions = store_.GetHSijiData(0);
    if (slipkit::PrintImage(
            engine, image, orderReceived ? kOrderReceivedCheckListFormat : kPurchaseCheckListFormat,
            c_.mode.ChecklistTitle(false), slipkit::kCheckListConditionType, conditions.get()))
      slipkit::TellWhereItWent(c_.notice, engine);
  });
}

void OrderPrint::PrintRegistered(int32_t id) {
  // Only the slip just registered is printed: without its id nothing is.
  if (id < 1)
    return;
  const OrderFormSettings settings = OrderFormSettings::Load();
  // No call kind exists here, so the settings alone decide the output.
  const int32_t effective = settings.output;
  const int16_t layout = OrderFormLayout(settings.style);
  const slipkit::PrintConditions conditions =
      BuildOrderFormPrintConditions(settings, id, effective);
  const std::string title = c_.mode.ChecklistTitle(true);
  // Running() is not asked, since this engine and image are separate from those in prints_; a
  // print or preview on the screen does not hold the form back. Failures still go through the same
  // callback as the other prints.
  slipkit::RunOnOwnEngine<components::INUVOOutputImage>(
      prints_.tell(), [&](components::IPrintSetup& engine, components::INUVOOutputImage& image) {
        Check(image.SetOutputType(components::OUTPUT_TYPE_P5240));
        // The custom output wins over the layout, then the applied paper prints as kPrint, and
        // everything else becomes 11. Unlike in OrderFormRunKind, no other kind passes through.
        const int32_t kind = effective == OrderFormSettings::kCustomOutput
                                 ? OrderFormSettings::kCustomOutput
                             : layout == kAppliedLayout ? components::IPrintSetup::kPrint
                                                        : kRegisteredOutput;
        Check(engine.Prepare(conditions.output.get(), kPurchaseProgram, kind));
        if (layout == kAppliedLayout)
          SetUpExtraFormat(engine, image, title);
        if (slipkit::PrintImage(engine, image, OrderFormFormatId(effective, layout), title,
                                slipkit::kSlipConditionType, conditions.slip.get()))
          slipkit::TellWhereItWent(c_.notice, engine);
      });
}

void OrderPrint::OnFilePageSetup() {
  prints_.PageSetup(kPurchaseProgram);
}

bool OrderPrint::PreparePreview() {
  const bool orderReceived = c_.mode.orderReceived();
  const int32_t formId = orderReceived ? kOrderReceivedCheckListFormat : kPurchaseCheckListFormat;
  // The first callback readies the image and loads the stored conditions, the second tells the
  // clerk that nothing matched. The first refers to the local `orderReceived`, so it may be called
  // only before this method returns.
  return prints_.PreparePreview(
      store_,
      {programId(), formId, c_.mode.ChecklistTitle(false), slipkit::kCheckListConditionType},
      [&](components::INUVOOutputImage& image) {
        Check(image.SetOutputType(orderReceived ? components::OUTPUT_TYPE_J5241
                                                : components::OUTPUT_TYPE_P5241));
        store_.LoadSijiData();
      },
      [&] {
        c_.messages.ShowMessage(slipkit::kNothingToPrint, ui::MB_OK | ui::MB_ICONINFORMATION);
      });
}

bool OrderPrint::PreviewPage(ui::CDC& dc, int32_t page) {
  return prints_.PreviewPage(dc, page);
}

void OrderPrint::EndPreview() {
  prints_.EndPreview();
}

}  // namespace j5240
