/*
 * Loads a purchase invoice, by its sequence and the logged-in store, into a cDPCompra ready for
 * printing. The SQL builders return text that reads both the finished tables and the tables of
 * invoices still being entered, and the filling methods run it and copy the columns by name, so an
 * alias changed in one must be changed in the other. The header comes first, then the instalments,
 * then the items with their grid, lots, stock addresses and traceability. A result set is read and
 * closed before the queries that depend on it start. An invoice that isn't found gives a null
 * pointer.
 */
#include <mappers/relatorios/compras/cMapRelatoriosCompra.h>

#include <mappers/caixa/ValoresCaixa.h>
#include <mappers/frame/Campos.h>
#include <mappers/relatorios/FiltroRelatorio.h>
#include <mappers/relatorios/SubItensDocumento.h>

#include <domain/documentos/cDPCompra.h>
#include <domain/documentos/cDPCompraItem.h>
#include <domain/financeiro/cDPVendaParcelamento.h>

#include <ado/Recordset.h>
#include <com/Registry.h>
#include <rt/Convert.h>

#include <vector>

COM_REGISTER_CLASS(cMapRelatoriosCompra, "Jarnel.cMapRelatoriosCompra");

cMapRelatoriosCompra::cMapRelatoriosCompra() : cMapeador("cMapRelatoriosCompra", Nivel::Nenhum) {}

namespace {

// Turns a whole number into SQL text. Despite the name it also serves for store numbers and item
// keys, not just for the purchase's sequence.
std::string NumeroDaCompra(int64_t valor) { return cUtlGeral().sqlNumero("", 1, "", rt::Variant(valor)); }

// The finished invoice tables and the twins of an invoice being entered.
struct Tabelas {
    // Header and item tables travel as a pair so that a select can't join the header of one set
    // with the items of the other.
    const char* cabecalho;
    const char* itens;
};
constexpr Tabelas kFinalizada{"movimento_cabecalho_nota_fiscal_entrada", "movimento_nota_fiscal_entrada"};
constexpr Tabelas kEmDigitacao{"movimento_cabecalho_nota_fiscal_entrada_tmp", "movimento_nota_fiscal_entrada_tmp"};

// One select over the finished tables and the same over the _tmp ones;
// rows that are lines (items, instalments) all kept, so that two equal
// lines print as two.
template <class F>
std::string NasDuas(F&& select, const char* uniao = " UNION ") {
    // Both selects come from the same function and so have the same columns in the same order, as
    // a union needs. The default UNION drops duplicates, so a header that is equal in both sets
    // gives one row. An ORDER BY must be added by the caller after the joined text, where it sorts
    // both halves together.
    return select(kFinalizada) + uniao + select(kEmDigitacao);
}
constexpr const char* kLinhas = " UNION ALL ";

}  // namespace

// Entry point for the printout. The result is null when the query gives no recordset or no row, so
// callers must test it before use; lngSequencia is read and not changed.
std::shared_ptr<cDPCompra> cMapRelatoriosCompra::ObterEntradaMercadoria(int32_t& lngSequencia) {
    return Protege("ObterEntradaMercadoria", std::shared_ptr<cDPCompra>(),
                   [&] { return PreencherDPCompra(lngSequencia); });
}

