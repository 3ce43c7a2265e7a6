// Sales tax, commission and monthly sales queries over the outgoing
// documents: the PIS/COFINS report, the PROTEGE rows, the commission per
// sale with its suppliers, and the month-by-month quantities of a product.
#include <mappers/notasfiscais/cMapMovimentoSaidas.h>

#include <mappers/compras/FiltroCompras.h>
#include <mappers/frame/Campos.h>
#include <mappers/frame/LinhasEmCursor.h>
#include <mappers/frame/ListaNaColuna.h>
#include <mappers/notasfiscais/PisCofins.h>
#include <mappers/pessoas/cMapPessoa.h>

#include <core/cObjetoDinamico.h>

#include <domain/comissao/cDPParticipantesVenda.h>
#include <domain/comissao/dtoRelVendasComissao.h>
#include <domain/compras/dtoTelaAnaliseCompras.h>
#include <domain/fiscal/dtoRelPisCofins.h>
#include <domain/listagens/cDPMovimentoProdutos.h>
#include <domain/movimentacao/cDPNotasFiscais.h>
#include <domain/pedidos/cDPPedidoVenda.h>

#include <ado/Recordset.h>
#include <rt/Format.h>

#include <cstdio>

namespace {

// The outgoing invoices' part and their returns' part of the PIS/COFINS report.
std::string SqlPisCofinsSaidas(dtoRelPisCofins& dto, cUtlGeral& utl, int32_t empresa) {
    // Both descriptors name the same header table, item table and columns; only the last filter
    // differs, saida_dev 'S' for one part and 'D' for the other. A column changed in one
    // descriptor has to be changed in the other too.
    return piscofins::Consulta(
        dto, utl, empresa,
        {"movimento_cabecalho_nota_fiscal_saida", "movimento_nota_fiscal_saida", "MNFS.numero_da_nota",
         "MCNFS.data_de_emissao", "MI.fk_movnotafiscalsaida", "MCNFS.saida_dev = 'S'"},
        {"movimento_cabecalho_nota_fiscal_saida", "movimento_nota_fiscal_saida", "MNFS.numero_da_nota",
         "MCNFS.data_de_emissao", "MI.fk_movnotafiscalsaida", "MCNFS.saida_dev = 'D'"});
}

}  // namespace

// Fills the collection that the request object itself owns, so the caller reads the rows from the
// object it passed in. The pointer is dereferenced at once and must not be null.
bool cMapMovimentoSaidas::ObtemRelatorioPISCOFINS(std::shared_ptr<dtoRelPisCofins>& RelPisCofins) {
    return Protege("ObtemRelatorioPISCOFINS", false, [&] {
        auto& dto = *RelPisCofins;
        auto rs = Consulta(SqlPisCofinsSaidas(dto, Utl(), EmpresaLogada()));
        if (!rs) return false;
        // The answer is whatever the filler reports; a missing recordset has already ended in
        // false above.
        return piscofins::Preenche(*rs, *dto.colRelPisCofins());
    });
}

// Takes its SQL from the same builder as the method that fills the collection, so both forms of
// the report keep the same rows. Here the rows are returned as a line source and the request's
// collection stays untouched.
std::shared_ptr<LinhasRelatorio> cMapMovimentoSaidas::LinhasRelatorioPISCOFINS(
    std::shared_ptr<dtoRelPisCofins>& RelPisCofins) {
    return Protege("ObtemRelatorioPISCOFINS", std::shared_ptr<LinhasRelatorio>(),
                   [&] { return piscofins::Linhas(SqlPisCofinsSaidas(*RelPisCofins, Utl(), EmpresaLogada())); });
}

void cMapMovimentoSaidas::PreencheCBORelPisCofins(std::shared_ptr<cColecaoMetaDados>& colColecaoMetaDados,
                                                  std::vector<std::shared_ptr<cDPMetaDados>>& cDPMetaDado) {
    Protege("PreencheCBORelPisCofins", 0, [&] {
        // The field is written with the alias PD, so a condition built from it only works in a
        // query that joins produto under that alias.
        PreencheCampos(colColecaoMetaDados, cDPMetaDado,
                       {{"Por NCM", "PD.codificacao_fiscal", "produto", eTipodeDados::Alfanumerico}});
        // The value has no meaning; it matches the 0 handed to Protege, and the method returns
        // nothing.
        return 0;
    });
}

