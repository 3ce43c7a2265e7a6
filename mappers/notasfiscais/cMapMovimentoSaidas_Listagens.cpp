// The issued-invoices listings: the filter builder that turns the report
// screen's choices into one structured condition per document kind, the
// five document lists with their common row, the invoices a return refers
// to, and the pending offline-contingency check. The lists adapt a
// condition only through the builder's operations (a comparison dropped, a
// column swapped); the NF-e-of-coupon marker is the comparison on
// tnfe.numero_nf.
#include <mappers/notasfiscais/cMapMovimentoSaidas.h>

#include <mappers/compras/FiltroCompras.h>
#include <mappers/frame/Campos.h>
#include <mappers/frame/LinhasEmCursor.h>

#include <domain/empresa/cDPEmpresas.h>
#include <domain/listagens/cDPMovimentoProdutos.h>
#include <domain/listagens/dtoTelaListMovSaidas.h>

#include <ado/Recordset.h>
#include <rt/Error.h>

#include <cstdio>
#include <iterator>
#include <string>

namespace {

using Op = cCondicao::Operador;
using Como = cCondicao::Comparacao;

constexpr const char* kMarcador = "tnfe.numero_nf";

std::shared_ptr<cCondicao> Fixada(std::string_view coluna, Op op, Como como, std::string_view valor,
                                std::string_view valor2 = {}) {
    auto c = cColecaoMetaDados::CondicaoFixa(coluna, op, como, valor, valor2);
    if (!c) rt::Raise(rt::errnum::InvalidProcedureCall, "Condição da listagem recusada");
    return c;
}
std::shared_ptr<cCondicao> Maior0(std::string_view coluna) { return Fixada(coluna, Op::Maior, Como::Numero, "0"); }

// The contributor: a state registration that is neither "ISENTO" nor
// empty and above '0'.
std::shared_ptr<cCondicao> Contribuinte() {
    auto c = cCondicao::E(Fixada("CL.inscricao_estadual", Op::Diferente, Como::Texto, "ISENTO"),
                          Fixada("CL.inscricao_estadual", Op::Diferente, Como::Texto, ""));
    return cCondicao::E(c, Fixada("CL.inscricao_estadual", Op::Maior, Como::Texto, "0"));
}
std::shared_ptr<cCondicao> SemReducao() {
    return cCondicao::Ou(Fixada("TBT.reducao_baseicms", Op::Igual, Como::Numero, "0"),
                         Fixada("TBT.reducao_baseicms", Op::Nulo, Como::Texto, ""));
}

}  // namespace

