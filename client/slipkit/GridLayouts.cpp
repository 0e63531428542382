/*
 * Chooses, loads and adjusts the detail grid's layouts through cell attributes. LayoutName gives
 * the name that Load takes, and Load comes before the other calls, because they read and change
 * the attributes of the layout in the grid. The style changes read the present style, alter one
 * bit and write the whole back. Nothing is stored here: all state is in the grid.
 */
#include "client/slipkit/GridLayouts.h"

#include <algorithm>
#include <climits>
#include <numeric>

#include "client/common/NuvTbl2.h"
#include "platform/com/Text.h"
#include "platform/ui/controls/GridLayout.h"
#include "platform/ui/controls/GridStyles.h"

namespace slipkit {

// The project flag matters only for three lines: (3, true, false) gives "IDR_TABLE3E" and (3,
// true, true) "IDR_TABLE3PE", while 2 has no project variant and 4 or 5 gives a "P" name either
// way.
std::string_view GridLayouts::LayoutName(int16_t lines, bool wide, bool project1) {
  if (lines == 2)
    return wide ? "IDR_TABLE2E" : "IDR_TABLE2";
  if (lines == 3) {
    if (project1)
      return wide ? "IDR_TABLE3PE" : "IDR_TABLE3P";
    return wide ? "IDR_TABLE3E" : "IDR_TABLE3";
  }
  return wide ? "IDR_TABLE4PE" : "IDR_TABLE4P";
}

bool GridLayouts::Load(nuvclient::CNuvTbl2& grid, const ui::ResourceModule& module,
                       std::string_view name, const std::u16string& projectCaption,
                       const std::array<std::u16string, 6>* itemNames) {
  if (!grid.LoadTable(&module, name))
    return false;
  // The two-line layout has no project cell.
  if (!projectCaption.empty() && name != "IDR_TABLE2" && name != "IDR_TABLE2E")
    grid.SetCellAttr(1, "H_PROJECT", ui::kAttrFixedText, -1,
                     com::Variant(com::text::FromUtf16(projectCaption)));
  // Without item names the six heads keep the captions the layout was loaded with.
  if (itemNames != nullptr) {
    static constexpr const char* kHeads[6] = {"H_SITEM1", "H_SITEM2", "H_SITEM3",
                                              "H_UITEM1", "H_UITEM2", "H_UITEM3"};
    for (size_t i = 0; i < 6; ++i)
      grid.SetCellAttr(1, kHeads[i], ui::kAttrFixedText, -1,
                       com::Variant(com::text::FromUtf16((*itemNames)[i])));
  }
  return true;
}

void GridLayouts::ShowColumnValues(nuvclient::CNuvTbl2& grid,
                                   std::initializer_list<const char*> keys, bool shown) {
  for (const char* key : keys) {
    const com::Variant style = grid.GetCellAttr(0, key, ui::kAttrStyle, -1);
    // A style that is not a 32-bit integer, such as an empty one, counts as no bits set.
    const uint32_t current = style.vt() == com::VT_I4 ? static_cast<uint32_t>(style.ToI4()) : 0;
    // Clearing or setting the single bit makes repeated calls harmless: showing a column already
    // shown writes the same style again.
    const uint32_t next = shown ? current & ~ui::CS_NOSHOW : current | ui::CS_NOSHOW;
    grid.SetCellAttr(0, key, ui::kAttrStyle, -1, com::Variant(static_cast<int32_t>(next)));
  }
  grid.Redraw();
}

void GridLayouts::MakeCellsEditable(nuvclient::CNuvTbl2& grid,
                                    std::initializer_list<const char*> keys, int32_t row) {
  for (const char* key : keys) {
    const com::Variant style = grid.GetCellAttr(0, key, ui::kAttrStyle, row);
    const uint32_t current = style.vt() == com::VT_I4 ? static_cast<uint32_t>(style.ToI4()) : 0;
    grid.SetCellAttr(0, key, ui::kAttrStyle, row,
                     com::Variant(static_cast<int32_t>(current | ui::CS_EDITABLE)));
  }
  grid.Redraw();
}

std::vector<size_t> GridLayouts::TabOrder(const nuvclient::CNuvTbl2& grid,
                                          std::span<const std::string_view> keys, int32_t row) {
  std::vector<int32_t> places;
  places.reserve(keys.size());
  for (const std::string_view key : keys) {
    const com::Variant order = grid.GetCellAttr(0, key, ui::kAttrTabOrder, row);
    const int32_t place = order.IsEmpty() ? 0 : order.ToI4();
    // An empty, zero or negative tab order becomes the largest integer, which sorts the cell
    // behind those that have a place.
    places.push_back(place > 0 ? place : INT_MAX);
  }
  std::vector<size_t> walk(keys.size());
  std::iota(walk.begin(), walk.end(), size_t{0});
  // The sort moves positions, not keys, and its stability keeps equal places in the order of the
  // keys. Orders 3, none and 1 become places 3, INT_MAX and 1, and the walk is 2, 0, 1.
  std::stable_sort(walk.begin(), walk.end(),
                   [&places](size_t a, size_t b) { return places[a] < places[b]; });
  return walk;
}

}  // namespace slipkit
