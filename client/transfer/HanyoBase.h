// CHanyoBase: the engine of the general data import. One object per slip type and direction;
// the slip-type classes derive from it and supply what differs per slip type through the virtual
// operations below (in their table order). A run has two passes:
//   check pass:    CheckImportFile, PrepareTransfer, then ReadLine/CheckLine on every line
//                  (errors to the run's error list), CloseInput;
//   transfer pass: RewindInput, then ReadLine/ProcessLine on every line, EndRun.
// Import files are outside input: every line is checked as text here before any value reaches a
// slip type, and the engine writes only its own run files (RunFiles.h).
//
// Failures of engine operations are results, with the message in GetErrorText(). The virtual
// operations of a slip type may throw; the passes' callers catch (a line's failure never ends a
// run).
#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "client/transfer/CodeAttributes.h"
#include "client/transfer/ErrorList.h"
#include "client/transfer/HanyoItem.h"
#include "client/transfer/HanyoSettings.h"
#include "client/transfer/MasterLookup.h"
#include "client/transfer/RunFiles.h"
#include "client/transfer/TaxGroups.h"
#include "client/transfer/TransferReader.h"
#include "platform/com/Currency.h"
#include "platform/com/HResult.h"
#include "platform/rs/CWrapRs.h"
#include "platform/tools/TaxCodeRecord.h"

namespace transfer {

// Results of CheckLine.
enum CheckResult : int32_t { kLineAccepted = 0, kLineHasErrors = 1, kLineExcluded = 2 };

class CHanyoBase {
 public:
  CHanyoBase();
  CHanyoBase(const CHanyoBase&) = delete;
  CHanyoBase& operator=(const CHanyoBase&) = delete;
  virtual ~CHanyoBase();

  // --- operations of the slip type ----------------------------------------------------------
  virtual void ResetSlip() {}
  // 0 no header row, 5 the front gave no slip id, 6 registered, 10 totals out of range.
  virtual int32_t RegisterSlip(std::string_view line, std::string& out);
  virtual void LoadDefaults() {}
  // The company's reference date: no slip may be dated before it.
  void SetCompanyInfo(int32_t referenceDate) { companyDate_ = referenceDate; }
  virtual std::string GetProgramId() const { return {}; }
  virtual void RunExport() {}
  // 1 import, 2 export.
  virtual int32_t GetDirection() const { return 100000; }
  virtual void BuildItemList(int32_t& /*version*/, ItemList& /*items*/) {}
  // 0 a detail line, counted; 1 too many detail lines (message in `error`); 2 not a detail line.
  virtual int32_t CheckDetailCount(std::string& /*error*/) { return 0; }
  virtual std::string GetSlipTypeName() const { return {}; }
  virtual bool CheckItemValue(std::string& /*value*/, const ImportItem& /*item*/,
                              std::string& /*error*/) {
    return true;
  }
  virtual void NormaliseCodes() {}
  virtual bool CheckSlipNumber(std::string_view /*line*/, std::string& /*out*/) { return false; }
  virtual bool CheckMasters(std::string_view /*line*/, std::string& /*out*/) { return false; }
  virtual int32_t AddLineToSlip() { return 0; }
  virtual int32_t GetSlipKey() { return -1; }
  // Never true before a slip key was remembered (a first line whose key is 0 starts a slip).
  // A slip type that overrides the two keeps that rule through SlipKeyRemembered.
  virtual bool IsSameSlip() { return keyRemembered_ && GetSlipKey() == currentSlipKey_; }
  virtual void RememberSlipKey() {
    currentSlipKey_ = GetSlipKey();
    keyRemembered_ = true;
  }
  virtual void PrepareValues() {}
  virtual int32_t GetSlipKind() const { return 0; }
  virtual bool IsIgnoredLine() { return false; }
  virtual void ResetTypeState() {}
  // The next line starts another slip (and a pass starts): what the slip's lines read alike and
  // kept goes (the masters' answers are kept for the pass, MasterLookup.h).
  virtual void ForgetSlipReads() {}
  // A pass starts or the run ends: the masters' answers kept for the pass go too.
  virtual void ForgetPassReads();
  virtual void GetDataVersions(std::vector<int32_t>& versions) { versions.push_back(1); }
  virtual void ClearTaxGroups() { taxGroups_.clear(); }
  virtual const std::string& GetErrorText() const { return errorText_; }

