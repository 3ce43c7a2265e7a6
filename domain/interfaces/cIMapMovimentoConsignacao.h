#pragma once
// Contract of cMapMovimentoConsignacao (Jarnel), made by
// cCrdCadastros.CrieMapMovimentoConsignacao. It serves the host application.
// Creatable: every member does nothing and answers the empty value of its
// result, so a caller left without the implementing object can still call it.

#include <cstdint>
#include <string>

#include <rt/Object.h>

#include <domain/interfaces/RefOpcional.h>

class cIMapMovimentoConsignacao : public virtual rt::Object {
public:
    virtual bool ValidaQuantidadeConsignacao(std::string& strCodProduto, std::string& strPedidoTransito,
                                             std::string& strQuantidade, double& dblQtdeEstoque, double& dblValor,
                                             int32_t lngEmpresa, RefOpcional<bool> BolCalculaEstoque = {},
                                             RefOpcional<uint8_t> bytTransitoOutras = {}) {
        return false;
    }
};
