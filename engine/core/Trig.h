#pragma once
// Trigonometry that gives the same bits on every platform. The C libraries of the desktop and
// of the browser build round sin, cos, tan, asin, acos, atan, atan2 and hypot differently in
// the last bit for a few inputs in a hundred, and a camera's ray or a ship's heading computed
// from them may then pick another cell in a replay on the other platform. These use only
// +, -, *, / and sqrt on doubles (exact IEEE operations everywhere) and round to float once
// at the end, so the float results are, bar rare ties, the correctly rounded ones.
//
// exp, exp2, log2 and pow are left to the C library: both libraries give the same bits there.
// Angles are in radians. Accuracy holds for |x| below 1e6 rad; larger arguments are reduced
// with fmod (exact) and stay deterministic, if less accurate.

namespace engine::Trig {

double Sin(double radians);
double Cos(double radians);
double Tan(double radians);
double Atan(double x);
double Atan2(double y, double x);
double Asin(double x);  // NaN outside [-1, 1]
double Acos(double x);  // NaN outside [-1, 1]

inline float Sin(float radians) { return static_cast<float>(Sin(static_cast<double>(radians))); }
inline float Cos(float radians) { return static_cast<float>(Cos(static_cast<double>(radians))); }
inline float Tan(float radians) { return static_cast<float>(Tan(static_cast<double>(radians))); }
inline float Atan(float x) { return static_cast<float>(Atan(static_cast<double>(x))); }
inline float Atan2(float y, float x) { return static_cast<float>(Atan2(static_cast<double>(y), static_cast<double>(x))); }
inline float Asin(float x) { return static_cast<float>(Asin(static_cast<double>(x))); }
inline float Acos(float x) { return static_cast<float>(Acos(static_cast<double>(x))); }
// sqrt(x² + y²) without the float's overflow for large sides.
float Hypot(float x, float y);

}  // namespace engine::Trig
