// The shipment form open on a slip a clerk types into: a free slip for customer C001, or one
// taken over from a registered order; cells typed by keys with the focus checked, cells and
// totals read back, the stored lines compared with what the screen held, and pictures saved.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QPixmap>
#include <QString>
#include <QTest>
#include <QWidget>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "client/common/NuvTbl2.h"
#include "client/common/ValueText.h"
#include "client/shipment/DetailGridDisplay.h"
#include "client/shipment/J9460Doc.h"
#include "client/shipment/J9460View.h"
#include "client/shipment/SlipTotals.h"
#include "host/BookCheck.h"
#include "host/SampleSlips.h"
#include "platform/sample/SampleCompany.h"
#include "server/order/NuvNJucRegistInterfaces.h"
#include "tests/client/shipment/ShipmentFormFixture.h"

namespace shipment_test {

class ShipmentEntryFixture : public ShipmentFormFixture {
 protected:
  void SetUp() override {
    ShipmentFormFixture::SetUp();
    view_ = Open();
    ASSERT_NE(view_, nullptr);
    doc_ = view_->GetDocument();
    grid_ = &view_->controls().gridDetail;
    TakeBoxes();
  }

  // The header a clerk's customer entry leaves, set by code for the units of line entry: the
  // date, the customer (its code in the customer field, the form's flag of a valid customer),
  // clerk and department brought in from the masters. The clerk's own road to it, by keys, is
  // J9460FreeSlipKeys.
  void FreeSlip(int32_t orderId = 0) {
    doc_->ClearSlip();
    auto& header = doc_->Slip().header;
    header.NSykhYmd1 = 20240520;
    header.NSykhLink1OldID = components::sample::kCustomerTokyo;
    header.NSykhTanOldID = components::sample::kEmployeeYamada;
    header.NSykhBmnOldID = components::sample::kDepartmentSales;
    header.NSykhConditionClass = 1;
    ASSERT_TRUE(doc_->ReloadSlip());
    header.NSykhNJuchID = orderId;
    view_->controls().editCustomer.SetWindowText(header.NSykhNTmsmTcd.Utf8());
    view_->grid().SetCustomerValid(true);
    view_->grid().ShowDetailLines(-1);
    view_->totals().ShowTotals();
  }
  // An order of `quantity` notebooks registered and taken over onto the slip.
  void OrderSlip(int64_t quantity) {
    auto orders =
        Create<nuvnjucregist::INUVONJucRegistWrap>(nuvnjucregist::kProgIdNUVONJucRegistWrap);
    host::ClientSlip order = host::NotebookOrder(20240515, quantity);
    com::IDispatch* stored = nullptr;
    ASSERT_EQ(orders->InsertNDenpyo(80, order.header.get(), order.lines.get(), 0, "J5240", 0, "",
                                    &stored),
              com::S_OK)
        << LastError();
    const auto written = ado::RecordsetPtr::Attach(static_cast<ado::Recordset*>(stored));
    written->MoveFirst();
    FreeSlip(written->GetValue("NJuchID").ToI4());
    ASSERT_EQ(doc_->TakeOverOrder(80, 0), j9460::OrderTakeOver::kTakenOver) << LastError();
    view_->grid().ShowDetailLines(-1);
    view_->totals().ShowTotals();
    TakeBoxes();
  }

