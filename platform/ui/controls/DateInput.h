// The date field's texts (DateControl.h): a date shown in the Western form "2024/04/01" or the
// era form "令和06/04/01", and a typed text read back as a date.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace ui {

// "" for 0 or no calendar day; a date before Meiji shows in the Western form.
std::string FormatDateField(int32_t yyyymmdd, bool era);

// The date a typed text stands for: yyyymmdd, 0 for an empty text, nullopt for a text that is
// no calendar day. Forms: yyyymmdd; y/m/d with "/", "-" or "." (a year below 100 is in the
// 2000s, or in `reference`'s era with `era`); m/d and mmdd in `reference`'s year (this year's
// when it is 0); with `era` also an era name or letter before the year ("R6/4/1", "令和6/4/1",
// "R060401").
std::optional<int32_t> ParseDateInput(std::string_view text, bool era, int32_t reference);

}  // namespace ui
