// Files the system writes into a folder others may write (exports, prints, reports, the
// temporary folder of a group's site): the contents go to a temporary made new beside the file
// (O_CREAT | O_EXCL: never through a link planted at its name, and a name nobody holds), renamed
// over the file once written whole. A link planted at the file's own name is replaced by the
// file, and its target is never touched.
//
//   <folder>/<name>.XXXXXX.part   the temporary, of the mode asked for; removed when the writing
//                                 ends before its commit
#pragma once

#include <sys/types.h>

#include <string>
#include <string_view>

namespace win {

class NewFile {
 public:
  // Makes the temporary beside `path` with `mode`. Throws std::system_error when it cannot.
  NewFile(const std::string& path, mode_t mode);
  // Removes the temporary unless it was committed.
  ~NewFile();
  NewFile(const NewFile&) = delete;
  NewFile& operator=(const NewFile&) = delete;

  // The temporary, open for writing.
  int fd() const { return fd_; }
  // Writes `bytes` whole. Throws std::system_error.
  void Write(std::string_view bytes);
  // Flushes the temporary to disk and renames it over the file. Throws std::system_error, the
  // file then as it was.
  void Commit();

 private:
  std::string path_;
  std::string temporary_;  // empty once committed
  int fd_ = -1;
};

// Writes `bytes` to `path` whole or not at all, through a NewFile of `mode`. Throws
// std::system_error, `path` then as it was.
void WriteNewFile(const std::string& path, std::string_view bytes, mode_t mode);

// Takes a name no entry has in `folder` by creating an empty file of `mode` there anew:
// `base` + `extension`, else `base` + "-2" + `extension`, "-3" ..., past every file, link or
// folder of that name; its path. Two callers, in two threads or processes, never get one name.
// Throws std::system_error when the folder refuses.
std::string ReserveNewFile(const std::string& folder, const std::string& base,
                           const std::string& extension, mode_t mode);

}  // namespace win
