/*
 * Builds the SQL for a list of movements and for one movement's detail, and copies the rows into
 * result objects. For the list, the query's kind and person decide which of three list methods
 * run; they append to one shared collection, so the order of the calls is the order of the rows.
 * For a detail, the kind word picks a Buscar method, which hands Detalhe a header statement, a
 * callback that reads the header row, and a lines statement whose rows Linhas turns into items.
 * Protege turns a failure into the fallback value passed to it.
 */
#include <mappers/relatorios/analise/cMapResumoMovimentacao.h>

#include <mappers/caixa/ValoresCaixa.h>
#include <mappers/frame/Campos.h>
#include <mappers/relatorios/FiltroRelatorio.h>

#include <domain/listagens/cDPConsultaMovimentacoes.h>
#include <domain/relatorios/cDPResumoMovimento.h>
#include <domain/relatorios/cDPResumoMovimentoItem.h>

#include <ado/Recordset.h>
#include <com/Registry.h>

COM_REGISTER_CLASS(cMapResumoMovimentacao, "Jarnel.cMapResumoMovimentacao");

namespace {

template <class T>
void Adiciona(rt::Collection& colecao, std::shared_ptr<T> elemento) {
    // The key is the element's position as text, starting at "1". Lists that append to the same
    // collection go on counting: after three sales, the first return gets "4". The scheme relies
    // on nothing being removed in between, since a later Count() + 1 would then repeat a key.
    colecao.Add(rt::Variant(rt::ObjectPtr(std::move(elemento))), rt::Variant(std::to_string(colecao.Count() + 1)));
}

std::string Data(ado::Recordset& rs, const char* coluna) {
    return DataCurta(campo::Data(rs, coluna));
}

std::string Periodo(const std::string& coluna, const cDPConsultaMovimentacoes& c) {
    // Both ends belong to the period. DataDoFiltro raises on a text that is no date, so a bad
    // period stops the statement from being built.
    return coluna + " BETWEEN " + relatorios::DataDoFiltro(c.DataInicial) + " AND " +
           relatorios::DataDoFiltro(c.DataFinal);
}

// The number, product and person conditions of a list.
std::string Condicoes(const cDPConsultaMovimentacoes& c, const std::string& numero, const std::string& produto,
                      const std::string& pessoa, bool pessoaDaLista) {
    // Each condition starts with " AND ", so the result must follow an existing condition; the
    // callers put it after the period. A number or person code of 0 or less and an empty product
    // mean no restriction. Numero 120 alone gives " AND MCNF.numero_nf = 120" for sales.
    std::string sql;
    // The code is compared only when the person kind fits the list. Client 7 and supplier 7 are
    // different people, so without this test a client's code would pick the purchases of an
    // unrelated supplier.
    if (pessoaDaLista && c.CodigoDestinatario > 0)
        sql += " AND " + pessoa + " = " + std::to_string(c.CodigoDestinatario);
    if (c.Numero > 0) sql += " AND " + numero + " = " + std::to_string(c.Numero);
    // The product code is the one free text of these conditions, so it goes through TextoCitado;
    // the others are integers.
    if (!c.CodigoProduto.empty()) sql += " AND " + produto + " = " + cUtlGeral::TextoCitado(c.CodigoProduto);
    return sql;
}

// The document number of an outgoing invoice: the coupon's when the
// invoice number is 0.
int32_t NumeroDaSaida(ado::Recordset& rs) {
    // For example, invoice 0 with coupon 351 gives 351, while invoice 88 gives 88 whatever the
    // coupon holds. The statement must select both columns.
    const int32_t nf = campo::Longo(rs, "numero_nf");
    return nf > 0 ? nf : campo::Longo(rs, "numero_do_cupom");
}

// The header values every detail shares.
void ValoresDoCabecalho(ado::Recordset& rs, cDPResumoMovimento& m, const char* ipi, const char* seguro) {
    // The ff_ names are aliases given by the header statements to the columns of
    // forma_faturamento, since "codigo" and "descricao" would not tell whose they are.
    m.FormaFaturamento = campo::Longo(rs, "ff_codigo");
    m.DescricaoFormaFaturamento = campo::Texto(rs, "ff_descricao");
    m.ValorICMS = campo::Duplo(rs, "valor_do_icms");
    m.ValorICMSST = campo::Duplo(rs, "valor_icms_substituicao");
    // The column name comes from the caller because the header tables differ: valor_ipi for
    // outgoing invoices and purchases, total_ipi for returns of sales.
    m.ValorIPI = campo::Duplo(rs, ipi);
    m.ValorFrete = campo::Duplo(rs, "frete");
    m.ValorOutros = campo::Duplo(rs, "outras_despesas");
    // A null name skips the read and leaves ValorSeguro as the new object had it.
    if (seguro) m.ValorSeguro = campo::Duplo(rs, seguro);
    m.ValorProdutos = campo::Duplo(rs, "valor_total_produtos");
    m.ValorNota = campo::Duplo(rs, "total_da_nota");
}

// The lines of a detail; every line statement names its columns as these.
void Linhas(ado::Recordset& rs, cDPResumoMovimento& m) {
    // Starts at the current row, so the recordset must be freshly opened. The items keep the order
    // of the statement, which is pk_codigo in the lines statements here.
    for (; !rs.Eof(); rs.MoveNext()) {
        auto i = std::make_shared<cDPResumoMovimentoItem>();
        i->CodigoProduto = campo::Texto(rs, "codigo_do_produto");
        i->DescricaoProduto = campo::Texto(rs, "nome_do_produto");
        i->UN = campo::Texto(rs, "unidade");
        i->Quantidade = campo::Duplo(rs, "quantidade");
        i->ValorUnitario = campo::Duplo(rs, "valor_unitario");
        i->ValorTotal = campo::Duplo(rs, "valor_total");
        i->ValorDesconto = campo::Duplo(rs, "desconto");
        i->ValorICMS = campo::Duplo(rs, "icms");
        i->ValorICMSST = campo::Duplo(rs, "icms_st");
        i->ValorIPI = campo::Duplo(rs, "ipi");
        // Quotes and orders have no fiscal code or taxes on their lines; their statement selects
        // constant zeros under these names so that this one reader serves them too.
        i->CFOP = campo::Longo(rs, "codificacao_fiscal");
        Adiciona(*m.Itens, i);
    }
    // The recordset is closed here, not by Detalhe, which opened it.
    rs.Close();
}

}  // namespace

