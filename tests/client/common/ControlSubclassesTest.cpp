// The system's own control classes: the bevel line and its turned captions, the buttons that
// report their focus, the caption and clickable statics, the font object and the text helpers.
// Pictures of a form with every control and of the bevel lines are saved under pictures/ in the
// test's working folder for a person to look at.
#include <gtest/gtest.h>

#include <QApplication>
#include <QContextMenuEvent>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QTest>

#include <filesystem>
#include <string>
#include <vector>

#include "client/common/BevelLine.h"
#include "client/common/ButtonEx.h"
#include "client/common/ControlMessages.h"
#include "client/common/FillTabCtrl.h"
#include "client/common/NuvButton.h"
#include "client/common/NuvButtonEx.h"
#include "client/common/NuvDateTimeCtrl.h"
#include "client/common/NuvEdit.h"
#include "client/common/NuvNumSet.h"
#include "client/common/NuvTbl2.h"
#include "client/common/OleFont.h"
#include "client/common/StaticCaption.h"
#include "client/common/StaticEx.h"
#include "client/common/TurnedDC.h"
#include "client/common/Utility.h"
#include "platform/com/Currency.h"
#include "platform/ui/Dc.h"
#include "platform/ui/Gdi.h"
#include "platform/ui/SysColors.h"
#include "tests/support/UiTestSupport.h"

namespace nuvo_test {
// Controls are created on a shown form and checked by the messages the form receives, by the
// values and geometry they report, and by the pixels they draw. SubclassTest sets up a
// RecordingForm as their parent, which stores the focus, click and menu messages in order of
// arrival. Tests that send input run ProcessEvents before they read that list. BevelPicture draws
// a line into a bitmap off the screen, and its context then serves for measuring. The font and
// text helper tests need no form.
void AddScreenTables(ui::ResourceModule& module);
}

namespace {

using nuvo_test::ProcessEvents;

// Missing parent folders are created too, and a folder that already exists is no error, so the
// picture tests may run in any order or alone. A failure throws and so fails the calling test.
std::filesystem::path PictureFolder() {
  const std::filesystem::path dir = NUVO_TEST_OUTPUT_DIR;
  std::filesystem::create_directories(dir);
  return dir;
}

// A window that keeps the messages its controls send it.
class RecordingForm : public ui::CWnd {
 public:
  RecordingForm() {
    // The message is captured by value, because the loop variable is gone when a handler runs. The
    // handlers also hold the form's address, so the form must stay where it was constructed.
    for (ui::UINT m : {nuvclient::NUVM_BUTTONFOCUS, nuvclient::NUVM_BUTTONBLUR,
                       nuvclient::NUVM_FIELDCLICK, nuvclient::NUVM_FIELDMENU})
      OnMessage(m, [this, m](ui::WPARAM w, ui::LPARAM) -> ui::LRESULT {
        got.push_back({m, w});
        return 7;
      });
  }
  struct Got {
    ui::UINT message;
    ui::WPARAM wParam;
  };
  // The list isn't cleared between the steps of a test, so a later check counts on from the
  // earlier messages.
  std::vector<Got> got;
};

class SubclassTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A fatal failure in SetUp keeps the test body from running, so no test creates controls on a
    // form that doesn't exist.
    ASSERT_TRUE(form.Create(nullptr, 1, {0, 0, 640, 480}));
    form.ShowWindow(ui::SW_SHOW);
    // Qt gives the keyboard focus only to widgets of the active window; without this the focus
    // messages wouldn't arrive.
    form.widget()->activateWindow();
    ProcessEvents();
  }
  RecordingForm form;
};

// A bevel line drawn into a bitmap of its own size.
struct BevelPicture {
  ui::CDC dc;
  ui::CBitmap bitmap;
  // The bitmap has to be selected before the line draws, since a memory context draws into the
  // bitmap it holds. The context stays open after the call, and the image is returned by value, so
  // it can be used after the control is gone.
  QImage Draw(nuvclient::CBevelLine& line, int w, int h) {
    EXPECT_TRUE(dc.CreateCompatibleDC(nullptr));
    EXPECT_TRUE(bitmap.CreateCompatibleBitmap(&dc, w, h));
    dc.SelectObject(bitmap);
    line.Draw(dc, {0, 0, w, h});
    return *bitmap.image();
  }
};

