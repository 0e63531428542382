// The masters the master reader serves, by the kind numbers the screens load (ScreenInterfaces.h):
// for each, its table, the columns a reference window shows and searches, its ids, the fixed
// conditions that pick its rows out of a shared table, and whether its rows have versions by
// date.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/components/query/QuerySource.h"

namespace components {

struct MasterKind {
  int32_t kind = 0;
  std::string_view table;
  std::string_view codeColumn;       // shown first and searched from its start
  std::string_view nameColumn;       // shown and searched anywhere
  std::string_view readingColumn;    // searched anywhere; "" when none
  std::string_view historyIdColumn;  // key kind 1; "" when none
  std::string_view rowIdColumn;      // key kind 3
  bool dated = false;      // versions valid at a date (the reader's reference date applies)
  std::string_view title;  // the reference window's caption
  std::vector<QuerySource::Fixed> fixed;
};

// The kind of that number; null for a kind the reader does not serve.
const MasterKind* FindMasterKind(int32_t kind);

}  // namespace components
