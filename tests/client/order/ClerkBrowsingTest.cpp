// The order screen's slip roads as a clerk works them by keys alone, on a real site with the
// screen opened by the host offscreen: previous and next, the search with its condition dialog,
// the end of the search, reset, refresh and slip copy, through the screen's menu by its
// mnemonics. After every step a widget of the screen has the focus.
#include <gtest/gtest.h>

#include <QApplication>
#include <QListWidget>
#include <QTest>
#include <QWidget>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "client/order/FormControls.h"
#include "client/order/HeaderWalk.h"
#include "client/order/J5240Doc.h"
#include "client/order/J5240View.h"
#include "client/order/RegisterCommand.h"
#include "client/order/SearchConditionDlg.h"
#include "client/order/SlipBrowsing.h"
#include "client/order/SlipReader.h"
#include "client/slipkit/RecordLocks.h"
#include "platform/classes/ClassRegistry.h"
#include "platform/sample/SampleCompany.h"
#include "server/order/NJucRegistWrapInterface.h"
#include "tests/client/order/OrderFormFixture.h"
#include "tests/client/order/OrderSlips.h"
#include "tests/support/ModalSteps.h"
#include "tests/support/UiTestSupport.h"

namespace {

using nuvo_test::ProcessEvents;
using order_test::FillSlip;
namespace sample = components::sample;

using com::HRESULT;
using com::IDispatch;
using com::Variant;
using std::string_view;

// The order server's front as it is, but answering every slip it reads without the right to use
// it: the real server never clears that right, so a slip in edit state 7 comes only from here.
class FrontWithoutUseRight
    : public com::Object<FrontWithoutUseRight, nuvnjucregist::INUVONJucRegistWrap> {
 public:
  explicit FrontWithoutUseRight(com::ComPtr<nuvnjucregist::INUVONJucRegistWrap> real)
      : real_(std::move(real)) {}

  HRESULT GetNDenpyo(int32_t id, int16_t kind, Variant* rights, Variant* status, Variant* header,
                     Variant* lines) override {
    const HRESULT hr = real_->GetNDenpyo(id, kind, rights, status, header, lines);
    if (com::SUCCEEDED(hr) && rights != nullptr && !rights->IsEmpty())
      *rights = Variant(rights->ToI4() & ~1);
    return hr;
  }
  HRESULT GetNJuchNTmsm(int16_t k, int32_t p, int16_t t, int16_t b, int32_t d,
                        IDispatch** out) override {
    return real_->GetNJuchNTmsm(k, p, t, b, d, out);
  }
  HRESULT GetNJucdNSmsm(int16_t k, IDispatch* c, int32_t d, IDispatch** out) override {
    return real_->GetNJucdNSmsm(k, c, d, out);
  }
  HRESULT GetNJuchLastID(int16_t k, int32_t* id) override { return real_->GetNJuchLastID(k, id); }
  HRESULT GetNJuchPrevID(int16_t k, IDispatch* c, int32_t* id) override {
    return real_->GetNJuchPrevID(k, c, id);
  }
  HRESULT GetNJuchNextID(int16_t k, IDispatch* c, int32_t* id) override {
    return real_->GetNJuchNextID(k, c, id);
  }
  HRESULT GetNJucNTaxRate(IDispatch** out) override { return real_->GetNJucNTaxRate(out); }
  HRESULT GetNJucDispPrice(int16_t k, int32_t p, int32_t s, IDispatch** out) override {
    return real_->GetNJucDispPrice(k, p, s, out);
  }
  HRESULT GetNJuchLastYmd(int16_t k, int32_t* date) override {
    return real_->GetNJuchLastYmd(k, date);
  }
  HRESULT GetNJucDispZaiko(int32_t p, int32_t w, int32_t d, IDispatch** out) override {
    return real_->GetNJucDispZaiko(p, w, d, out);
  }
  HRESULT GetLatestNJucMst(IDispatch* h, IDispatch* l, Variant* oh, Variant* ol) override {
    return real_->GetLatestNJucMst(h, l, oh, ol);
  }
  HRESULT GetNJucNMit(int16_t k, int32_t n, IDispatch* h, Variant* oh, Variant* ol) override {
    return real_->GetNJucNMit(k, n, h, oh, ol);
  }
  HRESULT CheckHanyoDenno(int16_t k, int32_t n, Variant* out) override {
    return real_->CheckHanyoDenno(k, n, out);
  }
  HRESULT IsDeleteMeisai(int16_t k, const com::SafeArray* ids, int16_t* out) override {
    return real_->IsDeleteMeisai(k, ids, out);
  }
  HRESULT InsertNDenpyo(int16_t k, IDispatch* h, IDispatch* l, int16_t j, string_view p, int16_t v,
                        string_view i, IDispatch** out) override {
    return real_->InsertNDenpyo(k, h, l, j, p, v, i, out);
  }
  HRESULT DeleteNDenpyo(int32_t id, int16_t k, string_view p, int16_t v, string_view i) override {
    return real_->DeleteNDenpyo(id, k, p, v, i);
  }
  HRESULT UpdateNFusen(int32_t id, int16_t k, int16_t e, int16_t f, string_view t, string_view p,
                       int16_t v, string_view i) override {
    return real_->UpdateNFusen(id, k, e, f, t, p, v, i);
  }
  HRESULT UpdateNDenpyo(int32_t id, int16_t k, IDispatch* h, IDispatch* l, string_view p, int16_t v,
                        string_view i) override {
    return real_->UpdateNDenpyo(id, k, h, l, p, v, i);
  }
  HRESULT GetNDenno(int16_t k, int16_t u, int32_t* n) override { return real_->GetNDenno(k, u, n); }
  HRESULT UpdateNDenno(int16_t k, int32_t n) override { return real_->UpdateNDenno(k, n); }
  HRESULT ApproveDenpyo(string_view i, int16_t k, int16_t a, int32_t id, const Variant& t,
                        string_view u) override {
    return real_->ApproveDenpyo(i, k, a, id, t, u);
  }
  HRESULT DeleteNDenpyo2(int32_t id, int16_t k, string_view p, int16_t v, string_view i,
                         int16_t a) override {
    return real_->DeleteNDenpyo2(id, k, p, v, i, a);
  }
  HRESULT ApproveDenpyo2(string_view i, int16_t k, int16_t a, int32_t id, const Variant& t,
                         string_view u, string_view c, string_view p, int16_t v,
                         IDispatch** out) override {
    return real_->ApproveDenpyo2(i, k, a, id, t, u, c, p, v, out);
  }
  HRESULT CloseDenpyo(string_view i, int16_t k, int16_t c, int32_t id, const Variant& t,
                      string_view u, string_view m, string_view p, int16_t v,
                      IDispatch** out) override {
    return real_->CloseDenpyo(i, k, c, id, t, u, m, p, v, out);
  }
  HRESULT DeleteNDenpyo3(int32_t id, int16_t k, string_view p, int16_t v, string_view i, int16_t a,
                         int16_t c) override {
    return real_->DeleteNDenpyo3(id, k, p, v, i, a, c);
  }

 private:
  com::ComPtr<nuvnjucregist::INUVONJucRegistWrap> real_;
};

class ClerkBrowsingTest : public order_test::OrderFormFixture {
 protected:
  void SetUp() override {
    OrderFormFixture::SetUp();
    if (HasFatalFailure())
      return;
    view_ = Open("J5240");
    ASSERT_NE(view_, nullptr);
    doc_ = view_->GetDocument();
    mainFrame_->widget()->resize(900, 500);
    ProcessEvents();
    answers.boxes.clear();
  }
  void TearDown() override {
    if (doc_ != nullptr)
      doc_->queue().WaitUntilEmpty();
    if (!HasFatalFailure())
      order_test::ExpectBooksAddUp(session());
    OrderFormFixture::TearDown();
  }

