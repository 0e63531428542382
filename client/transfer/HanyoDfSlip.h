// CHanyoDfSlip: what the slip types share whose slips the sales slip front stores in NDfh and NDf
// (sales slips of kind 50, purchase slips of kind 10): the slip under construction as a header
// row and detail rows of the front's layouts, the slip-number check, the product row of a line,
// the line tax and one tax line per tax group, the journal-link check of the header and of every
// line, and the registration through InsertNDenpyo2 with the slip's totals.
//
// AddLineToSlip answers the engine's results (TransferPass.h): a line that starts a new slip
// registers the pending one first when all its lines were accepted, else drops it; a line the
// journal link refuses gives 4, 7, 8 or 10 (the engine writes it with "S").
//
// Totals: the amount total plus the exclusive tax total must lie within ±9,999,999,999, or the
// slip is not sent (10). The front cannot be created, or a COM error outside the front's calls:
// thrown (com::ComError) to the pass, which rejects the line and its slip with "F".
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "client/transfer/ColumnTable.h"
#include "client/transfer/HanyoBase.h"
#include "client/transfer/SlipImport.h"
#include "platform/ado/Recordset.h"
#include "platform/com/Currency.h"
#include "platform/com/Variant.h"
#include "platform/rs/CWrapRs.h"
#include "platform/vexlink/Vexlink.h"

namespace transfer {

// The record's items of the columns every header row of the sales-side layout takes.
struct DfHeaderItems {
  // The partner's old id the header row is stored under.
  columns::Found partner;
  int32_t contactName;
  int32_t int1;
  int32_t money1;
  int32_t char1;
};

// The record's items of the columns every detail row of the sales-side layout takes.
struct DfLineColumnItems {
  int32_t amount;
  int32_t note;
  int32_t productName;
  std::array<int32_t, 3> spares;  // the first integer, amount and text
};

// The record's items a line's shared transfer-pass rules read beside its goods and code items;
// expansion items run from `expansionFirst` to `expansionLast`.
struct DfLineItems {
  int32_t taxCode;
  int32_t headerInt1;
  int32_t lineInt1;
  int32_t expansionFirst;
  int32_t expansionLast;
};

class CHanyoDfSlip : public CHanyoBase {
 public:
  // `slipKind` 50 or 10, `side` JX500 or PX500 (also the program class of registered slips),
  // `journalGroup` the accounting link's slip group (1 sales, 3 purchase).
  CHanyoDfSlip(int16_t slipKind, std::string_view side, int32_t journalGroup);

  void ResetSlip() override;
  int32_t RegisterSlip(std::string_view line, std::string& out) override;
  int32_t AddLineToSlip() override;
  int32_t GetSlipKind() const override { return slipKind_; }
  int32_t GetDirection() const override { return 1; }
  // The slip number and the key items beside it (BindSlipKey) decide whether consecutive lines
  // are one slip.
  int32_t GetSlipKey() override;
  bool IsSameSlip() override;
  void RememberSlipKey() override;
  void ResetTypeState() override;
  void ForgetSlipReads() override;
  void ForgetPassReads() override;
  // The record format and its data versions (BindRecord); a tax line of the file is passed over.
  void BuildItemList(int32_t& version, ItemList& items) override;
  void GetDataVersions(std::vector<int32_t>& versions) override;
  bool IsIgnoredLine() override;
  // The partner's code ahead of the check pass, and every code of the line ahead of the
  // transfer pass, in their masters' form at the slip date (BindCodes).
  void PrepareValues() override;
  void NormaliseCodes() override;

 protected:
  // The key the front checks a slip number under (kamoku -1 where the slip type has none).
  struct SlipNumberKey {
    int16_t denku = 0;
    int16_t kamoku = -1;
    int32_t date = 0;
    int32_t number = 0;
    std::string partner;
    bool operator==(const SlipNumberKey&) const = default;
  };
  // The terms of the line's partner the product row and the line tax are made under.
  using PartnerTerms = slipimport::PartnerTerms;