namespace {

// The taxpayer listings' rows: one per invoice, CFOP and ICMS rate, in that
// order (the rate last, so two rates of one CFOP print alike each run).
std::string SqlProtege(const std::shared_ptr<cCondicao>& condicao, int32_t empresa) {
    // A null or empty condition becomes TRUE, which keeps the "AND (...)" below valid. The
    // parentheses around it matter as well: with a condition "a OR b", leaving them out would read
    // as "empresa = 1 AND a OR b" and let in rows of other companies.
    const std::string where = condicao && !condicao->Vazia() ? condicao->Sql() : "TRUE";
    // CC and TBT supply no selected column; they are joined so that the condition can name them,
    // and as left joins they keep invoices with no city or tax row. A TBT match must be unique per
    // item, since a second one would count the item twice in the sums. ORDER BY goes by position:
    // the first seven columns are exactly the grouping keys, so a column inserted among them
    // changes the sort.
    return "SELECT MCNFS.empresa, MCNFS.data_de_emissao, MCNFS.numero_nf, MNFS.codificacao_fiscal, "
           "MNFS.porcentagem_do_icms, CL.razao_social, CL.inscricao_estadual, SUM(MNFS.valor_total) AS valor_total, "
           "SUM(MNFS.base_calculo_icms) AS base_calculo_icms, SUM(MNFS.valor_do_icms) AS valor_do_icms "
           "FROM movimento_cabecalho_nota_fiscal_saida MCNFS INNER JOIN movimento_nota_fiscal_saida MNFS ON "
           "MNFS.empresa = MCNFS.empresa AND MNFS.sequencia = MCNFS.sequencia "
           "INNER JOIN produto PD ON PD.codigo = MNFS.codigo_do_produto AND PD.servico_produto = 'Produto' "
           "INNER JOIN cliente CL ON CL.codigo = MCNFS.codigo_do_cliente "
           "LEFT JOIN cadastro_cidades CC ON CC.codigo = CL.codigo_cidade "
           "LEFT JOIN tb_propriedades_tributacao TBT ON TBT.pk_empresa = MCNFS.empresa AND TBT.fk_formafaturamento = "
           "MCNFS.fk_forma_faturamento AND TBT.fk_cadastrotributacao = PD.fk_cadastrotributacao AND TBT.estado = CL.uf "
           "WHERE MCNFS.empresa = " + std::to_string(empresa) + " AND (" + where +
           ") GROUP BY MCNFS.empresa, MCNFS.data_de_emissao, MCNFS.numero_nf, MNFS.codificacao_fiscal, "
           "MNFS.porcentagem_do_icms, CL.razao_social, CL.inscricao_estadual ORDER BY 1, 2, 3, 4, 5, 6, 7";
}

// Turns the current row into an object without moving the cursor; advancing is left to the caller.
// The collection and the line source both build their rows here, so a field added here reaches
// both.
rt::ObjectPtr LinhaProtege(ado::Recordset& rs, int32_t chave) {
    auto m = std::make_shared<cDPMovimentoProdutos>();
    m->Empresa = campo::Longo(rs, "empresa");
    m->DataEmissao = campo::Data(rs, "data_de_emissao");
    m->NumeroNF = campo::Longo(rs, "numero_nf");
    m->CodificacaoFiscal = campo::Longo(rs, "codificacao_fiscal");
    // The layout reads the ICMS rate here.
    m->ValorISS = campo::Moeda(rs, "porcentagem_do_icms");
    m->BaseCalculoIcms = campo::Moeda(rs, "base_calculo_icms");
    m->NomeCliente = campo::Texto(rs, "razao_social");
    m->InscricaoEstadual = campo::Texto(rs, "inscricao_estadual");
    m->ValorICMS = campo::Moeda(rs, "valor_do_icms");
    m->ValorTotalProdutos = campo::Moeda(rs, "valor_total");
    // The row carries its own running number, which both callers count from 1.
    m->ChaveColecao = chave;
    return m;
}

}  // namespace

