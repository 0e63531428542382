// The texts of the set-parts master.
#include <string>

#include "tests/querygen/builder/GoldenText.h"
#include "tests/querygen/reports/common/HostileTexts.h"
#include "tests/querygen/reports/common/QueryClassTest.h"

namespace {

using com::HRESULT;
using qgen_test::ConditionRow;
using qgen_test::Fill;

// Checks the SQL texts that the set-parts query object stores for its set headers, their parts,
// code ranges and stock lists. Slip() and Sets() supply complete condition records at one fixed
// date; a test overrides the fields it cares about, calls one setter and compares Text() with a
// template filled with the expected values. The templates hold the long fixed parts, and the tests
// add the keys, ranges and orders that depend on the condition. The last two tests cover code
// texts with special characters and calls that fail.
constexpr int32_t kHanPartsDate = 20240401;
// The same date as text, since Fill puts strings into the placeholders. Deriving it from the
// number keeps the condition and the expected text on one value.
const std::string kHanPartsDateText = std::to_string(kHanPartsDate);

// Passes the ProgID of the class under test to the shared fixture, from which query() and Text()
// are inherited.
class HanParts : public qgen_test::QueryClassTest<nuvqgenhan::INUVOHanParts> {
 protected:
  HanParts() : QueryClassTest(nuvqgenhan::kProgIdNUVOHanParts) {}
};

// A record with each field the slip calls read, set to a neutral value. For the header list, 0 and
// an empty code mean that no condition is added. Tests override a field by setting it again, also
// with another type, and use Without() where a field has to be missing.
ConditionRow Slip() {
  return ConditionRow()
      .Long("sh_as2da_date", kHanPartsDate)
      .Long("sh_as2da_id", 0)
      .Long("sh_as2da_oldid", 0)
      .Long("sh_as2da_oldid2", 0)
      .Text("sh_as2da_code", "")
      .Short("sh_as2da_flg", 0);
}

// The record for the code range call. Selector 0 puts the range on the set product's code; the
// other selectors used here, 1 and -1, put it on the part product's code.
ConditionRow Sets(int16_t selector, const std::string& from, const std::string& to) {
  return ConditionRow()
      .Short("sh_mcl_classselect_s", selector)
      .Long("sh_mcl_standardday", kHanPartsDate)
      .Text("sh_mcl_nsmsm_scd_from", from)
      .Text("sh_mcl_nsmsm_scd_to", to);
}

// Starts after the SELECT keyword because two queries share it: the header list puts "SELECT "
// before it, the next and previous search "SELECT TOP 1 ".
constexpr char kHeaderSelect[] =
    "HanPartsh.HanPartshID, HanPartsh.HanPartshNSmsmOldID, HanPartsh.HanPartshStartDate, "
    "HanPartsh.HanPartshEndDate, HanPartsh.HanPartshOldID, HanPartsh.HanPartshEndHistoryFlg, "
    "HanPartsh.HanPartshUpdateTime, "
    "HanPartsh.HanPartshRealStartDate, HanPartsh.HanPartshRealEndDate, "
    "HanPartsh.HanPartshProgramClass, HanPartsh.HanPartshVendorType "
    "FROM HanPartsh JOIN NSmsm ON  (HanPartsh.HanPartshNSmsmOldID = NSmsm.NSmsmOldID) ";
constexpr char kProcHeaderSelect[] =
    "SELECT HanPartshID AS HanPartshID, HanPartshNSmsmOldID AS HanPartshNSmsmOldID, NSmsmSCD AS "
    "HanPartshNSmsmScd, ObjectName1 AS HanPartshNSmsmName1, ObjectName2 AS HanPartshNSmsmName2, "
    "NSmsmSketa AS HanPartshNSmsmSketa, "
    "NSmsmTketa AS HanPartshNSmsmTketa, NSmsmTani AS HanPartshNSmsmTani, HanPartshStartDate AS "
    "HanPartshStartDate, HanPartshEndDate AS HanPartshEndDate, HanPartshOldID AS HanPartshOldID, "
    "HanPartshEndHistoryFlg AS HanPartshEndHistoryFlg, HanPartshUpdateTime AS HanPartshUpdateTime, "
    "HanPartshRealStartDate AS HanPartshRealStartDate, HanPartshRealEndDate AS "
    "HanPartshRealEndDate, "
    "HanPartshProgramClass AS HanPartshProgramClass, HanPartshVendorType AS HanPartshVendorType "
    "FROM HanPartsh ";
// Takes the date four times, as start and end for the product and then for its name object. A
// period includes its start and excludes its end: a row ending on the asked date is out, one
// starting on it is in, so two adjoining periods never both match. The double blank before the
// second INNER JOIN is part of the expected text.
constexpr char kProcHeaderJoins[] =
    "INNER JOIN NSmsm ON (HanPartshNSmsmOldID = NSmsmOldID) AND (NSmsmStartDate <= %ld AND "
    "NSmsmEndDate > %ld) "
    "INNER JOIN Hojo2 ON ((NSmsmOldID = Hojo2MasterOldID) AND (NSmsmGroupCode = Hojo2H2GroupCode)) "
    " INNER JOIN Object ON ((Hojo2ObjectOldID = ObjectOldID) AND (ObjectStartDate <= %ld AND "
    "ObjectEndDate > %ld)) ";
// Takes five values: the date four times for the two periods of the set header, then the set
// product's ID.
constexpr char kProcHeaderConditions[] =
    "WHERE (HanPartshStartDate <= %ld AND HanPartshEndDate > %ld) "
    "AND (HanPartshRealStartDate <= %ld AND HanPartshRealEndDate > %ld) "
    "AND (HanPartshStartDate <> HanPartshEndDate) AND (HanPartshRealStartDate <> NSmsmRealEndDate) "
    "AND (HanPartshNSmsmOldID = %ld) ";
// Columns of the product master are given names in the HanPartsd style, including HanPartsdIri,
// which is read from NSmsmIri and not from the parts table.
constexpr char kProcDetailSelect[] =
    "SELECT HanPartsdID AS HanPartsdID, HanPartsdHanPartshID AS HanPartsdHanPartshID, HanPartsdEda "
    "AS HanPartsdEda, HanPartsdNSmsmOldID AS HanPartsdNSmsmOldID, NSmsmSCD AS HanPartsdNSmsmScd, "
    "ObjectName1 AS HanPartsdNSmsmName1, ObjectName2 AS HanPartsdNSmsmName2, NSmsmZtan AS "
    "HanPartsdNSmsmZtan, NSmsmTani AS HanPartsdNSmsmTani, NSmsmIri AS HanPartsdIri, HanPartsdHako "
    "AS HanPartsdHako, "
    "HanPartsdSKeta AS HanPartsdSKeta, NSmsmSKeta AS HanPartsdNSmsmSKeta, HanPartsdSuryo AS "
    "HanPartsdSuryo, HanPartsdUpdateTime AS HanPartsdUpdateTime, HanPartsdProgramClass AS "
    "HanPartsdProgramClass, "
    "HanPartsdVendorType AS HanPartsdVendorType "
    "FROM HanPartsd ";
// The join used when the flag is set. It needs the date four times, because the product's real
// period is tested as well. The join is inner, so a part whose product fails one of these
// conditions disappears from the result, just as if they stood in WHERE.
constexpr char kPartJoinInUse[] =
    "INNER JOIN NSmsm ON (HanPartsdNSmsmOldID = NSmsmOldID) AND (NSmsmStartDate <= %ld AND "
    "NSmsmEndDate > %ld) AND (NSmsmRealStartDate <= %ld AND NSmsmRealEndDate > %ld) AND "
    "NSmsmSyskbn IN (0,2) AND NSmsmMkbn = 0 AND NSmsmZkbn = 0 ";
// The join used when the flag is 0: two dates, and no test on the real period or on the state
// columns of the product.
constexpr char kPartJoin[] =
    "INNER JOIN NSmsm ON (HanPartsdNSmsmOldID = NSmsmOldID) AND (NSmsmStartDate <= %ld AND "
    "NSmsmEndDate > %ld) ";
// Takes the date twelve times, two for each of six periods: the header's two, then product and
// name object of the set, then those of the part. The header's periods stand in the ON clause of
// an outer join, yet they still filter. A header outside them gets NULL part columns, and the
// later inner join on the part's product then removes the row. A set without parts is removed the
// same way.
constexpr char kSetsWithParts[] =
    "SELECT HEAD.HanPartshID, HEAD.HanPartshNSmsmOldID, NSMSM_H.NSmsmSCd AS HanPartshNSmsmScd, "
    "OBJECT_H.ObjectName1 AS HanPartshNSmsmName1, OBJECT_H.ObjectName2 AS HanPartshNSmsmName2, "
    "NSMSM_H.NSmsmZtan AS HanPartshNSmsmZtan, NSMSM_H.NSmsmTKeta AS HanPartshNSmsmTKeta, "
    "HEAD.HanPartshStartDate, HEAD.HanPartshEndDate, HEAD.HanPartshOldID, "
    "HEAD.HanPartshEndHistoryFlg, HEAD.HanPartshUpdateTime, "
    "HEAD.HanPartshRealStartDate, HEAD.HanPartshRealEndDate, HEAD.HanPartshProgramClass, "
    "HEAD.HanPartshVendorType, "
    "DITL.HanPartsdID, DITL.HanPartsdEda, DITL.HanPartsdNSmsmOldID, NSMSM_D.NSmsmSCd AS "
    "HanPartsdNSmsmScd, "
    "OBJECT_D.ObjectName1 AS HanPartsdNSmsmName1, OBJECT_D.ObjectName2 AS HanPartsdNSmsmName2, "
    "NSMSM_D.NSmsmZtan AS HanPartsdNSmsmZtan, NSMSM_D.NSmsmTKeta AS HanPartsdNSmsmTKeta, "
    "NSMSM_D.NSmsmIri AS HanPartsdIri, "
    "DITL.HanPartsdHako, DITL.HanPartsdSKeta, DITL.HanPartsdSKeta AS HanPartsdNSmsmSKeta, "
    "DITL.HanPartsdSuryo, DITL.HanPartsdUpdateTime, DITL.HanPartsdProgramClass, "
    "DITL.HanPartsdVendorType "
    "FROM HanPartsh HEAD "
    "LEFT OUTER JOIN HanPartsd DITL ON (HEAD.HanPartshID = DITL.HanPartsdHanPartshID) AND ( "
    "HEAD.HanPartshStartDate <= %d AND %d < HEAD.HanPartshEndDate) AND ( "
    "HEAD.HanPartshRealStartDate <= %d AND %d < HEAD.HanPartshRealEndDate) "
    "INNER JOIN NSmsm NSMSM_H ON (HEAD.HanPartshNSmsmOldID = NSMSM_H.NSmsmOldID) AND ( "
    "NSMSM_H.NSmsmStartDate <= %d AND %d < NSMSM_H.NSmsmEndDate) "
    "INNER JOIN Hojo2 HOJO2_H ON (NSMSM_H.NSmsmOldID = HOJO2_H.Hojo2MasterOldID) AND "
    "(NSMSM_H.NSmsmGroupCode = HOJO2_H.Hojo2H2GroupCode) "
    "INNER JOIN Object OBJECT_H ON (HOJO2_H.Hojo2ObjectOldID = OBJECT_H.ObjectOldID) AND "
    "(OBJECT_H.ObjectStartDate <= %d AND %d < OBJECT_H.ObjectEndDate) "
    "INNER JOIN NSmsm NSMSM_D ON (DITL.HanPartsdNSmsmOldID = NSMSM_D.NSmsmOldID) AND ( "
    "NSMSM_D.NSmsmStartDate <= %d AND %d < NSMSM_D.NSmsmEndDate) "
    "INNER JOIN Hojo2 HOJO2_D ON (NSMSM_D.NSmsmOldID = HOJO2_D.Hojo2MasterOldID) AND "
    "(NSMSM_D.NSmsmGroupCode = HOJO2_D.Hojo2H2GroupCode) "
    "INNER JOIN Object OBJECT_D ON (HOJO2_D.Hojo2ObjectOldID = OBJECT_D.ObjectOldID) AND "
    "(OBJECT_D.ObjectStartDate <= %d AND %d < OBJECT_D.ObjectEndDate) ";
// Takes twelve values: the date ten times, then the warehouse and last the set product. The
// warehouse is tested in the ON clause of the outer stock join, so a part with no stock row there
// is still listed, with ISNULL turning its quantities into 0. In WHERE the same test would drop
// that part.
constexpr char kStockList[] =
    "SELECT HeadNSmsm.NSmsmSCd AS HanPartshNSmsmSCd, HeadObj.ObjectName1 AS HanPartshNSmsmName1, "
    "HeadNSmsm.NSmsmTani AS HanPartshNSmsmTani, HeadNSmsm.NSmsmSKeta AS HanPartshNSmsmSKeta, "
    "DitlNSmsm.NSmsmSCd AS HanPartsdNSmsmSCd, DitlObj.ObjectName1 AS HanPartsdNSmsmName1, "
    "DitlNSmsm.NSmsmIri AS HanPartsdIri, DitlNSmsm.NSmsmTani AS HanPartsdNSmsmTani, "
    "HanPartsd.HanPartsdEda AS HanPartsdEda, "
    "DitlNSmsm.NSmsmSKeta AS HanPartsdSKeta, HanPartsdSuryo AS HanPartsdSuryo, "
    "ISNULL(NZms.NZmsZai, 0) AS NZmsZai, ISNULL(NZms.NZmsZai2,0) AS NZmsZai2, "
    "ISNULL(NZms.NZmsHzan, 0) AS NZmsHzan, ISNULL(NZms.NZmsHzan2, 0) AS NZmsHzan2, "
    "ISNULL(NZms.NZmsJzan, 0) AS NZmsJzan "
    "FROM HanPartsh HanPartsh "
    "INNER JOIN HanPartsd HanPartsd ON (HanPartshID = HanPartsdHanPartshID) AND "
    "(HanPartshStartDate <= %d AND %d < HanPartshEndDate) "
    "INNER JOIN NSmsm HeadNSmsm ON (HanPartshNSmsmOldID = HeadNSmsm.NSmsmOldID) AND ( "
    "HeadNSmsm.NSmsmStartDate <= %d AND %d < HeadNSmsm.NSmsmEndDate) "
    "INNER JOIN Hojo2 HeadHojo2 ON (HeadNSmsm.NSmsmOldID = HeadHojo2.Hojo2MasterOldID) AND "
    "(HeadNSmsm.NSmsmGroupCode = HeadHojo2.Hojo2H2GroupCode) "
    "INNER JOIN Object HeadObj ON (HeadHojo2.Hojo2ObjectOldID = HeadObj.ObjectOldID) AND "
    "(HeadObj.ObjectStartDate <= %d AND %d < HeadObj.ObjectEndDate) "
    "INNER JOIN NSmsm DitlNSmsm ON (HanPartsdNSmsmOldID = DitlNSmsm.NSmsmOldID) AND ( "
    "DitlNSmsm.NSmsmStartDate <= %d AND %d < DitlNSmsm.NSmsmEndDate) "
    "INNER JOIN Hojo2 DitlHojo2 ON (DitlNSmsm.NSmsmOldID = DitlHojo2.Hojo2MasterOldID) AND "
    "(DitlNSmsm.NSmsmGroupCode = DitlHojo2.Hojo2H2GroupCode) "
    "INNER JOIN Object DitlObj ON (DitlHojo2.Hojo2ObjectOldID = DitlObj.ObjectOldID) AND "
    "(DitlObj.ObjectStartDate <= %d AND %d < DitlObj.ObjectEndDate) "
    "LEFT OUTER JOIN NZms NZms ON (HanPartsdNSmsmOldID = NZmsNSmsmOldID) AND (NZmsNEmsSoOldID = "
    "%d) "
    "WHERE (HanPartsh.HanPartshNSmsmOldID = %d) "
    "ORDER BY HanPartsd.HanPartsdEda ";

TEST_F(HanParts, SetHeadersValidAtADate) {
  // The missing blank between the closing parenthesis and AND is part of the expected text. The
  // piece also ends without a blank, so with no key it runs straight into ORDER BY, which is still
  // valid SQL after a parenthesis.
  const std::string head =
      "SELECT " + std::string(kHeaderSelect) +
      Fill(
          "WHERE ( HanPartshStartDate <= %ld AND %ld < HanPartshEndDate )AND "
          "( HanPartshRealStartDate <= %ld AND %ld < HanPartshRealEndDate )",
          {kHanPartsDateText, kHanPartsDateText, kHanPartsDateText, kHanPartsDateText});
  // One case: the label shown on failure, the record to send, and the text expected between the
  // date conditions and the ORDER BY.
  struct Row {
    const char* name;
    ConditionRow condition;
    std::string keys;
  };
  // An ID of 0 or an empty code adds nothing, while a negative ID such as -7 is a key like others.
  // The conditions appear in the order set ID, old ID, product, code. An ID may arrive as a short,
  // as 6 does here. A code that holds the number 12 instead of text is passed over, and the call
  // still succeeds.
  const Row rows[] = {
      {"no key", Slip(), ""},
      {"set product and code", Slip().Long("sh_as2da_oldid2", 77).Text("sh_as2da_code", "A1"),
       "AND ( HanPartshNSmsmOldID = 77 ) AND ( NSmsmScd = 'A1' ) "},
      {"every key",
       Slip().Long("sh_as2da_id", 5).Short("sh_as2da_oldid", 6).Long("sh_as2da_oldid2", -7),
       "AND ( HanPartshID = 5 ) AND ( HanPartshOldID = 6 ) AND ( HanPartshNSmsmOldID = -7 ) "},
      {"a code that is no text", Slip().Long("sh_as2da_code", 12), ""},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const ado::RecordsetPtr rs = row.condition.Build();
    // ASSERT and not EXPECT: after a failed call Text() would still hold the text of the row
    // before, and the comparison would mislead.
    ASSERT_EQ(query()->SetHanPartsSlipCondition(rs.get()), com::S_OK);
    EXPECT_EQ(Text(), head + row.keys + "ORDER BY NSmsmScd ");
  }
}

TEST_F(HanParts, NextAndPreviousSetByProductCode) {
  // The neighbour search also demands that the product is valid in both of its periods, so the
  // date goes in eight times where the header list needs four.
  const std::string head =
      "SELECT TOP 1 " + std::string(kHeaderSelect) +
      Fill(
          "WHERE ( HanPartshStartDate <= %ld AND %ld < HanPartshEndDate )AND ( "
          "HanPartshRealStartDate <= %ld AND %ld < HanPartshRealEndDate )AND ( NSmsmStartDate <= "
          "%ld AND %ld < NSmsmEndDate )AND ( NSmsmRealStartDate <= %ld AND %ld < "
          "NSmsmRealEndDate )",
          {kHanPartsDateText, kHanPartsDateText, kHanPartsDateText, kHanPartsDateText,
           kHanPartsDateText, kHanPartsDateText, kHanPartsDateText, kHanPartsDateText});
  struct Row {
    const char* code;
    int32_t next;
    std::string tail;
  };
  // A nonzero direction, -3 included, searches forward and 0 searches backward. Going back needs
  // the descending order, because TOP 1 keeps the first row: with codes A0, A1 and A5, the set
  // before A5 is A1, while an ascending order would return A0. With an empty code there is no
  // comparison, so the search yields the first set going forward and the last one going backward.
  const Row rows[] = {
      {"A1", 1, "AND ( NSmsm.NSmsmScd > 'A1' ) ORDER BY NSmsmScd "},
      {"A1", 0, "AND ( NSmsm.NSmsmScd < 'A1' ) ORDER BY NSmsmScd DESC "},
      {"", -3, "ORDER BY NSmsmScd "},
      {"", 0, "ORDER BY NSmsmScd DESC "},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string(row.code) + (row.next ? " next" : " previous"));
    const ado::RecordsetPtr rs = Slip().Text("sh_as2da_code", row.code).Build();
    ASSERT_EQ(query()->SetHanPartsNextPrevCondition(rs.get(), row.next), com::S_OK);
    EXPECT_EQ(Text(), head + row.tail);
  }
}

