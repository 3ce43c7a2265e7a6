#pragma once
// The tax-group lookup controller the host uses (the lookup family's shape,
// cCtrlConsultaFamilia): every group in code order, inactive ones as the
// request asks; a failed search is shown in a box of its own, not reported.

#include <controllers/consultas/cCtrlConsultaFamilia.h>

class cCtrlConsultaCadTributacao : public cCtrlConsultaFamilia {
public:
    cCtrlConsultaCadTributacao();

protected:
    void CamposDoMapeador(cCrdCadastros& criador, std::shared_ptr<cColecaoMetaDados>& campos,
                          std::vector<std::shared_ptr<cDPMetaDados>>& metaDados) override;
    bool BuscaNoMapeador(cCrdCadastros& criador, std::shared_ptr<dtoTelasConsulta>& pedido) override;
    void RelataFalha(const std::string& origem, std::exception_ptr falha) override;
};
