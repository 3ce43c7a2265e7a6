// The product reads: the product lookup with its filters and joins, the
// single-product reads, the listing with its discount steps, the search
// fields, the packaging and order-report reads, and the candidates and the
// save of the tax-group change.
#include <mappers/produtos/cMapProduto.h>

#include <mappers/frame/Campos.h>
#include <mappers/frame/LinhasEmCursor.h>
#include <mappers/produtos/cMapFornecedProdutos.h>

#include <core/TravaCadastro.h>

#include <domain/faturamento/dtoTelaAlteraGrupoTribProduto.h>
#include <domain/compras/dtoTelaRelPedidosCompra.h>
#include <domain/produtos/cDPDescontoProgressivoProduto.h>
#include <domain/produtos/cDPEstoque.h>
#include <domain/produtos/cDPGrupo.h>
#include <domain/produtos/cDPProduto.h>
#include <domain/produtos/cDPProdutoEcommerce.h>
#include <domain/produtos/cDPUnidadeMedida.h>
#include <domain/produtos/dtoListProduto.h>
#include <domain/produtos/dtoTelaConsultaProdutos.h>
#include <domain/resultados/dtoTelasConsulta.h>

#include <ado/Recordset.h>
#include <rt/Convert.h>
#include <rt/Strings.h>

#include <algorithm>
#include <functional>

