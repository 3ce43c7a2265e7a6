#pragma once
// What the commission mappers share: keys taken as the highest of the table
// + 1, read without a lock (every key column is the primary key, so an
// insert refused because another workstation took that key meanwhile is
// tried once more with a new key, and a refused insert leaves the object's
// key 0, so that saving it again inserts); the save of several rows as one
// unit, whose handed-out keys go back to 0 when it fails; and the rows of a
// lookup keyed "1", "2", ...

#include <mappers/frame/cMapeador.h>

#include <rt/Collection.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class ColunasSql;
class cDPRetorno;
namespace ado {
class Recordset;
}

class MapeadorComissoes : public cMapeador {
protected:
    explicit MapeadorComissoes(std::string nomeClasse) : cMapeador(std::move(nomeClasse), Nivel::Nenhum) {}

    // Keys handed out in a save that may still fail.
    using Chaves = std::vector<int32_t*>;

    // " select (coalesce(max(chave), 0)+1) as novo_id from tabela", one row.
    int32_t MaiorMaisUm(std::string_view tabela, std::string_view colunaChave);

    // The insert of one row, its key column first: the next key (novaChave)
    // into chave, the insert, and once more with a new key when another
    // workstation took that one meanwhile; chave is 0 again when refused.
    bool InsereComNovaChave(std::string_view tabela, std::string_view colunaChave, int32_t& chave,
                            const ColunasSql& colunas, int32_t empresa,
                            const std::function<int32_t()>& novaChave);

    // corpo as one unit on the shared connection (a transaction of its own,
    // or a savepoint inside the caller's), kept when its answer is Resultado
    // true; otherwise undone, and every key it listed is 0 again.
    std::shared_ptr<cDPRetorno> SalvaEmUnidade(const std::function<std::shared_ptr<cDPRetorno>(Chaves&)>& corpo);

    // The rows of a query keyed "1", "2", ... (empty when none); nothing
    // when it failed (reported).
    std::shared_ptr<rt::Collection> Lista(const std::string& sql,
                                          const std::function<rt::ObjectPtr(ado::Recordset&)>& preenche,
                                          int32_t limite = 0);

    // "coluna = n" for n > 0, "coluna > n" otherwise (0 asks for every row).
    static std::string ChaveOuTodas(std::string_view coluna, int32_t identificador);
    static std::string IgualA(std::string_view coluna, int64_t valor);
};
