// A cell's or field's value as the screens show it in a text field.
#pragma once

#include <string>

#include "platform/com/Variant.h"

namespace nuvclient {

// The value as text; EMPTY, NULL and a value that has no text form give "".
std::string ValueText(const com::Variant& value);

}  // namespace nuvclient
