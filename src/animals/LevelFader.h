// The screen fader of the running level, as the followers' home spots and the race finish reach it: the
// HUD_PopupManager on the object of the running LevelManager's game manager. Null when any link is missing.
#pragma once

namespace paddock {

class ScreenFader;

ScreenFader* runningLevelFader();

} // namespace paddock
