// Qt's own Japanese texts for its standard buttons and dialogs (the message boxes' はい and
// いいえ, the page setup, the file dialogs), so that nothing Qt draws reads in English on a
// Japanese form. The translation ships in Debian's qt6-translations-l10n.
#pragma once

#include <memory>

class QTranslator;

namespace ui::detail {

// Installs "qtbase_ja" from Qt's translations folder into the running QApplication; the
// translator stays installed as long as the result lives. Null (with a warning on standard
// error) when the translation is not installed: the buttons then read in English.
std::unique_ptr<QTranslator> InstallQtJapanese();

}  // namespace ui::detail
