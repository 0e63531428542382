/*
 * Carries out the grid's commands on whole lines, from the command ids bound in BindCommands to
 * the changed slip. Paste, insert and delete take the same path: they check the form's state, take
 * the selected rows and drop the selection, change the ShipmentSlip, have showLines redraw from it
 * and put the cursor back on the first row. Delete makes all its checks before it removes the
 * first line. Paste works line by line and may stop partway, keeping the lines already filled.
 */
#include "client/shipment/LineCommands.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "client/common/MasterKeys.h"
#include "client/common/NUVOMaster2.h"
#include "client/common/NuvTbl2.h"
#include "client/shipment/CommandStates.h"
#include "client/shipment/J9460Doc.h"
#include "client/shipment/LinePaste.h"
#include "client/shipment/MasterAccess.h"
#include "platform/com/Text.h"
#include "platform/rs/CWrapRs.h"
#include "platform/tools/Dates.h"
#include "platform/tools/NumericValues.h"
#include "platform/tools/TaxCodes.h"
#include "platform/ui/Interaction.h"
#include "platform/ui/Messages.h"

namespace j9460 {
namespace {

constexpr int32_t kMsgSlipFull = 1810;
constexpr int32_t kMsgDeleteUsed = 1817;
constexpr int32_t kMsgLineDrawnFrom = 6338;
// Paste is ignored while the form's current item is below this number.
constexpr int32_t kItemFirstGridItem = 14;
constexpr int32_t kItemFirstLineCell = 31;
constexpr int kLines = ShipmentSlipBlock::kLines;
constexpr char kApprovedOrderLines[] =
    "選択した明細行は承認済みの受注伝票から作成されたものを含むため削除は出来ません。";

// One of the four is enough to keep a line from being deleted. The amounts count when they differ
// from zero, negative ones included; the flags count only at exactly 1.
bool DrawnFrom(const ShipmentSlipLine& l) {
  return l.NSykdRuikei != com::Currency() || l.NSykdRuikei2 != com::Currency() ||
         l.NSykdSumiFlg == 1 || l.NSykdOtiFlg == 1;
}

// The lines of a clipboard text up to its first empty line.
int CountClipboardLines(std::u16string_view text) {
  int count = 0;
  size_t start = 0;
  while (start < text.size()) {
    // The last line may lack its newline: find then gives npos, which min cuts to the text's end.
    // "A\nB" and "A\nB\n" both count 2, and "A\n\nB" counts 1.
    const size_t end = std::min(text.find(u'\n', start), text.size());
    if (end == start)
      break;
    ++count;
    start = end + 1;
  }
  return count;
}

}  // namespace

// The handlers hold this object's address, so it must stay in place for as long as the bindings
// can be called.
void LineCommands::BindCommands(const Binder& bind) {
  bind(32805, [this] { OnSelectAll(); });
  bind(32804, [this] { OnCopy(); });
  bind(32806, [this] { OnPaste(); });
  bind(32808, [this] { OnInsert(); });
  bind(32809, [this] { OnDelete(); });
}

// The columns of the selection are ignored, as the commands work on whole lines. A last row below
// the first is raised to it: 3 and -1 give row 3 alone.
bool LineCommands::SelectedRows(int32_t& first, int32_t& last) const {
  int32_t c1 = 0, c2 = 0;
  first = last = -1;
  if (!c_.grid.GetSelectRange(&c1, &c2, &first, &last) || first < 0 || first >= kLines)
    return false;
  // A selection reaching past the slip stops at its last line.
  last = std::clamp(last, first, kLines - 1);
  return true;
}

bool LineCommands::TakeSelection(int32_t& first, int32_t& last) {
  if (!SelectedRows(first, last))
    return false;
  // Dropped only after the rows have been read, and kept when they are not usable.
  c_.grid.SelectRange(-1, 0, 0, 0);
  return true;
}

void LineCommands::ReturnCursor(int32_t row) {
  c_.state.currentItem = kItemFirstLineCell;
  c_.grid.SetFocus();
  c_.grid.SetCurCell(0, "SCODE", row);
}

void LineCommands::OnSelectAll() {
  c_.grid.SelectRange(-1, -1, -1, -1);
}

// Open on a read-only slip as well, since it changes nothing; the selection stays. No separator is
// added between rows, so BuildCopyText has to end each line itself for CountClipboardLines to tell
// them apart.
void LineCommands::OnCopy() {
  int32_t first = -1, last = -1;
  if (!SelectedRows(first, last))
    return;
  std::u16string text;
  for (int32_t row = first; row <= last; ++row)
    text += c_.doc.BuildCopyText(row);
  ui::CurrentInteraction().SetClipboardText(com::text::FromUtf16(text));
}

void LineCommands::OnPaste() {
  CJ9460Doc& doc = c_.doc;
  if (c_.state.readOnly || c_.state.frozen || doc.Slip().header.NSykhLink1OldID == 0 ||
      c_.state.currentItem < kItemFirstGridItem)
    return;
  int32_t first = -1, last = -1;
  if (!TakeSelection(first, last))
    return;
  const std::u16string text = com::text::ToUtf16(ui::CurrentInteraction().GetClipboardText());
  const int count = CountClipboardLines(text);
  // A copy of the list, which the tax lookup below carries with it, so it does not depend on the
  // document's own list.
  const std::vector<nuvtools::TaxCodeRecord> codes(doc.companyCodeList().begin(),
                                                   doc.companyCodeList().end());
  const PasteContext context{
      doc.loads().grossProfitRight() == 1, nuvtools::Today(), doc.Slip().header.NSykhYmd1,
      // A clerk who may not see costs pastes the product master's unit cost at the slip date.
      [&doc](std::u16string_view code) -> std::optional<com::Currency> {
        nuvclient::CNUVOMaster2* products = doc.masters().master(kProductMaster);
        com::Variant found;
        // No product master or no such product gives no value, which PasteLine can tell from a
        // cost of zero.
        if (products == nullptr || !products->GetMaster(nuvclient::masters::kByCode,
                                                        com::Variant(com::text::FromUtf16(code)),
                                                        doc.Slip().header.NSykhYmd1, &found))
          return std::nullopt;
        return nuvtools::AmountValue(nuvrs::CWrapRs(found).get_value("NSmsmGen"));
      },
      [codes](std::u16string_view code) {
        return nuvtools::TaxCodeKind(codes, com::text::FromUtf16(code));
      }};
  ShipmentSlip& slip = doc.slip();
  for (int k = 0; k < count && first + k < kLines; ++k) {
    const int row = first + k;
    ShipmentSlipLine& line = slip.line(row);
    if (line.NSykdNSmsmOldID != 0)
      break;
    LineProductValues product;
    if (!LinePaste::PasteLine(text, k, context, line, product))
      break;
    slip.StoreLineKomi2(row, product.komi2);
    slip.StoreLineReducedTax(row, product.reducedTaxHan, product.reducedTaxShi);
    slip.StoreLineTaxClass(row, product.taxKind);
    const std::u16string_view code = line.NSykdTaxCode.view();
    if (code == u"F0" || code == u"H0")
      line.NSykdTaxRate = com::Currency();
  }
  // Read before the reload, so that the grid can be scrolled back to where the clerk was.
  const int32_t top = c_.grid.get_TopRow();
  if (doc.ReloadSlip())
    c_.grid.put_TopRow(top);
  // Goes over the whole slip, not just the pasted rows. The slip reference is used across
  // ReloadSlip, so the document must keep the same ShipmentSlip object.
  for (int row = 0; row < kLines; ++row)
    if (slip.line(row).NSykdNSmsmOldID != 0)
      slip.SetLineUsed(row);
  c_.showLines();
  // A clerk who may not see costs pastes none: the masters' unit cost gives each pasted line its
  // cost and profit again.
  if (doc.loads().grossProfitRight() != 1 && c_.commitUnitCost)
    for (int k = 0; k < count && first + k < kLines; ++k)
      if (slip.line(first + k).NSykdNSmsmOldID != 0)
        c_.commitUnitCost(first + k);
  ReturnCursor(first);
}

void LineCommands::OnInsert() {
  CJ9460Doc& doc = c_.doc;
  if (c_.state.readOnly || c_.state.frozen)
    return;
  // Inserting needs a free last line. This is tested before the selection is taken, so a full slip
  // leaves the selection standing.
  if (doc.slip().line(kLines - 1).NSykdNSmsmOldID != 0) {
    doc.ShowMessage(kMsgSlipFull, ui::MB_OK | ui::MB_ICONEXCLAMATION);
    return;
  }
  int32_t first = -1, last = -1;
  if (!TakeSelection(first, last))
    return;
  doc.slip().InsertLine(nullptr, first);
  // Counted before showLines, which shows the line count from the slip.
  doc.slip().CountUsedLines();
  c_.showLines();
  ReturnCursor(first);
}

void LineCommands::OnDelete() {
  CJ9460Doc& doc = c_.doc;
  if (c_.state.readOnly || c_.state.frozen)
    return;
  int32_t first = -1, last = -1;
  if (!TakeSelection(first, last))
    return;
  ShipmentSlip& slip = doc.slip();
  bool used = false;
  for (int32_t row = first; row <= last; ++row) {
    const ShipmentSlipLine& l = slip.line(row);
    // One line taken from an approved order refuses the whole selection.
    if (doc.orderApproved && l.NSykdNJucdID != 0) {
      doc.ShowMessageText(kApprovedOrderLines, ui::MB_OK | ui::MB_ICONINFORMATION);
      ReturnCursor(first);
      return;
    }
    // A single used line is enough for the question further down; a selection of unused lines is
    // deleted without asking.
    used = used || slip.IsLineUsed(row);
  }
  // Indexed by slip row, not by place in the selection. Rows 2 and 3 with ids 0 and 57 give 57 at
  // index 3 and zeros elsewhere. When all are zero, MayDeleteLines is not called.
  std::array<int32_t, kLines> ids{};
  for (int32_t row = first; row <= last; ++row)
    ids[static_cast<size_t>(row)] = slip.line(row).NSykdID;
  if (std::ranges::any_of(ids, [](int32_t id) { return id != 0; })) {
    try {
      if (!fronts::MayDeleteLines(doc.Slip().header.NSykhNJuchID, ids)) {
        doc.ShowMessage(6315, ui::MB_OK | ui::MB_ICONEXCLAMATION);
        ReturnCursor(first);
        return;
      }
    } catch (const com::ComError& error) {
      // A failed check counts as a refusal, so nothing is deleted when the answer is unknown.
      doc.ShowComError(error);
      ReturnCursor(first);
      return;
    }
  }
  for (int32_t row = first; row <= last; ++row)
    if (DrawnFrom(slip.line(row))) {
      doc.ShowMessage(kMsgLineDrawnFrom, ui::MB_OK | ui::MB_ICONINFORMATION);
      ReturnCursor(first);
      return;
    }
  if (used && doc.ShowMessage(kMsgDeleteUsed, ui::MB_YESNO | ui::MB_ICONQUESTION) != ui::IDYES) {
    ReturnCursor(first);
    return;
  }
  // The index stays at first on each pass, which relies on DeleteLine moving the following lines
  // up. Rows 2 to 4 are three deletions at row 2.
  for (int32_t row = first; row <= last; ++row)
    slip.DeleteLine(nullptr, first);
  slip.CountUsedLines();
  c_.showLines();
  if (slip.usedLineCount() == 0)
    c_.disableSlipTax();
  ReturnCursor(first);
}

}  // namespace j9460
