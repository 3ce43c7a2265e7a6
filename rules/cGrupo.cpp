/*
 * Reads and writes one row of the table grupo through the codigo and Nome the object holds. The
 * Localizar methods differ only in the condition or order they hand to Le, which fills both
 * fields, so a browse step starts from the code the last read left behind. The three writes build
 * their SQL and pass it to Escreve.
 */
#include <rules/cGrupo.h>

#include <rules/EntidadeComum.h>
#include <rules/EstadoConexao.h>
#include <rules/cConexao.h>

#include <core/cUtlGeral.h>

#include <com/Registry.h>

COM_REGISTER_CLASS(cGrupo, "Lorvan.cGrupo");

using namespace entidade;

namespace {

std::string TextoGrupo(std::string_view t) {
    return cUtlGeral::TextoCitado(t);
}

} // namespace

bool cGrupo::Le(const std::string& condicao) {
    Colunas colunas{{"codigo", &codigo}, {"nome", &Nome}};
    return LeLinhaComCaixa(lorvan::Conexao, SqlSelect(colunas, "grupo", condicao), colunas, Copia::Estrita);
}

bool cGrupo::LocalizarCodigo(std::string_view pCodigo) {
    return Le(" WHERE codigo = " + TextoGrupo(pCodigo));
}

bool cGrupo::LocalizarNome(std::string_view pNome) {
    return Le(" WHERE nome = " + TextoGrupo(pNome));
}

bool cGrupo::LocalizarPrimeiro() { return Le(" ORDER BY codigo ASC"); }

// Codes compare as text: from '009' the next can be '010', but from '9' the code '10' is not
// above, since '1' sorts before '9'.
bool cGrupo::LocalizarProximo() {
    return Le(" WHERE codigo > " + TextoGrupo(codigo) + " ORDER BY codigo ASC");
}

bool cGrupo::LocalizarAnterior() {
    return Le(" WHERE codigo < " + TextoGrupo(codigo) + " ORDER BY codigo DESC");
}

bool cGrupo::LocalizarUltimo() { return Le(" WHERE codigo < '99999' ORDER BY codigo DESC"); }

bool cGrupo::Escreve(std::string statement, int32_t empresa, bool exclusao) {
    try {
        return lorvan::AlteraComReplicacao(std::move(statement), empresa, false, exclusao, true);
    } catch (const std::exception&) {
        return false;
    }
}

bool cGrupo::Incluir(int32_t Empresa) {
    return Escreve("INSERT INTO grupo ( codigo, nome ) VALUES ( " + cUtlGeral().preparaTexto(codigo) + ", " +
                       cUtlGeral().preparaTexto(Nome) + " )",
                   Empresa, false);
}

// The row is found by pCodigo while codigo is written, so a group is renumbered by passing the old
// code and holding the new one.
bool cGrupo::Alterar(std::string_view pCodigo, int32_t pEmpresa) {
    return Escreve("UPDATE grupo SET codigo = " + cUtlGeral().preparaTexto(codigo) +
                       ", nome = " + cUtlGeral().preparaTexto(Nome) + " WHERE codigo = " + TextoGrupo(pCodigo),
                   pEmpresa, false);
}

bool cGrupo::Excluir(std::string_view pCodigo, int32_t pEmpresa) {
    return Escreve("DELETE FROM grupo WHERE codigo = " + TextoGrupo(pCodigo), pEmpresa, true);
}