  // Appends the header row of the current line (the row is stored).
  virtual void BuildHeaderRow() = 0;
  // Appends and stores the detail row of the current line.
  virtual void AddDetailRow() = 0;

  // How a key item compares: as a date or number, a small number, or as its text.
  enum class KeyForm { kLong, kShort, kText };
  struct KeyItem {
    int32_t item = 0;
    KeyForm form = KeyForm::kText;
  };
  void BindSlipKey(int32_t numberItem, std::vector<KeyItem> items);
  // The record format of a data version, the versions read and the item of the line's master
  // kind (0 where the file carries no tax lines).
  struct Record {
    void (*build)(int32_t version, ItemList& items) = nullptr;
    std::span<const int32_t> versions;
    int32_t masterKindItem = 0;
  };
  void BindRecord(Record record) { record_ = record; }
  // The line's code items and the item of its slip date.
  void BindCodes(const slipimport::LineCodeItems& codes, int32_t dateItem) {
    codes_ = codes;
    codeDateItem_ = dateItem;
  }
  // The line's slip date.
  int32_t LineDate() const;
  int16_t MasterKind() const;

  // The slip screen's defaults of the keys (NUVO.CFG, the section of the program id; 0 when a
  // key is absent or cannot be read) into defaults_, in order.
  void ReadDefaults(std::span<const char* const> keys);
  // Pads the line's code items in their masters' form at the date.
  void PadCodes(std::span<const slipimport::CodeRule> codes, int32_t date);
  // The check pass's count of a slip's detail lines, at most 200: 0 counted, 1 one too many
  // (the message in `error`), 2 a line that is no detail line (`counted` false, a tax line).
  int32_t CountDetail(bool counted, std::string& error);
  using Form = columns::Form;
  // The item's value in the column's form (a text the file leaves empty is " ").
  com::Variant ValueAs(int32_t item, Form form) const;
  // The table's columns into the current row (those of a line of master kind `kind`).
  void WriteColumns(nuvrs::CWrapRs& rows, std::span<const columns::Column> table,
                    int32_t kind = -1);

  // The header row's partner, contact name, employee, department, projects 2 and 3 and spare items.
  void WriteCommonHeader(const DfHeaderItems& items);
  // The product's kind, tax, inclusion, digits and list price in the line's detail row.
  void WriteProductTerms(const ado::Recordset& product);
  // A goods line's quantity and unit; a rebate line's quantity and its "％ﾚｽ" unit.
  void WriteQuantityAndUnit(int16_t kind, int32_t quantityItem, int32_t unitItem);
  // The line's amount into the slip's total.
  void AddLineAmount();
  // The detail row's amount and note (master kinds 0 to 3), product name, projects and spare
  // items (0 to 4), for a line of master kind `kind`.
  void WriteCommonLine(const DfLineColumnItems& items, int32_t kind);
  // The header row's slip class, date, number and, on a slip of class 0, the second date.
  void WriteSlipHead(int16_t slipClass, int32_t date, int32_t secondDateItem);
  // The line's warehouse at the slip date (and its pack for its boxes, "N") on a goods line,
  // its three projects, the tax code it names, its spare integers ("F" for one that is no
  // number) and, from data version 3 on, no expansion item on a product of kind
  // `expansionKind` other than 0 ("C").
  bool CheckLineItems(const GoodsLineItems& goods, const DfLineItems& items, int16_t expansionKind,
                      std::string& out, std::string_view line);
  bool Reject(std::string& out, std::string_view line, int32_t code) const;
  // "R" a taken number, "F" a failed call.
  bool CheckNumberWithFront(const SlipNumberKey& key, std::string_view line, std::string& out);
  // Marks a tax line of the file as taken for no slip; true when the line is one.
  bool SkipsTaxLine();
  // The terms of the line's customer from its master row and the lookups.
  PartnerTerms CustomerTerms(const ado::Recordset& customer, int32_t codeItem);
  // The front's product row for the partner, refused with the code "not usable" when the front
  // answers that the product may not be dealt in with it.
  bool ProductOffered(const PartnerTerms& partner, int32_t date, int32_t headerDate3,
                      std::string& out, std::string_view line);
  // The front's product row for the line's product under the partner's terms at the date.
  ado::RecordsetPtr ProductRow(const PartnerTerms& partner, int32_t date, int32_t headerDate3,
                               bool withMethod);
  // A header row with every column at its empty value (" " or 0), kind and program class set.
  void AddDefaultHeaderRow();
  // A detail row with every column at its empty value.
  void AddDefaultDetailRow();
  // The tax of the current detail row by its tax code's rate: kept outside (with its fraction,
  // filed into the slip's tax groups) or included (added to the inclusive total, its fraction
  // kept when `keepIncludedFraction`). `noOuterTax` (a partner of tax kind 4): no outer tax.
  void CalcLineTax(const PartnerTerms& partner, bool keepIncludedFraction, bool noOuterTax);
  // The tax rate of the current detail row's tax code, 0 without one.
  com::Currency TaxCodeRate();
  // The tax held in an amount that includes it, rounded by the partner's rounding setting.
  static com::Currency IncludedTax(com::Currency amount, com::Currency rate, int16_t rounding);
  // The accounting link's entry for the header row or the current detail row; none when the
  // row posts nothing the link could miss.
  virtual std::optional<vexlink::CHKDENINFO> JournalEntry(bool header);
  // The result of a line the journal link refused after the slip's registration gave `status`.
  virtual int32_t RefusedResult(int32_t status) const;

