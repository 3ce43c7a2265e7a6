#include <mappers/relatorios/estoque/cMapRelatorioEstoque.h>

#include <mappers/frame/Campos.h>
#include <mappers/frame/LinhasEmCursor.h>

#include <domain/estoque/cDPFiltrosEstoque.h>

#include <ado/Recordset.h>
#include <rt/Convert.h>

#include <utility>

namespace {

// The report's store: its stock row and its suppliers of a product.
std::string Empresa(const cDPFiltrosEstoque& filtro) { return filtro.Empresa(); }

// The stock and registration tables as every query of these reports names
// them: each product once, with the stock of the report's store.
std::string EstoqueDoProduto(const cDPFiltrosEstoque& filtro) {
    return " LEFT JOIN estoque EST ON PRO.codigo = EST.codigo_do_produto AND EST.empresa = " + Empresa(filtro);
}
std::string ProdutoEstoque(const cDPFiltrosEstoque& filtro) { return " FROM produto PRO" + EstoqueDoProduto(filtro); }

// The links of the report's store to a product's principal supplier, as
// colunas of FP; comNome: only to a supplier with a name, the one the
// grouping lists by itself.
std::string PrincipalDaLoja(const cDPFiltrosEstoque& filtro, bool comNome = false,
                            std::string_view colunas = "FP.codigo_produto") {
    return "SELECT " + std::string(colunas) + " FROM fornecedor_produtos FP" +
           (comNome ? " INNER JOIN fornecedor F ON F.codigo = FP.codigo_fornecedor" : "") +
           " WHERE FP.principal = '1' AND FP.empresa = " + Empresa(filtro) +
           (comNome ? " AND F.razao_social <> ''" : "");
}

// A grouping code read from its row is a number in text (a supplier, a
// brand) or a group's digits; 0 stands for the products of no group.
bool CodigoZero(const std::string& codigo) { return rt::Val(codigo) == 0; }

}  // namespace

std::string cMapRelatorioEstoque::ObterColecao(std::string_view coluna, const std::shared_ptr<rt::Collection>& colecao) {
    if (!colecao || colecao->Count() == 0) return {};
    std::string lista;
    for (const rt::Variant& codigo : *colecao) {
        if (!lista.empty()) lista += ",";
        lista += cUtlGeral::TextoCitado(rt::CStr(codigo));
    }
    return " AND " + std::string(coluna) + " IN(" + lista + ") ";
}

std::string cMapRelatorioEstoque::ObterFiltrosColecoes(const cDPFiltrosEstoque& filtro) {
    return Protege("ObterFiltrosColecoes", std::string(), [&] {
        std::string condicao;
        if (filtro.Fornecedores->Count() > 0)
            condicao += " AND PRO.codigo IN (" + PrincipalDaLoja(filtro, true) +
                        ObterColecao("FP.codigo_fornecedor", filtro.Fornecedores) + ")";
        condicao += ObterColecao("PRO.fk_marca", filtro.Marcas);
        condicao += ObterColecao("PRO.codigo", filtro.Produtos);
        condicao += ObterColecao("PRO.codigo_grupo", filtro.Grupos);
        return condicao;
    });
}

namespace {

// The quantity and activity conditions of the filter, on the recorded
// quantity whatever a report shows.
std::string CondicoesQuantidade(const cDPFiltrosEstoque& filtro) {
    std::string condicao;
    if (filtro.ApenasQtdNegativadas) condicao += " AND EST.quantidade < 0";
    if (filtro.ApenasQtdZeradas) condicao += " AND EST.quantidade = 0";
    if (filtro.ApenasAtivos) condicao += " AND PRO.inativo = 0";
    return condicao;
}

struct FormaAgrupamento {
    const char* agrupador;
    const char* ligacao;
    const char* codigo;
    const char* descricao;
};

// One row per grouping. The rows are grouped by the code and text they
// show, so the products of no group form one "SEM ..." row even when some
// point to a registration without a name. A product's supplier is its
// principal one in the report's store (the store follows the link), so a
// second supplier never adds a "SEM FORNECEDOR" row.
constexpr FormaAgrupamento kFormas[] = {
    {"Fornecedor",
     " LEFT JOIN fornecedor_produtos FP ON FP.codigo_produto = PRO.codigo AND FP.principal = '1' AND FP.empresa = ",
     "CASE WHEN F.razao_social <> '' THEN F.codigo ELSE 0 END",
     "CASE WHEN F.razao_social <> '' THEN F.razao_social ELSE 'SEM FORNECEDOR' END"},
    {"Grupo", " LEFT JOIN grupo G ON PRO.codigo_grupo = G.codigo", "CASE WHEN G.nome <> '' THEN G.codigo ELSE '0' END",
     "CASE WHEN G.nome <> '' THEN G.nome ELSE 'SEM GRUPO' END"},
    {"Marca", " LEFT JOIN tb_marca M ON PRO.fk_marca = M.pk_marca", "COALESCE(M.pk_marca, 0)",
     "CASE WHEN M.descricao <> '' THEN M.descricao ELSE 'SEM MARCA' END"},
};

}  // namespace

