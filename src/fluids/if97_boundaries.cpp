#include "fluids/if97_boundaries.hpp"

#include <array>
#include <cmath>

namespace fluids {
namespace {

// IF97 Table 1: the coefficients n1 … n5 of the B23 equations (p* = 1 MPa, T* = 1 K).
constexpr std::array<double, 5> kB23 = {
    0.34805185628969e3, -0.11671859879975e1, 0.10192970039326e-2,
    0.57254459862746e3, 0.13918839778870e2,
};

// IF97 Table 34: the coefficients n1 … n10 of the saturation-line equation (p* = 1 MPa,
// T* = 1 K).
constexpr std::array<double, 10> kSaturation = {
    0.11670521452767e4,  -0.72421316703206e6, -0.17073846940092e2, 0.12020824702470e5,
    -0.32325550322333e7, 0.14915108613530e2,  -0.48232657361591e4, 0.40511340542057e6,
    -0.23855557567849,   0.65017534844798e3,
};

constexpr double kMegapascal = 1e6;

}  // namespace

double saturationPressurePa(double temperatureK) {
  const auto& n = kSaturation;
  const double theta = temperatureK + n[8] / (temperatureK - n[9]);
  const double a = theta * theta + n[0] * theta + n[1];
  const double b = n[2] * theta * theta + n[3] * theta + n[4];
  const double c = n[5] * theta * theta + n[6] * theta + n[7];
  const double root = 2.0 * c / (-b + std::sqrt(b * b - 4.0 * a * c));
  const double square = root * root;
  return square * square * kMegapascal;
}

double saturationTemperatureK(double pressurePa) {
  const auto& n = kSaturation;
  const double beta = std::sqrt(std::sqrt(pressurePa / kMegapascal));
  const double e = beta * beta + n[2] * beta + n[5];
  const double f = n[0] * beta * beta + n[3] * beta + n[6];
  const double g = n[1] * beta * beta + n[4] * beta + n[7];
  const double d = 2.0 * g / (-f - std::sqrt(f * f - 4.0 * e * g));
  return (n[9] + d - std::sqrt((n[9] + d) * (n[9] + d) - 4.0 * (n[8] + n[9] * d))) / 2.0;
}

double b23PressurePa(double temperatureK) {
  const auto& n = kB23;
  return (n[0] + n[1] * temperatureK + n[2] * temperatureK * temperatureK) * kMegapascal;
}

double b23TemperatureK(double pressurePa) {
  const auto& n = kB23;
  return n[3] + std::sqrt((pressurePa / kMegapascal - n[4]) / n[2]);
}

}  // namespace fluids
