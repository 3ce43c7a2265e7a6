#pragma once
// Late-bound calls by member name, for the few places where one deliverable
// calls another's class without a link-time reference to it (data objects
// calling a creator). A class opts in by deriving from com::Dispatch and
// naming its callable members in its constructor.
#include <concepts>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include <rt/Object.h>
#include <rt/Variant.h>

namespace com {

class Dispatch {
public:
    // A member receives the call's arguments and may change them (they are
    // the caller's copies, so changes are not seen by the caller).
    using Member = std::function<rt::Variant(std::vector<rt::Variant>& args)>;

    virtual ~Dispatch();

    // Raises 438 when no member has that name (names compare without regard
    // to letter case).
    rt::Variant Invoke(std::string_view member, std::vector<rt::Variant>& args) const;
    bool HasMember(std::string_view member) const;

protected:
    Dispatch() = default;
    // The members capture their object: a copy would call the original's.
    Dispatch(const Dispatch&) = delete;
    Dispatch& operator=(const Dispatch&) = delete;

    void DispatchMember(std::string name, Member member);

    // A member without arguments; its result becomes the call's result
    // (an interface pointer becomes an object, void becomes Empty). The
    // method may be one the class inherits (from its interface).
    template <class Self, class Class, class R>
        requires std::derived_from<Self, Class>
    void DispatchMember(std::string name, Self* self, R (Class::*method)())
    {
        DispatchMember(std::move(name), [self, method](std::vector<rt::Variant>& args) -> rt::Variant {
            RequireArgumentCount(args, 0);
            if constexpr (std::is_void_v<R>) {
                (self->*method)();
                return rt::Variant();
            } else {
                return ToVariant((self->*method)());
            }
        });
    }

    // Raises 450 (wrong number of arguments) unless args has count items.
    static void RequireArgumentCount(const std::vector<rt::Variant>& args, std::size_t count);

private:
    template <class R>
    static rt::Variant ToVariant(R&& value)
    {
        using T = std::decay_t<R>;
        if constexpr (std::is_same_v<T, rt::Variant>)
            return std::forward<R>(value);
        else if constexpr (requires { typename T::element_type; })
            // Interface pointers: an interface derives from rt::Object (virtually
            // when a class implements several), so the upcast is implicit.
            return rt::Variant(rt::ObjectPtr(std::forward<R>(value)));
        else
            return rt::Variant(std::forward<R>(value));
    }

    std::vector<std::pair<std::string, Member>> members_;
};

// Calls a member by name on an object: 91 when there is no object, 438 when
// the object takes no late-bound calls or has no member of that name.
rt::Variant CallByName(const rt::ObjectPtr& object, std::string_view member, std::vector<rt::Variant> args = {});

} // namespace com
