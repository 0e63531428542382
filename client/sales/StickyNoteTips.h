// The sticky notes of the sales slip's detail lines as the mouse finds them (the kit's tips over
// the document's lines).
//
// User-interface thread.
#pragma once

#include "client/slipkit/StickyNoteTips.h"

namespace nuvclient {
class CNuvTbl2;
}

namespace j6360 {

class CJ6360Doc;

class StickyNoteTips : public slipkit::StickyNoteTips {
 public:
  StickyNoteTips(CJ6360Doc& doc, nuvclient::CNuvTbl2& grid);
};

}  // namespace j6360
