// The detail lists' select lists, group-by lists, the account list's template pieces and the
// join texts of the list builders, as the statements show them, with their places "%s", "%d" and
// "%ld" (filled in the tests with qgen_test::Fill).
#pragma once

namespace qdetail_test {

// Five places: ID and code of key 1, ID and code of key 2, and the value of CurOldType. A key
// without a master can be filled with NULL and then reads as 0 or as an empty text. The projects
// have the same ISNULL guard for their codes and names. The double spaces before some AS are part
// of the expected text, and the space at the end separates it from FROM.
inline constexpr char kSalesSelect[] =
    "ISNULL(%s, 0) AS Key1ID, ISNULL(%s, '') AS Key1Code, ISNULL(%s, 0) AS Key2ID, ISNULL(%s, "
    "'') AS Key2Code, HEAD.NDfhID, HEAD.NDfhDenku, HEAD.NDfhYmd1, HEAD.NDfhDenno, "
    "HEAD_NTMSM_TCD.NTmsmTcd AS NDfhLink1Code, HEAD_EMPLOYEE_TAN.EmployeeCode AS NDfhTanCode, "
    "HEAD_EMPLOYEE_HOJO1_MATCH_TANMEI.MatchPersonLastName  AS NDfhTanLastName, "
    "HEAD_EMPLOYEE_HOJO1_MATCH_TANMEI.MatchPerson1stName  AS NDfhTan1stName, "
    "HEAD_SOSHIKI_BMN.SoshikiCode AS NDfhBmnCode, HEAD_SOSHIKI_BMN.SoshikiName AS NDfhBmnName, "
    "HEAD_NTMSM_CCD.NTmsmTcd AS NDfhCykCode, DITL.NDfID, DITL.NDfEda, DITL_NSMSM_SCD.NSmsmScd AS "
    "NDfNSmsmCode, DITL_NEMS_SOKO.NEmsCode AS NDfNEmsSoCode, ISNULL(DITL_PJ1.PjCode, '') AS "
    "NDfPj1Code, ISNULL(DITL_PJ1.PjName, '') AS NDfPj1Name, ISNULL(DITL_PJ2.PjCode, '') AS "
    "NDfPj2Code, ISNULL(DITL_PJ2.PjName, '') AS NDfPj2Name, ISNULL(DITL_PJ3.PjCode, '') AS "
    "NDfPj3Code, ISNULL(DITL_PJ3.PjName, '') AS NDfPj3Name, %s AS CurOldType ";

// Four places, for the two keys. DebitSelectTemplate() searches this text for the slip ID and the
// party's code, so a change to either has to be made there too. NDfPayDetailSortKind maps kinds 8
// and 9 to 2 and leaves the others as they are: a line of kind 9 sorts as 2, one of kind 7 as 7.
inline constexpr char kDepositSelect[] =
    "ISNULL(%s, 0) AS Key1ID, ISNULL(%s, '') AS Key1Code, ISNULL(%s, 0) AS Key2ID, ISNULL(%s, "
    "'') AS Key2Code, HEAD.NDfhID, HEAD.NDfhYmd1, HEAD.NDfhDenno, HEAD.NDfhLink1OldID, "
    "HEAD_NTMSM_TCD.NTmsmTcd AS NDfhLink1Code, HEAD.NDfhTekmei, HEAD.NDfhInt1, HEAD.NDfhInt2, "
    "HEAD.NDfhInt3, HEAD.NDfhInt4, HEAD.NDfhInt5, HEAD.NDfhMoney1, HEAD.NDfhMoney2, "
    "HEAD.NDfhMoney3, HEAD.NDfhMoney4, HEAD.NDfhMoney5, HEAD.NDfhChar1, HEAD.NDfhChar2, "
    "HEAD.NDfhChar3, ISNULL(DITL_PJ1.PjCode, '') AS NDfPj1Code, ISNULL(DITL_PJ1.PjName, '') AS "
    "NDfPj1Name, ISNULL(DITL_PJ2.PjCode, '') AS NDfPj2Code, ISNULL(DITL_PJ2.PjName, '') AS "
    "NDfPj2Name, ISNULL(DITL_PJ3.PjCode, '') AS NDfPj3Code, ISNULL(DITL_PJ3.PjName, '') AS "
    "NDfPj3Name, DITL.NDfID, DITL.NDfMei, DITL.NDfNJucdID, DITL.NDfKu, DITL.NDfKingaku, "
    "DITL.NDfInt1, DITL.NDfInt2, DITL.NDfInt3, DITL.NDfInt4, DITL.NDfInt5, DITL.NDfMoney1, "
    "DITL.NDfMoney2, DITL.NDfMoney3, DITL.NDfMoney4, DITL.NDfMoney5, DITL.NDfChar1, "
    "DITL.NDfChar2, DITL.NDfChar3, CASE DITL.NDfKu WHEN 8 THEN 2 WHEN 9 THEN 2 ELSE DITL.NDfKu "
    "END AS NDfPayDetailSortKind ";

// Five places, as in kSalesSelect. It leaves out NDfhDenku and NDfhCykCode, so it does not refer
// to the alias HEAD_NTMSM_CCD.
inline constexpr char kShipmentSelect[] =
    "ISNULL(%s, 0) AS Key1ID, ISNULL(%s, '') AS Key1Code, ISNULL(%s, 0) AS Key2ID, ISNULL(%s, "
    "'') AS Key2Code, HEAD.NDfhID, HEAD.NDfhYmd1, HEAD.NDfhDenno, HEAD_NTMSM_TCD.NTmsmTcd AS "
    "NDfhLink1Code, HEAD_EMPLOYEE_TAN.EmployeeCode AS NDfhTanCode, "
    "HEAD_EMPLOYEE_HOJO1_MATCH_TANMEI.MatchPersonLastName  AS NDfhTanLastName, "
    "HEAD_EMPLOYEE_HOJO1_MATCH_TANMEI.MatchPerson1stName  AS NDfhTan1stName, "
    "HEAD_SOSHIKI_BMN.SoshikiCode AS NDfhBmnCode, HEAD_SOSHIKI_BMN.SoshikiName AS NDfhBmnName, "
    "DITL.NDfID, DITL.NDfEda, DITL_NSMSM_SCD.NSmsmScd AS NDfNSmsmCode, DITL_NEMS_SOKO.NEmsCode "
    "AS NDfNEmsSoCode, ISNULL(DITL_PJ1.PjCode, '') AS NDfPj1Code, ISNULL(DITL_PJ1.PjName, '') AS "
    "NDfPj1Name, ISNULL(DITL_PJ2.PjCode, '') AS NDfPj2Code, ISNULL(DITL_PJ2.PjName, '') AS "
    "NDfPj2Name, ISNULL(DITL_PJ3.PjCode, '') AS NDfPj3Code, ISNULL(DITL_PJ3.PjName, '') AS "
    "NDfPj3Name, %s AS CurOldType ";

// Only key 2 is open, ID before code; key 1 is fixed to the warehouse and key 3 to the product.
// There is no ISNULL around the key, so a list without key 2 returns NULL in both columns rather
// than 0 and an empty text.
inline constexpr char kCustodySelect[] =
    "HEAD.NAzuhNEmsSoOldID AS Key1ID, HEAD_NEMS_SOKO.NEmsCode AS Key1Code, %s AS Key2ID, %s AS "
    "Key2Code, HEAD.NAzuhNSmsmOldID AS Key3ID, HEAD_NSMSM_SCD.NSmsmScd AS Key3Code, "
    "HEAD.NAzuhID, HEAD.NAzuhDenno, HEAD.NAzuhNTmsmOldID, HEAD_NTMSM_TCD.NTmsmTcd AS "
    "NAzuhNTmsmCode, HEAD.NAzuhInt1, HEAD.NAzuhInt2, HEAD.NAzuhInt3, HEAD.NAzuhInt4, "
    "HEAD.NAzuhInt5, HEAD.NAzuhMoney1, HEAD.NAzuhMoney2, HEAD.NAzuhMoney3, HEAD.NAzuhMoney4, "
    "HEAD.NAzuhMoney5, HEAD.NAzuhChar1, HEAD.NAzuhChar2, HEAD.NAzuhChar3, DITL.NAzudYmd, "
    "DITL.NAzudEda, DITL.NAzudKu, DITL.NAzudSketa, DITL.NAzudSuryo, DITL.NAzudZan, "
    "DITL.NAzudBiko, DITL.NAzudInt1, DITL.NAzudInt2, DITL.NAzudInt3, DITL.NAzudInt4, "
    "DITL.NAzudInt5, DITL.NAzudMoney1, DITL.NAzudMoney2, DITL.NAzudMoney3, DITL.NAzudMoney4, "
    "DITL.NAzudMoney5, DITL.NAzudChar1, DITL.NAzudChar2, DITL.NAzudChar3 ";

// Start of one statement that runs through kCustomer7. It opens the derived table that totals the
// amounts and leaves it open for the pieces after it. The outer join with ISNULL keeps a customer
// without any amount in the list, at 0. It has no space at the end, because the next piece begins
// with one.
inline constexpr char kCustomer1[] =
    "SELECT NTMSM.NTmsmOldID AS TcdID, NTMSM.NTmsmTcd AS Tcd, ISNULL( NDFH_NTMSM.Kingaku, 0 ) AS "
    "Kingaku FROM NTmsm NTMSM LEFT OUTER JOIN ( SELECT NTMSM_BASE.NTmsmOcdOldID, SUM( "
    "NDFH_ZAN.Kingaku ) AS Kingaku";

// Amounts from current slips, marked flg 0. Eight places: first kind, second kind, first kind, two
// NDfhDenku values, second kind, then the dates. The first kind adds Kingaku1 and Kingaku2, the
// second subtracts Kingaku1: slips of 1000 + 100 and 300 give 1100 and -300. The CASE has no ELSE,
// so the kinds in WHERE must be the same two. The first date is excluded and the last included:
// from 20240229 to 20240331 counts March.
inline constexpr char kCustomer2[] =
    " FROM ( SELECT 0 AS flg, NDfhLink1OldID AS LinkOldID, CASE WHEN ( NDFH_BASE.NDfhDkbn = %d ) "
    "THEN NDFH_BASE.NDfhKingaku1 + NDFH_BASE.NDfhKingaku2 WHEN ( NDFH_BASE.NDfhDkbn = %d ) THEN "
    "NDFH_BASE.NDfhKingaku1 * -1 END AS Kingaku FROM NDfh NDFH_BASE WHERE ( "
    "NDFH_BASE.NDfhConditionClass = 1 )AND ( ( ( NDFH_BASE.NDfhDkbn = %d ) AND ( "
    "NDFH_BASE.NDfhDenku IN ( %d, %d ) ) ) OR ( NDFH_BASE.NDfhDkbn = %d ) ) AND ( %ld < "
    "NDFH_BASE.NDfhYmd1 AND NDFH_BASE.NDfhYmd1 <= %ld )";

// The same select on the archived table, with the same eight places in the same order. UNION ALL
// is needed because two slips of one customer with equal amounts are equal rows here, and a plain
// UNION would count them once.
inline constexpr char kCustomer3[] =
    " UNION ALL SELECT 0 AS flg, NDfhLink1OldID AS LinkOldID, CASE WHEN ( OLDNDFH_BASE.NDfhDkbn "
    "= %d ) THEN OLDNDFH_BASE.NDfhKingaku1 + OLDNDFH_BASE.NDfhKingaku2 WHEN ( "
    "OLDNDFH_BASE.NDfhDkbn = %d ) THEN OLDNDFH_BASE.NDfhKingaku1 * -1 END AS Kingaku FROM "
    "OldNDfh OLDNDFH_BASE WHERE ( OLDNDFH_BASE.NDfhConditionClass = 1 )AND ( ( ( "
    "OLDNDFH_BASE.NDfhDkbn = %d ) AND ( OLDNDFH_BASE.NDfhDenku IN ( %d, %d ) ) ) OR ( "
    "OLDNDFH_BASE.NDfhDkbn = %d ) ) AND ( %ld < OLDNDFH_BASE.NDfhYmd1 AND OLDNDFH_BASE.NDfhYmd1 "
    "<= %ld )";

// Opening balances, marked flg 1. NTMSM_SUB runs over the customers whose NTmsmOcdOldID points to
// NTMSM_MAIN, so the balances of a whole group are added up under its head. Five places: the
// balance date, then the validity date four times. The conditions on NZAN_BASE in WHERE drop
// customers without a balance row, despite the outer join. The GROUP BY that the SUM needs comes
// with the next piece.
inline constexpr char kCustomer4[] =
    " UNION ALL SELECT 1 AS flg, NTMSM_MAIN.NTmsmOldID AS LinkOldID, SUM(NZAN_BASE.NZanZan1) AS "
    "Kingaku FROM NTmsm NTMSM_MAIN INNER JOIN NTmsm NTMSM_SUB ON NTMSM_MAIN.NTmsmOldID = "
    "NTMSM_SUB.NTmsmOcdOldID LEFT OUTER JOIN NZan NZAN_BASE ON NTMSM_SUB.NTmsmOldID = "
    "NZAN_BASE.NZanMstOldID WHERE ( NZAN_BASE.NZanDkbn = 2 ) AND ( NZAN_BASE.NZanDate = %ld ) "
    "AND ( NTMSM_MAIN.NTmsmStartDate <= %d AND %d < NTMSM_MAIN.NTmsmEndDate ) AND ( "
    "NTMSM_SUB.NTmsmStartDate <= %d AND %d < NTMSM_SUB.NTmsmEndDate )";

// The GROUP BY belongs to the balance select alone. The bracket after it closes the three-part
// union as NDFH_ZAN, whose rows are then tied to the customer valid at the date. Being an inner
// join, it drops amounts whose customer has no valid row.
inline constexpr char kCustomer5[] =
    " GROUP BY NTMSM_MAIN.NTmsmOldID ) NDFH_ZAN INNER JOIN NTmsm NTMSM_BASE ON ( "
    "NTMSM_BASE.NTmsmOldID = NDFH_ZAN.LinkOldID ) AND ( NTMSM_BASE.NTmsmStartDate <= %ld AND %ld "
    "< NTMSM_BASE.NTmsmEndDate )";

// Slip amounts are taken for any customer and rolled up to the group head by the GROUP BY.
// Balances were already added up per group, so they count only on a customer that is its own head.
// Example: customer 12 belongs to 10. Slips of 12 arrive through flg 0 and are grouped under 10,
// while the balance of 12 is already inside the flg 1 row of 10.
inline constexpr char kCustomer6[] =
    " WHERE ( ( flg = 0 ) OR ( NTMSM_BASE.NTmsmOldID = NTMSM_BASE.NTmsmOcdOldID ) ) GROUP BY "
    "NTMSM_BASE.NTmsmOcdOldID ) NDFH_NTMSM ON ( NTMSM.NTmsmOldID = NDFH_NTMSM.NTmsmOcdOldID )";

// Lists only group heads, of two NTmsmMkbn values, with the largest amount first and the code
// deciding ties. The date columns can stand without an alias because the derived table exposes
// only NTmsmOcdOldID and Kingaku. Four places: the date twice, then the two values.
inline constexpr char kCustomer7[] =
    " WHERE ( NTmsmStartDate <= %ld AND %ld < NTmsmEndDate ) AND ( NTMSM.NTmsmMkbn IN ( %d, %d ) "
    ") AND ( NTMSM.NTmsmOldID = NTMSM.NTmsmOcdOldID ) ORDER BY Kingaku DESC, Tcd ";

// Start of the supplier statement, which is built like the customer one but on NRmsm. It stops
// right after JOIN, without a space at its end.
inline constexpr char kSupplier1a[] =
    "SELECT NRMSM.NRmsmOldID AS TcdID, NRMSM.NRmsmRcd AS Tcd, ISNULL( NDFH_NRMSM.Kingaku, 0 ) AS "
    "Kingaku FROM NRmsm NRMSM LEFT OUTER JOIN";

// Opens the derived table that kSupplier1a joins. Unlike the later pieces it has no space in
// front, so a separator between the two has to come from the code that puts them together.
inline constexpr char kSupplier1b[] =
    "( SELECT NRMSM_BASE.NRmsmOcdOldID, SUM( NDFH_ZAN.Kingaku ) AS Kingaku";

// Nine places: the eight of kCustomer2 with the account, NDfhKamoku, inserted before the two
// dates. Values in the customer order would put a date into the account condition.
inline constexpr char kSupplier2[] =
    " FROM ( SELECT 0 AS flg, NDfhLink1OldID AS LinkOldID, CASE WHEN ( NDFH_BASE.NDfhDkbn = %d ) "
    "THEN NDFH_BASE.NDfhKingaku1 + NDFH_BASE.NDfhKingaku2 WHEN ( NDFH_BASE.NDfhDkbn = %d ) THEN "
    "NDFH_BASE.NDfhKingaku1 * -1 END AS Kingaku FROM NDfh NDFH_BASE WHERE ( "
    "NDFH_BASE.NDfhConditionClass = 1 )AND ( ( ( NDFH_BASE.NDfhDkbn = %d ) AND ( "
    "NDFH_BASE.NDfhDenku IN ( %d, %d ) ) ) OR ( NDFH_BASE.NDfhDkbn = %d ) ) AND ( "
    "NDFH_BASE.NDfhKamoku = %d ) AND ( %ld < NDFH_BASE.NDfhYmd1 AND NDFH_BASE.NDfhYmd1 <= %ld )";

// The archived twin of kSupplier2, with the same nine places. The account condition has to be
// repeated here, since each part of the union filters for itself.
inline constexpr char kSupplier3[] =
    " UNION ALL SELECT 0 AS flg, NDfhLink1OldID AS LinkOldID, CASE WHEN ( OLDNDFH_BASE.NDfhDkbn "
    "= %d ) THEN OLDNDFH_BASE.NDfhKingaku1 + OLDNDFH_BASE.NDfhKingaku2 WHEN ( "
    "OLDNDFH_BASE.NDfhDkbn = %d ) THEN OLDNDFH_BASE.NDfhKingaku1 * -1 END AS Kingaku FROM "
    "OldNDfh OLDNDFH_BASE WHERE ( OLDNDFH_BASE.NDfhConditionClass = 1 )AND ( ( ( "
    "OLDNDFH_BASE.NDfhDkbn = %d ) AND ( OLDNDFH_BASE.NDfhDenku IN ( %d, %d ) ) ) OR ( "
    "OLDNDFH_BASE.NDfhDkbn = %d ) ) AND ( OLDNDFH_BASE.NDfhKamoku = %d ) AND ( %ld < "
    "OLDNDFH_BASE.NDfhYmd1 AND OLDNDFH_BASE.NDfhYmd1 <= %ld )";

// Here the balance column is open too, as its name is filled in twice, in the SUM and in the test
// for <> 0. Seven places: column, balance date, column, then the validity date four times. The
// test works on single balance rows before they are added, so rows of 500 and -500 both pass and
// sum to 0. A supplier with zero balances only gets no row from this part.
inline constexpr char kSupplier4[] =
    " UNION ALL SELECT 1 AS flg, NRMSM_MAIN.NRmsmOldID AS LinkOldID, SUM(NZAN_BASE.%s) AS "
    "Kingaku FROM NRmsm NRMSM_MAIN INNER JOIN NRmsm NRMSM_SUB ON NRMSM_MAIN.NRmsmOldID = "
    "NRMSM_SUB.NRmsmOcdOldID LEFT OUTER JOIN NZan NZAN_BASE ON NRMSM_SUB.NRmsmOldID = "
    "NZAN_BASE.NZanMstOldID WHERE ( NZAN_BASE.NZanDkbn = 0 ) AND ( NZAN_BASE.NZanDate = %ld ) "
    "AND ( NZAN_BASE.%s <> 0 ) AND ( NRMSM_MAIN.NRmsmStartDate <= %d AND %d < "
    "NRMSM_MAIN.NRmsmEndDate ) AND ( NRMSM_SUB.NRmsmStartDate <= %d AND %d < "
    "NRMSM_SUB.NRmsmEndDate )";

// Ends the balance select with its GROUP BY, closes the union and ties its rows to the supplier
// valid at the date. Two places, both that date.
inline constexpr char kSupplier5[] =
    " GROUP BY NRMSM_MAIN.NRmsmOldID ) NDFH_ZAN INNER JOIN NRmsm NRMSM_BASE ON ( "
    "NRMSM_BASE.NRmsmOldID = NDFH_ZAN.LinkOldID ) AND ( NRMSM_BASE.NRmsmStartDate <= %ld AND %ld "
    "< NRMSM_BASE.NRmsmEndDate )";

// The same rule as in kCustomer6: slip amounts count for any supplier, group balances only for one
// that is its own head. Without it, a balance row for a supplier that belongs to another head
// would be added to that head as well.
inline constexpr char kSupplier6[] =
    " WHERE ( ( flg = 0 ) OR ( NRMSM_BASE.NRmsmOldID = NRMSM_BASE.NRmsmOcdOldID ) ) GROUP BY "
    "NRMSM_BASE.NRmsmOcdOldID ) NDFH_NRMSM ON ( NRMSM.NRmsmOldID = NDFH_NRMSM.NRmsmOcdOldID )";

// Only the date is open, twice. There is no condition on a master kind as in kCustomer7, so a
// group head valid at the date is listed whatever its kind.
inline constexpr char kSupplier7[] =
    " WHERE ( NRmsmStartDate <= %ld AND %ld < NRmsmEndDate ) AND ( NRMSM.NRmsmOldID = "
    "NRMSM.NRmsmOcdOldID ) ORDER BY Kingaku DESC, Tcd ";

// Four places, for the two keys. The party is the customer, from HEAD_NTMSM_TCD. The project IDs
// have an ISNULL of their own because a line may have no project, so ID, code and name then read
// as 0 and empty texts.
inline constexpr char kReceiveSelect[] =
    "ISNULL(%s, 0) AS Key1ID, ISNULL(%s, '') AS Key1Code, ISNULL(%s, 0) AS Key2ID, ISNULL(%s, "
    "'') AS Key2Code, HEAD.NJuchID, HEAD.NJuchYmd1, HEAD.NJuchYmd2, HEAD.NJuchDenno, "
    "HEAD.NJuchNMithID, HEAD.NJuchLink1OldID, HEAD_NTMSM_TCD.NTmsmTcd AS NJuchLink1Code, "
    "HEAD.NJuchTanOldID, HEAD_EMPLOYEE_TAN.EmployeeCode AS NJuchTanCode, "
    "HEAD_EMPLOYEE_HOJO1_MATCH_TANMEI.MatchPersonLastName  AS NJuchTanLastName, "
    "HEAD_EMPLOYEE_HOJO1_MATCH_TANMEI.MatchPerson1stName  AS NJuchTan1stName, "
    "HEAD.NJuchBmnOldID, HEAD_SOSHIKI_BMN.SoshikiCode AS NJuchBmnCode, "
    "HEAD_SOSHIKI_BMN.SoshikiName AS NJuchBmnName, HEAD.NJuchCykOldID, HEAD_NTMSM_CCD.NTmsmTcd "
    "AS NJuchCykCode, HEAD.NJuchTekmei, HEAD.NJuchInt1, HEAD.NJuchInt2, HEAD.NJuchInt3, "
    "HEAD.NJuchInt4, HEAD.NJuchInt5, HEAD.NJuchMoney1, HEAD.NJuchMoney2, HEAD.NJuchMoney3, "
    "HEAD.NJuchMoney4, HEAD.NJuchMoney5, HEAD.NJuchChar1, HEAD.NJuchChar2, HEAD.NJuchChar3, "
    "DITL.NJucdID, DITL.NJucdEda, DITL.NJucdNSmsmOldID, DITL_NSMSM_SCD.NSmsmScd AS "
    "NJucdNSmsmCode, DITL.NJucdMei, DITL.NJucdMkbn, DITL.NJucdNEmsSoOldID, "
    "DITL_NEMS_SOKO.NEmsCode AS NJucdNEmsSoCode, DITL.NJucdKikaku, DITL.NJucdColor, "
    "DITL.NJucdSize, DITL.NJucdIri, DITL.NJucdHako, DITL.NJucdSketa, DITL.NJucdSuryo, "
    "DITL.NJucdTani, DITL.NJucdTketa, DITL.NJucdTanka, DITL.NJucdKingaku, DITL.NJucdHyo2, "
    "DITL.NJucdSumiFlg, DITL.NJucdRuikei, DITL.NJucdZan, DITL.NJucdBaitan, DITL.NJucdBaika, "
    "DITL.NJucdSItem1, DITL.NJucdSItem2, DITL.NJucdSItem3, DITL.NJucdUItem1, DITL.NJucdUItem2, "
    "DITL.NJucdUItem3, DITL.NJucdBiko, ISNULL(DITL.NJucdPj1ID, 0) AS NJucdPj1ID, "
    "ISNULL(DITL_PJ1.PjCode, '') AS NJucdPj1Code, ISNULL(DITL_PJ1.PjName, '') AS NJucdPj1Name, "
    "ISNULL(DITL.NJucdPj2ID, 0) AS NJucdPj2ID, ISNULL(DITL_PJ2.PjCode, '') AS NJucdPj2Code, "
    "ISNULL(DITL_PJ2.PjName, '') AS NJucdPj2Name, ISNULL(DITL.NJucdPj3ID, 0) AS NJucd3ID, "
    "ISNULL(DITL_PJ3.PjCode, '') AS NJucdPj3Code, ISNULL(DITL_PJ3.PjName, '') AS NJucdPj3Name, "
    "DITL.NJucdInt1, DITL.NJucdInt2, DITL.NJucdInt3, DITL.NJucdInt4, DITL.NJucdInt5, "
    "DITL.NJucdMoney1, DITL.NJucdMoney2, DITL.NJucdMoney3, DITL.NJucdMoney4, DITL.NJucdMoney5, "
    "DITL.NJucdChar1, DITL.NJucdChar2, DITL.NJucdChar3, DITL.NJucdHaraiRuikei, "
    "DITL.NJucdSumiFlgType, DITL.NJucdTaxRate, DITL.NJucdSotozei, DITL.NJucdUchizei, "
    "DITL.NJucdTaxCode, DITL.NJucdKomi ";

// Stands close to kReceiveSelect but is no copy of it. It adds the account after the slip ID and
// takes the party's code from the supplier, HEAD_NRMSM_RCD. It lacks NJuchNMithID, NJucdHyo2,
// NJucdBaitan, NJucdBaika and NJucdHaraiRuikei. A column added to one list therefore does not
// belong in the other as a matter of course.
inline constexpr char kOrderSelect[] =
    "ISNULL(%s, 0) AS Key1ID, ISNULL(%s, '') AS Key1Code, ISNULL(%s, 0) AS Key2ID, ISNULL(%s, "
    "'') AS Key2Code, HEAD.NJuchID, HEAD.NJuchKamoku, HEAD.NJuchYmd1, HEAD.NJuchYmd2, "
    "HEAD.NJuchDenno, HEAD.NJuchLink1OldID, HEAD_NRMSM_RCD.NRmsmRcd AS NJuchLink1Code, "
    "HEAD.NJuchTanOldID, HEAD_EMPLOYEE_TAN.EmployeeCode AS NJuchTanCode, "
    "HEAD_EMPLOYEE_HOJO1_MATCH_TANMEI.MatchPersonLastName  AS NJuchTanLastName, "
    "HEAD_EMPLOYEE_HOJO1_MATCH_TANMEI.MatchPerson1stName  AS NJuchTan1stName, "
    "HEAD.NJuchBmnOldID, HEAD_SOSHIKI_BMN.SoshikiCode AS NJuchBmnCode, "
    "HEAD_SOSHIKI_BMN.SoshikiName AS NJuchBmnName, HEAD.NJuchCykOldID, HEAD_NTMSM_CCD.NTmsmTcd "
    "AS NJuchCykCode, HEAD.NJuchTekmei, HEAD.NJuchInt1, HEAD.NJuchInt2, HEAD.NJuchInt3, "
    "HEAD.NJuchInt4, HEAD.NJuchInt5, HEAD.NJuchMoney1, HEAD.NJuchMoney2, HEAD.NJuchMoney3, "
    "HEAD.NJuchMoney4, HEAD.NJuchMoney5, HEAD.NJuchChar1, HEAD.NJuchChar2, HEAD.NJuchChar3, "
    "DITL.NJucdID, DITL.NJucdEda, DITL.NJucdNSmsmOldID, DITL_NSMSM_SCD.NSmsmScd AS "
    "NJucdNSmsmCode, DITL.NJucdMei, DITL.NJucdMkbn, DITL.NJucdNEmsSoOldID, "
    "DITL_NEMS_SOKO.NEmsCode AS NJucdNEmsSoCode, DITL.NJucdKikaku, DITL.NJucdColor, "
    "DITL.NJucdSize, DITL.NJucdIri, DITL.NJucdHako, DITL.NJucdSketa, DITL.NJucdSuryo, "
    "DITL.NJucdTani, DITL.NJucdTketa, DITL.NJucdTanka, DITL.NJucdKingaku, DITL.NJucdSumiFlg, "
    "DITL.NJucdRuikei, DITL.NJucdZan, DITL.NJucdSItem1, DITL.NJucdSItem2, DITL.NJucdSItem3, "
    "DITL.NJucdUItem1, DITL.NJucdUItem2, DITL.NJucdUItem3, DITL.NJucdBiko, "
    "ISNULL(DITL.NJucdPj1ID, 0) AS NJucdPj1ID, ISNULL(DITL_PJ1.PjCode, '') AS NJucdPj1Code, "
    "ISNULL(DITL_PJ1.PjName, '') AS NJucdPj1Name, ISNULL(DITL.NJucdPj2ID, 0) AS NJucdPj2ID, "
    "ISNULL(DITL_PJ2.PjCode, '') AS NJucdPj2Code, ISNULL(DITL_PJ2.PjName, '') AS NJucdPj2Name, "
    "ISNULL(DITL.NJucdPj3ID, 0) AS NJucdPj3ID, ISNULL(DITL_PJ3.PjCode, '') AS NJucdPj3Code, "
    "ISNULL(DITL_PJ3.PjName, '') AS NJucdPj3Name, DITL.NJucdInt1, DITL.NJucdInt2, "
    "DITL.NJucdInt3, DITL.NJucdInt4, DITL.NJucdInt5, DITL.NJucdMoney1, DITL.NJucdMoney2, "
    "DITL.NJucdMoney3, DITL.NJucdMoney4, DITL.NJucdMoney5, DITL.NJucdChar1, DITL.NJucdChar2, "
    "DITL.NJucdChar3, DITL.NJucdSumiFlgType, DITL.NJucdTaxRate, DITL.NJucdSotozei, "
    "DITL.NJucdUchizei, DITL.NJucdTaxCode, DITL.NJucdKomi ";

// The head columns are those of kDepositSelect, but the line ID, the line kind, the sort kind and
// the projects are missing. A statement with this list has no NDfPayDetailSortKind to sort by, and
// its columns need no project join.
inline constexpr char kReceivableSelect[] =
    "ISNULL(%s, 0) AS Key1ID, ISNULL(%s, '') AS Key1Code, ISNULL(%s, 0) AS Key2ID, ISNULL(%s, "
    "'') AS Key2Code, HEAD.NDfhID, HEAD.NDfhYmd1, HEAD.NDfhDenno, HEAD.NDfhLink1OldID, "
    "HEAD_NTMSM_TCD.NTmsmTcd AS NDfhLink1Code, HEAD.NDfhTekmei, HEAD.NDfhInt1, HEAD.NDfhInt2, "
    "HEAD.NDfhInt3, HEAD.NDfhInt4, HEAD.NDfhInt5, HEAD.NDfhMoney1, HEAD.NDfhMoney2, "
    "HEAD.NDfhMoney3, HEAD.NDfhMoney4, HEAD.NDfhMoney5, HEAD.NDfhChar1, HEAD.NDfhChar2, "
    "HEAD.NDfhChar3, DITL.NDfMei, DITL.NDfNJucdID, DITL.NDfKingaku, DITL.NDfInt1, DITL.NDfInt2, "
    "DITL.NDfInt3, DITL.NDfInt4, DITL.NDfInt5, DITL.NDfMoney1, DITL.NDfMoney2, DITL.NDfMoney3, "
    "DITL.NDfMoney4, DITL.NDfMoney5, DITL.NDfChar1, DITL.NDfChar2, DITL.NDfChar3 ";

// kReceivableSelect with the account after the slip ID and the supplier's code as NDfhLink1Code.
// These are the two changes that DebitSelectTemplate() makes to the deposit list, here written out
// in full.
inline constexpr char kPayableSelect[] =
    "ISNULL(%s, 0) AS Key1ID, ISNULL(%s, '') AS Key1Code, ISNULL(%s, 0) AS Key2ID, ISNULL(%s, "
    "'') AS Key2Code, HEAD.NDfhID, HEAD.NDfhKamoku, HEAD.NDfhYmd1, HEAD.NDfhDenno, "
    "HEAD.NDfhLink1OldID, HEAD_NRMSM_RCD.NRmsmRcd AS NDfhLink1Code, HEAD.NDfhTekmei, "
    "HEAD.NDfhInt1, HEAD.NDfhInt2, HEAD.NDfhInt3, HEAD.NDfhInt4, HEAD.NDfhInt5, HEAD.NDfhMoney1, "
    "HEAD.NDfhMoney2, HEAD.NDfhMoney3, HEAD.NDfhMoney4, HEAD.NDfhMoney5, HEAD.NDfhChar1, "
    "HEAD.NDfhChar2, HEAD.NDfhChar3, DITL.NDfMei, DITL.NDfNJucdID, DITL.NDfKingaku, "
    "DITL.NDfInt1, DITL.NDfInt2, DITL.NDfInt3, DITL.NDfInt4, DITL.NDfInt5, DITL.NDfMoney1, "
    "DITL.NDfMoney2, DITL.NDfMoney3, DITL.NDfMoney4, DITL.NDfMoney5, DITL.NDfChar1, "
    "DITL.NDfChar2, DITL.NDfChar3 ";

// Four places, for the two keys. The customer is held in NMithNTmsmOldID, so its code is named
// NMithNTmsmCode and not Link1Code as in the other slip lists. The columns rely on joins for
// customer, staff, department, product, warehouse and the three projects; the alias HEAD_NTMSM_CCD
// is not used.
inline constexpr char kEstimateSelect[] =
    "ISNULL(%s, 0) AS Key1ID, ISNULL(%s, '') AS Key1Code, ISNULL(%s, 0) AS Key2ID, ISNULL(%s, "
    "'') AS Key2Code, HEAD.NMithID, HEAD.NMithYmd1, HEAD.NMithYmd2, HEAD.NMithKamoku, "
    "HEAD.NMithDenno, HEAD.NMithNTmsmOldID, HEAD_NTMSM_TCD.NTmsmTcd AS NMithNTmsmCode, "
    "HEAD.NMithTanOldID, HEAD_EMPLOYEE_TAN.EmployeeCode AS NMithTanCode, "
    "HEAD_EMPLOYEE_HOJO1_MATCH_TANMEI.MatchPersonLastName  AS NMithTanLastName, "
    "HEAD_EMPLOYEE_HOJO1_MATCH_TANMEI.MatchPerson1stName  AS NMithTan1stName, "
    "HEAD.NMithBmnOldID, HEAD_SOSHIKI_BMN.SoshikiCode AS NMithBmnCode, "
    "HEAD_SOSHIKI_BMN.SoshikiName AS NMithBmnName, HEAD.NMithTekmei6, HEAD.NMithInt1, "
    "HEAD.NMithInt2, HEAD.NMithInt3, HEAD.NMithInt4, HEAD.NMithInt5, HEAD.NMithMoney1, "
    "HEAD.NMithMoney2, HEAD.NMithMoney3, HEAD.NMithMoney4, HEAD.NMithMoney5, HEAD.NMithChar1, "
    "HEAD.NMithChar2, HEAD.NMithChar3, DITL.NMitdID, DITL.NMitdEda, DITL.NMitdNSmsmOldID, "
    "DITL_NSMSM_SCD.NSmsmScd AS NMitdNSmsmCode, DITL.NMitdMei, DITL.NMitdMkbn, "
    "DITL.NMitdNEmsSoOldID, DITL_NEMS_SOKO.NEmsCode AS NMitdNEmsSoCode, DITL.NMitdKikaku, "
    "DITL.NMitdColor, DITL.NMitdSize, DITL.NMitdIri, DITL.NMitdHako, DITL.NMitdSketa, "
    "DITL.NMitdSuryo, DITL.NMitdTani, DITL.NMitdTketa, DITL.NMitdTanka, DITL.NMitdKingaku, "
    "DITL.NMitdHyo2, DITL.NMitdGenka, DITL.NMitdUchizei, DITL.NMitdArari, DITL.NMitdBaitan, "
    "DITL.NMitdBaika, DITL.NMitdSItem1, DITL.NMitdSItem2, DITL.NMitdSItem3, DITL.NMitdUItem1, "
    "DITL.NMitdUItem2, DITL.NMitdUItem3, DITL.NMitdBiko, ISNULL(DITL.NMitdPj1ID, 0) AS "
    "NMitdPj1ID, ISNULL(DITL_PJ1.PjCode, '') AS NMitdPj1Code, ISNULL(DITL_PJ1.PjName, '') AS "
    "NMitdPj1Name, ISNULL(DITL.NMitdPj2ID, 0) AS NMitdPj2ID, ISNULL(DITL_PJ2.PjCode, '') AS "
    "NMitdPj2Code, ISNULL(DITL_PJ2.PjName, '') AS NMitdPj2Name, ISNULL(DITL.NMitdPj3ID, 0) AS "
    "NMitdPj3ID, ISNULL(DITL_PJ3.PjCode, '') AS NMitdPj3Code, ISNULL(DITL_PJ3.PjName, '') AS "
    "NMitdPj3Name, DITL.NMitdInt1, DITL.NMitdInt2, DITL.NMitdInt3, DITL.NMitdInt4, "
    "DITL.NMitdInt5, DITL.NMitdMoney1, DITL.NMitdMoney2, DITL.NMitdMoney3, DITL.NMitdMoney4, "
    "DITL.NMitdMoney5, DITL.NMitdChar1, DITL.NMitdChar2, DITL.NMitdChar3, DITL.NMitdTaxRate, "
    "DITL.NMitdSotozei, DITL.NMitdTaxRateShi, DITL.NMitdKomi, DITL.NMitdTaxCode ";

// One row per slip, from the lines in TEMPNDF. Kingaku1 to Kingaku3 split the line amounts by
// NDfKu and NDfMkbn. In the first two, NDfUchizei is taken off only when NDfKomi is not 0: 1100
// with 100 inside gives 1000. Head amounts repeat on each line of a slip, hence MAX: with three
// lines and a head amount of 500, SUM would give 1500. Ritu_Uriage is Kingaku5 less the lines of
// NDfMkbn 2. Columns outside the aggregates must also stand in kIfrsSlipGroupBy.
inline constexpr char kIfrsSlipSelect[] =
    "ISNULL(%s, 0) AS Key1ID, ISNULL(%s, '') AS Key1Code, ISNULL(%s, 0) AS Key2ID, ISNULL(%s, "
    "'') AS Key2Code, TEMPNDF.NDfhID, TEMPNDF.NDfhLink1OldID, HEAD_NTMSM_TCD.NTmsmTcd, "
    "HEAD_NTMSM_TCD.NTmsmOcdOldID, HEAD_NTMSM_NTMSM_OCD.NTmsmTcd AS NTmsmOcd, TEMPNDF.NDfhYmd1, "
    "TEMPNDF.NDfhYmd2, TEMPNDF.NDfhYmd3, TEMPNDF.NDfhDenno, TEMPNDF.NDfhDenku, "
    "TEMPNDF.NDfhNMithID, TEMPNDF.NDfhNJuchID, TEMPNDF.NDfhNSykhID, TEMPNDF.NDfhBmnOldID, "
    "HEAD_SOSHIKI_BMN.SoshikiCode, HEAD_SOSHIKI_BMN.SoshikiName, TEMPNDF.NDfhTanOldID, "
    "HEAD_EMPLOYEE_TAN.EmployeeCode, "
    "ISNULL(HEAD_EMPLOYEE_HOJO1_MATCH_TANMEI.MatchPersonLastName, '') AS NDfhTanLastName, "
    "ISNULL(HEAD_EMPLOYEE_HOJO1_MATCH_TANMEI.MatchPerson1stName, '') AS NDfhTan1stName, "
    "TEMPNDF.NDfhTekmei, TEMPNDF.NDfhBunrui, TEMPNDF.NDfhDenkun, TEMPNDF.NDfhCykOldID, "
    "ISNULL(HEAD_NTMSM_CCD.NTmsmTcd, '') AS NTmsmCcd, SUM( CASE TEMPNDF.NDfKu WHEN 1 THEN 0 ELSE "
    "(CASE TEMPNDF.NDfMkbn WHEN 3 THEN 0 ELSE (CASE TEMPNDF.NDfKomi WHEN 0 THEN "
    "TEMPNDF.NDfKingaku ELSE TEMPNDF.NDfKingaku - TEMPNDF.NDfUchizei END ) END ) END ) AS "
    "Kingaku1, SUM( CASE TEMPNDF.NDfKu WHEN 1 THEN (CASE TEMPNDF.NDfKomi WHEN 0 THEN "
    "TEMPNDF.NDfKingaku ELSE  TEMPNDF.NDfKingaku - TEMPNDF.NDfUchizei END) ELSE 0 END ) AS "
    "Kingaku2, SUM( CASE TEMPNDF.NDfMkbn WHEN 3 THEN TEMPNDF.NDfKingaku - TEMPNDF.NDfUchizei "
    "ELSE 0 END ) AS Kingaku3, MAX( TEMPNDF.NDfhKingaku2 ) + MAX( TEMPNDF.NDfhKingaku3 ) AS "
    "Kingaku4, MAX( TEMPNDF.NDfhKingaku1 ) - MAX( TEMPNDF.NDfhKingaku3 ) AS Kingaku5, SUM( "
    "TEMPNDF.NDfArari ) AS TotalArari, ( MAX( TEMPNDF.NDfhKingaku1 ) - MAX( TEMPNDF.NDfhKingaku3 "
    ") - SUM(CASE TEMPNDF.NDfMkbn WHEN 2 THEN TEMPNDF.NDfKingaku ELSE 0 END)) AS Ritu_Uriage, "
    "SUM( TEMPNDF.NDfSItem1) AS SItem1, SUM( TEMPNDF.NDfSItem2) AS SItem2, SUM( "
    "TEMPNDF.NDfSItem3) AS SItem3, SUM( TEMPNDF.NDfUItem1) AS UItem1, SUM( TEMPNDF.NDfUItem2) AS "
    "UItem2, SUM( TEMPNDF.NDfUItem3) AS UItem3 ";

// One row per line. NSmsmHyoka chooses the unit price: 0, 1 and 3 take it from the stock row, 2
// from the product itself. With NSmsmHyoka 2, NSmsmStan 50 and NDfSuryo 4, the price is 50 and the
// value 200. Another NSmsmHyoka, or a missing stock row where one is needed, gives NULL and so 0.
// The project aliases end in _CODE here, so the joins of the other lists do not fit.
inline constexpr char kIfrsLineSelect[] =
    "ISNULL(%s, 0) AS Key1ID, ISNULL(%s, '') AS Key1Code, ISNULL(%s, 0) AS Key2ID, ISNULL(%s, "
    "'') AS Key2Code, TEMPNDF.NDfhID, TEMPNDF.NDfhYmd1, TEMPNDF.NDfhYmd2, TEMPNDF.NDfhYmd3, "
    "TEMPNDF.NDfhDenno, TEMPNDF.NDfID, TEMPNDF.NDfEda, TEMPNDF.NDfhDenku, TEMPNDF.NDfMkbn, "
    "TEMPNDF.NDfhLink1OldID, HEAD_NTMSM_TCD.NTmsmTcd, TEMPNDF.NDfhNMithID, TEMPNDF.NDfhNJuchID, "
    "TEMPNDF.NDfhNSykhID, TEMPNDF.NDfhBunrui, TEMPNDF.NDfhDenkun, HEAD_SOSHIKI_BMN.SoshikiCode, "
    "HEAD_SOSHIKI_BMN.SoshikiName, HEAD_EMPLOYEE_TAN.EmployeeCode, "
    "ISNULL(HEAD_EMPLOYEE_HOJO1_MATCH_TANMEI.MatchPersonLastName, '') AS NDfhTanLastName, "
    "ISNULL(HEAD_EMPLOYEE_HOJO1_MATCH_TANMEI.MatchPerson1stName, '') AS NDfhTan1stName, "
    "DITL_NEMS_SOKO.NEmsCode, ISNULL(HEAD_NTMSM_CCD.NTmsmTcd, '') AS NTmsmCcd, "
    "TEMPNDF.NDfNSmsmOldID, DITL_NSMSM_SCD.NSmsmScd, SUM( TEMPNDF.NDfArari ) AS NDfDtArari, MAX( "
    "TEMPNDF.NDfKingaku ) - MAX( TEMPNDF.NDfUchizei ) - SUM(CASE TEMPNDF.NDfMkbn WHEN 2 THEN "
    "TEMPNDF.NDfKingaku ELSE 0 END) AS NDfDtUriage, ( CASE TEMPNDF.NDfMkbn WHEN 2 THEN 0 ELSE "
    "MAX( TEMPNDF.NDfKingaku ) - MAX( TEMPNDF.NDfUchizei ) END ) AS Ritu_Uriage, ISNULL( ( CASE "
    "DITL_NSMSM_SCD.NSmsmHyoka WHEN 0 THEN DITL_NZKKN.NZkknStan WHEN 1 THEN DITL_NZKKN.NZkknSou "
    "WHEN 2 THEN DITL_NSMSM_SCD.NSmsmStan WHEN 3 THEN DITL_NZKKN.NZkknMAtan END ), 0) AS "
    "NDfDtHyokaTanka, ISNULL( ( CASE DITL_NSMSM_SCD.NSmsmHyoka WHEN 0 THEN (DITL_NZKKN.NZkknStan "
    "* TEMPNDF.NDfSuryo) WHEN 1 THEN (DITL_NZKKN.NZkknSou * TEMPNDF.NDfSuryo) WHEN 2 THEN "
    "(DITL_NSMSM_SCD.NSmsmStan * TEMPNDF.NDfSuryo) WHEN 3 THEN (DITL_NZKKN.NZkknMAtan * "
    "TEMPNDF.NDfSuryo) END ), 0) AS NDfDtHyokagaku, ISNULL(DITL_PJ1_CODE.PjCode, '') AS "
    "NDfPj1Code, ISNULL(DITL_PJ1_CODE.PjName, '') AS NDfPj1Name, ISNULL(DITL_PJ2_CODE.PjCode, "
    "'') AS NDfPj2Code, ISNULL(DITL_PJ2_CODE.PjName, '') AS NDfPj2Name, "
    "ISNULL(DITL_PJ3_CODE.PjCode, '') AS NDfPj3Code, ISNULL(DITL_PJ3_CODE.PjName, '') AS "
    "NDfPj3Name, TEMPNDF.NDfSItem1 AS SItem1, TEMPNDF.NDfSItem2 AS SItem2, TEMPNDF.NDfSItem3 AS "
    "SItem3, TEMPNDF.NDfUItem1 AS UItem1, TEMPNDF.NDfUItem2 AS UItem2, TEMPNDF.NDfUItem3 AS "
    "UItem3 ";

// Reads the NSykh and NSykd tables, and with four places has no CurOldType, unlike
// kShipmentSelect. Staff names have a single space before AS here and two in most other lists; the
// comparison is exact, so the spacing must not be evened out.
inline constexpr char kHShipmentSelect[] =
    "ISNULL(%s, 0) AS Key1ID, ISNULL(%s, '') AS Key1Code, ISNULL(%s, 0) AS Key2ID, ISNULL(%s, "
    "'') AS Key2Code, HEAD.NSykhID, HEAD.NSykhYmd1, HEAD.NSykhDenno, HEAD_NTMSM_TCD.NTmsmTcd AS "
    "NSykhLink1Code, HEAD_EMPLOYEE_TAN.EmployeeCode AS NSykhTanCode, "
    "HEAD_EMPLOYEE_HOJO1_MATCH_TANMEI.MatchPersonLastName AS NSykhTanLastName, "
    "HEAD_EMPLOYEE_HOJO1_MATCH_TANMEI.MatchPerson1stName AS NSykhTan1stName, "
    "HEAD_SOSHIKI_BMN.SoshikiCode AS NSykhBmnCode, HEAD_SOSHIKI_BMN.SoshikiName AS NSykhBmnName, "
    "HEAD.NSykhBunrui, HEAD.NSykhDenkun, HEAD_NTMSM_CCD.NTmsmTcd AS NSykhCykCode, DITL.NSykdID, "
    "DITL.NSykdEda, DITL_NSMSM_SCD.NSmsmScd AS NSykdNSmsmCode, DITL_NEMS_SOKO.NEmsCode AS "
    "NSykdNEmsSoCode, ISNULL(DITL_PJ1.PjCode, '') AS NSykdPj1Code, ISNULL(DITL_PJ1.PjName, '') "
    "AS NSykdPj1Name, ISNULL(DITL_PJ2.PjCode, '') AS NSykdPj2Code, ISNULL(DITL_PJ2.PjName, '') "
    "AS NSykdPj2Name, ISNULL(DITL_PJ3.PjCode, '') AS NSykdPj3Code, ISNULL(DITL_PJ3.PjName, '') "
    "AS NSykdPj3Name ";

// The four key places stand bare, without ISNULL, so a key filled with NULL comes back as NULL.
// Specification, color and size come from the product master, while the name comes from the line
// itself. The spelling NDfhako is part of the expected text.
inline constexpr char kCrossSelect[] =
    "%s AS Key1ID, %s AS Key1Code, %s AS Key2ID, %s AS Key2Code, HEAD.NDfhID, HEAD.NDfhYmd1, "
    "HEAD.NDfhDenno, HEAD.NDfhInt1, HEAD.NDfhInt2, HEAD.NDfhInt3, HEAD.NDfhInt4, HEAD.NDfhInt5, "
    "HEAD.NDfhMoney1, HEAD.NDfhMoney2, HEAD.NDfhMoney3, HEAD.NDfhMoney4, HEAD.NDfhMoney5, "
    "HEAD.NDfhChar1, HEAD.NDfhChar2, HEAD.NDfhChar3, DITL.NDfEda, DITL.NDfNSmsmOldID, "
    "DITL_NSMSM_SCD.NSmsmScd AS NDfNSmsmCode, DITL_NSMSM_SCD.NSmsmKikaku AS NDfNSmsmKikaku, "
    "DITL_NSMSM_SCD.NSmsmColor AS NDfNSmsmColor, DITL_NSMSM_SCD.NSmsmSize AS NDfNSmsmSize, "
    "DITL.NDfMei, DITL.NDfTketa, DITL.NDfSketa, DITL.NDfNEmsSoOldID, DITL_NEMS_SOKO.NEmsCode AS "
    "NDfNEmsSoCode, DITL.NDfIri, DITL.NDfhako, DITL.NDfSuryo, DITL.NDfTani, DITL.NDfTanka, "
    "DITL.NDfKingaku, DITL.NDfInt1, DITL.NDfInt2, DITL.NDfInt3, DITL.NDfInt4, DITL.NDfInt5, "
    "DITL.NDfMoney1, DITL.NDfMoney2, DITL.NDfMoney3, DITL.NDfMoney4, DITL.NDfMoney5, "
    "DITL.NDfChar1, DITL.NDfChar2, DITL.NDfChar3 ";

// Puts two slips side by side: the arrangement under HEADH and the order with its line under HEAD
// and DITL. Both have a product and a warehouse, so those masters are joined twice and told apart
// by the prefixes HEADH_ and DITL_. The kTehai joins further down supply the HEADH_ aliases. The
// lower-case "as" and the one double space belong to the text.
inline constexpr char kTehaiSelect[] =
    "%s AS Key1ID, %s AS Key1Code, %s AS Key2ID, %s AS Key2Code, HEADH.HanTehaiID, "
    "HEADH.HanTehaiYmd1, HEADH.HanTehaiYmd2, HEADH.HanTehaiDenno, HEADH.HanTehaiTanOldID, "
    "HEADH_EMPLOYEE_TAN.EmployeeCode AS HanTehaiTanCode, "
    "HEADH_EMPLOYEE_HOJO1_MATCH_TANMEI.MatchPersonLastName AS HanTehaiTanLastName, "
    "HEADH_EMPLOYEE_HOJO1_MATCH_TANMEI.MatchPerson1stName  AS HanTehaiTan1stName, "
    "HEADH.HanTehaiBmnOldID, HEADH_SOSHIKI_BMN.SoshikiCode AS HanTehaiBmnCode, "
    "HEADH_SOSHIKI_BMN.SoshikiName AS HanTehaiBmnName, HEADH.HanTehaiPj1ID, HEADH.HanTehaiPj2ID, "
    "HEADH.HanTehaiPj3ID, HEADH.HanTehaiNSmsmOldID, HEADH_NSMSM.NSmsmSCd as HanTehaiNSmsmSCd, "
    "HEADH.HanTehaiMei, HEADH.HanTehaiSKeta, HEADH.HanTehaiNEmsSoOldID, HEADH_NEMS_SOKO.NEmsCode "
    "as HanTehaiSoCode, HEADH.HanTehaiSuryo, HEADH.HanTehaiTani, HEADH.HanTehaiInt1, "
    "HEADH.HanTehaiInt2, HEADH.HanTehaiInt3, HEADH.HanTehaiInt4, HEADH.HanTehaiInt5, "
    "HEADH.HanTehaiMoney1, HEADH.HanTehaiMoney2, HEADH.HanTehaiMoney3, HEADH.HanTehaiMoney4, "
    "HEADH.HanTehaiMoney5, HEADH.HanTehaiChar1, HEADH.HanTehaiChar2, HEADH.HanTehaiChar3, "
    "HEAD.NJuchID, HEAD.NJuchKamoku, HEAD.NJuchYmd1, HEAD.NJuchYmd2, HEAD.NJuchDenno, "
    "HEAD.NJuchLink1OldID, HEAD.NJuchCykOldID, HEAD.NJuchTekmei, HEAD.NJuchInt1, HEAD.NJuchInt2, "
    "HEAD.NJuchInt3, HEAD.NJuchInt4, HEAD.NJuchInt5, HEAD.NJuchMoney1, HEAD.NJuchMoney2, "
    "HEAD.NJuchMoney3, HEAD.NJuchMoney4, HEAD.NJuchMoney5, HEAD.NJuchChar1, HEAD.NJuchChar2, "
    "HEAD.NJuchChar3, HEAD.NJuchCloseDate, DITL.NJucdID, DITL.NJucdEda, DITL.NJucdNSmsmOldID, "
    "DITL_NSMSM_SCD.NSmsmScd AS NJucdNSmsmCode, DITL.NJucdMei, DITL.NJucdMkbn, "
    "DITL.NJucdNEmsSoOldID, DITL_NEMS_SOKO.NEmsCode AS NJucdNEmsSoCode, DITL.NJucdKikaku, "
    "DITL.NJucdColor, DITL.NJucdSize, DITL.NJucdIri, DITL.NJucdHako, DITL.NJucdSketa, "
    "DITL.NJucdSuryo, DITL.NJucdSuryo2, DITL.NJucdTani, DITL.NJucdTketa, DITL.NJucdTanka, "
    "DITL.NJucdKingaku, DITL.NJucdSumiFlg, DITL.NJucdRuikei, DITL.NJucdZan, DITL.NJucdSItem1, "
    "DITL.NJucdSItem2, DITL.NJucdSItem3, DITL.NJucdUItem1, DITL.NJucdUItem2, DITL.NJucdUItem3, "
    "DITL.NJucdBiko, DITL.NJucdPj1ID, DITL.NJucdPj2ID, DITL.NJucdPj3ID, DITL.NJucdInt1, "
    "DITL.NJucdInt2, DITL.NJucdInt3, DITL.NJucdInt4, DITL.NJucdInt5, DITL.NJucdMoney1, "
    "DITL.NJucdMoney2, DITL.NJucdMoney3, DITL.NJucdMoney4, DITL.NJucdMoney5, DITL.NJucdChar1, "
    "DITL.NJucdChar2, DITL.NJucdChar3 ";

// Both sides come from tables with the same NDfh and NDf columns, so the columns are renamed:
// Kanseih for HEADH and DITLH, Kanseid for HEAD and DITL. Note the master prefixes: HEAD_NSMSM_SCD
// and HEAD_NEMS_SOKO belong to the line DITLH, as kKansei58 shows, not to HEAD.
inline constexpr char kKanseiSelect[] =
    "%s AS Key1ID, %s AS Key1Code, %s AS Key2ID, %s AS Key2Code, HEADH.NDfhID AS KanseihID, "
    "HEADH.NDfhOldID AS KanseihOldID, HEADH.NDfhYmd1 AS KanseihYmd1, HEADH.NDfhYmd2 AS "
    "KanseihYmd2, HEADH.NDfhDenno AS KanseihDenno, DITLH.NDfNSmsmOldID AS KanseihNSmsmOldID, "
    "HEAD_NSMSM_SCD.NSmsmSCd AS KanseihNSmsmSCd, DITLH.NDfMei AS KanseihMei, DITLH.NDfTani AS "
    "KanseihTani, DITLH.NDfSuryo AS KanseihSuryo, DITLH.NDfSKeta AS KanseihSKeta, "
    "DITLH.NDfNEmsSoOldID AS KanseihNEmsSoOldID, HEAD_NEMS_SOKO.NEmsCode AS KanseihNEmsSoCode, "
    "HEAD.NDfhYmd1 AS KanseidYmd1, HEAD.NDfhDenno AS KanseidDenno, DITL.NDfID AS KanseidID, "
    "DITL.NDfNSmsmOldID AS KanseidNSmsmOldID, DITL_NSMSM_SCD.NSmsmSCd AS KanseidNSmsmSCd, "
    "DITL.NDfMei AS KanseidMei, DITL.NDfTani AS KanseidTani, DITL.NDfIri AS KanseidIri, "
    "DITL.NDfSuryo AS KanseidSuryo, DITL.NDfSKeta AS KanseidSKeta, DITL.NDfNEmsSoOldID AS "
    "KanseidNEmsSoOldID, DITL_NEMS_SOKO.NEmsCode AS KanseidNEmsSoCode, DITL.NDfTanka AS "
    "KanseidGentan, DITL.NDfTKeta AS KanseidTKeta, DITL.NDfKingaku AS KanseidKingaku ";

// The place takes the key columns. No comma follows it, so the text filled in must be empty or end
// with its own comma. The columns are the bare ones, even where kIfrsSlipSelect wraps them in
// ISNULL, and those used there only inside SUM or MAX are left out.
inline constexpr char kIfrsSlipGroupBy[] =
    "GROUP BY %s TEMPNDF.NDfhID, TEMPNDF.NDfhLink1OldID, HEAD_NTMSM_TCD.NTmsmTcd, "
    "HEAD_NTMSM_TCD.NTmsmOcdOldID, HEAD_NTMSM_NTMSM_OCD.NTmsmTcd, TEMPNDF.NDfhYmd1, "
    "TEMPNDF.NDfhYmd2, TEMPNDF.NDfhYmd3, TEMPNDF.NDfhDenno, TEMPNDF.NDfhDenku, "
    "TEMPNDF.NDfhNMithID, TEMPNDF.NDfhNJuchID, TEMPNDF.NDfhNSykhID, TEMPNDF.NDfhTanOldID, "
    "TEMPNDF.NDfhBmnOldID, HEAD_EMPLOYEE_TAN.EmployeeCode, "
    "HEAD_EMPLOYEE_HOJO1_MATCH_TANMEI.MatchPersonLastName, "
    "HEAD_EMPLOYEE_HOJO1_MATCH_TANMEI.MatchPerson1stName, HEAD_SOSHIKI_BMN.SoshikiCode, "
    "HEAD_SOSHIKI_BMN.SoshikiName, TEMPNDF.NDfhTekmei, TEMPNDF.NDfhBunrui, TEMPNDF.NDfhDenkun, "
    "TEMPNDF.NDfhCykOldID, HEAD_NTMSM_CCD.NTmsmTcd ";

// Follows the same comma rule as kIfrsSlipGroupBy. Besides the listed columns it needs NSmsmHyoka,
// the four prices and NDfSuryo, because kIfrsLineSelect uses them in a CASE outside any aggregate.
// NDfID in the group keeps the lines of a slip apart.
inline constexpr char kIfrsLineGroupBy[] =
    "GROUP BY %s TEMPNDF.NDfhID, TEMPNDF.NDfhYmd1, TEMPNDF.NDfhYmd2, TEMPNDF.NDfhYmd3, "
    "TEMPNDF.NDfhDenno, TEMPNDF.NDfID, TEMPNDF.NDfEda, TEMPNDF.NDfhDenku, TEMPNDF.NDfMkbn, "
    "TEMPNDF.NDfhLink1OldID, HEAD_NTMSM_TCD.NTmsmTcd, TEMPNDF.NDfhNMithID, TEMPNDF.NDfhNJuchID, "
    "TEMPNDF.NDfhNSykhID, TEMPNDF.NDfhBunrui, TEMPNDF.NDfhDenkun, HEAD_SOSHIKI_BMN.SoshikiCode, "
    "HEAD_SOSHIKI_BMN.SoshikiName, HEAD_EMPLOYEE_TAN.EmployeeCode, "
    "HEAD_EMPLOYEE_HOJO1_MATCH_TANMEI.MatchPersonLastName, "
    "HEAD_EMPLOYEE_HOJO1_MATCH_TANMEI.MatchPerson1stName, DITL_NEMS_SOKO.NEmsCode, "
    "HEAD_NTMSM_CCD.NTmsmTcd, TEMPNDF.NDfNSmsmOldID, DITL_NSMSM_SCD.NSmsmScd, "
    "DITL_NSMSM_SCD.NSmsmHyoka, DITL_NZKKN.NZkknStan, DITL_NZKKN.NZkknSou, "
    "DITL_NSMSM_SCD.NSmsmStan, DITL_NZKKN.NZkknMAtan, TEMPNDF.NDfSuryo, DITL_PJ1_CODE.PjCode, "
    "DITL_PJ1_CODE.PjName, DITL_PJ2_CODE.PjCode, DITL_PJ2_CODE.PjName, DITL_PJ3_CODE.PjCode, "
    "DITL_PJ3_CODE.PjName, TEMPNDF.NDfSItem1, TEMPNDF.NDfSItem2, TEMPNDF.NDfSItem3, "
    "TEMPNDF.NDfUItem1, TEMPNDF.NDfUItem2, TEMPNDF.NDfUItem3 ";

// Begins with AND, so it has to follow a condition that is still open. The linked row may be in
// Dfh or in OldDfh, so both are tried with outer joins and WHERE keeps a slip found in at least
// one. DfhAccStdType is tested inside the joins: a row of another type counts as not found there,
// without ruling out the other table.
inline constexpr char kIfrsAccountingLink[] =
    "AND NDfhDfhID != 0 AND NDfhDfhID2 = 0 LEFT OUTER JOIN Dfh DFHCURRENT ON ( NDfhDfhID = "
    "DFHCURRENT.DfhID ) AND DFHCURRENT.DfhAccStdType = 1 LEFT OUTER JOIN OldDfh DFHOLD ON ( "
    "NDfhDfhID = DFHOLD.DfhID ) AND DFHOLD.DfhAccStdType = 1 WHERE DFHCURRENT.DfhID IS NOT NULL "
    "OR DFHOLD.DfhID IS NOT NULL ";

// Join texts of the arrangement, completion and IFRS list builders.
inline constexpr char kTehaiStaff[] =
    "LEFT OUTER JOIN Employee HEADH_EMPLOYEE_TAN ON  ( HEADH_EMPLOYEE_TAN.EmployeeOldID = "
    "HEADH.%s ) AND ( HEADH_EMPLOYEE_TAN.EmployeeStartDate <= %d AND %d < "
    "HEADH_EMPLOYEE_TAN.EmployeeEndDate ) ";

// Leads from the staff member to the Hojo1 row that points to the name. It has no places and no
// dates, and it must come after kTehaiStaff, whose alias it uses.
inline constexpr char kTehaiStaffEntry[] =
    "LEFT OUTER JOIN Hojo1 HEADH_EMPLOYEE_HOJO1_TANMEI ON ( "
    "HEADH_EMPLOYEE_HOJO1_TANMEI.Hojo1H1GroupCode = HEADH_EMPLOYEE_TAN.EmployeeGroupCode ) AND ( "
    "HEADH_EMPLOYEE_HOJO1_TANMEI.Hojo1MasterOldID = HEADH_EMPLOYEE_TAN.EmployeeOldID ) ";

// Only the start of the join: it ends at ON without a space, and kTehaiStaffName2 supplies the
// condition.
inline constexpr char kTehaiStaffName[] =
    "LEFT OUTER JOIN Match HEADH_EMPLOYEE_HOJO1_MATCH_TANMEI ON";

// The condition for kTehaiStaffName, with the date filled in twice. It refers to the Hojo1 alias,
// so kTehaiStaffEntry has to come first. All of these are outer joins, so an arrangement without
// staff stays listed with NULL names.
inline constexpr char kTehaiStaffName2[] =
    "( HEADH_EMPLOYEE_HOJO1_MATCH_TANMEI.MatchOldID = "
    "HEADH_EMPLOYEE_HOJO1_TANMEI.Hojo1MatchOldID ) AND ( "
    "HEADH_EMPLOYEE_HOJO1_MATCH_TANMEI.MatchStartDate <= %d AND %d < "
    "HEADH_EMPLOYEE_HOJO1_MATCH_TANMEI.MatchEndDate ) ";

// Three places: the department column of HEADH, then the date twice. An outer join, so a missing
// department does not drop the slip.
inline constexpr char kTehaiDepartment[] =
    "LEFT OUTER JOIN Soshiki HEADH_SOSHIKI_BMN ON  ( HEADH_SOSHIKI_BMN.SoshikiOldID = HEADH.%s ) "
    "AND ( HEADH_SOSHIKI_BMN.SoshikiStartDate <= %d AND %d < HEADH_SOSHIKI_BMN.SoshikiEndDate ) ";

// Two joins in one text, with six places: product column, date, date, warehouse column, date,
// date. The product is required, the warehouse is not: a slip without a valid product disappears,
// while one without a warehouse stays.
inline constexpr char kTehaiProduct[] =
    "INNER JOIN NSmsm HEADH_NSMSM ON ( HEADH_NSMSM.NSmsmOldID = HEADH.%s ) AND ( "
    "HEADH_NSMSM.NSmsmStartDate <= %d AND %d < HEADH_NSMSM.NSmsmEndDate ) LEFT OUTER JOIN NEms "
    "HEADH_NEMS_SOKO  ON ( HEADH_NEMS_SOKO.NEmsOldID = HEADH.%s ) AND ( "
    "HEADH_NEMS_SOKO.NEmsStartDate <= %d AND %d < HEADH_NEMS_SOKO.NEmsEndDate ) ";

// Hangs on HEADH_NSMSM, so it must follow kTehaiProduct, although its own alias starts with HEAD_.
// As an inner join it drops slips whose product has no valid class.
inline constexpr char kTehaiClass1Head[] =
    "INNER JOIN NEms HEAD_NSMSM_NEMS_SKBN1 ON  ( HEAD_NSMSM_NEMS_SKBN1.NEmsOldID = "
    "HEADH_NSMSM.NSmsmNEmsS1OldID ) AND ( HEAD_NSMSM_NEMS_SKBN1.NEmsStartDate <= %d AND %d < "
    "HEAD_NSMSM_NEMS_SKBN1.NEmsEndDate ) ";

// Projects are matched by ID alone, without a validity period, so the only place is the column of
// HEADH.
inline constexpr char kTehaiProject1Head[] =
    "LEFT OUTER JOIN Pj HEADH_PJ1_CODE ON ( HEADH.%s = HEADH_PJ1_CODE.PjID ) ";

// The class of the line's product, reached through DITL_NSMSM_SCD despite the HEADH_ in its alias,
// so that product join has to come first. NEmsSkbn and the dates are tested in ON and not in
// WHERE, so a line without a matching class stays in the list.
inline constexpr char kTehaiClass1Line[] =
    "LEFT OUTER JOIN NEms HEADH_NEMS_SCH1 ON ( DITL_NSMSM_SCD.NSmsmNEmsS1OldID = "
    "HEADH_NEMS_SCH1.NEmsOldID ) AND ( HEADH_NEMS_SCH1.NEmsSkbn = 21 ) AND ( "
    "HEADH_NEMS_SCH1.NEmsStartDate <= %d AND %d < HEADH_NEMS_SCH1.NEmsEndDate ) ";

// Product and warehouse of the DITLH line. Six places: product column, date, date, warehouse
// column, date, date. Both are inner joins, so the line needs both masters valid at the date.
inline constexpr char kKansei58[] =
    "INNER JOIN NSmsm HEAD_NSMSM_SCD ON ( HEAD_NSMSM_SCD.NSmsmOldID = DITLH.%s ) AND ( "
    "HEAD_NSMSM_SCD.NSmsmStartDate <= %s AND %s < HEAD_NSMSM_SCD.NSmsmEndDate ) INNER JOIN NEms "
    "HEAD_NEMS_SOKO ON ( HEAD_NEMS_SOKO.NEmsOldID = DITLH.%s ) AND ( "
    "HEAD_NEMS_SOKO.NEmsStartDate <= %s AND %s < HEAD_NEMS_SOKO.NEmsEndDate ) ";

// The same pair for the DITL line, with the six places in the same order. Only the aliases tell it
// from kKansei58, and kKanseiSelect reads from both pairs.
inline constexpr char kKansei46[] =
    "INNER JOIN NSmsm DITL_NSMSM_SCD ON ( DITL_NSMSM_SCD.NSmsmOldID = DITL.%s ) AND ( "
    "DITL_NSMSM_SCD.NSmsmStartDate <= %s AND %s < DITL_NSMSM_SCD.NSmsmEndDate ) INNER JOIN NEms "
    "DITL_NEMS_SOKO ON ( DITL_NEMS_SOKO.NEmsOldID = DITL.%s ) AND ( DITL_NEMS_SOKO.NEmsStartDate "
    "<= %s AND %s < DITL_NEMS_SOKO.NEmsEndDate ) ";

// The column is taken from HEADH, while the alias is the usual HEAD_SOSHIKI_BMN, so the department
// keys of the other lists also work here.
inline constexpr char kKansei37[] =
    "LEFT OUTER JOIN Soshiki HEAD_SOSHIKI_BMN ON ( HEAD_SOSHIKI_BMN.SoshikiOldID = HEADH.%s ) "
    "AND ( HEAD_SOSHIKI_BMN.SoshikiStartDate <= %s AND %s < HEAD_SOSHIKI_BMN.SoshikiEndDate ) ";

// One place, the project column of the line. The outer join keeps lines without a project.
inline constexpr char kKansei68[] =
    "LEFT OUTER JOIN Pj DITL_PJ1_CODE ON ( DITL.%s = DITL_PJ1_CODE.PjID ) ";

// Finds the group head of the customer, whose code kIfrsSlipSelect shows as NTmsmOcd. Only the
// date is open, twice. It starts from HEAD_NTMSM_TCD, so in a statement it must stand after
// kIfrsCustomer, though it is declared before it.
inline constexpr char kIfrsOcd[] =
    "LEFT OUTER JOIN NTmsm HEAD_NTMSM_NTMSM_OCD ON  ( HEAD_NTMSM_NTMSM_OCD.NTmsmOldID = "
    "HEAD_NTMSM_TCD.NTmsmOcdOldID ) AND ( HEAD_NTMSM_NTMSM_OCD.NTmsmStartDate <= %s AND %s < "
    "HEAD_NTMSM_NTMSM_OCD.NTmsmEndDate ) ";

// Three places: the customer column, then the date twice. Among the kIfrs joins this is the only
// inner one, so a slip without a valid customer is dropped, whereas other missing masters just
// leave their columns NULL.
inline constexpr char kIfrsCustomer[] =
    "INNER JOIN NTmsm HEAD_NTMSM_TCD ON  ( HEAD_NTMSM_TCD.NTmsmOldID = TEMPNDF.%s ) AND ( "
    "HEAD_NTMSM_TCD.NTmsmStartDate <= %s AND %s < HEAD_NTMSM_TCD.NTmsmEndDate ) ";

// Places as in kIfrsCustomer: column, date, date. It supplies HEAD_EMPLOYEE_TAN, from which both
// IFRS select lists take the staff code.
inline constexpr char kIfrsStaff[] =
    "LEFT OUTER JOIN Employee HEAD_EMPLOYEE_TAN ON  ( HEAD_EMPLOYEE_TAN.EmployeeOldID = "
    "TEMPNDF.%s ) AND ( HEAD_EMPLOYEE_TAN.EmployeeStartDate <= %s AND %s < "
    "HEAD_EMPLOYEE_TAN.EmployeeEndDate ) ";

// Column, date, date again. Both IFRS select lists show the code and name without ISNULL, so a
// slip without a department returns NULL for them.
inline constexpr char kIfrsDepartment[] =
    "LEFT OUTER JOIN Soshiki HEAD_SOSHIKI_BMN ON  ( HEAD_SOSHIKI_BMN.SoshikiOldID = TEMPNDF.%s ) "
    "AND ( HEAD_SOSHIKI_BMN.SoshikiStartDate <= %s AND %s < HEAD_SOSHIKI_BMN.SoshikiEndDate ) ";

// Joins the customer table NTmsm once more under an alias of its own, so that it does not clash
// with kIfrsCustomer. The select lists turn a missing code into an empty text.
inline constexpr char kIfrsConsignee[] =
    "LEFT OUTER JOIN NTmsm HEAD_NTMSM_CCD ON  ( HEAD_NTMSM_CCD.NTmsmOldID = TEMPNDF.%s ) AND ( "
    "HEAD_NTMSM_CCD.NTmsmStartDate <= %s AND %s < HEAD_NTMSM_CCD.NTmsmEndDate ) ";

// The column comes from TEMPNDF, which holds head and line columns together; the prefix DITL_ only
// marks the warehouse as the line's.
inline constexpr char kIfrsWarehouse[] =
    "LEFT OUTER JOIN NEms DITL_NEMS_SOKO ON  ( DITL_NEMS_SOKO.NEmsOldID = TEMPNDF.%s ) AND ( "
    "DITL_NEMS_SOKO.NEmsStartDate <= %s AND %s < DITL_NEMS_SOKO.NEmsEndDate ) ";

// Supplies NSmsmHyoka and NSmsmStan for the valuation in kIfrsLineSelect. A line without a valid
// product is kept, and its valuation becomes 0.
inline constexpr char kIfrsProduct[] =
    "LEFT OUTER JOIN NSmsm DITL_NSMSM_SCD ON  ( DITL_NSMSM_SCD.NSmsmOldID = TEMPNDF.%s ) AND ( "
    "DITL_NSMSM_SCD.NSmsmStartDate <= %s AND %s < DITL_NSMSM_SCD.NSmsmEndDate ) ";

// One place and no dates. The alias DITL_PJ1_CODE is the one that kIfrsLineSelect reads.
inline constexpr char kIfrsProject1[] =
    "LEFT OUTER JOIN Pj DITL_PJ1_CODE ON (DITL_PJ1_CODE.PjID = TEMPNDF.%s ) ";

// The stock row that holds three of the four valuation prices. NZkknDkbn is tested in ON, so a
// product without such a row keeps its line. One place, the product column; no date is involved.
inline constexpr char kIfrsStock[] =
    "LEFT OUTER JOIN NZkkn DITL_NZKKN ON (DITL_NZKKN.NZkknNSmsmOldID = TEMPNDF.%s AND "
    "DITL_NZKKN.NZkknDkbn = 0) ";

// Ends at ON without a space; the condition follows in kIfrsGroupB.
inline constexpr char kIfrsGroupA[] = "LEFT OUTER JOIN H2Group DITL_NSMSM_H2GROUP ON";

// Completes kIfrsGroupA. It compares with the group code of DITL_NSMSM_SCD, so kIfrsProduct must
// come before the two.
inline constexpr char kIfrsGroupB[] =
    "( DITL_NSMSM_H2GROUP.H2GROUPCODE = DITL_NSMSM_SCD.NSmsmGroupCode ) ";

}  // namespace qdetail_test
