#pragma once
// The lookup controller of consulta_funcionario (the lookup family's shape, cCtrlConsultaFamilia).

#include <controllers/consultas/cCtrlConsultaFamilia.h>

#include <string>

class cCtrlConsultaFuncionario : public cCtrlConsultaFamilia {
public:
    cCtrlConsultaFuncionario();

    // The employee categories to list, passed to the mapper unchanged.
    std::string strCategoria;

protected:
    void CamposDoMapeador(cCrdCadastros& criador, std::shared_ptr<cColecaoMetaDados>& campos,
                          std::vector<std::shared_ptr<cDPMetaDados>>& metaDados) override;
    bool BuscaNoMapeador(cCrdCadastros& criador, std::shared_ptr<dtoTelasConsulta>& pedido) override;
};
