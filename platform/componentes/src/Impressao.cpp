// The printers of this machine write each print as a text file into the
// print folder, laid out as the thermal slip is, so a print can be read and
// checked. The printer name and the preview switch head the file; nothing of
// either goes into the file's name.
#include "Internos.h"

#include <rt/Error.h>
#include <rt/Format.h>
#include <rt/Strings.h>

#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace componentes::interno {

namespace {

// Length in characters of the rules Traco draws. Text lines are neither cut nor wrapped to it, so
// a long product description runs past the rule.
constexpr int kLargura = 40;

// The process id keeps apart two processes that print into one folder, and the atomic counter
// keeps apart the threads of one process. The first "pedido" of process 4321 becomes
// impressao-4321-000001-pedido.txt. Only the path is made here; Grava creates the file.
std::filesystem::path NovoArquivo(std::string_view tipo) {
    static std::atomic<int> sequencia{0};
    const std::filesystem::path pasta = ConfiguracaoAtual().pastaImpressao;
    std::error_code ec;
    // With the error kept in ec this call does not throw. If the folder cannot be made, the open
    // in Grava fails and the error is raised there, with the file's path in it.
    std::filesystem::create_directories(pasta, ec);
    char nome[96];
    std::snprintf(nome, sizeof nome, "impressao-%d-%06d-", static_cast<int>(::getpid()), ++sequencia);
    return pasta / (std::string(nome) + std::string(tipo) + ".txt");
}

// Callers pass the finished text in one piece, so an error raised while a slip is being laid out
// leaves no file behind.
void Grava(const std::filesystem::path& arquivo, const std::string& texto) {
    std::ofstream out(arquivo, std::ios::binary);
    out << texto;
    out.close();
    // Tested after close, because buffered text may reach the disk only then. An open that failed
    // leaves the stream failed as well, so this one test covers opening, writing and closing.
    if (!out)
        rt::Raise(rt::errnum::InvalidProcedureCall,
                  "Não foi possível gravar a impressão em " + arquivo.string());
    AnotaTextos("impressão", "grava", arquivo.filename().string(), {arquivo.string()});
}

// The format is a pattern such as "0.000", not a count of decimals; the callers pass on the text
// of the order's CasasDecimais properties. An order that leaves it blank gets two decimals, and an
// empty value prints as nothing.
std::string Numero(const rt::Variant& valor, const std::string& formato) {
    if (valor.IsEmpty()) return {};
    return rt::Format(valor, formato.empty() ? "0.00" : formato);
}

// Lets the layout functions read from a record that was not given: the label is still printed,
// with nothing after it.
std::string TextoDe(const ObjetoPtr& registro, std::string_view propriedade) {
    return registro ? registro->Texto(propriedade) : std::string();
}

class Folha {
public:
    void Linha(const std::string& texto = {}) { s_ << texto << '\n'; }
    // Drops the whole line, label included, when the value is blank. Trimming serves the test
    // only; the value is printed with its own spaces.
    void Se(const std::string& rotulo, const std::string& valor) {
        if (!rt::Trim(valor).empty()) Linha(rotulo + valor);
    }
    void Traco(char c = '-') { Linha(std::string(kLargura, c)); }
    std::string Texto() const { return s_.str(); }

private:
    std::ostringstream s_;
};

void Cabecalho(Folha& f, const std::string& impressora, bool direto) {
    f.Linha("Impressora: " + impressora + (direto ? " (direta)" : " (visualização)"));
    f.Traco('=');
}

// Only the phone line can drop out. The others are always printed, as in "Rua A, 10 - Centro" from
// Logradouro, Numero and Bairro.
void Empresa(Folha& f, const ObjetoPtr& empresa) {
    f.Linha(TextoDe(empresa, "NomeFantasia"));
    f.Linha(TextoDe(empresa, "Logradouro") + ", " + TextoDe(empresa, "Numero") + " - " + TextoDe(empresa, "Bairro"));
    f.Linha(TextoDe(empresa, "Cidade") + "  CEP: " + TextoDe(empresa, "Cep"));
    f.Se("Fone: ", TextoDe(empresa, "Telefone"));
    f.Traco();
}

void Documento(Folha& f, const Objeto& modelo) {
    f.Linha(rt::Trim(modelo.Texto("TipoDocumento")) + " Nº " + modelo.Texto("NumeroDocumento"));
    // The empty label makes this a line of its own, present only when the order has a TituloVia.
    f.Se("", modelo.Texto("TituloVia"));
    const rt::Variant data = modelo.Le("DataEmissao");
    // An empty date is kept away from rt::Format; the time, if there is one, is then printed
    // without it.
    std::string emissao = data.IsEmpty() ? std::string() : rt::Format(data, "dd/mm/yyyy");
    if (!modelo.Texto("HoraEmissao").empty()) emissao += " " + modelo.Texto("HoraEmissao");
    f.Linha("Emissão: " + emissao);
}

void Cliente(Folha& f, const ObjetoPtr& cliente) {
    f.Linha("Cliente: " + TextoDe(cliente, "Nome"));
    // The address is a record inside the client record. The test on cliente comes first because
    // Registro is called through it; if either is absent, both address lines are left out.
    if (ObjetoPtr endereco = cliente ? cliente->Registro("Endereco") : nullptr) {
        f.Linha("Endereço: " + TextoDe(endereco, "Logradouro") + " - " + TextoDe(endereco, "Bairro"));
        f.Linha("          " + TextoDe(endereco, "Cidade") + " - " + TextoDe(endereco, "Estado") +
                "  CEP: " + TextoDe(endereco, "Cep"));
    }
    f.Se("Fone: ", TextoDe(cliente, "Telefone"));
}

// With the patterns "0" for stock and "0.00" for sale, 2 UN at 5 with a Total of 10 prints as "  2
// UN x 5.00 = 10.00". Total is read from the item, not multiplied here. Without comValores the
// line ends at the unit.
void Itens(Folha& f, const Objeto& modelo, bool comValores) {
    const std::string venda = modelo.Texto("CasasDecimaisVenda");
    const std::string estoque = modelo.Texto("CasasDecimaisEstoque");
    for (const rt::Variant& v : modelo.Lista("Itens")) {
        ObjetoPtr item = ComoRegistro(v);
        f.Linha(TextoDe(item, "CodigoProduto") + " " + TextoDe(item, "Descricao"));
        std::string linha = "  " + Numero(item ? item->Le("Quantidade") : rt::Variant(), estoque) + " " +
                            TextoDe(item, "Unidade");
        if (comValores)
            linha += " x " + Numero(item ? item->Le("ValorUnitario") : rt::Variant(), venda) + " = " +
                     Numero(item ? item->Le("Total") : rt::Variant(), venda);
        f.Linha(linha);
        // This Endereco belongs to the item and has a code and a description, unlike the client's
        // street address. Its line is printed on both kinds of slip.
        ObjetoPtr endereco = item ? item->Registro("Endereco") : nullptr;
        f.Linha("  Endereço: " + TextoDe(endereco, "Codigo") + " - " + TextoDe(endereco, "Descricao"));
    }
    f.Traco();
}

}  // namespace

