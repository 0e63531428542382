// CNZmsQCraftman: the builder of the stock reports (ranking, summary, stocktaking). It knows the
// stock tables and writes, at the end of the text, the sub-selects those reports are made of:
//
//   stock sub-select    NZms NZMS_BASE, one row per product and warehouse, with the figures of its
//                       warehouse-level valuation row (NZkkn NZKKN_BASE_1, NZkknDkbn 1), the
//                       computed quantity Suryo, the warehouse NEMS_BASE_SOKO and the supplier
//                       NRMSM_BASE valid at the reference date, and optionally the undelivered
//                       sales quantity (NDF_MITYAKU) and a filter on the figures
//   product sub-select  NSmsm NSMSM_BASE with its product-level valuation row (NZKKN_BASE_0,
//                       NZkknDkbn 0), its classes NEMS_BASE_SKBN1 to 3 and the unit price Tanka
//                       of its valuation kind
//   amount expression   quantity times unit price, its magnitude rounded by the company's
//                       rounding kind and its sign put back, as MONEY
//
// The callers name the two sub-selects NZMS and NSMSM; the key columns of a QueryKeyKind refer to
// those outer names, the key ranges to the base aliases inside the sub-selects:
//
//   kind   key               code column / id column                 range column (list)
//   11-13  product class n   NSMSM.NSmsmNEmsSnCode / …SnOldID        NEMS_BASE_SKBNn.NEmsCode (p)
//   15     warehouse         NZMS.NZmsNEmsSoCode / …SoOldID          NEMS_BASE_SOKO.NEmsCode (s)
//   16     supplier          NZMS.NZmsNRmsmRcd / NZMS.NZmsNRmsmOldID NRMSM_BASE.NRmsmRcd (s)
//   20     product           NSMSM.NSmsmScd / NSMSM.NSmsmOldID       NSMSM_BASE.NSmsmScd (p)
//   21     none              NULL / NULL                             none
//   -1     storage location  none                                    NZMS_BASE.NZmsLocno (s)
// (p: the product-side list, s: the stock-side list)
//
// Dated joins use the reference date (SetStdDate), which must be set before the first one.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "querygen/builder/ConditionReader.h"
#include "querygen/builder/QCraftman.h"

namespace qgen {

namespace key {
// The storage location of a stock row: a range key of the stock reports only.
constexpr int16_t kStorageLocation = -1;

// The three free key ranges of the stock reports' condition rows: the field of the key kind and
// the range's two text fields.
struct RangeFields {
  std::string_view kind;
  std::string_view from;
  std::string_view to;
};
inline constexpr RangeFields kRangeFields[] = {
    {"sh_koumoku1_type", "sh_hani1from_type", "sh_hani1to_type"},
    {"sh_koumoku2_type", "sh_hani2from_type", "sh_hani2to_type"},
    {"sh_koumoku3_type", "sh_hani3from_type", "sh_hani3to_type"},
};
}  // namespace key

class CNZmsQCraftman : public CQCraftman {
 public:
  CNZmsQCraftman();
  ~CNZmsQCraftman() override;

  // The stock sub-select. totals not 0 adds the provisional and in-transit quantities to Suryo
  // and, with undelivered not 0, the column NZkknMityaku and its join (sales after closingDate up
  // to the reference date). productSelection 1 to 3 keeps stock rows without a valuation row
  // (outer join), any other value only those with one. Ends with AddStockFilter.
  void AddStockSelect(int32_t totals, int16_t productSelection, int16_t keyKind,
                      int32_t undelivered, int32_t closingDate);
  // LEFT OUTER JOIN of the undelivered sales quantities NDF_MITYAKU (current and archived sales
  // slips) onto NZMS_BASE.
  void AddUndeliveredJoin(int32_t closingDate);
  // The filter on the stock figures that the key kind and product selection call for, opening the
  // WHERE clause; nothing when none applies.
  void AddStockFilter(int16_t productSelection, int16_t keyKind);
  // The product sub-select; it ends with its own WHERE, so callers continue it with "AND ".
  // productSelection 1 keeps products without a product-level valuation row.
  void AddProductSelect(int16_t productSelection);
  // ") NZMS INNER JOIN ( ", the product sub-select continued by the product-side ranges
  // `productSide`, and its join onto the stock rows NZMS, the product valid at `date` by both its
  // windows.
  void AddProductJoin(int16_t productSelection, std::string_view productSide, int32_t date);
  // "CONVERT( MONEY, <rounded |quantity * Tanka|>* SIGN( quantity * Tanka ) )", the quantity
  // (Suryo, or NZkknMityaku when undelivered is not 0) of `alias`, the unit price of
  // `secondAlias` (empty: `alias`). Throws E_INVALIDARG for a rounding kind other than 0 (down),
  // 1 (up) and 2 (nearest): the expression would have no magnitude and no report could run it.
  void AddAmountExpression(int16_t rounding, std::string_view alias,
                           std::string_view secondAlias = {}, int32_t undelivered = 0);

  // The code or id column of the kind held in the field (table above). Throws E_INVALIDARG for a
  // kind without one; a missing field throws the recordset's error.
  static std::string GetKeyCodeColumn(const ConditionReader& condition, std::string_view field);
  static std::string GetKeyIdColumn(const ConditionReader& condition, std::string_view field);
  // The same by kind.
  static std::string KeyCodeColumnOf(int16_t keyKind);
  static std::string KeyIdColumnOf(int16_t keyKind);
  // The range column of a kind (table above), or the empty text.
  static std::string KeyRangeColumnOf(int16_t keyKind);

  // Reads the kind, to and from fields and adds their range to the list of the kind.
  static void AddKeyRangeCondition(std::string& productSide, std::string& stockSide,
                                   const ConditionReader& condition, std::string_view kindField,
                                   std::string_view fromField, std::string_view toField);
  // The report's key ranges 1, 2 and 3 (sh_koumokuN_type, sh_haniNfrom_type, sh_haniNto_type), in
  // this order, through AddKeyRangeCondition.
  static void AddKeyRangeConditions(std::string& productSide, std::string& stockSide,
                                    const ConditionReader& condition);
  // The text range on the column (both bounds normalised in place), added to the product-side
  // list for kinds 11 to 13 and 20 and to the stock-side list for 15, 16 and -1, after "AND " when
  // the list already holds a condition; dropped for every other kind or when it is open.
  static void AddKeyRange(std::string& productSide, std::string& stockSide, int16_t keyKind,
                          std::string_view column, std::string& from, std::string& to);
};

}  // namespace qgen
