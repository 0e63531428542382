// The statement query component (StatementQueryComponent): the rows the statement server makes
// billing statements (customers, side 2) and payment statements (suppliers, side 0) from. It
// answers with the rows the query generator's statement head and line-sums texts describe
// (NUVODA.NUVORequest, SetMirrorHeadCondition and SetMirrorDitlCondition), computed over the
// current and the archived slips with bound values only: nothing of the condition becomes SQL.
//
// A billing party is a party (customer NTmsm, supplier NRmsm) whose billing link (…OcdOldID)
// names itself; a party's slips (NDfhLink1OldID) are billed to the billing party its version valid
// at sh_stddate links to. Trade slips are sales 50 / purchases 10, dated by NDfhYmd2; money slips
// are receipts 60 / payments 20, dated by NDfhYmd1. Only slips and lines of condition class 1
// count.
//
// The condition row (layout "sh_dkbn") is read as the query generator reads conditions: a number
// only from a 2- or 4-byte integer, a text only from a text, anything else 0 or "". Fields:
// sh_dkbn (2: customers, any other value suppliers), sh_stddate, sh_requestday (the closing day,
// always compared), sh_contangodate (the carry-over date), sh_startdate, sh_enddate,
// sh_enddateex, sh_ocdoldid (one billing party; when 0 the code range sh_requestcode_from ..
// sh_requestcode_to, trimmed, a blank end open), and for customers sh_paper_type (when not 0, the
// party's statement form NTmsmSYosi must be sh_paper_no). A missing field fails the call.
#pragma once

#include <cstdint>
#include <string>

#include "platform/ado/Recordset.h"
#include "platform/com/Unknown.h"

namespace components {

using com::HRESULT;

class IStatementQuery : public com::IDispatch {
 public:
  static constexpr com::IID kIid = com::MakeGuid("{0A3449FF-DDD2-4D69-904B-650AAB759763}");

  // Kind 0: one row per billing party valid at sh_stddate that the condition chooses and that
  // has a member valid at sh_enddate, by code: MasterID, MasterOldID, MasterCode, MasterKeisyo,
  // MasterMkbn, MasterKancyo, MasterSmb, MasterHasu, MasterTax, MasterKai1, MasterKaik,
  // MasterKai2, MasterKaib, MasterKaih, MasterSJisya (suppliers: 0 for Mkbn, Kancyo and SJisya),
  // NZanZan1 and NZanZan2 (the members' balances on the carry-over date), and the money sums of
  // its members' slips dated after the carry-over date up to sh_enddateex:
  //   tbl_seikin00  trade slips of class 0 or 7 dated before the start: amount + tax
  //   tbl_seikin01  trade slips of class 0 or 7 sold (NDfhYmd1) up to the carry-over date
  //   tbl_seikin0   money slips dated before the start: amount
  //   tbl_seikin1   money slips of the period: amount
  //   tbl_seikin2   trade slips of class 0 of the period: amount + tax
  //   tbl_seikin3   money slips dated after the end: amount
  //   tbl_seikin4   trade slips of class 0 or 7 dated after the end: amount + tax
  //   tbl_uchi      trade slips of class 0 of the period: included tax (NDfhKingaku3)
  //   tbl_den       trade slips of class 0 of the period: their number (a 4-byte integer)
  // Kind 1: the tax rows of the period's lines (trade slips of class 0, money slips) of the
  // parties billed to the chosen billing parties: one row per slip kind NDfhDkbn, Type (trade:
  // the line's rate NDfTaxRate; money: the line kind NDfKu as money), TaxCodeKbn (trade: the
  // last character of NDfTaxCode; money: "0") and account kind NDfhKamoku, separately for the
  // current and the archived slips, with the sums NDfKingaku (trade: the tax of the exclusive
  // tax lines; money: the line amounts), NDfHasu and NDfUchizeiHasu (the fractions of exclusive
  // and inclusive tax lines of slips whose NDfhTax is not 3), NDfUchizei (the included tax of the
  // inclusive tax lines) and NDfZeinuki (trade lines without tax: amount less included tax, but
  // not of kind 4; tax lines: less NDfBaitan); ordered by NDfhDkbn, Type and NDfhKamoku, then
  // TaxCodeKbn, current before archived.
  // The cursor numbers are accepted and change nothing. E_INVALIDARG for another kind, E_POINTER
  // for a null condition; the condition row's and the database's errors with their codes.
  virtual HRESULT OpenStatementRows(const std::string& userContext, int32_t kind,
                                    ado::Recordset* condition, int32_t cursorLocation,
                                    int32_t cursorType, int32_t lockType,
                                    ado::RecordsetPtr& rows) = 0;
};

}  // namespace components
