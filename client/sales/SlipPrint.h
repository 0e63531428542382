// The prints of the sales slip screen: the shown slip as a delivery note (print command), the
// slip just registered when the clerk's settings ask for a note each time, and the check list
// of slips; and the page setup. The screen draws nothing itself: the print output object
// builds the pages from the stored slips, and the print engine pages and prints them.
//
// A run of the form (the print command, the check list) holds the print output object until
// it ends; a close request meanwhile asks the clerk, breaks the run off and lets the screen
// close only once the object is released (a waiting thread polls on the process clock).
//
// User-interface thread, but for the close wait.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <thread>

#include "client/common/DeliveryNoteSettings.h"
#include "client/slipkit/FormPrints.h"
#include "client/slipkit/FormTypes.h"
#include "platform/ado/Recordset.h"
#include "platform/components/interfaces/PrintInterfaces.h"

namespace nuvclient {
class CNuvoHSijiIo;
}
namespace ui {
class CDC;
}

namespace slipkit {
class PaneNotice;
}

namespace j6360 {

class PrintCalls;
struct FormFlags;

class SlipPrint {
 public:
  static constexpr int32_t kSlipType = 1038;
  static constexpr int32_t kCheckListType = 1044;
  static constexpr int32_t kCheckListForm = 2901;
  static constexpr int32_t kPollMilliseconds = 500;

  // What the print uses of the form: the window (the parent of its dialogs, the frame it tells),
  // the form's flags, the document (null without one) and the framework's print preview.
  struct Context {
    ui::CWnd& form;
    FormFlags& flags;
    PrintCalls* doc;
    slipkit::PaneNotice& notice;  // told where a print went, held over the hints
    std::function<void()> printPreview;
  };

  explicit SlipPrint(Context context);
  ~SlipPrint();
  SlipPrint(const SlipPrint&) = delete;
  SlipPrint& operator=(const SlipPrint&) = delete;

  // The slip the print builds its conditions for.
  struct Slip {
    int32_t id = 0;
    int16_t customerForm = 0;   // the customer's delivery-note form
    int16_t formOverride = -1;  // the registered slip's form, -1 none
  };
  // The output settings and the slip conditions, from the area's delivery-note settings.
  struct Conditions {
    ado::RecordsetPtr output;
    ado::RecordsetPtr slip;
  };
  static Conditions BuildPrintConditions(const nuvclient::DeliveryNoteSettings& settings,
                                         const Slip& slip, bool afterRegist, int32_t runKind);
  // The area's delivery-note keys as a print reads them, with the print's own defaults.
  static nuvclient::DeliveryNoteSettings PrintSettings();
  // The output kinds: the print command's, the run's (its conditions' "s_output"), the one the
  // engine is prepared with, and the one of the print after a registration.
  static int32_t PrintCommandKind(int32_t setting);
  static int32_t RunKind(int32_t setting, int32_t kind);
  static int32_t PrepareKind(int32_t mode, int32_t kind);
  static int32_t RegisteredPrepareKind(int32_t setting);
  // The form index and the form id the print asks the engine for (2901 for the check list).
  static int32_t FormIndex(const nuvclient::DeliveryNoteSettings& settings, const Slip& slip,
                           bool useOverride);
  static int32_t FormId(const nuvclient::DeliveryNoteSettings& settings, const Slip& slip,
                        int32_t mode, bool useOverride);

  // The print command: the shown slip as a delivery note.
  void OnFilePrint();
  // One run on the form's engine: mode 1 the shown slip, 0 the check list, on output kind
  // `kind`.
  int32_t RunPrint(int32_t kind, int32_t mode);
  // The check-list command: the condition dialog, then the list on the output it names.
  void OnCheckList();
  // The framework's preview of the check list: the run prepared and its image made (true),
  // else message 1795 or the failure shown (false); then each page drawn onto the preview's
  // context (true while pages follow), and the run ended.
  bool PreparePreview();
  bool PreviewPage(ui::CDC& dc, int32_t page);
  void EndPreview();
  // The slip `id` just registered, printed with an engine of its own when the settings ask for
  // a note each time. Called on the user-interface thread (the worker posts it).
  void PrintRegistered(int32_t id, int16_t formOverride);
  void OnFilePageSetup();
  // The host's close request: 0 the screen may close now, 1 it stays (the clerk said no, or it
  // closes itself once the running print let go).
  int32_t OnCloseRequest();

  // Re-reads the settings (at start and after the settings dialog), the document its
  // delivery-note keys with them; each print reads the form keys again and takes the output
  // kind the document keeps.
  void ReloadSettings();
  bool Running() const { return prints_.Running(); }
  nuvclient::CNuvoHSijiIo& conditionStore() { return *store_; }
  components::IPrintSetup* engine() const { return prints_.engine(); }

 private:
  bool RunOn(components::IPrintSetup& engine, components::INUVOOutputImage& image, int32_t mode,
             ado::Recordset* conditions, int32_t formId);
  void ReportFailure(const com::ComError& error) const;
  // A print goes into a file: the status pane says which, without a window that would take the
  // keys of a clerk typing the next slip meanwhile.
  void TellWhereItWent(components::IPrintSetup& engine) const;
  nuvclient::DeliveryNoteSettings CurrentSettings() const;

  Context c_;
  nuvclient::DeliveryNoteSettings settings_;
  std::unique_ptr<nuvclient::CNuvoHSijiIo> store_;
  slipkit::FormPrints<components::INUVOOutputImage> prints_;
  std::atomic<bool> stopping_{false};
  std::thread closeWait_;
};

}  // namespace j6360
