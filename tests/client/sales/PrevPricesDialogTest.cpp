// The latest five applied prices of a product as the sales slip screen shows them: rows, costs
// with and without the right, formats by the price decimals and the date style, texts cut to
// their room; saved as pictures.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPixmap>
#include <QTest>
#include <QTimer>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "client/common/DispPrice.h"
#include "client/sales/J6360Resources.h"
#include "tests/support/UiTestSupport.h"

namespace {

using nuvo_test::ProcessEvents;

// Has to be called before DoModal, which blocks: the zero-delay timer fires only once the dialog's
// own event loop runs, so the steps find it on screen. They get null when no modal window is
// active, and they have to close the dialog for DoModal to return.
void WhilePricesAreUp(std::function<void(QWidget*)> steps) {
  QTimer::singleShot(0, [steps] {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal != nullptr) {
      modal->activateWindow();
      ProcessEvents();
    }
    steps(modal);
  });
}

// Creates the output folder first, since saving a pixmap does not create missing folders.
std::string PricesPicture(const std::string& name) {
  std::filesystem::create_directories(NUVO_TEST_OUTPUT_DIR);
  return std::string(NUVO_TEST_OUTPUT_DIR) + "/" + name;
}

// The date is a yyyymmdd number and the amounts are whole currency units; the list price is
// derived as the price plus 20.
nuvclient::DispPriceRow PriceRow(int32_t date, int64_t price, const char* mark, int64_t cost,
                                 const char* name) {
  nuvclient::DispPriceRow row;
  row.date = date;
  row.price = com::Currency::Int(price);
  row.SetMark(mark);
  row.cost = com::Currency::Int(cost);
  row.listPrice = com::Currency::Int(price + 20);
  row.SetName(name);
  return row;
}

TEST(DispPrice, TextsAreCutToTheirRoomInUtf16UnitsNeverInsideAPair) {
  nuvclient::DispPriceRow row;
  row.SetMark("税抜き外");
  // Four characters of one UTF-16 unit each go in and three stay.
  EXPECT_EQ(row.Mark(), u"税抜き");
  // 42 letters and a character outside the basic plane: the pair does not fit whole.
  row.SetName(std::string(42, 'a') + "𠮷z");
  EXPECT_EQ(row.Name(), std::u16string(42, u'a'));
  row.SetName(std::string(41, 'a') + "𠮷z");
  // 41 letters and the pair make 43 units and just fit; with 42 letters the pair would end at unit
  // 44, so it is dropped whole and the z after it does not move up.
  EXPECT_EQ(row.Name(), std::u16string(41, u'a') + u"𠮷");
  row.SetName(std::string(60, 'b'));
  EXPECT_EQ(row.Name().size(), nuvclient::DispPriceRow::kNameUnits);
  // Even a name that fills its room leaves the terminating zero in place.
  EXPECT_EQ(row.name.back(), u'\0');
}

TEST(DispPrice, ShowsTheRowsWithCostsOnlyForTheRightAndClosesWithOk) {
  const struct {
    int16_t showCost;
    int16_t decimals;
    int16_t era;
    int32_t rows;
    const char* picture;
  } cases[] = {{1, 0, 0, 5, "disp-price.png"},
               {0, 2, 1, 2, "disp-price-no-cost.png"},
               {1, 3, 0, 0, "disp-price-empty.png"}};
  for (const auto& c : cases) {
    nuvclient::CDispPrice dialog(&j6360::Resources());
    ui::CDlgFontInfo info;
    info.dialogId = nuvclient::CDispPrice::kTemplateId;
    info.font = ui::GetDefaultGuiFont();
    info.statusId = 19003;
    dialog.SetDlgFontInfo(info);
    dialog.ClearRows();
    const char* names[] = {"ノートＡ４　罫線", "ボールペン黒", "封筒長３", "付箋７５ミリ",
                           "クリップ大"};
    // The dates step back two days a row, 20240510 down to 20240502 for the fifth, so they stay
    // valid days of May.
    for (int32_t i = 0; i < c.rows; ++i)
      EXPECT_TRUE(dialog.AddRow(PriceRow(20240510 - i * 2, 150 + i * 10, "外", 90 + i, names[i])));
    // Five rows are the limit: a sixth is refused, not put in place of an older one.
    if (c.rows == 5) {
      EXPECT_FALSE(dialog.AddRow(PriceRow(20240101, 1, "", 1, "x")));
    }
    dialog.m_showCost = c.showCost;
    dialog.m_priceDecimals = c.decimals;
    dialog.m_eraDates = c.era;
    std::vector<std::string> cells;
    com::Variant format, dateFormat;
    bool open = false;
    // Only queued here and run inside DoModal below, so the locals captured by reference are
    // filled by the time it returns.
    WhilePricesAreUp([&](QWidget* modal) {
      ASSERT_NE(modal, nullptr);
      auto& grid = dialog.grid();
      // Five cells a row for at most two rows, so the cost of row 0 is cells[3] and that of row 1
      // is cells[8]; the empty case reads none.
      for (int32_t r = 0; r < 2 && r < c.rows; ++r) {
        for (const char* key : {"URIBI", "BAIKA", "ZEI", "GENKA", "HINMEI"}) {
          com::Variant text;
          (void)grid.GetCellValue(0, key, r).ChangeType(com::VT_BSTR, text);
          cells.push_back(text.vt() == com::VT_BSTR ? text.bstr() : "?");
        }
      }
      // The formats are read while the dialog is up, after it has applied the decimals and the
      // date style set before DoModal.
      format = grid.GetCellAttr(0, "BAIKA", 2, -1);
      dateFormat = grid.GetCellAttr(0, "URIBI", 21, -1);
      ASSERT_TRUE(modal->grab().save(QString::fromStdString(PricesPicture(c.picture))));
      QTest::mouseClick(dialog.okButton().widget(), Qt::LeftButton, Qt::NoModifier, QPoint(10, 8));
      ProcessEvents();
      // Taken before DoModal returns, so it shows that the click itself closed the dialog.
      open = modal->isVisible();
    });
    EXPECT_EQ(dialog.DoModal(), ui::IDOK) << c.picture;
    EXPECT_FALSE(open);
    if (c.rows == 5) {
      EXPECT_EQ(cells, (std::vector<std::string>{"20240510", "150", "外", "90", "ノートＡ４　罫線",
                                                 "20240508", "160", "外", "91", "ボールペン黒"}));
      EXPECT_EQ(dateFormat.bstr(), "%Y/%02M/%02D");
    } else if (c.rows == 2) {
      // No right: the cost column gets 0, which it does not draw.
      EXPECT_EQ(cells[3], "0");
      EXPECT_EQ(cells[8], "0");
      EXPECT_EQ(dateFormat.bstr(), "%N %n年 %M月 %D日");
    }
    // The money formats follow the decimals; 3 or more keep the layout's.
    const int32_t formats[] = {0x05008000, 0x05210000, 0x05220000};
    // Guards the index as well: the table has entries for 0 to 2 decimals only, and the case with
    // 3 takes the other branch.
    if (c.decimals <= 2)
      EXPECT_EQ(format.ToI4(), formats[c.decimals]);
    else
      EXPECT_EQ(format.ToI4(), 4);  // CSEX_LIMITCOUNT_ABS of the layout
  }
}

}  // namespace
