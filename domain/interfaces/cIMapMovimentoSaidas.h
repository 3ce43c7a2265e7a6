#pragma once
// Contract of cMapMovimentoSaidas (Jarnel), made by
// cCrdMovimento.CrieMapMovimentoSaidas. Creatable: every member does nothing
// and answers the empty value of its result, so a caller left without the
// implementing object can still call it.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <rt/Collection.h>
#include <rt/Object.h>
#include <rt/Variant.h>

#include <domain/interfaces/RefOpcional.h>

class cColecaoMetaDados;
class cCondicao;
class cDPMetaDados;
class dtoRelPisCofins;
class dtoRelVendasComissao;
class dtoTelaAnaliseCompras;
class dtoTelaListMovSaidas;

class cIMapMovimentoSaidas : public virtual rt::Object {
public:
    virtual bool RetornaValorVendaMesAno(std::shared_ptr<dtoTelaAnaliseCompras>& dtoTela) { return false; }
    virtual bool ObtenhaMovimentoAjusteVendas(int32_t lngPKCodigo, std::shared_ptr<rt::Collection>& colColecao,
                                              RefOpcional<std::shared_ptr<cCondicao>> strCondicao = {},
                                              RefOpcional<bool> bolAjuste = {}) {
        return false;
    }
    virtual bool ObtenhaMovimentoDevolvidasVendas(int32_t lngPKCodigo, std::shared_ptr<rt::Collection>& colColecao,
                                                  RefOpcional<std::shared_ptr<cCondicao>> strCondicao = {},
                                                  RefOpcional<bool> bolAjuste = {}) {
        return false;
    }
    virtual bool ObtenhaMovimentoDenegadasVendas(int32_t lngPKCodigo, std::shared_ptr<rt::Collection>& colColecao,
                                                 RefOpcional<std::shared_ptr<cCondicao>> strCondicao = {}) {
        return false;
    }
    virtual bool ObtenhaMovimentoCanceladasVendas(int32_t lngPKCodigo, std::shared_ptr<rt::Collection>& colColecao,
                                                  RefOpcional<std::shared_ptr<cCondicao>> strCondicao = {}) {
        return false;
    }
    virtual bool ObtenhaMovimentoSaidaVendas(int32_t lngPKCodigo, std::shared_ptr<rt::Collection>& colColecao,
                                             RefOpcional<std::shared_ptr<cCondicao>> strCondicao = {}) {
        return false;
    }
    virtual std::string BuscaNotasDevolvidas(int32_t lngIDNotaDevolucao) { return {}; }
    virtual std::string BuscaNotasDevolvidasComVendedor(int32_t lngIDNotaDevolucao) { return {}; }
    virtual bool ObtenhaDadosRelatorioProtege(std::shared_ptr<rt::Collection>& colColecao,
                                              const std::shared_ptr<cCondicao>& strCondicao) {
        return false;
    }
    virtual rt::Variant ObtemDadosListagemNotasEmitidas(std::shared_ptr<dtoTelaListMovSaidas>& dtoTelaListSaidas) {
        return {};
    }
    virtual void PreencheCBORelPisCofins(std::shared_ptr<cColecaoMetaDados>& colColecaoMetaDados,
                                         std::vector<std::shared_ptr<cDPMetaDados>>& cDPMetaDado) {}
    virtual bool ObtemRelatorioPISCOFINS(std::shared_ptr<dtoRelPisCofins>& RelPisCofins) { return false; }
    virtual bool ObtemDadosRelVendaComissao(std::shared_ptr<dtoRelVendasComissao>& dtoRelVendaCom) { return false; }
    virtual bool ExisteDocumentosPendentesEmContingenciaOffLine(int32_t& lngEmpresa) { return false; }
};
