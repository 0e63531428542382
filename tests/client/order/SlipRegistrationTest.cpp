// The order slip registered through the order server from the document, in both modes: queued
// in the background and at once, in queue order, each with its own number; the journal flag of
// a drawn and a typed number; every column read back as it was sent.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "client/order/J5240Doc.h"
#include "client/slipkit/Components.h"
#include "client/slipkit/RecordValues.h"
#include "host/BookCheck.h"
#include "platform/database/Statement.h"
#include "server/order/NJucRegistWrapInterface.h"
#include "tests/client/order/OrderFormFixture.h"
#include "tests/client/order/OrderSlips.h"

namespace {

using com::Currency;

// A record's fields as text, by column.
template <class Record>
std::map<std::string, std::string> Fields(const Record& record) {
  // Keyed by column name, so two records of one type give the same keys in the same order. Every
  // value goes through FieldValue and ToText, which lets numbers, amounts and strings be compared
  // and printed alike.
  std::map<std::string, std::string> fields;
  VisitFields(record, [&](std::string_view name, const auto& field) {
    fields[std::string(name)] = slipkit::FieldValue(field).ToText();
  });
  return fields;
}

// The columns whose value read back differs from the one sent.
template <class Record>
std::set<std::string> Differing(const Record& sent, const Record& read) {
  // Both arguments share one record type, so each name found in the sent record also exists in the
  // read one and at() does not throw.
  std::set<std::string> names;
  const auto a = Fields(sent), b = Fields(read);
  for (const auto& [name, value] : a)
    if (b.at(name) != value)
      names.insert(name);
  return names;
}
using nuvo_test::ProcessEvents;
using order_test::FillSlip;

// The parameter is the mode name handed to OpenDocument, so each test body runs once per mode. A
// test fills the working slip, calls Register, and then drains the queue or registers at once
// before it reads the tables.
class SlipRegistrationTest : public order_test::OrderFormFixture,
                             public ::testing::WithParamInterface<const char*> {
 protected:
  void SetUp() override {
    OrderFormFixture::SetUp();
    // An ASSERT that fails in the base SetUp only leaves that function. Without this check the
    // document would be opened on a fixture that is not ready.
    if (HasFatalFailure())
      return;
    doc_ = OpenDocument(GetParam());
    ASSERT_NE(doc_, nullptr);
    // Boxes recorded while the document opened are dropped, so a later check that none appeared
    // concerns only the test's own steps.
    answers.boxes.clear();
  }
  void TearDown() override {
    // doc_ is still null when SetUp stopped early. Otherwise the queue must be empty before the
    // books are read and the base fixture is taken down, because slips may still be being written
    // in the background.
    if (doc_ != nullptr)
      doc_->queue().WaitUntilEmpty();
    // After a fatal failure the test may have stopped halfway, so the totals are not checked and
    // the first failure stays the one reported.
    if (!HasFatalFailure())
      order_test::ExpectBooksAddUp(session());
    OrderFormFixture::TearDown();
  }

  // Preparation comes first and fills in the reason when it refuses; that reason is printed with
  // the failure. A failed ASSERT leaves only this helper, and the calling test goes on to its next
  // line.
  void Register(bool immediate) {
    std::string refusal;
    ASSERT_TRUE(doc_->PrepareRegistration(false, refusal)) << refusal;
    ASSERT_EQ(doc_->QueueRegistration(immediate), 1);
  }
  // Events are processed after the wait, not before, so that those raised by the last stored slip
  // are handled too.
  void Drain() {
    doc_->queue().WaitUntilEmpty();
    ProcessEvents();
  }
  int16_t kind() const { return doc_->slipKind(); }
  // Gives the first column of the first row, or -1 when there is no row. A missing row therefore
  // cannot pass for one of the quantities 1 to 3 that the tests expect.
  static int32_t Int(const std::string& sql) {
    database::Statement query = session().Prepare(sql);
    return query.Step() ? query.Get(0).ToI4() : -1;
  }
  // The column name is joined into the SQL because a parameter can only stand for a value. Rows
  // are limited to this mode's slip kind and sorted by id, so the same index in two calls means
  // the same slip.
  std::vector<int32_t> Column(const std::string& column) const {
    database::Statement query =
        session().Prepare("SELECT " + column + " FROM NJuch WHERE NJuchDkbn = ? ORDER BY NJuchID");
    query.Bind(1, com::Variant(kind()));
    std::vector<int32_t> values;
    while (query.Step())
      values.push_back(query.Get(0).ToI4());
    return values;
  }

  // Stays null until SetUp has opened the document; TearDown relies on that.
  j5240::CJ5240Doc* doc_ = nullptr;
};

TEST_P(SlipRegistrationTest, QueuedSlipsAreStoredInQueueOrderEachWithItsOwnNumber) {
  for (int64_t quantity : {1, 2, 3}) {
    // The quantity marks each slip, so the stored lines show which queued slip became which row.
    FillSlip(*doc_, {{.quantity = quantity}});
    Register(false);
  }
  // The clerk types a fourth slip meanwhile: the queued copies do not change.
  FillSlip(*doc_, {{.quantity = 9}});
  Drain();
  EXPECT_TRUE(TakeBoxes().empty());
  const std::vector<int32_t> ids = Column("NJuchID");
  // Fatal, because the lines below index the first three entries.
  ASSERT_EQ(ids.size(), 3u);
  const std::vector<int32_t> numbers = Column("NJuchDenno");
  // Strictly rising numbers prove both the order and that no number was given twice. Gaps between
  // them are allowed.
  EXPECT_LT(numbers[0], numbers[1]);
  EXPECT_LT(numbers[1], numbers[2]);
  // The quantity is stored multiplied by 10000: the second slip holds 20000, which the query turns
  // back into 2, equal to i + 1 for i = 1. Had the queue shared the working slip, the 9 typed
  // later would show up here.
  for (size_t i = 0; i < ids.size(); ++i)
    EXPECT_EQ(Int("SELECT CAST(NJucdSuryo / 10000 AS INTEGER) FROM NJucd WHERE NJucdNHedID = " +
                  std::to_string(ids[i])),
              static_cast<int32_t>(i + 1));
  // Registered at once, after the slips queued before it.
  FillSlip(*doc_, {{.quantity = 4}});
  // There is no Drain after this call: the row and the last id must already be there when it
  // returns.
  Register(true);
  EXPECT_EQ(Column("NJuchID").size(), 4u);
  // Column sorts by id, so back() is the newest slip.
  EXPECT_EQ(doc_->lastRegisteredSlipId(), Column("NJuchID").back());
}

TEST_P(SlipRegistrationTest, ClosingWithSlipsQueuedStoresThemFirst) {
  FillSlip(*doc_, {{.quantity = 1}});
  Register(false);
  FillSlip(*doc_, {{.quantity = 2}});
  Register(false);
  // Stopping takes the place of Drain here. An empty queue alone would also result from throwing
  // the slips away, so the two stored rows are counted as well.
  doc_->StopRegistrationWorker();
  EXPECT_EQ(doc_->queue().size(), 0u);
  EXPECT_EQ(Column("NJuchID").size(), 2u);
}

TEST_P(SlipRegistrationTest, JournalFlagFollowsTheDrawnNumber) {
  // The test asks the order server for numbers through a component of its own, beside the
  // document.
  auto front = slipkit::CreateComponent<nuvnjucregist::INUVONJucRegistWrap>(
      nuvnjucregist::kClsidNUVONJucRegistWrap);
  int32_t drawn = 0;
  // With 12 drawn here, the next number must be 13 after the drawn slip is registered. The typed
  // slip then gets 62, and the next number must be 63.
  ASSERT_EQ(front->GetNDenno(kind(), -1, &drawn), com::S_OK);
  // The drawn number: the series stays where the draw left it.
  doc_->SetDrawnSlipNumber(drawn);
  FillSlip(*doc_, {{}}, drawn);
  Register(true);
  int32_t next = 0;
  ASSERT_EQ(front->GetNDenno(kind(), 0, &next), com::S_OK);
  EXPECT_EQ(next, drawn + 1);
  // A typed number moves the series up to it.
  FillSlip(*doc_, {{}}, drawn + 50);
  Register(true);
  ASSERT_EQ(front->GetNDenno(kind(), 0, &next), com::S_OK);
  EXPECT_EQ(next, drawn + 51);
  // Both slips keep the number they were sent with; registration does not renumber them.
  EXPECT_EQ(Column("NJuchDenno"), (std::vector<int32_t>{drawn, drawn + 50}));
}

TEST_P(SlipRegistrationTest, EveryColumnReadsBackAsSent) {
  FillSlip(
      *doc_,
      {{.quantity = 2},
       {.product = components::sample::kProductPen, .code = "P005", .quantity = 3, .price = 80}});
  // These columns get values of their own on top of what FillSlip wrote, so one that is lost or
  // swapped on the way differs when read back. The Japanese texts also test the conversion of
  // characters outside ASCII.
  j5240::OrderSlipHeader& h = doc_->working().header;
  h.NJuchInt1 = 7;
  h.NJuchMoney2 = Currency::Text("12.5");
  h.NJuchChar3.AssignUtf8("自由入力");
  j5240::OrderSlipLine& first = doc_->working().lines[0];
  first.NJucdSItem1 = Currency::Text("1.25");
  first.NJucdChar1.AssignUtf8("明細自由");
  first.NJucdFusenString.AssignUtf8("付箋");
  first.NJucdFusenFlag = 1;
  // A copy, not a reference: clearing and loading overwrite the working slip, and a reference
  // would compare the loaded slip with itself.
  const j5240::OrderSlipBlock sent = doc_->working();
  Register(true);
  ASSERT_TRUE(TakeBoxes().empty());
  const int32_t id = doc_->lastRegisteredSlipId();
  ASSERT_NE(id, 0);
  // Cleared before loading, so a column that the load leaves out cannot pass with the value still
  // standing from the input.
  doc_->ClearSlip();
  ASSERT_EQ(doc_->LoadSlipRecordsets(id), 1);
  const j5240::OrderSlipBlock& read = doc_->working();
  EXPECT_EQ(read.header.NJuchID, id);
  EXPECT_EQ(read.header.NJuchYmd1, sent.header.NJuchYmd1);
  EXPECT_EQ(read.header.NJuchLink1OldID, sent.header.NJuchLink1OldID);
  EXPECT_EQ(read.header.NJuchTekmei, sent.header.NJuchTekmei);
  EXPECT_EQ(read.header.NJuchInt1, 7);
  EXPECT_EQ(read.header.NJuchMoney2, Currency::Text("12.5"));
  EXPECT_EQ(read.header.NJuchChar3, sent.header.NJuchChar3);
  for (int n = 0; n < 2; ++n) {
    SCOPED_TRACE(n);
    const j5240::OrderSlipLine& a = sent.lines[n];
    const j5240::OrderSlipLine& b = read.lines[n];
    EXPECT_EQ(b.NJucdNSmsmOldID, a.NJucdNSmsmOldID);
    EXPECT_EQ(b.NJucdSuryo, a.NJucdSuryo);
    EXPECT_EQ(b.NJucdTanka, a.NJucdTanka);
    EXPECT_EQ(b.NJucdKingaku, a.NJucdKingaku);
    EXPECT_EQ(b.NJucdMei, a.NJucdMei);
    EXPECT_EQ(b.NJucdBiko, a.NJucdBiko);
    EXPECT_EQ(b.NJucdSItem1, a.NJucdSItem1);
    EXPECT_EQ(b.NJucdChar1, a.NJucdChar1);
    EXPECT_EQ(b.NJucdFusenString, a.NJucdFusenString);
    EXPECT_EQ(b.NJucdTaxRate, a.NJucdTaxRate);
    // Each line must point to its own header's id and have received an id itself.
    EXPECT_EQ(b.NJucdNHedID, id);
    EXPECT_NE(b.NJucdID, 0);
  }
  EXPECT_EQ(doc_->slip().usedCount(), 2);
  // A slip just loaded counts as unchanged, although the load filled the whole working slip.
  EXPECT_EQ(doc_->IsModified(), 0);
  // Column by column: only what the server numbers, stamps, totals or looks up from the
  // masters (the party's, employee's, department's and product's fields) differs.
  const std::set<std::string> serverHeader = {"NJuchID",
                                              "NJuchDenno",
                                              "NJuchUpdateTime",
                                              "NJuchConditionClass",
                                              "NJuchKingaku1",
                                              "NJuchKingaku2",
                                              "NJuchContactAddress1",
                                              "NJuchContactTel",
                                              "NJuchEmployeeCode",
                                              "NJuchMatch2PersonName",
                                              "NJuchMatchPersonLastName",
                                              "NJuchNTmsmHasu",
                                              "NJuchNTmsmKeisyo",
                                              "NJuchNTmsmOcd",
                                              "NJuchNTmsmOcdOldID",
                                              "NJuchSoshikiCode",
                                              "NJuchSoshikiName"};
  // Both sets list columns that may differ, not ones that must: a listed column that comes back
  // equal passes too. A change in any other column, such as NJuchInt1, fails and prints the sent
  // and the read value.
  const std::set<std::string> serverLine = {
      "NJucdID",         "NJucdNHedID",    "NJucdEda",        "NJucdConditionClass",
      "NJucdUpdateTime", "NJucdNSmsmZkbn", "NJucdTaxCodeKbn", "NJucdZan"};
  for (const std::string& name : Differing(sent.header, read.header))
    EXPECT_TRUE(serverHeader.count(name) != 0)
        << "header " << name << ": " << Fields(sent.header).at(name) << " -> "
        << Fields(read.header).at(name);
  for (int n = 0; n < 2; ++n)
    for (const std::string& name : Differing(sent.lines[n], read.lines[n]))
      EXPECT_TRUE(serverLine.count(name) != 0)
          << "line " << n << " " << name << ": " << Fields(sent.lines[n]).at(name) << " -> "
          << Fields(read.lines[n]).at(name);
}

// A further mode would be added here by its name; the tests take slip kind and document from it.
INSTANTIATE_TEST_SUITE_P(BothModes, SlipRegistrationTest, ::testing::Values("J5240", "P5240"));

}  // namespace
