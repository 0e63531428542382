// CheckLimitAmount and CheckLimitAmount2: whether a slip takes its customer's billing group over
// the billing customer's credit limit, on the sample company (customers C002 and C003 are one
// billing group under C002, every customer with a limit of 1,000,000).
#include <string>

#include "NDfReadFixture.h"
#include "server/sales/NDfRegistResults.h"

namespace ndfread_test {
namespace {

// Checks slips against a billing group's credit limit and compares the single row that comes back.
// A test first stores what uses up credit (receivable balances, consignments, earlier slips), then
// builds a slip header in a recordset and passes it to Check or Check2. Both call a newly created
// reader and hand its result to Take, which gathers the HRESULT, row and error text into an
// Answer. The figures are filled in only when the slip exceeds the credit, so tests that look at a
// figure use a slip large enough to fail whatever else is counted.
class CreditLimit : public NDfReadTest {
 protected:
  // What one check answered. hr starts as E_FAIL so that an Answer nobody filled in cannot pass
  // for a success.
  struct Answer {
    com::HRESULT hr = com::E_FAIL;
    ado::RecordsetPtr row;
    std::string error;
    // A missing row is recorded as a test failure, together with the HRESULT and error text, and
    // an empty Variant is returned. Without this the null row would be dereferenced and the reason
    // for the failed check lost.
    Variant F(std::string_view column) const {
      if (!row) {
        ADD_FAILURE() << "no row; the check answered " << hr << ": " << error;
        return Variant();
      }
      return row->GetValue(column);
    }
    // 1 when the slip goes over the remaining credit; 0 when it fits and also when the slip is not
    // subject to the check.
    int32_t Result() const { return F("LimitResult").ToI4(); }
    // Figures are compared as text because some, such as 9999999999, do not fit in 32 bits.
    std::string Figure(std::string_view column) const { return F(column).ToText(); }
  };

  // Call this directly after the check: the error text is whatever GetErrorInfo holds at that
  // moment, so another call in between could change it.
  static Answer Take(com::HRESULT hr, com::IDispatch* out) {
    Answer answer;
    answer.hr = hr;
    answer.row = Adopt(out);
    // A failed check leaves no row, and the tests assert on that, so the cursor is moved only when
    // a row exists.
    if (answer.row)
      answer.row->MoveFirst();
    if (const auto info = com::GetErrorInfo())
      answer.error = info->description;
    return answer;
  }
  static Answer Check(ado::RecordsetPtr header) {
    com::IDispatch* out = nullptr;
    // A null header reaches the reader as a null pointer; the failure test relies on this to
    // provoke E_POINTER.
    const com::HRESULT hr = CreateReader()->CheckLimitAmount(header.get(), &out);
    return Take(hr, out);
  }
  // `kind` is the slip kind: 50 for a sales slip, whose header holds NDfh columns, and 25 for a
  // shipment slip, whose header holds NSykh columns. `lines` may be null.
  static Answer Check2(int16_t kind, ado::RecordsetPtr header, ado::RecordsetPtr lines) {
    com::IDispatch* out = nullptr;
    const com::HRESULT hr =
        CreateReader()->CheckLimitAmount2(kind, header.get(), lines.get(), &out);
    return Take(hr, out);
  }

  // A new sales slip of `partner` worth `amount` (goods) and no tax.
  static ado::RecordsetPtr Sale(int32_t partner, std::string_view amount, Values values = {}) {
    // Both amount columns are set here and `values` is applied afterwards, so a test can override
    // either one, as the tax case does with NDfhKingaku2.
    ado::RecordsetPtr header = NewHeader(50, kReadSlipDate, partner,
                                         {{"NDfhKingaku1", M(amount)}, {"NDfhKingaku2", M("0")}});
    for (const auto& [column, value] : values)
      header->SetValue(column, value);
    header->Update();
    return header;
  }

