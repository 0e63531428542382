// CHanyoFrontSlip: what the slip types share whose slips a slip front stores from a header row and
// detail rows of the front's own layouts (quotations, orders received, sales shipments, purchase
// orders): the slip under construction, a new slip started by the line that begins it, the
// pending slip registered first, the line tax and one tax line per tax group of the slip.
//
// Each type binds its names, key items, code items and header and line columns (Binding) and
// gives a line's detail row (AddDetailLine) and the registration through its front (Send: 0 no
// header row, 6 registered, 5 failed with nothing stored, 10 totals out of range and nothing
// sent); a type whose header is more than its columns gives it too (BuildHeader).
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "client/transfer/ColumnTable.h"
#include "client/transfer/HanyoBase.h"
#include "client/transfer/SlipImport.h"
#include "platform/ado/Recordset.h"

namespace transfer {

class CHanyoFrontSlip : public CHanyoBase {
 public:
  // Which of the delivery method and the third date the product lookup carries.
  struct ProductAsk {
    bool withHoho = false;
    bool withYmd3 = false;
  };

  void LoadDefaults() override;
  void BuildItemList(int32_t& version, ItemList& items) override;
  void GetDataVersions(std::vector<int32_t>& versions) override;
  std::string GetProgramId() const override { return std::string(binding_.programId); }
  int32_t GetDirection() const override { return 1; }
  std::string GetSlipTypeName() const override { return std::string(binding_.typeName); }
  int32_t GetSlipKind() const override { return binding_.kind; }
  int32_t GetSlipKey() override;
  void NormaliseCodes() override;
  bool IsIgnoredLine() override;
  int32_t CheckDetailCount(std::string& error) override;
  // The line's partners (CheckPartners), its product and the front's word on it
  // (CheckProductOffer), the product's rules and the line's.
  bool CheckMasters(std::string_view line, std::string& out) override;
  void ResetSlip() override;
  int32_t RegisterSlip(std::string_view line, std::string& out) override;
  int32_t AddLineToSlip() override;

 protected:
  // The front's layouts of the header and the detail rows, and the detail columns' prefix.
  struct Layouts {
    std::string_view header;
    std::string_view details;
    std::string_view linePrefix;
  };
  // The slip type's names, kind, side and the items of its line kind and slip number;
  // `taxLinesInFile` where the file carries tax lines the import passes over.
  struct Binding {
    std::string_view programId;
    std::string_view typeName;
    int16_t kind = 0;
    std::string_view side;
    int32_t lineKindItem = 0;
    int32_t slipKeyItem = 0;
    bool taxLinesInFile = true;
    // The slip screen whose choices of name, price and cost the product rows are made under.
    std::string_view defaultsId;
    int32_t defaultsCount = 3;
    // The items of the slip date, the line's product and the partner it is offered to.
    int32_t dateItem = 0;
    int32_t productItem = 0;
    int32_t customerItem = 0;
    ProductAsk productAsk;
    // The record format of a data version, and the versions the type reads.
    void (*buildItems)(int32_t version, ItemList& items) = nullptr;
    std::span<const int32_t> dataVersions;
    // The line's code items, brought into their masters' form at the slip date.
    slipimport::LineCodeItems codes;
    // The header row's columns, and what a detail row starts from beyond its columns' defaults.
    std::span<const columns::Column> headerColumns;
    std::span<const columns::Column> lineDefaults;
  };
  CHanyoFrontSlip(Layouts layouts, Binding binding);

  virtual bool CheckPartners(int32_t date, std::string& out, std::string_view line) = 0;
  virtual bool CheckProductOffer(int32_t date, std::string& out, std::string_view line);
  virtual bool CheckProductRules(const ado::Recordset& product, std::string& out,
                                 std::string_view line) = 0;
  virtual bool CheckLineRules(std::string& out, std::string_view line) = 0;
  // The direct delivery customer, where the line names one; the query customer is cleared.
  bool CheckDirectDelivery(int32_t item, int32_t date, std::string& out, std::string_view line);

  int16_t LineKind() const;
  // Adds a detail row with its columns' defaults and those of the binding's line defaults.
  void AddDetailRow();
  // The product's kind, tax and digits in the line's detail row.
  void WriteProductTerms(const ado::Recordset& product);
  // A goods line's quantity and unit; a rebate line's quantity and its "％ﾚｽ" unit.
  void WriteQuantityAndUnit(int16_t kind, int32_t quantityItem, int32_t unitItem);

  // Adds and stores the header row of the line's slip (by default the binding's header
  // columns) and takes the slip's partner, date and tax kind.
  virtual void BuildHeader();
  // Adds and stores the line's detail row.
  virtual void AddDetailLine() = 0;
  virtual int32_t Send() = 0;

  // The line's tax at the slip's date, filed into the slip's tax groups or added to its
  // inclusive total; `taxCodes` where the data version carries a tax code.
  void CalcLineTax(int16_t reduced, int16_t productKindCode, bool notTaxable, bool taxCodes);
  // One tax line per tax group of the slip, each a detail row `addRow` adds.
  void AddTaxLines(const std::function<void()>& addRow);
  // The line's product for the slip's customer, the line taxed under the customer's terms.
  ado::RecordsetPtr CustomerLineProduct(ProductAsk ask);
  // The line's amount into the slip's total.
  void AddLineAmount();
  // The line tax under the customer's tax kind: up to data version `codedFrom` the product's own,
  // from it on with the line's tax code and only for a taxable product of a taxed customer.
  void CalcCustomerLineTax(const ado::Recordset& product, int32_t codedFrom);
  // The product's purchase tax rate into the line's row, where the front answers one.
  void WriteCostTaxRate(const ado::Recordset& product);
  // Stores the line's detail row, counts it and clears the lookups that belong to one line.
  void FinishDetailLine();

  // The front's row of the line's product for the partner at the date, under the screen's
  // defaults. Failures are thrown.
  ado::RecordsetPtr ProductRow(const slipimport::PartnerTerms& partner, int32_t date,
                               ProductAsk ask);
  // The type's front asked for the product row of the lookup. Failures are thrown.
  virtual ado::RecordsetPtr FrontProductRow(ado::Recordset& lookup, int32_t date) = 0;
  // The line's customer (its terms kept in lineCustomer_) and the front's word that the product
  // may be sold to it.
  bool CheckCustomerProduct(std::string_view customerCode, int32_t date, ProductAsk ask,
                            std::string& out, std::string_view line);

  // The slip screen's defaults of name, unit price and cost the product row is made under.
  std::array<int32_t, 3> defaults_{};
  // The product's master kind of the line CheckMasters checked.
  int16_t productKind_ = 0;
  // The line is taken for no slip (a tax line of the file).
  bool ignore_ = false;
  // A header left without lines by a failed line is dropped when the next slip starts.
  bool dropEmptyHeader_ = false;
  // The partner's terms read for the line, and those of the slip under construction.
  slipimport::PartnerTerms lineCustomer_;
  slipimport::PartnerTerms slipCustomer_;
  int16_t lineTaxKind_ = 0;
  int16_t lineRounding_ = 0;
  // The date and the tax kind of the slip under construction.
  int32_t slipDate_ = 0;
  int16_t slipTaxKind_ = 0;

 private:
  bool SlipPending() const;
  void StartSlip();

  Layouts layouts_;
  Binding binding_;
};

}  // namespace transfer
