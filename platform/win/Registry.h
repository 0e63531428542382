// The registry store: hierarchical keys with DWORD and string values, kept in one
// human-readable text file in NUVO_HOME ("registry.txt"). Roots HKEY_LOCAL_MACHINE,
// HKEY_CURRENT_USER and HKEY_CLASSES_ROOT; HKEY_LOCAL_MACHINE\SOFTWARE has a 64-bit and a
// 32-bit view (the 32-bit view lives under SOFTWARE\WOW6432Node, as on 64-bit Windows).
// Key paths use backslashes and compare case-insensitively, as Windows does.
//
// Every call reads the file when it changed since the last read (any process may write it),
// except within a steady view (below); writes take a lock file, rewrite the whole file to a
// temporary and rename it over, so a reader never sees half a file. A corrupt file is reported
// (RegistryError), never silently replaced.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace win {

enum class RegistryRoot { LocalMachine, CurrentUser, ClassesRoot };
enum class RegistryView { Default, View64, View32 };

class RegistryError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct RegistryValue {
  std::string name;  // "" is the key's default value
  bool isDword = false;
  uint32_t dword = 0;
  std::string text;
};

class Registry {
 public:
  // Values; nullopt when the key or value is absent or has the other type.
  static std::optional<uint32_t> GetDword(RegistryRoot root, std::string_view key,
                                          std::string_view name,
                                          RegistryView view = RegistryView::Default);
  static std::optional<std::string> GetString(RegistryRoot root, std::string_view key,
                                              std::string_view name,
                                              RegistryView view = RegistryView::Default);
  // The DWORD, or `defaultValue` when absent (the tools library's "registry DWORD with a default").
  static uint32_t GetDwordOr(RegistryRoot root, std::string_view key, std::string_view name,
                             uint32_t defaultValue, RegistryView view = RegistryView::Default);

  // Writes create the key and its parents.
  static void SetDword(RegistryRoot root, std::string_view key, std::string_view name,
                       uint32_t value, RegistryView view = RegistryView::Default);
  static void SetString(RegistryRoot root, std::string_view key, std::string_view name,
                        std::string_view value, RegistryView view = RegistryView::Default);
  // Removals; false when there was nothing to remove. DeleteKey removes the whole subtree.
  static bool DeleteValue(RegistryRoot root, std::string_view key, std::string_view name,
                          RegistryView view = RegistryView::Default);
  static bool DeleteKey(RegistryRoot root, std::string_view key,
                        RegistryView view = RegistryView::Default);

  static bool KeyExists(RegistryRoot root, std::string_view key,
                        RegistryView view = RegistryView::Default);
  // Direct subkey names, and the values of a key, in the order stored.
  static std::vector<std::string> SubKeys(RegistryRoot root, std::string_view key,
                                          RegistryView view = RegistryView::Default);
  static std::vector<RegistryValue> Values(RegistryRoot root, std::string_view key,
                                           RegistryView view = RegistryView::Default);

  // The file behind the store: <NUVO_HOME>/registry.txt.
  static std::string FilePath();

  // A number that changes whenever what the store holds may have changed: this process wrote,
  // another process replaced the file, or NUVO_HOME names another folder. Checks the file as a
  // read does, so callers that keep what they read compare it before trusting their copy.
  static uint64_t Version();

  // While one lives on a thread, the thread reads one view of the store: the file as it was at
  // the view's first read (or Version()), with what this process writes meanwhile (a write reads
  // the file again, so the view then moves on to the file as written). Another process's
  // changes, and a new NUVO_HOME, are seen by the next view. A business call is one view: it
  // works with one set of settings and registered classes, and does not look at the file again
  // for every value it reads. Scopes nest; the outermost decides.
  class SteadyView {
   public:
    SteadyView();
    ~SteadyView();
    SteadyView(const SteadyView&) = delete;
    SteadyView& operator=(const SteadyView&) = delete;

    // A number that names the outermost view open on this thread, unique in the process; 0
    // outside any. What is worked out from the store may be kept for as long as it and
    // Version() stay the same.
    static uint64_t Current();
  };
};

// Several changes written at once: one lock and one rewrite of the file, which is flushed to disk
// on every rewrite (registering a module writes dozens of values). Each change is checked when it
// is added (RegistryError); Commit applies them in order, all in one write. A batch that is not
// committed changes nothing.
class RegistryBatch {
 public:
  RegistryBatch();
  ~RegistryBatch();
  RegistryBatch(const RegistryBatch&) = delete;
  RegistryBatch& operator=(const RegistryBatch&) = delete;

  void SetDword(RegistryRoot root, std::string_view key, std::string_view name, uint32_t value,
                RegistryView view = RegistryView::Default);
  void SetString(RegistryRoot root, std::string_view key, std::string_view name,
                 std::string_view value, RegistryView view = RegistryView::Default);
  // Removes the key with its whole subtree.
  void DeleteKey(RegistryRoot root, std::string_view key,
                 RegistryView view = RegistryView::Default);
  void Commit();

 private:
  struct Changes;
  std::unique_ptr<Changes> changes_;
};

}  // namespace win