TEST_F(SubclassTest, BevelLinesLieAcrossTheLongerSideAndTurnTheirCaptions) {
  struct Row {
    const char* what;
    ui::CRect rect;
    const char* text;
    uint32_t align;
    ui::CRect line;
    int32_t angle;
    const char* drawn;
  };
  // The longer side decides the direction, and the two-pixel line starts at half of the shorter
  // side: a box 20 high gives 10 to 12. Two blanks keep a caption off the line on the side where
  // the line goes on, so a centred one has them at both ends. On a vertical line a leading "~"
  // turns the caption by 270 degrees in place of 90 and isn't drawn.
  const Row rows[] = {
      {"horizontal", {0, 0, 100, 20}, "", ui::SS_LEFT, {0, 10, 100, 12}, 0, ""},
      {"vertical", {0, 0, 20, 100}, "", ui::SS_LEFT, {10, 0, 12, 100}, 0, ""},
      {"horizontal right", {0, 0, 200, 20}, "明細", ui::SS_RIGHT, {0, 10, 200, 12}, 0, "  明細"},
      {"horizontal centred",
       {0, 0, 200, 20},
       "明細",
       ui::SS_CENTER,
       {0, 10, 200, 12},
       0,
       "  明細  "},
      {"vertical up", {0, 0, 20, 200}, "合計", ui::SS_LEFT, {10, 0, 12, 200}, 90, "合計  "},
      {"vertical down", {0, 0, 20, 200}, "~合計", ui::SS_LEFT, {10, 0, 12, 200}, 270, "合計  "},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    nuvclient::CBevelLine line;
    ASSERT_TRUE(line.Create(row.text, row.align, row.rect, &form, 50));
    BevelPicture picture;
    // The image is dropped here. The call is needed because it creates the context that Layout
    // measures the caption with.
    picture.Draw(line, row.rect.Width(), row.rect.Height());
    const auto geometry = line.Layout(picture.dc, {0, 0, row.rect.Width(), row.rect.Height()});
    EXPECT_EQ(geometry.line, row.line);
    EXPECT_EQ(geometry.angle, row.angle);
    EXPECT_EQ(geometry.text, row.drawn);
    // The row is picked by its label, so renaming the label would silently drop this check. The
    // caption's rectangle has to end exactly where the line ends.
    if (std::string(row.what) == "horizontal right") {
      EXPECT_EQ(geometry.caption.right, row.line.right);
    }
    line.DestroyWindow();
  }
}

TEST_F(SubclassTest, TurnedContextsMapPointsByQuarterTurns) {
  // Angles are brought into 0 to 3 quarter turns: -90 is the same as 270 and gives 3, and a full
  // 360 gives 0.
  EXPECT_EQ(nuvclient::C90DC::QuarterTurnsOf(90), 1);
  EXPECT_EQ(nuvclient::C90DC::QuarterTurnsOf(270), 3);
  EXPECT_EQ(nuvclient::C90DC::QuarterTurnsOf(-90), 3);
  EXPECT_EQ(nuvclient::C90DC::QuarterTurnsOf(360), 0);
  EXPECT_EQ(nuvclient::C90DC::Turn({3, 5}, 0), (ui::CPoint{3, 5}));
  // One quarter turn takes (x, y) to (-y, x), two negate both values, and three give (y, -x). The
  // signs matter, since swapping the results for 1 and 3 would turn captions the wrong way round.
  EXPECT_EQ(nuvclient::C90DC::Turn({3, 5}, 1), (ui::CPoint{-5, 3}));
  EXPECT_EQ(nuvclient::C90DC::Turn({3, 5}, 2), (ui::CPoint{-3, -5}));
  EXPECT_EQ(nuvclient::C90DC::Turn({3, 5}, 3), (ui::CPoint{5, -3}));

  // Outside the target's clip box nothing is drawn.
  ui::CDC dc;
  ASSERT_TRUE(dc.CreateCompatibleDC(nullptr));
  ui::CBitmap bitmap;
  ASSERT_TRUE(bitmap.CreateCompatibleBitmap(&dc, 50, 50));
  dc.SelectObject(bitmap);
  // The bitmap covers 0 to 50 and the rectangle starts at 100, so the two don't overlap and the
  // context's own rectangle must come out empty.
  nuvclient::C90DC outside(&dc, {100, 100, 120, 160}, 90, true);
  EXPECT_TRUE(outside.GetRect().IsRectEmpty());
}

