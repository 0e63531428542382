// The check pass: every kind of line error into the run's error list (against a golden file), the
// value checks and the number checks as tables.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "TestSlipType.h"
#include "client/transfer/CheckPass.h"
#include "client/transfer/LineChecks.h"
#include "platform/com/Text.h"
#include "platform/resource/MessageCatalogue.h"
#include "support/TempHome.h"

namespace {

// The bytes come back unconverted, so a golden comparison also covers the byte order mark, the
// UTF-16 code units and the line ends. Binary mode keeps the platform from translating "\r\n".
std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The folder comes from a build macro, so the data is found whatever the working directory is.
std::string DataFile(const std::string& name) {
  return std::string(NUVO_TRANSFER_DATA_DIR) + "/" + name;
}

// Runs the check pass over the file; the results of CheckLine in order.
std::vector<int32_t> CheckPass(transfer::CHanyoBase& slipType, const std::string& file,
                               int32_t form = transfer::kFormComma) {
  // The steps depend on each other: settings name the file, CheckImportFile accepts it,
  // PrepareTransfer opens the run and reports the line count, and ReadLine hands out lines until
  // it returns an empty result.
  transfer::HanyoSettings settings;
  settings.importFile = file;
  settings.separatorForm = form;
  slipType.TakeScreenSettings(settings);
  // EXPECT rather than ASSERT, because a fatal gtest assertion needs a function that returns void
  // and this one returns the results.
  EXPECT_TRUE(slipType.CheckImportFile()) << slipType.GetErrorText();
  int32_t count = 0;
  EXPECT_TRUE(slipType.PrepareTransfer(count)) << slipType.GetErrorText();
  std::vector<int32_t> results;
  while (auto line = slipType.ReadLine())
    results.push_back(slipType.CheckLine(*line));
  // The count announced by PrepareTransfer must agree with the number of lines ReadLine delivers;
  // a blank or unterminated last line counted differently by the two would show up here.
  EXPECT_EQ(static_cast<int32_t>(results.size()), count);
  slipType.CloseInput();
  return results;
}

TEST(CheckPass, EveryKindOfLineErrorGoesToTheErrorList) {
  nuvo_test::TempHome home;
  transfer_test::TestSlipType slipType;
  const auto results = CheckPass(slipType, DataFile("errorlist-input.txt"));
  // Twelve lines: the first and last are good (0) and the ten between them each give 1. The good
  // last line shows that errors do not carry over to later lines.
  EXPECT_EQ(results, (std::vector<int32_t>{0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0}));
  EXPECT_EQ(ReadAll(slipType.ErrorListPath()), ReadAll(DataFile("errorlist-golden.txt")));
}

TEST(CheckPass, RefusedDataVersionIsOneErrorAndTheNextLineSetsItAgain) {
  nuvo_test::TempHome home;
  const std::string file = home.path() + "/v.txt";
  // The first field is the data version. 3 is refused by this slip type and 1 is accepted, so the
  // same object has to take the version from each line again.
  std::ofstream(file, std::ios::binary) << "3,100,20240105,a,1,ok\r\n1,101,20240105,a,1,ok\r\n";
  transfer_test::TestSlipType slipType;
  EXPECT_EQ(CheckPass(slipType, file), (std::vector<int32_t>{1, 0}));
  EXPECT_EQ(slipType.DataVersion(), 1);
  const std::string list = ReadAll(slipType.ErrorListPath());
  // ReadAll returns raw UTF-16LE, so the expected text is converted to the same encoding before
  // the byte search.
  EXPECT_NE(
      list.find(com::text::ToUtf16Le("受入不可能なデータバージョンが使用されています", false)),
      std::string::npos);
}

TEST(CheckPass, TwoSlipTypeObjectsKeepTheirOwnRunFiles) {
  nuvo_test::TempHome home;
  transfer_test::TestSlipType first;
  transfer_test::TestSlipType second;
  // Both objects are alive at once, and the first one's list is compared again after the second
  // has run, so a shared path or buffer would spoil one of the two lists.
  CheckPass(first, DataFile("errorlist-input.txt"));
  const std::string good = home.path() + "/good.txt";
  std::ofstream(good, std::ios::binary) << "1,100,20240105,a,1,ok\r\n";
  EXPECT_EQ(CheckPass(second, good), (std::vector<int32_t>{0}));
  EXPECT_NE(first.ErrorListPath(), second.ErrorListPath());
  EXPECT_NE(first.TransferPath(), second.TransferPath());
  EXPECT_EQ(ReadAll(first.ErrorListPath()), ReadAll(DataFile("errorlist-golden.txt")));
  // A pass without errors still leaves a list file, holding nothing but the two bytes of the
  // UTF-16LE byte order mark.
  EXPECT_EQ(ReadAll(second.ErrorListPath()), "\xFF\xFE");
  // The number in the name tells the runs apart: the pass that ran first has 0001, the next 0002.
  EXPECT_EQ(std::filesystem::path(first.ErrorListPath()).filename(), "ErrFileHan_J5240_0001.txt");
  EXPECT_EQ(std::filesystem::path(second.ErrorListPath()).filename(), "ErrFileHan_J5240_0002.txt");
}

TEST(CheckPass, TheTransferCopyGoesWithItsObjectAndTheErrorListStays) {
  nuvo_test::TempHome home;
  // Held by pointer so that the test can destroy the object at a chosen moment and look at the
  // disk afterwards.
  auto slipType = std::make_unique<transfer_test::TestSlipType>();
  CheckPass(*slipType, DataFile("errorlist-input.txt"));
  // Both paths are copied out as strings, since the object can't be asked for them after the
  // reset.
  const std::string copy = slipType->TransferPath();
  const std::string list = slipType->ErrorListPath();
  EXPECT_TRUE(std::filesystem::exists(copy));
  slipType.reset();
  EXPECT_FALSE(std::filesystem::exists(copy));
  EXPECT_TRUE(std::filesystem::exists(list));
}

TEST(CheckPass, ImportFileRefusals) {
  nuvo_test::TempHome home;
  const std::string empty = home.path() + "/empty.txt";
  // Opening the stream is enough to create the file; nothing is written, so it exists with length
  // zero.
  std::ofstream(empty, std::ios::binary).flush();
  const std::string big = home.path() + "/be.txt";
  // The bytes are FE FF 00 31, a big-endian UTF-16 mark and the digit 1. The literal is split
  // because "\01" would be read as a single octal escape, and the length 4 is given because a C
  // string would end at the zero byte.
  std::ofstream(big, std::ios::binary) << std::string(
      "\xFE\xFF\0"
      "1",
      4);
  struct Row {
    std::string file;
    int32_t message;
  };
  // One row for each refusal. The 261-character name doesn't exist either, yet it gets 4043 and
  // not 1626, so the length is judged before the file is looked for. A folder is answered like a
  // missing file.
  const std::vector<Row> rows = {{"", 1623},
                                 {std::string(261, 'a'), 4043},
                                 {home.path() + "/none.txt", 1626},
                                 {home.path(), 1626},
                                 {empty, 1628},
                                 {big, 2214}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.file);
    // A new object for each row, so no error text is left over from the row before.
    transfer_test::TestSlipType slipType;
    transfer::HanyoSettings settings;
    settings.importFile = row.file;
    slipType.TakeScreenSettings(settings);
    EXPECT_FALSE(slipType.CheckImportFile());
    // The expected text is taken from the message catalogue by number, so rewording a message
    // doesn't break the test.
    EXPECT_EQ(slipType.GetErrorText(), nvoresource::MessageText(row.message));
  }
}