  bool FocusInGrid() const {
    QWidget* focus = QApplication::focusWidget();
    return focus != nullptr && (focus == grid_->widget() || grid_->widget()->isAncestorOf(focus));
  }
  std::string CurrentCell() const {
    int32_t row = -1;
    const std::string key = grid_->GetCurCell(&row, nullptr);
    return key + "@" + std::to_string(row);
  }
  // The cursor put on (`key`, `row`) by code, then `text` typed and Enter: a unit of the cell's
  // commit, not the clerk's walk to the cell. The input stays in the grid.
  void TypeCell(const char* key, int32_t row, const std::string& text,
                Qt::KeyboardModifiers mods = Qt::NoModifier) {
    grid_->SetFocus();
    grid_->SetCurCell(0, key, row);
    nuvo_test::ProcessEvents();
    ASSERT_TRUE(FocusInGrid());
    nuvo_test::TypeText(QApplication::focusWidget(), text);
    nuvo_test::ProcessEvents();
    Key(Qt::Key_Return, mods);
    EXPECT_TRUE(FocusInGrid()) << key;
  }
  // Tab presses from the header into the grid, then on to `cell`.
  void TabIntoGridTo(const std::string& cell) {
    for (int i = 0; i < 40 && !FocusInGrid(); ++i)
      Key(Qt::Key_Tab);
    ASSERT_TRUE(FocusInGrid());
    for (int i = 0; i < 40 && CurrentCell() != cell; ++i) {
      Key(Qt::Key_Tab);
      ASSERT_TRUE(FocusInGrid()) << CurrentCell();
    }
    ASSERT_EQ(CurrentCell(), cell);
  }
  std::string Cell(const char* key, int32_t row = 0) const {
    return nuvclient::ValueText(grid_->GetCellValue(0, key, row));
  }
  std::string Total(int32_t id) const { return view_->controls().total(id).GetWindowText(); }
  j9460::ShipmentSlipLine& Line(int32_t row = 0) { return doc_->Slip().lines[row]; }

  // A notebook line typed on row `row`: the product by its code, then the quantity.
  void TypeNotebook(int32_t row, const char* quantity) {
    TypeCell("SCODE", row, "P006");
    ASSERT_EQ(Line(row).NSykdNSmsmOldID, components::sample::kProductNotebook)
        << testing::PrintToString(TakeBoxes());
    TypeCell("SURYO", row, quantity);
  }

  void ExpectBooksAddUp() {
    for (const host::BookDifference& d : host::CheckBooks(session()))
      ADD_FAILURE() << d.area << " " << d.key << ": " << d.recomputed << " != " << d.stored;
  }
  // The stored line of index `eda` of slip `slipId`, against the line the screen held.
  void ExpectStoredAsShown(int32_t slipId, const j9460::ShipmentSlipLine& shown, int32_t eda) {
    const std::string where = " FROM NSykd WHERE NSykdNHedID = " + std::to_string(slipId) +
                              " AND NSykdEda = " + std::to_string(eda);
    const auto money = [&](const char* column) {
      return Value("SELECT " + std::string(column) + where).ToCy();
    };
    EXPECT_EQ(money("NSykdSuryo"), shown.NSykdSuryo);
    EXPECT_EQ(money("NSykdTanka"), shown.NSykdTanka);
    EXPECT_EQ(money("NSykdKingaku"), shown.NSykdKingaku);
    EXPECT_EQ(money("NSykdGenka"), shown.NSykdGenka);
    EXPECT_EQ(money("NSykdSotozei"), shown.NSykdSotozei);
    EXPECT_EQ(money("NSykdUchizei"), shown.NSykdUchizei);
  }
  // Pictures go to the folder NUVO_TEST_PICTURES names, else the test output folder.
  static std::filesystem::path PictureFolder() {
    const char* knob = std::getenv("NUVO_TEST_PICTURES");
    const std::filesystem::path dir = knob != nullptr && *knob != '\0'
                                          ? std::filesystem::path(knob)
                                          : std::filesystem::path(NUVO_TEST_OUTPUT_DIR);
    std::filesystem::create_directories(dir);
    return dir;
  }
  void SavePicture(const std::string& name) {
    const std::filesystem::path dir = PictureFolder();
    mainFrame_->widget()->resize(1300, 760);
    nuvo_test::ProcessEvents();
    EXPECT_TRUE(mainFrame_->widget()->grab().save(QString::fromStdString((dir / name).string())));
  }
  // A picture of a dialog, `name`.png.
  static void SavePicture(QWidget& dialog, const std::string& name) {
    EXPECT_TRUE(
        dialog.grab().save(QString::fromStdString((PictureFolder() / (name + ".png")).string())));
  }

  j9460::CJ9460View* view_ = nullptr;
  j9460::CJ9460Doc* doc_ = nullptr;
  nuvclient::CNuvTbl2* grid_ = nullptr;
};

}  // namespace shipment_test
