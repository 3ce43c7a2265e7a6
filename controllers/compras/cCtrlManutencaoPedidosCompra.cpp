/*
 * Searches purchase orders, loads their items and moves an order from one status to another. The
 * four status changes differ only in the constant tables below; MudaSituacao runs them all through
 * the same steps: status check, question, password dialog, write, success message. A step that
 * refuses ends the change with false, and the order object keeps its old status. The creators and
 * the password request are made on first use and kept for later calls.
 */
#include <controllers/compras/cCtrlManutencaoPedidosCompra.h>

#include <controllers/comum/ChamadasControlador.h>
#include <controllers/comum/OrigemControlador.h>
#include <core/ProtegeChamada.h>
#include <core/cColecaoMetaDados.h>
#include <core/cCondicao.h>
#include <core/cErros.h>
#include <creators/cCrdDisplayTelas.h>
#include <creators/cCrdMovimento.h>
#include <domain/compras/dtoTelaManutencaoPedidosCompras.h>
#include <domain/empresa/cDPParametrosSistema.h>
#include <domain/empresa/dtoTelaSenha.h>
#include <domain/interfaces/cIDisplayCadastros.h>
#include <domain/interfaces/cIMapItemMovimentacao.h>
#include <domain/interfaces/cIMapPedidoCompra.h>
#include <domain/pedidos/cDPPedidoCompra.h>

#include <com/Registry.h>
#include <rt/Variant.h>

COM_REGISTER_CLASS(cCtrlManutencaoPedidosCompra, "Mirtox.cCtrlManutencaoPedidosCompra");

namespace {
// Selects which of the order's own checks MudaSituacao runs. Closing and cancelling share
// Fechamento, so a change to that check affects both.
enum class Precondicao { Aberto, Fechamento, Confirmacao };
}  // namespace

// One status change as data: what allows it, what it says and what it writes.
// A text that ends in "N." is followed by the order number.
struct cCtrlManutencaoPedidosCompra::MudancaSituacao {
    // The public method's name, passed to Origem so that an error is reported under the call the
    // screen made and not under MudaSituacao.
    const char* membro;
    Precondicao precondicao;
    const char* recusa;  // followed by the current status text
    const char* pergunta;
    // Tells whether the order number is appended to the question. It is false for closing, whose
    // text ends in its own question and has no place for a number.
    bool perguntaComNumero;
    const char* titulo;
    const char* liberacao;
    const char* historico;  // followed by the number
    // The status put on the order just before the mapper is called.
    eTipoSituacaoPedido nova;
    const char* sucesso;
};

namespace {
using Mudanca = cCtrlManutencaoPedidosCompra::MudancaSituacao;

// For order 120 the question reads "Confirma autorização do pedido de compra N.120" and the
// history text "Autorização Pedido Compras N.120".
const Mudanca kAutoriza{"AutorizaPedido",
                        Precondicao::Aberto,
                        "Não é possível efetuar a autorização do pedido com status ",
                        "Confirma autorização do pedido de compra N.",
                        true,
                        "Autoriza Pedido de Compra",
                        "Autoriza Pedido",
                        "Autorização Pedido Compras N.",
                        eTipoSituacaoPedido::Autorizado,
                        "Pedido de compra autorizado com sucesso!"};
// The one change whose check also takes the system parameters.
const Mudanca kConfirma{"ConfirmaPedido",
                        Precondicao::Confirmacao,
                        "Não é possível efetuar a confirmação do pedido com status ",
                        "Deseja efetuar a confirmação do pedido de compra N.",
                        true,
                        "Confirma Pedido de Compra",
                        "Confirma Pedido",
                        "Confirmação Pedido Compras N.",
                        eTipoSituacaoPedido::Confirmado,
                        "Pedido de compra confirmado com sucesso!"};
const Mudanca kFecha{"FechaPedido",
                     Precondicao::Fechamento,
                     "Não é possível efetuar o fechamento do pedido com status ",
                     "Os itens do pedido serão atualizados como recebidos!\rDeseja Continuar? ",
                     false,
                     "Fecha Pedido de Compra",
                     "Fecha Pedido",
                     "Fecha Pedido Compras N.",
                     eTipoSituacaoPedido::Fechado,
                     "Pedido de compra fechado com sucesso!"};
const Mudanca kCancela{"CancelaPedido",
                       Precondicao::Fechamento,
                       "Não é possível efetuar o cancelamento do pedido com status ",
                       "Confirma cancelamento do pedido de compra N.",
                       true,
                       "Cancela Pedido de Compra",
                       "Cancela Pedido",
                       "Cancelamento Pedido Compras N.",
                       eTipoSituacaoPedido::Cancelado,
                       "Pedido de compra cancelado com sucesso!"};
} // namespace

