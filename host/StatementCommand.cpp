/*
 * Turns the words after "statements" into a list of runs that differ only in their party code,
 * then carries them out one by one. Parsing checks everything before any run starts, so a wrong
 * argument leaves the statements untouched. The period is worked out last, once the options have
 * settled the closing day.
 */
#include "host/StatementCommand.h"

#include <charconv>
#include <cstdint>
#include <string_view>

#include "host/StatementMaking.h"
#include "host/StatementPrint.h"

namespace host {
namespace {

// A whole number of `text` alone, or nothing.
std::optional<int32_t> Number(std::string_view text) {
  int32_t value = 0;
  const auto [end, failure] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The number must fill the whole text: "20240531x" stops at the x and is refused, as are an
  // empty text and a value too large for 32 bits. A minus sign passes, so callers check the range.
  if (failure != std::errc() || end != text.data() + text.size() || text.empty())
    return std::nullopt;
  return value;
}

}  // namespace

std::optional<StatementCommand> ParseStatementCommand(const std::vector<std::string>& arguments,
                                                      std::string& error) {
  if (arguments.size() < 3) {
    error = "statements needs an action, a side and a closing date";
    return std::nullopt;
  }
  StatementCommand command;
  if (arguments[0] == "make") {
    command.action = StatementCommand::Action::Make;
  } else if (arguments[0] == "print") {
    command.action = StatementCommand::Action::Print;
  } else if (arguments[0] == "delete") {
    command.action = StatementCommand::Action::Delete;
  } else {
    error = "no statements action " + arguments[0] + " (make, print or delete)";
    return std::nullopt;
  }
  StatementRun run;
  if (arguments[1] == "billing") {
    run.kind = 2;
  } else if (arguments[1] == "payment") {
    run.kind = 0;
  } else {
    error = "no statement side " + arguments[1] + " (billing or payment)";
    return std::nullopt;
  }
  const std::optional<int32_t> closing = Number(arguments[2]);
  run.closingDay = closing ? ClosingDayOf(*closing) : 0;
  std::vector<std::string> codes;
  for (size_t i = 3; i < arguments.size(); ++i) {
    // As the last argument, with no value after it, the option falls through to the unknown option
    // error.
    if (arguments[i] == "--closing-day" && i + 1 < arguments.size()) {
      const std::optional<int32_t> day = Number(arguments[++i]);
      // 0 stands for a refused day: "31" gives 31, while "32" and "x" give 0.
      run.closingDay = day && *day >= 1 && *day <= 31 ? static_cast<int16_t>(*day) : 0;
      if (run.closingDay == 0) {
        error = "no closing day " + arguments[i] + " (1 to 31)";
        return std::nullopt;
      }
    } else if (arguments[i].starts_with("--")) {
      error = "no statements option " + arguments[i];
      return std::nullopt;
    } else {
      codes.push_back(arguments[i]);
    }
  }
  // An unreadable date gives no period even when --closing-day was valid, so both cases end in the
  // error below.
  const std::optional<StatementPeriod> period =
      closing ? PeriodClosingOn(*closing, run.closingDay) : std::nullopt;
  if (!period) {
    error = arguments[2] + " is no closing date" +
            (run.closingDay != 0 ? " of closing day " + std::to_string(run.closingDay) : "");
    return std::nullopt;
  }
  run.start = period->start;
  run.end = period->end;
  if (command.action == StatementCommand::Action::Delete && !codes.empty()) {
    error = "a closing day's statements are taken back together: delete names no party";
    return std::nullopt;
  }
  // Without codes a single run with an empty code covers every party; the loop below would
  // otherwise make no run.
  if (codes.empty())
    codes.emplace_back();
  for (const std::string& code : codes) {
    run.code = code;
    command.runs.push_back(run);
  }
  return command;
}

int RunStatementCommand(const StatementCommand& command, std::FILE* out) {
  for (const StatementRun& run : command.runs) {
    int failed = 0;
    switch (command.action) {
      case StatementCommand::Action::Make:
        failed = MakeStatements(out, run);
        break;
      case StatementCommand::Action::Print:
        failed = PrintStatements(out, run);
        break;
      case StatementCommand::Action::Delete:
        failed = DeleteStatements(out, run);
        break;
    }
    // Runs already done stay done; the parties after the failing one are not tried.
    if (failed != 0)
      return failed;
  }
  return 0;
}

}  // namespace host
