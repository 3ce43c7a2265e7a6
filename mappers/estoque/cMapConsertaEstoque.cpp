/*
 * Saves a collection of stock corrections, one product at a time, each as a row of
 * conserta_estoque plus an update of its inventory item and an audit entry. Before writing, it
 * looks for an earlier inventory adjustment of the same product and date and folds that row into
 * the new one. A correction leaves the caller's collection once all its writes have succeeded, and
 * the first failure stops the walk. No transaction is opened here, so undoing the writes made
 * before a failure is up to the caller's.
 */
#include <mappers/estoque/cMapConsertaEstoque.h>

#include <mappers/frame/Campos.h>
#include <mappers/frame/ColunasSql.h>

#include <domain/estoque/cDPConsertaEstoque.h>
#include <domain/produtos/cDPEstoque.h>
#include <domain/produtos/cDPProduto.h>

#include <ado/Recordset.h>
#include <com/Registry.h>
#include <rt/Convert.h>

#include <vector>

COM_REGISTER_CLASS(cMapConsertaEstoque, "Jarnel.cMapConsertaEstoque");

namespace {

// Quantities in the audit text as plain numbers: 12, 12.5.
std::string Numero(const rt::Currency& valor) {
    // Cuts trailing zeros and then a decimal point left bare: 12.5000 becomes 12.5, and 12.0000
    // becomes 12. The cut relies on the text carrying its decimals.
    std::string texto = cUtlGeral::LiteralDecimal(rt::Variant(valor));
    texto.erase(texto.find_last_not_of('0') + 1);
    if (!texto.empty() && texto.back() == '.') texto.pop_back();
    return texto;
}

}  // namespace

cMapConsertaEstoque::cMapConsertaEstoque() : cMapeador("cMapConsertaEstoque", Nivel::Proprio) {}

rt::Variant cMapConsertaEstoque::PersisteDadosnaTabela(std::shared_ptr<rt::Collection>& colDPConsertaEst,
                                                       RefOpcional<bool> bolAlteracaoInventario) {
    return rt::Variant(Protege("cIMapConsertaEstoque_PersisteDadosnaTabela", false, [&] {
        auto& colecao = prop::Definido(colDPConsertaEst);
        const std::string tela = bolAlteracaoInventario() ? "Alteração de Inventário" : "Conserto de Estoque";
        // A copy: the saved ones leave the collection as the walk goes.
        std::vector<std::shared_ptr<cDPConsertaEstoque>> correcoes;
        for (const auto& e : colecao) correcoes.push_back(e.AsObject<cDPConsertaEstoque>());
        for (const auto& correcao : correcoes) {
            const int32_t empresa = correcao->DPEmpresa()->Codigo;
            // The lookup, the delete and the inventory item go by FkProduto, while the inserted
            // row and the removal from the collection use this product's Codigo, so both must name
            // the same product.
            auto produto = correcao->DPProduto();
            const std::string inventario = std::to_string(rt::CLng(rt::Variant(correcao->FkInventario)));
            // DISTINCT drops the repeats the join would give if the inventory held the product in
            // more than one item row.
            auto rs = Consulta(
                "SELECT DISTINCT CE.* FROM tb_inventario TINV INNER JOIN tb_item_inventario INV ON INV.fk_empresa = "
                "TINV.fk_empresa AND INV.fk_inventario = TINV.pk_inventario INNER JOIN conserta_estoque CE ON CE.codigo "
                "= INV.fk_produto AND CE.empresa = INV.fk_empresa AND CE.data_emissao = " +
                Utl().preparaData(correcao->Data) + " WHERE " +
                Utl().sqlTexto("", 2, "INV.fk_produto = ", rt::Variant(correcao->FkProduto)) +
                " AND INV.fk_inventario = " + inventario + " AND INV.fk_empresa = " + std::to_string(empresa) +
                " AND CE.motivo = 'ACERTO DE INVENTÁRIO'");
            if (!rs) return false;
            rt::Currency anterior = correcao->QuantidadeAnterior;
            rt::Currency diferenca = correcao->QuantidadeAlterada;
            int32_t anteriorId = 0;
            // Folds the earlier row into this correction. After a change from 10 to 15 (difference
            // 5), a second one from 15 to 12 (difference -3) is stored as before 10, difference 5
            // - 3 = 2 and current 12, so before plus difference still gives current. These values
            // must be read before the delete below removes the row.
            if (!rs->Eof()) {
                anterior = campo::Moeda(*rs, "quantidade_anterior");
                diferenca = campo::Moeda(*rs, "quantidade") + correcao->QuantidadeAlterada;
                anteriorId = campo::Longo(*rs, "id_consertaestoque");
            }
            rs->Close();
            // By what the row holds, not by its serial key: the replayed
            // delete must find the same row in every store's database, where
            // the serial numbers differ.
            if (anteriorId > 0 &&
                !Gerente().DeleteSintetico(
                    "conserta_estoque",
                    Utl().sqlTexto("", 2, "codigo = ", rt::Variant(correcao->FkProduto)) +
                        " AND data_emissao = " + Utl().preparaData(correcao->Data) +
                        " AND motivo = 'ACERTO DE INVENTÁRIO' AND empresa = " + std::to_string(empresa),
                    empresa, false, false))
                return false;
            // The new quantity comes from the product's stock object and goes to both the
            // correction row and the inventory item, which keeps the two equal.
            const rt::Currency atual = produto->DPEstoque()->Quantidade;
            ColunasSql c;
            // A later correction will merge with this row only if Motivo is ACERTO DE INVENTÁRIO,
            // the text the lookup filters on.
            c.Texto("codigo", produto->Codigo)
                .Texto("descricao", produto->Descricao)
                .Texto("marca", produto->Marca)
                .Valor("quantidade_anterior", anterior)
                .Valor("quantidade_atual", atual)
                .Valor("quantidade", diferenca)
                .Texto("motivo", correcao->Motivo)
                .Texto("motivo_relatorio", "")
                .Data("data_emissao", correcao->Data)
                .Texto("horario", correcao->Horario)
                .Texto("responsavel", std::to_string(correcao->DPUsuario()->Codigo))
                .Valor("custo", correcao->Custo)
                .Numero("empresa", empresa);
            if (!Gerente().InserirRecordset("conserta_estoque", c.Colunas(), c.Valores(), empresa, false)) return false;
            ColunasSql item;
            item.Valor("quantidade", atual)
                .Valor("preco_de_custo_anterior", correcao->CustoAnterior)
                .Valor("preco_de_custo_medio_anterior", correcao->CustoMedioAnterior)
                .Texto("alterado", "1");
            if (!Gerente().AlterarRecordset("tb_item_inventario", item.Atribuicoes(),
                                            "fk_empresa = " + std::to_string(empresa) + " AND " +
                                                Utl().sqlTexto("", 2, "fk_produto = ", rt::Variant(correcao->FkProduto)) +
                                                " AND fk_inventario = " + inventario,
                                            empresa, false))
                return false;
            // The audit tells this one change, not the merged row: in the example above it says 15
            // to 12, although the stored row starts at 10.
            if (!Audita(tela + " do produto " + produto->Codigo + " de quantidade " +
                            Numero(correcao->QuantidadeAnterior) + " para " + Numero(atual),
                        tela, empresa))
                return false;
            // Removed by key, so the caller must have added the correction under its product's
            // code. This comes last, after every write of this correction has succeeded.
            colecao.Remove(rt::Variant(produto->Codigo));
        }
        return true;
    }));
}
