// CNSstMaking: the statement making class NUVOSVR.NUVONSstMaking, a thin orchestrator. Each COM
// method (NuvNSstMakingInterfaces.h) runs the statement frame (CNSstMakingBase) around a body
// that forwards to the steps of their own files:
//
//   NSstMaking.cpp           the frame of the ten methods and the run the object keeps
//   StatementConditions      the condition record's checks and copy, the mapped conditions
//   StatementSummary         GetNSstMirror's body: the parties, their sums and summary rows
//   DetailRun                CreateNSstDitl's body: the lines of every statement of the summary
//   ExRun                    the Ex methods' bodies: the statements party by party
//   Registration             CalcNSstProc's and DeleteNSstProc's bodies
//   SlipDispatch             a party's slips: headings, lines, trailers, subtotals
//   ReceiptLines             the lines of receipt and payment slips
//   TrailerLines             customer headings and the lines that close a slip
//   PartyTaxRows             a party's tax rows into its rate groups and discounts
//   TaxRates                 the rate slots and periods, a rate group, a rate's label
//   RateSummary              the rate groups of a statement row (the statement writer's rows)
//   DetailLines              writing one statement line
//   SalesSlipLines           the lines of sales and purchase slips and their amounts
//   TotalLines               subtotal and total lines
//   RateSummaryLines         the per-rate summary lines
//
// State: the run (the summary set and the run's tables) belongs to the caller that built it; it
// is dropped at deactivation and when another account calls (CNSstMakingBase).
#pragma once

#include <cstdint>

#include "platform/com/Unknown.h"
#include "platform/rs/CWrapRs.h"
#include "server/statement/NuvNSstMakingInterfaces.h"
#include "server/statement/common/NSstMakingBase.h"
#include "server/statement/making/ExRun.h"
#include "server/statement/making/StatementRun.h"

namespace nsst {

class CNSstMaking
    : public com::Object<CNSstMaking, nuvnsstmaking::INUVONSstMaking, com::ISupportErrorInfo>,
      public CNSstMakingBase {
 public:
  CNSstMaking();
  ~CNSstMaking() override;
  CNSstMaking(const CNSstMaking&) = delete;
  CNSstMaking& operator=(const CNSstMaking&) = delete;

  static const framework::ComponentIdentity& Identity();

  // ISupportErrorInfo: S_OK for INUVONSstMaking, S_FALSE for any other interface.
  com::HRESULT InterfaceSupportsErrorInfo(const com::IID& iid) override;

  // INUVONSstMaking.
  com::HRESULT GetNSstMirror(int16_t sNSstDkbn, com::IDispatch* pSiji,
                             ado::RecordsetPtr* ppNSst) override;
  com::HRESULT GetNSstZeiritsu(ado::RecordsetPtr* ppNSst) override;
  com::HRESULT CreateNSstDitl(int16_t sNSstDkbn, int16_t sNengo, com::IDispatch* pSiji,
                              int32_t* plRet) override;
  com::HRESULT GetNextNSstDitl(int32_t lLineCnt, ado::RecordsetPtr* ppNSst) override;
  com::HRESULT CalcNSstProc(int16_t sNSstDkbn, com::IDispatch* pSiji, int32_t* plRet) override;
  com::HRESULT DeleteNSstProc(int16_t sNSstDkbn, com::IDispatch* pSiji) override;
  com::HRESULT get_EndOfData(nuvnsstmaking::VariantBool* pVal) override;
  com::HRESULT CreateNSstDitlEx(int16_t sNSstDkbn, int16_t sNengo, com::IDispatch* pSiji) override;
  com::HRESULT GetNextNSstDitlEx(int32_t lLineCnt, com::Variant* pVarNSstMirror,
                                 com::Variant* pVarNSstDitail) override;
  com::HRESULT get_EndOfDataEx(nuvnsstmaking::VariantBool* pVal) override;

 protected:
  void DropRunState() override;

 private:
  nuvrs::CWrapRs summary_;  // the summary set of the last GetNSstMirror
  nuvrs::CWrapRs detail_;   // the detail cursor of the last CreateNSstDitl
  ExRunState ex_;           // the party-by-party run
  StatementRun run_;
};

}  // namespace nsst