// Adds to the collection it is given and creates one only when the pointer is null, so the caller
// may receive a new object through the reference. Rows already present are not cleared.
bool cMapMovimentoSaidas::ObtenhaDadosRelatorioProtege(std::shared_ptr<rt::Collection>& colColecao,
                                                       const std::shared_ptr<cCondicao>& strCondicao) {
    return Protege("ObtenhaDadosRelatorioProtege", false, [&] {
        auto rs = Consulta(SqlProtege(strCondicao, EmpresaLogada()));
        if (!rs) return false;
        if (!colColecao) colColecao = std::make_shared<rt::Collection>();
        // Numbering restarts on each call, whatever the collection already holds: the first row
        // read gets number 1 and key "1".
        int32_t n = 0;
        for (; !rs->Eof(); rs->MoveNext()) {
            ++n;
            colColecao->Add(rt::Variant(LinhaProtege(*rs, n)), rt::Variant(std::to_string(n)));
        }
        rs->Close();
        // False covers a query that gave no recordset as well as one without rows. In the second
        // case the collection exists all the same, with nothing added.
        return n > 0;
    });
}

// The SQL text is complete before the method returns, with the company logged in at that moment.
// The row function captures only its counter, so neither the condition nor this mapper has to
// outlive the call on its account.
std::shared_ptr<LinhasRelatorio> cMapMovimentoSaidas::LinhasRelatorioProtege(const std::shared_ptr<cCondicao>& condicao) {
    return Protege("ObtenhaDadosRelatorioProtege", std::shared_ptr<LinhasRelatorio>(),
                   [&]() -> std::shared_ptr<LinhasRelatorio> {
                       // The row's running number, as the collection keys it.
                       return std::make_shared<LinhasEmCursor>(
                           SqlProtege(condicao, EmpresaLogada()),
                           [chave = 0](ado::Recordset& rs) mutable { return LinhaProtege(rs, ++chave); });
                   });
}

// Builds the commission rows without an ORDER BY, because the two callers use the text
// differently: one appends its order at the end, the other nests the whole text as a subquery. It
// also changes the request, leaving the condition it built in Condicao.
std::string cMapMovimentoSaidas::SqlVendaComissao(dtoRelVendasComissao& dto) {
    auto& u = Utl();
    using Op = cCondicao::Operador;
    using Como = cCondicao::Comparacao;
    std::shared_ptr<cCondicao> c = std::make_shared<cCondicao>();
    // A seller code of zero or less means every seller; the condition then starts with the date
    // range alone.
    if (dto.CodFuncionario > 0)
        c = cCondicao::E(c, cColecaoMetaDados::CondicaoFixa("CF.codigo_vendedor", Op::Igual, Como::Numero,
                                                            std::to_string(dto.CodFuncionario)));
    // The period is added in every case, so both dates must be filled in, even when a seller or
    // supplier is chosen.
    c = cCondicao::E(c, cColecaoMetaDados::CondicaoFixa("CF.data_emissao", Op::Entre, Como::Data,
                                                        compras::DataIso(dto.DataInicial),
                                                        compras::DataIso(dto.DataFinal)));
    // An EXISTS test and not a join: a join to fornecedor_produtos could match a commission row
    // more than once and inflate SUM(valor_comissao). It accepts any supplier of the product, main
    // or not, while the supplier lines show main suppliers only. Filtering by supplier 7 can
    // therefore list a sale whose supplier lines do not name 7.
    if (dto.CodFornecedor > 0)
        c = cCondicao::E(c, cColecaoMetaDados::CondicaoExiste(
                                "fornecedor_produtos", "FPC",
                                {{"FPC.empresa", "CF.empresa"}, {"FPC.codigo_produto", "CF.codigo_produto"}},
                                cColecaoMetaDados::CondicaoFixa("FPC.codigo_fornecedor", Op::Igual, Como::Numero,
                                                                std::to_string(dto.CodFornecedor))));
    dto.Condicao = c;
    // The company comes from the request here, not from the logged-in company that the other
    // reports use.
    const int32_t empresa = dto.DPEmpresa()->Codigo;
    // COALESCE keeps rows with no status, since NULL <> 'D' is not true and would drop them. The
    // left joins keep a commission whose client or invoice header is not found. The rate is part
    // of the grouping: a seller with 2% and 3% on the same sale gives two rows, and later two
    // participants.
    return "SELECT CF.empresa, CF.status, CF.data_emissao, CF.numero_pedido, CF.numero_nf, CF.codigo_vendedor, "
           "CL.razao_social, CF.porc_comissao, MCNFS.total_da_nota, CF.sequencia_nf, SUM(CF.valor_comissao) AS comissao "
           "FROM comissao_funcionario CF LEFT JOIN cliente CL ON CL.codigo = CF.codigo_cliente "
           "LEFT JOIN movimento_cabecalho_nota_fiscal_saida MCNFS ON MCNFS.empresa = CF.empresa AND MCNFS.sequencia = "
           "CF.sequencia_nf WHERE COALESCE(CF.status, '') <> 'D' AND " + u.sqlNumero("", 2, "CF.empresa = ", empresa) +
           " AND CF.acerto = 'A' AND (" + c->Sql() + ") GROUP BY CF.empresa, CF.status, CF.data_emissao, "
           "CF.numero_pedido, CF.numero_nf, CF.codigo_vendedor, CL.razao_social, CF.porc_comissao, MCNFS.total_da_nota, "
           "CF.sequencia_nf";
}

