/*
 * Writes, deletes and reads the rows of tb_item_inventario, and works out one product's opening
 * balance. Both write entries go through Grava, which walks the inventory's collection and inserts
 * or updates one row per item. The list query goes the other way: it finds the inventory by store
 * and date and appends an item to the caller's object for each row. The opening balance looks up
 * an earlier counted quantity here, then passes a filled dto to cMapEstoque for the movements. No
 * transaction is opened here, so rows written before a failure are the caller's to undo.
 */
#include <mappers/estoque/cMapItemInventario.h>

#include <mappers/estoque/cMapEstoque.h>
#include <mappers/frame/Campos.h>
#include <mappers/frame/ColunasSql.h>

#include <core/cColecaoMetaDados.h>
#include <domain/estoque/cDPInventario.h>
#include <domain/estoque/cDPItemInventario.h>
#include <domain/estoque/dtoTelaProcessamentoEstoque.h>
#include <domain/produtos/cDPProduto.h>
#include <domain/resultados/dtoTelasConsulta.h>

#include <ado/Recordset.h>
#include <com/Registry.h>
#include <rt/Convert.h>

#include <cstdio>

COM_REGISTER_CLASS(cMapItemInventario, "Jarnel.cMapItemInventario");

namespace {

// An inventory is identified by its number together with its store, so both go into the condition.
// The columns carry no alias, because the text serves plain updates and deletes on the item table.
std::string DoInventario(const cDPInventario& inventario) {
    return "fk_inventario = " + std::to_string(inventario.Identificador) +
           " AND fk_empresa = " + std::to_string(inventario.DPEmpresa()->Codigo);
}

// Gives day/month/year with leading zeros, so 5 March 2024 becomes "05/03/2024". That is ten
// characters plus the terminator, well within the buffer.
std::string DataTextoItemInventario(const rt::Date& d) {
    char texto[16];
    std::snprintf(texto, sizeof texto, "%02d/%02d/%04d", rt::Day(d), rt::Month(d), rt::Year(d));
    return texto;
}

}  // namespace

cMapItemInventario::cMapItemInventario() : cMapeador("cMapItemInventario", Nivel::Proprio) {}

// Stops at the first item that fails, with the earlier ones already written; an inventory with no
// items gives True. The flag bolAlterar chooses between update and insert for the whole
// collection, never item by item.
bool cMapItemInventario::Grava(const cDPInventario& inventario, bool bolAlterar, bool soQuantidade) {
    const int32_t empresa = inventario.DPEmpresa()->Codigo;
    for (const auto& e : *inventario.ItemInventario()) {
        auto item = e.AsObject<cDPItemInventario>();
        const std::string& produto = item->DPProduto()->Codigo;
        ColunasSql c;
        // Store and product are key columns: an insert must supply them, while an update leaves
        // them alone and uses them in its condition instead.
        if (!bolAlterar) c.Numero("fk_empresa", empresa).Texto("fk_produto", produto);
        c.Valor("quantidade", item->Quantidade);
        // With soQuantidade the cost, purchase price and production columns stay out of the
        // statement, so an update keeps the values already stored in the row.
        if (!soQuantidade)
            c.Valor("preco_de_custo_anterior", item->PrecoCustoAnterior)
                .Valor("preco_custo_medio", item->PrecoCustoMedio)
                .Valor("preco_de_custo", item->PrecoCusto)
                .Valor("preco_de_custo_medio_anterior", item->PrecoCustoMedioAnterior)
                .Valor("producao", item->QuantidadeProducao)
                .Valor("preco_compra", item->PrecoCompra);
        bool feito;
        if (bolAlterar) {
            feito = Gerente().AlterarRecordset("tb_item_inventario", c.Atribuicoes(),
                                               DoInventario(inventario) + " AND " +
                                                   Utl().sqlTexto("", 2, "fk_produto = ", rt::Variant(produto)),
                                               empresa, false);
        } else {
            // Added only for the insert, since an update already names the inventory through
            // DoInventario.
            c.Numero("fk_inventario", inventario.Identificador);
            feito = Gerente().InserirRecordset("tb_item_inventario", c.Colunas(), c.Valores(), empresa, false);
        }
        if (!feito) return false;
    }
    return true;
}

rt::Variant cMapItemInventario::PersisteDadosnaTabela(const std::shared_ptr<cDPInventario>& DPInventario,
                                                      bool bolAlterar) {
    return rt::Variant(Protege("PersisteDadosnaTabela", false,
                               [&] { return Grava(prop::Definido(DPInventario), bolAlterar, false); }));
}

// An update that sets the quantity alone, so the items must already have their rows.
rt::Variant cMapItemInventario::AlteraApenasQuantidade(const std::shared_ptr<cDPInventario>& DPInventario) {
    return rt::Variant(
        Protege("AlteraApenasQuantidade", false, [&] { return Grava(prop::Definido(DPInventario), true, true); }));
}