std::string cMapResumoMovimentacao::DaLoja(const char* tabela) {
    // The trailing " AND " means that a condition must follow, the reverse of Condicoes, which has
    // it in front. The lines statements read one table without an alias and pass "", which gives
    // "empresa = 3 AND " for store 3.
    return std::string(tabela) + "empresa = " + std::to_string(EmpresaLogada()) + " AND ";
}

std::shared_ptr<rt::Collection> cMapResumoMovimentacao::ConsultarMovimentacao(
    std::shared_ptr<cDPConsultaMovimentacoes>& cDPConsulta) {
    // The four kinds come from three methods, as sales and returns of purchases share one table
    // and differ by a flag. The rows of each kind are sorted by date among themselves; the
    // collection as a whole is not sorted again.
    return Protege("ConsultarMovimentacao", std::shared_ptr<rt::Collection>(),
                   [&]() -> std::shared_ptr<rt::Collection> {
                       const auto& c = *cDPConsulta;
                       // A period that is no date refuses the query.
                       relatorios::DataDoFiltro(c.DataInicial);
                       // Both results are dropped; the calls are made for the error they raise.
                       // The check has to stand here, because the same error inside a list method
                       // would end in that method's own Protege and come back as false, leaving an
                       // empty collection instead of nothing.
                       relatorios::DataDoFiltro(c.DataFinal);
                       auto colecao = std::make_shared<rt::Collection>();
                       const bool umFornecedor = c.TipoDestinatario == "Fornecedor" && c.CodigoDestinatario > 0;
                       const bool umCliente = c.TipoDestinatario == "Cliente" && c.CodigoDestinatario > 0;
                       if (c.TipoMovimento == "Todos") {
                           // With one supplier chosen, the client kinds are left out altogether.
                           // Their person condition would be dropped for a supplier, so running
                           // them would add the sales of every client to that supplier's
                           // movements.
                           if (!umFornecedor) {
                               ConsultarVendasDevolucoesCompra(*colecao, c, true);
                               ConsultarDevolucoesVenda(*colecao, c);
                           }
                           // The same rule the other way round: one chosen client leaves out
                           // purchases and returns to suppliers.
                           if (!umCliente) {
                               ConsultarCompras(*colecao, c);
                               ConsultarVendasDevolucoesCompra(*colecao, c, false);
                           }
                       } else if (c.TipoMovimento == "Vendas") {
                           ConsultarVendasDevolucoesCompra(*colecao, c, true);
                       } else if (c.TipoMovimento == "Compras") {
                           ConsultarCompras(*colecao, c);
                       } else if (c.TipoMovimento == "Devoluções de Vendas") {
                           ConsultarDevolucoesVenda(*colecao, c);
                       } else if (c.TipoMovimento == "Devoluções de Compras") {
                           ConsultarVendasDevolucoesCompra(*colecao, c, false);
                       }
                       // A kind that matches none of the words above gives an empty collection,
                       // not a null one.
                       return colecao;
                   });
}