// Constructor and destructor live here because the creators are incomplete types in the header,
// and unique_ptr needs them complete to delete them.
cCtrlManutencaoPedidosCompra::cCtrlManutencaoPedidosCompra() = default;
cCtrlManutencaoPedidosCompra::~cCtrlManutencaoPedidosCompra() = default;

cCrdMovimento& cCtrlManutencaoPedidosCompra::CriadorMovimento() {
    if (!criadorMovimento_) criadorMovimento_ = std::make_unique<cCrdMovimento>();
    return *criadorMovimento_;
}

cCrdDisplayTelas& cCtrlManutencaoPedidosCompra::CriadorTelas() {
    if (!criadorTelas_) criadorTelas_ = std::make_unique<cCrdDisplayTelas>();
    return *criadorTelas_;
}

void cCtrlManutencaoPedidosCompra::PreencheComboPesquisa(std::shared_ptr<cColecaoMetaDados>& colColecaoMetaDados,
                                                         std::vector<std::shared_ptr<cDPMetaDados>>& cDPMetaDado) {
    ProtegeChamada(Origem("PreencheComboPesquisa"), [&] {
        if (!colColecaoMetaDados) colColecaoMetaDados = std::make_shared<cColecaoMetaDados>();
        if (auto mapa = CriadorMovimento().CrieMapPedidoCompra())
            mapa->PreencheComboPesquisaPadrao(colColecaoMetaDados, cDPMetaDado);
    });
}

bool cCtrlManutencaoPedidosCompra::PesquisaPedidos(std::shared_ptr<cColecaoMetaDados>& colColecaoMetaDados,
                                                   std::vector<std::shared_ptr<cDPMetaDados>>&,
                                                   std::shared_ptr<dtoTelaManutencaoPedidosCompras>& dtoTela,
                                                   const std::string& strCondicao) {
    return ProtegeChamada(Origem("PesquisaPedidos"), false, [&] {
        if (!dtoTela) rt::Raise(rt::errnum::ObjectNotSet);
        // The condition has to be in the request before the mapper is called, since the request is
        // all the mapper receives.
        dtoTela->Condicao = chamadas_controlador::CondicaoDaEscolha(colColecaoMetaDados, dtoTela->IndexCampo,
                                                                    dtoTela->Criterio, strCondicao);
        auto mapa = CriadorMovimento().CrieMapPedidoCompra();
        return mapa && mapa->MontaConsultaTelaManutencao(dtoTela);
    });
}

rt::Variant cCtrlManutencaoPedidosCompra::CarregaItemMovimentacao(std::shared_ptr<cDPMovimentacao>& DPMovimentacao) {
    // An error is trapped here and the method still returns Empty, so the caller cannot tell from
    // the result whether the items were loaded.
    ProtegeChamada(Origem("CarregaItemMovimentacao"), [&] {
        if (auto mapa = CriadorMovimento().CrieMapItemMovimentacao()) mapa->ObtemItensMovimentacao(DPMovimentacao);
    });
    return rt::Variant();
}

bool cCtrlManutencaoPedidosCompra::FechaPedido(std::shared_ptr<cDPPedidoCompra>& DPPedidoCompra) {
    // The null stands for the system parameters, which only the Confirmacao check reads.
    return MudaSituacao(kFecha, DPPedidoCompra, nullptr);
}

bool cCtrlManutencaoPedidosCompra::CancelaPedido(std::shared_ptr<cDPPedidoCompra>& DPPedidoCompra) {
    return MudaSituacao(kCancela, DPPedidoCompra, nullptr);
}

