/*
 * Decides what comes of a person's wish to marry a sweetheart. courtship splits on whether the
 * love is returned: if it is, the pair marry unless sect, apprenticeship or path stands between
 * them; if not, one low roll may lead to a raid, a matchmaker, a quarrel or an abduction. True
 * means that something was told, while false leaves the day open. Several steps change strength,
 * mood or membership, so the order around each record matters.
 */
#include "person/events/events.h"

namespace annals::events {
namespace {

// Returns true so that callers can tell the news and end the day in one statement.
bool tell(event what, person& p, person& q, society& s) {
  s.record({what, p.titled(), q.titled()}, {own(p), own(q), world});
  return true;
}

void sadden_both(person& p, person& q, float by) {
  p.add_feel(-by);
  q.add_feel(-by);
}

/// One of the demonic path comes to fetch a sweetheart from another sect.
bool raids(person& p, person& q, bool lucky, society& s) {
  // Luck alone is not enough: the sweetheart must be a plain member and weaker. Failure leaves the
  // raider at 1, success at half strength.
  if (!lucky || q.job != rank::member || q.atk() >= p.atk()) {
    p.set_atk(1);
    return tell(event::bride_raid_repelled, p, q, s);
  }
  p.weaken_to(p.atk() / 2);
  tell(event::bride_raid_succeeded, p, q, s);
  // Follows the telling, so that the titles are read before the sweetheart leaves.
  q.leavec(p.id);
  return true;
}

bool love_returned(person& p, person& q, society& s) {
  if (p.fami() == sect::wanderers) return false;
  if (q.fami() == sect::wanderers && q.par == nobody) {
    p.add_feel(-10);
    return tell(event::wanderer_would_not_marry, p, q, s);
  }
  // The check on par lets a master and apprentice who are already married pass.
  const bool own_master = p.ma == q.id && p.par != q.id;
  if (own_master || (q.ma == p.id && q.par != p.id)) {
    sadden_both(p, q, 10);
    s.record({own_master ? event::cannot_marry_master : event::cannot_marry_apprentice, p.titled(),
              q.id},
             {own(p), own(q), world});
    return true;
  }
  if (s.checkfac(p.id, q.id)) {
    if (!p.canmarry() || !q.canmarry()) return false;
    p.add_feel(10);
    q.add_feel(10);
    marry(p, q, {event::married, p.titled(), q.titled()}, s);
    return true;
  }
  // One time in ten the demonic suitor raids instead of parting, with luck granted because the
  // love is returned.
  if (p.demonic() && s.chance(0.1f)) return raids(p, q, true, s);
  sadden_both(p, q, 5);
  return tell(event::parted_by_the_paths, p, q, s);
}

// Where love is not returned, one draw says how far the suitor goes: the lower, the further.

/// Asks the sweetheart's sect for the match.
bool sends_matchmaker(person& p, person& q, float restraint, society& s) {
  const bool available = q.par == nobody && q.job == rank::member && q.fami() != sect::monks;
  // Only draws below 0.1 arrive here, so this is a fifth of them.
  if (available && restraint < 0.02f && q.level_l() < p.level_l()) {
    marry(p, q, {event::match_arranged, p.titled(), q.titled()}, s);
    return true;
  }
  if (q.job <= rank::elder && s.chance(0.3f)) q.addens(p.id);
  return tell(event::match_refused, p, q, s);
}

bool confronts_rival(person& p, person& q, float restraint, society& s) {
  // The rival is never the suitor: if the sweetheart's frs held the suitor, the love would be
  // unreturned only for the unfeeling, who are turned away here.
  if (q.frs.empty() || !s.checklive(q.frs[0]) || q.has(flag::unfeeling)) return false;
  person& rival = s.persons[q.frs[0]];
  const bool yields = restraint < 0.01f;
  if (yields) {
    p.defriend(q.id);
  } else {
    rival.weaken_to(rival.atk() / 2);
  }
  s.record(
      {yields ? event::yielded_to_rival : event::fought_rival, p.titled(), q.titled(), rival.id},
      {own(p), own(q), world});
  return true;
}

/// Nobody learns who did it, so the suitor's own history stays silent.
bool spirits_away(person& p, person& q, float restraint, society& s) {
  // Ten times as likely for the demonic.
  if (restraint >= (p.demonic() ? 0.01f : 0.001f)) return false;
  if (q.demonic() || q.level_l() >= p.level_l()) return false;
  // The outcome functions for the return find the captor through par0.
  q.par0 = p.id;
  p.yang = q.yang = false;
  s.record({q.fami() == sect::houses ? event::heir_vanished : event::vanished, q.titled()},
           {world, own(q)});
  // Runs before leavec because the outcome depends on the captive's rank as a member.
  s.leaveevent(p.demonic() ? absence::carried_off : absence::hidden_away, q);
  q.leavec(p.id);
  return true;
}

bool love_unreturned(person& p, person& q, society& s) {
  // Nine times in ten the suitor merely grieves. Below 0.1 an unattached demonic suitor raids,
  // with luck below 0.02; others may send a matchmaker to another sect. Suitors with a partner,
  // wanderers, monks and those courting within their own sect go on to the rival.
  const float restraint = s.roll();
  if (restraint < 0.1f) {
    if (p.par == nobody && !q.demonic()) {
      if (p.demonic()) return raids(p, q, restraint < 0.02f, s);
      const bool makes_matches = p.fami() != sect::wanderers && p.fami() != sect::monks;
      if (makes_matches && q.fami() != p.fami()) return sends_matchmaker(p, q, restraint, s);
    }
    if (confronts_rival(p, q, restraint, s) || spirits_away(p, q, restraint, s)) return true;
  }
  p.add_feel(-5);
  return tell(event::love_unreturned, p, q, s);
}

}  // namespace

/// The person wants to marry the sweetheart.
bool courtship(person& p, person& sweetheart, society& s) {
  // An unfeeling sweetheart counts as not returning the love, even with the suitor still in frs.
  const bool returned = sweetheart.frs.contains(p.id) && !sweetheart.has(flag::unfeeling);
  return returned ? love_returned(p, sweetheart, s) : love_unreturned(p, sweetheart, s);
}

}  // namespace annals::events