rt::Variant ImprimePedido(const Objeto& impressora, std::string_view operacao, std::vector<rt::Variant>& argumentos) {
    ExigeArgumentos(impressora.Classe(), operacao, argumentos, 3);
    ObjetoPtr modelo = ComoRegistro(argumentos[0]);
    // ComoRegistro gives no object for anything that is not one, so this must come before the
    // first use of modelo.
    if (!modelo) rt::Raise(rt::errnum::ObjectNotSet, "O modelo de impressão do pedido não foi informado");
    // One function serves both operations: the picking slip leaves out payment, prices, discount,
    // total and instalments, and any other operation name prints the full order.
    const bool separacao = rt::EqualsText(operacao, "ImpressaoSeparacaoTermica");
    const std::string venda = modelo->Texto("CasasDecimaisVenda");

    Folha f;
    Cabecalho(f, argumentos[1].ToString(), argumentos[2].ToBool());
    Empresa(f, modelo->Registro("Empresa"));
    Documento(f, *modelo);
    Cliente(f, modelo->Registro("Cliente"));
    f.Linha("Vendedor: " + TextoDe(modelo->Registro("Vendedor"), "Descricao"));
    if (!separacao) f.Linha("Pagamento: " + TextoDe(modelo->Registro("FormaPagamento"), "Descricao"));
    f.Traco();
    Itens(f, *modelo, !separacao);
    f.Linha("Itens: " + modelo->Texto("QuantidadeItens"));
    if (!separacao) {
        f.Linha("Desconto: " + Numero(modelo->Le("Desconto"), venda));
        f.Linha("Total: " + Numero(modelo->Le("Total"), venda));
        if (!modelo->Lista("Parcelas").empty()) {
            f.Linha("Parcelas:");
            for (const rt::Variant& v : modelo->Lista("Parcelas")) {
                ObjetoPtr parcela = ComoRegistro(v);
                // Instalment amounts have a fixed two decimals and do not follow the order's sale
                // pattern.
                f.Linha("  " + TextoDe(parcela, "NumeroDocumento") + "  " + TextoDe(parcela, "DataVencimento") +
                        "  " + Numero(parcela ? parcela->Le("Valor") : rt::Variant(), "0.00"));
            }
        }
    }
    f.Se("Obs.: ", modelo->Texto("Observacao"));
    f.Traco('=');
    Grava(NovoArquivo(separacao ? "separacao" : "pedido"), f.Texto());
    return rt::Variant();
}

// The title and heading lines go inside the file, while tipo goes into its name. The rows come
// from the property of relatorio named by lista.
rt::Variant ImprimeListagem(const Objeto& relatorio, std::string_view titulo, std::string_view tipo,
                            std::string_view lista, const std::vector<std::string>& cabecalho) {
    Folha f;
    f.Linha(std::string(titulo));
    for (const auto& linha : cabecalho) f.Linha(linha);
    f.Traco('=');
    for (const rt::Variant& v : relatorio.Lista(lista)) {
        ObjetoPtr registro = ComoRegistro(v);
        // An element that holds no object is passed over without a line.
        if (!registro) continue;
        // The class name, not indented, marks where each record begins; its fields follow,
        // indented by two spaces.
        f.Linha(registro->Classe());
        for (const auto& [nome, valor] : registro->Propriedades())
            f.Linha("  " + nome + ": " + (valor.IsEmpty() ? std::string() : valor.ToString()));
    }
    f.Traco('=');
    Grava(NovoArquivo(tipo), f.Texto());
    return rt::Variant();
}

}  // namespace componentes::interno
