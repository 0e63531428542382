/*
 * Carries signals from the handler to the event loop through a pipe, one byte per signal. The
 * handler finds the pipe in a process-wide atomic, which is set before the first handler is
 * installed and cleared after the handlers are gone.
 */
#include "platform/ui/SignalWatch.h"

#include <QSocketNotifier>

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <system_error>

namespace ui {
namespace {

// The pipe's writing end, for the handler (which may read nothing else).
std::atomic<int> signalPipe{-1};

extern "C" void WriteSignal(int number) {
  // The handler can interrupt code between a failed call and its look at errno, so write must
  // leave errno unchanged.
  const int saved = errno;
  const int fd = signalPipe.load();
  if (fd >= 0) {
    const auto byte = static_cast<unsigned char>(number);
    [[maybe_unused]] const ssize_t n = ::write(fd, &byte, 1);
  }
  errno = saved;
}

[[noreturn]] void ThrowErrno(const char* what) {
  throw std::system_error(errno, std::generic_category(), what);
}

}  // namespace

struct SignalWatch::Impl {
  int fds[2] = {-1, -1};
  std::vector<int> numbers;
  std::function<void(int)> onSignal;
  std::unique_ptr<QSocketNotifier> notifier;

  ~Impl() {
    // Teardown runs from the writer to the pipe: handlers first, then the descriptor they use,
    // then the notifier, which must not outlive the descriptor it watches.
    for (const int number : numbers)
      std::signal(number, SIG_DFL);
    signalPipe.store(-1);
    notifier.reset();
    for (const int fd : fds) {
      if (fd >= 0)
        ::close(fd);
    }
  }

  void Drain() {
    unsigned char buffer[64];
    for (;;) {
      const ssize_t n = ::read(fds[0], buffer, sizeof buffer);
      if (n <= 0)
        return;
      for (ssize_t i = 0; i < n; ++i)
        onSignal(buffer[i]);
    }
  }
};

SignalWatch::SignalWatch(std::vector<int> numbers, std::function<void(int)> onSignal)
    : impl_(std::make_unique<Impl>()) {
  impl_->onSignal = std::move(onSignal);
  // Without O_NONBLOCK, Drain would hang in read once the pipe is empty, and a full pipe would
  // block the handler.
  if (::pipe2(impl_->fds, O_CLOEXEC | O_NONBLOCK) != 0)
    ThrowErrno("pipe2");
  signalPipe.store(impl_->fds[1]);
  impl_->notifier = std::make_unique<QSocketNotifier>(impl_->fds[0], QSocketNotifier::Read);
  QObject::connect(impl_->notifier.get(), &QSocketNotifier::activated,
                   [impl = impl_.get()] { impl->Drain(); });
  for (const int number : numbers) {
    struct sigaction action {};
    action.sa_handler = WriteSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    if (::sigaction(number, &action, nullptr) != 0)
      ThrowErrno("sigaction");
    // Recorded only once taken: if a later sigaction throws, destroying impl_ resets just these
    // signals.
    impl_->numbers.push_back(number);
  }
}

SignalWatch::~SignalWatch() = default;

}  // namespace ui
