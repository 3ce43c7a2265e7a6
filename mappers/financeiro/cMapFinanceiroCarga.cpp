// Loading titles: the row loader, the four base queries over the title
// tables, the lookup of one title, the payables of an incoming invoice and
// the test whether a receivable is with the bank.

#include <mappers/financeiro/cMapFinanceiro.h>

#include <mappers/financeiro/TituloComum.h>
#include <mappers/frame/Campos.h>

#include <domain/financeiro/cDPFinanceiro.h>
#include <domain/resultados/dtoTelasConsulta.h>

#include <ado/Recordset.h>
#include <rt/Convert.h>
#include <rt/Strings.h>

using namespace titulocomum;

namespace {

// Both payable tables go through this text under the same alias CP, so a joined column such as
// sequencia or cod_custo has to exist in contas_apagar and in contas_pagas. The joins are all
// LEFT, so a payable without supplier, bank, account or cost centre still comes back, with nulls.
// The join to tb_movimento_financeiro_misto can give several rows for one title; ConsultaBase
// drops the repeats.
std::string JuncoesPagar(const std::string& tabela) {
    return " FROM " + tabela + " CP LEFT JOIN empresas EMP ON EMP.codigo = CP.empresa"
           " LEFT JOIN tipo_documento TD ON TD.codigo = CP.tipo_documento"
           " LEFT JOIN fornecedor FO ON FO.codigo = CP.codigo"
           " LEFT JOIN cadastro_centro_custo CCC ON CCC.codigo = CP.cod_custo"
           " LEFT JOIN banco BC ON BC.codigo = CP.codigo_portador"
           " LEFT JOIN plano_conta PL ON PL.conta = CP.numero_da_conta"
           " LEFT JOIN tb_movimento_financeiro_misto TMFM ON TMFM.fk_empresa = CP.empresa AND TMFM.fk_contasapagar = "
           "CP.sequencia"
           " LEFT JOIN cadastro_pos POS ON POS.pk_codigo = TMFM.fk_pos";
}

// The person columns of the receivables: the client CC and its city CCD,
// which the fixed client-and-city joins bring in.
const char* kPessoaCliente =
    "CC.codigo AS codigopessoa, CC.razao_social AS nomepessoa, CC.cgc AS cgcpessoa, CC.endereco AS enderecopessoa, "
    "CC.bairro AS bairropessoa, CC.cep AS ceppessoa, CC.telefone AS telefonepessoa, CCD.cidade AS NomeCidadePessoa, "
    "CCD.estado AS EstadoPessoa";

// The joins every receivable condition begins with.
const char* kJuncaoClienteCidade =
    "  LEFT JOIN cliente CC ON CC.codigo = DP.codigo_do_cliente INNER JOIN cadastro_cidades CCD  ON CCD.codigo = "
    "CC.codigo_cidade ";

// The order number is a text column: empty, Null or not a number reads 0.
int32_t NumeroOuZero(const rt::Variant& v) {
    // Null and empty are sorted out before CStr, and IsNumeric is asked before CLng, so a text
    // that is not a number never reaches the conversion. For example " 123 " is trimmed and gives
    // 123, while "12A" and a text of blanks give 0.
    if (v.IsNull() || v.IsEmpty()) return 0;
    const std::string texto = rt::Trim(rt::CStr(v));
    return !texto.empty() && rt::IsNumeric(rt::Variant(texto)) ? rt::CLng(rt::Variant(texto)) : 0;
}

}  // namespace

