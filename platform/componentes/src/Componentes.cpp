// The host: which components are installed, the journal, the settings.
#include <componentes/Componentes.h>

#include "Internos.h"

#include <rt/Error.h>
#include <rt/Strings.h>

#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <sstream>
#include <utility>

namespace componentes {

namespace {

// Key for the maps of properties, secrets, lists and factories. Folding makes "Nome" and "NOME"
// one entry; the caller's spelling is kept apart, in ordem and in the journal.
std::string Chave(std::string_view nome) { return rt::FoldCase(nome); }

// Text of a value for the journal. A record shows only its class, as in "<Classe>", so its
// properties do not spill into the entry.
std::string ComoTexto(const rt::Variant& v) {
    if (v.IsObject()) {
        auto objeto = interno::ComoRegistro(v);
        return objeto ? "<" + objeto->Classe() + ">" : (v.IsNothing() ? "<Nothing>" : "<objeto>");
    }
    // A value without a text form must not make the journaled action fail; its type name stands
    // in.
    try {
        return v.ToString();
    } catch (const rt::Error&) {
        return "<" + v.TypeName() + ">";
    }
}

// One journal for the process; the mutex guards chamadas.
struct Diarios {
    std::mutex mutex;
    std::vector<Chamada> chamadas;
};

Diarios& OsDiarios() {
    static Diarios* d = new Diarios;  // never destroyed: objects may journal at exit
    return *d;
}

// Installed factories by folded class name. The map means nothing until preenchido is true, so
// each user fills it first, under the mutex.
struct Registro {
    std::mutex mutex;
    std::map<std::string, Fabrica> fabricas;
    bool preenchido = false;
};

Registro& ORegistro() {
    static Registro* r = new Registro;
    return *r;
}

// The caller holds r.mutex. Clearing first also drops whatever Instala put there.
void PreenchePadrao(Registro& r) {
    r.fabricas.clear();
    for (auto& [classe, fabrica] : interno::ComponentesDestaMaquina()) r.fabricas[Chave(classe)] = fabrica;
    r.preenchido = true;
}

// Runs of blanks give no empty words: "java -jar" becomes {"java", "-jar"}. Quotes are ordinary
// characters.
std::vector<std::string> Palavras(std::string_view texto) {
    std::vector<std::string> r;
    std::istringstream in{std::string(texto)};
    for (std::string p; in >> p;) r.push_back(p);
    return r;
}

// A variable set to an empty string counts as not set and takes the default.
Configuracao LidaDoAmbiente() {
    Configuracao c;
    const char* impressao = std::getenv("RETAGUARDA_PASTA_IMPRESSAO");
    c.pastaImpressao = impressao && *impressao
                           ? impressao
                           : (std::filesystem::temp_directory_path() / "retaguarda-impressao").string();
    const char* java = std::getenv("RETAGUARDA_PASTA_JAVA");
    c.pastaJava = java && *java ? java : "/opt/tarvo/java";
    const char* comando = std::getenv("RETAGUARDA_COMANDO_JAVA");
    c.comandoJava = Palavras(comando && *comando ? comando : "java -jar");
    return c;
}

// While lida is false, atual is stale or blank and the next reader loads it from the environment.
struct Configuracoes {
    std::mutex mutex;
    bool lida = false;
    Configuracao atual;
};

Configuracoes& AsConfiguracoes() {
    static Configuracoes* c = new Configuracoes;
    return *c;
}

}  // namespace

namespace interno {

// Gives null for a plain value, and for an object of some other class.
ObjetoPtr ComoRegistro(const rt::Variant& v) {
    return v.IsObject() ? std::dynamic_pointer_cast<Objeto>(v.AsObject<rt::Object>()) : nullptr;
}

// Turns the arguments into text before the journal is locked. The entry is a snapshot, so later
// changes to the arguments do not show in it.
void Anota(std::string_view classe, std::string_view acao, std::string_view membro,
           const std::vector<rt::Variant>& argumentos) {
    std::vector<std::string> textos;
    textos.reserve(argumentos.size());
    for (const auto& a : argumentos) textos.push_back(ComoTexto(a));
    AnotaTextos(classe, acao, membro, std::move(textos));
}

// Takes text as it stands, so a secret must already be replaced by kOculto when it gets here.
void AnotaTextos(std::string_view classe, std::string_view acao, std::string_view membro,
                 std::vector<std::string> argumentos) {
    auto& d = OsDiarios();
    std::lock_guard lock(d.mutex);
    d.chamadas.push_back({std::string(classe), std::string(acao), std::string(membro), std::move(argumentos)});
}

}  // namespace interno

// Objects given the same estado see each other's properties, secrets and lists; without one, the
// object gets its own.
Objeto::Objeto(std::string classe, std::shared_ptr<Estado> estado)
    : classe_(std::move(classe)), estado_(estado ? std::move(estado) : std::make_shared<Estado>()) {}

Objeto::~Objeto() = default;

// Journals before valor is moved away. A name is either plain or secret, so a plain value drops
// the secret of that name.
void Objeto::Define(std::string_view propriedade, rt::Variant valor) {
    interno::Anota(classe_, "define", propriedade, {valor});
    const std::string chave = Chave(propriedade);
    estado_->segredos.erase(chave);
    // nova is true only for a new key: setting "A", "B", then "a" leaves ordem as {"A", "B"} with
    // A's value replaced.
    auto [p, nova] = estado_->propriedades.insert_or_assign(chave, std::move(valor));
    if (nova) estado_->ordem.emplace_back(propriedade);
}

void Objeto::DefineSegredo(std::string_view propriedade, std::string valor) {
    interno::AnotaTextos(classe_, "define", propriedade, {std::string(kOculto)});
    const std::string chave = Chave(propriedade);
    // The name must leave ordem together with its value; otherwise Propriedades would look up a
    // missing key and throw.
    if (estado_->propriedades.erase(chave))
        std::erase_if(estado_->ordem, [&](const std::string& n) { return Chave(n) == chave; });
    estado_->segredos[chave] = std::move(valor);
}

rt::Variant Objeto::Le(std::string_view propriedade) const {
    const std::string chave = Chave(propriedade);
    if (auto s = estado_->segredos.find(chave); s != estado_->segredos.end()) return rt::Variant(s->second);
    auto p = estado_->propriedades.find(chave);
    return p == estado_->propriedades.end() ? rt::Variant() : p->second;
}

// A property never set reads as an empty string.
std::string Objeto::Texto(std::string_view propriedade) const {
    const rt::Variant v = Le(propriedade);
    return v.IsEmpty() ? std::string() : v.ToString();
}

std::shared_ptr<Objeto> Objeto::Registro(std::string_view propriedade) const {
    return interno::ComoRegistro(Le(propriedade));
}

std::vector<std::pair<std::string, rt::Variant>> Objeto::Propriedades() const {
    std::vector<std::pair<std::string, rt::Variant>> r;
    // at() relies on ordem naming only keys present in propriedades, which Define and
    // DefineSegredo maintain.
    for (const std::string& nome : estado_->ordem) r.emplace_back(nome, estado_->propriedades.at(Chave(nome)));
    return r;
}

void Objeto::Adiciona(std::string_view lista, rt::Variant item) {
    interno::Anota(classe_, "adiciona", lista, {item});
    estado_->listas[Chave(lista)].push_back(std::move(item));
}

// An unknown list gives a shared empty vector and is not created. The reference points into the
// object's state, so a later Adiciona to that list can invalidate its iterators and element
// references.
const std::vector<rt::Variant>& Objeto::Lista(std::string_view lista) const {
    static const std::vector<rt::Variant> vazia;
    auto l = estado_->listas.find(Chave(lista));
    return l == estado_->listas.end() ? vazia : l->second;
}

// Journaled first, so the entry shows the arguments as passed in and remains even when the
// operation raises.
rt::Variant Objeto::Chama(std::string_view operacao, std::vector<rt::Variant>& argumentos) {
    interno::Anota(classe_, "chama", operacao, argumentos);
    return Executa(operacao, argumentos);
}

rt::Variant Objeto::Chama(std::string_view operacao, std::vector<rt::Variant>&& argumentos) {
    // A named parameter is an lvalue, so this picks the overload above and does not call itself.
    return Chama(operacao, argumentos);
}

// Reached when a derived class does not handle the operation.
rt::Variant Objeto::Executa(std::string_view operacao, std::vector<rt::Variant>&) {
    rt::Raise(rt::errnum::NotSupported,
              "O objeto não aceita esta propriedade ou método: " + classe_ + "." + std::string(operacao));
}

ObjetoPtr Crie(std::string_view classe) {
    // The factory is copied under the lock and run after its release. It may itself call Crie or
    // Instala, which would lock the same non-recursive mutex again.
    Fabrica fabrica;
    {
        auto& r = ORegistro();
        std::lock_guard lock(r.mutex);
        if (!r.preenchido) PreenchePadrao(r);
        if (auto f = r.fabricas.find(Chave(classe)); f != r.fabricas.end()) fabrica = f->second;
    }
    if (!fabrica) {
        interno::AnotaTextos(classe, "cria", "", {"não instalado"});
        rt::Raise(rt::errnum::CannotCreateObject, "O componente ActiveX não pode criar o objeto: o componente " +
                                                      std::string(classe) +
                                                      " não está instalado neste computador");
    }
    // Written before the factory runs, so it comes ahead of entries the new object makes and stays
    // if creation fails.
    interno::AnotaTextos(classe, "cria", "", {});
    ObjetoPtr objeto = fabrica();
    if (!objeto) rt::Raise(rt::errnum::CannotCreateObject, "O componente " + std::string(classe) + " não criou o objeto");
    return objeto;
}

bool Instalado(std::string_view classe) {
    auto& r = ORegistro();
    std::lock_guard lock(r.mutex);
    if (!r.preenchido) PreenchePadrao(r);
    return r.fabricas.contains(Chave(classe));
}

// Swaps the factory of a class and returns the former one, empty if there was none. An empty
// fabrica only removes.
static Fabrica Troca(std::string_view classe, Fabrica fabrica) {
    auto& r = ORegistro();
    std::lock_guard lock(r.mutex);
    // Filling must come first: a later fill would clear the map and lose this replacement.
    if (!r.preenchido) PreenchePadrao(r);
    const std::string chave = Chave(classe);
    Fabrica anterior;
    if (auto f = r.fabricas.find(chave); f != r.fabricas.end()) {
        anterior = std::move(f->second);
        r.fabricas.erase(f);
    }
    if (fabrica) r.fabricas[chave] = std::move(fabrica);
    return anterior;
}

void Instala(std::string_view classe, Fabrica fabrica) { Troca(classe, std::move(fabrica)); }

ScopedComponente::ScopedComponente(std::string_view classe, Fabrica fabrica)
    : classe_(classe), anterior_(Troca(classe, std::move(fabrica))) {}

// An empty anterior_ uninstalls the class again. Guards for the same class must end in reverse
// order, or an older factory comes back too early.
ScopedComponente::~ScopedComponente() { Troca(classe_, std::move(anterior_)); }

// Returns a copy, so the caller can read it while other threads journal.
std::vector<Chamada> Diario() {
    auto& d = OsDiarios();
    std::lock_guard lock(d.mutex);
    return d.chamadas;
}

void LimpaDiario() {
    auto& d = OsDiarios();
    std::lock_guard lock(d.mutex);
    d.chamadas.clear();
}

Configuracao ConfiguracaoAtual() {
    auto& c = AsConfiguracoes();
    std::lock_guard lock(c.mutex);
    if (!c.lida) {
        c.atual = LidaDoAmbiente();
        c.lida = true;
    }
    return c.atual;
}

void DefineConfiguracao(Configuracao configuracao) {
    auto& c = AsConfiguracoes();
    std::lock_guard lock(c.mutex);
    c.atual = std::move(configuracao);
    // Marks the settings as read, so the environment does not overwrite them on the next read.
    c.lida = true;
}

// Takes each lock in its own block, never two at once. Settings are only marked unread, so the
// next reader sees the environment of that moment. The journal is cleared last, which also drops
// entries made during the earlier steps.
void ReiniciaParaTestes() {
    {
        auto& r = ORegistro();
        std::lock_guard lock(r.mutex);
        PreenchePadrao(r);
    }
    {
        auto& c = AsConfiguracoes();
        std::lock_guard lock(c.mutex);
        c.lida = false;
    }
    interno::LimpaContexto();
    LimpaDiario();
}

}  // namespace componentes
