// The file-open dialog.
#pragma once

#include <string>
#include <utility>

#include "platform/forms.h"

/// Options of the file-open dialog.
enum TOpenOption : unsigned {
  ofHideReadOnly = 1 << 0,   ///< no read-only check box (this dialog never has one)
  ofNoChangeDir = 1 << 1,    ///< leave the current directory as it was
  ofPathMustExist = 1 << 2,  ///< only a file in an existing directory (always so here)
  ofFileMustExist = 1 << 3,  ///< only an existing file can be confirmed
};
using TOpenOptions = unsigned;

/// Asks the user for a file to open: on Windows the system's dialog; with Qt,
/// Qt's own, not the desktop's, so that it looks and behaves the same on
/// every desktop.
class TOpenDialog : public TComponent {
 public:
  explicit TOpenDialog(TForm* owner) : TComponent(owner) {}

  /// Filters as "description|pattern|description|pattern"; a lone pattern
  /// ("*.txt") is a filter of its own. Patterns are separated by ';'.
  void SetFilter(std::string filter) { filter_ = std::move(filter); }
  /// Added to a typed name that has no extension.
  void SetDefaultExt(std::string extension) { defaultExt_ = std::move(extension); }
  /// Where the dialog opens when the file name holds no directory.
  void SetInitialDir(std::string directory) { initialDir_ = std::move(directory); }
  void SetFileName(std::string fileName) { fileName_ = std::move(fileName); }
  void SetOptions(TOpenOptions options) { options_ = options; }

  /// The file confirmed, as a full path; before that, the name set.
  const std::string& FileName() const { return fileName_; }
  TOpenOptions Options() const { return options_; }

  /// Shows the dialog modally. True when the user confirmed a file.
  bool Execute();

 private:
  std::string filter_;
  std::string defaultExt_;
  std::string initialDir_;
  std::string fileName_;
  TOpenOptions options_ = ofHideReadOnly;
};
