// Units (the refresh command's handler called and the cursor put on a cell by code; the clerk's own
// road by keys on X is the clerk suite's, tests/clerk):
// The sales slip document's master objects: made when the document starts (a document whose
// masters cannot be made is not created), and the same objects serve the form's lookups and
// reference windows and are made afresh by the refresh command. On a real site, the screen
// opened by the host on the offscreen platform.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QWidget>

#include <string>
#include <vector>

#include "client/common/NUVOMaster2.h"
#include "client/common/Utility.h"
#include "client/sales/FormFlags.h"
#include "client/sales/HeaderNavigation.h"
#include "client/sales/HeaderState.h"
#include "client/sales/InputOrder.h"
#include "client/sales/J6360Doc.h"
#include "client/sales/J6360Form.h"
#include "client/sales/LineArithmetic.h"
#include "client/sales/RowToolCommands.h"
#include "client/sales/SlipCommands.h"
#include "client/sales/SlipReferences.h"
#include "client/sales/SlipTotals.h"
#include "platform/classes/ClassRegistry.h"
#include "platform/components/interfaces/ComponentIds.h"
#include "platform/components/interfaces/SalesScreenInterfaces.h"
#include "platform/components/interfaces/ScreenInterfaces.h"
#include "platform/ui/Messages.h"
#include "tests/client/sales/SalesFormFixture.h"
#include "tests/support/UiTestSupport.h"

namespace document_masters {

using nuvo_test::ProcessEvents;

class DocumentMastersTest : public sales_test::SalesFormFixture<> {
 protected:
  DocumentMastersTest() : SalesFormFixture({.open = false}) {}

  static std::string Text(int32_t message) { return nuvclient::CUtility::LoadMessageText(message); }
};

TEST_F(DocumentMastersTest, ADocumentWhoseMastersCannotBeMadeIsNotCreated) {
  const struct {
    const char* what;
    com::CLSID failing;
    int32_t message;
  } cases[] = {
      {"master reader", components::kClsidMasterReader, 386},
      {"project class list", components::kClsidProjectClassList, 469},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    answers.boxes.clear();
    {
      com::ClassOverride failing(c.failing, [](const com::IID&, void**) { return com::E_FAIL; });
      EXPECT_EQ(mainFrame_->OpenScreen("J6360"), nullptr);
      ProcessEvents();
    }
    // The document's message, then the host's word that the screen did not open.
    ASSERT_EQ(answers.boxes.size(), 2u);
    EXPECT_EQ(answers.boxes[0].text, Text(c.message));
    EXPECT_EQ(answers.boxes[0].type & ui::MB_ICONMASK, ui::MB_ICONEXCLAMATION);
    EXPECT_EQ(answers.boxes[1].text, "画面 J6360 を開けませんでした。");
    EXPECT_TRUE(mainFrame_->screens().empty());
  }
  // With its masters the screen opens, silently.
  answers.boxes.clear();
  OpenForm();
  EXPECT_TRUE(answers.boxes.empty());
  EXPECT_EQ(mainFrame_->screens().size(), 1u);
}

TEST_F(DocumentMastersTest, TheFormAndTheRefreshUseTheDocumentsMasterObjects) {
  OpenForm();
  ASSERT_FALSE(HasFatalFailure());
  j6360::SlipReferences& references = doc_->references();
  EXPECT_EQ(&view_->references(), &references);
  EXPECT_EQ(references.generation(), 1) << "made when the document started";
  const nuvclient::CNUVOMaster2* customers = &references.Master(j6360::kMasterCustomer);

  // The refresh command makes the document's objects afresh; the form sees the new ones.
  view_->rowTools().OnEditRefresh();
  EXPECT_TRUE(answers.boxes.empty());
  EXPECT_EQ(references.generation(), 2);
  EXPECT_EQ(&view_->references(), &references);
  EXPECT_NE(&references.Master(j6360::kMasterCustomer), customers);

  // The customer window the form's button opens goes through the document's object.
  ASSERT_NE(references.lastKind(), j6360::kMasterCustomer);
  session().Execute("UPDATE NTmsm SET NTmsmMkbn = 0");
  view_->headerState().autoNumber = false;
  view_->ShowDefaultDates(20240515);
  view_->SetDlgItemText(19101, "7");
  view_->inputOrder().curItem = j6360::kItemSlipNumber;
  view_->headerNavigation().EnterHeaderField();
  ProcessEvents();
  QTest::mouseClick(view_->GetDlgItem(19014)->widget(), Qt::LeftButton, Qt::NoModifier,
                    QPoint(4, 4));
  ProcessEvents();
  EXPECT_TRUE(answers.boxes.empty());
  EXPECT_EQ(references.lastKind(), j6360::kMasterCustomer);
  bool shown = false;
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (w->isVisible() && w->windowTitle().contains(QString::fromUtf8("参照"))) {
      shown = true;
      w->close();
    }
  }
  EXPECT_TRUE(shown);
  ProcessEvents();
}

}  // namespace document_masters