TEST_F(HanParts, HeaderOfOneSetProduct) {
  // The set product comes in through sh_as2da_oldid here, whereas the header list reads that field
  // as the header's old ID and takes the product from sh_as2da_oldid2.
  const std::string text =
      kProcHeaderSelect +
      Fill(kProcHeaderJoins,
           {kHanPartsDateText, kHanPartsDateText, kHanPartsDateText, kHanPartsDateText}) +
      Fill(kProcHeaderConditions,
           {kHanPartsDateText, kHanPartsDateText, kHanPartsDateText, kHanPartsDateText, "1234"});
  const ado::RecordsetPtr any = Slip().Long("sh_as2da_oldid", 1234).Build();
  ASSERT_EQ(query()->SetHanPartsProcHCondition(any.get()), com::S_OK);
  EXPECT_EQ(Text(), text);
  const ado::RecordsetPtr inUse =
      Slip().Long("sh_as2da_oldid", 1234).Short("sh_as2da_flg", 1).Build();
  // For the header the flag only appends product conditions after the WHERE conditions; everything
  // before them stays as it was without the flag.
  ASSERT_EQ(query()->SetHanPartsProcHCondition(inUse.get()), com::S_OK);
  EXPECT_EQ(Text(), text + "AND NSmsmMkbn = 0 AND NSmsmZkbn = 0 AND NSmsmSyskbn in (0,2) ");
  // Set product 0 is asked for as it is.
  const ado::RecordsetPtr zero = Slip().Build();
  ASSERT_EQ(query()->SetHanPartsProcHCondition(zero.get()), com::S_OK);
  EXPECT_EQ(Text(), kProcHeaderSelect +
                        Fill(kProcHeaderJoins, {kHanPartsDateText, kHanPartsDateText,
                                                kHanPartsDateText, kHanPartsDateText}) +
                        Fill(kProcHeaderConditions, {kHanPartsDateText, kHanPartsDateText,
                                                     kHanPartsDateText, kHanPartsDateText, "0"}));
}

