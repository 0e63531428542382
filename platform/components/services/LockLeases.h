// Leases of the locks this process holds, so that a lock never outlives its holder for good.
//
// On the holder's own host a lock whose process is gone is freed at once (ProcessIdentity). A
// holder on another host cannot be looked at: a client machine that was retired, or a container
// re-created with a new host name over a kept home, would hold its locks forever; nor can a
// process that is frozen be told from one that works. So every lock carries a lease time (an OLE
// date on the system clock), set when it is taken and renewed by a thread of the holding process
// every third of the lease; a lock whose lease has run out is taken over or released like one
// whose process is gone. The thread renews only the locks of the connection the process keeps its
// locks on now (LockConnection.h). The lease lasts
// "LockLeaseSeconds" (DWORD under HKLM "SOFTWARE\Nuv\NUVO\SERVER", default 120) seconds; the
// hosts' clocks must agree to well within it.
#pragma once

#include "platform/com/Variant.h"

namespace components {

class LockLeases {
 public:
  static constexpr uint32_t kDefaultSeconds = 120;

  // The lease time of a lock taken or renewed now.
  static double Until();
  // Whether a stored lease time has passed (a lock without one counts as run out).
  static bool HasRunOut(const com::Variant& leaseUntil);
  // Starts the renewing thread of this process, once; it runs until the process ends.
  static void KeepRenewing();
  // Renews every lock this process holds, now. The renewing thread calls it; tests too.
  static void RenewNow();
};

}  // namespace components
