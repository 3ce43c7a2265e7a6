// The components installed on this machine and what each one does.
#include "Internos.h"

#include <rt/Error.h>
#include <rt/Strings.h>

#include <functional>
#include <map>
#include <mutex>

namespace componentes::interno {

namespace {

using Operacao = std::function<rt::Variant(Objeto& self, std::vector<rt::Variant>& argumentos)>;

// A component whose operations are a table by name.
class Componente : public Objeto {
public:
    // A state passed in is shared with whoever else holds it; NovoContexto relies on this to give
    // its objects one set of properties.
    Componente(std::string classe, std::map<std::string, Operacao> operacoes,
               std::shared_ptr<Estado> estado = nullptr)
        : Objeto(std::move(classe), std::move(estado)), operacoes_(std::move(operacoes)) {}

protected:
    // Walks the table instead of using map::find, so that names are matched by rt::EqualsText and
    // not by exact key. A name that is not in the table goes to the base class, which answers for
    // unknown operations. The operation receives this object and can read the properties set on it
    // earlier.
    rt::Variant Executa(std::string_view operacao, std::vector<rt::Variant>& argumentos) override {
        for (auto& [nome, op] : operacoes_)
            if (rt::EqualsText(nome, operacao)) return op(*this, argumentos);
        return Objeto::Executa(operacao, argumentos);
    }

private:
    std::map<std::string, Operacao> operacoes_;
};

// The log-in context is one per process: every ContextoNet works on it.
std::shared_ptr<Objeto::Estado>& EstadoDoContexto() {
    // Allocated once and never freed, so it stays valid while other static objects are being
    // destroyed. The function returns a reference to the pointer itself, which is what lets
    // LimpaContexto put another state in its place.
    static auto* estado = new std::shared_ptr<Objeto::Estado>(std::make_shared<Objeto::Estado>());
    return *estado;
}

// Each call makes a new object over the same state, so a property defined through one ContextoNet
// is read through the next.
ObjetoPtr NovoContexto() {
    return std::make_shared<Componente>(
        "ContextoNet",
        std::map<std::string, Operacao>{
            {"ArmazeneItem",
             [](Objeto& self, std::vector<rt::Variant>& a) {
                 ExigeArgumentos(self.Classe(), "ArmazeneItem", a, 2);
                 // The prefix keeps stored items apart from ordinary properties: item "Credencial"
                 // is held as "Item:Credencial" and cannot overwrite a property called Credencial.
                 // ObtenhaItem must build the same key.
                 self.Define("Item:" + a[0].ToString(), a[1]);
                 return rt::Variant();
             }},
            {"ObtenhaItem",
             [](Objeto& self, std::vector<rt::Variant>& a) {
                 ExigeArgumentos(self.Classe(), "ObtenhaItem", a, 1);
                 return self.Le("Item:" + a[0].ToString());
             }},
        },
        EstadoDoContexto());
}

// AmbienteNet is obtained only through ObtenhaAmbiente, since it is not in the list of installed
// components. Each call returns a new one, whose Inicie succeeds without doing anything.
ObjetoPtr NovoInicializador() {
    return std::make_shared<Componente>(
        "InicializadorNet", std::map<std::string, Operacao>{
                                {"ObtenhaAmbiente", [](Objeto&, std::vector<rt::Variant>&) {
                                     // The outside start-up has nothing to start on this machine.
                                     return rt::Variant(ObjetoPtr(std::make_shared<Componente>(
                                         "AmbienteNet", std::map<std::string, Operacao>{
                                                            {"Inicie", [](Objeto&, std::vector<rt::Variant>&) {
                                                                 return rt::Variant();
                                                             }}})));
                                 }}});
}

// For classes that have properties but no operations of their own. The name is captured by value
// because the factory outlives this call.
Fabrica Registro(std::string classe) {
    return [classe] { return std::make_shared<Objeto>(classe); };
}

// The factory keeps its own copy of the table and hands a copy to each component it creates, so no
// two instances share one.
Fabrica Com(std::string classe, std::map<std::string, Operacao> operacoes) {
    return [classe, operacoes] { return std::make_shared<Componente>(classe, operacoes); };
}

}  // namespace

// Operations call this before they index argumentos. Only the lower bound is checked: where three
// are required, two raise the error and four pass.
void ExigeArgumentos(std::string_view classe, std::string_view operacao, const std::vector<rt::Variant>& argumentos,
                     std::size_t quantos) {
    if (argumentos.size() < quantos)
        rt::Raise(rt::errnum::WrongArgumentCount, "Número de argumentos incorreto em " + std::string(classe) + "." +
                                                      std::string(operacao));
}

// Swaps in a new state instead of emptying the old one. Contexts created from now on start blank,
// while an object that already holds the old state keeps it.
void LimpaContexto() { EstadoDoContexto() = std::make_shared<Objeto::Estado>(); }

// Each pair is the name a component is created by and the factory that makes it. A name given to
// Registro is only a data holder; one that must do something needs a table of operations.
std::vector<std::pair<std::string, Fabrica>> ComponentesDestaMaquina() {
    std::vector<std::pair<std::string, Fabrica>> r;
    // Records: created and filled by the bridge, read by the components.
    for (const char* classe :
         {"CredencialNet", "EmpresaNet", "ParametroLegadoNet", "PedidoImpressaoNet", "ItemPedidoNet",
          "EnderecoItemPedidoNet", "ParcelaPedidoNet", "ClientePedidoNet", "EnderecoClientePedidoNet",
          "VendedorPedidoNet", "FormaPagamentoPedidoNet", "FiltroBalanceteNet", "FiltroMovimentoContabilNet",
          "FiltroVendasEnderecoNet", "LinhaResumoMovimentacaoNet", "ParcelaCarneNet", "MovimentacaoNFSeNet",
          "LocalPrestacaoNet", "ItemNFSeNet", "EmailNFSeNet", "ContaEmailNet", "MensagemEmailNet",
          "EntradaCatalogoNet", "LancamentoLacreNet"})
        r.emplace_back(classe, Registro(classe));

    // The function itself is the factory, so the shared state is looked up at each creation and a
    // context made after LimpaContexto gets the new one.
    r.emplace_back("ContextoNet", NovoContexto);
    r.emplace_back("InicializadorNet", NovoInicializador);

    // The captured name tells ImprimePedido which slip to print, and it is the same text as the
    // table key. ImprimePedido therefore sees the spelling used here, whatever spelling the caller
    // used.
    auto impressaoPedido = [](std::string nome) {
        return std::pair<std::string, Operacao>{
            nome, [nome](Objeto& self, std::vector<rt::Variant>& a) { return ImprimePedido(self, nome, a); }};
    };
    r.emplace_back("ImpressoraPedidoNet",
                   Com("ImpressoraPedidoNet", {impressaoPedido("ImpressaoPedidoTermica"),
                                               impressaoPedido("ImpressaoSeparacaoTermica")}));

    r.emplace_back("RelatorioResumoMovimentacoesNet",
                   Com("RelatorioResumoMovimentacoesNet",
                       {{"Imprima", [](Objeto& self, std::vector<rt::Variant>& a) {
                             ExigeArgumentos(self.Classe(), "Imprima", a, 2);
                             // The two arguments appear only in the heading: "01" and "31" give
                             // "Período: 01 a 31". They do not select rows; whatever is in Linhas
                             // is printed.
                             return ImprimeListagem(self, "RESUMO DE MOVIMENTAÇÕES", "resumo", "Linhas",
                                                    {"Período: " + a[0].ToString() + " a " + a[1].ToString()});
                         }}}));
    // Takes no arguments: the instalments must have been added to the Parcelas list of this object
    // before the call.
    r.emplace_back("CarneNet", Com("CarneNet", {{"Imprima", [](Objeto& self, std::vector<rt::Variant>&) {
                                                     return ImprimeListagem(self, "CARNÊ", "carne", "Parcelas", {});
                                                 }}}));

    // The arguments gather in the object's Argumentos list and Execute passes them on in the order
    // they were added. Execute does not empty the list, so running it again on the same object
    // sends them again.
    r.emplace_back("LancadorJavaNet",
                   Com("LancadorJavaNet",
                       {{"AdicioneArgumento",
                         [](Objeto& self, std::vector<rt::Variant>& a) {
                             ExigeArgumentos(self.Classe(), "AdicioneArgumento", a, 1);
                             // Turned into text on arrival, so the list already holds what the
                             // command line will receive.
                             self.Adiciona("Argumentos", rt::Variant(a[0].ToString()));
                             return rt::Variant();
                         }},
                        {"Execute", [](Objeto& self, std::vector<rt::Variant>& a) {
                             return IniciaProgramaJava(self, a);
                         }}}));

    // The message and the account both come as arguments, so the component itself holds nothing
    // between calls.
    r.emplace_back("EnviadorEmailNet",
                   Com("EnviadorEmailNet",
                       {{"Envie", [](Objeto&, std::vector<rt::Variant>& a) { return EnviaEmail(a); }}}));
    r.emplace_back("GravadorXmlNFeNet",
                   Com("GravadorXmlNFeNet",
                       {{"Grave", [](Objeto&, std::vector<rt::Variant>& a) { return GravaXml(a); }}}));
    return r;
}

}  // namespace componentes::interno
