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
  // rate class of NDfTaxCode in the company's tax code master, nuvtools::TaxRateClass, which is
  // the code's last character for a code the master does not class; money: "0") and account kind
  // NDfhKamoku, separately for the current and the archived slips, with the sums NDfKingaku
  // (trade: the tax of the exclusive tax lines; money: the line amounts), NDfHasu and
  // NDfUchizeiHasu (the fractions of exclusive and inclusive tax lines of slips whose NDfhTax is
  // not 3), NDfUchizei (the included tax of the inclusive tax lines) and NDfZeinuki (trade lines
  // without tax: amount less included tax, but not of kind 4; tax lines: less NDfBaitan); ordered
  // by NDfhDkbn, Type and NDfhKamoku, then TaxCodeKbn, current before archived.
  // The cursor numbers are accepted and change nothing. E_INVALIDARG for another kind, E_POINTER
  // for a null condition; the condition row's and the database's errors with their codes.
  virtual HRESULT OpenStatementRows(const std::string& userContext, int32_t kind,
                                    ado::Recordset* condition, int32_t cursorLocation,
                                    int32_t cursorType, int32_t lockType,
                                    ado::RecordsetPtr& rows) = 0;

  // The slip rows the chosen billing parties' statements list, as the query generator's statement
  // lines text describes them (NUVODA.NUVORequest, SetDitlCondition): one row per line of
  // condition class 1 of a header of condition class 1, current and archived, of the trade
  // slips of class 0 dated (NDfhYmd2) in the period and, when sh_nkn is 1, of the money slips
  // dated (NDfhYmd1) in it, whose party and billing party are valid at sh_stddate. Columns:
  // MasterID, MasterOldID, MasterCode (the slip's party), MasterOcdID, MasterOcdOldID,
  // MasterOcdCode (its billing party), the keys NDfKey1 (the slip's date: NDfhYmd2 of a trade,
  // NDfhYmd1 of a money slip), NDfKey2 (NDfhDkbn, 2-byte), NDfKey3 (NDfhDenno), NDfKey4
  // (NDfhYmd1), NDfKey5 (a trade line's NDfEda; a money line's NDfKu with 7 as 9, 8 and 9 as 2,
  // 10 as 7, 11 as 8), then the header and line columns the statement lines read, NDfNSmsmCode
  // the product's code at sh_stddate (" " without one). Ordered by MasterOcdCode, then for
  // sh_order 0 by MasterCode, NDfKey1 … NDfKey4, NDfhOldID, NDfKey5, for any other sh_order by
  // NDfKey1, NDfKey2, NDfKey3, MasterCode, NDfKey4, NDfhOldID, NDfKey5; current before archived
  // and by NDfID where all these agree, so the rows of a slip are adjacent. The condition fields
  // are read as OpenStatementRows reads them (sh_nkn, sh_order too); the cursor numbers change
  // nothing. E_POINTER for a null condition.
  virtual HRESULT OpenSlipRows(const std::string& userContext, ado::Recordset* condition,
                               int32_t cursorLocation, int32_t cursorType, int32_t lockType,
                               ado::RecordsetPtr& rows) = 0;
};

// The statement writer (StatementWriterComponent): stores the statements the statement server
// registers (tables NSst and NSstRate), inside the caller's transaction.
//
// A stored statement is one NSst row per kind (NSstDkbn: 2 billing, 0 payment), party
// (NSstMstOldID) and period end (NSstTo), with the statement's summary and rate group 0, and its
// rate rows in NSstRate. Registering a statement again replaces the row and its rate rows.
class IStatementWriter : public com::IDispatch {
 public:
  static constexpr com::IID kIid = com::MakeGuid("{DF39AB79-6BE0-4F97-899C-EB1D6648F959}");

  // Stores one statement: `statement` holds one summary row (layout "NSstNMstID": the party as
  // NSstNMstOldID, the amounts, rate group 0), `rates` its rate rows (the same row, then one per
  // further rate group), each of the same party. The row keeps kind, the period (start, end),
  // the closing day, `printed` as NSstHakko (-1 printed, 0 not), the collection method NSstKai
  // (NSstKai1) and date NSstKaibi (NSstKai2 months after the period end's month, on day NSstKaib;
  // a day of 0 or past the month's end is its last day), and `user` as NSstInputUserID.
  // `keitai`, the computer name, the program, the vendor type and the identity are accepted and
  // not kept. E_INVALIDARG for a kind other than 0 and 2, a statement set without exactly one
  // row, rate rows of another party or none; E_ACCESSDENIED for a `user` that is not the account
  // of the call's caller (the process's account outside a call); E_POINTER for a null set.
  virtual HRESULT Execute(int16_t kind, int16_t keitai, int16_t printed, int16_t closingDay,
                          int32_t start, int32_t end, const std::string& user,
                          const std::string& computerName, const std::string& program,
                          int16_t vendorType, const std::string& identity,
                          ado::Recordset* statement, ado::Recordset* rates) = 0;
  // Removes the statements of `kind` with this closing day and period, with their rate rows.
  // The other arguments are accepted and not kept. E_INVALIDARG for a kind other than 0 and 2.
  virtual HRESULT Delete(int16_t kind, int16_t closingDay, int32_t start, int32_t end,
                         const std::string& computerName, const std::string& program,
                         int16_t vendorType, const std::string& identity) = 0;
};

}  // namespace components
