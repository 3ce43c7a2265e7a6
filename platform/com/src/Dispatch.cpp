/*
 * Keeps an object's callable members as a list of names and functions, and runs one by name.
 * DispatchMember fills the list, normally from the constructor of a derived class, and Invoke and
 * HasMember search it in order, ignoring case. CallByName is the way in from outside: it checks
 * the object, finds its Dispatch side and passes the arguments on.
 */
#include <com/Dispatch.h>

#include <algorithm>
#include <cctype>

#include <rt/Error.h>

namespace com {
namespace {

bool SameName(std::string_view a, std::string_view b) noexcept
{
    // The sizes are compared first because std::equal reads as many characters from b as a has.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](unsigned char x, unsigned char y) {
               return std::tolower(x) == std::tolower(y);
           });
}

template <class Members>
auto FindMember(Members& members, std::string_view name)
{
    return std::find_if(members.begin(), members.end(), [&](const auto& m) { return SameName(m.first, name); });
}

[[noreturn]] void RaiseNoMember(std::string_view member)
{
    rt::Raise(rt::errnum::NotSupported,
              rt::StandardDescription(rt::errnum::NotSupported) + " (" + std::string(member) + ")");
}

} // namespace

Dispatch::~Dispatch() = default;

void Dispatch::DispatchMember(std::string name, Member member)
{
    auto it = FindMember(members_, name);
    // A name registered again, in whatever case, replaces the earlier function, so names stay
    // unique.
    if (it != members_.end())
        it->second = std::move(member);
    else
        members_.emplace_back(std::move(name), std::move(member));
}

bool Dispatch::HasMember(std::string_view member) const
{
    return FindMember(members_, member) != members_.end();
}

rt::Variant Dispatch::Invoke(std::string_view member, std::vector<rt::Variant>& args) const
{
    auto it = FindMember(members_, member);
    if (it == members_.end())
        RaiseNoMember(member);
    return it->second(args);
}

void Dispatch::RequireArgumentCount(const std::vector<rt::Variant>& args, std::size_t count)
{
    if (args.size() != count)
        rt::Raise(rt::errnum::WrongArgumentCount);
}

rt::Variant CallByName(const rt::ObjectPtr& object, std::string_view member, std::vector<rt::Variant> args)
{
    if (!object)
        rt::Raise(rt::errnum::ObjectNotSet);
    const auto* target = dynamic_cast<const Dispatch*>(object.get());
    if (!target)
        RaiseNoMember(member);
    return target->Invoke(member, args);
}

} // namespace com
