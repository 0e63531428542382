/*
 * Supplies an opener that hands an existing local file to the desktop's default application and
 * returns false for an empty or missing path.
 */
#include "client/transfer/FileOpener.h"

#include <QDesktopServices>
#include <QString>
#include <QUrl>
#include <filesystem>

namespace transfer {

FileOpener DesktopOpener() {
  return [](const std::string& path) {
    std::error_code error;
    if (path.empty() || !std::filesystem::exists(path, error))
      return false;
    return QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(path)));
  };
}

}  // namespace transfer