  // --- file and lines -----------------------------------------------------------------------
  // The import file of the settings can be read in its char-code setting.
  bool CheckImportFile();
  // Copies the import file to this run's transfer file and opens the run's error list;
  // `lineCount` gets the number of lines.
  bool PrepareTransfer(int32_t& lineCount);
  void RewindInput();
  std::optional<RawLine> ReadLine();
  void CloseInput();
  std::optional<std::string> PutCheckCode(std::string_view line, int32_t code) const;

  // --- line checks --------------------------------------------------------------------------
  int32_t CheckLine(const RawLine& line);
  // A failure raised while the line was checked: one error of the whole line with its message
  // in the error list (the line counts as one with errors).
  void RecordLineFailure(std::string_view message);
  bool CheckDataVersion();
  int32_t CheckItems();

  // --- transfer pass ----------------------------------------------------------------------------
  // One line of the transfer pass; the results 0 to 10 (see TransferPass.h). `out` gets the
  // rejected-line text; `pending` (the rejected-line forms of the pending slip's lines) is emptied
  // when ProcessLine registers that slip. Operations of the slip type may throw.
  int32_t ProcessLine(const RawLine& line, std::string& out, std::string& pending);
  // A pending slip may be registered: every line taken so far was accepted (previous result 1,
  // 5, 6 or 9).
  bool CanRegisterPending() const;
  // The line is rejected (its rejected-line text is the caller's); when it starts a new slip the
  // pending slip is registered first. Results 2, 7, 8 or 10 as ProcessLine's.
  int32_t RejectLine(const RawLine& line, bool mastersFailed, std::string& pending);
  // The last ProcessLine raised a failure from inside AddLineToSlip (the pending slip's state is
  // then unknown).
  bool FailedWhileAdding() const { return addingLine_; }
  // A slip is under construction (it holds detail lines).
  bool HasPendingSlip() const { return detailCount_ > 0; }
  // Drops the slip under construction without registering it.
  void DropPendingSlip();
  // Before the first line of a transfer pass: no slip key, no slip under construction, the slip
  // type's empty recordsets (ResetSlip may throw).
  void BeginTransfer();
  void EndRun();
  void ClearSlipKey() {
    currentSlipKey_ = 0;
    keyRemembered_ = false;
  }
  bool SlipKeyRemembered() const { return keyRemembered_; }
  int32_t Registered() const { return registered_; }
  int32_t Failures() const { return failures_; }
  void AddRegistered() { ++registered_; }
  void AddFailures(int32_t count) { failures_ += count; }
  void ResetCounters() { registered_ = failures_ = 0; }
  // A registration the front refused because another slip took its number first (a second
  // import of the file running at the same time): the slip's lines are logged "R", not "F".
  void NoteRefusal(com::HRESULT hr);
  // "R" after such a refusal, else "F"; reading it forgets the refusal.
  char TakeFailedSlipLetter();
  int32_t PreviousResult() const { return previousResult_; }
  void SetPreviousResult(int32_t result) { previousResult_ = result; }

  // --- number checks: false puts the line with check code "N" into `out` ---------------------
  bool CheckQuantity(std::string_view value, int32_t decimals, std::string& out,
                     std::string_view line) const;
  bool CheckUnitPrice(std::string_view value, int32_t decimals, std::string& out,
                      std::string_view line) const;
  bool CheckAmount(std::string_view value, std::string& out, std::string_view line) const;