TEST_F(HanParts, PartsOfOneSetHeader) {
  // The name joins are the same with and without the flag. They follow the part join, since they
  // refer to the product columns it brings in.
  const std::string names = Fill(
      "INNER JOIN Hojo2 ON ((NSmsmOldID = Hojo2MasterOldID) AND (NSmsmGroupCode = "
      "Hojo2H2GroupCode))  INNER JOIN Object ON ((Hojo2ObjectOldID = ObjectOldID) AND "
      "(ObjectStartDate <= %ld AND ObjectEndDate > %ld)) ",
      {kHanPartsDateText, kHanPartsDateText});
  // The parts are selected by the ID of their header, and the text ends without a trailing blank,
  // unlike the header texts.
  const std::string tail = "WHERE (HanPartsdHanPartshID = 55) ORDER BY HanPartsdEda";
  const ado::RecordsetPtr any = Slip().Long("sh_as2da_id", 55).Build();
  ASSERT_EQ(query()->SetHanPartsProcDCondition(any.get()), com::S_OK);
  EXPECT_EQ(Text(), kProcDetailSelect + Fill(kPartJoin, {kHanPartsDateText, kHanPartsDateText}) +
                        names + tail);
  // The flag is sent as a long here and as a short in the header test; both types count as set.
  const ado::RecordsetPtr inUse = Slip().Long("sh_as2da_id", 55).Long("sh_as2da_flg", 1).Build();
  // For the parts the flag exchanges the product join for the stricter one and leaves the WHERE
  // clause alone.
  ASSERT_EQ(query()->SetHanPartsProcDCondition(inUse.get()), com::S_OK);
  EXPECT_EQ(Text(), kProcDetailSelect +
                        Fill(kPartJoinInUse, {kHanPartsDateText, kHanPartsDateText,
                                              kHanPartsDateText, kHanPartsDateText}) +
                        names + tail);
}

