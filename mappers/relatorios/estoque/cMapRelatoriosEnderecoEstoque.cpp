/*
 * Reads the movement log of the stock addresses and turns it into two views, a dated list of
 * movements and totals of entries and exits. Both views select from the same joins and add the
 * same store, period and document conditions, so a movement has one date and one document number
 * in either of them. The list is a single statement, delivered as a collection or row by row from
 * a cursor. The totals take one query for the groups and then one for each group, which fills the
 * group object with its items and sums. A refused period or document number raises inside the
 * guarded public method, which then gives back null.
 */
#include <mappers/relatorios/estoque/cMapRelatoriosEnderecoEstoque.h>

#include <mappers/frame/Campos.h>
#include <mappers/frame/LinhasEmCursor.h>
#include <mappers/relatorios/FiltroRelatorio.h>
#include <mappers/relatorios/estoque/cMapRelatorioEstoque.h>

#include <domain/Propriedades.h>
#include <domain/produtos/cDPAgrupadorEnderecoEstoque.h>
#include <domain/produtos/cDPFiltrosEnderecoEstoque.h>
#include <domain/produtos/cDPResultadoMovEndEstoque.h>

#include <ado/Recordset.h>
#include <com/Registry.h>
#include <rt/Convert.h>
#include <rt/Date.h>
#include <rt/Error.h>
#include <rt/Format.h>

#include <algorithm>
#include <cctype>
#include <string_view>

COM_REGISTER_CLASS(cMapRelatoriosEnderecoEstoque, "Jarnel.cMapRelatoriosEnderecoEstoque");

