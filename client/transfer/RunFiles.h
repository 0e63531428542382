// The files of one import run. Every run gets its own error list and transfer copy, so two
// screens (or two processes) importing at once never share one:
//
//   <Documents>/Nuv/NUVO/Log/ErrFileHan_<program id>_<nnnn>.txt    error list (kept)
//   <Documents>/Nuv/NUVO/Temp/TransData_<program id>_<nnnn>.txt    transfer copy (removed)
//
// The run number is taken by creating the error list exclusively: the first number whose list
// does not exist yet. Lists stay for the user to open, so a number is never taken twice.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace transfer {

struct RunFiles {
  int32_t number = 0;
  std::string errorList;
  std::string transfer;
};

// The folder of the error lists ("<Documents>/Nuv/NUVO/Log"), made when missing.
std::string ErrorListFolder();

// Reserves the next run number for the program id (creating the folders and an empty error
// list); number 0 and empty paths when no list could be created.
RunFiles ReserveRunFiles(std::string_view programId);

// "<folder>/<stem>_<program id>_<nnnn>.txt" (four digits at least).
std::string RunFileName(std::string_view folder, std::string_view stem, std::string_view programId,
                        int32_t number);

}  // namespace transfer