rt::Variant cMapMovimentoSaidas::ObtemDadosListagemNotasEmitidas(std::shared_ptr<dtoTelaListMovSaidas>& dtoTelaListSaidas) {
    return Protege("ObtemDadosListagemNotasEmitidas", rt::Variant(), [&] {
        auto& dto = *dtoTelaListSaidas;
        std::shared_ptr<cCondicao> f = std::make_shared<cCondicao>();
        auto e = [&](const std::shared_ptr<cCondicao>& termo) { f = cCondicao::E(f, termo); };
        if (dto.TipoPessoa >= 1 && dto.TipoPessoa <= 4)
            e(Fixada("CL.pessoa", Op::Igual, Como::Numero, std::to_string(dto.TipoPessoa)));
        if (dto.TipoPessoa == 5) {
            e(Contribuinte());
            if (dto.TipoRelatorio == 2 || dto.TipoRelatorio == 3) e(SemReducao());
        }
        if (dto.TipoPessoa == 6) {
            e(cCondicao::Ou(Contribuinte(), Fixada("CL.atacado_varejo", Op::Igual, Como::Numero, "1")));
            auto item = cColecaoMetaDados::CondicaoExiste(
                "movimento_nota_fiscal_saida", "MNR", {{"MNR.empresa", "MCNFS.empresa"}, {"MNR.sequencia", "MCNFS.sequencia"}},
                Maior0("MNR.perc_red_icms"));
            if (!item) rt::Raise(rt::errnum::InvalidProcedureCall);
            e(item);
            if (dto.TipoRelatorio == 3) e(SemReducao());
        }
        const std::string uf = dto.Empresa ? dto.Empresa->Estado : std::string();
        if (dto.DentroForaUf == 1) e(Fixada("CC.estado", Op::Diferente, Como::Texto, uf));
        if (dto.DentroForaUf == 2) e(Fixada("CC.estado", Op::Igual, Como::Texto, uf));
        switch (dto.TipoDocumento) {
            case 1: e(Maior0("MCNFS.numero_nf")); break;
            case 2:
                e(Maior0("MCNFS.numero_nf"));
                e(Fixada("MCNFS.modelo_nf", Op::Diferente, Como::Texto, "65"));
                e(Maior0(kMarcador));
                break;
            case 3: e(Maior0("MCNFS.numero_do_cupom")); break;
            case 4:
                e(Maior0("MCNFS.numero_nf"));
                e(Maior0("MCNFS.numero_do_cupom"));
                break;
            case 5:
                e(Maior0("MCNFS.numero_nf"));
                e(Fixada("MCNFS.modelo_nf", Op::Igual, Como::Texto, "65"));
                break;
            case 6:
                e(Maior0("MCNFS.numero_nf"));
                e(Maior0("MCNFS.numero_do_cupom"));
                e(Maior0(kMarcador));
                break;
            default: break;
        }
        if (dto.TipoRelatorio == 2) e(Maior0("MNFS.porcentagem_do_icms"));
        if (dto.TipoRelatorio == 3) {
            e(Fixada("MNFS.perc_red_icms", Op::Igual, Como::Numero, "0"));
            e(Maior0("MNFS.porcentagem_do_icms"));
        }
        auto periodo = [&](std::string_view coluna, const std::shared_ptr<cCondicao>& filtro) {
            return cCondicao::E(Fixada(coluna, Op::Entre, Como::Data, compras::DataIso(dto.DataInicial), compras::DataIso(dto.DataFinal)), filtro);
        };
        // The coupon number read as the invoice number (a return or a denied
        // document carries no coupon).
        const auto comoNota = f->ComColuna("MCNFS.numero_do_cupom", "MCNFS.numero_nf");
        if (dto.TipoRelatorio == 1 || dto.TipoRelatorio == 4) {
            if (dto.Saidas == 1) dto.SqlSaidas = periodo("MCNFS.data_de_emissao", f);
            if (dto.Canceladas == 1) dto.SqlCanceladas = periodo("MCNFS.data_cancelamento", f);
            const bool devolvida = dto.TipoRelatorio == 4 || dto.TipoDocumento == 3;
            const auto devolucao = devolvida ? periodo("MCNFS.data_emissao_devolvida",
                                                       dto.TipoRelatorio == 4 ? f : comoNota)
                                             : periodo("MCNFS.data_de_emissao", f);
            if (dto.Devolvidas == 1) dto.SqlDevolvidas = devolucao;
            if (dto.NotasAjuste) dto.SqlNotasAjustes = devolucao;
            if (dto.Denegadas == 1) dto.SqlDenegadas = periodo("MCNFS.data_de_emissao", comoNota);
        } else if (dto.TipoRelatorio == 2 || dto.TipoRelatorio == 3) {
            dto.SqlSaidas = periodo("MCNFS.data_de_emissao", f);
        }
        return rt::Variant();
    });
}

// How each list reads its kind of document.
struct cMapMovimentoSaidas::Lista {
    std::string tabela;
    bool clienteDoCabecalho = false;   // the sales list: client and city columns of the header
    std::string fixa;                  // the list's own condition, on MCNFS
    std::string ordem, tipoSaida;      // ordem, tiposaida
    std::string ordenacao;
    bool semCupom = false;             // adjustments and returns: no coupon, CFOP, services or quote
};

