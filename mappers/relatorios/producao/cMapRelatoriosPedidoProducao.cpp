#include <mappers/relatorios/producao/cMapRelatoriosPedidoProducao.h>

#include <mappers/frame/Campos.h>
#include <mappers/relatorios/producao/ProducaoComum.h>

#include <domain/documentos/cDPControleExpedicao.h>
#include <domain/documentos/cDPPedidoDados.h>
#include <domain/empresa/cDPEmpresas.h>
#include <domain/producao/cDPPedidoProducao.h>
#include <domain/producao/cDPProducaoCliente.h>
#include <domain/producao/cDPProducaoCustos.h>
#include <domain/producao/cDPProducaoEmpresa.h>
#include <domain/producao/cDPProducaoEtapas.h>
#include <domain/producao/cDPProducaoItens.h>
#include <domain/producao/cDPProducaoProduto.h>
#include <domain/producao/cDPProducaoTecnico.h>
#include <domain/producao/cDPProducaoVendedor.h>
#include <domain/produtos/cDPLote.h>
#include <domain/produtos/cDPProduto.h>

#include <ado/Recordset.h>
#include <com/Registry.h>
#include <rt/Error.h>
#include <rt/Format.h>

#include <algorithm>
#include <cctype>

COM_REGISTER_CLASS(cMapRelatoriosPedidoProducao, "Jarnel.cMapRelatoriosPedidoProducao");

namespace {

// Writes a number as quoted SQL text. The statements use it for codigo_produto, and for empresa in
// composicao_produto and movimento_industria; order numbers, and empresa in movimento_lote, are
// written as bare numbers.
std::string Citado(int32_t numero) {
    return cUtlGeral::TextoCitado(std::to_string(numero));
}

// The condition that keeps the lots of the store (a lot written without its
// store counts as the store's).
std::string LotesDaLoja(std::string_view lote, int32_t empresa) {
    // The prefix carries its own dot: "ML." with store 3 gives (ML.empresa = 3 OR ML.empresa IS
    // NULL). The outer parentheses are required because callers append AND conditions, and AND
    // binds tighter than OR; without them every lot of store 3 would pass, whatever its product or
    // order.
    const std::string e = std::to_string(empresa);
    return "(" + std::string(lote) + "empresa = " + e + " OR " + std::string(lote) + "empresa IS NULL)";
}

// A lot row: number, expiry and the quantity column asked for.
std::shared_ptr<cDPLote> Lote(ado::Recordset& rs, std::string_view quantidade) {
    auto lote = std::make_shared<cDPLote>();
    lote->NumeroLote = campo::Texto(rs, "numero_lote");
    // The column name varies with the statement: qtde_entrada for the main product, qtde_saida for
    // a material, and the alias quantidade for the dispatch control.
    lote->Quantidade = campo::Moeda(rs, quantidade);
    lote->DataVencimento = campo::Data(rs, "data_vencimento");
    return lote;
}

// The totals of the order printout, at four decimals, halves away from
// zero.
double QuatroCasasPedido(double valor) {
    // For example 0.03125 becomes 0.0313 and -0.03125 becomes -0.0313.
    return rt::RoundHalfAway(valor, 4);
}

}  // namespace

// The statements built here only read, and the base receives Nivel::Nenhum.
cMapRelatoriosPedidoProducao::cMapRelatoriosPedidoProducao()
    : cMapeador("cMapRelatoriosPedidoProducao", Nivel::Nenhum) {}

// Lots of the product being made: rows with status 'I', whose amount is in qtde_entrada. The order
// number is matched against the sequencia column, and lote_seq fixes the printing order.
// ObtenhaSqlMovimentoLote is the counterpart for materials, with 'SI' and qtde_saida.
std::string cMapRelatoriosPedidoProducao::ObtenhaLoteProdutoPrincipal(int32_t empresa, int32_t produto,
                                                                      int32_t pedido) const {
    return "SELECT numero_lote, qtde_entrada, data_vencimento FROM movimento_lote WHERE " + LotesDaLoja("", empresa) +
           " AND codigo_produto LIKE " + Citado(produto) + " AND sequencia = " + std::to_string(pedido) +
           " AND status = 'I' ORDER BY lote_seq";
}

