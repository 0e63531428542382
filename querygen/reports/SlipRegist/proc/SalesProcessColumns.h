// The sales slip columns that the sales processing selections read, and the heads built on them.
//
// NDfProcessColumns holds 109 columns: 44 of the header NDfh (without NDfhPj1ID: the first project
// is the line's), then 65 of the detail line NDf, unqualified, separated by ", " (two blanks after
// the commas that follow NDfPj1ID, NDfPj2ID and NDfPj3ID). The heads read the header under the
// alias NDFH and the lines under NDF; their two "%s" are the table slots that the archive union
// fills, header first.
#pragma once

#include <string>
#include <string_view>

namespace qproc {

std::string_view NDfProcessColumns();

// The line order columns: the line number, but 10000 minus the tax rate on tax lines (line
// kind 7); and the second character of a two-character tax code, else the empty text.
inline constexpr std::string_view kNDfEdaEx =
    "CASE WHEN NDfMkbn != 7 THEN NDfEda ELSE 10000 - NDfTaxRate END AS NDfEdaEx";
inline constexpr std::string_view kNDfTaxCodeRight =
    "CASE WHEN LEN(NDfTaxCode) = 2 THEN Right(NDfTaxCode,1) ELSE '' END AS NDfTaxCodeRight";

// "SELECT " + columns + " FROM %s NDFH INNER JOIN %s NDF ON  ( NDfhID = NDfNHedID ) ".
std::string_view NDfProcessHead();
// The same with ", " + kNDfEdaEx + ", " + kNDfTaxCodeRight after the columns.
std::string_view NDfProcessHeadWithLineOrder();

}  // namespace qproc
