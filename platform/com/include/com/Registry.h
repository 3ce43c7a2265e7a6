#pragma once
// Objects by ProgID. A ProgID is "<Deliverable>.<Class>" ("Jarnel.cMapProduto");
// the first creation of a ProgID of a deliverable loads lib<Deliverable>.so and
// asks it, through its one exported entry, for its classes. Loading a library
// runs none of its code beyond that entry, and only when it is asked.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>

#include <rt/Error.h>
#include <rt/Object.h>

namespace com {

// Makes a new instance of one class; called on every creation.
using ClassFactory = std::function<rt::ObjectPtr()>;

// Handed to a deliverable's entry, which adds each of its creatable classes.
class ClassRegistrar {
public:
    virtual void AddFactory(std::string_view progId, ClassFactory factory) = 0;

    // T must be default-constructible and convertible to rt::Object (classes
    // that implement several interfaces derive from rt::Object virtually).
    template <class T>
    void Add(std::string_view progId)
    {
        AddFactory(progId, [] { return rt::ObjectPtr(std::make_shared<T>()); });
    }

protected:
    ~ClassRegistrar() = default;
};

// The name of the entry every deliverable exports (see COM_EXPORT_CLASSES).
inline constexpr const char* kRegisterEntryName = "ProjectRegisterClasses";
using RegisterEntry = void (*)(ClassRegistrar&);

// Creates a new instance of the class registered under progId (ProgIDs
// compare without regard to letter case). In-process classes registered with
// RegisterClass win over the libraries. Raises 429 when the ProgID is not
// registered, its library cannot be found or loaded, or the class cannot be
// created; an error raised by the class's own constructor passes through.
rt::ObjectPtr CreateObject(std::string_view progId);

// Raises 13 naming the interface that the object does not provide.
[[noreturn]] void RaiseNoInterface(const std::type_info& wanted);

// The interface I of an object: 91 when there is no object, 13 when the
// object does not provide I.
template <class I, class U>
std::shared_ptr<I> QueryInterface(const std::shared_ptr<U>& object)
{
    if (!object)
        rt::Raise(rt::errnum::ObjectNotSet);
    auto result = std::dynamic_pointer_cast<I>(object);
    if (!result)
        RaiseNoInterface(typeid(I));
    return result;
}

template <class I>
std::shared_ptr<I> CreateObjectAs(std::string_view progId)
{
    return QueryInterface<I>(CreateObject(progId));
}

// In-process classes (tests, the host): replace any earlier in-process
// registration of the same ProgID and hide a library's class of that ProgID.
void RegisterClass(std::string_view progId, ClassFactory factory);

template <class T>
void RegisterClass(std::string_view progId)
{
    RegisterClass(progId, [] { return rt::ObjectPtr(std::make_shared<T>()); });
}

// Removes an in-process registration; true when there was one. Classes
// published by libraries stay.
bool UnregisterClass(std::string_view progId);

// Registers an in-process class for the lifetime of the guard, restoring
// whatever in-process registration the ProgID had before.
class ScopedClassRegistration {
public:
    ScopedClassRegistration(std::string_view progId, ClassFactory factory);
    ~ScopedClassRegistration();
    ScopedClassRegistration(const ScopedClassRegistration&) = delete;
    ScopedClassRegistration& operator=(const ScopedClassRegistration&) = delete;

private:
    std::string progId_;
    ClassFactory previous_;
};

// A class a library publishes, put into that library's own list by
// COM_REGISTER_CLASS in the class's .cpp. The list is a section of the
// library's file ("com_classes") holding one pointer per class; the pointers
// and the nodes are constants written by the compiler, so loading a library
// runs no code: the list is only read when the library's entry is called.
struct ClassNode {
    const char* progId;
    rt::ObjectPtr (*create)();
};

template <class T>
rt::ObjectPtr MakeObject()
{
    return rt::ObjectPtr(std::make_shared<T>());
}

} // namespace com

// Bounds of the calling library's list, set by the linker. Hidden, so that a
// library reads its own list even when every library is loaded RTLD_GLOBAL;
// weak, so that a library with no self-registered class still links (both
// are then null).
extern "C" {
extern const ::com::ClassNode* const __start_com_classes[] __attribute__((weak, visibility("hidden")));
extern const ::com::ClassNode* const __stop_com_classes[] __attribute__((weak, visibility("hidden")));
}

namespace com {

// Adds every class of the calling library's list.
inline void AddListedClasses(ClassRegistrar& r)
{
    for (const ClassNode* const* node = __start_com_classes; node != __stop_com_classes; ++node)
        r.AddFactory((*node)->progId, (*node)->create);
}

} // namespace com

#define COM_CONCAT_INNER(a, b) a##b
#define COM_CONCAT(a, b) COM_CONCAT_INNER(a, b)

// Publishes Class under progId from the class's own .cpp, at file scope:
//
//   COM_REGISTER_CLASS(cMapProduto, "Jarnel.cMapProduto")
//
// The ProgID's first part is the library the file is built into. Only for a
// file compiled straight into its library: an object file of a static
// archive that nothing else references would never reach the library.
#define COM_REGISTER_CLASS(Class, progId) COM_REGISTER_CLASS_N(Class, progId, __COUNTER__)
// The names are numbered per translation unit, not per line: a unity build
// puts several classes' files into one unit, where two registrations may
// stand on the same line of their files.
#define COM_REGISTER_CLASS_N(Class, progId, n)                                                    \
    namespace {                                                                                    \
    constinit const ::com::ClassNode COM_CONCAT(comClassNode_, n){progId, &::com::MakeObject<Class>}; \
    [[gnu::used, gnu::section("com_classes")]] constinit const ::com::ClassNode* const              \
        COM_CONCAT(comClassListed_, n) = &COM_CONCAT(comClassNode_, n);                             \
    }                                                                                              \
    static_assert(true, "")

// Defines the exported entry of a deliverable, in its <Deliverable>_entry.cpp.
// The entry publishes every class its files registered with
// COM_REGISTER_CLASS, then runs the body, which is usually empty; it may add
// a class by hand:
//
//   COM_EXPORT_CLASSES(Jarnel)
//   {
//       r.Add<cMapProduto>("Jarnel.cMapProduto");
//   }
#define COM_EXPORT_CLASSES(Library)                                                  \
    static void ComRegisterClassesOf##Library(::com::ClassRegistrar& r);             \
    extern "C" __attribute__((visibility("default"))) void ProjectRegisterClasses(   \
        ::com::ClassRegistrar& r)                                                    \
    {                                                                                \
        ::com::AddListedClasses(r);                                                  \
        ComRegisterClassesOf##Library(r);                                            \
    }                                                                                \
    static void ComRegisterClassesOf##Library([[maybe_unused]] ::com::ClassRegistrar& r)