// The material's code is taken as the text read from codigo_mp, not as the number that
// PreencheItens stores in the item, so the comparison uses the code exactly as the movement row
// holds it.
std::string cMapRelatoriosPedidoProducao::ObtenhaSqlMovimentoLote(int32_t empresa, const std::string& materiaPrima,
                                                                  int32_t pedido) const {
    return "SELECT numero_lote, qtde_saida, data_vencimento FROM movimento_lote WHERE " + LotesDaLoja("", empresa) +
           " AND codigo_produto = " + cUtlGeral::TextoCitado(materiaPrima) + " AND sequencia = " +
           std::to_string(pedido) + " AND status = 'SI' ORDER BY lote_seq";
}

// Grouping by all the selected columns folds the composition rows of a stage into one. A stage
// with five rows under the same sequence comes back once, so its costs and materials are not
// printed five times. A stage with no match in cadastro_etapas is left out by the inner join, and
// sequencia_etapa gives the order of the stages in the report.
std::string cMapRelatoriosPedidoProducao::ObtemSqlComposicaoProduto(int32_t empresa, int32_t produto) const {
    return "SELECT CP.codigo_etapa, CP.sequencia_etapa, CE.descricao, CE.observacoes FROM composicao_produto CP "
           "INNER JOIN cadastro_etapas CE ON CE.codigo = CP.codigo_etapa WHERE CP.empresa = " +
           Citado(empresa) + " AND CP.codigo_produto = " + Citado(produto) +
           " GROUP BY CP.codigo_etapa, CP.sequencia_etapa, CE.descricao, CE.observacoes ORDER BY CP.sequencia_etapa";
}

// Materials moved by one stage of the order. The test on codigo_mp drops rows that carry no
// material, blank or null. The join to cadastro_etapas supplies no column and only requires the
// stage to be registered. There is no ORDER BY, so the order of the lines is left to the database.
std::string cMapRelatoriosPedidoProducao::ObtemSqlMovimentoIndustria(int32_t empresa, int32_t produto, int32_t pedido,
                                                                     const std::string& etapa) const {
    return "SELECT MI.codigo_mp, MI.descricao_mp, MI.unidade_mp, MI.quantidade_mp, MI.custo_mp, MI.qtd_perda, "
           "MI.qtd_sobra, MI.quantidade_composicao FROM movimento_industria MI INNER JOIN cadastro_etapas CE "
           "ON CE.codigo = MI.etapa_atual WHERE MI.empresa = " +
           Citado(empresa) + " AND MI.codigo_produto = " + Citado(produto) +
           " AND MI.numero_pedido = " + std::to_string(pedido) +
           " AND MI.etapa_atual = " + cUtlGeral::TextoCitado(etapa) + " AND MI.codigo_mp <> ''";
}

// Cost rows ('CU') of one stage. Both tables have a quantidade_custo, so the composition's one is
// renamed; PreencheCustos reads each by its own name. The inner join means that a cost moved by
// the order but absent from the product's composition is not listed.
std::string cMapRelatoriosPedidoProducao::ObtenhaCustoEtapa(int32_t empresa, int32_t produto, int32_t pedido,
                                                            const std::string& etapa) const {
    // The composition row is the one of the order's own product and
    // company: another product with the same stage and cost item must not
    // repeat the line.
    return "SELECT MI.codigo_custo, MI.descricao_custo, MI.unidade_custo, MI.quantidade_custo, MI.custo_custo, "
           "MI.quantidade, CP.quantidade_custo AS quantidade_custo_composicao FROM movimento_industria MI "
           "INNER JOIN composicao_produto CP ON CP.codigo_etapa = MI.etapa_atual AND CP.codigo_custo = "
           "MI.codigo_custo AND CP.codigo_produto = MI.codigo_produto AND CP.empresa = MI.empresa "
           "WHERE MI.empresa = " +
           Citado(empresa) + " AND MI.codigo_produto = " + Citado(produto) +
           " AND MI.numero_pedido = " + std::to_string(pedido) +
           " AND MI.tipo_movimento = 'CU' AND MI.etapa_atual = " + cUtlGeral::TextoCitado(etapa);
}

