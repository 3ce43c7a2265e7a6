#pragma once
// The NCM lookup of the NCM screen: NCM codes by their code or description,
// the row taken by Enter in the grid handed back in dpNCM.

#include <screens/registration/consultas/cTelaConsultaFiltro.h>

#include <memory>

class cCtrlCadastroNCM;
class cDPNCM;

class consulta_ncm : public cTelaConsultaFiltro {
public:
    consulta_ncm();
    ~consulta_ncm() override;

    // Nothing when no search was made in this showing; an empty NCM (key 0)
    // when one was made and no row was taken.
    std::shared_ptr<cDPNCM> dpNCM;

protected:
    std::shared_ptr<rt::Collection> Busca(const std::string& filtro, const std::string& condicao,
                                          int32_t limite) override;
    std::vector<std::string> Linha(const rt::Object& objeto) const override;
    void NovaSaida() override;
    void SemSaida() override { dpNCM.reset(); }
    void TomaLinha(int32_t codigo, const std::string& segunda, const std::string& descricao) override;
    void Form_Unload(int& Cancel) override;

private:
    std::unique_ptr<cCtrlCadastroNCM> ctrl_;
};
