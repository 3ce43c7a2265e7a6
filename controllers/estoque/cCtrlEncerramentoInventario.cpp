#include <controllers/estoque/cCtrlEncerramentoInventario.h>

#include <controllers/NumeroDigitado.h>
#include <controllers/comum/ChamadasControlador.h>
#include <controllers/comum/OrigemControlador.h>
#include <core/ProtegeChamada.h>
#include <core/cColecaoMetaDados.h>
#include <core/cErros.h>
#include <creators/cCrdMovimento.h>
#include <domain/contabil/cDPFechamentoEstoqueContabil.h>
#include <domain/estoque/cDPConsertaEstoque.h>
#include <domain/estoque/cDPInventario.h>
#include <domain/estoque/cDPItemInventario.h>
#include <domain/estoque/dtoTelaEncInventario.h>
#include <domain/estoque/dtoTelaProcessamentoEstoque.h>
#include <domain/interfaces/cIMapEstoque.h>
#include <domain/interfaces/cIMapInventario.h>
#include <domain/interfaces/cIMapItemInventario.h>
#include <domain/resultados/dtoTelasConsulta.h>

#include <com/Registry.h>
#include <dlg/Dialogs.h>
#include <rt/Error.h>
#include <rt/Format.h>
#include <rt/Strings.h>

COM_REGISTER_CLASS(cCtrlEncerramentoInventario, "Mirtox.cCtrlEncerramentoInventario");

namespace {

constexpr const char* kJaFechado = "Inventário já fechado não disponível para alteração";

bool Recusa(std::string_view texto) {
    cErros().Alerta(texto, 0);
    return false;
}

dtoTelaEncInventario& Tela(const std::shared_ptr<dtoTelaEncInventario>& tela) {
    if (!tela) rt::Raise(rt::errnum::ObjectNotSet);
    return *tela;
}

bool MesmoMes(rt::Date a, rt::Date b) { return rt::Year(a) == rt::Year(b) && rt::Month(a) == rt::Month(b); }

} // namespace

cCtrlEncerramentoInventario::cCtrlEncerramentoInventario() {
    ProtegeChamada(Origem("Class_Initialize"), [&] {
        cCrdMovimento criador;
        estoque_ = criador.CrieMapEstoque();
        inventario_ = criador.CrieMapInventario();
    });
}

cCtrlEncerramentoInventario::~cCtrlEncerramentoInventario() = default;

bool cCtrlEncerramentoInventario::Salvar(const std::shared_ptr<dtoTelaEncInventario>& dtoTelaEncInv) {
    return ProtegeChamada(Origem("Salvar"), false, [&] {
        if (!ValidaCampos(dtoTelaEncInv)) return false;
        if (cErros().Confirma("Confirma alteração do inventário?") != dlg::vbYes) return false;
        auto& tela = Tela(dtoTelaEncInv);
        bool alterar = tela.Alterar;
        if (!inventario_ || !inventario_->SalvarInventario(tela.DPInventario(), alterar)) return false;
        cErros().Alerta("Inventário salvo com sucesso!", 0);
        return true;
    });
}

bool cCtrlEncerramentoInventario::GerarInventario(const std::shared_ptr<dtoTelaEncInventario>& dtoTelaEncInv) {
    return ProtegeChamada(Origem("GerarInventario"), false, [&] {
        if (!ValidaCampos(dtoTelaEncInv) || !ValidaEncerramento(dtoTelaEncInv)) return false;
        auto& tela = Tela(dtoTelaEncInv);
        auto inventario = tela.DPInventario();
        const rt::Date data = inventario->DataInventario;
        if (cErros().Confirma("Deseja Gerar o Inventário do período " + rt::Format(rt::Variant(data), "mm/yyyy") +
                              "?") != dlg::vbYes)
            return false;

        auto pedido = std::make_shared<dtoTelaProcessamentoEstoque>();
        pedido->DataInicial = rt::Format(rt::Variant(data), "dd/mm/yyyy");
        pedido->DataFinal = rt::Format(
            rt::Variant(rt::DateSerial(rt::Year(data), rt::Month(data), rt::DaysInMonth(rt::Year(data), rt::Month(data)))),
            "dd/mm/yyyy");
        pedido->Empresa = inventario->DPEmpresa()->Codigo;
        pedido->ProcPeloInventario = true;
        pedido->LerEntidadeOrcamento = false;
        pedido->TelaInvetario = true;
        pedido->DPInventario(inventario);

        // A new mapper per generation: the progress timer reads this one.
        estoque_ = cCrdMovimento().CrieMapEstoque();
        if (!estoque_ || !estoque_->ProcessaEstoqueNormal(pedido)) return false;
        bool alterar = tela.Alterar;
        auto gerado = pedido->DPInventario();
        if (!inventario_ || !inventario_->SalvarInventario(gerado, alterar)) return false;

        if (!VerificarUtilizacaoContabil() &&
            cErros().Confirma("Inventário gerado com sucesso!\r\nDeseja já efetuar o fechamento do inventário?") ==
                dlg::vbYes) {
            gerado->Situacao = eTipoSituacaoFechInventario::Fechado;
            auto pedidoFechamento = dtoTelaEncInv;
            ReabrirFecharInventario(pedidoFechamento);
        }
        return true;
    });
}

