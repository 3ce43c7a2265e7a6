/*
 * Builds the inventory book of one company for a month and year, its items grouped by product kind
 * and totalled by tax code, kind and overall. One query lists the kinds, then a statement per kind
 * fetches its items; a kind without items stays out of the book. The items are either loaded at
 * once into collections or, in line mode, read through a cursor as the layout asks for them. Both
 * modes share the same SQL, row conversion and totals, but in line mode the totals are complete
 * only after the last item was read.
 */
#include <mappers/relatorios/producao/cMapRelatoriosInventarioProduto.h>

#include <mappers/frame/Campos.h>
#include <mappers/frame/LinhasEmCursor.h>
#include <mappers/relatorios/FiltroRelatorio.h>

#include <domain/empresa/cDPEmpresas.h>
#include <domain/estoque/dtoDetInventario.h>
#include <domain/estoque/dtoInventarioItens.h>
#include <domain/estoque/dtoInventarioProduto.h>

#include <ado/Recordset.h>
#include <com/Registry.h>
#include <rt/Date.h>
#include <rt/Format.h>
#include <rt/Strings.h>

#include <cstdio>
#include <vector>

COM_REGISTER_CLASS(cMapRelatoriosInventarioProduto, "Jarnel.cMapRelatoriosInventarioProduto");

namespace {

// The product columns a caller's condition may compare (the query's PD).
const std::vector<std::string> kColunasProduto = {
    "PD.codigo", "PD.subcodigo",          "PD.descricao", "PD.industria_revenda", "PD.aliquota_estadual", "PD.unidade",
    "PD.marca",  "PD.codificacao_fiscal", "PD.inativo",   "PD.servico_produto",   "PD.codigo_grupo"};

// An unknown or empty kind gives an empty text, which NovoTipo takes as the sign that the kind is
// not a known one.
std::string DescricaoDoTipo(const std::string& tipo) {
    if (tipo == "R") return "REVENDA";
    if (tipo == "I") return "INDUSTRIALIZADO";
    if (tipo == "P") return "PATRIMÔNIO/IMOBILIZADO";
    if (tipo == "C") return "CONSUMO PRÓPRIO";
    return {};
}

// Any other number gives an empty text, which the report's loop reads as "situation not found
// yet", so a later item can still supply it.
std::string DescricaoDaSituacao(int32_t situacao) {
    switch (situacao) {
        case 1:
            return "ABERTO ";
        case 2:
            return "ENCERRADO ";
        case 3:
            return "ENCERRAMENTO ANTIGO ";
        default:
            return {};
    }
}

// A zero date prints as nothing. The 7th of March 2024 gives 07/03/2024: ten characters and the
// terminator, within the buffer of 16.
std::string DataCurta(const rt::Date& data) {
    if (data.IsZero()) return {};
    char s[16];
    std::snprintf(s, sizeof s, "%02d/%02d/%04d", rt::Day(data), rt::Month(data), rt::Year(data));
    return s;
}

// Rounds to four decimal places with halves away from zero, so 2.34567 becomes 2.3457. Every
// addend passes here before it is summed, so a total is the sum of rounded values, not the
// rounding of a raw sum.
rt::Currency QuatroCasas(double valor) {
    return rt::Currency::FromDouble(rt::RoundHalfAway(valor, 4));
}

// A kind's items, their cursor opened when the layout first comes to them:
// the book holds one kind's connection at a time, and a kind's connection
// goes back once its last item was read.
class ItensAoPedir : public LinhasRelatorio {
public:
    // Only keeps the statement and the row callback; no query runs until Count or Proxima is
    // called.
    ItensAoPedir(std::string sql, LinhasEmCursor::Preenche preenche)
        : sql_(std::move(sql)), preenche_(std::move(preenche)) {}
    int32_t Count() override {
        LinhasRelatorio* c = Abre();
        return c ? c->Count() : 0;
    }
    rt::Variant Proxima() override {
        LinhasRelatorio* c = Abre();
        return c ? c->Proxima() : rt::Variant();
    }
    // Does not open the cursor, so it answers false until a first read was tried. After a failed
    // opening Count gives 0 and Proxima an empty value, just as for an empty list, and this flag
    // is what tells the two apart.
    bool Falhou() const override { return falhou_ || (cursor_ && cursor_->Falhou()); }

private:
    // Nothing once the opening failed: that was raised to the reader.
    LinhasRelatorio* Abre() {
        // A failed opening is not tried again: the first caller gets the exception, later ones a
        // null cursor.
        if (!cursor_ && !falhou_) {
            try {
                cursor_ = std::make_unique<LinhasEmCursor>(sql_, preenche_);
            } catch (...) {
                falhou_ = true;
                throw;
            }
        }
        return cursor_.get();
    }
    std::string sql_;
    LinhasEmCursor::Preenche preenche_;
    // Null until the first read, and also after a failed opening; falhou_ separates the two
    // states.
    std::unique_ptr<LinhasEmCursor> cursor_;
    bool falhou_ = false;
};

}  // namespace

