/*
 * Turns one control entry into a live child window: the kind picks the class and style, and the
 * entry's id becomes the window's id, by which the form finds it later. Labels, captions, buttons,
 * group boxes and check boxes are given the entry's text; for the other kinds the text is ignored.
 * The caller owns the returned object and has to keep it as long as the window is in use.
 */
#include "client/slipkit/FormControl.h"

#include "client/common/NuvButton.h"
#include "client/common/NuvDateTimeCtrl.h"
#include "client/common/NuvEdit.h"
#include "client/common/NuvTbl2.h"
#include "client/common/StaticCaption.h"
#include "client/common/StaticEx.h"
#include "platform/ui/Button.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Static.h"

namespace slipkit {

std::unique_ptr<ui::CWnd> MakeFormControl(const ControlEntry& control, ui::CWnd* parent) {
  const ui::CRect none{};
  switch (control.kind) {
    case ControlKind::kStatic: {
      auto c = std::make_unique<ui::CStatic>();
      c->Create(control.text, ui::SS_LEFT, none, parent, control.id);
      return c;
    }
    case ControlKind::kCaption: {
      auto c = std::make_unique<nuvclient::CStaticCaption>();
      c->Create(control.text, ui::SS_LEFT, none, parent, control.id);
      return c;
    }
    case ControlKind::kField: {
      // Header fields are never typed into: a click enters them with the floating editor.
      auto c = std::make_unique<nuvclient::CStaticEx>();
      c->Create(ui::ES_READONLY, none, parent, control.id);
      return c;
    }
    case ControlKind::kDate: {
      auto c = std::make_unique<nuvclient::CNuvDateTimeCtrl>();
      c->Create("", 0, none, parent, control.id);
      return c;
    }
    case ControlKind::kButton: {
      auto c = std::make_unique<nuvclient::CNuvButton>();
      c->Create(control.text, 0, none, parent, control.id);
      return c;
    }
    case ControlKind::kGrid: {
      auto c = std::make_unique<nuvclient::CNuvTbl2>();
      c->Create("", 0, none, parent, control.id);
      return c;
    }
    // In Windows a group box is a style of the button class, so it is made as a CButton although
    // it cannot be pressed.
    case ControlKind::kGroup: {
      auto c = std::make_unique<ui::CButton>();
      c->Create(control.text, ui::BS_GROUPBOX, none, parent, control.id);
      return c;
    }
    case ControlKind::kCheck: {
      auto c = std::make_unique<ui::CButton>();
      // The automatic style flips the check mark itself on a click, so no click handler has to set
      // it.
      c->Create(control.text, ui::BS_AUTOCHECKBOX, none, parent, control.id);
      return c;
    }
    case ControlKind::kCombo: {
      auto c = std::make_unique<ui::CComboBox>();
      // This style lets the clerk choose from the list but not type a text of their own.
      c->Create(ui::CBS_DROPDOWNLIST, none, parent, control.id);
      return c;
    }
    case ControlKind::kEdit: {
      auto c = std::make_unique<nuvclient::CNuvEdit>();
      c->Create("", 0, none, parent, control.id);
      return c;
    }
  }
  // Reached only by a value that is no enumerator, since each kind returns from its own case. A
  // new kind needs a case above, or its control comes back null.
  return nullptr;
}

}  // namespace slipkit
