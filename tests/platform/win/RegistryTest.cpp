/*
 * Drives the registry store and its batch writer against the store's text file in a temporary
 * home. Tests write through the static Registry calls and check the result by reading it back or
 * by looking at the raw file; several change the file from outside, through a forked process, a
 * rename or planted links. Together they pin down that reads outside a SteadyView follow the file,
 * that concurrent writers lose nothing, and that a file which cannot be parsed is left as it is.
 * InChild and StoppedWriter supply the second process.
 */
#include "platform/win/Registry.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>
#include <utility>

#include "platform/win/FileReplace.h"
#include "support/TempHome.h"

namespace {

using win::Registry;
using win::RegistryError;
using win::RegistryRoot;
using win::RegistryView;

// These constants stand at namespace scope so that lambdas without captures, such as those turned
// into function pointers below, can use them.
constexpr auto kMachine = RegistryRoot::LocalMachine;
constexpr const char* kServer = "SOFTWARE\\Nuv\\NUVO\\SERVER";

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

void WriteFile(const std::string& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

// Runs `child` in a forked process and returns its exit code.
template <class F>
int InChild(F child) {
  pid_t pid = fork();
  if (pid == 0) {
    // This code stands if the child throws, so an exception shows up as a wrong exit code instead
    // of unwinding into a second copy of the test runner.
    int code = 99;
    try {
      code = child();
    } catch (...) {
    }
    // _exit skips destructors and exit handlers, so the child does not run the cleanup of objects
    // that belong to the parent, nor flush its buffered output again.
    _exit(code);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  // A child ended by a signal has no exit code; -1 lies outside 0..255 and so matches none.
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(Registry, ValuesSurviveAFreshReadOfTheFile) {
  nuvo_test::TempHome home;
  // The text mixes what a line-based, quoted format has to escape: line ends, a tab, quotes, a
  // backslash and a control character, next to multi-byte text. The blank after \x01 also ends
  // that escape for the compiler.
  const std::string awkward = "line1\nline2\r\n\t\"quoted\" back\\slash \x01 請求書";
  Registry::SetDword(kMachine, kServer, "TranRetryNum", 3);
  // The largest value needs all eight hex digits and would show a signed or narrowed conversion on
  // the way back.
  Registry::SetDword(kMachine, kServer, "Max", 0xFFFFFFFF);
  Registry::SetString(kMachine, kServer, "Note", awkward);
  // An empty name stands for the key's default value, which the file writes as @.
  Registry::SetString(kMachine, kServer, "", "default value");
  Registry::SetString(RegistryRoot::ClassesRoot, "NUVOSVR.NUVONMon.1\\CLSID", "",
                      "{00000000-0000-0000-0000-000000000001}");
  Registry::SetString(RegistryRoot::CurrentUser, "Software\\Nuv", "weird \"name\"\n", "v");

  const std::string text = ReadFile(Registry::FilePath());
  EXPECT_NE(text.find("[HKEY_LOCAL_MACHINE\\SOFTWARE\\Nuv\\NUVO\\SERVER]\n"), std::string::npos);
  EXPECT_NE(text.find("\"TranRetryNum\"=dword:00000003\n"), std::string::npos);
  EXPECT_NE(text.find("@=\"default value\"\n"), std::string::npos);

  // Another home holding a copy of the file: nothing cached applies, all comes from the text.
  nuvo_test::TempHome other;
  std::filesystem::copy_file(home.file("registry.txt"), other.file("registry.txt"));
  EXPECT_EQ(Registry::GetDword(kMachine, kServer, "TranRetryNum"), 3u);
  EXPECT_EQ(Registry::GetDword(kMachine, kServer, "Max"), 0xFFFFFFFFu);
  EXPECT_EQ(Registry::GetString(kMachine, kServer, "Note"), awkward);
  EXPECT_EQ(Registry::GetString(kMachine, kServer, ""), "default value");
  EXPECT_EQ(Registry::GetString(RegistryRoot::ClassesRoot, "NUVOSVR.NUVONMon.1\\CLSID", ""),
            "{00000000-0000-0000-0000-000000000001}");
  EXPECT_EQ(Registry::GetString(RegistryRoot::CurrentUser, "Software\\Nuv", "weird \"name\"\n"),
            "v");
  // Values keep their order; the wrong type reads as absent; GetDwordOr falls back.
  auto values = Registry::Values(kMachine, kServer);
  // The four are TranRetryNum, Max, Note and the default value, in the order they were first set.
  ASSERT_EQ(values.size(), 4u);
  EXPECT_EQ(values[0].name, "TranRetryNum");
  EXPECT_EQ(values[3].name, "");
  EXPECT_EQ(Registry::GetString(kMachine, kServer, "TranRetryNum"), std::nullopt);
  EXPECT_EQ(Registry::GetDword(kMachine, kServer, "Note"), std::nullopt);
  EXPECT_EQ(Registry::GetDwordOr(kMachine, kServer, "PlockRetryNum", 10), 10u);
}

TEST(Registry, KeyAndValueNamesIgnoreCase) {
  nuvo_test::TempHome home;
  Registry::SetDword(kMachine, kServer, "DebugMessage", 1);
  EXPECT_EQ(Registry::GetDword(kMachine, "software\\nuv\\nuvo\\server", "debugmessage"), 1u);
  // A write through another spelling updates the one value and keeps the first spelling.
  Registry::SetDword(kMachine, "Software\\NUV\\Nuvo\\Server", "DEBUGMESSAGE", 0);
  auto values = Registry::Values(kMachine, kServer);
  ASSERT_EQ(values.size(), 1u);
  EXPECT_EQ(values[0].name, "DebugMessage");
  EXPECT_EQ(values[0].dword, 0u);
  // The key keeps its first spelling too: the later write named it Server.
  EXPECT_EQ(Registry::SubKeys(kMachine, "SOFTWARE\\Nuv\\NUVO"), std::vector<std::string>{"SERVER"});
}

TEST(Registry, ThirtyTwoBitViewIsItsOwnSubtree) {
  nuvo_test::TempHome home;
  Registry::SetDword(kMachine, kServer, "TranRetryNum", 64, RegistryView::View64);
  Registry::SetDword(kMachine, kServer, "TranRetryNum", 32, RegistryView::View32);

  EXPECT_EQ(Registry::GetDword(kMachine, kServer, "TranRetryNum"), 64u);  // default = 64-bit
  EXPECT_EQ(Registry::GetDword(kMachine, kServer, "TranRetryNum", RegistryView::View32), 32u);
  // In the 32-bit view a path under SOFTWARE is redirected below WOW6432Node, so the 64-bit view
  // reaches the same value by its full name.
  EXPECT_EQ(
      Registry::GetDword(kMachine, "SOFTWARE\\WOW6432Node\\Nuv\\NUVO\\SERVER", "TranRetryNum"),
      32u);
  // Outside HKLM\SOFTWARE both views are the same key.
  Registry::SetDword(RegistryRoot::CurrentUser, kServer, "Shared", 7, RegistryView::View32);
  EXPECT_EQ(Registry::GetDword(RegistryRoot::CurrentUser, kServer, "Shared", RegistryView::View64),
            7u);

  // The view applies to deletion as well: this removes the Nuv key below WOW6432Node, and the
  // 64-bit one survives.
  EXPECT_TRUE(Registry::DeleteKey(kMachine, "SOFTWARE\\Nuv", RegistryView::View32));
  EXPECT_EQ(Registry::GetDword(kMachine, kServer, "TranRetryNum", RegistryView::View32),
            std::nullopt);
  EXPECT_EQ(Registry::GetDword(kMachine, kServer, "TranRetryNum"), 64u);
}

TEST(Registry, KeysAppearWithTheirParentsAndGoWithTheirSubtree) {
  nuvo_test::TempHome home;
  Registry::SetString(RegistryRoot::ClassesRoot, "CLSID\\{A}\\InprocServer32", "", "/lib/a.so");
  Registry::SetString(RegistryRoot::ClassesRoot, "CLSID\\{B}\\InprocServer32", "", "/lib/b.so");
  Registry::SetString(RegistryRoot::ClassesRoot, "CLSID\\{A}\\ProgID", "", "A.1");

  // CLSID was never written by itself; it exists because keys were written below it.
  EXPECT_TRUE(Registry::KeyExists(RegistryRoot::ClassesRoot, "CLSID"));
  EXPECT_EQ(Registry::SubKeys(RegistryRoot::ClassesRoot, "CLSID"),
            (std::vector<std::string>{"{A}", "{B}"}));
  EXPECT_EQ(Registry::SubKeys(RegistryRoot::ClassesRoot, "CLSID\\{A}"),
            (std::vector<std::string>{"InprocServer32", "ProgID"}));

  EXPECT_TRUE(Registry::DeleteKey(RegistryRoot::ClassesRoot, "clsid\\{a}"));
  // The result tells whether there was something to delete, so the second call on the same key
  // gives false.
  EXPECT_FALSE(Registry::DeleteKey(RegistryRoot::ClassesRoot, "CLSID\\{A}"));
  EXPECT_FALSE(Registry::KeyExists(RegistryRoot::ClassesRoot, "CLSID\\{A}\\ProgID"));
  EXPECT_EQ(Registry::SubKeys(RegistryRoot::ClassesRoot, "CLSID"), std::vector<std::string>{"{B}"});

  EXPECT_TRUE(Registry::DeleteValue(RegistryRoot::ClassesRoot, "CLSID\\{B}\\InprocServer32", ""));
  EXPECT_FALSE(Registry::DeleteValue(RegistryRoot::ClassesRoot, "CLSID\\{B}\\InprocServer32", ""));
  // An emptied key stays until deleted.
  EXPECT_TRUE(Registry::KeyExists(RegistryRoot::ClassesRoot, "CLSID\\{B}\\InprocServer32"));
  // An empty path names the root itself, and deleting a whole root is refused.
  EXPECT_THROW(Registry::DeleteKey(RegistryRoot::ClassesRoot, ""), RegistryError);
  // A key's path fills one bracketed line of the file, so a line break in it is refused, whereas a
  // value name may contain one.
  EXPECT_THROW(Registry::SetDword(kMachine, "SOFTWARE\\bad\nkey", "x", 1), RegistryError);
}

TEST(Registry, SeesWhatAnotherProcessWrote) {
  nuvo_test::TempHome home;
  Registry::SetDword(kMachine, kServer, "TranRetryNum", 1);
  ASSERT_EQ(Registry::GetDword(kMachine, kServer, "TranRetryNum"), 1u);  // now cached

  // The child inherits the parent's cached value through fork, then changes only the file. The
  // parent's memory still holds 1, so it must notice that the file is a newer one.
  ASSERT_EQ(InChild([] {
              Registry::SetDword(kMachine, kServer, "TranRetryNum", 2);
              return 0;
            }),
            0);
  EXPECT_EQ(Registry::GetDword(kMachine, kServer, "TranRetryNum"), 2u);
}

TEST(Registry, ASteadyViewSeesOnlyThisProcesssChangesUntilItEnds) {
  // What another process does to the file: writes through the store, or puts a file of its own
  // in its place as an editor does.
  struct Row {
    const char* name;
    void (*change)(uint32_t value);
  };
  const Row rows[] = {
      {"written by another process",
       [](uint32_t value) {
         // ASSERT_EQ returns from this lambda alone; the test itself goes on.
         ASSERT_EQ(InChild([value] {
                     Registry::SetDword(kMachine, kServer, "TranRetryNum", value);
                     return 0;
                   }),
                   0);
       }},
      {"replaced by hand",
       [](uint32_t value) {
         const std::string path = Registry::FilePath();
         // to_string gives decimal digits where the file format reads hexadecimal. The two agree
         // for the single digits used here, but a value of 10 or more would be read as a different
         // number.
         WriteFile(path + ".new", std::string("[HKEY_LOCAL_MACHINE\\") + kServer +
                                      "]\n\"TranRetryNum\"=dword:" + std::to_string(value) + "\n");
         // The rename puts a different file under the store's name in one step, so the store never
         // meets a half-written one.
         std::filesystem::rename(path + ".new", path);
       }},
  };
  const auto retries = [] { return Registry::GetDword(kMachine, kServer, "TranRetryNum"); };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    nuvo_test::TempHome home;
    Registry::SetDword(kMachine, kServer, "TranRetryNum", 1);
    {
      Registry::SteadyView view;
      EXPECT_EQ(retries(), 1u);
      // The version stands for the state of the store that is being read; it moves when that state
      // does and is compared only for equality.
      const uint64_t first = Registry::Version();
      row.change(2);
      EXPECT_EQ(retries(), 1u);  // not asked again within the view
      EXPECT_EQ(Registry::Version(), first);
      {
        Registry::SteadyView inner;  // nested: still the outer view
        EXPECT_EQ(retries(), 1u);
        EXPECT_EQ(Registry::Version(), first);
      }
      Registry::SetDword(kMachine, kServer, "Other", 5);  // this process's own change counts
      EXPECT_EQ(Registry::GetDword(kMachine, kServer, "Other"), 5u);
      EXPECT_NE(Registry::Version(), first);
      // The write has to start from the current file and not from the view, or it would put the
      // old 1 back over the other process's 2.
      EXPECT_EQ(retries(), 2u);  // the write read the file again: the view is the file written
    }
    // Outside any view every call asks the file.
    const uint64_t outside = Registry::Version();
    row.change(3);
    // No value has been read since the change, so outside a view Version itself looks at the file.
    EXPECT_NE(Registry::Version(), outside);
    EXPECT_EQ(retries(), 3u);
    // A view takes the file as it is at its first look.
    Registry::SteadyView next;
    row.change(4);
    // The view was made before the change to 4 and still sees it, because the file is taken at the
    // first read and not in the constructor. The later change to 5 comes after that read and stays
    // hidden.
    EXPECT_EQ(retries(), 4u);
    row.change(5);
    EXPECT_EQ(retries(), 4u);
  }
}

TEST(Registry, ThirtyTwoBitNamesAreReadAsTheyAreWritten) {
  struct Row {
    const char* written;  // the key written in the 64-bit view
    const char* read;     // the key read in the 32-bit view
  };
  // The first row shows the plain redirection. In the second the path already names the node, in
  // another case, and it is not added again, so the lookup does not go to
  // WOW6432Node\WOW6432Node\Nuv.
  const Row rows[] = {
      {"SOFTWARE\\WOW6432Node\\Nuv", "SOFTWARE\\Nuv"},
      {"SOFTWARE\\WOW6432Node\\Nuv", "software\\wow6432node\\Nuv"},  // not a node in a node
      {"SOFTWARE\\WOW6432Node", "SOFTWARE"},
      {"SOFTWARE\\WOW6432Node\\Nuv\\A", "\\SOFTWARE\\\\Nuv\\A\\"},  // empty names skipped
      {"Nuv\\SOFTWARE", "Nuv\\SOFTWARE"},  // only a first name SOFTWARE has the node
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.read);
    nuvo_test::TempHome home;
    Registry::SetDword(kMachine, row.written, "V", 7);
    EXPECT_TRUE(Registry::KeyExists(kMachine, row.read, RegistryView::View32));
    EXPECT_EQ(Registry::GetDword(kMachine, row.read, "V", RegistryView::View32), 7u);
    // The single value shows that both spellings lead to one key and not to a second one beside
    // it.
    EXPECT_EQ(Registry::Values(kMachine, row.read, RegistryView::View32).size(), 1u);
  }
  nuvo_test::TempHome home;
  // A malformed path throws even on a read, instead of passing for an absent key.
  EXPECT_THROW(Registry::GetDword(kMachine, "SOFTWARE\\a\tb", "V"), RegistryError);
}

TEST(Registry, CorruptFileIsReportedWithItsLineAndLeftAlone) {
  struct Row {
    const char* name;
    std::string text;
    const char* line;
  };
  const Row rows[] = {
      {"value before any key", "\"A\"=dword:1\n", "line 1:"},
      {"unknown root", "; c\n\n[HKEY_SOMEWHERE\\X]\n", "line 3:"},
      {"dword not hex", "[HKEY_CURRENT_USER\\X]\n\"A\"=dword:12g\n", "line 2:"},
      {"dword too long", "[HKEY_CURRENT_USER\\X]\n\"A\"=dword:123456789\n", "line 2:"},
      {"string not closed", "[HKEY_CURRENT_USER\\X]\n\"A\"=\"abc\n", "line 2:"},
      {"unknown escape", "[HKEY_CURRENT_USER\\X]\n@=\"a\\qb\"\n", "line 2:"},
      {"value named twice", "[HKEY_CURRENT_USER\\X]\n\"A\"=\"1\"\n\"a\"=\"2\"\n", "line 3:"},
      {"key line not closed", "[HKEY_CURRENT_USER\\X\n", "line 1:"},
      {"bare word", "[HKEY_CURRENT_USER\\X]\nA=1\n", "line 2:"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    nuvo_test::TempHome home;
    WriteFile(Registry::FilePath(), row.text);
    try {
      // The whole file is parsed whatever is asked for, so a bad line under another root fails
      // this read as well.
      Registry::GetDword(RegistryRoot::CurrentUser, "X", "A");
      ADD_FAILURE() << "no error";
    } catch (const RegistryError& e) {
      EXPECT_NE(std::string(e.what()).find(row.line), std::string::npos) << e.what();
    }
    // A change starts by reading the file. If it went on after a failed read, it would replace
    // everything in the file with the one new value.
    EXPECT_THROW(Registry::SetDword(RegistryRoot::CurrentUser, "X", "B", 1), RegistryError);
    EXPECT_THROW(Registry::DeleteKey(RegistryRoot::CurrentUser, "X"), RegistryError);
    EXPECT_EQ(ReadFile(Registry::FilePath()), row.text);
  }
}

TEST(Registry, HandEditedFileIsRead) {
  nuvo_test::TempHome home;
  // This is looser than what the store writes itself: CR LF line ends, a comment, a root name in
  // lower case, blanks around names and signs, DWORD in capitals and a number without leading
  // zeros.
  WriteFile(Registry::FilePath(),
            "; made by hand\r\n"
            "  [hkey_local_machine\\SOFTWARE\\Nuv\\NUVO\\SERVER]  \r\n"
            "\"TranRetryNum\" = DWORD:A\r\n"
            "@ = \"x\\x41\\ty\"\r\n");
  EXPECT_EQ(Registry::GetDword(kMachine, kServer, "TranRetryNum"), 10u);
  // The escape \x41 takes two hex digits and gives A; the \t after it is a tab, so the value reads
  // x, A, tab, y.
  EXPECT_EQ(Registry::GetString(kMachine, kServer, ""), "xA\ty");
}

TEST(Registry, ConcurrentReadersAndOneWriterLoseNothing) {
  nuvo_test::TempHome home;
  constexpr uint32_t kValues = 100;
  std::atomic<bool> done{false};
  // Readers only count mismatches, and the test thread checks the count once they are joined.
  std::atomic<int> failures{0};

  auto reader = [&] {
    size_t seen = 0;
    while (!done) {
      // Each call must give a consistent snapshot: a prefix of the values written so far, in
      // writing order. A reader that caught a half-written file would find fewer values than
      // before, or none.
      auto values = Registry::Values(kMachine, kServer);
      // Values only ever grow, and each holds what was written for it.
      if (values.size() < seen)
        ++failures;
      seen = values.size();
      for (size_t i = 0; i < values.size(); ++i) {
        // Position, name and number are tied together: the third entry has to be V2 holding 14.
        if (values[i].name != "V" + std::to_string(i) || values[i].dword != i * 7)
          ++failures;
      }
    }
  };
  std::vector<std::thread> readers;
  for (int i = 0; i < 4; ++i)
    readers.emplace_back(reader);
  for (uint32_t i = 0; i < kValues; ++i) {
    Registry::SetDword(kMachine, kServer, "V" + std::to_string(i), i * 7);
  }
  // The flag is set only after the last write, so the readers run alongside the writer the whole
  // time.
  done = true;
  for (auto& t : readers)
    t.join();

  EXPECT_EQ(failures, 0);
  EXPECT_EQ(Registry::Values(kMachine, kServer).size(), kValues);
}

TEST(Registry, WritersInTwoProcessesLoseNothing) {
  nuvo_test::TempHome home;
  constexpr int kEach = 40;
  auto writeAll = [](const std::string& prefix) {
    for (int i = 0; i < kEach; ++i) {
      Registry::SetDword(kMachine, kServer, prefix + std::to_string(i), static_cast<uint32_t>(i));
    }
  };
  // InChild would wait for the child to end, so the fork is made by hand to let both processes
  // write at once. It comes after the home is made, so both use the same store.
  pid_t pid = fork();
  if (pid == 0) {
    int code = 0;
    try {
      writeAll("child");
    } catch (...) {
      code = 1;
    }
    _exit(code);
  }
  writeAll("parent");
  int status = 0;
  waitpid(pid, &status, 0);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);

  auto values = Registry::Values(kMachine, kServer);
  // Both processes add to the same key, 40 values each. Without a lock held from reading to
  // replacing the file, one would overwrite values the other had just added.
  EXPECT_EQ(values.size(), 2u * kEach);
  for (int i = 0; i < kEach; ++i) {
    EXPECT_EQ(Registry::GetDword(kMachine, kServer, "child" + std::to_string(i)), uint32_t(i));
    EXPECT_EQ(Registry::GetDword(kMachine, kServer, "parent" + std::to_string(i)), uint32_t(i));
  }
}

// A writer of the store in a process of its own, stopped between writing its temporary and
// renaming it, until it is killed or told to give up (its temporary then goes with it).
class StoppedWriter {
 public:
  explicit StoppedWriter(const std::string& store) {
    // The child sends its temporary's path through ready. Nothing is ever written to go: closing
    // the parent's end is the signal to give up.
    int ready[2];
    int go[2];
    if (::pipe(ready) != 0 || ::pipe(go) != 0)
      throw std::runtime_error("no pipe");
    pid_ = fork();
    if (pid_ == 0) {
      ::close(ready[0]);
      ::close(go[1]);
      {
        // The inner block ends the temporary's life before _exit, which would skip its destructor
        // and leave the file behind.
        win::detail::ReplacementFile temp(store);
        // The text breaks off inside a key line, as a writer stopped halfway would leave it.
        temp.Write("[HKEY_LOCAL_MACHINE\\SOFTWARE\\Ha");
        const std::string line = temp.TemporaryPath() + "\n";
        if (::write(ready[1], line.data(), line.size()) < 0)
          _exit(1);
        char c;
        // This read blocks until the parent closes its end and then returns 0. It works because
        // the child has closed its own copy of the writing end; an open one would keep the pipe
        // alive for ever.
        while (::read(go[0], &c, 1) > 0) {
        }
      }
      _exit(0);
    }
    ::close(ready[1]);
    ::close(go[0]);
    go_ = go[1];
    char c;
    // Reading byte by byte up to the line end gets the path and also makes the constructor wait
    // until the child has written its temporary. If the child dies early, the pipe closes and the
    // loop ends with what has arrived.
    while (::read(ready[0], &c, 1) == 1 && c != '\n')
      temporary_ += c;
    ::close(ready[0]);
  }
  ~StoppedWriter() { GiveUp(); }

  const std::string& temporary() const { return temporary_; }
  // SIGKILL cannot be caught, so the child's destructors do not run and its temporary stays on
  // disk.
  void Kill() {
    ::kill(pid_, SIGKILL);
    GiveUp();
  }
  // May be called repeatedly, as the destructor does after Kill: each member is set to -1 when
  // used. The pipe must be closed before the wait, or parent and child would wait for each other,
  // and the check on pid_ matters because waitpid on -1 waits for any child.
  void GiveUp() {
    if (go_ >= 0)
      ::close(std::exchange(go_, -1));
    if (pid_ > 0)
      ::waitpid(std::exchange(pid_, -1), nullptr, 0);
  }

 private:
  pid_t pid_ = -1;
  int go_ = -1;
  std::string temporary_;
};

// The next writer, holding the store's lock, removes what writers that are gone left behind and
// nothing else: not a live writer's temporary, not a file that only looks like one.
TEST(Registry, NextWriterRemovesOnlyTemporariesOfWritersThatAreGone) {
  nuvo_test::TempHome home;
  Registry::SetDword(kMachine, kServer, "Before", 1);
  const std::string store = Registry::FilePath();
  StoppedWriter killed(store);
  // Kill also waits for the child, so its process is gone before the next write looks for
  // leftovers.
  killed.Kill();
  StoppedWriter live(store);
  struct Row {
    const char* name;
    std::string path;
    bool made;  // made here, as a plain file
    bool removed;
  };
  // Only names of the form store, ".tmp.", number, ".", number are candidates. The third row
  // carries process number 1, which is normally in use, and is still removed, so a number in use
  // is not enough to mark a writer as live.
  const Row rows[] = {
      {"writer killed mid-write", killed.temporary(), false, true},
      {"writer still writing", live.temporary(), false, false},
      {"left by a writer of an earlier run", store + ".tmp.1.0", true, true},
      {"no writer's number", store + ".tmp.backup", true, false},
      {"one number only", store + ".tmp.12", true, false},
      {"another file's temporary", home.file("other.txt.tmp.5.0"), true, false},
  };
  for (const Row& row : rows) {
    if (row.made)
      WriteFile(row.path, "x");
    ASSERT_TRUE(std::filesystem::exists(row.path)) << row.name;
  }
  // This write does the cleaning up, and it has to succeed while the live writer's temporary is
  // still there.
  Registry::SetDword(kMachine, kServer, "After", 2);
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(std::filesystem::exists(row.path), !row.removed);
  }
  live.GiveUp();
  EXPECT_FALSE(std::filesystem::exists(live.temporary()));
  EXPECT_EQ(Registry::GetDword(kMachine, kServer, "Before"), 1u);
  EXPECT_EQ(Registry::GetDword(kMachine, kServer, "After"), 2u);
}

// Links planted at every name the store's writer makes: at the store of a site that has none
// yet (to a file that does not exist) and at the next temporaries a writer of this process
// would take (to a file). Nothing is created or written through any of them.
TEST(Registry, NothingIsWrittenThroughALinkPlantedAtTheStoresNames) {
  namespace fs = std::filesystem;
  nuvo_test::TempHome home;
  const std::string store = Registry::FilePath();
  const std::string nowhere = home.file("nowhere");
  fs::create_symlink(nowhere, store);
  EXPECT_THROW(Registry::SetDword(kMachine, kServer, "Planted", 1), RegistryError);
  // symlink_status looks at the name itself without following links, so anything created there
  // would be seen.
  EXPECT_FALSE(fs::exists(fs::symlink_status(nowhere)));
  fs::remove(store);
  Registry::SetDword(kMachine, kServer, "Before", 1);

  // The names this process's writer takes next: "<store>.tmp.<pid>.<n>", n counting on.
  std::string taken;
  {
    // The probe uses up one number and is destroyed at the end of the block, which leaves the
    // following number as the next one taken.
    win::detail::ReplacementFile probe(store);
    taken = probe.TemporaryPath();
  }
  // The stem keeps its last dot: a name ending in ".tmp.4711.3" gives a stem ending in
  // ".tmp.4711." and a next number of 4.
  const std::string stem = taken.substr(0, taken.rfind('.') + 1);
  const int next = std::stoi(taken.substr(taken.rfind('.') + 1)) + 1;
  const std::string kept = home.file("kept.txt");
  WriteFile(kept, "kept");
  // Five numbers are taken instead of one, so a writer that moves on to the next number after a
  // clash meets a link there too.
  for (int n = next; n < next + 5; ++n)
    fs::create_symlink(kept, stem + std::to_string(n));
  Registry::SetDword(kMachine, kServer, "After", 2);
  EXPECT_EQ(ReadFile(kept), "kept");
  EXPECT_EQ(Registry::GetDword(kMachine, kServer, "Before"), 1u);
  EXPECT_EQ(Registry::GetDword(kMachine, kServer, "After"), 2u);
  // Had the writer accepted a planted link as its temporary, the rename would have put that link
  // in the store's place.
  EXPECT_FALSE(fs::is_symlink(store));
}

}  // namespace

