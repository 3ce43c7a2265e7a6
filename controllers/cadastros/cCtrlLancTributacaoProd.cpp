/*
 * Prepares and checks one movement item for the tax dialog, with both methods reaching their data
 * through the dto's ItemMovimento. The first fetches the tax properties of the item's company by
 * delegating to cCtrlEntradaSaida. The second reads the item without changing it and stops at the
 * first refusal.
 */
#include <controllers/cadastros/cCtrlLancTributacaoProd.h>

#include <controllers/cadastros/PassosCadastro.h>
#include <controllers/comum/OrigemControlador.h>
#include <controllers/vendas/cCtrlEntradaSaida.h>
#include <core/ProtegeChamada.h>
#include <domain/faturamento/dtoTelaLancTributacaoProd.h>
#include <domain/movimentacao/cDPItemMovimentacao.h>
#include <domain/movimentacao/cDPMovimentacao.h>
#include <domain/pedidos/cDPItemPedidoCompra.h>

#include <com/Registry.h>
#include <dlg/Dialogs.h>
#include <rt/Strings.h>

#include <string>

COM_REGISTER_CLASS(cCtrlLancTributacaoProd, "Mirtox.cCtrlLancTributacaoProd");

bool cCtrlLancTributacaoProd::PreencheColecaocomPropriedadesTributacao(
    std::shared_ptr<dtoTelaLancTributacaoProd>& dtoTelaLanc) {
    return ProtegeChamada(Origem("PreencheColecaocomPropriedadesTributacao"), false, [&] {
        // Created only when absent; a collection already there is passed on with whatever it
        // holds.
        if (!dtoTelaLanc->colGeral) dtoTelaLanc->colGeral = std::make_shared<rt::Collection>();
        // The company comes from the movement, not from a parameter, so the item must already be
        // tied to a movement that has its company.
        const int32_t empresa = dtoTelaLanc->ItemMovimento->Movimentacao()->Empresa()->Codigo;
        return cCtrlEntradaSaida().PreencheColecaocomPropriedadesTributacao(empresa, dtoTelaLanc->colGeral);
    });
}

bool cCtrlLancTributacaoProd::ValidaDadosObjeto(std::shared_ptr<dtoTelaLancTributacaoProd>& dtoTelaLancTribProd) {
    return ProtegeChamada(Origem("ValidaDadosObjeto"), false, [&] {
        const auto& item = *dtoTelaLancTribProd->ItemMovimento;
        // Any TelaOrigem other than Entrada skips the CST and CFOP checks.
        const bool entrada = item.Movimentacao()->TelaOrigem == eTipoTela::Entrada;
        auto recusa = [](const char* texto) { return passos_cadastro::Recusa(texto, dlg::vbInformation); };
        // rt::Currency() is zero, so negatives are refused too: a quantity of -1 gets the same
        // text as 0.
        if (item.Quantidade <= rt::Currency()) return recusa("Quantidade Não Pode Ser Zero");
        if (item.ValorBruto <= rt::Currency()) return recusa("Valor Bruto Não Pode Ser Zero");
        if (entrada && rt::Trim(item.CST).empty()) return recusa("CST - Código Situação Tributária Inválido!");
        if (entrada && rt::Trim(item.CFOP).empty()) return recusa("Informe o CFOP - Código Fiscal de Operação!");
        // Asked on incoming and other movements alike, and last, so it is seen only once the other
        // checks pass.
        if (item.DPItemPedidoCompra()->QuantidadeRecebida > rt::Currency())
            return recusa("Produto com quantidade já recebida - não disponível de alteração!");
        return true;
    });
}
