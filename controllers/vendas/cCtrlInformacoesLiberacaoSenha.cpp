/*
 * Turns sale facts into typed text items, hands them to the storage mapper, and later composes a
 * readable message from the stored rows. Each builder has a matching text method, and the pair
 * agree through the item kinds. A built collection is keyed by position while the text methods
 * look items up by kind, so the items have to pass through storage before they are read. The class
 * keeps no state between calls: the collection carries the facts, and some descriptions are looked
 * up while composing. Public methods run under ProtegeChamada, and those that return a value give
 * null or empty text on failure.
 */
#include <controllers/vendas/cCtrlInformacoesLiberacaoSenha.h>

#include <controllers/NumeroBrasileiro.h>
#include <controllers/comum/ChamadasControlador.h>
#include <core/ProtegeChamada.h>
#include <creators/cCrdCadastros.h>
#include <domain/empresa/cDPInformacoesLiberacaoSenha.h>
#include <domain/financeiro/cDPCondicaoPagamento.h>
#include <domain/financeiro/cDPTipoDocumento.h>
#include <domain/interfaces/cIMapCondicaoPagamento.h>
#include <domain/interfaces/cIMapInformacoesLiberacaoSenha.h>
#include <domain/interfaces/cIMapProduto.h>
#include <domain/produtos/cDPProduto.h>

#include <com/Registry.h>
#include <rt/Collection.h>
#include <rt/Convert.h>
#include <rt/Variant.h>

#include <functional>
#include <initializer_list>
#include <utility>

// The quoted name is the ProgID that COM clients create the class by, so changing it breaks
// callers that use the old name.
COM_REGISTER_CLASS(cCtrlInformacoesLiberacaoSenha, "Mirtox.cCtrlInformacoesLiberacaoSenha");

namespace {
using Colecao = cCtrlInformacoesLiberacaoSenha::Colecao;
using Tipo = eTipoLiberacaoSenha;

// Prefix of the name handed to each error trap; the member's own name is appended, so it must be
// kept in step by hand when a method is renamed.
const std::string kClasse = "cCtrlInformacoesLiberacaoSenha - ";
const char* const CRLF = "\r\n";

// Plain digits without grouping, which rt::CLng reads back when the text is composed.
std::string Inteiro(int32_t n) { return std::to_string(n); }
// Goes through numero_br rather than std::to_string so that the decimal separator matches what
// Gravadas::D expects: 1234.5 is stored as "1234,5".
std::string Decimal(double x) { return numero_br::Texto(rt::Variant(x)); }

// A built collection: the items in the given order under "1", "2", ...
Colecao Monta(std::initializer_list<std::pair<Tipo, std::string>> itens) {
    auto c = std::make_shared<rt::Collection>();
    for (const auto& [tipo, texto] : itens) {
        // A new item for each pair: the collection holds pointers, so reusing one object would
        // leave every entry showing the last kind and text.
        auto item = std::make_shared<cDPInformacoesLiberacaoSenha>();
        // The kind is what identifies the item once stored; the position key given below plays no
        // part in reading it back.
        item->tipo = static_cast<int16_t>(tipo);
        item->Informacao = texto;
        // Count() is taken before the item goes in, so the first key is "1". In the payment form
        // change, for example, the item of kind 7 is third and gets key "3", whereas the text
        // method will ask the stored collection for "7".
        c->Add(rt::Variant(rt::ObjectPtr(item)), rt::Variant(std::to_string(c->Count() + 1)));
    }
    return c;
}

// Common body of the builders. The item texts are already converted by the time it runs, so the
// trap covers the building of the collection, and a failure there returns a null collection.
Colecao Construtor(const char* membro, std::initializer_list<std::pair<Tipo, std::string>> itens) {
    // The list is captured by reference. Its backing array lives until the end of the caller's
    // return statement, which is enough because the lambda runs within this call; it must not be
    // kept for later.
    return ProtegeChamada(kClasse + membro, Colecao(), [&] { return Monta(itens); });
}

// Reads a stored collection by kind; a missing kind is the collection's
// own error (5), which ends the text.
class Gravadas {
public:
    // Copies nothing, so it is cheap to create for each text.
    explicit Gravadas(const rt::Collection& c) : c_(c) {}
    // Returns a reference into the item held by the collection, valid as long as the collection
    // keeps that item.
    const std::string& T(Tipo k) const {
        // The key is the kind's number in decimal, so renumbering the enumeration would make rows
        // already stored unreadable or read as another fact.
        auto item = c_.ItemAs<cDPInformacoesLiberacaoSenha>(rt::Variant(std::to_string(static_cast<int>(k))));
        // A null here means the entry is not an information item; it is raised as an error instead
        // of being dereferenced, and the trap around the text then yields an empty string.
        if (!item) rt::Raise(rt::errnum::TypeMismatch);
        return item->Informacao;
    }
    // Codes are written back as integers, without padding.
    std::string N(Tipo k) const { return std::to_string(rt::CLng(rt::Variant(T(k)))); }
    // The unrounded number, for arithmetic. Sums and percentages start from this and are rounded
    // once, when Fx formats the result.
    double D(Tipo k) const { return numero_br::Le(T(k)); }
    std::string F(Tipo k) const { return Fx(D(k)); }
    // Two fixed decimals with grouping, for display: 1234.5 becomes "1.234,50". Stored text uses
    // Decimal instead, which has no grouping.
    static std::string Fx(double x) { return numero_br::Formata(rt::Variant(x), "###,###,##0.00"); }
    // A zero under a percentage shows 0,00 rather than ending the text.
    static std::string Percentual(double parte, double todo) { return Fx(todo == 0 ? 0.0 : 100 * parte / todo); }
    // Opening line of the texts that concern a client. It ends with CRLF, so callers append the
    // next line directly. It needs both client kinds; a missing one ends the whole text.
    std::string Cliente() const {
        return "Codigo Cliente: " + N(Tipo::CodigoCliente) + " Nome: " + T(Tipo::NomeCliente) + CRLF;
    }

private:
    // Borrowed, not owned: the collection must outlive this object. TextoGravado meets this by
    // using it as a temporary while the caller's pointer holds the collection.
    const rt::Collection& c_;
};

} // namespace

