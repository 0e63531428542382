/*
 * Turns a code typed into a warehouse, project or tax cell into fields of the slip line. The
 * methods share one LineEntry, which gives them the line, the grid, the messages and the masters.
 * Each looks the code up and checks the row before it writes a field, so a refusal decided by
 * those checks leaves the line as it was. A COM error on the way is shown to the clerk and ends as
 * a refusal too. The tax class reaches furthest, since the line's tax, its profit and the slip
 * totals follow from it.
 */
#include "client/shipment/LineCodeCommit.h"

#include "client/common/MasterKeys.h"
#include "client/common/NUVOMaster2.h"
#include "client/common/NuvTbl2.h"
#include "client/common/ValueText.h"
#include "client/shipment/DetailGridDisplay.h"
#include "client/shipment/LineEntry.h"
#include "client/shipment/MasterAccess.h"
#include "client/shipment/ShipmentSlip.h"
#include "client/shipment/SlipArithmetic.h"
#include "client/slipkit/ScreenMessages.h"
#include "platform/ado/Recordset.h"
#include "platform/com/ErrorInfo.h"
#include "platform/com/Text.h"
#include "platform/rs/CWrapRs.h"
#include "platform/tools/NumericValues.h"
#include "platform/tools/TaxCodes.h"

namespace j9460 {
namespace {

using com::Currency;
using com::Variant;

using nuvclient::masters::kByCode;
constexpr int kWarehouseReader = 4;
constexpr int kTaxReader = 3;
constexpr int kProjectMaster = 4;
// Tax kinds of a line: not taxed, taxed.
constexpr int16_t kNotTaxed = 0, kTaxed = 3;

ado::RecordsetPtr Rows(components::IMasterReader* reader, const Variant& code, int32_t date) {
  // A missing reader is thrown as a COM error, so it takes the same path as a failed lookup: the
  // caller's catch shows it and refuses the code.
  if (reader == nullptr)
    throw com::ComError(com::E_POINTER);
  ado::RecordsetPtr rows;
  com::ThrowIfFailedWithInfo(reader->GetMasterRs(kByCode, code, date, &rows));
  return rows;
}

bool HasRow(const ado::RecordsetPtr& rows) {
  return rows && rows->RecordCount() > 0;
}

// These two codes force the line's rate to zero; OnPaste in LineCommands tests the same pair, so a
// change here belongs there too.
bool ExemptCode(std::string_view code) {
  return code == "F0" || code == "H0";
}

}  // namespace

void LineCodeCommit::CommitWarehouseCode(int32_t row, const Variant& typed, const Variant& old) {
  try {
    const ado::RecordsetPtr rows =
        Rows(e_.masters().reader(kWarehouseReader), typed, e_.shipDate());
    if (!HasRow(rows)) {
      e_.RefuseWith(kUnknownWarehouse, "SOUKO", row, old);
      return;
    }
    rows->MoveFirst();
    ShipmentSlipLine& line = e_.line(row);
    // The id comes from the master's row, while the code is kept as the clerk typed it.
    line.NSykdNEmsSoOldID = nuvtools::LongValue(rows->GetValue("NEmsOldID"));
    line.NSykdNEmsCode.AssignUtf8(nuvclient::ValueText(typed));
  } catch (const com::ComError& error) {
    e_.messages().ShowComError(error);
    e_.Refuse("SOUKO", row, old);
  }
}

bool LineCodeCommit::CommitProjectCode(int32_t row, const Variant& typed, const Variant& old) {
  const std::string code = nuvclient::ValueText(typed);
  // An unchanged code is not looked up again, so the project's term is not checked a second time.
  // The type counts as well: a number 12 over an old text "12" is treated as a change.
  if (typed.vt() == old.vt() && code == nuvclient::ValueText(old))
    return true;
  ShipmentSlipLine& line = e_.line(row);
  if (code.empty()) {
    e_.SetCell("PROJECT", row, Variant(""));
    line.NSykdPj1ID = 0;
    line.NSykdPj1Code.Assign(u"");
    line.NSykdPj1Name.Assign(u"");
    return true;
  }
  // Returns false so that each check can leave with one statement. Message 0 is used where the
  // clerk has already answered a question or seen the error.
  const auto refuse = [&](int32_t message) {
    e_.RefuseWith(message, "PROJECT", row, old);
    return false;
  };
  try {
    nuvclient::CNUVOMaster2* projects = e_.masters().master(kProjectMaster);
    if (projects == nullptr)
      throw com::ComError(com::E_POINTER);
    projects->ClearRefWndFilter();
    const ado::RecordsetPtr rows = projects->GetMasterByGroupCode(2, typed, "100", -1);
    if (!HasRow(rows))
      return refuse(kUnknownProject);
    rows->MoveFirst();
    const int32_t date = e_.shipDate();
    // A shipment on the start date itself passes.
    if (date < nuvtools::LongValue(rows->GetValue("PjStartDate")))
      return refuse(kProjectNotStarted);
    // The end date already counts as ended, and the question is put only then. Unlike an early
    // shipment, a late one goes through if the clerk says yes.
    if (date >= nuvtools::LongValue(rows->GetValue("PjEndDate")) && !e_.AskYes(kProjectEnded))
      return refuse(0);
    nuvrs::CWrapRs project(rows);
    line.NSykdPj1ID = nuvtools::LongValue(rows->GetValue("PjID"));
    line.NSykdPj1Code.AssignUtf8(project.get_trimmedstr("PjCode"));
    line.NSykdPj1Name.AssignUtf8(project.get_trimmedstr("PjName"));
    // The cell shows the master's trimmed code in place of the typed one, so the grid and the line
    // agree.
    e_.SetCell("PROJECT", row, Variant(line.NSykdPj1Code.Utf8()));
    return true;
  } catch (const com::ComError& error) {
    e_.messages().ShowComError(error);
    return refuse(0);
  }
}

void LineCodeCommit::CommitTaxClass(int32_t row, const Variant& typed, const Variant& old) {
  ShipmentSlipLine& line = e_.line(row);
  // The colours go back together with the code, as they depend on it.
  const auto refuse = [&] {
    e_.Refuse("ZEIKUBUN", row, old);
    e_.display().ColourTaxCells(row, nuvclient::ValueText(old));
  };
  try {
    const ado::RecordsetPtr rows = Rows(e_.masters().reader(kTaxReader), typed, 0);
    if (!HasRow(rows)) {
      refuse();
      return;
    }
    rows->MoveFirst();
    const Currency rate = nuvtools::AmountValue(rows->GetValue("TaxRateRate"));
    const std::string code =
        com::text::TrimRightBlanks(nuvclient::ValueText(rows->GetValue("TaxRateCode")));
    const int16_t kind = nuvtools::TaxCodeKind(e_.companyCodeList(), code);
    if ((rate != line.NSykdTaxRate || kind != line.NSykdTaxCodeKbn) &&
        !e_.AskYes(kTaxRateChanges)) {
      refuse();
      return;
    }
    if (code != line.NSykdTaxCode.Utf8()) {
      line.NSykdTaxRate = rate;
      std::string text;
      if (!ExemptCode(code)) {
        // A rate of 10 with NSykdKomi 0 gives kTaxed and the text 税抜き; a rate of 0 gives kNotTaxed
        // and 非課税.
        line.NSykdTax = rate != Currency() ? kTaxed : kNotTaxed;
        text = rate == Currency() ? "非課税" : (line.NSykdKomi != 0 ? "税込み" : "税抜き");
      } else {
        line.NSykdTax = e_.slip().GetLineTaxClass(row);
        line.NSykdTaxRate = Currency();
        text = "免税";
      }
      e_.SetCell("ZEI", row, Variant(text));
      line.NSykdTaxCode.AssignUtf8(code);
      line.NSykdTaxCodeKbn = kind;
      // Needs the rate settled above, including the zero of an exempt code. Profit and totals come
      // after it, so they are shown from the new tax.
      e_.arithmetic().RecalcLineTax(line.NSykdKingaku, line.NSykdTaxRate, row);
      e_.ShowLineProfit(row);
      e_.ShowTotals();
    }
    e_.SetCell("ZEIKUBUN", row, Variant(code));
    e_.display().ColourTaxCells(row, code);
    // The last cell of the line: the input goes on to the next line's product code.
    if (row + 1 < ShipmentSlip::kLines)
      e_.pendingCell().Mark("SCODE", row + 1);
  } catch (const com::ComError& error) {
    e_.messages().ShowComError(error);
    refuse();
  }
}

}  // namespace j9460