namespace {

// The sale of a commission row: its invoice and client.
std::shared_ptr<cDPPedidoVenda> VendaDaLinha(ado::Recordset& linha) {
    // Fills the objects that a new sale hands out through its accessors. Both forms of the listing
    // call this, so the columns read here must have the same names in the plain commission query
    // and in the grouped one.
    auto venda = std::make_shared<cDPPedidoVenda>();
    auto mov = venda->Movimentacao();
    mov->Empresa()->Codigo = campo::Longo(linha, "empresa");
    // The invoice sequence identifies the sale; the collection form also uses it as the key of its
    // sales and suppliers.
    mov->Identificador = campo::Longo(linha, "sequencia_nf");
    auto notas = mov->DPNotas();
    notas->DataEmissao = campo::Data(linha, "data_emissao");
    notas->NumeroNota = campo::Longo(linha, "numero_nf");
    notas->TotalNota = campo::Moeda(linha, "total_da_nota");
    venda->DPCliente()->DPPessoa()->RazaoSocial = campo::Texto(linha, "razao_social");
    return venda;
}

// A commission row's seller added to its sale's participants.
void AcrescentaParticipante(ado::Recordset& linha, cMapPessoa& pessoas, cDPPedidoVenda& venda) {
    // Adds one participant per row and merges nothing, so a seller who appears in two rows of a
    // sale appears twice among its participants.
    auto participante = std::make_shared<cDPParticipantesVenda>();
    participante->DPEmpresa()->Codigo = campo::Longo(linha, "empresa");
    participante->Valor = campo::Moeda(linha, "comissao");
    auto funcionario = participante->DPFuncionario();
    // The code has to be set before the lookup below, which receives nothing else to find the
    // seller by.
    funcionario->Codigo = campo::Longo(linha, "codigo_vendedor");
    // The registration's seller, name and commission, replaces the
    // bare code on the participant.
    if (pessoas.PreencheDPFuncionario(funcionario)) participante->DPFuncionario(funcionario);
    auto participantes = venda.DPParticipantesVenda()->colParticipantes();
    // The key is the position, counted before the insertion: with two participants present, the
    // new one gets "3".
    participantes->Add(rt::Variant(rt::ObjectPtr(participante)), rt::Variant(std::to_string(participantes->Count() + 1)));
}

// The listing's order: by order number and seller, a sale's rows together
// where its first one comes.
constexpr const char* kOrdemVendaComissao = " ORDER BY numero_pedido, codigo_vendedor";

}  // namespace

