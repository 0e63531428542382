// The page records of the statement print object: the page header and page body recordsets the
// print engine reads (GetPageHeader, GetPageBody), each an empty recordset of a layout of the
// schema catalogue (platform/database/schema/layouts.schema), which gives its fields in order,
// every field updatable and nullable, texts fixed (adWChar) and sized in characters:
//
//   layout          catalogue layout  fields  used for
//   page header     PrBodyCount       41      every output but the form engine's
//   page body       PrLockFlg         26      every output but the form engine's
//   form header     PrFormHeader      48      the form-engine output (SH_Out 15)
//   form body       PrFormBody        86      the form-engine output (SH_Out 15)
//
// A body row starts from the body row initialiser (BodyRows.h): PrLockFlg 0 and every other field
// of the output's field set Null.
#pragma once

#include <span>
#include <string_view>

#include "platform/ado/Recordset.h"

namespace nsst {

enum class PageLayout { Header, Body, FormHeader, FormBody };

// An empty, open recordset of the layout, which the caller owns. A layout that cannot be made
// raises the schema library's code as a COM error.
ado::RecordsetPtr MakePageLayout(PageLayout layout);

// The body fields a row of the statement output (every SH_Out but 15) starts Null in: the page
// body's but PrLockFlg; and those of the slip-detail output (SH_Out 15), the form body's list
// PrSlipDetailFields.
std::span<const std::string_view> StatementBodyFields();
std::span<const std::string_view> SlipDetailBodyFields();

}  // namespace nsst
