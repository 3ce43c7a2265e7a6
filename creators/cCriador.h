#pragma once
// What the five creators share: each member creates one class by its ProgID
// on this machine and hands it back through one interface, or reports the
// failure with the member's origin text and hands back no object. A creator
// keeps nothing of what it made (two calls give two objects), and its members
// are also callable late-bound by name, as the data objects call them.
#include <core/ProtegeChamada.h>

#include <com/Com.h>
#include <rt/Object.h>

#include <memory>
#include <string_view>

class cCriador : public virtual rt::Object, public com::Dispatch {
protected:
    cCriador() = default;

    template <class I>
    std::shared_ptr<I> Crie(std::string_view progId, std::string_view origem) {
        return ProtegeChamada<std::shared_ptr<I>>(origem, nullptr,
                                                  [&] { return com::CreateObjectAs<I>(progId); });
    }
};
