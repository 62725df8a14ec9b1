#include "platform/dialogs.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMainWindow>

#include "platform/qt/qt_text.h"
#include "platform/qt/widgets.h"
#include "platform/sysutils.h"

namespace {

/// "Text files|*.txt;*.text|All|*" as Qt's "Text files (*.txt *.text)", "All (*)".
QStringList NameFilters(const QString& filter) {
  const QStringList parts = filter.split(u'|');
  if (filter.isEmpty()) return {};
  if (parts.size() == 1) return {QString(filter).replace(u';', u' ')};
  QStringList filters;
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
    filters << parts[i] + QStringLiteral(" (") + QString(parts[i + 1]).replace(u';', u' ') + u')';
  }
  return filters;
}

}  // namespace

bool TOpenDialog::Execute() {
  // A dialog of a disabled window would be disabled with it.
  QWidget* parent = platform::qt::Widget(Owner());
  if (!parent->isVisible() || !parent->isEnabled()) parent = nullptr;

  QFileDialog dialog(parent);
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setWindowModality(Qt::ApplicationModal);
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  dialog.setFileMode((options_ & ofFileMustExist) != 0 ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
  const QStringList filters = NameFilters(platform::ToQString(filter_));
  if (!filters.isEmpty()) dialog.setNameFilters(filters);
  if (!defaultExt_.empty()) dialog.setDefaultSuffix(platform::ToQString(defaultExt_));

  // A file name with a directory opens the dialog there (the last file
  // chosen); a bare name or pattern opens it in the initial directory.
  // The name given may stand for a file whose name the code page cannot spell.
  const QString fileName = QFile::decodeName(SystemFileName(fileName_).c_str());
  const QFileInfo file(fileName);
  QString directory = fileName.contains(u'/') ? file.absolutePath() : platform::ToQString(initialDir_);
  if (directory.isEmpty() || !QFileInfo(directory).isDir()) directory = QDir::currentPath();
  dialog.setDirectory(QDir(directory).absolutePath());
  if (!fileName.isEmpty()) dialog.selectFile(file.fileName());

  if (dialog.exec() != QDialog::Accepted) return false;
  const QStringList chosen = dialog.selectedFiles();
  if (chosen.isEmpty()) return false;
  fileName_ = platform::FromQString(QDir::toNativeSeparators(chosen.first()));
  // The name may have lost characters on the way to Windows-1251; it still
  // stands for the very file chosen. (Qt lists no name that is not UTF-8,
  // so every name chosen here converts back exactly.)
  platform::NameChosenFile(fileName_, QFile::encodeName(chosen.first()).toStdString());
  if ((options_ & ofNoChangeDir) == 0) QDir::setCurrent(QFileInfo(chosen.first()).absolutePath());
  return true;
}