namespace {

using Op = cCondicao::Operador;
using Como = cCondicao::Comparacao;

// Short name for the static cMapeador::Fixa, which builds a condition from a column, an operator,
// a kind of comparison and a value. The fixed filters below are built with it, so that their
// values are rendered by the condition and not pasted in by hand.
constexpr auto FixaConsultas = &cMapeador::Fixa;

// Whether a condition compares the column anywhere in it.
bool UsaColuna(const cCondicao& c, std::string_view coluna) {
    // A comparison answers for its own column, letter case ignored; any other form asks its parts,
    // passing over null ones. With PD.inativo = 0 and FO.razao_social = X joined in one condition,
    // a search for FO.razao_social gets no from the first part and yes from the second, so the
    // supplier join is added.
    if (c.Forma() == cCondicao::Tipo::Comparacao) return rt::LCase(c.Coluna()) == rt::LCase(std::string(coluna));
    for (const auto& parte : c.Partes())
        if (parte && UsaColuna(*parte, coluna)) return true;
    return false;
}

// The reads differ in the columns they fill.
enum class Leitura { Consulta, SemFornecedor, Informacao, Consumo, Listagem };

// Turns the current row into a new product. The kind of read decides which columns are touched, so
// a statement must select every column its kind names here; a field outside that kind keeps the
// value a new product starts with. When a read needs another column, extend both the kind's list
// and its SELECT.
std::shared_ptr<cDPProduto> ProdutoDaLinha(ado::Recordset& rs, Leitura leitura) {
    using L = Leitura;
    // True when the read being done is one of those listed.
    auto em = [&](std::initializer_list<L> leituras) {
        for (auto l : leituras)
            if (l == leitura) return true;
        return false;
    };
    auto p = std::make_shared<cDPProduto>();
    p->Codigo = campo::Texto(rs, "codigo");
    p->Descricao = campo::Texto(rs, "descricao");
    p->DPUnidade()->Codigo = campo::Longo(rs, "codigo_unidade");
    p->DPUnidade()->Unidade = campo::Texto(rs, "unidade");
    p->Marca = campo::Texto(rs, "marca");
    p->SubCodigo = campo::Longo(rs, "subcodigo");
    // The company is the one of the product's group, from the alias empresa_grupo, and not the
    // store that is logged in. Salvar and the bulk changes later pass this value to the update.
    p->Empresa = campo::Longo(rs, "empresa_grupo");
    p->Inativo = static_cast<uint8_t>(campo::Longo(rs, "inativo"));
    if (em({L::Consulta, L::SemFornecedor, L::Listagem})) {
        p->PrecoVarejo = campo::Moeda(rs, "preco_varejo");
        p->PrecoAtacado = campo::Moeda(rs, "preco_atacado");
        p->CodigoNCM = campo::Texto(rs, "codificacao_fiscal");
        p->CodTributacao = campo::Longo(rs, "aliquota_estadual");
        p->Fracionado = static_cast<uint8_t>(campo::Longo(rs, "fracionado"));
        p->CodigoBarras = campo::Texto(rs, "codigo_barras");
        p->UtilizaGrade = static_cast<uint8_t>(campo::Longo(rs, "utiliza_grade"));
        p->ControleLote = static_cast<uint8_t>(campo::Longo(rs, "controle_lote"));
        p->CodGrupoTributacao = campo::Longo(rs, "fk_cadastrotributacao");
    }
    if (em({L::Consulta, L::SemFornecedor})) {
        p->EnviaPocket = static_cast<uint8_t>(campo::Longo(rs, "envia_pocket"));
        p->DPEcommercce()->DisponivelEcommerce = static_cast<uint8_t>(campo::Longo(rs, "disponivel_ecommerce"));
    }
    if (em({L::Consulta, L::SemFornecedor, L::Informacao, L::Consumo})) {
        p->BloqueioMovimentacao = static_cast<uint8_t>(campo::Longo(rs, "bloqueia_movimentacao"));
        p->Localizacao = campo::Texto(rs, "locacao_1");
    }
    if (em({L::Consulta, L::Informacao, L::Consumo, L::Listagem})) p->industria_revenda = campo::Texto(rs, "industria_revenda");
    if (em({L::Consulta})) {
        p->Embalagem = campo::Moeda(rs, "embalagem");
        p->Referencia = campo::Texto(rs, "referencia");
        p->ControlaAlturaLargura = campo::Logico(rs, "controlar_altura_largura");
        // balanca_automatica is no column of produto: the lookup computes it from the presence of
        // a row in the automatic-scale table, so only that read can fill it.
        p->BalancaAutomatica = campo::Logico(rs, "balanca_automatica");
    }
    if (em({L::Consulta, L::Informacao})) p->ControlaRastreabilidade = campo::Logico(rs, "controlar_rastreabilidade");
    if (em({L::Informacao})) {
        p->PrecoCusto = campo::Moeda(rs, "custo");
        // The purchase figures a purchase document takes from the product,
        // as the purchase analysis reads them: its cost and last purchase
        // price (none: 0).
        auto dados = p->DadosProduto();
        dados->UltimoCusto = p->PrecoCusto;
        dados->CustoNormal = p->PrecoCusto;
        dados->PrecoUltimaCompra = campo::Moeda(rs, "ultimo_precocompra");
    }
    // quantidade_estoque is an alias that only the two single-product reads with a quantity
    // select.
    if (em({L::Informacao, L::Consumo})) p->DPEstoque()->Quantidade = campo::Moeda(rs, "quantidade_estoque");
    if (em({L::Listagem})) {
        // PD.* already brings a column named codigo, so the listing selects the group's code under
        // a name of its own; reading "codigo" here would give the product's code.
        p->DPGrupo()->Codigo = campo::Texto(rs, "codigo_grupo_lido");
        p->DPGrupo()->Nome = campo::Texto(rs, "nome");
        p->GrupoTributacao = campo::Texto(rs, "nome_tributacao");
    }
    return p;
}

// The product with its group and its stock row in the store: every store
// keeps a stock row of the product, and another store's row would list the
// product again or give its quantity.
std::string ProdutoGrupo(int32_t empresa) {
    // The aliases PD, GP and ES are fixed, as the search fields and the filters name them. The
    // group is joined with LEFT so that a product without one stays in, while the stock row is an
    // INNER join: a product with no stock row in this store is not found by the reads built on
    // this.
    return " FROM produto PD LEFT JOIN grupo GP ON GP.codigo = PD.codigo_grupo INNER JOIN estoque ES ON "
           "ES.codigo_do_produto = PD.codigo AND ES.empresa = " +
           std::to_string(empresa);
}

// The supplier and manufacturer ties the store keeps for the product; the
// manufacturers are numbered per store, so the tie's manufacturer is the
// store's own.
constexpr const char* kJuncaoFornecedor =
    " INNER JOIN fornecedor_produtos FP ON FP.codigo_produto = PD.codigo AND FP.empresa = ES.empresa INNER JOIN "
    "fornecedor FO ON FO.codigo = FP.codigo_fornecedor";
// Needs ES from ProdutoGrupo ahead of it, because the store is taken from ES.empresa. Append it
// once at most, since a repeated alias is an error.
constexpr const char* kJuncaoFabricante =
    " INNER JOIN fabricante_produtos FA ON FA.codigo_produto = PD.codigo AND FA.empresa = ES.empresa INNER JOIN "
    "cadastro_fabricante CF ON CF.empresa = FA.empresa AND CF.codigo = FA.codigo_fabricante";

}  // namespace

// The one list behind the search combo, the check of a caller's condition and the columns accepted
// for ordering, built once on the first call. PD and GP are joined in the lookup and the listing
// from the start, but FO and CF come in only when UsaColuna finds their column. A field on a
// further table therefore needs its join added in those statements too.
const std::vector<cMapeador::CampoPesquisa>& cMapProduto::CamposPesquisa() {
    using T = eTipodeDados;
    static const std::vector<CampoPesquisa> campos = {
        {"Descrição", "PD.descricao", "produto", T::Alfanumerico},
        {"Código Avançado", "PD.subcodigo", "produto", T::Numerico},
        {"Código", "PD.codigo", "produto", T::Alfanumerico},
        {"Código Grupo", "GP.codigo", "grupo", T::Numerico},
        {"Nome Grupo", "GP.nome", "grupo", T::Alfanumerico},
        {"Código Barras", "PD.codigo_barras", "produto", T::Alfanumerico},
        {"Marca", "PD.marca", "produto", T::Alfanumerico},
        {"Cor", "PD.cor", "produto", T::Alfanumerico},
        {"Referência", "PD.referencia", "produto", T::Alfanumerico},
        {"Tamanho_01", "PD.locacao_1", "produto", T::Alfanumerico},
        {"Tamanho_02", "PD.locacao_2", "produto", T::Alfanumerico},
        {"Por Fornecedor", "FO.razao_social", "fornecedor", T::Alfanumerico},
        // The manufacturer's name is a column of its registration.
        {"Por Fabricante", "CF.nome_fabricante", "cadastro_fabricante", T::Alfanumerico},
    };
    return campos;
}