  int32_t Store(int64_t quantity, int32_t customer = 0) {
    FillSlip(*doc_, {{.quantity = quantity}});
    if (customer != 0)
      doc_->working().header.NJuchLink1OldID = customer;
    std::string refusal;
    EXPECT_TRUE(doc_->PrepareRegistration(false, refusal)) << refusal;
    doc_->QueueRegistration(true);
    const int32_t id = doc_->lastRegisteredSlipId();
    doc_->ClearSlip();
    return id;
  }
  void Key(Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    ASSERT_NE(QApplication::focusWidget(), nullptr) << "key " << key;
    QTest::keyClick(QApplication::focusWidget(), key, mods);
    ProcessEvents();
  }
  // A command of the screen's menu by its mnemonics: Alt and the menu's letter, then the item's.
  void Menu(Qt::Key menu, Qt::Key item) { nuvo_test::MenuCommand(menu, item); }
  void Previous() { Menu(Qt::Key_O, Qt::Key_B); }
  // A command of 編集(&E) while a stored slip is shown: Alt+E is the shown end-of-search
  // button's (検索終了(&E)), so the menu bar is taken with Alt alone, then the menu's letter.
  void EditMenu(Qt::Key item) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Alt);
    ProcessEvents();
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_E);
    ProcessEvents();
    QWidget* popup = QApplication::activePopupWidget();
    ASSERT_NE(popup, nullptr) << "編集";
    QTest::keyClick(popup, item);
    ProcessEvents();
  }
  void Next() { Menu(Qt::Key_O, Qt::Key_N); }
  // The keyboard is on the screen, not nowhere nor on the menu bar.
  void FocusHeld(const char* step) const {
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr) << step;
    EXPECT_TRUE(focus == view_->widget() || view_->widget()->isAncestorOf(focus))
        << step << ": " << focus->metaObject()->className();
  }
  int32_t Shown() const { return doc_->working().header.NJuchID; }
  void Picture(const std::string& name) const { SavePicture(*mainFrame_->widget(), name); }
  static void SavePicture(QWidget& window, const std::string& name) {
    const char* knob = std::getenv("NUVO_TEST_PICTURES");
    const std::filesystem::path dir = knob != nullptr && *knob != '\0'
                                          ? std::filesystem::path(knob)
                                          : std::filesystem::path(NUVO_TEST_OUTPUT_DIR) / "clerk";
    std::filesystem::create_directories(dir);
    EXPECT_TRUE(window.grab().save(QString::fromStdString((dir / name).string())));
  }
  // Tab through the dialog until control `id` has the focus.
  static void TabTo(int32_t id) {
    for (int i = 0; i < 30; ++i) {
      if (ui::CWnd* focus = ui::CWnd::GetFocus(); focus != nullptr && focus->GetDlgCtrlID() == id)
        return;
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      ProcessEvents();
    }
    ADD_FAILURE() << "control " << id << " never took the focus";
  }

  j5240::CJ5240View* view_ = nullptr;
  j5240::CJ5240Doc* doc_ = nullptr;
};

