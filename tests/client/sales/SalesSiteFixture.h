// A sales site without the host: the sample company, the modules a test program's slips go
// through, and clerk yamada logged in as the caller of the business calls.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/ui/UserProfile.h"
#include "tests/support/SiteFixture.h"

namespace sales_test {

class SalesSiteFixture : public nuvo_test::SiteFixture {
 protected:
  explicit SalesSiteFixture(std::vector<std::string> modules)
      : SiteFixture(nuvo_test::Site{.sampleCompany = true,
                                    .modules = std::move(modules),
                                    .caller = "yamada",
                                    .callerIsSiteUser = false}) {}

  void SetUp() override {
    SiteFixture::SetUp();
    ui::UserProfile::SetLoginUserId("yamada");
  }
};

}  // namespace sales_test
