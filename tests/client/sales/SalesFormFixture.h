// The sales slip form on a real site, as clerk yamada opens it in the host: the site with the
// sample company and the sales modules, the host's main frame logged in, the form opened and its
// view, document, grid and commands at hand, and the answers given to what it asks recorded.
// A test program's fixture derives from it and says what differs: more modules, the windows'
// size, what the site holds before the form opens and how the form is set before a test.
#pragma once

#include <QWidget>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "client/common/NuvTbl2.h"
#include "client/host/HostMainFrame.h"
#include "client/host/LoginUser.h"
#include "client/sales/FormCommands.h"
#include "client/sales/FormFlags.h"
#include "client/sales/InputOrder.h"
#include "client/sales/J6360Doc.h"
#include "client/sales/J6360Form.h"
#include "client/sales/LineArithmetic.h"
#include "client/sales/RegistQueue.h"
#include "client/sales/SlipCommands.h"
#include "client/sales/SlipTotals.h"
#include "host/ScreenSetup.h"
#include "platform/ui/Interaction.h"
#include "platform/ui/MdiFrame.h"
#include "tests/support/SiteFixture.h"
#include "tests/support/UiTestSupport.h"

namespace sales_test {

// How large the host's windows are made once the form is open.
enum class FormWindows {
  kAsOpened,  // as the host opens them
  kWideMain,  // the main frame 1400 x 1000
  kLarge,     // the main frame 1400 x 1000 and the form's frame 1380 x 900
};

// What a form test's site and host differ in.
struct FormSite {
  // Modules registered after the sales form's own.
  std::vector<std::string> moreModules = {};
  FormWindows windows = FormWindows::kLarge;
  // Whether the form is opened before a test (a test may log in and open it itself).
  bool open = true;
};

// `Answers` is the interaction that answers the form's questions (a recording one unless a test
// program needs more of it).
template <class Answers = nuvo_test::RecordingInteraction>
class SalesFormFixture : public nuvo_test::SiteFixture {
 protected:
  explicit SalesFormFixture(FormSite form = {})
      : SiteFixture(nuvo_test::Site{.sampleCompany = true,
                                    .modules = FormModules(form.moreModules),
                                    .caller = "yamada",
                                    .callerIsSiteUser = false}),
        form_(std::move(form)) {}

  void SetUp() override {
    SiteFixture::SetUp();
    PrepareSite();
    scope_ = std::make_unique<ui::ScopedInteraction>(answers);
    host::RegisterScreenLibrary("J6360", NUVO_J6360_PATH);
    LogIn("yamada");
    if (!form_.open || HasFatalFailure())
      return;
    OpenForm();
    if (HasFatalFailure())
      return;
    PrepareForm();
  }
  void TearDown() override {
    CloseHost();
    SiteFixture::TearDown();
  }

  // What the site holds before the host starts (settings, rows).
  virtual void PrepareSite() {}
  // The open form as a test starts on it.
  virtual void PrepareForm() {}

  // The host started again for `user`.
  void LogIn(const std::string& user) {
    mainFrame_.reset();
    host::StartSession(user);
    mainFrame_ = std::make_unique<host::HostMainFrame>();
    ASSERT_TRUE(mainFrame_->Start());
  }
  void OpenForm() {
    frame_ = mainFrame_->OpenScreen("J6360");
    ASSERT_NE(frame_, nullptr) << mainFrame_->lastError();
    if (form_.windows != FormWindows::kAsOpened)
      mainFrame_->widget()->resize(1400, 1000);
    if (form_.windows == FormWindows::kLarge)
      frame_->widget()->parentWidget()->resize(1380, 900);
    nuvo_test::ProcessEvents();
    view_ = dynamic_cast<j6360::J6360Form*>(frame_->GetActiveView());
    ASSERT_NE(view_, nullptr);
    doc_ = view_->GetDocument();
    grid_ = view_->detailGrid();
    commands_ = &view_->commands();
  }
  // The lines priced again, the tax lines and the total computed, and the form showing them.
  void Retotal() {
    doc_->RecalcAllRows();
    doc_->CalcTaxLines();
    doc_->working().header.NDfhKingaku1 = doc_->SumRowAmounts();
    view_->ShowRows(-1);
    view_->ShowTotals();
  }
  // The host closed with its windows, and the answers no longer asked.
  void CloseHost() {
    mainFrame_.reset();
    nuvo_test::ProcessEvents();
    scope_.reset();
  }

  Answers answers;
  std::unique_ptr<ui::ScopedInteraction> scope_;
  std::unique_ptr<host::HostMainFrame> mainFrame_;
  ui::CMDIChildWnd* frame_ = nullptr;
  j6360::J6360Form* view_ = nullptr;
  j6360::CJ6360Doc* doc_ = nullptr;
  nuvclient::CNuvTbl2* grid_ = nullptr;
  j6360::FormCommands* commands_ = nullptr;

 private:
  static std::vector<std::string> FormModules(const std::vector<std::string>& more) {
    std::vector<std::string> modules = {NUVO_COMPONENTS_MODULE_PATH, NUVO_NDFREGIST_MODULE_PATH,
                                        NUVO_SCREENCOMPONENTS_MODULE_PATH, NUVO_NMON_MODULE_PATH};
    modules.insert(modules.end(), more.begin(), more.end());
    return modules;
  }

  FormSite form_;
};

}  // namespace sales_test
