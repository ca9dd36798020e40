#pragma once

// Phase of a one-finger gesture.
enum class EInputState { None = 0, Start = 1, Continue = 2, End = 3 };