TEST_F(ClerkBrowsingTest, PreviousNextAndTheirMessagesByKeys) {
  const int32_t first = Store(1), second = Store(2), third = Store(3);
  view_->SetFocus();
  ProcessEvents();
  FocusHeld("opened");
  Next();
  FocusHeld("next from a new slip");
  EXPECT_EQ(TakeBoxes(), std::vector<std::string>{j5240::CJ5240Doc::GetMessageText(1788)});
  Previous();
  FocusHeld("previous");
  EXPECT_EQ(Shown(), third);
  EXPECT_TRUE(view_->browsing().storedSlipShown());
  Previous();
  Previous();
  FocusHeld("previous twice");
  EXPECT_EQ(Shown(), first);
  Previous();
  FocusHeld("before the first");
  EXPECT_EQ(TakeBoxes().size(), 1u);
  EXPECT_EQ(Shown(), first);
  Next();
  EXPECT_EQ(Shown(), second);
  Picture("browse-loaded.png");
  // A change typed on the shown slip is asked about before paging drops it; No keeps it.
  doc_->working().header.NJuchTekmei.AssignUtf8("変更中");
  answers.answers = {ui::IDNO};
  Next();
  FocusHeld("asked");
  EXPECT_EQ(Shown(), second);
  EXPECT_EQ(TakeBoxes(), std::vector<std::string>{j5240::CJ5240Doc::GetMessageText(1820)});
}

