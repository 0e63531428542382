// Opens a link's address in the desktop's browser. Only "http" and "https" addresses are opened,
// by the desktop's URL opener (xdg-open, found only in the absolute folders of PATH) with the
// address as one argument and no shell: the address comes from a text file, and must never run as
// a command.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

namespace nuvver {

// The result codes of opening, as the shell's: above 32 is success; 31 means no application
// takes the address.
constexpr int32_t kOpened = 42;
constexpr int32_t kNoAssociation = 31;

// Whether the address is one the link may open (http or https, in any case).
bool IsWebAddress(std::string_view address);

class UrlOpener {
 public:
  static constexpr uint32_t kTimeLimitMs = 20000;

  explicit UrlOpener(std::string program = "xdg-open") : program_(std::move(program)) {}
  virtual ~UrlOpener() = default;

  // kOpened, or kNoAssociation for an address that is not a web address or an opener that
  // fails or does not answer in time.
  virtual int32_t Open(const std::string& address);

 private:
  std::string program_;
};

// The opener in use (the desktop's, unless a test installed another); `opener` may be null to
// restore it.
UrlOpener& CurrentUrlOpener();
void SetUrlOpener(UrlOpener* opener);

}  // namespace nuvver
