/*
 * Writes the heading line of a customer and the lines that follow a slip: its memo, its total and
 * its delivery destination. The slip's kind selects the group of lines, and the SH_Inji flags of
 * the condition switch each of them on. Names come from the party master valid at the end of the
 * statement period.
 */
#include "server/statement/making/TrailerLines.h"

#include "platform/ado/Recordset.h"
#include "platform/com/Text.h"
#include "server/statement/NuvNSstMakingInterfaces.h"
#include "server/statement/common/FieldReading.h"
#include "server/statement/common/PartyMasters.h"
#include "server/statement/making/StatementText.h"

namespace nsst {
namespace {

using com::Variant;

// Limits the test for a memo only, not the printed text: a memo with 34 leading blanks counts as
// empty, whatever follows them.
constexpr size_t kMemoTestLength = 34;
constexpr size_t kDestinationWidth = 45;

bool IsBilling(int16_t statementKind) {
  return statementKind == nuvnsstmaking::kBillingStatements;
}

// The result can be null, and both callers test for it.
ado::RecordsetPtr MasterAtPeriodEnd(const LineContext& context, bool customers, int32_t oldId) {
  return ReadPartyMaster(context.userContext, customers, oldId,
                         ToLong(*context.condition.get(), "SH_Kikan_End"));
}

// Whether the memo shows anything: its first characters, trimmed.
bool MemoPresent(const std::string& memo) {
  return DisplayWidth(Normalized(com::text::Left(memo, kMemoTestLength))) != 0;
}

std::string Indent(const LineContext& context) {
  return ConditionFlag(context, "SH_Out") == 0 ? "  " : "";
}

void WriteText(LineContext& context, int16_t kind, const std::string& text) {
  DetailLine(context, kind).Set("NSstMei", Variant(text)).SetPartyOldId().Write();
}

void WriteTradeTrailer(LineContext& context, int16_t taxKind, const SlipValues& slip) {
  const bool present = MemoPresent(slip.memo);
  // Mode 1 is the memo alone, 2 the amount alone, 3 both on one line. With both flags on and a
  // blank memo it is 2.
  int mode = 0;
  if (ConditionFlag(context, "SH_Inji1") == 1 || ConditionFlag(context, "SH_Inji2") == 1) {
    if (ConditionFlag(context, "SH_Inji2") == 1 && present)
      mode = 1;
    if (ConditionFlag(context, "SH_Inji1") == 1)
      mode += 2;
  }
  if (mode == 1) {
    WriteText(context, 13, Indent(context) + slip.memo);
  } else if (mode >= 2) {
    const bool addsTax = taxKind == 2 || taxKind == 3;
    // Without a memo a single blank stands in for it. For tax kinds 2 and 3 the tax is added: 1000
    // with tax 100 shows 1100.
    DetailLine(context, 12)
        .Set("NSstMei", Variant(Indent(context) + (mode == 3 ? slip.memo : std::string(" "))))
        .Set("NSstKingaku3", Variant(addsTax ? slip.amount + slip.tax : slip.amount))
        .SetPartyOldId()
        .Write();
  }
}

void WriteDestination(LineContext& context, int32_t destination) {
  // The destination is looked up among the customers; without a valid master row no line is
  // written.
  const ado::RecordsetPtr master = MasterAtPeriodEnd(context, true, destination);
  if (!master)
    return;
  const bool plain = ConditionFlag(context, "SH_Out") == 0;
  std::string text = (plain ? "直送先：" : "") + Trimmed(*master, "NTmsmPersonLastName") + " " +
                     Trimmed(*master, "NTmsmPerson1stName");
  // The prefix takes 8 of the 45 columns. A text of width 45 comes through the cut unchanged; 23
  // full-width characters, width 46, are cut to 22, because a character is never split.
  if (plain && DisplayWidth(text) > kDestinationWidth - 1)
    text = CutToWidth(text, kDestinationWidth);
  WriteText(context, 14, text);
}

}  // namespace

void WriteCustomerHeadingLine(LineContext& context, int16_t statementKind,
                              const ado::Recordset& source) {
  std::string code;
  std::string name = ConditionFlag(context, "SH_Out") != 5 ? "■" : "";
  std::string secondName;
  const bool customers = IsBilling(statementKind);
  const ado::RecordsetPtr master =
      MasterAtPeriodEnd(context, customers, ToLong(source, "MasterOldID"));
  // Without a master row the heading is still written, with the old id, an empty code and at most
  // the mark as its name.
  if (master) {
    // The two masters name their columns alike except for this prefix and the code column's
    // ending.
    const std::string prefix = customers ? "NTmsm" : "NRmsm";
    code = TextOrEmpty(*master, prefix + (customers ? "Tcd" : "Rcd"));
    name += TextOrEmpty(*master, prefix + "Person1stName");
    secondName = TextOrEmpty(*master, prefix + "PersonLastName");
  }
  DetailLine(context, 0)
      .Set("NSstNMstOldID", source.GetValue("MasterOldID"))
      .Set("NSstNMstCode", Variant(code))
      .Set("NSstMei1", Variant(secondName))
      .Set("NSstMei", Variant(name))
      .SetPartyOldId()
      .Write();
}

void WriteSlipTrailerLines(LineContext& context, int16_t statementKind, int16_t taxKind,
                           const SlipValues& slip) {
  // Kinds 20 and 60 can get a memo line only, kinds 10 and 50 the memo, total and destination; any
  // other kind adds nothing.
  switch (slip.kind) {
    case 20:
    case 60:
      if (ConditionFlag(context, "SH_Inji4") == 1 && MemoPresent(slip.memo))
        WriteText(context, 2, Indent(context) + slip.memo);
      return;
    case 10:
    case 50:
      WriteTradeTrailer(context, taxKind, slip);
      // A destination of 0 means the slip has none, so no master is read for it.
      if (IsBilling(statementKind) && ConditionFlag(context, "SH_Inji8") == 1 &&
          slip.destination != 0) {
        WriteDestination(context, slip.destination);
      }
      return;
    default:
      return;
  }
}

}  // namespace nsst