TEST(LineChecks, DigitsAsATable) {
  struct Row {
    std::string value;
    bool decimals;
    bool minus;
    int32_t result;
  };
  // Result 0 is accepted, 1 is malformed and 2 is a fraction where decimals are not allowed.
  // Without decimals "5." and "5.0" still pass because nothing but zero follows the point, while
  // "5.5" gives 2. With decimals a point needs digits on both sides, so "5." and ".5" give 1.
  // Full-width digits and exponents are refused, and an empty value passes.
  const std::vector<Row> rows = {
      {"", false, false, 0},     {"5.", false, false, 0},  {"5.", true, false, 1},
      {"5.0", false, false, 0},  {"5.5", false, false, 2}, {"-5", false, false, 1},
      {"5-", false, true, 1},    {"-5", false, true, 0},   {".5", true, false, 1},
      {"1.2.3", true, false, 1}, {"-", false, true, 1},    {".", false, false, 1},
      {"１", false, false, 1},   {"1e3", false, false, 1},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.value);
    EXPECT_EQ(transfer::CheckDigits(row.value, row.decimals, row.minus), row.result);
  }
}

TEST(LineChecks, ValueTypesAsATable) {
  struct Row {
    int32_t type;
    int32_t rule;
    std::string value;
    bool ok;
  };
  // For types 1 and 2, rule 2 lets "0" through and rule 1 refuses it. Type 9 limits the width to
  // 13 characters with the sign included: thirteen nines pass, but after a minus only twelve do.
  // An empty value passes under type 6, and the unknown type 42 accepts any text shown to it.
  const std::vector<Row> rows = {
      {1, 2, "0", true},
      {1, 1, "0", false},
      {1, 1, "99999999", true},
      {1, 1, "100000000", false},
      {1, 2, "99999999999", false},
      {2, 2, "0", true},
      {2, 1, "0", false},
      {2, 1, "20240229", true},
      {2, 1, "20230229", false},
      {2, 1, "19991231", false},
      {3, 1, "20241231", true},
      {3, 1, "20250101", false},
      {4, 1, "9999", true},
      {4, 1, "-1", false},
      {5, 1, "-9999", true},
      {5, 1, "10000", false},
      {6, 1, "1.2345", false},
      {6, 1, "9999999.999", true},
      {6, 1, "10000000", false},
      {7, 1, "1.234", false},
      {7, 1, "-999999999.99", true},
      {8, 1, "9999999999.5", true},
      {8, 1, "10000000000", false},
      {9, 1, "-999999999999", true},
      {9, 1, "-1000000000000", false},
      {9, 1, "9999999999999", true},
      {9, 1, "10000000000000", false},
      {6, 1, "", true},
      {42, 1, "x", true},
  };
  // Both ends are inclusive or nearly tested as such: 19991231 lies one day below the range,
  // 20241231 is its last day and passes, and 20250101 is refused. 20230229 lies inside the range
  // but is no calendar date.
  const transfer::DateBounds dates{20000101, 20241231};
  for (const auto& row : rows) {
    SCOPED_TRACE(std::to_string(row.type) + " " + row.value);
    transfer::ImportItem item;
    item.rule = row.rule;
    item.valueType = row.type;
    std::string message;
    EXPECT_EQ(transfer::CheckValueType(row.value, item, dates, message), row.ok);
    // A message must be set exactly when the value is refused, so callers can rely on either sign.
    EXPECT_EQ(message.empty(), row.ok);
  }
}