// Both arguments reach the mapper by reference, so any change it makes to the code or the
// collection is seen by the caller.
void cCtrlInformacoesLiberacaoSenha::InserirInformacoesLiberacaoSenha(int32_t& lngCodigoLiberacaoSenhaExterna,
                                                                      Colecao& colInformacoesLiberacaoSenha) {
    ProtegeChamada(kClasse + "InserirInformacoesLiberacaoSenha", [&] {
        // Without a mapper the call ends quietly, storing nothing and raising no error.
        if (auto mapa = cCrdCadastros().CrieMapInformacoesLiberacaoSenha())
            mapa->InserirInformacoesLiberacaoSenha(lngCodigoLiberacaoSenhaExterna, colInformacoesLiberacaoSenha);
    });
}

// A null result can mean a missing mapper or a trapped error. TextoGravado treats null like an
// empty collection, so the result can be passed on unchecked.
Colecao cCtrlInformacoesLiberacaoSenha::ObterInformacoesLiberacaoSenha(int32_t lngCodigoLiberacaoSenhaExterna) {
    return ProtegeChamada(kClasse + "ObterInformacoesLiberacaoSenha", Colecao(), [&]() -> Colecao {
        auto mapa = cCrdCadastros().CrieMapInformacoesLiberacaoSenha();
        return mapa ? mapa->ObterInformacoesLiberacaoSenha(lngCodigoLiberacaoSenhaExterna) : nullptr;
    });
}

// Null when there is no mapper, the lookup fails or no product comes back. The text methods then
// leave the name blank and still show the rest, because this call has its own trap inside theirs.
std::shared_ptr<cDPProduto> cCtrlInformacoesLiberacaoSenha::ObterDPProduto(const std::string& strCodigoProduto) {
    return ProtegeChamada(kClasse + "ObterDPProduto", std::shared_ptr<cDPProduto>(),
                          [&]() -> std::shared_ptr<cDPProduto> {
                              auto mapa = cCrdCadastros().CrieMapProduto();
                              // The mapper gets a local copy, so nothing it does to its argument
                              // can touch the caller's const string.
                              std::string codigo = strCodigoProduto;
                              return mapa ? mapa->ObterInformacoesProduto(codigo) : nullptr;
                          });
}

