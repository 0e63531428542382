// Stored order slips brought into the document through the order server: the edit state and the
// record lock of each kind of slip, a slip the screen cannot hold refused whole, a header without
// lines, paging with its messages, the search by the party's and the lines' texts, slip copy, and
// the roads that fail keeping the slip on screen as it was.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "client/order/J5240Doc.h"
#include "client/order/OrderRecordsets.h"
#include "client/order/SlipReader.h"
#include "client/order/TaxTables.h"
#include "client/slipkit/RecordLocks.h"
#include "platform/classes/ClassRegistry.h"
#include "platform/components/interfaces/EstimateInterfaces.h"
#include "platform/tools/TaxCodes.h"
#include "server/order/NJucRegistWrapInterface.h"
#include "tests/client/order/OrderFormFixture.h"
#include "tests/client/order/OrderSlips.h"

namespace {

using order_test::LockedElsewhere;

using com::Currency;
using order_test::FillSlip;
namespace sample = components::sample;

com::HRESULT NotRegistered(const com::IID&, void**) {
  return com::REGDB_E_CLASSNOTREG;
}

class SlipLoadingTest : public order_test::OrderFormFixture {
 protected:
  void SetUp() override {
    OrderFormFixture::SetUp();
    if (!HasFatalFailure())
      OpenBoth();
  }
  void TearDown() override {
    for (j5240::CJ5240Doc* doc : {order_, purchase_})
      if (doc != nullptr)
        doc->queue().WaitUntilEmpty();
    // Tables changed behind the servers' backs (a slip deleted or approved elsewhere) are not
    // books the servers kept.
    if (!HasFatalFailure() && !tampered_)
      order_test::ExpectBooksAddUp(session());
    OrderFormFixture::TearDown();
  }

