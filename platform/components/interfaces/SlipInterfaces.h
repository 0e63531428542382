// Further interfaces of the slip table components: the slip-state stamps and the number search
// of the sales slip tables, the order table's arrangement-line query, the arrangement table's
// navigation and approval stamp, and the monthly totals interfaces of the NMon table. They run on
// the calling thread's database session, so their writes join the caller's business call and fall
// with its rollback.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/ado/Recordset.h"
#include "platform/com/Unknown.h"
#include "platform/components/interfaces/DataInterfaces.h"

namespace components {

using com::HRESULT;

// Stamps on stored sales slips (SalesSlipTableComponent). Each stamps the update time of the
// rows it changes; `programClass` and `vendorType`, where given, are written to the rows'
// …ProgramClass and …VendorType columns.
class ISlipState : public com::IDispatch {
 public:
  static constexpr com::IID kIid = com::MakeGuid("{03464D47-D9DD-4DC4-A1AA-7F7BA0ECFC07}");

  // The sticky note (NDfFusenFlag, NDfFusenString) of the line NDfNHedID = slipId,
  // NDfEda = lineNumber, NDfDkbn = lineKind. E_FAIL when no such line exists.
  virtual HRESULT SetStickyNote(const std::string& userContext, int16_t lineKind, int32_t slipId,
                                int16_t lineNumber, int16_t flag, const std::string& text,
                                const std::string& programClass) = 0;
  // The done flag NDfSumiFlg of that line. E_FAIL when no such line exists.
  virtual HRESULT SetLineDone(const std::string& userContext, int16_t lineKind, int32_t slipId,
                              int16_t lineNumber, int16_t done,
                              const std::string& programClass) = 0;
  // NDfhConditionClass of the header NDfhID = slipId, NDfhDkbn = kind. E_FAIL when no such
  // header exists.
  virtual HRESULT SetSlipConditionClass(const std::string& userContext, int16_t kind,
                                        int32_t slipId, int16_t conditionClass,
                                        const std::string& programClass) = 0;
  // NDfConditionClass of every line NDfNHedID = slipId, NDfDkbn = lineKind (none is no error).
  virtual HRESULT SetLineConditionClass(const std::string& userContext, int16_t lineKind,
                                        int32_t slipId, int16_t conditionClass,
                                        const std::string& programClass) = 0;
  // NDfhRequestFlg of the header NDfhID = slipId, NDfhDkbn = kind. E_FAIL when no such header
  // exists. `identity` is accepted and not used.
  virtual HRESULT SetRequestFlag(const std::string& userContext, int16_t kind, int32_t slipId,
                                 int16_t requestFlag, const std::string& programClass,
                                 int16_t vendorType, const std::string& identity) = 0;
  // NDfhRequestFlg of the billed party's reflected slips of a statement period. `period` is a
  // one-row recordset with sh_kkbn (2 customer side: kinds 50 and 60; 0 supplier side: kinds 10
  // and 20), sh_startdate, sh_enddate and sh_oldid (the billed party). The slips are those of
  // the side with NDfhConditionClass 1 whose partner is the billed party or a partner billed
  // through it (valid on the end date), current (NDfh) and archived (OldNDfh) alike (a statement
  // sums both), each kind by its own date from start to end: a sale or purchase (50, 10) of slip
  // class NDfhDenku 0 by its billing date NDfhYmd2, a receipt or payment (60, 20) by its slip
  // date NDfhYmd1.
  virtual HRESULT SetRequestFlagByPeriod(const std::string& userContext, ado::Recordset* period,
                                         int16_t requestFlag, const std::string& programClass,
                                         int16_t vendorType, const std::string& identity) = 0;
  // The approval stamp of the header NDfhID = slipId: NDfhCheckUserID, NDfhCheckDate and
  // NDfhConditionClass; the slip's lines of condition class 0 or 1 take the same condition
  // class. E_FAIL when no such header exists.
  virtual HRESULT SetApprovalStamp(const std::string& userContext, int32_t slipId,
                                   const std::string& approver, int32_t checkDate,
                                   int16_t conditionClass) = 0;
  // NDfhDenno of the header NDfhID = slipId, NDfhDkbn = kind, for a slip saved in the caller's
  // call that takes its number at the end of it (the number series' row is then locked for the
  // last moment of the call only). Nothing else changes, the update time neither. E_FAIL when no
  // such header exists.
  virtual HRESULT SetSlipNumber(const std::string& userContext, int16_t kind, int32_t slipId,
                                int32_t number) = 0;
};

// The slip searches of the sales slip tables (SalesSlipTableComponent): the next slip number
// that no stored slip uses, the newest, next and previous slip of a kind, and a party's earlier
// lines of a product. Only FindUnusedNumber must be answered by every implementation; the
// others answer E_NOTIMPL unless overridden, so that a stand-in for the number search need not
// answer them.
//
// The slip searches read one group of slips: `past` 0 the current tables (2005, 2004), 1 the
// past tables (2031, 2030). Within a group a slip is its current version (NDfhConditionClass 0
// or 1) and slips are ordered by NDfhOldID. Rows come in the NDfh layout.
class ISlipNumberSearch : public com::IDispatch {
 public:
  static constexpr com::IID kIid = com::MakeGuid("{F5881E2C-2A7C-49A6-A2EB-16EFF9E0F68E}");

