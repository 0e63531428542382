/*
 * Loads Qt's Japanese catalogue from the library's translations folder and installs it. The
 * application keeps only a pointer to the translator, so the caller must hold the result;
 * destroying it uninstalls the texts. Failing to load or to install both end in null.
 */
#include "platform/ui/QtTranslation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include <cstdio>

namespace ui::detail {

std::unique_ptr<QTranslator> InstallQtJapanese() {
  auto translator = std::make_unique<QTranslator>();
  const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
  if (!translator->load(QStringLiteral("qtbase_ja"), folder) ||
      !QCoreApplication::installTranslator(translator.get())) {
    std::fprintf(stderr,
                 "warning: Qt's Japanese translation (qtbase_ja) is not installed in %s; "
                 "standard buttons and dialogs will read in English (install "
                 "qt6-translations-l10n)\n",
                 folder.toLocal8Bit().constData());
    return nullptr;
  }
  return translator;
}

}  // namespace ui::detail
