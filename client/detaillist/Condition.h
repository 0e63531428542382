// CCondition: the report condition of a detail list as the condition store (CNuvoHSijiIo) keeps
// it for the program id: its main, output and display-item recordsets, the fixed condition
// record copied out of the main conditions, and the two flag words of the display items. The
// screen classes (CConditionJ6390, CConditionP6390, CConditionP9470) give the record and the
// flag bits.
//
// Result codes of the store are returned, never shown; recordset errors are thrown
// (com::ComError). User-interface thread (the store's dialogs).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "client/common/NuvoHSijiIo.h"
#include "client/common/PeriodRange.h"
#include "platform/ado/Recordset.h"
#include "platform/ui/Wnd.h"

namespace j6390 {

// The period between the view, the control manager and the condition: dates yyyymmdd, and the
// slip numbers of the shipment list.
using PeriodRecord = nuvclient::PeriodRange;

// A screen class's condition record, compared and copied whole.
class ConditionRecord {
 public:
  virtual ~ConditionRecord() = default;
  virtual std::unique_ptr<ConditionRecord> Clone() const = 0;
  virtual bool Equals(const ConditionRecord& other) const = 0;
  bool operator==(const ConditionRecord&) const = default;
};

// The copy and comparison of a screen class's record T (which defaults its operator==).
template <class T>
class ConditionRecordOf : public ConditionRecord {
 public:
  std::unique_ptr<ConditionRecord> Clone() const override {
    return std::make_unique<T>(static_cast<const T&>(*this));
  }
  bool Equals(const ConditionRecord& other) const override {
    const auto* same = dynamic_cast<const T*>(&other);
    return same != nullptr && *same == static_cast<const T&>(*this);
  }
};

class CCondition {
 public:
  // A display item, its bit in a flag word and its caption in the display items' dialog.
  struct FlagBit {
    const char* key;
    uint32_t bit;
    const char* caption;
  };
  enum Kinds : int32_t { kMain = 1, kDisplay = 2, kOutput = 4, kAll = 7 };
  static constexpr uint32_t kUnreadFlags = 999999999;

  virtual ~CCondition();

  // Makes the store of `programId` and reads every kind; false when the store cannot load or a
  // kind cannot be read.
  bool Init(std::string_view programId);
  // Reads the kinds asked for (output, display items, main, in that order); 0, or the store's
  // first failing code.
  int32_t Reload(int32_t kinds);
  // The held recordset of kind 1, 2 or 4: 1, or 0 (nothing handed out) for another kind.
  int32_t GetRecordset(ado::RecordsetPtr& out, int32_t kind);
  // The store's condition dialog; its answer, or -1 when a reload failed after it.
  int32_t EditConditions(ui::CWnd* parent);
  // The store's output-item dialog; its answer, or -1 when the display items failed to reload.
  int32_t SelectOutputItems(ui::CWnd* parent);
  int32_t GetOutputKind();
  int16_t GetStartupSwitch();

  // Writes the period into the main conditions and reloads them.
  virtual int32_t PutPeriod(const PeriodRecord& period, int32_t flag);
  virtual void GetPeriod(PeriodRecord& period) const;
  virtual int32_t GetStartDate() const = 0;
  virtual int32_t GetEndDate() const = 0;
  virtual int16_t GetGotoType() const = 0;
  virtual int16_t GetBetumeisaiType() const = 0;
  virtual std::string GetTitle() const = 0;
  // A copy of the record, and whether `copy` differs from the record held now.
  std::unique_ptr<ConditionRecord> CopyRecord() const { return record().Clone(); }
  bool IsChanged(const ConditionRecord& copy) const { return !record().Equals(copy); }

  uint32_t displayFlags() const { return displayFlags_; }
  uint32_t secondFlags() const { return secondFlags_; }
  const std::string& programId() const { return programId_; }
  nuvclient::CNuvoHSijiIo* store() { return store_.get(); }

 protected:
  // Reads the display flags from the current row of `rows`; nothing when it is empty.
  virtual void ReadDisplayFlags(ado::Recordset* rows) = 0;
  // The display items' dialog: the screen's items, each switched as the list shows it while the
  // store holds none (the unread flag words).
  virtual nuvclient::ConditionForm DisplayForm() const = 0;
  template <size_t N, size_t M>
  static nuvclient::ConditionForm MakeDisplayForm(const FlagBit (&display)[N],
                                                  const FlagBit (&second)[M]);
  // Reads the record from the current row of `rows`; nothing when it is empty.
  virtual void ReadRecord(ado::Recordset* rows) = 0;
  virtual const ConditionRecord& record() const = 0;
  // Whether the main recordset takes sh_show_every_tax of the display items when handed out.
  virtual bool CopiesEveryTax() const { return true; }

  static bool IsEmpty(ado::Recordset* rows) {
    return rows == nullptr || (rows->IsBOF() && rows->IsEOF());
  }
  // A display item read as a short: empty or null 0.
  static int16_t ItemShort(ado::Recordset& rows, std::string_view key);
  // Sets the bits of the flag words whose item is exactly 1.
  template <size_t N, size_t M>
  void SetFlags(ado::Recordset* rows, const FlagBit (&display)[N], const FlagBit (&second)[M]);

  uint32_t displayFlags_ = kUnreadFlags;
  uint32_t secondFlags_ = 0;
  ado::RecordsetPtr displayRows_, mainRows_, outputRows_;

 private:
  std::unique_ptr<nuvclient::CNuvoHSijiIo> store_;
  std::string programId_;
};

template <size_t N, size_t M>
nuvclient::ConditionForm CCondition::MakeDisplayForm(const FlagBit (&display)[N],
                                                     const FlagBit (&second)[M]) {
  nuvclient::ConditionForm form;
  using Kind = nuvclient::ConditionFormItem::Kind;
  for (const FlagBit& item : display) {
    nuvclient::ConditionFormItem line{item.key, item.caption, Kind::kCheck};
    line.initial = (kUnreadFlags & item.bit) != 0 ? 1 : 0;
    form.push_back(std::move(line));
  }
  for (const FlagBit& item : second) {
    if (item.key != nullptr)
      form.push_back({item.key, item.caption, Kind::kCheck});
  }
  return form;
}

template <size_t N, size_t M>
void CCondition::SetFlags(ado::Recordset* rows, const FlagBit (&display)[N],
                          const FlagBit (&second)[M]) {
  if (IsEmpty(rows))
    return;
  // A store that never held the screen's display items counts as empty too.
  bool any = false;
  for (const FlagBit& item : display)
    any = any || rows->FieldIndex(item.key) >= 0;
  if (!any)
    return;
  uint32_t first = 0, next = 0;
  for (const FlagBit& item : display) {
    if (ItemShort(*rows, item.key) == 1)
      first |= item.bit;
  }
  for (const FlagBit& item : second) {
    if (item.key != nullptr && ItemShort(*rows, item.key) == 1)
      next |= item.bit;
  }
  displayFlags_ = first;
  secondFlags_ = next;
}

}  // namespace j6390
