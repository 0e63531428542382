// A screen library's resources: its menus, accelerator tables, strings and the text resources
// (grid layouts of type TABLE) that its windows load by id or name. A plug-in fills one
// ResourceModule at start-up in place of the resource section of its library, and hands it to
// its document templates; the windows look their resources up there.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/ui/Types.h"

namespace ui {

struct MenuItem {
  UINT id = 0;
  std::string text;  // "&" marks the access key, as in "登録(&S)"
  bool separator = false;
  std::vector<MenuItem> items;  // a popup when not empty

  static MenuItem Command(UINT id, std::string text) { return {id, std::move(text), false, {}}; }
  static MenuItem Separator() { return {0, {}, true, {}}; }
  static MenuItem Popup(std::string text, std::vector<MenuItem> items) {
    return {0, std::move(text), false, std::move(items)};
  }
};

// A menu bar: its popups in order.
struct MenuResource {
  std::vector<MenuItem> popups;
};

// Accelerator modifiers.
constexpr uint32_t FSHIFT = 0x04;
constexpr uint32_t FCONTROL = 0x08;
constexpr uint32_t FALT = 0x10;

struct Accelerator {
  uint32_t virtualKey = 0;
  uint32_t modifiers = 0;  // FSHIFT | FCONTROL | FALT
  UINT command = 0;
};
using AcceleratorTable = std::vector<Accelerator>;

class ResourceModule {
 public:
  explicit ResourceModule(std::string name) : name_(std::move(name)) {}
  ResourceModule(const ResourceModule&) = delete;
  ResourceModule& operator=(const ResourceModule&) = delete;

  const std::string& name() const { return name_; }

  void AddMenu(UINT id, MenuResource menu) { menus_[id] = std::move(menu); }
  const MenuResource* FindMenu(UINT id) const { return Find(menus_, id); }
  void AddAccelerators(UINT id, AcceleratorTable table) { accelerators_[id] = std::move(table); }
  const AcceleratorTable* FindAccelerators(UINT id) const { return Find(accelerators_, id); }
  void AddString(UINT id, std::string text) { strings_[id] = std::move(text); }
  // "" for a string the module does not have.
  std::string LoadString(UINT id) const {
    const auto* s = Find(strings_, id);
    return s ? *s : std::string();
  }
  // Text resources by name (TABLE resources: "IDR_TBL_DISPPRICE").
  void AddText(std::string name, std::string text) { texts_[std::move(name)] = std::move(text); }
  const std::string* FindText(std::string_view name) const {
    const auto it = texts_.find(std::string(name));
    return it == texts_.end() ? nullptr : &it->second;
  }

 private:
  template <class Map>
  static const typename Map::mapped_type* Find(const Map& map, UINT id) {
    const auto it = map.find(id);
    return it == map.end() ? nullptr : &it->second;
  }

  std::string name_;
  std::map<UINT, MenuResource> menus_;
  std::map<UINT, AcceleratorTable> accelerators_;
  std::map<UINT, std::string> strings_;
  std::map<std::string, std::string, std::less<>> texts_;
};

}  // namespace ui
