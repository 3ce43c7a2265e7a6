#pragma once
// Presentation groups: a named set of products with the units they are
// presented in, and the group's reference units
// (tb_grupo_apresentacao, _produto, _unidade, _unidades_referencia). A save
// runs in one transaction; when it fails, the keys it handed out are set
// back to 0, so that a retry inserts again. No level of its own on the
// shared connection.

#include <mappers/frame/cMapeador.h>

#include <domain/interfaces/cIMapGrupoApresentacao.h>

#include <core/cColecaoMetaDados.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class cDPGrupoApresentacao;
class cDPGrupoApresentacaoItem;
class cDPGrupoApresentacaoUnidade;
class cDPRetorno;

class cMapGrupoApresentacao : public cMapeador, public cIMapGrupoApresentacao {
public:
    cMapGrupoApresentacao();

    // Header, products with their units and reference units with the
    // removals; Nothing when any of it failed (nothing of it is kept). A
    // new group needs a reference unit.
    std::shared_ptr<cDPRetorno> SalvarGrupoApresentacao(std::shared_ptr<cDPGrupoApresentacao>& DPGrupoApresentacao) override;
    std::shared_ptr<cDPRetorno> SalvarGrupoApresentacaoUnidades(std::shared_ptr<cDPGrupoApresentacaoItem>& DPGAItem) override;
    // By key, or by product (the group then holds only that product's item)
    // when strCodigoProduto is given. Nothing when there is none.
    std::shared_ptr<cDPGrupoApresentacao> ObterGrupoApresentacao(int32_t& lngIdentificador,
                                                                 std::string& strCodigoProduto) override;
    std::shared_ptr<cDPRetorno> SalvarGrupoApresentacaoItens(std::shared_ptr<cDPGrupoApresentacao>& DPGrupoApresentacao) override;
    // The reference units, then the removals of UnidadesExcluidas (through
    // the persistence core); False when a removal found no row.
    std::shared_ptr<cDPRetorno> SalvarGrupoApresentacaoUnidadesReferencia(
        std::shared_ptr<cDPGrupoApresentacao>& DPGPApresentacao) override;
    std::shared_ptr<rt::Collection> ObterProdutosGrupoApresentacao(int32_t& lngGrupoApresentacao) override;
    // strCampo "Código" (words "Igual", "Maior", "Menor") or any other for the
    // name ("Igual", "Inicia", "Termina", "Contém"); another word for the
    // field is refused (reported) and answers Nothing.
    std::shared_ptr<rt::Collection> ConsultarGruposApresentacao(std::string& strCampo, std::string& strCriterio,
                                                                std::string& strCondicao) override;

private:
    using Novos = std::vector<std::function<void()>>;  // undoes the keys handed out
    std::shared_ptr<cDPRetorno> Itens(cDPGrupoApresentacao& g, Novos& novos);
    std::shared_ptr<cDPRetorno> Unidades(cDPGrupoApresentacaoItem& item, Novos& novos);
    // A product has one place among the groups: the save takes the place it
    // already has (the key sent when it is one of them, else its first) and
    // removes any other, with its units. A code typed without Enter came
    // with key 0 and was given a second place beside the first.
    bool LugarDoProduto(cDPGrupoApresentacaoItem& item, Novos& novos);
    // Each unit has one row in its place: a unit sent without its key takes
    // the row the place already has for it, and a second row of the same
    // unit goes.
    bool LinhaDaUnidade(int32_t lugar, cDPGrupoApresentacaoUnidade& unidade, Novos& novos);
    std::shared_ptr<cDPRetorno> Referencias(cDPGrupoApresentacao& g, Novos& novos);
    // One save in a transaction of its own; a failure rolls back and sets
    // back the keys it handed out.
    std::shared_ptr<cDPRetorno> Salva(std::string_view procedimento,
                                      const std::function<std::shared_ptr<cDPRetorno>(Novos&)>& corpo);
    // The insert (next key into *id) or the update of one row.
    std::shared_ptr<cDPRetorno> GravaLinha(const char* tabela, const char* chave, int32_t& id,
                                           const std::vector<std::pair<const char*, std::string>>& colunas,
                                           const char* falhaInsercao, const char* falhaAlteracao, Novos& novos);
    std::shared_ptr<rt::Collection> UnidadesDaLinha(const std::string& sql);
    // The "chave" column of every row of the statement, in its order.
    std::vector<int32_t> Chaves(const std::string& sql);
};
