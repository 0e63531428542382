// The page setups of the print engine, one per program id, kept in NUVO.CFG (section
// "PRINT_<program id>": "Paper" A3, A4, A5, B4, B5, Letter or Legal; "Landscape" 0 or 1), and
// the files its runs print into: <Documents>/Nuv/NUVO/Print/<program id>-<date>-<time>.pdf,
// a preview's in the temporary folder. Program ids name files and sections, so only ids of
// letters, digits, "_" and "-" (up to 16) are taken.
//
// Thread-safe (the profile file is read and written whole, under its lock).
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/ui/Interaction.h"

namespace components {

class PageSetupStore {
 public:
  static bool IsValidProgramId(std::string_view programId);
  // A4 portrait until the program's setup was kept. REQUIRES: a valid program id.
  static ui::PrintSettings Load(const std::string& programId);
  // The program's kept setup; nullopt while none was kept. REQUIRES: a valid program id.
  static std::optional<ui::PrintSettings> Kept(const std::string& programId);
  static void Save(const std::string& programId, const ui::PrintSettings& settings);
  // A file no run has written yet, made empty so that no other run takes its name (a print
  // nobody is asked about). REQUIRES: a valid program id.
  static std::string NewOutputFile(const std::string& programId, bool preview);
  // The name to offer in the print dialog: one no file has yet, nothing made. REQUIRES: a
  // valid program id.
  static std::string OfferedOutputFile(const std::string& programId);
};

}  // namespace components