bool cMapResumoMovimentacao::ConsultarVendasDevolucoesCompra(rt::Collection& colecao, const Consulta_& c, bool venda) {
    // Sales and returns of purchases are both outgoing invoices in the same table, told apart by
    // saida_dev: 'S' for a sale, 'D' for a return. The flag venda sets that letter, the person
    // kind and the label of the rows, and the three must agree.
    return Protege("ConsultarVendasDevolucoesCompra", false, [&] {
        // A return to a supplier keeps the supplier in the client fields.
        const bool pessoa = c.TipoDestinatario == (venda ? "Cliente" : "Fornecedor");
        // One text serves both SELECT and GROUP BY. A column added here is therefore grouped as
        // well, which SQL asks of a selected column that is not aggregated.
        const std::string colunas =
            "MCNF.sequencia, MCNF.data_de_emissao, MCNF.numero_nf, MCNF.numero_do_cupom, "
            "MCNF.modelo_nf, MCNF.codigo_do_cliente, MCNF.nome_do_cliente, MCNF.total_da_nota";
        // The join to the lines is there for the product condition and gives one row per line;
        // GROUP BY folds them back. An invoice with three lines comes out of the join three times
        // and is listed once. As an inner join it also leaves out a header without lines.
        auto rs =
            Consulta("SELECT " + colunas +
                     " FROM movimento_cabecalho_nota_fiscal_saida MCNF INNER JOIN movimento_nota_fiscal_saida MNF "
                     "ON MNF.empresa = MCNF.empresa AND MNF.sequencia = MCNF.sequencia WHERE " + DaLoja() +
                     Periodo("MCNF.data_de_emissao", c) + " AND MCNF.saida_dev = '" + (venda ? "S" : "D") + "'" +
                     Condicoes(c, "MCNF.numero_nf", "MNF.codigo_do_produto", "MCNF.codigo_do_cliente", pessoa) +
                     " GROUP BY MCNF.empresa, " + colunas + " ORDER BY MCNF.data_de_emissao, MCNF.sequencia");
        // No recordset means the statement failed; nothing has been added by this call yet.
        if (!rs) return false;
        for (; !rs->Eof(); rs->MoveNext()) {
            auto m = std::make_shared<cDPResumoMovimento>();
            m->Sequencia = campo::Longo(*rs, "sequencia");
            m->DataEmissao = Data(*rs, "data_de_emissao");
            m->NumeroNota = NumeroDaSaida(*rs);
            m->Modelo = campo::Texto(*rs, "modelo_nf");
            m->Destinatario = campo::Longo(*rs, "codigo_do_cliente");
            m->NomeDestinatario = campo::Texto(*rs, "nome_do_cliente");
            // The total is the header's, so a product condition does not reduce it: an invoice of
            // 500 in which the product accounts for 40 is still listed with 500.
            m->ValorNota = campo::Duplo(*rs, "total_da_nota");
            m->TipoMovimento = venda ? "Venda" : "Devolução de Compra";
            Adiciona(colecao, m);
        }
        rs->Close();
        return true;
    });
}

