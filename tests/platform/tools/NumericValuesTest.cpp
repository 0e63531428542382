// Numeric values of rows as every server reads them: NULL and EMPTY are 0, anything else
// converts, and what cannot convert is an error rather than 0.
#include <gtest/gtest.h>

#include <optional>

#include "platform/ado/Recordset.h"
#include "platform/com/HResult.h"
#include "platform/com/Variant.h"
#include "platform/tools/NumericValues.h"

namespace {

using com::Currency;
using com::Variant;

// Puts each value through both the whole-number and the amount conversion. The amount 1.5 shows
// the difference: as a long it becomes 2 and is not cut to 1, while as an amount it keeps its
// fraction.
TEST(NumericValues, NullAndEmptyAreZeroOthersConvertOrFail) {
  struct Row {
    const char* name;
    Variant value;
    std::optional<int32_t> number;  // nullopt: the conversion fails
    std::optional<Currency> amount;
  };
  const Row rows[] = {
      {"NULL", Variant::Null(), 0, Currency()},
      {"EMPTY", Variant(), 0, Currency()},
      {"a short", Variant(int16_t{-12}), -12, Currency::Int(-12)},
      {"a long", Variant(int32_t{20240510}), 20240510, Currency::Int(20240510)},
      {"an amount", Variant(Currency::Text("1.5")), 2, Currency::Text("1.5")},
      {"a number as text", Variant("42"), 42, Currency::Int(42)},
      {"a text that is no number", Variant("abc"), std::nullopt, std::nullopt},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // An empty optional means that the call must throw. The expected number cannot express this,
    // because 0 is a proper result for NULL.
    if (row.number) {
      EXPECT_EQ(nuvtools::LongValue(row.value), *row.number);
    } else {
      EXPECT_THROW(nuvtools::LongValue(row.value), com::ComError);
    }
    if (row.amount) {
      EXPECT_EQ(nuvtools::AmountValue(row.value), *row.amount);
    } else {
      EXPECT_THROW(nuvtools::AmountValue(row.value), com::ComError);
    }
  }
  EXPECT_EQ(nuvtools::ShortValue(Variant::Null()), 0);
  // A short ends at 32767; cutting 70000 to 16 bits would give 4464, a plausible but wrong number.
  EXPECT_THROW(nuvtools::ShortValue(Variant(int32_t{70000})), com::ComError);  // no wrap-around
}

TEST(NumericValues, ColumnsOfARowFollowTheSameRule) {
  ado::RecordsetPtr row = ado::MakeRecordset(
      {{"Quantity", ado::adCurrency}, {"Id", ado::adInteger}, {"Kind", ado::adSmallInt}});
  // Only Id is set, so Quantity and Kind are NULL in the row and must read as 0.
  row->AddNew();
  row->SetValue("Id", Variant(int32_t{7}));
  row->Update();
  row->MoveFirst();
  EXPECT_EQ(nuvtools::AmountValue(*row, "Quantity"), Currency());
  EXPECT_EQ(nuvtools::LongValue(*row, "Id"), 7);
  EXPECT_EQ(nuvtools::ShortValue(*row, "Kind"), 0);
  // A column that the row does not have is an error, unlike one that is there but NULL, so a
  // misspelt name cannot pass for a 0.
  EXPECT_THROW(nuvtools::LongValue(*row, "Missing"), com::ComError);
}

}  // namespace