void cMapProduto::PreencheComboPesquisaProduto(std::shared_ptr<cColecaoMetaDados>& colColecaoMetaDados,
                                               std::vector<std::shared_ptr<cDPMetaDados>>& cDPMetaDado) {
    Protege("PreencheComboPesquisaProduto", 0, [&] {
        PreencheCampos(colColecaoMetaDados, cDPMetaDado, CamposPesquisa());
        return 0;
    });
}

// Builds one condition in steps: the base from the code, the caller's condition or neither, then
// the filters of the request and of the screen. The joins are decided last, from the finished
// condition, and PreencheColecao runs the statement and makes one product per row. dtoTelaConsulta
// must not be null; dtoConsultaProduto may be.
bool cMapProduto::ObtemDadosProduto(std::shared_ptr<dtoTelasConsulta>& dtoTelaConsulta,
                                    const std::shared_ptr<dtoTelaConsultaProdutos>& dtoConsultaProduto) {
    return Protege("ObtemDadosProduto", false, [&] {
        auto& dto = *dtoTelaConsulta;
        std::shared_ptr<const cCondicao> condicao;
        // A code wins over the condition: with " 15 " and a condition both given, only PD.codigo =
        // '15' is used as the base. The inactive and type filters below still apply, so an
        // inactive product 15 is found only with BuscaInativos.
        if (!rt::Trim(dto.Codigo).empty()) {
            condicao = FixaConsultas("PD.codigo", Op::Igual, Como::Texto, rt::Trim(dto.Codigo));
        } else if (!dto.Condicao || dto.Condicao->Vazia()) {
            // Stands for the whole list while giving condicao a value, so that it is not null from
            // here on. UsaColuna dereferences it further down.
            condicao = FixaConsultas("PD.codigo", Op::Maior, Como::Texto, "0");
        } else {
            // Only the columns of the product lookup's own fields.
            ExigeColunasProprias(*dto.Condicao, CamposPesquisa());
            condicao = dto.Condicao;
        }
        if (!dto.BuscaInativos)
            condicao = cCondicao::E(condicao, FixaConsultas("PD.inativo", Op::Igual, Como::Numero, "0"));
        // Compared with the product's industria_revenda letter, the same column
        // obtemProdutoConsumo fixes to "C".
        if (!dto.tipo.empty())
            condicao = cCondicao::E(condicao, FixaConsultas("PD.industria_revenda", Op::Igual, Como::Texto, dto.tipo));
        std::string joins;
        if (dtoConsultaProduto) {
            const auto& f = *dtoConsultaProduto;
            if (f.AtivoEcommerce)
                condicao = cCondicao::E(condicao, FixaConsultas("PD.ativo_ecommerce", Op::Igual, Como::Numero, "1"));
            if (f.ApenasComEstoque)
                condicao = cCondicao::E(condicao, FixaConsultas("ES.quantidade", Op::MenorOuIgual, Como::Numero, "0"));
            if (f.Apenasprodutosmarcados) {
                const char* marca = nullptr;
                // "Marked only" means the flag of the screen's current mode: with EnviaPocket it
                // keeps the products whose envia_pocket is 1.
                switch (f.ModoTrabalho) {
                    case eTipoModoTrabalho::Inativo: marca = "PD.inativo"; break;
                    case eTipoModoTrabalho::EnviaPocket: marca = "PD.envia_pocket"; break;
                    case eTipoModoTrabalho::BloqueioMovimentacao: marca = "PD.bloqueia_movimentacao"; break;
                    case eTipoModoTrabalho::AtivosEcommerce: marca = "PD.disponivel_ecommerce"; break;
                    default:
                        // The remaining mode has no flag column: a product is marked by having a
                        // row in the scale table, so an inner join does the filtering. The alias
                        // PBA keeps it apart from PB, the left join to the same table that is
                        // always in the statement.
                        joins += " INNER JOIN tb_produto_balanca_automatica PBA ON PBA.fk_produto = PD.codigo";
                        break;
                }
                if (marca) condicao = cCondicao::E(condicao, FixaConsultas(marca, Op::Igual, Como::Numero, "1"));
            }
        }
        // A product tied to two matching suppliers comes out of this join twice. No supplier
        // column is selected, so the two rows are equal and SELECT DISTINCT makes them one.
        if (UsaColuna(*condicao, "FO.razao_social"))
            joins += kJuncaoFornecedor;
        if (UsaColuna(*condicao, "CF.nome_fabricante"))
            joins += kJuncaoFabricante;
        // The request leaves with the finished condition, filters included, in place of the one
        // the caller set. The cast is needed because the field holds a pointer to a non-const
        // condition.
        dto.Condicao = std::const_pointer_cast<cCondicao>(condicao);

        cMapFornecedProdutos fornecedores;  // its own manager: these rows stay open
        auto colecao = dto.colecao();
        // The left join to PB drops no product; it only tells whether a scale row exists, which
        // becomes the balanca_automatica flag.
        return PreencheColecao(std::string("SELECT DISTINCT PD.*, GP.empresa AS empresa_grupo, (PB.fk_produto IS NOT "
                                           "NULL) AS balanca_automatica") +
                                   ProdutoGrupo(EmpresaLogada()) +
                                   " LEFT JOIN tb_produto_balanca_automatica PB ON PB.fk_produto = PD.codigo" + joins,
                               condicao, "PD.subcodigo", *colecao, [&](ado::Recordset& rs, std::string& chave) {
                                   auto p = ProdutoDaLinha(rs, Leitura::Consulta);
                                   // Runs inside the row callback, so a supplier read takes place
                                   // for each product found while the product rows are still being
                                   // walked.
                                   fornecedores.ObtemFornecedorProdutos(p);
                                   chave = p->Codigo;
                                   return rt::ObjectPtr(p);
                               });
    });
}

