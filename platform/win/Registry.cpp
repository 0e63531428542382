// The registry store: the tree of RegistryFile.h, cached from <NUVO_HOME>/registry.txt (whose
// format RegistryFile.cpp describes), with the 32-bit view and the public calls.
//
// Sharing: see FileReplace.h. Writers lock the file, reread it, write a new file and rename it
// over; readers reread the file when the path no longer names the file they last read (or its
// size or modification time changed), a steady view once. Keeping the file read last open means
// its inode cannot be reused, so "same inode" really means "same file".
#include "platform/win/Registry.h"

#include <sys/stat.h>

#include <atomic>
#include <functional>
#include <mutex>
#include <system_error>

#include "platform/win/FileReplace.h"
#include "platform/win/Folders.h"
#include "platform/win/RegistryFile.h"

namespace win {
namespace {

using detail::EqualsIgnoreCase;
using detail::HasControlCharacter;
using Key = detail::RegistryKey;
using Tree = detail::RegistryTree;

constexpr std::string_view kWow64Node = "WOW6432Node";

// A key's place: its root and the names below it, the view already applied.
struct KeyPath {
  RegistryRoot root;
  std::vector<std::string> names;
};

KeyPath ResolveKey(RegistryRoot root, std::string_view key, RegistryView view) {
  KeyPath path{root, {}};
  size_t start = 0;
  while (start <= key.size()) {
    size_t end = key.find('\\', start);
    if (end == std::string_view::npos)
      end = key.size();
    std::string_view name = key.substr(start, end - start);
    if (!name.empty()) {
      if (HasControlCharacter(name)) {
        throw RegistryError(
            "registry key name holds a control character: " + std::string(detail::RootName(root)) +
            "\\" + std::string(key.substr(0, end)));
      }
      path.names.emplace_back(name);
    }
    start = end + 1;
  }
  // A 64-bit process's view is the 64-bit one.
  if (view == RegistryView::View32 && root == RegistryRoot::LocalMachine && !path.names.empty() &&
      EqualsIgnoreCase(path.names[0], "SOFTWARE") &&
      !(path.names.size() > 1 && EqualsIgnoreCase(path.names[1], kWow64Node))) {
    path.names.insert(path.names.begin() + 1, std::string(kWow64Node));
  }
  return path;
}

const Key* FindKey(const Tree& tree, const KeyPath& path) {
  const Key* key = &tree.roots[static_cast<int>(path.root)];
  for (const auto& name : path.names) {
    key = key->Find(name);
    if (key == nullptr)
      return nullptr;
  }
  return key;
}

// A key named for a read: checked as ResolveKey checks it, but looked up without building its
// path (settings are read far more often than written).
struct KeyName {
  RegistryRoot root;
  std::string_view key;
  RegistryView view;
};

KeyName CheckedKeyName(RegistryRoot root, std::string_view key, RegistryView view) {
  if (HasControlCharacter(key))
    ResolveKey(root, key, view);  // throws, naming the key as far as the bad name
  return {root, key, view};
}

// The next name of `rest` (empty names skipped), taken off it; "" when none is left.
std::string_view NextName(std::string_view& rest) {
  const size_t start = rest.find_first_not_of('\\');
  if (start == std::string_view::npos) {
    rest = {};
    return {};
  }
  rest.remove_prefix(start);
  const std::string_view name = rest.substr(0, rest.find('\\'));
  rest.remove_prefix(name.size());
  return name;
}

// The key ResolveKey(name) names.
const Key* FindKey(const Tree& tree, const KeyName& name) {
  const Key* key = &tree.roots[static_cast<int>(name.root)];
  std::string_view rest = name.key;
  // Under the 32-bit view's HKLM\SOFTWARE: goes into its node unless the next name is it.
  bool intoWow64 = name.view == RegistryView::View32 && name.root == RegistryRoot::LocalMachine;
  bool first = true;
  while (key != nullptr) {
    const std::string_view part = NextName(rest);
    if (!first && intoWow64) {
      intoWow64 = false;
      if (!EqualsIgnoreCase(part, kWow64Node) && (key = key->Find(kWow64Node)) == nullptr)
        return nullptr;
    }
    if (part.empty())
      return key;
    if (first)
      intoWow64 = intoWow64 && EqualsIgnoreCase(part, "SOFTWARE");
    first = false;
    key = key->Find(part);
  }
  return nullptr;
}

Key* FindKey(Tree& tree, const KeyPath& path) {
  return const_cast<Key*>(FindKey(static_cast<const Tree&>(tree), path));
}

Key& FindOrAddKey(Tree& tree, const KeyPath& path) {
  Key* key = &tree.roots[static_cast<int>(path.root)];
  for (const auto& name : path.names)
    key = &key->FindOrAdd(name);
  return *key;
}

struct FileIdentity {
  bool exists = false;
  dev_t device = 0;
  ino_t inode = 0;
  off_t size = 0;
  timespec modified{};

