/*
 * Runs the employee lookup on the person mapper, using its employee calls for fields and rows.
 * Besides the condition set by the base, the search carries the category text held in the
 * controller.
 */
#include <controllers/consultas/cCtrlConsultaFuncionario.h>

#include <creators/cCrdCadastros.h>
#include <domain/interfaces/cIMapPessoa.h>

#include <com/Registry.h>

COM_REGISTER_CLASS(cCtrlConsultaFuncionario, "Mirtox.cCtrlConsultaFuncionario");

cCtrlConsultaFuncionario::cCtrlConsultaFuncionario() : cCtrlConsultaFamilia("cCtrlConsultaFuncionario") {}

void cCtrlConsultaFuncionario::CamposDoMapeador(cCrdCadastros& criador, std::shared_ptr<cColecaoMetaDados>& campos,
                                           std::vector<std::shared_ptr<cDPMetaDados>>& metaDados) {
    if (auto mapa = criador.CrieMapPessoa()) mapa->PreencheComboPesquisaFuncionario(campos, metaDados);
}

bool cCtrlConsultaFuncionario::BuscaNoMapeador(cCrdCadastros& criador, std::shared_ptr<dtoTelasConsulta>& pedido) {
    auto mapa = criador.CrieMapPessoa();
    // strCategoria is read at this moment, so it has to be set before AtualizaGrid.
    return mapa && mapa->ObtemDadosFuncionario(pedido, strCategoria);
}