TEST(NumberChecks, RangesAsTables) {
  // The second argument changes how many decimals are allowed: "12.34" is refused with 1 and
  // accepted with 7.
  EXPECT_TRUE(transfer::QuantityInRange("999999.9", 1));
  EXPECT_FALSE(transfer::QuantityInRange("1000000", 1));
  EXPECT_FALSE(transfer::QuantityInRange("12.34", 1));
  EXPECT_TRUE(transfer::QuantityInRange("12.34", 7));
  EXPECT_TRUE(transfer::UnitPriceInRange("999999999", 0));
  EXPECT_TRUE(transfer::UnitPriceInRange("-999999999", 0));
  EXPECT_FALSE(transfer::UnitPriceInRange("1.5", 0));
  EXPECT_TRUE(transfer::AmountInRange("9999999999.9999"));
  EXPECT_FALSE(transfer::AmountInRange("10000000000"));
  EXPECT_FALSE(transfer::AmountInRange("abc"));
  EXPECT_TRUE(transfer::CheckCurrencyRange("99999999.99", 2));
  EXPECT_FALSE(transfer::CheckCurrencyRange("99999999.999", 2));
  EXPECT_FALSE(transfer::CheckCurrencyRange("-100000000", 2));
  // The value 1 is far inside the range, so it is the second argument 5 that causes the refusal.
  EXPECT_FALSE(transfer::CheckCurrencyRange("1", 5));
  // Three whole digits and two decimals are allowed. The last flag decides whether the minus takes
  // one of the whole places: with true "-123.45" passes, with false "-12" fills all three places
  // and "-123" is one too many.
  EXPECT_TRUE(transfer::CheckNumberDigits("-123.45", 3, 2, true));
  EXPECT_FALSE(transfer::CheckNumberDigits("1234", 3, 2, true));
  EXPECT_FALSE(transfer::CheckNumberDigits("12.345", 3, 2, true));
  EXPECT_TRUE(transfer::CheckNumberDigits("-12", 3, 2, false));
  EXPECT_FALSE(transfer::CheckNumberDigits("-123", 3, 2, false));
  transfer_test::TestSlipType slipType;
  std::string out = "unchanged";
  // A refused amount replaces the old content of the output with a letter, a comma and the
  // caller's text, so "unchanged" must be gone.
  EXPECT_FALSE(slipType.CheckAmount("10000000000", out, "1,2"));
  EXPECT_EQ(out, "N,1,2");
}

}  // namespace