cMapRelatoriosInventarioProduto::cMapRelatoriosInventarioProduto()
    : cMapeador("cMapRelatoriosInventarioProduto", Nivel::Nenhum) {}

// The order here is total, quantity, unit price, while Totais::Soma takes quantity, unit price,
// total. All are doubles, so a swapped call would compile without complaint. The unit prices are
// added without weighing by quantity: items at 10.00 and 5.00 give 15.00.
void cMapRelatoriosInventarioProduto::Balde::Soma(double valorTotal, double qtd, double valorUnitario) {
    total += QuatroCasas(valorTotal);
    quantidade += QuatroCasas(qtd);
    unitario += QuatroCasas(valorUnitario);
}

std::string cMapRelatoriosInventarioProduto::ObtemSqlTipoIndustriaRevenda() const {
    // A type never set and an empty type are one group (the empty one).
    return "SELECT DISTINCT COALESCE(industria_revenda, '') AS industria_revenda FROM produto";
}

std::string cMapRelatoriosInventarioProduto::ObtemSqlInventario(
    const std::string& tipo, int32_t empresa, uint8_t chk_bloqueado, const std::string& cdbo_aliquota,
    uint8_t chk_por_aliquota, uint8_t chk_consumo, bool porCodigo, uint8_t g_sub_codigos, const std::string& mes,
    const std::string& ano, uint8_t chk_quantidades_zeradas,
    const std::shared_ptr<cCondicao>& classificacaoFiscal) const {
    // The inner joins keep just the products that have an item in an inventory of this company
    // dated in that month and year; two such inventories list a product once for each. The left
    // join keeps products without a registered group.
    std::string sql =
        "SELECT PD.codigo AS codigoprod, PD.industria_revenda, PD.descricao, PD.aliquota_estadual, PD.unidade, "
        "PD.marca, PD.codificacao_fiscal, INV.situacao, GP.*, TII.quantidade, TII.preco_de_custo, "
        "TII.preco_custo_medio, TII.preco_compra FROM produto PD "
        "INNER JOIN tb_inventario INV ON INV.fk_empresa = " +
        std::to_string(empresa) + " AND EXTRACT(MONTH FROM INV.data_inventario) = " + cUtlGeral::TextoCitado(mes) +
        " AND EXTRACT(YEAR FROM INV.data_inventario) = " + cUtlGeral::TextoCitado(ano) +
        " INNER JOIN tb_item_inventario TII ON TII.fk_inventario = INV.pk_inventario AND TII.fk_empresa = "
        "INV.fk_empresa AND TII.fk_produto = PD.codigo LEFT JOIN grupo GP ON GP.codigo = PD.codigo_grupo WHERE ";
    // Unless zero quantities are asked for, negative and null quantities drop out along with the
    // zeros.
    if (chk_quantidades_zeradas != 1) sql += "TII.quantidade > 0 AND ";
    // The same COALESCE as in the query of the kinds, so the empty kind finds both null and empty
    // values here.
    sql += "COALESCE(PD.industria_revenda, '') = " + cUtlGeral::TextoCitado(tipo);
    // Services are never part of the book.
    sql += " AND PD.codigo > '0' AND COALESCE(PD.servico_produto, '') <> 'Serviço'";
    // The blocked option adds products with a positive inativo to the active ones; a null inativo
    // is left out either way.
    sql += chk_bloqueado == 1 ? " AND PD.inativo >= 0" : " AND PD.inativo = 0";
    // The tax code is a number: none chosen restricts nothing, and a text
    // that is no number is refused (reported) instead of failing at the
    // database.
    if (chk_por_aliquota == 1 && !rt::Trim(cdbo_aliquota).empty())
        sql += " AND PD.aliquota_estadual = " + relatorios::Inteiro(cdbo_aliquota);
    // With consumption off, the statement for kind C contradicts itself and returns no row, which
    // is how that kind leaves the book.
    if (chk_consumo == 0) sql += " AND COALESCE(PD.industria_revenda, '') <> 'C'";
    // The brackets keep an OR inside the caller's condition from undoing the restrictions before
    // it.
    if (classificacaoFiscal && !classificacaoFiscal->Vazia()) sql += " AND (" + classificacaoFiscal->Sql() + ")";
    if (porCodigo)
        sql += g_sub_codigos != 0 ? " ORDER BY PD.codigo" : " ORDER BY PD.subcodigo";
    else
        sql += " ORDER BY PD.descricao";
    // The text must end with the ORDER BY and no semicolon, since line mode appends LIMIT 1 to it.
    return sql;
}

