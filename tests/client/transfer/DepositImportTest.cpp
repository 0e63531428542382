// Receipt, payment and shipment slips imported through the real sales slip front on the sample
// company: the slips and lines stored with kinds 60, 20 and 30, the kind rules of the check
// pass, the inner tax, the account and journal-link refusals, shipments without tax, and the
// books after every run.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "SlipImportFixture.h"
#include "SlipLines.h"
#include "client/transfer/HanyoNyukin.h"
#include "client/transfer/HanyoSiharai.h"
#include "client/transfer/HanyoSyukka.h"
#include "client/transfer/ImportFormat.h"
#include "client/transfer/TransferPass.h"
#include "host/BookCheck.h"
#include "platform/classes/ClassRegistry.h"
#include "platform/com/Text.h"
#include "platform/sample/SampleCompany.h"
#include "server/sales/NDfRegistWrapInterface.h"

namespace {

namespace sample = components::sample;

using transfer_test::Items;
using transfer_test::PaymentLine;
using transfer_test::ReceiptLine;
using transfer_test::ShipmentLine;

// Imports receipt, payment and shipment lines, built from defaults with single items replaced, and
// compares the error list, result codes, log and stored rows. The helpers choose how far an import
// goes: the check pass alone, the transfer after a clean check, or the transfer in spite of check
// errors. The kind tables stop after the check; the refusal tables go on to the transfer, where a
// refused line comes back in the log under a letter. Rows of one table share a database, so those
// that change settings reset them first or use new slip numbers.
class DepositImportTest : public transfer_test::SlipImportFixture {
 public:
  // With always set, the transfer pass runs even after check errors, which is how a test reaches
  // the transfer's own refusals for a line the check already rejects.
  Outcome Import(transfer::CHanyoBase& slipType, const std::vector<std::string>& lines,
                 bool always = false) {
    return SlipImportFixture::Import(slipType, lines,
                                     always ? Transfer::kAlways : Transfer::kClean);
  }

  // Public because ExpectKindRules, a free function, calls it on a reference to the fixture.
  Outcome CheckOnly(transfer::CHanyoBase& slipType, const std::vector<std::string>& lines) {
    return SlipImportFixture::Import(slipType, lines, Transfer::kCheckOnly);
  }

