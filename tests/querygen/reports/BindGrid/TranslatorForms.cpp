#include "tests/querygen/reports/BindGrid/TranslatorForms.h"

#include <array>

namespace qgen_grid {
namespace {

constexpr std::array<TranslatorForm, 4> kForms = {{
    // sqlglot reads PERCENT as a column; TOP 100 PERCENT, all rows, the script leaves out.
    {"TOP n PERCENT", "", nullptr},
    // SQL Server converts a text to a number where a CASE mixes them, or where an empty text
    // stands for a number ('' is 0); PostgreSQL converts nothing on its own.
    {"a CASE of numbers and texts", "postgres", "CASE types"},
    {"an empty text for a number", "postgres", "invalid input syntax for type"},
    // SQL Server matches a grouped expression (RIGHT(NDfTaxCode, 1)) in a correlated subquery
    // with the outer query's GROUP BY; PostgreSQL asks for the bare column to be grouped.
    {"a grouped expression of the outer query inside a subquery", "postgres",
     "subquery uses ungrouped column"},
}};

}  // namespace

const TranslatorForm* ScriptForm(std::string_view name) {
  for (const TranslatorForm& form : kForms) {
    if (form.message == nullptr && name == form.name)
      return &form;
  }
  return nullptr;
}

const TranslatorForm* DatabaseForm(std::string_view backend, std::string_view message) {
  for (const TranslatorForm& form : kForms) {
    if (form.message != nullptr && (*form.backend == '\0' || backend == form.backend) &&
        message.find(form.message) != std::string_view::npos) {
      return &form;
    }
  }
  return nullptr;
}

}  // namespace qgen_grid
