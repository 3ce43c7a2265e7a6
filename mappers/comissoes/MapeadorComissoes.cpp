/*
 * Gives the commission mappers their shared database steps: picking a key, inserting with it,
 * running several saves as one unit and reading lists. The insert and the unit both work on the
 * caller's own key fields, by reference or pointer, so a key of 0 after a failure is what tells
 * the next save to insert again.
 */
#include <mappers/comissoes/MapeadorComissoes.h>

#include <mappers/frame/Campos.h>
#include <mappers/frame/ColunasSql.h>

#include <core/UnidadeConexao.h>
#include <core/cConn.h>
#include <domain/resultados/cDPRetorno.h>

#include <ado/Connection.h>
#include <ado/Recordset.h>
#include <rt/Error.h>

// On an empty table max is null, so coalesce makes the first key 1; with a highest key of 41 the
// result is 42. A failed query gives 0, which InsereComNovaChave takes as no key. Both names go
// into the SQL as they are.
int32_t MapeadorComissoes::MaiorMaisUm(std::string_view tabela, std::string_view colunaChave) {
    auto rs = Consulta(" select (coalesce(max(" + std::string(colunaChave) + "), 0)+1) as novo_id from " +
                           std::string(tabela),
                       1);
    if (!rs) return 0;
    const int32_t id = rs->Eof() ? 0 : campo::Longo(*rs, "novo_id");
    rs->Close();
    return id;
}

bool MapeadorComissoes::InsereComNovaChave(std::string_view tabela, std::string_view colunaChave, int32_t& chave,
                                           const ColunasSql& colunas, int32_t empresa,
                                           const std::function<int32_t()>& novaChave) {
    for (int tentativa = 0; tentativa < 2; ++tentativa) {
        chave = novaChave();
        if (chave <= 0) break;
        if (Gerente().InserirRecordset(tabela, std::string(colunaChave) + ", " + colunas.Colunas(),
                                       std::to_string(chave) + ", " + colunas.Valores(), empresa, false))
            return true;
        // Only a key another workstation took meanwhile is worth a second try.
        auto rs = Consulta("SELECT 1 AS existe FROM " + std::string(tabela) + " WHERE " + IgualA(colunaChave, chave), 1);
        // Say 42 was refused: if a row 42 now exists, the loop asks for a key again and may get
        // 43. If none exists, the refusal had another cause that a new key would not cure.
        const bool tomada = rs && !rs->Eof();
        if (rs) rs->Close();
        if (!tomada) break;
    }
    chave = 0;
    return false;
}

std::shared_ptr<cDPRetorno> MapeadorComissoes::SalvaEmUnidade(
    const std::function<std::shared_ptr<cDPRetorno>(Chaves&)>& corpo) {
    Chaves novas;
    std::shared_ptr<cDPRetorno> r;
    // The list holds pointers into the objects being saved, so those objects must outlive this
    // call.
    auto desfazChaves = [&] {
        for (int32_t* chave : novas) *chave = 0;
    };
    try {
        Gerente().AbrirConexao(false);
        auto holder = Gerente().Conexao();
        std::shared_ptr<ado::Connection> conexao = holder ? holder->Connection() : nullptr;
        if (!conexao) rt::Raise(rt::errnum::ObjectNotSet, "Não há conexão com o banco de dados.");
        ExecutaEmUnidade(*conexao, [&] {
            // Kept outside the lambda so that the answer, with its message, still reaches the
            // caller after the unit is undone.
            r = corpo(novas);
            return r && r->Resultado;
        });
    } catch (...) {
        desfazChaves();
        throw;
    }
    if (!r || !r->Resultado) desfazChaves();
    return r;
}

std::shared_ptr<rt::Collection> MapeadorComissoes::Lista(const std::string& sql,
                                                         const std::function<rt::ObjectPtr(ado::Recordset&)>& preenche,
                                                         int32_t limite) {
    auto rs = Consulta(sql, limite);
    if (!rs) return nullptr;
    return ColecaoPorPosicao(*rs, preenche);
}

// For a column pk, 7 gives "pk = 7" and 0 gives "pk > 0".
std::string MapeadorComissoes::ChaveOuTodas(std::string_view coluna, int32_t identificador) {
    return std::string(coluna) + (identificador > 0 ? " = " : " > ") + std::to_string(identificador);
}

std::string MapeadorComissoes::IgualA(std::string_view coluna, int64_t valor) {
    return std::string(coluna) + " = " + std::to_string(valor);
}