std::string cMapRelatorioEstoque::ObterSQLAgrupamento(const cDPFiltrosEstoque& filtro) {
    return Protege("ObterSQLAgrupamento", std::string(), [&]() -> std::string {
        for (const auto& forma : kFormas) {
            if (filtro.Agrupador != forma.agrupador) continue;
            std::string ligacao = forma.ligacao;
            if (filtro.Agrupador == "Fornecedor")
                ligacao += Empresa(filtro) + " LEFT JOIN fornecedor F ON F.codigo = FP.codigo_fornecedor";
            return std::string("SELECT ") + forma.codigo + " AS codigo, " + forma.descricao + " AS descricao" +
                   ProdutoEstoque(filtro) + ligacao + " WHERE PRO.descricao <> ''" + ObterFiltrosColecoes(filtro) +
                   CondicoesQuantidade(filtro) + " GROUP BY 1, 2 ORDER BY " +
                   (filtro.TipoOrdem == "Numérica" ? "1" : "2");
        }
        return {};
    });
}

std::string cMapRelatorioEstoque::CondicaoGrupo(const cDPFiltrosEstoque& filtro, const std::string& codigo) {
    // The group of code 0 takes every product the grouping query files
    // under it: besides those without a supplier, group or brand, those
    // whose principal supplier has no name (or is gone), whose group has no
    // name and whose brand is gone, which no other group lists.
    const bool zero = CodigoZero(codigo);
    if (filtro.Agrupador == "Fornecedor")
        return zero ? "PRO.codigo NOT IN (" + PrincipalDaLoja(filtro, true) + ")"
                    : Utl().sqlNumero("PRO.codigo IN (" + PrincipalDaLoja(filtro) + " AND FP.codigo_fornecedor = ", 1,
                                      ")", rt::Variant(codigo));
    if (filtro.Agrupador == "Grupo")
        return zero ? "NOT EXISTS (SELECT 1 FROM grupo G WHERE G.codigo = PRO.codigo_grupo AND G.nome <> '')"
                    : "PRO.codigo_grupo = " + cUtlGeral::TextoCitado(codigo);
    if (filtro.Agrupador == "Marca")
        return zero ? "NOT EXISTS (SELECT 1 FROM tb_marca M WHERE M.pk_marca = PRO.fk_marca AND M.pk_marca <> 0)"
                    : Utl().sqlNumero("PRO.fk_marca = ", 1, "", rt::Variant(codigo));
    return "PRO.codigo <> ''";
}

namespace {

const char* OrdemDetalhe(const cDPFiltrosEstoque& filtro) {
    return filtro.TipoOrdem == "Numérica" ? "PRO.subcodigo" : "PRO.descricao";
}

}  // namespace

std::string cMapRelatorioEstoque::CorpoDetalhe(const cDPFiltrosEstoque& filtro, const std::string* codigoGrupo,
                                               std::string_view juncao, std::string_view condicao) {
    return ProdutoEstoque(filtro) + std::string(juncao) + " WHERE " +
           (codigoGrupo ? CondicaoGrupo(filtro, *codigoGrupo) : std::string("PRO.codigo <> ''")) +
           CondicoesQuantidade(filtro) + ObterFiltrosColecoes(filtro) + std::string(condicao) + " ORDER BY " +
           OrdemDetalhe(filtro);
}