bool cMapResumoMovimentacao::ConsultarDevolucoesVenda(rt::Collection& colecao, const Consulta_& c) {
    // Returns of sales have their own tables, so there is no saida_dev condition, and no coupon
    // number is selected. The rest follows the list of outgoing invoices, with the lines joined
    // for the product condition and grouped away again.
    return Protege("ConsultarDevolucoesVenda", false, [&] {
        const std::string colunas =
            "MCNF.sequencia, MCNF.data_de_emissao, MCNF.numero_nf, MCNF.modelo_nf, "
            "MCNF.codigo_do_cliente, MCNF.nome_do_cliente, MCNF.total_da_nota";
        auto rs = Consulta("SELECT " + colunas +
                           " FROM movimento_cabecalho_nota_fiscal_devolvida MCNF INNER JOIN "
                           "movimento_nota_fiscal_devolvida MNF ON MNF.empresa = MCNF.empresa AND MNF.sequencia = "
                           "MCNF.sequencia WHERE " + DaLoja() +
                           Periodo("MCNF.data_de_emissao", c) +
                           Condicoes(c, "MCNF.numero_nf", "MNF.codigo_do_produto", "MCNF.codigo_do_cliente",
                                     c.TipoDestinatario == "Cliente") +
                           " GROUP BY MCNF.empresa, " + colunas + " ORDER BY MCNF.data_de_emissao, MCNF.sequencia");
        if (!rs) return false;
        for (; !rs->Eof(); rs->MoveNext()) {
            auto m = std::make_shared<cDPResumoMovimento>();
            m->Sequencia = campo::Longo(*rs, "sequencia");
            m->DataEmissao = Data(*rs, "data_de_emissao");
            // The invoice number is taken as stored, with no coupon to fall back on.
            m->NumeroNota = campo::Longo(*rs, "numero_nf");
            m->Modelo = campo::Texto(*rs, "modelo_nf");
            m->Destinatario = campo::Longo(*rs, "codigo_do_cliente");
            m->NomeDestinatario = campo::Texto(*rs, "nome_do_cliente");
            m->ValorNota = campo::Duplo(*rs, "total_da_nota");
            // This text and the ones in the sibling methods are what tells the kinds apart once
            // the rows share a collection.
            m->TipoMovimento = "Devolução de Venda";
            Adiciona(colecao, m);
        }
        rs->Close();
        return true;
    });
}

