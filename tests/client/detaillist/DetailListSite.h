// The detail list screens on a real site: the sample company with the sales slip server and
// the components, slips of the three kinds registered through the sales slip front, a clerk's
// answers recorded, and the documents made as the plug-in makes them.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "client/detaillist/J6390Doc.h"
#include "client/detaillist/J6390Resources.h"
#include "client/detaillist/P9470Doc.h"
#include "platform/tools/RegistrySettings.h"
#include "platform/ui/Interaction.h"
#include "platform/win/Registry.h"
#include "support/BooksSite.h"
#include "tests/support/UiTestSupport.h"

namespace detaillist_test {

using books_test::ClientSlip;
using books_test::Goods;
namespace sample = components::sample;

// A slip as a test registers it: kind, partner, date, class and its goods lines.
struct SlipToRegister {
  int16_t kind = 50;
  int32_t partner = sample::kCustomerTokyo;
  int32_t date = books_test::kSlipDate;
  int16_t slipClass = 0;
  std::vector<Goods> goods;
  bool taxIncluded = false;  // the first line carries its tax inside its amount
};

class DetailListSite : public books_test::BooksSite {
 protected:
  DetailListSite() : BooksSite(std::vector<std::string>{NUVO_SCREENCOMPONENTS_MODULE_PATH}) {}

  void SetUp() override {
    BooksSite::SetUp();
    scope_ = std::make_unique<ui::ScopedInteraction>(answers);
  }
  void TearDown() override {
    nuvo_test::ProcessEvents();
    scope_.reset();
    BooksSite::TearDown();
  }

  // Registers the slip through the sales slip front; its NDfhID.
  int32_t Register(const SlipToRegister& wanted) {
    ClientSlip slip = books_test::SalesSideSlip(wanted.kind, wanted.partner);
    slip.header->MoveFirst();
    slip.header->SetValue("NDfhYmd1", com::Variant(wanted.date));
    slip.header->SetValue("NDfhYmd2", com::Variant(wanted.date));
    slip.header->SetValue("NDfhDenku", com::Variant(wanted.slipClass));
    slip.header->Update();
    bool first = true;
    for (const Goods& goods : wanted.goods) {
      books_test::AddGoods(slip, goods);
      slip.lines->SetValue("NDfY", com::Variant(static_cast<int16_t>(wanted.date / 10000)));
      slip.lines->SetValue("NDfM", com::Variant(static_cast<int16_t>(wanted.date / 100 % 100)));
      slip.lines->SetValue("NDfD", com::Variant(static_cast<int16_t>(wanted.date % 100)));
      slip.lines->Update();
      if (first && wanted.taxIncluded)
        books_test::IncludeTax(slip, false);
      first = false;
    }
    int32_t id = 0;
    EXPECT_EQ(fronts().InsertSlip(wanted.kind, slip, id), com::S_OK) << LastError();
    EXPECT_NE(id, 0);
    return id;
  }

  // The rows of every batch hold at most `rows` rows.
  static void SetBatchSize(uint32_t rows) {
    win::Registry::SetDword(win::RegistryRoot::LocalMachine, std::string(nuvtools::kClientKey),
                            "RefFetchCache", rows);
  }

  // A document of `programId` as its template makes it, its company settings read.
  template <class Doc>
  std::unique_ptr<Doc> MakeDocument(const std::string& programId) {
    j6390::SetCurrentProgram(programId, 0);
    auto doc = std::make_unique<Doc>();
    EXPECT_TRUE(doc->OnNewDocument());
    return doc;
  }

  std::vector<std::string> TakeBoxes() {
    std::vector<std::string> texts;
    for (const auto& box : answers.boxes)
      texts.push_back(box.text);
    answers.boxes.clear();
    return texts;
  }

  nuvo_test::RecordingInteraction answers;
  std::unique_ptr<ui::ScopedInteraction> scope_;
};

}  // namespace detaillist_test
