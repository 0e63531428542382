// CQCraftman: the builder with which a query class assembles one T-SQL text. It holds the text
// built so far, the reference date at which joined history masters must be valid, the two side
// flags that say whose masters a report's party keys refer to, and the WHERE flag that decides
// whether the next automatic connector writes "WHERE " or continues with "AND "/"OR ".
//
// Shape of the fragments: every condition is parenthesised and ends with one blank, every
// connector and join text ends with one blank, so pieces never run together. An open condition
// (a blank text, a numeric bound 0, an empty list) is the empty text and is never appended, not
// even its connector.
//
// Values from outside reach the text only as numbers (written in decimal) or as quoted literals,
// normalised by the tools library and with every single quote doubled. Formats are literals of
// the code (TextFormat.h); a text that holds outside input is never used as a format. Texts grow
// as needed: nothing is cut, whatever its length.
//
// A builder lives on the stack of one query call and is used by one thread.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "querygen/builder/QueryCodes.h"
#include "querygen/builder/TextFormat.h"

namespace qgen {

class CQCraftman {
 public:
  CQCraftman();
  virtual ~CQCraftman();
  CQCraftman(const CQCraftman&) = delete;
  CQCraftman& operator=(const CQCraftman&) = delete;

  // ---- State ----------------------------------------------------------------------------------

  // Empties the text and sets the WHERE flag and both side flags to 0; the reference date stays.
  void Init();
  // Makes the date (yyyymmdd) the reference date, its decimal text the reference date text;
  // returns the previous reference date.
  int32_t SetStdDate(int32_t date);
  // Makes the reference date a column of the query ("HEAD.NDfhYmd1"): the date becomes 0 and the
  // text the expression, so dated joins built afterwards (catalogue entries, AddJoin) meet each
  // row's own date.
  void SetStdDateColumn(std::string_view expression);
  int32_t GetStdDate() const { return m_stdDate; }
  const std::string& GetStdDateText() const { return m_stdDateText; }
  // Store the flag and return the previous value.
  int32_t SetCustomerSide(int32_t side);
  int32_t SetOcdSide(int32_t side);
  int32_t IsCustomerSide() const { return m_customerSide; }
  int32_t IsOcdSide() const { return m_ocdSide; }
  // 1 once a connector kind 5 or 6 or AppendCondition wrote "WHERE ".
  int32_t GetWhereFlag() const { return m_where; }

  // ---- Text assembly --------------------------------------------------------------------------

  template <class... Args>
  static std::string Format(FormatFor<Args...> format, const Args&... args) {
    return qgen::Format<Args...>(format, args...);
  }
  // Appends the text unchanged.
  void Append(std::string_view text);
  // The text built so far (the empty text on an untouched builder).
  const std::string& GetText() const { return m_query; }
  // The connector of a ConnectorKind, with its effect on the WHERE flag.
  std::string MakeConnector(int32_t kind);
  // Appends a non-empty condition after "WHERE " (first time) or "AND "/"OR " (isAnd 0).
  void AppendCondition(int32_t isAnd, std::string_view condition);
  // Appends a non-empty condition after the connector of the kind; an empty one changes nothing.
  void AddCondition(int32_t kind, std::string_view condition);
  template <class... Args>
  void AddConditionFormat(int32_t kind, FormatFor<Args...> format, const Args&... args) {
    AddCondition(kind, qgen::Format<Args...>(format, args...));
  }
  // A finished statement used as a template with table-name slots "%s": only the slots outside
  // the literals are filled (StatementScan.h), then the result goes to AddCondition. Throws
  // E_INVALIDARG when the slots do not match the names.
  void AddConditionFormat(int32_t kind, std::string_view statementTemplate,
                          std::initializer_list<std::string_view> tables);
  // Up to three conditions joined by "AND ", empty ones left out.
  static std::string JoinConditions(std::string_view first, std::string_view second = {},
                                    std::string_view third = {});
  // "alias.column", with no test for empty parts.
  static std::string QualifyColumn(std::string_view alias, std::string_view column);
  // Records the index in the first free (-1) slot unless it is there already: the slot number,
  // or -1 when it was recorded before or the list is full.
  static int16_t AddUniqueIndex(std::span<int16_t> list, int16_t index);

  // ---- Condition texts through the tools library's normaliser --------------------------------

  // The text converted by the mode (8192 quoted value, 4096 LIKE pattern); empty stays empty.
  static std::string NormalizeText(std::string_view text, int16_t mode);
  // A null text is blank; otherwise the text is normalised in place (mode 1) and is blank when
  // its quoted-value form is empty.
  static int32_t IsBlankText(std::string* text);
  // Both bounds blank; the second is looked at (and normalised) only when the first is blank.
  static int32_t AreBothBlank(std::string* from, std::string* to);

  // ---- Condition builders ---------------------------------------------------------------------
  // Make… returns the condition, MakeQualified… does it on "alias.column", Add… appends it after
  // the connector kind, AddQualified… both. Text arguments are normalised in place (mode 1).

  // Ops 0 to 5: "( column op value ) "; other ops the empty text.
  static std::string MakeCompare(int32_t op, std::string_view column, int32_t value);
  static std::string MakeQualifiedCompare(int32_t op, std::string_view alias,
                                          std::string_view column, int32_t value);
  void AddCompare(int32_t kind, int32_t op, std::string_view column, int32_t value);
  void AddQualifiedCompare(int32_t kind, int32_t op, std::string_view alias,
                           std::string_view column, int32_t value);

  static std::string MakeShortCompare(int32_t op, std::string_view column, int16_t value);
  static std::string MakeQualifiedShortCompare(int32_t op, std::string_view alias,
                                               std::string_view column, int16_t value);
  void AddShortCompare(int32_t kind, int32_t op, std::string_view column, int16_t value);
  void AddQualifiedShortCompare(int32_t kind, int32_t op, std::string_view alias,
                                std::string_view column, int16_t value);

