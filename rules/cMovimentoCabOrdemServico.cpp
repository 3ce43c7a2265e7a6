/*
 * Saves and updates the header of a service order and finds its database key. Insert and update
 * share one column list, and only the insert adds the time stamp. ObterPrimaryKey searches by the
 * object's own Empresa, NumeroServico and DataAbertura, so it has to run after a successful
 * Incluir and before those fields change.
 */
#include <rules/cMovimentoCabOrdemServico.h>

#include <rules/EstadoConexao.h>
#include <rules/cConexao.h>
#include <rules/mFuncoesDiversas.h>

#include <ado/Recordset.h>
#include <com/Registry.h>
#include <rt/Convert.h>
#include <rt/Format.h>

COM_REGISTER_CLASS(cMovimentoCabOrdemServico, "Lorvan.cMovimentoCabOrdemServico");

using namespace entidade;

namespace {

// Used by the insert and the update; ObterPrimaryKey spells the table out in its own SELECT, so a
// new name has to go there too.
constexpr std::string_view kTabelaMovimentoCabOrdemServico = "movimento_cabecalho_servicos";

} // namespace

// Inside the class this method hides the type of the same name, which is why the type is written
// entidade::Colunas.
entidade::Colunas cMovimentoCabOrdemServico::Colunas(std::string* data) {
    // Some columns differ from their fields: libera_restricao takes Restricao, uf takes Estado and
    // total_desconto takes TotalDescontos.
    entidade::Colunas c{
        {"empresa", &Empresa},
        {"numero_servico", &NumeroServico},
        {"data_abertura", &DataAbertura},
        {"hora_abertura", &HoraAbertura},
        {"data_entrada", &DataEntrada},
        {"hora_entrada", &HoraEntrada},
        {"data_concerto", &DataConcerto},
        {"hora_concerto", &HoraConcerto},
        {"data_saida", &DataSaida},
        {"hora_saida", &HoraSaida},
        {"data_entrega", &DataEntrega},
        {"hora_entrega", &HoraEntrega},
        {"entregue_para", &EntreguePara},
        {"data_fechamento", &DataFechamento},
        {"codigo_cliente", &CodigoCliente},
        {"contato", &Contato},
        {"prazo_entrega", &PrazoEntrega},
        {"tipo_garantia", &TipoGarantia},
        {"prazo_garantia", &PrazoGarantia},
        {"outras1", &Outras1},
        {"outras2", &Outras2},
        {"outras3", &Outras3},
        {"cod_tecnico", &CodTecnico},
        {"cod_vendedor", &CodVendedor},
        {"cod_pagamento", &CodPagamento},
        {"tipo_frete", &TipoFrete},
        {"valor_frete", &ValorFrete},
        {"outras_despesas", &OutrasDespesas},
        {"total_produtos", &TotalProdutos},
        {"total_servicos", &TotalServicos},
        {"observacoes", &Observacoes},
        {"libera_negativo_spc", &LiberaNegativoSpc},
        {"libera_debito_carteira", &LiberaDebitoCarteira},
        {"libera_estoque_negativo", &LiberaEstoqueNegativo},
        {"libera_restricao", &Restricao},
        {"status", &Status},
        {"numero_pedido", &NumeroPedido},
        {"numero_tecnicos", &NumeroTecnicos},
        {"total_desconto", &TotalDescontos},
        {"libera_compartilhada", &LiberaCompartilhada},
        {"libera_forma_venda", &LiberaFormaVenda},
        {"nome_cliente", &NomeCliente},
        {"cidade", &Cidade},
        {"uf", &Estado},
        {"tipo_os", &TipoOS},
    };
    // Alterar passes null, so the update leaves data out and the row keeps the moment of its
    // insert.
    if (data) c.push_back({"data", data});
    return c;
}

bool cMovimentoCabOrdemServico::Incluir() {
    return ProtegeComCaixa("Erro na Gravação do Cabeçalho - Verifique Seus Dados ou Tente Novamente", "\r", "Atenção!",
                           [&] {
                               // Has to live until SqlInsert has run, because the list takes its
                               // address.
                               std::string data = rt::Format(rt::Variant(rt::Now()), "yyyy-mm-dd hh:mm:ss");
                               return lorvan::AlteraComReplicacao(
                                   SqlInsert(kTabelaMovimentoCabOrdemServico, Colunas(&data)), Empresa, false);
                           });
}

bool cMovimentoCabOrdemServico::Alterar(int32_t pEmpresa, int32_t pNumeroPedido) {
    return ProtegeComCaixa("Erro na Gravação do Cabeçalho - Verifique Seus Dados", "\r", "Atenção!", [&] {
        // The arguments find the row and the fields supply the new values, the order number among
        // them: Alterar(1, 500) with NumeroServico at 501 renumbers order 500. Set the fields to
        // the same store and number to keep the order's identity.
        return lorvan::AlteraComReplicacao(SqlUpdate(kTabelaMovimentoCabOrdemServico, Colunas(nullptr),
                                                     "empresa = " + std::to_string(pEmpresa) +
                                                         " AND numero_servico = " + std::to_string(pNumeroPedido)),
                                           pEmpresa, false);
    });
}

int32_t cMovimentoCabOrdemServico::ObterPrimaryKey() {
    // Declared outside the guarded body, so a failure leaves the 0 in place and the caller reads
    // it as "no key"; that is why the guard's own answer is not needed.
    int32_t chave = 0;
    ProtegeComCaixa("Erro na Obtenção da Primary Key", "\r", "Atenção!", [&] {
        // The number and date alone may name another store's header.
        auto rs = lorvan::Abre(lorvan::Conexao(),
                               "SELECT pk_movimento_cabecalho_servicos AS pk FROM movimento_cabecalho_servicos "
                               "WHERE empresa = " + std::to_string(Empresa) +
                                   " AND numero_servico = " + std::to_string(NumeroServico) +
                                   " AND data_abertura = " + mFuncoesDiversas::FormataDataSql(DataAbertura) +
                                   " ORDER BY pk_movimento_cabecalho_servicos DESC",
                               1);
        // Closes the rows on a raise as well. It is declared after rs and so is destroyed before
        // it, while the recordset still exists.
        struct Fecha {
            ado::Recordset& rs;
            ~Fecha() { rs.Close(); }
        } fecha{*rs};
        // Rows come highest key first, so of keys 70 and 85 this reads 85.
        chave = rt::CLng((*rs)("pk"));  // at the end of the rows this raises
        return true;
    });
    return chave;
}
