// The web build's page: the back end and the storage the game runs on in the
// browser, and the page's Export and Import of the data folder (the functions
// web/runtime.js calls, see web_page.cpp).
#pragma once

namespace bn {

// Installs the browser back end, and has every finished step of a file write
// (a new file flushed, a rename, a removal) flushed on into the browser's
// storage before the game goes on, so a journaled save reaches the storage in
// the same steps as it reaches a desktop disk. False when there is no page.
bool OpenWebPage();

}  // namespace bn
