#include "records/year_end.h"

namespace bn {

// The year-end review is not written yet.
void YearEndReview() {}

}  // namespace bn