bool cMapProduto::RetornaDPProduto(std::shared_ptr<cDPProduto>& cDPProdutos) {
    return Protege("RetornaDPProduto", false, [&] {
        // A code that names no product answers False and leaves the object.
        auto lido = ObtemPorCodigo<cDPProduto>(cDPProdutos->Codigo, true, [&](std::shared_ptr<dtoTelasConsulta>& dto) {
            return ObtemDadosProduto(dto, nullptr);
        });
        if (!lido) return false;
        // Swaps the caller's pointer for the new product; other holders of the old object keep the
        // old data.
        cDPProdutos = lido;
        return true;
    });
}

// The kind arrives as an int because Leitura is local to the unnamed namespace above and the class
// declaration cannot name it; callers must pass a cast Leitura value. Only the first row is used.
// Null means either that there was no recordset or that no row matched, and the caller decides
// what to make of it.
std::shared_ptr<cDPProduto> cMapProduto::LeUmProduto(const std::string& sql, int tipo) {
    auto rs = Consulta(sql, 1);
    if (!rs) return nullptr;
    std::shared_ptr<cDPProduto> p;
    if (!rs->Eof()) p = ProdutoDaLinha(*rs, static_cast<Leitura>(tipo));
    rs->Close();
    return p;
}

std::shared_ptr<cDPProduto> cMapProduto::ObterInformacoesProduto(std::string& strCodigoProduto) {
    auto p = Protege("cIMapProduto_ObterInformacoesProduto", std::shared_ptr<cDPProduto>(), [&] {
        // No filter on inativo, so an inactive product is returned too. The quantity is the
        // logged-in store's, through the stock join.
        return LeUmProduto(std::string("SELECT DISTINCT PD.*, GP.empresa AS empresa_grupo, ES.quantidade AS "
                                       "quantidade_estoque") +
                               ProdutoGrupo(EmpresaLogada()) + " WHERE " +
                               FixaConsultas("PD.codigo", Op::Igual, Como::Texto, strCodigoProduto)->Sql(),
                           static_cast<int>(Leitura::Informacao));
    });
    // Done outside Protege, so that a failed read and an unknown code both end in an unfilled
    // product and the caller need not test for null.
    return p ? p : std::make_shared<cDPProduto>();
}

std::shared_ptr<cDPProduto> cMapProduto::obtemProdutoConsumo(std::string& strCodigoProduto) {
    auto p = Protege("cIMapProduto_obtemProdutoConsumo", std::shared_ptr<cDPProduto>(), [&] {
        // Both conditions must hold: a registered code whose industria_revenda is not "C" gives
        // the same unfilled product as an unknown code.
        auto condicao = cCondicao::E(FixaConsultas("PD.codigo", Op::Igual, Como::Texto, strCodigoProduto),
                                     FixaConsultas("PD.industria_revenda", Op::Igual, Como::Texto, "C"));
        return LeUmProduto(std::string("SELECT DISTINCT PD.*, GP.empresa AS empresa_grupo, ES.quantidade AS "
                                       "quantidade_estoque") +
                               ProdutoGrupo(EmpresaLogada()) + " WHERE " + condicao->Sql(),
                           static_cast<int>(Leitura::Consumo));
    });
    return p ? p : std::make_shared<cDPProduto>();
}