// One statement removes the rows of the whole inventory by its number and store; the items held in
// the object's collection play no part.
bool cMapItemInventario::ExcluiItemInventario(const std::shared_ptr<cDPInventario>& DPInventario) {
    return Protege("ExcluiItemInventario", false, [&] {
        auto& inventario = prop::Definido(DPInventario);
        return Gerente().DeleteSintetico("tb_item_inventario", DoInventario(inventario),
                                         inventario.DPEmpresa()->Codigo, false, false);
    });
}

// The inventory passed in must carry its store and date, as these select it; its number is not
// used. Items are appended without clearing the collection, so a second call on the same object
// adds them again. When nothing matches, the result is still True and no item is added.
bool cMapItemInventario::ObtemDadosItemInventario(std::shared_ptr<dtoTelasConsulta>& dtoTelaCons,
                                                  std::shared_ptr<cDPInventario>& DPInventario) {
    return Protege("cIMapItemInventario_ObtemDadosItemInventario", false, [&] {
        auto& dto = prop::Definido(dtoTelaCons);
        auto& inventario = prop::Definido(DPInventario);
        const std::string empresa = std::to_string(inventario.DPEmpresa()->Codigo);
        auto doInventario =
            cCondicao::E(cColecaoMetaDados::CondicaoFixa("TINV.fk_empresa", cCondicao::Operador::Igual,
                                                         cCondicao::Comparacao::Numero, empresa),
                         cColecaoMetaDados::CondicaoFixa("TINV.data_inventario", cCondicao::Operador::Igual,
                                                         cCondicao::Comparacao::Data,
                                                         DataTextoItemInventario(inventario.DataInventario)));
        // The combined condition is stored back in the dto, so after the call the caller's
        // condition also holds the store and the date.
        dto.Condicao = dto.Condicao && !dto.Condicao->Vazia() ? cCondicao::E(dto.Condicao, doInventario) : doInventario;
        // The product's corrections, supplier and manufacturer ties are the
        // inventory's store's (manufacturers are numbered per store).
        auto rs = Consulta(
            "SELECT DISTINCT PD.codigo, INV.*, PD.descricao, PD.aliquota_estadual, PD.unidade, PD.marca, "
            "PD.codificacao_fiscal, GP.nome AS nomegrupo, PD.codigo_grupo, PD.subcodigo FROM tb_inventario TINV "
            "INNER JOIN tb_item_inventario INV ON INV.fk_empresa = TINV.fk_empresa AND INV.fk_inventario = "
            "TINV.pk_inventario INNER JOIN produto PD ON PD.codigo = INV.fk_produto LEFT JOIN grupo GP ON GP.codigo "
            "= PD.codigo_grupo LEFT JOIN conserta_estoque CE ON CE.empresa = " + empresa +
            " AND CE.codigo = PD.codigo LEFT JOIN fornecedor_produtos FP ON FP.empresa = " + empresa +
            " AND FP.codigo_produto = PD.codigo LEFT JOIN fornecedor FO ON FO.codigo = FP.codigo_fornecedor LEFT JOIN "
            "fabricante_produtos FAP ON FAP.empresa = " + empresa +
            " AND FAP.codigo_produto = PD.codigo LEFT JOIN cadastro_fabricante CF ON CF.empresa = FAP.empresa AND "
            "CF.codigo = FAP.codigo_fabricante WHERE " + dto.Condicao->Sql() +
            " ORDER BY INV.fk_empresa, INV.fk_inventario, PD.subcodigo");
        if (!rs) return false;
        for (; !rs->Eof(); rs->MoveNext()) {
            auto item = std::make_shared<cDPItemInventario>();
            auto produto = item->DPProduto();
            produto->Codigo = campo::Texto(*rs, "fk_produto");
            produto->Descricao = campo::Texto(*rs, "descricao");
            produto->CodTributacao = campo::Longo(*rs, "aliquota_estadual");
            produto->DPUnidade()->Unidade = campo::Texto(*rs, "unidade");
            produto->Marca = campo::Texto(*rs, "marca");
            produto->CodigoNCM = campo::Texto(*rs, "codificacao_fiscal");
            produto->DPGrupo()->Nome = campo::Texto(*rs, "nomegrupo");
            produto->DPGrupo()->Codigo = campo::Texto(*rs, "codigo_grupo");
            item->Quantidade = campo::Moeda(*rs, "quantidade");
            item->PrecoCustoAnterior = campo::Moeda(*rs, "preco_de_custo_anterior");
            item->PrecoCustoMedio = campo::Moeda(*rs, "preco_custo_medio");
            item->PrecoCusto = campo::Moeda(*rs, "preco_de_custo");
            item->PrecoCustoMedioAnterior = campo::Moeda(*rs, "preco_de_custo_medio_anterior");
            item->QuantidadeProducao = campo::Moeda(*rs, "producao");
            item->PrecoCompra = campo::Moeda(*rs, "preco_compra");
            item->FkProduto = produto->Codigo;
            // Currency keeps its raw value in ten-thousandths, so inventory 7 is stored as raw
            // 70000. The key is widened to 64 bits before the multiplication, which would overflow
            // 32 bits from 214749 upwards.
            item->FkInventario = rt::Currency::FromRaw(int64_t{campo::Longo(*rs, "fk_inventario")} * 10000);
            inventario.AdicioneItemInventario(item);
        }
        rs->Close();
        return true;
    });
}

