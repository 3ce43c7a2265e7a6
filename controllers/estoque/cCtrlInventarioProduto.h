#pragma once
// The inventory listing's filters handed, unchanged and in their order, to
// the inventory report mapper, which answers the listing's items grouped by
// product kind with their totals. The last report mapper is kept.

#include <rt/Date.h>
#include <rt/Object.h>

#include <cstdint>
#include <memory>
#include <string>

class cCondicao;
class cCrdRelatorios;
class cDPEmpresas;
class cIMapRelatoriosInventarioProduto;
class dtoInventarioProduto;

class cCtrlInventarioProduto : public rt::Object {
public:
    cCtrlInventarioProduto();
    ~cCtrlInventarioProduto() override;

    // The bytes hold check-box and option values; nothing on error.
    std::shared_ptr<dtoInventarioProduto> ImprimeActive(
        std::shared_ptr<cDPEmpresas>& Empresa, uint8_t& chk_bloqueado, std::string& cdbo_aliquota,
        uint8_t& chk_por_aliquota, rt::Date& msk_data, uint8_t& chk_consumo, uint8_t& opt_numerica,
        uint8_t& opt_alfabetica, uint8_t& opt_custo, uint8_t& opt_custo_medio, uint8_t& opt_precocompra,
        uint8_t& g_sub_codigos, std::string& mesEscolhido, std::string& txt_ano, uint8_t& chk_quantidades_zeradas,
        std::shared_ptr<cCondicao>& classificacaoFiscal);

private:
    std::unique_ptr<cCrdRelatorios> criador_;
    std::shared_ptr<cIMapRelatoriosInventarioProduto> mapa_;
};