// Reads the commission rows once and folds them into sales. Rows with sequences 100, 101, 100 give
// two sales, and the third row only adds a participant to the first. The two collections of the
// request share their keys, so a sale and its suppliers are found under the same sequence.
bool cMapMovimentoSaidas::ObtemDadosRelVendaComissao(std::shared_ptr<dtoRelVendasComissao>& dtoRelVendaCom) {
    return Protege("ObtemDadosRelVendaComissao", false, [&] {
        auto& dto = *dtoRelVendaCom;
        const int32_t empresa = dto.DPEmpresa()->Codigo;
        auto rs = Consulta(SqlVendaComissao(dto) + kOrdemVendaComissao);
        if (!rs) return false;
        // The loop walks a copy and the original recordset is closed first, because each pass runs
        // further lookups for the seller and, on a new sale, for its suppliers.
        auto linhas = rs->Clone();
        rs->Close();
        auto vendas = dto.colVendas();
        auto fornecedores = dto.colFornecedores();
        cMapPessoa pessoas;
        bool houve = false;
        for (; !linhas->Eof(); linhas->MoveNext()) {
            houve = true;
            const int32_t sequencia = campo::Longo(*linhas, "sequencia_nf");
            const std::string chave = std::to_string(sequencia);
            std::shared_ptr<cDPPedidoVenda> venda;
            // Decided before anything is added, since the same flag also controls the insertion at
            // the end of the pass. Suppliers are searched once per sale, not once per commission
            // row.
            const bool nova = !vendas->Exists(chave);
            if (nova) {
                venda = VendaDaLinha(*linhas);
                auto daVenda = BuscaFornecedoresVenda(empresa, sequencia);
                // A failed supplier search still stores an entry, a Null one, so that every sale
                // key also exists among the suppliers.
                fornecedores->Add(daVenda ? rt::Variant(rt::ObjectPtr(daVenda)) : rt::Variant::Null(), rt::Variant(chave));
            } else {
                venda = vendas->ItemAs<cDPPedidoVenda>(rt::Variant(chave));
            }
            AcrescentaParticipante(*linhas, pessoas, *venda);
            // A new sale enters the collection with its first participant already in it. Later
            // rows fetch that object by key and extend it in place.
            if (nova) vendas->Add(rt::Variant(rt::ObjectPtr(venda)), rt::Variant(chave));
        }
        linhas->Close();
        // True as soon as one commission row was read.
        return houve;
    });
}

namespace {

// The supplier lines of the sales the condition keeps (MNFS their items):
// each main supplier of their products in the sale's store (another store
// may buy the same product code from another supplier) with the items'
// value and the sale's company commission. An item without a
// tax-substitution value recorded counts its value alone (the sum would
// drop it).
std::string SqlFornecedoresVenda(const std::string& condicao) {
    // The condition is placed right after WHERE and must not be empty; it may hold constants or
    // columns of an enclosing query. Items of 100 with 18 of substitution tax and of 50 with none
    // recorded give 168. The inner joins leave out items whose product has no main supplier.
    // Company and sequence are in the GROUP BY because the percentage subquery refers to them.
    // That percentage comes from a single commission row, so the rows of a sale are taken to share
    // it.
    return "SELECT FO.razao_social AS nomefornecedor, SUM(COALESCE(MNFS.valor_total, 0) + "
           "COALESCE(MNFS.valor_icms_substituicao, 0)) AS valor, "
           "(SELECT CF.perc_comissao_empresa FROM comissao_funcionario CF WHERE CF.empresa = MNFS.empresa AND "
           "CF.sequencia_nf = MNFS.sequencia LIMIT 1) AS percentual FROM movimento_nota_fiscal_saida MNFS "
           "INNER JOIN fornecedor_produtos FP ON FP.empresa = MNFS.empresa AND FP.codigo_produto = "
           "MNFS.codigo_do_produto AND FP.principal = '1' "
           "INNER JOIN fornecedor FO ON FO.codigo = FP.codigo_fornecedor WHERE " + condicao +
           " GROUP BY FO.razao_social, MNFS.empresa, MNFS.sequencia";
}

// A supplier line as the layout reads it: "NomeFornecedor", "Valor", "Percentual".
std::shared_ptr<cObjetoDinamico> LinhaFornecedor(cUtlGeral& u, std::string nome, rt::Currency valor,
                                                 rt::Currency percentual) {
    // Both forms of the listing create their supplier lines here, so the attribute names cannot
    // drift apart between them.
    auto linha = std::make_shared<cObjetoDinamico>();
    u.AdicionaAtributosDinamicamente("NomeFornecedor", rt::Variant(std::move(nome)), linha);
    u.AdicionaAtributosDinamicamente("Valor", rt::Variant(valor), linha);
    u.AdicionaAtributosDinamicamente("Percentual", rt::Variant(percentual), linha);
    return linha;
}

}  // namespace

