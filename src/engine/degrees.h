#pragma once
// The trigonometric functions in degrees. The angle is reduced in degrees, where whole turns and
// quarter turns come off exactly, so sin(180) is 0, cos(90) is 0 and tan(45) is 1; a zero they
// give is +0.
namespace corvane {

double SinDegrees(double x);
double CosDegrees(double x);
double TanDegrees(double x);  // +infinity at the poles, as 1/0

inline constexpr double kDegreesPerRadian = 57.29577951308232;  // 180/pi, the double nearest it

}  // namespace corvane
