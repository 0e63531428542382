// The journal of a slip screen's registration queue: each slip the clerk was told is registered
// is kept in a file of the site until it is stored (or written to the failure log), so that a
// crash or a kill loses none.
//
//   <NUVO_HOME>/Journal/                          shared by the site's clerks (a site folder:
//                                                 win::MakeSiteFolders), whoever made it first
//             <uid>/<program id>/<instance>/      the account's own (its owner checked at every
//                                   <entry>.slip  level), a folder per queue
//
// Folders have the site's folder mode and entries are 0600; every one is opened relative to its
// folder and never through a symbolic link. Each queue has a folder of its own, locked while it
// lives; a folder whose lock nobody holds was left by a queue that ended without storing what it
// kept, and the next queue of that screen run by the same account takes its entries over (so
// that a slip is stored in the name of the clerk who registered it). Entries an earlier build
// kept in <NUVO_HOME>/Journal/<program id>/<instance> are taken over the same way.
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
  // cannot be made or are not the site's and the user's own folders.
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
  // The entries of queues of this screen and account that ended without storing them, oldest
  // first, now this journal's own (Drop them once handled).
  std::vector<Entry> TakeOver();

  // <NUVO_HOME>/Journal/<uid>/<programId>: the account's journal of the screen.
  static std::string FolderOf(const std::string& programId);
  // The screens whose journals of this account hold slips a queue that ended left behind (none
  // living takes them), in order of their program ids: what the client's start opens, so that
  // their queues store them. Reads only; a folder it cannot read counts as empty.
  static std::vector<std::string> ScreensWithSlipsLeft();

 private:
  std::string NextName();

  int screenFd_ = -1;  // <NUVO_HOME>/Journal/<uid>/<programId>
  int legacyFd_ = -1;  // <NUVO_HOME>/Journal/<programId> of an earlier build, when there is one
  int ownFd_ = -1;     // this queue's folder
  int lockFd_ = -1;    // its lock, held while the journal lives
  std::string ownName_;
  std::atomic<uint64_t> sequence_{0};
};

}  // namespace slipkit
