#pragma once
// The service-type lookup of the service-type screen: the municipal
// service list by its code or description, the row taken by Enter in the
// grid handed back in DPTipoServico.

#include <screens/registration/consultas/cTelaConsultaFiltro.h>

#include <memory>

class cCtrlTipoServico;
class cDPTipoServico;

class consulta_tipo_servico : public cTelaConsultaFiltro {
public:
    consulta_tipo_servico();
    ~consulta_tipo_servico() override;

    // Nothing when no search was made in this showing; an empty service
    // type (key 0) when one was made and no row was taken.
    std::shared_ptr<cDPTipoServico> DPTipoServico;

protected:
    std::shared_ptr<rt::Collection> Busca(const std::string& filtro, const std::string& condicao,
                                          int32_t limite) override;
    std::vector<std::string> Linha(const rt::Object& objeto) const override;
    void NovaSaida() override;
    void SemSaida() override { DPTipoServico.reset(); }
    void TomaLinha(int32_t codigo, const std::string& segunda, const std::string& descricao) override;
    void Form_Unload(int& Cancel) override;

private:
    std::unique_ptr<cCtrlTipoServico> ctrl_;
};