// Null on failure, as with the product lookup; the lookup itself is shared with other controllers
// through chamadas_controlador.
std::shared_ptr<cDPTipoDocumento> cCtrlInformacoesLiberacaoSenha::ObterDPTipoDocumento(int32_t lngCodigoTipoDocumento) {
    return ProtegeChamada(kClasse + "ObterDPTipoDocumento", std::shared_ptr<cDPTipoDocumento>(),
                          [&] { return chamadas_controlador::TipoDocumentoPorCodigo(lngCodigoTipoDocumento); });
}

// The form's code is looked up among the payment conditions, so the description shown for a
// payment form is that of a cDPCondicaoPagamento.
std::shared_ptr<cDPCondicaoPagamento>
cCtrlInformacoesLiberacaoSenha::ObterDPFormaPagamento(int32_t lngCodigoFormaPagamento) {
    return ProtegeChamada(kClasse + "ObterDPFormaPagamento", std::shared_ptr<cDPCondicaoPagamento>(),
                          [&]() -> std::shared_ptr<cDPCondicaoPagamento> {
                              auto mapa = cCrdCadastros().CrieMapCondicaoPagamento();
                              return mapa ? mapa->ObterDPCondicaoPagamento(lngCodigoFormaPagamento) : nullptr;
                          });
}

std::string cCtrlInformacoesLiberacaoSenha::ObterInformacoesAdicionaisLiberacaoSenhaExterna(
    eTipoLiberacaoSenha eTipoLiberacao, Colecao& colInformacoes) {
    return ProtegeChamada(kClasse + "ObterInformacoesAdicionaisLiberacaoSenhaExterna", std::string(), [&] {
        using Texto = std::string (cCtrlInformacoesLiberacaoSenha::*)(Colecao&);
        // By reason, eTipoPedidoLiberacaoSenha 1 to 11.
        static const Texto kTextos[] = {
            &cCtrlInformacoesLiberacaoSenha::ObterInformacoesGravadasDescontoProduto,
            &cCtrlInformacoesLiberacaoSenha::ObterInformacoesGravadasDescontoTotal,
            &cCtrlInformacoesLiberacaoSenha::ObterInformacoesGravadasTipoVendaNaoPermitida,
            &cCtrlInformacoesLiberacaoSenha::ObterInformacoesGravadasLimiteDeCreditoExcedido,
            &cCtrlInformacoesLiberacaoSenha::ObterInformacoesGravadasAlteracaoFormaPagamento,
            &cCtrlInformacoesLiberacaoSenha::ObterInformacoesGravadasAlteracaoVendedor,
            &cCtrlInformacoesLiberacaoSenha::ObterInformacoesGravadasPrecoUnitarioInferior,
            &cCtrlInformacoesLiberacaoSenha::ObterInformacoesGravadasClienteAtrasoCarteira,
            &cCtrlInformacoesLiberacaoSenha::ObterInformacoesGravadasClienteRestricao,
            &cCtrlInformacoesLiberacaoSenha::ObterInformacoesGravadasVendaAtacadoConsumidor,
            &cCtrlInformacoesLiberacaoSenha::ObterInformacoesGravadasEstoqueNegativo,
        };
        // The parameter has the information kind's type but carries a reason code, so it is
        // compared as a number and not against the enumeration's names.
        const int motivo = static_cast<int>(eTipoLiberacao);
        // Keeps the index inside the table of 11 entries. A new reason needs both a table entry at
        // the end and a higher limit here.
        if (motivo < 1 || motivo > 11) return std::string();
        // Reasons start at 1 and the table at 0: reason 3 takes entry 2, the text for a sale type
        // that is not permitted. The order of the table is therefore part of the contract with
        // callers.
        return (this->*kTextos[motivo - 1])(colInformacoes);
    });
}

// The discount is kept as an amount, not a percentage; the text method works out the percentage
// from it and the unit price. The product's name is not stored but looked up when the text is
// composed.
Colecao cCtrlInformacoesLiberacaoSenha::ObterColecaoInformacoesDescontoProduto(const std::string& strCodigoProduto,
                                                                               double dblDesconto,
                                                                               double dblValorProduto,
                                                                               int32_t lngCodigoCliente,
                                                                               const std::string& strNomeCliente) {
    return Construtor("ObterColecaoInformacoesDescontoProduto",
                      {{Tipo::CodigoProduto, strCodigoProduto},
                       {Tipo::Desconto, Decimal(dblDesconto)},
                       {Tipo::ValorUnitario, Decimal(dblValorProduto)},
                       {Tipo::CodigoCliente, Inteiro(lngCodigoCliente)},
                       {Tipo::NomeCliente, strNomeCliente}});
}

