// The document of one checklist screen: the screen's program (its own, for its whole life), the
// clerk and the computer, the clerk's rights, the company's settings, the slip classes, users and
// expansion items it names things by, the search conditions in the condition store, the list of
// approval rows found for them, and the one slip of the list's current row. It draws nothing:
// the panes read it, and it reaches them only through the splitter it was given for its frame.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "client/checklist/ChecklistProgram.h"
#include "client/common/NuvoHSijiIo.h"
#include "platform/com/HResult.h"
#include "platform/components/interfaces/ScreenInterfaces.h"
#include "platform/rs/CWrapRs.h"
#include "platform/ui/Document.h"
#include "platform/ui/Types.h"

namespace ui {
class CSplitterWnd;
class CWnd;
}  // namespace ui

namespace j6361 {

// The company's settings as the checklist reads them.
struct CompanySettings {
  int16_t dateMode = 0;      // 0 Western years, any other value the Japanese eras
  int32_t earliestDate = 0;  // the first date a clerk may enter (yyyymmdd, 0 none)
  int32_t closingDate = 0;   // the sales slips' closing date (yyyymmdd, 0 none)
  int32_t latestDate = 40001231;
  int16_t approvalOverride = 0;  // 1: the approval of any slip may be changed
  std::array<int32_t, 3> projectStart{};
};

// One user of the company as the list names them.
struct UserName {
  std::string id;
  std::string name;
  std::string stampName;
};

// One entry of the slip-class table.
struct SlipClass {
  int16_t value = 0;
  std::string name;
};

// The texts of one list row.
struct RowTexts {
  int32_t slipNumber = 0;
  std::string slipDate;
  std::string inputDate;
  std::string inputUser;
  std::string fusen;
  std::string approver;
  std::string arrival;
};

struct ChecklistSlip;

class CJ6361Doc : public ui::CDocument {
 public:
  explicit CJ6361Doc(std::u16string_view programId);
  ~CJ6361Doc() override;

  bool OnNewDocument() override;

  const ChecklistProgram& program() const { return program_; }
  const std::u16string& programId() const { return program_.programId; }
  std::string caption() const { return program_.caption(); }

  // The frame's splitter, given by the plug-in when it laid the frame's panes out.
  void SetSplitter(ui::CSplitterWnd* splitter) { splitter_ = splitter; }
  ui::CSplitterWnd* splitter() const { return splitter_; }

  // Message boxes with the screen's caption; a caught COM error as its description.
  int32_t ShowMessage(int32_t number, uint32_t type, ui::CWnd* owner = nullptr) const;
  int32_t ShowText(std::string_view text, uint32_t type, ui::CWnd* owner = nullptr) const;
  void ShowComError(const com::ComError& error, ui::CWnd* owner = nullptr) const;

  // The clerk, the computer and the clerk's rights.
  const std::string& userId() const { return userId_; }
  const std::string& computerName() const { return computerName_; }
  bool approvalRight() const { return approvalRight_; }
  bool withdrawRight() const { return withdrawRight_; }
  bool grossProfitRight() const { return grossProfitRight_; }
  // Whether `userId` may approve slips of this screen (with `otherUserId` the approver of a
  // slip): false after a shown COM error, and for another program id.
  bool HasApprovalRight(const std::string& userId, const std::string& otherUserId);
  // The gross-profit right of `userId` in the last-used area. A right that cannot be read is
  // no right: cost and profit stay hidden.
  bool LoadUserAuthority(const std::string& userId);
  // The rights read when the list pane starts.
  void LoadRights();

  // The company, the users, the slip classes and the expansion items.
  const CompanySettings& company() const { return company_; }
  int32_t LoadCompanyInfo();
  void LoadUserNames();
  const std::vector<UserName>& users() const { return users_; }
  // The name of a user for the list: "" for no id, "(不明)" for an id the company has no user of.
  std::string GetUserName(std::string_view userId) const;
  std::string GetStampName(std::string_view userId) const;
  // Throws com::ComError when the list cannot be read; the table keeps what it held.
  void LoadSlipClassNames();
  const std::vector<SlipClass>& slipClasses() const { return slipClasses_; }
  const SlipClass* FindSlipClass(int16_t value) const;
  // False only after a shown COM error; a company without expansion items has an empty table.
  bool LoadExpansionItems();
  std::string GetExpansionItemName(int16_t number) const;
  int16_t GetExpansionItemDigits(int16_t number) const;
  // The short name of project class `code` ("100", "200", "300"); "" when the company has no
  // such class, and after a shown COM error.
  std::string GetPjClassShortName(std::string_view code) const;
  // The closed-period date from the period component, when the host asked for it; false after a
  // shown failure (the limit keeps its value).
  bool ReadDateLimit();
  int32_t dateLimit() const { return dateLimit_; }
  void SetDateLimit(int32_t limit) { dateLimit_ = limit; }

