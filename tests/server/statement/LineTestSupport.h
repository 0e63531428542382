// The line writers' harness: a run held in the test, a condition record of the layout
// "SH_Keitai" with the print conditions a case sets, the output of the layout "NSstEda", a
// company whose recalculation flag the case chooses, and the written lines read back as tuples.
// No database: the writers read nothing else.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "platform/ado/Recordset.h"
#include "platform/com/Currency.h"
#include "platform/com/Variant.h"
#include "platform/rs/CWrapRs.h"
#include "server/statement/common/StatementCall.h"
#include "server/statement/common/StatementLayouts.h"
#include "server/statement/making/DetailLines.h"
#include "server/statement/making/StatementRun.h"

namespace statement_test {

using com::Currency;
using com::Variant;

inline Currency Money(const char* text) {
  return Currency::Text(text);
}

class FixedCompany : public nsst::CompanySettingsSource {
 public:
  int16_t IncludedTaxRecalcFlag() override {
    ++reads;
    return flag;
  }
  int16_t flag = 0;
  int reads = 0;
};

// The print conditions of a case: SH_Out, SH_Yosi, SH_Jyoken3 as 2-byte integers.
struct Print {
  int16_t out = 0;
  int16_t paper = 0;
  int16_t jyoken3 = 0;
};

// One written line as the cases state it: its kind, text and three amounts ("" for NULL).
struct Written {
  int no;
  std::string mei;
  std::string amount1;
  std::string amount2;
  std::string amount3;
  bool operator==(const Written&) const = default;
};
using WrittenLines = std::vector<Written>;

inline std::ostream& operator<<(std::ostream& os, const Written& w) {
  return os << "{" << w.no << ", \"" << w.mei << "\", " << w.amount1 << ", " << w.amount2 << ", "
            << w.amount3 << "}";
}

class LineHarness {
 public:
  explicit LineHarness(const Print& print = Print())
      : condition_(nsst::MakeStatementLayout(nsst::kConditionLayout)),
        detail_(nsst::MakeStatementLayout(nsst::kDetailLayout)) {
    condition_.addnew();
    condition_.set_value("SH_Out", Variant(print.out));
    condition_.set_value("SH_Yosi", Variant(print.paper));
    condition_.set_value("SH_Jyoken3", Variant(print.jyoken3));
    condition_.update();
    run.partyId = 101;
    run.partyOldId = 1101;
  }

  nsst::LineContext Context() { return {run, condition_, detail_, company}; }
  nuvrs::CWrapRs& condition() { return condition_; }
  ado::Recordset& detail() { return *detail_.get(); }

  // Every line written, in order.
  std::vector<Written> Lines() {
    std::vector<Written> lines;
    ado::Recordset& rows = detail();
    for (rows.MoveFirst(); !rows.IsEOF(); rows.MoveNext()) {
      const auto amount = [&](const char* column) {
        const Variant v = rows.GetValue(column);
        return v.IsNull() ? std::string() : v.cy().ToText();
      };
      const Variant mei = rows.GetValue("NSstMei");
      lines.push_back({rows.GetValue("NSstNo").i2(), mei.IsNull() ? "<null>" : mei.bstr(),
                       amount("NSstKingaku1"), amount("NSstKingaku2"), amount("NSstKingaku3")});
    }
    return lines;
  }

  // Each line's number and party, which every line carries.
  void ExpectNumberedFrom(int32_t first) {
    ado::Recordset& rows = detail();
    int32_t expected = first;
    for (rows.MoveFirst(); !rows.IsEOF(); rows.MoveNext()) {
      EXPECT_EQ(rows.GetValue("NSstEda"), Variant(expected++));
      EXPECT_EQ(rows.GetValue("NSstNMstOcdID"), Variant(int32_t{101}));
      EXPECT_EQ(rows.GetValue("NSstNMstOcdOldID"), Variant(int32_t{1101}));
    }
  }

  nsst::StatementRun run;
  FixedCompany company;

 private:
  nuvrs::CWrapRs condition_;
  nuvrs::CWrapRs detail_;
};

}  // namespace statement_test
