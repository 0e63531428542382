// The shape of a query text: its tokens with every quoted literal written '?', every number 9,
// each bracketed comparison of a name with a value, ( HEAD.NDfhDkbn = 9 ), written (C) and a run
// of them joined by AND written once, and each list of values after IN written (9). Two texts of
// one shape differ only in values and in how many plain conditions they hold, which tells the
// parser nothing new, so the grid hands it one text of each shape.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace qgen_grid {

std::string TextShape(std::string_view text);

// The text's tokens with every literal written '?' and every number 9 and nothing else folded:
// two texts of one name shape name the same tables, aliases and columns in the same places.
std::string NameShape(std::string_view text);

// The names a text holds, each once, in order: its words other than the keywords of TextShape
// (tables, aliases, alias.column, functions, the other keywords).
std::vector<std::string_view> NameTokens(std::string_view text);

// A refusal's description with its numbers written 9, to count refusals by reason.
std::string ReasonShape(std::string_view description);

}  // namespace qgen_grid
