#include "tests/querygen/reports/BindGrid/TranslatorForms.h"

#include <array>

namespace qgen_grid {
namespace {

constexpr std::array<TranslatorForm, 1> kForms = {{
    {"TOP n PERCENT", "", nullptr},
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
