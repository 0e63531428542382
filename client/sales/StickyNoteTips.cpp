#include "client/sales/StickyNoteTips.h"

#include <optional>
#include <string>

#include "client/sales/J6360Doc.h"

namespace j6360 {

StickyNoteTips::StickyNoteTips(CJ6360Doc& doc, nuvclient::CNuvTbl2& grid)
    : slipkit::StickyNoteTips(grid, CJ6360Doc::kLines,
                              [&doc](int32_t row) -> std::optional<std::string> {
                                const SalesSlipLine& line = *doc.GetRowPtr(row);
                                if (line.NDfFusenFlag == 0)
                                  return std::nullopt;
                                return line.NDfFusenString.Utf8();
                              }) {
  static_assert(kNoRow == CJ6360Doc::kLines);
}

}  // namespace j6360