bool cMapResumoMovimentacao::ConsultarCompras(rt::Collection& colecao, const Consulta_& c) {
    // Purchases name their columns differently (numero, codigo_do_fornecedor, nome_fornecedor),
    // and the person condition holds only for a supplier.
    return Protege("ConsultarCompras", false, [&] {
        const std::string colunas =
            "MCNF.sequencia, MCNF.data_de_emissao, MCNF.data_de_entrada, MCNF.numero, "
            "MCNF.modelo_nf, MCNF.codigo_do_fornecedor, MCNF.nome_fornecedor, MCNF.total_da_nota";
        // Only the exact text "Emissão" selects the issue date; any other value, the empty one
        // included, means the entry date. The chosen column both limits the period and sorts the
        // rows. An invoice issued on 30 March and entered on 2 April is in the April list by entry
        // and in the March list by issue.
        const std::string data = c.TipoData == "Emissão" ? "MCNF.data_de_emissao" : "MCNF.data_de_entrada";
        auto rs =
            Consulta("SELECT " + colunas +
                     " FROM movimento_cabecalho_nota_fiscal_entrada MCNF INNER JOIN movimento_nota_fiscal_entrada "
                     "MNF ON MNF.empresa = MCNF.empresa AND MNF.sequencia = MCNF.sequencia WHERE " + DaLoja() +
                     Periodo(data, c) +
                     Condicoes(c, "MCNF.numero", "MNF.codigo_do_produto", "MCNF.codigo_do_fornecedor",
                               c.TipoDestinatario == "Fornecedor") +
                     " GROUP BY MCNF.empresa, " + colunas + " ORDER BY " + data + ", MCNF.sequencia");
        if (!rs) return false;
        for (; !rs->Eof(); rs->MoveNext()) {
            auto m = std::make_shared<cDPResumoMovimento>();
            m->Sequencia = campo::Longo(*rs, "sequencia");
            m->DataEmissao = Data(*rs, "data_de_emissao");
            // Of the lists, this is the only one that fills the entry date.
            m->DataEntrada = Data(*rs, "data_de_entrada");
            m->NumeroNota = campo::Longo(*rs, "numero");
            m->Modelo = campo::Texto(*rs, "modelo_nf");
            m->Destinatario = campo::Longo(*rs, "codigo_do_fornecedor");
            m->NomeDestinatario = campo::Texto(*rs, "nome_fornecedor");
            m->ValorNota = campo::Duplo(*rs, "total_da_nota");
            m->TipoMovimento = "Compra";
            Adiciona(colecao, m);
        }
        rs->Close();
        return true;
    });
}

std::shared_ptr<cDPResumoMovimento> cMapResumoMovimentacao::Detalhe(
    const std::string& cabecalho, const std::function<void(ado::Recordset&, cDPResumoMovimento&)>& preenche,
    const std::string& linhas) {
    // The shared path of the details: header statement, callback, lines statement. A null result
    // means that a statement failed, whereas a movement with Sequencia 0 means that no header
    // matched, so callers can tell the two apart.
    auto rs = Consulta(cabecalho);
    if (!rs) return nullptr;
    auto m = std::make_shared<cDPResumoMovimento>();
    // The callback runs only when there is a row, so it need not test for the end. It must set
    // Sequencia, since the test below takes a value of 0 or less as "no header" and skips the
    // lines.
    if (!rs->Eof()) preenche(*rs, *m);
    // The header has been copied into the movement by now, so its recordset can be closed before
    // the lines are opened.
    rs->Close();
    // The lines only of a header found; none gives the empty movement.
    if (m->Sequencia <= 0) return m;
    auto itens = Consulta(linhas);
    // Failing lines give nothing at all, so a header is not handed out as if it had no items.
    if (!itens) return nullptr;
    Linhas(*itens, *m);
    return m;
}

std::shared_ptr<cDPResumoMovimento> cMapResumoMovimentacao::ObterMovimento(int32_t& lngSequencia,
                                                                           std::string& strTipoMovimentacao) {
    return Protege("ObterMovimento", std::shared_ptr<cDPResumoMovimento>(),
                   [&]() -> std::shared_ptr<cDPResumoMovimento> {
                       // The words are compared exactly, accents and capitals included. The list
                       // rows carry "Venda" or "Devolução de Compra", so such a text has to be put
                       // in capitals before it is passed here.
                       const std::string& t = strTipoMovimentacao;
                       if (t == "VENDA") return BuscarVendaDevolucaoCompra(lngSequencia, true);
                       if (t == "DEVOLUÇÃO DE COMPRA") return BuscarVendaDevolucaoCompra(lngSequencia, false);
                       if (t == "DEVOLUÇÃO DE VENDA") return BuscarDevolucaoVenda(lngSequencia);
                       if (t == "COMPRA") return BuscarCompra(lngSequencia);
                       if (t == "ORÇAMENTO") return BuscarPedidoOrcamento(lngSequencia, false);
                       // Quotes and orders are read from the same tables; the flag only chooses
                       // the label. A "CANCELAMENTO" therefore comes back labelled "Pedido".
                       if (t == "PEDIDO" || t == "CANCELAMENTO") return BuscarPedidoOrcamento(lngSequencia, true);
                       return nullptr;
                   });
}

