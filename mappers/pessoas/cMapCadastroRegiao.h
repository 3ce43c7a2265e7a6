#pragma once
// Sales regions (cadastro_regioes) and delivery routes (cadastro_rotas):
// read, save of a collection and delete, a region or route in use by a
// client never deleted.

#include <mappers/frame/cMapeador.h>

#include <domain/interfaces/cIMapCadastroRegiao.h>
#include <domain/interfaces/cImapCadastroRotas.h>

#include <cstdint>
#include <memory>
#include <string>

class dtoCadastroRegiao;
class dtoCadastroRotas;
namespace ado {
class Recordset;
}

class cMapCadastroRegiao : public cMapeador, public cIMapCadastroRegiao {
public:
    cMapCadastroRegiao();
    // No condition (or an empty one): the region lngPKCodigo. Rows keyed
    // "1", "2", ... (a missing collection is created).
    bool ObtemDadosCadastroRegiao(int32_t lngPKCodigo, std::shared_ptr<rt::Collection>& colColecao,
                                  const std::shared_ptr<cCondicao>& strCondicao = nullptr) override;
    bool PreencheObjeto(const std::shared_ptr<ado::Recordset>& DBRecordSet, int32_t lngKey,
                        std::shared_ptr<rt::Collection>& colColecao) override;
    // Changing a region's description renames it in its clients too.
    bool Salvar(std::shared_ptr<rt::Collection>& colColecao, std::shared_ptr<dtoCadastroRegiao>& CadastroRegiao) override;
    bool ChamaExclusaoRegistro(const std::shared_ptr<dtoCadastroRegiao>& CadastroRegiao) override;
    bool Excluir(const std::shared_ptr<dtoCadastroRegiao>& CadastroRegiao) override;

private:
    bool PreencheLinha(ado::Recordset& DBRecordSet, int32_t lngKey, rt::Collection& colColecao);
    // The usage check, the deletes and the audit row, inside the caller's unit.
    bool ExcluiSemPerguntar(dtoCadastroRegiao& dto);
};

class cMapCadastroRotas : public cMapeador, public cImapCadastroRotas {
public:
    cMapCadastroRotas();
    bool ObtemDadosCadastroRotas(int32_t lngPKCodigo, std::shared_ptr<rt::Collection>& colColecao,
                                 const std::shared_ptr<cCondicao>& strCondicao = nullptr) override;
    bool PreencheObjeto(const std::shared_ptr<ado::Recordset>& DBRecordSet, int32_t lngKey,
                        std::shared_ptr<rt::Collection>& colColecao) override;
    bool Salvar(std::shared_ptr<rt::Collection>& colColecao, std::shared_ptr<dtoCadastroRotas>& CadastroRotas) override;
    bool ChamaExclusaoRegistro(const std::shared_ptr<dtoCadastroRotas>& CadastroRotas) override;
    bool Excluir(const std::shared_ptr<dtoCadastroRotas>& CadastroRotas) override;

private:
    bool PreencheLinha(ado::Recordset& DBRecordSet, int32_t lngKey, rt::Collection& colColecao);
    // The usage check, the deletes and the audit row, inside the caller's unit.
    bool ExcluiSemPerguntar(dtoCadastroRotas& dto);
};
