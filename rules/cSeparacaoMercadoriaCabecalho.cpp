/*
 * Maintains the header row of a goods separation in separacao_mercadoria_cabecalho. Rows are found
 * by store and number together, and the number comes from ProximaSequencia, to be placed in
 * PkCodigo by the caller before Incluir. The store is kept in pkEmpresa_, whose setter checks the
 * range, and that member is what the insert and the update write.
 */
#include <rules/cSeparacaoMercadoriaCabecalho.h>

#include <rules/EntidadePorCodigo.h>
#include <rules/cConexao.h>
#include <rules/mdl_Controle.h>

#include <com/Registry.h>
#include <rt/Convert.h>

COM_REGISTER_CLASS(cSeparacaoMercadoriaCabecalho, "Lorvan.cSeparacaoMercadoriaCabecalho");

using namespace entidade;

namespace {

constexpr std::string_view kTabelaSeparacaoMercadoriaCabecalho = "separacao_mercadoria_cabecalho";

// The store column is pk_empresa here, while the separation's product lines call theirs empresa,
// so the two key builders are not interchangeable.
std::string ChaveSeparacaoMercadoriaCabecalho(int32_t empresa, int32_t codigo) {
    return "pk_empresa = " + std::to_string(empresa) + " AND pk_codigo = " + std::to_string(codigo);
}

} // namespace

// CInt checks the range before anything is assigned: 32767 is accepted, while 40000 raises the
// error and leaves the previous store in pkEmpresa_. A plain narrowing assignment would store a
// wrong number silently.
void cSeparacaoMercadoriaCabecalho::PkEmpresa(int32_t valor) { pkEmpresa_ = rt::CInt(rt::Variant(valor)); }

entidade::Colunas cSeparacaoMercadoriaCabecalho::Colunas() {
    return {{"pk_codigo", &PkCodigo},       {"pk_empresa", &pkEmpresa_},
            {"fk_cabecalhoorcamento", &FkCabecalhoorcamento}, {"data_entrada", &DataEntrada},
            {"data_finalizacao", &DataFinalizacao}, {"status", &Status}};
}

bool cSeparacaoMercadoriaCabecalho::LocalizarCodigo(int32_t pEmpresa, int32_t pSequencia) {
    return LocalizaOnde("cSeparacaoMercadoriaCabecalho - LocalizarCodigo", kTabelaSeparacaoMercadoriaCabecalho,
                        Colunas(), ChaveSeparacaoMercadoriaCabecalho(pEmpresa, pSequencia));
}

// No replacement value for pk_empresa is passed, unlike in cSeparacaoMercadoria::Incluir, so
// PkEmpresa must be set beforehand; mEmpresa does not fill it.
bool cSeparacaoMercadoriaCabecalho::Incluir(int16_t& mEmpresa) {
    return IncluiLinha("cSeparacaoMercadoriaCabecalho - Incluir", kTabelaSeparacaoMercadoriaCabecalho, Colunas(),
                       mEmpresa);
}

// The two columns named last are the ones cut to their day: a DataEntrada with the time 14:30
// loses that time on the first change, even if the change was meant for Status alone.
bool cSeparacaoMercadoriaCabecalho::Alterar(int16_t pEmpresa, int32_t pSequencia) {
    return AlteraOnde("cSeparacaoMercadoriaCabecalho - Alterar", kTabelaSeparacaoMercadoriaCabecalho, Colunas(),
                      ChaveSeparacaoMercadoriaCabecalho(pEmpresa, pSequencia), pEmpresa,
                      {"data_entrada", "data_finalizacao"});
}

bool cSeparacaoMercadoriaCabecalho::Excluir(int16_t pEmpresa, int32_t pSequencia) {
    return ExcluiOnde("cSeparacaoMercadoriaCabecalho - Excluir", kTabelaSeparacaoMercadoriaCabecalho,
                      ChaveSeparacaoMercadoriaCabecalho(pEmpresa, pSequencia), pEmpresa);
}

int32_t cSeparacaoMercadoriaCabecalho::ProximaSequencia() {
    return mdl_Controle::ProtegeEntidade("cSeparacaoMercadoriaCabecalho - ProximaSequencia", int32_t{1}, [] {
        return lorvan::NumeroDaSequencia("separacao_mercadoria_cabecalho_pk_codigo_seq");
    });
}