  // The search conditions.
  nuvclient::CNuvoHSijiIo* store() const { return store_.get(); }
  // The condition store of the screen, loaded (the list pane makes it when it starts).
  void MakeStore();
  // The store's search conditions as the current conditions, in the layout the reader takes
  // (keys the store does not have yet are written with their defaults).
  void LoadConditions();
  const nuvrs::CWrapRs& conditions() const { return conditions_; }
  nuvrs::CWrapRs& conditions() { return conditions_; }
  const nuvrs::CWrapRs& lastApplied() const { return lastApplied_; }
  // Stores the current conditions as condition kind 0; the store's answer.
  int32_t SaveConditions();
  int32_t GetOutputKind() const;
  int16_t GetChohyo() const;

  // The list.
  // Reads the list for the current conditions; the row of the slip `keepId` (when listed) or
  // row 0 becomes the current row (`currentRow`, unchanged when `keepId` is not listed). Answers
  // the number of rows; a failure is shown and counts what was read.
  int32_t ReadApprovals(int32_t keepId, int32_t& currentRow);
  int32_t rowCount() const;
  bool HasCurrentRecord() const { return list_ && list_.is_record_exist(); }
  void ResetList();
  // The texts of list row `row` (nullopt when the list has no such row); copy form for the
  // clipboard.
  std::optional<RowTexts> GetRowTexts(int32_t row, bool copyForm) const;
  int32_t RowSlipId(int32_t row) const;
  std::string RowApprover(int32_t row) const;
  // What the list shows of a row changed since it was read (an approval, a note, an arrival
  // date), kept until the list is read again. Rows outside the list are neither set nor read
  // (getters answer 0 or "").
  void SetRowFusenFlag(int32_t row, int16_t flag);
  int16_t GetRowFusenFlag(int32_t row) const;
  void SetRowApprover(int32_t row, std::string userId);
  std::string GetRowApprover(int32_t row) const;
  void SetRowArrivalDate(int32_t row, int32_t date);
  int32_t GetRowArrivalDate(int32_t row) const;

  // The check of the shown slip before a bulk approval change: 0 when nothing stops it, else
  // the state (below) with its text in `message`.
  static constexpr int32_t kCreditCheckFailed = 7;
  int32_t PreCheckApproval(bool approve, std::string& message);

  // The slip of a list row: read into the slip record; false after a shown failure (a COM
  // error, or a slip whose lines do not fit), with the record holding what was read.
  bool ReadRowSlip(int32_t row);
  const ChecklistSlip& slip() const { return *slip_; }
  ChecklistSlip& slip() { return *slip_; }
  int32_t detailCount() const { return detailCount_; }
  void ClearSlip();
  bool IsApproved() const;
  // The question before an approval change of the shown slip in the closed period or already
  // billed (about taking the approval back when `approve` is false); false only when the clerk
  // answers No.
  bool ConfirmClosedPeriod(bool approve) const;
  bool HasArrivalDate() const;
  // Whether the shown slip's department is locked (the master gives no row of its code at the
  // slip date). Throws com::ComError.
  bool IsDepartmentLocked() const;
  bool IsEntryProgramSlip() const;
  void UpdateEditState();
  int16_t editState() const { return editState_; }
  int32_t slipRight() const { return slipRight_; }
  int32_t slipStatus() const { return slipStatus_; }
  int32_t journalStatus() const { return journalStatus_; }

  // Test seams of the state the slip read sets.
  void SetSlipStates(int32_t right, int32_t status, int32_t journal) {
    slipRight_ = right;
    slipStatus_ = status;
    journalStatus_ = journal;
  }

 private:
  std::string DateText(int32_t yyyymmdd, bool copyForm) const;
  void ClearOverlays();
  ui::CWnd* DefaultOwner() const;

  ChecklistProgram program_;
  std::string userId_;
  std::string computerName_;
  ui::CSplitterWnd* splitter_ = nullptr;
  CompanySettings company_;
  std::vector<UserName> users_;
  std::vector<SlipClass> slipClasses_;
  struct ExpansionItem {
    std::string name;
    int16_t digits = 0;
  };
  std::map<int16_t, ExpansionItem> expansionItems_;
  components::MasterReaderPtr masterReader_;
  bool approvalRight_ = false;
  bool withdrawRight_ = false;
  bool grossProfitRight_ = false;
  int32_t dateLimit_ = -1;

  std::unique_ptr<nuvclient::CNuvoHSijiIo> store_;
  nuvrs::CWrapRs conditions_;
  nuvrs::CWrapRs lastApplied_;
  nuvrs::CWrapRs list_;
  std::map<int32_t, int16_t> rowFusen_;
  std::map<int32_t, std::string> rowApprover_;
  std::map<int32_t, int32_t> rowArrival_;

  std::unique_ptr<ChecklistSlip> slip_;
  int32_t detailCount_ = 0;
  int16_t editState_ = 0;
  int32_t slipRight_ = 0;
  int32_t slipStatus_ = 0;
  int32_t journalStatus_ = 0;
};

}  // namespace j6361