std::shared_ptr<cDPProduto> cMapProduto::retornaDPProdutoSemFornecedorProduto(const std::string& strCodigoProduto) {
    return Protege("retornaDPProdutoSemFornecedorProduto", std::shared_ptr<cDPProduto>(), [&] {
        // Unlike the two reads above, a missing product stays null here. The quantity is not
        // selected and so not filled, yet the stock join still requires a stock row in this store.
        return LeUmProduto(std::string("SELECT DISTINCT PD.*, GP.empresa AS empresa_grupo") + ProdutoGrupo(EmpresaLogada()) +
                               " WHERE " + FixaConsultas("PD.codigo", Op::Igual, Como::Texto, strCodigoProduto)->Sql() +
                               " ORDER BY PD.subcodigo",
                           static_cast<int>(Leitura::SemFornecedor));
    });
}

std::shared_ptr<ado::Recordset> cMapProduto::ValidaBloqueioEmbalagem(const std::string& strCodProduto) {
    return Protege("ValidaBloqueioEmbalagem", std::shared_ptr<ado::Recordset>(), [&] {
        // The recordset is handed over open, and closing it is left to the caller. A row exists
        // only when the block is on and the package size is above 0, so Eof means that the product
        // has no such restriction; null means that the read failed.
        return Consulta("SELECT PD.embalagem FROM produto PD WHERE " +
                        FixaConsultas("PD.codigo", Op::Igual, Como::Texto, strCodProduto)->Sql() +
                        " AND PD.bloqueio_embalagem = 1 AND PD.embalagem > 0");
    });
}

bool cMapProduto::MontaConsultaRelPedidosCompras(std::shared_ptr<dtoTelaRelPedidosCompra>& dtoTela) {
    return Protege("MontaConsultaRelPedidosCompras", false, [&] {
        // An empty condition is turned down here, otherwise the filter on active products alone
        // would pick an arbitrary one.
        if (!dtoTela->Condicao || dtoTela->Condicao->Vazia()) return false;
        // The condition names the product by its code only.
        ExigeColunasProprias(*dtoTela->Condicao, {{"Código", "PD.codigo", "produto", eTipodeDados::Alfanumerico}});
        auto condicao = cCondicao::E(dtoTela->Condicao, FixaConsultas("PD.inativo", Op::Igual, Como::Numero, "0"));
        auto rs = Consulta("SELECT PD.codigo, PD.descricao FROM produto PD WHERE " + condicao->Sql(), 1);
        if (!rs) return false;
        if (rs->Eof()) {
            rs->Close();
            return false;
        }
        // One call adds one product, the first row, to the request's collection under its code;
        // only code and description are filled. The values are read before the recordset is
        // closed.
        auto p = std::make_shared<cDPProduto>();
        p->Codigo = campo::Texto(*rs, "codigo");
        p->Descricao = campo::Texto(*rs, "descricao");
        rs->Close();
        dtoTela->colGeral()->Add(rt::Variant(rt::ObjectPtr(p)), rt::Variant(p->Codigo));
        return true;
    });
}

