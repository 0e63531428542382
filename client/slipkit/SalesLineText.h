// A sales slip's detail line as text, as the sales slip screen's copy and failure log and the
// checklist's copy of a sales slip write it: 71 tab-closed fields and CR LF, over the line
// record's column binding (L). The cost fields (unit cost, cost and gross profit) are left empty
// unless `showCosts`: a user without the right never sees them in a copy.
#pragma once

#include "client/slipkit/KeptCodes.h"
#include "client/slipkit/SlipTextFields.h"
#include "client/slipkit/SlipTextTable.h"

namespace slipkit {

template <class L>
class SalesLineText {
 public:
  using Line = typename L::Record;

  static void Write(SlipTextWriter& out, const Line& line, const KeptCodes& codes, bool showCosts) {
    WriteGoods(out, line);
    out.Money(line.*L::Suryo);
    out.Text(line.*L::Tani);
    WriteFields<Line>(out, line, Runs::kAmounts, showCosts);
    WriteLinksAndItems(out, line);
    WriteStates(out, line, codes);
    out.EndLine();
  }

 private:
  using Runs = LineTextRuns<L>;

  static void WriteGoods(SlipTextWriter& out, const Line& line) {
    out.Int(line.*L::ID);
    out.Int(line.*L::Dkbn);
    out.Int(line.*L::NHedID);
    out.Int(line.*L::Y);
    out.Int(line.*L::M);
    out.Int(line.*L::D);
    WriteFields<Line>(out, line, Runs::kRatedGoods);
    out.Int(line.*L::Ku);
    out.Int(line.*L::Iri);
    out.Int(line.*L::Hako);
  }

  static void WriteLinksAndItems(SlipTextWriter& out, const Line& line) {
    out.Int(line.*L::NJucdID);
    out.Int(line.*L::SumiFlg);
    out.Int(line.*L::DfID);
    out.Text(line.*L::TaxCode);
    out.Int(line.*L::FusenFlag);
    out.Text(line.*L::FusenString);
    WriteFields<Line>(out, line, Runs::kItems);
  }

  static void WriteStates(SlipTextWriter& out, const Line& line, const KeptCodes& codes) {
    out.Date(line.*L::InputDate);
    out.DateTime(line.*L::TankaDT);
    out.Int(line.*L::ConditionClass);
    out.DateTime(line.*L::UpdateTime);
    out.Int(line.*L::NSykdID);
    out.Int(codes.taxKind);
    out.Int(codes.komi2);
    out.Int(line.*L::NSmsmKomi);
    WriteReducedTax<L>(out, line, codes);
  }
};

}  // namespace slipkit