  // One row with NDfhDenno (the first number from `start`, at least 1, that no header of the
  // current or past tables with that kind and class carries, whatever its condition class; it
  // may lie above 99,999,999), NDfhDkbn and NDfhDenku. The three numbers change nothing.
  virtual HRESULT FindUnusedNumber(const std::string& userContext, int32_t start, int16_t kind,
                                   int16_t slipClass, int32_t cursor, int32_t lock, int32_t options,
                                   ado::RecordsetPtr& rows) = 0;

  // A party's earlier lines of a product: the lines of kind `side` (10 purchase, 50 sales) with
  // NDfNSmsmOldID = productOldId of the current slips of kind `side` whose NDfhLink1OldID is
  // partyOldId, the latest slips first (slip date, then slip id, descending; lines by number),
  // at most `lineCount`. Each row has the NDf columns and the slip's NDfhYmd1 and NDfhTax.
  // `selection` (1 at every call) is accepted and not used. E_INVALIDARG for a negative count.
  virtual HRESULT ReadPartyProductLines(const std::string& /*userContext*/, int16_t /*side*/,
                                        int32_t /*partyOldId*/, int32_t /*productOldId*/,
                                        int32_t /*selection*/, int32_t /*lineCount*/, int32_t,
                                        int32_t, int32_t, ado::RecordsetPtr& rows) {
    rows = nullptr;
    return com::E_NOTIMPL;
  }
  // The newest slip of `kind` in the group: zero or one row.
  virtual HRESULT ReadNewestSlip(const std::string& /*userContext*/, int16_t /*kind*/,
                                 int32_t /*past*/, int32_t, int32_t, int32_t,
                                 ado::RecordsetPtr& rows) {
    rows = nullptr;
    return com::E_NOTIMPL;
  }
  // The slip of `kind` in the group with the smallest NDfhOldID above (ReadNextSlip) or the
  // greatest below (ReadPreviousSlip) the NDfhOldID of `condition`'s current row, among those
  // that meet the row's search conditions (the layout "NDfhOldID"; a condition left NULL, 0, an
  // empty text, or -1 for NDfhDenku narrows nothing): zero or one row. Texts are compared only:
  // the codes exactly, the party name and the line text as parts of the stored names. E_POINTER
  // for a null `condition`.
  virtual HRESULT ReadNextSlip(const std::string& /*userContext*/, int16_t /*kind*/,
                               ado::Recordset* /*condition*/, int32_t /*past*/, int32_t, int32_t,
                               int32_t, ado::RecordsetPtr& rows) {
    rows = nullptr;
    return com::E_NOTIMPL;
  }
  virtual HRESULT ReadPreviousSlip(const std::string& /*userContext*/, int16_t /*kind*/,
                                   ado::Recordset* /*condition*/, int32_t /*past*/, int32_t,
                                   int32_t, int32_t, ado::RecordsetPtr& rows) {
    rows = nullptr;
    return com::E_NOTIMPL;
  }
};

// The order table's second query interface (OrderSlipTableComponent). Query 1: the lines (NJucd
// layout) of purchase orders (NJuchDkbn 85) made from an arrangement; its conditions may name
// NJuch and NJucd columns (NJuchNMithID, NJucdMkbn). GetQuery answers E_INVALIDARG for any other
// number.
class IOrderLineQuery : public com::IDispatch, public NumberedQueryCalls {
 public:
  static constexpr com::IID kIid = com::MakeGuid("{8506B8B8-C807-4AE1-9ED9-D14150BE7F39}");
};

// The sticky notes of stored order slip lines (OrderSlipTableComponent).
class IOrderSlipNotes : public com::IDispatch {
 public:
  static constexpr com::IID kIid = com::MakeGuid("{5C0F2D53-7B1E-4C8A-9E64-2F1B7A3D9C41}");

