// The texts of the budget registration query class as the budget programs read them, for the golden
// tables: formats whose "%d" and "%ld" are the numbers named where they are used.
#pragma once

namespace qnysnregist_test {

constexpr char kCustomerKey[] =
    "NYsnOldID = TMS.NTmsmOldID, NYsnCode = TMS.NTmsmTcd, NYsnMei1 = "
    "MATCH_TMEI.MatchPersonLastName, NYsnMei2 = MATCH_TMEI.MatchPerson1stName, ";
constexpr char kProductKey[] =
    "NYsnOldID = SMS.NSmsmOldID, NYsnCode = SMS.NSmsmScd, NYsnMei1 = OBJECT_SMEI.ObjectName1, ";
constexpr char kFiguresWithQuantities[] =
    "NYsnSHaibun = ISNULL(NYSNINFO.NYsnInfoHaibunClass1, 0), NYsnGHaibun = "
    "ISNULL(NYSNINFO.NYsnInfoHaibunClass2, 0), NYsnAHaibun = "
    "ISNULL(NYSNINFO.NYsnInfoHaibunClass3, 0), NYsnYm = ISNULL(Ym, 0), NYsnSJsk = ISNULL( "
    "NYsnSJsk, 0 ), NYsnGJsk = ISNULL( NYsnGJsk, 0 ), NYsnAJsk = ISNULL( NYsnAJsk, 0 ), "
    "NYsnSYsn = ISNULL( NYsnSYsn, 0 ), NYsnGYsn = ISNULL( NYsnGYsn, 0 ), NYsnAYsn = ISNULL( "
    "NYsnAYsn, 0 ) ";
constexpr char kFiguresWithoutQuantities[] =
    "NYsnSHaibun = ISNULL(NYSNINFO.NYsnInfoHaibunClass1, 0), NYsnGHaibun = "
    "ISNULL(NYSNINFO.NYsnInfoHaibunClass2, 0), NYsnAHaibun = "
    "ISNULL(NYSNINFO.NYsnInfoHaibunClass3, 0), NYsnYm = ISNULL(Ym, 0), NYsnGJsk = ISNULL( "
    "NYsnGJsk, 0 ), NYsnAJsk = ISNULL( NYsnAJsk, 0 ), NYsnGYsn = ISNULL( NYsnGYsn, 0 ), "
    "NYsnAYsn = ISNULL( NYsnAYsn, 0 ) ";
constexpr char kDerivedWithQuantities[] =
    "( SELECT DISTINCT OldID = CONVERT( int, ISNULL( NMonOldID, NKey4 ) ), Ym = CONVERT( int, "
    "ISNULL( NMonYYMM, NYsnYm ) ), NYsnKey1 = NKey1, NYsnKey2 = NKey2, NYsnKey3 = NKey3, "
    "NYsnKey4 = NKey4, NYsnSJsk = NMonS, NYsnGJsk = NMonG, NYsnAJsk = NMonA, NYsnSYsn = NYsnS, "
    "NYsnGYsn = NYsnG, NYsnAYsn = NYsnA FROM ( SELECT NMonOldID, NMonYYMM = NMonYm + 100, "
    "NMonS = SUM( NMonXuris ), NMonG = SUM( NMonXurig - NMonXuriz ), NMonA = SUM( NMonXuria ) "
    "FROM NMon WHERE ( NMonKkbn = %d ) AND\t( NMonDkbn = %d ) AND\t( NMonYm BETWEEN %ld AND "
    "%ld ) GROUP BY NMonOldID, NMonYm + 100 ) REJECTMONH FULL JOIN ( SELECT NKey1 = "
    "NYsnNYsnHDID, NKey2 = NYsnKKbn, NKey3 = NYsnDKbn, NKey4 = NYsnOldID, NYsnYm, NYsnS = SUM( "
    "NYsnXuris ), NYsnG = SUM( NYsnXurig ), NYsnA = SUM( NYsnXuria ) FROM NYsn WHERE ( "
    "NYsnKkbn = %d ) AND\t( NYsnDkbn = %d ) AND\t( NYsnYm BETWEEN %ld AND %ld ) GROUP BY "
    "NYsnNYsnHDID, NYsnKkbn, NYsnDkbn, NYsnOldID, NYsnYm ) REJECTYSNH ON  ( NMonOldID = NKey4 "
    ") AND\t( NMonYYMM = NYsnYm ) ) MONHYSNH ";
constexpr char kDerivedWithOldId[] =
    "( SELECT DISTINCT OldID = CONVERT( int, ISNULL( NMonOldID, NKey4 ) ), Ym = CONVERT( int, "
    "ISNULL( NMonYYMM, NYsnYm ) ), NYsnKey1 = NKey1, NYsnKey2 = NKey2, NYsnKey3 = NKey3, "
    "NYsnKey4 = NKey4, NYsnGJsk = NMonG, NYsnAJsk = NMonA, NYsnGYsn = NYsnG, NYsnAYsn = NYsnA "
    "FROM ( SELECT NMonOldID, NMonYYMM = NMonYm + 100, NMonG = SUM( NMonXurig - NMonXuriz ), "
    "NMonA = SUM( NMonXuria ) FROM NMon WHERE ( NMonKkbn = %d ) AND\t( NMonDkbn = %d ) AND\t( "
    "NMonYm BETWEEN %ld AND %ld ) GROUP BY NMonOldID, NMonYm + 100 ) REJECTMONH FULL JOIN ( "
    "SELECT NKey1 = NYsnNYsnHDID, NKey2 = NYsnKKbn, NKey3 = NYsnDKbn, NKey4 = NYsnOldID, "
    "NYsnYm, NYsnG = SUM( NYsnXurig ), NYsnA = SUM( NYsnXuria ) FROM NYsn WHERE ( NYsnKkbn = "
    "%d ) AND\t( NYsnDkbn = %d ) AND\t( NYsnYm BETWEEN %ld AND %ld ) GROUP BY NYsnNYsnHDID, "
    "NYsnKkbn, NYsnDkbn, NYsnOldID, NYsnYm ) REJECTYSNH ON  ( NMonOldID = NKey4 ) AND\t( "
    "NMonYYMM = NYsnYm ) ) MONHYSNH ";
constexpr char kDerivedAllMasters[] =
    "( SELECT DISTINCT Ym = CONVERT( int, ISNULL( NMonYYMM, NYsnYm ) ), NYsnKey1 = NKey1, "
    "NYsnKey2 = NKey2, NYsnKey3 = NKey3, NYsnKey4 = NKey4, NYsnGJsk = NMonG, NYsnAJsk = NMonA, "
    "NYsnGYsn = NYsnG, NYsnAYsn = NYsnA FROM ( SELECT NMonYYMM = NMonYm + 100, NMonG = SUM( "
    "NMonXurig - NMonXuriz ), NMonA = SUM( NMonXuria ) FROM NMon WHERE ( NMonKkbn = %d ) "
    "AND\t( NMonDkbn = %d ) AND\t( NMonYm BETWEEN %ld AND %ld ) GROUP BY NMonYm + 100 ) "
    "REJECTMONH FULL JOIN ( SELECT NKey1 = NYsnNYsnHDID, NKey2 = NYsnKKbn, NKey3 = NYsnDKbn, "
    "NKey4 = NYsnOldID, NYsnYm, NYsnG = SUM( NYsnXurig ), NYsnA = SUM( NYsnXuria ) FROM NYsn "
    "WHERE ( NYsnKkbn = %d ) AND\t( NYsnDkbn = %d ) AND\t( NYsnYm BETWEEN %ld AND %ld ) GROUP "
    "BY NYsnNYsnHDID, NYsnKkbn, NYsnDkbn, NYsnOldID, NYsnYm ) REJECTYSNH ON  ( NMonYYMM = "
    "NYsnYm ) ) MONHYSNH ";
constexpr char kInfoJoin[] =
    "NYsnInfo NYSNINFO ON  ( NYsnInfoNYsnHDID = NYsnKey1 ) AND\t( NYsnInfoKkbn = NYsnKey2 ) "
    "AND\t( NYsnInfoDkbn = NYsnKey3 ) AND\t( NYsnInfoOldID = NYsnKey4 ) ";
constexpr char kCustomerChain[] =
    "INNER JOIN Hojo1 HOJO1_TMEI ON\t( HOJO1_TMEI.Hojo1H1GroupCode = TMS.NTmsmGroupCode ) "
    "AND\t( HOJO1_TMEI.Hojo1MasterOldID = TMS.NTmsmOldID ) INNER JOIN Match MATCH_TMEI ON\t( "
    "MATCH_TMEI.MatchOldID = HOJO1_TMEI.Hojo1MatchOldID ) AND\t( MATCH_TMEI.MatchStartDate <= "
    "%ld AND %ld < MATCH_TMEI.MatchEndDate ) AND\t( MATCH_TMEI.MatchRealStartDate <= %ld AND "
    "%ld < MATCH_TMEI.MatchRealEndDate ) INNER JOIN Employee TAN ON\t( TAN.EmployeeOldID = "
    "TMS.NTmsmEmployeeOldID ) AND\t( TAN.EmployeeStartDate <= %ld AND %ld < "
    "TAN.EmployeeEndDate ) AND\t( TAN.EmployeeRealStartDate <= %ld AND %ld < "
    "TAN.EmployeeRealEndDate ) INNER JOIN SEEntry ENTRY ON\t( ENTRY.SEEntryEmployeeOldID = "
    "TAN.EmployeeOldID ) AND\t( ENTRY.SEEntryStartDate <= %ld AND %ld < ENTRY.SEEntryEndDate ) "
    "AND\t( ENTRY.SEEntryRealStartDate <= %ld AND %ld < ENTRY.SEEntryRealEndDate ) INNER JOIN "
    "Soshiki BMN ON\t( BMN.SoshikiOldID = ENTRY.SEEntrySoshikiOldID ) AND\t( "
    "BMN.SoshikiStartDate <= %ld AND %ld < BMN.SoshikiEndDate ) AND\t( "
    "BMN.SoshikiRealStartDate <= %ld AND %ld < BMN.SoshikiRealEndDate ) INNER JOIN NEms TKBN1 "
    "ON\t( TKBN1.NEmsDkbn = 1 ) AND\t( TKBN1.NEmsSkbn = 11 ) AND\t( TKBN1.NEmsOldID = "
    "TMS.NTmsmNEmsT1OldID ) AND\t( TKBN1.NEmsStartDate <= %ld AND %ld < TKBN1.NEmsEndDate ) "
    "AND\t( TKBN1.NEmsRealStartDate <= %ld AND %ld < TKBN1.NEmsRealEndDate ) INNER JOIN NEms "
    "TKBN2 ON\t( TKBN2.NEmsDkbn = 1 ) AND\t( TKBN2.NEmsSkbn = 12 ) AND\t( TKBN2.NEmsOldID = "
    "TMS.NTmsmNEmsT2OldID ) AND\t( TKBN2.NEmsStartDate <= %ld AND %ld < TKBN2.NEmsEndDate ) "
    "AND\t( TKBN2.NEmsRealStartDate <= %ld AND %ld < TKBN2.NEmsRealEndDate ) INNER JOIN NEms "
    "TKBN3 ON\t( TKBN3.NEmsDkbn = 1 ) AND\t( TKBN3.NEmsSkbn = 13 ) AND\t( TKBN3.NEmsOldID = "
    "TMS.NTmsmNEmsT3OldID ) AND\t( TKBN3.NEmsStartDate <= %ld AND %ld < TKBN3.NEmsEndDate ) "
    "AND\t( TKBN3.NEmsRealStartDate <= %ld AND %ld < TKBN3.NEmsRealEndDate ) ";
constexpr char kProductChain[] =
    "INNER JOIN Hojo2 HOJO2_SMEI ON\t( HOJO2_SMEI.Hojo2H2GroupCode = SMS.NSmsmGroupCode ) "
    "AND\t( HOJO2_SMEI.Hojo2MasterOldID = SMS.NSmsmOldID ) INNER JOIN Object OBJECT_SMEI ON\t( "
    "OBJECT_SMEI.ObjectOldID = HOJO2_SMEI.Hojo2ObjectOldID ) AND\t( "
    "OBJECT_SMEI.ObjectStartDate <= %ld AND %ld < OBJECT_SMEI.ObjectEndDate ) AND\t( "
    "OBJECT_SMEI.ObjectRealStartDate <= %ld AND %ld < OBJECT_SMEI.ObjectRealEndDate ) INNER "
    "JOIN NEms SKBN1 ON\t( SKBN1.NEmsDkbn = 1 ) AND\t( SKBN1.NEmsSkbn = 21 ) AND\t( "
    "SKBN1.NEmsOldID = SMS.NSmsmNEmsS1OldID ) AND\t( SKBN1.NEmsStartDate <= %ld AND %ld < "
    "SKBN1.NEmsEndDate ) AND\t( SKBN1.NEmsRealStartDate <= %ld AND %ld < SKBN1.NEmsRealEndDate "
    ") INNER JOIN NEms SKBN2 ON\t( SKBN2.NEmsDkbn = 1 ) AND\t( SKBN2.NEmsSkbn = 22 ) AND\t( "
    "SKBN2.NEmsOldID = SMS.NSmsmNEmsS2OldID ) AND\t( SKBN2.NEmsStartDate <= %ld AND %ld < "
    "SKBN2.NEmsEndDate ) AND\t( SKBN2.NEmsRealStartDate <= %ld AND %ld < SKBN2.NEmsRealEndDate "
    ") INNER JOIN NEms SKBN3 ON\t( SKBN3.NEmsDkbn = 1 ) AND\t( SKBN3.NEmsSkbn = 23 ) AND\t( "
    "SKBN3.NEmsOldID = SMS.NSmsmNEmsS3OldID ) AND\t( SKBN3.NEmsStartDate <= %ld AND %ld < "
    "SKBN3.NEmsEndDate ) AND\t( SKBN3.NEmsRealStartDate <= %ld AND %ld < SKBN3.NEmsRealEndDate "
    ") ";
constexpr char kStaffName[] =
    "INNER JOIN Hojo1 HOJO1_TANMEI ON\t( HOJO1_TANMEI.Hojo1H1GroupCode = TAN.EmployeeGroupCode "
    ") AND\t( HOJO1_TANMEI.Hojo1MasterOldID = TAN.EmployeeOldID ) INNER JOIN Match "
    "MATCH_TANMEI ON\t( MATCH_TANMEI.MatchOldID = HOJO1_TANMEI.Hojo1MatchOldID ) AND\t( "
    "MATCH_TANMEI.MatchStartDate <= %ld AND %ld < MATCH_TANMEI.MatchEndDate ) AND\t( "
    "MATCH_TANMEI.MatchRealStartDate <= %ld AND %ld < MATCH_TANMEI.MatchRealEndDate ) ";
constexpr char kCustomerFilterEntry0[] =
    "WHERE (( NYSNINFO.NYsnInfoHaibunClass1 IS NOT NULL ) OR\t( TMS.NTmsmMkbn = 0 OR "
    "TMS.NTmsmMkbn = 1 ) AND\t( TMS.NTmsmJsk = 0 )) ";
constexpr char kCustomerFilter[] =
    "WHERE ( TMS.NTmsmMkbn = 0 OR TMS.NTmsmMkbn = 1 ) AND\t( TMS.NTmsmJsk = 0 ) ";
constexpr char kCustomerValidity[] =
    "AND\t( TMS.NTmsmStartDate <= %ld AND %ld < TMS.NTmsmEndDate ) AND\t( "
    "TMS.NTmsmRealStartDate <= %ld AND %ld < TMS.NTmsmRealEndDate ) ";
constexpr char kProductValidity[] =
    "AND\t( SMS.NSmsmStartDate <= %ld AND %ld < SMS.NSmsmEndDate ) AND\t( "
    "SMS.NSmsmRealStartDate <= %ld AND %ld < SMS.NSmsmRealEndDate ) ";
constexpr char kProduct0Entry0[] =
    "WHERE (( NYSNINFO.NYsnInfoHaibunClass1 IS NOT NULL ) OR\t( SMS.NSmsmSyskbn = 0 OR "
    "SMS.NSmsmSyskbn = 1 ) AND\t( SMS.NSmsmMkbn = 0 ) AND\t( SMS.NSmsmJsk = 0 )) ";
constexpr char kProduct0[] =
    "WHERE ( SMS.NSmsmSyskbn = 0 OR SMS.NSmsmSyskbn = 1 ) AND\t( SMS.NSmsmMkbn = 0 ) AND\t( "
    "SMS.NSmsmJsk = 0 ) ";
constexpr char kProduct1Entry0[] =
    "WHERE (( NYSNINFO.NYsnInfoHaibunClass1 IS NOT NULL ) OR\t( SMS.NSmsmSyskbn = 0 OR "
    "SMS.NSmsmSyskbn = 1 ) AND\t( SMS.NSmsmMkbn <> 4 ) AND\t( SMS.NSmsmJsk = 0 )) ";
constexpr char kProduct1[] =
    "WHERE ( SMS.NSmsmSyskbn = 0 OR SMS.NSmsmSyskbn = 1 ) AND\t( SMS.NSmsmMkbn <> 4 ) AND\t( "
    "SMS.NSmsmJsk = 0 ) ";
constexpr char kProduct2Entry0[] =
    "WHERE (( NYSNINFO.NYsnInfoHaibunClass1 IS NOT NULL ) OR\t( SMS.NSmsmSyskbn = 0 OR "
    "SMS.NSmsmSyskbn = 1 ) AND\tNOT ( SMS.NSmsmMkbn IN( 2, 4 ) ) AND\t( SMS.NSmsmJsk = 0 )) ";
constexpr char kProduct2[] =
    "WHERE ( SMS.NSmsmSyskbn = 0 OR SMS.NSmsmSyskbn = 1 ) AND\tNOT ( SMS.NSmsmMkbn IN( 2, 4 ) "
    ") AND\t( SMS.NSmsmJsk = 0 ) ";
constexpr char kClassFilter[] =
    "WHERE ( TKBN1.NEmsDkbn = 1 ) AND\t( TKBN1.NEmsSkbn = %d ) AND\t( TKBN1.NEmsStartDate <= "
    "%ld AND %ld < TKBN1.NEmsEndDate ) AND\t( TKBN1.NEmsRealStartDate <= %ld AND %ld < "
    "TKBN1.NEmsRealEndDate ) ";
constexpr char kStaffFilter[] =
    "WHERE ( TAN.EmployeeStartDate <= %ld AND %ld < TAN.EmployeeEndDate ) AND ( "
    "TAN.EmployeeRealStartDate <= %ld AND %ld < TAN.EmployeeRealEndDate ) ";
constexpr char kDepartmentFilter[] =
    "WHERE ( BMN.SoshikiStartDate <= %ld AND %ld < BMN.SoshikiEndDate ) AND ( "
    "BMN.SoshikiRealStartDate <= %ld AND %ld < BMN.SoshikiRealEndDate ) ";
constexpr char kNoInfoRow[] = "AND\t( NYSNINFO.NYsnInfoHaibunClass1 IS NULL ) ";
constexpr char kAmountsTemplate[] =
    "SELECT NYsnYm = ISNULL( Ym, 0 ), NYsnGJsk = ISNULL( NYsnGJsk, 0 ), NYsnAJsk = ISNULL( "
    "NYsnAJsk, 0 ), NYsnGYsn = ISNULL( NYsnGYsn, 0 ), NYsnAYsn = ISNULL( NYsnAYsn, 0 ) FROM ( "
    "SELECT DISTINCT Ym = CONVERT( int, ISNULL( NMonYYMM, NYsnYm ) ), NYsnGJsk = NMonG, "
    "NYsnAJsk = NMonA, NYsnGYsn = NYsnG, NYsnAYsn = NYsnA FROM ( SELECT NMonYYMM = NMonYm + "
    "100, NMonG = SUM( NMonXurig - NMonXuriz ), NMonA = SUM( NMonXuria ) FROM NMon WHERE ( "
    "NMonKkbn = %d ) AND\t( NMonDkbn = %d ) AND\t( NMonYm BETWEEN %ld AND %ld ) GROUP BY "
    "NMonYm + 100 ) REJECTMONH FULL JOIN ( SELECT NYsnYm, NYsnG = SUM( NYsnXurig ), NYsnA = "
    "SUM( NYsnXuria ) FROM NYsn WHERE ( NYsnKkbn = %d ) AND\t( NYsnDkbn = %d ) AND\t( NYsnYm "
    "BETWEEN %ld AND %ld ) GROUP BY NYsnYm ) REJECTYSNH ON  ( NMonYYMM = NYsnYm ) ) MONHYSNH "
    "ORDER BY NYsnYm ";
constexpr char kQuantitiesTemplate[] =
    "SELECT NYsnYm = ISNULL( Ym, 0 ), NYsnSJsk = ISNULL( NYsnSJsk, 0 ), NYsnGJsk = ISNULL( "
    "NYsnGJsk, 0 ), NYsnAJsk = ISNULL( NYsnAJsk, 0 ), NYsnSYsn = ISNULL( NYsnSYsn, 0 ), "
    "NYsnGYsn = ISNULL( NYsnGYsn, 0 ), NYsnAYsn = ISNULL( NYsnAYsn, 0 ) FROM ( SELECT DISTINCT "
    "Ym = CONVERT( int, ISNULL( NMonYYMM, NYsnYm ) ), NYsnSJsk = NMonS, NYsnGJsk = NMonG, "
    "NYsnAJsk = NMonA, NYsnSYsn = NYsnS, NYsnGYsn = NYsnG, NYsnAYsn = NYsnA FROM ( SELECT "
    "NMonYYMM = NMonYm + 100, NMonS = SUM( NMonXuris ), NMonG = SUM( NMonXurig - NMonXuriz ), "
    "NMonA = SUM( NMonXuria ) FROM NMon WHERE ( NMonKkbn = %d ) AND\t( NMonDkbn = %d ) AND\t( "
    "NMonYm BETWEEN %ld AND %ld ) GROUP BY NMonYm + 100 ) REJECTMONH FULL JOIN ( SELECT "
    "NYsnYm, NYsnS = SUM( NYsnXuris ), NYsnG = SUM( NYsnXurig ), NYsnA = SUM( NYsnXuria ) FROM "
    "NYsn WHERE ( NYsnKkbn = %d ) AND\t( NYsnDkbn = %d ) AND\t( NYsnYm BETWEEN %ld AND %ld ) "
    "GROUP BY NYsnYm ) REJECTYSNH ON  ( NMonYYMM = NYsnYm ) ) MONHYSNH ORDER BY NYsnYm ";
constexpr char kCustomerJoinNMon[] =
    "LEFT JOIN NTmsm ON\t( NTmsmOldID = NMonOldID ) AND\t( NTmsmMkbn = 0 OR NTmsmMkbn = 1 ) "
    "AND\t( NTmsmJsk = 0 ) AND\t( NTmsmStartDate <= %ld AND %ld < NTmsmEndDate ) AND\t( "
    "NTmsmRealStartDate <= %ld AND %ld < NTmsmRealEndDate ) ";
constexpr char kCustomerJoinNYsn[] =
    "LEFT JOIN NTmsm ON\t( NTmsmOldID = NYsnOldID ) AND\t( NTmsmMkbn = 0 OR NTmsmMkbn = 1 ) "
    "AND\t( NTmsmJsk = 0 ) AND\t( NTmsmStartDate <= %ld AND %ld < NTmsmEndDate ) AND\t( "
    "NTmsmRealStartDate <= %ld AND %ld < NTmsmRealEndDate ) ";
constexpr char kProduct0JoinNMon[] =
    "LEFT JOIN NSmsm ON\t( NSmsmOldID = NMonOldID ) AND\t( NSmsmSyskbn = 0 OR NSmsmSyskbn = 1 "
    ") AND\t( NSmsmMkbn = 0 ) AND\t( NSmsmJsk = 0 ) AND\t( NSmsmStartDate <= %ld AND %ld < "
    "NSmsmEndDate ) AND\t( NSmsmRealStartDate <= %ld AND %ld < NSmsmRealEndDate ) ";
constexpr char kProduct1JoinNMon[] =
    "LEFT JOIN NSmsm ON\t( NSmsmOldID = NMonOldID ) AND\t( NSmsmSyskbn = 0 OR NSmsmSyskbn = 1 "
    ") AND\t( NSmsmMkbn <> 4 ) AND\t( NSmsmJsk = 0 ) AND\t( NSmsmStartDate <= %ld AND %ld < "
    "NSmsmEndDate ) AND\t( NSmsmRealStartDate <= %ld AND %ld < NSmsmRealEndDate ) ";
constexpr char kProduct2JoinNMon[] =
    "LEFT JOIN NSmsm ON\t( NSmsmOldID = NMonOldID ) AND\t( NSmsmSyskbn = 0 OR NSmsmSyskbn = 1 "
    ") AND NOT\t( NSmsmMkbn IN( 2, 4 ) ) AND\t( NSmsmJsk = 0 ) AND\t( NSmsmStartDate <= %ld "
    "AND %ld < NSmsmEndDate ) AND\t( NSmsmRealStartDate <= %ld AND %ld < NSmsmRealEndDate ) ";
constexpr char kSumSelect[] =
    "SELECT NYsnKkbn, NYsnYm, SUM(NYsnXuris) AS NYsnXuris, SUM(NYsnXurig) AS NYsnXurig, "
    "SUM(NYsnXuria) AS NYsnXuria FROM NYsn ";

}  // namespace qnysnregist_test
