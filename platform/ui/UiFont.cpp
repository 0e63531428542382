/*
 * Chooses an installed font family for Japanese text and tests whether a family has the glyphs for
 * a text.
 */
#include "platform/ui/UiFont.h"

#include <QFont>
#include <QFontDatabase>
#include <QRawFont>
#include <QString>

namespace ui {
namespace {

std::string ChooseFamily() {
  static const char* const kPreferred[] = {"IPAGothic",    "IPAPGothic",  "Noto Sans CJK JP",
                                           "Noto Sans JP", "TakaoGothic", "VL Gothic"};
  const QStringList japanese = QFontDatabase::families(QFontDatabase::Japanese);
  // The list order is the preference; failing a match, the first Japanese family serves, or "" if
  // none is installed.
  for (const char* name : kPreferred) {
    if (japanese.contains(QString::fromUtf8(name), Qt::CaseInsensitive))
      return name;
  }
  if (!japanese.isEmpty())
    return japanese.front().toStdString();
  return {};
}

}  // namespace

const std::string& UiFontFamily() {
  // Chosen at the first call and kept for the process.
  static const std::string family = ChooseFamily();
  return family;
}

bool FontHoldsText(const std::string& family, const std::string& text) {
  QFont font(QString::fromStdString(family));
  font.setPixelSize(16);
  const QRawFont raw = QRawFont::fromFont(font);
  if (!raw.isValid())
    return false;
  // Whole code points are tested, so a surrogate pair counts as one character; empty text passes.
  for (const char32_t c : QString::fromStdString(text).toUcs4()) {
    if (!raw.supportsCharacter(static_cast<uint>(c)))
      return false;
  }
  return true;
}

}  // namespace ui
