// A dialog. DoModal shows it modally and answers how it ended; Create makes it modeless (a
// child page when its parent is a window). The dialog makes its controls in OnCreateControls
// (in place of the dialog template), then OnInitDialog shows the members (UpdateData(false)).
// OK (IDOK: the default button, Enter) runs OnOK, which reads the members back and ends with
// IDOK; cancel (IDCANCEL, Escape, closing the window) runs OnCancel. After DoModal the window is
// gone and the members hold what was read.
#pragma once

#include <cstdint>

#include "platform/ui/Wnd.h"

namespace ui {

class CDialog : public CWnd {
 public:
  explicit CDialog(UINT templateId = 0, CWnd* parent = nullptr)
      : templateId_(templateId), owner_(parent) {}
  ~CDialog() override;

  // IDOK, IDCANCEL or what EndDialog was given; -1 when it could not be shown.
  virtual int32_t DoModal();
  // A modeless dialog (a child page inside `parent` when given).
  bool Create(UINT templateId, CWnd* parent = nullptr);
  // A modeless dialog window of its own owned by the window of `owner`: it stays above that
  // window and takes the keyboard even while that window is a modal dialog.
  bool CreateOwned(UINT templateId, CWnd* owner);
  void EndDialog(int32_t result);

  virtual bool OnInitDialog();
  virtual void OnOK();
  virtual void OnCancel();

  UINT templateId() const { return templateId_; }
  // `rect` from dialog units (the unit of the dialog templates' sizes, after the dialog's font)
  // into pixels.
  void MapDialogRect(CRect* rect) const;
  // The dialog's size in pixels; 0 leaves it to the layout.
  void SetDialogSize(int32_t width, int32_t height);
  bool IsModal() const { return modal_; }
  // The window that owns the dialog (the one given at construction or to Create).
  CWnd* GetOwner() const { return owner_; }

 protected:
  void SetTemplateId(UINT templateId) { templateId_ = templateId; }
  // Makes the dialog's controls; runs each time the window is made.
  virtual void OnCreateControls();
  bool OnCommandMessage(WPARAM wParam, LPARAM lParam) override;

 private:
  bool MakeWindow(QWidget* parentWidget, CWnd* parent, bool child);

  UINT templateId_;
  CWnd* owner_;
  int32_t result_ = IDCANCEL;
  bool modal_ = false;
  int32_t width_ = 0;
  int32_t height_ = 0;
};

}  // namespace ui
