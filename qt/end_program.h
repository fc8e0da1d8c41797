#pragma once

namespace knuffeloor {

// What main returns once the event loop has ended with `status`. On Wayland it
// does not return: it ends the process at once, without Qt's teardown, which
// can hang there (the Wayland client's display waits for its event thread while
// that thread sits in a read that nothing wakes). Only what the C library holds
// is flushed; the program keeps nothing else to save. Elsewhere the teardown
// runs as usual (on X11 it hands the clipboard to a clipboard manager).
int endProgram(int status);

} // namespace knuffeloor