TEST_F(SubclassTest, PicturesOfBevelLinesWithEachAngleAndAlignment) {
  const auto dir = PictureFolder();
  // Each alignment has a column 220 wide: the two vertical lines start at 0 and 40, and the
  // horizontal one at 90 ends at 210, so the pictures don't overlap.
  QImage sheet(3 * 220, 260, QImage::Format_RGB32);
  sheet.fill(Qt::white);
  QPainter painter(&sheet);
  const uint32_t aligns[] = {ui::SS_LEFT, ui::SS_CENTER, ui::SS_RIGHT};
  for (int a = 0; a < 3; ++a) {
    int x = a * 220;
    for (const char* text : {"見出し", "~見出し"}) {
      nuvclient::CBevelLine line;
      ASSERT_TRUE(line.Create(text, aligns[a], {0, 0, 24, 200}, &form, 51));
      BevelPicture picture;
      const QImage image = picture.Draw(line, 24, 200);
      // Ink of the caption lies off the line's two pixels.
      bool captionInk = false;
      // Columns 9 to 13 are left out because the dark edge of the line itself would pass for ink
      // there. A lightness below 100, on a scale to 255, counts as ink.
      for (int y = 0; y < 200 && !captionInk; ++y)
        for (int px = 0; px < 24; ++px)
          if ((px < 9 || px > 13) && image.pixelColor(px, y).lightness() < 100)
            captionInk = true;
      EXPECT_TRUE(captionInk) << text << " alignment " << a;
      painter.drawImage(x, 10, image);
      x += 40;
      line.DestroyWindow();
    }
    nuvclient::CBevelLine across;
    ASSERT_TRUE(across.Create("見出し", aligns[a], {0, 0, 120, 24}, &form, 52));
    BevelPicture picture;
    painter.drawImage(a * 220 + 90, 10, picture.Draw(across, 120, 24));
    across.DestroyWindow();
  }
  painter.end();
  EXPECT_TRUE(sheet.save(QString::fromStdString((dir / "bevel-lines.png").string())));
}

