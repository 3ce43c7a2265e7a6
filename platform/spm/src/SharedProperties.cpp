#include <spm/SharedProperties.h>

#include <utility>

namespace spm {
namespace {

struct Groups {
    std::mutex mutex;
    std::map<std::string, std::shared_ptr<SharedPropertyGroup>, std::less<>> byName;
};

// Never destroyed: the stored objects (an open database connection among
// them) must stay alive until the process ends, and must not be released
// while other libraries' statics are being torn down at exit.
Groups& TheGroups()
{
    static Groups* groups = new Groups;
    return *groups;
}

} // namespace

rt::Variant SharedProperty::Value() const
{
    std::lock_guard lock(mutex_);
    return value_;
}

rt::ObjectPtr SharedProperty::ObjectValue() const
{
    rt::Variant value = Value();
    return value.IsEmpty() ? nullptr : value.AsObject();
}

void SharedProperty::SetValue(rt::Variant value)
{
    rt::Variant previous;
    {
        std::lock_guard lock(mutex_);
        previous = std::exchange(value_, std::move(value));
    }
    // The value replaced is released outside the lock: an object's destructor
    // may itself read or write shared properties.
}

std::shared_ptr<SharedProperty> SharedPropertyGroup::CreateProperty(std::string_view name, bool& existed)
{
    std::lock_guard lock(mutex_);
    auto it = properties_.find(name);
    existed = it != properties_.end();
    if (!existed)
        it = properties_.emplace(std::string(name), std::make_shared<SharedProperty>()).first;
    return it->second;
}

std::shared_ptr<SharedProperty> SharedPropertyGroup::CreateProperty(std::string_view name)
{
    bool existed = false;
    return CreateProperty(name, existed);
}

std::shared_ptr<SharedPropertyGroup> SharedPropertyGroupManager::CreatePropertyGroup(std::string_view name,
                                                                                     LockModes isolation,
                                                                                     ReleaseModes release,
                                                                                     bool& existed)
{
    Groups& groups = TheGroups();
    std::lock_guard lock(groups.mutex);
    auto it = groups.byName.find(name);
    existed = it != groups.byName.end();
    if (!existed)
        it = groups.byName.emplace(std::string(name), std::make_shared<SharedPropertyGroup>(isolation, release)).first;
    return it->second;
}

std::shared_ptr<SharedPropertyGroup> SharedPropertyGroupManager::Group(std::string_view name) const
{
    Groups& groups = TheGroups();
    std::lock_guard lock(groups.mutex);
    auto it = groups.byName.find(name);
    return it == groups.byName.end() ? nullptr : it->second;
}

void ResetForTests()
{
    std::map<std::string, std::shared_ptr<SharedPropertyGroup>, std::less<>> released;
    {
        Groups& groups = TheGroups();
        std::lock_guard lock(groups.mutex);
        released.swap(groups.byName);
    }
}

} // namespace spm