namespace {

// The columns of the row object from a header aliased MCNFS, with the
// client and city columns given.
std::string Colunas(const std::string& cliente, bool semCupom, const std::string& ordem, const std::string& tipo) {
    const std::string zero = semCupom ? "0" : "";
    return "MCNFS.empresa, MCNFS.data_de_emissao, MCNFS.numero_nf, MCNFS.serie_nf, " +
           (semCupom ? std::string("0 AS numero_do_cupom, 0 AS codificacao_fiscal") : "MCNFS.numero_do_cupom, MCNFS.codificacao_fiscal") +
           ", MCNFS.outras_despesas, MCNFS.base_calculo_do_icms, MCNFS.valor_do_icms, MCNFS.total_da_nota, "
           "MCNFS.valor_total_produtos, MCNFS.valor_do_desconto_produtos, " +
           (semCupom ? std::string("0 AS valor_total_servico, 0 AS valor_do_desconto_servico")
                     : "MCNFS.valor_total_servico, MCNFS.valor_do_desconto_servico") +
           ", MCNFS.frete, MCNFS.outros, MCNFS.tipo_do_documento, " +
           (semCupom ? std::string("0 AS numero_orcamento") : "MCNFS.numero_orcamento") + ", " + cliente + ", '" +
           ordem + "' AS ordem, '" + tipo + "' AS tiposaida, MCNFS.sequencia";
}

const char* kClienteCadastro =
    "CL.razao_social, CL.pessoa, CL.cgc, CL.inscricao_estadual, CL.endereco, CL.bairro, CL.cep, CL.telefone, "
    "CC.cidade, CC.estado, CL.codigo_cidade, CL.codigo_regiao";
const char* kClienteCabecalho =
    "MCNFS.nome_do_cliente AS razao_social, MCNFS.tipo_cliente AS pessoa, MCNFS.cgc, MCNFS.inscricao_estadual, "
    "MCNFS.endereco, MCNFS.bairro, MCNFS.cep, MCNFS.telefone, MCNFS.cidade, MCNFS.uf AS estado, MCNFS.codigo_cidade, "
    "MCNFS.codigo_regiao";

}  // namespace