std::string cMapProduto::SqlListagemProdutos(const dtoListProduto& d) {
    // The caller's condition over the lookup's own fields and the listing's
    // fixed columns, the order a list of those columns: nothing of the
    // caller's reaches the statement as text.
    static const std::vector<std::string> fixas = {"PD.inativo", "PD.fk_marca", "PD.fk_cadastrotributacao",
                                                   "PD.codificacao_fiscal"};
    // The WHERE text is kept apart until the end because the joins, decided further down, must
    // stand before it in the statement.
    std::string onde;
    if (d.Condicao && !d.Condicao->Vazia()) {
        ExigeColunasProprias(*d.Condicao, CamposPesquisa(), fixas);
        onde = " WHERE " + d.Condicao->Sql();
    }
    std::string ordem = " ORDER BY PD.subcodigo";
    if (!rt::Trim(d.Ordenacao).empty()) {
        const auto& campos = CamposPesquisa();
        // Columns are matched exactly, letter case included, against the search fields and the
        // fixed columns. This check is what allows the name to be placed in the ORDER BY as it
        // stands.
        auto conhecida = [&](const std::string& coluna) {
            return std::any_of(campos.begin(), campos.end(),
                               [&](const CampoPesquisa& c) { return coluna == c.coluna; }) ||
                   std::find(fixas.begin(), fixas.end(), coluna) != fixas.end();
        };
        // "GP.nome ASC, PD.descricao": columns, each ascending or " DESC".
        std::string colunas;
        // Traced with "GP.nome desc, PD.marca": the first piece ends in " DESC" once put in upper
        // case, so the direction is kept and the column becomes GP.nome; the second has no suffix
        // and keeps an empty direction. The result is " ORDER BY GP.nome DESC, PD.marca". The
        // direction appended is the constant, not the typed text.
        for (std::string parte : rt::Split(d.Ordenacao, ",")) {
            parte = rt::Trim(parte);
            std::string sentido;
            for (const char* sufixo : {" ASC", " DESC"}) {
                const std::string fim(sufixo);
                // Strictly longer than the suffix, so that something is left to be the column.
                if (parte.size() > fim.size() && rt::UCase(parte.substr(parte.size() - fim.size())) == fim) {
                    sentido = fim;
                    parte = rt::Trim(parte.substr(0, parte.size() - fim.size()));
                    break;
                }
            }
            // An empty piece, as in "PD.marca,,PD.cor", is no known column either and raises like
            // a misspelt one. The raise ends in the Protege of the calling method, so no listing
            // is run.
            if (!conhecida(parte))
                rt::Raise(rt::errnum::InvalidProcedureCall, "Ordenação desconhecida: " + d.Ordenacao);
            colunas += (colunas.empty() ? "" : ", ") + parte + sentido;
        }
        ordem = " ORDER BY " + colunas;
    }
    // GP.codigo needs an alias since PD.* already has a codigo. With the discount join, a product
    // with three steps gives three equal rows, as no DP column is selected, and DISTINCT leaves
    // one; the steps themselves are read later by CarregaDescontos.
    std::string sql =
        "SELECT DISTINCT PD.*, GP.empresa AS empresa_grupo, GP.codigo AS codigo_grupo_lido, GP.nome, "
        "TT.descricao AS nome_tributacao" +
        ProdutoGrupo(EmpresaLogada()) + " LEFT JOIN tb_cadastro_tributacao TT ON TT.pk_codigo = PD.fk_cadastrotributacao";
    // The products with progressive discount steps in the store: each store
    // keeps steps of its own.
    if (d.ApresentarDescontoProgressivo)
        sql += " INNER JOIN tb_desconto_progressivo_produto DP ON DP.fk_produto = PD.codigo AND DP.fk_empresa = "
               "ES.empresa";
    // The joins a condition on a supplier or manufacturer needs.
    if (d.Condicao && UsaColuna(*d.Condicao, "FO.razao_social"))
        sql += kJuncaoFornecedor;
    // The pointer is tested first because UsaColuna takes a reference; a listing without a
    // condition needs neither of the two joins.
    if (d.Condicao && UsaColuna(*d.Condicao, "CF.nome_fabricante"))
        sql += kJuncaoFabricante;
    return sql + onde + ordem;
}

void cMapProduto::ContaProdutosCadastrados(dtoListProduto& d) {
    // Named variables, because the count takes its argument by non-const reference. The totals
    // cover the whole product table, not the listing's condition, and a count that fails is stored
    // as 0.
    int16_t ativos = 1, inativos = 2;
    d.TotalProdutosAtivos = ObtemTotalProdutosCadastrados(ativos);
    d.TotalProdutosInativos = ObtemTotalProdutosCadastrados(inativos);
}

std::shared_ptr<rt::Collection> cMapProduto::obtenhaListagemProdutos(std::shared_ptr<dtoListProduto>& dtoListagem) {
    return Protege("cIMapProduto_obtenhaListagemProdutos", std::shared_ptr<rt::Collection>(),
                   [&]() -> std::shared_ptr<rt::Collection> {
        auto& d = *dtoListagem;
        auto rs = Consulta(SqlListagemProdutos(d));
        std::shared_ptr<rt::Collection> colecao;
        if (rs) {
            // All rows are read and the recordset is closed before the first discount query, since
            // CarregaDescontos reads on the same shared connection.
            std::vector<std::shared_ptr<cDPProduto>> produtos;
            for (; !rs->Eof(); rs->MoveNext()) produtos.push_back(ProdutoDaLinha(*rs, Leitura::Listagem));
            rs->Close();
            // The collection is made only when there is a product, which is how an empty listing
            // comes back as nothing. The loop below does not run in that case, so the null pointer
            // is not used.
            if (!produtos.empty()) colecao = std::make_shared<rt::Collection>();
            int32_t posicao = 0;
            for (auto& p : produtos) {
                if (d.ApresentarDescontoProgressivo) CarregaDescontos(*p);
                // The key is the position as text, "1" for the first product, and not the product
                // code.
                colecao->Add(rt::Variant(rt::ObjectPtr(p)), rt::Variant(std::to_string(++posicao)));
            }
        }
        // Outside the test on rs, so the totals are set even when the listing's statement failed.
        ContaProdutosCadastrados(d);
        return colecao;
    });
}

