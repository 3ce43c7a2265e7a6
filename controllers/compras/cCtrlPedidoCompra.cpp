/*
 * Validates, saves, deletes and loads purchase orders, and checks the payment terms and delivery
 * dates entered for them. Saving runs ValidaObjeto, asks for confirmation and then calls the
 * mapper. ValidaObjeto can itself reopen an order, so SalvarPedidoCompra remembers the status
 * beforehand and restores it if the save does not go through. Errors are trapped in each public
 * operation and become its fallback answer.
 */
#include <controllers/compras/cCtrlPedidoCompra.h>

#include <controllers/comum/OrigemControlador.h>
#include <core/ProtegeChamada.h>
#include <core/cErros.h>
#include <creators/cCrdMovimento.h>
#include <domain/interfaces/cIMapParametrosCalculo.h>
#include <domain/interfaces/cIMapPedidoCompra.h>
#include <domain/movimentacao/cDPItemMovimentacao.h>
#include <domain/movimentacao/cDPMovimentacao.h>
#include <domain/movimentacao/cDPPrazos.h>
#include <domain/pedidos/cDPPedidoCompra.h>
#include <domain/produtos/cDPProduto.h>
#include <domain/resultados/dtoTelasConsulta.h>

#include <com/Registry.h>
#include <rt/Collection.h>
#include <rt/Convert.h>
#include <rt/Date.h>
#include <rt/Variant.h>

COM_REGISTER_CLASS(cCtrlPedidoCompra, "Mirtox.cCtrlPedidoCompra");

namespace {
std::string TextoSituacao(cDPPedidoCompra& pedido) {
    return pedido.RetornaDescricaoEnumSituacaoPedido(pedido.SituacaoPedido);
}

// Meant for use inside a guarded call: the error raised for a null order becomes that call's
// fallback answer.
cDPPedidoCompra& Definido(const std::shared_ptr<cDPPedidoCompra>& pedido) {
    if (!pedido) rt::Raise(rt::errnum::ObjectNotSet);
    return *pedido;
}
}  // namespace

cCtrlPedidoCompra::cCtrlPedidoCompra() = default;
cCtrlPedidoCompra::~cCtrlPedidoCompra() = default;

cCrdMovimento& cCtrlPedidoCompra::Criador() {
    if (!criador_) criador_ = std::make_unique<cCrdMovimento>();
    return *criador_;
}

bool cCtrlPedidoCompra::SalvarPedidoCompra(const std::shared_ptr<cDPPedidoCompra>& DPPedidoCompra, bool bolAlterar) {
    // Read outside the guarded call so that it is still at hand after an error. It stays empty for
    // a null order, which keeps the restoring line below from touching a null pointer.
    std::optional<eTipoSituacaoPedido> anterior;
    if (DPPedidoCompra) anterior = DPPedidoCompra->SituacaoPedido;
    const bool gravou = ProtegeChamada(Origem("SalvarPedidoCompra"), false, [&] {
        // Validation comes before the question, so the user is not asked to confirm an order that
        // would be refused. ValidaObjeto traps its own errors, which arrive here as false.
        if (!ValidaObjeto(DPPedidoCompra)) return false;
        if (cErros().Confirma(bolAlterar ? "Confirma Alteração?" : "Confirma Inclusão?") != 6) return false;
        auto mapa = Criador().CrieMapPedidoCompra();
        return mapa && mapa->SalvarPedidoCompra(DPPedidoCompra, bolAlterar);
    });
    // The reopening of an authorized order stands only with the save.
    if (!gravou && anterior) DPPedidoCompra->SituacaoPedido = *anterior;
    return gravou;
}

bool cCtrlPedidoCompra::Excluir(const std::shared_ptr<cDPPedidoCompra>& cDPPedCompra) {
    return ProtegeChamada(Origem("Excluir"), false, [&] {
        auto& pedido = Definido(cDPPedCompra);
        cErros erros;
        // An identifier of zero means that no order has been chosen, so this is tested before the
        // status.
        if (pedido.Movimentacao()->Identificador == 0) {
            erros.Alerta("Escolha um item para exclusão!", 0);
            return false;
        }
        if (!pedido.ValidaExclusaoPedido()) {
            erros.Alerta("Pedido com status " + TextoSituacao(pedido) + " não disponível para exclusão!", 0);
            return false;
        }
        if (erros.Confirma("Confirma exclusão do registro?") != 6) return false;
        auto mapa = Criador().CrieMapPedidoCompra();
        if (!mapa || !mapa->ExcluirPedidoCompra(cDPPedCompra)) return false;
        erros.Alerta("Registro excluído com sucesso!", 0);
        return true;
    });
}

bool cCtrlPedidoCompra::IniciaBuscaDados(std::shared_ptr<cDPPedidoCompra>& DPPedidoCompra) {
    return ProtegeChamada(Origem("IniciaBuscaDados"), false, [&] {
        auto mapa = Criador().CrieMapPedidoCompra();
        // The pointer goes by reference, so what the mapper does to it is seen by the caller.
        return mapa && mapa->ObtemPedidoCompra(DPPedidoCompra);
    });
}