// Gives the column list and the FROM with its joins, without a WHERE. The four queries give their
// columns common names, so that PreencheObjetoFinanceiro can read a row of any of the four tables;
// a column added to that loader must be given by all of them. A campoPessoa that is not empty ends
// in the raise, before anything is sent to the database.
std::string cMapFinanceiro::SqlBase(Base base, const std::string& campoPessoa) {
    // The person lists a caller may name; "" is the client and its city.
    if (!campoPessoa.empty())
        rt::Raise(rt::errnum::InvalidProcedureCall, "Lista de campos de pessoa desconhecida: " + campoPessoa);
    switch (base) {
    // The text is not complete by itself: the person columns name CC and CCD, which come in only
    // when ConsultaBase appends kJuncaoClienteCidade. Columns the loader reads but the list does
    // not name, such as Saldo, Agencia or data_prorrogado, have to come from DP.*.
    case Base::ReceberPendentes:
        return std::string("SELECT DP.*, ") + kPessoaCliente +
               ", DP.numero_da_nf AS numero_da_nf, DP.data_de_emissao AS data_de_emissao, DP.data_do_vencimento AS "
               "data_do_vencimento, DP.valor_do_vencimento AS valor_do_vencimento, TD.codigo AS codigodocumento, "
               "TD.descricao AS NomeDocumento, TD.tipo AS TipoDocumento, DP.empresa AS Empresa, EMP.nome AS "
               "nome_empresa, EMP.fantasia AS NomeFantasia, DP.numero_do_documento AS IDFinanceiro, DP.impresso AS "
               "Impresso, FU.nome AS NomeVendedor, TPL.pk_pontolocacao, TPL.descricao AS nomepontolocacao, "
               "POS.descricao AS descpos" +
               titulocomum::JuncoesReceber("duplicata_receber", "numero_do_documento");
    // The settled table differs from the open one: the invoice number is numero_nf and gets the
    // common name here, the due date also serves as the extended date, and the forecast date and
    // print mark are filled with NULL and an empty text. IDFinanceiro is the settled row's own
    // numero_do_documento; the number of the title it came from is in seq_duplicata_receber.
    case Base::ReceberBaixados:
        return std::string("SELECT DP.*, ") + kPessoaCliente +
               ", DP.numero_nf AS numero_da_nf, DP.data_de_emissao AS data_de_emissao, DP.data_do_vencimento AS "
               "data_do_vencimento, TD.codigo AS codigodocumento, TD.descricao AS NomeDocumento, TD.tipo AS "
               "TipoDocumento, DP.empresa AS Empresa, EMP.nome AS nome_empresa, EMP.fantasia AS NomeFantasia, "
               "DP.numero_do_documento AS IDFinanceiro, DP.data_do_vencimento AS data_prorrogado, NULL AS "
               "data_previsao, '' AS Impresso, FU.nome AS NomeVendedor, TPL.pk_pontolocacao, TPL.descricao AS "
               "nomepontolocacao, POS.descricao AS descpos" +
               titulocomum::JuncoesReceber("duplicatas_baixadas", "seq_duplicata_receber");
    // A payable has no bank data, seller, commission or rental point, so constants stand in for
    // them and the shared loader finds each name it asks for. The real columns are renamed to fit:
    // sequencia becomes IDFinanceiro, valor_restante becomes Saldo, and the supplier's document,
    // numero_do_documento, becomes numero_da_duplicata. The person has just a code and a name
    // here; address, tax number and phone are empty.
    case Base::PagarPendentes:
        return "SELECT FO.codigo AS codigopessoa, FO.razao_social AS nomepessoa, '' AS cgcpessoa, '' AS "
               "enderecopessoa, '' AS bairropessoa, '' AS ceppessoa, '' AS NomeCidadePessoa, '' AS estadopessoa, '' "
               "AS telefonepessoa, TD.codigo AS codigodocumento, TD.descricao AS NomeDocumento, TD.tipo AS "
               "TipoDocumento, CP.empresa AS Empresa, EMP.nome AS nome_empresa, EMP.fantasia AS NomeFantasia, "
               "0 AS Agencia, 0 AS Banco, 0 AS cgc_terceiro, 0 AS conta_corrente, 0 AS codigo_conveniado, '' AS "
               "nome_conveniado, 0 AS codigo_emitido, '' AS nome_emitido, 0 AS codigo_fornecedor, '' AS "
               "nome_fornecedor, '' AS Comissao, CP.data_de_emissao, CP.data_de_entrada, 0 AS data_pgto_comissao, "
               "CP.data_previsao, CP.data_prorrogacao AS data_prorrogado, 0 AS data_remessa, CP.data_do_vencimento, "
               "0 AS Descontados, 0 AS vendedor, '' AS NomeVendedor, CP.codigo_portador, CP.nome_portador, "
               "CP.codigo_usuario, CP.nome_usuario, CP.sequencia AS IDFinanceiro, '' AS Impresso, 0 AS "
               "liquidacao_titulos, '' AS nosso_numero, CP.numero_do_documento AS numero_da_duplicata, CP.numero_nf "
               "AS numero_da_nf, 0 AS numero_pedido, CP.observacoes, CP.perdidos, CP.valor_restante AS Saldo, 0 AS "
               "sequencia_nf, CP.serie_nf, CP.valor AS Valor_do_vencimento, 0 AS pk_pontolocacao, '' AS "
               "nomepontolocacao, CP.numero_da_conta, PL.conta_reduzida, PL.nome AS desccontacontabil, CP.cod_custo, "
               "CCC.descricao AS nome_custo, POS.descricao AS descpos" +
               JuncoesPagar("contas_apagar");
    // Some common names carry another meaning for a settled payable: data_previsao holds the
    // settlement date, data_prorrogado the due date, and Valor_do_vencimento comes from
    // valor_a_pagar. Unlike the open query, this one fills the person's address, city and phone
    // from the supplier. The last five columns are not for the row loader; ConsultaBase reads them
    // itself for settled titles.
    case Base::PagarBaixados:
        return "SELECT FO.codigo AS codigopessoa, FO.razao_social AS nomepessoa, FO.cgc AS cgcpessoa, FO.endereco "
               "AS enderecopessoa, FO.bairro AS bairropessoa, FO.cep AS ceppessoa, FO.cidade AS NomeCidadePessoa, "
               "FO.uf AS estadopessoa, FO.telefone AS telefonepessoa, TD.codigo AS codigodocumento, TD.descricao AS "
               "NomeDocumento, TD.tipo AS TipoDocumento, CP.empresa AS Empresa, CP.nome AS nome_empresa, "
               "EMP.fantasia AS NomeFantasia, '' AS Agencia, '' AS Banco, '' AS cgc_terceiro, 0 AS conta_corrente, "
               "0 AS codigo_conveniado, '' AS nome_conveniado, 0 AS codigo_emitido, '' AS nome_emitido, 0 AS "
               "codigo_fornecedor, '' AS nome_fornecedor, '' AS Comissao, CP.data_de_emissao, CP.data_de_entrada, 0 "
               "AS data_pgto_comissao, CP.data_da_baixa AS data_previsao, CP.data_do_vencimento AS data_prorrogado, "
               "0 AS data_remessa, CP.data_do_vencimento, 0 AS Descontados, 0 AS vendedor, '' AS NomeVendedor, "
               "CP.codigo_portador, CP.nome_portador, CP.codigo_usuario, '' AS nome_usuario, CP.sequencia AS "
               "IDFinanceiro, '' AS Impresso, 0 AS liquidacao_titulos, '' AS nosso_numero, CP.numero_do_documento "
               "AS numero_da_duplicata, CP.numero_nf AS numero_da_nf, 0 AS numero_pedido, CP.observacoes, "
               "CP.perdidos, CP.valor_restante AS Saldo, 0 AS sequencia_nf, CP.serie_nf, CP.valor_a_pagar AS "
               "Valor_do_vencimento, 0 AS pk_pontolocacao, '' AS nomepontolocacao, CP.numero_da_conta, "
               "PL.conta_reduzida, PL.nome AS desccontacontabil, CP.cod_custo, CCC.descricao AS nome_custo, "
               "POS.descricao AS descpos, CP.data_da_baixa, CP.valor_pago, CP.desconto, CP.valor_juros, "
               "CP.seq_contas_apagar" +
               JuncoesPagar("contas_pagas");
    }
    // Reached only by a value outside the four enumerators, since each case returns.
    return {};
}

