// What a caller found of the fields of recordsets (where its columns are, whether they are a
// table's), kept by those fields (Recordset::FieldsKey) for the next recordsets of the same fields
// on the thread: a write road writing one row at a time would otherwise find the same hundred
// fields by name again for every row. A few plans are kept per kind of plan, the latest first;
// each holds the fields it was found on, so a key is never another layout's.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/ado/Recordset.h"

namespace ado {

template <class Plan, size_t kKept = 8>
class FieldsKeyed {
 public:
  // The plan for the fields of `rows` and for `what` and `tag` (what else the plan depends on:
  // an address constant for the process, as a table definition or a field table, and a text),
  // made by `make()` when none is kept, or every time when a recordset gives no key or more than
  // four recordsets are given.
  template <class Make>
  static std::shared_ptr<const Plan> Get(std::initializer_list<const Recordset*> rows,
                                         const void* what, std::string_view tag, Make&& make) {
    // A lookup is made call after call: the keys are held on the stack, not allocated. Plans
    // of more recordsets than fit there (no caller has them) are made every time.
    constexpr size_t kOnStack = 4;
    if (rows.size() > kOnStack)
      return std::make_shared<const Plan>(std::forward<Make>(make)());
    std::array<std::shared_ptr<const void>, kOnStack> keys;
    size_t n = 0;
    for (const Recordset* row : rows) {
      keys[n] = row->FieldsKey();
      if (!keys[n])
        return std::make_shared<const Plan>(std::forward<Make>(make)());
      ++n;
    }
    std::vector<Entry>& kept = Kept();
    for (size_t i = 0; i < kept.size(); ++i) {
      if (kept[i].what == what && kept[i].tag == tag &&
          std::equal(kept[i].keys.begin(), kept[i].keys.end(), keys.begin(), keys.begin() + n)) {
        std::rotate(kept.begin(), kept.begin() + static_cast<std::ptrdiff_t>(i),
                    kept.begin() + static_cast<std::ptrdiff_t>(i) + 1);
        return kept.front().plan;
      }
    }
    auto plan = std::make_shared<const Plan>(std::forward<Make>(make)());
    Keep({std::make_move_iterator(keys.begin()), std::make_move_iterator(keys.begin() + n)}, what,
         tag, plan);
    return plan;
  }

 private:
  struct Entry {
    std::vector<std::shared_ptr<const void>> keys;
    const void* what;
    std::string tag;
    std::shared_ptr<const Plan> plan;
  };
  static std::vector<Entry>& Kept() {
    thread_local std::vector<Entry> kept;
    return kept;
  }
  static void Keep(std::vector<std::shared_ptr<const void>> keys, const void* what,
                   std::string_view tag, const std::shared_ptr<const Plan>& plan) {
    std::vector<Entry>& kept = Kept();
    if (kept.size() >= kKept)
      kept.pop_back();
    kept.insert(kept.begin(), Entry{std::move(keys), what, std::string(tag), plan});
  }
};

// Columns of a constant table (its address is the key: a table for the life of the process) set
// on rows of one layout by their places, found once per layout: a builder sets the same columns
// on row after row. A column the layout lacks is set by name, failing as the recordset fails it.
class PlacedColumns {
 public:
  PlacedColumns(const Recordset& rows, std::span<const std::string_view> columns)
      : columns_(columns),
        places_(FieldsKeyed<std::vector<int32_t>>::Get({&rows}, columns.data(), "placed", [&] {
          std::vector<int32_t> places;
          for (const std::string_view column : columns)
            places.push_back(rows.FieldIndex(column));
          return places;
        })) {}

  // REQUIRES: `row` of the layout the places were found on; `column` < the table's size.
  void Set(Recordset& row, size_t column, const com::Variant& value) const {
    const int32_t place = (*places_)[column];
    if (place < 0)
      row.SetValue(columns_[column], value);
    else
      row.SetValue(place, value);
  }

 private:
  std::span<const std::string_view> columns_;
  std::shared_ptr<const std::vector<int32_t>> places_;
};

}  // namespace ado
