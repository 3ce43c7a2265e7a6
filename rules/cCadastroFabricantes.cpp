/*
 * Numbers, inserts and changes manufacturer rows, which are identified by store and code. Incluir
 * draws a code from ProximaSequencia, builds the statement with it and tries again with a new code
 * when the row did not go in. Writes go through lorvan::AlteraComReplicacao, and run-time errors
 * end in a message box instead of reaching the caller.
 */
#include <rules/cCadastroFabricantes.h>

#include <rules/EntidadeComum.h>
#include <rules/EstadoConexao.h>
#include <rules/cConexao.h>

#include <core/cUtlGeral.h>

#include <ado/Recordset.h>
#include <com/Registry.h>
#include <rt/Convert.h>

COM_REGISTER_CLASS(cCadastroFabricantes, "Lorvan.cCadastroFabricantes");

using namespace entidade;

namespace {

std::string Texto(std::string_view t) { return cUtlGeral().preparaTexto(t); }

// The SQLSTATE of a duplicate key: another station took the code.
bool CodigoTomado(const std::exception& e) { return std::string_view(e.what()).rfind("[23505]", 0) == 0; }

} // namespace

int32_t cCadastroFabricantes::ProximaSequencia(int32_t pEmpresa) {
    try {
        // The codes of each store are numbered apart. Descending order with a limit of one row
        // reads just the highest: 41 gives 42, and a store with no rows starts at 1.
        auto rs = lorvan::Abre(lorvan::Conexao(),
                               "SELECT codigo FROM cadastro_fabricante WHERE empresa = " + std::to_string(pEmpresa) +
                                   " ORDER BY codigo DESC",
                               1);
        const int32_t proximo = rs->Eof() ? 1 : rt::CLng((*rs)("codigo")) + 1;
        rs->Close();
        return proximo;
    } catch (const std::exception& e) {
        CaixaNumeroDescricao(e);
        return 1;
    }
}

// The unnamed second parameter is ignored: the code stored is the one drawn here, so a caller
// cannot choose it.
bool cCadastroFabricantes::Incluir(int32_t mEmpresa, int32_t, std::string_view mNomeFabricante, int32_t mCodigoCidade,
                                   std::string_view mNomeCidade, std::string_view mEstado, std::string_view mCep,
                                   std::string_view mTelefone, std::string_view mFax) {
    // The counter is a member that outlives the call, so it must restart here or a later insert
    // would have fewer attempts.
    tentativas_ = 0;
    try {
        for (;;) {
            // Drawn again on each pass, because the code of the previous pass may now belong to
            // another station; the statement has to be rebuilt with it.
            const int32_t codigo = ProximaSequencia(mEmpresa);
            const std::string sql =
                "INSERT INTO cadastro_fabricante (empresa, codigo, nome_fabricante, codigo_cidade, nome_cidade, estado, "
                "cep, telefone, fax) VALUES (" +
                std::to_string(mEmpresa) + ", " + std::to_string(codigo) + ", " + Texto(mNomeFabricante) + ", " +
                std::to_string(mCodigoCidade) + ", " + Texto(mNomeCidade) + ", " + Texto(mEstado) + ", " + Texto(mCep) +
                ", " + Texto(mTelefone) + ", " + Texto(mFax) + ")";
            try {
                if (lorvan::AlteraComReplicacao(sql, mEmpresa, false)) return true;
            } catch (const std::exception& e) {
                // Only a duplicate key is worth another attempt. Other errors, and a duplicate on
                // the last attempt, go on to the outer catch, which shows the box.
                if (!CodigoTomado(e) || tentativas_ > 4) throw;
            }
            // No row went in, or the code was taken meanwhile: a new code.
            if (tentativas_ > 4) return false;
            ++tentativas_;
        }
    } catch (const std::exception&) {
        CaixaErro("Erro na inclusão do registro", "Inclusão Cadastro Fabricantes");
        return false;
    }
}

// cEmpresa and cCodigo find the row, while mEmpresa is the store handed to AlteraComReplicacao.
// The unnamed second parameter is ignored, and neither key column is in the SET list, so the row
// keeps its store and code.
bool cCadastroFabricantes::Alterar(int32_t mEmpresa, int32_t, std::string_view mNomeFabricante, int32_t mCodigoCidade,
                                   std::string_view mNomeCidade, std::string_view mEstado, std::string_view mCep,
                                   std::string_view mTelefone, std::string_view mFax, int32_t cEmpresa,
                                   int32_t cCodigo) {
    return ProtegeComCaixa("Erro na alteração do Registro", "\n", "Altera Registro", [&] {
        return lorvan::AlteraComReplicacao("UPDATE cadastro_fabricante SET nome_fabricante = " + Texto(mNomeFabricante) +
                                               ", codigo_cidade = " + std::to_string(mCodigoCidade) +
                                               ", nome_cidade = " + Texto(mNomeCidade) + ", estado = " +
                                               Texto(mEstado) + ", cep = " + Texto(mCep) + ", telefone = " +
                                               Texto(mTelefone) + ", fax = " + Texto(mFax) +
                                               " WHERE empresa = " + std::to_string(cEmpresa) +
                                               " AND codigo = " + std::to_string(cCodigo),
                                           mEmpresa, false);
    });
}
