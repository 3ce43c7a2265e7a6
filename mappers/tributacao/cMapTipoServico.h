#pragma once
// Service types (the municipal service-list codes) with their IBPT
// tax-burden percentages (tb_tipo_servico): the writes and reads of
// cMapNCM over their own table.

#include <mappers/tributacao/cMapCodigoIBPT.h>

#include <domain/interfaces/cIMapTipoServico.h>

#include <cstdint>
#include <memory>
#include <string>

class cMapTipoServico : public cMapCodigoIBPT, public cIMapTipoServico {
public:
    cMapTipoServico();

    std::shared_ptr<cDPRetorno> Excluir(std::shared_ptr<cDPTipoServico>& DPTipoServico) override;
    std::shared_ptr<cDPRetorno> Criar(std::shared_ptr<cDPTipoServico>& DPTipoServico) override;
    std::shared_ptr<cDPRetorno> Editar(std::shared_ptr<cDPTipoServico>& DPTipoServico) override;
    std::shared_ptr<cDPTipoServico> ObterRegistro(int32_t& lngCodigo) override;
    // strFiltro "Código" or "Descrição".
    std::shared_ptr<rt::Collection> ObtenhaCodigoListaServico(std::string& strFiltro, std::string& strCondicao,
                                                              int32_t& lngQtdeRegistros) override;
    std::shared_ptr<cDPTipoServico> BuscaRegistroPorCodigoListaServico(std::string& strCodigoListaServico) override;
};
