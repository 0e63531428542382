/*
 * Turns a static control into a clickable link and keeps its font, colours and size in step with
 * its state. PreSubclassWindow does the whole set-up and needs an existing window; the setters
 * store their value first and touch the window only when there is one. OnClicked hands the address
 * to the current UrlOpener and turns the result code into the visited colour or a message box.
 */
#include "tools/utilities/HyperLink.h"

#include "platform/ui/Dc.h"
#include "platform/ui/Interaction.h"
#include "platform/ui/SysColors.h"
#include "tools/utilities/UrlOpener.h"

namespace nuvver {
namespace {

constexpr const char* kCaption = "NuvVer";

}  // namespace

void CHyperLink::PreSubclassWindow() {
  ModifyStyle(0, ui::SS_NOTIFY);
  // An address set beforehand wins over the text, so a caption such as "Home" can stand for a
  // different address; the text becomes the address only when none was given.
  if (address_.empty())
    address_ = GetWindowText();
  if (GetWindowText().empty())
    SetWindowText(address_);
  ApplyFont();
  ApplyColours();
  FitToText();
  SetWindowCursor(ui::IDC_HAND);
  toolTip_.Create(this);
  toolTip_.AddTool(this, address_);
}

void CHyperLink::SetAddress(const std::string& address) {
  address_ = address;
  if (IsWindow()) {
    FitToText();
    toolTip_.UpdateTipText(address_, this);
  }
}

void CHyperLink::SetUnderlined(bool underlined) {
  underlined_ = underlined;
  if (IsWindow())
    ApplyFont();
}

void CHyperLink::SetVisitedState(bool visited) {
  visited_ = visited;
  if (IsWindow())
    ApplyColours();
}

void CHyperLink::ApplyFont() {
  // Starts from the font in use and changes the underline alone, so face and height set by the
  // owner survive.
  ui::LOGFONT lf = GetFont().logFont();
  lf.lfUnderline = underlined_ ? 1 : 0;
  ui::CFont font;
  font.CreateFontIndirect(lf);
  SetFont(font);
}

void CHyperLink::ApplyColours() {
  SetColors(TextColour(), ui::GetSysColor(ui::COLOR_BTNFACE));
  Invalidate();
}

void CHyperLink::FitToText() {
  if (!fitToText_ || !IsWindow())
    return;
  ui::CClientDC dc(this);
  dc.SelectObject(GetFont());
  const ui::CSize size = dc.GetTextExtent(GetWindowText());
  ui::CRect rect;
  GetWindowRect(&rect);
  // GetWindowRect gives screen coordinates, while MoveWindow places a child in its parent's client
  // area; without the conversion the link would jump.
  if (GetParent() != nullptr)
    GetParent()->ScreenToClient(&rect);
  MoveWindow(rect.left, rect.top, size.cx, size.cy);
}

void CHyperLink::OnClicked() {
  const int32_t result = CurrentUrlOpener().Open(address_);
  // Runs on failure too, so a link already shown as visited returns to the plain link colour when
  // a later click fails.
  SetVisitedState(result > 32);
  if (result <= 32) {
    ui::MessageBoxRequest request;
    request.owner = GetParent() != nullptr ? GetParent()->GetSafeHwnd() : ui::HWND{};
    request.text = "Unable to open hyperlink:\n\n" + OpenErrorText(result);
    request.caption = kCaption;
    request.type = ui::MB_OK | ui::MB_ICONEXCLAMATION;
    ui::ShowMessageBox(request);
  }
}

std::string CHyperLink::OpenErrorText(int32_t code) {
  switch (code) {
    case 0:
      return "The operating system is out\nof memory or resources.";
    case 2:
      return "The specified file was not found.";
    case 3:
      return "The specified path was not found.";
    case 5:
      return "The operating system denied\naccess to the specified file.";
    case 8:
      return "There was not enough memory to complete the operation.";
    case 11:
      return "The .EXE file is invalid\n(non-Win32 .EXE or error in .EXE image).";
    case 26:
      return "A sharing violation occurred. ";
    case 27:
      return "The filename association is\nincomplete or invalid.";
    case 28:
      return "The DDE transaction could not\nbe completed because the request timed out.";
    case 29:
      return "The DDE transaction failed.";
    case 30:
      return "The DDE transaction could not\nbe completed because other DDE transactions\nwere "
             "being processed.";
    case 31:
      return "There is no application associated\nwith the given filename extension.";
    case 32:
      return "The specified dynamic-link library was not found.";
    // Codes without a text of their own keep their number: 4 gives "Unknown Error (4) occurred."
    default:
      return "Unknown Error (" + std::to_string(code) + ") occurred.";
  }
}

}  // namespace nuvver