// The percentage is not stored: it is derived on reading from these two amounts, so both must be
// in the same unit.
Colecao cCtrlInformacoesLiberacaoSenha::ObterColecaoInformacoesDescontoTotal(double dblDesconto, double dblValorTotal,
                                                                             int32_t lngCodigoCliente,
                                                                             const std::string& strNomeCliente) {
    return Construtor("ObterColecaoInformacoesDescontoTotal",
                      {{Tipo::Desconto, Decimal(dblDesconto)},
                       {Tipo::ValorTotal, Decimal(dblValorTotal)},
                       {Tipo::CodigoCliente, Inteiro(lngCodigoCliente)},
                       {Tipo::NomeCliente, strNomeCliente}});
}

// The payment form's name is stored with its code, but the document type is stored by code alone.
// A later change of description therefore shows in the text for the document type and not for the
// payment form.
Colecao cCtrlInformacoesLiberacaoSenha::ObterColecaoInformacoesTipoVendaNaoPermitida(
    int32_t lngCodigoCliente, const std::string& strNomeCliente, int32_t lngCodigoFormaPagamento,
    const std::string& strNomeFormaPagamento, int32_t lngTipoDocumento) {
    return Construtor("ObterColecaoInformacoesTipoVendaNaoPermitida",
                      {{Tipo::CodigoCliente, Inteiro(lngCodigoCliente)},
                       {Tipo::NomeCliente, strNomeCliente},
                       {Tipo::CodigoFormaPagamento, Inteiro(lngCodigoFormaPagamento)},
                       {Tipo::NomeFormaPagamento, strNomeFormaPagamento},
                       {Tipo::TipoDocumento, Inteiro(lngTipoDocumento)}});
}

// The note's value travels under ValorTotal, the kind its text method reads it from. The remaining
// credit is not stored but computed on reading.
Colecao cCtrlInformacoesLiberacaoSenha::ObterColecaoInformacoesLimiteDeCreditoExcedido(
    int32_t lngCodigoCliente, const std::string& strNomeCliente, double dblLimiteCredito, double dblPendente,
    double dblValorNota) {
    return Construtor("ObterColecaoInformacoesLimiteDeCreditoExcedido",
                      {{Tipo::CodigoCliente, Inteiro(lngCodigoCliente)},
                       {Tipo::NomeCliente, strNomeCliente},
                       {Tipo::LimiteCredito, Decimal(dblLimiteCredito)},
                       {Tipo::Pendente, Decimal(dblPendente)},
                       {Tipo::ValorTotal, Decimal(dblValorNota)}});
}

// A change from form 3 to form 5 stores "3" under CodigoFormaPagamento and "5" under
// CodigoFormaPagamentoAnterior. The text method reads them the same way round, so neither side can
// be changed alone without swapping the two forms in the message, also for rows already stored.
Colecao cCtrlInformacoesLiberacaoSenha::ObterColecaoInformacoesAlteracaoFormaPagamento(
    int32_t lngCodigoCliente, const std::string& strNomeCliente, int32_t lngFormaPagamentoAnterior,
    int32_t lngFormaPagamentoAtual) {
    return Construtor("ObterColecaoInformacoesAlteracaoFormaPagamento",
                      {{Tipo::CodigoCliente, Inteiro(lngCodigoCliente)},
                       {Tipo::NomeCliente, strNomeCliente},
                       {Tipo::CodigoFormaPagamento, Inteiro(lngFormaPagamentoAnterior)},
                       {Tipo::CodigoFormaPagamentoAnterior, Inteiro(lngFormaPagamentoAtual)}});
}

// Code and name are both stored, so the text needs no lookup and shows the seller's name as it was
// at the time of the request.
Colecao cCtrlInformacoesLiberacaoSenha::ObterColecaoInformacoesAlteracaoVendedor(int32_t lngCodigoCliente,
                                                                                 const std::string& strNomeCliente,
                                                                                 int32_t lngCodigoVendedor,
                                                                                 const std::string& strNomeVendedor) {
    return Construtor("ObterColecaoInformacoesAlteracaoVendedor",
                      {{Tipo::CodigoCliente, Inteiro(lngCodigoCliente)},
                       {Tipo::NomeCliente, strNomeCliente},
                       {Tipo::CodigoVendedor, Inteiro(lngCodigoVendedor)},
                       {Tipo::NomeVendedor, strNomeVendedor}});
}

