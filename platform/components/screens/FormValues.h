// The values a form shows: a field of the page's records found for the element that shows it,
// its text by the kind the form gives it, and the tests of "when" (FormDescription.h).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/com/Variant.h"
#include "platform/components/screens/FormDescription.h"
#include "platform/components/screens/OutputImagePages.h"
#include "platform/components/screens/TextFitting.h"

namespace components {

// The rows an element reads: in the header a panel's header row and the body row of the same
// index; in the body a body row and the first header row. -1 for a row the page lacks.
struct FormRows {
  const PrintedPage& page;
  const std::string& title;
  int32_t headerRow = -1;
  int32_t bodyRow = -1;
  bool inBody = false;
};

// The value of `field`; nullopt when its record, row or field is missing.
std::optional<com::Variant> FieldValue(const FieldRef& field, const FormRows& rows);

// Whether every test holds.
bool TestsHold(const FormTests& tests, const FormRows& rows);

// The value the parts show, piece by piece: each part whose tests hold, a field's with its prefix
// and suffix when it has a value; a number or a date is a piece that is never shortened (its
// prefix and suffix are texts of their own).
std::vector<TextSegment> PartsValue(const std::vector<TextPart>& parts, const FormRows& rows);
// The same as one text.
std::string PartsText(const std::vector<TextPart>& parts, const FormRows& rows);

// "a, b" of the fields the parts show, for a report of what was drawn.
std::string PartsSource(const std::vector<TextPart>& parts);

}  // namespace components
