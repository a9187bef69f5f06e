#pragma once
// QuietAlsa: on a machine without a sound card, the ALSA library writes its own complaints to standard
// error while SDL looks for a device ("ALSA lib confmisc.c: cannot find card '0'" and more). This
// gives ALSA an error handler that drops them; the game still says in its own log line that it plays
// silently. ALSA is loaded at run time (as SDL loads it), so a machine without it needs nothing.
namespace Platform {

void QuietAlsa();

}  // namespace Platform