std::shared_ptr<cDPResumoMovimento> cMapResumoMovimentacao::BuscarVendaDevolucaoCompra(int32_t sequencia, bool venda) {
    // The header is found by store and sequence alone. The flag does not limit the statement and
    // only sets the label, so the caller must pass the value that fits the document.
    return Protege("BuscarVendaDevolucaoCompra", std::shared_ptr<cDPResumoMovimento>(),
                   [&]() -> std::shared_ptr<cDPResumoMovimento> {
                       const std::string seq = std::to_string(sequencia);
                       // Quantities, unit values and discounts in the unit the item was
                       // sold in (a factor 0 counts as 1).
                       const std::string fator = relatorios::Fator("fator_conversao");
                       // The inner join requires a billing form: a header whose form is not found
                       // gives no row and so the empty movement. The electronic invoice is joined
                       // with LEFT JOIN, so a document without one is still found.
                       return Detalhe(
                           "SELECT MCNF.*, FF.codigo AS ff_codigo, FF.descricao AS ff_descricao, NFE.num_nfe "
                           "FROM movimento_cabecalho_nota_fiscal_saida MCNF INNER JOIN forma_faturamento FF ON "
                           "MCNF.fk_forma_faturamento = FF.codigo LEFT JOIN movimento_nfe NFE ON NFE.id_nfe = "
                           "MCNF.id_nfe WHERE " + DaLoja() + "MCNF.sequencia = " +
                               seq,
                           [&](ado::Recordset& rs, cDPResumoMovimento& m) {
                               m.Sequencia = campo::Longo(rs, "sequencia");
                               m.DataEmissao = Data(rs, "data_de_emissao");
                               m.NumeroNota = NumeroDaSaida(rs);
                               m.Serie = campo::Texto(rs, "serie_nf");
                               m.Modelo = campo::Texto(rs, "modelo_nf");
                               m.ChaveAcesso = campo::Texto(rs, "num_nfe");
                               m.Destinatario = campo::Longo(rs, "codigo_do_cliente");
                               m.NomeDestinatario = campo::Texto(rs, "nome_do_cliente");
                               // The names are those of the outgoing header, which keeps its
                               // insurance in valor_total_seguro.
                               ValoresDoCabecalho(rs, m, "valor_ipi", "valor_total_seguro");
                               m.TipoMovimento = venda ? "Venda" : "Devolução de Compra";
                           },
                           "SELECT codigo_do_produto, nome_do_produto, unidade, quantidade / " + fator +
                               " AS quantidade, valor_unitario * " + fator +
                               " AS valor_unitario, valor_total, "
                               "desconto_produto * " +
                               fator +
                               " AS desconto, valor_do_icms AS icms, "
                               "valor_icms_substituicao AS icms_st, preco_ipi AS ipi, codificacao_fiscal "
                               "FROM movimento_nota_fiscal_saida WHERE " + DaLoja("") + "sequencia = " +
                               seq + " ORDER BY pk_codigo");
                   });
}

