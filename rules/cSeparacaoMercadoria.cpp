/*
 * Keeps the product lines of a goods separation in separacao_mercadoria. Reading, changing and
 * deleting share one key of store and line number, while the insert relies on the fields. A new
 * line takes its number from ProximaSequencia, which the caller copies into PkCodigo before
 * Incluir.
 */
#include <rules/cSeparacaoMercadoria.h>

#include <rules/EntidadePorCodigo.h>
#include <rules/cConexao.h>
#include <rules/mdl_Controle.h>

#include <com/Registry.h>

COM_REGISTER_CLASS(cSeparacaoMercadoria, "Lorvan.cSeparacaoMercadoria");

using namespace entidade;

namespace {

constexpr std::string_view kTabelaSeparacaoMercadoria = "separacao_mercadoria";

std::string ChaveSeparacaoMercadoria(int32_t empresa, int32_t codigo) {
    return "empresa = " + std::to_string(empresa) + " AND pk_codigo = " + std::to_string(codigo);
}

} // namespace

entidade::Colunas cSeparacaoMercadoria::Colunas() {
    return {{"empresa", &Empresa},
            {"codigo_produto", &CodigoProduto},
            {"quantidade", &Quantidade},
            {"quantidade_cortada", &QuantidadeCortada},
            {"quantidade_pedido", &QuantidadePedido},
            {"pk_codigo", &PkCodigo},
            {"fk_sepmercadoriacabecalho", &FkSepmercadoriacabecalho},
            {"fk_item_venda", &FkItemVenda},
            {"fator_conversao", &FatorConversao}};
}

bool cSeparacaoMercadoria::LocalizarCodigo(int32_t pEmpresa, int32_t pSequencia) {
    return LocalizaOnde("cSeparacaoMercadoria - LocalizarCodigo", kTabelaSeparacaoMercadoria, Colunas(),
                        ChaveSeparacaoMercadoria(pEmpresa, pSequencia));
}

// The extra pair replaces the empresa value from the column list: with Empresa 1 and mEmpresa 3
// the line is stored under 3. The field itself is not updated here.
bool cSeparacaoMercadoria::Incluir(int16_t& mEmpresa) {
    return IncluiLinha("cSeparacaoMercadoria - Incluir", kTabelaSeparacaoMercadoria, Colunas(), mEmpresa,
                       {{"empresa", std::to_string(mEmpresa)}});
}

// The parameters find the line, but empresa is rewritten from Empresa, so that field must hold the
// right store before a change, even after an insert that did without it.
bool cSeparacaoMercadoria::Alterar(int32_t pEmpresa, int32_t pSequencia) {
    return AlteraOnde("cSeparacaoMercadoria - Alterar", kTabelaSeparacaoMercadoria, Colunas(),
                      ChaveSeparacaoMercadoria(pEmpresa, pSequencia), pEmpresa);
}

bool cSeparacaoMercadoria::Excluir(int32_t pEmpresa, int32_t pSequencia) {
    return ExcluiOnde("cSeparacaoMercadoria - Excluir", kTabelaSeparacaoMercadoria,
                      ChaveSeparacaoMercadoria(pEmpresa, pSequencia), pEmpresa);
}

// A failure yields 1, which looks like an ordinary number to the caller.
int32_t cSeparacaoMercadoria::ProximaSequencia() {
    return mdl_Controle::ProtegeEntidade("cSeparacaoMercadoria - ProximaSequencia", int32_t{1}, [] {
        return lorvan::NumeroDaSequencia("separacao_mercadoria_pk_codigo_seq");
    });
}
