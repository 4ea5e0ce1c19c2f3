/*
 * Tells whether an event type falls in one of a fixed list of spans of the `event` enumeration.
 * The comparison goes by the order of the enumerators, so that order is part of the data here.
 */
#include "tables/dns.h"

#include <algorithm>

namespace annals::dns {
namespace {

// Both ends belong to the span; a single event stands as its own first and last.
struct event_span {
  event first, last;
};

// An enumerator inserted between two ends joins that span with no change here, and one moved
// across an end changes its answer.
constexpr event_span among_others[] = {
    {event::master_wedding_gift, event::mother_wedding_gift},
    {event::admirer_came_from_afar, event::admirer_smiled_at_wedding},
    {event::yang_received, event::monk_yang_given_own},
    {event::took_healing_pill, event::took_healing_pill},
    {event::died_of_old_age, event::died_of_old_age},
    {event::own_weapon_forged, event::grief_steeled},
    {event::sorrow_at_leaving, event::sorrow_at_leaving},
    {event::office_inherited, event::office_inherited},
    {event::survived_tribulation, event::breakthrough_failed},
    {event::birthday_gift, event::apprentice_birthday_gift},
    {event::dead_spouse_let_go, event::dead_spouse_let_go},
    {event::gave_healing_pill, event::gave_spare_material},
    {event::took_breakthrough_pill, event::dead_sweetheart_let_go},
    {event::challenged_sword_saint, event::feud_began},
    {event::feud_reached_the_sects, event::feud_reached_the_sects},
    {event::shielded_by_admirer, event::inner_demon_cut_out},
    {event::demonic_twin_took_over, event::rewarded_for_kindness},
    {event::demonic_lost_memory, event::beaten_out_of_memory},
    {event::saved_a_beast, event::saved_a_beast_own},
};

}  // namespace

bool npclog(event type) {
  return std::ranges::any_of(
      among_others, [type](event_span span) { return span.first <= type && type <= span.last; });
}

}  // namespace annals::dns
