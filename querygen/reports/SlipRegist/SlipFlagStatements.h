// The UPDATE statements of the slip query object: the state, sticky note, NDfSumiFlg and request
// flag of slips. They are the only texts of the object that change data, so every one ends in the
// WHERE clause that names its rows, whatever the caller's texts hold: a program class or sticky
// note is one quoted literal (QuoteLiteral: quotes doubled, no "%" read as a format, any length).
// Each stamps the row with GETDATE() of the database server and the caller's program class.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace qgen {

class ConditionReader;

// The columns of one slip family's line table that the sticky-note statement writes and tests.
struct FusenColumns {
  std::string_view table;
  std::string_view flag;
  std::string_view text;
  std::string_view updateTime;
  std::string_view programClass;
  std::string_view kind;
  std::string_view headerId;
  std::string_view line;
};

inline constexpr FusenColumns kNDfFusenColumns{"NDf",           "NDfFusenFlag",    "NDfFusenString",
                                               "NDfUpdateTime", "NDfProgramClass", "NDfDkbn",
                                               "NDfNHedID",     "NDfEda"};
inline constexpr FusenColumns kNJucFusenColumns{
    "NJucd",     "NJucdFusenFlag", "NJucdFusenString", "NJucdUpdateTime", "NJucdProgramClass",
    "NJucdDkbn", "NJucdNHedID",    "NJucdEda"};
// The estimate line table names its header id after the header table.
inline constexpr FusenColumns kNMitFusenColumns{
    "NMitd",     "NMitdFusenFlag", "NMitdFusenString", "NMitdUpdateTime", "NMitdProgramClass",
    "NMitdDkbn", "NMitdNMithID",   "NMitdEda"};
inline constexpr FusenColumns kNSykFusenColumns{
    "NSykd",     "NSykdFusenFlag", "NSykdFusenString", "NSykdUpdateTime", "NSykdProgramClass",
    "NSykdDkbn", "NSykdNHedID",    "NSykdEda"};

// The state of one sales slip's header row.
std::string MakeNDfhConditionClassUpdate(int16_t kind, int32_t headerId, int16_t conditionClass,
                                         std::string_view programClass);
// The state of every line of one sales slip.
std::string MakeNDfConditionClassUpdate(int16_t kind, int32_t headerId, int16_t conditionClass,
                                        std::string_view programClass);
// The sticky note of one slip line.
std::string MakeFusenUpdate(const FusenColumns& columns, int16_t kind, int32_t headerId,
                            int16_t line, int16_t flag, std::string_view text,
                            std::string_view programClass);
// NDfSumiFlg of one line, or of every line of the slip when line is -1.
std::string MakeNDfSumiFlgUpdate(int16_t kind, int32_t headerId, int16_t line, int16_t flag,
                                 std::string_view programClass);
// The request flag of one sales slip.
std::string MakeNDfhRequestFlgUpdate(int16_t kind, int32_t headerId, int16_t flag,
                                     std::string_view programClass);
// The request flag of one party's slips in state 1 within a period: customer side (sh_kkbn 2)
// kinds 50 (by NDfhYmd2, class 0) and 60 (by NDfhYmd1), supplier side kinds 10 and 20, the party
// given by the master id sh_oldid of any of its master rows valid at sh_enddate. Reads sh_enddate,
// sh_enddate, sh_oldid, sh_kkbn, then sh_enddate, sh_startdate, sh_kkbn twice.
std::string MakePackageRequestFlgUpdate(const ConditionReader& condition, int16_t flag,
                                        std::string_view programClass);

}  // namespace qgen
