/*
 * Gives every window of the application the icon made of all files under the resource directory
 * :/icons/<desktopId>, and gives the window system that desktop file name.
 */
#include "platform/app_icon.h"

#include <QApplication>
#include <QDirIterator>
#include <QIcon>

void SetApplicationIcon(std::string_view desktopId) {
  const QString id = QString::fromUtf8(desktopId.data(), static_cast<qsizetype>(desktopId.size()));
  QIcon icon;
  for (QDirIterator pictures(QStringLiteral(":/icons/") + id, QDir::Files); pictures.hasNext();)
    icon.addFile(pictures.next());
  QApplication::setWindowIcon(icon);
  QGuiApplication::setDesktopFileName(id);
}