// The product code stays text from end to end, without numeric conversion, so leading zeros
// survive.
Colecao cCtrlInformacoesLiberacaoSenha::ObterColecaoInformacoesPrecoUnitarioInferior(
    int32_t lngCodigoCliente, const std::string& strNomeCliente, const std::string& strCodigoProduto,
    double dblValorUnitario) {
    return Construtor("ObterColecaoInformacoesPrecoUnitarioInferior",
                      {{Tipo::CodigoCliente, Inteiro(lngCodigoCliente)},
                       {Tipo::NomeCliente, strNomeCliente},
                       {Tipo::CodigoProduto, strCodigoProduto},
                       {Tipo::ValorUnitario, Decimal(dblValorUnitario)}});
}

// The value stored under ValorTotal is the one the text labels "Valor Atraso".
Colecao cCtrlInformacoesLiberacaoSenha::ObterColecaoInformacoesClienteAtrasoCarteira(int32_t lngCodigoCliente,
                                                                                     const std::string& strNomeCliente,
                                                                                     double dblValorTotal,
                                                                                     double dblSaldo, double dblJuros) {
    return Construtor("ObterColecaoInformacoesClienteAtrasoCarteira",
                      {{Tipo::CodigoCliente, Inteiro(lngCodigoCliente)},
                       {Tipo::NomeCliente, strNomeCliente},
                       {Tipo::ValorTotal, Decimal(dblValorTotal)},
                       {Tipo::ValorSaldo, Decimal(dblSaldo)},
                       {Tipo::ValorJuros, Decimal(dblJuros)}});
}

Colecao cCtrlInformacoesLiberacaoSenha::ObterColecaoInformacoesClienteRestricao(int32_t lngCodigoCliente,
                                                                                const std::string& strNomeCliente,
                                                                                const std::string& strObservacao) {
    return Construtor("ObterColecaoInformacoesClienteRestricao",
                      {{Tipo::CodigoCliente, Inteiro(lngCodigoCliente)},
                       {Tipo::NomeCliente, strNomeCliente},
                       {Tipo::ObservacaoRestricao, strObservacao}});
}

// Same items as for a sale type that is not permitted, less the document type.
Colecao cCtrlInformacoesLiberacaoSenha::ObterColecaoInformacoesVendaAtacadoConsumidor(
    int32_t lngCodigoCliente, const std::string& strNomeCliente, int32_t lngCodigoFormaPagamento,
    const std::string& strNomeFormaPagamento) {
    return Construtor("ObterColecaoInformacoesVendaAtacadoConsumidor",
                      {{Tipo::CodigoCliente, Inteiro(lngCodigoCliente)},
                       {Tipo::NomeCliente, strNomeCliente},
                       {Tipo::CodigoFormaPagamento, Inteiro(lngCodigoFormaPagamento)},
                       {Tipo::NomeFormaPagamento, strNomeFormaPagamento}});
}

// Carries no client items, so its text method must not call Gravadas::Cliente, which would raise
// an error for the missing kinds.
Colecao cCtrlInformacoesLiberacaoSenha::ObterColecaoInformacoesEstoqueNegativo(const std::string& strCodigoProduto,
                                                                               double dblQuantidade,
                                                                               double dblEstoque) {
    return Construtor("ObterColecaoInformacoesEstoqueNegativo",
                      {{Tipo::CodigoProduto, strCodigoProduto},
                       {Tipo::Quantidade, Decimal(dblQuantidade)},
                       {Tipo::Estoque, Decimal(dblEstoque)}});
}

namespace {
// The frame of every text: the error trap, and an empty collection giving
// an empty text without a report.
template <class F>
std::string TextoGravado(const char* membro, const Colecao& colecao, F&& compoe) {
    // An error while composing discards the partial text: the result is the whole message or an
    // empty string.
    return ProtegeChamada(kClasse + membro, std::string(), [&] {
        // Null is tested before Count(), and both cases return before Gravadas is given a
        // dereferenced pointer.
        if (!colecao || colecao->Count() == 0) return std::string();
        // The lambda's return type is deduced, so every composer must return a std::string to
        // match the early return above.
        return compoe(Gravadas(*colecao));
    });
}
} // namespace

