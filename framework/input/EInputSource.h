#pragma once

// What made a gesture input: the player's finger (the touch handler) or a lesson's
// demonstration of a gesture, which the battle must not take for the player's.
enum class EInputSource { Finger = 0, Lesson = 1 };
