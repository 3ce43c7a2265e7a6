#pragma once
// What the utility procedures ask of the screen platform: whether a
// top-level window with an exact caption is open. The screen platform
// installs its form registry here at start-up, so this library never links
// the screens; with nothing installed no window is open.

#include <memory>
#include <string_view>

class IRegistroTelas {
public:
    virtual ~IRegistroTelas() = default;
    virtual bool TelaAberta(std::string_view legenda) const = 0;

    static std::shared_ptr<IRegistroTelas> Atual();
    // nullptr removes the registry.
    static void Define(std::shared_ptr<IRegistroTelas> registro);
};
