/*
 * Turns delivery-note settings and a slip, or the check list's conditions, into calls on the print
 * engine and the output image. The shown slip and the check list share RunPrint, which reads the
 * settings afresh, works out the output kinds and the form id, and prints inside prints_ unless a
 * run is going on. PrintRegistered takes similar steps on an engine of its own and does not look
 * at Running. The check list's preview also goes through prints_: prepare, draw pages, end. A
 * close request during a run aborts it and starts a thread that tells the host once Running turns
 * false.
 */
#include "client/sales/SlipPrint.h"

#include "client/common/CheckListConditionForm.h"
#include "client/common/ComCheck.h"
#include "client/common/NuvoHSijiIo.h"
#include "client/sales/FormFlags.h"
#include "client/sales/PrintCalls.h"
#include "client/sales/SalesSlipStore.h"
#include "client/sales/ScreenConstants.h"
#include "client/slipkit/PrintConditions.h"
#include "client/slipkit/ScreenMessages.h"
#include "client/slipkit/SlipPrintRun.h"
#include "platform/classes/ClassRegistry.h"
#include "platform/com/ErrorInfo.h"
#include "platform/ui/Frame.h"
#include "platform/ui/HostContract.h"
#include "platform/win/Clock.h"
#include "platform/win/Profile.h"

