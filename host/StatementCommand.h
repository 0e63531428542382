// nuvo-host statements: the billing (customers) or payment (suppliers) statements of a closing
// date made, printed and taken back through the statement server, as the statement screens do:
//
//   nuvo-host statements make|print|delete billing|payment YYYYMMDD [--closing-day N] [CODE ...]
//
//   make     registers the statements of the period closing on YYYYMMDD (CalcNSstProc; a second
//            run replaces them) and prints each party's statement as stored
//   print    issues them to a PDF file (the normal issue, which registers each statement it
//            prints) and prints the file's name
//   delete   takes the statements of the side, closing day and period back (DeleteNSstProc; the
//            slips stay marked billed until a run bills them again)
//
// The closing day is the date's day, 31 when it is its month's last (--closing-day names another:
// 30 closes February on its last day); the period runs from the day after the previous month's
// closing. CODE names a billing party (every one of the closing day without any); a delete takes
// the whole closing day back and names none. The server's refusals are printed with their code
// and text.
#pragma once

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "host/StatementConditions.h"

namespace host {

struct StatementCommand {
  enum class Action { Make, Print, Delete };
  Action action = Action::Make;
  std::vector<StatementRun> runs;  // one a named party, or one for every party
};

// The command of `arguments` (those after "statements"); nothing, with what is wrong in `error`,
// for arguments it does not take.
std::optional<StatementCommand> ParseStatementCommand(const std::vector<std::string>& arguments,
                                                      std::string& error);

// Runs each of the command's runs in turn, stopping at the first that fails; answers 0 or 1.
// REQUIRES for Print: the process's window layer application on this thread.
int RunStatementCommand(const StatementCommand& command, std::FILE* out);

}  // namespace host