std::shared_ptr<LinhasRelatorio> cMapProduto::LinhasListagemProdutos(std::shared_ptr<dtoListProduto>& dtoListagem) {
    return Protege("cIMapProduto_obtenhaListagemProdutos", std::shared_ptr<LinhasRelatorio>(),
                   [&]() -> std::shared_ptr<LinhasRelatorio> {
                       auto& d = *dtoListagem;
                       // Copied out of the request because the row callback runs after this method
                       // has returned; it captures this value and the mapper pointer, and no
                       // reference to the request or to this object.
                       const bool descontos = d.ApresentarDescontoProgressivo;
                       // A mapper of its own reads the steps as each product is made: this
                       // one may be gone by then.
                       auto mapa = std::make_shared<cMapProduto>();
                       // The statement is built here, so an unknown order or column is refused now
                       // and not while the report is being laid out. The callback keeps mapa
                       // alive, and with it the connection level it raised, for as long as the
                       // rows are held.
                       auto linhas = std::make_shared<LinhasEmCursor>(
                           SqlListagemProdutos(d), [mapa, descontos](ado::Recordset& rs) -> rt::ObjectPtr {
                               auto p = ProdutoDaLinha(rs, Leitura::Listagem);
                               if (descontos) mapa->CarregaDescontos(*p);
                               return p;
                           });
                       // Set before the rows are returned, so a layout can print the totals ahead
                       // of the first product.
                       ContaProdutosCadastrados(d);
                       return linhas;
                   });
}

// The store's own discount steps of the product.
void cMapProduto::CarregaDescontos(cDPProduto& produto) {
    auto passos = std::make_shared<rt::Collection>();
    // The statement already carries its condition and order, hence the null and empty arguments.
    // Ordering by unit after quantity keeps steps of equal quantity in a fixed order.
    PercorreLinhas(
        "SELECT DP.quantidade, DP.percentual_desconto, DP.percentual_apresentacao, DP.fator_conversao, "
        "CU.unidade FROM tb_desconto_progressivo_produto DP INNER JOIN cadastro_unidades CU ON CU.codigo = "
        "DP.fk_unidade WHERE " +
            cCondicao::E(FixaConsultas("DP.fk_empresa", Op::Igual, Como::Numero, std::to_string(EmpresaLogada())),
                         FixaConsultas("DP.fk_produto", Op::Igual, Como::Texto, produto.Codigo))
                ->Sql() +
            " ORDER BY DP.quantidade, DP.fk_unidade",
        nullptr, {}, [&](ado::Recordset& rs, int32_t posicao) {
            auto d = std::make_shared<cDPDescontoProgressivoProduto>();
            d->Quantidade = campo::Duplo(rs, "quantidade");
            d->PercentualDesconto = campo::Duplo(rs, "percentual_desconto");
            d->PercentualApresentacao = campo::Duplo(rs, "percentual_apresentacao");
            std::string unidade = campo::Texto(rs, "unidade");
            const rt::Variant fator = rs("fator_conversao");
            // The factor is shown after the unit: "CX" with factor 12 becomes "CX | 12", and with
            // a Null factor it stays "CX". The text is for display, so do not compare it with a
            // unit code.
            if (!fator.IsNull()) unidade += " | " + rt::CStr(fator);
            d->DPProduto()->DPUnidade()->Unidade = unidade;
            passos->Add(rt::Variant(rt::ObjectPtr(d)), rt::Variant(std::to_string(posicao)));
            return true;
        });
    // Assigned even when no step was found, so a product that went through here has an empty
    // collection and not a null one.
    produto.DescontoProgressivo = passos;
}

