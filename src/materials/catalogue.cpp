#include "materials/catalogue.hpp"

namespace materials {

const MaterialEntry* findMaterial(MaterialCode code) {
  for (const MaterialEntry& entry : kMaterialCatalogue) {
    if (entry.code == code) return &entry;
  }
  return nullptr;
}

}  // namespace materials
