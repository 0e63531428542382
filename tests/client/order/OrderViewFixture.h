// The order form opened by a host that keeps what the screen tells it: the context-menu records
// of 1229, the slip records of 1250 with the ids they point to, and the close requests of 1225.
// The records are read back field by field while the message is handled, as the host reads them.
#pragma once

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QTest>
#include <QWidget>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "client/common/NuvTbl2.h"
#include "client/host/HostMainFrame.h"
#include "client/order/J5240Doc.h"
#include "client/order/J5240View.h"
#include "platform/com/Text.h"
#include "platform/ui/HostContract.h"
#include "platform/win/Clock.h"
#include "tests/client/order/OrderFormFixture.h"

namespace order_test {

class RecordingHost : public host::HostMainFrame {
 public:
  struct MenuEntry {
    int32_t separator;
    int32_t enabled;
    std::string name;
  };
  struct SlipRecord {
    int32_t kind;
    std::string programId;
    int32_t callerValue;
    std::string ownProgramId;
    int32_t hostValue;
    int32_t requestKind;
    int32_t ids[2];
  };
  struct CloseRequest {
    std::string programId;
    int32_t hostValue;
  };

  RecordingHost() {
    OnMessage(ui::kMsgContextMenu, [this](ui::WPARAM w, ui::LPARAM) {
      const auto* record = reinterpret_cast<const ui::HostMenuRecord*>(w);
      std::vector<MenuEntry> entries;
      for (int32_t i = 0; record != nullptr && i < record->count; ++i) {
        const ui::HostMenuEntry& e = record->entries[i];
        entries.push_back({e.separator, e.enabled,
                           e.name ? com::text::FromUtf16(ui::FieldText(e.name, 64)) : ""});
      }
      menus.push_back(std::move(entries));
      return ui::LRESULT{0};
    });
    OnMessage(ui::kMsgSlipRecord, [this](ui::WPARAM w, ui::LPARAM) {
      const auto* r = reinterpret_cast<const ui::HostSlipRecord*>(w);
      if (r != nullptr)
        slips.push_back({r->kind,
                         com::text::FromUtf16(ui::FieldText(r->programId, 16)),
                         r->callerValue,
                         com::text::FromUtf16(ui::FieldText(r->ownProgramId, 16)),
                         r->hostValue,
                         r->requestKind,
                         {r->values[0], r->values[1]}});
      return ui::LRESULT{0};
    });
    OnMessage(ui::kMsgMayClose, [this](ui::WPARAM w, ui::LPARAM l) {
      closes.push_back(
          {com::text::FromUtf16(ui::FieldText(reinterpret_cast<const char16_t*>(w), 16)),
           static_cast<int32_t>(l)});
      return ui::LRESULT{0};
    });
  }

  std::vector<std::vector<MenuEntry>> menus;
  std::vector<SlipRecord> slips;
  std::vector<CloseRequest> closes;
};

class OrderViewFixture : public OrderFormFixture {
 protected:
  void SetUp() override {
    // The form dates a new slip today: a fixed day within the sample's periods.
    win::SetClock(std::make_shared<win::FakeClock>(win::LocalTime{2024, 5, 15, 9, 0, 0, 0}));
    OrderFormFixture::SetUp();
    mainFrame_.reset();
    auto recording = std::make_unique<RecordingHost>();
    host_ = recording.get();
    mainFrame_ = std::move(recording);
    ASSERT_TRUE(mainFrame_->Start());
  }

  void TearDown() override {
    OrderFormFixture::TearDown();
    win::SetClock(nullptr);
  }

  // The screen of `programId` open at a size that shows the whole form.
  j5240::CJ5240View* OpenForm(const std::string& programId) {
    j5240::CJ5240View* view = Open(programId);
    if (view == nullptr)
      return nullptr;
    mainFrame_->widget()->resize(1400, 900);
    frames_.back()->widget()->parentWidget()->setGeometry(0, 0, 1200, 820);
    nuvo_test::ProcessEvents();
    return view;
  }

  // The id of the form's control that has the keyboard, 0 for none of them.
  static int32_t FocusedId(j5240::CJ5240View& view) {
    QWidget* focus = QApplication::focusWidget();
    if (focus == nullptr)
      return 0;
    for (const int32_t id : {19001, 19046, 19045, 19053, 19054, 19028, 19051, 19052, 19048}) {
      ui::CWnd* control = view.GetDlgItem(id);
      if (control != nullptr && control->widget() != nullptr &&
          (control->widget() == focus || control->widget()->isAncestorOf(focus)))
        return id;
    }
    return -1;
  }
  static void Key(Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    ASSERT_NE(QApplication::focusWidget(), nullptr) << "key " << key;
    QTest::keyClick(QApplication::focusWidget(), key, mods);
    nuvo_test::ProcessEvents();
  }
  // The menu item showing `text` of the menu opened by Alt+`menu`, reached with the arrow keys
  // and taken with Enter (disabled items are passed over, so a disabled one is never reached).
  static void MenuByKeys(Qt::Key menu, const char* text) {
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    QTest::keyClick(focus, menu, Qt::AltModifier);
    nuvo_test::ProcessEvents();
    auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(popup, nullptr) << text;
    for (int step = 0; step < 40; ++step) {
      QAction* action = popup->activeAction();
      if (nuvo_test::MenuTextIs(action, text)) {
        QTest::keyClick(popup, Qt::Key_Return);
        nuvo_test::ProcessEvents();
        return;
      }
      QTest::keyClick(popup, Qt::Key_Down);
      nuvo_test::ProcessEvents();
    }
    QTest::keyClick(popup, Qt::Key_Escape);
    nuvo_test::ProcessEvents();
    FAIL() << "no enabled menu item " << text;
  }
  static std::string CurrentCell(nuvclient::CNuvTbl2& grid) {
    int32_t row = -1;
    const std::string key = grid.GetCurCell(&row, nullptr);
    return key + "@" + std::to_string(row);
  }
  // `window` saved for a person to look at (in $NUVO_TEST_PICTURES, or the build's output).
  static void SavePicture(QWidget& window, const std::string& name) {
    const char* knob = std::getenv("NUVO_TEST_PICTURES");
    const std::filesystem::path dir = knob != nullptr && *knob != '\0'
                                          ? std::filesystem::path(knob)
                                          : std::filesystem::path(NUVO_TEST_OUTPUT_DIR) / "form";
    std::filesystem::create_directories(dir);
    EXPECT_TRUE(window.grab().save(QString::fromStdString((dir / name).string())));
  }

  RecordingHost* host_ = nullptr;
};

// One screen of either mode (the parameter: "J5240" or "P5240") open on a new slip.
class OrderFormTest : public OrderViewFixture, public ::testing::WithParamInterface<const char*> {
 protected:
  void SetUp() override {
    OrderViewFixture::SetUp();
    view_ = OpenForm(GetParam());
    ASSERT_NE(view_, nullptr);
    doc_ = view_->GetDocument();
    TakeBoxes();
  }
  bool orderReceived() const { return std::string(GetParam()) == "J5240"; }

  j5240::CJ5240View* view_ = nullptr;
  j5240::CJ5240Doc* doc_ = nullptr;
};

}  // namespace order_test