  // --- master lookups: false puts the line with its check code ("D", "I", "F") into `out` -----
  // Opens the masters of the slip type's program id (ComError when they cannot be opened).
  void OpenMasters();
  bool CheckNSmsmCode(std::string_view code, int32_t date, std::string& out, std::string_view line);
  bool CheckEmployeeCode(std::string_view code, int32_t date, std::string& out,
                         std::string_view line);
  bool CheckSoshikiCode(std::string_view code, int32_t date, std::string& out,
                        std::string_view line);
  bool CheckNEmsCode(std::string_view code, int32_t date, std::string& out, std::string_view line);
  bool CheckTaxRate(std::string_view code, std::string& out, std::string_view line);
  bool CheckPjCode(int32_t level, std::string_view code, std::string& out, std::string_view line);
  // ComError when the sales slip front cannot be created.
  bool CheckNTmsmCode(std::string_view code, int32_t date, std::string& out, std::string_view line);
  bool CheckNRmsmCode(std::string_view code, int32_t date, std::string& out, std::string_view line);
  // The partner query: a customer code (a direct-delivery destination) kept as the query's
  // customer; with `supplier` a supplier's code, else a customer's, and then the front's terms.
  bool CheckNTmsmCode2(std::string_view code, int32_t date, std::string& out,
                       std::string_view line);
  bool CheckNRmsmCode2(std::string_view code, int32_t date, std::string& out, std::string_view line,
                       bool supplier);
  // An account code of a receipt or payment line ("D", "A", "S", "F"; AccountChecks.h).
  bool CheckAccountCode(std::string_view code, int32_t date, std::string& out,
                        std::string_view line, bool partnerIsCustomer, int32_t subAccountRule,
                        int32_t slipKind);
  // The account-item entry of a receipt or payment kind ("S", "A", "F"); ComError when the sales
  // slip front cannot be created.
  bool CheckHKKmkEntry(std::string_view taxCode, int32_t date, int32_t entryKind, std::string& out,
                       std::string_view line);
  LookupResults& Lookups();
  // The run's tax-rate table from the sales slip front (ComError when the front cannot be made)
  // and its tax-code table (a failing read ends the load with the rows read until then).
  void LoadTaxRates();
  const std::vector<TaxRateRow>& TaxRates() const { return taxRates_; }
  const std::vector<nuvtools::TaxCodeRecord>& TaxCodes() const { return taxCodes_; }
  // The decimal digits of the company's expansion items of kinds 11, 12, 13, 21, 22, 23, 31, 32
  // and 33 (0 for a kind the company has not set); false when they cannot be read.
  bool LoadExpansionDigits();
  const std::array<int16_t, 9>& ExpansionDigits() const { return expansionDigits_; }
  // Files a taxed line into the slip's tax groups under the slip's tax kind.
  void AddToTaxGroup(int16_t taxKind, const TaxedLine& line);
  const std::vector<TaxGroup>& TaxGroups() const { return taxGroups_; }

  // The code in its master's form at the date: an all-digit code padded on the left with "0" to
  // its code length. Levels 0 to 2: the project code length of the level; level 4: the
  // department code length; otherwise `length` when above 0, else the code kind's length when it
  // is zero-filled. Any other code comes back as it is.
  std::string ZeroPadCode(std::string_view value, int32_t codeKind, int32_t group, int32_t date,
                          int32_t level, int32_t length) const;
  // Keeps the company's code attributes and the last date a slip may carry; false when the
  // attributes cannot be read.
  bool SetCompanyObject(std::shared_ptr<CodeAttributes> attributes, int32_t lastAllowedDate);
  void SetProjectCodeLengths(const std::array<int32_t, 3>& lengths) {
    projectCodeLengths_ = lengths;
  }

  // --- settings -----------------------------------------------------------------------------
  void SaveSettings(HanyoSettings& settings);
  void LoadSettings(HanyoSettings& settings);
  HanyoSettings& GetSettings();
  void TakeScreenSettings(const HanyoSettings& screen);
  const std::string& GetModuleId() const { return sideId_; }