std::shared_ptr<cDPResumoMovimento> cMapResumoMovimentacao::BuscarDevolucaoVenda(int32_t sequencia) {
    // Quantities and unit values are taken as stored, without the conversion factor that outgoing
    // invoices apply. The joins behave as there: the billing form is required, the electronic
    // invoice optional.
    return Protege("BuscarDevolucaoVenda", std::shared_ptr<cDPResumoMovimento>(),
                   [&]() -> std::shared_ptr<cDPResumoMovimento> {
                       const std::string seq = std::to_string(sequencia);
                       // An order without freight or other expenses (left
                       // empty) has the whole total in products.
                       return Detalhe(
                           "SELECT MCNF.*, FF.codigo AS ff_codigo, FF.descricao AS ff_descricao, NFE.num_nfe "
                           "FROM movimento_cabecalho_nota_fiscal_devolvida MCNF INNER JOIN forma_faturamento FF ON "
                           "MCNF.fk_forma_faturamento = FF.codigo LEFT JOIN movimento_nfe NFE ON NFE.id_nfe = "
                           "MCNF.id_nfe WHERE " + DaLoja() + "MCNF.sequencia = " +
                               seq,
                           [&](ado::Recordset& rs, cDPResumoMovimento& m) {
                               m.Sequencia = campo::Longo(rs, "sequencia");
                               m.DataEmissao = Data(rs, "data_de_emissao");
                               m.NumeroNota = campo::Longo(rs, "numero_nf");
                               m.Serie = campo::Texto(rs, "serie_nf");
                               m.Modelo = campo::Texto(rs, "modelo_nf");
                               m.ChaveAcesso = campo::Texto(rs, "num_nfe");
                               m.Destinatario = campo::Longo(rs, "codigo_do_cliente");
                               m.NomeDestinatario = campo::Texto(rs, "nome_do_cliente");
                               // A return of a sale records no insurance.
                               ValoresDoCabecalho(rs, m, "total_ipi", nullptr);
                               m.TipoMovimento = "Devolução de Venda";
                           },
                           "SELECT codigo_do_produto, nome_do_produto, unidade, quantidade, valor_unitario, "
                           "valor_total, desconto_produto AS desconto, valor_icms AS icms, valor_icms_substituicao "
                           "AS icms_st, preco_ipi AS ipi, codificacao_fiscal FROM movimento_nota_fiscal_devolvida "
                           "WHERE " + DaLoja("") + "sequencia = " +
                               seq + " ORDER BY pk_codigo");
                   });
}

std::shared_ptr<cDPResumoMovimento> cMapResumoMovimentacao::BuscarCompra(int32_t sequencia) {
    return Protege("BuscarCompra", std::shared_ptr<cDPResumoMovimento>(), [&]() -> std::shared_ptr<cDPResumoMovimento> {
        const std::string seq = std::to_string(sequencia);
        // Here the billing form hangs on tipo_do_documento, not on fk_forma_faturamento as in the
        // outgoing and returned headers. The lines statement also has its own source names
        // (desconto_pe, icms_substituicao, valor_do_ipi), and the aliases bring them to the ones
        // Linhas reads.
        return Detalhe(
            "SELECT MCNF.*, FF.codigo AS ff_codigo, FF.descricao AS ff_descricao, NFE.num_nfe "
            "FROM movimento_cabecalho_nota_fiscal_entrada MCNF INNER JOIN forma_faturamento FF ON "
            "MCNF.tipo_do_documento = FF.codigo LEFT JOIN movimento_nfe NFE ON NFE.id_nfe = "
            "MCNF.id_nfe WHERE " + DaLoja() + "MCNF.sequencia = " +
                seq,
            [&](ado::Recordset& rs, cDPResumoMovimento& m) {
                m.Sequencia = campo::Longo(rs, "sequencia");
                m.DataEmissao = Data(rs, "data_de_emissao");
                m.DataEntrada = Data(rs, "data_de_entrada");
                m.NumeroNota = campo::Longo(rs, "numero");
                m.Serie = campo::Texto(rs, "serie");
                m.Modelo = campo::Texto(rs, "modelo_nf");
                // The electronic invoice's key when the entry points to one,
                // else the key stored with the entry.
                m.ChaveAcesso =
                    campo::Longo(rs, "id_nfe") > 0 ? campo::Texto(rs, "num_nfe") : campo::Texto(rs, "chave_acesso_nfe");
                m.Destinatario = campo::Longo(rs, "codigo_do_fornecedor");
                m.NomeDestinatario = campo::Texto(rs, "nome_fornecedor");
                // The insurance column is called "seguro" in this table.
                ValoresDoCabecalho(rs, m, "valor_ipi", "seguro");
                m.TipoMovimento = "Compra";
            },
            "SELECT codigo_do_produto, nome_do_produto, unidade, quantidade, valor_unitario, "
            "valor_total, desconto_pe AS desconto, valor_icms AS icms, icms_substituicao AS icms_st, "
            "valor_do_ipi AS ipi, codificacao_fiscal FROM movimento_nota_fiscal_entrada "
            "WHERE " + DaLoja("") + "sequencia = " +
                seq + " ORDER BY pk_codigo");
    });
}

