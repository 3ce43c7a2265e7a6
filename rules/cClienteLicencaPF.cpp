#include <rules/cClienteLicencaPF.h>

#include <rules/EntidadePorCodigo.h>

#include <com/Registry.h>

COM_REGISTER_CLASS(cClienteLicencaPF, "Lorvan.cClienteLicencaPF");

namespace {
constexpr std::string_view kTabelaClienteLicencaPF = "tb_cliente_licenca_pf";
}

entidade::Colunas cClienteLicencaPF::Colunas() {
    return {{"pk_codigo", &ClpfId}, {"fk_cliente", &ClpfClienteFk}, {"licenca_pf", &ClpfLicencaPf}, {"validade", &ClpfValidade}};
}

bool cClienteLicencaPF::LocalizarCodigo(int32_t, int32_t pSequencia) {
    return entidade::LocalizaPorCodigo(" cClienteLicencaPF - LocalizarCodigo", kTabelaClienteLicencaPF, Colunas(),
                                       pSequencia);
}

bool cClienteLicencaPF::Incluir(int32_t& mEmpresa) {
    return entidade::IncluiLinha("cClienteLicencaPF - Incluir", kTabelaClienteLicencaPF, Colunas(), mEmpresa);
}

bool cClienteLicencaPF::Alterar(int32_t pEmpresa, int32_t) {
    return entidade::AlteraPorCodigo("cClienteLicencaPF - Alterar", kTabelaClienteLicencaPF, Colunas(), ClpfId,
                                     pEmpresa);
}

bool cClienteLicencaPF::Excluir(int32_t pEmpresa, int32_t pSequencia) {
    return entidade::ExcluiPorCodigo("cClienteLicencaPF - Excluir", kTabelaClienteLicencaPF, pSequencia, pEmpresa);
}