TEST_F(ClerkBrowsingTest, SearchEndOfSearchResetRefreshAndCopyByKeys) {
  // A customer whose name holds quotes and a percent sign.
  session()
      .Prepare("UPDATE NTmsm SET NTmsmPersonLastName = 'O''Neil \"50%\" 商事' WHERE NTmsmOldID = " +
               std::to_string(sample::kCustomerOsaka))
      .Execute();
  Store(1);
  const int32_t osaka = Store(2, sample::kCustomerOsaka);
  Store(3);
  view_->SetFocus();
  ProcessEvents();
  {
    nuvo_test::ModalSteps search({[this](QWidget* dialog) {
      TabTo(j5240::CSearchDlg::kPartnerName);
      nuvo_test::TypeText(QApplication::focusWidget(), "\"50%\"");
      ProcessEvents();
      SavePicture(*dialog, "search-dialog.png");
      QTest::keyClick(QApplication::focusWidget() != nullptr ? QApplication::focusWidget() : dialog,
                      Qt::Key_F5);
      ProcessEvents();
    }});
    Menu(Qt::Key_O, Qt::Key_F);
  }
  FocusHeld("found");
  EXPECT_TRUE(TakeBoxes().empty());
  EXPECT_EQ(Shown(), osaka);
  EXPECT_EQ(view_->browsing().searchConditions().partnerName.Utf8(), "\"50%\"");
  // Paging goes on under the search's conditions: no other slip has that customer.
  Previous();
  FocusHeld("previous under the conditions");
  EXPECT_EQ(Shown(), osaka);
  EXPECT_EQ(TakeBoxes().size(), 1u);
  // Refresh: the slip read again through the masters; still the same slip.
  EditMenu(Qt::Key_U);
  FocusHeld("refreshed");
  EXPECT_EQ(Shown(), osaka);
  EXPECT_TRUE(TakeBoxes().empty());
  // Reset on a stored slip: read again from the server as stored.
  doc_->working().header.NJuchTekmei.AssignUtf8("捨てる変更");
  answers.answers = {ui::IDYES};
  EditMenu(Qt::Key_R);
  FocusHeld("reset");
  EXPECT_EQ(doc_->working().header.NJuchTekmei.Utf8(), "摘要");
  EXPECT_EQ(doc_->IsModified(), 0);
  TakeBoxes();
  // Copy: a new slip with the same lines, no lock left on the stored one.
  Menu(Qt::Key_O, Qt::Key_C);
  FocusHeld("copied");
  EXPECT_EQ(Shown(), 0);
  EXPECT_FALSE(view_->browsing().storedSlipShown());
  const slipkit::LockAnswer free = slipkit::RecordLocks("J5240", "OTHERPC").Lock("NJuch", osaka);
  EXPECT_TRUE(free.locked);
  slipkit::RecordLocks("J5240", "OTHERPC").Unlock(free.number);
  EXPECT_EQ(doc_->slip().CountUsedLines(), 1);
  // Paging away from the copy asks first (its lines are typed input).
  answers.answers = {ui::IDYES};
  Previous();
  FocusHeld("back on a stored slip");
  EXPECT_EQ(TakeBoxes(), std::vector<std::string>{j5240::CJ5240Doc::GetMessageText(1820)});
  EXPECT_TRUE(view_->browsing().storedSlipShown());
  Menu(Qt::Key_O, Qt::Key_F);  // on a stored slip: the end of the search
  FocusHeld("end of search");
  EXPECT_FALSE(view_->browsing().storedSlipShown());
  EXPECT_EQ(Shown(), 0);
  EXPECT_EQ(doc_->slip().CountUsedLines(), 0);
  EXPECT_EQ(doc_->heldRecordLock(), 0);
}

// The search's product window lists what an order received may hold: a purchase-only product
// is not offered.
// A unit test of the search dialog's keys (the clerk suite walks the same road): a caption's
// access key takes the focus to its own field, and F5 takes the number being typed.
TEST_F(ClerkBrowsingTest, TheSearchsCaptionKeysReachTheirFieldsAndF5TakesTheTypedNumber) {
  const int32_t first = Store(1);
  Store(2);
  view_->SetFocus();
  ProcessEvents();
  int32_t focused = 0;
  {
    nuvo_test::ModalSteps search({[&focused](QWidget*) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_B, Qt::AltModifier);
      ProcessEvents();
      const ui::CWnd* focus = ui::CWnd::GetFocus();
      focused = focus != nullptr ? focus->GetDlgCtrlID() : 0;
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      nuvo_test::TypeText(QApplication::focusWidget(), "1");
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_F5);
      ProcessEvents();
    }});
    Menu(Qt::Key_O, Qt::Key_F);
  }
  EXPECT_EQ(focused, j5240::CSearchDlg::kNumbers);
  EXPECT_EQ(view_->browsing().searchConditions().numberTo, 1);
  EXPECT_EQ(Shown(), first);
}

