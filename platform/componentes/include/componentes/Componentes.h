#pragma once
// Host of the outside components on this machine. The bridge creates each
// outside object by its class name, fills its properties, and calls its
// operations by name; what the components do here is only what can really
// be done on this machine:
//
//   - the log-in context (ContextoNet and its records) lives in process;
//   - the order and booklet printers write a print file into the print folder;
//   - the Java launcher starts the configured command with an argument list
//     (never through a shell);
//   - the e-mail sender hands the message to the platform's e-mail port;
//   - the NF-e XML writer writes the file it is given;
//   - every record class can be created and filled.
//
// Every other component (screens, lookups, billing, service invoices,
// reports laid out by the components) is not installed, and creating it
// fails with error 429, as a missing component does.
//
// Every creation, property set and call is kept in the journal (Diario).
// Values set with DefineSegredo (passwords) are never kept there nor written
// anywhere: the journal shows them as "<oculto>".
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <rt/Object.h>
#include <rt/Variant.h>

namespace componentes {

// How the journal shows a secret.
inline constexpr std::string_view kOculto = "<oculto>";

// An outside object: properties and lists by name, operations by name.
// Names compare without regard to letter case.
class Objeto : public rt::Object {
public:
    // The properties and lists; ContextoNet instances share one.
    struct Estado {
        std::map<std::string, rt::Variant> propriedades;
        std::map<std::string, std::string> segredos;
        std::map<std::string, std::vector<rt::Variant>> listas;
        std::vector<std::string> ordem;  // names as first set, secrets excluded
    };

    explicit Objeto(std::string classe, std::shared_ptr<Estado> estado = nullptr);
    ~Objeto() override;

    const std::string& Classe() const noexcept { return classe_; }

    void Define(std::string_view propriedade, rt::Variant valor);
    // A password or other credential: readable by the component, journaled
    // only as "<oculto>".
    void DefineSegredo(std::string_view propriedade, std::string valor);
    // Empty for a property never set; a secret reads as its value.
    rt::Variant Le(std::string_view propriedade) const;
    std::string Texto(std::string_view propriedade) const;
    std::shared_ptr<Objeto> Registro(std::string_view propriedade) const;
    // The plain properties (no secrets) in the order they were first set.
    std::vector<std::pair<std::string, rt::Variant>> Propriedades() const;

    void Adiciona(std::string_view lista, rt::Variant item);
    const std::vector<rt::Variant>& Lista(std::string_view lista) const;

    // Calls an operation by name; the arguments are the caller's (by
    // reference). Raises 438 for an operation the component does not have.
    rt::Variant Chama(std::string_view operacao, std::vector<rt::Variant>& argumentos);
    rt::Variant Chama(std::string_view operacao, std::vector<rt::Variant>&& argumentos = {});

protected:
    virtual rt::Variant Executa(std::string_view operacao, std::vector<rt::Variant>& argumentos);

private:
    std::string classe_;
    std::shared_ptr<Estado> estado_;
};

using ObjetoPtr = std::shared_ptr<Objeto>;
using Fabrica = std::function<ObjetoPtr()>;

// Creates the outside object of that class. Raises 429 when the component is
// not installed on this machine.
ObjetoPtr Crie(std::string_view classe);
bool Instalado(std::string_view classe);

// Puts a component in place of the one of that class (tests, or a host that
// has a real one); an empty factory uninstalls it.
void Instala(std::string_view classe, Fabrica fabrica);

// Installs (or, with an empty factory, removes) a component for the guard's
// lifetime, restoring what was there before.
class ScopedComponente {
public:
    ScopedComponente(std::string_view classe, Fabrica fabrica);
    ~ScopedComponente();
    ScopedComponente(const ScopedComponente&) = delete;
    ScopedComponente& operator=(const ScopedComponente&) = delete;

private:
    std::string classe_;
    Fabrica anterior_;
};

// One entry of the journal: "cria", "define", "adiciona" or "chama".
struct Chamada {
    std::string classe;
    std::string acao;
    std::string membro;
    std::vector<std::string> argumentos;  // as text; secrets as "<oculto>"
};

std::vector<Chamada> Diario();
void LimpaDiario();

// Where the components of this machine work.
struct Configuracao {
    // Print files of the order, separation and booklet printers.
    std::string pastaImpressao;
    // The Java programs: the folder that holds the .jar files (used in place
    // of the Windows folder the caller names) and the command that starts
    // one, followed by the .jar path and the program's arguments.
    std::string pastaJava;
    std::vector<std::string> comandoJava;
};

// Read from the environment on first use: RETAGUARDA_PASTA_IMPRESSAO
// (default: <temp>/retaguarda-impressao), RETAGUARDA_PASTA_JAVA (default
// /opt/tarvo/java) and RETAGUARDA_COMANDO_JAVA (default "java -jar"; words
// separated by blanks, no quoting).
Configuracao ConfiguracaoAtual();
void DefineConfiguracao(Configuracao configuracao);

// Back to the components, context, journal and settings of a fresh process.
void ReiniciaParaTestes();

}  // namespace componentes
