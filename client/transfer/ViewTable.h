// ViewTable: the functions one side of the import and export screen offers in its index pane,
// folder by folder (0 the imports, 1 the exports), and the view that shows each. The sales side
// ("JX500") has ten entries, the purchase side ("PX500") eight; any other program id has none.
// The table also remembers which entry the screen shows.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "platform/ui/RuntimeClass.h"

namespace transfer {

struct ViewRow {
  const char* name;
  int32_t folder;
  int32_t item;
  const ui::ViewClass* viewClass;
};

class ViewTable {
 public:
  // Starts on folder 0, item 0.
  explicit ViewTable(std::string_view programId);

  const std::string& ProgramId() const { return programId_; }
  std::span<const ViewRow> Rows() const { return rows_; }
  // Makes the first row of folder and item the current one (none matching: past the last row).
  void SelectRow(int32_t folder, int32_t item);
  // Null when no row matches.
  const ui::ViewClass* FindViewClass(int32_t folder, int32_t item) const;
  const char* FindRowName(int32_t folder, int32_t item) const;
  int32_t CountItems(int32_t folder) const;
  int32_t CountFolders() const;
  int32_t CurrentFolder() const;
  int32_t CurrentItem() const;

 private:
  const ViewRow* Find(int32_t folder, int32_t item) const;

  std::string programId_;
  std::span<const ViewRow> rows_;
  size_t current_ = 0;
};

}  // namespace transfer