std::string cMapRelatorioEstoque::DetalheDosGrupos(const cDPFiltrosEstoque& filtro,
                                                   const std::vector<GrupoListado>& grupos, std::string_view colunas,
                                                   std::string_view juncao, std::string_view condicao) {
    // The groups of code 0 share one condition, whatever their code; the
    // others are joined by their code, as their own detail query compares
    // it (a supplier or a brand as a number, a group as its text).
    const bool numerico = filtro.Agrupador == "Fornecedor" || filtro.Agrupador == "Marca";
    std::string zero, outros;
    for (const GrupoListado& g : grupos) {
        const bool z = CodigoZero(g.codigo);
        std::string& lista = z ? zero : outros;
        if (!lista.empty()) lista += ", ";
        lista += "(" + std::to_string(g.ordem) + ", " + cUtlGeral::TextoCitado(g.codigo) + ", " +
                 cUtlGeral::TextoCitado(g.descricao) + ", " +
                 (numerico && !z ? Utl().sqlNumero("", 1, "", rt::Variant(g.codigo)) : std::string("NULL")) + ")";
    }
    std::string membro;
    if (filtro.Agrupador == "Fornecedor")
        membro = "(GRP.numero, PRO.codigo) IN (" +
                 PrincipalDaLoja(filtro, false, "FP.codigo_fornecedor, FP.codigo_produto") + ")";
    else if (filtro.Agrupador == "Grupo")
        membro = "PRO.codigo_grupo = GRP.codigo";
    else if (filtro.Agrupador == "Marca")
        membro = "PRO.fk_marca = GRP.numero";
    else
        return {};
    auto ramo = [&](const std::string& valores, const std::string& condicaoGrupo) {
        return "SELECT " + std::string(colunas) + ", " + OrdemDetalhe(filtro) +
               " AS ordem_item, GRP.ordem AS grupo_ordem, GRP.codigo AS grupo_codigo, GRP.descricao AS grupo_descricao "
               "FROM (VALUES " + valores + ") AS GRP(ordem, codigo, descricao, numero) CROSS JOIN produto PRO" +
               EstoqueDoProduto(filtro) + std::string(juncao) + " WHERE " +
               condicaoGrupo + CondicoesQuantidade(filtro) + ObterFiltrosColecoes(filtro) + std::string(condicao);
    };
    std::string sql;
    if (!outros.empty()) sql = ramo(outros, membro);
    if (!zero.empty()) sql += (sql.empty() ? "" : " UNION ALL ") + ramo(zero, CondicaoGrupo(filtro, "0"));
    return sql;
}

namespace {

using GrupoDaLinha = cMapRelatorioEstoque::GrupoDaLinha;

// One walk over the items of every group, in the groups' order, shared by
// the groups' walk and each group's own; linha is what the row read last
// tells of its group.
struct LeituraAgrupada {
    std::shared_ptr<LinhasEmCursor> itens;
    std::shared_ptr<const GrupoDaLinha> linha;
    rt::Variant adiante;    // the first item of the next group, read to learn its group
    int32_t grupo = 0;      // the group whose items are being given
    int32_t restantes = 0;  // its items not given yet (the one read ahead among them)

    rt::Variant Seguinte() {
        if (restantes == 0) return {};
        --restantes;
        if (!adiante.IsEmpty()) return std::exchange(adiante, {});
        return itens->Proxima();
    }
};

// The items of one group: its count, then its items while it is the group
// being given.
class ItensDoGrupo : public LinhasRelatorio {
public:
    ItensDoGrupo(std::shared_ptr<LeituraAgrupada> leitura, int32_t grupo, int32_t itens)
        : leitura_(std::move(leitura)), grupo_(grupo), itens_(itens) {}
    int32_t Count() override { return itens_; }
    rt::Variant Proxima() override { return leitura_->grupo == grupo_ ? leitura_->Seguinte() : rt::Variant(); }
    bool Falhou() const override { return leitura_->itens->Falhou(); }

private:
    std::shared_ptr<LeituraAgrupada> leitura_;
    int32_t grupo_, itens_;
};

// The groups, each made from the first row of its items, read ahead; a
// group's items its layout did not read are passed over for the next.
class GruposEmCursor : public LinhasRelatorio {
public:
    GruposEmCursor(std::shared_ptr<LeituraAgrupada> leitura, cMapRelatorioEstoque::FazGrupo faz)
        : leitura_(std::move(leitura)), faz_(std::move(faz)) {}
    int32_t Count() override {
        if (!contado_) {
            contado_ = true;
            if (leitura_->itens->Count() > 0) {
                leitura_->adiante = leitura_->itens->Proxima();
                if (!leitura_->adiante.IsEmpty()) grupos_ = leitura_->linha->grupos;
            }
        }
        return grupos_;
    }
    rt::Variant Proxima() override {
        if (dados_ >= Count()) return {};
        LeituraAgrupada& l = *leitura_;
        while (!l.Seguinte().IsEmpty()) {
        }
        if (l.adiante.IsEmpty()) l.adiante = l.itens->Proxima();
        if (l.adiante.IsEmpty()) return {};
        ++dados_;
        const GrupoDaLinha& g = *l.linha;
        l.grupo = g.posicao;
        l.restantes = g.itens;
        return rt::Variant(faz_(g, std::make_shared<ItensDoGrupo>(leitura_, g.posicao, g.itens)));
    }
    bool Falhou() const override { return leitura_->itens->Falhou(); }

private:
    std::shared_ptr<LeituraAgrupada> leitura_;
    cMapRelatorioEstoque::FazGrupo faz_;
    bool contado_ = false;
    int32_t grupos_ = 0, dados_ = 0;
};

}  // namespace

