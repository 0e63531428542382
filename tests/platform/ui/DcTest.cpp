// Device contexts drawing into off-screen bitmaps: colours, 3-D frames, text, clipping.
#include <gtest/gtest.h>

#include <QImage>

#include "platform/ui/Dc.h"
#include "platform/ui/Gdi.h"
#include "tests/support/UiTestSupport.h"

namespace {

constexpr ui::COLORREF kWhite = ui::RGB(255, 255, 255);

// The bitmap is declared before the device context, so the context is destroyed first, while the
// bitmap selected into it still exists.
class DcTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The order matters: the bitmap is made from the context, then selected so that drawing lands
    // in it. A failed ASSERT here keeps the test body from running.
    ASSERT_TRUE(dc.CreateCompatibleDC(nullptr));
    ASSERT_TRUE(bitmap.CreateCompatibleBitmap(&dc, 200, 100));
    ASSERT_TRUE(dc.SelectObject(bitmap));
  }
  // Goes channel by channel, so comparisons do not depend on how QRgb packs its colours.
  ui::COLORREF Pixel(int x, int y) const {
    const QRgb p = bitmap.image()->pixel(x, y);
    return ui::RGB(static_cast<uint8_t>(qRed(p)), static_cast<uint8_t>(qGreen(p)),
                   static_cast<uint8_t>(qBlue(p)));
  }
  // The box that holds every pixel that is not white.
  ui::CRect InkBox() const {
    // Starts inside out, so the first inked pixel sets all four sides. Right and bottom are one
    // past the ink: a single pixel at (10, 10) gives {10, 10, 11, 11}. A blank bitmap returns the
    // box inside out, with a negative width.
    ui::CRect box{1 << 20, 1 << 20, -1, -1};
    for (int y = 0; y < bitmap.image()->height(); ++y)
      for (int x = 0; x < bitmap.image()->width(); ++x)
        if (Pixel(x, y) != kWhite) {
          box.left = std::min(box.left, x);
          box.top = std::min(box.top, y);
          box.right = std::max(box.right, x + 1);
          box.bottom = std::max(box.bottom, y + 1);
        }
    return box;
  }
  ui::CBitmap bitmap;
  ui::CDC dc;
};

TEST_F(DcTest, RectanglesAndThreeDFramesColourTheirEdges) {
  dc.FillSolidRect({10, 10, 30, 20}, ui::RGB(255, 0, 0));
  EXPECT_EQ(Pixel(10, 10), ui::RGB(255, 0, 0));
  EXPECT_EQ(Pixel(29, 19), ui::RGB(255, 0, 0));
  EXPECT_EQ(Pixel(30, 20), kWhite);  // right and bottom are outside
  EXPECT_EQ(dc.GetBkColor(), ui::RGB(255, 0, 0));

  const ui::COLORREF light = ui::RGB(250, 250, 0);
  const ui::COLORREF dark = ui::RGB(0, 0, 128);
  // Right and bottom are exclusive, so the dark edges lie at column 89 and row 39.
  dc.Draw3dRect({50, 10, 90, 40}, light, dark);
  EXPECT_EQ(Pixel(50, 10), light);   // top left corner
  EXPECT_EQ(Pixel(70, 10), light);   // top edge
  EXPECT_EQ(Pixel(50, 25), light);   // left edge
  EXPECT_EQ(Pixel(89, 25), dark);    // right edge
  EXPECT_EQ(Pixel(70, 39), dark);    // bottom edge
  EXPECT_EQ(Pixel(70, 25), kWhite);  // inside stays
}

