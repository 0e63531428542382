// The journal of a slip screen's registration queue: each slip the clerk was told is registered
// is kept in a file of the site until it is stored (or written to the failure log), so that a
// crash or a kill loses none. <NUVO_HOME>/Journal/<program id>/<instance>/<entry>.slip, folders
// 0700 and files 0600, every one opened relative to its folder and never through a symbolic
// link. Each queue has a folder of its own, locked while it lives; a folder whose lock nobody
// holds was left by a queue that ended without storing what it kept, and the next queue of that
// screen takes its entries over.
//
// Threads: Keep and Drop may run on different threads (the screen keeps, the worker drops).
#pragma once

#include <atomic>
#include <string>
#include <string_view>
#include <vector>

namespace slipkit {

class SlipJournal {
 public:
  struct Entry {
    std::string name;
    std::string text;
  };

  // The journal of `programId` (letters and digits). Throws std::system_error when the folders
  // cannot be made or are not the user's own folders.
  explicit SlipJournal(const std::string& programId);
  // The folder goes when it holds nothing any more.
  ~SlipJournal();
  SlipJournal(const SlipJournal&) = delete;
  SlipJournal& operator=(const SlipJournal&) = delete;

  // Keeps `text` as the next entry (written whole before it appears); its name. Throws
  // std::system_error.
  std::string Keep(std::string_view text);
  // The entry is stored: it goes.
  void Drop(const std::string& name);
  // The entries of queues of this screen that ended without storing them, oldest first, now
  // this journal's own (Drop them once handled).
  std::vector<Entry> TakeOver();

  // <NUVO_HOME>/Journal/<programId>.
  static std::string FolderOf(const std::string& programId);

 private:
  std::string NextName();

  int screenFd_ = -1;  // <NUVO_HOME>/Journal/<programId>
  int ownFd_ = -1;     // this queue's folder
  int lockFd_ = -1;    // its lock, held while the journal lives
  std::string ownName_;
  std::atomic<uint64_t> sequence_{0};
};

}  // namespace slipkit
