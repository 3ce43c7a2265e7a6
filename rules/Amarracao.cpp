/*
 * Builds and runs the SQL that ties a title to its document kind. Two helpers turn the title's
 * state into column names, and the three operations put these into an INSERT, UPDATE or DELETE.
 * The text consists of fixed names and integers, so no value needs quoting. Each operation runs
 * inside ProtegeEntidade, with false as the answer on failure.
 */
#include <rules/Amarracao.h>

#include <rules/EstadoConexao.h>
#include <rules/cConexao.h>
#include <rules/mFuncoesDiversas.h>
#include <rules/mdl_Controle.h>

#include <string>

namespace amarracao {

namespace {

const char* ColunaTipo(Titulo t) {
    return t == Titulo::Receber || t == Titulo::Recebido ? "fk_tipo_documento_receber" : "fk_tipo_documento_pagar";
}

const char* ColunaTitulo(Titulo t) {
    switch (t) {
    case Titulo::Receber: return "fk_titulo_receber";
    case Titulo::Recebido: return "fk_titulo_recebido";
    case Titulo::Pagar: return "fk_titulo_pagar";
    case Titulo::Pago: return "fk_titulo_pago";
    }
    // Reached only by a value outside the four above. With no default case, a compiler can warn
    // when a new Titulo is left out of the switch.
    return "";
}

} // namespace

bool Persistir(Titulo titulo, int32_t empresa, int32_t numero, int32_t tipo, std::string_view origem) {
    return mdl_Controle::ProtegeEntidade(origem, false, [&] {
        return lorvan::AlteraComReplicacao(std::string(" INSERT INTO tb_tipo_documento_titulo(fk_empresa, ") +
                                               ColunaTipo(titulo) + ", " + ColunaTitulo(titulo) + ") VALUES (" +
                                               std::to_string(empresa) + "," + std::to_string(tipo) + "," +
                                               std::to_string(numero) + "); ",
                                           empresa, false);
    });
}

bool Atualizar(Titulo titulo, int32_t empresa, int32_t numero, int32_t tipo, std::string_view origem) {
    return mdl_Controle::ProtegeEntidade(origem, false, [&] {
        return lorvan::AlteraComReplicacao(std::string(" UPDATE tb_tipo_documento_titulo SET ") + ColunaTipo(titulo) +
                                               " = " + std::to_string(tipo) + " WHERE fk_empresa = " +
                                               std::to_string(empresa) + " AND " + ColunaTitulo(titulo) + " =" +
                                               std::to_string(numero) + "; ",
                                           empresa, false);
    });
}

bool Excluir(Titulo titulo, int32_t empresa, int32_t numero, int32_t tipo, Exclusao exclusao,
             std::string_view origem) {
    return mdl_Controle::ProtegeEntidade(origem, false, [&] {
        std::string sql = " DELETE FROM tb_tipo_documento_titulo WHERE fk_empresa = " + std::to_string(empresa);
        // With SemTipo the tipo argument is ignored and the row goes whatever its kind.
        if (exclusao != Exclusao::SemTipo) sql += std::string(" AND ") + ColunaTipo(titulo) + " = " + std::to_string(tipo);
        sql += std::string(" AND ") + ColunaTitulo(titulo) + " = " + std::to_string(numero) + "; ";
        // When no row was deleted there is nothing to replicate, so the function ends here: true
        // for SemTipo and ComTipo, false for ComTipoExigida.
        if (lorvan::Executa(lorvan::Conexao(), sql) < 1) return exclusao != Exclusao::ComTipoExigida;
        return mFuncoesDiversas::GravaReplicacao(sql, empresa);
    });
}

} // namespace amarracao
