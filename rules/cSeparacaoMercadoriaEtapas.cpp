/*
 * Records the stages a goods separation goes through, each row of separacao_mercadoria_etapas
 * tying a stage and a stock worker to a separation header, with start and end moments. Reading and
 * deleting use store and row number; changing a row also requires its present stage.
 * ProximaSequencia hands out the number, which the caller stores in PkCodigo before Incluir.
 */
#include <rules/cSeparacaoMercadoriaEtapas.h>

#include <rules/EntidadePorCodigo.h>
#include <rules/cConexao.h>
#include <rules/mdl_Controle.h>

#include <com/Registry.h>

COM_REGISTER_CLASS(cSeparacaoMercadoriaEtapas, "Lorvan.cSeparacaoMercadoriaEtapas");

using namespace entidade;

namespace {

constexpr std::string_view kTabelaSeparacaoMercadoriaEtapas = "separacao_mercadoria_etapas";

std::string ChaveSeparacaoMercadoriaEtapas(int32_t empresa, int32_t codigo) {
    return "pk_empresa = " + std::to_string(empresa) + " AND pk_codigo = " + std::to_string(codigo);
}

} // namespace

entidade::Colunas cSeparacaoMercadoriaEtapas::Colunas() {
    return {{"pk_codigo", &PkCodigo},
            {"pk_empresa", &PkEmpresa},
            {"fk_cadetapasseparacaomercadoria", &FkCadetapasseparacaomercadoria},
            {"fk_estoquista", &FkEstoquista},
            {"data_inicio", &DataInicio},
            {"data_termino", &DataTermino},
            {"fk_sepmercadoriacabecalho", &FkSepmercadoriacabecalho}};
}

bool cSeparacaoMercadoriaEtapas::LocalizarCodigo(int32_t pEmpresa, int32_t pSequencia) {
    return LocalizaOnde("cSeparacaoMercadoriaEtapas- LocalizarCodigo", kTabelaSeparacaoMercadoriaEtapas, Colunas(),
                        ChaveSeparacaoMercadoriaEtapas(pEmpresa, pSequencia));
}

// Both key columns come from the fields PkCodigo and PkEmpresa, so they need their values first;
// mEmpresa is handed on separately.
bool cSeparacaoMercadoriaEtapas::Incluir(int32_t& mEmpresa) {
    return IncluiLinha("cSeparacaoMercadoriaEtapas- Incluir", kTabelaSeparacaoMercadoriaEtapas, Colunas(), mEmpresa);
}

// The stage in the condition is the one the row has now, and the stage written is the field
// FkCadetapasseparacaomercadoria. With pEtapa 2 and the field at 3, the row is found under stage 2
// and moved to 3; repeating the same call then matches no row.
bool cSeparacaoMercadoriaEtapas::Alterar(int32_t pEmpresa, int16_t pEtapa, int32_t pSequencia) {
    // As with the separation header, the columns listed at the end keep just their day on a
    // change, so times of day stored by the insert are lost.
    return AlteraOnde("cSeparacaoMercadoriaEtapas- Alterar", kTabelaSeparacaoMercadoriaEtapas, Colunas(),
                      "pk_empresa = " + std::to_string(pEmpresa) + " AND fk_cadetapasseparacaomercadoria = " +
                          std::to_string(pEtapa) + " AND pk_codigo = " + std::to_string(pSequencia),
                      pEmpresa, {"data_inicio", "data_termino"});
}

bool cSeparacaoMercadoriaEtapas::Excluir(int32_t pEmpresa, int32_t pSequencia) {
    return ExcluiOnde("cSeparacaoMercadoriaEtapas- Excluir", kTabelaSeparacaoMercadoriaEtapas,
                      ChaveSeparacaoMercadoriaEtapas(pEmpresa, pSequencia), pEmpresa);
}

// The 1 is the result after a failure, so a caller cannot tell it from a drawn number by its
// value.
int32_t cSeparacaoMercadoriaEtapas::ProximaSequencia() {
    return mdl_Controle::ProtegeEntidade("cSeparacaoMercadoriaEtapas - ProximaSequencia", int32_t{1}, [] {
        return lorvan::NumeroDaSequencia("separacao_mercadoria_etapas_pk_codigo_seq");
    });
}