// Chooses two columns from the movement type: 'I' lists lots of the products made with
// qtde_entrada, 'SI' lists lots of the materials with qtde_saida. The comparison is exact, so "i"
// counts as unknown.
std::string cMapRelatoriosPedidoProducao::ObtemMovimentoLote(int32_t empresa, int32_t pedido,
                                                             const std::string& tipo) const {
    std::string coluna, quantidade;
    if (tipo == "I") {
        coluna = "codigo_produto";
        quantidade = "qtde_entrada";
    } else if (tipo == "SI") {
        coluna = "codigo_mp";
        quantidade = "qtde_saida";
    } else {
        // An empty statement is the sign of an unknown type; the caller has to test for it before
        // running the query.
        return {};
    }
    const std::string n = std::to_string(pedido);
    // The products are filtered with IN rather than a join, so a lot is listed once even when its
    // material appears in several rows of movimento_industria; a join would repeat it for each of
    // them. The chosen quantity is always renamed to quantidade, so the reader needs no knowledge
    // of the type. The same order number must match both numero_pedido and sequencia.
    return "SELECT ML.codigo_produto, PD.descricao, ML.numero_lote, ML.data_vencimento, ML." + quantidade +
           " AS quantidade FROM movimento_lote ML INNER JOIN produto PD ON PD.codigo = ML.codigo_produto "
           "WHERE " +
           LotesDaLoja("ML.", empresa) + " AND ML.numero_pedido = " + n + " AND ML.sequencia = " + n + " AND ML.codigo_produto IN (SELECT MI." + coluna +
           " FROM movimento_industria MI WHERE MI.empresa = " + Citado(empresa) + " AND MI.numero_pedido = " + n +
           ") ORDER BY ML.codigo_produto, "
           "ML.lote_seq";
}

std::string cMapRelatoriosPedidoProducao::ObtenhaCliente(int32_t codigo) const {
    return "SELECT codigo, razao_social, endereco, bairro, cidade, uf, cep, cgc, identidade FROM cliente "
           "WHERE codigo = " +
           std::to_string(codigo);
}

// Serves both the technician and the seller. The left join keeps an employee whose city code has
// no match; the city then comes back null while the other columns are still filled.
std::string cMapRelatoriosPedidoProducao::ObtenhaFuncionario(int32_t codigo) const {
    return "SELECT F.cep, F.endereco, F.bairro, CC.cidade, F.cargo, F.uf, F.cpf, F.identidade FROM funcionario F "
           "LEFT JOIN cadastro_cidades CC ON CC.codigo = F.codigo_cidade WHERE F.codigo = " +
           std::to_string(codigo);
}

// A null result means the query gave no recordset; an order without lots gives an empty collection
// instead.
std::shared_ptr<rt::Collection> cMapRelatoriosPedidoProducao::PreencheLotePrincipal(int32_t empresa, int32_t produto,
                                                                                   int32_t pedido) {
    return Protege("PreencheLotePrincipal", std::shared_ptr<rt::Collection>(),
                   [&]() -> std::shared_ptr<rt::Collection> {
                       auto rs = Consulta(ObtenhaLoteProdutoPrincipal(empresa, produto, pedido));
                       if (!rs) return nullptr;
                       auto lotes = std::make_shared<rt::Collection>();
                       for (; !rs->Eof(); rs->MoveNext()) producao::Adiciona(*lotes, Lote(*rs, "qtde_entrada"));
                       rs->Close();
                       return lotes;
                   });
}

// Runs once for each material line of a stage, so the number of queries grows with the lines of
// the order. As with the main product's lots, null stands for a query without a recordset and an
// empty collection for no lots.
std::shared_ptr<rt::Collection> cMapRelatoriosPedidoProducao::PreencheLotesMP(int32_t empresa,
                                                                              const std::string& materiaPrima,
                                                                              int32_t pedido) {
    return Protege("PreencheLotesMP", std::shared_ptr<rt::Collection>(), [&]() -> std::shared_ptr<rt::Collection> {
        auto rs = Consulta(ObtenhaSqlMovimentoLote(empresa, materiaPrima, pedido));
        if (!rs) return nullptr;
        auto lotes = std::make_shared<rt::Collection>();
        for (; !rs->Eof(); rs->MoveNext()) producao::Adiciona(*lotes, Lote(*rs, "qtde_saida"));
        rs->Close();
        return lotes;
    });
}

