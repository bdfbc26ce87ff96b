// touchkeys: key presses for tests, the way the runner's scenario makes them: queued and
// written into the live key table at the next frame's input point, after the UI's pointer
// events and before the frame updates. Header only; a test program that includes it links
// the hero library. Depends on hero/input.
#pragma once

#include "hero/input/TouchKeyFeed.h"

namespace touchkeys {

inline void Down(GameInput::LISTKEY key) {
    TouchKeyFeed::Down(key);
}
inline void Up(GameInput::LISTKEY key) {
    TouchKeyFeed::Up(key);
}
// Down in the next frame and up in the one after, as a scenario's press.
inline void Press(GameInput::LISTKEY key) {
    TouchKeyFeed::Down(key);
    TouchKeyFeed::Up(key);
}

}  // namespace touchkeys
