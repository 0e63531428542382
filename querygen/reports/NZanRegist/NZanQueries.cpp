/*
 * Builds the two statements of the balance run: the delete for one side, and the list of party
 * masters with their balances. The list has one shape for customers and suppliers, with the same
 * four result columns; the side only switches table, column and balance names.
 */
#include "querygen/reports/NZanRegist/NZanQueries.h"

#include <string_view>

#include "querygen/builder/BuilderError.h"
#include "querygen/builder/ConditionReader.h"
#include "querygen/builder/QCraftman.h"

namespace qgen {

std::string MakeNZanRemoveStatement(int16_t side) {
  CQCraftman q;
  q.AddConditionFormat(kConnectorNone, "DELETE NZan WHERE ( NZanDkbn = %d ) ", int32_t{side});
  return q.GetText();
}

std::string MakeNZanProcessingQuery(const ConditionReader& condition) {
  const auto dkbn = condition.ReadConditionLowShort("sh_dkbn");
  CQCraftman q;
  // Past this check, whatever is not 2 can be treated as a supplier side.
  if (dkbn != 0 && dkbn != 1 && dkbn != 2) {
    ThrowInvalidArgument(CQCraftman::Format(
        "sh_dkbn %d is none of 0 and 1 (suppliers' accounts) and 2 (customers)", int32_t{dkbn}));
  }
  const bool customers = dkbn == 2;
  if (customers) {
    q.Append(
        "SELECT NTMSM_BASE.NTmsmTcdID AS MstID, NTMSM_BASE.NTmsmOldID AS MstOldID, "
        "NTMSM_BASE.NTmsmTcd AS MstCode, ISNULL(NZAN_BASE.NZanZan1, 0) AS Zandaka FROM NTmsm "
        "NTMSM_BASE LEFT OUTER JOIN NZan NZAN_BASE ON (NTMSM_BASE.NTmsmOldID = "
        "NZAN_BASE.NZanMstOldID) ");
  } else {
    // The placeholder takes a column name, chosen from two literals: side 1 reads NZanZan2, side 0
    // NZanZan1.
    q.AddConditionFormat(
        kConnectorNone,
        "SELECT NRMSM_BASE.NRmsmRcdID AS MstID, NRMSM_BASE.NRmsmOldID AS MstOldID, "
        "NRMSM_BASE.NRmsmRcd AS MstCode, ISNULL(NZAN_BASE.%s, 0) AS Zandaka FROM NRmsm "
        "NRMSM_BASE LEFT OUTER JOIN NZan NZAN_BASE ON (NRMSM_BASE.NRmsmOldID = "
        "NZAN_BASE.NZanMstOldID) ",
        std::string_view(dkbn == 1 ? "NZanZan2" : "NZanZan1"));
  }
  // Opens with AND because the text so far ends inside the ON clause. A WHERE here would drop the
  // parties without a balance row.
  q.AddShortCompare(kConnectorAnd, kOpEqual, "NZAN_BASE.NZanDkbn", customers ? 2 : 0);
  q.AddCompare(kConnectorAnd, kOpEqual, "NZAN_BASE.NZanDate",
               condition.ReadConditionNumber("sh_contangodate"));
  q.AddCompare(kConnectorAnd, kOpLessEqual,
               customers ? "NTMSM_BASE.NTmsmStartDate" : "NRMSM_BASE.NRmsmStartDate",
               condition.ReadConditionNumber("sh_stddate"));
  // The end date is exclusive: a version ending 20240401 no longer matches sh_stddate 20240401,
  // and its Zandaka is 0.
  q.AddCompare(kConnectorAnd, kOpGreater,
               customers ? "NTMSM_BASE.NTmsmEndDate" : "NRMSM_BASE.NRmsmEndDate",
               condition.ReadConditionNumber("sh_stddate"));
  auto [from, to] = condition.ReadConditionTextRange("sh_codefrom", "sh_codeto");
  q.AddTextRange(kConnectorAnd, customers ? "NTMSM_BASE.NTmsmTcd" : "NRMSM_BASE.NRmsmRcd", from,
                 to);
  return q.GetText();
}

}  // namespace qgen
