#include <controllers/estoque/cCtrlInventarioProduto.h>

#include <core/ProtegeChamada.h>
#include <creators/cCrdRelatorios.h>
#include <domain/interfaces/cIMapRelatoriosInventarioProduto.h>

#include <com/Registry.h>

COM_REGISTER_CLASS(cCtrlInventarioProduto, "Mirtox.cCtrlInventarioProduto");

cCtrlInventarioProduto::cCtrlInventarioProduto() = default;
cCtrlInventarioProduto::~cCtrlInventarioProduto() = default;

std::shared_ptr<dtoInventarioProduto> cCtrlInventarioProduto::ImprimeActive(
    std::shared_ptr<cDPEmpresas>& Empresa, uint8_t& chk_bloqueado, std::string& cdbo_aliquota,
    uint8_t& chk_por_aliquota, rt::Date& msk_data, uint8_t& chk_consumo, uint8_t& opt_numerica,
    uint8_t& opt_alfabetica, uint8_t& opt_custo, uint8_t& opt_custo_medio, uint8_t& opt_precocompra,
    uint8_t& g_sub_codigos, std::string& mesEscolhido, std::string& txt_ano, uint8_t& chk_quantidades_zeradas,
    std::shared_ptr<cCondicao>& classificacaoFiscal) {
    return ProtegeChamada("cCtrlInventarioProduto - ImprimeActive", std::shared_ptr<dtoInventarioProduto>(), [&] {
        if (!criador_) criador_ = std::make_unique<cCrdRelatorios>();
        mapa_ = criador_->CrieMapRelatoriosInventarioProduto();
        if (!mapa_) return std::shared_ptr<dtoInventarioProduto>();
        return mapa_->ObterRelatorioInventarioProduto(Empresa, chk_bloqueado, cdbo_aliquota, chk_por_aliquota,
                                                      msk_data, chk_consumo, opt_numerica, opt_alfabetica, opt_custo,
                                                      opt_custo_medio, opt_precocompra, g_sub_codigos, mesEscolhido,
                                                      txt_ano, chk_quantidades_zeradas, classificacaoFiscal);
    });
}