namespace {

// Each movement and the one source row it comes from.
constexpr const char* kMovimentos =
    " FROM tb_movimento_endereco_estoque MEE INNER JOIN produto PRO ON PRO.codigo = MEE.fk_produto "
    "INNER JOIN tb_endereco_estoque EE ON EE.pk_endereco_estoque = MEE.fk_endereco_estoque "
    "LEFT JOIN tb_acerto_endereco_estoque AEE ON AEE.pk_acerto_endereco_estoque = MEE.fk_acerto_endereco_estoque "
    "LEFT JOIN movimento_nota_fiscal_entrada MNE ON MNE.pk_codigo = MEE.fk_item_entrada "
    "LEFT JOIN movimento_nota_fiscal_saida MNS ON MNS.pk_codigo = MEE.fk_item_saida "
    "LEFT JOIN movimento_nota_fiscal_devolvida MND ON MND.pk_codigo = MEE.fk_item_devolvida "
    "LEFT JOIN movimento_orcamento MO ON MO.pk_codigo = MEE.fk_item_orcamento";

// The movement's date by its type; the orders' date for every other type.
constexpr const char* kData =
    "CASE MEE.tipo_movimentacao WHEN 'T' THEN CAST(AEE.data_hora AS date) WHEN 'E' THEN MNE.data_de_entrada "
    "WHEN 'S' THEN MNS.data_de_emissao WHEN 'DC' THEN MNS.data_de_emissao WHEN 'DV' THEN MND.data_de_emissao "
    "ELSE MO.data_de_emissao END";

// These are the columns ColunaDocumento compares with, so the number shown on a row is also the
// number that finds it; a change here has to be made there as well. Types V and R fall to the ELSE
// and show the order number.
constexpr const char* kNumeroDocumento =
    "CASE MEE.tipo_movimentacao WHEN 'T' THEN AEE.pk_acerto_endereco_estoque WHEN 'E' THEN MNE.numero "
    "WHEN 'S' THEN MNS.numero_da_nota WHEN 'DC' THEN MNS.numero_da_nota WHEN 'DV' THEN MND.numero "
    "ELSE MO.numero_pedido END";

// Entries positive, exits negative; an order line counts in the stock unit
// (its quantity times its conversion factor, none or 0 counting as 1).
const std::string kQuantidadeAssinada =
    "CASE MEE.tipo_movimentacao WHEN 'T' THEN AEE.quantidade WHEN 'E' THEN MNE.quantidade "
    "WHEN 'S' THEN -MNS.quantidade WHEN 'DC' THEN -MNS.quantidade WHEN 'DV' THEN MND.quantidade "
    "WHEN 'V' THEN -(MO.quantidade * " + relatorios::Fator("MO.fator_conversao") + ") WHEN 'R' THEN -(MO.quantidade * " +
    relatorios::Fator("MO.fator_conversao") + ") END";

// The synthetic columns, both positive; an order line in its own unit, a
// cancelled movement in neither.
constexpr const char* kEntradas =
    "SUM(COALESCE(CASE MEE.tipo_movimentacao WHEN 'T' THEN CASE WHEN AEE.quantidade > 0 THEN AEE.quantidade END "
    "WHEN 'E' THEN MNE.quantidade WHEN 'DV' THEN MND.quantidade END, 0)) AS entradas";
// An adjustment of -5 counts here as 5 and adds nothing to the entries. An order line of 2 with a
// conversion factor of 12 counts as 2 here, while the analytic list shows it as -24.
constexpr const char* kSaidas =
    "SUM(COALESCE(CASE MEE.tipo_movimentacao WHEN 'T' THEN CASE WHEN AEE.quantidade < 0 THEN -AEE.quantidade END "
    "WHEN 'S' THEN MNS.quantidade WHEN 'DC' THEN MNS.quantidade WHEN 'V' THEN MO.quantidade "
    "WHEN 'R' THEN MO.quantidade END, 0)) AS saidas";

// Wording for the printed row only; the document filter matches its words separately in
// ColunaDocumento. Types O and C need no text because SQLAnalitico leaves them out, and an
// unlisted code gives an empty text.
std::string TextoDoTipo(std::string_view tipo) {
    if (tipo == "T") return "ACERTO DE ENDEREÇO";
    if (tipo == "E") return "ENTRADA";
    if (tipo == "S") return "SAIDA";
    if (tipo == "DV") return "DEVOLUÇÃO DE VENDA";
    if (tipo == "DC") return "DEVOLUÇÃO DE COMPRA";
    if (tipo == "V") return "PEDIDO ABERTO";
    if (tipo == "R") return "RESERVA";
    return {};
}

// The column a document number is compared with, by the kind of document
// the screen names (a source table, not a type: "SAIDA" also selects the
// purchase returns of that invoice); none for any other word.
const char* ColunaDocumento(std::string_view tipo) {
    if (tipo == "ACERTO DE ENDEREÇO") return "AEE.pk_acerto_endereco_estoque";
    if (tipo == "SAIDA" || tipo == "DEVOLUÇÃO DE COMPRA") return "MNS.numero_da_nota";
    if (tipo == "ENTRADA") return "MNE.numero";
    if (tipo == "DEVOLUÇÃO DE VENDA") return "MND.numero";
    // Open lines and reservations both join movimento_orcamento, so an order number selects both:
    // order 400 with one V line and one R line gives two movements.
    if (tipo == "PEDIDO ABERTO") return "MO.numero_pedido";
    return nullptr;
}

// A day of the period as the stock screen gives it, day/month/year; any
// other text is refused.
std::string DataDoPeriodo(const std::string& texto) {
    // Day, month and year in the order typed; parte is the index being filled and digitos counts
    // the digits of that part alone.
    int partes[3] = {0, 0, 0};
    int parte = 0, digitos = 0;
    bool valida = !texto.empty();
    for (char c : texto) {
        if (c == '/') {
            // A slash must follow at least one digit, and parte moves on only then. A third slash
            // makes parte 3 and ends the loop, so nothing is written past the end of partes.
            valida = valida && digitos > 0 && ++parte < 3;
            digitos = 0;
        } else if (std::isdigit(static_cast<unsigned char>(c)) && digitos < 4) {
            // At most four digits reach this line for each part, so a part stays at 9999 or less
            // and cannot overflow; a fifth digit refuses the text.
            partes[parte] = partes[parte] * 10 + (c - '0');
            ++digitos;
        } else {
            valida = false;
        }
        if (!valida) break;
    }
    // The month is checked before DaysInMonth is asked about it, so that call gets a month from 1
    // to 12. "5/3/2026" passes with single digits, "5/3/26" fails for its two-digit year, and
    // "31/02/2026" fails because that February has 28 days.
    valida = valida && parte == 2 && digitos == 4 && partes[1] >= 1 && partes[1] <= 12 && partes[0] >= 1 &&
             partes[2] >= 100 && partes[0] <= rt::DaysInMonth(partes[2], partes[1]);
    if (!valida) rt::Raise(rt::errnum::TypeMismatch, "A data informada para o período não é uma data: " + texto);
    // The parts are handed over as year, month, day, the reverse of the order they were typed in.
    return cUtlGeral().preparaData(rt::DateFromParts(partes[2], partes[1], partes[0]));
}

}  // namespace

