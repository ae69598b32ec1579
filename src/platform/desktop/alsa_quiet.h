#pragma once

namespace platform {

// alsa-lib prints its own error lines to standard error (eight of them when
// there is no sound card) whenever SDL probes it. This turns them off for the
// rest of the process; the game says in one line of its own when it plays
// without sound. Does nothing where alsa-lib is not installed. The game does
// not link alsa-lib: it is loaded here the way SDL loads it, so both share
// the one copy and its error handler.
void silenceAlsaMessages();

}  // namespace platform
