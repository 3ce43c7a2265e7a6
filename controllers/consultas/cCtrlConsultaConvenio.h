/*
 * Declares the two hooks through which PreencheComboPesquisa and AtualizaGrid of the base reach
 * this lookup's mapper; being protected, they are entered through those public calls.
 */
#pragma once
// The lookup controller of consulta_convenio (the lookup family's shape, cCtrlConsultaFamilia).

#include <controllers/consultas/cCtrlConsultaFamilia.h>

#include <string>

class cCtrlConsultaConvenio : public cCtrlConsultaFamilia {
public:
    cCtrlConsultaConvenio();

protected:
    void CamposDoMapeador(cCrdCadastros& criador, std::shared_ptr<cColecaoMetaDados>& campos,
                          std::vector<std::shared_ptr<cDPMetaDados>>& metaDados) override;
    bool BuscaNoMapeador(cCrdCadastros& criador, std::shared_ptr<dtoTelasConsulta>& pedido) override;
};