// BETWEEN takes in both end days, and kData cuts an adjustment's time off, so one made at 10:30 on
// the last day still counts. A movement whose source row is not found by the left joins has a null
// date and drops out. The text starts with AND, so it has to follow a condition already in the
// WHERE.
std::string cMapRelatoriosEnderecoEstoque::CondicoesPeriodoDocumento(const cDPFiltrosEnderecoEstoque& filtro) {
    // The logged-in store's movements: the addresses are shared, their
    // movements each store's own.
    std::string condicao = " AND MEE.fk_empresa = " + std::to_string(EmpresaLogada()) + " AND " + kData +
                           " BETWEEN " + DataDoPeriodo(filtro.DataInicial) + " AND " + DataDoPeriodo(filtro.DataFinal);
    if (!filtro.NumeroDocumento.empty()) {
        // The number goes in as a number: only digits are taken.
        const bool digitos = std::all_of(filtro.NumeroDocumento.begin(), filtro.NumeroDocumento.end(),
                                         [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; });
        // The number is appended to the statement without quotes, so this check must stay ahead of
        // the concatenation below. A sign, a space or a decimal point is refused too.
        if (!digitos)
            rt::Raise(rt::errnum::TypeMismatch,
                      "O número do documento informado não é um número: " + filtro.NumeroDocumento);
        // When the kind of document has no column, the number adds no condition and the period
        // alone decides.
        if (const char* coluna = ColunaDocumento(filtro.TipoMovimentacao))
            condicao += std::string(" AND ") + coluna + " = " + filtro.NumeroDocumento;
    }
    return condicao;
}

namespace {

// Makes the result for both the collection and the cursor, reading columns by the aliases
// SQLAnalitico gives them; a renamed alias has to change in both places. It depends on nothing but
// the row, so it can still run after the method that handed it over has returned.
rt::ObjectPtr MovimentoDaLinha(ado::Recordset& linha) {
    auto mov = std::make_shared<cDPResultadoMovEndEstoque>();
    mov->NumeroDocumento = campo::Longo(linha, "numero_documento");
    mov->CodigoProduto = campo::Texto(linha, "codigo");
    mov->DescricaoProduto = campo::Texto(linha, "descricao_produto");
    mov->CodigoEndereco = campo::Longo(linha, "pk_endereco_estoque");
    mov->DescricaoEndereco = campo::Texto(linha, "descricao_endereco");
    mov->Unidade = campo::Texto(linha, "unidade");
    const rt::Date data = campo::Data(linha, "data");
    // A zero date leaves the text as the new object has it instead of formatting a day that does
    // not exist. The fifth of March 2026 comes out as 05/03/2026.
    if (!data.IsZero()) mov->Data = rt::Format(rt::Variant(data), "dd/mm/yyyy");
    mov->TipoMovimentacao = TextoDoTipo(campo::Texto(linha, "tipo_movimentacao"));
    // The sign is already set by the statement, so an exit arrives negative and must not be
    // negated again.
    mov->Quantidade = campo::Duplo(linha, "quantidade");
    return mov;
}

}  // namespace

