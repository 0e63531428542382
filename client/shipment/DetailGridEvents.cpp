#include "client/shipment/DetailGridEvents.h"

#include <algorithm>
#include <iterator>
#include <string_view>
#include <utility>

#include "client/common/MasterKeys.h"
#include "client/common/NUVOMaster2.h"
#include "client/common/NuvFUDlg.h"
#include "client/common/NuvTbl2.h"
#include "client/common/Utility.h"
#include "client/common/ValueText.h"
#include "client/shipment/DetailCellCommit.h"
#include "client/shipment/MasterAccess.h"
#include "client/shipment/ScreenConstants.h"
#include "client/shipment/ServerCalls.h"
#include "client/shipment/ShipmentSlip.h"
#include "client/shipment/SlipArithmetic.h"
#include "client/shipment/Snapshots.h"
#include "client/slipkit/GridLayouts.h"
#include "client/slipkit/ReferenceFilters.h"
#include "client/slipkit/ScreenMessages.h"
#include "client/slipkit/StickyNoteTips.h"
#include "platform/ado/Recordset.h"
#include "platform/com/ErrorInfo.h"
#include "platform/ui/Gdi.h"
#include "platform/ui/Messages.h"
#include "platform/ui/Wnd.h"

namespace j9460 {
namespace {

using com::Variant;

using nuvclient::masters::kByCode;
constexpr int kProjectMaster = 4, kTaxReader = 3, kWarehouseReader = 4;
constexpr int32_t kProductItem = 31, kProjectItem = 36, kWarehouseItem = 37, kTaxItem = 59;
constexpr int32_t kCasesItem = 39, kQuantityItem = 40;

struct ColumnGuide {
  std::string_view key;
  int32_t message;
};
constexpr ColumnGuide kGuides[] = {
    {"SHUKKA", 2423},  {"SCODE", 2424}, {"HINMEI", 2425},   {"KIKAKU", 2426},     {"COLOR", 2427},
    {"SIZE", 2428},    {"SOUKO", 2429}, {"IRISU", 2431},    {"HAKOSU", 2432},     {"SURYO", 2433},
    {"TANI", 2434},    {"TANKA", 2435}, {"GENTANKA", 2436}, {"BAITANKA", 2437},   {"URIAGE", 2438},
    {"GENKA", 2439},   {"BAIKA", 2440}, {"ARARI", 2441},    {"RIEKIRITSU", 2442}, {"BIKOU", 2443},
    {"HKAKAKU", 2444}, {"NYUKA", 2445}, {"PROJECT", 5634},  {"ZEIKUBUN", 2446},
};

// The columns of a row's input items (items 30 to 59, and the 区 cell the grid shows after the
// warehouse, which is always passed over). Tab and Enter walk them in the loaded layout's tab
// order (Walk), the order the grid itself steps in.
constexpr std::string_view kWalk[] = {
    "SHUKKA", "SCODE", "HINMEI",     "KIKAKU", "COLOR",   "SIZE",   "PROJECT",  "SOUKO",
    "KU",     "IRISU", "HAKOSU",     "SURYO",  "TANI",    "TANKA",  "GENTANKA", "BAITANKA",
    "URIAGE", "GENKA", "BAIKA",      "SITEM1", "SITEM2",  "SITEM3", "UITEM1",   "UITEM2",
    "UITEM3", "ARARI", "RIEKIRITSU", "BIKOU",  "HKAKAKU", "NYUKA",  "ZEIKUBUN"};

// The column of the chosen record that holds the code, by the reference's item.
const char* CodeColumn(int32_t item) {
  switch (item) {
    case kProductItem:
      return "NSmsmScd";
    case kProjectItem:
      return "PjCode";
    case kWarehouseItem:
      return "NEmsCode";
    default:
      return "TaxRateCode";
  }
}

const char* KeyOfItem(int32_t item) {
  switch (item) {
    case kProductItem:
      return "SCODE";
    case kProjectItem:
      return "PROJECT";
    case kWarehouseItem:
      return "SOUKO";
    default:
      return "ZEIKUBUN";
  }
}

}  // namespace

DetailGridEvents::DetailGridEvents(Context context) : c_(std::move(context)) {}

void DetailGridEvents::SetAutomaticReferences(bool product, bool warehouse, bool tax,
                                              bool project) {
  autoProduct_ = product;
  autoWarehouse_ = warehouse;
  autoTax_ = tax;
  autoProject_ = project;
}

int32_t DetailGridEvents::ReferenceItem(const std::string& key) {
  if (key == "SCODE")
    return kProductItem;
  if (key == "PROJECT")
    return kProjectItem;
  if (key == "SOUKO")
    return kWarehouseItem;
  if (key == "ZEIKUBUN")
    return kTaxItem;
  return 0;
}

std::string DetailGridEvents::GuideText(const std::string& key, int16_t lineKind) {
  if (key == "SURYO" && lineKind == 3)
    return kDiscountRateHint;
  for (const ColumnGuide& guide : kGuides)
    if (guide.key == key)
      return nuvclient::CUtility::LoadHintText(guide.message);
  return {};
}

void DetailGridEvents::OpenCurrentCellReference() {
  // The grid commits the cell being edited and then presses its reference button; a refused
  // code returns the input at once, so that the window opens over the right cell.
  nuvclient::CNuvTbl2& grid = c_.commit.entry().grid();
  buttonPressed_ = false;
  c_.commit.SetReferenceCommit(true);
  grid.PressCellButton();
  c_.commit.SetReferenceCommit(false);
  // A code cell the layout draws without a button opens its reference all the same.
  if (!buttonPressed_) {
    int32_t row = -1;
    const std::string key = grid.GetCurCell(&row, nullptr);
    OnCellButton(0, key, row);
  }
}

void DetailGridEvents::OnCellButton(int32_t area, const std::string& key, int32_t row) {
  const int32_t item = ReferenceItem(key);
  buttonPressed_ = true;
  if (area != 0 || item == 0 || row < 0 || row >= ShipmentSlip::kLines)
    return;
  c_.commit.entry().ClearReturn();
  OpenReference(item, key, row);
}

void DetailGridEvents::OpenReference(int32_t item, const std::string& key, int32_t row) {
  LineEntry& entry = c_.commit.entry();
  MasterAccess& masters = entry.masters();
  nuvclient::CNUVOMaster2* master = item == kProductItem   ? masters.master(kProductMaster)
                                    : item == kProjectItem ? masters.master(kProjectMaster)
                                                           : nullptr;
  components::IMasterReader* reader = item == kWarehouseItem ? masters.reader(kWarehouseReader)
                                      : item == kTaxItem     ? masters.reader(kTaxReader)
                                                             : nullptr;
  if (master == nullptr && reader == nullptr) {
    entry.messages().ShowMessage(kNoMaster, ui::MB_OK | ui::MB_ICONINFORMATION);
    return;
  }
  referenceItem_ = item;
  const Variant text(nuvclient::ValueText(entry.Cell(key, row)));
  // Tax codes hold no versions: their window opens without a date.
  const int32_t date = item == kTaxItem ? 0 : entry.shipDate();
  const ui::HWND owner = c_.owner ? c_.owner() : ui::HWND{};
  const ui::HWND requester = entry.grid().GetSafeHwnd();
  try {
    int32_t answer = 0;
    if (master != nullptr) {
      master->ClearRefWndFilter();
      if (item == kProductItem) {
        slipkit::LeaveOutProductsOfOtherSide(*master, true);
      } else {
        slipkit::FilterProjectsBegunBy(*master, "100", entry.slip().header().NSykhYmd1);
      }
      answer = master->OpenRefWnd(kByCode, text, date, owner, requester);
    } else {
      com::ThrowIfFailedWithInfo(reader->OpenRef(kByCode, text, date, ui::ToWParam(owner),
                                                 ui::ToWParam(requester), &answer));
    }
    if (answer == 1)
      entry.messages().ShowMessage(kNothingToShow, ui::MB_OK | ui::MB_ICONINFORMATION);
  } catch (const com::ComError& error) {
    entry.messages().ShowComError(error);
  }
}

bool DetailGridEvents::OnReferenceChosen(ui::HWND requester, ado::Recordset& record) {
  LineEntry& entry = c_.commit.entry();
  nuvclient::CNuvTbl2& grid = entry.grid();
  if (requester != grid.GetSafeHwnd() || referenceItem_ == 0)
    return false;
  int32_t row = -1;
  grid.GetCurCell(&row, nullptr);
  const int32_t item = referenceItem_;
  referenceItem_ = 0;
  if (row < 0 || row >= ShipmentSlip::kLines)
    return true;
  try {
    if (record.RecordCount() != 0 && record.IsEOF())
      record.MoveFirst();
    const char* key = KeyOfItem(item);
    const Variant old = grid.GetCellValue(0, key, row);
    Variant chosen(nuvclient::ValueText(record.GetValue(CodeColumn(item))));
    // The choice is committed as if the clerk had typed it; a refusal puts the old code back.
    c_.commit.OnDetailCellCommit(key, row, old, chosen, 1, false);
    grid.SetCellValue(0, key, row, chosen);
    grid.SetFocus();
    if (!entry.pending())
      grid.SetCurCell(0, key, row);
  } catch (const com::ComError& error) {
    entry.messages().ShowComError(error);
  }
  return true;
}

void DetailGridEvents::OnCellShown(int32_t area, const std::string& key, int32_t row) {
  if (area != 0 || row < 0 || row >= ShipmentSlip::kLines)
    return;
  const std::string guide = GuideText(key, c_.commit.entry().line(row).NSykdMkbn);
  if (!guide.empty() && c_.showGuide)
    c_.showGuide(guide);
}

void DetailGridEvents::OnCurrentCellChanged(int32_t area, const std::string& key, int32_t row) {
  if (area != 0 || row < 0 || row >= ShipmentSlip::kLines)
    return;
  LineEntry& entry = c_.commit.entry();
  const ShipmentSlipLine& line = entry.line(row);
  const int32_t item = key == "HAKOSU" ? kCasesItem : key == "SURYO" ? kQuantityItem : 0;
  const int32_t reference = ReferenceItem(key);
  // Each automatic action runs once for a cell entered, not again while the cell stays.
  const bool sameCell = autoActionRow_ == row && autoActionItem_ == (item != 0 ? item : reference);
  // The stock of the line's product, once for each cell entered, as the clerk asked for it.
  if (item != 0 && !sameCell && line.NSykdMkbn == 0) {
    autoActionRow_ = row;
    autoActionItem_ = item;
    const bool none =
        line.NSykdSuryo == com::Currency() && (item == kQuantityItem || line.NSykdHako == 0);
    if ((stockQuantityMode_ == 2 || (stockQuantityMode_ == 1 && none)) && c_.postCommand)
      c_.postCommand(kStockInquiryCommand);
  }
  const bool automatic = (reference == kProductItem && autoProduct_) ||
                         (reference == kWarehouseItem && autoWarehouse_) ||
                         (reference == kTaxItem && autoTax_) ||
                         (reference == kProjectItem && autoProject_);
  if (automatic && !sameCell) {
    autoActionRow_ = row;
    autoActionItem_ = reference;
    OpenReference(reference, key, row);
  }
}

int32_t DetailGridEvents::LockOf(const std::string& key, int32_t row) {
  LineEntry& entry = c_.commit.entry();
  const int index = CellLocks::IndexOf(key);
  // The 区 cell of the shared layouts takes nothing on this screen: passed over.
  if (index < 0)
    return key == "MASTER" || key == "KU" ? CellLocks::kLocked : CellLocks::kStop;
  const ShipmentSlipLine& line = entry.line(row);
  const auto zero = [&](const char* column) {
    return entry.CellMoney(column, row) == com::Currency();
  };
  const CellLocks::Locks locks =
      CellLocks::Compute(c_.lockSettings ? c_.lockSettings() : CellLocks::Settings{},
                         entry.slip().header(), line, zero("SURYO"));
  int32_t lock = locks[static_cast<size_t>(index)];
  const int16_t kind = line.NSykdMkbn;
  // The cells whose value follows from others on this line.
  if (key == "HAKOSU" && zero("IRISU"))
    lock = CellLocks::kLocked;
  else if (key == "SURYO" && (kind == 0 || kind == 4) && !zero("HAKOSU") &&
           line.NSykdHanExphID == 0)
    lock = CellLocks::kLocked;
  else if (key == "URIAGE" && ((kind == 0 && !zero("TANKA")) || (kind == 3 && !zero("SURYO"))))
    lock = CellLocks::kLocked;
  else if (key == "GENKA" && kind == 0 && !(zero("TANKA") && zero("GENTANKA")))
    lock = CellLocks::kLocked;
  else if (key == "BAIKA" && kind == 0 && !zero("BAITANKA"))
    lock = CellLocks::kLocked;
  else if ((key == "ARARI" || key == "RIEKIRITSU") && (kind == 0 || kind == 1) && zero("GENKA"))
    lock = CellLocks::kLocked;
  return lock;
}

void DetailGridEvents::OnKeyDown(int32_t key, int32_t shiftState, bool* go) {
  LineEntry& entry = c_.commit.entry();
  nuvclient::CNuvTbl2& grid = entry.grid();
  keyStep_ = false;
  int32_t row = -1;
  const std::string column = grid.GetCurCell(&row, nullptr);
  if (row < 0 || row >= ShipmentSlip::kLines || go == nullptr)
    return;
  keyColumn_ = column;
  if (c_.commit.commitNoMove()) {
    keyColumn_.clear();
    c_.commit.ClearCommitNoMove();
  }
  const auto vk = static_cast<uint32_t>(key);
  if (vk == ui::VK_UP || vk == ui::VK_DOWN)
    return;
  const bool shift = (shiftState & 1) != 0;
  const bool leaving = vk == ui::VK_RETURN || vk == ui::VK_TAB;
  backward_ = shift && leaving;
  keyStep_ = leaving;
  // A refused value returns the input to its cell first.
  if (entry.pending())
    return;
  const auto locked = [&](const char* k) { return LockOf(k, row) == CellLocks::kLocked; };
  // Shift+Tab from the grid's first cell goes back into the header.
  if (shift && leaving && row == 0 &&
      (column == "SHUKKA" || (column == "SCODE" && locked("SHUKKA")) ||
       (column == "SOUKO" && locked("SHUKKA") && locked("SCODE")) ||
       (column == "NYUKA" && locked("SHUKKA") && locked("SCODE") && locked("SOUKO")))) {
    *go = false;
    keyStep_ = false;
    if (c_.backToHeader)
      c_.backToHeader();
    return;
  }
  // A goods line is not left forward with a quantity of 0. Right is a key of the cell's editor
  // while the clerk types, so only Enter and Tab, which have taken the typed value, are checked.
  if (!shift && leaving && column == "SURYO" && entry.line(row).NSykdMkbn == 0 &&
      entry.CellMoney("SURYO", row) == com::Currency()) {
    *go = false;
    keyStep_ = false;
    entry.messages().ShowMessage(DetailCellCommit::kZeroQuantity, ui::MB_ICONWARNING);
    grid.SetFocus();
    grid.SetCurCell(0, "SURYO", row);
  }
}

std::vector<std::string_view> DetailGridEvents::Walk(int32_t row) {
  std::vector<std::string_view> walk;
  for (const size_t i : slipkit::GridLayouts::TabOrder(c_.commit.entry().grid(), kWalk, row))
    walk.push_back(kWalk[i]);
  return walk;
}

bool DetailGridEvents::MoveToStop(int32_t row, int from, int step, bool passOver) {
  nuvclient::CNuvTbl2& grid = c_.commit.entry().grid();
  const std::vector<std::string_view> walk = Walk(row);
  for (int i = from; i >= 0 && i < static_cast<int>(walk.size()); i += step) {
    const std::string next(walk[static_cast<size_t>(i)]);
    const int32_t lock = LockOf(next, row);
    if (lock == CellLocks::kLocked || (passOver && lock == CellLocks::kPass))
      continue;
    if (grid.SetCurCell(0, next, row))
      return true;
  }
  return false;
}

void DetailGridEvents::EnterRowStart(int32_t row) {
  nuvclient::CNuvTbl2& grid = c_.commit.entry().grid();
  // Rows of a slip that ships an order line by line start at the instruction.
  const bool orderShipping = c_.lockSettings && c_.lockSettings().orderShipping;
  const char* first = orderShipping ? "SHUKKA" : "SCODE";
  const std::string came = std::exchange(keyColumn_, "MASTER");
  // Forward from the previous row (or by the program): on to the row's first cell; backwards
  // out of it: the previous row's last cell that takes input.
  if (came != first) {
    grid.SetCurCell(0, first, row);
    return;
  }
  BackToPreviousRow(row);
}

void DetailGridEvents::BackToPreviousRow(int32_t row) {
  nuvclient::CNuvTbl2& grid = c_.commit.entry().grid();
  if (row == 0)
    return;
  if (grid.get_TopRow() == row)
    grid.put_TopRow(row - 1);
  MoveToStop(row - 1, static_cast<int>(std::size(kWalk)) - 1, -1, true);
}

void DetailGridEvents::OnBeforeCellMove(int32_t area, const std::string& key, int32_t row,
                                        bool* cancel) {
  // A key's one-cell step is spent on the first move it makes; the moves this handler makes
  // itself are the program's.
  const bool stepping = std::exchange(keyStep_, false);
  if (area != 0 || row < 0 || row >= ShipmentSlip::kLines || cancel == nullptr)
    return;
  LineEntry& entry = c_.commit.entry();
  nuvclient::CNuvTbl2& grid = entry.grid();
  if (entry.pending()) {
    *cancel = true;
    entry.TakeReturn();
    return;
  }
  if (key == "MASTER") {
    *cancel = true;
    EnterRowStart(row);
    return;
  }
  // A line without a product takes its code first.
  if (key != "SCODE" && key != "SHUKKA" && nuvclient::ValueText(entry.Cell("SCODE", row)).empty()) {
    *cancel = true;
    grid.SetCurCell(0, "SCODE", row);
    return;
  }
  const int32_t lock = LockOf(key, row);
  if (lock == CellLocks::kStop || (lock == CellLocks::kPass && !stepping))
    return;
  *cancel = true;
  // Passed over in the direction of the move: back when it goes left on the same row.
  int32_t fromRow = -1;
  const std::string from = grid.GetCurCell(&fromRow, nullptr);
  const std::vector<std::string_view> walk = Walk(row);
  const auto order = [&walk](const std::string& k) {
    return static_cast<int>(std::find(walk.begin(), walk.end(), k) - walk.begin());
  };
  const int start = order(key);
  const int step = (fromRow == row && order(from) > start) || (stepping && backward_) ? -1 : 1;
  if (MoveToStop(row, start + step, step, stepping))
    return;
  if (step > 0 && row + 1 < ShipmentSlip::kLines)
    grid.SetCurCell(0, entry.line(row + 1).NsykdSiji != 0 ? "SHUKKA" : "SCODE", row + 1);
  else if (step < 0)
    BackToPreviousRow(row);
}

void DetailGridEvents::OnCellClick(int32_t, const std::string&, int32_t row) {
  const bool placing = noteMode_;
  // One click places one note, whatever the dialog's answer.
  noteMode_ = false;
  if (placing && row >= 0 && row < ShipmentSlip::kLines)
    EditLineStickyNote(row);
}

void DetailGridEvents::EditLineStickyNote(int32_t row) {
  LineEntry& entry = c_.commit.entry();
  ShipmentSlipLine& line = entry.line(row);
  nuvclient::CNuvFUDlg dialog(line.NSykdFusenFlag != 0 ? 1 : 0);
  dialog.SetFusen(Variant(line.NSykdFusenString.Utf8()));
  const int32_t answer = dialog.ShowDialog(ui::CFont());
  if (answer != nuvclient::CNuvFUDlg::kSet && answer != nuvclient::CNuvFUDlg::kRemoved)
    return;
  const std::string text = nuvclient::ValueText(dialog.GetFusen());
  nuvclient::CNuvTbl2& grid = entry.grid();
  if (answer == nuvclient::CNuvFUDlg::kSet) {
    line.NSykdFusenFlag = 1;
    grid.SetCellValue(0, "FUSEN", row, slipkit::StickyNoteTips::MarkIcon());
  } else {
    line.NSykdFusenFlag = 0;
    grid.SetCellValue(0, "FUSEN", row, Variant(""));
  }
  line.NSykdFusenString.AssignUtf8(text);
  grid.Redraw();
  grid.SetFocus();
  // A registered slip's note is stored at once; the line keeps it whatever the server says.
  if (!(c_.storedSlip && c_.storedSlip()) || !entry.slip().IsLineUsed(row))
    return;
  try {
    fronts::UpdateStickyNote(entry.slip().header().NSykhID, static_cast<int16_t>(row),
                             line.NSykdFusenFlag, line.NSykdFusenString.Utf8());
  } catch (const com::ComError&) {
    entry.messages().ShowMessage(kNoteNotStored, ui::MB_OK | ui::MB_ICONEXCLAMATION);
    grid.SetFocus();
  }
}

}  // namespace j9460
