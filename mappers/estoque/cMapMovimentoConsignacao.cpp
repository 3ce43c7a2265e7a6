/*
 * Nets what a product has out on consignment in one SQL statement, then either hands the balance
 * to the caller or tests a quantity against it. The statement adds four signed selections over the
 * consignment lines, two through the outgoing invoices and two through the returned ones, so a
 * single total comes back. The optional flags pick which line statuses count as shipping and which
 * of the two endings runs.
 */
#include <mappers/estoque/cMapMovimentoConsignacao.h>

#include <ado/Recordset.h>
#include <com/Registry.h>
#include <rt/Convert.h>
#include <rt/Strings.h>

#include <cmath>

COM_REGISTER_CLASS(cMapMovimentoConsignacao, "Jarnel.cMapMovimentoConsignacao");

cMapMovimentoConsignacao::cMapMovimentoConsignacao() : cMapeador("cMapMovimentoConsignacao", Nivel::Proprio) {}

bool cMapMovimentoConsignacao::ValidaQuantidadeConsignacao(std::string& strCodProduto, std::string& strPedidoTransito,
                                                           std::string& strQuantidade, double& dblQtdeEstoque,
                                                           double& dblValor, int32_t lngEmpresa,
                                                           RefOpcional<bool> BolCalculaEstoque,
                                                           RefOpcional<uint8_t> bytTransitoOutras) {
    return Protege("cIMapMovimentoConsignacao_ValidaQuantidadeConsignacao", false, [&] {
        const bool calculaEstoque = BolCalculaEstoque();
        const std::string envio = calculaEstoque && bytTransitoOutras() == 0 ? "('T')" : "('T', 'O')";
        const std::string produto = Utl().preparaTexto(strCodProduto);
        std::string pedido;
        if (!rt::Trim(strPedidoTransito).empty()) pedido = " AND MCC.id_pedido = " + Utl().preparaTexto(strPedidoTransito);
        // One part per side: the consignment line (which holds the quantity
        // and the value) through the invoice that carried it.
        auto parte = [&](const char* sinal, const char* nota, const char* sequencia, const std::string& situacoes) {
            // The sign goes in front of both columns. A 'T' line of 10 and an 'E' line of 4, both
            // carried by outgoing invoices, give 10 and -4, a balance of 6; through returned
            // invoices the signs swap.
            return std::string("SELECT ") + sinal + "MC.quantidade AS quantidade, " + sinal +
                   "MC.valor_total AS valor_total FROM movimento_cabecalho_consignacao MCC "
                   "INNER JOIN movimento_consignacao MC ON MC.id_pedido = MCC.id_pedido AND MC.cod_produto = " +
                   produto + " INNER JOIN " + nota + " NF ON NF.empresa = " + std::to_string(lngEmpresa) +
                   " AND NF.sequencia = MC." + sequencia + " AND NF.codigo_do_produto = MC.cod_produto "
                   "WHERE COALESCE(MCC.status, '') <> 'B'" + pedido + " AND MC.status IN " + situacoes;
        };
        // UNION ALL keeps equal rows: two lines of 5 with the same value count as 10, where a
        // plain UNION would merge them into 5.
        auto rs = Consulta("SELECT SUM(quantidade) AS quantidade, SUM(valor_total) AS valor_total FROM (" +
                           parte("", "movimento_nota_fiscal_saida", "seq_venda", envio) + " UNION ALL " +
                           parte("-", "movimento_nota_fiscal_saida", "seq_venda", "('E')") + " UNION ALL " +
                           parte("", "movimento_nota_fiscal_devolvida", "seq_devolucao", "('E')") + " UNION ALL " +
                           parte("-", "movimento_nota_fiscal_devolvida", "seq_devolucao", envio) + ") SALDO");
        if (!rs) return false;
        // SUM over no rows still yields one row, holding null, so null is what marks that nothing
        // was counted.
        const rt::Variant quantidade = rs->Eof() ? rt::Variant() : (*rs)("quantidade");
        const rt::Variant valor = rs->Eof() ? rt::Variant() : (*rs)("valor_total");
        rs->Close();
        auto recusa = [&] {
            Erros().Alerta("Quantidade do produto " + strCodProduto + " superior ao pedido!", 64);
            return false;
        };
        if (quantidade.IsNull() || quantidade.IsEmpty()) return calculaEstoque ? true : recusa();
        if (calculaEstoque) {
            dblQtdeEstoque = rt::CDbl(quantidade);
            dblValor = valor.IsNull() ? 0.0 : rt::CDbl(valor);
            return true;
        }
        // An amount equal to the balance passes. The balance's sign is dropped first, so a balance
        // of -5 accepts 5 and refuses 6.
        if (rt::Val(strQuantidade) > std::fabs(rt::CDbl(quantidade))) return recusa();
        return true;
    });
}
