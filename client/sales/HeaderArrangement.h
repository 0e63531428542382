// What the form shows around a slip besides its fields: the three link number fields arranged
// by the slip's link, the billing state in the status bar, whether the login user may approve
// the slip shown and whether its linked order-received slip and shipment are approved, and where
// the input starts on a new slip.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "client/slipkit/FormTypes.h"

namespace j6360 {

class FormLock;
struct FormFlags;

class HeaderNavigation;
struct HeaderState;

class HeaderArrangement {
 public:
  // What the part uses of the form: the window, the state it reads and the parts and view
  // functions it calls (the view binds them; a part made later is reached through its owner).
  struct Context {
    // The form window: its controls, messages and frame.
    ui::CWnd& form;
    // The form's flags.
    FormFlags& flags;
    // The login user's approval right.
    const bool& rightApprove;
    const std::unique_ptr<FormLock>& formLock;
    // The host asked to close the screen.
    std::function<void()> askHostToClose;
  };

  HeaderArrangement(Context context, HeaderState& state, HeaderNavigation& navigation)
      : c_(std::move(context)), s_(state), nav_(navigation) {}

  // The link fields by the slip's link: all three open when it has none, the linked one with
  // the others covered when it has one, unchanged when it has several.
  void ArrangeLinkFields();
  // The billing state's text in the status bar's third pane.
  void ShowBillingState(int16_t state);
  // The text last given to that pane.
  const std::string& billingState() const { return billingState_; }
  // After a slip is shown: the login user's right to approve it and the approval of the slips
  // it was taken over from; its billing state.
  void NoteShownSlip();
  // A new slip's header as it starts: the arrival date off, the links open, not billed; then
  // the input on the slip class, or past it with the default class when the class is not typed.
  void StartNewSlip();
  // After start-up (message 2350): the input at its first item; without the code lengths of
  // customers, products and employees the host is asked to close the screen.
  void OnStartPosition();

 private:
  void EnterFirstItem();

  Context c_;
  HeaderState& s_;
  HeaderNavigation& nav_;
  std::string billingState_;
};

}  // namespace j6360
