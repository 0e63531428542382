// A screen plug-in on a real site, opened by the client host: the site of `site`, the plug-in
// library registered by program id as site setup registers it, and `user` logged in to the
// host, which opens the screens headless (offscreen). The boxes the screens show are answered by
// `answers`.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "client/host/HostMainFrame.h"
#include "client/host/LoginUser.h"
#include "host/ScreenSetup.h"
#include "platform/ui/Interaction.h"
#include "tests/support/SiteFixture.h"
#include "tests/support/UiTestSupport.h"

namespace nuvo_test {

class ScreenHostFixture : public SiteFixture {
 protected:
  ScreenHostFixture(Site site, std::string library, std::string libraryPath, std::string user)
      : SiteFixture(std::move(site)),
        library_(std::move(library)),
        libraryPath_(std::move(libraryPath)),
        user_(std::move(user)) {}

  void SetUp() override {
    SiteFixture::SetUp();
    scope_ = std::make_unique<ui::ScopedInteraction>(answers);
    host::RegisterScreenLibrary(library_, libraryPath_);
    LogIn(user_);
  }
  void TearDown() override {
    mainFrame_.reset();
    ProcessEvents();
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

  // The texts of the boxes shown since the last call.
  std::vector<std::string> TakeBoxes() {
    std::vector<std::string> texts;
    for (const auto& box : answers.boxes)
      texts.push_back(box.text);
    answers.boxes.clear();
    return texts;
  }

  RecordingInteraction answers;
  std::unique_ptr<ui::ScopedInteraction> scope_;
  std::unique_ptr<host::HostMainFrame> mainFrame_;

 private:
  std::string library_;
  std::string libraryPath_;
  std::string user_;
};

}  // namespace nuvo_test
