#pragma once
// The stock counts of a company (tb_balanco and its items, filled outside
// the system by the counting collectors): the count list and the counted
// items for the count screen and its report.

#include <mappers/frame/cMapeador.h>

#include <domain/interfaces/cIMapBalanco.h>

#include <memory>

class cMapItemBalanco;

class cMapBalanco : public cMapeador, public cIMapBalanco {
public:
    cMapBalanco();
    ~cMapBalanco() override;

    // The company's counts (Codigo > 0: that one), newest first, keyed by
    // their key; an open count has no DataFinal. True when one was found.
    bool ObtemBalanco(std::shared_ptr<dtoTelasConsulta>& dtoTelaCons) override;
    void PreencheComboPesquisaBalanco(std::shared_ptr<cColecaoMetaDados>& colColecaoMetaDados,
                                      std::vector<std::shared_ptr<cDPMetaDados>>& cDPMetaDado) override;
    bool ObtemDadosItemBalanco(std::shared_ptr<cDPBalanco>& DPBalanco) override;
    void PreencheCBOPesqRelBalanco(std::shared_ptr<cColecaoMetaDados>& colColecaoMetaDados,
                                   std::vector<std::shared_ptr<cDPMetaDados>>& cDPMetaDado) override;
    // "Por Grupo" orders by GP.codigo, "Por Marca" by PD.marca; then the items.
    bool ConcatenaDadosRelBalanco(std::shared_ptr<dtoRelBalanco>& RelBalanco) override;
    std::shared_ptr<LinhasRelatorio> LinhasRelBalanco(std::shared_ptr<dtoRelBalanco>& RelBalanco) override;

    bool VerificaBalancoemAberto(int32_t lngEmpresa);

private:
    cMapItemBalanco& Itens();
    std::unique_ptr<cMapItemBalanco> itens_;
};
