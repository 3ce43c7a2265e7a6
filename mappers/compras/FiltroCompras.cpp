#include <mappers/compras/FiltroCompras.h>

#include <core/cColecaoMetaDados.h>
#include <core/cUtlGeral.h>

#include <domain/compras/dtoTelaAnaliseCompras.h>

#include <rt/Error.h>
#include <rt/Variant.h>

#include <cstdio>

namespace compras {

namespace {

// Every column the filters of the purchase screens may name.
const std::vector<std::string>& ColunasFixas() {
    static const std::vector<std::string> colunas = {
        "PD.codigo", "PD.referencia", "PD.preco_varejo", "PD.custo", "PD.subcodigo", "PD.produto_fornecedor",
        "PD.descricao", "PD.codigo_unidade", "PD.unidade", "PD.codificacao_fiscal", "PD.fk_cadastrotributacao",
        "PD.custo_medio", "PD.preco_atacado", "PD.aliquota_estadual", "PD.estoque_maximo", "PD.estoque_minimo",
        "PD.ultimo_precocompra", "PD.marckup_atacado", "PD.marckup_varejo", "PD.inativo", "PD.codigo_grupo",
        "PD.marca", "PD.fk_marca", "PD.modelo", "PD.locacao_1", "PD.locacao_2", "PD.codigo_barras",
        "PD.nome_fornecedor", "PD.fabricante_produtos", "PD.cor",
        "DP.qtde_sugestao_compras", "DP.cobertura_estoque", "DP.preco_sugerido", "DP.curva_abc",
        "DP.giro_periodo", "DP.ponto_pedido", "DP.margem_de_contribuicao", "DP.venda_periodo",
        "DP.tempo_reposicao", "ES.quantidade", "ES.qtde_transito", "ES.producao", "ES.qtde_excesso_falta",
        "ES.qtde_reservada", "GP.codigo", "FP.codigo_fornecedor", "FP.codfornecedor", "FP.principal",
        "FA.codigo_fabricante",
    };
    return colunas;
}

}  // namespace

std::string JuncaoExtra(bool grupo, bool fornecedor, bool fabricante, std::string_view colunaLoja) {
    // A product's suppliers and manufacturers are each store's own: another
    // store may buy the same product code from someone else. The store is
    // part of the join itself, so that a product with no tie of its own
    // store comes with none, as "Omitir" expects, rather than vanishing.
    const std::string daLoja = std::string(colunaLoja) + " ";
    if (fabricante)
        return " LEFT JOIN fabricante_produtos FA ON FA.codigo_produto = PD.codigo AND FA.empresa = " + daLoja;
    if (fornecedor)
        return " LEFT JOIN fornecedor_produtos FP ON FP.codigo_produto = PD.codigo AND FP.empresa = " + daLoja;
    if (grupo) return " LEFT JOIN grupo GP ON GP.codigo = PD.codigo_grupo ";
    return "";
}

std::string VinculoPassa(bool fornecedor, bool fabricante, std::string_view colunaLoja, const cCondicao& condicao) {
    if (!fabricante && !fornecedor) return "";
    const char* tabela = fabricante ? "fabricante_produtos FA" : "fornecedor_produtos FP";
    const char* alias = fabricante ? "FA" : "FP";
    // The product left-joined to its ties: with none, the row still comes
    // (its tie columns Null) and the condition's own "no value" branch
    // decides, as in the listing's join.
    return std::string("EXISTS (SELECT 1 FROM produto VPD LEFT JOIN ") + tabela + " ON " + alias +
           ".codigo_produto = VPD.codigo AND " + alias + ".empresa = " + std::string(colunaLoja) +
           " WHERE VPD.codigo = PD.codigo AND (" + condicao.Sql() + "))";
}

void ExigeColunasCompras(const std::shared_ptr<const cCondicao>& condicao) {
    if (condicao && !condicao->UsaSomente(cColecaoMetaDados(), ColunasFixas()))
        rt::Raise(rt::errnum::InvalidProcedureCall, "Condição com coluna não permitida");
}

std::shared_ptr<cCondicao> CondicaoOuTodos(const std::shared_ptr<cCondicao>& condicao) {
    ExigeColunasCompras(condicao);
    if (condicao && !condicao->Vazia()) return condicao;
    return cColecaoMetaDados::CondicaoFixa("PD.codigo", cCondicao::Operador::Maior, cCondicao::Comparacao::Texto, "0");
}

std::shared_ptr<cCondicao> Numero(std::string_view coluna, cCondicao::Operador op, int64_t valor) {
    auto c = cColecaoMetaDados::CondicaoFixa(coluna, op, cCondicao::Comparacao::Numero, std::to_string(valor));
    if (!c) rt::Raise(rt::errnum::InvalidProcedureCall);
    return c;
}

rt::Date PrimeiroDia(std::string_view mesAno) {
    int mes = 0, ano = 0;
    char resto = 0;
    const std::string texto(mesAno);
    if (std::sscanf(texto.c_str(), "%d/%d%c", &mes, &ano, &resto) != 2 || mes < 1 || mes > 12 || ano < 100)
        rt::Raise(rt::errnum::TypeMismatch);
    return rt::DateSerial(ano, mes, 1);
}

std::string MesAno(rt::Date data) {
    char texto[16];
    std::snprintf(texto, sizeof texto, "%02d/%04d", rt::Month(data), rt::Year(data));
    return texto;
}

std::string ValorDaConsultaRapida(const dtoTelaAnaliseCompras& dto) {
    if (!dto.CodProdutoConsRapida.empty()) return dto.CodProdutoConsRapida;
    if (dto.Condicao && dto.Condicao->Forma() == cCondicao::Tipo::Comparacao) return dto.Condicao->Valor();
    return "";
}

std::string DataIso(rt::Date data) {
    char texto[16];
    std::snprintf(texto, sizeof texto, "%04d-%02d-%02d", rt::Year(data), rt::Month(data), rt::Day(data));
    return texto;
}

std::string Decimal(double valor) { return cUtlGeral::LiteralDecimal(rt::Variant(valor)); }

}  // namespace compras
