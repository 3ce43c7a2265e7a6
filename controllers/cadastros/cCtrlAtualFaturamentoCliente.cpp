/*
 * Changes the billing form of a set of clients in separate steps that the caller runs in turn:
 * fill the grid, check the choices, save after a question. The three methods share one
 * dtoTelaFaturamentoCliente, which carries the search flags, the chosen client data and the
 * Alterar value between them. The controller keeps no state, and the search and the save each
 * create their own client mapper. AtualizaTabela does not call ValidaCampos, so the caller has to
 * run the checks before it.
 */
#include <controllers/cadastros/cCtrlAtualFaturamentoCliente.h>

#include <controllers/cadastros/PassosCadastro.h>
#include <controllers/comum/OrigemControlador.h>
#include <core/ProtegeChamada.h>
#include <creators/cCrdCadastros.h>
#include <domain/interfaces/cIMapCliente.h>
#include <domain/listagens/dtoTelaFaturamentoCliente.h>

#include <com/Registry.h>
#include <dlg/Dialogs.h>
#include <rt/Error.h>

#include <string>

COM_REGISTER_CLASS(cCtrlAtualFaturamentoCliente, "Mirtox.cCtrlAtualFaturamentoCliente");

bool cCtrlAtualFaturamentoCliente::AtualizaTabela(std::shared_ptr<rt::Collection>& colColecao,
                                                  std::shared_ptr<dtoTelaFaturamentoCliente>& dtoTela) {
    return ProtegeChamada(Origem("AtualizaTabela"), false, [&] {
        // The question comes before the mapper is created, so any answer but Yes returns false
        // with nothing written.
        if (cErros().Confirma("Confirma Alteração?") != dlg::vbYes) return false;
        if (!dtoTela) rt::Raise(rt::errnum::ObjectNotSet);
        auto mapa = cCrdCadastros().CrieMapCliente();
        return mapa && mapa->Salvar(colColecao, dtoTela->Alterar);
    });
}

bool cCtrlAtualFaturamentoCliente::AtualizaGrid(std::shared_ptr<dtoTelaFaturamentoCliente>& dtoTelaLancamento) {
    return ProtegeChamada(Origem("AtualizaGrid"), false, [&] {
        if (!dtoTelaLancamento) rt::Raise(rt::errnum::ObjectNotSet);
        auto mapa = cCrdCadastros().CrieMapCliente();
        return mapa && mapa->MontaConsultaFormaFaturamentoCliente(dtoTelaLancamento);
    });
}

bool cCtrlAtualFaturamentoCliente::ValidaCampos(const std::shared_ptr<dtoTelaFaturamentoCliente>& dtoTela) {
    return ProtegeChamada(Origem("ValidaCampos"), false, [&] {
        auto recusa = [](const char* texto) { return passos_cadastro::Recusa(texto, dlg::vbExclamation); };
        // The order follows the work on the screen (search, selection, new form), so the user
        // hears of the earliest step left out.
        if (!dtoTela->EfetuouPesquisa) return recusa("Efetue a pesquisa dos clientes primeiro!");
        if (!dtoTela->ItemSelecionado) return recusa("Selecione os clientes na grade!");
        const auto cliente = dtoTela->Cliente();
        // Code and name must both be filled: code 3 with an empty name is refused just as code 0
        // is.
        if (cliente->CodFormaFaturamento <= 0 || cliente->FormaFaturamento.empty())
            return recusa("Forma de faturamento inválida!");
        return true;
    });
}