TEST_F(SubclassTest, PictureOfAFormWithEveryControl) {
  // The module is declared before the controls, so it is destroyed after the grid, which is handed
  // a pointer to it.
  ui::ResourceModule tables("screen");
  nuvo_test::AddScreenTables(tables);
  nuvclient::CStaticCaption caption;
  nuvclient::CNuvEdit edit;
  nuvclient::CNuvDateTimeCtrl date;
  nuvclient::CNuvNumSet range;
  nuvclient::CNuvButton button;
  nuvclient::CNuvTbl2 grid;
  nuvclient::CBevelLine line;
  nuvclient::CStaticEx label;
  nuvclient::CButtonEx check;
  nuvclient::CFillTabCtrl tabs;
  ASSERT_TRUE(caption.Create("得意先", ui::SS_CENTER, {10, 10, 90, 32}, &form, 100));
  ASSERT_TRUE(edit.Create("", 0, {95, 10, 250, 32}, &form, 101));
  ASSERT_TRUE(date.Create("", 0, {260, 10, 400, 32}, &form, 102));
  ASSERT_TRUE(range.Create("", 0, {410, 10, 630, 32}, &form, 103));
  ASSERT_TRUE(line.Create("明細", ui::SS_LEFT, {10, 40, 630, 60}, &form, 104));
  ASSERT_TRUE(grid.Create("", 0, {10, 65, 630, 330}, &form, 105));
  ASSERT_TRUE(label.Create(ui::ES_READONLY, {10, 340, 250, 362}, &form, 106));
  ASSERT_TRUE(tabs.Create(0, {260, 340, 500, 470}, &form, 107));
  ASSERT_TRUE(check.Create("税込", ui::BS_AUTOCHECKBOX, {270, 380, 370, 400}, &form, 108));
  ASSERT_TRUE(button.Create("", 0, {520, 430, 630, 465}, &form, 109));
  edit.put_Text("株式会社ヌーボ");
  date.put_DateStyle(1);
  date.put_Date(20240401);
  // The bounds come before the values, so both values are checked against the range meant for
  // them; put_Value throws on a value outside it.
  range.put_MinValue(com::Currency::Int(1));
  range.put_MaxValue(com::Currency::Int(99999999));
  range.put_Value(0, com::Currency::Int(1));
  range.put_Value(1, com::Currency::Int(99999999));
  // The table is loaded before the rows are counted and filled, since the cells below are
  // addressed by column name.
  ASSERT_TRUE(grid.LoadTable(&tables, "IDR_TABLE2"));
  grid.put_RowCount(200);
  grid.SetCellValue(0, "SCODE", 0, com::Variant("4901234567890"));
  grid.SetCellValue(0, "HINMEI", 0, com::Variant("ボールペン　黒"));
  grid.SetCellValue(0, "SURYO", 0, com::Variant(com::Currency::Int(12)));
  label.SetWindowText("東京都千代田区");
  tabs.InsertItem(0, "基本");
  tabs.InsertItem(1, "詳細");
  button.put_Text("登録(&S)");
  // Pending layout and paint events are handled before the grab, so the picture shows the texts
  // and values just set.
  ProcessEvents();
  const QImage image = form.widget()->grab().toImage();
  EXPECT_TRUE(image.save(QString::fromStdString((PictureFolder() / "form.png").string())));
  // grab() gives device pixels, so this equality holds at a device pixel ratio of 1. What the
  // controls look like is left to the person who opens the picture.
  EXPECT_EQ(image.width(), form.widget()->width());
}

TEST_F(SubclassTest, ButtonsTellTheFormWhenTheyGainAndLoseTheFocus) {
  nuvclient::CButtonEx check;
  nuvclient::CNuvButtonEx ok;
  nuvclient::CButtonEx other;
  ASSERT_TRUE(check.Create("税込", ui::BS_AUTOCHECKBOX, {10, 10, 100, 30}, &form, 60));
  ASSERT_TRUE(ok.Create("OK", 0, {10, 40, 100, 70}, &form, 61));
  ASSERT_TRUE(other.Create("他", ui::BS_PUSHBUTTON, {10, 80, 100, 100}, &form, 62));
  check.SetFocus();
  ProcessEvents();
  ok.SetFocus();
  ProcessEvents();
  // The first SetFocus gives one message and the move to the second button gives two, the loss
  // before the gain. The check box reports its gain with wParam 0, while the CNuvButtonEx passes
  // its own window handle.
  ASSERT_EQ(form.got.size(), 3u);
  EXPECT_EQ(form.got[0].message, nuvclient::NUVM_BUTTONFOCUS);
  EXPECT_EQ(form.got[0].wParam, ui::WPARAM{0});
  EXPECT_EQ(form.got[1].message, nuvclient::NUVM_BUTTONBLUR);
  EXPECT_EQ(form.got[2].message, nuvclient::NUVM_BUTTONFOCUS);
  EXPECT_EQ(form.got[2].wParam, ui::ToWParam(ok.GetSafeHwnd()));
}