bool cCtrlPedidoCompra::ValidaObjeto(const std::shared_ptr<cDPPedidoCompra>& DPPedidoCompra) {
    return ProtegeChamada(Origem("ValidaObjeto"), false, [&] {
        auto& pedido = Definido(DPPedidoCompra);
        auto& mov = *pedido.Movimentacao();
        cErros erros;
        // The required fields come first and stop at the first one missing, before any question
        // that could reopen the order.
        if (mov.DataCriacao.IsZero()) {
            erros.Alerta("Data do Pedido Inválido!", 0);
            return false;
        }
        if (mov.DPFormaFaturamento()->Codigo == 0) {
            erros.Alerta("Forma de pagamento não informado!", 48);
            return false;
        }
        if (pedido.DPFornecedor()->Codigo == 0) {
            erros.Alerta("Fornecedor não informado!", 48);
            return false;
        }
        if (pedido.VerificaAutorizadoConfirmado()) {
            if (erros.Confirma("Pedido com status " + TextoSituacao(pedido) + " serão retornados para aberto\r" +
                               " Deseja Prosseguir?") == 7)
                return false;
            // Must precede ValidaAlteracaoPedido, which then judges the order as open. A later
            // refusal in this method does not undo it; SalvarPedidoCompra does.
            pedido.SituacaoPedido = eTipoSituacaoPedido::Aberto;
        }
        if (!pedido.ValidaAlteracaoPedido()) {
            erros.Alerta("Pedido com status " + TextoSituacao(pedido) + " não podem ser alterados", 0);
            return false;
        }
        // A term of zero or less means no limit and skips the question. With a term of 10 days,
        // delivery 11 days after DataSaida asks the user, while exactly 10 passes.
        const int32_t prazo = pedido.DPFornecedor()->PrazoEntrega;
        if (prazo > 0 && rt::DateDiff("d", mov.DataSaida, mov.DataEntrega) > prazo &&
            erros.Confirma("Prazo de entrega acima do informado pelo fornecedor!\rDeseja continuar?") == 7)
            return false;
        // The loop goes on after a failure, so the user sees one message for every product without
        // a unit and can correct them together.
        bool valido = true;
        for (const rt::Variant& v : *mov.ItemMovimentacao()) {
            auto item = v.AsObject<cDPItemMovimentacao>();
            if (item && item->cDPProduto()->DPUnidade()->Codigo == 0) {
                erros.Alerta("Cadastro de unidade do produto " + item->cDPProduto()->Codigo +
                                 "  não informado no cadastro de produto!",
                             0);
                valido = false;
            }
        }
        return valido;
    });
}

bool cCtrlPedidoCompra::ValidaLancPrazo(int32_t lngPrazo, const std::shared_ptr<cDPMovimentacao>& DPMovimentacao) {
    return ProtegeChamada(Origem("ValidaLancPrazo"), false, [&] {
        if (!DPMovimentacao) rt::Raise(rt::errnum::ObjectNotSet);
        for (const rt::Variant& v : *DPMovimentacao->ColecaoPrazos()) {
            auto prazo = v.AsObject<cDPPrazos>();
            // Compares the number of days exactly: with 30 already in the grid, another 30 is
            // refused and 31 is accepted. An empty collection accepts any term.
            if (prazo && prazo->Prazo == lngPrazo) {
                cErros().Alerta("Este prazo já foi lançado na grade anteriormente!", 48);
                return false;
            }
        }
        return true;
    });
}

bool cCtrlPedidoCompra::ValidaDataEntrega(const std::string& strDataEmissao, const rt::Variant& strDataEntrega) {
    // The fallback here is true, unlike the other checks: an error while reading the dates does
    // not block the entry.
    return ProtegeChamada(Origem("ValidaDataEntrega"), true, [&] {
        const rt::Variant emissao(strDataEmissao);
        // Both values must be dates before CDate converts them; a blank or unreadable one passes.
        // The same day passes too, as only an earlier delivery is refused.
        if (rt::IsDate(emissao) && rt::IsDate(strDataEntrega) && rt::CDate(strDataEntrega) < rt::CDate(emissao)) {
            cErros().Alerta("Data de entrega inferior a data de emissão!", 48);
            return false;
        }
        return true;
    });
}

void cCtrlPedidoCompra::PreencheListcomParametrosCalculo(std::shared_ptr<rt::Collection>& colColParamCalc) {
    ProtegeChamada(Origem("PreencheListcomParametrosCalculo"), [&] {
        auto mapa = Criador().CrieMapParametrosCalculo();
        auto pedido = std::make_shared<dtoTelasConsulta>();
        // The caller's collection is replaced only when the mapper reports data. Otherwise, and
        // after an error, it stays as it was passed, null included.
        if (mapa && mapa->ObtemDadosParamCalculo(pedido)) colColParamCalc = pedido->colecao();
    });
}
