/*
 * Keeps the record of who leads each sect and house and how many elders a sect has. vacate_offices
 * must run before mark_office goes over the persons, because elders are counted by adding one and
 * a second round without clearing would count them twice. has_rank says which offices exist, and
 * seats that a sect lacks are passed over.
 */
#include "world/offices.h"

#include "tables/dns.h"
#include "world/simulation.h"

namespace annals {
namespace {

bool seats_elders(sect fami) { return dns::jobmax[fami] > 0; }

// The flag and the id change together: nobody clears the flag, and any other id sets it. A second
// holder of the same seat replaces the first.
void seat(simulation& w, flag_key held, int_key holder, int id) {
  w.flags.set(held, id != nobody);
  w.ints.set(holder, id);
}

void seat_leader(simulation& w, sect fami, int id) {
  if (has_rank(fami, rank::leader)) seat(w, key::has_leader[fami], key::leader[fami], id);
}

void seat_paragon(simulation& w, sect fami, int id) {
  if (has_rank(fami, rank::paragon)) seat(w, key::has_paragon[fami], key::paragon[fami], id);
}

/// A saved person may name a house that does not exist; that must not end every day.
void seat_house_head(simulation& w, int house, int id) {
  if (house < 0 || house >= house_count) return;
  seat(w, key::has_house_head[house], key::house_head[house], id);
}

}  // namespace

bool has_rank(sect fami, rank job) {
  switch (job) {
    case rank::member:
    case rank::senior: return true;
    // The houses pass whatever their elder limit is, since an elder there sits as head of a house.
    case rank::elder: return fami == sect::houses || seats_elders(fami);
    case rank::leader: return fami != sect::houses;
    case rank::paragon: return fami == sect::swords || fami == sect::monks;
  }
  // A rank value outside those listed leaves the switch and counts as absent.
  return false;
}

void vacate_offices(simulation& w) {
  for (const sect fami : all_sects) {
    seat_leader(w, fami, nobody);
    seat_paragon(w, fami, nobody);
  }
  for (int house = 0; house < house_count; ++house) seat_house_head(w, house, nobody);
  for (const sect fami : all_sects) {
    if (seats_elders(fami)) w.ints.set(key::elder_count[fami], 0);
    if (fami != sect::wanderers) w.flags.set(key::sect_known[fami], false);
  }
}

void mark_office(simulation& w, const person& p) {
  if (p.job == rank::paragon) return seat_paragon(w, p.fami(), p.id);
  if (p.job == rank::leader) return seat_leader(w, p.fami(), p.id);
  if (p.job != rank::elder) return;
  // For an elder of the houses, type is the number of the house. The elder is also counted below
  // if the sect has an elder limit above zero.
  if (p.fami() == sect::houses) seat_house_head(w, p.type, p.id);
  if (seats_elders(p.fami())) w.ints.add(key::elder_count[p.fami()], 1);
}

}  // namespace annals
