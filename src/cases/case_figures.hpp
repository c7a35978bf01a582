#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

namespace cases {

// The figures of a solved case: one table (kFigureFields) names each with its field and the
// kind of quantity it is. A figure is added as a field of CaseFigures, a value of Figure and a
// row of kFigureFields (the checks below fail on any of the three alone); a front end then gives
// it a row of its own table, keyed by Figure (batch: kFigureColumns), which fails to compile
// until it has one.

/// CaseFigures: every figure of a solved case, in SI units (m, Pa, kg/s, kg/m3, Pa·s). An empty
/// figure does not apply to the case (tap positions of corner and flange taps, uncertainties of
/// 1991 cases, κ and p2/p1 of a liquid, every figure of a case that failed).
struct CaseFigures {
  std::optional<double> pipeDtM;               // pipe at working temperature
  std::optional<double> boreDtM;               // bore at working temperature
  std::optional<double> beta;                  // d/D
  std::optional<double> m;                     // β²
  std::optional<double> c;                     // discharge coefficient (vena contracta: 0.6, shown)
  std::optional<double> e;                     // velocity of approach factor 1/√(1 − β⁴)
  std::optional<double> alpha;                 // flow coefficient
  std::optional<double> reynoldsMax;           // pipe Reynolds number at the maximum flow
  std::optional<double> reynoldsAverage;       // pipe Reynolds number at the average flow
  std::optional<double> upstreamTapM;          // D and D/2, vena contracta taps
  std::optional<double> downstreamTapM;        // D and D/2, vena contracta taps
  std::optional<double> pressureLossPa;        // the pressure loss across the element
  std::optional<double> pipeAreaExpansion;     // E1 = 1 + 2k·(T − 20 DEG-C) of the pipe material
  std::optional<double> plateAreaExpansion;    // E2, of the plate material
  std::optional<double> calculatedFlowKgPerS;  // qcal, the equation's mass flow
  std::optional<double> epsilon;               // expansibility factor, 1 for a liquid
  std::optional<double> dischargeUncertaintyPercent;      // 2003 cases within the limits
  std::optional<double> expansibilityUncertaintyPercent;  // 2003 gases within the limits
  std::optional<double> pressureRatio;  // gases: p2/p1 = 1 − Δp/p1 at the maximum flow's Δp
  // The fluid's state that the case was solved with (FluidState), at upstream conditions.
  std::optional<double> densityKgPerM3;         // ρ1, given or the model's
  std::optional<double> viscosityPaS;           // μ, given or the model's
  std::optional<double> kappa;                  // gases: κ, given or the model's
  std::optional<double> region;                 // the model's region of its equations (IF97's)
  std::optional<double> saturationPressurePa;   // the model's ps(T), absolute
  std::optional<double> compressibilityFactor;  // a natural gas's Z = p/(ρRT), its model's
  std::optional<double> molarMassKgPerMol;      // a natural gas's, its model's
  std::optional<double> baseDensityKgPerM3;     // at the case's base conditions (Case::base)
  std::optional<double> superiorCalorificValueJPerM3;  // a natural gas's, ISO 6976, at the base
  std::optional<double> superiorWobbeIndexJPerM3;      // a natural gas's, ISO 6976, at the base
  // The pipe the case was solved with, at 20 DEG-C: its inner diameter, and the outside
  // diameter and wall of a nominal pipe (Case::nominalPipe).
  std::optional<double> pipeD20M;
  std::optional<double> pipeOutsideM;
  std::optional<double> pipeWallM;
  // The straight lengths that the device's table asks at the case's β, in multiples of D: for
  // zero additional uncertainty (A; none where the table gives none) and for 0.5 % (B), upstream
  // of the case's fitting and downstream (Case::run).
  std::optional<double> upstreamLengthA;
  std::optional<double> upstreamLengthB;
  std::optional<double> downstreamLengthA;
  std::optional<double> downstreamLengthB;
  // The relative uncertainty of the flow (%, k = 2) as ISO 5167-1 combines its parts, and each
  // part's contribution |sensitivity| × uncertainty (%): a case that asks for it
  // (Case::uncertainty, case_uncertainty.hpp).
  std::optional<double> flowUncertaintyPercent;
  std::optional<double> flowUncertaintyFromC;
  std::optional<double> flowUncertaintyFromEpsilon;
  std::optional<double> flowUncertaintyFromPipe;
  std::optional<double> flowUncertaintyFromBore;
  std::optional<double> flowUncertaintyFromDp;
  std::optional<double> flowUncertaintyFromDensity;
  std::optional<double> flowUncertaintyFromBaseDensity;
  // The unknown of the case: exactly one of these, by Case::solve.
  std::optional<double> boreD20M;       // bore cases
  std::optional<double> flowMaxKgPerS;  // flow cases, a mass flow
  std::optional<double> dpPa;           // dp cases
};

/// Figure: names of the fields of CaseFigures, in their order: for a failure to name the
/// figure it concerns, and for a front end's table of how it shows each.
enum class Figure : std::uint8_t {
  pipeDt,
  boreDt,
  beta,
  m,
  c,
  e,
  alpha,
  reynoldsMax,
  reynoldsAverage,
  upstreamTap,
  downstreamTap,
  pressureLoss,
  pipeAreaExpansion,
  plateAreaExpansion,
  calculatedFlow,
  epsilon,
  dischargeUncertainty,
  expansibilityUncertainty,
  pressureRatio,
  density,
  viscosity,
  kappa,
  region,
  saturationPressure,
  compressibility,
  molarMass,
  baseDensity,
  superiorCalorificValue,
  wobbeIndex,
  pipeD20,
  pipeOutside,
  pipeWall,
  upstreamLengthA,
  upstreamLengthB,
  downstreamLengthA,
  downstreamLengthB,
  flowUncertainty,
  flowUncertaintyFromC,
  flowUncertaintyFromEpsilon,
  flowUncertaintyFromPipe,
  flowUncertaintyFromBore,
  flowUncertaintyFromDp,
  flowUncertaintyFromDensity,
  flowUncertaintyFromBaseDensity,
  boreD20,
  flowMax,
  dp,
};

inline constexpr std::size_t kFigureCount = static_cast<std::size_t>(Figure::dp) + 1;

/// FigureKind: the quantity a figure is, with its SI unit: what a front end converts it from.
enum class FigureKind : std::uint8_t {
  dimensionless,       // a ratio, a coefficient, a Reynolds number, a region's number
  percent,             // a relative uncertainty, %
  length,              // m
  pressureDifference,  // Pa: a differential pressure or a pressure loss
  massFlow,            // kg/s
  density,             // kg/m3
  viscosity,           // Pa·s
  absolutePressure,    // Pa, absolute
  molarMass,           // kg/mol
  energyPerVolume,     // J/m3
};

/// FigureField: a Figure, its field and its kind.
struct FigureField {
  Figure figure;
  std::optional<double> CaseFigures::*field;
  FigureKind kind;
};

/// kFigureFields: every field of CaseFigures, in the order of Figure: the engine's one table
/// of its figures.
// clang-format off
inline constexpr std::array<FigureField, kFigureCount> kFigureFields{{
    {Figure::pipeDt,                   &CaseFigures::pipeDtM,                         FigureKind::length            },
    {Figure::boreDt,                   &CaseFigures::boreDtM,                         FigureKind::length            },
    {Figure::beta,                     &CaseFigures::beta,                            FigureKind::dimensionless     },
    {Figure::m,                        &CaseFigures::m,                               FigureKind::dimensionless     },
    {Figure::c,                        &CaseFigures::c,                               FigureKind::dimensionless     },
    {Figure::e,                        &CaseFigures::e,                               FigureKind::dimensionless     },
    {Figure::alpha,                    &CaseFigures::alpha,                           FigureKind::dimensionless     },
    {Figure::reynoldsMax,              &CaseFigures::reynoldsMax,                     FigureKind::dimensionless     },
    {Figure::reynoldsAverage,          &CaseFigures::reynoldsAverage,                 FigureKind::dimensionless     },
    {Figure::upstreamTap,              &CaseFigures::upstreamTapM,                    FigureKind::length            },
    {Figure::downstreamTap,            &CaseFigures::downstreamTapM,                  FigureKind::length            },
    {Figure::pressureLoss,             &CaseFigures::pressureLossPa,                  FigureKind::pressureDifference},
    {Figure::pipeAreaExpansion,        &CaseFigures::pipeAreaExpansion,               FigureKind::dimensionless     },
    {Figure::plateAreaExpansion,       &CaseFigures::plateAreaExpansion,              FigureKind::dimensionless     },
    {Figure::calculatedFlow,           &CaseFigures::calculatedFlowKgPerS,            FigureKind::massFlow          },
    {Figure::epsilon,                  &CaseFigures::epsilon,                         FigureKind::dimensionless     },
    {Figure::dischargeUncertainty,     &CaseFigures::dischargeUncertaintyPercent,     FigureKind::percent           },
    {Figure::expansibilityUncertainty, &CaseFigures::expansibilityUncertaintyPercent, FigureKind::percent           },
    {Figure::pressureRatio,            &CaseFigures::pressureRatio,                   FigureKind::dimensionless     },
    {Figure::density,                  &CaseFigures::densityKgPerM3,                  FigureKind::density           },
    {Figure::viscosity,                &CaseFigures::viscosityPaS,                    FigureKind::viscosity         },
    {Figure::kappa,                    &CaseFigures::kappa,                           FigureKind::dimensionless     },
    {Figure::region,                   &CaseFigures::region,                          FigureKind::dimensionless     },
    {Figure::saturationPressure,       &CaseFigures::saturationPressurePa,            FigureKind::absolutePressure  },
    {Figure::compressibility,          &CaseFigures::compressibilityFactor,           FigureKind::dimensionless     },
    {Figure::molarMass,                &CaseFigures::molarMassKgPerMol,               FigureKind::molarMass         },
    {Figure::baseDensity,              &CaseFigures::baseDensityKgPerM3,              FigureKind::density           },
    {Figure::superiorCalorificValue,   &CaseFigures::superiorCalorificValueJPerM3,    FigureKind::energyPerVolume   },
    {Figure::wobbeIndex,               &CaseFigures::superiorWobbeIndexJPerM3,        FigureKind::energyPerVolume   },
    {Figure::pipeD20,                  &CaseFigures::pipeD20M,                        FigureKind::length            },
    {Figure::pipeOutside,              &CaseFigures::pipeOutsideM,                    FigureKind::length            },
    {Figure::pipeWall,                 &CaseFigures::pipeWallM,                       FigureKind::length            },
    {Figure::upstreamLengthA,          &CaseFigures::upstreamLengthA,                 FigureKind::dimensionless     },
    {Figure::upstreamLengthB,          &CaseFigures::upstreamLengthB,                 FigureKind::dimensionless     },
    {Figure::downstreamLengthA,        &CaseFigures::downstreamLengthA,               FigureKind::dimensionless     },
    {Figure::downstreamLengthB,        &CaseFigures::downstreamLengthB,               FigureKind::dimensionless     },
    {Figure::flowUncertainty,          &CaseFigures::flowUncertaintyPercent,          FigureKind::percent           },
    {Figure::flowUncertaintyFromC,     &CaseFigures::flowUncertaintyFromC,            FigureKind::percent           },
    {Figure::flowUncertaintyFromEpsilon, &CaseFigures::flowUncertaintyFromEpsilon,    FigureKind::percent           },
    {Figure::flowUncertaintyFromPipe,  &CaseFigures::flowUncertaintyFromPipe,         FigureKind::percent           },
    {Figure::flowUncertaintyFromBore,  &CaseFigures::flowUncertaintyFromBore,         FigureKind::percent           },
    {Figure::flowUncertaintyFromDp,    &CaseFigures::flowUncertaintyFromDp,           FigureKind::percent           },
    {Figure::flowUncertaintyFromDensity, &CaseFigures::flowUncertaintyFromDensity,    FigureKind::percent           },
    {Figure::flowUncertaintyFromBaseDensity, &CaseFigures::flowUncertaintyFromBaseDensity, FigureKind::percent      },
    {Figure::boreD20,                  &CaseFigures::boreD20M,                        FigureKind::length            },
    {Figure::flowMax,                  &CaseFigures::flowMaxKgPerS,                   FigureKind::massFlow          },
    {Figure::dp,                       &CaseFigures::dpPa,                            FigureKind::pressureDifference},
}};
// clang-format on

/// figureField: the row of kFigureFields of `figure`.
constexpr const FigureField& figureField(Figure figure) {
  return kFigureFields[static_cast<std::size_t>(figure)];
}

namespace detail {

constexpr bool figureFieldsInOrder() {
  for (std::size_t i = 0; i < kFigureFields.size(); ++i) {
    if (kFigureFields[i].figure != static_cast<Figure>(i)) return false;
    for (std::size_t k = 0; k < i; ++k) {
      if (kFigureFields[k].field == kFigureFields[i].field) return false;
    }
  }
  return true;
}

}  // namespace detail

static_assert(detail::figureFieldsInOrder(),
              "kFigureFields lists every Figure once, in its order, each with a field of its own");
static_assert(sizeof(CaseFigures) == kFigureCount * sizeof(std::optional<double>),
              "every field of CaseFigures has its Figure and its row of kFigureFields");

}  // namespace cases
