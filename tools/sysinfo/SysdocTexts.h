// The text table of the system information tool: every fixed text of its dialog and report, by
// number, in English and in Japanese. The language follows the user's locale (a "ja" locale gives
// Japanese); an entry that exists in one language only (144 to 157) is shown in that language
// whatever the locale. Texts may hold "\t", "\n" and the placeholders "%d", "%s" and "%%" that
// Substitute (ReportText.h) fills.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace sysdoc {

enum class Language { English, Japanese };

// Japanese for a locale name that starts with "ja" ("ja_JP.UTF-8", "ja"), English otherwise.
Language LanguageOfLocale(std::string_view localeName);
// The language of the user's messages locale: LC_ALL, else LC_MESSAGES, else LANG.
Language UserLanguage();

class TextTable {
 public:
  explicit TextTable(Language language) : language_(language) {}

  // Entry `id`; "" for a number without entry.
  std::string Get(int32_t id) const;
  Language language() const { return language_; }

 private:
  Language language_;
};

}  // namespace sysdoc