namespace {

// A batch lands whole in one rewrite of the file, and an abandoned one leaves nothing.
TEST(RegistryBatch, AppliesEveryChangeInOneWriteOrNone) {
  nuvo_test::TempHome home;
  Registry::SetString(kMachine, "SOFTWARE\\Old\\Sub", "", "stale");
  {
    // This batch is destroyed without Commit, which discards its change.
    win::RegistryBatch abandoned;
    abandoned.SetDword(kMachine, kServer, "TranRetryNum", 9);
  }
  // The optional is tested for absence, so even a stored 0 would fail here.
  EXPECT_FALSE(Registry::GetDword(kMachine, kServer, "TranRetryNum"));

  const std::string before = ReadFile(Registry::FilePath());
  win::RegistryBatch batch;
  batch.DeleteKey(kMachine, "SOFTWARE\\Old");
  batch.SetDword(kMachine, kServer, "TranRetryNum", 3);
  batch.SetString(kMachine, kServer, "Database", "/data/nuvo.db");
  // The refusal leaves the batch usable: Commit still applies the three changes added before it.
  EXPECT_THROW(batch.DeleteKey(kMachine, ""), RegistryError);  // refused when added
  EXPECT_EQ(ReadFile(Registry::FilePath()), before);           // nothing written before Commit
  batch.Commit();
  EXPECT_FALSE(Registry::KeyExists(kMachine, "SOFTWARE\\Old"));
  EXPECT_EQ(Registry::GetDword(kMachine, kServer, "TranRetryNum"), 3u);
  EXPECT_EQ(Registry::GetString(kMachine, kServer, "Database"), "/data/nuvo.db");
}

}  // namespace