TEST_F(DcTest, JapaneseTextIsMeasuredAndDrawnWithRealGlyphs) {
  ui::LOGFONT lf;
  // A negative height asks for the character height, a positive one for the whole cell.
  lf.lfHeight = -20;
  dc.SelectObject(ui::CFont(lf));
  const ui::CSize one = dc.GetTextExtent("売");
  const ui::CSize four = dc.GetTextExtent("売上伝票");
  EXPECT_GE(one.cx, 15);
  EXPECT_NEAR(four.cx, 4 * one.cx, 2);
  ui::TEXTMETRIC tm;
  ASSERT_TRUE(dc.GetTextMetrics(&tm));
  EXPECT_EQ(tm.tmHeight, tm.tmAscent + tm.tmDescent);

  dc.SetBkMode(ui::TRANSPARENT);
  dc.TextOut(10, 10, "売上伝票");
  const ui::CRect ink = InkBox();
  EXPECT_GE(ink.left, 10);
  EXPECT_GE(ink.top, 10);
  EXPECT_LE(ink.right, 10 + four.cx + 1);
  EXPECT_GT(ink.Width(), 3 * one.cx);  // glyphs, not empty boxes of one width

  ui::CRect calc{0, 0, 0, 0};
  // DT_CALCRECT only measures: it writes the size into the rectangle and draws nothing.
  dc.DrawText("売上伝票", &calc, ui::DT_SINGLELINE | ui::DT_CALCRECT);
  EXPECT_EQ(calc.Width(), four.cx);
}

TEST_F(DcTest, EscapementTurnsTheText) {
  ui::LOGFONT lf;
  lf.lfHeight = -16;
  // The unit is a tenth of a degree.
  lf.lfEscapement = 900;  // a quarter turn counter-clockwise: the text runs upwards
  dc.SelectObject(ui::CFont(lf));
  dc.SetBkMode(ui::TRANSPARENT);
  dc.TextOut(100, 90, "控え控え");
  const ui::CRect ink = InkBox();
  EXPECT_GT(ink.Height(), 2 * ink.Width());
  EXPECT_LE(ink.bottom, 91);
}

// The fill asks for the whole bitmap, but only the clipped 50 by 50 corner may change. Restoring
// must bring back the clip, the text colour and also the background colour, which FillSolidRect
// changed.
TEST_F(DcTest, ClippingAndSavedStatesBoundTheDrawing) {
  const int saved = dc.SaveDC();
  dc.IntersectClipRect({0, 0, 50, 50});
  dc.SetTextColor(ui::RGB(0, 128, 0));
  dc.FillSolidRect({0, 0, 200, 100}, ui::RGB(0, 0, 255));
  EXPECT_EQ(Pixel(49, 49), ui::RGB(0, 0, 255));
  EXPECT_EQ(Pixel(50, 10), kWhite);
  ASSERT_TRUE(dc.RestoreDC(saved));
  EXPECT_EQ(dc.GetTextColor(), ui::RGB(0, 0, 0));
  EXPECT_EQ(dc.GetBkColor(), kWhite);
  dc.FillSolidRect({100, 60, 110, 70}, ui::RGB(0, 0, 255));
  EXPECT_EQ(Pixel(105, 65), ui::RGB(0, 0, 255));  // no clipping any more
  EXPECT_FALSE(dc.RestoreDC(saved));              // nothing left to restore
}

TEST_F(DcTest, BitBltCopiesOneBitmapIntoAnother) {
  // Declared before its context for the same reason as in the fixture.
  ui::CBitmap stamp;
  ui::CDC source;
  ASSERT_TRUE(source.CreateCompatibleDC(&dc));
  ASSERT_TRUE(stamp.CreateCompatibleBitmap(&source, 20, 20));
  ASSERT_TRUE(source.SelectObject(stamp));
  source.FillSolidRect({5, 5, 10, 10}, ui::RGB(200, 0, 0));
  // Source pixel (5, 5) lands at (100 + 5, 50 + 5). Pixel (104, 54) comes from (4, 4), outside the
  // red square, so it also shows that a new bitmap starts out white.
  ASSERT_TRUE(dc.BitBlt(100, 50, 20, 20, &source, 0, 0));
  EXPECT_EQ(Pixel(105, 55), ui::RGB(200, 0, 0));
  EXPECT_EQ(Pixel(104, 54), kWhite);
  EXPECT_FALSE(ui::CBitmap().CreateCompatibleBitmap(&dc, 0, 10));
}

}  // namespace