// Turns the cost rows of one stage into objects, in the order the database returns them. A stage
// without costs gives an empty collection, not null.
std::shared_ptr<rt::Collection> cMapRelatoriosPedidoProducao::PreencheCustos(int32_t empresa, int32_t produto,
                                                                             int32_t pedido, const std::string& etapa) {
    return Protege("PreencheCustos", std::shared_ptr<rt::Collection>(), [&]() -> std::shared_ptr<rt::Collection> {
        auto rs = Consulta(ObtenhaCustoEtapa(empresa, produto, pedido, etapa));
        if (!rs) return nullptr;
        auto custos = std::make_shared<rt::Collection>();
        for (; !rs->Eof(); rs->MoveNext()) {
            auto custo = std::make_shared<cDPProducaoCustos>();
            custo->CodigoCusto = producao::Codigo(campo::Texto(*rs, "codigo_custo"));
            custo->DescricaoCusto = campo::Texto(*rs, "descricao_custo");
            custo->UnidadeCusto = campo::Texto(*rs, "unidade_custo");
            custo->QuantidadeCusto = campo::Duplo(*rs, "quantidade_custo_composicao");
            custo->QuantidadeComposicao = campo::Duplo(*rs, "quantidade_custo");
            custo->Custo = campo::Duplo(*rs, "custo_custo");
            // The multiplier is the movement's quantidade, not one of the two cost quantities read
            // above: a quantidade of 50 at a custo_custo of 1.5 gives 75.
            custo->CustoTotal = campo::Duplo(*rs, "quantidade") * custo->Custo;
            producao::Adiciona(*custos, custo);
        }
        rs->Close();
        return custos;
    });
}

// Adds the materials straight into the stage received. Unlike the other readers that query, it has
// no Protege of its own, so an error here leaves the method and reaches the one around the whole
// order report.
void cMapRelatoriosPedidoProducao::PreencheItens(cDPProducaoEtapas& etapa, int32_t empresa, const cDPPedidoDados& dados,
                                                 int32_t pedido, const std::string& codigoEtapa, bool analitico,
                                                 bool porUnidade) {
    auto produto = dados.Produto();
    auto rs = Consulta(ObtemSqlMovimentoIndustria(empresa, produto->CodigoProduto, pedido, codigoEtapa));
    // Raising, rather than returning, keeps a failed read from looking like a stage that uses no
    // materials.
    if (!rs) rt::Raise(rt::errnum::InvalidProcedureCall, "Não foi possível ler as matérias-primas da etapa.");
    // The lots of each line are read while the lines are walked.
    auto linhas = rs->Clone();
    // The walk goes on over the clone after the original is closed, so linhas must stay usable
    // independently of rs.
    rs->Close();
    const double produzido = produto->QtdeProducao;
    for (; !linhas->Eof(); linhas->MoveNext()) {
        auto item = std::make_shared<cDPProducaoItens>();
        // Kept as text for the lot query further down; the item itself receives the converted
        // code.
        const std::string materiaPrima = campo::Texto(*linhas, "codigo_mp");
        item->CodigoProduto = producao::Codigo(materiaPrima);
        item->DescricaoProduto = campo::Texto(*linhas, "descricao_mp");
        item->Unidade = campo::Texto(*linhas, "unidade_mp");
        // The amount for the whole order. With 30 moved and 12 produced, the per-unit report shows
        // 30 / 12 = 2.5, and the other one shows 30.
        const double quantidade = campo::Duplo(*linhas, "quantidade_mp");
        // Per unit of an order that produces nothing: nothing per unit.
        item->Quantidade = !porUnidade ? quantidade : produzido == 0 ? 0.0 : quantidade / produzido;
        // The analytic option decides first: losses, leftovers and cost are filled, and the
        // composition fields stay untouched even in a per-unit report. Only the item's Quantidade
        // follows porUnidade in both cases.
        if (analitico) {
            item->QuantidadePerda = campo::Duplo(*linhas, "qtd_perda");
            item->QuantidadeSobra = campo::Duplo(*linhas, "qtd_sobra");
            // Uses the whole order's amount even when the line shows a per-unit one: 30 moved at a
            // custo_mp of 4 gives 120, although Quantidade may be 2.5.
            item->TotalCusto = campo::Duplo(*linhas, "custo_mp") * quantidade;
        } else if (porUnidade) {
            // In the per-unit report this field carries the whole amount moved, so the line shows
            // 2.5 per unit next to 30 for the order.
            item->QuantidadeComposicao = quantidade;
        } else {
            item->QuantidadeComposicao = campo::Duplo(*linhas, "quantidade_composicao");
            // Positive when more was moved than the composition foresees: 30 moved against 28
            // gives 2, and 27 against 28 gives -1.
            item->Diferenca = quantidade - item->QuantidadeComposicao;
        }
        item->Lotes = PreencheLotesMP(empresa, materiaPrima, pedido);
        producao::Adiciona(*etapa.ItensProducao(), item);
    }
    linhas->Close();
}