std::string cMapMovimentoSaidas::SqlDaLista(const Lista& lista, int32_t lngPKCodigo,
                                            std::shared_ptr<cCondicao>& condicao) {
        if (!condicao || condicao->Vazia())
            condicao = Fixada("MCNFS.sequencia", Op::Igual, Como::Numero, std::to_string(lngPKCodigo));
        const bool comNFeDeCupom = lista.clienteDoCabecalho && condicao->UsaColuna(kMarcador);
        std::shared_ptr<cCondicao> adaptada = condicao->SemColuna(kMarcador);
        if (!lista.clienteDoCabecalho) {
            // The marker reads the header's own invoice number here.
            adaptada = condicao->ComColuna(kMarcador, "MCNFS.numero_nf");
            if (lista.semCupom)
                adaptada = condicao->SemColuna("MCNFS.numero_do_cupom")->ComColuna(kMarcador, "MCNFS.numero_nf");
        }
        // The logged-in store's documents: the other stores of the database
        // number theirs alike.
        const std::string fixa = "MCNFS.empresa = " + std::to_string(EmpresaLogada()) + " AND " + lista.fixa;
        std::string sql;
        if (lista.clienteDoCabecalho) {
            sql = "SELECT " + Colunas(kClienteCabecalho, false, lista.ordem, lista.tipoSaida) + " FROM " + lista.tabela +
                  " MCNFS INNER JOIN cadastro_cidades CC ON CC.codigo = MCNFS.codigo_cidade "
                  "INNER JOIN cliente CL ON CL.codigo = MCNFS.codigo_do_cliente WHERE " + fixa + " AND (" +
                  adaptada->Sql() + ")";
            if (comNFeDeCupom) {
                // The NF-e issued for electronic coupons: its date, number,
                // series and CFOP; the coupon's number from the header.
                auto daNFe = condicao->SemColuna("MCNFS.numero_do_cupom")
                                 ->ComColuna("MCNFS.modelo_nf", "tnfe.modelo_nf")
                                 ->ComColuna("MCNFS.data_de_emissao", "tnfe.data_de_emissao");
                sql = "(" + sql + ") UNION (SELECT MCNFS.empresa, CAST(tnfe.data_de_emissao AS date) AS data_de_emissao, "
                      "tnfe.numero_nf, tnfe.serie_nf, MCNFS.numero_nf AS numero_do_cupom, tnfe.codificacao_fiscal, "
                      "MCNFS.outras_despesas, MCNFS.base_calculo_do_icms, MCNFS.valor_do_icms, MCNFS.total_da_nota, "
                      "MCNFS.valor_total_produtos, MCNFS.valor_do_desconto_produtos, MCNFS.valor_total_servico, "
                      "MCNFS.valor_do_desconto_servico, MCNFS.frete, MCNFS.outros, MCNFS.tipo_do_documento, "
                      "MCNFS.numero_orcamento, " + std::string(kClienteCadastro) + ", '" + lista.ordem +
                      "' AS ordem, '" + lista.tipoSaida + "' AS tiposaida, MCNFS.sequencia "
                      "FROM movimento_cabecalho_nota_fiscal_saida MCNFS INNER JOIN tb_nfe_cupom_eletronico tnfe ON "
                      "tnfe.sequencia = MCNFS.sequencia LEFT JOIN cliente CL ON CL.codigo = tnfe.codigo_do_cliente "
                      "LEFT JOIN cadastro_cidades CC ON CC.codigo = CL.codigo_cidade WHERE (" + daNFe->Sql() +
                      ") AND MCNFS.empresa = " + std::to_string(EmpresaLogada()) +
                      " AND MCNFS.saida_dev = 'S' AND tnfe.status_nfe <> 'C')";
                sql += " ORDER BY data_de_emissao, numero_nf, numero_orcamento";
            } else {
                sql += " ORDER BY " + lista.ordenacao;
            }
        } else {
            sql = "SELECT " + Colunas(kClienteCadastro, lista.semCupom, lista.ordem, lista.tipoSaida) + " FROM " +
                  lista.tabela + " MCNFS LEFT JOIN cliente CL ON CL.codigo = MCNFS.codigo_do_cliente "
                  "LEFT JOIN cadastro_cidades CC ON CC.codigo = CL.codigo_cidade WHERE " + fixa + " AND (" +
                  adaptada->Sql() + ") ORDER BY " + lista.ordenacao;
        }
        return sql;
}

bool cMapMovimentoSaidas::Lista_(std::string_view procedimento, const Lista& lista, int32_t lngPKCodigo,
                                 std::shared_ptr<rt::Collection>& colColecao,
                                 RefOpcional<std::shared_ptr<cCondicao>>& strCondicao) {
    return Protege(procedimento, false, [&] {
        auto rs = Consulta(SqlDaLista(lista, lngPKCodigo, strCondicao()));
        if (!rs) return false;
        if (rs->Eof()) {
            rs->Close();
            return false;
        }
        if (!colColecao) colColecao = std::make_shared<rt::Collection>();
        int32_t chave = 0;
        for (; !rs->Eof(); rs->MoveNext())
            if (!PreencheObjeto(*colColecao, ++chave, *rs)) {
                rs->Close();
                return false;
            }
        rs->Close();
        return true;
    });
}