// The key, company, due date, value, balance and bill number must be there;
// every other column of a title may be Null (a title saved without carrier,
// series, print mark, extension or seller; a settled title recorded without
// its date of issue) and reads 0, an empty text or no date, so one such
// title never fails a whole search.
bool cMapFinanceiro::PreencheObjetoFinanceiro(ado::Recordset& rs, cDPFinanceiro& t) {
    // The body returns nothing but true, so a false answer can come only from Protege. The title
    // must already exist; this fills it and its inner objects (person, city, document type,
    // company, seller, carrier, user, rental point) in place. It does not set Receber or
    // SituacaoTit, which ConsultaBase does beforehand.
    return Protege("PreencheObjetoFinanceiro", false, [&] {
        auto& u = Utl();
        auto pessoa = t.DPPessoa();
        pessoa->Codigo = rt::CLng(Nulo(u, rs, "codigopessoa"));
        pessoa->RazaoSocial = rt::CStr(Nulo(u, rs, "nomepessoa"));
        pessoa->CNPJ(rt::CStr(Nulo(u, rs, "cgcpessoa")));
        pessoa->Endereco = rt::CStr(Nulo(u, rs, "enderecopessoa"));
        pessoa->Bairro = rt::CStr(Nulo(u, rs, "bairropessoa"));
        pessoa->CepCobranca = rt::CStr(Nulo(u, rs, "ceppessoa"));
        pessoa->DPCidade()->Descricao = rt::CStr(Nulo(u, rs, "NomeCidadePessoa"));
        pessoa->DPCidade()->Estado = rt::CStr(Nulo(u, rs, "estadopessoa"));
        pessoa->Telefone(rt::CStr(Nulo(u, rs, "telefonepessoa")));
        t.DPTipoDocumento()->Codigo = campo::Longo(rs, "codigodocumento");
        t.DefinePessoa();
        t.DPTipoDocumento()->Descricao(campo::Texto(rs, "NomeDocumento"));
        // The stored number is cast to the enumerator as it stands, so the values of TipoDocumento
        // must agree with those kept in tipo_documento.tipo.
        t.DPTipoDocumento()->tipo = static_cast<TipoDocumento>(campo::Longo(rs, "TipoDocumento"));
        t.DPEmpresa()->Codigo = rt::CLng(Coluna(rs, "Empresa"));
        t.DPEmpresa()->Nome = campo::Texto(rs, "nome_empresa");
        t.DPEmpresa()->Fantasia = campo::Texto(rs, "NomeFantasia");
        t.Agencia = rt::CStr(Nulo(u, rs, "Agencia"));
        t.Banco = rt::CStr(Nulo(u, rs, "Banco"));
        t.CgcTerceiro = rt::CStr(Nulo(u, rs, "cgc_terceiro"));
        t.CodigoConveniado = rt::CLng(Nulo(u, rs, "codigo_conveniado"));
        t.NomeConveniado = rt::CStr(Nulo(u, rs, "nome_conveniado"));
        t.CodigoEmitido = rt::CLng(Nulo(u, rs, "codigo_emitido"));
        t.NomeEmitido = rt::CStr(Nulo(u, rs, "nome_emitido"));
        t.CodigoFornecedor = rt::CLng(Nulo(u, rs, "codigo_fornecedor"));
        t.NomeFornecedor = rt::CStr(Nulo(u, rs, "nome_fornecedor"));
        t.Comissao = rt::CStr(Nulo(u, rs, "Comissao"));
        t.ContaCorrente = rt::CStr(Nulo(u, rs, "conta_corrente"));
        t.DataEmissao = campo::Data(rs, "data_de_emissao");
        t.DataEntrada = campo::Data(rs, "data_de_entrada");
        t.DataPgtoComissao = rt::CDate(Nulo(u, rs, "data_pgto_comissao"));
        t.DataPrevisao = rt::CDate(Nulo(u, rs, "data_previsao"));
        t.DataProrrogado = campo::Data(rs, "data_prorrogado");
        t.DataRemessa = rt::CDate(Nulo(u, rs, "data_remessa"));
        t.DataVencimento = rt::CDate(Coluna(rs, "data_do_vencimento"));
        t.Descontados = campo::Longo(rs, "Descontados");
        t.DPFuncionario()->Codigo = campo::Longo(rs, "vendedor");
        t.DPFuncionario()->DPPessoa()->RazaoSocial = campo::Texto(rs, "NomeVendedor");
        t.DPPortador()->Codigo = campo::Longo(rs, "codigo_portador");
        t.DPPortador()->NomeBanco = campo::Texto(rs, "nome_portador");
        t.DPUsuario()->Codigo = campo::Longo(rs, "codigo_usuario");
        t.DPUsuario()->Nome = campo::Texto(rs, "nome_usuario");
        // The meaning depends on the table: numero_do_documento for receivables, sequencia for
        // payables. ConsultaBase uses this value as the collection key, so it must be set by the
        // time the loader returns.
        t.IDFinanceiro = rt::CLng(Coluna(rs, "IDFinanceiro"));
        t.Impresso = campo::Texto(rs, "Impresso");
        t.LiquidacaoTitulos = campo::Longo(rs, "liquidacao_titulos");
        t.NossoNumero = campo::Texto(rs, "nosso_numero");
        // For a payable this is the table's numero_do_documento under another name. For a
        // receivable numero_do_documento is the title's key and the bill number is a column of its
        // own, so the two must not be swapped when a query is changed.
        t.NumeroDuplicata = rt::CStr(Coluna(rs, "numero_da_duplicata"));
        t.NumeroNF = campo::Texto(rs, "numero_da_nf");
        // The raw field value is passed on, because NumeroOuZero does its own test for Null and
        // for text that is not a number.
        t.NumeroPedido = NumeroOuZero(rs("numero_pedido"));
        t.Observacoes = campo::Texto(rs, "Observacoes");
        t.Perdidos = campo::Texto(rs, "Perdidos");
        t.Saldo = rt::CCur(Coluna(rs, "Saldo"));
        t.SequenciaNF = campo::Longo(rs, "sequencia_nf");
        t.SerieNf = campo::Texto(rs, "serie_nf");
        t.ValorVencimento = rt::CCur(Coluna(rs, "Valor_do_vencimento"));
        t.DPPontoLocacao()->Identificador = rt::CLng(Nulo(u, rs, "pk_pontolocacao"));
        t.DPPontoLocacao()->Descricao = rt::CStr(Nulo(u, rs, "nomepontolocacao"));
        return true;
    });
}

