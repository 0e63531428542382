/*
 * Answers what the screens ask about the user and the installation. Each call reads its value anew
 * through the registry or profile functions and falls back to a default worked out here, so the
 * login user is the one thing kept between calls, behind a mutex. OpenHelp builds on HelpFile: an
 * empty path from the search turns into a message box instead of an opened document.
 */
#include "platform/ui/UserProfile.h"

#include <charconv>
#include <cstdio>
#include <filesystem>
#include <mutex>
#include <optional>

#include "platform/classes/ClassRegistry.h"
#include "platform/ui/Interaction.h"
#include "platform/ui/UiFont.h"
#include "platform/win/Folders.h"
#include "platform/win/Profile.h"
#include "platform/win/Registry.h"

namespace ui {
namespace {

constexpr char kProfileFile[] = "NUVO.CFG";
constexpr char kDesign[] = "DESIGN";
constexpr char kClientKey[] = "SOFTWARE\\Nuv\\NUVO\\CLIENT";
constexpr const char* kHelpExtensions[] = {".html", ".pdf", ".txt"};

std::mutex loginMutex;  // guards loginUser
std::optional<std::string> loginUser;

const char kAnchor = 0;  // an address inside this library

struct DefaultColor {
  int32_t id;
  COLORREF color;
};
// An id without a row here starts as black in Color.
constexpr DefaultColor kDefaultColors[] = {
    {0, RGB(0, 0, 0)},        {1, RGB(255, 255, 255)},  {2, RGB(0, 0, 0)},
    {3, RGB(255, 255, 255)},  {4, RGB(255, 255, 255)},  {7, RGB(255, 255, 255)},
    {8, RGB(239, 239, 239)},  {9, RGB(0, 64, 128)},     {10, RGB(236, 236, 236)},
    {11, RGB(192, 0, 0)},     {12, RGB(204, 232, 255)}, {15, RGB(204, 0, 0)},
    {20, RGB(0, 0, 160)},     {21, RGB(0, 112, 0)},     {22, RGB(160, 0, 0)},
    {36, RGB(255, 236, 200)},
};

}  // namespace

std::string UserProfile::LoginUserId() {
  {
    // The lock covers only the copy and is released before the account is looked up. A user id
    // that was set wins even when it is an empty string, since the optional then holds a value.
    std::lock_guard lock(loginMutex);
    if (loginUser)
      return *loginUser;
  }
  return win::LoginAccountName();
}

void UserProfile::SetLoginUserId(std::string userId) {
  std::lock_guard lock(loginMutex);
  loginUser = std::move(userId);
}

std::string UserProfile::LibraryFolder() {
  // A value that is present but empty counts as absent.
  if (auto folder =
          win::Registry::GetString(win::RegistryRoot::LocalMachine, kClientKey, "LibraryFolder");
      folder && !folder->empty())
    return *folder;
  const std::string path = com::ModulePathOf(&kAnchor);
  return std::filesystem::path(path).parent_path().string();
}

LOGFONT UserProfile::ScreenFont() {
  // UiFontFamily() runs on each call, even when the profile names a face, so the application must
  // exist by then.
  LOGFONT lf;
  lf.lfFaceName = win::GetPrivateProfileString(kDesign, "FontFace", UiFontFamily(), kProfileFile);
  lf.lfHeight = win::GetPrivateProfileInt(kDesign, "FontHeight", -12, kProfileFile);
  lf.lfWeight = win::GetPrivateProfileInt(kDesign, "FontWeight", FW_NORMAL, kProfileFile);
  return lf;
}

COLORREF UserProfile::Color(int32_t colorId) {
  COLORREF color = RGB(0, 0, 0);
  for (const DefaultColor& d : kDefaultColors) {
    if (d.id == colorId)
      color = d.color;
  }
  char key[32];
  std::snprintf(key, sizeof key, "Color%d", colorId);
  // The key is looked up for ids outside the table too, so "Color5" can colour an id that has no
  // default.
  const std::string text = win::GetPrivateProfileString(kDesign, key, "", kProfileFile);
  uint32_t rgb = 0;
  // "004080" parses to 0x004080 and gives RGB(0, 64, 128). "12345G" stops at the G, so `end` falls
  // short and the default stays.
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), rgb, 16);
  // A value that is not six hex digits keeps the default.
  if (text.size() == 6 && ec == std::errc() && end == text.data() + text.size())
    color = RGB(static_cast<uint8_t>(rgb >> 16), static_cast<uint8_t>(rgb >> 8),
                static_cast<uint8_t>(rgb));
  return color;
}

std::string UserProfile::HelpFile(int32_t topic) {
  std::string folder;
  if (auto value =
          win::Registry::GetString(win::RegistryRoot::LocalMachine, kClientKey, "HelpFolder");
      value && !value->empty())
    folder = *value;
  else
    folder = win::JoinPath(win::NuvoHomePath(), "Help");
  // The topic is a number: nothing from outside reaches the path.
  for (const char* extension : kHelpExtensions) {
    // Topic 12 tries 12.html, then 12.pdf, then 12.txt; the first that exists wins.
    const std::string path = win::JoinPath(folder, std::to_string(topic) + extension);
    // With the error code a folder that cannot be read counts as having no file, where the other
    // overload would throw.
    std::error_code error;
    if (std::filesystem::is_regular_file(path, error))
      return path;
  }
  return {};
}

void UserProfile::OpenHelp(HWND owner, int32_t topic) {
  if (const std::string path = HelpFile(topic); !path.empty()) {
    CurrentInteraction().OpenDocument(path);
    return;
  }
  MessageBoxRequest request;
  request.owner = owner;
  request.text = "ヘルプ（トピック " + std::to_string(topic) + "）はこのサイトにありません。";
  request.caption = "ヘルプ";
  request.type = MB_OK | MB_ICONINFORMATION;
  ShowMessageBox(request);
}

}  // namespace ui
