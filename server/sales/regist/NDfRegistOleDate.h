// The saving roads' timestamps (a header's input time, a line's price time) are OLE dates taken
// from the injectable system clock, so that tests control them.
#pragma once

namespace nuvndfregist::regist {

// The local time now as an OLE date: days since 1899-12-30, the time of day as the fraction.
double NowOleDate();

}  // namespace nuvndfregist::regist
