// The recordset layouts of the statement server, each a layout of the schema catalogue
// (platform/database/schema/layouts.schema): "NSstNMstID", the summary row, "NSstEda", the
// printed line, and the two condition layouts, whose fields keep whatever type the caller gave
// them (sql_variant, adVariant): the statement reads a flag only when it holds a 2-byte integer,
// so a copy must not convert it.
//
//   "SH_Keitai"  the statement condition record: SH_Kikan_Start, SH_Kikan_End, SH_Smb,
//                SH_Code_Start, SH_Code_End, SH_Ocd_OldID, SH_Keitai, SH_Out, SH_Only, SH_Yosi,
//                SH_Bunrui, SH_Inji0 … SH_Inji11, SH_Coment_1 … SH_Coment_3, SH_Jyoken1 …
//                SH_Jyoken3, SH_Kagami, SH_Hikae, SH_Page, SH_Kaisi, SH_Shamei, SH_Program,
//                SH_User, sh_identity, sh_vendortype (variants) and SH_ComputerName (a fixed
//                text, adWChar, of 64 characters)
//   "sh_dkbn"    the mapped condition record the statement query component reads: sh_dkbn,
//                sh_requestday, sh_contangodate, sh_startdate, sh_enddate, sh_enddateex,
//                sh_requestcode_from, sh_requestcode_to, sh_ocdoldid, sh_paper_type,
//                sh_paper_no, sh_order, sh_nkn, sh_stddate (variants)
#pragma once

#include <string_view>

#include "platform/ado/Recordset.h"

namespace nsst {

inline constexpr std::string_view kConditionLayout = "SH_Keitai";
inline constexpr std::string_view kMappedConditionLayout = "sh_dkbn";
inline constexpr std::string_view kSummaryLayout = "NSstNMstID";
inline constexpr std::string_view kDetailLayout = "NSstEda";

// The text of the printed line (kind 21) that heads the tax-rate table closing a statement's slip
// lines: the run writes it, the print finds the table by it.
inline constexpr std::string_view kRateTableHeading = "税率       課税対象額         消費税";

// An empty, open recordset of one of the four layouts above, which the caller owns. A layout that
// cannot be made raises the schema library's code as a COM error.
ado::RecordsetPtr MakeStatementLayout(std::string_view layout);

}  // namespace nsst