// Both analytic methods take their statement from here, which keeps their rows and order the same.
// Each filter that is set narrows the result further, so a code pattern and a product list
// together give only products that meet both.
std::string cMapRelatoriosEnderecoEstoque::SQLAnalitico(const cDPFiltrosEnderecoEstoque& filtro) {
    std::string sql = std::string("SELECT ") + kNumeroDocumento +
                      " AS numero_documento, PRO.codigo, PRO.descricao AS descricao_produto, "
                      "EE.pk_endereco_estoque, EE.descricao AS descricao_endereco, PRO.unidade, " +
                      kData + " AS data, MEE.tipo_movimentacao, " + kQuantidadeAssinada + " AS quantidade" +
                      kMovimentos + " WHERE MEE.tipo_movimentacao NOT IN ('O', 'C')" +
                      CondicoesPeriodoDocumento(filtro);
    // The patterns are the user's own: LIKE as typed.
    if (!filtro.CodigoGrupoProduto.empty())
        sql += " AND PRO.codigo_grupo LIKE " + cUtlGeral::TextoCitado(filtro.CodigoGrupoProduto);
    // Zero or less stands for no single address chosen; the address list further down applies
    // independently of it.
    if (filtro.CodigoEnderecoEstoque > 0)
        sql += " AND MEE.fk_endereco_estoque = " + std::to_string(filtro.CodigoEnderecoEstoque);
    // Without a wildcard LIKE matches the whole code, so P1 does not bring P10, while P1% does.
    if (!filtro.CodigoProduto.empty())
        sql += " AND PRO.codigo LIKE " + cUtlGeral::TextoCitado(filtro.CodigoProduto);
    // By date, those of a day as they were recorded: without an order the
    // server gives a cursor's rows in an order of its own.
    return sql + cMapRelatorioEstoque::ObterColecao("PRO.codigo", filtro.Produtos) +
           cMapRelatorioEstoque::ObterColecao("PRO.codigo_grupo", filtro.Grupos) +
           cMapRelatorioEstoque::ObterColecao("MEE.fk_endereco_estoque", filtro.Enderecos) +
           " ORDER BY data, MEE.pk_movimento_endereco_estoque";
}

std::shared_ptr<rt::Collection> cMapRelatoriosEnderecoEstoque::ObterMovimentacoesAnalitico(
    std::shared_ptr<cDPFiltrosEnderecoEstoque>& DPFiltros) {
    return Protege("ObterMovimentacoesAnalitico", std::shared_ptr<rt::Collection>(),
                   [&]() -> std::shared_ptr<rt::Collection> {
                       auto rs = Consulta(SQLAnalitico(prop::Definido(DPFiltros)));
                       // Null marks a query that failed, and callers have to test for it before
                       // they go through the rows.
                       if (!rs) return nullptr;
                       return ColecaoPorPosicao(*rs, MovimentoDaLinha);
                   });
}

std::shared_ptr<LinhasRelatorio> cMapRelatoriosEnderecoEstoque::ObterLinhasMovimentacoesAnalitico(
    std::shared_ptr<cDPFiltrosEnderecoEstoque>& DPFiltros) {
    return Protege("ObterMovimentacoesAnalitico", std::shared_ptr<LinhasRelatorio>(),
                   [&]() -> std::shared_ptr<LinhasRelatorio> {
                       // The statement is built in full before the cursor object is made, so a
                       // refused filter raises here, inside the guard, and not later while the
                       // layout is reading rows.
                       return std::make_shared<LinhasEmCursor>(SQLAnalitico(prop::Definido(DPFiltros)),
                                                               MovimentoDaLinha);
                   });
}

