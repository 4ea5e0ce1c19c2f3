#pragma once

#include "person/society.h"

/// What happens to people by chance. A rule returns true when it has ended the person's day, so
/// there is at most one event a day; the order of the rules and of their draws is the balance.
///
/// Every rule runs for everyone on every day and almost never fires. So a rule is a cheap test, and
/// whatever is long in its consequences stands in a cold function of its own.
namespace annals::events {

// The families of rules, in the order in which they are tried. Each has a file of its name.
bool strangers(person& p, society& s);
bool self_care(person& p, society& s);
bool admirers(person& p, society& s);
bool feuds(person& p, society& s);
bool adventures(person& p, society& s);
bool hunts(person& p, society& s);
bool mishaps(person& p, society& s);
bool family(person& p, society& s);
bool sweethearts(person& p, society& s);
bool friends(person& p, society& s);
bool affairs(person& p, society& s);

// Parts of those families that are subjects of their own.
bool calls_on_player(person& p, society& s);
bool courtship(person& p, person& sweetheart, society& s);

// Deeds that several families share (deeds.cpp).

/// Is spared injuries, and is never the chosen victim of a slayer.
inline bool charmed(const person& p) { return p.has(trait::fortunate) || p.has(trait::rescuer); }
/// Charmed, or has a relative who would step in.
bool sheltered(const person& p);
/// A sweetheart or a sworn sibling.
bool holds_dear(const person& p, int other);
/// A lover of the player's in this life and in the last.
bool twice_bound(const person& p, const society& s);

/// The victim dies, and the family swears revenge.
void slay(person& victim, const person& killer);
void ambush_player(person& p, society& s);
/// Forgets sweethearts, enemies and the player.
void lose_memory(person& p);
/// Makes the two spouses, writes the record, and holds the wedding of each.
void marry(person& p, person& spouse, const entry& news, society& s);

/// The player's power.
inline int player_atk(const society& s) { return s.ints[key::atk]; }

}  // namespace annals::events