void cCtrlEncerramentoInventario::PreencheComboPesquisa(std::shared_ptr<cColecaoMetaDados>& colColecaoMetaDados,
                                                        std::vector<std::shared_ptr<cDPMetaDados>>& cDPMetaDado) {
    ProtegeChamada(Origem("PreencheComboPesquisa"), [&] {
        if (!colColecaoMetaDados) colColecaoMetaDados = std::make_shared<cColecaoMetaDados>();
        if (inventario_) inventario_->PreencheComboPesquisaInventario(colColecaoMetaDados, cDPMetaDado);
    });
}

bool cCtrlEncerramentoInventario::AtualizaGrid(std::shared_ptr<cColecaoMetaDados>& colColecaoMetaDados,
                                               std::vector<std::shared_ptr<cDPMetaDados>>&,
                                               std::shared_ptr<dtoTelasConsulta>& dtoTelaConsulta,
                                               std::shared_ptr<cDPInventario>& DPInventario,
                                               const std::string& strCondicao) {
    return ProtegeChamada(Origem("AtualizaGrid"), false, [&] {
        if (!dtoTelaConsulta) rt::Raise(rt::errnum::ObjectNotSet);
        dtoTelaConsulta->Condicao = chamadas_controlador::CondicaoDaEscolha(
            colColecaoMetaDados, dtoTelaConsulta->IndexCampo, dtoTelaConsulta->Criterio, strCondicao);
        auto itens = cCrdMovimento().CrieMapItemInventario();
        return itens && itens->ObtemDadosItemInventario(dtoTelaConsulta, DPInventario);
    });
}

bool cCtrlEncerramentoInventario::ObtemCabecalhoInventario(std::shared_ptr<cDPInventario>& DPInventario) {
    return ProtegeChamada(Origem("ObtemCabecalhoInventario"), false, [&] {
        if (!DPInventario) rt::Raise(rt::errnum::ObjectNotSet);
        const bool leu = inventario_ && inventario_->ObtemDadosInventario(DPInventario);
        if (DPInventario && DPInventario->Identificador == 0)
            cErros().Alerta("Inventário não localizado para este período!", 0);
        return leu;
    });
}

rt::Date cCtrlEncerramentoInventario::RetornaMesAnoUltimoInventarioFechado(int32_t lngEmpresa,
                                                                           eTipoSituacaoFechInventario& eStatus) {
    return ProtegeChamada(Origem("RetornaMesAnoUltimoInventarioFechado"), rt::Date(), [&] {
        if (static_cast<int32_t>(eStatus) == 0) eStatus = eTipoSituacaoFechInventario::Fechado;
        return inventario_ ? inventario_->RetornaMesAnoUltimoInventarioFechado(lngEmpresa, eStatus) : rt::Date();
    });
}

bool cCtrlEncerramentoInventario::ReabrirFecharInventario(std::shared_ptr<dtoTelaEncInventario>& dtoTelaInv) {
    return ProtegeChamada(Origem("ReabrirFecharInventario"), false, [&] {
        auto inventario = Tela(dtoTelaInv).DPInventario();
        if (!inventario_ || !inventario_->FecharReabrirInventario(inventario)) return false;
        cErros().Alerta(inventario->Situacao == eTipoSituacaoFechInventario::Fechado ? "Inventário fechado com sucesso!"
                                                                                     : "Inventário reaberto com sucesso!",
                        0);
        return true;
    });
}

bool cCtrlEncerramentoInventario::Excluir(std::shared_ptr<cDPInventario>& DPInventario) {
    return ProtegeChamada(Origem("Excluir"), false, [&] {
        if (!inventario_ || !inventario_->ExcluirInventario(DPInventario)) return false;
        DPInventario.reset();
        return true;
    });
}

void cCtrlEncerramentoInventario::RetornaDadosProgressBar(int32_t& lngTotalRegistro, int32_t& lngRegistro,
                                                          std::string& strDescBarra) {
    if (estoque_) estoque_->RetornaDadosProgressBar(lngTotalRegistro, lngRegistro, strDescBarra);
}

