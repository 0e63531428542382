// The font the screens show and print Japanese text in. Without a font that holds Japanese
// glyphs Qt draws empty boxes and leaves the text out of PDF files, so the layer picks one that
// does (the README's set-up installs IPAGothic) and makes it the default of every window and
// every device context.
#pragma once

#include <string>

namespace ui {

// The family chosen: the first installed of IPAGothic, IPAPGothic, Noto Sans CJK JP, Noto Sans
// JP, TakaoGothic, VL Gothic, else any family that lists the Japanese writing system; "" when no
// installed family holds Japanese. Needs the application (Application.h); chosen once.
const std::string& UiFontFamily();

// Whether `family` has a glyph for every character of `text` (UTF-8).
bool FontHoldsText(const std::string& family, const std::string& text);

}  // namespace ui
