#pragma once
// The search fields of the inventory and stock-count item lists, over the
// aliases of their item reads (GP group, PD product, FO supplier, CF
// manufacturer); the count list adds its bar code.

#include <mappers/frame/cMapeador.h>

#include <vector>

inline std::vector<cMapeador::CampoPesquisa> CamposItensEstoque() {
    return {{"Nome Grupo", "GP.nome", "grupo", eTipodeDados::Alfanumerico},
            {"Nome Produto", "PD.descricao", "produto", eTipodeDados::Alfanumerico},
            {"Marca", "PD.marca", "produto", eTipodeDados::Alfanumerico},
            {"Nome Fornecedor", "FO.razao_social", "fornecedor", eTipodeDados::Alfanumerico},
            {"Nome Fabricante", "CF.nome_fabricante", "cadastro_fabricante", eTipodeDados::Alfanumerico},
            {"Código Grupo", "GP.codigo", "grupo", eTipodeDados::Alfanumerico},
            {"Código Produto", "PD.codigo", "produto", eTipodeDados::Alfanumerico}};
}
