#pragma once
// Sales regions (cadastro_regioes) and delivery routes (cadastro_rotas):
// read, save of a collection and delete, a region or route in use by a
// client never deleted.

#include <mappers/frame/cMapeador.h>

#include <cstdint>
#include <memory>
#include <string>

class dtoCadastroRegiao;
class dtoCadastroRotas;
namespace ado {
class Recordset;
}

class cMapCadastroRegiao : public cMapeador {
public:
    cMapCadastroRegiao();
    // No condition (or an empty one): the region lngPKCodigo. Rows keyed
    // "1", "2", ...
    bool ObtemDadosCadastroRegiao(int32_t lngPKCodigo, const std::shared_ptr<rt::Collection>& colColecao,
                                  const std::shared_ptr<const cCondicao>& condicao = nullptr);
    bool PreencheObjeto(ado::Recordset& DBRecordSet, int32_t lngKey, rt::Collection& colColecao);
    // Changing a region's description renames it in its clients too.
    bool Salvar(const std::shared_ptr<rt::Collection>& colColecao, const std::shared_ptr<dtoCadastroRegiao>& dto);
    bool ChamaExclusaoRegistro(const std::shared_ptr<dtoCadastroRegiao>& dto);
    bool Excluir(const std::shared_ptr<dtoCadastroRegiao>& dto);
};

class cMapCadastroRotas : public cMapeador {
public:
    cMapCadastroRotas();
    bool ObtemDadosCadastroRotas(int32_t lngPKCodigo, const std::shared_ptr<rt::Collection>& colColecao,
                                 const std::shared_ptr<const cCondicao>& condicao = nullptr);
    bool PreencheObjeto(ado::Recordset& DBRecordSet, int32_t lngKey, rt::Collection& colColecao);
    bool Salvar(const std::shared_ptr<rt::Collection>& colColecao, const std::shared_ptr<dtoCadastroRotas>& dto);
    bool ChamaExclusaoRegistro(const std::shared_ptr<dtoCadastroRotas>& dto);
    bool Excluir(const std::shared_ptr<dtoCadastroRotas>& dto);
};