TEST_F(HanParts, SetsWithTheirPartsInACodeRange) {
  // Twelve copies of the date, one for each placeholder of the template.
  const std::string head = Fill(
      kSetsWithParts, {kHanPartsDateText, kHanPartsDateText, kHanPartsDateText, kHanPartsDateText,
                       kHanPartsDateText, kHanPartsDateText, kHanPartsDateText, kHanPartsDateText,
                       kHanPartsDateText, kHanPartsDateText, kHanPartsDateText, kHanPartsDateText});
  struct Row {
    const char* name;
    ConditionRow condition;
    std::string tail;
  };
  // The selector decides both the column of the range and the order. By set product the order goes
  // on to the part's line number and ends with a blank; by part product it stops at the header ID
  // without one. A bound of blanks counts as empty, so "" to " " gives no WHERE at all, and a lone
  // upper bound gives <= 'Z'. The value -1 selects part products just as 1 does.
  const Row rows[] = {
      {"set products A to B", Sets(0, "A", "B"),
       "WHERE ( NSMSM_H.NSmsmScd BETWEEN 'A' AND 'B' ) ORDER BY NSMSM_H.NSmsmSCd, "
       "HEAD.HanPartshID, DITL.HanPartsdEda "},
      {"part products A to B", Sets(1, "A", "B"),
       "WHERE ( NSMSM_D.NSmsmScd BETWEEN 'A' AND 'B' ) ORDER BY NSMSM_D.NSmsmSCd, "
       "HEAD.HanPartshID"},
      {"no range: no WHERE", Sets(0, "", " "),
       "ORDER BY NSMSM_H.NSmsmSCd, HEAD.HanPartshID, DITL.HanPartsdEda "},
      {"a part product upper bound", Sets(-1, "", "Z"),
       "WHERE ( NSMSM_D.NSmsmScd <= 'Z' ) ORDER BY NSMSM_D.NSmsmSCd, HEAD.HanPartshID"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const ado::RecordsetPtr rs = row.condition.Build();
    ASSERT_EQ(query()->SetHanPartsConditionEx(rs.get()), com::S_OK);
    EXPECT_EQ(Text(), head + row.tail);
  }
}

TEST_F(HanParts, PartsOfASetWithTheirStockInOneWarehouse) {
  // The two IDs change places on their way into the text: sh_as2da_oldid is the set product, 1234,
  // which ends up in the WHERE clause, and sh_as2da_oldid2 is the warehouse, 5, which comes
  // earlier, in the stock join.
  const ado::RecordsetPtr rs =
      Slip().Long("sh_as2da_oldid", 1234).Long("sh_as2da_oldid2", 5).Build();
  ASSERT_EQ(query()->SetHanPartsStockListCondition(rs.get()), com::S_OK);
  EXPECT_EQ(Text(), Fill(kStockList, {kHanPartsDateText, kHanPartsDateText, kHanPartsDateText,
                                      kHanPartsDateText, kHanPartsDateText, kHanPartsDateText,
                                      kHanPartsDateText, kHanPartsDateText, kHanPartsDateText,
                                      kHanPartsDateText, "5", "1234"}));
}

TEST_F(HanParts, HostileCodesStayLiterals) {
  // Each sample brings the raw value to send and the form it must have between the quotes of an
  // SQL literal.
  for (const qgen_test::HostileLikeText& h : qgen_test::HostileLikeTexts()) {
    SCOPED_TRACE(h.name);
    const ado::RecordsetPtr slip = Slip().Text("sh_as2da_code", h.value).Build();
    ASSERT_EQ(query()->SetHanPartsSlipCondition(slip.get()), com::S_OK);
    // The searched piece reaches from the end of the date conditions to the ORDER BY, so the
    // literal has to close exactly where expected with nothing left over behind it.
    EXPECT_NE(Text().find(")AND ( NSmsmScd = '" + h.quoted + "' ) ORDER BY NSmsmScd "),
              std::string::npos);
    // The same record serves the neighbour search, where the code stands behind > instead of =.
    ASSERT_EQ(query()->SetHanPartsNextPrevCondition(slip.get(), 1), com::S_OK);
    EXPECT_NE(Text().find(")AND ( NSmsm.NSmsmScd > '" + h.quoted + "' ) ORDER BY NSmsmScd "),
              std::string::npos);
    const ado::RecordsetPtr sets = Sets(0, h.value, "Z").Build();
    ASSERT_EQ(query()->SetHanPartsConditionEx(sets.get()), com::S_OK);
    // The quoted value is added after Fill has run on the template, so a percent sign in it cannot
    // be taken for a placeholder. Comparing the whole text also shows that the value changed
    // nothing in the joins before it.
    EXPECT_EQ(Text(),
              Fill(kSetsWithParts,
                   {kHanPartsDateText, kHanPartsDateText, kHanPartsDateText, kHanPartsDateText,
                    kHanPartsDateText, kHanPartsDateText, kHanPartsDateText, kHanPartsDateText,
                    kHanPartsDateText, kHanPartsDateText, kHanPartsDateText, kHanPartsDateText}) +
                  "WHERE ( NSMSM_H.NSmsmScd BETWEEN '" + h.quoted +
                  "' AND 'Z' ) ORDER BY NSMSM_H.NSmsmSCd, HEAD.HanPartshID, "
                  "DITL.HanPartsdEda ");
  }
}

TEST_F(HanParts, AFailingCallKeepsTheStoredText) {
  const ado::RecordsetPtr slip = Slip().Build();
  ASSERT_EQ(query()->SetHanPartsSlipCondition(slip.get()), com::S_OK);
  // A real text from a successful call serves as the reference for the failing calls below.
  const std::string stored = Text();
  // A null record is reported as E_POINTER by each of the six setters.
  EXPECT_EQ(query()->SetHanPartsSlipCondition(nullptr), com::E_POINTER);
  EXPECT_EQ(query()->SetHanPartsProcHCondition(nullptr), com::E_POINTER);
  EXPECT_EQ(query()->SetHanPartsProcDCondition(nullptr), com::E_POINTER);
  EXPECT_EQ(query()->SetHanPartsNextPrevCondition(nullptr, 1), com::E_POINTER);
  EXPECT_EQ(query()->SetHanPartsStockListCondition(nullptr), com::E_POINTER);
  EXPECT_EQ(query()->SetHanPartsConditionEx(nullptr), com::E_POINTER);
  // A missing field is an error and not the same as a neutral value: the flag may be 0, but it has
  // to be there for both calls that read it.
  const ado::RecordsetPtr noFlag = Slip().Without("sh_as2da_flg").Build();
  EXPECT_EQ(query()->SetHanPartsProcHCondition(noFlag.get()), com::ADO_E_ITEMNOTFOUND);
  EXPECT_EQ(query()->SetHanPartsProcDCondition(noFlag.get()), com::ADO_E_ITEMNOTFOUND);
  // The upper bound may be empty but not absent, even when a lower bound is given.
  const ado::RecordsetPtr noTo = Sets(0, "A", "B").Without("sh_mcl_nsmsm_scd_to").Build();
  EXPECT_EQ(query()->SetHanPartsConditionEx(noTo.get()), com::ADO_E_ITEMNOTFOUND);
  // One comparison covers the nine failing calls, because a change made by any of them would still
  // show here unless a later one restored the very same text.
  EXPECT_EQ(Text(), stored);
}

}  // namespace
