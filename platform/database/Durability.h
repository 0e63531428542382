// How long what a transaction commits must last.
//
//   Disk       on disk when the commit returns, so that it survives a power cut (the default)
//   Processes  seen by every other process when the commit returns; a power cut may take the
//              last commits away (never part of one, and never an earlier Disk commit: that
//              one waited for the disk with everything before it). For what concerns running
//              processes only, which a power cut ends too: a lock and its holder.
#pragma once

namespace database {

enum class Durability { Disk, Processes };

}  // namespace database
