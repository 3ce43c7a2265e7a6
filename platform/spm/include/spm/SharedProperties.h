#pragma once
// Process-wide named groups of named properties. A property holds a value or
// an object reference (an rt::Variant); every reader of an object property
// gets the very instance that was stored. Each single get or set is atomic;
// groups and their properties live until the process ends.
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>

#include <rt/Variant.h>

namespace spm {

// Isolation of a group: LockSetGet locks each single get or set; LockMethod
// would lock a whole method of the caller, which has no meaning without the
// original's contexts, so it is recorded and behaves as LockSetGet.
enum LockModes : int32_t { LockSetGet = 0, LockMethod = 1 };
// Release of a group: Standard releases it with its last holder in the
// original; here every group lives until the process ends (see ResetForTests).
enum ReleaseModes : int32_t { Standard = 0, Process = 1 };

class SharedProperty {
public:
    // Empty when never written.
    rt::Variant Value() const;
    void SetValue(rt::Variant value);
    // The object held: no object when the property was never written or
    // holds no object; 424 when it holds a value that is not an object.
    rt::ObjectPtr ObjectValue() const;

private:
    mutable std::mutex mutex_;
    rt::Variant value_;
};

class SharedPropertyGroup {
public:
    SharedPropertyGroup(LockModes isolation, ReleaseModes release) : isolation_(isolation), release_(release) {}

    // The property of that name, created empty when it does not exist yet;
    // existed tells which. Names are compared exactly.
    std::shared_ptr<SharedProperty> CreateProperty(std::string_view name, bool& existed);
    std::shared_ptr<SharedProperty> CreateProperty(std::string_view name);

    // The modes the group was created with (the first creator's).
    LockModes IsolationMode() const noexcept { return isolation_; }
    ReleaseModes ReleaseMode() const noexcept { return release_; }

private:
    const LockModes isolation_;
    const ReleaseModes release_;
    std::mutex mutex_;
    std::map<std::string, std::shared_ptr<SharedProperty>, std::less<>> properties_;
};

// Cheap to create: every instance reaches the same process-wide groups.
class SharedPropertyGroupManager {
public:
    // The group of that name, created when it does not exist yet; existed
    // tells which. The modes of an existing group are left as they were.
    std::shared_ptr<SharedPropertyGroup> CreatePropertyGroup(std::string_view name, LockModes isolation,
                                                             ReleaseModes release, bool& existed);
    // The existing group of that name, or no group.
    std::shared_ptr<SharedPropertyGroup> Group(std::string_view name) const;
};

// Tests only: forgets every group, releasing the objects stored in them.
// Handles taken before keep working but are no longer shared with anyone.
void ResetForTests();

} // namespace spm