TEST_F(SubclassTest, AReadOnlyStaticExPassesClicksToTheFormAnEditableOneDoesNot) {
  nuvclient::CStaticEx readOnly;
  nuvclient::CStaticEx editable;
  ASSERT_TRUE(readOnly.Create(ui::ES_READONLY, {10, 10, 200, 30}, &form, 70));
  ASSERT_TRUE(editable.Create(0, {10, 40, 200, 60}, &form, 71));
  QTest::mouseClick(readOnly.widget(), Qt::LeftButton);
  QTest::mouseClick(editable.widget(), Qt::LeftButton);
  ProcessEvents();
  // Two fields were clicked and one message came, so the editable field kept its click to itself.
  // The handle in wParam tells the form which field was meant.
  ASSERT_EQ(form.got.size(), 1u);
  EXPECT_EQ(form.got[0].message, nuvclient::NUVM_FIELDCLICK);
  EXPECT_EQ(form.got[0].wParam, ui::ToWParam(readOnly.GetSafeHwnd()));
  EXPECT_EQ(readOnly.widget()->cursor().shape(), Qt::ArrowCursor);

  // A context-menu request on the read-only field asks the form for its menu.
  QContextMenuEvent menu(QContextMenuEvent::Mouse, QPoint(5, 5), QPoint(15, 15));
  // sendEvent delivers at once and doesn't take ownership, which is why the event may live on the
  // stack.
  QApplication::sendEvent(readOnly.widget(), &menu);
  ProcessEvents();
  ASSERT_EQ(form.got.size(), 2u);
  EXPECT_EQ(form.got[1].message, nuvclient::NUVM_FIELDMENU);
  EXPECT_EQ(form.got[1].wParam, ui::WPARAM{0});

  readOnly.EnableWindow(false);
  QTest::mouseClick(readOnly.widget(), Qt::LeftButton);
  ProcessEvents();
  EXPECT_EQ(form.got.size(), 2u) << "a disabled field stays silent";
}

TEST_F(SubclassTest, CaptionsAlignByStyleAndFollowSystemColoursUntilGivenTheirOwn) {
  struct Row {
    uint32_t style;
    int32_t alignment;
  };
  // The last row sets both alignment bits, and right wins over centre.
  for (const Row row : {Row{ui::SS_LEFT, 0}, Row{ui::SS_CENTER, 1}, Row{ui::SS_RIGHT, 2},
                        Row{ui::SS_CENTER | ui::SS_RIGHT, 2}}) {
    SCOPED_TRACE(row.style);
    nuvclient::CStaticCaption caption;
    ASSERT_TRUE(caption.Create("倉庫", row.style | ui::SS_SUNKEN, {0, 0, 80, 20}, &form, 80));
    EXPECT_EQ(caption.alignment(), row.alignment);
    // The type bits have been replaced by owner draw, so the alignment can't be read from the
    // window style after creation; the control has to keep it from the style it was given. The
    // sunken edge is dropped as well.
    EXPECT_EQ(caption.GetStyle() & ui::SS_TYPEMASK, ui::SS_OWNERDRAW);
    EXPECT_EQ(caption.GetStyle() & ui::SS_SUNKEN, 0u);
    caption.DestroyWindow();
  }

  // DrawItem is called directly on a new bitmap each time, so the sampled pixel shows the colours
  // in force at that call and doesn't depend on a repaint of the window.
  auto paint = [](nuvclient::CStaticCaption& caption) {
    ui::CDC dc;
    EXPECT_TRUE(dc.CreateCompatibleDC(nullptr));
    ui::CBitmap bitmap;
    EXPECT_TRUE(bitmap.CreateCompatibleBitmap(&dc, 80, 20));
    dc.SelectObject(bitmap);
    caption.DrawItem(dc, {0, 0, 80, 20});
    return bitmap.image()->pixelColor(40, 2);  // inside the frame, off the text
  };
  nuvclient::CStaticCaption system;
  ASSERT_TRUE(system.Create("倉庫", ui::SS_LEFT, {0, 0, 80, 20}, &form, 81));
  const ui::COLORREF face = ui::GetSysColor(ui::COLOR_3DFACE);
  EXPECT_EQ(paint(system), QColor(ui::GetRValue(face), ui::GetGValue(face), ui::GetBValue(face)));
  QPalette palette = QApplication::palette();
  // The palette belongs to the whole application, so it is kept here and put back after the check.
  // The check isn't fatal, so the old palette returns even when it fails, and later tests see the
  // usual colours.
  const QPalette saved = palette;
  palette.setColor(QPalette::Button, QColor(200, 10, 10));
  QApplication::setPalette(palette);
  EXPECT_EQ(paint(system), QColor(200, 10, 10)) << "follows a change of the system colours";
  QApplication::setPalette(saved);

  nuvclient::CStaticCaption own(ui::RGB(255, 255, 255), ui::RGB(0, 0, 128));
  ASSERT_TRUE(own.Create("倉庫", ui::SS_LEFT, {0, 0, 80, 20}, &form, 82));
  // The sampled pixel is background, so it must show the second constructor argument; the white of
  // the first is the text colour.
  EXPECT_EQ(paint(own), QColor(0, 0, 128));
}