  // A slip of `quantity` notebooks registered at once; its id.
  static int32_t Store(j5240::CJ5240Doc& doc, int64_t quantity = 2, int32_t customer = 0) {
    FillSlip(doc, {{.quantity = quantity}});
    if (customer != 0)
      doc.working().header.NJuchLink1OldID = customer;
    std::string refusal;
    EXPECT_TRUE(doc.PrepareRegistration(false, refusal)) << refusal;
    doc.QueueRegistration(true);
    return doc.lastRegisteredSlipId();
  }
  void Exec(const std::string& sql) {
    tampered_ = true;
    session().Prepare(sql).Execute();
  }
  bool tampered_ = false;
};

TEST_F(SlipLoadingTest, EachKindOfStoredSlipGetsItsEditStateAndLock) {
  struct Case {
    const char* name;
    std::function<void(int32_t id)> prepare;
    int16_t state;
    bool lockHeld;
  } cases[] = {
      {"changeable", [](int32_t) {}, j5240::kEditStored, true},
      {"held elsewhere",
       [](int32_t id) { slipkit::RecordLocks("J5240", "OTHERPC").Lock("NJuch", id); },
       j5240::kEditHeldElsewhere, false},
      {"approved",
       [this](int32_t id) {
         Exec(
             "UPDATE NJuch SET NJuchCheckDate = 20240516, NJuchCheckUserID = 'suzuki' WHERE "
             "NJuchID = " +
             std::to_string(id));
       },
       j5240::kEditApproved, true},
      {"cancelled",
       [this](int32_t id) {
         Exec("UPDATE NJuch SET NJuchCloseDate = 20240516 WHERE NJuchID = " + std::to_string(id));
       },
       j5240::kEditCancelled, true},
      {"entered from outside",
       [this](int32_t id) {
         Exec("UPDATE NJuch SET NJuchProgramClass = 'Z9999' WHERE NJuchID = " + std::to_string(id));
       },
       j5240::kEditFromOutside, false},
      {"lines replaced",
       [this](int32_t id) { Exec("DELETE FROM NJucd WHERE NJucdNHedID = " + std::to_string(id)); },
       j5240::kEditNotFound, false},
      {"no right to change",
       [this](int32_t) {
         Exec("DELETE FROM UserAuthority WHERE UserAuthorityUserID = 'yamada'");
         Exec(
             "INSERT INTO UserAuthority (UserAuthorityUserID, UserAuthorityProgram, "
             "UserAuthorityRights, UserAuthorityArari) VALUES ('yamada', 0, 0, 1)");
       },
       j5240::kEditNoChangeRight, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    order_->ClearSlip();
    const int32_t id = Store(*order_);
    ASSERT_NE(id, 0);
    c.prepare(id);
    order_->ClearSlip();
    ASSERT_EQ(order_->LoadSlipRecordsets(id), 1);
    order_->ComputeEditState();
    EXPECT_EQ(order_->editState(), c.state);
    EXPECT_EQ(order_->heldRecordLock() != 0, c.lockHeld);
    if (c.state == j5240::kEditApproved) {
      // An approved slip keeps its lock, and its sticky notes still reach the server.
      order_->working().lines[0].NJucdFusenFlag = 1;
      order_->working().lines[0].NJucdFusenString.AssignUtf8("確認済");
      EXPECT_EQ(order_->lineInput().SendLineStickyNote(0), 0);
      EXPECT_EQ(
          Value("SELECT NJucdFusenString FROM NJucd WHERE NJucdNHedID = " + std::to_string(id))
              .ToText(),
          "確認済");
    }
    EXPECT_TRUE(TakeBoxes().empty());
  }
  order_->ClearSlip();
}

TEST_F(SlipLoadingTest, ASlipWithALineOutsideTheScreenIsRefusedWholeAndTheSlipOnScreenStays) {
  const int32_t bad = Store(*order_, 3);
  const int32_t number =
      Value("SELECT NJuchDenno FROM NJuch WHERE NJuchID = " + std::to_string(bad)).ToI4();
  Exec("UPDATE NJucd SET NJucdEda = 250 WHERE NJucdNHedID = " + std::to_string(bad));
  const int32_t good = Store(*order_, 4);
  ASSERT_EQ(order_->LoadSlipRecordsets(good), 1);
  order_->ComputeEditState();
  const int32_t lock = order_->heldRecordLock();
  ASSERT_NE(lock, 0);
  const j5240::OrderSlipBlock before = order_->working();

  EXPECT_EQ(order_->LoadSlipRecordsets(bad), 0);
  EXPECT_EQ(TakeBoxes(), std::vector<std::string>{j5240::SlipReader::LineOutsideText(number)});
  EXPECT_TRUE(order_->working() == before);

  // Paging onto it: one message, and the slip, its lock and its edit state stay together.
  int32_t message = 0;
  EXPECT_EQ(order_->LoadPrevSlip(1, message), 0);
  EXPECT_EQ(message, 0);
  EXPECT_EQ(TakeBoxes().size(), 1u);
  EXPECT_TRUE(order_->working() == before);
  EXPECT_EQ(order_->heldRecordLock(), lock);
  EXPECT_EQ(order_->editState(), j5240::kEditStored);
  order_->ClearSlip();
}

TEST_F(SlipLoadingTest, AHeaderWithoutLinesIsASlipWithoutLines) {
  const int32_t id = Store(*order_);
  Exec("DELETE FROM NJucd WHERE NJucdNHedID = " + std::to_string(id));
  ASSERT_EQ(order_->LoadSlipRecordsets(id), 1);
  EXPECT_EQ(order_->working().header.NJuchID, id);
  EXPECT_EQ(order_->slip().usedCount(), 0);
  EXPECT_EQ(order_->working().lines[0].NJucdNSmsmOldID, 0);
  order_->ComputeEditState();
  EXPECT_EQ(order_->editState(), j5240::kEditNotFound);
  // A slip deleted meanwhile: the server's deleted status, nothing of it read.
  ASSERT_EQ(order_->LoadSlipRecordsets(id + 100), 1);
  order_->ComputeEditState();
  EXPECT_EQ(order_->editState(), j5240::kEditNotFound);
  EXPECT_EQ(order_->heldRecordLock(), 0);
}

TEST_F(SlipLoadingTest, PagingWalksTheStoredSlipsAndMovesTheLock) {
  const int32_t first = Store(*order_, 1), second = Store(*order_, 2), third = Store(*order_, 3);
  order_->ClearSlip();
  int32_t message = 0;
  EXPECT_EQ(order_->LoadNextSlip(0, message), 0);
  EXPECT_EQ(message, j5240::kMsgNoNeighbour);
  EXPECT_TRUE(order_->conditionSet());
  message = 0;
  ASSERT_EQ(order_->LoadPrevSlip(0, message), 1);
  EXPECT_EQ(order_->working().header.NJuchID, third);
  EXPECT_TRUE(LockedElsewhere(third));
  ASSERT_EQ(order_->LoadPrevSlip(1, message), 1);
  EXPECT_EQ(order_->working().header.NJuchID, second);
  EXPECT_FALSE(LockedElsewhere(third));
  EXPECT_TRUE(LockedElsewhere(second));
  ASSERT_EQ(order_->LoadPrevSlip(1, message), 1);
  EXPECT_EQ(order_->working().header.NJuchID, first);
  EXPECT_EQ(order_->LoadPrevSlip(1, message), 0);
  EXPECT_EQ(message, j5240::kMsgNoNeighbour);
  EXPECT_EQ(order_->working().header.NJuchID, first);
  message = 0;
  ASSERT_EQ(order_->LoadNextSlip(1, message), 1);
  EXPECT_EQ(order_->working().header.NJuchID, second);
  EXPECT_EQ(message, 0);
  EXPECT_EQ(order_->IsModified(), 0);
  order_->ClearSlip();
}

TEST_F(SlipLoadingTest, TheSearchComparesTheTextsAsValues) {
  // A customer whose name holds what SQL would read as quotes and wildcards.
  Exec("UPDATE NTmsm SET NTmsmPersonLastName = 'O''Neil \"50%\" 商事' WHERE NTmsmOldID = " +
       std::to_string(sample::kCustomerOsaka));
  const int32_t tokyo = Store(*order_, 1);
  const int32_t osaka = Store(*order_, 2, sample::kCustomerOsaka);
  Store(*order_, 3);
  struct Case {
    const char* name;
    const char16_t* partnerName;
    const char16_t* productCode;
    int32_t found;
  } cases[] = {
      {"quotes and percent", u"\"50%\"", u"", osaka},
      {"a lone percent", u"%", u"", osaka},
      {"a quote", u"O'", u"", osaka},
      {"an underscore", u"_", u"", 0},
      {"product code", u"", u"P006", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    j5240::SlipSearchCondition condition;
    condition.partnerName = std::u16string_view(c.partnerName);
    condition.productCode = std::u16string_view(c.productCode);
    const int32_t found = order_->FindNeighbourSlip(condition, true);
    if (c.found != 0)
      EXPECT_EQ(found, c.found);
    else if (std::u16string_view(c.productCode).empty())
      EXPECT_EQ(found, 0);
    else
      EXPECT_NE(found, 0);
  }
  // From the newest slip back, the product's slips one after the other.
  j5240::SlipSearchCondition notebooks;
  notebooks.productCode = std::u16string_view(u"P006");
  notebooks.slipId = osaka;
  EXPECT_EQ(order_->FindNeighbourSlip(notebooks, true), tokyo);
}

TEST_F(SlipLoadingTest, ACopyIsANewSlipWithoutTheStoredOnesStamps) {
  for (j5240::CJ5240Doc* doc : {order_, purchase_}) {
    SCOPED_TRACE(doc->caption());
    const int32_t id = Store(*doc, 3);
    Exec(
        "UPDATE NJuch SET NJuchCheckDate = 20240516, NJuchCheckUserID = 'suzuki', NJuchNMithID = 7 "
        "WHERE NJuchID = " +
        std::to_string(id));
    ASSERT_EQ(doc->LoadSlipRecordsets(id), 1);
    doc->ComputeEditState();
    ASSERT_NE(doc->heldRecordLock(), 0);
    doc->CopySlip();
    const j5240::OrderSlipBlock& copy = doc->working();
    EXPECT_EQ(copy.header.NJuchID, 0);
    EXPECT_EQ(copy.header.NJuchDenno, 0);
    EXPECT_EQ(copy.header.NJuchCheckDate, 0);
    EXPECT_TRUE(copy.header.NJuchCheckUserID.view().empty());
    EXPECT_EQ(copy.header.NJuchNMithID, doc == order_ ? 7 : 0);
    EXPECT_EQ(copy.lines[0].NJucdID, 0);
    EXPECT_EQ(copy.lines[0].NJucdEda, 0);
    EXPECT_EQ(copy.lines[0].NJucdSuryo, Currency::Int(3));
    EXPECT_EQ(doc->editState(), j5240::kEditNew);
    EXPECT_EQ(doc->heldRecordLock(), 0);
    EXPECT_FALSE(LockedElsewhere(id));
    // Registered, the copy is a slip of its own beside the one it came from.
    doc->working().header.NJuchNMithID = 0;
    std::string refusal;
    ASSERT_TRUE(doc->PrepareRegistration(false, refusal)) << refusal;
    doc->QueueRegistration(true);
    EXPECT_TRUE(TakeBoxes().empty());
    EXPECT_NE(doc->lastRegisteredSlipId(), id);
    EXPECT_EQ(
        Value("SELECT COUNT(*) FROM NJuch WHERE NJuchDkbn = " + std::to_string(doc->slipKind()))
            .ToI4(),
        2);
  }
}

TEST_F(SlipLoadingTest, ARefreshOrTakeOverThatFailsLeavesTheSlipOnScreen) {
  FillSlip(*order_, {{.quantity = 2}});
  order_->working().header.NJuchNMithID = 1;
  const j5240::OrderSlipBlock before = order_->working();
  {
    com::ClassOverride front(nuvnjucregist::kClsidNUVONJucRegistWrap, NotRegistered);
    EXPECT_EQ(order_->RefreshFromMasters(), 0);
  }
  EXPECT_EQ(TakeBoxes().size(), 1u);
  EXPECT_TRUE(order_->working() == before);
  {
    com::ClassOverride estimates(components::kClsidEstimateReader, NotRegistered);
    EXPECT_EQ(order_->TakeOverEstimate(90, 0), 5);
  }
  EXPECT_TRUE(order_->working() == before);
  // The refresh itself reads the slip back, the clerk's entries as they were.
  ASSERT_EQ(order_->RefreshFromMasters(), 1);
  EXPECT_TRUE(TakeBoxes().empty());
  EXPECT_EQ(order_->working().lines[0].NJucdNSmsmOldID, sample::kProductNotebook);
  EXPECT_EQ(order_->working().lines[0].NJucdSuryo, Currency::Int(2));
  EXPECT_EQ(order_->slip().usedCount(), 1);
}

// A line inserted or deleted before others: the document keeps each stored line's number and
// sends it, and the order server, which numbers a slip's lines by their place, stores the
// remaining lines numbered from 0 again. The numbers a stored line is read back with are the
// server's, not the ones it had before.
TEST_F(SlipLoadingTest, AfterALineIsDeletedOrInsertedTheServerNumbersTheLinesFrom0) {
  FillSlip(*order_, {{.quantity = 1}, {.quantity = 2}, {.quantity = 3}});
  std::string refusal;
  ASSERT_TRUE(order_->PrepareRegistration(false, refusal));
  order_->QueueRegistration(true);
  const int32_t id = order_->lastRegisteredSlipId();
  ASSERT_EQ(order_->LoadSlipRecordsets(id), 1);
  order_->ComputeEditState();
  const int16_t secondNumber = order_->working().lines[1].NJucdEda;
  const int16_t thirdNumber = order_->working().lines[2].NJucdEda;
  ASSERT_NE(secondNumber, thirdNumber);
  // The first line deleted and a new one inserted before the last: the stored lines keep the
  // numbers they were read with, the new one has none; the server numbers what it stores.
  order_->DeleteLine(nullptr, 0);
  ASSERT_TRUE(order_->InsertLine(nullptr, 1));
  j5240::OrderSlipLine& added = order_->working().lines[1];
  added = order_->working().lines[0];
  added.NJucdID = 0;
  added.NJucdEda = 0;
  added.NJucdSuryo = Currency::Int(7);
  order_->slip().SetLineUsed(1);
  EXPECT_EQ(order_->working().lines[0].NJucdEda, secondNumber);
  EXPECT_EQ(order_->working().lines[2].NJucdEda, thirdNumber);
  ASSERT_TRUE(order_->PrepareRegistration(false, refusal)) << refusal;
  order_->QueueRegistration(true);
  EXPECT_TRUE(TakeBoxes().empty());
  const std::string lines =
      "SELECT CAST(NJucdSuryo / 10000 AS INTEGER) FROM NJucd WHERE NJucdMkbn <> 7 "
      "AND NJucdNHedID = " +
      std::to_string(id) + " AND NJucdEda = ";
  EXPECT_EQ(Value(lines + "0").ToI4(), 2);
  EXPECT_EQ(Value(lines + "1").ToI4(), 7);
  EXPECT_EQ(Value(lines + "2").ToI4(), 3);
  EXPECT_EQ(Value("SELECT COUNT(*) FROM NJucd WHERE NJucdMkbn <> 7 AND NJucdNHedID = " +
                  std::to_string(id))
                .ToI4(),
            3);
  // Read back, the former second line is line 0 and the former third line 2.
  ASSERT_EQ(order_->LoadSlipRecordsets(id), 1);
  order_->ComputeEditState();
  for (int16_t row = 0; row < 3; ++row) {
    SCOPED_TRACE(row);
    EXPECT_EQ(order_->working().lines[row].NJucdEda, row);
  }
  EXPECT_EQ(order_->working().lines[0].NJucdSuryo, Currency::Int(2));
  EXPECT_EQ(order_->working().lines[2].NJucdSuryo, Currency::Int(3));
  EXPECT_NE(order_->working().lines[0].NJucdEda, secondNumber);
}

}  // namespace

namespace {

TEST_F(SlipLoadingTest, ASummaryWithoutALineOfItsRateTakesACodeOfTheScreensOwnKind) {
  for (j5240::CJ5240Doc* doc : {order_, purchase_}) {
    SCOPED_TRACE(doc->caption());
    FillSlip(*doc, {{.quantity = 2}});
    ASSERT_GE(doc->tax().count(), 1);
    j5240::OrderSlipLine& summary = doc->working().taxLines[0];
    summary.NJucdTaxRate = Currency::Text("0.08");
    summary.NJucdTaxCodeKbn = 2;
    doc->FillTaxSummaryProducts();
    EXPECT_EQ(summary.NJucdNSmsmOldID, sample::kProductNotebook);
    const int16_t tax = doc->working().header.NJuchTax;
    EXPECT_EQ(summary.NJucdTaxCode.Utf8(),
              nuvtools::TaxLineTaxCode(doc->slipKind(), tax, Currency::Text("0.08"), 1, 0, 0));
    if (doc == purchase_) {
      EXPECT_NE(summary.NJucdTaxCode.Utf8(),
                nuvtools::TaxLineTaxCode(80, tax, Currency::Text("0.08"), 1, 0, 0));
    }
  }
}

}  // namespace

namespace {

// The decision itself, for the words the order server does not send today (a slip without the
// right to use it).
TEST(EditStateDecision, TheLaterRuleWinsAndOnlyAChangeableSlipIsLocked) {
  struct Case {
    const char* name;
    int32_t rights, status;
    bool own, approved, cancelled, lockGranted;
    int16_t state;
    bool lockAsked;
  } cases[] = {
      {"changeable", 7, 0, true, false, false, true, j5240::kEditStored, true},
      {"held elsewhere", 7, 0, true, false, false, false, j5240::kEditHeldElsewhere, true},
      {"no right to change", 5, 0, true, false, false, true, j5240::kEditNoChangeRight, false},
      {"not found", 7, 1, true, false, false, true, j5240::kEditNotFound, false},
      {"no right to use", 6, 0, true, false, false, true, j5240::kEditNoUseRight, false},
      {"no right to use, not found", 4, 1, true, false, false, true, j5240::kEditNoUseRight, false},
      {"from outside", 7, 0, false, false, false, true, j5240::kEditFromOutside, false},
      {"approved", 7, 0, true, true, false, true, j5240::kEditApproved, true},
      {"approved and cancelled", 7, 0, true, true, true, true, j5240::kEditCancelled, true},
      {"approved without the right to use", 6, 0, true, true, false, true, j5240::kEditApproved,
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    bool asked = false;
    EXPECT_EQ(j5240::CJ5240Doc::DecideEditState(c.rights, c.status, c.own, c.approved, c.cancelled,
                                                [&] {
                                                  asked = true;
                                                  return c.lockGranted;
                                                }),
              c.state);
    EXPECT_EQ(asked, c.lockAsked);
  }
}

}  // namespace

namespace {

TEST_F(SlipLoadingTest, DeletionAndLineDeletionAskTheServer) {
  const int32_t id = Store(*order_, 2);
  ASSERT_EQ(order_->LoadSlipRecordsets(id), 1);
  // Lines stored and used by no unreflected slip may go; so may lines never stored.
  EXPECT_EQ(order_->CheckLinesDeletable(0, 1), 1);
  // An approved slip is not deleted: the refusal is shown and the slip stays.
  Exec("UPDATE NJuch SET NJuchCheckDate = 20240516, NJuchCheckUserID = 'suzuki' WHERE NJuchID = " +
       std::to_string(id));
  EXPECT_EQ(order_->DeleteSlip(), 0);
  EXPECT_EQ(TakeBoxes().size(), 1u);
  EXPECT_EQ(Value("SELECT COUNT(*) FROM NJuch WHERE NJuchID = " + std::to_string(id)).ToI4(), 1);
  Exec("UPDATE NJuch SET NJuchCheckDate = 0, NJuchCheckUserID = '' WHERE NJuchID = " +
       std::to_string(id));
  EXPECT_EQ(order_->DeleteSlip(), 1);
  EXPECT_EQ(Value("SELECT COUNT(*) FROM NJuch WHERE NJuchID = " + std::to_string(id)).ToI4(), 0);
  EXPECT_TRUE(TakeBoxes().empty());
}

TEST_F(SlipLoadingTest, TheSearchConditionRowCarriesOnlyWhatIsGiven) {
  j5240::SlipSearchCondition condition;
  condition.slipId = 12;
  condition.partnerCode = std::u16string_view(u"C001");
  ado::RecordsetPtr rows = j5240::OrderRecordsets::EmptyCondition();
  ASSERT_TRUE(rows);
  order_->BuildSearchCondition(condition, *rows);
  rows->MoveFirst();
  for (int i = 0; i < rows->FieldCount(); ++i) {
    const std::string name = rows->Field(i).name;
    SCOPED_TRACE(name);
    const com::Variant value = rows->GetValue(name);
    if (name == "NJuchID")
      EXPECT_EQ(value.ToI4(), 12);
    else if (name == "NTmsmTcd")
      EXPECT_EQ(value.ToText(), "C001");
    else
      EXPECT_TRUE(value.IsEmpty() || value.IsNull());
  }
  EXPECT_TRUE(order_->lastSearch() == condition);
}

}  // namespace
