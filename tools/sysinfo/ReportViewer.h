// Opens the finished report for the user. The original started "notepad.exe <path>" through the
// search path with the path unquoted, so a program planted in the working folder ran and a path
// with blanks broke; here the desktop's default viewer opener (xdg-open, found only in the
// absolute folders of PATH) gets the path as one argument, without a shell.
#pragma once

#include <cstdint>
#include <string>
#include <utility>

namespace sysdoc {

class ReportViewer {
 public:
  virtual ~ReportViewer() = default;
  // True when the viewer was started and answered within its time; false without a desktop.
  virtual bool Open(const std::string& path) = 0;
};

class DesktopViewer : public ReportViewer {
 public:
  static constexpr uint32_t kTimeLimitMs = 20000;

  explicit DesktopViewer(std::string program = "xdg-open", uint32_t timeLimitMs = kTimeLimitMs)
      : program_(std::move(program)), timeLimitMs_(timeLimitMs) {}

  // Without a desktop (neither DISPLAY nor WAYLAND_DISPLAY) nothing is started. The opener
  // must end with exit code 0 within the time limit.
  bool Open(const std::string& path) override;

 private:
  std::string program_;
  uint32_t timeLimitMs_;
};

}  // namespace sysdoc
