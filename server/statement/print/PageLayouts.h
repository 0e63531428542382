// The page records of the statement print object: the page header and page body recordsets the
// print engine reads (GetPageHeader, GetPageBody), each made empty from a field table of this
// module, fields in this order, every field updatable and nullable; text sizes in characters:
//
//   layout          fields  first field   used for
//   page header     41      PrBodyCount   every output but the form engine's
//   page body       26      PrLockFlg     every output but the form engine's
//   form header     48      PrBodyCount   the form-engine output (SH_Out 15)
//   form body       86      PrLockFlg     the form-engine output (SH_Out 15)
//
// (the field tables are in PageLayouts.cpp). A body row starts from the body row initialiser
// (BodyRows.h): PrLockFlg 0 and every other field of the output's field set Null.
#pragma once

#include <span>
#include <string_view>

#include "platform/ado/Recordset.h"

namespace nsst {

enum class PageLayout { Header, Body, FormHeader, FormBody };

// An empty, open recordset of the layout, which the caller owns. A layout that cannot be made
// raises the schema library's code as a COM error.
ado::RecordsetPtr MakePageLayout(PageLayout layout);

// The body fields a row of the statement output (every SH_Out but 15) starts Null in, and those
// of the slip-detail output (SH_Out 15); neither holds PrLockFlg.
std::span<const std::string_view> StatementBodyFields();
std::span<const std::string_view> SlipDetailBodyFields();

}  // namespace nsst
