// PLACEHOLDER until the wrestler editor screen is built: EditWrestler returns at
// once and leaves the record buffer exactly as it was, so "ADD WRESTLER" writes
// the default record and "MODIFY WRESTLER" writes the record back unchanged.
// Replace this file with the editor's own source.
#include "setup/wrestler_editor.h"

namespace bn {

void EditWrestler() {}

}  // namespace bn
