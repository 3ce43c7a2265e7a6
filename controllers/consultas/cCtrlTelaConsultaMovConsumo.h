#pragma once
// The lookup controller of the own-consumption movement search: the
// family's field list and condition over the consumption mapper, which the
// movement creator makes.
//
//     cCtrlTelaConsultaMovConsumo ctrl;
//     ctrl.PreencheComboPesquisa(campos, metaDados);      // "Identificador", "Data Emissão", "Responsável"
//     pedido->IndexCampo = 1; pedido->Criterio = 4;       // "Data Emissão", "igual a"
//     ctrl.obtemDadosMovimentoConsumo(campos, metaDados, pedido, "2024-01-05");
//     pedido->colecao();                                  // the movements of that day

#include <controllers/consultas/cCtrlConsultaFamilia.h>

class cCtrlTelaConsultaMovConsumo : public cCtrlConsultaFamiliaDe<cCrdMovimento> {
public:
    cCtrlTelaConsultaMovConsumo();

    // The request's colecao receives the movements found (an empty one when
    // none); the answer is always False, the screen reads only the collection.
    bool obtemDadosMovimentoConsumo(std::shared_ptr<cColecaoMetaDados>& colColecaoMetaDados,
                                    std::vector<std::shared_ptr<cDPMetaDados>>& cDPMetaDado,
                                    std::shared_ptr<dtoTelasConsulta>& dtoTelaConsulta, const std::string& strCondicao);

protected:
    void CamposDoMapeador(cCrdMovimento& criador, std::shared_ptr<cColecaoMetaDados>& campos,
                          std::vector<std::shared_ptr<cDPMetaDados>>& metaDados) override;
    bool BuscaNoMapeador(cCrdMovimento& criador, std::shared_ptr<dtoTelasConsulta>& pedido) override;
};
