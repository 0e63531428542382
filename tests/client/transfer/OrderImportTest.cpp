// Order-received slips imported through the real order-received front on the sample company:
// the slips and lines stored, a slip whose registration fails between good ones, the import log.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "OrderLines.h"
#include "client/transfer/CheckPass.h"
#include "client/transfer/CompanyCodeAttributes.h"
#include "client/transfer/HanyoJuc.h"
#include "client/transfer/ImportFormat.h"
#include "client/transfer/TransferPass.h"
#include "platform/com/Text.h"
#include "platform/sample/SampleCompany.h"
#include "support/SiteFixture.h"

namespace {

namespace sample = components::sample;

using transfer_test::OrderLine;

// Loads the order registration module besides the component modules, because these tests store
// real slips through it.
class OrderImportTest : public nuvo_test::SiteFixture {
 protected:
  OrderImportTest()
      : SiteFixture(nuvo_test::Site{
            .sampleCompany = true,
            .modules = {NUVO_COMPONENTS_MODULE_PATH, NUVO_SCREENCOMPONENTS_MODULE_PATH,
                        NUVO_NDFREGIST_MODULE_PATH, NUVO_NJUCREGIST_MODULE_PATH},
            .caller = "admin",
            .callerIsSiteUser = false}) {}

  // What one import left behind. The values are copied out, since the slip type and the pass end
  // with Import.
  struct Outcome {
    std::vector<int32_t> codes;
    int32_t registered = 0;
    int32_t failures = 0;
    std::string log;  // UTF-8, "" without a log
    std::vector<std::string> failureMessages;
  };

  // Both passes over the lines; every line must pass the check pass.
  // Lines are UTF-8 text written in CP932; `raw` writes them as they are and lets lines fail
  // the check pass.
  Outcome Import(const std::vector<std::string>& lines, bool companyAttributes = false,
                 int32_t cancelAfter = -1, bool raw = false) {
    const std::string file = home_.path() + "/orders.txt";
    {
      // Binary mode, so that exactly the "\r\n" given here ends each line. The block closes the
      // file before it is read.
      std::ofstream out(file, std::ios::binary);
      for (const auto& line : lines)
        out << (raw ? line : com::text::ToCp932(line)) << "\r\n";
    }
    transfer::CHanyoJuc slipType;
    // 20240201 is the company date; the status table relies on it to let an order of 20240215
    // through the check pass.
    slipType.SetCompanyInfo(20240201);
    if (companyAttributes) {
      // Brings in the attributes read from the company's tables, which are needed for zero
      // filling. Tests that don't ask for them run with the company date alone.
      EXPECT_TRUE(
          slipType.SetCompanyObject(std::make_shared<transfer::CompanyCodeAttributes>(), 20241231));
    }
    transfer::HanyoSettings settings;
    settings.importFile = file;
    settings.charCode = 3;
    slipType.TakeScreenSettings(settings);
    EXPECT_TRUE(slipType.CheckImportFile()) << slipType.GetErrorText();
    int32_t count = 0;
    EXPECT_TRUE(slipType.PrepareTransfer(count));
    while (auto line = slipType.ReadLine())
      EXPECT_TRUE(slipType.CheckLine(*line) == 0 || raw) << line->text;
    // The check pass ends here, before the transfer pass starts on the same slip type object.
    slipType.CloseInput();
    transfer::TransferPass pass(slipType);
    EXPECT_TRUE(pass.Start()) << pass.ErrorText();
    Outcome outcome;
    int32_t steps = 0;
    // The limit is tested before Step, so a limit of 2 carries out exactly two steps and leaves
    // the third line untouched. The default -1 never equals the counter and the pass runs to its
    // end.
    while (steps != cancelAfter && pass.Step()) {
      ++steps;
      // One code for each step that did something. A code can report on the slip before: a line
      // that opens a new slip is also the moment when the finished one is registered.
      outcome.codes.push_back(slipType.PreviousResult());
    }
    // Tells the pass whether the loop stopped at the limit, in which case the slip being built is
    // dropped and the log gets its closing text.
    pass.Finish(steps == cancelAfter);
    outcome.registered = slipType.Registered();
    outcome.failures = slipType.Failures();
    outcome.failureMessages = pass.FailureMessages();
    // The log is read only if the pass wrote one, so an empty string stands for an import without
    // rejected lines.
    if (pass.LogWritten()) {
      std::ifstream in(pass.LogPath(), std::ios::binary);
      const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
      outcome.log = com::text::FromUtf16Le(bytes);
    }
    return outcome;
  }

