// Pictures of a whole X screen, taken over one connection that lasts as long as the picture
// taker: a step's picture costs a round trip and a fast PNG, not a program started for it.
#pragma once

#include <xcb/xcb.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

namespace clerk {

class ScreenPicture {
 public:
  // Connects to `display` (":12"); throws when the server cannot be reached.
  explicit ScreenPicture(const std::string& display);

  // Writes what the screen shows now as a PNG file at `path`; throws when it cannot.
  void Save(const std::filesystem::path& path) const;

 private:
  struct Disconnect {
    void operator()(xcb_connection_t* connection) const { xcb_disconnect(connection); }
  };

  std::unique_ptr<xcb_connection_t, Disconnect> connection_;
  xcb_window_t root_ = 0;
  uint16_t width_ = 0;
  uint16_t height_ = 0;
};

}  // namespace clerk
