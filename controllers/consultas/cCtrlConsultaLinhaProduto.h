#pragma once
// The lookup controller of consulta_linhaproduto (the lookup family's shape,
// cCtrlConsultaFamilia): a product group code, when given, keeps the search
// to the lines of that group.

#include <controllers/consultas/cCtrlConsultaFamilia.h>

#include <string>

class cCtrlConsultaLinhaProduto : public cCtrlConsultaFamilia {
public:
    cCtrlConsultaLinhaProduto();

    // The product group whose lines are listed; empty lists every line.
    std::string strCodGrupoPesq;

protected:
    void CamposDoMapeador(cCrdCadastros& criador, std::shared_ptr<cColecaoMetaDados>& campos,
                          std::vector<std::shared_ptr<cDPMetaDados>>& metaDados) override;
    bool BuscaNoMapeador(cCrdCadastros& criador, std::shared_ptr<dtoTelasConsulta>& pedido) override;
    std::shared_ptr<cCondicao> FiltroExtra() override;
};