TEST_F(ClerkBrowsingTest, TheSearchsProductWindowOffersTheProductsOfTheMode) {
  session().Prepare("UPDATE NSmsm SET NSmsmSyskbn = 2 WHERE NSmsmScd = 'P005'").Execute();
  view_->SetFocus();
  ProcessEvents();
  std::vector<std::string> listed;
  {
    nuvo_test::ModalSteps search({[&](QWidget* dialog) {
      TabTo(j5240::CSearchDlg::kProductRef);
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
      ProcessEvents();
      QWidget* window = nullptr;
      for (QWidget* w : QApplication::topLevelWidgets())
        if (w != dialog && w->isVisible() && w->findChild<QListWidget*>() != nullptr)
          window = w;
      ASSERT_NE(window, nullptr);
      listed = nuvo_test::ListedCodes(*window);
      window->activateWindow();
      ProcessEvents();
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
      ProcessEvents();
      ASSERT_NE(QApplication::focusWidget(), nullptr);
      EXPECT_TRUE(dialog->isAncestorOf(QApplication::focusWidget()));
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
      ProcessEvents();
    }});
    Menu(Qt::Key_O, Qt::Key_F);
  }
  FocusHeld("search cancelled");
  EXPECT_NE(std::find(listed.begin(), listed.end(), "P006"), listed.end());
  EXPECT_EQ(std::find(listed.begin(), listed.end(), "P005"), listed.end());
  TakeBoxes();
}

TEST_F(ClerkBrowsingTest, SlipsThatMayNotBeChangedAreShownLocked) {
  struct Case {
    const char* name;
    const char* sql;  // %d: the slip's id
    int16_t state;
  } cases[] = {
      {"held elsewhere", nullptr, j5240::kEditHeldElsewhere},
      {"approved",
       "UPDATE NJuch SET NJuchCheckDate = 20240516, NJuchCheckUserID = 'suzuki' WHERE NJuchID = ",
       j5240::kEditApproved},
      {"no right to change", "UPDATE UserAuthority SET UserAuthorityRights = 0 WHERE 0 <> ",
       j5240::kEditNoChangeRight},
      {"no right to use", "", j5240::kEditNoUseRight},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const int32_t id = Store(1);
    slipkit::LockAnswer other;
    std::optional<com::ClassOverride> front;
    if (c.sql == nullptr) {
      other = slipkit::RecordLocks("J5240", "OTHERPC").Lock("NJuch", id);
    } else if (*c.sql == '\0') {
      com::ComPtr<nuvnjucregist::INUVONJucRegistWrap> real;
      ASSERT_TRUE(
          com::SUCCEEDED(com::CreateInstance(nuvnjucregist::kClsidNUVONJucRegistWrap, real)));
      front.emplace(nuvnjucregist::kClsidNUVONJucRegistWrap,
                    [real](const com::IID& iid, void** out) {
                      return com::MakeObject<FrontWithoutUseRight>(real)->QueryInterface(iid, out);
                    });
    } else {
      session().Prepare(c.sql + std::to_string(id)).Execute();
    }
    view_->SetFocus();
    Previous();
    FocusHeld(c.name);
    EXPECT_EQ(Shown(), id);
    EXPECT_EQ(doc_->editState(), c.state);
    EXPECT_TRUE(view_->browsing().locked());
    EXPECT_TRUE(view_->state().readOnly);
    // The keyboard stays on the screen: the end of the search is the way on.
    EXPECT_EQ(ui::CWnd::GetFocus() != nullptr ? ui::CWnd::GetFocus()->GetDlgCtrlID() : 0, 19047);
    if (c.state == j5240::kEditNoUseRight)
      Picture("no-right-to-use.png");
    front.reset();
    if (other.locked)
      slipkit::RecordLocks("J5240", "OTHERPC").Unlock(other.number);
    Menu(Qt::Key_O, Qt::Key_F);  // the end of the search
    TakeBoxes();
  }
}