namespace {

// Code attributes that answer once and then throw, used to raise an exception in the middle of a
// check pass.
class FailingAttributes : public transfer::CodeAttributes {
 public:
  int32_t calls = 0;
  int32_t FirstAllowedDate() override {
    // The counter is raised before the test: call 1 returns the date, call 2 and later ones throw.
    if (++calls > 1)
      throw std::runtime_error("the company's code attributes cannot be read");
    return 20000101;
  }
  bool IsZeroFilled(int32_t, int32_t, int32_t) override { return false; }
  int32_t CodeLength(int32_t, int32_t, int32_t) override { return 0; }
  int32_t DepartmentCodeLength(int32_t) override { return 0; }
};

TEST(CheckPass, ARaisedFailureIsAnErrorOfItsLineAndThePassGoesOn) {
  nuvo_test::TempHome home;
  const std::string file = home.path() + "/f.txt";
  std::ofstream(file, std::ios::binary) << "1,100,20240105,a,1,ok\r\n1,101,20240105,a,1,ok\r\n";
  transfer_test::TestSlipType slipType;
  transfer::HanyoSettings settings;
  settings.importFile = file;
  slipType.TakeScreenSettings(settings);
  ASSERT_TRUE(slipType.CheckImportFile());
  // Shared ownership lets the slip type keep the attributes after this statement ends.
  ASSERT_TRUE(slipType.SetCompanyObject(std::make_shared<FailingAttributes>(), 20241231));
  // This is the class of the transfer namespace, which drives the pass step by step; the helper
  // function of the same name above runs the slip type directly.
  transfer::CheckPass pass(slipType);
  ASSERT_TRUE(pass.Start());
  EXPECT_EQ(pass.Total(), 2);
  // Step does all the work and returns false at the end, so the body stays empty. The exception
  // must not leave it.
  while (pass.Step()) {
  }
  pass.Finish();
  EXPECT_EQ(pass.Counts().read, 2);
  EXPECT_EQ(pass.Counts().errors, 2);
  // With both lines in error there is nothing to transfer, so the pass must not offer it.
  EXPECT_FALSE(pass.CanTransfer());
  const std::string list = com::text::FromUtf16Le(ReadAll(slipType.ErrorListPath()));
  EXPECT_NE(list.find("the company's code attributes cannot be read"), std::string::npos);
  // An entry beginning with line number 2 on a row of its own proves that the pass went on after
  // the first exception.
  EXPECT_NE(list.find("\r\n2 "), std::string::npos);
}

}  // namespace
