// The fields of the slip records by their column names, in declaration order: a visitor gets
// each column name with its field, so one walk moves a record to or from a recordset. Each walk
// goes through its record in stages, one per group of columns.
#pragma once

#include "client/sales/SalesSlipRecords.h"

namespace j6360 {
namespace slip_fields {

// The slip's mode, id, kind and class, its dates and its number.
template <class Record, class Visitor>
void HeaderIdentity(Record& r, Visitor& visit) {
  visit("NDfhPast", r.NDfhPast);
  visit("NDfhID", r.NDfhID);
  visit("NDfhDkbn", r.NDfhDkbn);
  visit("NDfhDenku", r.NDfhDenku);
  visit("NDfhKamoku", r.NDfhKamoku);
  visit("NDfhYmd1", r.NDfhYmd1);
  visit("NDfhYmd2", r.NDfhYmd2);
  visit("NDfhDenno", r.NDfhDenno);
}

// The customer as the slip took it: its code, contact, terms, billing party and how far its
// billing is closed.
template <class Record, class Visitor>
void HeaderCustomer(Record& r, Visitor& visit) {
  visit("NDfhLink1OldID", r.NDfhLink1OldID);
  visit("NDfhNTmsmTcd", r.NDfhNTmsmTcd);
  visit("NDfhMatchPersonLastName", r.NDfhMatchPersonLastName);
  visit("NDfhMatchPerson1stName", r.NDfhMatchPerson1stName);
  visit("NDfhContactZipCode", r.NDfhContactZipCode);
  visit("NDfhContactAddress1", r.NDfhContactAddress1);
  visit("NDfhContactTav", r.NDfhContactTav);
  visit("NDfhContactTel", r.NDfhContactTel);
  visit("NDfhContactFax", r.NDfhContactFax);
  visit("NDfhContactEMail", r.NDfhContactEMail);
  visit("NDfhNTmsmKeisyo", r.NDfhNTmsmKeisyo);
  visit("NDfhNTmsmBno", r.NDfhNTmsmBno);
  visit("NDfhNTmsmKake", r.NDfhNTmsmKake);
  visit("NDfhNTmsmKan", r.NDfhNTmsmKan);
  visit("NDfhNTmsmSmb", r.NDfhNTmsmSmb);
  visit("NDfhNTmsmHasu", r.NDfhNTmsmHasu);
  visit("NDfhNTmsmKai1", r.NDfhNTmsmKai1);
  visit("NDfhNTmsmKancyo", r.NDfhNTmsmKancyo);
  visit("NDfhNTmsmNJisya", r.NDfhNTmsmNJisya);
  visit("NDfhNTmsmNYosi", r.NDfhNTmsmNYosi);
  visit("NDfhNTmsmOcdOldID", r.NDfhNTmsmOcdOldID);
  visit("NDfhNTmsmOcd", r.NDfhNTmsmOcd);
  visit("NDfhNSstTo", r.NDfhNSstTo);
}

// The estimate and the order the slip was made from.
template <class Record, class Visitor>
void HeaderSourceSlips(Record& r, Visitor& visit) {
  visit("NDfhNMithID", r.NDfhNMithID);
  visit("NDfhNMithDenno", r.NDfhNMithDenno);
  visit("NDfhNJuchID", r.NDfhNJuchID);
  visit("NDfhNJuchDenno", r.NDfhNJuchDenno);
}

// The person in charge and the department.
template <class Record, class Visitor>
void HeaderStaff(Record& r, Visitor& visit) {
  visit("NDfhTanmei", r.NDfhTanmei);
  visit("NDfhTanOldID", r.NDfhTanOldID);
  visit("NDfhEmployeeCode", r.NDfhEmployeeCode);
  visit("NDfhMatch2PersonName", r.NDfhMatch2PersonName);
  visit("NDfhBmnOldID", r.NDfhBmnOldID);
  visit("NDfhSoshikiCode", r.NDfhSoshikiCode);
  visit("NDfhSoshikiName", r.NDfhSoshikiName);
}

// The summary, and the direct-delivery destination with its contact names.
template <class Record, class Visitor>
void HeaderDestinationAndSummary(Record& r, Visitor& visit) {
  visit("NDfhTekOldID", r.NDfhTekOldID);
  visit("NDfhCykOldID", r.NDfhCykOldID);
  visit("NDfhNTmsm3Tcd", r.NDfhNTmsm3Tcd);
  visit("NDfhMatch3PersonLastName", r.NDfhMatch3PersonLastName);
  visit("NDfhMatch3Person1stName", r.NDfhMatch3Person1stName);
  visit("NDfhTekmei", r.NDfhTekmei);
}

// The totals and the tax method.
template <class Record, class Visitor>
void HeaderAmounts(Record& r, Visitor& visit) {
  visit("NDfhKingaku1", r.NDfhKingaku1);
  visit("NDfhKingaku2", r.NDfhKingaku2);
  visit("NDfhKingaku3", r.NDfhKingaku3);
  visit("NDfhKingaku4", r.NDfhKingaku4);
  visit("NDfhTax", r.NDfhTax);
}

// The classification and account, a linked slip, the sticky note, and the input, history,
// state and update stamps.
template <class Record, class Visitor>
void HeaderBookkeeping(Record& r, Visitor& visit) {
  visit("NDfhBunrui", r.NDfhBunrui);
  visit("NDfhDenkun", r.NDfhDenkun);
  visit("NDfhKoza", r.NDfhKoza);
  visit("NDfhDfhID", r.NDfhDfhID);
  visit("NDfhFusenFlag", r.NDfhFusenFlag);
  visit("NDfhInputDate", r.NDfhInputDate);
  visit("NDfhInputUserID", r.NDfhInputUserID);
  visit("NDfhAccountDate", r.NDfhAccountDate);
  visit("NDfhPrevID", r.NDfhPrevID);
  visit("NDfhOldID", r.NDfhOldID);
  visit("NDfhInputDateTime", r.NDfhInputDateTime);
  visit("NDfhConditionClass", r.NDfhConditionClass);
  visit("NDfhUpdateTime", r.NDfhUpdateTime);
  visit("NDfhYunyu", r.NDfhYunyu);
  visit("NDfhProgramClass", r.NDfhProgramClass);
}

// The second and third projects.
template <class Record, class Visitor>
void HeaderProjects(Record& r, Visitor& visit) {
  visit("NDfhPj2ID", r.NDfhPj2ID);
  visit("NDfhPj2Code", r.NDfhPj2Code);
  visit("NDfhPj2Name", r.NDfhPj2Name);
  visit("NDfhPj3ID", r.NDfhPj3ID);
  visit("NDfhPj3Code", r.NDfhPj3Code);
  visit("NDfhPj3Name", r.NDfhPj3Name);
}

// The free numbers, amounts and texts.
template <class Record, class Visitor>
void HeaderFreeItems(Record& r, Visitor& visit) {
  visit("NDfhInt1", r.NDfhInt1);
  visit("NDfhInt2", r.NDfhInt2);
  visit("NDfhInt3", r.NDfhInt3);
  visit("NDfhInt4", r.NDfhInt4);
  visit("NDfhInt5", r.NDfhInt5);
  visit("NDfhMoney1", r.NDfhMoney1);
  visit("NDfhMoney2", r.NDfhMoney2);
  visit("NDfhMoney3", r.NDfhMoney3);
  visit("NDfhMoney4", r.NDfhMoney4);
  visit("NDfhMoney5", r.NDfhMoney5);
  visit("NDfhChar1", r.NDfhChar1);
  visit("NDfhChar2", r.NDfhChar2);
  visit("NDfhChar3", r.NDfhChar3);
}

// The request flag and the approval stamp.
template <class Record, class Visitor>
void HeaderApproval(Record& r, Visitor& visit) {
  visit("NDfhRequestFlg", r.NDfhRequestFlg);
  visit("NDfhCheckDate", r.NDfhCheckDate);
  visit("NDfhCheckUserID", r.NDfhCheckUserID);
}

// How the slip was made, the shipment it came from, its arrival date, the second linked slip,
// the two delivery-day counts and the date of the slip it was proposed from.
template <class Record, class Visitor>
void HeaderShipmentAndArrival(Record& r, Visitor& visit) {
  visit("NDfhHoho", r.NDfhHoho);
  visit("NDfhKijun", r.NDfhKijun);
  visit("NDfhNSykhID", r.NDfhNSykhID);
  visit("NDfhNSykhDenno", r.NDfhNSykhDenno);
  visit("NDfhYmd3", r.NDfhYmd3);
  visit("NDfhDfhID2", r.NDfhDfhID2);
  visit("NDfhNTmsmDeliveryDays", r.NDfhNTmsmDeliveryDays);
  visit("NDfhNTmsm3DeliveryDays", r.NDfhNTmsm3DeliveryDays);
  visit("NDfhMotoDenpYmd", r.NDfhMotoDenpYmd);
}

// The line's id, kind, slip, date and number.
template <class Record, class Visitor>
void LineIdentity(Record& r, Visitor& visit) {
  visit("NDfID", r.NDfID);
  visit("NDfDkbn", r.NDfDkbn);
  visit("NDfNHedID", r.NDfNHedID);
  visit("NDfY", r.NDfY);
  visit("NDfM", r.NDfM);
  visit("NDfD", r.NDfD);
  visit("NDfEda", r.NDfEda);
}

// The product: its code, the line's kind, the tax rule and digits, the name and its details.
template <class Record, class Visitor>
void LineProduct(Record& r, Visitor& visit) {
  visit("NDfNSmsmOldID", r.NDfNSmsmOldID);
  visit("NDfNSmsmScd", r.NDfNSmsmScd);
  visit("NDfMkbn", r.NDfMkbn);
  visit("NDfNSmsmZkbn", r.NDfNSmsmZkbn);
  visit("NDfTax", r.NDfTax);
  visit("NDfTaxRate", r.NDfTaxRate);
  visit("NDfKomi", r.NDfKomi);
  visit("NDfTketa", r.NDfTketa);
  visit("NDfSketa", r.NDfSketa);
  visit("NDfMei", r.NDfMei);
  visit("NDfKikaku", r.NDfKikaku);
  visit("NDfColor", r.NDfColor);
  visit("NDfSize", r.NDfSize);
}

// The warehouse.
template <class Record, class Visitor>
void LineWarehouse(Record& r, Visitor& visit) {
  visit("NDfNEmsSoOldID", r.NDfNEmsSoOldID);
  visit("NDfNEmsCode", r.NDfNEmsCode);
}

// The quantities, prices and amounts, with the remark, the marks and the tax amounts.
template <class Record, class Visitor>
void LineFigures(Record& r, Visitor& visit) {
  visit("NDfKu", r.NDfKu);
  visit("NDfIri", r.NDfIri);
  visit("NDfHako", r.NDfHako);
  visit("NDfSuryo", r.NDfSuryo);
  visit("NDfTani", r.NDfTani);
  visit("NDfTanka", r.NDfTanka);
  visit("NDfGentan", r.NDfGentan);
  visit("NDfKingaku", r.NDfKingaku);
  visit("NDfGenka", r.NDfGenka);
  visit("NDfBiko", r.NDfBiko);
  visit("NDfBaitan", r.NDfBaitan);
  visit("NDfBaika", r.NDfBaika);
  visit("NDfMark", r.NDfMark);
  visit("NDfHyo", r.NDfHyo);
  visit("NDfHyo2", r.NDfHyo2);
  visit("NDfArari", r.NDfArari);
  visit("NDfSotozei", r.NDfSotozei);
  visit("NDfUchizei", r.NDfUchizei);
  visit("NDfHasu", r.NDfHasu);
}

// The order line and the slip line it is linked to, the account and tax code, the sticky note,
// the input, state and update stamps, and the instruction.
template <class Record, class Visitor>
void LineLinksAndState(Record& r, Visitor& visit) {
  visit("NDfNJucdID", r.NDfNJucdID);
  visit("NDfSumiFlg", r.NDfSumiFlg);
  visit("NDfKo", r.NDfKo);
  visit("NDfDfID", r.NDfDfID);
  visit("NDfAccountOldID", r.NDfAccountOldID);
  visit("NDfTaxCode", r.NDfTaxCode);
  visit("NDfFusenFlag", r.NDfFusenFlag);
  visit("NDfFusenString", r.NDfFusenString);
  visit("NDfInputDate", r.NDfInputDate);
  visit("NDfTankaDT", r.NDfTankaDT);
  visit("NDfConditionClass", r.NDfConditionClass);
  visit("NDfUpdateTime", r.NDfUpdateTime);
  visit("NDfProgramClass", r.NDfProgramClass);
  visit("NDfTankaFlag", r.NDfTankaFlag);
  visit("NDfSiji", r.NDfSiji);
}

// The three projects.
template <class Record, class Visitor>
void LineProjects(Record& r, Visitor& visit) {
  visit("NDfPj1ID", r.NDfPj1ID);
  visit("NDfPj1Code", r.NDfPj1Code);
  visit("NDfPj1Name", r.NDfPj1Name);
  visit("NDfPj2ID", r.NDfPj2ID);
  visit("NDfPj2Code", r.NDfPj2Code);
  visit("NDfPj2Name", r.NDfPj2Name);
  visit("NDfPj3ID", r.NDfPj3ID);
  visit("NDfPj3Code", r.NDfPj3Code);
  visit("NDfPJ3Name", r.NDfPJ3Name);
}

// The free numbers, amounts and texts.
template <class Record, class Visitor>
void LineFreeItems(Record& r, Visitor& visit) {
  visit("NDfInt1", r.NDfInt1);
  visit("NDfInt2", r.NDfInt2);
  visit("NDfInt3", r.NDfInt3);
  visit("NDfInt4", r.NDfInt4);
  visit("NDfInt5", r.NDfInt5);
  visit("NDfMoney1", r.NDfMoney1);
  visit("NDfMoney2", r.NDfMoney2);
  visit("NDfMoney3", r.NDfMoney3);
  visit("NDfMoney4", r.NDfMoney4);
  visit("NDfMoney5", r.NDfMoney5);
  visit("NDfChar1", r.NDfChar1);
  visit("NDfChar2", r.NDfChar2);
  visit("NDfChar3", r.NDfChar3);
}

// The sales expression and its quantity and price items.
template <class Record, class Visitor>
void LineExpression(Record& r, Visitor& visit) {
  visit("NDfHanExphID", r.NDfHanExphID);
  visit("NDfSItem1", r.NDfSItem1);
  visit("NDfSItem2", r.NDfSItem2);
  visit("NDfSItem3", r.NDfSItem3);
  visit("NDfUItem1", r.NDfUItem1);
  visit("NDfUItem2", r.NDfUItem2);
  visit("NDfUItem3", r.NDfUItem3);
}

// The shipment line it came from and the product's tax rules on both sides.
template <class Record, class Visitor>
void LineShipmentAndTax(Record& r, Visitor& visit) {
  visit("NDfNSykdID", r.NDfNSykdID);
  visit("NDfNSmsmKomi", r.NDfNSmsmKomi);
  visit("NDfNSmsmReducedTaxHan", r.NDfNSmsmReducedTaxHan);
  visit("NDfNSmsmReducedTaxShi", r.NDfNSmsmReducedTaxShi);
  visit("NDfTaxRateShi", r.NDfTaxRateShi);
  visit("NDfTaxCodeKbn", r.NDfTaxCodeKbn);
}

}  // namespace slip_fields

template <class Record, class Visitor>
void VisitHeaderFields(Record& r, Visitor&& visit) {
  slip_fields::HeaderIdentity(r, visit);
  slip_fields::HeaderCustomer(r, visit);
  slip_fields::HeaderSourceSlips(r, visit);
  slip_fields::HeaderStaff(r, visit);
  slip_fields::HeaderDestinationAndSummary(r, visit);
  slip_fields::HeaderAmounts(r, visit);
  slip_fields::HeaderBookkeeping(r, visit);
  slip_fields::HeaderProjects(r, visit);
  slip_fields::HeaderFreeItems(r, visit);
  slip_fields::HeaderApproval(r, visit);
  slip_fields::HeaderShipmentAndArrival(r, visit);
}

template <class Record, class Visitor>
void VisitLineFields(Record& r, Visitor&& visit) {
  slip_fields::LineIdentity(r, visit);
  slip_fields::LineProduct(r, visit);
  slip_fields::LineWarehouse(r, visit);
  slip_fields::LineFigures(r, visit);
  slip_fields::LineLinksAndState(r, visit);
  slip_fields::LineProjects(r, visit);
  slip_fields::LineFreeItems(r, visit);
  slip_fields::LineExpression(r, visit);
  slip_fields::LineShipmentAndTax(r, visit);
}

}  // namespace j6360
