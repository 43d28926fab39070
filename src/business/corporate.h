// The promoter's office: sponsorship, venue promotions, merchandise,
// advertising and the staff meeting.
#pragma once

namespace bn {

// The office menu, until BACK. Fresh sponsor offers are drawn the first time
// the sponsorship screen opens after they were marked stale.
void CorporateBusiness();

}  // namespace bn