TEST(ControlFont, AFontObjectCarriesTheFormsFontInPoints) {
  ui::LOGFONT lf;
  lf.lfHeight = -16;
  lf.lfWeight = 700;
  lf.lfItalic = 1;
  lf.lfFaceName = "IPAGothic";
  // A negative height is the character height in pixels. At 96 dots per inch, 16 pixels are 16 *
  // 72 / 96 = 12 points.
  const nuvclient::COleFont font = nuvclient::MakeControlFont(lf, 96);
  EXPECT_EQ(font.GetSize(), com::Currency::Int(12));
  EXPECT_TRUE(font.GetBold());
  EXPECT_TRUE(font.GetItalic());
  EXPECT_FALSE(font.GetUnderline());
  EXPECT_EQ(font.GetWeight(), 700);
  EXPECT_EQ(font.GetName(), "IPAGothic");
  // A default-constructed COleFont has no font behind it, so a property call throws and doesn't
  // return an empty name.
  EXPECT_THROW(nuvclient::COleFont().GetName(), ui::COleDispatchException);
}

TEST(TextHelpers, DatesAsJapaneseTextInWesternOrEraForm) {
  // Formats 1 and 5 both give the era form here. 2024 is 2024 - 2018 = 6 in Reiwa. Showa ends in
  // its year 64 on 7 January 1989, and the next day is already in year 1 of Heisei, so the era
  // depends on the day and not just on the year. 30 February doesn't exist and gives an empty
  // text.
  EXPECT_EQ(nuvclient::CUtility::FormatDateText(0, 20240401), "2024年4月1日");
  EXPECT_EQ(nuvclient::CUtility::FormatDateText(1, 20240401), "令和 6年4月1日");
  EXPECT_EQ(nuvclient::CUtility::FormatDateText(5, 19890107), "昭和 64年1月7日");
  EXPECT_EQ(nuvclient::CUtility::FormatDateText(1, 19890108), "平成 1年1月8日");
  EXPECT_EQ(nuvclient::CUtility::FormatDateText(0, 20240230), "");
}

TEST(TextHelpers, MessageFieldsAreFilledWithoutUsingTheTextAsAFormat) {
  using nuvclient::FillMessageFields;
  using nuvclient::MessageArg;
  struct Row {
    const char* text;
    std::vector<MessageArg> args;
    const char* filled;
  };
  // Arguments are used up in order, and a field is filled only when the next one has its kind:
  // int64_t for %d, double for %.2f, string for %s. Width and zero padding are kept, so 42 under
  // %05d becomes 00042, and %% becomes a single percent sign.
  const Row rows[] = {
      {"%d件登録しました", {int64_t{3}}, "3件登録しました"},
      {"%s は %05d", {std::string("倉庫"), int64_t{42}}, "倉庫 は 00042"},
      {"率 %.2f%%", {2.5}, "率 2.50%"},
      {"%s%s%n", {std::string("a")}, "a%s%n"},  // missing and unknown fields stay as they are
      {"%d", {std::string("x")}, "%d"},         // an argument of another kind
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.text);
    EXPECT_EQ(FillMessageFields(row.text, row.args), row.filled);
  }
  // The string serves as a buffer of fixed size. In UTF-8 the first line takes 9 bytes, so it fits
  // into 10 with one to spare, and only those 9 bytes are compared.
  std::string line(10, '\0');
  nuvclient::CUtility::CopyFirstLine("一行目\n二行目", line);
  EXPECT_EQ(line.substr(0, std::string("一行目").size()), "一行目");
  // Message number 0 stands for no message and gives an empty text.
  EXPECT_EQ(nuvclient::CUtility::LoadMessageText(0), "");
}

}  // namespace