std::shared_ptr<LinhasRelatorio> cMapRelatorioEstoque::GruposEmFluxo(const cDPFiltrosEstoque& filtro,
                                                                     std::string_view colunas, std::string_view juncao,
                                                                     std::string_view condicao,
                                                                     const std::vector<std::string>& somas,
                                                                     FazItem item, FazGrupo grupo) {
    const std::string agrupamento = ObterSQLAgrupamento(filtro);
    if (agrupamento.empty()) return nullptr;
    auto linhas = Linhas(agrupamento);
    if (!linhas) return nullptr;
    std::vector<GrupoListado> grupos;
    for (; !linhas->Eof(); linhas->MoveNext())
        grupos.push_back({static_cast<int32_t>(grupos.size() + 1), campo::Texto(*linhas, "codigo"),
                          campo::Texto(*linhas, "descricao")});
    if (grupos.empty()) return std::make_shared<LinhasDaColecao>(std::make_shared<rt::Collection>());
    // A group's count and sums ride on each of its rows: the server makes
    // them over the same snapshot, before the group's first item prints.
    std::string janelas;
    for (std::size_t i = 0; i < somas.size(); ++i)
        janelas += ", " + somas[i] + " OVER grupo AS grupo_soma" + std::to_string(i + 1);
    const std::string sql =
        "SELECT ITE.*, max(grupo_posicao) OVER () AS grupos FROM (SELECT DET.*, count(*) OVER grupo AS grupo_itens" +
        janelas + ", dense_rank() OVER (ORDER BY grupo_ordem) AS grupo_posicao FROM (" +
        DetalheDosGrupos(filtro, grupos, colunas, juncao, condicao) +
        ") AS DET WINDOW grupo AS (PARTITION BY grupo_ordem)) AS ITE ORDER BY grupo_ordem, ordem_item";
    auto linha = std::make_shared<GrupoDaLinha>();
    auto leitura = std::make_shared<LeituraAgrupada>();
    leitura->linha = linha;
    const std::size_t nSomas = somas.size();
    leitura->itens = std::make_shared<LinhasEmCursor>(sql, [item = std::move(item), linha, nSomas](ado::Recordset& rs) {
        linha->posicao = campo::Longo(rs, "grupo_posicao");
        linha->grupos = campo::Longo(rs, "grupos");
        linha->itens = campo::Longo(rs, "grupo_itens");
        linha->codigo = campo::Texto(rs, "grupo_codigo");
        linha->descricao = campo::Texto(rs, "grupo_descricao");
        linha->somas.resize(nSomas);
        for (std::size_t i = 0; i < nSomas; ++i)
            linha->somas[i] = campo::Duplo(rs, "grupo_soma" + std::to_string(i + 1));
        return item(rs);
    });
    return std::make_shared<GruposEmCursor>(leitura, std::move(grupo));
}

std::shared_ptr<ado::Recordset> cMapRelatorioEstoque::Linhas(std::string_view sql) {
    auto rs = Consulta(sql);
    if (!rs) return nullptr;
    auto copia = rs->Clone();
    rs->Close();
    return copia;
}

std::shared_ptr<rt::Collection> cMapRelatorioEstoque::ItensDasLinhas(
    std::string_view sql, std::shared_ptr<rt::Collection> itens,
    const std::function<rt::ObjectPtr(ado::Recordset& linha)>& preenche) {
    if (sql.empty()) return nullptr;
    auto linhas = Linhas(sql);
    if (!linhas) return nullptr;
    for (; !linhas->Eof(); linhas->MoveNext())
        if (auto item = preenche(*linhas)) itens->Add(rt::Variant(item), rt::Variant(std::to_string(itens->Count() + 1)));
    return itens;
}

std::string cMapRelatorioEstoque::TextoDaLinha(ado::Recordset& linhas, std::string_view coluna) {
    return campo::Texto(linhas, coluna);
}
