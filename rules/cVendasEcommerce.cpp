#include <rules/cVendasEcommerce.h>

#include <rules/EstadoConexao.h>
#include <rules/cConexao.h>
#include <rules/mdl_Controle.h>

#include <ado/Connection.h>
#include <com/Registry.h>

#include <string>

COM_REGISTER_CLASS(cVendasEcommerce, "Lorvan.cVendasEcommerce");

bool cVendasEcommerce::Alterar(int32_t pEmpresa, int32_t pSequencia) {
    return mdl_Controle::ProtegeEntidade("cVendasEcommerce - Alterar", false, [&] {
        // A text of its own: the statement buffer keeps the entities' last one.
        const std::string sql = "UPDATE venda_ecommerce SET situacao_faturamento = " +
                                std::to_string(SituacaoFaturamento) + " WHERE empresa = " + std::to_string(pEmpresa) +
                                " AND codigo_cabecalho_orcamento = " + std::to_string(pSequencia);
        return lorvan::ExecutaAuxiliar(lorvan::Conexao(), sql) > 0;
    });
}
