// What the slip commands ask of the document besides loading and registering: whether the slip
// may be registered, paging to the previous or next stored slip, the slip's deletion on the
// server, a stored slip turned into a new one, and the lines of the clerk's last slip copied into
// the slip being entered. Each runs on the screen's thread; a COM error is shown through the
// document and answers false, the slip on screen then as it was.
#pragma once

#include <cstdint>
#include <string>

namespace j9460 {

class CJ9460Doc;
struct ShipmentSlipLine;

class SlipServices {
 public:
  explicit SlipServices(CJ9460Doc& doc) : doc_(doc) {}

  // False with the text to show (empty: nothing to show) when the slip cannot go to the server:
  // no line to register (1816), a stored slip unchanged (356), totals out of range (1805).
  bool CheckRegistrable(bool storedSlip, std::string& text);

  // The previous or next stored slip loaded (from a new slip: previous gives the newest).
  // `message` is 1788 when there is none, 881 when the one found could not be loaded, 353 when a
  // lock release failed (the slip is loaded all the same).
  bool LoadPrevSlip(bool storedSlip, int32_t& message) { return Step(true, storedSlip, message); }
  bool LoadNextSlip(bool storedSlip, int32_t& message) { return Step(false, storedSlip, message); }

  // The slip on screen deleted on the server; the document is not changed.
  bool DeleteSlip();

  // The loaded slip becomes a new slip with the same content: no ids, no number, no links to
  // the order or the estimate, no state of the stored slip, no locks held.
  void CopySlip();

  // The lines of the clerk's newest slip copied into the slip being entered, the header kept.
  // `message` 1788 when the clerk has no slip, 881 when it could not be read.
  bool CopyPrevSlipDetails(int32_t& message);

  // A line cut loose from the slip it was read from: no ids, links, shipped quantities or states.
  static void ForgetStoredLine(ShipmentSlipLine& line);

 private:
  bool Step(bool previous, bool storedSlip, int32_t& message);

  CJ9460Doc& doc_;
};

}  // namespace j9460
