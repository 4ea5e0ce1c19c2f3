#pragma once

namespace annals {

class simulation;

/// The length in days of the journey that follows `lv` completed ones.
int journeytime(simulation& w, int lv);
/// One day on the road. The last day of a journey brings an encounter.
void cjourney(simulation& w);
/// Whether she may hurry the journey on by hand.
bool may_travel_by_hand(const simulation& w);

}  // namespace annals
