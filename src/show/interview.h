// The interview of the card's interviewee: the search for his ally, a rival
// of matching standing and the rival's ally, then a brawl decided by their
// ratings or, for a popular and strong interviewee, a special promo. A brawl
// or promo may put a wrestler out of the next matches with the hurt mark.
//
// The cast stands in matchParticipants: 1 the interviewee, 2 his ally, 3 the
// rival, 4 the rival's ally (an empty name: nobody), 5 and 6 nobody.
#pragma once

namespace bn {

// Casts the segment, draws it and ends with NEXT.
void RunInterview();
// The body below the ring frame: the brawl, or the hand-over to SpecialPromo.
void InterviewBody();
// A promo by the interviewee's disposition and speech: CrowdPromo (face),
// ScreenPromo (heel who does not speak), HatePromo (heel who speaks).
void SpecialPromo();
void CrowdPromo();
void ScreenPromo();
void HatePromo();

// The pieces the operations above are made of.
// The cast as searched for, before the draws that may drop either ally: the
// interviewee who is both has taken his side.
void CastInterview();
// The brawl of the cast with the strengths of positions 1..4 (s[0] unused).
void InterviewBrawl(const int (&s)[5]);
// The variant a promo draws for the interviewee: CrowdPromo 1..12,
// ScreenPromo 1..7 (1..2 without a manager).
int CrowdPromoVariant();
int ScreenPromoVariant();
// A promo's variant played out.
void PlayCrowdPromo(int n);
void PlayScreenPromo(int n);
void PlayHatePromo(int n);

}  // namespace bn