  // NJucdFusenFlag, NJucdFusenString and NJucdProgramClass of the line NJucdNHedID = slipId,
  // NJucdEda = lineNumber, NJucdDkbn = kind, as given; stamps its update time. E_FAIL when no
  // such line exists.
  virtual HRESULT SetStickyNote(const std::string& userContext, int16_t kind, int32_t slipId,
                                int16_t lineNumber, int16_t flag, const std::string& text,
                                const std::string& programClass) = 0;
};

// The approval stamp of stored order slips (OrderSlipTableComponent).
class IOrderSlipApproval : public com::IDispatch {
 public:
  static constexpr com::IID kIid = com::MakeGuid("{B3E5A7C1-4D2F-4E8B-9A61-7C3D2E1F0B95}");

  // NJuchCheckUserID, NJuchCheckDate and NJuchConditionClass of the header NJuchID = slipId, and
  // its update time stamped; the slip's lines of condition class 0 or 1 take the same condition
  // class. E_FAIL when no such header exists.
  virtual HRESULT SetApprovalStamp(const std::string& userContext, int32_t slipId,
                                   const std::string& approver, int32_t checkDate,
                                   int16_t conditionClass) = 0;
  // Closes the header NJuchID = slipId: NJuchCloseDate and NJuchCloseUserID as given, and every
  // open goods line (NJucdMkbn 0, NJucdSumiFlg 0) marked closed (NJucdSumiFlgType 1) with no
  // remainder (NJucdZan 0). E_FAIL when no such header exists.
  virtual HRESULT CloseSlip(const std::string& userContext, int32_t slipId, int32_t closeDate,
                            const std::string& closer, const std::string& programClass,
                            int16_t vendorType) = 0;
  // Withdraws the close of the header NJuchID = slipId: its close stamp cleared, every line
  // marked closed reopened (NJucdSumiFlgType 0), and the lines of `lines` (by NJucdID) given
  // their NJucdZan. E_FAIL when no such header exists.
  virtual HRESULT WithdrawClose(const std::string& userContext, int32_t slipId,
                                ado::Recordset* lines, const std::string& programClass,
                                int16_t vendorType) = 0;
};

// The three methods of every slip table's navigation interface, said once: a plain base with no
// IID, never handed out by itself; callers hold the interfaces below, which say what the rows and
// the condition row hold. The three numbers change nothing.
class SlipNavigationCalls {
 public:
  // The slips of `kind` from the last (the highest id).
  virtual HRESULT GetLastSlip(const std::string& userContext, int16_t kind, int32_t cursor,
                              int32_t lock, int32_t options, ado::RecordsetPtr& rows) = 0;
  // The slips of `kind` from the nearest before (after) the slip of `conditions` that meet its
  // search conditions.
  virtual HRESULT GetPreviousSlip(const std::string& userContext, int16_t kind,
                                  ado::Recordset* conditions, int32_t cursor, int32_t lock,
                                  int32_t options, ado::RecordsetPtr& rows) = 0;
  virtual HRESULT GetNextSlip(const std::string& userContext, int16_t kind,
                              ado::Recordset* conditions, int32_t cursor, int32_t lock,
                              int32_t options, ado::RecordsetPtr& rows) = 0;

