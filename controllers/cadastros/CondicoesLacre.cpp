/*
 * Builds query conditions on seals through the factories of cColecaoMetaDados: fixed comparisons
 * with a number or a null, and existence tests on a second table. Nothing is queried here; the
 * column aliases must exist in the query that receives the condition.
 */
#include <controllers/cadastros/CondicoesLacre.h>

#include <core/cColecaoMetaDados.h>

#include <string>

namespace condicoes_lacre {
namespace {
using Op = cCondicao::Operador;
using Como = cCondicao::Comparacao;

std::shared_ptr<cCondicao> NumeroIgual(const char* coluna, int32_t valor) {
    return cColecaoMetaDados::CondicaoFixa(coluna, Op::Igual, Como::Numero, std::to_string(valor));
}
std::shared_ptr<cCondicao> Nulo(const char* coluna) {
    return cColecaoMetaDados::CondicaoFixa(coluna, Op::Nulo, Como::Texto, "");
}
}  // namespace

std::shared_ptr<cCondicao> DaAutorizacao(int32_t autorizacao) {
    return NumeroIgual("AL.pk_autorizacao", autorizacao);
}

std::shared_ptr<cCondicao> DoFuncionario(int32_t funcionario) {
    return NumeroIgual("LCF.fk_funcionario", funcionario);
}

std::shared_ptr<cCondicao> Utilizado() {
    // LC.pk_lacre ties the sub-select to the seal of the outer row. LSU is an alias of its own, so
    // this condition does not lean on the LCS join that NuncaUtilizado reads.
    return cColecaoMetaDados::CondicaoExiste("tb_lacre_servico", "LSU", {{"LSU.fk_lacre", "LC.pk_lacre"}}, nullptr);
}

std::shared_ptr<cCondicao> Vinculado() {
    return cColecaoMetaDados::CondicaoExiste("tb_lacre_funcionario", "LFV", {{"LFV.fk_lacre", "LC.pk_lacre"}}, nullptr);
}

// The service and technician rows are joined to the seal by the mapper's
// query: a seal without one has a null there.
std::shared_ptr<cCondicao> NuncaUtilizado() {
    return Nulo("LCS.fk_lacre");
}
std::shared_ptr<cCondicao> SemFuncionario() {
    return Nulo("LCF.fk_lacre");
}

}  // namespace condicoes_lacre
