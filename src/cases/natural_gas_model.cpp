#include "cases/natural_gas_model.hpp"

#include <array>
#include <cmath>
#include <cstring>
#include <memory>
#include <optional>
#include <utility>
#include <variant>
#include <vector>

#include "cases/fluid_models.hpp"
#include "fluids/aga8_detail_mixture.hpp"
#include "fluids/calorific_value.hpp"
#include "fluids/gas_composition.hpp"
#include "fluids/gas_ranges.hpp"
#include "fluids/gas_viscosity.hpp"
#include "fluids/gerg2008_mixture.hpp"
#include "fluids/gerg2008_phase_stability.hpp"
#include "units/constants.hpp"

namespace cases {
namespace {

// The case's vocabulary of natural gas (natural_gas.hpp) stands for the engine's, in its order.
static_assert(kGasComponentCount == fluids::kGasComponentCount);
static_assert(static_cast<int>(GasComponent::argon) ==
              static_cast<int>(fluids::GasComponent::argon));
static_assert(static_cast<int>(GasComponent::water) ==
              static_cast<int>(fluids::GasComponent::water));
static_assert(static_cast<int>(GasComponentGroup::octanesPlus) ==
              static_cast<int>(fluids::GasComponentGroup::octanesPlus));

// One mixture of either equation, made once per composition.
using Mixture = std::variant<fluids::Gerg2008Mixture, fluids::Aga8DetailMixture>;

// The base densities asked of one composition (a run asks one or two base conditions).
struct BaseAnswer {
  BaseState base;
  BaseDensityEvaluation answer;
};

// The phase-stability verdict at one state.
struct PhaseAnswer {
  double pressurePa;
  double temperatureK;
  GasPhaseCheck verdict;
};

// What a composition as given makes, whatever the state: its composition by the sum rule (or the
// failure) and the mixture.
struct CompositionEntry {
  MoleFractions given{};
  std::optional<fluids::Composition> composition;
  std::optional<CaseFailure> failure;
  bool normalized = false;
  double sum = 0;
  std::optional<Mixture> mixture;
  std::vector<BaseAnswer> bases;
  std::optional<fluids::Gerg2008Mixture> gerg;  // DETAIL's entry: GERG-2008 for the phase test
  std::vector<PhaseAnswer> phases;              // the last few states tested
};

constexpr std::size_t kPhaseAnswers = 16;

// Whether the gas at (p, T) is one phase by GERG-2008's stability test (DETAIL knows no liquid,
// so its rows are tested by GERG-2008 on the same composition). A state already tested with this
// composition is answered from the entry: an index often repeats its states.
GasPhaseCheck phaseCheckAt(CompositionEntry& entry, double pressurePa, double temperatureK,
                           const fluids::GasStateResult& own) {
  for (const PhaseAnswer& asked : entry.phases) {
    if (asked.pressurePa == pressurePa && asked.temperatureK == temperatureK) return asked.verdict;
  }
  std::optional<fluids::GasState> gas;
  if (std::holds_alternative<fluids::Gerg2008Mixture>(*entry.mixture)) {
    gas = own.state;
  } else {
    if (!entry.gerg) entry.gerg.emplace(*entry.composition);
    gas = entry.gerg->stateAt(pressurePa, temperatureK).state;
  }
  GasPhaseCheck verdict = GasPhaseCheck::undetermined;
  if (gas) {
    switch (fluids::gerg2008GasPhaseStability(*entry.composition, *gas).verdict) {
      case fluids::PhaseStability::stable:
        verdict = GasPhaseCheck::singlePhase;
        break;
      case fluids::PhaseStability::unstable:
        verdict = GasPhaseCheck::twoPhase;
        break;
      case fluids::PhaseStability::undetermined:
        break;
    }
  }
  if (entry.phases.size() == kPhaseAnswers) entry.phases.erase(entry.phases.begin());
  entry.phases.push_back({pressurePa, temperatureK, verdict});
  return verdict;
}

// The cache: the last few distinct compositions, the oldest replaced first.
class NaturalGasCache final : public ModelCache {
 public:
  static constexpr std::size_t kEntries = 8;
  std::array<std::unique_ptr<CompositionEntry>, kEntries> entries;
  std::size_t next = 0;
};

CaseFailure failureOf(CaseInput input, FailureReason reason, double value = 0.0,
                      double bound = 0.0) {
  return CaseFailure{input, reason, std::nullopt, value, bound};
}

void fillEntry(CompositionEntry& entry, GasEquation equation) {
  const fluids::CompositionResult made = fluids::makeComposition(entry.given);
  entry.sum = made.sum;
  entry.normalized = made.normalized;
  if (made.fault) {
    entry.failure =
        *made.fault == fluids::CompositionFault::sumOutOfTolerance
            ? failureOf(CaseInput::composition, FailureReason::compositionSumOff, made.sum, 0.01)
            : failureOf(CaseInput::composition, FailureReason::compositionNotUsable);
    return;
  }
  entry.composition = made.composition;
  if (equation == GasEquation::gerg2008) {
    entry.mixture.emplace(std::in_place_type<fluids::Gerg2008Mixture>, *made.composition);
  } else {
    entry.mixture.emplace(std::in_place_type<fluids::Aga8DetailMixture>, *made.composition);
  }
}

bool sameFractions(const MoleFractions& a, const MoleFractions& b) {
  // Bit for bit: a composition is the same analysis only when every figure is.
  return std::memcmp(a.data(), b.data(), sizeof(double) * a.size()) == 0;
}

// The entry of `given` in `cache` (made there when new), or in `local` without a cache.
CompositionEntry& entryOf(const MoleFractions& given, GasEquation equation, ModelCache* cache,
                          std::optional<CompositionEntry>& local) {
  auto* held = dynamic_cast<NaturalGasCache*>(cache);
  if (held == nullptr) {
    CompositionEntry& entry = local.emplace();
    entry.given = given;
    fillEntry(entry, equation);
    return entry;
  }
  for (std::unique_ptr<CompositionEntry>& entry : held->entries) {
    if (entry && sameFractions(entry->given, given)) return *entry;
  }
  std::unique_ptr<CompositionEntry>& slot = held->entries[held->next];
  held->next = (held->next + 1) % NaturalGasCache::kEntries;
  slot = std::make_unique<CompositionEntry>();
  slot->given = given;
  fillEntry(*slot, equation);
  return *slot;
}

fluids::GasStateResult stateOf(const Mixture& mixture, double pressurePa, double temperatureK) {
  return std::visit([&](const auto& gas) { return gas.stateAt(pressurePa, temperatureK); },
                    mixture);
}

GasRangeSubject subjectOf(const fluids::GasRangeSubject& subject) {
  struct Visitor {
    GasRangeSubject operator()(fluids::GasStateQuantity quantity) const {
      GasRangeSubject s;
      s.kind = quantity == fluids::GasStateQuantity::temperature
                   ? GasRangeSubject::Kind::temperature
                   : GasRangeSubject::Kind::pressure;
      return s;
    }
    GasRangeSubject operator()(fluids::GasComponent component) const {
      GasRangeSubject s;
      s.kind = GasRangeSubject::Kind::component;
      s.component = static_cast<GasComponent>(component);
      return s;
    }
    GasRangeSubject operator()(fluids::GasComponentGroup group) const {
      GasRangeSubject s;
      s.kind = GasRangeSubject::Kind::group;
      s.group = static_cast<GasComponentGroup>(group);
      return s;
    }
  };
  return std::visit(Visitor{}, subject);
}

GasRangeFinding findingOf(const fluids::GasRangeFinding& found) {
  return GasRangeFinding{subjectOf(found.subject),
                         found.range == fluids::GasRangeLeft::extended,
                         found.value,
                         found.bound,
                         found.belowBound,
                         found.boundConfirmed};
}

CaseInput inputOf(const GasRangeSubject& subject) {
  switch (subject.kind) {
    case GasRangeSubject::Kind::temperature:
      return CaseInput::temperature;
    case GasRangeSubject::Kind::pressure:
      return CaseInput::pressure;
    case GasRangeSubject::Kind::component:
    case GasRangeSubject::Kind::group:
      break;
  }
  return CaseInput::composition;
}

// What the composition row must and must not give, whatever its composition.
std::optional<CaseFailure> refusedInput(const FluidSpec& fluid, std::optional<double> pressurePa) {
  for (const auto& [given, input] : {
           std::pair{fluid.densityKgPerM3.has_value(),   CaseInput::density       },
           std::pair{fluid.kappa.has_value(),            CaseInput::kappa         },
           std::pair{fluid.vapourPressurePa.has_value(), CaseInput::vapourPressure}
  }) {
    if (given) return failureOf(input, FailureReason::propertyComputed);
  }
  if (!fluid.composition) return failureOf(CaseInput::composition, FailureReason::propertyMissing);
  if (fluid.phase && *fluid.phase != Phase::gas) {
    return failureOf(CaseInput::phase, FailureReason::phaseNotGas);
  }
  if (!pressurePa) return failureOf(CaseInput::pressure, FailureReason::propertyMissing);
  return std::nullopt;
}

// The reference conditions of ISO 6976 for a base state: its temperature as the metering
// reference (0, 15, 60 degF or 20 DEG-C, to 1 mK) and its pressure; the combustion reference 25
// DEG-C for a base at 0 DEG-C (the usual pair with normal conditions), else the same
// temperature. None for a base at another temperature.
std::optional<fluids::ReferenceConditions> referenceOf(const BaseState& base) {
  struct Pair {
    double celsius;
    fluids::MeteringReference metering;
    fluids::CombustionReference combustion;
  };
  constexpr std::array<Pair, 4> kPairs{
      {
       {0.0, fluids::MeteringReference::at0C, fluids::CombustionReference::at25C},
       {15.0, fluids::MeteringReference::at15C, fluids::CombustionReference::at15C},
       {(60.0 - 32.0) * 5.0 / 9.0, fluids::MeteringReference::at15_55C,
           fluids::CombustionReference::at15_55C},
       {20.0, fluids::MeteringReference::at20C, fluids::CombustionReference::at20C},
       }
  };
  const double celsius = base.temperatureK - units::kZeroCelsiusK;
  for (const Pair& pair : kPairs) {
    if (std::abs(celsius - pair.celsius) < 1e-3) {
      return fluids::ReferenceConditions{pair.combustion, pair.metering, base.pressurePa};
    }
  }
  return std::nullopt;
}

std::optional<CaseFailure> stateFailure(fluids::GasStateFailure failure, double pressurePa,
                                        double temperatureK) {
  switch (failure) {
    case fluids::GasStateFailure::noGasRoot:
      return failureOf(CaseInput::pressure, FailureReason::noGasRoot, pressurePa, temperatureK);
    case fluids::GasStateFailure::liquidLikeRoot:
      return failureOf(CaseInput::pressure, FailureReason::liquidLikeRoot, pressurePa,
                       temperatureK);
    case fluids::GasStateFailure::pressureNotPositive:
      return failureOf(CaseInput::pressure, FailureReason::pressureNotPositive);
    case fluids::GasStateFailure::notANumber:
    case fluids::GasStateFailure::temperatureNotPositive:
      break;
  }
  return failureOf(CaseInput::pressure, FailureReason::noModelState);
}

}  // namespace

FluidEvaluation NaturalGasModel::state(const FluidSpec& fluid, std::optional<double> pressurePa,
                                       double temperatureK, ModelCache* cache) const {
  if (std::optional<CaseFailure> refused = refusedInput(fluid, pressurePa)) {
    return {std::nullopt, refused};
  }
  std::optional<CompositionEntry> local;
  CompositionEntry& entry = entryOf(*fluid.composition, equation_, cache, local);
  if (entry.failure) return {std::nullopt, entry.failure};
  const double pa = *pressurePa;
  if (!(pa > 0.0)) {
    return {std::nullopt, failureOf(CaseInput::pressure, FailureReason::pressureNotPositive)};
  }

  NaturalGasState gas;
  const std::vector<fluids::GasRangeFinding> ranges =
      equation_ == GasEquation::gerg2008
          ? fluids::gerg2008RangeFindings(*entry.composition, pa, temperatureK)
          : fluids::aga8DetailRangeFindings(*entry.composition, pa, temperatureK);
  for (const fluids::GasRangeFinding& found : ranges) {
    const GasRangeFinding finding = findingOf(found);
    if (finding.extended) {
      CaseFailure failure = failureOf(inputOf(finding.subject), FailureReason::outsideGasRange,
                                      finding.value, finding.bound);
      failure.gasRange = finding;
      return {std::nullopt, failure};
    }
    gas.outsideNormalRange.push_back(finding);
  }
  const fluids::GasStateResult at = stateOf(*entry.mixture, pa, temperatureK);
  if (!at.state) return {std::nullopt, stateFailure(*at.failure, pa, temperatureK)};
  const fluids::GasState& s = *at.state;

  FluidEvaluation evaluation;
  FluidState& state = evaluation.state.emplace();
  state.phase = Phase::gas;
  state.densityKgPerM3 = s.densityKgPerM3;
  state.kappa = s.isentropicExponent;
  state.speedOfSoundMPerS = s.speedOfSoundMPerS;
  if (fluid.viscosityPaS) {
    state.viscosityPaS = *fluid.viscosityPaS;
  } else {
    const std::optional<double> mu =
        fluids::leeGonzalezEakinViscosityPaS(s.molarMassKgPerMol, temperatureK, s.densityKgPerM3);
    if (!mu) return {std::nullopt, failureOf(CaseInput::viscosity, FailureReason::propertyMissing)};
    state.viscosityPaS = *mu;
    state.viscosityEstimated = true;
  }
  gas.compressibilityFactor = s.compressibilityFactor;
  gas.molarMassKgPerMol = s.molarMassKgPerMol;
  gas.composition = entry.composition->fractions();
  gas.phaseCheck = phaseCheckAt(entry, pa, temperatureK, at);
  if (entry.normalized) gas.normalizedFromSum = entry.sum;
  state.naturalGas = std::move(gas);
  return evaluation;
}

BaseDensityEvaluation NaturalGasModel::baseDensity(const FluidSpec& fluid, const BaseState& base,
                                                   ModelCache* cache) const {
  const auto failed = [](CaseFailure failure) {
    return BaseDensityEvaluation{std::nullopt, std::nullopt, failure};
  };
  if (fluid.baseDensityKgPerM3) {
    return failed(failureOf(CaseInput::densityBase, FailureReason::propertyComputed));
  }
  if (!fluid.composition) {
    return failed(failureOf(CaseInput::composition, FailureReason::propertyMissing));
  }
  std::optional<CompositionEntry> local;
  CompositionEntry& entry = entryOf(*fluid.composition, equation_, cache, local);
  if (entry.failure) return failed(*entry.failure);
  for (const BaseAnswer& asked : entry.bases) {
    if (asked.base.temperatureK == base.temperatureK && asked.base.pressurePa == base.pressurePa) {
      return asked.answer;
    }
  }
  const fluids::GasStateResult at = stateOf(*entry.mixture, base.pressurePa, base.temperatureK);
  BaseDensityEvaluation answer =
      at.state ? BaseDensityEvaluation{at.state->densityKgPerM3, at.state->compressibilityFactor,
                                       std::nullopt}
               : failed(failureOf(CaseInput::baseConditions, FailureReason::baseStateNotGas,
                                  base.pressurePa, base.temperatureK));
  if (answer.densityKgPerM3) {
    if (const std::optional<fluids::ReferenceConditions> reference = referenceOf(base)) {
      const fluids::CalorificResult heat =
          fluids::iso6976CalorificValues(*entry.composition, *reference);
      if (heat.values) {
        answer.superiorCalorificJPerM3 = heat.values->superiorVolumetricJPerM3;
        answer.superiorWobbeJPerM3 = heat.values->superiorWobbeIndexJPerM3;
      }
    }
  }
  // Kept with the composition for the next case of the same analysis.
  entry.bases.push_back({base, answer});
  return answer;
}

std::unique_ptr<ModelCache> NaturalGasModel::makeCache() const {
  return std::make_unique<NaturalGasCache>();
}

constinit const NaturalGasModel kGerg2008Model{GasEquation::gerg2008};
constinit const NaturalGasModel kAga8DetailModel{GasEquation::aga8Detail};

}  // namespace cases
