/*
 * Serves a screen that changes the tax group and NCM of chosen products: it lists the searchable
 * fields, runs the grid's query, checks the input and saves. PreencheComboPesquisa fills the
 * metadata collection and AtualizaGrid later resolves the chosen field index against it, so the
 * fields must be loaded before a search. Each body runs inside ProtegeChamada, with its origin
 * name and false as the neutral value. The product mapper is created anew for each search or save,
 * and a null one gives false.
 */
#include <controllers/cadastros/cCtrlAlteraGrupoTribProduto.h>

#include <controllers/cadastros/PassosCadastro.h>
#include <controllers/comum/ChamadasControlador.h>
#include <controllers/comum/OrigemControlador.h>
#include <core/ProtegeChamada.h>
#include <core/cColecaoMetaDados.h>
#include <creators/cCrdCadastros.h>
#include <domain/faturamento/dtoTelaAlteraGrupoTribProduto.h>
#include <domain/interfaces/cIMapProduto.h>
#include <domain/resultados/dtoTelasConsulta.h>

#include <com/Registry.h>
#include <dlg/Dialogs.h>

#include <string>

COM_REGISTER_CLASS(cCtrlAlteraGrupoTribProduto, "Mirtox.cCtrlAlteraGrupoTribProduto");

bool cCtrlAlteraGrupoTribProduto::AtualizaTabela(std::shared_ptr<rt::Collection>& colColecao,
                                                 std::shared_ptr<dtoTelaAlteraGrupoTribProduto>& dtoTela) {
    return ProtegeChamada(Origem("AtualizaTabela"), false, [&] {
        // Answering No leaves before the mapper is created, so nothing is written. The caller sees
        // the same false as for a save that failed.
        if (cErros().Confirma("Confirma Alteração?") == dlg::vbNo) return false;
        auto mapa = cCrdCadastros().CrieMapProduto();
        // The two flags from the screen tell the mapper which of the changes to apply, tax group,
        // NCM or both; dtoTela must be set, as it is read directly.
        return mapa && mapa->Salvar(colColecao, dtoTela->AtualizaGrupoTributacao, dtoTela->AtualizaNCM);
    });
}

bool cCtrlAlteraGrupoTribProduto::ValidaCampos(std::shared_ptr<dtoTelaAlteraGrupoTribProduto>& dtoTela) {
    return ProtegeChamada(Origem("ValidaCampos"), false, [&] {
        // Shows the text with the exclamation icon and yields false, so each check below ends the
        // validation at its first failure and the user sees one message at a time.
        auto recusa = [](const char* texto) { return passos_cadastro::Recusa(texto, dlg::vbExclamation); };
        // The checks follow the order of work on the screen: search, select rows, choose the
        // group. Without a search there is nothing to select, so that message has to come first.
        if (!dtoTela->EfetuouPesquisa) return recusa("Efetue a pesquisa dos produtos primeiro!");
        if (!dtoTela->ItemSelecionado) return recusa("Selecione os produtos na grade!");
        if (dtoTela->CboGrupoTributacao.empty()) return recusa("Selecione um grupo de tributação!");
        return true;
    });
}

void cCtrlAlteraGrupoTribProduto::PreencheComboPesquisa(std::shared_ptr<cColecaoMetaDados>& colColecaoMetaDados,
                                                        std::vector<std::shared_ptr<cDPMetaDados>>& cDPMetaDado) {
    ProtegeChamada(Origem("PreencheComboPesquisa"), false, [&] {
        // A collection the caller already holds is kept, and the fields are added to it; only a
        // null one is replaced, through the reference, so the caller receives the new object.
        if (!colColecaoMetaDados) colColecaoMetaDados = std::make_shared<cColecaoMetaDados>();
        struct Campo {
            const char *visao, *coluna, *tabela;
        };
        // Each row holds the label, the aliased column and its table. The PD, CB and GP prefixes
        // must match the aliases of the query that receives the condition.
        static constexpr Campo kCampos[] = {{"Descrição", "PD.descricao", "produto"},
                                            {"Codigo", "PD.codigo", "produto"},
                                            {"Código barras", "CB.codigo_barras", "codigo_barras"},
                                            {"Código grupo", "GP.codigo", "grupo"},
                                            {"Nome grupo", "GP.nome", "grupo"},
                                            {"Marca", "PD.marca", "produto"}};
        int32_t posicao = 0;
        // Positions follow the order of the table above, from 0 for "Descrição" to 5 for "Marca";
        // reordering the rows changes the index each field gets. Codes are registered as
        // alphanumeric too.
        for (const auto& c : kCampos)
            colColecaoMetaDados->Adicione(c.visao, c.coluna, c.tabela, eTipodeDados::Alfanumerico, posicao++);
        cDPMetaDado = colColecaoMetaDados->MetaDados();
        // Only gives the guarded call a value of the same type as its neutral false; the method
        // itself returns nothing.
        return true;
    });
}

bool cCtrlAlteraGrupoTribProduto::AtualizaGrid(std::shared_ptr<cColecaoMetaDados>& colColecaoMetaDados,
                                               std::vector<std::shared_ptr<cDPMetaDados>>&,
                                               std::shared_ptr<rt::Collection>&,
                                               std::shared_ptr<dtoTelasConsulta>& dtoTelaConsulta,
                                               std::shared_ptr<dtoTelaAlteraGrupoTribProduto>& dtoTela,
                                               const std::string& strCondicao) {
    // The field index and criterion come from dtoTelaConsulta and the typed text from strCondicao;
    // together with the metadata they form one condition. The two unnamed parameters play no part
    // in it.
    return ProtegeChamada(Origem("AtualizaGrid"), false, [&] {
        // The condition goes to the mapper as its own argument: the request's
        // text condition is read by nobody.
        auto condicao = chamadas_controlador::CondicaoDaEscolha(colColecaoMetaDados, dtoTelaConsulta->IndexCampo,
                                                               dtoTelaConsulta->Criterio, strCondicao);
        auto mapa = cCrdCadastros().CrieMapProduto();
        return mapa && mapa->MontaConsultaTributacaoProduto(dtoTela, condicao);
    });
}