  // --- state the screen hands over and reads -------------------------------------------------
  void SetLastAllowedDate(int32_t date) { lastAllowedDate_ = date; }
  void SetAreaSettings(const AreaSettings& settings) { area_ = settings; }
  const AreaSettings& Area() const { return area_; }
  // The "Asp" value of the client's machine settings (0 when absent): exports of a hosted site
  // write into the user's output folder.
  uint32_t ServiceFlag() const { return serviceFlag_; }
  // The computer's name the slip server is told (set by the document before a transfer pass).
  void SetComputerName(std::string name) { computerName_ = std::move(name); }
  const std::string& ComputerName() const { return computerName_; }
  // True while an export run holds its output object (from its creation until the run released
  // it). Any thread may ask; the screen waits on it before it lets the host close.
  bool HoldsOutputObject() const { return holdsOutput_.load(); }
  // Asks the export under way to break off its output; false when none runs.
  virtual bool AbortOutput() { return false; }
  const std::string& ErrorListPath() const { return runFiles_.errorList; }
  const std::string& TransferPath() const { return runFiles_.transfer; }
  int32_t CharCode() const { return charCode_; }
  int32_t DataVersion() const { return dataVersion_; }
  const std::vector<std::string>& Values() const { return values_; }
  const ItemList& Items() const { return items_; }

 public:
  const HanyoSettings& settings() const { return settings_; }

 protected:
  void SetErrorText(std::string text) { errorText_ = std::move(text); }
  void SetHoldsOutputObject(bool holds) { holdsOutput_.store(holds); }
  // Removes this run's transfer copy (the error list stays for the user).
  void RemoveTransferCopy();

  // The current line's value of an item (by its number).
  const std::string& Value(int32_t item) const;

  std::string sideId_;
  int32_t companyDate_ = 0;
  int32_t currentSlipKey_ = 0;
  int32_t detailCount_ = 0;
  std::array<com::Currency, 3> slipTotals_{};
  std::array<int32_t, 16> lookups_{};
  std::vector<std::string> values_;
  int32_t lineNumber_ = 0;
  int32_t registered_ = 0;
  int32_t failures_ = 0;
  int32_t previousResult_ = 0;
  bool numberTaken_ = false;
  bool addingLine_ = false;
  // The header row and the detail rows of the slip under construction.
  nuvrs::CWrapRs slipHeader_;
  nuvrs::CWrapRs slipDetails_;

  MasterLookup& Masters();
  // True for a found code; else the line with the outcome's check code goes to `out`.
  bool Looked(int32_t outcome, std::string& out, std::string_view line) const;

 private:
  SettingsOwner Owner() const;
  bool FailWith(int32_t message);
  void AddLineError(int32_t position, std::string name, std::string message);
  // The item list of the data version into items_ (kept while the version stays).
  void ItemsOfVersion(int32_t version);
  // Steps 2 to 6 of CheckLine: the errors of the line, or a result when it has none.
  std::optional<int32_t> FindLineErrors(const RawLine& line);

  HanyoSettings settings_;
  std::string errorText_;
  int32_t charCode_ = 0;
  bool bom_ = false;
  ItemList items_;
  std::optional<int32_t> itemsVersion_;  // the version items_ were built for this pass
  LineErrors errors_;
  int32_t dataVersion_ = 0;
  int32_t firstAllowedDate_ = 0;
  int32_t lastAllowedDate_ = 0;
  AreaSettings area_;
  std::shared_ptr<CodeAttributes> attributes_;
  std::array<int32_t, 3> projectCodeLengths_{};
  // The widths ZeroPadCode found for a code kind (-1: departments), group and date this pass.
  mutable std::map<std::tuple<int32_t, int32_t, int32_t>, int32_t> codeWidths_;
  // The company's first allowed date as the check pass read it.
  std::optional<int32_t> passFirstAllowedDate_;
  std::unique_ptr<MasterLookup> masters_;
  std::vector<TaxRateRow> taxRates_;
  std::vector<nuvtools::TaxCodeRecord> taxCodes_;
  std::vector<TaxGroup> taxGroups_;
  std::array<int16_t, 9> expansionDigits_{};
  bool keyRemembered_ = false;
  uint32_t serviceFlag_ = 0;
  std::string computerName_;
  std::atomic<bool> holdsOutput_{false};
  RunFiles runFiles_;
  TransferReader reader_;
  ErrorList errorList_;
};

}  // namespace transfer
