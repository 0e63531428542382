// CNuvFileSet: the wrapper of the maker's file-name field (FileControl.h), as the import and
// export screen uses it: caption, file name, filter list, mode (3 opens an existing import
// file, 0 names an export file) and the browse method.
#pragma once

#include "client/common/NuvControl.h"
#include "platform/ui/controls/FileControl.h"

namespace nuvclient {

class CNuvFileSet : public CNuvControl {
 public:
  static constexpr com::GUID kClsid = ui::kClsidNuvFileSet;
  CNuvFileSet() : CNuvControl(kClsid) {}

  using CNuvControl::get_Enabled;
  using CNuvControl::get_Text;
  using CNuvControl::put_Enabled;
  using CNuvControl::put_Text;

  // The stock caption.
  std::string get_Caption() const { return File().GetCaption(); }
  void put_Caption(std::string_view caption) { File().SetCaption(caption); }
  // Dispatch id 1: pairs of description and pattern, each ended by NUL, the list by a second.
  void put_Filter(std::string_view filter) { File().SetFilter(filter); }
  // Dispatch id 2.
  void put_Mode(int32_t mode) { File().SetMode(mode); }
  int32_t get_Mode() const { return File().GetMode(); }
  // Dispatch id 3: lets the clerk browse for the file; false when cancelled.
  bool Browse() { return File().Browse(); }
  bool BrowseHasFocus() const { return File().BrowseHasFocus(); }

 private:
  ui::INuvFileControl& File() const { return Control<ui::INuvFileControl>(); }
};

}  // namespace nuvclient
