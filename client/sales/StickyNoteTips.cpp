/*
 * Hands the kit's tips a callback that reads the document's lines; it keeps a reference, so the
 * document must outlive these tips.
 */
#include "client/sales/StickyNoteTips.h"

#include <optional>
#include <string>

#include "client/sales/J6360Doc.h"

namespace j6360 {

StickyNoteTips::StickyNoteTips(CJ6360Doc& doc, nuvclient::CNuvTbl2& grid)
    : slipkit::StickyNoteTips(grid, [&doc](int32_t row) -> std::optional<std::string> {
        // The row range is tested first because GetRowPtr's result is dereferenced unchecked.
        if (row < 0 || row >= CJ6360Doc::kLines || doc.GetRowPtr(row)->NDfFusenFlag == 0)
          return std::nullopt;
        return doc.GetRowPtr(row)->NDfFusenString.Utf8();
      }) {}

}  // namespace j6360
