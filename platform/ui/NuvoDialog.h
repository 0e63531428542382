// The maker's dialog base, from which the dialogs of the slip screens derive. Over a dialog
// (Dialog.h) it gives them:
//
// - their font: the caller hands it with the template id and the status line's id in a
//   CDlgFontInfo before DoModal (SetDlgFontInfo); the dialog and every control in it take the
//   font when the window is made, and the dialogs lay themselves out in units of "Ｗ" measured
//   in it (GetCharCell) or in dialog units (MapDialogRect);
// - a status line: the control of the status id (the base makes a sunken one along the bottom
//   when the dialog makes none of that id; a dialog that does not want it moves it out of
//   sight); SetStatusWindowText shows a text in it;
// - context help: F1 sends the dialog WM_HELP for the control with the focus (OnHelpInfo, or a
//   WM_HELP handler of the message map); ShowContextHelp shows a text by a control until the
//   next key or click;
// - key navigation: Enter on a check box, radio button or list moves on as Tab does, and on
//   edit fields and combo boxes too when the font information asks (enterAsTab); a key that
//   moves the focus from a standard control (Tab, the moving Enter, the arrows on buttons) is
//   first reported to the dialog as message 1124 (NUVM_KEYNAVIGATE: wParam the control's
//   window, lParam MAKELPARAM(1 with Shift else 0, the key)); a non-zero answer spends the
//   key. The maker's controls report their keys with the same message themselves
//   (MakerControls.h);
// - the screen's program id, a text of up to 7 characters, which the caller sets.
//
// A dialog that overrides OnInitDialog or PreTranslateMessage calls the base's.
// User-interface thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/ui/Dialog.h"
#include "platform/ui/Gdi.h"

namespace ui {

class CStatic;
class ContextHelpPopup;

// The font information of a dialog, in the order the screens give it.
struct CDlgFontInfo {
  UINT dialogId = 0;       // the dialog's template id
  CFont font;              // the font it lays itself out in (the default GUI font when not made)
  int32_t reserved = 1;    // 1 at every call
  int32_t statusId = 0;    // the control id of the status line; 0 for none
  int32_t reserved2 = 0;   // 0 at every call
  int32_t enterAsTab = 0;  // not 0: Enter on edit fields and combo boxes moves on as Tab does
};

class CNUVODialog : public CDialog {
 public:
  explicit CNUVODialog(UINT templateId = 0, CWnd* parent = nullptr);
  ~CNUVODialog() override;

  // Before DoModal or Create; the template id becomes the dialog's.
  void SetDlgFontInfo(const CDlgFontInfo& info);
  const CDlgFontInfo& GetDlgFontInfo() const { return fontInfo_; }

  // The screen's program id; longer texts keep their first 7 characters.
  void SetProgramId(std::string_view programId);
  const std::string& GetProgramId() const { return programId_; }

  void SetStatusWindowText(std::string_view text);
  std::string GetStatusWindowText() const;

  // Shows `text` in a popup below `window` (a control of the dialog, or the dialog) until the
  // next key or click; an empty text hides the popup.
  void ShowContextHelp(std::string_view text, CWnd* window);
  // The help shown now; "" when none.
  std::string GetContextHelpText() const;

  // The width and height of the full-width letter "Ｗ" in the dialog's font.
  CSize GetCharCell() const;

  bool OnInitDialog() override;
  bool PreTranslateMessage(MSG* msg) override;

 protected:
  // WM_HELP: F1 on a control (info->iContextType HELPINFO_WINDOW, the control's id and window).
  // The base does nothing and answers false.
  virtual bool OnHelpInfo(HELPINFO* info);
  void OnSize(UINT type, int32_t cx, int32_t cy) override;

 private:
  void ApplyFont();
  void MakeStatusLine();
  void PlaceStatusLine();
  bool AsksHelp(const MSG& msg);
  void RewriteEnter(MSG& msg) const;
  bool ReportFocusMove(const MSG& msg);

  CDlgFontInfo fontInfo_;
  std::string programId_;
  std::unique_ptr<CStatic> statusLine_;  // made by the base; null when the dialog made its own
  std::unique_ptr<ContextHelpPopup> help_;
};

}  // namespace ui