// The lists, in the order of the listing's kinds (LinhasDaListagem): sales,
// cancelled, returned, adjustment and denied notes.
const cMapMovimentoSaidas::Lista& cMapMovimentoSaidas::ListaDa(int32_t especie) {
    static const Lista listas[] = {
        Lista{"movimento_cabecalho_nota_fiscal_saida", true,
                             "MCNFS.saida_dev = 'S' AND MCNFS.status_nfe <> 'D'", "S", "NOTAS DE SAIDAS",
                             "MCNFS.data_de_emissao, MCNFS.numero_nf, MCNFS.numero_orcamento", false},
        Lista{"movimento_cabecalho_nota_fiscal_cancelada", false, "MCNFS.status_nfe <> 'D'", "S",
                             "NOTAS DE CANCELADAS", "MCNFS.data_de_emissao, MCNFS.sequencia", false},
        Lista{"movimento_cabecalho_nota_fiscal_devolvida", false, "MCNFS.status_nfe <> 'D'", "D",
                             "NOTAS DEVOLVIDAS", "MCNFS.data_de_emissao, MCNFS.sequencia", true},
        Lista{"movimento_cabecalho_nota_fiscal_saida", false,
                             "MCNFS.status_nfe = 'S' AND MCNFS.nf_complementacao <> ''", "D", "NOTAS AJUSTE",
                             "MCNFS.data_de_emissao, MCNFS.sequencia", true},
        Lista{"movimento_cabecalho_nota_fiscal_cancelada", false, "MCNFS.status_nfe = 'D'", "S",
                             "NOTAS DE DENEGADAS", "MCNFS.data_de_emissao, MCNFS.sequencia", false}};
    if (especie < 0 || especie >= static_cast<int32_t>(std::size(listas)))
        rt::Raise(rt::errnum::InvalidProcedureCall, "Espécie de nota desconhecida.");
    return listas[especie];
}

bool cMapMovimentoSaidas::ObtenhaMovimentoSaidaVendas(int32_t lngPKCodigo, std::shared_ptr<rt::Collection>& colColecao,
                                                      RefOpcional<std::shared_ptr<cCondicao>> strCondicao) {
    return Lista_("ObtenhaMovimentoSaidaVendas", ListaDa(0), lngPKCodigo, colColecao, strCondicao);
}

bool cMapMovimentoSaidas::ObtenhaMovimentoCanceladasVendas(int32_t lngPKCodigo,
                                                           std::shared_ptr<rt::Collection>& colColecao,
                                                           RefOpcional<std::shared_ptr<cCondicao>> strCondicao) {
    return Lista_("ObtenhaMovimentoCanceladasVendas", ListaDa(1), lngPKCodigo, colColecao, strCondicao);
}

bool cMapMovimentoSaidas::ObtenhaMovimentoDenegadasVendas(int32_t lngPKCodigo,
                                                          std::shared_ptr<rt::Collection>& colColecao,
                                                          RefOpcional<std::shared_ptr<cCondicao>> strCondicao) {
    return Lista_("ObtenhaMovimentoDenegadasVendas", ListaDa(4), lngPKCodigo, colColecao, strCondicao);
}

bool cMapMovimentoSaidas::ObtenhaMovimentoAjusteVendas(int32_t lngPKCodigo, std::shared_ptr<rt::Collection>& colColecao,
                                                       RefOpcional<std::shared_ptr<cCondicao>> strCondicao,
                                                       RefOpcional<bool>) {
    return Lista_("ObtenhaMovimentoAjusteVendas", ListaDa(3), lngPKCodigo, colColecao, strCondicao);
}

bool cMapMovimentoSaidas::ObtenhaMovimentoDevolvidasVendas(int32_t lngPKCodigo,
                                                           std::shared_ptr<rt::Collection>& colColecao,
                                                           RefOpcional<std::shared_ptr<cCondicao>> strCondicao,
                                                           RefOpcional<bool>) {
    return Lista_("ObtenhaMovimentoDevolvidasVendas", ListaDa(2), lngPKCodigo, colColecao, strCondicao);
}

