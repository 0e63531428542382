/*
 * Runs a private display with a window manager and one client on it, drives the client with
 * synthetic key presses and reads back what it shows. The constructor brings the processes up in
 * the order they depend on each other, and Open starts the client last. Key and Type add to a
 * running count of presses, and Look sends that count to the client's report socket, so an answer
 * describes the screen after those keys and not before. The last answer is kept, so the next step
 * can tell whether a window is ready for keys. The remaining methods run command line tools
 * against the site's files, the display or the client process.
 */
#include "clerk/Desk.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cctype>
#include <cstring>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

namespace clerk {
namespace {

namespace fs = std::filesystem;
using std::chrono::milliseconds;
using std::chrono::seconds;

// How long the client may take to answer after the keys of a step (a registration may ask the
// database first); a step that never ends means the keyboard is elsewhere.
constexpr milliseconds kAnswerLimit{20000};
constexpr milliseconds kStartLimit{30000};

// The keys xdotool presses with Shift on the X server's default (US) map.
bool NeedsShift(char c) {
  // The cast matters because isupper is undefined for negative values, which the bytes of Japanese
  // text can be where char is signed.
  return std::isupper(static_cast<unsigned char>(c)) ||
         std::strchr("~!@#$%^&*()_+{}|:\"<>?", c) != nullptr;
}

// Presses of one of xdotool's chords: "alt+s" is two.
uint64_t PressesOf(const std::string& chord) {
  uint64_t n = 1;
  for (char c : chord)
    n += c == '+' ? 1 : 0;
  return n;
}

std::vector<std::string> Words(const std::string& text) {
  std::istringstream in(text);
  std::vector<std::string> out;
  for (std::string w; in >> w;)
    out.push_back(w);
  return out;
}

// The condition is tested before the clock, so it runs at least once. The limit does not interrupt
// a call of ready() in progress, so a slow condition can make the wait longer than the limit.
template <class Ready>
bool WaitUntil(milliseconds limit, Ready ready) {
  const auto end = std::chrono::steady_clock::now() + limit;
  while (!ready()) {
    if (std::chrono::steady_clock::now() >= end)
      return false;
    std::this_thread::sleep_for(milliseconds(10));
  }
  return true;
}

// A file that cannot be opened gives "", so this can be used while building an error message.
std::string FileText(const fs::path& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// One query of the host's report: the presses it must have seen first; "" when it gave no
// answer within `limit`.
std::string Query(const std::string& socketPath, uint64_t presses, milliseconds limit) {
  const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0)
    throw std::runtime_error("socket failed");
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  // The address was zeroed and one byte is held back, so the path stays null-terminated.
  std::strncpy(address.sun_path, socketPath.c_str(), sizeof address.sun_path - 1);
  std::string answer;
  if (connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) {
    const std::string line = std::to_string(presses) + "\n";
    // MSG_NOSIGNAL turns a connection closed by the client into a failed send; otherwise SIGPIPE
    // would end the whole test program.
    if (send(fd, line.data(), line.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(line.size())) {
      const auto end = std::chrono::steady_clock::now() + limit;
      char buffer[4096];
      for (;;) {
        // The time left is worked out anew for each read, so an answer arriving in small pieces
        // cannot stretch the limit.
        const auto left =
            std::chrono::duration_cast<milliseconds>(end - std::chrono::steady_clock::now());
        pollfd wait{fd, POLLIN, 0};
        if (left.count() <= 0 || poll(&wait, 1, static_cast<int>(left.count())) <= 0) {
          // A partial answer is dropped, so callers never take half a report for a whole one.
          answer.clear();
          break;
        }
        const ssize_t n = read(fd, buffer, sizeof buffer);
        // The end of the stream marks the end of the answer; there is no length or closing line to
        // look for.
        if (n <= 0)
          break;
        answer.append(buffer, static_cast<size_t>(n));
      }
    }
  }
  close(fd);
  return answer;
}

}  // namespace

Desk::Desk(fs::path pictures) : pictures_(std::move(pictures)) {
  fs::remove_all(pictures_);
  fs::create_directories(pictures_);
  const fs::path run = fs::path(home()) / "run";
  fs::create_directories(run);
  // The runtime directory has to be accessible to its owner alone, as XDG_RUNTIME_DIR requires.
  fs::permissions(run, fs::perms::owner_all, fs::perm_options::replace);

  const RunResult setup =
      Run({{NUVO_HOST_PATH, "setup", "--modules", NUVO_MODULE_DIR}}, seconds(60));
  if (setup.exitCode != 0)
    throw std::runtime_error("nuvo-host setup failed:\n" + setup.output);

  // The server writes its display number on the pipe once it takes connections.
  int fds[2];
  if (pipe2(fds, O_CLOEXEC) != 0)
    throw std::runtime_error("pipe failed");
  server_ =
      std::make_unique<Process>(Command{{"Xvfb", "-displayfd", std::to_string(fds[1]), "-screen",
                                         "0", "1280x1024x24", "-nolisten", "tcp", "-noreset"},
                                        {},
                                        (pictures_ / "xvfb.log").string(),
                                        fds[1]});
  // With this copy of the write end closed, a server that dies early ends the read at once;
  // otherwise the loop would sit out its 10 seconds.
  close(fds[1]);
  std::string number;
  pollfd wait{fds[0], POLLIN, 0};
  char c = 0;
  // Digits are collected up to the line break: "99\n" becomes "99" and the display ":99". The 10
  // seconds apply to each byte.
  while (poll(&wait, 1, 10000) == 1 && read(fds[0], &c, 1) == 1 && c != '\n')
    number += c;
  close(fds[0]);
  if (number.empty())
    throw std::runtime_error("Xvfb did not start:\n" + FileText(pictures_ / "xvfb.log"));
  display_ = ":" + number;
  camera_ = std::make_unique<ScreenPicture>(display_);

  windowManager_ = std::make_unique<Process>(Command{
      {"openbox", "--sm-disable"}, DisplayEnvironment(), (pictures_ / "openbox.log").string()});
  const bool managed = WaitUntil(milliseconds(10000), [this] {
    const RunResult root =
        Run({{"xprop", "-root", "_NET_SUPPORTING_WM_CHECK"}, DisplayEnvironment()}, seconds(5));
    return root.output.find("window id") != std::string::npos;
  });
  if (!managed)
    throw std::runtime_error("openbox did not start:\n" + FileText(pictures_ / "openbox.log"));
  // openbox names itself on the root before its start is over, and a window mapped in that
  // moment is never managed: it stays unmapped and the client waits for it forever. Probe
  // windows, one after another, until openbox takes one into its client list.
  const auto clientList = [this] {
    return Run({{"xprop", "-root", "_NET_CLIENT_LIST"}, DisplayEnvironment()}, seconds(5)).output;
  };
  bool ready = false;
  for (int attempt = 0; attempt < 10 && !ready; ++attempt) {
    // The probe lives for one attempt: leaving the loop body destroys it before the next one is
    // started.
    const Process probe(Command{{"xmessage", "-timeout", "30", "probe"},
                                DisplayEnvironment(),
                                (pictures_ / "probe.log").string()});
    ready =
        WaitUntil(milliseconds(2000), [&] { return clientList().find("0x") != std::string::npos; });
  }
  // The last probe must also be gone from the list, or it could still hold the keyboard when the
  // client opens its window.
  if (!ready ||
      !WaitUntil(milliseconds(10000), [&] { return clientList().find("0x") == std::string::npos; }))
    throw std::runtime_error("openbox did not manage a window:\n" +
                             FileText(pictures_ / "openbox.log"));
}

// The client goes first, while its window manager and display still exist; the server goes last
// because the others are connected to it.
Desk::~Desk() {
  client_.reset();
  windowManager_.reset();
  camera_.reset();
  server_.reset();
}

Environment Desk::DisplayEnvironment() const {
  return {{"DISPLAY", display_}, {"XDG_RUNTIME_DIR", (fs::path(home()) / "run").string()}};
}

FocusState Desk::Open(const std::string& programId, const std::vector<std::string>& before) {
  Environment env = DisplayEnvironment();
  env.push_back({"QT_QPA_PLATFORM", "xcb"});
  env.push_back({"NUVO_CLIENT_REPORT", (fs::path(home()) / "run" / "report").string()});
  std::vector<std::string> argv{NUVO_CLIENT_PATH};
  // The screens to stay behind are passed first, so programId is the last one opened.
  for (const std::string& id : before)
    argv.insert(argv.end(), {"--open", id});
  argv.insert(argv.end(), {"--open", programId});
  client_ = std::make_unique<Process>(Command{argv, env, (pictures_ / "client.log").string()});
  presses_ = 0;  // a new client counts the presses it hears from its own start
  FocusState state;
  const bool shown = WaitUntil(kStartLimit, [&] {
    // An ended client stops the wait early; the check after the loop then reports it with its log.
    if (client_->Exited())
      return true;
    if (!fs::exists(fs::path(home()) / "run" / "report"))
      return false;
    // A short limit here lets the loop notice an ended client soon, where kAnswerLimit would hold
    // it up for 20 seconds.
    state = Ask(milliseconds(2000));
    // A box counts as opened too, since it takes the keyboard before the screen can; the caller
    // sees it in the returned state.
    return state.HasBox() || (state.Get("screen") == programId && !state.Get("window").empty());
  });
  if (client_->Exited())
    throw std::runtime_error("nuvo-client ended at start:\n" + ClientLog());
  if (!shown) {
    // The top windows and their map states tell a window never mapped from one never managed.
    const RunResult windows =
        Run({{"sh", "-c",
              "for w in $(xwininfo -root -children | grep -o '^ *0x[0-9a-f]*'); do xwininfo -id $w "
              "| grep -E 'xwininfo|Map State'; done"},
             DisplayEnvironment()},
            seconds(5));
    throw std::runtime_error("the screen " + programId + " did not get the keyboard (" +
                             Picture("open " + programId).string() + "):\n" + state.Describe() +
                             windows.output);
  }
  last_ = state;
  return state;
}

FocusState Desk::Ask(milliseconds limit) {
  const std::string report = Query((fs::path(home()) / "run" / "report").string(), presses_, limit);
  return FocusState(report);
}

namespace {

// Whether a press now reaches the client: a window of it is active, and no box it is waiting for
// blocks that window (an ended or silent client has nothing to wait for).
bool TakesKeys(const FocusState& state) {
  // Look sets this key in the states it makes up itself.
  if (state.Has("client"))
    return true;
  return !state.Get("window").empty() && state.Get("modal.blocks") != "yes";
}

}  // namespace

// The last state is tried first, so no extra query is made when it already shows a ready window. A
// wait that runs out is not an error: the keys are pressed anyway and the next Look tells where
// things stand.
void Desk::AwaitKeyboard() {
  if (!TakesKeys(last_))
    WaitUntil(milliseconds(10000), [this] { return TakesKeys(Look()); });
}

FocusState Desk::Key(const std::string& chords) {
  AwaitKeyboard();
  std::vector<std::string> argv{"xdotool", "key", "--delay", "0"};
  for (const std::string& chord : Words(chords)) {
    argv.push_back(chord);
    // The count has to match what the client hears. Too high, and Look waits out its limit and
    // reports a silent client; too low, and the answer may come before the last key is handled.
    // "alt+o h" adds 2 + 1 = 3.
    presses_ += PressesOf(chord);
  }
  Run({argv, DisplayEnvironment()}, seconds(10));
  return Look();
}

FocusState Desk::Type(const std::string& text) {
  AwaitKeyboard();
  // Shift is a press of its own, so "J6360" counts 2 + 4 = 6. UTF-8 continuation bytes count
  // nothing, so "伝", three bytes long, counts as one press.
  for (char c : text)
    presses_ += NeedsShift(c) ? 2 : ((static_cast<unsigned char>(c) & 0xC0) == 0x80 ? 0 : 1);
  Run({{"xdotool", "type", "--delay", "0", text}, DisplayEnvironment()}, seconds(10));
  return Look();
}

FocusState Desk::Look() {
  // This state is not stored in last_, which keeps the last one asked of a running client.
  if (client_ == nullptr || client_->Exited())
    return FocusState("client=ended\n");
  FocusState state = Ask(kAnswerLimit);
  // An empty report means no answer in time; the count of keys sent is put in its place to help
  // explain the failure.
  if (state.Describe().empty())
    state = FocusState("client=silent\nkeys.sent=" + std::to_string(presses_) + "\n");
  last_ = state;
  return state;
}

fs::path Desk::Picture(const std::string& what) {
  std::string name;
  // Replacement goes byte by byte, so a Japanese character of three bytes becomes three
  // underscores. The first picture of "open J6360" is 001-open_J6360.png, and the running number
  // keeps equal names apart.
  for (char c : what)
    name += std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '+' ? c : '_';
  char number[16];
  std::snprintf(number, sizeof number, "%03d", ++pictureCount_);
  const fs::path path = pictures_ / (std::string(number) + "-" + name + ".png");
  camera_->Save(path);
  return path;
}

std::vector<std::vector<std::string>> Desk::Sql(const std::string& query) const {
  // Opened read-only, so a query cannot change the books under test.
  const RunResult result = Run({{"sqlite3", "-readonly", "-batch", "-noheader", "-separator", "\t",
                                 (fs::path(home()) / "nuvo.db").string(), query}},
                               seconds(20));
  if (result.exitCode != 0)
    throw std::runtime_error("sqlite3 failed on " + query + ":\n" + result.output);
  std::vector<std::vector<std::string>> rows;
  std::istringstream lines(result.output);
  for (std::string line; std::getline(lines, line);) {
    std::vector<std::string> row;
    size_t start = 0;
    // Empty columns are kept: "a\t\tb" gives "a", "" and "b". Values must hold no tab or line
    // break, as these separate columns and rows.
    for (size_t tab; (tab = line.find('\t', start)) != std::string::npos; start = tab + 1)
      row.push_back(line.substr(start, tab - start));
    row.push_back(line.substr(start));
    rows.push_back(std::move(row));
  }
  return rows;
}

std::string Desk::PdfText(const fs::path& pdf) const {
  const RunResult result = Run({{"pdftotext", "-layout", pdf.string(), "-"}}, seconds(20));
  if (result.exitCode != 0)
    throw std::runtime_error("pdftotext failed on " + pdf.string() + ":\n" + result.output);
  return result.output;
}

void Desk::PdfPictures(const fs::path& pdf) const {
  // The path is a prefix to which pdftoppm adds the page number and ".png".
  const RunResult result =
      Run({{"pdftoppm", "-png", "-r", "80", pdf.string(), (pictures_ / pdf.stem()).string()}},
          seconds(60));
  if (result.exitCode != 0)
    throw std::runtime_error("pdftoppm failed on " + pdf.string() + ":\n" + result.output);
}

std::string Desk::Clipboard() const {
  const RunResult result =
      Run({{"xclip", "-o", "-selection", "clipboard"}, DisplayEnvironment()}, seconds(10));
  // A failed read gives "", the same as an empty clipboard.
  return result.exitCode == 0 ? result.output : std::string();
}

RunResult Desk::CheckBooks() const {
  // The result is handed over unjudged: unlike Sql, a non-zero exit code does not throw, so the
  // caller has to look at it.
  return Run({{NUVO_HOST_PATH, "check-books"}}, seconds(60));
}

void Desk::SignalClient(int signal) {
  if (client_)
    ::kill(client_->pid(), signal);
}

std::optional<int> Desk::ClientExit(milliseconds limit) {
  // Before Open there is no client, and the answer is nullopt without waiting.
  return client_ ? client_->WaitExit(limit) : std::nullopt;
}

std::string Desk::ClientLog() const {
  return FileText(pictures_ / "client.log");
}

}  // namespace clerk
