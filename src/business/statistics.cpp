#include "business/statistics.h"

namespace bn {

// The event results screen and its money are not written yet.
void FinalStatistics() {}

}  // namespace bn
