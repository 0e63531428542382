// The condition blocks that recur, with the same fields and the same SQL, in the processing
// selections. Each block reads its fields in the order given, only as far as it gets (a field
// behind a flag that is off may be absent), and appends after the connector it names. A
// connector 3 ("WHERE ") is written whatever the WHERE flag says and leaves it alone; a
// connector 5 writes "WHERE " the first time and "AND " after that. A condition that comes out
// empty appends nothing, not even its connector.
//
//   field                                 read as  block
//   sh_proceedsstart, sh_proceedsend      number   AddSlipDateRange (default fields)
//   sh_denpstart, sh_denpend              number   AddSlipNumberRange
//   sh_inputdateflg; sh_startdate, _end   number   AddInputDateRange (dates only under flag 1)
//   sh_inputdispselect; sh_selectuser     num/text AddInputUserCondition (user only under flag 1)
//   sh_approvaltype                       number   AddApprovalStateCondition (1 approved, 2 not)
//   sh_notrequired, sh_required,          number   AddRequestStateCondition (states 0, 1, 2, 4
//   sh_updateafterrequest, sh_notrequest,            and 3)
//   sh_deleteafterrequest
//   sh_hoho0, sh_hoho1, sh_hoho2          number   AddPaymentMethodCondition (kinds 10, 30)
//   sh_proceedsflg2; sh_proceedsstart2,   number   AddArrivalDateCondition (kind 50)
//   sh_proceedsend2
//   sh_dispmode                           number   AppendDisplayOrder (0 date, 1 number, 2 input)
//
// Only the value 1 switches a flag on; any other number, or a field of another type, leaves it
// off. Out-of-set values are no error: they add nothing.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "querygen/builder/ArchiveUnion.h"
#include "querygen/builder/BuilderFwd.h"
#include "querygen/builder/QueryCodes.h"

namespace qproc {

using qgen::WrapArchiveUnion;

using qgen::ConditionReader;
using qgen::CQCraftman;

// Reads the end date of the selection's slip date range and makes it the reference date of the
// master joins built afterwards. An end date of 0 leaves the range open above; the masters are
// then met at each slip's own date (slipDateColumn, such as "NDFH.NDfhYmd1"), since no master
// row is valid at the date 0 and the selection would otherwise return nothing.
void ApplyReferenceDate(CQCraftman& q, const ConditionReader& condition, std::string_view endField,
                        std::string_view slipDateColumn);
// The reference date as a join writes it: the date in decimal, or for 0 the slip date column.
std::string ReferenceDateText(int32_t date, std::string_view slipDateColumn);

// "( kindColumn = kind ) " after the connector.
void AddSlipKindMatch(CQCraftman& q, int32_t connector, std::string_view kindColumn, int16_t kind);

// The request state: with the kind gate on and a kind other than 10, 20, 50, 60 only
// "( <alias.>NDfhConditionClass IN ( 0, 1 ) ) " and no field read; otherwise the states the
// five fields switch on. An empty alias leaves the columns unqualified.
void AddRequestStateCondition(CQCraftman& q, const ConditionReader& condition, int32_t connector,
                              std::string_view alias, bool kindGate, int16_t kind);

// sh_approvaltype 1: "( column > 0 ) ", 2: "( column = 0 ) ", after the connector.
void AddApprovalStateCondition(CQCraftman& q, const ConditionReader& condition,
                               std::string_view checkDateColumn,
                               int32_t connector = qgen::kConnectorAnd);

// Reads the end field, then the start field; the numeric range of the column (a bound of 0 is an
// open end, the bounds are never swapped).
void AddSlipDateRange(CQCraftman& q, const ConditionReader& condition, int32_t connector,
                      std::string_view column, std::string_view startField = "sh_proceedsstart",
                      std::string_view endField = "sh_proceedsend");
// Reads sh_denpend, then sh_denpstart.
void AddSlipNumberRange(CQCraftman& q, const ConditionReader& condition, std::string_view column,
                        int32_t connector = qgen::kConnectorAnd);
// Reads sh_inputdateflg; under 1 sh_enddate, then sh_startdate.
void AddInputDateRange(CQCraftman& q, const ConditionReader& condition, std::string_view column,
                       int32_t connector = qgen::kConnectorAnd);
// Reads sh_inputdispselect; under 1 sh_selectuser, written as "( column = 'user' ) ".
void AddInputUserCondition(CQCraftman& q, const ConditionReader& condition, std::string_view column,
                           int32_t connector = qgen::kConnectorAnd);

// Sales slips of kinds 10 and 30: the payment methods on NDfhHoho (2 for kind 30 only).
void AddPaymentMethodCondition(CQCraftman& q, const ConditionReader& condition, int16_t kind);
// Sales slips of kind 50: the arrival date conditions on NDfhKijun, NDfhYmd3 and NDfhDenku.
void AddArrivalDateCondition(CQCraftman& q, const ConditionReader& condition, int16_t kind);

// sh_dispmode 0, 1, 2 appends the order of that index; any other value none.
void AppendDisplayOrder(CQCraftman& q, const ConditionReader& condition,
                        const std::array<std::string_view, 3>& orders);

}  // namespace qproc
