#pragma once
// The tax groups (tb_cadastro_tributacao), not kept per company. Raises
// one level of the shared connection for its life.

#include <mappers/frame/cMapeador.h>

#include <domain/interfaces/cIMapCadTributacao.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class cMapCadastroTributacao : public cMapeador, public cIMapCadTributacao {
public:
    cMapCadastroTributacao();

    // By the request's Codigo, else its condition (over TCT.descricao and
    // TCT.pk_codigo), active ones with bolAtivos, by name or by code.
    bool ObtemDadosCadTributacao(std::shared_ptr<dtoTelasConsulta>& dtoTelaConsulta, bool bolOrdemAlf = false,
                                 bool bolAtivos = false) override;
    bool Excluir(int16_t& intCodigo, int32_t& lngEmpresa, std::string& strNome) override;
    bool Salvar(std::shared_ptr<rt::Collection>& colColecao, bool& bolAlterar, int32_t& lngEmpresa) override;
    bool IniciaExclusao(int16_t intCodigo, int32_t lngEmpresa, const std::string& strNome) override;
    void PreencheComboPesquisa(std::shared_ptr<cColecaoMetaDados>& colColecaoMetaDados,
                               std::vector<std::shared_ptr<cDPMetaDados>>& cDPMetaDado) override;
    // True when no product names the group.
    bool validaInativarExcluir(std::shared_ptr<cDPCadastroTributacao>& DPCadastroTributacao) override;
};
