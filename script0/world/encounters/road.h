#pragma once

#include "person/person.h"

namespace annals {

class simulation;

/// What and whom the player meets at the end of a journey.
namespace road {

/// One row of the table of encounters, chosen by a draw.
void encounter(simulation& w, float luck);

// Acquaintances, new and old (acquaintances.cpp).
void wanderer(simulation& w, float luck);
void chance_meeting(simulation& w);
void pair_at_an_inn(simulation& w);
void rescue(simulation& w);
void fellow_traveller(simulation& w);
void lost_thing(simulation& w);
void hurt_beast(simulation& w);
void foundling(simulation& w);

// Those who lose their hearts to her (admirers.cpp).
void great_offer(simulation& w);
void love_at_first_sight(simulation& w);
void suitor(simulation& w);
void admirer(simulation& w);
void shared_meditation(simulation& w);

/// Whether the world is large enough for her to run into people who are already in it.
bool crowded(const simulation& w);
/// Somebody drawn from all but the newest person, if alive and present.
person* passer_by(simulation& w);
/// Any sect but her own.
sect foreign_sect(simulation& w);
/// A whole amount of love or longing from `least` to `most`.
float feeling(simulation& w, int least, int most);

/// Where two travel together; each is a text of the chronicle.
enum class route : int { desert = 1, river, pass, sea };

}  // namespace road
}  // namespace annals
