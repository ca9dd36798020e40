#pragma once
// Vibration: a short buzz of the device, where the platform has one (a phone's browser,
// through navigator.vibrate); elsewhere nothing happens. Tests count the requests.

namespace engine {

class Vibration {
 public:
  // Asks for a buzz of `milliseconds`; does nothing where vibration is absent.
  static void Vibrate(int milliseconds);
  // Requests made since the last reset, whether the platform could buzz or not.
  static int RequestCount();
  static void ResetRequestCount();
};

}  // namespace engine
