#include "platform/components/services/ErrorLogWriter.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <vector>

#include "platform/com/Text.h"
#include "platform/complus/CallScope.h"
#include "platform/components/query/Stamp.h"
#include "platform/components/services/LockRows.h"
#include "platform/components/services/ProcessIdentity.h"
#include "platform/components/services/ServiceStore.h"
#include "platform/database/Session.h"
#include "platform/database/Transaction.h"
#include "platform/win/Clock.h"
#include "platform/win/Folders.h"
#include "platform/win/SiteFiles.h"

namespace components {
namespace {

// The log file, open for appending while the object lives.
class AppendFile {
 public:
  explicit AppendFile(const std::string& path) {
    // Messages may name the site's accounts and data: the site's group reads them and every
    // clerk of it appends, nobody else; never through a link planted at the log's name.
    constexpr int kFlags = O_WRONLY | O_APPEND | O_NOFOLLOW | O_CLOEXEC;
    fd_ = ::open(path.c_str(), kFlags | O_CREAT | O_EXCL, win::SiteFileMode());
    if (fd_ >= 0)
      ::fchmod(fd_, win::SiteFileMode());
    else if (errno == EEXIST)
      fd_ = ::open(path.c_str(), kFlags);
    // A log made before by a build that left it open to all is closed to them.
    struct stat st {};
    if (fd_ >= 0 && ::fstat(fd_, &st) == 0 && (st.st_mode & S_IRWXO) != 0)
      ::fchmod(fd_, st.st_mode & 07770);
  }
  ~AppendFile() {
    if (fd_ >= 0)
      ::close(fd_);
  }
  AppendFile(const AppendFile&) = delete;
  AppendFile& operator=(const AppendFile&) = delete;
  int get() const { return fd_; }
  explicit operator bool() const { return fd_ >= 0; }

 private:
  int fd_ = -1;
};

// The text as valid UTF-8: a text with bytes that are no UTF-8 keeps its ASCII, the rest
// becomes '?'. The store takes only text (PostgreSQL refuses anything else), and an entry must
// never fail for the bytes of the message it records.
std::string ValidText(const std::string& text) {
  if (com::text::IsValidUtf8(text))
    return text;
  std::string clean;
  for (const char c : text)
    clean += (static_cast<unsigned char>(c) < 0x80) ? c : '?';
  return clean;
}

// The text as it may stand in the log: valid UTF-8, no control characters but line breaks and
// tabs, continuation lines indented.
std::string Printable(const std::string& text) {
  const std::string clean = ValidText(text);
  std::string out;
  for (size_t i = 0; i < clean.size(); ++i) {
    const char c = clean[i];
    if (c == '\r') {
      if (i + 1 < clean.size() && clean[i + 1] == '\n')
        continue;  // CR LF is one break
      out += "\n    ";
    } else if (c == '\n') {
      out += "\n    ";
    } else if (static_cast<unsigned char>(c) < 0x20 && c != '\t') {
      out += '?';
    } else if (c == 0x7f) {
      out += '?';
    } else {
      out += c;
    }
  }
  return out;
}

std::string Block(com::HRESULT hr, const std::string& source, const std::string& systemMessage,
                  const std::string& description, const std::string& context,
                  const ProcessIdentity& self) {
  const win::LocalTime t = win::Now();
  char head[96];
  std::snprintf(head, sizeof head, "%04d-%02d-%02d %02d:%02d:%02d.%03d  HRESULT 0x%08X  ", t.year,
                t.month, t.day, t.hour, t.minute, t.second, t.millisecond,
                static_cast<unsigned>(hr));
  std::string block = head;
  block += "process " + std::to_string(self.processId) + " on " + Printable(self.host) + "\n";
  block += "  Source: " + Printable(source) + "\n";
  block += "  System message: " + Printable(systemMessage) + "\n";
  block += "  Description: " + Printable(description) + "\n";
  block += "  Context: " + Printable(context) + "\n\n";
  return block;
}

void AppendToFile(const std::string& path, const std::string& block) {
  try {
    win::MakeSiteFolders(std::filesystem::path(path).parent_path().string());
  } catch (const std::system_error&) {
    // The open below says why the log cannot be written.
  }
  AppendFile fd(path);
  if (!fd)
    ThrowFailure(com::E_FAIL, "Cannot open the error log " + path + ": " + std::strerror(errno));
  // The lock keeps a block whole when another process appends at the same time.
  while (::flock(fd.get(), LOCK_EX) != 0 && errno == EINTR) {
  }
  size_t written = 0;
  while (written < block.size()) {
    const ssize_t n = ::write(fd.get(), block.data() + written, block.size() - written);
    if (n < 0 && errno == EINTR)
      continue;
    if (n <= 0)
      ThrowFailure(com::E_FAIL, "Cannot write the error log " + path + ": " + std::strerror(errno));
    written += static_cast<size_t>(n);
  }
}

// Stores `entry` in the store's log in a transaction of its own that waits for the disk, on the
// thread's store session (never the caller's: a new connection per entry costs more than the
// entry on a server); false when it must wait for the store while the caller's call holds writes
// (ServiceStore::Start).
bool InsertIntoStore(const std::vector<LockRows::Value>& entry) {
  auto store = ServiceStore::ThreadSession();
  // An entry written just before a power cut is still there after it.
  const ServiceStore::DurableCommits durable(*store);
  database::Transaction transaction(*store);
  if (!ServiceStore::Start(*store, ServiceStore::WhenBusy::Defer))
    return false;
  LockRows::Insert(*store, ServiceStore::ErrorLog(), entry);
  transaction.Commit();
  return true;
}

}  // namespace

std::string ErrorLogWriter::LogFilePath() {
  return win::JoinPath(win::JoinPath(win::NuvoHome(), "Logs"), "error.log");
}

HRESULT ErrorLogWriter::WriteLog(HRESULT hr, const std::string& source,
                                 const std::string& systemMessage, const std::string& description,
                                 const std::string& context) {
  return ComponentCall::Run(kInfo, IErrorLogWriter::kIid, [&] {
    const ProcessIdentity& self = ProcessIdentity::Current();
    // The file first: it needs nothing but the home folder, so an entry is kept even when the
    // store cannot be reached.
    AppendToFile(LogFilePath(), Block(hr, source, systemMessage, description, context, self));

    std::vector<LockRows::Value> entry{
        {"ErrorLogTime", com::Variant::Date(Stamp::NowOleDate())},
        {"ErrorLogHResult", com::Variant(hr)},
        {"ErrorLogSource", com::Variant(ValidText(source))},
        {"ErrorLogSystemMessage", com::Variant(ValidText(systemMessage))},
        {"ErrorLogDescription", com::Variant(ValidText(description))},
        {"ErrorLogContext", com::Variant(ValidText(context))},
        {"ErrorLogProcessID", com::Variant(self.processId)},
        {"ErrorLogComputerName", com::Variant(self.host)}};
    if (!InsertIntoStore(entry)) {
      // The store is busy and the failing call holds writes: the entry is stored when it ends.
      complus::CallScope::AtEnd([entry] { InsertIntoStore(entry); });
    }
    return com::S_OK;
  });
}

}  // namespace components
