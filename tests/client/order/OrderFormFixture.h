// The order screen on a real site: the sample company, the components and the order slip
// server, the plug-in registered by program id as site setup registers it, and clerk yamada
// logged in to the client host, which opens the screen headless (offscreen) by program id.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "client/host/HostMainFrame.h"
#include "client/host/LoginUser.h"
#include "client/order/J5240Doc.h"
#include "client/order/J5240View.h"
#include "client/order/RegistrationQueue.h"
#include "host/ScreenSetup.h"
#include "platform/com/Variant.h"
#include "platform/database/Statement.h"
#include "platform/ui/Interaction.h"
#include "platform/ui/MdiFrame.h"
#include "tests/support/SiteFixture.h"
#include "tests/support/UiTestSupport.h"

namespace order_test {

class OrderFormFixture : public nuvo_test::SiteFixture {
 protected:
  OrderFormFixture()
      : SiteFixture(nuvo_test::Site{
            .sampleCompany = true,
            .modules = {NUVO_COMPONENTS_MODULE_PATH, NUVO_NMON_MODULE_PATH,
                        NUVO_NDFREGIST_MODULE_PATH, NUVO_NJUCREGIST_MODULE_PATH,
                        NUVO_NSYKREGIST_MODULE_PATH, NUVO_SCREENCOMPONENTS_MODULE_PATH},
            .caller = "yamada",
            .callerIsSiteUser = false}) {}

  void SetUp() override {
    SiteFixture::SetUp();
    scope_ = std::make_unique<ui::ScopedInteraction>(answers);
    host::RegisterScreenLibrary("J5240", NUVO_J5240_PATH);
    LogIn("yamada");
  }
  void TearDown() override {
    mainFrame_.reset();
    nuvo_test::ProcessEvents();
    scope_.reset();
    SiteFixture::TearDown();
  }

  // The host started again for `user`.
  void LogIn(const std::string& user) {
    mainFrame_.reset();
    host::StartSession(user);
    mainFrame_ = std::make_unique<host::HostMainFrame>();
    ASSERT_TRUE(mainFrame_->Start());
  }

  // The screen of `programId` opened by the host; null (with a failure) when it did not open.
  j5240::CJ5240View* Open(const std::string& programId) {
    ui::CMDIChildWnd* frame = mainFrame_->OpenScreen(programId);
    EXPECT_NE(frame, nullptr) << mainFrame_->lastError();
    if (frame == nullptr) {
      for (const auto& box : answers.boxes)
        ADD_FAILURE() << box.text;
      return nullptr;
    }
    nuvo_test::ProcessEvents();
    frames_.push_back(frame);
    return dynamic_cast<j5240::CJ5240View*>(frame->GetActiveView());
  }
  j5240::CJ5240Doc* OpenDocument(const std::string& programId) {
    j5240::CJ5240View* view = Open(programId);
    return view == nullptr ? nullptr : view->GetDocument();
  }

  // Both screens open, order received and purchase order, dated 2024-05-15, nothing shown.
  void OpenBoth() {
    order_ = OpenDocument("J5240");
    purchase_ = OpenDocument("P5240");
    ASSERT_NE(order_, nullptr);
    ASSERT_NE(purchase_, nullptr);
    for (j5240::CJ5240Doc* doc : {order_, purchase_})
      doc->working().header.NJuchYmd1 = 20240515;
    ASSERT_TRUE(answers.boxes.empty());
  }

  // A row written straight into a table (values bound, never spliced).
  static void Insert(std::string_view table,
                     const std::vector<std::pair<std::string, com::Variant>>& columns) {
    std::string names, marks;
    for (const auto& column : columns) {
      names += (names.empty() ? "" : ", ") + column.first;
      marks += marks.empty() ? "?" : ", ?";
    }
    database::Statement insert = session().Prepare("INSERT INTO " + std::string(table) + " (" +
                                                   names + ") VALUES (" + marks + ")");
    int index = 1;
    for (const auto& column : columns)
      insert.Bind(index++, column.second);
    insert.Execute();
  }
  // The sample's yamada approves sales slips only: the site gives the order slips' right too.
  static void GrantOrderApproval() {
    for (const int32_t program : {11, 20})
      Insert("UserAuthority", {{"UserAuthorityUserID", com::Variant(std::string("yamada"))},
                               {"UserAuthorityProgram", com::Variant(program)},
                               {"UserAuthorityRights", com::Variant(int32_t{3})},
                               {"UserAuthorityArari", com::Variant(int16_t{1})}});
  }
  // The texts of the boxes shown since the last call.
  std::vector<std::string> TakeBoxes() {
    std::vector<std::string> texts;
    for (const auto& box : answers.boxes)
      texts.push_back(box.text);
    answers.boxes.clear();
    return texts;
  }

  nuvo_test::RecordingInteraction answers;
  std::unique_ptr<ui::ScopedInteraction> scope_;
  std::unique_ptr<host::HostMainFrame> mainFrame_;
  std::vector<ui::CMDIChildWnd*> frames_;
  j5240::CJ5240Doc* order_ = nullptr;
  j5240::CJ5240Doc* purchase_ = nullptr;
};

}  // namespace order_test