bool cMapMovimentoSaidas::PreencheObjeto(rt::Collection& colColecao, int32_t lngKey, ado::Recordset& rs) {
    return Protege("PreencheObjeto", false, [&] {
        colColecao.Add(rt::Variant(MovimentoDaLinha(rs, lngKey)), rt::Variant(std::to_string(lngKey)));
        return true;
    });
}

rt::ObjectPtr cMapMovimentoSaidas::MovimentoDaLinha(ado::Recordset& rs, int32_t lngKey) {
        auto m = std::make_shared<cDPMovimentoProdutos>();
        m->Empresa = rt::CLng(rs("empresa"));
        m->DataEmissao = campo::Data(rs, "data_de_emissao");
        m->NumeroNF = campo::Longo(rs, "numero_nf");
        m->SerieNf = campo::Texto(rs, "serie_nf");
        m->NumeroCupom = campo::Longo(rs, "numero_do_cupom");
        m->CodificacaoFiscal = campo::Longo(rs, "codificacao_fiscal");
        // The stored header value.
        m->OutrasDespesas = campo::Moeda(rs, "outras_despesas");
        m->BaseCalculoIcms = campo::Moeda(rs, "base_calculo_do_icms");
        m->ValorICMS = campo::Moeda(rs, "valor_do_icms");
        m->TotalNota = campo::Moeda(rs, "total_da_nota");
        m->ValorTotalProdutos = campo::Moeda(rs, "valor_total_produtos");
        m->ValorDescontoProdutos = campo::Moeda(rs, "valor_do_desconto_produtos");
        m->ValorTotalServico = campo::Moeda(rs, "valor_total_servico");
        m->ValorDescontoServico = campo::Moeda(rs, "valor_do_desconto_servico");
        m->Frete = campo::Moeda(rs, "frete");
        m->Outros = campo::Texto(rs, "outros");
        m->TipoDocumento = campo::Longo(rs, "tipo_do_documento");
        m->NumeroOrcamento = campo::Longo(rs, "numero_orcamento");
        m->NomeCliente = campo::Texto(rs, "razao_social");
        m->Pessoa = campo::Texto(rs, "pessoa");
        m->Cgc = campo::Texto(rs, "cgc");
        m->InscricaoEstadual = campo::Texto(rs, "inscricao_estadual");
        m->Endereco = campo::Texto(rs, "endereco");
        m->Bairro = campo::Texto(rs, "bairro");
        m->CEP = campo::Texto(rs, "cep");
        m->Telefone = campo::Texto(rs, "telefone");
        m->Cidade = campo::Texto(rs, "cidade");
        m->UF = campo::Texto(rs, "estado");
        m->CodigoCidade = campo::Longo(rs, "codigo_cidade");
        m->CodigoRegiao = campo::Longo(rs, "codigo_regiao");
        m->Agrupador = campo::Texto(rs, "ordem");
        m->NomeAgrupador = campo::Texto(rs, "tiposaida");
        m->Sequencia = campo::Longo(rs, "sequencia");
        m->ChaveColecao = lngKey;
        return m;
}

std::shared_ptr<LinhasRelatorio> cMapMovimentoSaidas::LinhasDaListagem(int32_t especie,
                                                                     std::shared_ptr<cCondicao>& condicao) {
    return Protege("LinhasDaListagem", std::shared_ptr<LinhasRelatorio>(), [&]() -> std::shared_ptr<LinhasRelatorio> {
        const std::string sql = SqlDaLista(ListaDa(especie), 0, condicao);
        // The row's running number, as the collection keys it.
        return std::make_shared<LinhasEmCursor>(
            sql, [chave = 0](ado::Recordset& rs) mutable { return MovimentoDaLinha(rs, ++chave); });
    });
}

