// The message boxes of one slip screen: its caption, the window that owns its boxes while the
// form stands, and the boxes of a message number, of a text and of a failed call. The screen's
// parts take this in place of the document when all they need of it is to tell the clerk.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "platform/com/HResult.h"
#include "platform/ui/Messages.h"
#include "platform/ui/Types.h"

namespace slipkit {

// The types of the boxes the slip screens warn and inform the clerk with.
inline constexpr uint32_t kWarningBox = ui::MB_OK | ui::MB_ICONEXCLAMATION;
inline constexpr uint32_t kInformationBox = ui::MB_OK | ui::MB_ICONINFORMATION;

class ScreenMessages {
 public:
  // The owner of the boxes now (none: unowned, as before the form stands or once it closes).
  using Owner = std::function<ui::HWND()>;

  ScreenMessages(std::string caption, Owner owner)
      : caption_(std::move(caption)), owner_(std::move(owner)) {}

  const std::string& caption() const { return caption_; }
  void SetCaption(std::string caption) { caption_ = std::move(caption); }
  ui::HWND OwnerWindow() const { return owner_ ? owner_() : ui::HWND{}; }

  // The boxes: the button pressed.
  int32_t ShowMessage(int32_t number, uint32_t type) const;
  int32_t ShowText(std::string_view text, uint32_t type) const;
  // A failed call, as every slip screen shows one; shown even without an owner, never dropped.
  void ShowComError(const com::ComError& error) const;
  // The text of message `number` of the message library.
  static std::string MessageText(int32_t number);

 private:
  std::string caption_;
  Owner owner_;
};

// The boxes a slip document shows for its callers, by the names its screens call them, over its
// message service, which it hands to its parts.
class DocumentBoxes {
 public:
  const ScreenMessages& messages() const { return messages_; }
  int32_t ShowMessage(int32_t number, uint32_t type) const {
    return messages_.ShowMessage(number, type);
  }
  int32_t ShowMessageText(std::string_view text, uint32_t type) const {
    return messages_.ShowText(text, type);
  }
  void ShowComError(const com::ComError& error) const { messages_.ShowComError(error); }

 protected:
  DocumentBoxes(std::string caption, ScreenMessages::Owner owner)
      : messages_(std::move(caption), std::move(owner)) {}
  ~DocumentBoxes() = default;
  void SetCaption(std::string caption) { messages_.SetCaption(std::move(caption)); }

 private:
  ScreenMessages messages_;
};

}  // namespace slipkit