// With an input object, the code and name printed are the ones it carries and the row supplies the
// rest; with null, everything comes from the row. If the client is not found the result is a new
// object with no field set, not null, and even the input's code and name are not copied.
std::shared_ptr<cDPProducaoCliente> cMapRelatoriosPedidoProducao::PreencheCliente(int32_t codigo,
                                                                                  const cDPProducaoCliente* entrada) {
    return Protege("PreencheCliente", std::shared_ptr<cDPProducaoCliente>(),
                   [&]() -> std::shared_ptr<cDPProducaoCliente> {
                       auto rs = Consulta(ObtenhaCliente(codigo));
                       if (!rs) return nullptr;
                       auto cliente = std::make_shared<cDPProducaoCliente>();
                       if (!rs->Eof()) {
                           cliente->CodigoCliente = entrada ? entrada->CodigoCliente : campo::Longo(*rs, "codigo");
                           cliente->NomeCliente = entrada ? entrada->NomeCliente : campo::Texto(*rs, "razao_social");
                           cliente->BairroCliente = campo::Texto(*rs, "bairro");
                           cliente->CepCliente = campo::Texto(*rs, "cep");
                           cliente->CidadeCliente = campo::Texto(*rs, "cidade");
                           cliente->CPF = campo::Texto(*rs, "cgc");
                           cliente->EnderecoCliente = campo::Texto(*rs, "endereco");
                           cliente->RG = campo::Texto(*rs, "identidade");
                           cliente->UFCliente = campo::Texto(*rs, "uf");
                       }
                       rs->Close();
                       return cliente;
                   });
}

// Fills only what comes from the company itself. Order number, status and the address format
// differ between the two reports, so each caller sets them afterwards.
std::shared_ptr<cDPProducaoEmpresa> cMapRelatoriosPedidoProducao::PreenchaEmpresa(const cDPEmpresas& empresa) {
    auto cabecalho = std::make_shared<cDPProducaoEmpresa>();
    producao::PreencheEmpresa(*cabecalho, empresa);
    return cabecalho;
}

// Code and name are repeated from the input, and the address, position and documents come from the
// employee's row. When no row exists the object returned has none of them set, including the
// input's name.
std::shared_ptr<cDPProducaoTecnico> cMapRelatoriosPedidoProducao::PreencheTecnico(const cDPProducaoTecnico& entrada) {
    return Protege("PreencheTecnico", std::shared_ptr<cDPProducaoTecnico>(),
                   [&]() -> std::shared_ptr<cDPProducaoTecnico> {
                       auto rs = Consulta(ObtenhaFuncionario(entrada.CodigoTecnico));
                       if (!rs) return nullptr;
                       auto t = std::make_shared<cDPProducaoTecnico>();
                       if (!rs->Eof()) {
                           t->CodigoTecnico = entrada.CodigoTecnico;
                           t->NomeTecnico = entrada.NomeTecnico;
                           t->CepTecnico = campo::Texto(*rs, "cep");
                           t->EnderecoTecnico = campo::Texto(*rs, "endereco");
                           t->BairroTecnico = campo::Texto(*rs, "bairro");
                           t->CidadeTecnico = campo::Texto(*rs, "cidade");
                           t->CargoTecnico = campo::Texto(*rs, "cargo");
                           t->UFTecnico = campo::Texto(*rs, "uf");
                           t->CPF = campo::Texto(*rs, "cpf");
                           t->RG = campo::Texto(*rs, "identidade");
                       }
                       rs->Close();
                       return t;
                   });
}