// Runs after PreencheObjetoFinanceiro and for payables alone: conta_reduzida, desccontacontabil
// and nome_custo are named in the two payable queries and not in those of the receivables.
bool cMapFinanceiro::PreencheObjetoFinEspecificoAPagar(ado::Recordset& rs, cDPFinanceiro& t) {
    return Protege("PreencheObjetoFinEspecificoAPagar", false, [&] {
        // The ledger account and the cost centre are optional on a payable:
        // one without them (no row in plano_conta or cadastro_centro_custo,
        // no cod_custo) reads 0 and empty texts instead of failing the list.
        t.DPPlanoConta()->ContaContabil = campo::Texto(rs, "numero_da_conta");
        // The account number and cod_custo come from the title itself, but the reduced account and
        // both descriptions come from joined tables. A title whose account has no row in
        // plano_conta therefore keeps its number and shows 0 and an empty description.
        t.DPPlanoConta()->ContaReduzida = campo::Longo(rs, "conta_reduzida");
        t.DPPlanoConta()->Descricao = campo::Texto(rs, "desccontacontabil");
        t.CodigoCentroCusto = campo::Longo(rs, "cod_custo");
        t.NomeCentroCusto = campo::Texto(rs, "nome_custo");
        return true;
    });
}

// Builds the statement in the order base query, client and city joins, WHERE, then turns each row
// into a title in colecao. A search that finds nothing answers false just as a failed one does, so
// a caller that must know whether there are titles looks at the count, as PreencheDPFinanceiro
// does.
bool cMapFinanceiro::ConsultaBase(Base base, std::string_view procedimento, const std::string& filtro,
                                  const std::string* strCampoPessoa, rt::Collection& colecao) {
    return Protege(procedimento, false, [&] {
        const bool receber = base == Base::ReceberPendentes || base == Base::ReceberBaixados;
        const bool baixado = base == Base::ReceberBaixados || base == Base::PagarBaixados;
        std::string sql = SqlBase(base, strCampoPessoa ? *strCampoPessoa : std::string());
        // These joins have to stand before the WHERE and after the FROM that ends the base query.
        // The city is an INNER JOIN on the client's city code, so a receivable whose client or
        // city row does not exist is not listed.
        if (receber) sql += kJuncaoClienteCidade;
        // The filter comes without the word WHERE and may use the aliases of the base query (DP or
        // CP, CC, FO, TD). An empty filter adds nothing, and the whole table is read.
        if (!filtro.empty()) sql += " WHERE " + filtro;
        auto rs = Consulta(sql);
        if (!rs) return false;
        if (rs->Eof()) {
            rs->Close();
            return false;
        }
        // A fresh title is made for each row, since the collection keeps a pointer to it; reusing
        // one object would make all entries show the last row.
        for (; !rs->Eof(); rs->MoveNext()) {
            auto t = std::make_shared<cDPFinanceiro>();
            t->Receber = receber;
            t->SituacaoTit = baixado ? eTipoStatusTitFin::Baixados : eTipoStatusTitFin::Pendentes;
            // The payable part is skipped for receivables by the short circuit. One row that fails
            // to load ends the search with false, but the titles added before it stay in colecao,
            // so its content must not be taken as a full result then.
            if (!PreencheObjetoFinanceiro(*rs, *t) || (!receber && !PreencheObjetoFinEspecificoAPagar(*rs, *t))) {
                rs->Close();
                return false;
            }
            // Settlement data exists only in the two settled tables, so these columns may not be
            // asked for on an open title. The receivable and payable tables name them differently,
            // except desconto and valor_pago. IDTituloPrincipal takes the number of the open title
            // that was settled, while IDFinanceiro stays the number of the settled row.
            if (baixado) {
                t->DataPagamento = campo::Data(*rs, receber ? "data_do_pagamento" : "data_da_baixa");
                t->ValorDesconto = campo::Moeda(*rs, "desconto");
                t->ValorDosJuros = campo::Moeda(*rs, receber ? "valor_dos_juros" : "valor_juros");
                t->ValorPago = campo::Moeda(*rs, "valor_pago");
                t->IDTituloPrincipal = campo::Longo(*rs, receber ? "seq_duplicata_receber" : "seq_contas_apagar");
            }
            // A title joined to two rows (two mixed-payment rows of one
            // title) is listed once.
            const std::string chave = std::to_string(t->IDFinanceiro);
            // The test covers the whole collection handed in, not just this search: if the caller
            // passes one that already holds key "500", the old title stays and the new row 500 is
            // dropped.
            if (colecao.Exists(chave)) continue;
            colecao.Add(rt::Variant(rt::ObjectPtr(t)), rt::Variant(chave));
        }
        rs->Close();
        return true;
    });
}

