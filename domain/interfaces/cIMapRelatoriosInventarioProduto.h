#pragma once
// Contract of cMapRelatoriosInventarioProduto (Jarnel), made by
// cCrdRelatorios.CrieMapRelatoriosInventarioProduto. Creatable: every member
// does nothing and answers the empty value of its result, so a caller left
// without the implementing object can still call it. classificacaoFiscal is
// a condition on the product's columns (PD.codificacao_fiscal, ...), none or
// empty for no restriction.

#include <cstdint>
#include <memory>
#include <string>

#include <rt/Date.h>
#include <rt/Object.h>

class cCondicao;
class cDPEmpresas;
class dtoInventarioProduto;

class cIMapRelatoriosInventarioProduto : public virtual rt::Object {
public:
    // emLinhas: the same book whose kinds' items stream as it prints (each
    // kind's linhas) and whose totals are complete once the last item was
    // read; an object that only makes the whole book hands that.
    virtual std::shared_ptr<dtoInventarioProduto> ObterRelatorioInventarioProduto(
        std::shared_ptr<cDPEmpresas>& DPEmpresa, uint8_t& chk_bloqueado, std::string& cdbo_aliquota,
        uint8_t& chk_por_aliquota, rt::Date& msk_data, uint8_t& chk_consumo, uint8_t& opt_numerica,
        uint8_t& opt_alfabetica, uint8_t& opt_custo, uint8_t& opt_custo_medio, uint8_t& opt_precocompra,
        uint8_t& g_sub_codigos, std::string& mesEscolhido, std::string& txt_ano, uint8_t& chk_quantidades_zeradas,
        std::shared_ptr<cCondicao>& classificacaoFiscal, bool emLinhas = false) {
        return nullptr;
    }
};
