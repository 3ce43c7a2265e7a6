#pragma once
// The lookup of the titles sent to automatic billing: the searchable fields
// of its mapper and the search by field, criterion and typed value, built
// as every lookup controller builds it. The mapper comes from the movement
// creator the controller keeps.
#include <controllers/consultas/cCtrlConsultaFamilia.h>

#include <memory>

class cCrdMovimento;

class cCtrlEnvioCobrancaAut : public cCtrlConsultaFamilia {
public:
    cCtrlEnvioCobrancaAut();
    ~cCtrlEnvioCobrancaAut() override;

protected:
    void CamposDoMapeador(cCrdCadastros& criador, std::shared_ptr<cColecaoMetaDados>& campos,
                          std::vector<std::shared_ptr<cDPMetaDados>>& metaDados) override;
    bool BuscaNoMapeador(cCrdCadastros& criador, std::shared_ptr<dtoTelasConsulta>& pedido) override;

private:
    cCrdMovimento& Movimento();
    std::unique_ptr<cCrdMovimento> movimento_;
};