namespace j6360 {
namespace {

using nuvclient::DeliveryNoteSettings;

constexpr int32_t kCheckListKind = 0;
constexpr int32_t kSlipMode = 1;
constexpr int32_t kAskAbortAndClose = 5177;

using nuvclient::Check;

}  // namespace

// The callback given to prints_ is bound to this object. What it reports reaches the clerk only
// when there is a document to show messages.
SlipPrint::SlipPrint(Context context)
    : c_(std::move(context)),
      store_(std::make_unique<nuvclient::CNuvoHSijiIo>(kProgramId)),
      prints_([this](const com::ComError& error) { ReportFailure(error); }) {
  // The check list's conditions in the form the checklist screen shows them.
  store_->SetForm(nuvclient::CheckListConditionForm("売上日"));
  store_->LoadSijiData();
  ReloadSettings();
}

SlipPrint::~SlipPrint() {
  // Raised before the join; otherwise the destructor would wait until the print ended. With it the
  // thread leaves its loop after about one poll, 500 ms at most by its sleep.
  stopping_ = true;
  if (closeWait_.joinable())
    closeWait_.join();
}

void SlipPrint::ReloadSettings() {
  settings_ = DeliveryNoteSettings::Load();
  if (PrintCalls* doc = c_.doc)
    doc->LoadDeliveryNoteSettings();
}

DeliveryNoteSettings SlipPrint::PrintSettings() {
  DeliveryNoteSettings settings = DeliveryNoteSettings::Load();
  // The slip number's choice has a default of its own here: an area that never saved it
  // prints the number as a choice of 1 asks.
  try {
    settings.slipNumber =
        win::GetPrivateProfileInt("J6360", "n_cmb_denban", 1, DeliveryNoteSettings::AreaFile());
  } catch (const win::ProfileError&) {
    settings.slipNumber = 1;
  }
  return settings;
}

// The form keys as the area's file holds them now, with the output kind the document keeps.
DeliveryNoteSettings SlipPrint::CurrentSettings() const {
  DeliveryNoteSettings settings = PrintSettings();
  if (const PrintCalls* doc = c_.doc)
    settings.output = doc->OutputKind();
  return settings;
}

// The 3 given for ordinary output is not yet what the engine sees for a slip: PrepareKind turns it
// into 11. The 15 for custom output passes through unchanged.
int32_t SlipPrint::PrintCommandKind(int32_t setting) {
  return setting == DeliveryNoteSettings::kCustomOutput ? 15 : 3;
}

// Goes into the slip conditions, not to Prepare. With custom output set, a run of kind 2 is
// written as 3, while kind 15 keeps the setting; with another setting, the setting itself is
// written whatever the kind.
int32_t SlipPrint::RunKind(int32_t setting, int32_t kind) {
  return setting == DeliveryNoteSettings::kCustomOutput && kind != 15 ? 3 : setting;
}

// Only a slip's 3 becomes 11; a check list of kind 3 is prepared as 3.
int32_t SlipPrint::PrepareKind(int32_t mode, int32_t kind) {
  return mode == kSlipMode && kind == 3 ? 11 : kind;
}

int32_t SlipPrint::RegisteredPrepareKind(int32_t setting) {
  return setting == DeliveryNoteSettings::kPrint ? 11 : 15;
}

// The slip's own form counts only when useOverride is true. Otherwise -1 stands for "none", and
// the index comes from the style and the customer's form.
int32_t SlipPrint::FormIndex(const DeliveryNoteSettings& settings, const Slip& slip,
                             bool useOverride) {
  return slipkit::DeliveryNoteFormIndex(settings.style, useOverride ? slip.formOverride : -1,
                                        slip.customerForm);
}

int32_t SlipPrint::FormId(const DeliveryNoteSettings& settings, const Slip& slip, int32_t mode,
                          bool useOverride) {
  // The check list's form depends on no setting, and custom output has one form whatever the
  // index, so both are settled before an index is worked out.
  if (mode != kSlipMode)
    return kCheckListForm;
  if (settings.output == DeliveryNoteSettings::kCustomOutput)
    return 2932;
  const int32_t index = FormIndex(settings, slip, useOverride);
  if (index == 0)
    return settings.continuousLines != 0 ? 2903 : 2902;
  // Index 1 gives 2904 and index 10 gives 2913.
  if (index >= 1 && index <= 10)
    return 2903 + index;
  // Index 13 gives 2914 and 16 gives 2917; with sheetLines set they give 2918 and 2921, so the two
  // groups do not overlap.
  if (index >= 13 && index <= 16)
    return 2901 + index + (settings.sheetLines != 0 ? 4 : 0);
  // Indexes 11 and 12, like those outside the ranges above, have no form id.
  return 0;
}

SlipPrint::Conditions SlipPrint::BuildPrintConditions(const DeliveryNoteSettings& s,
                                                      const Slip& slip, bool afterRegist,
                                                      int32_t runKind) {
  // Western years: the screen keeps no era setting.
  slipkit::PrintConditions built = slipkit::BuildPrintConditions(
      s, {.slipId = slip.id, .runKind = runKind, .formIndex = FormIndex(s, slip, afterRegist)});
  return Conditions{std::move(built.output), std::move(built.slip)};
}

void SlipPrint::OnFilePrint() {
  if (Running())
    return;
  const PrintCalls* doc = c_.doc;
  RunPrint(PrintCommandKind(doc != nullptr ? doc->OutputKind() : settings_.output), kSlipMode);
}

// The result is 0 on each path, also when a run is going on or there is no document, so it does
// not tell whether anything was printed.
int32_t SlipPrint::RunPrint(int32_t kind, int32_t mode) {
  PrintCalls* doc = c_.doc;
  if (Running() || doc == nullptr)
    return 0;
  // Read again for each run, so settings saved since the last one take effect and the document's
  // output kind replaces the file's.
  settings_ = CurrentSettings();
  const int32_t runKind = RunKind(settings_.output, kind);
  const SalesSlipHeader& header = doc->store().working().header;
  // The shown slip carries no override; its form comes from the customer's value in the header.
  const Slip slip{header.NDfhID, header.NDfhNTmsmNYosi, -1};
  Conditions conditions;
  if (mode == kSlipMode)
    conditions = BuildPrintConditions(settings_, slip, false, runKind);
  else
    conditions.slip = store_->GetHSijiData(0);
  // Without a print object nothing is printed.
  prints_.Run([&](components::IPrintSetup& engine, components::INUVOOutputImage& image) {
    // For the check list, data 0 of the store holds the slip conditions and data 1 the output
    // settings, the same part OnCheckList reads "s_output" from.
    ado::RecordsetPtr settings = mode == kSlipMode ? conditions.output : store_->GetHSijiData(1);
    Check(image.SetOutputType(mode == kSlipMode ? components::OUTPUT_TYPE_J6360
                                                : components::OUTPUT_TYPE_J6361));
    Check(engine.Prepare(settings.get(), kProgramId, PrepareKind(mode, kind)));
    const bool printed =
        RunOn(engine, image, mode, conditions.slip.get(), FormId(settings_, slip, mode, false));
    if (!printed && mode == kCheckListKind && kind == components::IPrintSetup::kPreview)
      doc->messages().ShowMessage(slipkit::kNothingToPrint, ui::MB_OK | ui::MB_ICONINFORMATION);
    if (printed && PrepareKind(mode, kind) != components::IPrintSetup::kPreview)
      TellWhereItWent(engine);
  });
  return 0;
}

// Steps 6 and 7 of a run: the form's rows, the conditions, the image, the print. False when
// there was nothing to print or the clerk broke the print off.
bool SlipPrint::RunOn(components::IPrintSetup& engine, components::INUVOOutputImage& image,
                      int32_t mode, ado::Recordset* conditions, int32_t formId) {
  return slipkit::PrintImage(
      engine, image, formId, mode == kSlipMode ? "売上伝票" : "売上伝票チェックリスト",
      mode == kSlipMode ? slipkit::kSlipConditionType : slipkit::kCheckListConditionType,
      conditions);
}

void SlipPrint::OnCheckList() {
  if (store_->OpenDlgHSiji(&c_.form, nuvclient::CNuvoHSijiIo::kModal) != 1)
    return;
  int32_t kind = 0;
  store_->GetSijiItemlong(1, "s_output", &kind);
  // Checked here because the preview branch below does not go through RunPrint, which has its own
  // check.
  if (Running())
    return;
  if (kind == components::IPrintSetup::kPreview)
    c_.printPreview();
  else if (kind == 2 || kind == 5 || kind == 7 || kind == 8)
    RunPrint(kind, kCheckListKind);
}

bool SlipPrint::PreparePreview() {
  PrintCalls* doc = c_.doc;
  // The nothing-to-print callback below uses doc without a check, so a missing document must end
  // here.
  if (doc == nullptr)
    return false;
  // Titled as the check list it shows, as its print is.
  return prints_.PreparePreview(
      *store_,
      {kProgramId, kCheckListForm, "売上伝票チェックリスト", slipkit::kCheckListConditionType},
      [](components::INUVOOutputImage& image) {
        Check(image.SetOutputType(components::OUTPUT_TYPE_J6361));
      },
      [&] {
        doc->messages().ShowMessage(slipkit::kNothingToPrint, ui::MB_OK | ui::MB_ICONINFORMATION);
      });
}

bool SlipPrint::PreviewPage(ui::CDC& dc, int32_t page) {
  return prints_.PreviewPage(dc, page);
}

void SlipPrint::EndPreview() {
  prints_.EndPreview();
}

void SlipPrint::PrintRegistered(int32_t id, int16_t formOverride) {
  const DeliveryNoteSettings settings = CurrentSettings();
  if (id < 1)
    return;
  // The same form value fills both places, so the customer's form is not looked up for a slip that
  // has just been registered.
  const Slip slip{id, formOverride, formOverride};
  const Conditions conditions = BuildPrintConditions(settings, slip, true, settings.output);
  slipkit::RunOnOwnEngine<components::INUVOOutputImage>(
      prints_.tell(), [&](components::IPrintSetup& engine, components::INUVOOutputImage& image) {
        Check(image.SetOutputType(components::OUTPUT_TYPE_J6360));
        Check(engine.Prepare(conditions.output.get(), kProgramId,
                             RegisteredPrepareKind(settings.output)));
        if (RunOn(engine, image, kSlipMode, conditions.slip.get(),
                  FormId(settings, slip, 1, true)) &&
            RegisteredPrepareKind(settings.output) != components::IPrintSetup::kPreview)
          TellWhereItWent(engine);
      });
}

void SlipPrint::OnFilePageSetup() {
  prints_.PageSetup(kProgramId);
}

int32_t SlipPrint::OnCloseRequest() {
  PrintCalls* doc = c_.doc;
  if (!Running()) {
    // Even with no print running, the screen may close only after the document's registration
    // thread has been waited for.
    if (doc != nullptr)
      doc->WaitRegistThread();
    return 0;
  }
  // Without a document nobody can be asked, so the screen stays open, just as when the clerk
  // answers anything but yes.
  if (doc == nullptr || doc->messages().ShowMessage(
                            kAskAbortAndClose, ui::MB_YESNO | ui::MB_ICONQUESTION) != ui::IDYES)
    return 1;
  // A failed abort is reported but does not end the close: the thread below still waits for the
  // print to finish by itself.
  if (com::FAILED(prints_.engine()->Abort()))
    ReportFailure(com::ComError(com::E_FAIL, "印刷を中止できませんでした。"));
  doc->WaitRegistThread();
  // The clerk said to close: the close once the print let go asks nothing more.
  c_.flags.closingItself = true;
  // The thread stays joinable until the destructor joins it, even after it has posted, so a second
  // close request starts no second wait.
  if (closeWait_.joinable())
    return 1;  // already waiting
  // The frame and the host value are fetched here and copied into the thread, which then need not
  // touch the form or its flags.
  ui::CWnd* host = c_.form.GetTopLevelFrame();
  const auto hostValue = static_cast<ui::LPARAM>(c_.flags.hostValue);
  closeWait_ = std::thread([this, host, hostValue] {
    while (Running() && !stopping_)
      win::Sleep(kPollMilliseconds);
    // PostMessage returns before the message is handled, so the text its pointer names must
    // outlive this thread; hence static.
    static const std::u16string kId = kProgramIdWide;
    if (!stopping_ && host != nullptr)
      host->PostMessage(ui::kMsgMayClose, reinterpret_cast<ui::WPARAM>(kId.c_str()), hostValue);
  });
  return 1;
}

void SlipPrint::TellWhereItWent(components::IPrintSetup& engine) const {
  slipkit::TellWhereItWent(c_.notice, engine);
}

void SlipPrint::ReportFailure(const com::ComError& error) const {
  if (PrintCalls* doc = c_.doc)
    doc->messages().ShowComError(error);
}

}  // namespace j6360