// Gets the whole listing from one statement instead of one lookup per sale and seller. The
// commission query becomes L, L is grouped into one row per sale as V, and the supplier lines are
// a subquery tied to each V row. As in the collection form, building the commission query sets the
// request's Condicao.
std::shared_ptr<LinhasRelatorio> cMapMovimentoSaidas::LinhasRelVendaComissao(
    std::shared_ptr<dtoRelVendasComissao>& dtoRelVendaCom) {
    return Protege("ObtemDadosRelVendaComissao", std::shared_ptr<LinhasRelatorio>(),
                   [&]() -> std::shared_ptr<LinhasRelatorio> {
        auto& dto = *dtoRelVendaCom;
        // One row per sale, in the order its first commission row takes in
        // the listing, with the sale's of that row; its sellers (in the
        // listing's order) and its supplier lines (by name) come in lists of
        // the row's own (ListaNaColuna.h), from the cursor's snapshot, so a
        // name changed while the report prints does not show in its later
        // sales. A seller: "code:commission:found:retail commission:name",
        // found 1 for an active registration (an inactive or missing one
        // leaves the bare code, as the registration lookup does); a supplier
        // line: "name:value:percentage".
        const std::string ordem = " ORDER BY L.numero_pedido, L.codigo_vendedor)";
        // concat_ws skips NULL arguments, which would shift the fields after them, so each piece
        // must yield a value; the seller code has its COALESCE for that. The test for an active
        // registration sits in the ON clause: in a WHERE it would remove the commission of an
        // inactive seller instead of only leaving the name out. The final sort adds sequencia_nf
        // so that sales with the same order number and seller keep a fixed order.
        const std::string sql =
            "SELECT V.*, (SELECT string_agg(concat_ws(':', " + lista_coluna::TextoSql("F.nomefornecedor") + ", " +
            lista_coluna::MoedaSql("F.valor") + ", " + lista_coluna::MoedaSql("F.percentual") +
            "), ',' ORDER BY F.nomefornecedor) FROM (" +
            SqlFornecedoresVenda("MNFS.empresa = V.empresa AND MNFS.sequencia = V.sequencia_nf") +
            ") F) AS fornecedores FROM (SELECT L.empresa, L.sequencia_nf, (array_agg(L.data_emissao" + ordem +
            ")[1] AS data_emissao, (array_agg(L.numero_nf" + ordem + ")[1] AS numero_nf, (array_agg(L.razao_social" +
            ordem + ")[1] AS razao_social, (array_agg(L.total_da_nota" + ordem +
            ")[1] AS total_da_nota, (array_agg(L.numero_pedido" + ordem +
            ")[1] AS numero_pedido, (array_agg(L.codigo_vendedor" + ordem +
            ")[1] AS codigo_vendedor, string_agg(concat_ws(':', COALESCE(L.codigo_vendedor, 0), " +
            lista_coluna::MoedaSql("L.comissao") + ", (FU.codigo IS NOT NULL)::int, " +
            lista_coluna::MoedaSql("FU.comissao_varejo") + ", " + lista_coluna::TextoSql("FU.nome") + "), ','" +
            ordem + " AS vendedores FROM (" + SqlVendaComissao(dto) +
            ") L LEFT JOIN funcionario FU ON FU.codigo = COALESCE(L.codigo_vendedor, 0) AND FU.inativo = 0 "
            "GROUP BY L.empresa, L.sequencia_nf) V ORDER BY numero_pedido, codigo_vendedor, sequencia_nf";
        // The row function owns its cUtlGeral and captures nothing of the mapper or the request,
        // because it is called after this method has returned.
        return std::make_shared<LinhasEmCursor>(sql, [u = std::make_shared<cUtlGeral>()](ado::Recordset& linha)
                                                    -> rt::ObjectPtr {
            auto r = std::make_shared<cLinhaVendaComissao>();
            // Works on the grouped row because the outer query gives its columns the names of the
            // plain commission query.
            r->Venda = VendaDaLinha(linha);
            auto participantes = r->Venda->DPParticipantesVenda()->colParticipantes();
            const std::string vendedores = campo::Texto(linha, "vendedores");
            // The 5 and the indexes c[0] to c[4] follow the order of the concat_ws in the SQL:
            // code, commission, found, retail commission, name. A field added or moved there must
            // be changed here as well.
            for (const auto& c : lista_coluna::Entradas(vendedores, 5)) {
                auto participante = std::make_shared<cDPParticipantesVenda>();
                participante->DPEmpresa()->Codigo = r->Venda->Movimentacao()->Empresa()->Codigo;
                participante->Valor = lista_coluna::Moeda(c[1]);
                auto funcionario = participante->DPFuncionario();
                // A commission without a seller arrives as code 0 through the COALESCE, and still
                // becomes a participant with its value.
                funcionario->Codigo = static_cast<int32_t>(lista_coluna::Inteiro(c[0]));
                // What the layout prints of the registration: its name and
                // retail commission.
                if (lista_coluna::Inteiro(c[2]) == 1) {
                    auto pessoa = funcionario->DPPessoa();
                    pessoa->Codigo = funcionario->Codigo;
                    pessoa->RazaoSocial = lista_coluna::Texto(c[4]);
                    // The query brings a single name, so both name fields receive it.
                    pessoa->NomeFantasia = pessoa->RazaoSocial;
                    funcionario->ComissaoVarejo = lista_coluna::Moeda(c[3]);
                }
                participantes->Add(rt::Variant(rt::ObjectPtr(participante)),
                                   rt::Variant(std::to_string(participantes->Count() + 1)));
            }
            // Created for each row, so a sale without supplier lines has an empty collection and
            // not a null pointer.
            r->Fornecedores = std::make_shared<rt::Collection>();
            const std::string fornecedores = campo::Texto(linha, "fornecedores");
            // Three fields per entry: name, value, percentage, in the order the supplier part of
            // the SQL joins them.
            for (const auto& c : lista_coluna::Entradas(fornecedores, 3))
                r->Fornecedores->Add(rt::Variant(rt::ObjectPtr(LinhaFornecedor(*u, lista_coluna::Texto(c[0]),
                                                                                lista_coluna::Moeda(c[1]),
                                                                                lista_coluna::Moeda(c[2])))),
                                     rt::Variant(std::to_string(r->Fornecedores->Count() + 1)));
            return r;
        });
    });
}

