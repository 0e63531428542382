// The master codes of a detail line (project and warehouse cells) taken into the slip, and the
// company's code settings shaping the code fields: the lengths and zero filling of the header's
// codes, the product and project columns, and the extra item columns by their decimals.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "client/slipkit/FormTypes.h"
#include "client/slipkit/SlipPieces.h"
#include "platform/com/Variant.h"

namespace j6360 {

class SalesSlipStore;
struct MasterLists;
class LineArithmetic;
class SlipReferences;
struct CodeFormats;

class MasterCodes {
 public:
  struct Parts : slipkit::SlipPieces<SalesSlipStore> {
    const MasterLists& lists;
    nuvclient::CNuvTbl2& grid;
    LineArithmetic& arithmetic;
    SlipReferences& references;
    CodeFormats& formats;
  };
  // The sales date the form shows.
  std::function<int32_t()> salesDate;

  explicit MasterCodes(const Parts& parts) : p_(parts) {}

  // A project code typed into (or chosen for) cell "PROJECT" of `row`: false when refused (the
  // old code back and the return request set).
  bool EnterProjectCode(int32_t row, const com::Variant& typed, const com::Variant& old);
  // A warehouse code typed into "SOUKO": false when refused (as a project code).
  bool EnterWarehouseCode(int32_t row, const com::Variant& typed, const com::Variant& old);

  // The code settings valid at the sales date into the code formats and the grid's product and
  // project columns; a setting not found leaves what was there.
  void ApplyCodeFormats();
  // The six extra item columns shaped by their items' decimals.
  void ApplyExtraItemFormats();
  // Both, as every road that shows the form afresh runs them.
  void ApplyFormats() {
    ApplyCodeFormats();
    ApplyExtraItemFormats();
  }

 private:
  void RefuseCell(const char* key, int32_t row, const com::Variant& old, int32_t message);
  bool HasColumn(std::string_view key) const;
  // Column `key`'s attribute `attr` for every row, when the layout has the column.
  void SetColumnAttr(std::string_view key, int32_t attr, int32_t value);

  Parts p_;
};

}  // namespace j6360