std::shared_ptr<cDPResumoMovimento> cMapResumoMovimentacao::BuscarPedidoOrcamento(int32_t sequencia, bool pedido) {
    return Protege("BuscarPedidoOrcamento", std::shared_ptr<cDPResumoMovimento>(),
                   [&]() -> std::shared_ptr<cDPResumoMovimento> {
                       const std::string seq = std::to_string(sequencia);
                       // An order without freight or other expenses (left
                       // empty) has the whole total in products.
                       return Detalhe(
                           "SELECT MCNF.sequencia, MCNF.data_de_emissao, MCNF.codigo_do_cliente, MCNF.nome_do_cliente, "
                           "FF.codigo AS ff_codigo, FF.descricao AS ff_descricao, MCNF.frete, MCNF.outras_despesas, "
                           "MCNF.total_da_nota, MCNF.total_da_nota - " + relatorios::ValorOuZero("MCNF.frete") + " - " +
                               relatorios::ValorOuZero("MCNF.outras_despesas") + " AS produtos "
                           "FROM movimento_cabecalho_orcamento MCNF INNER JOIN forma_faturamento FF ON "
                           "MCNF.fk_formafaturamento = FF.codigo WHERE " + DaLoja() + "MCNF.sequencia = " +
                               seq,
                           [&](ado::Recordset& rs, cDPResumoMovimento& m) {
                               m.Sequencia = campo::Longo(rs, "sequencia");
                               m.DataEmissao = Data(rs, "data_de_emissao");
                               m.Destinatario = campo::Longo(rs, "codigo_do_cliente");
                               m.NomeDestinatario = campo::Texto(rs, "nome_do_cliente");
                               // The values are read one by one because ValoresDoCabecalho would
                               // ask for tax and product columns that this statement does not
                               // select. Number, series, model, access key and taxes keep the
                               // values of a new object.
                               m.FormaFaturamento = campo::Longo(rs, "ff_codigo");
                               m.DescricaoFormaFaturamento = campo::Texto(rs, "ff_descricao");
                               m.ValorFrete = campo::Duplo(rs, "frete");
                               m.ValorOutros = campo::Duplo(rs, "outras_despesas");
                               m.ValorProdutos = campo::Duplo(rs, "produtos");
                               m.ValorNota = campo::Duplo(rs, "total_da_nota");
                               m.TipoMovimento = pedido ? "Pedido" : "Orçamento";
                           },
                           "SELECT codigo_do_produto, nome_do_produto, unidade, quantidade, valor_unitario, "
                           "valor_total, desconto_produto AS desconto, 0 AS icms, 0 AS icms_st, 0 AS ipi, "
                           "0 AS codificacao_fiscal FROM movimento_orcamento WHERE " + DaLoja("") + "sequencia = " +
                               seq + " ORDER BY pk_codigo");
                   });
}