 protected:
  ~SlipNavigationCalls() = default;
};

// Moving between the stored order slips of a kind (OrderSlipTableComponent), in NJuchID order.
// Each answers header rows (NJuch layout), the nearest first; no row when there is none.
// GetLastSlip answers the slips of `kind`, the last (highest NJuchID) first. GetPreviousSlip
// (GetNextSlip) answers the slips of `kind` before (after) the slip NJuchID of `conditions` (a row
// of the NJuchID layout) that meet its search conditions; a field left EMPTY (or NULL) sets none,
// an NJuchID of 0 starts from the end (the beginning). The ranges NJuchYmd1F/T, NJuchDennoF/T and
// NJuchInputDateF/T are inclusive; NJuchInputUserID and NJuchConditionClass must equal. The code
// and name conditions (NTmsmTcd, NJuchTmei, NSmsmScd, NJucdMei) are not served: a row that sets
// one answers E_INVALIDARG. E_POINTER without a row.
class IOrderSlipNavigation : public com::IDispatch, public SlipNavigationCalls {
 public:
  static constexpr com::IID kIid = com::MakeGuid("{A4E7C1B9-3D52-4F86-8B0E-6C9D2E5F7A13}");
};

// Moving between the stored shipment slips of a kind (ShipmentSlipTableComponent), in NSykhID
// order. Each answers zero or one header row (NSykh layout): GetLastSlip the slip of `kind` with
// the highest NSykhID; GetPreviousSlip (GetNextSlip) the nearest slip of `kind` before (after) the
// NSykhID of the current row of `conditions` (a row of the layout "NSykhID") that meets the row's
// search conditions; an NSykhID of 0 starts from the end (the beginning). A condition left EMPTY,
// NULL, 0 or an empty text sets none:
//
//   NSykhYmd1F/T, NSykhDennoF/T,   the header column within the bounds (each inclusive)
//   NSykhInputDateF/T
//   NSykhInputUserID               equal
//   NSykhConditionClass            1 reflected (NSykhConditionClass 1), 2 unreflected (0)
//   NSykhApprovalType              1 approved (NSykhCheckDate not 0), 2 not approved
//   NTmsmTcd                       the customer's code (any version of the customer) equal
//   NSykhTmei                      the customer's name or short name contains the text
//   NSmsmScd                       a line's product code equal
//   NSykdMei                       a line's name contains the text
//
// Texts lose their trailing blanks and are only compared: every one is a bound value, and "%",
// "_" and the backslash in a text stand for themselves. E_POINTER without a current row.
class IShipmentSlipNavigation : public com::IDispatch, public SlipNavigationCalls {
 public:
  static constexpr com::IID kIid = com::MakeGuid("{D1477654-4D40-4B64-89FB-151500A1F441}");
};

// Moving between the stored arrangement slips of a kind (ArrangementTableComponent), in
// HanTehaiID order. Each answers zero or one header row (HanTehai layout): GetLastSlip the slip of
// `kind` with the highest HanTehaiID; GetNextSlip (GetPreviousSlip) the nearest slip of `kind`
// after (before) the HanTehaiID of the current row of `conditions` that meets the row's search
// conditions; a HanTehaiID of 0 (or none) starts from the beginning (the end). A condition left
// EMPTY or NULL sets none:
//
//   HanTehaiYmd1F/T, HanTehaiDennoF/T,   the header column within the bounds (each inclusive)
//   HanTehaiInputDateF/T
//   HanTehaiInputUserID                  equal
//
// Every value is bound. The name and product conditions (HanTehaiMei, NSmsmScd) are not served: a
// row that sets one answers E_INVALIDARG. E_POINTER without a current row.
class IArrangementSlipNavigation : public com::IDispatch, public SlipNavigationCalls {
 public:
  static constexpr com::IID kIid = com::MakeGuid("{37E68861-D079-460D-BA4A-B789163521F7}");
};

// The approval stamp of a stored arrangement slip (ArrangementTableComponent).
class IArrangementApproval : public com::IDispatch {
 public:
  static constexpr com::IID kIid = com::MakeGuid("{8B08807A-6C07-42BB-8418-AD890B88453C}");