std::string cMapRelatoriosCompra::ObterSQLEntrada(int32_t sequencia) {
    return Protege("ObterSQLEntrada", std::string(), [&] {
        const std::string seq = NumeroDaCompra(sequencia);
        // Every store numbers its invoices: the logged-in store's.
        const std::string empresa = NumeroDaCompra(EmpresaLogada());
        return NasDuas([&](const Tabelas& t) {
            // Each line's quantity is divided by its conversion factor before the sum, so a line
            // of 24 with factor 12 adds 2 to totalquantidades. The subquery matches store and
            // sequence alike, because the sequence alone repeats between stores. The aliases are
            // the names PreencherDPCompra reads.
            return std::string(
                       "SELECT MCN.numero, MCN.serie, MCN.modelo_nf, MCN.data_de_emissao, MCN.data_de_entrada, "
                       "MCN.tipo_do_documento AS codigoformafaturamento, FF.descricao AS formafaturamento, "
                       "MCN.codigo_do_fornecedor, FO.razao_social, FO.nome_fantasia, FO.cgc, FO.inscricao_estadual, "
                       "FO.identidade, FO.telefone, FO.cep, FO.endereco, FO.bairro, FO.cidade, FO.uf, "
                       "MCN.observacoes, MCN.base_calculo_do_icms, MCN.valor_do_icms, "
                       "MCN.base_calculo_substituicao_icms, MCN.valor_icms_substituicao, MCN.valor_total_produtos, "
                       "MCN.valor_ipi, MCN.frete, MCN.seguro, MCN.outras_despesas, MCN.valor_do_desconto, "
                       "MCN.total_da_nota, (SELECT SUM(MN.quantidade / ") +
                   relatorios::Fator("MN.fator_conversao") + ") FROM " + t.itens +
                   " MN WHERE MN.empresa = MCN.empresa AND MN.sequencia = MCN.sequencia) AS totalquantidades FROM " +
                   t.cabecalho +
                   // An entry whose billing form or supplier row is missing
                   // still prints, those parts empty.
                   " MCN LEFT JOIN forma_faturamento FF ON FF.codigo = MCN.tipo_do_documento "
                   "LEFT JOIN fornecedor FO ON FO.codigo = MCN.codigo_do_fornecedor WHERE MCN.empresa = " + empresa +
                   " AND MCN.sequencia = " + seq;
        });
    });
}

std::shared_ptr<cDPCompra> cMapRelatoriosCompra::PreencherDPCompra(int32_t sequencia) {
    return Protege("PreencherDPCompra", std::shared_ptr<cDPCompra>(), [&]() -> std::shared_ptr<cDPCompra> {
        auto rs = Consulta(ObterSQLEntrada(sequencia));
        if (!rs) return nullptr;
        // No row means that neither set of tables has this sequence for the store. The recordset
        // is closed here because the normal path closes it much further down.
        if (rs->Eof()) {
            rs->Close();
            return nullptr;
        }
        auto& r = *rs;
        auto compra = std::make_shared<cDPCompra>();
        auto& c = *compra;
        c.NumeroNF = campo::Longo(r, "numero");
        c.Serie = campo::Texto(r, "serie");
        c.Modelo = campo::Texto(r, "modelo_nf");
        c.DataEmissao = campo::Data(r, "data_de_emissao");
        c.DataEntrada = campo::Data(r, "data_de_entrada");
        c.CodigoFormaFaturamento = campo::Longo(r, "codigoformafaturamento");
        c.FormaFaturamento = campo::Texto(r, "formafaturamento");
        // The supplier, its person and its city are filled through the returned pointers and never
        // set back, so this depends on each getter handing out the object that the purchase holds,
        // not a copy.
        auto fornecedor = c.Fornecedor();
        fornecedor->Codigo = campo::Longo(r, "codigo_do_fornecedor");
        auto pessoa = fornecedor->DPPessoa();
        pessoa->RazaoSocial = campo::Texto(r, "razao_social");
        pessoa->NomeFantasia = campo::Texto(r, "nome_fantasia");
        c.TelefoneFornecedor = campo::Texto(r, "telefone");
        pessoa->Telefone(c.TelefoneFornecedor);
        pessoa->Endereco = campo::Texto(r, "endereco");
        pessoa->Bairro = campo::Texto(r, "bairro");
        auto cidade = pessoa->DPCidade();
        cidade->Descricao = campo::Texto(r, "cidade");
        cidade->Estado = campo::Texto(r, "uf");
        cidade->CEP(campo::Texto(r, "cep"));
        // The document must be set before the registration is chosen, because the choice reads it
        // back and looks at its length: 18 characters exceed 17 and select inscricao_estadual,
        // while anything shorter, an empty document included, selects identidade.
        pessoa->CNPJ(campo::Texto(r, "cgc"));
        // A company's CNPJ reads back with 18 characters: its state
        // registration; a person's shorter CPF: the identity document.
        pessoa->InscricaoEstadual =
            pessoa->CNPJ().size() > 17 ? campo::Texto(r, "inscricao_estadual") : campo::Texto(r, "identidade");
        c.BCIcms = campo::Duplo(r, "base_calculo_do_icms");
        c.ValorICMS = campo::Duplo(r, "valor_do_icms");
        c.BCSubstituicao = campo::Duplo(r, "base_calculo_substituicao_icms");
        c.ValorSubstituicao = campo::Duplo(r, "valor_icms_substituicao");
        c.TotalProdutos = campo::Duplo(r, "valor_total_produtos");
        c.OutrasDespesas = campo::Duplo(r, "outras_despesas");
        c.Desconto = campo::Duplo(r, "valor_do_desconto");
        // This is the sum worked out in the query from the items, already converted by their
        // factors, and not a column of the header.
        c.Quantidades = campo::Duplo(r, "totalquantidades");
        c.Ipi = campo::Duplo(r, "valor_ipi");
        c.Frete = campo::Duplo(r, "frete");
        // Read to be printed: the printout's "VALOR DO SEGURO" and its total
        // must agree with the invoice.
        c.ValorSeguro = campo::Duplo(r, "seguro");
        c.Total = campo::Duplo(r, "total_da_nota");
        c.Observacao = campo::Texto(r, "observacoes");
        // The header is fully copied by now, so its result can be closed before the instalment and
        // item queries run.
        r.Close();

        // The collection is handed over as it comes, so the purchase may receive a null one when
        // the instalment query gives no recordset.
        c.Parcelamento(PreencherDPParcelamento(sequencia));
        // The success flag is not looked at: if the items can't be read, the purchase is still
        // returned with its header and instalments.
        PreencherDPItensCompra(sequencia, c);
        return compra;
    });
}

