#include <com/Registry.h>

#include <dlfcn.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <vector>

#include <cxxabi.h>

namespace com {
namespace {

namespace fs = std::filesystem;

// ProgIDs compare without regard to letter case, as the original registry
// looked them up; they are ASCII identifiers.
struct CaseInsensitiveLess {
    using is_transparent = void;
    bool operator()(std::string_view a, std::string_view b) const noexcept
    {
        return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](unsigned char x, unsigned char y) {
            return std::tolower(x) < std::tolower(y);
        });
    }
};

using ClassMap = std::map<std::string, ClassFactory, CaseInsensitiveLess>;

struct Registry {
    std::mutex mutex;
    ClassMap inProcess;
    ClassMap published;  // by the libraries loaded so far
    std::set<std::string, CaseInsensitiveLess> loadedLibraries;
    // Held while a library is loaded and asked for its classes, so that two
    // threads never load the same library twice; recursive in case an entry
    // creates an object of another deliverable.
    std::recursive_mutex loading;
};

// Never destroyed: the factories point into libraries that stay loaded until
// the process ends, and objects may still be created while other libraries'
// statics are being torn down at exit.
Registry& TheRegistry()
{
    static Registry* registry = new Registry;
    return *registry;
}

[[noreturn]] void RaiseCannotCreate(std::string_view progId, const std::string& why)
{
    rt::Raise(rt::errnum::CannotCreateObject,
              rt::StandardDescription(rt::errnum::CannotCreateObject) + " \"" + std::string(progId) + "\": " + why);
}

std::optional<ClassFactory> Find(const ClassMap& map, std::string_view progId)
{
    auto it = map.find(progId);
    if (it == map.end())
        return std::nullopt;
    return it->second;
}

// The deliverable's name is also a file name: only letters, digits and '_'
// may reach the loader, so a ProgID can never name a path.
bool IsLibraryName(std::string_view name)
{
    return !name.empty() && std::all_of(name.begin(), name.end(), [](unsigned char c) {
        return std::isalnum(c) || c == '_';
    });
}

std::vector<fs::path> LibraryFolders()
{
    std::vector<fs::path> folders;
    if (const char* dir = std::getenv("LIB_DIR"); dir && *dir)
        folders.emplace_back(dir);
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (!ec)
        folders.push_back(exe.parent_path().parent_path() / "lib");
    Dl_info info{};
    if (dladdr(reinterpret_cast<void*>(&TheRegistry), &info) && info.dli_fname)
        folders.push_back(fs::absolute(info.dli_fname, ec).parent_path());
    return folders;
}

bool SameFileName(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](unsigned char x, unsigned char y) {
               return std::tolower(x) == std::tolower(y);
           });
}

// The library's file in folder. ProgIDs compare without regard to letter
// case, so "jarnel.cMapProduto" must reach libJarnel.so as well, whether or
// not another creation loaded it first.
std::optional<fs::path> LibraryFileIn(const fs::path& folder, const std::string& file)
{
    std::error_code ec;
    fs::path exact = folder / file;
    if (fs::exists(exact, ec))
        return exact;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
        if (SameFileName(it->path().filename().native(), file))
            return it->path();
    return std::nullopt;
}

void* OpenLibrary(const std::string& library, std::string_view progId)
{
    const std::string file = "lib" + library + ".so";
    for (const fs::path& folder : LibraryFolders()) {
        std::optional<fs::path> found = LibraryFileIn(folder, file);
        if (!found)
            continue;
        const fs::path& candidate = *found;
        if (void* handle = dlopen(candidate.c_str(), RTLD_NOW | RTLD_GLOBAL))
            return handle;
        const char* why = dlerror();
        RaiseCannotCreate(progId, "a biblioteca " + candidate.string() + " não pôde ser carregada (" +
                                      (why ? why : "erro desconhecido") + ").");
    }
    if (void* handle = dlopen(file.c_str(), RTLD_NOW | RTLD_GLOBAL))
        return handle;
    RaiseCannotCreate(progId, "a biblioteca " + file + " não foi encontrada.");
}

