#include "client/order/LineStickyNotes.h"

#include <string>

#include "client/common/NuvFUDlg.h"
#include "client/common/NuvTbl2.h"
#include "client/order/LineInput.h"
#include "client/order/OrderSlip.h"
#include "client/order/ViewState.h"
#include "client/slipkit/ScreenMessages.h"
#include "platform/ui/Gdi.h"

namespace j5240 {

LineStickyNotes::LineStickyNotes(OrderSlip& slip, const slipkit::ScreenMessages& messages,
                                 LineInput& lineInput, ViewState& state, nuvclient::CNuvTbl2& grid)
    : slip_(slip),
      messages_(messages),
      lineInput_(lineInput),
      s_(state),
      grid_(grid),
      tips_(
          [&slip](int32_t row) -> std::optional<std::string> {
            if (row < 0 || row >= OrderSlip::kLines)
              return std::nullopt;
            const OrderSlipLine& line = slip.working().lines[static_cast<size_t>(row)];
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
  OrderSlipLine& line = slip_.working().lines[static_cast<size_t>(row)];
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
  if (!s_.slipLoaded || slip_.usedFlag(row) == 0)
    return;
  if (lineInput_.SendLineStickyNote(row) != 0) {
    messages_.ShowMessage(kUpdateFailed, ui::MB_OK | ui::MB_ICONEXCLAMATION);
    return;
  }
  // The stored slip holds the note now: it is no change of the clerk's to register.
  OrderSlipLine& saved = slip_.saved().lines[static_cast<size_t>(row)];
  saved.NJucdFusenFlag = line.NJucdFusenFlag;
  saved.NJucdFusenString = line.NJucdFusenString;
}

}  // namespace j5240
