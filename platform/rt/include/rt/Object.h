#pragma once
#include <memory>

namespace rt {

// Base of every creatable class, data object and interface. Objects are
// shared (reference counted), as the language's objects are; "Nothing" is
// an empty ObjectPtr.
class Object {
public:
    virtual ~Object();
};

using ObjectPtr = std::shared_ptr<Object>;

} // namespace rt