  static FileIdentity Of(const struct stat& st) {
    return {true, st.st_dev, st.st_ino, st.st_size, st.st_mtim};
  }
  bool operator==(const FileIdentity& o) const {
    if (exists != o.exists)
      return false;
    return !exists ||
           (device == o.device && inode == o.inode && size == o.size &&
            modified.tv_sec == o.modified.tv_sec && modified.tv_nsec == o.modified.tv_nsec);
  }
};

Key CopyKey(const Key& key) {
  Key copy{key.name, key.values, {}};
  copy.subkeys.reserve(key.subkeys.size());
  for (const auto& sub : key.subkeys)
    copy.subkeys.push_back(std::make_unique<Key>(CopyKey(*sub)));
  return copy;
}

Tree CopyTree(const Tree& tree) {
  Tree copy;
  for (size_t i = 0; i < tree.roots.size(); ++i)
    copy.roots[i] = CopyKey(tree.roots[i]);
  return copy;
}

// A thread's steady view (Registry::SteadyView): the tree it took at its first look at the file,
// with what it was taken under. An empty `tree` has not looked yet.
struct Steadiness {
  int depth = 0;
  uint64_t number = 0;  // the outermost view's
  std::shared_ptr<const Tree> tree;
  uint64_t version = 0;
  uint64_t writes = 0;
};

Steadiness& ThreadSteadiness() {
  thread_local Steadiness steadiness;
  return steadiness;
}

class Store {
 public:
  static Store& Instance() {
    static Store store;
    return store;
  }

  template <class F>
  auto Read(F&& reader) {
    Steadiness& steady = ThreadSteadiness();
    if (steady.depth > 0)
      return reader(ViewTree(steady));
    std::lock_guard lock(mutex_);
    Refresh(ReadPath());
    return reader(static_cast<const Tree&>(*tree_));
  }

  uint64_t Version() {
    Steadiness& steady = ThreadSteadiness();
    if (steady.depth > 0) {
      ViewTree(steady);
      return steady.version;
    }
    std::lock_guard lock(mutex_);
    Refresh(ReadPath());
    return version_;
  }

  // `writer` changes the tree and says whether it changed anything; only then is the file
  // rewritten. REQUIRES: `writer` does not throw (validate arguments before).
  template <class F>
  bool Write(F&& writer) {
    std::lock_guard lock(mutex_);
    const std::string path = Registry::FilePath();
    try {
      detail::FileWriteLock fileLock(path);
      Refresh(path);  // another process may have written since our last read
      // A steady view may hold the tree: it keeps what it took, the store changes a copy.
      if (tree_.use_count() > 1)
        tree_ = std::make_shared<Tree>(CopyTree(*tree_));
      if (!writer(*tree_))
        return false;
      // From here the tree may differ from the file until the rename succeeds.
      loaded_ = false;
      ++version_;
      ++writes_;
      detail::UniqueFd written = detail::ReplaceFile(path, detail::RegistryText(*tree_));
      Remember(path, written);
      return true;
    } catch (const std::system_error& e) {
      throw RegistryError(std::string("cannot write the registry store: ") + e.what());
    }
  }

 private:
  // The tree of `steady`'s view: the one it took, while this process has not written since; else
  // the file's now, taken for the rest of the view.
  const Tree& ViewTree(Steadiness& steady) {
    if (steady.tree && steady.writes == writes_.load())
      return *steady.tree;
    std::lock_guard lock(mutex_);
    Refresh(ReadPath());
    steady.tree = tree_;
    steady.version = version_;
    steady.writes = writes_.load();
    return *steady.tree;
  }

  // REQUIRES: mutex_ held.
  void Refresh(const std::string& path) {
    if (loaded_ && path == path_) {
      struct stat st {};
      FileIdentity now;
      if (::stat(path.c_str(), &st) == 0)
        now = FileIdentity::Of(st);
      if (now == identity_)
        return;
    }
    loaded_ = false;
    ++version_;
    detail::UniqueFd fd;
    std::optional<std::string> text;
    try {
      text = detail::ReadWholeFile(path, &fd);
    } catch (const std::system_error& e) {
      throw RegistryError(std::string("cannot read the registry store: ") + e.what());
    }
    tree_ = std::make_shared<Tree>(text ? detail::ParseRegistryText(*text, path) : Tree{});
    if (text) {
      Remember(path, fd);
    } else {
      path_ = path;
      identity_ = FileIdentity{};
      fd_.Reset();
      loaded_ = true;
    }
  }

