#include "client/order/LineStickyNotes.h"

#include <string>

#include "client/common/NuvFUDlg.h"
#include "client/common/NuvTbl2.h"
#include "client/order/J5240Doc.h"
#include "client/order/ViewState.h"
#include "platform/ui/Gdi.h"

namespace j5240 {

LineStickyNotes::LineStickyNotes(CJ5240Doc& doc, ViewState& state, nuvclient::CNuvTbl2& grid)
    : doc_(doc),
      s_(state),
      grid_(grid),
      tips_(
          [&doc](int32_t row) -> std::optional<std::string> {
            if (row < 0 || row >= OrderSlip::kLines)
              return std::nullopt;
            const OrderSlipLine& line = doc.working().lines[static_cast<size_t>(row)];
            if (line.NJucdFusenFlag == 0)
              return std::nullopt;
            return line.NJucdFusenString.Utf8();
          },
          grid) {}

void LineStickyNotes::OnStickyCommand() {
  s_.stickyMode = !s_.stickyMode;
  // The menu leaves the keyboard where the clerk was: in the grid, the line to note is chosen
  // by moving the cursor.
  if (s_.inputItem >= kItemGrid)
    grid_.SetFocus();
}

void LineStickyNotes::OnGridEvent(int32_t row, const ui::CFont& font) {
  const bool armed = s_.stickyMode;
  s_.stickyMode = false;
  if (armed && row >= 0 && row < OrderSlip::kLines)
    EditLineStickyNote(row, font);
}

void LineStickyNotes::EditLineStickyNote(int32_t row, const ui::CFont& font) {
  OrderSlipLine& line = doc_.working().lines[static_cast<size_t>(row)];
  nuvclient::CNuvFUDlg dialog(line.NJucdFusenFlag != 0 ? 1 : 0);
  dialog.SetFusen(com::Variant(line.NJucdFusenString.Utf8()));
  const int32_t answer = dialog.ShowDialog(font);
  if (answer != nuvclient::CNuvFUDlg::kSet && answer != nuvclient::CNuvFUDlg::kRemoved)
    return;
  const com::Variant note = dialog.GetFusen();
  const std::string text = note.vt() == com::VT_BSTR ? note.bstr() : note.ToText();
  const bool set = answer == nuvclient::CNuvFUDlg::kSet;
  line.NJucdFusenFlag = set ? 1 : 0;
  line.NJucdFusenString.AssignUtf8(text);
  grid_.SetCellValue(0, "FUSEN", row, set ? slipkit::StickyNoteTips::MarkIcon() : com::Variant());
  grid_.Redraw();
  // A stored line's note is the server's at once: no registration waits for it.
  if (!s_.slipLoaded || doc_.slip().usedFlag(row) == 0)
    return;
  if (doc_.lineInput().SendLineStickyNote(row) != 0) {
    doc_.ShowMessage(kUpdateFailed, ui::MB_OK | ui::MB_ICONEXCLAMATION);
    return;
  }
  // The stored slip holds the note now: it is no change of the clerk's to register.
  OrderSlipLine& saved = doc_.slip().saved().lines[static_cast<size_t>(row)];
  saved.NJucdFusenFlag = line.NJucdFusenFlag;
  saved.NJucdFusenString = line.NJucdFusenString;
}

}  // namespace j5240