// Runs one query for one sale. A null pointer means that no recordset came back, while a sale
// without supplier lines gives an empty collection; the caller stores Null only for the first
// case.
std::shared_ptr<rt::Collection> cMapMovimentoSaidas::BuscaFornecedoresVenda(int32_t empresa, int32_t sequencia) {
    return Protege("BuscaFornecedoresVenda", std::shared_ptr<rt::Collection>(), [&] {
        // A second manager, so that the commission rows stay open.
        cGerentePersistencia outro;
        auto& u = Utl();
        // The same supplier SQL as in the single-statement listing, here with constants in place
        // of the enclosing query's columns. The order by name is added outside the builder,
        // matching the order inside string_agg there.
        auto rs = outro.ExecutaQuery(SqlFornecedoresVenda(u.sqlNumero("", 2, "MNFS.empresa = ", empresa) +
                                                          u.sqlNumero("", 2, " AND MNFS.sequencia = ", sequencia)) +
                                     " ORDER BY FO.razao_social");
        if (!rs) return std::shared_ptr<rt::Collection>();
        auto colecao = std::make_shared<rt::Collection>();
        for (; !rs->Eof(); rs->MoveNext())
            colecao->Add(rt::Variant(rt::ObjectPtr(LinhaFornecedor(u, campo::Texto(*rs, "nomefornecedor"),
                                                                  campo::Moeda(*rs, "valor"),
                                                                  campo::Moeda(*rs, "percentual")))),
                         rt::Variant(std::to_string(colecao->Count() + 1)));
        rs->Close();
        return colecao;
    });
}

