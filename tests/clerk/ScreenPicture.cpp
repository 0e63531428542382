/*
 * Connects to an X server once and writes its root window to a PNG file on each request. The
 * constructor fixes the root window and its size and accepts just one pixel layout, which lets
 * Save repack bytes without looking at the format again. Failures in either step surface as
 * std::runtime_error.
 */
#include "clerk/ScreenPicture.h"

#include <png.h>

#include <cstdlib>
#include <cstring>
#include <stdexcept>

namespace clerk {
namespace {

struct FreeReply {
  // XCB hands out replies allocated with malloc, so they need free, not delete.
  void operator()(void* reply) const { std::free(reply); }
};

// The bits a pixel of `depth` takes in an image the server sends.
int BitsPerPixel(const xcb_setup_t* setup, uint8_t depth) {
  for (auto format = xcb_setup_pixmap_formats_iterator(setup); format.rem != 0;
       xcb_format_next(&format))
    if (format.data->depth == depth)
      return format.data->bits_per_pixel;
  // Zero for an unlisted depth fails the constructor's comparison with 32.
  return 0;
}

}  // namespace

ScreenPicture::ScreenPicture(const std::string& display) {
  int screenNumber = 0;
  // xcb_connect returns an object even on failure, so the error check has to follow.
  connection_.reset(xcb_connect(display.c_str(), &screenNumber));
  if (xcb_connection_has_error(connection_.get()) != 0)
    throw std::runtime_error("cannot reach the X server " + display + " for pictures");
  const xcb_setup_t* setup = xcb_get_setup(connection_.get());
  auto screen = xcb_setup_roots_iterator(setup);
  // A display ending in ".1" steps once; running out of screens leaves rem at 0, refused below.
  for (int i = 0; i < screenNumber && screen.rem != 0; ++i)
    xcb_screen_next(&screen);
  // The desk's server is 24 bits deep: four bytes a pixel, blue first.
  if (screen.rem == 0 || screen.data->root_depth != 24 ||
      BitsPerPixel(setup, screen.data->root_depth) != 32 ||
      setup->image_byte_order != XCB_IMAGE_ORDER_LSB_FIRST)
    throw std::runtime_error("the X server " + display + " is not 24 bits deep, blue first");
  root_ = screen.data->root;
  width_ = screen.data->width_in_pixels;
  height_ = screen.data->height_in_pixels;
}

void ScreenPicture::Save(const std::filesystem::path& path) const {
  const auto cookie = xcb_get_image(connection_.get(), XCB_IMAGE_FORMAT_Z_PIXMAP, root_, 0, 0,
                                    width_, height_, ~0u);
  xcb_generic_error_t* error = nullptr;
  std::unique_ptr<xcb_get_image_reply_t, FreeReply> reply(
      xcb_get_image_reply(connection_.get(), cookie, &error));
  std::free(error);
  // Widened first, since two 16-bit sides multiplied as int could overflow.
  const size_t pixels = size_t{width_} * height_;
  if (!reply || size_t(xcb_get_image_data_length(reply.get())) < pixels * 4)
    throw std::runtime_error("the X server sent no picture of its screen");

  // Blue, green, red and a spare byte a pixel, packed in place to three.
  uint8_t* data = xcb_get_image_data(reply.get());
  // Pixel 1 moves from bytes 4-6 to 3-5: the ranges overlap, hence memmove, and going upwards
  // overwrites no pixel still to be read.
  for (size_t i = 0; i < pixels; ++i)
    std::memmove(data + i * 3, data + i * 4, 3);

  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = width_;
  image.height = height_;
  image.format = PNG_FORMAT_BGR;
  image.flags = PNG_IMAGE_FLAG_FAST;
  // A row stride of 0 means rows of width * 3 bytes without padding, as packed above.
  const bool written = png_image_write_to_file(&image, path.c_str(), 0, data, 0, nullptr) != 0;
  const std::string message = image.message;
  png_image_free(&image);
  if (!written)
    throw std::runtime_error("cannot write the picture " + path.string() + ": " + message);
}

}  // namespace clerk