bool cCtrlManutencaoPedidosCompra::AutorizaPedido(std::shared_ptr<cDPPedidoCompra>& DPPedidoCompra) {
    return MudaSituacao(kAutoriza, DPPedidoCompra, nullptr);
}

bool cCtrlManutencaoPedidosCompra::ConfirmaPedido(std::shared_ptr<cDPPedidoCompra>& DPPedidoCompra,
                                                  const std::shared_ptr<cDPParametrosSistema>& DPParamSistema) {
    return MudaSituacao(kConfirma, DPPedidoCompra, DPParamSistema);
}

// Runs one status change from its table entry. Nothing is altered in the order until the check,
// the question and the password have all passed, so the early returns need no undoing. An error
// anywhere inside also ends as false.
bool cCtrlManutencaoPedidosCompra::MudaSituacao(const MudancaSituacao& mudanca,
                                                std::shared_ptr<cDPPedidoCompra>& DPPedidoCompra,
                                                const std::shared_ptr<cDPParametrosSistema>& DPParamSistema) {
    return ProtegeChamada(Origem(mudanca.membro), false, [&] {
        if (!DPPedidoCompra) rt::Raise(rt::errnum::ObjectNotSet);
        auto& pedido = *DPPedidoCompra;
        cErros erros;
        // Starts as false, so a precondition added to the enum without a case in the switch
        // refuses the change.
        bool permitida = false;
        switch (mudanca.precondicao) {
        case Precondicao::Aberto: permitida = pedido.ValidaAlteracaoPedido(); break;
        case Precondicao::Fechamento: permitida = pedido.ValidaFechamentoPedido(); break;
        case Precondicao::Confirmacao: permitida = pedido.ValidaConfirmacaoPedido(DPParamSistema); break;
        }
        if (!permitida) {
            // The status is read before any change, so the text names the one that blocked the
            // order.
            erros.Alerta(std::string(mudanca.recusa) + pedido.RetornaDescricaoEnumSituacaoPedido(pedido.SituacaoPedido),
                         0);
            return false;
        }
        const std::string numero = std::to_string(pedido.NumeroPedido);
        std::string pergunta = mudanca.pergunta;
        if (mudanca.perguntaComNumero) pergunta += numero;
        // Only the answer 6 goes on; any other leaves the order as it is.
        if (erros.Confirma(pergunta) != 6) return false;

        // The same request object serves every change, so its four texts are all set again here;
        // otherwise the dialog would show those of the previous change.
        if (!telaSenha_) telaSenha_ = std::make_shared<dtoTelaSenha>();
        telaSenha_->Titulo = mudanca.titulo;
        telaSenha_->Liberacao = mudanca.liberacao;
        telaSenha_->Tela = "Manutenção Pedido Compras";
        telaSenha_->Historico = mudanca.historico + numero;
        auto display = CriadorTelas().CrieDisplayTelasCadastro();
        // The display receives the request with its texts already filled in. A missing display
        // counts as a refusal, so no status is written without the dialog having answered true.
        if (!display || !display->Senha(telaSenha_)) return false;

        auto mapa = CriadorMovimento().CrieMapPedidoCompra();
        if (!mapa) return false;
        // The order object tells the screen the stored status: a change the
        // mapper did not write leaves the previous one.
        const auto anterior = pedido.SituacaoPedido;
        // Set before the call because AlteraStatusPedido is given only the order and has no
        // separate argument for the new status.
        pedido.SituacaoPedido = mudanca.nova;
        bool gravou = false;
        // The old status is put back on both ways of failing: an exception, which is then passed
        // on to ProtegeChamada, and a plain false.
        try {
            gravou = mapa->AlteraStatusPedido(DPPedidoCompra);
        } catch (...) {
            pedido.SituacaoPedido = anterior;
            throw;
        }
        if (!gravou) {
            pedido.SituacaoPedido = anterior;
            return false;
        }
        // Reached only after the mapper reported the write, so the message never announces a
        // change that was undone.
        erros.Alerta(mudanca.sucesso, 0);
        return true;
    });
}
