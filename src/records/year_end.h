// The board's review of the promoter's year.
#pragma once

namespace bn {

void YearEndReview();

}  // namespace bn