std::string cCtrlInformacoesLiberacaoSenha::ObterInformacoesGravadasDescontoProduto(Colecao& colInformacoes) {
    return TextoGravado("ObterInformacoesGravadasDescontoProduto", colInformacoes, [&](const Gravadas& g) {
        // The lookup has its own trap: if it fails, the product's name stays blank, whereas a
        // missing item kind ends the whole text.
        auto produto = ObterDPProduto(g.T(Tipo::CodigoProduto));
        return g.Cliente() + "Codigo Produto: " + g.T(Tipo::CodigoProduto) +
               " Nome: " + (produto ? produto->Descricao : std::string()) + CRLF +
               "Valor Unitario: " + g.F(Tipo::ValorUnitario) + " Valor Desconto: " + g.F(Tipo::Desconto) + CRLF +
               "Porcentagem de Desconto: " + Gravadas::Percentual(g.D(Tipo::Desconto), g.D(Tipo::ValorUnitario)) +
               "%";
    });
}

std::string cCtrlInformacoesLiberacaoSenha::ObterInformacoesGravadasDescontoTotal(Colecao& colInformacoes) {
    // A discount of 50 on a total of 200 ends the text with "25,00%"; a total of zero gives
    // "0,00%". No line break follows the percentage.
    return TextoGravado("ObterInformacoesGravadasDescontoTotal", colInformacoes, [&](const Gravadas& g) {
        return g.Cliente() + "Valor Total: " + g.F(Tipo::ValorTotal) + " Valor Desconto: " + g.F(Tipo::Desconto) +
               CRLF + "Porcentagem de Desconto: " +
               Gravadas::Percentual(g.D(Tipo::Desconto), g.D(Tipo::ValorTotal)) + "%";
    });
}

std::string cCtrlInformacoesLiberacaoSenha::ObterInformacoesGravadasTipoVendaNaoPermitida(Colecao& colInformacoes) {
    return TextoGravado("ObterInformacoesGravadasTipoVendaNaoPermitida", colInformacoes, [&](const Gravadas& g) {
        // The client and form lines are composed before the document lookup, so a missing item
        // among them ends the text without a wasted query. Named variables fix that order, which
        // operands of + would not.
        const std::string cliente = g.Cliente();
        const std::string forma = "Codigo Forma Pagamento: " + g.N(Tipo::CodigoFormaPagamento) +
                                  " Nome: " + g.T(Tipo::NomeFormaPagamento) + CRLF;
        // Stored as text, so it goes back through CLng to the integer code the lookup takes. An
        // unknown document type leaves the description blank.
        auto documento = ObterDPTipoDocumento(rt::CLng(rt::Variant(g.T(Tipo::TipoDocumento))));
        return cliente + forma + "Tipo Documento: " + (documento ? documento->Descricao() : std::string()) + CRLF;
    });
}

std::string cCtrlInformacoesLiberacaoSenha::ObterInformacoesGravadasLimiteDeCreditoExcedido(Colecao& colInformacoes) {
    return TextoGravado("ObterInformacoesGravadasLimiteDeCreditoExcedido", colInformacoes, [&](const Gravadas& g) {
        // Read once as numbers because each is both shown and used in the final credit. With a
        // limit of 1000, 300 pending and a note of 900, the final credit is -200, shown with its
        // sign.
        const double limite = g.D(Tipo::LimiteCredito), pendente = g.D(Tipo::Pendente), nota = g.D(Tipo::ValorTotal);
        return g.Cliente() + "Limite de Crédito: " + Gravadas::Fx(limite) + " Pendente: " + Gravadas::Fx(pendente) +
               CRLF + "Valor Nota: " + Gravadas::Fx(nota) + " Crédito Final: " +
               Gravadas::Fx(limite - pendente - nota) + CRLF;
    });
}

std::string cCtrlInformacoesLiberacaoSenha::ObterInformacoesGravadasAlteracaoFormaPagamento(Colecao& colInformacoes) {
    return TextoGravado("ObterInformacoesGravadasAlteracaoFormaPagamento", colInformacoes, [&](const Gravadas& g) {
        // Stored code to description, blank when the condition is not found; used for both forms
        // so that they behave alike.
        auto descricao = [&](Tipo k) {
            auto condicao = ObterDPFormaPagamento(rt::CLng(rt::Variant(g.T(k))));
            return condicao ? condicao->Descricao : std::string();
        };
        const std::string cliente = g.Cliente();
        // Looked up before the return statement so that the previous form is queried ahead of the
        // current one.
        const std::string anterior = descricao(Tipo::CodigoFormaPagamento);
        return cliente + "Forma de Pagamento Anterior: " + anterior + CRLF +
               "Forma de Pagamento Atual: " + descricao(Tipo::CodigoFormaPagamentoAnterior) + CRLF;
    });
}