  // HanTehaiCheckUserID and HanTehaiCheckDate of the slip HanTehaiID = slipId, and its update
  // time stamped. E_FAIL when no such slip exists.
  virtual HRESULT SetApproval(const std::string& userContext, int32_t slipId,
                              const std::string& approver, int32_t checkDate) = 0;
};

// An arrangement slip numbered at the commit of its call (TakeArrangementNumberAtCommit).
struct ArrangementToNumber {
  int32_t slipId = 0;             // HanTehaiID
  std::vector<int32_t> orderIds;  // NJuchID of its purchase orders
};

// Advancing a slip numbering series (table 2003, NDen; SlipNumberTableComponent) in one step:
// the row is changed by the statement that reads the new number, and stays locked to the end of
// the caller's transaction, so two writers never take the same number, however their calls
// overlap. Series rows carry NDenYearMonth 0.
class ISlipNumberSeries : public com::IDispatch {
 public:
  static constexpr com::IID kIid = com::MakeGuid("{6E0B7C2A-58D4-4B1F-9A37-C2D81F4E6B05}");

  // Stores and answers the number after the stored one of series `seriesKind`: 1 after
  // `maxNumber` and after a stored number below 0; 1 for a series without its row, which is made.
  virtual HRESULT TakeNextNumber(const std::string& userContext, int16_t seriesKind,
                                 int32_t maxNumber, int32_t& number) = 0;
  // Moves the series up to `number`, its row made when missing; a number at or below the stored
  // one changes nothing.
  virtual HRESULT RaiseNumber(const std::string& userContext, int16_t seriesKind,
                              int32_t number) = 0;
  // Takes the next number of series `seriesKind` as TakeNextNumber does and stores it as the
  // number of the sales slip header NDfhID = `slipId`, NDfhDkbn = `slipKind`, as
  // ISlipState::SetSlipNumber does (of the shipment header NSykhID, NSykhDkbn for a shipment's
  // kind 25), answering it: a slip's last write of its call. Where the
  // database runs both in one statement it does, and the series row, locked from then to the end
  // of the call, is held a round trip less. E_FAIL when no such header exists (the series is
  // then advanced in the caller's call, which fails).
  virtual HRESULT TakeNumberForSlip(const std::string& userContext, int16_t seriesKind,
                                    int32_t maxNumber, int16_t slipKind, int32_t slipId,
                                    int32_t& number) = 0;
  // TakeNumberForSlip at the commit of the caller's call, after its other writes, where the
  // database sends writes with the commit: the series row every saver of the kind needs is
  // then locked for the end of the commit only. `numbered` is given the number once the commit
  // has succeeded, and never when it fails; a commit that finds no such header fails. S_FALSE,
  // doing nothing, where the database cannot (the caller takes the number now instead).
  virtual HRESULT TakeNumberForSlipAtCommit(const std::string& userContext, int16_t seriesKind,
                                            int32_t maxNumber, int16_t slipKind, int32_t slipId,
                                            std::function<void(int32_t)> numbered) = 0;
  // TakeNumberForSlipAtCommit for an arrangement slip (HanTehaiDkbn 86), registered before the
  // slip is written: `slip` is read at the commit, its id and its purchase orders' ids filled in by
  // then. The same statement writes the number into the notes of the lines of those orders
  // (NJucdBiko "No.<number in eight digits>", NJucdDkbn 85), written with the note of number 0.
  virtual HRESULT TakeArrangementNumberAtCommit(const std::string& userContext, int16_t seriesKind,
                                                int32_t maxNumber,
                                                std::shared_ptr<const ArrangementToNumber> slip,
                                                std::function<void(int32_t)> numbered) = 0;
};

// Writing monthly total rows (NMonTableComponent). Rows are in the NMon layout; each method
// writes all rows or none and stamps NMonUpdateTime.
class INMonSlipTotals : public com::IDispatch {
 public:
  static constexpr com::IID kIid = com::MakeGuid("{B7DC0E59-8B6A-4283-A5A1-84D4988E9235}");