  // REQUIRES: mutex_ held; `fd` is the file whose contents tree_ now holds.
  void Remember(const std::string& path, detail::UniqueFd& fd) {
    struct stat st {};
    if (::fstat(fd.get(), &st) != 0)
      return;  // stays unloaded: the next call rereads
    path_ = path;
    identity_ = FileIdentity::Of(st);
    fd_ = std::move(fd);
    loaded_ = true;
  }

  // Reading needs no folder: a missing one reads as an empty store, as a missing file does.
  // Skipping NuvoHome's creation saves a file-system call on every read.
  static std::string ReadPath() { return JoinPath(NuvoHomePath(), "registry.txt"); }

  std::mutex mutex_;
  uint64_t version_ = 0;  // guarded by mutex_; bumped on every reload and rewrite
  // Bumped (under mutex_) on every rewrite by this process: what tells a steady view to look again.
  std::atomic<uint64_t> writes_{0};
  // Guarded by mutex_: the tree as read from (or written to) the file `fd_` at `path_`. When
  // loaded_ is false the tree is not to be trusted and the next call rereads the file. Never
  // changed while a steady view holds it.
  bool loaded_ = false;
  std::string path_;
  FileIdentity identity_;
  detail::UniqueFd fd_;
  std::shared_ptr<Tree> tree_ = std::make_shared<Tree>();
};

}  // namespace

std::optional<uint32_t> Registry::GetDword(RegistryRoot root, std::string_view key,
                                           std::string_view name, RegistryView view) {
  const KeyName path = CheckedKeyName(root, key, view);
  return Store::Instance().Read([&](const Tree& tree) -> std::optional<uint32_t> {
    const Key* k = FindKey(tree, path);
    const RegistryValue* v = k != nullptr ? k->FindValue(name) : nullptr;
    if (v == nullptr || !v->isDword)
      return std::nullopt;
    return v->dword;
  });
}

std::optional<std::string> Registry::GetString(RegistryRoot root, std::string_view key,
                                               std::string_view name, RegistryView view) {
  const KeyName path = CheckedKeyName(root, key, view);
  return Store::Instance().Read([&](const Tree& tree) -> std::optional<std::string> {
    const Key* k = FindKey(tree, path);
    const RegistryValue* v = k != nullptr ? k->FindValue(name) : nullptr;
    if (v == nullptr || v->isDword)
      return std::nullopt;
    return v->text;
  });
}

uint32_t Registry::GetDwordOr(RegistryRoot root, std::string_view key, std::string_view name,
                              uint32_t defaultValue, RegistryView view) {
  return GetDword(root, key, name, view).value_or(defaultValue);
}

namespace {

// One change of the tree; answers whether it changed anything. Arguments are checked when the
// change is made (ResolveKey), so applying it never throws.
using Change = std::function<bool(Tree&)>;

Change SetValueChange(RegistryRoot root, std::string_view key, std::string_view name,
                      RegistryValue wanted, RegistryView view) {
  wanted.name = std::string(name);
  return [path = ResolveKey(root, key, view), wanted = std::move(wanted)](Tree& tree) {
    Key& k = FindOrAddKey(tree, path);
    RegistryValue* v = k.FindValue(wanted.name);
    if (v == nullptr) {
      k.values.push_back(wanted);
      return true;
    }
    if (v->isDword == wanted.isDword && v->dword == wanted.dword && v->text == wanted.text) {
      return false;
    }
    v->isDword = wanted.isDword;
    v->dword = wanted.dword;
    v->text = wanted.text;
    return true;
  };
}

Change DeleteKeyChange(RegistryRoot root, std::string_view key, RegistryView view) {
  KeyPath path = ResolveKey(root, key, view);
  if (path.names.empty())
    throw RegistryError("a root key cannot be deleted");
  std::string last = path.names.back();
  path.names.pop_back();
  return [path = std::move(path), last = std::move(last)](Tree& tree) {
    Key* parent = FindKey(tree, path);
    if (parent == nullptr)
      return false;
    for (auto it = parent->subkeys.begin(); it != parent->subkeys.end(); ++it) {
      if (EqualsIgnoreCase((*it)->name, last)) {
        parent->subkeys.erase(it);
        return true;
      }
    }
    return false;
  };
}

void SetValue(RegistryRoot root, std::string_view key, std::string_view name,
              const RegistryValue& wanted, RegistryView view) {
  Store::Instance().Write(SetValueChange(root, key, name, wanted, view));
}

}  // namespace

void Registry::SetDword(RegistryRoot root, std::string_view key, std::string_view name,
                        uint32_t value, RegistryView view) {
  SetValue(root, key, name, RegistryValue{"", true, value, ""}, view);
}

void Registry::SetString(RegistryRoot root, std::string_view key, std::string_view name,
                         std::string_view value, RegistryView view) {
  SetValue(root, key, name, RegistryValue{"", false, 0, std::string(value)}, view);
}

bool Registry::DeleteValue(RegistryRoot root, std::string_view key, std::string_view name,
                           RegistryView view) {
  KeyPath path = ResolveKey(root, key, view);
  return Store::Instance().Write([&](Tree& tree) {
    Key* k = FindKey(tree, path);
    if (k == nullptr)
      return false;
    RegistryValue* v = k->FindValue(name);
    if (v == nullptr)
      return false;
    k->values.erase(k->values.begin() + (v - k->values.data()));
    return true;
  });
}

bool Registry::DeleteKey(RegistryRoot root, std::string_view key, RegistryView view) {
  return Store::Instance().Write(DeleteKeyChange(root, key, view));
}

struct RegistryBatch::Changes {
  std::vector<Change> list;
};

RegistryBatch::RegistryBatch() : changes_(std::make_unique<Changes>()) {}
RegistryBatch::~RegistryBatch() = default;

void RegistryBatch::SetDword(RegistryRoot root, std::string_view key, std::string_view name,
                             uint32_t value, RegistryView view) {
  changes_->list.push_back(
      SetValueChange(root, key, name, RegistryValue{"", true, value, ""}, view));
}

void RegistryBatch::SetString(RegistryRoot root, std::string_view key, std::string_view name,
                              std::string_view value, RegistryView view) {
  changes_->list.push_back(
      SetValueChange(root, key, name, RegistryValue{"", false, 0, std::string(value)}, view));
}

void RegistryBatch::DeleteKey(RegistryRoot root, std::string_view key, RegistryView view) {
  changes_->list.push_back(DeleteKeyChange(root, key, view));
}

void RegistryBatch::Commit() {
  if (changes_->list.empty())
    return;
  Store::Instance().Write([&](Tree& tree) {
    bool changed = false;
    for (const Change& change : changes_->list)
      changed = change(tree) || changed;
    return changed;
  });
  changes_->list.clear();
}

bool Registry::KeyExists(RegistryRoot root, std::string_view key, RegistryView view) {
  const KeyName path = CheckedKeyName(root, key, view);
  return Store::Instance().Read([&](const Tree& tree) { return FindKey(tree, path) != nullptr; });
}

std::vector<std::string> Registry::SubKeys(RegistryRoot root, std::string_view key,
                                           RegistryView view) {
  const KeyName path = CheckedKeyName(root, key, view);
  return Store::Instance().Read([&](const Tree& tree) {
    std::vector<std::string> names;
    if (const Key* k = FindKey(tree, path)) {
      for (const auto& sub : k->subkeys)
        names.push_back(sub->name);
    }
    return names;
  });
}

std::vector<RegistryValue> Registry::Values(RegistryRoot root, std::string_view key,
                                            RegistryView view) {
  const KeyName path = CheckedKeyName(root, key, view);
  return Store::Instance().Read([&](const Tree& tree) {
    const Key* k = FindKey(tree, path);
    return k != nullptr ? k->values : std::vector<RegistryValue>{};
  });
}

uint64_t Registry::Version() {
  return Store::Instance().Version();
}

Registry::SteadyView::SteadyView() {
  static std::atomic<uint64_t> last{0};
  Steadiness& steady = ThreadSteadiness();
  if (steady.depth++ == 0)
    steady.number = ++last;
}

Registry::SteadyView::~SteadyView() {
  Steadiness& steady = ThreadSteadiness();
  if (--steady.depth == 0) {
    steady.number = 0;
    steady.tree.reset();
  }
}

uint64_t Registry::SteadyView::Current() {
  return ThreadSteadiness().number;
}

std::string Registry::FilePath() {
  return JoinPath(NuvoHome(), "registry.txt");
}

}  // namespace win
