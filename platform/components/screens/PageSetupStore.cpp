#include "platform/components/screens/PageSetupStore.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

#include "platform/ui/Printing.h"
#include "platform/win/Clock.h"
#include "platform/win/Folders.h"
#include "platform/win/NewFile.h"
#include "platform/win/Profile.h"
#include "platform/win/SiteFiles.h"

namespace components {
namespace {

constexpr char kProfile[] = "NUVO.CFG";
constexpr size_t kMaxProgramId = 16;

std::string Section(const std::string& programId) {
  return "PRINT_" + programId;
}

bool KnownPaper(std::string_view paper) {
  for (const char* known : {"A3", "A4", "A5", "B4", "B5", "Letter", "Legal"}) {
    if (paper == known)
      return true;
  }
  return false;
}

}  // namespace

bool PageSetupStore::IsValidProgramId(std::string_view programId) {
  if (programId.empty() || programId.size() > kMaxProgramId)
    return false;
  for (const char c : programId) {
    const bool ok = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                    c == '_' || c == '-';
    if (!ok)
      return false;
  }
  return true;
}

ui::PrintSettings PageSetupStore::Load(const std::string& programId) {
  return Kept(programId).value_or(ui::PrintSettings{});
}

std::optional<ui::PrintSettings> PageSetupStore::Kept(const std::string& programId) {
  // Save writes both keys, so a section without its paper was never kept.
  const std::string paper = win::GetPrivateProfileString(Section(programId), "Paper", "", kProfile);
  if (paper.empty())
    return std::nullopt;
  ui::PrintSettings settings;
  settings.paper = KnownPaper(paper) ? paper : "A4";
  settings.landscape = win::GetPrivateProfileInt(Section(programId), "Landscape", 0, kProfile) != 0;
  return settings;
}

void PageSetupStore::Save(const std::string& programId, const ui::PrintSettings& settings) {
  win::WritePrivateProfileString(Section(programId), "Paper",
                                 KnownPaper(settings.paper) ? settings.paper : "A4", kProfile);
  win::WritePrivateProfileString(Section(programId), "Landscape", settings.landscape ? "1" : "0",
                                 kProfile);
}

namespace {

std::filesystem::path OutputFolder(bool preview) {
  namespace fs = std::filesystem;
  const fs::path folder = preview ? fs::path(win::TempFolder())
                                  : fs::path(win::DocumentsFolder()) / "Nuv" / "NUVO" / "Print";
  // Every clerk of a group's site prints into it, whoever made it first.
  win::MakeSiteFolders(folder.string());
  return folder;
}

std::string OutputBase(const std::string& programId) {
  const win::LocalTime now = win::Now();
  char stamp[32];
  std::snprintf(stamp, sizeof stamp, "%04d%02d%02d-%02d%02d%02d", now.year, now.month, now.day,
                now.hour, now.minute, now.second);
  return programId + "-" + stamp;
}

}  // namespace

std::string PageSetupStore::NewOutputFile(const std::string& programId, bool preview) {
  // The name is taken by creating the file anew, so two runs in the same second, on two threads
  // or in two processes, never print into one file, and a link planted at a name is passed by.
  return win::ReserveNewFile(OutputFolder(preview).string(), OutputBase(programId), ".pdf", 0600);
}

std::string PageSetupStore::OfferedOutputFile(const std::string& programId) {
  return ui::FreeFileName(OutputFolder(false).string(), OutputBase(programId), ".pdf");
}

}  // namespace components