TEST_F(ClerkBrowsingTest, ASlipStoredWithLine250IsRefusedWithTheMessage) {
  const int32_t good = Store(1);
  const int32_t bad = Store(2);
  session()
      .Prepare("UPDATE NJucd SET NJucdEda = 250 WHERE NJucdMkbn <> 7 AND NJucdNHedID = " +
               std::to_string(bad))
      .Execute();
  const int32_t number =
      Value("SELECT NJuchDenno FROM NJuch WHERE NJuchID = " + std::to_string(bad)).ToI4();
  view_->SetFocus();
  Previous();
  FocusHeld("refused");
  EXPECT_EQ(TakeBoxes(), std::vector<std::string>{j5240::SlipReader::LineOutsideText(number)});
  EXPECT_EQ(Shown(), 0);
  EXPECT_FALSE(view_->browsing().storedSlipShown());
  (void)good;
}

}  // namespace

namespace {

TEST_F(ClerkBrowsingTest, TheHostOpensASlipForACallerWhoseIdFitsItsField) {
  const int32_t id = Store(2);
  const int32_t values[] = {id};
  const ui::HostRequestRecord request{1, values, 1};
  ui::HostCallerRecord caller{};
  ui::CopyToField(caller.programId, "J6361");
  caller.value = 9;
  EXPECT_EQ(view_->SendMessage(ui::kMsgHostRequest, reinterpret_cast<ui::WPARAM>(&caller),
                               reinterpret_cast<ui::LPARAM>(&request)),
            1);
  FocusHeld("opened for the host");
  EXPECT_EQ(Shown(), id);
  EXPECT_TRUE(view_->browsing().openedByHost());
  EXPECT_EQ(view_->browsing().hostCaller(), u"J6361");
  EXPECT_EQ(view_->browsing().hostValue(), 9);
  EXPECT_TRUE(TakeBoxes().empty());

  // A caller id filling the whole field leaves no room for its end: it is refused, never cut
  // into another program's id.
  j5240::CJ5240View* other = Open("J5240");
  ASSERT_NE(other, nullptr);
  ui::HostCallerRecord longer{};
  for (char16_t& unit : longer.programId)
    unit = u'X';
  EXPECT_EQ(other->SendMessage(ui::kMsgHostRequest, reinterpret_cast<ui::WPARAM>(&longer),
                               reinterpret_cast<ui::LPARAM>(&request)),
            0);
  EXPECT_EQ(TakeBoxes(), std::vector<std::string>{j5240::CJ5240Doc::GetMessageText(475)});
  EXPECT_EQ(other->GetDocument()->working().header.NJuchID, 0);
  EXPECT_FALSE(other->browsing().openedByHost());
}

}  // namespace

namespace {

// Whether control `id` of the form has the keyboard.
bool HasFocus(j5240::CJ5240View& view, int32_t id) {
  ui::CWnd* control = view.GetDlgItem(id);
  QWidget* focus = QApplication::focusWidget();
  return control != nullptr && focus != nullptr &&
         (control->widget() == focus || control->widget()->isAncestorOf(focus));
}

// A slip paged to while the partner code is being typed comes onto the form with its own partner
// (the code editor of the slip left put away, not written over it); Enter on 検索終了 empties the
// form with the input on the slip date, and Tab from 検索終了 goes there too.
TEST_F(ClerkBrowsingTest, ASlipPagedToWhileThePartnerIsTypedShowsItsPartner) {
  const int32_t first = Store(1);
  view_->walk().FocusSlipDate();
  ProcessEvents();
  ASSERT_TRUE(HasFocus(*view_, j5240::ctl::kSlipDate));
  Key(Qt::Key_Return);
  ASSERT_EQ(view_->state().inputItem, j5240::kItemPartner);
  nuvo_test::TypeText(QApplication::focusWidget(), "C0");
  ProcessEvents();
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    Previous();
    ASSERT_EQ(Shown(), first);
    EXPECT_EQ(view_->GetDlgItemText(j5240::ctl::kPartner), "C001");
    EXPECT_TRUE(view_->GetDlgItem(j5240::ctl::kPartner)->IsWindowVisible());
    ASSERT_TRUE(HasFocus(*view_, j5240::ctl::kEndSearch));
    // Nothing on the form writes the partner away when the input moves on.
    Key(Qt::Key_Tab);
    EXPECT_TRUE(HasFocus(*view_, j5240::ctl::kSlipDate));
    EXPECT_EQ(view_->GetDlgItemText(j5240::ctl::kPartner), "C001");
    EXPECT_EQ(doc_->working().header.NJuchNTmsmTcd.Utf8(), "C001");
    view_->GetDlgItem(j5240::ctl::kEndSearch)->SetFocus();
    ProcessEvents();
    Key(Qt::Key_Return);
    EXPECT_FALSE(view_->browsing().storedSlipShown());
    EXPECT_TRUE(HasFocus(*view_, j5240::ctl::kSlipDate));
    EXPECT_EQ(view_->GetDlgItemText(j5240::ctl::kPartner), "");
    Key(Qt::Key_Return);
    ASSERT_EQ(view_->state().inputItem, j5240::kItemPartner);
  }
  EXPECT_TRUE(TakeBoxes().empty());
}

