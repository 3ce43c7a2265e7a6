#pragma once
// The fiscal movements summary's controller (a screen of the host): the
// movements that match the filters, their printout through the external
// components, and the product, client and supplier picked in the external
// lookups or typed by their codes.
#include <rt/Collection.h>
#include <rt/Object.h>

#include <cstdint>
#include <memory>
#include <string>

class cDPCliente;
class cDPConsultaMovimentacoes;
class cDPProduto;
class cDPfornecedor;

class cCtrlListagemMovimentacoes : public rt::Object {
public:
    std::shared_ptr<rt::Collection> ConsultarMovimentacoes(std::shared_ptr<cDPConsultaMovimentacoes>& cDPConsulta);
    void Imprimir(std::string& strDataInicial, std::string& strDataFinal,
                  std::shared_ptr<rt::Collection>& colMovimentacoes);
    // The chosen product's code, as the lookup gives it.
    std::string BuscarProduto();
    // The client lookup for "Cliente", the supplier lookup for any other
    // text; the chosen code, 0 when none.
    int32_t BuscarDestinatario(std::string& strTipoDestinatario);
    // Each: nothing when no record has the code.
    std::shared_ptr<cDPCliente> ObterCliente(int32_t& lngCodigo);
    std::shared_ptr<cDPfornecedor> ObterFornecedor(int32_t& lngCodigo);
    std::shared_ptr<cDPProduto> ObterProduto(std::string& strCodigo);
};