namespace {
// A request without a condition gives an empty filter, for which ConsultaBase writes no WHERE.
std::string FiltroDe(const std::shared_ptr<cCondicao>& condicao) { return condicao ? condicao->Sql() : std::string(); }
}  // namespace

// The titles land in the request's own collection and the answer only tells whether the search
// found and loaded them. The condition is written against DP as duplicata_receber, with CC and CCD
// for client and city.
bool cMapFinanceiro::ObtemDadosReceberPendentes(std::shared_ptr<dtoTelasConsulta>& dtoTelaCon,
                                                std::string* strCampoPessoa) {
    return Protege("ObtemDadosReceberPendentes", false, [&] {
        auto& dto = prop::Definido(dtoTelaCon);
        return ConsultaBase(Base::ReceberPendentes, "ObtemDadosReceberPendentes", FiltroDe(dto.Condicao),
                            strCampoPessoa, *dto.colecao());
    });
}

// Works as the search of open receivables does, but DP is duplicatas_baixadas here. A condition on
// a column that only the open table has, such as numero_da_nf, cannot be shared between the two.
bool cMapFinanceiro::ObtemDadosReceberBaixados(std::shared_ptr<dtoTelasConsulta>& dtoTelaConsulta,
                                               std::string* strCampoPessoa) {
    return Protege("ObtemDadosReceberBaixados", false, [&] {
        auto& dto = prop::Definido(dtoTelaConsulta);
        return ConsultaBase(Base::ReceberBaixados, "ObtemDadosReceberBaixados", FiltroDe(dto.Condicao),
                            strCampoPessoa, *dto.colecao());
    });
}