// A changed stored slip registered from paging: the update is stored at once and said, beside
// the slip moved to or, with none left, in the box that says so; a slip another client changed
// meanwhile is refused with the server's word alone and stays on the form with the change.
TEST_F(ClerkBrowsingTest, AnUpdateIsSaidAndARefusedOneKeepsTheForm) {
  const int32_t first = Store(1), second = Store(2);
  const auto number = [](int32_t id) {
    return std::to_string(
        Value("SELECT NJuchDenno FROM NJuch WHERE NJuchID = " + std::to_string(id)).ToI4());
  };
  const auto memo = [](int32_t id) {
    return Value("SELECT NJuchTekmei FROM NJuch WHERE NJuchID = " + std::to_string(id)).ToText();
  };
  view_->walk().FocusSlipDate();
  ProcessEvents();
  Previous();
  ASSERT_EQ(Shown(), second);
  doc_->working().header.NJuchTekmei.AssignUtf8("変更一");
  answers.answers = {ui::IDYES};
  view_->registerCommand().RegisterSlip();
  ProcessEvents();
  EXPECT_EQ(TakeBoxes(), std::vector<std::string>{j5240::CJ5240Doc::GetMessageText(1819)});
  EXPECT_EQ(memo(second), "変更一");
  EXPECT_EQ(Shown(), first);
  EXPECT_EQ(view_->GetDlgItemText(j5240::ctl::kNumberNote),
            "伝票番号[" + number(second) + "]を更新しました。");
  FocusHeld("moved on");

  // The slip shown changed by another client: refused first, nothing moves.
  session()
      .Prepare("UPDATE NJuch SET NJuchUpdateTime = NJuchUpdateTime + 1 WHERE NJuchID = " +
               std::to_string(first))
      .Execute();
  doc_->working().header.NJuchTekmei.AssignUtf8("変更二");
  answers.answers = {ui::IDYES};
  view_->registerCommand().RegisterSlip();
  ProcessEvents();
  std::vector<std::string> boxes = TakeBoxes();
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[0], j5240::CJ5240Doc::GetMessageText(1819));
  EXPECT_EQ(boxes[1].find(j5240::CJ5240Doc::GetMessageText(1788)), std::string::npos) << boxes[1];
  EXPECT_EQ(Shown(), first);
  EXPECT_TRUE(view_->browsing().storedSlipShown());
  EXPECT_EQ(doc_->working().header.NJuchTekmei.Utf8(), "変更二");
  EXPECT_NE(memo(first), "変更二");
  FocusHeld("refused");

  // Read again, changed and stored: nothing before it, so one box says both.
  answers.answers = {ui::IDYES};
  view_->browsing().OnReset();
  EXPECT_EQ(TakeBoxes(), std::vector<std::string>{j5240::CJ5240Doc::GetMessageText(1820)});
  doc_->working().header.NJuchTekmei.AssignUtf8("変更三");
  answers.answers = {ui::IDYES};
  view_->registerCommand().RegisterSlip();
  ProcessEvents();
  boxes = TakeBoxes();
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[1], "伝票番号[" + number(first) + "]を更新しました。\r\n" +
                          j5240::CJ5240Doc::GetMessageText(1788));
  EXPECT_EQ(memo(first), "変更三");
  EXPECT_FALSE(view_->browsing().storedSlipShown());
  FocusHeld("no slip left");
}

}  // namespace