void cMapRelatoriosInventarioProduto::Totais::Soma(int32_t aliquota, const std::string& tipo, uint8_t chk_consumo,
                                                   double quantidade, double valorUnitario, double valorTotal) {
    // Tax codes of 0 or less enter none of these three buckets, yet still count in the general
    // total, so the three need not add up to it.
    if (aliquota == 1 || aliquota == 3)
        isento.Soma(valorTotal, quantidade, valorUnitario);
    else if (aliquota == 2)
        substituicao.Soma(valorTotal, quantidade, valorUnitario);
    else if (aliquota >= 4)
        tributado.Soma(valorTotal, quantidade, valorUnitario);
    // The kind buckets overlap the tax ones. Two units at 10.00 of kind P with tax code 4 add
    // 20.00 to tributado, imobilizado and geral alike.
    if (tipo == "P") imobilizado.Soma(valorTotal, quantidade, valorUnitario);
    if (tipo == "C" && chk_consumo == 1) consumo.Soma(valorTotal, quantidade, valorUnitario);
    geral.Soma(valorTotal, quantidade, valorUnitario);
}

// Overwrites the book's fields with the sums so far, so it can be called again after each item.
// The consumption fields are left untouched unless that option is 1.
void cMapRelatoriosInventarioProduto::Totais::Publica(dtoInventarioProduto& livro, uint8_t chk_consumo) const {
    auto publica = [](const Balde& b, double& total, double& quantidade, double& unitario) {
        total = b.total.ToDouble();
        quantidade = b.quantidade.ToDouble();
        unitario = b.unitario.ToDouble();
    };
    publica(isento, livro.TotalIsento, livro.QuantidadeIsenta, livro.TotalUnitIsento);
    publica(substituicao, livro.TotalSubstituicao, livro.QuantidadeSubstituicao, livro.TotalUnitSubstituicao);
    publica(tributado, livro.TotalTributado, livro.QuantidadeTributado, livro.TotalUnitTributado);
    publica(imobilizado, livro.TotalImobilizado, livro.QuantidadeImobilizado, livro.TotalUnitImobilizado);
    if (chk_consumo == 1) publica(consumo, livro.TotalConsumo, livro.QuantidadeConsumo, livro.TotalUnitConsumo);
    publica(geral, livro.TotalGeral, livro.QuantidadeGeral, livro.TotalUnitGeral);
}

std::shared_ptr<dtoDetInventario> cMapRelatoriosInventarioProduto::NovoTipo(const std::string& tipo) {
    auto grupo = std::make_shared<dtoDetInventario>();
    // A kind without a description is shown with an empty code, though its items were selected by
    // the real one.
    grupo->tipo = DescricaoDoTipo(tipo).empty() ? std::string() : tipo;
    grupo->DescricaoTipo = DescricaoDoTipo(tipo);
    return grupo;
}

std::shared_ptr<dtoInventarioItens> cMapRelatoriosInventarioProduto::ItemDaLinha(ado::Recordset& linha,
                                                                                 uint8_t opt_custo,
                                                                                 uint8_t opt_custo_medio,
                                                                                 uint8_t opt_precocompra) {
    auto item = std::make_shared<dtoInventarioItens>();
    item->Classificacao = campo::Texto(linha, "codificacao_fiscal");
    item->Codigo = campo::Texto(linha, "codigoprod");
    item->Descricao = campo::Texto(linha, "descricao");
    item->Quantidade = campo::Duplo(linha, "quantidade");
    item->Unidade = campo::Texto(linha, "unidade");
    // The first option set wins: cost, then average cost, then purchase price. With none set, no
    // price is read from the row.
    if (opt_custo != 0)
        item->ValorUnitario = campo::Duplo(linha, "preco_de_custo");
    else if (opt_custo_medio != 0)
        item->ValorUnitario = campo::Duplo(linha, "preco_custo_medio");
    else if (opt_precocompra != 0)
        item->ValorUnitario = campo::Duplo(linha, "preco_compra");
    // Kept unrounded in the item; rounding happens only when it is added to the totals.
    item->ValorTotal = item->ValorUnitario * item->Quantidade;
    return item;
}