// The condition must name CP and FO rather than DP and CC. No person list is passed, because the
// payable queries take the person from the supplier join.
bool cMapFinanceiro::ObtemDadosAPagarPendentes(std::shared_ptr<dtoTelasConsulta>& dtoTelaCons) {
    return Protege("ObtemDadosAPagarPendentes", false, [&] {
        auto& dto = prop::Definido(dtoTelaCons);
        return ConsultaBase(Base::PagarPendentes, "ObtemDadosAPagarPendentes", FiltroDe(dto.Condicao), nullptr,
                            *dto.colecao());
    });
}

// CP stands for contas_pagas here, where the title's value is valor_a_pagar and not valor, so a
// condition on the value differs from that of the open payables.
bool cMapFinanceiro::ObtemDadosAPagarBaixados(std::shared_ptr<dtoTelasConsulta>& dtoTelaCons) {
    return Protege("ObtemDadosAPagarBaixados", false, [&] {
        auto& dto = prop::Definido(dtoTelaCons);
        return ConsultaBase(Base::PagarBaixados, "ObtemDadosAPagarBaixados", FiltroDe(dto.Condicao), nullptr,
                            *dto.colecao());
    });
}

// The title passed in serves as the search key (IDFinanceiro, company, Receber, SituacaoTit). On
// success the caller's pointer is set to a newly loaded object; the old one is not changed, and
// other holders of it still see the old data. When nothing is found the pointer stays as it was
// and the answer is false.
bool cMapFinanceiro::PreencheDPFinanceiro(std::shared_ptr<cDPFinanceiro>& DPFinanceiro, bool* bolBuscaIDPendente) {
    return Protege("PreencheDPFinanceiro", false, [&] {
        const auto& titulo = prop::Definido(DPFinanceiro);
        // The flag changes the column searched, not the table. For a settled receivable with
        // IDFinanceiro 500, no flag gives DP.seq_duplicata_receber = 500, the settlement of open
        // title 500; with the flag set it gives DP.numero_do_documento = 500, the settled row
        // itself. Both read duplicatas_baixadas. A null pointer counts as false, and for an open
        // title the flag makes no difference.
        const bool pendente = bolBuscaIDPendente && *bolBuscaIDPendente;
        const int32_t numero = titulo.IDFinanceiro;
        const int32_t empresa = titulo.DPEmpresa()->Codigo;
        if (numero == 0) Erros().Alerta("Informe o código de identificação da pesquisa!", 64);
        rt::Collection colecao;
        // Any status other than Pendentes leads to the settled tables.
        const bool aberto = titulo.SituacaoTit == eTipoStatusTitFin::Pendentes;
        std::string coluna;
        if (titulo.Receber)
            coluna = aberto || pendente ? "DP.numero_do_documento" : "DP.seq_duplicata_receber";
        else
            coluna = aberto || pendente ? "CP.sequencia" : "CP.seq_contas_apagar";
        // The company is part of the filter, so the title passed in must have its DPEmpresa code
        // filled, not just its number.
        const std::string filtro =
            Utl().sqlNumero("", 2, coluna + " = ", numero) +
            Utl().sqlNumero("", 2, titulo.Receber ? " AND DP.empresa = " : " AND CP.empresa = ", empresa);
        const Base base = titulo.Receber ? (aberto ? Base::ReceberPendentes : Base::ReceberBaixados)
                                         : (aberto ? Base::PagarPendentes : Base::PagarBaixados);
        // The answer is left aside and the count decides. The local collection starts empty, so a
        // count of 0 covers both a failed query and one without rows.
        ConsultaBase(base, "PreencheDPFinanceiro", filtro, nullptr, colecao);
        if (colecao.Count() == 0) return false;
        // The Long 1 is a position, not the text key under which ConsultaBase stored the title. If
        // several settled rows match one open title, the first one read is given.
        DPFinanceiro = colecao.ItemAs<cDPFinanceiro>(rt::Variant(int32_t{1}));
        return true;
    });
}