  // Deletes the rows named by the keys (NMonKkbn, NMonDkbn, NMonOldID, NMonYm) of `rows`.
  virtual HRESULT DeleteNMonRows(const std::string& userContext, ado::Recordset* rows) = 0;
  // Adds rows that are not stored yet; a key already stored fails the call.
  virtual HRESULT InsertNMonRows(const std::string& userContext, ado::Recordset* rows) = 0;
  // Rewrites stored rows by their keys; a key not stored fails the call (E_FAIL).
  virtual HRESULT UpdateNMonRows(const std::string& userContext, ado::Recordset* rows) = 0;

  // What AddToNMonRow does with the columns besides the quantity, amount and inner tax, which it
  // always adds.
  static constexpr int32_t kAddProfit = 1;      // NMonXuria and NMonXurij added (else set)
  static constexpr int32_t kKeepBilling = 2;    // NMonOldID2 of a stored row kept (else set)
  static constexpr int32_t kRemoveEmptied = 4;  // a row left with its five amounts at 0 deleted
  // Adds the one row of `row` to the stored row of its key without reading it first, in one
  // statement that locks the row to the end of the caller's call (so writers adding to one row
  // side by side never lose an amount): NMonXuris, NMonXurig and NMonXuriz are added, the rest
  // as `options` say. A key not stored yet gets a new row of `newRow`'s values (null: `row`'s).
  virtual HRESULT AddToNMonRow(const std::string& userContext, ado::Recordset* row,
                               ado::Recordset* newRow, int32_t options) = 0;
  // AddToNMonRow for every row of `rows` (a key not stored yet gets a new row of that row's
  // values), all rows or none; rows of one shape go several to a statement.
  virtual HRESULT AddToNMonRows(const std::string& userContext, ado::Recordset* rows,
                                int32_t options) = 0;
};

// Reading the stored monthly totals of one slip's keys (NMonTableComponent).
class INMonKeyReader : public com::IDispatch {
 public:
  static constexpr com::IID kIid = com::MakeGuid("{2D7FA4AA-E81F-4C1E-A336-2D149031885F}");

  // `parameters`: one row with sh_kkbn (account kind), sh_ym (year-month) and the ids of the
  // data kinds: sh_oldid_tms (10), sh_oldid_tkbn1..3 (31..33), sh_oldid_okbn1..3 (34..36),
  // sh_oldid_ttan (51), sh_oldid_otan (52), sh_oldid_tan (60), sh_oldid_tbmn (71),
  // sh_oldid_obmn (72), sh_oldid_bmn (80); an EMPTY or NULL id (or a missing field) asks for
  // nothing of its kind. Answers the stored NMon rows of those keys, ordered by data kind.
  virtual HRESULT ReadNMonByKeys(const std::string& userContext, ado::Recordset* parameters,
                                 int32_t cursor, int32_t lock, int32_t options,
                                 ado::RecordsetPtr& rows) = 0;
};

}  // namespace components
