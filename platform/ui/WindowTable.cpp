/*
 * A map behind a mutex gives each window a number as its handle, so a handle kept after its window
 * has gone finds null and not a dangling pointer.
 */
#include "platform/ui/WindowTable.h"

#include <mutex>
#include <unordered_map>

namespace ui::detail {
namespace {

struct Table {
  std::mutex mutex;  // guards windows and next
  std::unordered_map<uintptr_t, CWnd*> windows;
  uintptr_t next = 1;
};

Table& TheTable() {
  static Table* table = new Table;  // outlives windows destroyed during static destruction
  return *table;
}

}  // namespace

HWND RegisterWindow(CWnd* window) {
  Table& t = TheTable();
  std::lock_guard lock(t.mutex);
  const uintptr_t id = t.next++;
  t.windows.emplace(id, window);
  return static_cast<HWND>(id);
}

// Erasing a handle that is not in the table does nothing. 0 is not handed out, as counting starts
// at 1.
void UnregisterWindow(HWND hwnd) {
  Table& t = TheTable();
  std::lock_guard lock(t.mutex);
  t.windows.erase(static_cast<uintptr_t>(hwnd));
}

CWnd* LookupWindow(HWND hwnd) {
  Table& t = TheTable();
  std::lock_guard lock(t.mutex);
  const auto it = t.windows.find(static_cast<uintptr_t>(hwnd));
  return it == t.windows.end() ? nullptr : it->second;
}

}  // namespace ui::detail
