// The T-SQL forms that the test's translation (scripts/sql-bind-check.py over sqlglot) does not
// carry over to SQLite or PostgreSQL, as they are known today. A text of such a form is not
// counted as run; it is listed by its form. A form not in the list fails the binding check, so
// the list only shrinks unless a new form is looked at and added here.
#pragma once

#include <string_view>

namespace qgen_grid {

struct TranslatorForm {
  const char* name;     // the form, as the report lists it
  const char* backend;  // "sqlite", "postgres", or "" for both
  // A part of the database's message that tells the form; nullptr for a form the script itself
  // reports (it names it, and the text is not run).
  const char* message;
};

// The known form the script named, or the one whose message the database gave; nullptr when
// none.
const TranslatorForm* ScriptForm(std::string_view name);
const TranslatorForm* DatabaseForm(std::string_view backend, std::string_view message);

}  // namespace qgen_grid
