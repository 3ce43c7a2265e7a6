#include <rt/Object.h>

namespace rt {
Object::~Object() = default;
} // namespace rt
