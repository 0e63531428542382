// The maker's file-name field: a caption, the file name (stock text) and a button that lets the
// clerk browse for the file (through Interaction's file dialog, which tests answer).
#pragma once

#include "platform/ui/controls/MakerControls.h"

namespace ui {

class INuvFileControl : public IMakerControl {
 public:
  enum Dispid : int32_t { kFilter = 1, kMode = 2, kBrowse = 3 };
  enum Mode : int32_t { kSaveFile = 0, kOpenFile = 3 };

  virtual std::string GetCaption() const = 0;
  virtual void SetCaption(std::string_view caption) = 0;
  // Pairs of description and pattern, each ended by a NUL, the list by a second NUL:
  // "Text (*.txt)\0*.txt\0All (*.*)\0*.*\0\0".
  virtual void SetFilter(std::string_view filter) = 0;
  virtual std::string GetFilter() const = 0;
  // kOpenFile: an existing file to read; kSaveFile: a file to write. Other modes count as save.
  virtual void SetMode(int32_t mode) = 0;
  virtual int32_t GetMode() const = 0;
  // Asks for the file; the chosen one becomes the text. False when cancelled.
  virtual bool Browse() = 0;
  // Whether the keyboard is on the browse button (the control's second tab stop).
  virtual bool BrowseHasFocus() const = 0;
};

}  // namespace ui