// The collection is made outside the protected body and returned whatever happens inside, so the
// caller gets an object in each case; an empty one can mean no titles or a failed query.
std::shared_ptr<rt::Collection> cMapFinanceiro::ObterFinanceiroEntrada(int32_t& lngNumeroNF,
                                                                      int32_t& lngCodigoFornecedor) {
    auto colecao = std::make_shared<rt::Collection>();
    Protege("ObterFinanceiroEntrada", false, [&] {
        // The logged store's titles of the invoice: another store may have
        // taken in an invoice of the same number from the same supplier.
        std::string filtro = Utl().sqlNumero("", 2, " WHERE cp.empresa = ", EmpresaLogada()) +
                             Utl().sqlNumero("", 2, " AND cp.numero_nf = ", lngNumeroNF) +
                             Utl().sqlNumero("", 2, " AND cp.codigo = ", lngCodigoFornecedor);
        // The filter brings its own WHERE and is used in both halves, which is why both tables
        // carry the alias cp. UNION removes equal rows; sequencia and the status letter in the
        // list keep apart two instalments of the same value and date, and an open title from a
        // settled one. The ordering stands outside the derived table so that it runs over both
        // halves together.
        const std::string sql =
            "SELECT * FROM (SELECT cp.numero_do_documento, td.descricao, cp.valor AS valor, cp.data_de_emissao, "
            "cp.data_do_vencimento, cp.sequencia, 'P' AS status FROM contas_apagar cp INNER JOIN tipo_documento_pagar "
            "td ON cp.tipo_documento = td.codigo" + filtro +
            " UNION SELECT cp.numero_do_documento, td.descricao, cp.valor_a_pagar AS valor, cp.data_de_emissao, "
            "cp.data_do_vencimento, cp.sequencia, 'B' AS status FROM contas_pagas cp INNER JOIN tipo_documento_pagar "
            "td ON cp.tipo_documento = td.codigo" + filtro + ") titulos ORDER BY data_do_vencimento ASC";
        auto rs = Consulta(sql);
        if (!rs) return false;
        int32_t posicao = 0;
        // These titles carry what a list of instalments shows and no more. IDFinanceiro, company
        // and balance are not filled, so such an object cannot be handed to PreencheDPFinanceiro
        // or to a save as it is.
        for (; !rs->Eof(); rs->MoveNext()) {
            auto t = std::make_shared<cDPFinanceiro>();
            t->NumeroDuplicata = campo::Texto(*rs, "numero_do_documento");
            t->DPTipoDocumento()->Descricao(campo::Texto(*rs, "descricao"));
            t->ValorVencimento = campo::Moeda(*rs, "valor");
            t->DataEmissao = campo::Data(*rs, "data_de_emissao");
            t->DataVencimento = campo::Data(*rs, "data_do_vencimento");
            // Position, IDColecao and text key run together: the title due first gets 1 and key
            // "1", the next 2 and "2".
            t->IDColecao = ++posicao;
            // The letter is the constant each half of the UNION wrote, 'P' for contas_apagar and
            // 'B' for contas_pagas.
            t->SituacaoTit = campo::Texto(*rs, "status") == "P" ? eTipoStatusTitFin::Pendentes
                                                                : eTipoStatusTitFin::Baixados;
            colecao->Add(rt::Variant(rt::ObjectPtr(t)), rt::Variant(std::to_string(posicao)));
        }
        rs->Close();
        return true;
    });
    return colecao;
}