  // The update selects by NTmsmOldID alone, so every NTmsm row with that id gets the same limit
  // whatever date the slip has.
  static void SetLimit(int32_t customer, std::string_view limit) {
    Execute("UPDATE NTmsm SET NTmsmYosin = ? WHERE NTmsmOldID = ?", {M(limit), L(customer)});
  }
  // Adds a row and replaces none: two calls with different dates leave two balances, and the check
  // has to choose between them.
  static void CarryOver(int32_t customer, int32_t date, std::string_view balance) {
    InsertRow("NZan", {{"NZanDkbn", S(2)},
                       {"NZanMstOldID", L(customer)},
                       {"NZanDate", L(date)},
                       {"NZanZan1", M(balance)},
                       {"NZanZan2", M("0")}});
  }
  // A consignment shipment (kind 25) of `customer` whose unbilled value is `open`.
  static int32_t Consignment(int32_t customer, std::string_view open, Values values = {}) {
    // `open` goes into both NSykhKingaku1 and NSykhKingaku4, but the figure counted for the group
    // is NSykhKingaku4: a shipment made with "0" and NSykhKingaku4 set to 500 shows up as 500 in
    // LimitSZan.
    ado::RecordsetPtr header = database::SchemaCatalogue::Instance().EmptyRecordset("NSykh");
    header->AddNew();
    const std::pair<std::string_view, Variant> defaults[] = {{"NSykhDkbn", S(25)},
                                                             {"NSykhYmd1", L(20240110)},
                                                             {"NSykhLink1OldID", L(customer)},
                                                             {"NSykhDenno", L(NextNumber())},
                                                             {"NSykhKingaku1", M(open)},
                                                             {"NSykhKingaku2", M("0")},
                                                             {"NSykhKingaku4", M(open)},
                                                             {"NSykhConditionClass", S(1)},
                                                             {"NSykhDenpEndDateFlg", L(0)}};
    for (const auto& [column, value] : defaults)
      header->SetValue(column, value);
    // Applied after the defaults, so a column named in both keeps the caller's value.
    for (const auto& [column, value] : values)
      header->SetValue(column, value);
    header->Update();
    // Insert answers a list of ids; the header is a single row, so the first one is the NSykhID
    // that lines and later deletes refer to.
    return database::TableWriter(session(), database::SchemaCatalogue::Instance().Table("NSykh"))
        .Insert(*header)
        .front();
  }
  // A goods line of a shipment: `quantity` at `price` with 10 % outside tax.
  static int32_t ShipmentLine(int32_t shipment, int32_t quantity, int32_t price,
                              Values values = {}) {
    // Whole-number arithmetic in 32 bits: 10 pieces at 10,000 give an amount of 100,000 and a tax
    // of 10,000. The division drops fractions, so an amount of 15 would carry a tax of 1.
    const std::string amount = std::to_string(quantity * price);
    const std::string tax = std::to_string(quantity * price / 10);
    ado::RecordsetPtr line = database::SchemaCatalogue::Instance().EmptyRecordset("NSykd");
    line->AddNew();
    const std::pair<std::string_view, Variant> defaults[] = {
        {"NSykdDkbn", S(25)},
        {"NSykdNHedID", L(shipment)},
        {"NSykdEda", S(1)},
        {"NSykdMkbn", S(0)},
        {"NSykdSuryo", M(std::to_string(quantity))},
        {"NSykdRuikei", M("0")},
        {"NSykdRuikei2", M("0")},
        {"NSykdSumiFlg", S(0)},
        {"NSykdTanka", M(std::to_string(price))},
        {"NSykdKingaku", M(amount)},
        {"NSykdSotozei", M(tax)},
        {"NSykdSekisouGaku", M(amount)},
        {"NSykdConditionClass", S(1)}};
    for (const auto& [column, value] : defaults)
      line->SetValue(column, value);
    for (const auto& [column, value] : values)
      line->SetValue(column, value);
    line->Update();
    return database::TableWriter(session(), database::SchemaCatalogue::Instance().Table("NSykd"))
        .Insert(*line)
        .front();
  }
};

// The limit itself is still allowed: 300,000 + 200,000 + 500,000 is exactly 1,000,000 and passes,
// while one more fails. The last check reaches the same 500,001 through goods of 499,000 and tax
// of 1,001.
TEST_F(CreditLimit, TheSlipMayTakeExactlyTheRemainingCredit) {
  // Remaining credit of the group: 1,000,000 − 300,000 − 200,000 = 500,000.
  CarryOver(sample::kCustomerOsaka, 20240131, "300000");
  Consignment(sample::kCustomerNagoya, "200000");
  struct Case {
    const char* amount;
    int32_t result;
  };
  const Case cases[] = {{"499999", 0}, {"500000", 0}, {"500001", 1}, {"-10", 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.amount);
    // The balance is stored under one customer and the consignment under the other, yet both get
    // the same answers because the credit belongs to the group. The repeated checks also show that
    // checking a slip uses up no credit.
    for (int32_t customer : {sample::kCustomerOsaka, sample::kCustomerNagoya}) {
      SCOPED_TRACE(customer);
      const Answer answer = Check(Sale(customer, c.amount));
      ASSERT_EQ(answer.hr, com::S_OK) << answer.error;
      EXPECT_EQ(answer.row->RecordCount(), 1);
      EXPECT_EQ(answer.Result(), c.result);
      EXPECT_EQ(answer.Figure("LimitYosin"), c.result ? "1000000" : "0");
      EXPECT_EQ(answer.Figure("LimitZan"), c.result ? "300000" : "0");
      EXPECT_EQ(answer.Figure("LimitSZan"), c.result ? "200000" : "0");
      // LimitAmount is the credit left before this slip, not the excess: 500000 for a slip of
      // 500001. A slip that passes gets zeros in all the figures.
      EXPECT_EQ(answer.Figure("LimitAmount"), c.result ? "500000" : "0");
    }
  }
  // Tax counts as much as goods.
  EXPECT_EQ(Check(Sale(sample::kCustomerOsaka, "499000", {{"NDfhKingaku2", M("1001")}})).Result(),
            1);
}

TEST_F(CreditLimit, OnlyOpenReflectedConsignmentsOfTheGroupCount) {
  struct Case {
    const char* name;
    int32_t customer;
    Values values;
    const char* counted;
  };
  const Case cases[] = {
      {"open, of the billing customer", sample::kCustomerOsaka, {}, "200000"},
      {"open, of a customer it bills", sample::kCustomerNagoya, {}, "200000"},
      {"of a customer outside the group", sample::kCustomerTokyo, {}, "0"},
      {"not reflected", sample::kCustomerNagoya, {{"NSykhConditionClass", S(0)}}, "0"},
      {"ended", sample::kCustomerNagoya, {{"NSykhDenpEndDateFlg", L(20240131)}}, "0"},
      {"a shipment of another kind", sample::kCustomerNagoya, {{"NSykhDkbn", S(26)}}, "0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const int32_t shipment = Consignment(c.customer, "200000", c.values);
    // 2,000,000 is over the limit even when no consignment counts, so LimitSZan is filled in for
    // the "0" cases too and the zero there means "not counted".
    const Answer answer = Check(Sale(sample::kCustomerOsaka, "2000000"));
    EXPECT_EQ(answer.Result(), 1);
    EXPECT_EQ(answer.Figure("LimitSZan"), c.counted);
    // A shipment left behind would be counted in the following cases; the second would show 400000
    // instead of 200000.
    Execute("DELETE FROM NSykh WHERE NSykhID = ?", {L(shipment)});
  }
}

// The expected 377 fits 500 − 200 + 100 − 30 + 7, with the carried-over 9999 ignored. A statement
// with NSstTo 0 supplies only its last two amounts, on top of the carried-over balance: 1000 − 30
// + 7 = 977, or −23 when there is no balance.
TEST_F(CreditLimit, TheReceivableBalanceComesFromTheLatestStatementOrTheCarriedOverBalance) {
  struct Statement {
    int32_t to;
    const char *sei, *nyu, *uri, *gonyu, *miuri;
  };
  struct Case {
    const char* name;
    std::optional<Statement> statement;
    std::optional<std::pair<int32_t, const char*>> carriedOver;
    const char* balance;
  };
  const Case cases[] = {
      {"a closed statement", Statement{20240131, "500", "200", "100", "30", "7"},
       std::pair{20240131, "9999"}, "377"},
      {"a statement without closing date", Statement{0, "500", "200", "100", "30", "7"},
       std::pair{20240131, "1000"}, "977"},
      {"a statement without closing date nor balance", Statement{0, "500", "200", "100", "30", "7"},
       std::nullopt, "-23"},
      {"only a balance", std::nullopt, std::pair{20240215, "1000"}, "1000"},
      {"a balance after the slip date", std::nullopt, std::pair{20240216, "1000"}, "0"},
      {"nothing", std::nullopt, std::nullopt, "0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Execute("DELETE FROM NSst");
    Execute("DELETE FROM NZan");
    // Only dated cases get the older statement. The cases with NSstTo 0 need to run without any
    // dated statement, since that would supply a balance of its own.
    if (c.statement && c.statement->to != 0) {
      // An older statement does not count.
      InsertRow("NSst", {{"NSstDkbn", S(2)},
                         {"NSstMstOldID", L(sample::kCustomerOsaka)},
                         {"NSstTo", L(20231231)},
                         {"NSstSei", M("88888")}});
    }
    if (c.statement) {
      InsertRow("NSst", {{"NSstDkbn", S(2)},
                         {"NSstMstOldID", L(sample::kCustomerOsaka)},
                         {"NSstTo", L(c.statement->to)},
                         {"NSstSei", M(c.statement->sei)},
                         {"NSstNyu", M(c.statement->nyu)},
                         {"NSstUri", M(c.statement->uri)},
                         {"NSstGonyu", M(c.statement->gonyu)},
                         {"NSstMiuri", M(c.statement->miuri)}});
    }
    if (c.carriedOver) {
      CarryOver(sample::kCustomerOsaka, 20231231, "55555");
      CarryOver(sample::kCustomerOsaka, c.carriedOver->first, c.carriedOver->second);
      // A balance dated after the slip must not count. The older 55555 would still be valid for
      // the slip date, so it is removed here to leave nothing usable and make the expected balance
      // 0.
      if (c.carriedOver->first > kReadSlipDate)
        Execute("DELETE FROM NZan WHERE NZanDate = 20231231");
    }
    // The sale is to Nagoya while the statements and balances are stored under Osaka, so the
    // figure can only come from the billing customer.
    const Answer answer = Check(Sale(sample::kCustomerNagoya, "5000000"));
    EXPECT_EQ(answer.Result(), 1);
    EXPECT_EQ(answer.Figure("LimitZan"), c.balance);
  }
}

// The amount of 99,999,999 would exceed any limit set here, so a result of 0 means the comparison
// was skipped. Skipping is a normal answer: S_OK with a row of zeros. A limit of 0 on the billing
// customer means no limit, not no credit.
TEST_F(CreditLimit, SlipsThatAreNotCheckedAnswerZero) {
  struct Case {
    const char* name;
    int32_t customer;
    const char* osakaLimit;
    Values values;
  };
  const Case cases[] = {
      {"a billing customer without limit", sample::kCustomerNagoya, "0", {}},
      {"a slip class other than 0", sample::kCustomerOsaka, "1000000", {{"NDfhDenku", S(1)}}},
      {"a customer without a version at the date", sample::kCustomerFukuoka, "1000000", {}},
      {"a customer without a version at an earlier date",
       sample::kCustomerNagoya,
       "1000000",
       {{"NDfhYmd1", L(20190331)}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Set again for each case, so that the 0 of the first case does not switch off the check in
    // the later ones.
    SetLimit(sample::kCustomerOsaka, c.osakaLimit);
    const Answer answer = Check(Sale(c.customer, "99999999", c.values));
    ASSERT_EQ(answer.hr, com::S_OK) << answer.error;
    EXPECT_EQ(answer.Result(), 0);
    EXPECT_EQ(answer.Figure("LimitYosin"), "0");
  }
  // A billing customer the master does not hold stops the check too.
  Execute("UPDATE NTmsm SET NTmsmOcdOldID = 9999 WHERE NTmsmOldID = 1003");
  EXPECT_EQ(Check(Sale(sample::kCustomerNagoya, "99999999")).Result(), 0);
  // The billing link has to be restored before the last check, which needs Nagoya to be billed
  // through Osaka again.
  Execute("UPDATE NTmsm SET NTmsmOcdOldID = 1002 WHERE NTmsmOldID = 1003");

  // The billing customer's limit holds, not the customer's own.
  SetLimit(sample::kCustomerOsaka, "1000");
  // Nagoya's own limit of 0 would skip the check if it were the one used; the slip of 1001 fails
  // against Osaka's 1000 instead.
  SetLimit(sample::kCustomerNagoya, "0");
  const Answer billed = Check(Sale(sample::kCustomerNagoya, "1001"));
  EXPECT_EQ(billed.Result(), 1);
  EXPECT_EQ(billed.Figure("LimitYosin"), "1000");
}

// A figure is shown up to 9,999,999,999 either way and becomes 0 beyond that, while the result
// still rests on the full value: 10,000,000,000 − (−10,000,000,000) leaves 20,000,000,000, and a
// slip of one more fails. Each figure is cut off on its own, so at the edge the limit and balance
// are shown but their difference is not.
TEST_F(CreditLimit, FiguresBeyondTheWarningsRangeAreShownAsZero) {
  SetLimit(sample::kCustomerOsaka, "10000000000");
  CarryOver(sample::kCustomerOsaka, 20240131, "-10000000000");
  // Remaining 20,000,000,000: the check uses the full figures.
  EXPECT_EQ(Check(Sale(sample::kCustomerOsaka, "20000000000")).Result(), 0);
  const Answer answer = Check(Sale(sample::kCustomerOsaka, "20000000001"));
  EXPECT_EQ(answer.Result(), 1);
  EXPECT_EQ(answer.Figure("LimitYosin"), "0");
  EXPECT_EQ(answer.Figure("LimitZan"), "0");
  EXPECT_EQ(answer.Figure("LimitAmount"), "0");

  SetLimit(sample::kCustomerOsaka, "9999999999");
  Execute("UPDATE NZan SET NZanZan1 = ?", {M("-9999999999")});
  const Answer edge = Check(Sale(sample::kCustomerOsaka, "20000000000"));
  EXPECT_EQ(edge.Result(), 1);
  EXPECT_EQ(edge.Figure("LimitYosin"), "9999999999");
  EXPECT_EQ(edge.Figure("LimitZan"), "-9999999999");
  EXPECT_EQ(edge.Figure("LimitAmount"), "0");  // 19,999,999,998
}

TEST_F(CreditLimit, ACorrectedSlipCountsOnlyWhatItAdds) {
  // Remaining credit 500,000; the stored version sold 300,000.
  CarryOver(sample::kCustomerOsaka, 20240131, "500000");
  struct Case {
    const char* name;
    Values stored;
    int32_t result;
  };
  // The stored 300,000 is taken off only if that slip is reflected and of class 0: 800,000 −
  // 300,000 = 500,000 just fits. In the other two cases the full 800,000 is held against 500,000
  // and fails.
  const Case cases[] = {
      {"stored reflected slip", {{"NDfhConditionClass", S(1)}}, 0},
      {"stored slip of another class", {{"NDfhConditionClass", S(1)}, {"NDfhDenku", S(1)}}, 1},
      {"stored slip not reflected", {{"NDfhConditionClass", S(0)}}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ado::RecordsetPtr stored = Sale(sample::kCustomerOsaka, "300000", c.stored);
    auto lines = NewLines();
    const int32_t oldId = WriteSlip(*stored, *lines);
    // 800,000 in all, 500,000 more than stored.
    const Answer answer = Check(Sale(sample::kCustomerOsaka, "800000", {{"NDfhOldID", L(oldId)}}));
    EXPECT_EQ(answer.Result(), c.result);
    // One more than the exact fit fails in all three cases; for the reflected slip this is 500,001
    // against 500,000.
    EXPECT_EQ(Check(Sale(sample::kCustomerOsaka, "800001", {{"NDfhOldID", L(oldId)}})).Result(), 1);
    Execute("DELETE FROM NDfh WHERE NDfhID = ?", {L(oldId)});
  }
}

// The stored slip's quantity is taken back out of the shipped line's NSykdRuikei before the edited
// quantity is counted. With 8 stored and 9 now sold, 8 − 8 + 9 leaves 1 of 10 open, worth 11,000
// with tax; the other consignment's 1,000 makes 12,000.
TEST_F(CreditLimit, ASaleFromAConsignmentRevaluesItsShipmentsOpenLines) {
  // The source shipment: 10 pieces at 10,000 with 10 % tax, 8 of them sold by a stored slip.
  const int32_t shipment = Consignment(sample::kCustomerNagoya, "22000");
  const int32_t line = ShipmentLine(shipment, 10, 10000, {{"NSykdRuikei", M("8")}});
  // The link to the shipment exists at two levels: NDfhNSykhID on the header names the shipment,
  // and NDfNSykdID on the slip line names the shipment line whose quantity it uses.
  ado::RecordsetPtr stored = Sale(sample::kCustomerNagoya, "80000",
                                  {{"NDfhNSykhID", L(shipment)}, {"NDfhConditionClass", S(1)}});
  ado::RecordsetPtr storedLines = NewLines();
  AddLine(*storedLines, 50, sample::kProductJuice,
          {{"NDfNSykdID", L(line)}, {"NDfSuryo", M("8")}, {"NDfConditionClass", S(1)}});
  const int32_t slipId = WriteSlip(*stored, *storedLines);
  // Another open consignment of the group.
  Consignment(sample::kCustomerOsaka, "1000");

  struct Case {
    const char* name;
    const char* sold;  // nullptr: the edit drops the line
    const char* consignment;
  };
  // Overselling stops at zero: 11 of 10 gives the same 1,000 as 10 of 10, not 11,000 less.
  const Case cases[] = {
      {"the stored quantity kept", "8", "23000"},  // 2 open: 22,000
      {"one more sold", "9", "12000"},             // 1 open: 11,000
      {"all the rest sold", "10", "1000"},         // settled
      {"more than the rest sold", "11", "1000"},   // settled
      // Selling less than before opens the line again, however much less.
      {"three fewer sold than stored", "5", "56000"},  // 5 open: 55,000
      {"none sold any more", "0", "111000"},           // 10 open: 110,000
      {"the line dropped", nullptr, "111000"},         // open again: 110,000
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ado::RecordsetPtr header =
        Sale(sample::kCustomerNagoya, "5000000",
             {{"NDfhNSykhID", L(shipment)}, {"NDfhID", L(slipId)}, {"NDfhOldID", L(slipId)}});
    ado::RecordsetPtr lines = NewLines();
    // This line has no NDfNSykdID, so it takes nothing off the shipment. It also keeps the
    // recordset from being empty in the case where the linked line is dropped.
    AddLine(*lines, 50, sample::kProductTea);
    if (c.sold != nullptr)
      AddLine(*lines, 50, sample::kProductJuice,
              {{"NDfNSykdID", L(line)}, {"NDfSuryo", M(c.sold)}});
    const Answer answer = Check2(50, header, lines);
    ASSERT_EQ(answer.hr, com::S_OK) << answer.error;
    EXPECT_EQ(answer.Result(), 1);
    EXPECT_EQ(answer.Figure("LimitSZan"), c.consignment);
  }
  // Without the lines the source shipment is left out altogether.
  const Answer headerOnly = Check(Sale(sample::kCustomerNagoya, "5000000",
                                       {{"NDfhNSykhID", L(shipment)}, {"NDfhOldID", L(slipId)}}));
  EXPECT_EQ(headerOnly.Figure("LimitSZan"), "1000");
}

// For a shipment slip that is already stored, the header amounts are not used; the value is worked
// out from the lines: 1,100 + 550 + 800 = 2,450. NSykhKingaku1 and NSykhKingaku2 are set to 1
// each, so counting them would give a different total.
TEST_F(CreditLimit, AStoredShipmentSlipCountsTheOpenValueOfItsLines) {
  const int32_t shipment = Consignment(sample::kCustomerOsaka, "0", {{"NSykhKingaku4", M("500")}});
  ado::RecordsetPtr header = database::SchemaCatalogue::Instance().EmptyRecordset("NSykh");
  header->AddNew();
  for (const auto& [column, value] : Values{{"NSykhID", L(shipment)},
                                            {"NSykhDkbn", S(25)},
                                            {"NSykhYmd1", L(kReadSlipDate)},
                                            {"NSykhLink1OldID", L(sample::kCustomerOsaka)},
                                            {"NSykhKingaku1", M("1")},
                                            {"NSykhKingaku2", M("1")},
                                            {"NSykhKingaku4", M("500")}})
    header->SetValue(column, value);
  header->Update();
  ado::RecordsetPtr lines = database::SchemaCatalogue::Instance().EmptyRecordset("NSykd");
  struct Line {
    const char *quantity, *ruikei, *ruikei2, *amount, *tax;
    int16_t done, kind;
    const char* value;
  };
  // Goods (kind 0) are valued by the open quantity: 10 − 3 − 2 = 5 of 10 gives 5 × 100 plus half
  // the tax of 100, so 550. Kind 1 ignores the quantities and counts its full 800 until it is
  // settled; kind 7 counts nothing.
  const Line rows[] = {
      {"10", "0", "0", "1000", "100", 0, 0, "1100"},  // untouched: amount and tax
      {"10", "0", "0", "1000", "100", 1, 0, "0"},     // settled
      {"10", "0", "0", "1000", "0", 0, 7, "0"},       // a note line
      {"10", "3", "2", "1000", "100", 0, 0, "550"},   // 5 of 10 open at 100 + tax 50
      {"10", "3", "0", "800", "0", 0, 1, "800"},      // not goods, open
      {"10", "3", "0", "800", "0", 1, 1, "0"},        // not goods, settled
  };
  for (const Line& r : rows) {
    lines->AddNew();
    for (const auto& [column, value] : Values{{"NSykdSuryo", M(r.quantity)},
                                              {"NSykdRuikei", M(r.ruikei)},
                                              {"NSykdRuikei2", M(r.ruikei2)},
                                              {"NSykdKingaku", M(r.amount)},
                                              {"NSykdSotozei", M(r.tax)},
                                              {"NSykdTanka", M("100")},
                                              {"NSykdSumiFlg", S(r.done)},
                                              {"NSykdMkbn", S(r.kind)}})
      lines->SetValue(column, value);
    lines->Update();
  }
  // Open value 2,450 less the 500 the slip stood for: 1,950 more. The stored slip itself (500)
  // is among the group's open consignments: 2,450 takes exactly the limit.
  SetLimit(sample::kCustomerOsaka, "2450");
  // The check also writes to the caller's recordset: each line's open value is put into
  // NSykdSekisouGaku, which the loop below reads back.
  Answer answer = Check2(25, header, lines);
  ASSERT_EQ(answer.hr, com::S_OK) << answer.error;
  EXPECT_EQ(answer.Result(), 0);
  int i = 0;
  // The recordset is walked in the order the rows were added, so `i` has to advance together with
  // MoveNext to stay on the matching expected value.
  for (lines->MoveFirst(); !lines->IsEOF(); lines->MoveNext(), ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(lines->GetValue("NSykdSekisouGaku").ToText(), rows[i].value);
  }
  // One below the total is enough to fail. LimitSZan then shows the stored 500, not the 2,450
  // worked out from the lines.
  SetLimit(sample::kCustomerOsaka, "2449");
  answer = Check2(25, header, lines);
  EXPECT_EQ(answer.Result(), 1);
  EXPECT_EQ(answer.Figure("LimitSZan"), "500");

  // A new shipment slip counts its header amounts: 1,949 on top of the stored 500.
  header->SetValue("NSykhID", L(0));
  // 1,900 + 49 + 500 = 2,449, which is exactly the limit still in force from the step before; only
  // 2,448 makes it fail. With NSykhID 0 nothing is taken off for a stored version, and no lines
  // are needed.
  header->SetValue("NSykhKingaku1", M("1900"));
  header->SetValue("NSykhKingaku2", M("49"));
  header->Update();
  EXPECT_EQ(Check2(25, header, nullptr).Result(), 0);
  SetLimit(sample::kCustomerOsaka, "2448");
  EXPECT_EQ(Check2(25, header, nullptr).Result(), 1);
}

TEST_F(CreditLimit, FailuresAnswerThroughTheFrame) {
  // No header: the COM error E_POINTER, logged under the method.
  const int64_t logged = ErrorLogCount();
  // The failure has to come back as an HRESULT without a row and add exactly one entry to the
  // error log, counted from the number read before the call.
  const Answer missing = Check(nullptr);
  EXPECT_EQ(missing.hr, com::E_POINTER);
  EXPECT_FALSE(missing.row);
  EXPECT_EQ(ErrorLogCount(), logged + 1);
  EXPECT_NE(LastLogContext().find("メソッド名:CheckLimitAmount"), std::string::npos);

  for (const com::CLSID& component :
       {components::kClsidCustomerLookupComponent, components::kClsidBillingStatementComponent,
        components::kClsidCustomerMasterQueryComponent,
        components::kClsidShipmentSlipTableComponent}) {
    // Declared inside the loop so that it lasts for one pass, which tests the components one at a
    // time.
    Unavailable unavailable(component);
    // A slip of 1 would pass if it were checked, so a component that cannot be created must give
    // an error and no row, never a result of 0 that reads as "within the limit".
    const Answer answer = Check2(50, Sale(sample::kCustomerOsaka, "1"), nullptr);
    EXPECT_EQ(answer.hr, nuvndfregist::NDFREG_E_CREATE_IF);
    EXPECT_EQ(answer.error, "インターフェースの取得に失敗しました。");
    EXPECT_FALSE(answer.row);
  }
}

}  // namespace
}  // namespace ndfread_test
