#include "batch/row_quantities.hpp"

#include <array>
#include <charconv>
#include <string>

#include "cases/case_quantities.hpp"
#include "units/constants.hpp"

namespace batch {

namespace {

// The row's base volume flows are the engine's to make mass flows: its model computes the base
// density.
bool modelsBaseDensity(const RowCase& row) {
  return row.flowUnit->base != FlowBase::none && row.fluidModel->model->computesBaseDensity();
}

}  // namespace

double flowUnitToBase(const RowCase& row) {
  return row.flowUnit->base != FlowBase::none && !modelsBaseDensity(row)
             ? row.flowUnit->toBase * row.densityBase.value
             : row.flowUnit->toBase;
}

double flowUnitToBase(const RowCase& row, const cases::FluidState& fluid) {
  if (modelsBaseDensity(row) && fluid.baseDensityKgPerM3) {
    return row.flowUnit->toBase * *fluid.baseDensityKgPerM3;
  }
  return flowUnitToBase(row);
}

double absolutePressurePa(const RowCase& row) {
  return cases::absolutePressurePa(row.pressure.value);
}

double pressureInRowUnit(const RowCase& row, double pa) {
  return (cases::gaugePressureKgfCm2(pa) - row.pressureUnit->offset) / row.pressureUnit->toBase;
}

std::string_view fluidModelName(const RowCase& row) {
  return row.fluidModel->name;
}

std::string kPaAText(double pa) {
  std::array<char, 32> text{};
  const auto written = std::to_chars(text.data(), text.data() + text.size(),
                                     pa / units::kPascalPerKPa, std::chars_format::general, 6);
  return std::string(text.data(), written.ptr) + " kPaA";
}

}  // namespace batch