// Nets three sources by month: invoices add to the quantity sold, returns subtract from it, and
// entries fill the quantity received. With 10 sold, 4 returned and 20 received in March, the March
// row holds 6 and 20. A return counts in the month of its own date, so a month with more returns
// than sales goes negative.
bool cMapMovimentoSaidas::RetornaValorVendaMesAno(std::shared_ptr<dtoTelaAnaliseCompras>& dtoTela) {
    return Protege("RetornaValorVendaMesAno", false, [&] {
        auto& dto = *dtoTela;
        auto& u = Utl();
        const std::string produto = compras::ValorDaConsultaRapida(dto);
        const std::string p = u.sqlTexto("", 2, "", produto);
        // Goes back twelve months from today, not from the start of a month. On 15 May it begins
        // at 15 May of the year before, so that first month is partial and both Mays can appear,
        // as separate rows.
        const std::string desde = u.preparaData(rt::DateAdd("m", -12, rt::Today()));
        const std::string empresa = std::to_string(EmpresaLogada());
        // The constant 0 in each part fills the quantity that part does not supply, keeping the
        // columns of the UNION ALL aligned; the names come from the first SELECT. UNION ALL is
        // needed because a plain UNION would drop equal rows before the outer sum. Only items with
        // influencia_estoque 'S' count in all three parts. Months without movement give no row.
        auto rs = Consulta(
            "SELECT ano, mes, SUM(vendido) AS vendido, SUM(recebido) AS recebido FROM ("
            "SELECT EXTRACT(YEAR FROM MCNFS.data_de_emissao) AS ano, EXTRACT(MONTH FROM MCNFS.data_de_emissao) AS mes, "
            "SUM(MNFS.quantidade) AS vendido, 0 AS recebido FROM movimento_cabecalho_nota_fiscal_saida MCNFS "
            "INNER JOIN movimento_nota_fiscal_saida MNFS ON MNFS.empresa = MCNFS.empresa AND MNFS.sequencia = "
            "MCNFS.sequencia WHERE MCNFS.empresa = " + empresa + " AND MNFS.codigo_do_produto = " + p + " AND MNFS.influencia_estoque = 'S' AND "
            "MCNFS.desconto_fidelidade = 0 AND MCNFS.saida_dev = 'S' AND MCNFS.data_de_emissao >= " + desde +
            " GROUP BY 1, 2 UNION ALL "
            "SELECT EXTRACT(YEAR FROM MCD.data_de_emissao), EXTRACT(MONTH FROM MCD.data_de_emissao), "
            "-SUM(MND.quantidade), 0 FROM movimento_cabecalho_nota_fiscal_devolvida MCD INNER JOIN "
            "movimento_nota_fiscal_devolvida MND ON MND.empresa = MCD.empresa AND MND.sequencia = MCD.sequencia "
            "WHERE MCD.empresa = " + empresa + " AND MND.codigo_do_produto = " + p + " AND MND.influencia_estoque = 'S' AND MCD.data_de_emissao >= " +
            desde + " GROUP BY 1, 2 UNION ALL "
            "SELECT EXTRACT(YEAR FROM MCE.data_de_entrada), EXTRACT(MONTH FROM MCE.data_de_entrada), 0, "
            "SUM(MNE.quantidade) FROM movimento_cabecalho_nota_fiscal_entrada MCE INNER JOIN "
            "movimento_nota_fiscal_entrada MNE ON MNE.empresa = MCE.empresa AND MNE.sequencia = MCE.sequencia "
            "WHERE MCE.empresa = " + empresa + " AND MNE.codigo_do_produto = " + p + " AND MNE.influencia_estoque = 'S' AND MCE.data_de_entrada >= " +
            desde + " GROUP BY 1, 2) VR GROUP BY ano, mes ORDER BY ano, mes");
        if (!rs) return false;
        bool houve = false;
        auto colecao = dto.colGeral();
        for (; !rs->Eof(); rs->MoveNext()) {
            houve = true;
            auto nota = std::make_shared<cDPNotasFiscais>();
            // The first day stands for the whole month, since the query returns only year and
            // month.
            nota->DataEmissao = rt::DateSerial(campo::Longo(*rs, "ano"), campo::Longo(*rs, "mes"), 1);
            // These two fields carry quantities here, not money: TotalNota the net quantity sold,
            // TotalProdutos the quantity received.
            nota->TotalNota = campo::Moeda(*rs, "vendido");
            nota->TotalProdutos = campo::Moeda(*rs, "recebido");
            // The key is the formatted first day of the month. The outer query groups by year and
            // month, so no date comes twice.
            colecao->Add(rt::Variant(rt::ObjectPtr(nota)), rt::Variant(rt::Format(rt::Variant(nota->DataEmissao))));
        }
        rs->Close();
        // False when no document in the period moved the product, and also, above, when the query
        // gave no recordset.
        return houve;
    });
}