bool cCtrlEncerramentoInventario::LancaQuantidadeObjeto(std::shared_ptr<dtoTelaEncInventario>& dtoTelaEncInv,
                                                        const std::string& strCodProduto,
                                                        const std::string& strQuantidade, const std::string& strCusto,
                                                        const std::string& strCustoMedio,
                                                        const std::shared_ptr<cDPParametrosSistema>&) {
    return ProtegeChamada(Origem("LancaQuantidadeObjeto"), false, [&] {
        auto& tela = Tela(dtoTelaEncInv);
        auto inventario = tela.DPInventario();
        if (inventario->Situacao == eTipoSituacaoFechInventario::Fechado) return Recusa(kJaFechado);
        auto item = inventario->ItemInventario()->ItemAs<cDPItemInventario>(
            rt::Variant(std::to_string(inventario->Identificador) + strCodProduto));
        if (!item) rt::Raise(rt::errnum::ObjectNotSet);

        auto correcao = std::make_shared<cDPConsertaEstoque>();
        correcao->DPProduto()->Codigo = item->DPProduto()->Codigo;
        correcao->QuantidadeAnterior = item->Quantidade;
        if (!rt::Trim(strQuantidade).empty()) {
            if (!tela.LiberaAltMovContabil)
                return Recusa("Lançamento não Disponível para alteração!\r Sujeito a Fiscalização e Multa do Sintegra");
            // Every typed number is read before anything changes: a bad
            // cost leaves the item and the corrections as they were.
            const auto lida = numero_digitado::Le(strQuantidade, numero_digitado::Quantidade("Quantidade"));
            const auto lidoCusto = numero_digitado::Le(strCusto, numero_digitado::Valor("Custo").Opcional());
            const auto lidoMedio = numero_digitado::Le(strCustoMedio, numero_digitado::Valor("Custo Médio").Opcional());
            for (const auto* l : {&lida, &lidoCusto, &lidoMedio})
                if (!l->Aceita()) return Recusa(l->recusa);
            const rt::Currency contada = lida.valor->ToCurrency();
            const bool temCusto = lidoCusto.valor.has_value();
            const bool temMedio = lidoMedio.valor.has_value();
            const rt::Currency custo = temCusto ? lidoCusto.valor->ToCurrency() : rt::Currency();
            const rt::Currency medio = temMedio ? lidoMedio.valor->ToCurrency() : rt::Currency();
            correcao->QuantidadeAlterada = contada - item->Quantidade;
            correcao->DPProduto()->DPEstoque()->Quantidade = contada;
            if (temCusto) item->PrecoCusto = custo;
            if (temMedio) item->PrecoCustoMedio = medio;
        }
        inventario->AdicioneItemConsertaEstoque(correcao);
        return true;
    });
}

bool cCtrlEncerramentoInventario::VerificaInventarioPosterior(
    const std::shared_ptr<dtoTelaEncInventario>& dtoTelaEncInv) {
    return ProtegeChamada(Origem("VerificaInventarioPosterior"), false, [&] {
        if (!inventario_ || !inventario_->VerificaSeExisteInventarioPosterior(dtoTelaEncInv)) return false;
        cErros().Alerta("Registro não pode ser modificado por já existir inventário posterior", 0);
        return true;
    });
}

std::shared_ptr<cDPFechamentoEstoqueContabil> cCtrlEncerramentoInventario::ObterFechamentoEstoque(
    int32_t& lngInventario, std::string& strData) {
    return ProtegeChamada(Origem("ObterFechamentoEstoque"), std::shared_ptr<cDPFechamentoEstoqueContabil>(), [&] {
        return inventario_ ? inventario_->ObterValoresFechamentoEstoque(lngInventario, strData) : nullptr;
    });
}

std::string cCtrlEncerramentoInventario::ObterCodigoProdutoFormatado(std::string& strCodigo) {
    return inventario_ ? inventario_->ObterCodigoProdutoFormatado(strCodigo) : std::string();
}

bool cCtrlEncerramentoInventario::VerificarUtilizacaoContabil() {
    return inventario_ && inventario_->VerificarUtilizacaoContabil();
}

bool cCtrlEncerramentoInventario::VerificarFechamentoContabil(int32_t& lngInventario, std::string& strData) {
    return inventario_ && inventario_->VerificarFechamentoContabil(lngInventario, strData);
}

bool cCtrlEncerramentoInventario::ValidaCampos(const std::shared_ptr<dtoTelaEncInventario>& dtoTelaEncInv) {
    return ProtegeChamada(Origem("ValidaCampos"), false, [&] {
        auto inventario = Tela(dtoTelaEncInv).DPInventario();
        if (inventario->DataInventario.IsZero()) return Recusa("Informe o Ano do encerramento do inventário.");
        if (inventario->Situacao == eTipoSituacaoFechInventario::Fechado) return Recusa(kJaFechado);
        return true;
    });
}

bool cCtrlEncerramentoInventario::ValidaEncerramento(const std::shared_ptr<dtoTelaEncInventario>& dtoTelaEncInv) {
    return ProtegeChamada(Origem("ValidaEncerramento"), false, [&] {
        const rt::Date data = Tela(dtoTelaEncInv).DPInventario()->DataInventario;
        const rt::Date hoje = rt::Today();
        if (data > hoje) return Recusa("Período de encerramento de inventário superior a data atual");
        if (!inventario_ || !inventario_->VerificaSeInventarioAnteriorEstaFechado(dtoTelaEncInv))
            return Recusa("Existe inventário anterior a este período aberto ");
        if (inventario_->VerificaEncerramento(dtoTelaEncInv))
            return Recusa("Inventário já gerado para o período informado!");
        if (MesmoMes(data, hoje)) return Recusa("Não é possível encerrar inventário no decorrer do próprio mês!");
        return true;
    });
}
