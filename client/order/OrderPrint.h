// The prints of the order screen: the slip check list of the screen's mode (the framework's
// print and preview), the purchase-order form of the shown slip (command 32798) and of the slip
// just registered, and the page setup of the form. The screen draws nothing itself: the print
// output object builds the pages from the stored slips and the print engine prints them by the
// site's forms, into PDF files.
//
// Every method but WaitUntilReleased runs on the user-interface thread; the document posts the
// print after a registration there with the registered slip's id. The image object held by a
// run marks a print as running; it is guarded by a lock, so that the close request's wait
// thread may ask for its release.
#pragma once

#include <cstdint>
#include <functional>
#include <stop_token>
#include <string>

#include "client/common/NuvoHSijiIo.h"
#include "client/slipkit/FormPrints.h"
#include "client/slipkit/PrintConditions.h"
#include "platform/components/interfaces/PrintInterfaces.h"

namespace com {
class ComError;
}
namespace ui {
class CDC;
class CWnd;
}  // namespace ui

namespace slipkit {
class PaneNotice;
class ScreenMessages;
}  // namespace slipkit

namespace j5240 {

struct ScreenMode;
struct OrderFormSettings;

class OrderPrint {
 public:
  static constexpr int32_t kOrderReceivedCheckListFormat = 2401;
  static constexpr int32_t kPurchaseCheckListFormat = 7001;
  static constexpr int32_t kAppliedExtraFormat = 7012;

  struct Context {
    ui::CWnd& form;  // owns the print's dialogs
    const slipkit::ScreenMessages& messages;
    const ScreenMode& mode;
    slipkit::PaneNotice& notice;  // told where a print went, held over the hints
  };

  explicit OrderPrint(Context context);
  ~OrderPrint();
  OrderPrint(const OrderPrint&) = delete;
  OrderPrint& operator=(const OrderPrint&) = delete;

  // The print command: the shown slip (`slipId`, numbered `slipNumber`) as a purchase-order
  // form, to the custom output when the settings say so, else the printer. Nothing while a print
  // runs; a slip not registered (no id or no number) is refused with a message.
  void OnPrintOrderForm(int32_t slipId, int32_t slipNumber);
  // One print of the check list (`orderForm` false, `outputKind` the run's kind) or of the
  // order form of `slipId`. Nothing while a print runs.
  void PrintOutput(int16_t outputKind, bool orderForm, int32_t slipId = 0);
  // The form of slip `id` just registered, by an engine and an image of its own; nothing for
  // an id below 1.
  void PrintRegistered(int32_t id);
  // The checklist command's dialog of stored conditions: the output kind chosen there, 0 when
  // the clerk cancelled or the condition store failed (which ends the command without a message).
  int32_t ChooseCheckListOutput();
  // The checklist's output of kind `kind`: the framework's preview (`preview`), a print (2, 5, 7,
  // 8) or nothing (3, 4, 6 and any other); nothing while a print runs.
  void RunCheckListOutput(int32_t kind, const std::function<void()>& preview);
  // Page setup of the purchase-order form, in both modes; a missing engine is told as
  // E_POINTER.
  void OnFilePageSetup();

  // The framework's preview of the check list: prepared (true) or message 1795 or the failure
  // shown (false); each page drawn (true while pages follow); the run ended.
  bool PreparePreview();
  bool PreviewPage(ui::CDC& dc, int32_t page);
  void EndPreview();

  // Whether a print or preview holds its image object.
  bool Running() const;
  // Blocks the calling thread (never the user-interface thread) until no image is held (true)
  // or `stop` is requested (false).
  bool WaitUntilReleased(std::stop_token stop) const;
  // Breaks the running output off (the close request's Yes). Throws com::ComError.
  void AbortRunning();

  // The two condition records of the order form of `slipId` for the run kind `outputTarget`.
  static slipkit::PrintConditions BuildOrderFormPrintConditions(const OrderFormSettings& settings,
                                                                int32_t slipId,
                                                                int32_t outputTarget);

 private:
  void RunCheckList(int32_t kind);
  void RunOrderForm(int32_t callKind, int32_t slipId);
  std::string programId() const;

  Context c_;
  nuvclient::CNuvoHSijiIo store_;
  slipkit::FormPrints<components::INUVOOutputImage> prints_;
};

}  // namespace j5240
