// The link of the version dialog: a static text in the link colour, underlined, with a hand
// cursor and its address as tool tip; a click opens the address (UrlOpener.h) and shows it in the
// visited colour, or tells why it could not be opened.
#pragma once

#include <cstdint>
#include <string>

#include "platform/ui/Static.h"
#include "platform/ui/ToolTipCtrl.h"

namespace nuvver {

class CHyperLink : public ui::CStatic {
 public:
  static constexpr ui::COLORREF kLinkColour = ui::RGB(0, 0, 238);
  static constexpr ui::COLORREF kVisitedColour = ui::RGB(85, 26, 139);

  // Makes the link over the window made by Create: the notify style, the address taken from the
  // text (or the text from the address), the underlined font, the size of its text, the hand
  // cursor and the tool tip.
  void PreSubclassWindow();
  void SetAddress(const std::string& address);
  const std::string& GetAddress() const { return address_; }
  void SetUnderlined(bool underlined);
  void SetVisitedState(bool visited);
  bool IsVisited() const { return visited_; }
  ui::COLORREF TextColour() const { return visited_ ? kVisitedColour : kLinkColour; }
  // Shrinks the control to its text, keeping its left edge and top.
  void FitToText();
  // The click: opens the address, or shows why not.
  void OnClicked();

  // The message of a failed open for a shell result code.
  static std::string OpenErrorText(int32_t code);

 private:
  void ApplyFont();
  void ApplyColours();

  bool visited_ = false;
  bool underlined_ = true;
  bool fitToText_ = true;
  std::string address_;
  ui::CToolTipCtrl toolTip_;
};

}  // namespace nuvver