namespace {

// Any other text, an empty one included, means grouping by address. The group query and the item
// query must both decide through this function, because it settles whether a group's Codigo is a
// product code or an address number.
bool PorProduto(const cDPFiltrosEnderecoEstoque& filtro) { return filtro.TipoRelatorio == "SINTÉTICO POR PRODUTO"; }

}  // namespace

// Gives candidates only: the period and document are not applied, so a group may turn out to have
// no items and is then dropped by ObterMovimentacoesSintetico. Only the list that matches the
// grouping is used here; the other lists act on the items.
std::shared_ptr<rt::Collection> cMapRelatoriosEnderecoEstoque::ObterAgrupadoresSintetico(
    const cDPFiltrosEnderecoEstoque& filtro) {
    return Protege("ObterAgrupadoresSintetico", std::shared_ptr<rt::Collection>(),
                   [&]() -> std::shared_ptr<rt::Collection> {
                       // Both statements return codigo and descricao, which lets one row function
                       // serve either grouping. DISTINCT is needed because the join repeats a
                       // product for each of its movements.
                       const std::string sql =
                           PorProduto(filtro)
                               // The products the store moved: another store's movements are its own.
                               ? "SELECT DISTINCT PRO.codigo, PRO.descricao FROM produto PRO INNER JOIN "
                                 "tb_movimento_endereco_estoque MEE ON MEE.fk_produto = PRO.codigo AND MEE.fk_empresa = " +
                                     std::to_string(EmpresaLogada()) + " WHERE PRO.codigo <> ''" +
                                     cMapRelatorioEstoque::ObterColecao("PRO.codigo", filtro.Produtos) +
                                     " ORDER BY PRO.codigo"
                               // The store's addresses: each store keeps addresses of its own.
                               : "SELECT EE.pk_endereco_estoque AS codigo, EE.descricao FROM tb_endereco_estoque EE "
                                 "WHERE EE.fk_empresa = " +
                                     std::to_string(EmpresaLogada()) + " AND EE.pk_endereco_estoque <> 0" +
                                     cMapRelatorioEstoque::ObterColecao("EE.pk_endereco_estoque", filtro.Enderecos) +
                                     " ORDER BY EE.pk_endereco_estoque";
                       auto rs = Consulta(sql);
                       if (!rs) return nullptr;
                       return ColecaoPorPosicao(*rs, [](ado::Recordset& linha) -> rt::ObjectPtr {
                           // Itens is not set here, yet ObterItensSintetico adds to it directly,
                           // so the type itself has to create the collection.
                           auto grupo = std::make_shared<cDPAgrupadorEnderecoEstoque>();
                           grupo->Codigo = campo::Texto(linha, "codigo");
                           grupo->Descricao = campo::Texto(linha, "descricao");
                           return grupo;
                       });
                   });
}

