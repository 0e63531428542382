// What the client host's focus report said: "name=value" lines (platform/ui's report), with the
// few readings a road checks.
#pragma once

#include <map>
#include <string>

namespace clerk {

class FocusState {
 public:
  FocusState() = default;
  // `report` as the host sends it.
  explicit FocusState(const std::string& report);

  // The value of `name` ("focus.caption", "modal.text", "grid.key", "status", ...); "" when the
  // report has none.
  std::string Get(const std::string& name) const;
  bool Has(const std::string& name) const { return values_.count(name) != 0; }
  bool HasBox() const { return Has("modal"); }
  bool InGrid() const { return Has("grid.key"); }
  // The whole report, one value a line, for a failure message.
  std::string Describe() const;

 private:
  std::map<std::string, std::string> values_;
  std::string text_;
};

}  // namespace clerk
