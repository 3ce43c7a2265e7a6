#pragma once
// The lookup controller of consulta_lacre: the family's field list and
// condition, narrowed by the screen's four check boxes and, for a service
// order's pick, to one employee's seals; and the two seal readers (the
// seals of a service order, the authorization a seal was registered under).
//
//     cCtrlTelaConsultaLacre ctrl;
//     ctrl.PreencheComboPesquisa(campos, metaDados);
//     ctrl.obtemDadosLacre(campos, metaDados, pedido, "", 1, 0, 0, 1, false, 0);  // linked, not used
//     pedido->colecao();                                                    // the seals found

#include <controllers/consultas/cCtrlConsultaFamilia.h>

#include <rt/Collection.h>

#include <cstdint>

class cDPAutorizacaoLacre;

class cCtrlTelaConsultaLacre : public cCtrlConsultaFamilia {
public:
    cCtrlTelaConsultaLacre();

    // The box values are 1 when ticked. Used wins over not used and linked
    // over not linked when both are ticked. The request's colecao receives
    // the seals (an empty one when none); the answer is always False, the
    // screen reads only the collection.
    bool obtemDadosLacre(std::shared_ptr<cColecaoMetaDados>& colColecaoMetaDados,
                         std::vector<std::shared_ptr<cDPMetaDados>>& cDPMetaDado,
                         std::shared_ptr<dtoTelasConsulta>& dtoTelaConsulta, const std::string& strCondicao,
                         int16_t intApenasVinculados, int16_t intApenasUtilizados, int16_t intApenasNaoVinculados,
                         int16_t intApenasNaoUtilizados, bool bolPesquisaPelaOS, int32_t lngCodigoFuncionario);
    // The seals used on that service order (none when there are none).
    std::shared_ptr<rt::Collection> obtemLacresDaOS(int32_t lngNumeroOS);
    // The authorization the seal was registered under (none on error).
    std::shared_ptr<cDPAutorizacaoLacre> preencheDPAutorizacaoPeloIdentificadorDoLacre(int32_t lngIdentificadorLacre);

protected:
    void CamposDoMapeador(cCrdCadastros& criador, std::shared_ptr<cColecaoMetaDados>& campos,
                          std::vector<std::shared_ptr<cDPMetaDados>>& metaDados) override;
    bool BuscaNoMapeador(cCrdCadastros& criador, std::shared_ptr<dtoTelasConsulta>& pedido) override;
};
