// The approval and deletion commands of the order form. Approval of a stored, unchanged slip and
// its withdrawal go to the order server at once, in the caller's name (the server checks the
// right again); a new or changed slip is registered and approved by the registration worker.
// A slip is deleted only when none of its lines has been carried on, and after the clerk agrees.
#pragma once

#include <cstdint>
#include <functional>

namespace j5240 {

class CJ5240Doc;
struct ViewState;

class SlipCommands {
 public:
  // A line already shipped (received) or completed; the deletion question; the server refused.
  static constexpr int32_t kLineCarriedOrder = 2945, kLineCarriedPurchase = 2946;
  static constexpr int32_t kDeleteQuestion = 1818, kDeleteFailed = 427;

  struct Context {
    CJ5240Doc& doc;
    ViewState& state;
    // The registration run (1 when the slip was queued).
    std::function<int()> registerSlip;
    // The header item being typed taken into the slip and checked; false keeps the input there.
    std::function<bool()> commitAndCheck;
    // Slip `id` read again from the server and shown with its stamp.
    std::function<void(int32_t id)> reloadSlip;
    // The form emptied for a new slip.
    std::function<void()> resetForNewSlip;
    // After stored slip `id` was deleted from a search or paging: the slip beside it.
    std::function<void(int32_t id)> moveOnFrom;
    // The keyboard to the register button, out of the item being typed.
    std::function<void()> focusRegisterButton;
    // The keyboard after a slip came onto the form: to the end of the search (a slip that may not
    // change there), else to the slip date.
    std::function<void(bool toEndOfSearch)> focusAfterLoad;
  };

  explicit SlipCommands(Context context) : c_(std::move(context)) {}

  // Approves the slip on the form, or withdraws the approval of an approved one.
  void OnApprove();
  // 1 when the slip was deleted.
  int OnDeleteSlip();

 private:
  Context c_;
};

}  // namespace j5240