// Counts the matching rows of duplicata_receber and holds a Boolean in the Variant. Settled
// receivables are in another table and so are not seen.
rt::Variant cMapFinanceiro::ExisteIntegracaoBancaria(std::shared_ptr<cDPFinanceiro>& DPFinanceiro,
                                                     bool& bolCondicaoComPortador) {
    return rt::Variant(Protege("ExisteIntegracaoBancaria", false, [&] {
        const auto& t = prop::Definido(DPFinanceiro);
        auto& u = Utl();
        // These conditions hold for both ways of searching. In SQL a Null nosso_numero fails the
        // comparison with '' too, so titles with Null and with empty text are both left out.
        std::string onde = u.sqlNumero("", 2, "empresa = ", t.DPEmpresa()->Codigo) +
                           " AND nosso_numero <> '' AND impresso IN ('E', 'S')";
        // A title already saved is found by its number alone. One without a number is looked for
        // by its content: client, due date, document type and bill number, so those fields must be
        // filled before the call.
        if (t.IDFinanceiro > 0) {
            u.sqlNumero1(onde, 2, " AND numero_do_documento = ", t.IDFinanceiro);
        } else {
            u.sqlNumero1(onde, 2, " AND codigo_do_cliente = ", t.DPPessoa()->Codigo);
            // The date is joined to the text without quotes here, so FormataData has to give it in
            // a form the statement can take as it is.
            onde += " AND data_do_vencimento = " + rt::CStr(u.FormataData(rt::Variant(t.DataVencimento)));
            onde += " AND perdidos = 'G'";
            u.sqlNumero1(onde, 2, " AND tipo_de_documento = ", t.DPTipoDocumento()->Codigo);
            u.sqlTexto1(onde, 2, " AND numero_da_duplicata = ", t.NumeroDuplicata);
            // bolCondicaoComPortador has an effect in this branch only; a title searched by number
            // is not narrowed by carrier.
            if (bolCondicaoComPortador) u.sqlNumero1(onde, 2, " AND codigo_portador = ", t.DPPortador()->Codigo);
        }
        auto rs = Consulta("SELECT count(*) AS qtde FROM duplicata_receber WHERE " + onde);
        if (!rs) return false;
        // The count has to be read before Close, as it comes from the current row.
        const bool existe = !rs->Eof() && campo::Longo(*rs, "qtde") > 0;
        rs->Close();
        return existe;
    }));
}
