// The prints of the shipment slip screen: the shown slip as a delivery note (print command), the
// slip just registered when the clerk's settings ask for a note at each registration, the check
// list of the slips the stored print instructions select (the host's print and preview
// commands), and the printer setup. The screen draws nothing itself: the print output object
// builds the pages from the stored slips, and the print engine pages and prints them by the
// forms of the site.
//
// Each print builds its own condition records (slipkit::BuildPrintConditions), so a print
// after a background registration never writes those of a print of the form. Every method runs
// on the user-interface thread: the document posts the print after a registration there.
#pragma once

#include <cstdint>
#include <functional>

#include "client/common/DeliveryNoteSettings.h"
#include "client/common/NuvoHSijiIo.h"
#include "client/slipkit/FormPrints.h"
#include "client/slipkit/SlipPieces.h"
#include "platform/components/interfaces/PrintInterfaces.h"

namespace com {
class ComError;
}
namespace ui {
class CDC;
}  // namespace ui

namespace slipkit {
class PaneNotice;
class ScreenMessages;
}  // namespace slipkit

namespace j9460 {

class ShipmentSlip;

class SlipPrint {
 public:
  static constexpr char kSlipTitle[] = "販売出荷伝票";
  static constexpr char kCheckListTitle[] = "販売出荷伝票チェックリスト";

  struct Context : slipkit::SlipPieces<ShipmentSlip> {
    // The output the prints go to (the document keeps it; a print's settings change it).
    int32_t& outputSetting;
    // The screen's stored print instructions read again (the document's).
    std::function<void()> loadPrintSettings;
    slipkit::PaneNotice& notice;  // told where a print went, held over the hints
  };

  explicit SlipPrint(Context context);
  ~SlipPrint();
  SlipPrint(const SlipPrint&) = delete;
  SlipPrint& operator=(const SlipPrint&) = delete;

  // The area's delivery-note keys of the screen, with the screen's own defaults.
  static nuvclient::DeliveryNoteSettings PrintSettings();

  // The print command: the shown slip (its NSykhID and customer form) as a delivery note.
  // Nothing while a print of the form runs.
  void OnFilePrint();
  // The host's print command: the check list on the printer the clerk places.
  void PrintCheckList();
  // The slip `id` just registered, with the customer form `noteStyle` it was registered with,
  // printed by an engine and an output object of its own; nothing for an id below 1.
  void PrintRegistered(int32_t id, int16_t noteStyle);
  // Printer setup (57606) of the screen's prints; a missing engine is told as E_POINTER.
  void OnFilePageSetup();

  // The framework's preview of the check list: prepared (true) or message 1795 or the failure
  // shown (false); each page drawn (true while pages follow); the run ended.
  bool PreparePreview();
  bool PreviewPage(ui::CDC& dc, int32_t page);
  void EndPreview();

  bool Running() const { return prints_.Running(); }

 private:
  // One delivery note or check list on the form's engine.
  void RunPrint(int32_t type, bool slipPrint);
  void ReportFailure(const com::ComError& error) const;

  Context c_;
  // The screen's stored print instructions: kind 0 the check list's conditions, kind 1 its
  // output settings.
  nuvclient::CNuvoHSijiIo store_{"J9460"};
  slipkit::FormPrints<components::IOutputProgramImage> prints_;
};

}  // namespace j9460