// Follows the same steps as PreencheTecnico over the same employee statement, filling the seller's
// fields; a change to the columns of ObtenhaFuncionario affects both.
std::shared_ptr<cDPProducaoVendedor> cMapRelatoriosPedidoProducao::PreencheVendedor(
    const cDPProducaoVendedor& entrada) {
    return Protege("PreencheVendedor", std::shared_ptr<cDPProducaoVendedor>(),
                   [&]() -> std::shared_ptr<cDPProducaoVendedor> {
                       auto rs = Consulta(ObtenhaFuncionario(entrada.CodigoVendedor));
                       if (!rs) return nullptr;
                       auto v = std::make_shared<cDPProducaoVendedor>();
                       if (!rs->Eof()) {
                           v->CodigoVendedor = entrada.CodigoVendedor;
                           v->NomeVendedor = entrada.NomeVendedor;
                           v->CepVendedor = campo::Texto(*rs, "cep");
                           v->EnderecoVendedor = campo::Texto(*rs, "endereco");
                           v->BairroVendedor = campo::Texto(*rs, "bairro");
                           v->CidadeVendedor = campo::Texto(*rs, "cidade");
                           v->CargoVendedor = campo::Texto(*rs, "cargo");
                           v->UFVendedor = campo::Texto(*rs, "uf");
                           v->CPF = campo::Texto(*rs, "cpf");
                           v->RG = campo::Texto(*rs, "identidade");
                       }
                       rs->Close();
                       return v;
                   });
}

// Builds the production order in two parts: first the main lots and the stages with their details,
// then the header data. Any nonzero byChkAnalitico asks for the analytic layout, while only the
// value 1 in byTipoProducao asks for amounts per unit.
std::shared_ptr<cDPPedidoProducao> cMapRelatoriosPedidoProducao::ObterRelatorioPedidoProducao(
    std::shared_ptr<cDPPedidoDados>& DPProducao, std::shared_ptr<cDPEmpresas>& DPEmpresas, int16_t& byChkAnalitico,
    int16_t& byTipoProducao) {
    return Protege("ObterRelatorioPedidoProducao", std::shared_ptr<cDPPedidoProducao>(),
                   [&]() -> std::shared_ptr<cDPPedidoProducao> {
                       auto& entrada = prop::Definido(DPProducao);
                       auto& empresa = prop::Definido(DPEmpresas);
                       // The order number travels in the company header of the input, and the
                       // product code in its product; these two and the company's code drive the
                       // queries on lots, stages, costs and materials.
                       const int32_t pedido = entrada.Empresa()->NumeroPedido;
                       const int32_t produto = entrada.Produto()->CodigoProduto;
                       const bool analitico = byChkAnalitico != 0;
                       const bool porUnidade = byTipoProducao == 1;

                       auto resultado = std::make_shared<cDPPedidoProducao>();
                       resultado->LotePrincipal = PreencheLotePrincipal(empresa.Codigo, produto, pedido);

                       auto rs = Consulta(ObtemSqlComposicaoProduto(empresa.Codigo, produto));
                       // Without the list of stages there is no report, so the whole call gives
                       // null, even though the main lots were already read.
                       if (!rs) return nullptr;
                       // Each turn of the loop runs further queries for costs, materials and lots,
                       // so the stages are walked on a clone with the first recordset already
                       // closed.
                       auto etapas = rs->Clone();
                       rs->Close();
                       for (; !etapas->Eof(); etapas->MoveNext()) {
                           auto etapa = std::make_shared<cDPProducaoEtapas>();
                           const std::string codigo = campo::Texto(*etapas, "codigo_etapa");
                           etapa->NomeEtapa = texto_junto::Juntos({codigo, campo::Texto(*etapas, "descricao")}, "-");
                           etapa->Observacao = campo::Texto(*etapas, "observacoes");
                           // The stage code is passed on as text, as read from the composition,
                           // and both detail queries compare it with etapa_atual.
                           etapa->CustosProducao(PreencheCustos(empresa.Codigo, produto, pedido, codigo));
                           PreencheItens(*etapa, empresa.Codigo, entrada, pedido, codigo, analitico, porUnidade);
                           producao::Adiciona(*resultado->Etapas(), etapa);
                       }
                       etapas->Close();

                       // This object is never handed back to the result, so the lines below rely
                       // on DPPedidoDados() giving the very object that the result holds.
                       auto dados = resultado->DPPedidoDados();
                       dados->Cliente(PreencheCliente(entrada.Cliente()->CodigoCliente, entrada.Cliente().get()));
                       auto cabecalho = PreenchaEmpresa(empresa);
                       cabecalho->NumeroPedido = entrada.Empresa()->NumeroPedido;
                       cabecalho->StatusPedido = entrada.Empresa()->StatusPedido;
                       // Set after PreenchaEmpresa so that this report's address format is the one
                       // that stays; the dispatch control uses EnderecoComTraco instead.
                       cabecalho->EnderecoEmpresa = producao::EnderecoSemEspaco(empresa);
                       dados->Empresa(cabecalho);
                       dados->Tecnico(PreencheTecnico(*entrada.Tecnico()));
                       dados->Vendedor(PreencheVendedor(*entrada.Vendedor()));
                       // The product data goes out as it came in; it is not read again from the
                       // database.
                       dados->Produto(entrada.Produto());
                       dados->CidadeEmpresa = entrada.CidadeEmpresa;
                       dados->DataRelatorio = entrada.DataRelatorio;
                       dados->ImprimeTotalCustos = entrada.ImprimeTotalCustos;
                       // The three totals are the caller's figures, only rounded. They are not
                       // summed from the items and costs read above, so a change in those reads
                       // does not alter them.
                       dados->TotalQuantidade = QuatroCasasPedido(entrada.TotalQuantidade);
                       dados->TotalQuantidadeUnit = QuatroCasasPedido(entrada.TotalQuantidadeUnit);
                       dados->TotalCusto = QuatroCasasPedido(entrada.TotalCusto);
                       return resultado;
                   });
}