  // The order numbers stored for kind 80, in number order.
  std::vector<int32_t> StoredNumbers() {
    std::vector<int32_t> numbers;
    auto query = session().Prepare(
        "SELECT NJuchDenno FROM NJuch WHERE NJuchDkbn = 80 "
        "AND NJuchProgramClass = 'JX500' ORDER BY NJuchDenno");
    while (query.Step())
      numbers.push_back(query.Get(0).ToI4());
    return numbers;
  }
};

TEST_F(OrderImportTest, SlipsAreStoredThroughTheOrderFront) {
  // Neighbouring lines with the same number form one slip, so three lines make two slips.
  const Outcome outcome = Import({OrderLine(501), OrderLine(501, {{40, "3"}, {44, "1200"}}),
                                  OrderLine(502, {{28, "P001"}, {42, "240"}, {44, "480"}})});
  // The 6 appears on the line of slip 502, which completes and registers slip 501. Slip 502 is the
  // last, has no line after it and is stored without a code of its own.
  EXPECT_EQ(outcome.codes, (std::vector<int32_t>{1, 1, 6}));
  EXPECT_EQ(outcome.registered, 2);
  EXPECT_EQ(outcome.failures, 0);
  EXPECT_EQ(outcome.log, "");
  EXPECT_TRUE(outcome.failureMessages.empty());
  EXPECT_EQ(StoredNumbers(), (std::vector<int32_t>{501, 502}));
  // Two goods lines and one tax line on the first slip; every line of kind 80 from JX500.
  EXPECT_EQ(Value("SELECT COUNT(*) FROM NJucd d JOIN NJuch h ON d.NJucdNHedID = h.NJuchID "
                  "WHERE h.NJuchDenno = 501 AND d.NJucdMkbn = 0")
                .ToI4(),
            2);
  EXPECT_EQ(Value("SELECT COUNT(*) FROM NJucd d JOIN NJuch h ON d.NJucdNHedID = h.NJuchID "
                  "WHERE h.NJuchDenno = 501 AND d.NJucdMkbn = 7")
                .ToI4(),
            1);
  // Counts the lines that break the rule, so 0 means that the generated tax line has the same
  // kind, vendor type and program class as the goods lines.
  EXPECT_EQ(Value("SELECT COUNT(*) FROM NJucd WHERE NJucdDkbn <> 80 OR NJucdVendorType <> 999 "
                  "OR NJucdProgramClass <> 'JX500'")
                .ToI4(),
            0);
  EXPECT_EQ(Value("SELECT NJuchKingaku1 FROM NJuch WHERE NJuchDenno = 501").ToText(), "2000");
  // 800 and 1200 at 10 %, tax excluded: one tax line of 200 on the slip's outer tax.
  EXPECT_EQ(Value("SELECT NJuchKingaku2 FROM NJuch WHERE NJuchDenno = 501").ToText(), "200");
  EXPECT_EQ(Value("SELECT d.NJucdSotozei FROM NJucd d JOIN NJuch h ON d.NJucdNHedID = h.NJuchID "
                  "WHERE h.NJuchDenno = 501 AND d.NJucdMkbn = 7")
                .ToText(),
            "200");
  EXPECT_EQ(Value("SELECT NJuchLink1OldID FROM NJuch WHERE NJuchDenno = 501").ToI4(),
            sample::kCustomerOsaka);
}

TEST_F(OrderImportTest, StatusSequencesAsATable) {
  // Slips dated before the company's sales introduction are refused by the order front (the
  // import's own date check looks at the company date only).
  session().Execute("UPDATE CompLast SET CompLastIntroduceDateHanbai = 20240301");
  // After the company date 20240201 but before the sales introduction 20240301, so the check pass
  // accepts it and the order front refuses it.
  const std::map<int32_t, std::string> early = {{3, "20240215"}};
  const std::map<int32_t, std::string> huge = {{44, "9999999999"}};
  const std::map<int32_t, std::string> unknown = {{6, "C999"}};
  // Builds an expected log line: the source line with the check letter put in at item index 0,
  // then the line end. A blank letter marks a line that was dropped with its slip and had no error
  // itself.
  auto L = [](int32_t number, const std::map<int32_t, std::string>& more, char letter) {
    return transfer::WithCheckLetter(OrderLine(number, more), 0, letter) + "\r\n";
  };
  struct Row {
    std::string what;
    std::vector<std::string> lines;
    std::vector<int32_t> codes;
    std::vector<int32_t> stored;
    int32_t failures;
    std::string log;
    // Has a default, so that only the cancel row needs to give a limit.
    int32_t cancelAfter = -1;
  };
  // On the first line of a new slip 6 means the slip before was stored, 5 that the order front
  // refused it and 9 that it failed with letter T. A rejected line gives 2 and the rest of its
  // slip 0; slip 621 is logged whole but only its bad line gets the D. Failures count slips, not
  // lines. In the last row the third line is never read, so the log holds one line of slip 632.
  const std::vector<Row> rows = {
      {"a refused slip between good ones",
       {OrderLine(601), OrderLine(602, early), OrderLine(602, early), OrderLine(603)},
       {1, 6, 1, 5},
       {601, 603},
       1,
       L(602, early, 'F') + L(602, early, 'F')},
      {"the last slip after status 9",
       {OrderLine(611, huge), OrderLine(611, huge), OrderLine(612)},
       {1, 1, 9},
       {612},
       1,
       L(611, huge, 'T') + L(611, huge, 'T')},
      {"a rejected middle line drops its slip",
       {OrderLine(621), OrderLine(621, unknown), OrderLine(621), OrderLine(622)},
       {1, 2, 0, 1},
       {622},
       1,
       L(621, {}, ' ') + L(621, unknown, 'D') + L(621, {}, ' ')},
      {"cancel drops the slip under construction; the log says so after its line",
       {OrderLine(631), OrderLine(632), OrderLine(632)},
       {1, 6},
       {631},
       0,
       L(632, {}, ' ') + transfer::TransferPass::StoppedText(2, 1) + "\r\n",
       2},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    // Each row expects only its own slips in the tables, so the lines and slips of the row before
    // are removed first.
    session().Execute("DELETE FROM NJucd");
    session().Execute("DELETE FROM NJuch");
    const Outcome outcome = Import(row.lines, false, row.cancelAfter);
    EXPECT_EQ(outcome.codes, row.codes);
    EXPECT_EQ(StoredNumbers(), row.stored);
    EXPECT_EQ(outcome.registered, static_cast<int32_t>(row.stored.size()));
    EXPECT_EQ(outcome.failures, row.failures);
    EXPECT_EQ(outcome.log, row.log);
  }
}

TEST_F(OrderImportTest, ATakenNumberAndAnUnknownCustomerAreRejectedWithTheirCodes) {
  // Stores slip 701, so that the second import meets a number already in use.
  Import({OrderLine(701)});
  const Outcome outcome =
      Import({OrderLine(701), OrderLine(702, {{6, "C999"}}), OrderLine(703, {{28, "P999"}})});
  EXPECT_EQ(outcome.registered, 0);
  EXPECT_EQ(outcome.failures, 3);
  // Each slip fails on its own and the import goes on: R for the taken number, D for a customer or
  // product that isn't in its master.
  EXPECT_EQ(outcome.log,
            transfer::WithCheckLetter(OrderLine(701), 0, 'R') + "\r\n" +
                transfer::WithCheckLetter(OrderLine(702, {{6, "C999"}}), 0, 'D') + "\r\n" +
                transfer::WithCheckLetter(OrderLine(703, {{28, "P999"}}), 0, 'D') + "\r\n");
  EXPECT_EQ(StoredNumbers(), (std::vector<int32_t>{701}));
}

TEST_F(OrderImportTest, CodesAreZeroFilledByTheCompanysCodeAttributes) {
  // Customer codes are six digits from 2024; department codes three.
  session().Execute("UPDATE NTmsm SET NTmsmTcd = '000123' WHERE NTmsmOldID = " +
                    std::to_string(sample::kCustomerOsaka));
  session().Execute(
      "INSERT INTO HHistory (HHistoryClass, HHistoryGroupCode, HHistoryCodeLen, HHistoryFillZero, "
      "HHistoryStartDate, HHistoryEndDate) VALUES (1, '100', 6, 1, 20240101, 99991231)");
  session().Execute("INSERT INTO SHistory (SHistorySoshikiCodeLen) VALUES (3)");
  // The second argument turns on the company's attributes; without them "123" would not be padded
  // from the history rows.
  const Outcome outcome = Import({OrderLine(801, {{6, "123"}})}, true);
  EXPECT_EQ(outcome.log, "");
  EXPECT_EQ(StoredNumbers(), (std::vector<int32_t>{801}));
  EXPECT_EQ(Value("SELECT NJuchLink1OldID FROM NJuch WHERE NJuchDenno = 801").ToI4(),
            sample::kCustomerOsaka);

  transfer::CompanyCodeAttributes attributes;
  // The attributes are asked directly as well. The history row begins on 20240101, so filling is
  // on for 20240515 and off for 20231231, one day earlier. Kind 2 has no row and is never filled
  // here.
  EXPECT_EQ(attributes.FirstAllowedDate(), 20190401);
  EXPECT_TRUE(attributes.IsZeroFilled(1, 100, 20240515));
  EXPECT_FALSE(attributes.IsZeroFilled(1, 100, 20231231));
  EXPECT_FALSE(attributes.IsZeroFilled(2, 100, 20240515));
  EXPECT_EQ(attributes.CodeLength(1, 100, 20240515), 6);
  EXPECT_EQ(attributes.DepartmentCodeLength(20240515), 3);
}

TEST_F(OrderImportTest, AHostileFileStoresNothingEvenWhenBothPassesRun) {
  std::string garbage;
  // Because 131 is odd, 256 steps in a row run through every byte value once. The 4096 bytes
  // therefore hold each value 16 times, zero bytes, quotes and line breaks among them.
  for (int i = 0; i < 4096; ++i)
    garbage += static_cast<char>((i * 131 + 7) % 256);
  const std::string quote = "\"'; DROP TABLE NJuch;--";
  std::map<int32_t, std::string> hostile;
  // Starts at item 2, so the data version in item 1 stays good and the line isn't turned away for
  // its version.
  for (int32_t item = 2; item <= 94; ++item)
    hostile[item] = quote;
  const std::vector<std::string> lines = {
      garbage,
      OrderLine(901, hostile),
      OrderLine(902, {{6, quote}, {28, "P004\",\"\t,,"}, {16, "%s%n%d"}}),
      std::string(200000, ','),
      "\"\"\"\"\"\"\",\"\t\"\"\",,,\"",
  };
  // Raw mode writes the bytes unconverted and tolerates lines that fail the check pass. The
  // transfer pass then runs all the same, so it must reject the lines by itself.
  const Outcome outcome = Import(lines, false, -1, true);
  EXPECT_EQ(outcome.registered, 0);
  // Neither slips nor lines may exist, which also rules out lines left behind without their slip.
  EXPECT_EQ(Count("NJuch"), 0);
  EXPECT_EQ(Count("NJucd"), 0);
}

TEST_F(OrderImportTest, ExpansionItemsTakeTheCompanysDigitsInTheCheckPass) {
  // Clears the sample's own settings, so that kind 11 with two digits is the only one and kind 12
  // is certain to have none.
  session().Execute("DELETE FROM HanExpItem");
  session().Execute(
      "INSERT INTO HanExpItem (HanExpItemSkbn, HanExpItemName, HanExpItemKeta, "
      "HanExpItemOutput) VALUES (11, 'item', 2, 0)");
  const std::string file = home_.path() + "/items.txt";
  {
    std::ofstream out(file, std::ios::binary);
    // Item 57 belongs to kind 11 and item 58 to kind 12. "1.25" fits two decimals, "1.255" has one
    // too many, and "1.5" has a fraction where none is allowed.
    out << OrderLine(1, {{57, "1.25"}}) << "\r\n"   // kind 11: two digits
        << OrderLine(1, {{57, "1.255"}}) << "\r\n"  // three are too many
        << OrderLine(1, {{58, "1.5"}}) << "\r\n";   // kind 12 is not set: whole numbers
  }
  transfer::CHanyoJuc slipType;
  transfer::HanyoSettings settings;
  settings.importFile = file;
  slipType.TakeScreenSettings(settings);
  ASSERT_TRUE(slipType.CheckImportFile());
  transfer::CheckPass pass(slipType);
  ASSERT_TRUE(pass.Start());
  while (pass.Step()) {
  }
  pass.Finish();
  // One line passes and two fail, and each failing line counts once.
  EXPECT_EQ(pass.Counts().acceptable, 1);
  EXPECT_EQ(pass.Counts().errors, 2);
  // Index 0 holds the digits of kind 11, taken from the row inserted above.
  EXPECT_EQ(slipType.ExpansionDigits()[0], 2);
}

}  // namespace