  // Makes a new importer per call, so nothing is carried over from one import to the next.
  Outcome ImportReceipts(const std::vector<std::string>& lines) {
    transfer::CHanyoNyukin slipType;
    return Import(slipType, lines);
  }
  Outcome ImportPayments(const std::vector<std::string>& lines) {
    transfer::CHanyoSiharai slipType;
    return Import(slipType, lines);
  }
};

TEST_F(DepositImportTest, ReceiptsAndPaymentsAreStoredWithTheirKinds) {
  // The two lines numbered 301 form one slip of 1000 + 5000 = 6000, and 302 keeps the default
  // amount of 1000.
  const Outcome receipts =
      ImportReceipts({ReceiptLine(301),
                      ReceiptLine(301, {{20, "3"}, {19, "B-12"}, {21, "5000"}, {22, "20240715"}}),
                      ReceiptLine(302)});
  EXPECT_EQ(receipts.errors, "");
  EXPECT_EQ(receipts.log, "");
  // In the accepted files here the last line gives 6 and the lines before it 1.
  EXPECT_EQ(receipts.codes, (std::vector<int32_t>{1, 1, 6}));
  EXPECT_EQ(Rows("SELECT NDfhDkbn, NDfhDenno, NDfhLink1OldID, NDfhKingaku1, NDfhProgramClass "
                 "FROM NDfh WHERE NDfhDkbn = 60 ORDER BY NDfhDenno"),
            "60|301|" + std::to_string(sample::kCustomerOsaka) + "|6000|JX500|\n60|302|" +
                std::to_string(sample::kCustomerOsaka) + "|1000|JX500|\n");
  // The bill's number and due date on its line.
  EXPECT_EQ(Rows("SELECT d.NDfKu, d.NDfKingaku, d.NDfMei, d.NDfNJucdID FROM NDf d JOIN NDfh h "
                 "ON d.NDfNHedID = h.NDfhID WHERE h.NDfhDenno = 301 AND h.NDfhDkbn = 60 "
                 "ORDER BY d.NDfEda"),
            "1|1000| |0|\n3|5000|B-12|20240715|\n");

  // Item 2 of a payment is its account kind: 401 keeps the default 0 and 402 sets 1, which the
  // query below reads back from NDfhKamoku.
  const Outcome payments = ImportPayments({PaymentLine(401), PaymentLine(402, {{2, "1"}})});
  EXPECT_EQ(payments.errors, "");
  EXPECT_EQ(payments.log, "");
  EXPECT_EQ(payments.codes, (std::vector<int32_t>{1, 6}));
  EXPECT_EQ(Rows("SELECT NDfhDkbn, NDfhDenno, NDfhKamoku, NDfhLink1OldID, NDfhKingaku1, "
                 "NDfhProgramClass FROM NDfh WHERE NDfhDkbn = 20 ORDER BY NDfhDenno"),
            "20|401|0|" + std::to_string(sample::kSupplierHokkaido) + "|1000|PX500|\n20|402|1|" +
                std::to_string(sample::kSupplierHokkaido) + "|1000|PX500|\n");
}

// One case of the kind rules. Its lines go through the check as one file, so a rule can depend on
// the lines before: in checks, 0 stands for an accepted line and 1 for a refused one.
struct KindRow {
  std::string what;
  std::vector<std::string> lines;
  std::vector<int32_t> checks;  // the check pass's result of each line
  // Left empty, it demands an empty error list; otherwise the list has to contain this text.
  std::string message = "";     // in the error list
};

// Declared ahead so that both tables can stand before the shared loop that runs them.
void ExpectKindRules(DepositImportTest& test, bool payments, const std::vector<KindRow>& rows);

TEST_F(DepositImportTest, ReceiptKindRulesAsATable) {
  // The items replaced here are, by position: 4 the customer, 20 the kind, 21 the amount, 22 the
  // bill's due date, 23 the counter account, 24 the account, 26 the tax code and 27 the payee.
  const auto R = [](int32_t number, const Items& more) { return ReceiptLine(number, more); };
  // The first message says that an invalid value is used, the second that a value is missing; the
  // table tells wrong items from absent ones by them.
  const std::string invalid = "有効ではない値が使用されています";
  const std::string empty = "値が使用されていません";
  // A default line has kind 1. Kinds are compared within one slip, and the later line takes the
  // refusal: kinds 1, 2, 1 give 0, 0, 1. A different customer starts another slip even under the
  // same number, so kind 1 may appear again there. The receipt date is 20240515, so a bill due
  // that day is refused and one due on 20240516 passes. An amount of 0 is refused, a negative one
  // is not.
  const std::vector<KindRow> rows = {
      {"kinds 1, 2 and 5",
       {R(1, {}), R(1, {{20, "2"}, {24, "1130"}}), R(1, {{20, "5"}, {26, "10"}})},
       {0, 0, 0}},
      {"a repeated kind",
       {R(1, {}), R(1, {{20, "2"}, {24, "1130"}}), R(1, {})},
       {0, 0, 1},
       invalid},
      {"kinds 2 and 8 on one slip",
       {R(1, {}), R(1, {{20, "2"}, {24, "1130"}}), R(1, {{20, "8"}, {24, "1130"}})},
       {0, 0, 1},
       invalid},
      {"kinds 9 and 2 on one slip",
       {R(1, {{20, "9"}, {24, "1130"}, {26, "00"}}), R(1, {{20, "2"}, {24, "1130"}})},
       {0, 1},
       invalid},
      {"an unknown kind", {R(1, {{20, "12"}})}, {1}, invalid},
      {"kind 0", {R(1, {{20, "0"}})}, {0}},
      {"kind 1 for two customers", {R(1, {}), R(1, {{4, "C001"}})}, {0, 0}},
      {"an amount of 0", {R(1, {{21, "0"}})}, {1}, invalid},
      {"a negative amount", {R(1, {{21, "-10"}})}, {0}},
      {"a bill due on the receipt date", {R(1, {{20, "3"}, {22, "20240515"}})}, {1}, invalid},
      {"a bill due a day later", {R(1, {{20, "3"}, {22, "20240516"}})}, {0}},
      {"kind 4 without payee", {R(1, {{20, "4"}, {23, "0"}})}, {1}, empty},
      {"kind 4 without counter account", {R(1, {{20, "4"}, {27, "S001"}})}, {1}, empty},
      {"kind 4 with counter account 2", {R(1, {{20, "4"}, {23, "2"}, {27, "S001"}})}, {1}, invalid},
      {"kind 5 without tax code", {R(1, {{20, "5"}})}, {1}, empty},
      {"kind 8 without tax code", {R(1, {{20, "8"}, {24, "1130"}})}, {1}, empty},
      {"kind 11 without tax code", {R(1, {{20, "11"}})}, {1}, empty},
      {"kind 4 without tax code", {R(1, {{20, "4"}, {23, "0"}, {27, "S001"}})}, {0}},
      {"a file of data version 2",
       {R(1, {{1, "2"}})},
       {1},
       "受入不可能なデータバージョンが使用されています"},
  };
  ExpectKindRules(*this, false, rows);
}

TEST_F(DepositImportTest, PaymentKindRulesAsATable) {
  // Payments keep the kind in item 21, where receipts have the amount, and the account kind in
  // item 2; a table row copied from the receipts needs its positions changed.
  const auto P = [](int32_t number, const Items& more) { return PaymentLine(number, more); };
  const std::string invalid = "有効ではない値が使用されています";
  const std::string empty = "値が使用されていません";
  // The default line has kind 0, so two default lines repeat it and the second is refused. The
  // account kind separates slips as the customer does for receipts: kind 0 under account kinds 0
  // and 1 passes. Kind 6 needs a tax code here, kind 7 passes the check without one.
  const std::vector<KindRow> rows = {
      {"kinds 0, 2 and 5",
       {P(1, {}), P(1, {{21, "2"}, {24, "1130"}}), P(1, {{21, "5"}, {26, "10"}})},
       {0, 0, 0}},
      {"a repeated kind", {P(1, {}), P(1, {})}, {0, 1}, invalid},
      {"kinds 2 and 8 on one slip",
       {P(1, {{21, "2"}, {24, "1130"}}), P(1, {{21, "8"}, {24, "1130"}})},
       {0, 1},
       invalid},
      {"an unknown kind", {P(1, {{21, "12"}})}, {1}, invalid},
      {"account kind 2", {P(1, {{2, "2"}})}, {1}, invalid},
      {"kind 0 under both account kinds", {P(1, {}), P(1, {{2, "1"}})}, {0, 0}},
      {"kind 4 without customer", {P(1, {{21, "4"}})}, {1}, empty},
      {"kind 6 without tax code", {P(1, {{21, "6"}})}, {1}, empty},
      {"kind 7 without tax code", {P(1, {{21, "7"}})}, {0}},
  };
  ExpectKindRules(*this, true, rows);
}

// Builds a new importer for each row, so the kinds seen in one row cannot make a line of the next
// look repeated. The payments flag chooses the importer and has to match the lines in the table.
void ExpectKindRules(DepositImportTest& test, bool payments, const std::vector<KindRow>& rows) {
  for (const KindRow& row : rows) {
    SCOPED_TRACE(row.what);
    std::unique_ptr<transfer::CHanyoBase> slipType;
    if (payments)
      slipType = std::make_unique<transfer::CHanyoSiharai>();
    else
      slipType = std::make_unique<transfer::CHanyoNyukin>();
    // The check pass only: nothing is registered.
    const auto outcome = test.CheckOnly(*slipType, row.lines);
    // One result per line in file order, so a refusal reported on the wrong line fails too.
    EXPECT_EQ(outcome.checks, row.checks) << outcome.errors;
    if (!row.message.empty()) {
      EXPECT_NE(outcome.errors.find(row.message), std::string::npos) << outcome.errors;
    } else {
      EXPECT_EQ(outcome.errors, "");
    }
  }
}

// The account-item entries of the receipt kind 5 and the payment kind 7 (patterns 65 and 75),
// on an account that is not tax-free.
void SetUpEntries(database::Session& session) {
  session.Execute(
      "INSERT INTO HKKmkEntry (HKKmkEntryKind, HKKmkEntryPattern, HKKmkEntryTarget, "
      "HKKmkEntryTargetID, HKKmkEntryKmkOldID, HKKmkEntryRealStartDate, HKKmkEntryRealEndDate) "
      "VALUES (6, 65, -1, 0, 78, 20190401, 99991231), (7, 77, -1, 0, 78, 20190401, 99991231)");
  // Both entries above lead to account 78, so this one account serves the receipts and the
  // payments. Its validity from 20190401 to 99991231 covers the dates of the imported lines.
  session.Execute(
      "INSERT INTO Kmk (KmkOldID, KmkKAttribID, KmkDrTaxCode, KmkRealStartDate, "
      "KmkRealEndDate) VALUES (78, 12340000, '10', 20190401, 99991231)");
}

TEST_F(DepositImportTest, InnerTaxByRoundingKindAndTaxCodeAsATable) {
  // Without these entries the transfer refuses receipt kind 5 and payment kind 7 with "S", and no
  // tax would be stored to compare.
  SetUpEntries(session());
  struct Row {
    bool payment;
    int16_t rounding;
    std::string taxCode;
    std::string innerTax;
  };
  // The tax is contained in the amount of 1000. At 10 % it is 1000 * 10 / 110 = 90.9, which
  // rounding kind 0 cuts to 90 and kinds 1 and 2 take to 91. Code 18 gives 1000 * 8 / 108 = 74.07:
  // 74 when cut, 75 when rounded up, 74 when rounded by halves. That code is what tells kind 1
  // from kind 2. Code 00 carries no tax.
  const std::vector<Row> rows = {
      {false, 0, "10", "90"},
      {false, 1, "10", "91"},
      {false, 2, "10", "91"},
      // A rounding kind outside 0 to 2 rounds as the servers round it: halves.
      {false, 3, "10", "91"},
      {false, 0, "18", "74"},
      {false, 1, "18", "75"},
      {false, 2, "18", "74"},
      {false, 0, "00", "0"},
      {true, 0, "10", "90"},
      {true, 1, "18", "75"},
      {true, 3, "18", "74"},
  };
  int32_t number = 500;
  for (const Row& row : rows) {
    SCOPED_TRACE(std::to_string(row.payment) + " rounding " + std::to_string(row.rounding) +
                 " code " + row.taxCode);
    // The slips of earlier rows stay stored, so each row takes a new number, from 501 on, and its
    // query finds just its own line.
    ++number;
    if (row.payment) {
      // The rounding kind comes from the partner's master record, so it is set before the import:
      // the supplier's in NRmsm for a payment, the customer's in NTmsm for a receipt.
      session().Execute("UPDATE NRmsm SET NRmsmHasu = " + std::to_string(row.rounding) +
                        " WHERE NRmsmOldID = " + std::to_string(sample::kSupplierHokkaido));
      const Outcome outcome = ImportPayments({PaymentLine(number, {{21, "7"}, {26, row.taxCode}})});
      // Stops the test here, since a refused line stores no row for the query below.
      ASSERT_EQ(outcome.log, "");
    } else {
      session().Execute("UPDATE NTmsm SET NTmsmHasu = " + std::to_string(row.rounding) +
                        " WHERE NTmsmOldID = " + std::to_string(sample::kCustomerOsaka));
      const Outcome outcome = ImportReceipts({ReceiptLine(number, {{20, "5"}, {26, row.taxCode}})});
      ASSERT_EQ(outcome.log, "");
    }
    EXPECT_EQ(Rows("SELECT d.NDfTaxCode, d.NDfKingaku, d.NDfUchizei FROM NDf d JOIN NDfh h ON "
                   "d.NDfNHedID = h.NDfhID WHERE h.NDfhDkbn = " +
                   std::string(row.payment ? "20" : "60") +
                   " AND h.NDfhDenno = " + std::to_string(number)),
              row.taxCode + "|1000|" + row.innerTax + "|\n");
  }
}

TEST_F(DepositImportTest, AccountEntryAndJournalLinkRefusalsWithTheirCodes) {
  struct Row {
    std::string what;
    bool payment;
    std::string line;
    // In this table 2 goes with a line refused for its own content or masters, 4 with one refused
    // by the journal link.
    int32_t code;
    char letter;
    // SQL run before the import, several statements separated by "; ".
    std::string setup = "";
  };
  // The letter in the log gives the cause: "S" for a missing account-item entry or journal-link
  // setting, "A" for a tax code the account does not allow, "D" for a code found in no master, "F"
  // for a value that cannot be converted, as 9999999999 exceeds the 32-bit maximum of 2147483647.
  // The first two rows pass only while HKKmkEntry is empty.
  const std::vector<Row> rows = {
      {"a receipt kind without its account-item entry", false,
       ReceiptLine(601, {{20, "5"}, {26, "10"}}), 2, 'S'},
      {"a payment kind without its account-item entry", true,
       PaymentLine(602, {{21, "7"}, {26, "10"}}), 2, 'S'},
      {"a tax-free entry account with a taxed code", false,
       ReceiptLine(603, {{20, "5"}, {26, "10"}}), 2, 'A',
       "INSERT INTO HKKmkEntry (HKKmkEntryKind, HKKmkEntryPattern, HKKmkEntryTarget, "
       "HKKmkEntryTargetID, HKKmkEntryKmkOldID, HKKmkEntryRealStartDate, HKKmkEntryRealEndDate) "
       "VALUES (6, 65, -1, 0, 79, 20190401, 99991231); INSERT INTO Kmk (KmkOldID, KmkKAttribID, "
       "KmkDrTaxCode, KmkRealStartDate, KmkRealEndDate) VALUES (79, 11110001, '00', 20190401, "
       "99991231)"},
      {"an unknown account", false, ReceiptLine(604, {{20, "2"}, {24, "9999"}}), 2, 'D'},
      {"an unknown payee", false, ReceiptLine(605, {{20, "4"}, {23, "0"}, {27, "S999"}}), 2, 'D'},
      {"an unknown customer of a payment", true, PaymentLine(606, {{21, "4"}, {27, "C999"}}), 2,
       'D'},
      {"a spare integer beyond 32 bits", false, ReceiptLine(607, {{36, "9999999999"}}), 2, 'F'},
      {"a receipt outside the journal link's settings", false, ReceiptLine(608), 4, 'S',
       "UPDATE CompTerm SET CompTermJournalLink = 1"},
      {"a payment outside the journal link's settings", true, PaymentLine(609), 4, 'S',
       "UPDATE CompTerm SET CompTermJournalLink = 1"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    // Undoes the setup of the row before. An entry left over would let a later kind 5 receipt find
    // its account, and a journal link left on would refuse lines meant to fail for other reasons.
    session().Execute("DELETE FROM HKKmkEntry");
    session().Execute("DELETE FROM Kmk WHERE KmkOldID IN (78, 79)");
    session().Execute("UPDATE CompTerm SET CompTermJournalLink = 0");
    if (!row.setup.empty()) {
      // Cuts the setup at each "; ". The last statement has no separator, so its end is the text's
      // size and the next start, two further, ends the loop. A "; " inside an SQL literal would be
      // cut as well.
      for (size_t at = 0, end; at < row.setup.size(); at = end + 2) {
        end = row.setup.find("; ", at);
        if (end == std::string::npos)
          end = row.setup.size();
        session().Execute(row.setup.substr(at, end - at));
      }
    }
    const Outcome outcome = row.payment ? ImportPayments({row.line}) : ImportReceipts({row.line});
    EXPECT_EQ(outcome.codes, std::vector<int32_t>{row.code});
    // The log repeats the whole line with the letter in its first item, so the user's other items
    // have to come back unchanged.
    EXPECT_EQ(outcome.log, transfer::WithCheckLetter(row.line, 0, row.letter) + "\r\n");
    // Counts the slips of all kinds, so it holds only as long as no row of this table registers
    // one.
    EXPECT_EQ(Count("NDfh"), 0);
  }
  // The last row leaves the journal link on, and the reset at the top of the loop does not run
  // again after it.
  session().Execute("UPDATE CompTerm SET CompTermJournalLink = 0");
}

TEST_F(DepositImportTest, ABillsDueDateIsReadBackByTheSalesSlipServer) {
  // The row has to exist before its ID can be looked up, hence the assertion.
  ASSERT_EQ(
      ImportReceipts({ReceiptLine(701, {{20, "3"}, {19, "B-7"}, {22, "20240831"}})}).registered, 1);
  const int32_t id =
      Value("SELECT NDfhID FROM NDfh WHERE NDfhDkbn = 60 AND NDfhDenno = 701").ToI4();
  com::ComPtr<nuvndfregist::INUVONDfRegistWrap> front;
  ASSERT_TRUE(com::SUCCEEDED(com::CreateInstance(nuvndfregist::kClsidNUVONDfRegistWrap, front)));
  com::Variant right, state, journal, header, lines;
  // Reads the slip by its ID and kind 60 through the server's own interface instead of SQL; the
  // lines come back in the last argument as a recordset.
  ASSERT_TRUE(
      com::SUCCEEDED(front->GetNDenpyo(0, id, 60, &right, &state, &journal, &header, &lines)));
  const auto rows = ado::Recordset::FromVariant(lines);
  ASSERT_TRUE(rows);
  rows->MoveFirst();
  // The due date travels as a plain number in NDfNJucdID and the bill's number as text in NDfMei.
  EXPECT_EQ(rows->GetValue("NDfNJucdID").ToI4(), 20240831);
  EXPECT_EQ(rows->GetValue("NDfMei").ToText(), "B-7");
}

TEST_F(DepositImportTest, ATooLongPartnerCodeIsRefusedAndNeverBecomesTheKey) {
  // The length check refuses the long code; the transfer pass, run all the same, refuses it
  // with "D" and the next line with the 13-unit prefix still starts its own slip.
  const std::string longCode = "C002C002C002C002";
  // The first code has 16 characters and the second is its first 13, so a code cut to the key's
  // length would make both lines look like one slip.
  const std::vector<std::string> lines = {ReceiptLine(801, {{4, longCode}}),
                                          ReceiptLine(801, {{4, longCode.substr(0, 13)}}),
                                          ReceiptLine(802)};
  transfer::CHanyoNyukin slipType;
  // The length error would otherwise end the import after the check, and the transfer's own
  // refusal would not be reached.
  const Outcome outcome = Import(slipType, lines, /*always=*/true);
  EXPECT_NE(outcome.errors.find("項目の長さが不正です"), std::string::npos) << outcome.errors;
  ASSERT_FALSE(outcome.codes.empty());
  EXPECT_EQ(outcome.codes[0], 2);
  EXPECT_EQ(outcome.log.substr(0, 2), "D,");
  // Covers both lines numbered 801: neither the long code nor its prefix may end up on a stored
  // slip.
  EXPECT_EQ(Count("NDfh", "NDfhDenno = 801"), 0);
}

TEST_F(DepositImportTest, ShipmentsAreStoredWithoutTax) {
  transfer::CHanyoSyukka slipType;
  // Slip 901 adds the default 600 to 900 and gives 1500. In 902, items 28 to 30 agree: 12 units
  // per case, 1 case, quantity 12.
  const Outcome outcome =
      Import(slipType, {ShipmentLine(901), ShipmentLine(901, {{30, "3"}, {33, "900"}}),
                        ShipmentLine(902, {{28, "12"}, {29, "1"}, {30, "12"}, {33, "3600"}})});
  EXPECT_EQ(outcome.errors, "");
  EXPECT_EQ(outcome.log, "");
  EXPECT_EQ(outcome.codes, (std::vector<int32_t>{1, 1, 6}));
  EXPECT_EQ(Rows("SELECT NDfhDkbn, NDfhDenno, NDfhLink1OldID, NDfhKingaku1, NDfhKingaku2, "
                 "NDfhKingaku3, NDfhTax, NDfhProgramClass FROM NDfh ORDER BY NDfhDenno"),
            "30|901|" + std::to_string(sample::kCustomerOsaka) + "|1500|0|0|0|PX500|\n30|902|" +
                std::to_string(sample::kCustomerOsaka) + "|3600|0|0|0|PX500|\n");
  // Goods lines only, from the main warehouse, with no tax of any kind.
  EXPECT_EQ(Rows("SELECT NDfDkbn, NDfMkbn, NDfNEmsSoOldID, NDfSuryo, NDfKingaku, NDfTaxRate, "
                 "NDfSotozei, NDfUchizei, NDfHasu FROM NDf ORDER BY NDfNHedID, NDfEda"),
            "30|0|101|2|600|0|0|0|0|\n30|0|101|3|900|0|0|0|0|\n30|0|101|12|3600|0|0|0|0|\n");
}

TEST_F(DepositImportTest, ShipmentRulesAsATable) {
  struct Row {
    std::string what;
    std::string line;
    std::string message;  // check pass; "" when it passes
    char letter = 0;      // transfer pass; 0 when registered
  };
  // Quantity, cases and amount have to agree in sign: -5 with 2 cases and 5 with -100 are refused,
  // while a return of -2 for -600 is registered. Cases also need the units per case. Rows the
  // check refuses can share number 1, as they store nothing; those reaching the transfer have
  // numbers of their own.
  const std::vector<Row> rows = {
      {"without warehouse", ShipmentLine(1, {{27, ""}}), "値が使用されていません"},
      {"master kind 1", ShipmentLine(1, {{20, "1"}}), "有効ではない値が使用されています"},
      {"quantity 0", ShipmentLine(1, {{30, "0"}}), "有効ではない値が使用されています"},
      {"quantity -5 with cases 2", ShipmentLine(1, {{28, "12"}, {29, "2"}, {30, "-5"}}),
       "有効ではない値が使用されています"},
      {"cases without units per case", ShipmentLine(1, {{29, "3"}}),
       "有効ではない値が使用されています"},
      {"amount -100 with quantity 5", ShipmentLine(1, {{30, "5"}, {33, "-100"}}),
       "有効ではない値が使用されています"},
      {"a file of data version 2", ShipmentLine(1, {{1, "2"}}),
       "受入不可能なデータバージョンが使用されています"},
      {"before the base date", ShipmentLine(1, {{2, "20240131"}}), "不正な日付が使用されています"},
      {"a stock-kept product", ShipmentLine(1101, {{19, "P004"}}), "", 'I'},
      {"an unknown warehouse", ShipmentLine(1102, {{27, "9999"}}), "", 'D'},
      {"a return of -2 for -600", ShipmentLine(1103, {{30, "-2"}, {33, "-600"}}), ""},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    transfer::CHanyoSyukka slipType;
    const Outcome outcome = Import(slipType, {row.line});
    if (!row.message.empty()) {
      EXPECT_NE(outcome.errors.find(row.message), std::string::npos) << outcome.errors;
      // A check error keeps the transfer from running, so there is no log or registration left to
      // compare.
      continue;
    }
    EXPECT_EQ(outcome.errors, "");
    // With a clean check the row either expects a refusal under its letter or, with 0, one
    // registered line.
    if (row.letter != 0) {
      EXPECT_EQ(outcome.log, transfer::WithCheckLetter(row.line, 0, row.letter) + "\r\n");
    } else {
      EXPECT_EQ(outcome.registered, 1);
    }
  }
}

}  // namespace