// Lists the lots moved by an order under one movement type, with the client and company for the
// header. An order with no lots still gives a report, with no items.
std::shared_ptr<cDPControleExpedicao> cMapRelatoriosPedidoProducao::ObterRelatorioControleExpedicao(
    std::string& strNumeroPedido, rt::Date& dtDataDia, std::shared_ptr<cDPEmpresas>& DPEmpresas,
    int32_t& lngCodigoProduto, int32_t& lngCodigoCliente, std::string& strTipo) {
    return Protege(
        "ObterRelatorioControleExpedicao", std::shared_ptr<cDPControleExpedicao>(),
        [&]() -> std::shared_ptr<cDPControleExpedicao> {
            auto& empresa = prop::Definido(DPEmpresas);
            // Refuses an empty number and anything other than digits, so "12a", "-5" and " 12" all
            // stop here, before the conversion and any query. The cast to unsigned char is needed
            // because isdigit is undefined for negative char values, which accented letters can
            // produce.
            if (strNumeroPedido.empty() || !std::all_of(strNumeroPedido.begin(), strNumeroPedido.end(),
                                                        [](unsigned char c) { return std::isdigit(c) != 0; }))
                rt::Raise(rt::errnum::InvalidProcedureCall, "O número do pedido deve ter somente dígitos.");
            const int32_t pedido = rt::CLng(rt::Variant(strNumeroPedido));
            const std::string sql = ObtemMovimentoLote(empresa.Codigo, pedido, strTipo);
            // Here the empty statement from ObtemMovimentoLote becomes an error that names the
            // type received.
            if (sql.empty()) rt::Raise(rt::errnum::InvalidProcedureCall, "Tipo de movimento desconhecido: " + strTipo);
            auto rs = Consulta(sql);
            if (!rs) return nullptr;
            auto resultado = std::make_shared<cDPControleExpedicao>();
            // No other query runs inside this loop, so the recordset is walked directly, without
            // the clone used for stages and materials.
            for (; !rs->Eof(); rs->MoveNext()) {
                // The column asked for is the alias, which holds the incoming or the outgoing
                // amount according to strTipo.
                auto lote = Lote(*rs, "quantidade");
                lote->DPProduto()->Descricao = campo::Texto(*rs, "descricao");
                lote->DPProduto()->Codigo = campo::Texto(*rs, "codigo_produto");
                producao::Adiciona(*resultado->Itens(), lote);
            }
            rs->Close();

            // There is no input client in this report, so null makes the code and name come from
            // the client's row.
            resultado->Cliente(PreencheCliente(lngCodigoCliente, nullptr));
            auto cabecalho = PreenchaEmpresa(empresa);
            cabecalho->EnderecoEmpresa = producao::EnderecoComTraco(empresa);
            // The converted number is used, not the text received: "00123" gives 123.
            cabecalho->NumeroPedido = pedido;
            resultado->Empresa(cabecalho);
            // The city comes from the company's record here, whereas the production order copies
            // it from its input.
            resultado->CidadeEmpresa = empresa.NomeCidade;
            resultado->DataRelatorio = dtDataDia;
            resultado->TipoMovimento = strTipo;
            return resultado;
        });
}