bool cMapProduto::MontaConsultaTributacaoProduto(std::shared_ptr<dtoTelaAlteraGrupoTribProduto>& dtoTela,
                                                 const std::shared_ptr<cCondicao>& strCondicao) {
    return Protege("MontaConsultaTributacaoProduto", false, [&] {
        auto& d = *dtoTela;
        // May stay null: with no condition and no filter, every product is a candidate and the
        // statement gets no WHERE.
        std::shared_ptr<const cCondicao> condicao;
        if (strCondicao && !strCondicao->Vazia()) {
            // The bar code column is accepted here in addition to the lookup's fields because this
            // statement joins codigo_barras under the alias CB; the lookup and the listing do not.
            ExigeColunasProprias(*strCondicao, CamposPesquisa(), {"CB.codigo_barras"});
            condicao = strCondicao;
        }
        if (d.RecebidoTEPP)
            condicao = cCondicao::E(condicao, FixaConsultas("PD.recebido_tepp", Op::Igual, Como::Texto, "R"));
        // CodigoTributacao counts only when the flag is set, so that code 0 can be searched for as
        // a value of its own.
        if (d.FiltroTributacao)
            condicao = cCondicao::E(condicao, FixaConsultas("PD.aliquota_estadual", Op::Igual, Como::Numero,
                                                            std::to_string(int32_t{d.CodigoTributacao})));
        // The NCM filter is the NCM code itself, compared as a value.
        if (!rt::Trim(d.FiltroNCM).empty())
            condicao = cCondicao::E(
                condicao, FixaConsultas("PD.codificacao_fiscal", Op::Igual, Como::Texto, rt::Trim(d.FiltroNCM)));
        // The store's own bar codes (each store registers its own): in the
        // join, so that a product with none in the store is still listed
        // when the search is not by bar code.
        std::string sql =
            "SELECT PD.codigo, PD.descricao, CU.unidade, PD.codificacao_fiscal, PD.aliquota_estadual, TT.descricao AS "
            "nomegrupotributacao, PD.fracionado, PD.subcodigo FROM produto PD LEFT JOIN grupo GP ON GP.codigo = "
            "PD.codigo_grupo LEFT JOIN codigo_barras CB ON CB.codigo = PD.codigo AND CB.empresa = " +
            std::to_string(EmpresaLogada()) +
            " LEFT JOIN cadastro_unidades CU ON CU.codigo = PD.codigo_unidade LEFT JOIN tb_cadastro_tributacao TT ON "
            "TT.pk_codigo = PD.fk_cadastrotributacao";
        if (condicao && !condicao->Vazia()) sql += " WHERE " + condicao->Sql();
        // A product with three bar codes in the store gives three joined rows; grouping by every
        // selected column brings them back to one. A column added to the SELECT must be added here
        // as well.
        sql += " GROUP BY PD.codigo, PD.descricao, CU.unidade, PD.codificacao_fiscal, PD.aliquota_estadual, "
               "TT.descricao, PD.fracionado, PD.subcodigo ORDER BY PD.subcodigo";
        auto colecao = d.colecao();
        return PreencheColecao(sql, nullptr, {}, *colecao, [&](ado::Recordset& rs, std::string& chave) {
            // Filled by hand and not by ProdutoDaLinha, whose reads expect all the columns of PD.*
            // while this statement selects eight. subcodigo is selected for the order only and is
            // not copied to the product.
            auto p = std::make_shared<cDPProduto>();
            p->Codigo = campo::Texto(rs, "codigo");
            p->Descricao = campo::Texto(rs, "descricao");
            p->DPUnidade()->Unidade = campo::Texto(rs, "unidade");
            p->CodigoNCM = campo::Texto(rs, "codificacao_fiscal");
            p->CodTributacao = campo::Longo(rs, "aliquota_estadual");
            p->GrupoTributacao = campo::Texto(rs, "nomegrupotributacao");
            p->Fracionado = static_cast<uint8_t>(campo::Longo(rs, "fracionado"));
            chave = p->Codigo;
            return rt::ObjectPtr(p);
        });
    });
}

bool cMapProduto::Salvar(std::shared_ptr<rt::Collection>& colColecao, bool bolAtualizaTributacao, bool bolAtualizaNCM) {
    // SalvaColecao runs this callback for the elements of the collection; a False from it reports
    // that element as failed.
    return SalvaColecao("cIMapProduto_Salvar", colColecao, [&](const rt::Variant& elemento) {
        return ProtegeChamada("cMapProduto  - PersisteDadosnaTabela", false, [&] {
            // An element that is not a product fails the save instead of being passed over.
            auto p = elemento.AsObject<cDPProduto>();
            if (!p) return false;
            std::string campos;
            // With both flags, group 7 and NCM 1234, the text becomes fk_cadastrotributacao = '7',
            // codificacao_fiscal = '1234'. With only the second flag the comma is left out, as
            // campos is still empty.
            if (bolAtualizaTributacao)
                campos = "fk_cadastrotributacao = " + cUtlGeral::TextoCitado(std::to_string(p->CodGrupoTributacao));
            if (bolAtualizaNCM)
                campos += (campos.empty() ? "" : ", ") + std::string("codificacao_fiscal = ") +
                          cUtlGeral::TextoCitado(p->CodigoNCM);
            if (campos.empty()) return true;  // nothing asked to change
            // The group is stored only while it exists: a group deleted since
            // the screen listed it fails the change (its delete waits for this
            // transaction, or this read for the delete's).
            if (bolAtualizaTributacao &&
                !trava_cadastro::ParaGravar(Gerente(), "tb_cadastro_tributacao",
                                            Utl().sqlNumero("", 2, "pk_codigo = ", p->CodGrupoTributacao)))
                return false;
            // Comes after the lock on the tax group, so the group cannot vanish between the check
            // and this write. The column is plain codigo because the update names the table
            // without the alias PD.
            if (!Gerente().AlterarRecordset("produto", campos,
                                            FixaConsultas("codigo", Op::Igual, Como::Texto, p->Codigo)->Sql(),
                                            p->Empresa, ReplicaCadastro()))
                return false;
            // Written only once the update has succeeded, and its result is the result of the
            // element: a change whose audit row fails counts as failed.
            return Audita("Alteração Cadastro de Produto " + p->Descricao, "Atualiza grupo de tributação - Produto",
                          p->Empresa);
        });
    });
}
