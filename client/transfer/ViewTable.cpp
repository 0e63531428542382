/*
 * Ties each folder and item pair of the index pane to a title and a view class, through one
 * constant table per side. The constructor picks the table by program id, and lookups walk it from
 * the front until folder and item both match. After that only the current row changes; it is kept
 * as an index, with the row count standing for no row. The tables are static, so the pointers
 * handed out stay valid for the whole run.
 */
#include "client/transfer/ViewTable.h"

#include <set>

#include "client/transfer/InHachuView.h"
#include "client/transfer/InJucView.h"
#include "client/transfer/InMitView.h"
#include "client/transfer/InNSykView.h"
#include "client/transfer/InNyukinView.h"
#include "client/transfer/InSiharaiView.h"
#include "client/transfer/InSiireView.h"
#include "client/transfer/InSyukkaView.h"
#include "client/transfer/InUriView.h"
#include "client/transfer/OutHachuView.h"
#include "client/transfer/OutJucView.h"
#include "client/transfer/OutMitView.h"
#include "client/transfer/OutNSykView.h"
#include "client/transfer/OutNyukinView.h"
#include "client/transfer/OutSiharaiView.h"
#include "client/transfer/OutSiireView.h"
#include "client/transfer/OutSyukkaView.h"
#include "client/transfer/OutUriView.h"

namespace transfer {

namespace {

// The rows below store the addresses of these objects. A constexpr table may hold such an address
// only if the object has static storage, so they stay at namespace scope, ahead of the tables.
constexpr ui::ViewClass kInMit = ui::RuntimeClassOf<CInMitView, ui::CView>("CInMitView");
constexpr ui::ViewClass kInJuc = ui::RuntimeClassOf<CInJucView, ui::CView>("CInJucView");
constexpr ui::ViewClass kInNSyk = ui::RuntimeClassOf<CInNSykView, ui::CView>("CInNSykView");
constexpr ui::ViewClass kInUri = ui::RuntimeClassOf<CInUriView, ui::CView>("CInUriView");
constexpr ui::ViewClass kInNyukin = ui::RuntimeClassOf<CInNyukinView, ui::CView>("CInNyukinView");
constexpr ui::ViewClass kOutMit = ui::RuntimeClassOf<COutMitView, ui::CView>("COutMitView");
constexpr ui::ViewClass kOutJuc = ui::RuntimeClassOf<COutJucView, ui::CView>("COutJucView");
constexpr ui::ViewClass kOutNSyk = ui::RuntimeClassOf<COutNSykView, ui::CView>("COutNSykView");
constexpr ui::ViewClass kOutUri = ui::RuntimeClassOf<COutUriView, ui::CView>("COutUriView");
constexpr ui::ViewClass kOutNyukin =
    ui::RuntimeClassOf<COutNyukinView, ui::CView>("COutNyukinView");
constexpr ui::ViewClass kInHachu = ui::RuntimeClassOf<CInHachuView, ui::CView>("CInHachuView");
constexpr ui::ViewClass kInSiire = ui::RuntimeClassOf<CInSiireView, ui::CView>("CInSiireView");
constexpr ui::ViewClass kInSiharai =
    ui::RuntimeClassOf<CInSiharaiView, ui::CView>("CInSiharaiView");
constexpr ui::ViewClass kInSyukka = ui::RuntimeClassOf<CInSyukkaView, ui::CView>("CInSyukkaView");
constexpr ui::ViewClass kOutHachu = ui::RuntimeClassOf<COutHachuView, ui::CView>("COutHachuView");
constexpr ui::ViewClass kOutSiire = ui::RuntimeClassOf<COutSiireView, ui::CView>("COutSiireView");
constexpr ui::ViewClass kOutSiharai =
    ui::RuntimeClassOf<COutSiharaiView, ui::CView>("COutSiharaiView");
constexpr ui::ViewClass kOutSyukka =
    ui::RuntimeClassOf<COutSyukkaView, ui::CView>("COutSyukkaView");

// A title stands under folder 0 and again under folder 1, so only the folder and item pair
// identifies a row. Keep the pairs unique, as a search stops at the first match.
constexpr ViewRow kSalesRows[] = {
    {"見積伝票", 0, 0, &kInMit},      {"受注伝票", 0, 1, &kInJuc},
    {"販売出荷伝票", 0, 2, &kInNSyk}, {"売上伝票", 0, 3, &kInUri},
    {"入金伝票", 0, 4, &kInNyukin},   {"見積伝票", 1, 0, &kOutMit},
    {"受注伝票", 1, 1, &kOutJuc},     {"販売出荷伝票", 1, 2, &kOutNSyk},
    {"売上伝票", 1, 3, &kOutUri},     {"入金伝票", 1, 4, &kOutNyukin},
};

// Folder 0, item 1 is 仕入伝票 here but 受注伝票 on the sales side, so a pair means something only
// together with the program id.
constexpr ViewRow kPurchaseRows[] = {
    {"発注伝票", 0, 0, &kInHachu},    {"仕入伝票", 0, 1, &kInSiire},
    {"支払伝票", 0, 2, &kInSiharai},  {"出荷伝票", 0, 3, &kInSyukka},
    {"発注伝票", 1, 0, &kOutHachu},   {"仕入伝票", 1, 1, &kOutSiire},
    {"支払伝票", 1, 2, &kOutSiharai}, {"出荷伝票", 1, 3, &kOutSyukka},
};

}  // namespace

ViewTable::ViewTable(std::string_view programId) : programId_(programId) {
  if (programId == "JX500")
    rows_ = kSalesRows;
  else if (programId == "PX500")
    rows_ = kPurchaseRows;
  // Must follow the choice of table, since it searches rows_. For any other id the span is empty
  // and current_ becomes 0, which equals the row count and so means no row.
  SelectRow(0, 0);
}

const ViewRow* ViewTable::Find(int32_t folder, int32_t item) const {
  for (const ViewRow& row : rows_) {
    if (row.folder == folder && row.item == item)
      return &row;
  }
  return nullptr;
}

void ViewTable::SelectRow(int32_t folder, int32_t item) {
  const ViewRow* row = Find(folder, item);
  // Find answers a pointer into rows_, so its distance from the start is the index: folder 1, item
  // 0 gives 5 on the sales side and 4 on the purchase side. A pair without a row drops the former
  // selection.
  current_ = row != nullptr ? static_cast<size_t>(row - rows_.data()) : rows_.size();
}

const ui::ViewClass* ViewTable::FindViewClass(int32_t folder, int32_t item) const {
  const ViewRow* row = Find(folder, item);
  return row != nullptr ? row->viewClass : nullptr;
}

const char* ViewTable::FindRowName(int32_t folder, int32_t item) const {
  const ViewRow* row = Find(folder, item);
  return row != nullptr ? row->name : nullptr;
}

int32_t ViewTable::CountItems(int32_t folder) const {
  int32_t count = 0;
  for (const ViewRow& row : rows_)
    count += row.folder == folder ? 1 : 0;
  return count;
}

int32_t ViewTable::CountFolders() const {
  // The set counts a folder once however many rows it has: the ten sales rows make 2, an empty
  // table 0.
  std::set<int32_t> folders;
  for (const ViewRow& row : rows_)
    folders.insert(row.folder);
  return static_cast<int32_t>(folders.size());
}

// Past the last row (no row selected) there is no folder or item.
int32_t ViewTable::CurrentFolder() const {
  return current_ < rows_.size() ? rows_[current_].folder : -1;
}

int32_t ViewTable::CurrentItem() const {
  return current_ < rows_.size() ? rows_[current_].item : -1;
}

}  // namespace transfer