std::string cMapRelatoriosCompra::ObterSQLParcelamento(int32_t sequencia) {
    return Protege("ObterSQLParcelamento", std::string(), [&] {
        const std::string seq = NumeroDaCompra(sequencia);
        // The payables of the invoice's store, number and supplier.
        return NasDuas(
                   [&](const Tabelas& t) {
                       // The payables are not tied to the sequence directly: the header row found
                       // by sequence supplies the number and supplier that select them. The final
                       // ORDER BY uses bare column names because the alias CP doesn't exist
                       // outside the two selects.
                       return "SELECT CP.numero_do_documento, CP.data_do_vencimento, CP.valor FROM contas_apagar CP "
                              "INNER JOIN " + std::string(t.cabecalho) +
                              " MCN ON CP.empresa = MCN.empresa AND CP.numero_nf = MCN.numero AND CP.codigo = "
                              "MCN.codigo_do_fornecedor WHERE MCN.empresa = " + NumeroDaCompra(EmpresaLogada()) +
                              " AND MCN.sequencia = " + seq;
                   },
                   kLinhas) +
               " ORDER BY data_do_vencimento, numero_do_documento";
    });
}

std::shared_ptr<rt::Collection> cMapRelatoriosCompra::PreencherDPParcelamento(int32_t sequencia) {
    return Protege("PreencherDPParcelamento", std::shared_ptr<rt::Collection>(),
                   [&]() -> std::shared_ptr<rt::Collection> {
        auto rs = Consulta(ObterSQLParcelamento(sequencia));
        if (!rs) return nullptr;
        // Builds one instalment from the current row and never moves the recordset;
        // ColecaoPorPosicao does the walking.
        return ColecaoPorPosicao(*rs, [](ado::Recordset& r) -> rt::ObjectPtr {
            auto p = std::make_shared<cDPVendaParcelamento>();
            p->NumeroDocumento = campo::Texto(r, "numero_do_documento");
            // Instalment dates pass through DataCurta, while the header's issue and entry dates
            // are stored as read.
            p->DataVencimento = DataCurta(campo::Data(r, "data_do_vencimento"));
            p->ValorVencimento = campo::Duplo(r, "valor");
            return p;
        });
    });
}

