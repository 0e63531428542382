// CNSstMakingPrint: the statement print object NUVOSVR.NUVONSstMakingPrint, through which a print
// engine pages through billing and payment statements (INUVOOutputImage) and reads the serial
// number of the statement on the page (INUVONSstMakingSub). A thin orchestrator over the print's
// state (PrintState.h); the builders of its pages live in files of their own:
//
//   NSstMakingPrint.cpp   the interface methods (the properties, one line each, in the class):
//                         setters, Reset, the conditions, the page records, the format
//                         information
//   PageLayouts           the page header and body layouts
//   BodyRows              body rows, the slip key rule, the statement cursor and filter
//   NameFields            the party and direct-delivery names of slip rows, with their caches
//   AddresseeFields       the address block, the statement start and the cover columns
//
// Method frames: GetFormatInfo, SetConditionInfo, GetPageHeader, GetPageBody (and the page loop)
// run as reading business calls that cast no vote; a COM error is logged with "呼び出しユーザーID:
// <caller>, コンポーネント名:NUVONSstMakingPrint, メソッド名:<method>" and returned. The
// properties, the setters, Reset and State cannot fail but for a null output (E_POINTER).
// GenerateOutputImage makes the sample image (format type 200) as one finished page, or starts a
// statement run and makes its page 1 (PageLoop.h); Next makes the following pages.
//
// State: one print of one client at a time; the state belongs to the caller that set it up and
// is dropped when another account calls and at deactivation.
#pragma once

#include <cstdint>
#include <string>

#include "platform/com/Unknown.h"
#include "server/statement/NuvNSstMakingInterfaces.h"
#include "server/statement/common/NSstMakingBase.h"
#include "server/statement/print/PrintState.h"

namespace nsst {

class CNSstMakingPrint
    : public com::Object<CNSstMakingPrint, nuvnsstmaking::INUVOOutputImage,
                         nuvnsstmaking::INUVONSstMakingSub, com::ISupportErrorInfo>,
      public CNSstMakingBase {
 public:
  CNSstMakingPrint();
  ~CNSstMakingPrint() override;
  CNSstMakingPrint(const CNSstMakingPrint&) = delete;
  CNSstMakingPrint& operator=(const CNSstMakingPrint&) = delete;

  static const framework::ComponentIdentity& Identity();

  // ISupportErrorInfo: S_OK for INUVOOutputImage, S_FALSE for any other interface.
  com::HRESULT InterfaceSupportsErrorInfo(const com::IID& iid) override;

  // INUVOOutputImage.
  com::HRESULT get_BeginOfPage(int16_t* pVal) override { return Answer(pVal, state_.beginOfPage); }
  com::HRESULT get_EndOfPage(int16_t* pVal) override { return Answer(pVal, state_.endOfPage); }
  com::HRESULT get_CurrentPage(int32_t* pVal) override { return Answer(pVal, state_.currentPage); }
  com::HRESULT get_HeaderCount(int16_t* pVal) override { return Answer(pVal, state_.headerCount); }
  com::HRESULT get_BodyCount(int16_t* pVal) override { return Answer(pVal, state_.bodyCount); }
  com::HRESULT get_CurrentFormatID(int32_t* pVal) override { return Answer(pVal, state_.formatId); }
  // Always VARIANT_FALSE.
  com::HRESULT get_SendPaper(int16_t* pVal) override {
    return Answer(pVal, int16_t{com::VARIANT_FALSE});
  }
  // Stored; no value is refused.
  com::HRESULT SetOutputType(nuvnsstmaking::OutputTypeEnum outputType) override;
  // Makes nFormatId current (also when the call then fails) and answers the format recordset of
  // the format information component for the original caller's account.
  com::HRESULT GetFormatInfo(int32_t nFormatId, int32_t lFormatType,
                             ado::RecordsetPtr* ppFormat) override;
  // The body rows a page holds, whatever the format.
  com::HRESULT SetMaxBodyCount(int32_t nFormatId, int32_t nMaxBodyCount) override;
  // A read-only copy of the caller's recordset as the print conditions (sType 5: the output
  // settings); E_FAIL for a recordset without a row, the copy held before dropped. New print
  // conditions start a new run: the name caches are emptied.
  com::HRESULT SetConditionInfo(int16_t sType, ado::Recordset* pCondition) override;
  com::HRESULT GenerateOutputImage() override;
  // The page position dropped: BeginOfPage and EndOfPage TRUE, CurrentPage, State, the page in
  // the statement and the counts 0. The records and the statement maker stay.
  com::HRESULT Reset() override;
  com::HRESULT Next() override;
  // Read-only copies of the current page's records on their first row; null without a row.
  com::HRESULT GetPageHeader(ado::RecordsetPtr* ppHeader) override;
  com::HRESULT GetPageBody(ado::RecordsetPtr* ppBody) override;

  // INUVONSstMakingSub.
  com::HRESULT get_State(int32_t* pVal) override { return Answer(pVal, state_.statementNumber); }

  // The page builders' operations (BodyRows.h, NameFields.h, AddresseeFields.h) on this print.
  void ClearBodyRow();
  void AddBlankBodyRow();
  void WriteSlipHeading(int32_t mstOldId, int32_t date, int32_t dfhId, int32_t denno);
  void SkipToSeparatorLine();
  void FetchNextStatement();
  int32_t IsStatementPrintable() const;
  int32_t NextParty();
  void SetPartyCodeAndName(int32_t partyId, int32_t partyOldId);
  void SetDirectDeliveryName(int32_t destinationOldId);
  void BuildAddressFields(int32_t partyOldId);
  void BuildStatementStartFields();
  void BuildAddressedCoverColumns(int32_t fill, int32_t partyOldId);

  // The print's state, which the page builders work on.
  PrintState& state() { return state_; }

 protected:
  void DropRunState() override;

 private:
  // A property's value handed out through `out`: E_POINTER for a null `out`.
  template <class T>
  static com::HRESULT Answer(T* out, T value) {
    if (out == nullptr)
      return com::E_POINTER;
    *out = value;
    return com::S_OK;
  }
  // The start of every run: the page records emptied, the own company read for the period end,
  // the page position at the start (State SH_Kaisi - 1). E_POINTER without print conditions.
  void StartRun();
  // Refuses what a statement run cannot page (NSST_E_BAD_CONDITION, message 859): MaxBodyCount
  // below 1, or a form outside 0 to 8 on the form-engine output (SH_Out 15).
  void CheckRunSettings();
  com::HRESULT CopyOfRecord(std::string_view method, const nuvrs::CWrapRs& record,
                            ado::RecordsetPtr* copy);

  PrintState state_;
};

}  // namespace nsst