  // Ops 0 to 5 compare with the quoted value, op 6 is "( CHARINDEX( 'value', column ) <> 0 ) ";
  // a text blank after normalising gives the empty text.
  static std::string MakeTextCompare(int32_t op, std::string_view column, std::string& text);
  static std::string MakeQualifiedTextCompare(int32_t op, std::string_view alias,
                                              std::string_view column, std::string& text);
  void AddTextCompare(int32_t kind, int32_t op, std::string_view column, std::string& text);
  void AddQualifiedTextCompare(int32_t kind, int32_t op, std::string_view alias,
                               std::string_view column, std::string& text);

  // A bound of 0 is an open end; both open, or an empty column, give the empty text.
  static std::string MakeRange(std::string_view column, int32_t from, int32_t to);
  static std::string MakeQualifiedRange(std::string_view alias, std::string_view column,
                                        int32_t from, int32_t to);
  void AddRange(int32_t kind, std::string_view column, int32_t from, int32_t to);
  void AddQualifiedRange(int32_t kind, std::string_view alias, std::string_view column,
                         int32_t from, int32_t to);

  static std::string MakeShortRange(std::string_view column, int16_t from, int16_t to);
  static std::string MakeQualifiedShortRange(std::string_view alias, std::string_view column,
                                             int16_t from, int16_t to);
  void AddShortRange(int32_t kind, std::string_view column, int16_t from, int16_t to);
  void AddQualifiedShortRange(int32_t kind, std::string_view alias, std::string_view column,
                              int16_t from, int16_t to);

  // A blank bound is an open end.
  static std::string MakeTextRange(std::string_view column, std::string& from, std::string& to);
  static std::string MakeQualifiedTextRange(std::string_view alias, std::string_view column,
                                            std::string& from, std::string& to);
  void AddTextRange(int32_t kind, std::string_view column, std::string& from, std::string& to);
  void AddQualifiedTextRange(int32_t kind, std::string_view alias, std::string_view column,
                             std::string& from, std::string& to);

  // "( column LIKE '%value%' ) " with the value's LIKE wildcards taken literally.
  static std::string MakeLike(std::string_view column, std::string& text);
  static std::string MakeQualifiedLike(std::string_view alias, std::string_view column,
                                       std::string& text);
  void AddLike(int32_t kind, std::string_view column, std::string& text);
  void AddQualifiedLike(int32_t kind, std::string_view alias, std::string_view column,
                        std::string& text);

  // One value "( column = v ) ", several "( column IN ( v1, v2 ) ) ", none the empty text.
  static std::string MakeInList(std::string_view column, const std::vector<int32_t>& values);
  static std::string MakeQualifiedInList(std::string_view alias, std::string_view column,
                                         const std::vector<int32_t>& values);
  void AddInList(int32_t kind, std::string_view column, const std::vector<int32_t>& values);
  void AddQualifiedInList(int32_t kind, std::string_view alias, std::string_view column,
                          const std::vector<int32_t>& values);

  static std::string MakeShortInList(std::string_view column, const std::vector<int16_t>& values);
  static std::string MakeQualifiedShortInList(std::string_view alias, std::string_view column,
                                              const std::vector<int16_t>& values);
  void AddShortInList(int32_t kind, std::string_view column, const std::vector<int16_t>& values);
  void AddQualifiedShortInList(int32_t kind, std::string_view alias, std::string_view column,
                               const std::vector<int16_t>& values);

  // Blank texts are left out; one remaining text of a one-text list "( column = 'v' ) ", else
  // "( column IN ( 'v1', 'v2' ) ) "; nothing remaining gives the empty text.
  static std::string MakeTextInList(std::string_view column, std::span<std::string> texts);
  static std::string MakeQualifiedTextInList(std::string_view alias, std::string_view column,
                                             std::span<std::string> texts);
  void AddTextInList(int32_t kind, std::string_view column, std::span<std::string> texts);
  void AddQualifiedTextInList(int32_t kind, std::string_view alias, std::string_view column,
                              std::span<std::string> texts);

  // ---- Dated master joins and key-kind column maps --------------------------------------------

  // The join text after its keyword: the master valid at the reference date (the numeric date,
  // or the column SetStdDateColumn named), or one of the undated stock and auxiliary forms
  // ("NZkur", "NZms", "NTMS_HOJO1", "NRMS_HOJO1", "Hojo2").
  // Throws E_INVALIDARG for a table that is none of these and no dated master (its columns would
  // be missing from the text).
  std::string MakeDatedJoin(std::string_view table, std::string_view alias,
                            std::string_view otherPrefix, std::string_view otherColumn) const;
  // The keyword of the JoinKind, then MakeDatedJoin. Throws E_INVALIDARG for a kind outside 0 to
  // 4 (a join without its keyword is not T-SQL).
  void AddJoin(int32_t joinKind, std::string_view table, std::string_view alias,
               std::string_view otherPrefix, std::string_view otherColumn);
  // The bare master column of a key kind, or the empty text.
  static std::string KeyCodeColumn(int16_t keyKind);
  static std::string KeyIdColumn(int16_t keyKind);
  static std::string KeyOldIdColumn(int16_t keyKind);

 protected:
  // Replaces the whole text (a family builder starting its statement).
  void ReplaceText(std::string text);
  void ResetWhereFlag() { m_where = 0; }

 private:
  int32_t m_where = 0;
  int32_t m_customerSide = 0;
  int32_t m_ocdSide = 0;
  std::string m_query;
  int32_t m_stdDate = 0;
  std::string m_stdDateText;
};

}  // namespace qgen