// Totals the movements of one group per address or per product, whichever the group is not, and
// writes items and sums into the group passed in. Calling it twice for the same group would add
// everything twice. The single-code and pattern fields of the filter are not read here, only the
// three lists.
std::shared_ptr<rt::Collection> cMapRelatoriosEnderecoEstoque::ObterItensSintetico(
    const cDPFiltrosEnderecoEstoque& filtro, cDPAgrupadorEnderecoEstoque& grupo, const std::string& condicoes) {
    return Protege("ObterItensSintetico", std::shared_ptr<rt::Collection>(),
                   [&]() -> std::shared_ptr<rt::Collection> {
                       const bool porProduto = PorProduto(filtro);
                       // The same text goes into SELECT and GROUP BY, since a column that is not
                       // summed must be grouped. Its first column is also what ORDER BY 1 sorts
                       // on, the address number or the product code.
                       const std::string chave = porProduto ? "EE.pk_endereco_estoque, EE.descricao"
                                                            : "PRO.codigo, PRO.descricao";
                       // A group's Codigo is held as text in both cases: a product code is quoted,
                       // while an address code is turned back into a number to compare with the
                       // key column.
                       const std::string doGrupo =
                           porProduto ? "PRO.codigo = " + cUtlGeral::TextoCitado(grupo.Codigo)
                                      : Utl().sqlNumero("MEE.fk_endereco_estoque = ", 1, "", rt::Variant(grupo.Codigo));
                       // Only type O is excluded. A cancelled movement stays in but adds 0 to both
                       // sums, so a product with nothing else still gets an item with two zero
                       // totals.
                       auto rs = Consulta("SELECT " + chave + ", " + kEntradas + ", " + kSaidas + kMovimentos +
                                          " WHERE " + doGrupo + " AND MEE.tipo_movimentacao <> 'O'" + condicoes +
                                          cMapRelatorioEstoque::ObterColecao("PRO.codigo", filtro.Produtos) +
                                          cMapRelatorioEstoque::ObterColecao("PRO.codigo_grupo", filtro.Grupos) +
                                          cMapRelatorioEstoque::ObterColecao("MEE.fk_endereco_estoque", filtro.Enderecos) +
                                          " GROUP BY " + chave + " ORDER BY 1");
                       if (!rs) return nullptr;
                       for (; !rs->Eof(); rs->MoveNext()) {
                           auto item = std::make_shared<cDPResultadoMovEndEstoque>();
                           if (porProduto) {
                               item->CodigoEndereco = campo::Longo(*rs, "pk_endereco_estoque");
                               item->DescricaoEndereco = campo::Texto(*rs, "descricao");
                           } else {
                               item->CodigoProduto = campo::Texto(*rs, "codigo");
                               item->DescricaoProduto = campo::Texto(*rs, "descricao");
                           }
                           item->TotalEntradas = campo::Duplo(*rs, "entradas");
                           item->TotalSaidas = campo::Duplo(*rs, "saidas");
                           // For product P1 with an adjustment of -5, an entry of 4 and a sale of
                           // 3 at address 1, and a purchase return of 1 at address 2, the items
                           // are 4 and 8, then 0 and 1, and the group ends at 4 and 9.
                           grupo.TotalEntradas += item->TotalEntradas;
                           grupo.TotalSaidas += item->TotalSaidas;
                           grupo.Itens->Add(rt::Variant(item), rt::Variant(std::to_string(grupo.Itens->Count() + 1)));
                       }
                       rs->Close();
                       // This is the group's own collection and not a copy; it is empty when the
                       // group had no movement that fits.
                       return grupo.Itens;
                   });
}

std::shared_ptr<rt::Collection> cMapRelatoriosEnderecoEstoque::ObterMovimentacoesSintetico(
    std::shared_ptr<cDPFiltrosEnderecoEstoque>& DPFiltros) {
    return Protege("ObterMovimentacoesSintetico", std::shared_ptr<rt::Collection>(),
                   [&]() -> std::shared_ptr<rt::Collection> {
                       const cDPFiltrosEnderecoEstoque& filtro = prop::Definido(DPFiltros);
                       // A period or document number refused stops the view before any query.
                       const std::string condicoes = CondicoesPeriodoDocumento(filtro);
                       auto grupos = ObterAgrupadoresSintetico(filtro);
                       if (!grupos) return nullptr;
                       auto resultado = std::make_shared<rt::Collection>();
                       for (const rt::Variant& elemento : *grupos) {
                           // The pointer refers to the object built by the group query, so the
                           // items and totals filled in below are there when it is added to the
                           // result.
                           auto grupo = elemento.AsObject<cDPAgrupadorEnderecoEstoque>();
                           auto itens = ObterItensSintetico(filtro, *grupo, condicoes);
                           // One failed group gives up the whole view, so totals are never
                           // returned with a group silently absent.
                           if (!itens) return nullptr;
                           // Keys count the groups kept, not the candidates: if the second of
                           // three is empty, the first and third get keys 1 and 2.
                           if (itens->Count() > 0)
                               resultado->Add(rt::Variant(grupo), rt::Variant(std::to_string(resultado->Count() + 1)));
                       }
                       return resultado;
                   });
}
