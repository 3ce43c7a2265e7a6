#pragma once
// The only gateway to the process-wide property group "TARVO_BD". Every
// library reads and writes the shared values (keys "0" to "9") through it;
// object properties hand the very same instance to every reader.

#include <rt/Object.h>
#include <rt/Variant.h>

#include <memory>
#include <string_view>

class cGerentePrpsCompartilhadas : public rt::Object {
public:
    void CompartilharItem(std::string_view nomeItem, const rt::Variant& valorItem);
    rt::Variant ObtenhaItem(std::string_view nomeItem);
    void CompartilharObj(std::string_view nomeItem, rt::ObjectPtr valorItem);
    // No object (nullptr) when the key was never written or holds a value.
    rt::ObjectPtr ObtenhaObj(std::string_view nomeItem);

    // ObtenhaObj cast to the class the key is known to hold; nullptr when it
    // holds no object or another class.
    template <class T>
    std::shared_ptr<T> ObtenhaObjComo(std::string_view nomeItem) {
        return std::dynamic_pointer_cast<T>(ObtenhaObj(nomeItem));
    }
};
