#pragma once
// NCM codes with their IBPT tax-burden percentages (tb_ncm): create, edit
// and delete, each in its own transaction with its audit row; reads by key
// and by code; the NCM screen's lookup; the percentage of an NCM.

#include <mappers/tributacao/cMapCodigoIBPT.h>

#include <domain/interfaces/cIMapNCM.h>

#include <cstdint>
#include <memory>
#include <string>

class cMapNCM : public cMapCodigoIBPT, public cIMapNCM {
public:
    cMapNCM();

    std::shared_ptr<cDPRetorno> Excluir(std::shared_ptr<cDPNCM>& dpNCM) override;
    // CodigoRegistro: the key the database gave the new row.
    std::shared_ptr<cDPRetorno> Criar(std::shared_ptr<cDPNCM>& dpNCM) override;
    std::shared_ptr<cDPRetorno> Editar(std::shared_ptr<cDPNCM>& dpNCM) override;
    std::shared_ptr<cDPNCM> ObterRegistro(int32_t& lngCodigo) override;
    // strFiltro "NCM" or "Descrição"; the text in capitals anywhere in the
    // column; at most lngQtdeRegistros objects keyed "0", "1", ..., without
    // rates.
    std::shared_ptr<rt::Collection> ObtenhaNCM(std::string& strFiltro, std::string& strCondicao,
                                               int32_t& lngQtdeRegistros) override;
    // An empty object when there is no such NCM.
    std::shared_ptr<cDPNCM> BuscaRegistroPorNCM(std::string& strNCM) override;
    // The imported percentage for a non-zero origin, the national one for
    // origin 0; 999 for an NCM not registered. tipo is not used.
    double ObtenhaValorImposto(std::string& strNCM, int16_t& origem, std::string& tipo) override;
};
