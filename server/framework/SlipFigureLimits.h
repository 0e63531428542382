// The figures a client's slip may carry, as the entry screens take them. A figure beyond them
// has no place in the books (the totals it adds to, the amount of a line priced from it), so the
// slip servers refuse it before anything is read or written, with the text the screens show for
// it:
//
//   figure                                       in magnitude below            message
//   amount of a line (amount, gross profit,     10,000,000,000 (ten digits)   1802
//     tax, remainder, amount in transit)
//   cost of a line                              10,000,000,000                1803
//   retail amount of a line                     10,000,000,000                1804
//   slip total (the header's amounts)           10,000,000,000                1805
//   quantity, by its decimals 0 1 2 3           10,000,000  1,000,000         1801
//                                               100,000  10,000
//   unit price (sales, cost, retail), by its    1,000,000,000  10,000,000     1802 (1803 a cost
//     decimals 0 1 2                            1,000,000                     price, 1804 retail)
//
// The screens hold the same limits (and give a unit price of one decimal 10,000,000, not
// 100,000,000). Decimals outside the tables, which no screen sends, bound a quantity as 0
// decimals do and a unit price as an amount; so does a line that is no goods line (its kind not
// 0), whose prices the price rates take up to ten digits. A list price (…Hyo, …Hyo2) is a unit
// price of the line. A tax rate is a fraction of 1, at least 0 and below 1 (0.1 for 10 %): the
// tax inside an amount divides by 1 + rate, and the screens show it in whole percent; the
// catalogue has no text of its own for one outside, so it is refused with the text of a figure
// beyond the range (com::Currency::kOverflowText). Extension figures (…Money1 to 5, set items)
// are no amounts: only their column's range bounds them.
//
// Money is kept in whole yen: an amount, cost, retail amount or slip total with a fraction of a
// yen would add up to no figure a statement or an account shows, and the screens hold no such
// figure (a slip read from a file rounds it on the way in). It is refused with the text
// kNotWholeText. A line's tax fraction (…Hasu) is the part of its tax below the yen, kept to be
// rounded with the slip's others: bounded as an amount, it may hold a fraction.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace ado {
class Recordset;
}

namespace framework {

enum class FigureKind {
  kAmount,
  kFraction,  // a tax fraction: bounded as an amount, not whole
  kNotWhole,  // what FigureBeyondLimit answers for money not in whole yen (no column's kind)
  kCost,
  kRetail,
  kTotal,
  kQuantity,
  kUnitPrice,
  kCostPrice,
  kRetailPrice,
  kTaxRate,
};

struct SlipFigure {
  std::string_view column;
  FigureKind kind;
};

// The figures of one table of a slip, and the columns of a line that say how they are bounded
// ("" on a header, or where the table has none).
struct SlipFigures {
  std::span<const SlipFigure> figures;
  std::string_view lineKind = {};
  std::string_view quantityDigits = {};
  std::string_view priceDigits = {};
};

// The kind of the first figure of `row`'s current row beyond its limit (kNotWhole for money with
// a fraction of a yen); nullopt when every one is within. A column the row lacks, or NULL there, is
// not looked at; a value that is no amount of money at all counts as beyond.
std::optional<FigureKind> FigureBeyondLimit(const ado::Recordset& row, const SlipFigures& figures);

// The first figure beyond its limit on any row of `rows` (left on its first row).
std::optional<FigureKind> FigureBeyondLimitOnAnyRow(ado::Recordset& rows,
                                                    const SlipFigures& figures);

inline constexpr std::string_view kNotWholeText = "金額に円未満の端数は指定できません。";

// The text a figure of `kind` beyond its limit is refused with.
std::string FigureRefusalText(FigureKind kind);

// The figures of a sales-side slip (NDfh and NDf, every kind the sales slip server registers):
// that server holds a client's slip against them, the monthly totals server a slip it is given.
const SlipFigures& SalesHeaderFigures();
const SlipFigures& SalesLineFigures();

// A figure of a client's slip beyond its limit: on the header or on a line, and the text to refuse
// it with (the message's above).
struct FigureBeyond {
  bool onHeader = false;
  std::string text;
};

// The first figure beyond its limit on the current row of `header`, then on the rows of `lines`
// (left on its first row); nullopt when every figure is within.
std::optional<FigureBeyond> FindFigureBeyond(const ado::Recordset& header,
                                             const SlipFigures& headerFigures,
                                             ado::Recordset& lines, const SlipFigures& lineFigures);

}  // namespace framework
