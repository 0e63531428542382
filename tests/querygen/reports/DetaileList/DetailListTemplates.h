// The detail lists' select lists and the account list's template pieces, as the statements show
// them, with their places "%s", "%d" and "%ld" (filled in the tests with qgen_test::Fill).
#pragma once

namespace qdetail_test {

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

inline constexpr char kCustomer1[] =
    "SELECT NTMSM.NTmsmOldID AS TcdID, NTMSM.NTmsmTcd AS Tcd, ISNULL( NDFH_NTMSM.Kingaku, 0 ) AS "
    "Kingaku FROM NTmsm NTMSM LEFT OUTER JOIN ( SELECT NTMSM_BASE.NTmsmOcdOldID, SUM( "
    "NDFH_ZAN.Kingaku ) AS Kingaku";

inline constexpr char kCustomer2[] =
    " FROM ( SELECT 0 AS flg, NDfhLink1OldID AS LinkOldID, CASE WHEN ( NDFH_BASE.NDfhDkbn = %d ) "
    "THEN NDFH_BASE.NDfhKingaku1 + NDFH_BASE.NDfhKingaku2 WHEN ( NDFH_BASE.NDfhDkbn = %d ) THEN "
    "NDFH_BASE.NDfhKingaku1 * -1 END AS Kingaku FROM NDfh NDFH_BASE WHERE ( "
    "NDFH_BASE.NDfhConditionClass = 1 )AND ( ( ( NDFH_BASE.NDfhDkbn = %d ) AND ( "
    "NDFH_BASE.NDfhDenku IN ( %d, %d ) ) ) OR ( NDFH_BASE.NDfhDkbn = %d ) ) AND ( %ld < "
    "NDFH_BASE.NDfhYmd1 AND NDFH_BASE.NDfhYmd1 <= %ld )";

inline constexpr char kCustomer3[] =
    " UNION ALL SELECT 0 AS flg, NDfhLink1OldID AS LinkOldID, CASE WHEN ( OLDNDFH_BASE.NDfhDkbn "
    "= %d ) THEN OLDNDFH_BASE.NDfhKingaku1 + OLDNDFH_BASE.NDfhKingaku2 WHEN ( "
    "OLDNDFH_BASE.NDfhDkbn = %d ) THEN OLDNDFH_BASE.NDfhKingaku1 * -1 END AS Kingaku FROM "
    "OldNDfh OLDNDFH_BASE WHERE ( OLDNDFH_BASE.NDfhConditionClass = 1 )AND ( ( ( "
    "OLDNDFH_BASE.NDfhDkbn = %d ) AND ( OLDNDFH_BASE.NDfhDenku IN ( %d, %d ) ) ) OR ( "
    "OLDNDFH_BASE.NDfhDkbn = %d ) ) AND ( %ld < OLDNDFH_BASE.NDfhYmd1 AND OLDNDFH_BASE.NDfhYmd1 "
    "<= %ld )";

inline constexpr char kCustomer4[] =
    " UNION ALL SELECT 1 AS flg, NTMSM_MAIN.NTmsmOldID AS LinkOldID, SUM(NZAN_BASE.NZanZan1) AS "
    "Kingaku FROM NTmsm NTMSM_MAIN INNER JOIN NTmsm NTMSM_SUB ON NTMSM_MAIN.NTmsmOldID = "
    "NTMSM_SUB.NTmsmOcdOldID LEFT OUTER JOIN NZan NZAN_BASE ON NTMSM_SUB.NTmsmOldID = "
    "NZAN_BASE.NZanMstOldID WHERE ( NZAN_BASE.NZanDkbn = 2 ) AND ( NZAN_BASE.NZanDate = %ld ) "
    "AND ( NTMSM_MAIN.NTmsmStartDate <= %d AND %d < NTMSM_MAIN.NTmsmEndDate ) AND ( "
    "NTMSM_SUB.NTmsmStartDate <= %d AND %d < NTMSM_SUB.NTmsmEndDate )";

inline constexpr char kCustomer5[] =
    " GROUP BY NTMSM_MAIN.NTmsmOldID ) NDFH_ZAN INNER JOIN NTmsm NTMSM_BASE ON ( "
    "NTMSM_BASE.NTmsmOldID = NDFH_ZAN.LinkOldID ) AND ( NTMSM_BASE.NTmsmStartDate <= %ld AND %ld "
    "< NTMSM_BASE.NTmsmEndDate )";

inline constexpr char kCustomer6[] =
    " WHERE ( ( flg = 0 ) OR ( NTMSM_BASE.NTmsmOldID = NTMSM_BASE.NTmsmOcdOldID ) ) GROUP BY "
    "NTMSM_BASE.NTmsmOcdOldID ) NDFH_NTMSM ON ( NTMSM.NTmsmOldID = NDFH_NTMSM.NTmsmOcdOldID )";

inline constexpr char kCustomer7[] =
    " WHERE ( NTmsmStartDate <= %ld AND %ld < NTmsmEndDate ) AND ( NTMSM.NTmsmMkbn IN ( %d, %d ) "
    ") AND ( NTMSM.NTmsmOldID = NTMSM.NTmsmOcdOldID ) ORDER BY Kingaku DESC, Tcd ";

inline constexpr char kSupplier1a[] =
    "SELECT NRMSM.NRmsmOldID AS TcdID, NRMSM.NRmsmRcd AS Tcd, ISNULL( NDFH_NRMSM.Kingaku, 0 ) AS "
    "Kingaku FROM NRmsm NRMSM LEFT OUTER JOIN";

inline constexpr char kSupplier1b[] =
    "( SELECT NRMSM_BASE.NRmsmOcdOldID, SUM( NDFH_ZAN.Kingaku ) AS Kingaku";

inline constexpr char kSupplier2[] =
    " FROM ( SELECT 0 AS flg, NDfhLink1OldID AS LinkOldID, CASE WHEN ( NDFH_BASE.NDfhDkbn = %d ) "
    "THEN NDFH_BASE.NDfhKingaku1 + NDFH_BASE.NDfhKingaku2 WHEN ( NDFH_BASE.NDfhDkbn = %d ) THEN "
    "NDFH_BASE.NDfhKingaku1 * -1 END AS Kingaku FROM NDfh NDFH_BASE WHERE ( "
    "NDFH_BASE.NDfhConditionClass = 1 )AND ( ( ( NDFH_BASE.NDfhDkbn = %d ) AND ( "
    "NDFH_BASE.NDfhDenku IN ( %d, %d ) ) ) OR ( NDFH_BASE.NDfhDkbn = %d ) ) AND ( "
    "NDFH_BASE.NDfhKamoku = %d ) AND ( %ld < NDFH_BASE.NDfhYmd1 AND NDFH_BASE.NDfhYmd1 <= %ld )";

inline constexpr char kSupplier3[] =
    " UNION ALL SELECT 0 AS flg, NDfhLink1OldID AS LinkOldID, CASE WHEN ( OLDNDFH_BASE.NDfhDkbn "
    "= %d ) THEN OLDNDFH_BASE.NDfhKingaku1 + OLDNDFH_BASE.NDfhKingaku2 WHEN ( "
    "OLDNDFH_BASE.NDfhDkbn = %d ) THEN OLDNDFH_BASE.NDfhKingaku1 * -1 END AS Kingaku FROM "
    "OldNDfh OLDNDFH_BASE WHERE ( OLDNDFH_BASE.NDfhConditionClass = 1 )AND ( ( ( "
    "OLDNDFH_BASE.NDfhDkbn = %d ) AND ( OLDNDFH_BASE.NDfhDenku IN ( %d, %d ) ) ) OR ( "
    "OLDNDFH_BASE.NDfhDkbn = %d ) ) AND ( OLDNDFH_BASE.NDfhKamoku = %d ) AND ( %ld < "
    "OLDNDFH_BASE.NDfhYmd1 AND OLDNDFH_BASE.NDfhYmd1 <= %ld )";

inline constexpr char kSupplier4[] =
    " UNION ALL SELECT 1 AS flg, NRMSM_MAIN.NRmsmOldID AS LinkOldID, SUM(NZAN_BASE.%s) AS "
    "Kingaku FROM NRmsm NRMSM_MAIN INNER JOIN NRmsm NRMSM_SUB ON NRMSM_MAIN.NRmsmOldID = "
    "NRMSM_SUB.NRmsmOcdOldID LEFT OUTER JOIN NZan NZAN_BASE ON NRMSM_SUB.NRmsmOldID = "
    "NZAN_BASE.NZanMstOldID WHERE ( NZAN_BASE.NZanDkbn = 0 ) AND ( NZAN_BASE.NZanDate = %ld ) "
    "AND ( NZAN_BASE.%s <> 0 ) AND ( NRMSM_MAIN.NRmsmStartDate <= %d AND %d < "
    "NRMSM_MAIN.NRmsmEndDate ) AND ( NRMSM_SUB.NRmsmStartDate <= %d AND %d < "
    "NRMSM_SUB.NRmsmEndDate )";

inline constexpr char kSupplier5[] =
    " GROUP BY NRMSM_MAIN.NRmsmOldID ) NDFH_ZAN INNER JOIN NRmsm NRMSM_BASE ON ( "
    "NRMSM_BASE.NRmsmOldID = NDFH_ZAN.LinkOldID ) AND ( NRMSM_BASE.NRmsmStartDate <= %ld AND %ld "
    "< NRMSM_BASE.NRmsmEndDate )";

inline constexpr char kSupplier6[] =
    " WHERE ( ( flg = 0 ) OR ( NRMSM_BASE.NRmsmOldID = NRMSM_BASE.NRmsmOcdOldID ) ) GROUP BY "
    "NRMSM_BASE.NRmsmOcdOldID ) NDFH_NRMSM ON ( NRMSM.NRmsmOldID = NDFH_NRMSM.NRmsmOcdOldID )";

inline constexpr char kSupplier7[] =
    " WHERE ( NRmsmStartDate <= %ld AND %ld < NRmsmEndDate ) AND ( NRMSM.NRmsmOldID = "
    "NRMSM.NRmsmOcdOldID ) ORDER BY Kingaku DESC, Tcd ";

}  // namespace qdetail_test
