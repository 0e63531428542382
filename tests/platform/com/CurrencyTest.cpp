/*
 * Pins down a fixed-point money type that holds a signed 64-bit count of ten-thousandths. Most
 * tests are tables: a row runs one conversion or operation and checks the returned code together
 * with `out`, which starts as kUntouched so that a failure that writes to it shows. Many operands
 * are built with Raw or Currency::Text, so a fault in FromRaw or in text parsing can fail tests
 * far from its own.
 */
#include "platform/com/Currency.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

namespace com {
namespace {

constexpr int64_t kMaxRaw = std::numeric_limits<int64_t>::max();
// The range is lopsided: the minimum lies one step further from zero than the maximum, so it has
// no positive counterpart. Many rows below rest on that.
constexpr int64_t kMinRaw = std::numeric_limits<int64_t>::min();
// A value no operation produces, to show that a failure leaves `out` alone.
const Currency kUntouched = Currency::FromRaw(777);

Currency Raw(int64_t raw) {
  return Currency::FromRaw(raw);
}

// 1.03125 and 1.09375 are exact in binary, so their halves are true ties and not an effect of the
// literal. Scaled by 10000, the negative limit is -2^63 and fits, while 2^63 is one past the
// maximum. Infinity and NaN have no ten-thousandths at all and share the overflow code.
TEST(Currency, FromDoubleRoundsHalvesToEvenAndReportsOverflow) {
  struct Row {
    double value;
    HRESULT hr;
    // Compared only when hr is S_OK; the 0 in failing rows is filler.
    int64_t raw;
  } rows[] = {
      {1.5, S_OK, 15000},
      {-0.0001, S_OK, -1},
      {1.03125, S_OK, 10312},    // 10312.5 ten-thousandths: down to even
      {1.09375, S_OK, 10938},    // 10937.5: up to even
      {-1.03125, S_OK, -10312},  // halves to even on the negative side too
      {-922337203685477.5808, S_OK, kMinRaw},
      {922337203685477.5808, DISP_E_OVERFLOW, 0},  // 2^63 ten-thousandths
      {1e300, DISP_E_OVERFLOW, 0},
      {std::numeric_limits<double>::infinity(), DISP_E_OVERFLOW, 0},
      {std::nan(""), DISP_E_OVERFLOW, 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.value);
    Currency out = kUntouched;
    EXPECT_EQ(Currency::FromDouble(row.value, out), row.hr);
    EXPECT_EQ(out, row.hr == S_OK ? Raw(row.raw) : kUntouched);
  }
}

// 922337203685477 * 10000 = 9223372036854770000, which leaves 5807 below the maximum, so one more
// unit no longer fits. The int64_t maximum would overflow a plain 64-bit multiplication, so the
// range cannot be judged from such a product.
TEST(Currency, FromIntReportsOverflowAtTheLimits) {
  Currency out;
  EXPECT_EQ(Currency::FromInt(922337203685477, out), S_OK);
  EXPECT_EQ(out, Raw(9223372036854770000));
  EXPECT_EQ(Currency::FromInt(-922337203685477, out), S_OK);
  EXPECT_EQ(Currency::FromInt(922337203685478, out), DISP_E_OVERFLOW);
  EXPECT_EQ(Currency::FromInt(-922337203685478, out), DISP_E_OVERFLOW);
  EXPECT_EQ(Currency::FromInt(std::numeric_limits<int64_t>::max(), out), DISP_E_OVERFLOW);
}

TEST(Currency, FromTextAcceptsPlainDecimalsOnly) {
  struct Row {
    const char* text;
    HRESULT hr;
    int64_t raw;
  } rows[] = {
      {"1234.5678", S_OK, 12345678},
      {"-0.0001", S_OK, -1},
      {"12", S_OK, 120000},
      {"0.5", S_OK, 5000},
      {"+3", S_OK, 30000},
      {".25", S_OK, 2500},
      {"-0", S_OK, 0},
      {"1.23455", S_OK, 12346},  // fifth decimal a half: to even
      {"1.23445", S_OK, 12344},
      {"1.234451", S_OK, 12345},  // above the half
      {"-1.23455", S_OK, -12346},
      {"922337203685477.5807", S_OK, kMaxRaw},
      {"-922337203685477.5808", S_OK, kMinRaw},
      {"922337203685477.5808", DISP_E_OVERFLOW, 0},
      {"-922337203685477.5809", DISP_E_OVERFLOW, 0},
      {"922337203685477.58075", DISP_E_OVERFLOW, 0},  // rounds up past the limit
      {"99999999999999999999999", DISP_E_OVERFLOW, 0},
      {"", DISP_E_TYPEMISMATCH, 0},
      {"-", DISP_E_TYPEMISMATCH, 0},
      {".", DISP_E_TYPEMISMATCH, 0},
      {" 1", DISP_E_TYPEMISMATCH, 0},
      {"1 ", DISP_E_TYPEMISMATCH, 0},
      {"1e3", DISP_E_TYPEMISMATCH, 0},
      {"1,000", DISP_E_TYPEMISMATCH, 0},
      {"1.2.3", DISP_E_TYPEMISMATCH, 0},
      {"0x10", DISP_E_TYPEMISMATCH, 0},
      {"+-1", DISP_E_TYPEMISMATCH, 0},
      {"abc", DISP_E_TYPEMISMATCH, 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.text);
    Currency out = kUntouched;
    EXPECT_EQ(Currency::FromText(row.text, out), row.hr);
    EXPECT_EQ(out, row.hr == S_OK ? Raw(row.raw) : kUntouched);
  }
}

// ToText drops trailing zeros, and the point too when no decimals remain: 123450 gives 12.345 and
// 10000 gives 1. It keeps a 0 before the point. kMinRaw cannot be formatted by negating it first
// in 64 bits.
TEST(Currency, TextRoundTripsEveryValue) {
  struct Row {
    int64_t raw;
    const char* text;
  } rows[] = {
      {0, "0"},
      {1, "0.0001"},
      {-1, "-0.0001"},
      {10000, "1"},
      {123450, "12.345"},
      {-5000, "-0.5"},
      {12345678, "1234.5678"},
      {kMaxRaw, "922337203685477.5807"},
      {kMinRaw, "-922337203685477.5808"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.text);
    EXPECT_EQ(Raw(row.raw).ToText(), row.text);
    EXPECT_EQ(Currency::Text(row.text), Raw(row.raw));
  }
}

// Raw products carry the scale twice, so 1.5 * 1.5 is 15000 * 15000 / 10000 = 22500, and 1 / 3 is
// 10000 * 10000 / 30000, rounded to 3333. The halves are ties after that step: 3 * 5000 / 10000 =
// 1.5 goes to 2, and 0.5 goes to 0. In max * -1 the result fits although the product before
// scaling is past 64 bits. A zero divisor gives DISP_E_DIVBYZERO even for 0 / 0.
TEST(Currency, ArithmeticReportsOverflowAndNeverWraps) {
  enum Op { kAdd, kSub, kMul, kDiv };
  struct Row {
    const char* name;
    Op op;
    int64_t a;
    int64_t b;
    HRESULT hr;
    int64_t raw;
  } rows[] = {
      {"max + 0.0001", kAdd, kMaxRaw, 1, DISP_E_OVERFLOW, 0},
      {"min + -0.0001", kAdd, kMinRaw, -1, DISP_E_OVERFLOW, 0},
      {"min + max", kAdd, kMinRaw, kMaxRaw, S_OK, -1},
      {"min - 0.0001", kSub, kMinRaw, 1, DISP_E_OVERFLOW, 0},
      {"0 - min", kSub, 0, kMinRaw, DISP_E_OVERFLOW, 0},
      {"max - max", kSub, kMaxRaw, kMaxRaw, S_OK, 0},
      {"1.5 * 1.5", kMul, 15000, 15000, S_OK, 22500},
      {"-1.5 * 1.5", kMul, -15000, 15000, S_OK, -22500},
      {"0.0001 * 0.5 halves to even (0)", kMul, 1, 5000, S_OK, 0},
      {"0.0003 * 0.5 halves to even (0.0002)", kMul, 3, 5000, S_OK, 2},
      {"-0.0003 * 0.5", kMul, -3, 5000, S_OK, -2},
      {"0.0001 * 0.0001 is below a half", kMul, 1, 1, S_OK, 0},
      {"max * 2", kMul, kMaxRaw, 20000, DISP_E_OVERFLOW, 0},
      {"min * -1", kMul, kMinRaw, -10000, DISP_E_OVERFLOW, 0},
      {"max * -1", kMul, kMaxRaw, -10000, S_OK, -kMaxRaw},
      {"10^8 * 10^8", kMul, 1000000000000, 1000000000000, DISP_E_OVERFLOW, 0},
      {"max * max (past 64 bits)", kMul, kMaxRaw, kMaxRaw, DISP_E_OVERFLOW, 0},
      {"1 / 3", kDiv, 10000, 30000, S_OK, 3333},
      {"2 / 3", kDiv, 20000, 30000, S_OK, 6667},
      {"-2 / 3", kDiv, -20000, 30000, S_OK, -6667},
      {"2 / -3", kDiv, 20000, -30000, S_OK, -6667},
      {"0.0001 / 2 halves to even (0)", kDiv, 1, 20000, S_OK, 0},
      {"0.0003 / 2 halves to even (0.0002)", kDiv, 3, 20000, S_OK, 2},
      {"1 / 0.0001", kDiv, 10000, 1, S_OK, 100000000},
      {"max / 0.0001", kDiv, kMaxRaw, 1, DISP_E_OVERFLOW, 0},
      {"min / -1", kDiv, kMinRaw, -10000, DISP_E_OVERFLOW, 0},
      {"1 / 0", kDiv, 10000, 0, DISP_E_DIVBYZERO, 0},
      {"0 / 0", kDiv, 0, 0, DISP_E_DIVBYZERO, 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Currency out = kUntouched;
    const Currency a = Raw(row.a), b = Raw(row.b);
    // Division is the last arm without a test of its own, so a new Op needs an arm here or its
    // rows would run as divisions.
    const HRESULT hr = row.op == kAdd   ? Currency::Add(a, b, out)
                       : row.op == kSub ? Currency::Subtract(a, b, out)
                       : row.op == kMul ? Currency::Multiply(a, b, out)
                                        : Currency::Divide(a, b, out);
    EXPECT_EQ(hr, row.hr);
    EXPECT_EQ(out, row.hr == S_OK ? Raw(row.raw) : kUntouched);
  }
}

TEST(Currency, OperatorsThrowTheCode) {
  // Takes the expression as a callable so that it is evaluated inside the try block.
  const auto expectThrows = [](auto call, HRESULT hr) {
    try {
      call();
      // Records the failure and goes on, so the remaining calls are still checked.
      ADD_FAILURE() << "no ComError";
    } catch (const ComError& e) {
      EXPECT_EQ(e.hr(), hr);
      // An overflow reaches a clerk as a refusal: it carries a text a clerk can read.
      if (hr == DISP_E_OVERFLOW) {
        EXPECT_EQ(e.what(), Currency::kOverflowText);
      }
    }
  };
  expectThrows([] { return Raw(kMaxRaw) + Raw(1); }, DISP_E_OVERFLOW);
  expectThrows([] { return Raw(kMinRaw) - Raw(1); }, DISP_E_OVERFLOW);
  expectThrows([] { return Raw(kMaxRaw) * Raw(kMaxRaw); }, DISP_E_OVERFLOW);
  expectThrows([] { return Raw(1) / Raw(0); }, DISP_E_DIVBYZERO);
  // The negation would be 2^63, one past the maximum.
  expectThrows([] { return -Raw(kMinRaw); }, DISP_E_OVERFLOW);
  expectThrows([] { return Currency::Text("x"); }, DISP_E_TYPEMISMATCH);

  // In raw units this is 100000 - 25000 + 1 = 75001, with no binary fraction on the way.
  Currency total = Currency::Int(10);
  total -= Currency::Text("2.5");
  total += Currency::Text("0.0001");
  EXPECT_EQ(total, Currency::Text("7.5001"));
  EXPECT_EQ(-total, Currency::Text("-7.5001"));
}

// Ties are judged at the last kept decimal: 1.245 lies midway between 1.24 and 1.25 and takes the
// even 1.24, while -1.2451 is past the middle. Rounding can leave the range: the maximum to 3
// decimals would end in .581, but to 2 decimals it ends in .58 and fits. The accepted decimals run
// from 0 to 4.
TEST(Currency, RoundKeepsDecimalsHalvesToEven) {
  struct Row {
    const char* value;
    int decimals;
    HRESULT hr;
    // Null marks a row that must fail and leave `out` alone.
    const char* rounded;
  } rows[] = {
      {"1.2345", 2, S_OK, "1.23"},
      {"1.235", 2, S_OK, "1.24"},
      {"1.245", 2, S_OK, "1.24"},
      {"-1.245", 2, S_OK, "-1.24"},
      {"-1.2451", 2, S_OK, "-1.25"},
      {"2.5", 0, S_OK, "2"},
      {"3.5", 0, S_OK, "4"},
      {"-2.5", 0, S_OK, "-2"},
      {"1.2345", 4, S_OK, "1.2345"},
      {"922337203685477.5807", 0, DISP_E_OVERFLOW, nullptr},  // rounds up past the limit
      {"-922337203685477.5808", 0, DISP_E_OVERFLOW, nullptr},
      {"922337203685477.5807", 3, DISP_E_OVERFLOW, nullptr},
      {"922337203685477.5807", 2, S_OK, "922337203685477.58"},
      {"1", 5, E_INVALIDARG, nullptr},
      {"1", -1, E_INVALIDARG, nullptr},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string(row.value) + " to " + std::to_string(row.decimals));
    Currency out = kUntouched;
    EXPECT_EQ(Currency::Round(Currency::Text(row.value), row.decimals, out), row.hr);
    EXPECT_EQ(out, row.rounded ? Currency::Text(row.rounded) : kUntouched);
  }
}

// The maximum rounds up to 922337203685478, a count FromInt refuses as a Currency but an int64_t
// holds with ease.
TEST(Currency, WholeUnitsRoundHalvesToEven) {
  struct Row {
    const char* value;
    int64_t units;
  } rows[] = {
      {"2.5", 2},   {"3.5", 4},    {"-2.5", -2},
      {"-3.5", -4}, {"2.5001", 3}, {"2.4999", 2},
      {"0.5", 0},   {"-0.5", 0},   {"922337203685477.5807", 922337203685478},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.value);
    EXPECT_EQ(Currency::Text(row.value).ToInt64(), row.units);
  }

  // Rounding comes before the range check: 2147483647.4999 drops to the limit, while 2147483647.5
  // ties to the even 2147483648, one too many.
  int32_t out = 7;
  EXPECT_EQ(Currency::Text("2147483647.4999").ToInt32(out), S_OK);
  EXPECT_EQ(out, 2147483647);
  EXPECT_EQ(Currency::Text("-2147483648.5").ToInt32(out), S_OK);  // even: stays in range
  EXPECT_EQ(out, -2147483648);
  // Set again because the calls above have overwritten it.
  out = 7;
  EXPECT_EQ(Currency::Text("2147483647.5").ToInt32(out), DISP_E_OVERFLOW);
  EXPECT_EQ(out, 7);
}

// Compared exactly, without a tolerance: one division of 12345678 by 10000 is correctly rounded
// and equals the literal, where multiplying by 0.0001 could be a bit off.
TEST(Currency, ToDoubleIsTheValue) {
  EXPECT_EQ(Currency::Text("1234.5678").ToDouble(), 1234.5678);
  EXPECT_EQ(Currency::Text("-0.0001").ToDouble(), -0.0001);
}

}  // namespace
}  // namespace com
