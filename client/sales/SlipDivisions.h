// The sales slip classes (伝区) with their names, as the name list gives them: the name beside the
// class field, the class list in the status bar, the search dialog and the input items' choice.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace j6360 {

class SlipDivisions {
 public:
  // The screen keeps at most nine classes; further rows of the list are left out.
  static constexpr size_t kEntries = 9;

  struct Entry {
    int16_t code = 0;
    std::string name;
  };

  // Reads the list again; a failure is raised as com::ComError and keeps the classes read before.
  void Load();
  // The name of the first class of `code`; "" when there is none.
  std::string Find(int16_t code) const;
  // Each class as its code, "：", its name and a blank, trimmed at both ends.
  std::string Text() const;
  std::vector<std::string> Names() const;
  const std::vector<Entry>& entries() const { return entries_; }

 private:
  std::vector<Entry> entries_;
};

}  // namespace j6360
