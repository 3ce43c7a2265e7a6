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

#include <domain/fiscal/dtoRelPisCofins.h>
#include <domain/interfaces/RefOpcional.h>
#include <domain/relatorios/LinhasRelatorio.h>

class cColecaoMetaDados;
class cCondicao;
class cDPMetaDados;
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
    // The notes of one kind of the listing (0 sales, 1 cancelled, 2
    // returned, 3 adjustment, 4 denied) as they print; an object that only
    // makes the collections hands those.
    virtual std::shared_ptr<LinhasRelatorio> LinhasDaListagem(int32_t especie, std::shared_ptr<cCondicao>& condicao) {
        std::shared_ptr<rt::Collection> c;
        bool ajuste = especie == 3;
        switch (especie) {
        case 0: ObtenhaMovimentoSaidaVendas(0, c, condicao); break;
        case 1: ObtenhaMovimentoCanceladasVendas(0, c, condicao); break;
        case 2: ObtenhaMovimentoDevolvidasVendas(0, c, condicao, ajuste); break;
        case 3: ObtenhaMovimentoAjusteVendas(0, c, condicao, ajuste); break;
        case 4: ObtenhaMovimentoDenegadasVendas(0, c, condicao); break;
        default: break;
        }
        return std::make_shared<LinhasDaColecao>(c);
    }
    virtual std::string BuscaNotasDevolvidas(int32_t lngIDNotaDevolucao) { return {}; }
    virtual std::string BuscaNotasDevolvidasComVendedor(int32_t lngIDNotaDevolucao) { return {}; }
    virtual bool ObtenhaDadosRelatorioProtege(std::shared_ptr<rt::Collection>& colColecao,
                                              const std::shared_ptr<cCondicao>& strCondicao) {
        return false;
    }
    // The same rows as the taxpayer listings print them, or nothing when
    // they could not be read (the failure reported); an object that only
    // fills the collection hands that.
    virtual std::shared_ptr<LinhasRelatorio> LinhasRelatorioProtege(const std::shared_ptr<cCondicao>& condicao) {
        std::shared_ptr<rt::Collection> c;
        ObtenhaDadosRelatorioProtege(c, condicao);
        return std::make_shared<LinhasDaColecao>(c);
    }
    virtual rt::Variant ObtemDadosListagemNotasEmitidas(std::shared_ptr<dtoTelaListMovSaidas>& dtoTelaListSaidas) {
        return {};
    }
    virtual void PreencheCBORelPisCofins(std::shared_ptr<cColecaoMetaDados>& colColecaoMetaDados,
                                         std::vector<std::shared_ptr<cDPMetaDados>>& cDPMetaDado) {}
    virtual bool ObtemRelatorioPISCOFINS(std::shared_ptr<dtoRelPisCofins>& RelPisCofins) { return false; }
    // The same rows as the report prints them, or nothing when they could
    // not be read (the failure reported); an object that only fills the
    // collection hands that.
    virtual std::shared_ptr<LinhasRelatorio> LinhasRelatorioPISCOFINS(std::shared_ptr<dtoRelPisCofins>& RelPisCofins) {
        if (!RelPisCofins) return nullptr;
        ObtemRelatorioPISCOFINS(RelPisCofins);
        return std::make_shared<LinhasDaColecao>(RelPisCofins->colRelPisCofins());
    }
    virtual bool ObtemDadosRelVendaComissao(std::shared_ptr<dtoRelVendasComissao>& dtoRelVendaCom) { return false; }
    // The same sales (cLinhaVendaComissao), streamed in the listing's order;
    // nothing when they could not be read (the failure reported).
    virtual std::shared_ptr<LinhasRelatorio> LinhasRelVendaComissao(std::shared_ptr<dtoRelVendasComissao>& dtoRelVendaCom) {
        return nullptr;
    }
    virtual bool ExisteDocumentosPendentesEmContingenciaOffLine(int32_t& lngEmpresa) { return false; }
};
