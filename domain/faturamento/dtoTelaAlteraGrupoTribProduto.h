#pragma once
// Request of the screen that changes the tax group or NCM of many products.

#include <cstdint>
#include <memory>
#include <string>

#include <rt/Collection.h>
#include <rt/Object.h>

#include <domain/Propriedades.h>
#include <domain/produtos/cDPProduto.h>

class dtoTelaAlteraGrupoTribProduto : public rt::Object {
public:
    bool AtualizaGrupoTributacao = false;
    bool Alterar = false;
    prop::CriadoNaLeitura<cDPProduto> DPProduto;
    prop::CriadoNaLeitura<rt::Collection> colecao;
    std::string Condicao;
    bool RecebidoTEPP = false;
    uint8_t CodigoTributacao = 0;
    std::string FiltroNCM;
    bool FiltroTributacao = false;
    bool EfetuouPesquisa = false;
    bool ItemSelecionado = false;
    std::string CboGrupoTributacao;
    bool AtualizaNCM = false;
};