std::shared_ptr<dtoInventarioProduto> cMapRelatoriosInventarioProduto::ObterRelatorioInventarioProduto(
    std::shared_ptr<cDPEmpresas>& DPEmpresa, uint8_t& chk_bloqueado, std::string& cdbo_aliquota,
    uint8_t& chk_por_aliquota, rt::Date& msk_data, uint8_t& chk_consumo, uint8_t& opt_numerica, uint8_t& opt_alfabetica,
    uint8_t& opt_custo, uint8_t& opt_custo_medio, uint8_t& opt_precocompra, uint8_t& g_sub_codigos,
    std::string& mesEscolhido, std::string& txt_ano, uint8_t& chk_quantidades_zeradas,
    std::shared_ptr<cCondicao>& classificacaoFiscal, bool emLinhas) {
    return Protege(
        "ObterRelatorioInventarioProduto", std::shared_ptr<dtoInventarioProduto>(),
        [&]() -> std::shared_ptr<dtoInventarioProduto> {
            const int32_t empresa = prop::Definido(DPEmpresa).Codigo;
            // Must come before any statement is built, because the condition's text goes into each
            // kind's SQL.
            if (classificacaoFiscal) ExigeColunasProprias(*classificacaoFiscal, {}, kColunasProduto);
            auto rs = Consulta(ObtemSqlTipoIndustriaRevenda());
            if (!rs) return nullptr;
            // The kinds are walked on the clone, so the original is closed before the loop runs
            // its own queries.
            auto tipos = rs->Clone();
            rs->Close();

            auto resultado = std::make_shared<dtoInventarioProduto>();
            // Streamed, the totals are summed as the items are handed,
            // whichever kind's they are, into the book they print in (which
            // the items do not keep alive): complete once the last kind
            // printed, before its footer.
            auto totais = std::make_shared<Totais>();
            // The book owns the kinds, which own the line readers, which own the callback; a
            // strong pointer in it would close a circle and the book would never be freed.
            std::weak_ptr<dtoInventarioProduto> livro = resultado;
            // Copied because the parameters are references to the caller's variables, while the
            // callback runs after this method has returned.
            const uint8_t consumo = chk_consumo, custo = opt_custo, medio = opt_custo_medio, compra = opt_precocompra;
            int32_t grupos = 0;
            for (; !tipos->Eof(); tipos->MoveNext()) {
                const std::string tipo = campo::Texto(*tipos, "industria_revenda");
                const std::string sql = ObtemSqlInventario(tipo, empresa, chk_bloqueado, cdbo_aliquota,
                                                           chk_por_aliquota, chk_consumo, opt_numerica != 0,
                                                           g_sub_codigos, mesEscolhido, txt_ano,
                                                           chk_quantidades_zeradas, classificacaoFiscal);
                auto grupo = NovoTipo(tipo);
                // Streamed, only the kind's first item is read here: it says
                // whether the kind is in the book, and the first kind's the
                // book's situation.
                auto itens = Consulta(emLinhas ? sql + " LIMIT 1" : sql);
                // A failed query for one kind gives up the whole book rather than returning it
                // incomplete.
                if (!itens) return nullptr;
                int32_t i = 0;
                for (; !itens->Eof(); itens->MoveNext()) {
                    ++i;
                    if (resultado->Situacao.empty())
                        resultado->Situacao = DescricaoDaSituacao(campo::Longo(*itens, "situacao"));
                    // The count and the situation are all that line mode needs from this row; the
                    // item is read again through the cursor, which also adds it to the totals.
                    if (emLinhas) continue;
                    auto item = ItemDaLinha(*itens, opt_custo, opt_custo_medio, opt_precocompra);
                    grupo->Itens()->Add(rt::Variant(rt::ObjectPtr(item)), rt::Variant(std::to_string(i)));
                    totais->Soma(campo::Longo(*itens, "aliquota_estadual"), tipo, chk_consumo, item->Quantidade,
                                 item->ValorUnitario, item->ValorTotal);
                }
                itens->Close();
                // Skipped before the key is taken, so the keys have no gaps: with items in the
                // first and third kinds only, they are "1" and "2".
                if (i == 0) continue;
                if (emLinhas)
                    grupo->linhas = std::make_shared<ItensAoPedir>(
                        sql, [totais, livro, tipo, consumo, custo, medio, compra](ado::Recordset& linha) {
                            auto item = ItemDaLinha(linha, custo, medio, compra);
                            totais->Soma(campo::Longo(linha, "aliquota_estadual"), tipo, consumo, item->Quantidade,
                                         item->ValorUnitario, item->ValorTotal);
                            // Published after each item, as the callback does not know which one
                            // is the last. If the book is already gone, the item is still
                            // returned.
                            if (auto l = livro.lock()) totais->Publica(*l, consumo);
                            return rt::ObjectPtr(item);
                        });
                resultado->Itens()->Add(rt::Variant(rt::ObjectPtr(grupo)), rt::Variant(std::to_string(++grupos)));
            }
            tipos->Close();

            resultado->DataEmissao = DataCurta(msk_data);
            // Final for loaded items. In line mode nothing has been summed yet, and the callback
            // rewrites these fields as the items are read.
            totais->Publica(*resultado, chk_consumo);
            resultado->Empresa(DPEmpresa);
            return resultado;
        });
}