std::string cMapRelatoriosCompra::ObterSQLItens(int32_t sequencia) {
    return Protege("ObterSQLItens", std::string(), [&] {
        const std::string seq = NumeroDaCompra(sequencia);
        // A line whose product row is gone prints with its own code and
        // description.
        return NasDuas(
                   [&](const Tabelas& t) {
                       // Just the quantity is divided by the factor; unit price and total are
                       // taken as stored, so 24 with factor 12 prints as 2 beside an unchanged
                       // total. The order number comes from codigo_do_grupo under the alias
                       // numeropedido. Brand and location come from the product row and are null
                       // when that row is missing. pk_codigo fixes the printing order and is also
                       // the key for lots, addresses and traceability.
                       return "SELECT MN.pk_codigo, MN.codigo_do_grupo AS numeropedido, MN.codigo_do_produto, "
                              "MN.nome_do_produto, MN.codificacao_fiscal, MN.unidade, MN.quantidade / " +
                              relatorios::Fator("MN.fator_conversao") +
                              " AS quantidade, MN.valor_unitario, MN.valor_total, MN.perc_icms, MN.valor_icms, "
                              "MN.preco_custo, PD.marca, PD.locacao_1 AS localizacao FROM " + std::string(t.itens) +
                              " MN LEFT JOIN produto PD ON PD.codigo = MN.codigo_do_produto WHERE MN.empresa = " +
                              NumeroDaCompra(EmpresaLogada()) + " AND MN.sequencia = " + seq;
                   },
                   kLinhas) +
               " ORDER BY pk_codigo";
    });
}

// Works in two passes: all the lines are read into a vector, then each one gets its details and
// joins the purchase. False means that the query gave no recordset; an invoice without lines still
// returns true and leaves the collection as it was.
bool cMapRelatoriosCompra::PreencherDPItensCompra(int32_t sequencia, cDPCompra& compra) {
    return Protege("PreencherDPItensCompra", false, [&] {
        auto rs = Consulta(ObterSQLItens(sequencia));
        if (!rs) return false;
        std::vector<std::shared_ptr<cDPCompraItem>> itens;
        for (; !rs->Eof(); rs->MoveNext()) {
            auto& r = *rs;
            auto item = std::make_shared<cDPCompraItem>();
            item->Codigo = campo::Longo(r, "pk_codigo");
            // The column is read as text and then converted, unlike the other whole numbers here,
            // which are read directly with campo::Longo.
            item->NumeroPedido = Inteiro(campo::Texto(r, "numeropedido"));
            item->CodigoProduto = campo::Texto(r, "codigo_do_produto");
            item->DescricaoProduto = campo::Texto(r, "nome_do_produto");
            item->CFOP = campo::Texto(r, "codificacao_fiscal");
            item->Marca = campo::Texto(r, "marca");
            item->Localizacao = campo::Texto(r, "localizacao");
            item->Unidade = campo::Texto(r, "unidade");
            item->Quantidade = campo::Duplo(r, "quantidade");
            item->ValorUnitario = campo::Duplo(r, "valor_unitario");
            item->Total = campo::Duplo(r, "valor_total");
            item->PctICMS = campo::Duplo(r, "perc_icms");
            item->ValorICMS = campo::Duplo(r, "valor_icms");
            item->PrecoCusto = campo::Duplo(r, "preco_custo");
            itens.push_back(item);
        }
        rs->Close();

        // Every item read and the result closed before the sub-queries.
        int32_t n = 0;
        for (auto& item : itens) {
            // The four details use different keys: the grid goes by invoice and product, the lots
            // by invoice, product and line, the addresses by line and product, and the
            // traceability by line alone. Two lines of one product therefore receive the same grid
            // rows but their own lots. A detail whose query gives no recordset is set as null.
            item->ItensGrade(ObterMovimentosGrade(sequencia, item->CodigoProduto));
            item->ItensLote(ObterMovimentosLote(sequencia, item->CodigoProduto, item->Codigo));
            item->ItensEndereco(ObterEnderecosEstoque(item->Codigo, item->CodigoProduto));
            item->ItensRastreabilidade(ObterRastreabilidade(item->Codigo));
            // Items are keyed "1", "2", "3" in pk_codigo order, so the key is the printed position
            // and not the line's own code.
            compra.Itens()->Add(rt::Variant(rt::ObjectPtr(item)), rt::Variant(std::to_string(++n)));
        }
        return true;
    });
}

