// How the order screen shows a code or a contact text: filled with zeros to its length, and
// nothing for "0".
#pragma once

#include <string>
#include <string_view>

namespace j5240 {

std::string FormatCodeText(std::string_view code, int length);

}  // namespace j5240