std::string cCtrlInformacoesLiberacaoSenha::ObterInformacoesGravadasAlteracaoVendedor(Colecao& colInformacoes) {
    return TextoGravado("ObterInformacoesGravadasAlteracaoVendedor", colInformacoes, [&](const Gravadas& g) {
        // Built wholly from stored items, with no lookup.
        return g.Cliente() + "Codigo Vendedor: " + g.N(Tipo::CodigoVendedor) + " Nome: " + g.T(Tipo::NomeVendedor) +
               CRLF;
    });
}

std::string cCtrlInformacoesLiberacaoSenha::ObterInformacoesGravadasPrecoUnitarioInferior(Colecao& colInformacoes) {
    return TextoGravado("ObterInformacoesGravadasPrecoUnitarioInferior", colInformacoes, [&](const Gravadas& g) {
        // Composed first, so that missing client items end the text before the product is looked
        // up.
        const std::string cliente = g.Cliente();
        auto produto = ObterDPProduto(g.T(Tipo::CodigoProduto));
        return cliente + "Codigo Produto: " + g.T(Tipo::CodigoProduto) +
               " Nome: " + (produto ? produto->Descricao : std::string()) + CRLF +
               "Valor Unitário: " + g.F(Tipo::ValorUnitario);
    });
}

std::string cCtrlInformacoesLiberacaoSenha::ObterInformacoesGravadasClienteAtrasoCarteira(Colecao& colInformacoes) {
    return TextoGravado("ObterInformacoesGravadasClienteAtrasoCarteira", colInformacoes, [&](const Gravadas& g) {
        // Three separately stored amounts, shown as they are: no total is derived from them.
        return g.Cliente() + "Valor Atraso: " + g.F(Tipo::ValorTotal) + CRLF + "Valor Saldo: " +
               g.F(Tipo::ValorSaldo) + CRLF + "Valor Juros: " + g.F(Tipo::ValorJuros) + CRLF;
    });
}

std::string cCtrlInformacoesLiberacaoSenha::ObterInformacoesGravadasClienteRestricao(Colecao& colInformacoes) {
    return TextoGravado("ObterInformacoesGravadasClienteRestricao", colInformacoes, [&](const Gravadas& g) {
        // The observation is inserted unchanged, including any line breaks it contains.
        return g.Cliente() + "Observações: " + g.T(Tipo::ObservacaoRestricao) + CRLF;
    });
}

std::string cCtrlInformacoesLiberacaoSenha::ObterInformacoesGravadasVendaAtacadoConsumidor(Colecao& colInformacoes) {
    return TextoGravado("ObterInformacoesGravadasVendaAtacadoConsumidor", colInformacoes, [&](const Gravadas& g) {
        // Code and name both come from the stored items, so the condition mapper is not consulted
        // here.
        return g.Cliente() + "Forma Pagamento Codigo: " + g.N(Tipo::CodigoFormaPagamento) +
               " Nome: " + g.T(Tipo::NomeFormaPagamento) + CRLF;
    });
}

std::string cCtrlInformacoesLiberacaoSenha::ObterInformacoesGravadasEstoqueNegativo(Colecao& colInformacoes) {
    return TextoGravado("ObterInformacoesGravadasEstoqueNegativo", colInformacoes, [&](const Gravadas& g) {
        auto produto = ObterDPProduto(g.T(Tipo::CodigoProduto));
        // Numbers are needed for the difference in the last line: 5 in stock and 8 requested give
        // a total of -3,00. The subtraction uses the stored values, not the rounded texts.
        const double quantidade = g.D(Tipo::Quantidade), estoque = g.D(Tipo::Estoque);
        return "Codigo Produto: " + g.T(Tipo::CodigoProduto) +
               " Nome: " + (produto ? produto->Descricao : std::string()) + CRLF +
               "Quantidade: " + Gravadas::Fx(quantidade) + " Estoque: " + Gravadas::Fx(estoque) + CRLF +
               "Total: " + Gravadas::Fx(estoque - quantidade);
    });
}