std::shared_ptr<rt::Collection> cMapRelatoriosCompra::ObterMovimentosGrade(int32_t sequencia,
                                                                          const std::string& produto) {
    return Protege("ObterMovimentosGrade", std::shared_ptr<rt::Collection>(), [&]() -> std::shared_ptr<rt::Collection> {
        // The filter relies on the alias mesg used inside SqlGrade. The product code is text and
        // goes in as a quoted literal, whereas the sequence is written as a number.
        auto rs = Consulta(subitens::SqlGrade("mesg.seq_entrada = " + NumeroDaCompra(sequencia), cUtlGeral::TextoCitado(produto)));
        if (!rs) return nullptr;
        return ColecaoPorPosicao(*rs, subitens::LinhaGrade);
    });
}

std::shared_ptr<rt::Collection> cMapRelatoriosCompra::ObterMovimentosLote(int32_t sequencia, const std::string& produto,
                                                                         int32_t item) {
    return Protege("ObterMovimentosLote", std::shared_ptr<rt::Collection>(), [&]() -> std::shared_ptr<rt::Collection> {
        // Lots of the finished invoice only: each lot row once, tied to its
        // line of the same product.
        // The logged-in store's invoice: another store's invoice of the same
        // sequence has lots of its own (a lot written without its store is
        // taken as this store's, as the sales printout takes it).
        const std::string empresa = std::to_string(EmpresaLogada());
        // EXISTS is used where a join would repeat a lot for each matching row. The first one ties
        // the lot to its line through seq_lote_movimento, the second asks for a finished header;
        // both compare the store, so a lot without a store still needs an invoice of this store.
        std::string sql =
            "SELECT ML.numero_lote, ML.data_vencimento, ML.qtde_da_nota FROM movimento_lote ML WHERE (ML.empresa = " +
            empresa + " OR ML.empresa IS NULL) AND ML.status = 'E' "
            "AND ML.sequencia = " + NumeroDaCompra(sequencia) + " AND ML.codigo_produto = " + cUtlGeral::TextoCitado(produto) +
            " AND EXISTS (SELECT 1 FROM movimento_nota_fiscal_entrada MN WHERE MN.empresa = " + empresa +
            " AND MN.sequencia = ML.sequencia AND "
            "MN.codigo_do_produto = ML.codigo_produto AND MN.pk_codigo = ML.seq_lote_movimento) AND EXISTS (SELECT 1 "
            "FROM movimento_cabecalho_nota_fiscal_entrada MCN WHERE MCN.empresa = " + empresa +
            " AND MCN.sequencia = ML.sequencia)";
        // An item of 0 means no particular line: all lots of that product in the invoice are then
        // listed. PreencherDPItensCompra passes pk_codigo, which narrows the list to one line.
        if (item != 0) sql += " AND ML.seq_lote_movimento = " + NumeroDaCompra(item);
        auto rs = Consulta(sql);
        if (!rs) return nullptr;
        return ColecaoPorPosicao(*rs, subitens::LinhaLote);
    });
}

std::shared_ptr<rt::Collection> cMapRelatoriosCompra::ObterEnderecosEstoque(int32_t item, const std::string& produto) {
    return Protege("ObterEnderecosEstoque", std::shared_ptr<rt::Collection>(), [&]() -> std::shared_ptr<rt::Collection> {
        // The line's key, the product and the store are handed over separately; the filter text
        // must use the alias MEE that SqlEnderecos gives its table.
        auto rs = Consulta(subitens::SqlEnderecos("MEE.fk_item_entrada = " + NumeroDaCompra(item),
                                                  cUtlGeral::TextoCitado(produto), NumeroDaCompra(EmpresaLogada())));
        if (!rs) return nullptr;
        return ColecaoPorPosicao(*rs, subitens::LinhaEndereco);
    });
}

std::shared_ptr<rt::Collection> cMapRelatoriosCompra::ObterRastreabilidade(int32_t item) {
    return Protege("ObterRastreabilidade", std::shared_ptr<rt::Collection>(), [&]() -> std::shared_ptr<rt::Collection> {
        // The line's key is joined with the movement types because fk_item_entrada alone says
        // nothing about the type; a new type of entry would have to be added to this list to be
        // printed.
        auto rs = Consulta(subitens::SqlRastreabilidade("RMD.tipo_movimentacao IN ('E', 'EC', 'CE') AND "
                                                        "RMD.fk_item_entrada = " + NumeroDaCompra(item)));
        if (!rs) return nullptr;
        return ColecaoPorPosicao(*rs, subitens::LinhaRastreabilidade);
    });
}