// The item must already have its product code and its inventory, with store and date. False means
// the product was not found as an active non-service product, the query failed, or the date check
// refused the inventory found.
bool cMapItemInventario::BuscaSaldoInicialdoItem(std::shared_ptr<cDPItemInventario>& DPItemInventario) {
    return Protege("cIMapItemInventario_BuscaSaldoInicialdoItem", false, [&] {
        auto& item = prop::Definido(DPItemInventario);
        // The dto needs shared ownership, so the inventory must already be held by a shared_ptr
        // for shared_from_this to work.
        auto inventario = prop::Definido(item.DPInventario()).shared_from_this();
        const rt::Date data = inventario->DataInventario;
        // First day of the inventory's month. For an inventory of 15/03/2024 only those dated
        // before 01/03/2024 are searched, so another one from March is not taken as the starting
        // point.
        const rt::Date mes = rt::DateSerial(rt::Year(data), rt::Month(data), 1);
        const std::string& codigo = item.DPProduto()->Codigo;
        auto dto = std::make_shared<dtoTelaProcessamentoEstoque>();
        dto->DPInventario(inventario);
        // The item joins the inventory's collection, which the dto carries into the calculation,
        // and it stays there after the call.
        inventario->AdicioneItemInventario(DPItemInventario);
        dto->LerEntidadeOrcamento = true;
        dto->Empresa = inventario->DPEmpresa()->Codigo;
        dto->Condicao = cColecaoMetaDados::CondicaoFixa("PD.codigo", cCondicao::Operador::Igual,
                                                        cCondicao::Comparacao::Texto, codigo);
        // The subquery yields at most one inventory, the latest. Being left joined ON TRUE, it
        // still lets the product's row through when there is none, with a null quantity.
        auto rs = Consulta(
            "SELECT TII.quantidade, TFI.data_inventario FROM produto PD LEFT JOIN (SELECT fk_empresa, pk_inventario, "
            "data_inventario FROM tb_inventario WHERE fk_empresa = " + std::to_string(dto->Empresa) +
            " AND data_inventario < " + Utl().preparaData(mes) +
            " AND situacao = 2 ORDER BY data_inventario DESC LIMIT 1) TFI ON TRUE LEFT JOIN tb_item_inventario TII "
            "ON TII.fk_inventario = TFI.pk_inventario AND TII.fk_empresa = TFI.fk_empresa AND TII.fk_produto = "
            "PD.codigo WHERE PD.inativo = 0 AND COALESCE(PD.servico_produto, '') <> 'Serviço' AND " +
            Utl().sqlTexto("", 2, "PD.codigo = ", rt::Variant(codigo)));
        if (!rs) return false;
        // No row can only come from the product's own conditions, not from a lack of earlier
        // inventories.
        if (rs->Eof()) {
            rs->Close();
            return false;
        }
        const rt::Variant contada = (*rs)("quantidade");
        const rt::Date encontrada = campo::Data(*rs, "data_inventario");
        rs->Close();
        cMapEstoque estoque;
        // Without a counted quantity, either because no inventory was found or because the product
        // is not in it, the movements are taken from 1900 on.
        rt::Date inicio = rt::DateSerial(1900, 1, 1);
        if (!contada.IsNull()) {
            if (!estoque.ValidaDataSaldoInicialLocalizado(encontrada, data)) return false;
            item.Quantidade = rt::CCur(contada);
            // Movements start in the month after the inventory found: one dated 31/01/2024 gives
            // 01/02/2024. For December the month passed is 13, which counts on DateSerial rolling
            // over to January of the next year.
            inicio = rt::DateSerial(rt::Year(encontrada), rt::Month(encontrada) + 1, 1);
        }
        dto->DataInicial = DataTextoItemInventario(inicio);
        dto->DataInicialInformada = DataTextoItemInventario(data);
        // The period ends the day before the inventory: for 15/03/2024 it runs to 14/03/2024,
        // while DataInicialInformada keeps the 15th.
        dto->DataFinal = DataTextoItemInventario(rt::DateAdd("d", -1, data));
        dto->BuscaSaldoInicial = true;
        estoque.CalculaSaldoAnteriorII(dto);
        return true;
    });
}