  // The choices of name, unit price and cost the front's product row is made under.
  std::array<int32_t, 3> defaults_{};
  bool skip_ = false;
  // Shipment slips are registered through InsertNDenpyo, which takes no computer name.
  bool withComputerName_ = true;
  // The rounding and tax kind the slip's tax lines are made under (those of the last line).
  int16_t slipRounding_ = 0;
  int16_t slipTaxKind_ = 0;

 private:
  bool SlipPending() const;
  // Drops what is pending and builds the header of the line's slip; false when the journal
  // link refuses the header.
  bool StartSlip();
  int32_t Refused(int32_t status);
  bool JournalLinkAccepts(bool header);
  // 0 no header row, 6 registered, 5 not registered, 10 totals out of range (nothing sent).
  int32_t Send();
  void AddTaxLines();

  int16_t slipKind_;
  std::string programClass_;

 protected:
  int32_t journalGroup_;

 private:
  std::vector<std::string> KeyValues() const;

  std::string computerName_;
  // What the lines of the slip under construction ask alike, asked once (ForgetSlipReads): the
  // front's answer to the number check under its key (every line of a slip has the key; another
  // slip registered meanwhile has another key, and the front checks the number again when the
  // slip is stored), its product rows by their lookup (forgotten also when a slip is stored,
  // whose lines may be a later line's last price), and the journal link of the slip's date.
  // Whether a product is offered to the partner is the masters' answer, asked once a pass
  // (ForgetPassReads).
  struct CheckedNumber {
    SlipNumberKey key;
    com::HRESULT hr = com::S_OK;
    com::Variant answer;
  };
  std::optional<CheckedNumber> checkedNumber_;
  std::map<std::string, ado::RecordsetPtr> offeredRows_;
  std::map<std::string, ado::RecordsetPtr> productRows_;
  vexlink::CVexlink journalLink_;
  int32_t numberItem_ = 0;
  std::vector<KeyItem> keyItems_;
  // The remembered key items, each in its compared form.
  std::vector<std::string> keyValues_;
  Record record_;
  slipimport::LineCodeItems codes_;
  int32_t codeDateItem_ = 0;
};

}  // namespace transfer