std::string cMapMovimentoSaidas::BuscaNotasDevolvidas(int32_t lngIDNotaDevolucao) {
    return Protege("BuscaNotasDevolvidas", std::string(), [&] {
        auto rs = Consulta(Utl().sqlNumero(
            "SELECT MCNFS.numero_nf, MCNFS.numero_do_cupom FROM movimento_cabecalho_nota_fiscal_saida MCNFS WHERE "
            "(MCNFS.empresa, MCNFS.sequencia) IN (SELECT MND.empresa, MND.sequencia_devolvida FROM "
            "movimento_nota_fiscal_devolvida MND WHERE MND.empresa = " + std::to_string(EmpresaLogada()) + " AND ",
            2, "MND.sequencia = ", lngIDNotaDevolucao) + ") ORDER BY MCNFS.sequencia");
        if (!rs) return std::string();
        std::string texto;
        std::vector<std::string> vistos;
        for (; !rs->Eof(); rs->MoveNext()) {
            const int32_t nf = campo::Longo(*rs, "numero_nf");
            const std::string numero = std::to_string(nf > 0 ? nf : campo::Longo(*rs, "numero_do_cupom"));
            if (std::find(vistos.begin(), vistos.end(), numero) != vistos.end()) continue;
            vistos.push_back(numero);
            texto += (texto.empty() ? "" : "/") + numero;
        }
        rs->Close();
        return texto;
    });
}

std::string cMapMovimentoSaidas::BuscaNotasDevolvidasComVendedor(int32_t lngIDNotaDevolucao) {
    return Protege("BuscaNotasDevolvidasComVendedor", std::string(), [&] {
        auto rs = Consulta(Utl().sqlNumero(
            "SELECT MCNFS.numero_nf, MCNFS.numero_do_cupom, MCNFS.codigo_do_vendedor AS codvendedor, FU.nome AS "
            "nomevendedor FROM movimento_cabecalho_nota_fiscal_saida MCNFS LEFT JOIN funcionario FU ON FU.codigo = "
            "MCNFS.codigo_do_vendedor WHERE (MCNFS.empresa, MCNFS.sequencia) IN (SELECT MND.empresa, "
            "MND.sequencia_devolvida FROM movimento_nota_fiscal_devolvida MND WHERE MND.empresa = " +
            std::to_string(EmpresaLogada()) + " AND ",
            2, "MND.sequencia = ", lngIDNotaDevolucao) + ") ORDER BY 3, 4, MCNFS.sequencia");
        if (!rs) return std::string();
        // Each seller's part on its own line.
        std::string texto, parte;
        std::string vendedor;
        bool primeiroDaParte = true;
        for (; !rs->Eof(); rs->MoveNext()) {
            const std::string codigo = campo::Texto(*rs, "codvendedor");
            if (parte.empty() || codigo != vendedor) {
                if (!parte.empty()) texto += (texto.empty() ? "" : "\r\n") + parte;
                vendedor = codigo;
                parte = "VENDEDOR(A): " + codigo + " - " + campo::Texto(*rs, "nomevendedor");
                primeiroDaParte = true;
            }
            const int32_t nf = campo::Longo(*rs, "numero_nf");
            parte += (primeiroDaParte ? "" : "/") + (nf > 0 ? " NF: " + std::to_string(nf)
                                                           : " CF:" + std::to_string(campo::Longo(*rs, "numero_do_cupom")));
            primeiroDaParte = false;
        }
        rs->Close();
        if (!parte.empty()) texto += (texto.empty() ? "" : "\r\n") + parte;
        return texto;
    });
}

bool cMapMovimentoSaidas::ExisteDocumentosPendentesEmContingenciaOffLine(int32_t& lngEmpresa) {
    return Protege("ExisteDocumentosPendentesEmContingenciaOffLine", false, [&] {
        auto rs = Consulta(Utl().sqlNumero("SELECT 1 FROM movimento_cabecalho_nota_fiscal_saida WHERE ", 2,
                                           "empresa = ", lngEmpresa) +
                           " AND modelo_nf = '65' AND id_nfe > 0 AND status_nfe = 'CO'",
                           1);
        if (!rs) return false;
        const bool existe = !rs->Eof();
        rs->Close();
        return existe;
    });
}