class CollectingRegistrar final : public ClassRegistrar {
public:
    void AddFactory(std::string_view progId, ClassFactory factory) override
    {
        // The first registration of a ProgID wins; a library that lists a
        // class twice gets the first.
        classes.emplace(std::string(progId), std::move(factory));
    }
    ClassMap classes;
};

// Loads the deliverable once and merges its classes into the registry.
void LoadLibraryOf(const std::string& library, std::string_view progId)
{
    Registry& registry = TheRegistry();
    std::lock_guard loading(registry.loading);
    {
        std::lock_guard lock(registry.mutex);
        if (registry.loadedLibraries.count(library))
            return;
    }
    void* handle = OpenLibrary(library, progId);
    // dlsym on a handle looks in that library first, so every deliverable's
    // entry can carry the same name.
    auto entry = reinterpret_cast<RegisterEntry>(dlsym(handle, kRegisterEntryName));
    if (!entry)
        RaiseCannotCreate(progId, "a biblioteca lib" + library + ".so não publica as suas classes.");
    CollectingRegistrar registrar;
    entry(registrar);
    std::lock_guard lock(registry.mutex);
    for (auto& [id, factory] : registrar.classes)
        registry.published.emplace(id, std::move(factory));
    registry.loadedLibraries.insert(library);
}

std::string Demangle(const char* name)
{
    int status = 0;
    char* text = abi::__cxa_demangle(name, nullptr, nullptr, &status);
    std::string result = status == 0 && text ? text : name;
    std::free(text);
    return result;
}

} // namespace

rt::ObjectPtr CreateObject(std::string_view progId)
{
    Registry& registry = TheRegistry();
    std::optional<ClassFactory> factory;
    {
        std::lock_guard lock(registry.mutex);
        factory = Find(registry.inProcess, progId);
        if (!factory)
            factory = Find(registry.published, progId);
    }
    if (!factory) {
        const auto dot = progId.find('.');
        if (dot == std::string_view::npos || dot + 1 == progId.size() || !IsLibraryName(progId.substr(0, dot)))
            RaiseCannotCreate(progId, "o identificador não tem a forma Biblioteca.Classe.");
        const std::string library(progId.substr(0, dot));
        LoadLibraryOf(library, progId);
        std::lock_guard lock(registry.mutex);
        factory = Find(registry.published, progId);
        if (!factory)
            RaiseCannotCreate(progId, "a classe não está registrada na biblioteca lib" + library + ".so.");
    }
    // Created outside the lock: a constructor may create further objects.
    rt::ObjectPtr object = (*factory)();
    if (!object)
        RaiseCannotCreate(progId, "a classe não devolveu nenhum objeto.");
    return object;
}

void RaiseNoInterface(const std::type_info& wanted)
{
    rt::Raise(rt::errnum::TypeMismatch,
              rt::StandardDescription(rt::errnum::TypeMismatch) + " (o objeto não oferece a interface " +
                  Demangle(wanted.name()) + ")");
}

void RegisterClass(std::string_view progId, ClassFactory factory)
{
    Registry& registry = TheRegistry();
    std::lock_guard lock(registry.mutex);
    registry.inProcess.insert_or_assign(std::string(progId), std::move(factory));
}

bool UnregisterClass(std::string_view progId)
{
    Registry& registry = TheRegistry();
    std::lock_guard lock(registry.mutex);
    auto it = registry.inProcess.find(progId);
    if (it == registry.inProcess.end())
        return false;
    registry.inProcess.erase(it);
    return true;
}

ScopedClassRegistration::ScopedClassRegistration(std::string_view progId, ClassFactory factory) : progId_(progId)
{
    Registry& registry = TheRegistry();
    std::lock_guard lock(registry.mutex);
    if (auto previous = Find(registry.inProcess, progId))
        previous_ = std::move(*previous);
    registry.inProcess.insert_or_assign(progId_, std::move(factory));
}

ScopedClassRegistration::~ScopedClassRegistration()
{
    Registry& registry = TheRegistry();
    std::lock_guard lock(registry.mutex);
    if (previous_)
        registry.inProcess.insert_or_assign(progId_, std::move(previous_));
    else
        registry.inProcess.erase(progId_);
}

} // namespace com
