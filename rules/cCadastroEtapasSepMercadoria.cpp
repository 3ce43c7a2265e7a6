/*
 * Maps the properties of a separation stage to its table and leaves the statements and error
 * handling to the PorCodigo functions and IncluiLinha. The caller sets the properties, the key
 * included, before a write.
 */
#include <rules/cCadastroEtapasSepMercadoria.h>

#include <rules/EntidadePorCodigo.h>

#include <com/Registry.h>

COM_REGISTER_CLASS(cCadastroEtapasSepMercadoria, "Lorvan.cCadastroEtapasSepMercadoria");

using namespace entidade;

namespace {

constexpr std::string_view kTabelaCadastroEtapasSepMercadoria = "cadastro_etapas_separacao_mercadoria";

} // namespace

// The map points into this object, so it must not outlive it.
entidade::Colunas cCadastroEtapasSepMercadoria::Colunas() {
    return {{"pk_codigo", &PkCodigo}, {"descricao", &descricao}, {"sequencia", &Sequencia}};
}

bool cCadastroEtapasSepMercadoria::LocalizarCodigo(int32_t pSequencia) {
    // The argument is compared with pk_codigo, not with the sequencia column, which is left out of
    // this shorter map.
    return LocalizaPorCodigo("cCadastroEtapasSeparacaomercadoria - LocalizarCodigo", kTabelaCadastroEtapasSepMercadoria,
                             {{"pk_codigo", &PkCodigo}, {"descricao", &descricao}}, pSequencia);
}

bool cCadastroEtapasSepMercadoria::Incluir(int32_t mEmpresa) {
    return IncluiLinha("cCadastroEtapasSeparacaomercadoria - Incluir", kTabelaCadastroEtapasSepMercadoria, Colunas(),
                       mEmpresa);
}

bool cCadastroEtapasSepMercadoria::Alterar(int32_t pEmpresa, int32_t pCodigo) {
    // pCodigo picks the row and PkCodigo is written into it: with pCodigo 5 and PkCodigo 7, row 5
    // becomes row 7.
    return AlteraPorCodigo("cCadastroEtapasSeparacaomercadoria - Alterar", kTabelaCadastroEtapasSepMercadoria,
                           Colunas(), pCodigo, pEmpresa);
}

bool cCadastroEtapasSepMercadoria::Excluir(int32_t pEmpresa, int32_t pCodigo) {
    return ExcluiPorCodigo("cCadastroEtapasSeparacaomercadoria - Excluir", kTabelaCadastroEtapasSepMercadoria, pCodigo,
                           pEmpresa);
}
